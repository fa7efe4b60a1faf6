#include "RoundWorld.h"

#include "platform/ui/UiFrame.h"

namespace testing_support {

RoundWorld::RoundWorld(std::string dataDir) : TestWorld(std::move(dataDir)) {
    platform::InstallUi(engine.runtime);
    engine.StartScene(0);
    Step(3);  // boot creates the services and loads the game scene; the round's first steps run
}

LevelView* RoundWorld::Hud() {
    platform::SceneObject* view = engine.runtime.ActiveScene().Find("LevelView");
    return view ? view->GetComponent<LevelView>() : nullptr;
}

} // namespace testing_support
