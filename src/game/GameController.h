#pragma once
// The round hub: holds the scene roles of one round, builds the level when it is created, starts
// the round when the start button asks, takes the claimed reward, and drives the stretcher, the
// baby and the distance line from its own per-frame step, in that order. It raises the round's
// moments through `events`; the screens, haptics and analytics listen. One per game scene.
#include "game/RoundEvents.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CameraFollower;
class DistanceLine;
class LevelBuilder;
class Player;
class Ramp;
class Stretcher;

class GameController final : public platform::Behaviour {
    LIFESPAN_TYPE(GameController)
public:
    static GameController* Instance() { return instance.Get(); }
    // Raised by each hub as it is created, before it builds the level: the layers above connect
    // to its events here.
    static platform::Event<void(GameController&)>& OnHubCreated();

    platform::Ref<LevelBuilder> levelBuilder;
    platform::Ref<CameraFollower> cameraFollower;
    platform::Ref<Player> player;
    platform::Ref<Stretcher> stretcher;
    platform::Ref<DistanceLine> distanceLine;
    platform::Ref<platform::SceneObject> bestLine;
    platform::Ref<platform::SceneObject> woman;
    platform::Ref<Ramp> ramp;
    RoundEvents events;

    void StartLevel();
    void ClaimReward(int reward);  // adds the reward to the balance and starts the next round

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlaceBestLine();
    static inline platform::Ref<GameController> instance;
};
