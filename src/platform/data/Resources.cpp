/*
 * Keeps resources by name and loads them from the data folder when they are first asked for. Find
 * answers from the loaded objects, or else has LoadFromFiles build one and records the object or
 * the failure. The store owns the objects; callers get raw pointers that end with the entry.
 * Building a template or asset is given this store, so a load can lead back into Find.
 */
#include "platform/data/Resources.h"

#include "platform/core/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/core/Asset.h"

#include <cassert>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

Resources* current = nullptr;

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

// Stores stack: each remembers the one before it and restores it when destroyed. They must
// therefore go in reverse order of creation, or `current` would name the wrong store.
Resources::Resources(std::string folder) : dataDir(std::move(folder)), previous(current) { current = this; }

Resources::~Resources() { current = previous; }

Resources& Resources::Current() {
    assert(current && "no resource store: create a platform::Resources (or an Engine) first");
    return *current;
}

Resources* Resources::CurrentOrNull() { return current; }

std::string Resources::PathOf(const std::string& folder, const std::string& name, const std::string& extension) const {
    return dataDir + "/" + folder + "/" + name + extension;
}

// The length 3 is given because a plain C string would end at the NUL and leave it out of the
// search. "rock.v2" passes; "", ".rock" and "a/b" do not.
bool Resources::IsPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// True means loaded or present as a file, not that the file can be loaded.
bool Resources::Exists(std::string_view name) const {
    if (!IsPlainName(name)) return false;
    const std::string n(name);
    if (loaded.count(n)) return true;
    if (FileExists(PathOf("templates", n, ".json")) || FileExists(PathOf("assets", n, ".json"))) return true;
    for (const Loader& loader : loaders) {
        if (FileExists(PathOf(loader.folder, n, loader.extension))) return true;
    }
    return false;
}

Object* Resources::Find(std::string_view name) {
    if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
    const std::string n(name);
    // A failed name is not looked for on disk again, and its warning is not repeated; Add clears
    // the mark.
    if (missing.count(n)) return nullptr;
    if (!IsPlainName(n)) {
        missing.insert(n);
        Log::Warning("resource name \"" + n + "\" is not a plain file name (a folder, a leading dot or NUL); refused");
        return nullptr;
    }
    // If A's file names B and B's names A, the inner request for A ends here instead of recursing
    // forever. A is not marked missing, since its outer load may still succeed.
    if (loading.count(n)) {
        Log::Warning("resource \"" + n + "\" refers to itself while it loads; the inner reference is left empty");
        return nullptr;
    }
    loading.insert(n);
    std::unique_ptr<Object> resource = LoadFromFiles(n);
    loading.erase(n);
    if (!resource) {
        missing.insert(n);
        // A file that was there but could not be loaded has said why already.
        if (!Exists(n)) Log::Warning("no resource named \"" + n + "\" in " + dataDir);
        return nullptr;
    }
    Object* found = resource.get();
    loaded.emplace(n, std::move(resource));
    return found;
}

// The first file found decides: templates, then assets, then the added loaders in the order they
// were added. If it fails to load, later places are not tried.
std::unique_ptr<Object> Resources::LoadFromFiles(const std::string& name) {
    if (std::string path = PathOf("templates", name, ".json"); FileExists(path)) {
        return SceneLoader::BuildTemplate(path, *this);
    }
    if (std::string path = PathOf("assets", name, ".json"); FileExists(path)) {
        return SceneLoader::BuildAsset(path, name, *this);
    }
    for (const Loader& loader : loaders) {
        if (std::string path = PathOf(loader.folder, name, loader.extension); FileExists(path)) {
            return loader.load(path, name);
        }
    }
    return nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) const {
    std::ifstream file(dataDir + "/" + std::string(relativePath), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Never loads anything, so nullptr does not mean that there is no file.
Object* Resources::FindLoaded(std::string_view name) const {
    auto found = loaded.find(name);
    return found != loaded.end() ? found->second.get() : nullptr;
}

// Replacing a name destroys the object it held, and pointers to that object with it.
void Resources::Add(std::string name, std::unique_ptr<Object> resource) {
    missing.erase(name);
    loaded[std::move(name)] = std::move(resource);
}

// The name is not marked missing, so a later Find may load it from its file again as a new object.
void Resources::Remove(std::string_view name) {
    if (auto it = loaded.find(name); it != loaded.end()) loaded.erase(it);
}

void Resources::AddFileLoader(std::string folder, std::string extension, FileLoader loader) {
    loaders.push_back({std::move(folder), std::move(extension), std::move(loader)});
}

} // namespace platform
