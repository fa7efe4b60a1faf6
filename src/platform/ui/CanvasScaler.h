#pragma once
// Sets how many screen pixels a canvas unit covers on the canvas of the same object, so that one
// layout fits many screens. ConstantPixelSize uses scaleFactor as it is; ScaleWithScreenSize
// compares the canvas's pixel size with referenceResolution:
//   MatchWidthOrHeight  blends the width and height ratios in log space by matchWidthOrHeight
//                       (0: follow the width, 1: follow the height)
//   Expand              the smaller ratio: the whole reference area stays visible
//   Shrink              the larger ratio: the reference area covers the canvas
// The factor is kept while the canvas's pixel size and the settings stay the same, so a change of
// screen or settings shows in the same frame; a disabled scaler leaves the canvas at 1, and
// switching it back on applies it at once. A factor that is not positive (bad data) falls back to
// 1 with one message.
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"
#include "platform/math/Vector2.h"

#include <cstring>
#include <vector>

namespace platform {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScaleMode> {
    static const std::vector<EnumName>* Get();
};
template <>
struct EnumNames<ScreenMatchMode> {
    static const std::vector<EnumName>* Get();
};

class CanvasScaler final : public Behaviour {
    LIFESPAN_TYPE(CanvasScaler)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;                   // ConstantPixelSize: pixels per canvas unit
    Vector2 referenceResolution{800, 600};   // ScaleWithScreenSize: pixels the layout was made for
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;            // MatchWidthOrHeight: 0 width .. 1 height

    float ScaleFor(Vector2 canvasPixels) const;  // pixels per canvas unit for a canvas of this pixel size

    void Fields(FieldVisitor& f) override;

private:
    // Everything ScreenRatio reads: the UI asks for the factor many times a frame, and the blend
    // in log space costs two logarithms and a power. Compared bit for bit, as a zero's sign can
    // change the ratio (a division by it).
    struct RatioInputs {
        Vector2 canvasPixels, referenceResolution;
        ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
        float matchWidthOrHeight = 0;
        bool operator==(const RatioInputs& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
    };
    static_assert(sizeof(RatioInputs) == 2 * sizeof(Vector2) + sizeof(ScreenMatchMode) + sizeof(float),
                  "no padding: equal inputs must be equal bytes");
    float KeptScreenRatio(Vector2 canvasPixels) const;
    float ScreenRatio(Vector2 canvasPixels) const;
    float Checked(float factor) const;

    mutable bool warned = false;
    mutable RatioInputs ratioInputs;
    mutable float ratio = 0;
    mutable bool hasRatio = false;
};

} // namespace platform
