#pragma once
// Scene loads for game code: by build index or by name, always at the end of the current frame.
#include "platform/core/Runtime.h"

#include <string>

namespace platform {

struct SceneManager {
    static bool LoadScene(int buildIndex) { return Runtime::Current().LoadScene(buildIndex); }
    static bool LoadScene(const std::string& name) { return Runtime::Current().LoadScene(name); }
    static Scene& GetActiveScene() { return Runtime::Current().ActiveScene(); }
    static Event<void(Scene&)>& SceneLoaded() { return Runtime::Current().sceneLoaded; }
};

} // namespace platform
