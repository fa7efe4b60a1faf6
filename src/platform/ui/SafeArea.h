#pragma once
// Keeps a view's rectangle inside the screen's safe area (the part of a phone's screen not
// under a notch or rounded corners): each frame it sets the rectangle's anchors to the safe area
// as a fraction of the screen. A desktop's safe area is the whole screen. Tools that fit the
// picture into a band of their own tell it to stop.
#include "platform/core/Behaviour.h"
#include "platform/math/Rect.h"

namespace platform {

class SafeArea final : public Behaviour {
    LIFESPAN_TYPE(SafeArea)
public:
    void StopApplying() { applying = false; }
    bool Applying() const { return applying; }

    static Rect ScreenSafeArea();              // pixels; the whole screen here
    static void SetScreenSafeArea(Rect area);  // by a platform that knows its notch, and by tests

    void Update() override;

private:
    bool applying = true;
};

} // namespace platform
