/*
 * Registers the text asset type with its single field, and wraps the manifest text built into the
 * program in an asset that is handed to the resources by name.
 */
#include "platform/data/TextAsset.h"

#include "platform/data/Field.h"
#include "platform/data/Resources.h"

namespace platform {

extern const char* const BUILD_MANIFEST_TEXT;  // written at configure time (cmake/BuildManifest.cmake)

LIFESPAN_REGISTER_ASSET(TextAsset)

void TextAsset::Fields(FieldVisitor& f) { f("text", text); }

void InstallBuildManifest(Resources& resources) {
    auto manifest = std::make_unique<TextAsset>();
    manifest->name = "BuildManifest";
    manifest->text = BUILD_MANIFEST_TEXT;
    resources.Add("BuildManifest", std::move(manifest));
}

} // namespace platform
