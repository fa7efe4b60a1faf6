/*
 * Advances the runtime in fixed steps, so that a test decides exactly how many frames its routines
 * see.
 */
#include "toolkit/TweenWorld.h"

#include "platform/core/SceneObject.h"

namespace tween_test {

// The header declares runtime before host, so the runtime exists when the host's scene object is
// created.
TweenWorld::TweenWorld(float frameTime)
    : runtime(platform::RuntimeOptions{frameTime}),
      host(*platform::SceneObject::Create("host").AddComponent<TweenHost>()) {
    runtime.StepFixed();
}

void TweenWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.StepFixed();
}

int TweenWorld::StepUntilIdle(int limit) {
    int frames = 0;
    // The limit keeps a routine that never ends from hanging the test.
    while (Running() > 0 && frames < limit) {
        runtime.StepFixed();
        ++frames;
    }
    return frames;
}

std::function<void(float)> TweenWorld::Record() {
    // Captures this, so the world must outlive the routine that calls it.
    return [this](float v) { values.push_back(v); };
}

platform::Transform& TweenWorld::NewTransform(const char* name) {
    return platform::SceneObject::Create(name).GetTransform();
}

} // namespace tween_test
