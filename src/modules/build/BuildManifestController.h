#pragma once
// Reads the build manifest (the text resource "BuildManifest" that the build places among the
// resources), writes its entries to the developer log, and composes a one-line version text.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/data/JsonReader.h"

#include <optional>
#include <string>

class BuildManifestController final : public platform::Behaviour {
    LIFESPAN_TYPE(BuildManifestController)
public:
    static constexpr const char* MANIFEST_RESOURCE = "BuildManifest";

    static BuildManifestController* Create();
    static BuildManifestController* Instance() { return instance.Get(); }

    // "version (build) - commit (branch)", the commit cut to its first eight characters.
    std::string GetVersionInfo() const;
    const std::optional<platform::JsonValue>& ManifestDict() const { return manifestDict; }

private:
    void Initialize();
    void LoadManifest();
    platform::JsonValue TryGetValue(const std::string& key) const;

    std::optional<platform::JsonValue> manifestDict;
    static inline platform::Ref<BuildManifestController> instance;
};
