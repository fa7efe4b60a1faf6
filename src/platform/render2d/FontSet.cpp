/*
 * Finds the folder that holds the two font files, builds the shared pair from it once, and passes
 * each request for a size or line height to the weight asked for.
 */
#include "platform/render2d/FontSet.h"

#include "platform/data/DataFolder.h"
#include "platform/data/Resources.h"
#include "platform/render2d/FontLayout.h"

#include <filesystem>

namespace platform {
namespace {

// Only the regular file is looked for, and the bold one is then taken from the same folder. A
// failed lookup sets `ec` instead of throwing and falls back to the default folder.
std::string FontFolder() {
    const Resources* resources = Resources::CurrentOrNull();
    std::error_code ec;
    if (resources && std::filesystem::exists(resources->DataDir() + "/" + FontSet::REGULAR_FILE, ec)) return resources->DataDir();
    return DataFolder::Default();
}

} // namespace

FontSet::FontSet(std::string regularPath, std::string boldPath)
    : regularFont(std::move(regularPath)), boldFont(std::move(boldPath)) {}

FontSet& FontSet::Shared() {
    // Never destroyed: its atlases are Objects, and the object table may be torn down before a
    // static FontSet would be.
    static FontSet* shared = [] {
        // The folder is chosen on the first call; a later change of the current Resources does not
        // move the set.
        const std::string folder = FontFolder();
        return new FontSet(folder + "/" + REGULAR_FILE, folder + "/" + BOLD_FILE);
    }();
    return *shared;
}

Vector2 FontSet::MeasureText(std::string_view utf8, float sizePx, bool bold) const {
    return FontLayout::Measure(bold ? boldFont : regularFont, utf8, sizePx);
}

float FontSet::LineHeight(float sizePx, bool bold) const {
    return (bold ? boldFont : regularFont).LineHeight() * sizePx;
}

} // namespace platform
