#pragma once
// A behaviour that writes every lifecycle call it receives into a shared journal, for tests of
// the frame order and the object lifecycle.
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public platform::Behaviour {
    LIFESPAN_TYPE(Recorder)
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { Journal().push_back(what + ":" + GetSceneObject().name); }
};

// The same with an earlier before-first-frame step.
class EarlyRecorder : public Recorder {
    LIFESPAN_TYPE(EarlyRecorder)
};

} // namespace testing_support
