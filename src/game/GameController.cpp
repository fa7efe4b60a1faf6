/*
 * Runs one round from scene load to reward. Awake publishes the instance, connects the listeners
 * and builds the level; Start announces the round and hides what belongs to the flight. Update
 * then ticks the round's objects itself, which fixes their order and reaches them even while they
 * are hidden. Claiming the reward reloads the active scene, which sets up the next round from
 * scratch.
 */
#include "game/GameController.h"

#include "game/CameraFollower.h"
#include "game/DistanceLine.h"
#include "game/LevelBuilder.h"
#include "game/Player.h"
#include "game/Ramp.h"
#include "game/RoundFeedback.h"
#include "game/RoundSounds.h"
#include "game/Stretcher.h"
#include "modules/ui/UIViewController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/input/Input.h"
#include "progression/Balance.h"
#include "progression/PersistableState.h"

using KorvelModules::UI::UIViewController;

LIFESPAN_REGISTER_COMPONENT(GameController)

namespace {

// These two stand for the whole boot set-up; PlaceBestLine uses the saved state without a further
// check.
bool BootServicesRunning() {
    return UIViewController::Instance() && PersistableState::Instance();
}

} // namespace

void GameController::Fields(platform::FieldVisitor& f) {
    f("levelBuilder", levelBuilder);
    f("cameraFollower", cameraFollower);
    f("player", player);
    f("stretcher", stretcher);
    f("distanceLine", distanceLine);
    f("bestLine", bestLine);
    f("woman", woman);
    f("ramp", ramp);
}

// Opened without the boot scene (--scene Game), the round would fail at the first use of a
// service; it says so once and keeps the whole scene still instead.
void GameController::Awake() {
    if (!BootServicesRunning()) {
        platform::Log::Error("the game scene needs the services that the boot scene starts; start without --scene");
        for (const auto& root : GetSceneObject().GetScene()->Roots()) root->SetActive(false);
        return;
    }
    // Set after the service check, so a hub that shuts its scene down never becomes the instance,
    // and before the listeners connect, so they can already look it up.
    instance = this;
    RoundFeedback::Connect(*this);
    RoundSounds::Connect(*this);
    OnHubCreated().Invoke(*this);
    if (levelBuilder) levelBuilder->CreateLevel();
}

platform::Event<void(GameController&)>& GameController::OnHubCreated() {
    // A function-local static is created on first use, so listeners can subscribe before a hub
    // exists, and it outlives each scene reload.
    static platform::Event<void(GameController&)> created;
    return created;
}

void GameController::Start() {
    events.OnRoundReady.Invoke();
    if (player) player->GetSceneObject().SetActive(false);
    if (distanceLine) distanceLine->GetSceneObject().SetActive(false);
    if (bestLine) bestLine->SetActive(false);
    PlaceBestLine();
}

void GameController::PlaceBestLine() {
    const float best = PersistableState::Instance()->bestPosition;
    // With no best distance yet the marker stays where the scene put it;
    // Player::ShowBestLineIfPossible keeps it hidden in that case.
    if (!bestLine || best <= 0) return;
    const platform::Vector3 p = bestLine->GetTransform().LocalPosition();
    bestLine->GetTransform().SetLocalPosition({p.x, p.y, best});
}

void GameController::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::R)) {
        platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().Name());
    }
    if (stretcher) stretcher->UpdateTick();
    if (player) player->UpdateTick();
    // Last, because it reads the baby's position after this frame's move and so stays exactly 10
    // units ahead.
    if (distanceLine) distanceLine->UpdateTick();
}

void GameController::StartLevel() {
    stretcher->StartRunning();
    events.OnRoundStarted.Invoke();
}

void GameController::ClaimReward(int reward) {
    Balance::Instance()->Earn(reward);
    // Raised after the balance has grown and before the reload is requested, so listeners still
    // belong to the finished round.
    events.OnClaim.Invoke(reward);
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().Name());
}
