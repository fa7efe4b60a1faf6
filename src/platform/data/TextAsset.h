#pragma once
// A named text resource, such as the build manifest that the build places among the resources.
#include "platform/core/Asset.h"

#include <string>

namespace platform {

class Resources;

class TextAsset final : public Asset {
    LIFESPAN_TYPE(TextAsset)
public:
    std::string text;
    void Fields(FieldVisitor& f) override;
};

// Adds the build manifest made when the build was configured, as the text resource "BuildManifest".
void InstallBuildManifest(Resources& resources);

} // namespace platform
