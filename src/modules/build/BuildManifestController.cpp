/*
 * Reads a JSON map from the resources once, at creation, and answers lookups from it. Create adds
 * the component and calls Initialize, which publishes the instance before loading. A manifest that
 * is absent, unreadable or not a map leaves manifestDict unset; lookups then yield empty text, and
 * GetVersionInfo still composes its line.
 */
#include "modules/build/BuildManifestController.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Resources.h"
#include "platform/data/TextAsset.h"

LIFESPAN_REGISTER_COMPONENT(BuildManifestController)

BuildManifestController* BuildManifestController::Create() {
    auto* controller = platform::SceneObject::Create("BuildManifestController").AddComponent<BuildManifestController>();
    controller->Initialize();
    return controller;
}

void BuildManifestController::Initialize() {
    platform::DontDestroyOnLoad(GetSceneObject());
    instance = this;
    LoadManifest();
}

void BuildManifestController::LoadManifest() {
    platform::Resources& resources = platform::Resources::Current();
    // Asking Exists first means Load is not called for an absent manifest, which is an accepted
    // case here.
    auto* manifest = resources.Exists(MANIFEST_RESOURCE) ? resources.Load<platform::TextAsset>(MANIFEST_RESOURCE) : nullptr;
    if (!manifest) return;
    std::optional<platform::JsonValue> parsed = platform::JsonValue::Parse(manifest->text);
    // The result is stored only after this test, so a set manifestDict is known to be a map, and
    // the loop below relies on that.
    if (!parsed || !parsed->IsMap()) return;
    manifestDict = std::move(parsed);
    for (const auto& [key, value] : *manifestDict->AsMap()) platform::Log::Info("Key: " + key + ", Value: " + value.ToText());
}

platform::JsonValue BuildManifestController::TryGetValue(const std::string& key) const {
    if (manifestDict) {
        if (const platform::JsonValue* value = manifestDict->Find(key)) return *value;
    }
    // A missing key and a missing manifest look the same to the caller.
    return platform::JsonValue(std::string());
}

std::string BuildManifestController::GetVersionInfo() const {
    const std::string version = platform::Application::Version();
    const std::string build = TryGetValue("buildNumber").ToText();
    // Held in a named variable because commitText points to text that belongs to it. The pointer
    // is null when the entry is not text.
    const platform::JsonValue commit = TryGetValue("scmCommitId");
    const std::string* commitText = commit.Text();
    const std::string shortCommit = commitText && commitText->size() > 8 ? commitText->substr(0, 8) : "";
    const std::string branch = TryGetValue("scmBranch").ToText();
    // With version 1.2 and no manifest, the brackets stay and are empty: "1.2 () -  ()".
    return version + " (" + build + ") - " + shortCommit + " (" + branch + ")";
}
