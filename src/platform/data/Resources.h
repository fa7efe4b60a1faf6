#pragma once
// Named resources from the data folder, loaded on first request and kept for the life of the
// store: templates (data/templates/NAME.json, kept inactive and copied on request), data assets
// (data/assets/NAME.json), and files that other modules know how to load (audio clips,
// textures). One store is current at a time; game code reaches it through Resources::Current().
//
//   auto* settings = Resources::Current().Load<UIViewSettings>("UIViewSettings");
//   SceneObject* hand = Resources::Current().Load<SceneObject>("TutorialHand");  // a template
#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Resources {
public:
    using FileLoader = std::function<std::unique_ptr<Object>(const std::string& path, const std::string& name)>;

    explicit Resources(std::string dataDir);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    static Resources& Current();
    static Resources* CurrentOrNull();

    // Whether `name` can name a file of the data folder and nothing outside it: not empty, no
    // folder separators or NUL, no leading dot (which also rules out "." and "..").
    static bool IsPlainName(std::string_view name);

    // The resource named `name`, loading it if needed; nullptr (with one message) when none
    // exists or the name is not plain.
    Object* Find(std::string_view name);
    template <class T> T* Load(std::string_view name) { return dynamic_cast<T*>(Find(name)); }
    bool Exists(std::string_view name) const;
    bool IsLoading(std::string_view name) const { return loading.count(std::string(name)) > 0; }

    // The raw text of a file below the data folder, e.g. "build/manifest.json".
    std::optional<std::string> LoadText(std::string_view relativePath) const;
    const std::string& DataDir() const { return dataDir; }

    using LoadedResources = std::map<std::string, std::unique_ptr<Object>, std::less<>>;
    // Every resource loaded so far by its name, in name order (the developer inspector's list).
    const LoadedResources& Loaded() const { return loaded; }
    // The resource named `name` if it is loaded; nothing is loaded or reported.
    Object* FindLoaded(std::string_view name) const;

    void Add(std::string name, std::unique_ptr<Object> resource);  // resources made by code
    void Remove(std::string_view name);                            // forget one (tests of a missing resource)
    void AddFileLoader(std::string folder, std::string extension, FileLoader loader);

private:
    std::unique_ptr<Object> LoadFromFiles(const std::string& name);
    std::string PathOf(const std::string& folder, const std::string& name, const std::string& extension) const;

    struct Loader {
        std::string folder, extension;
        FileLoader load;
    };
    std::string dataDir;
    LoadedResources loaded;
    std::set<std::string, std::less<>> missing;  // reported once
    std::set<std::string> loading;               // catches templates that contain themselves
    std::vector<Loader> loaders;
    Resources* previous = nullptr;
};

} // namespace platform
