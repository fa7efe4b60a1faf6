/*
 * Turns a canvas's pixel size into pixels per canvas unit. ScaleFor takes the factor from the
 * fixed setting or from KeptScreenRatio, which calls ScreenRatio again only when an input has
 * changed. Either result passes through Checked, so callers get a positive, finite number. These
 * const methods write the mutable cache and the warning flag.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(CanvasScaler)

const std::vector<EnumName>* EnumNames<ScaleMode>::Get() {
    static const std::vector<EnumName> names{{"ConstantPixelSize", static_cast<int>(ScaleMode::ConstantPixelSize)},
                                             {"ScaleWithScreenSize", static_cast<int>(ScaleMode::ScaleWithScreenSize)}};
    return &names;
}

const std::vector<EnumName>* EnumNames<ScreenMatchMode>::Get() {
    static const std::vector<EnumName> names{{"MatchWidthOrHeight", static_cast<int>(ScreenMatchMode::MatchWidthOrHeight)},
                                             {"Expand", static_cast<int>(ScreenMatchMode::Expand)},
                                             {"Shrink", static_cast<int>(ScreenMatchMode::Shrink)}};
    return &names;
}

void CanvasScaler::Fields(FieldVisitor& f) {
    f("uiScaleMode", uiScaleMode);
    f("scaleFactor", scaleFactor);
    f("referenceResolution", referenceResolution);
    f("screenMatchMode", screenMatchMode);
    f("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 canvasPixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return Checked(scaleFactor);
    return Checked(KeptScreenRatio(canvasPixels));
}

float CanvasScaler::KeptScreenRatio(Vector2 canvasPixels) const {
    const RatioInputs inputs{canvasPixels, referenceResolution, screenMatchMode, matchWidthOrHeight};
    // The flag covers the first call, whose inputs could match the initial ratioInputs byte for
    // byte and would then return the unset ratio of 0.
    if (!hasRatio || !(inputs == ratioInputs)) {
        ratio = ScreenRatio(canvasPixels);
        ratioInputs = inputs;
        hasRatio = true;
    }
    return ratio;
}

float CanvasScaler::ScreenRatio(Vector2 canvasPixels) const {
    // For 1600 x 600 pixels and a reference of 800 x 600 the ratios are 2 and 1. Expand gives 1,
    // Shrink gives 2, and a blend of 0.5 gives 2 to the power 0.5, about 1.41.
    const float byWidth = canvasPixels.x / referenceResolution.x;
    const float byHeight = canvasPixels.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps halfway between a 2x and a 0.5x ratio at 1x.
    const float blend = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), blend));
}

float CanvasScaler::Checked(float factor) const {
    // A NaN fails the comparison and an infinity fails isfinite, so a reference size of 0 ends at
    // the fallback too.
    if (factor > 0 && std::isfinite(factor)) return factor;
    if (!warned) {
        warned = true;
        Log::Warning("CanvasScaler on \"" + GetSceneObject().name +
                     "\": the scale works out as no positive number (check scaleFactor and referenceResolution); using 1");
    }
    return 1;
}

} // namespace platform
