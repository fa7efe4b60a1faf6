#pragma once
// The round hub: holds the scene roles of one round, builds the level when it is created, shows
// the start view, starts the round when the start button asks, and drives the stretcher, the
// baby and the distance line from its own per-frame step, in that order. One per game scene.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CameraFollower;
class DistanceLine;
class LevelBuilder;
class LevelView;
class Player;
class Ramp;
class Stretcher;

class GameController final : public platform::Behaviour {
    LIFESPAN_TYPE(GameController)
public:
    static GameController* Instance() { return instance.Get(); }

    platform::Ref<LevelBuilder> levelBuilder;
    platform::Ref<CameraFollower> cameraFollower;
    platform::Ref<Player> player;
    platform::Ref<Stretcher> stretcher;
    platform::Ref<DistanceLine> distanceLine;
    platform::Ref<platform::SceneObject> bestLine;
    platform::Ref<platform::SceneObject> woman;
    platform::Ref<Ramp> ramp;

    ::LevelView* LevelView() const;  // empty until StartLevel

    void StartLevel();

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlaceBestLine();
    platform::Ref<::LevelView> levelView;
    static inline platform::Ref<GameController> instance;
};
