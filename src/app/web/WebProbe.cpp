/*
 * Builds a JSON snapshot of the running game each time the page calls lifespan_probe. Watch stores
 * the game to describe; the helpers then gather buttons, round, reward and sound from the active
 * scene and the global instances. Parts that are absent become null or are left out, so a reader
 * can probe at any moment, even between screens.
 */
#include "app/web/WebProbe.h"

#include "app/web/WebGame.h"
#include "game/GameController.h"
#include "game/LaunchLine.h"
#include "game/Player.h"
#include "game/Stretcher.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/web/OpenAlAudio.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "progression/PersistableState.h"
#include "screens/LevelEndedView.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::json;

// Not owned: the game must outlive every later probe. Null until Watch is called.
const WebGame* watched = nullptr;

const char* const BUTTONS[] = {"StartButton", "ClaimButton", "RampUpgrade", "SpeedUpgrade", "EarningsUpgrade"};

// The button's rectangle (game-area pixels) in CSS pixels from the canvas's top-left corner:
// [x, y, width, height].
Json CssRect(const platform::Rect& pixels) {
    // Screen y grows upwards and CSS y downwards, so the top edge comes from yMax. With a window
    // 400 wide over 800 pixels, the scale is 0.5; for pixelHeight 1200, originY 100 and yMax 300,
    // top is 1200 - 100 - 300 = 800, or 400 CSS pixels.
    const platform::ScreenMapping mapping = watched->Mapping();
    const float scale = static_cast<float>(mapping.windowWidth) / static_cast<float>(mapping.pixelWidth);
    const float left = static_cast<float>(mapping.originX) + pixels.x;
    const float top = static_cast<float>(mapping.pixelHeight - mapping.originY) - pixels.yMax();
    return {left * scale, top * scale, pixels.width * scale, pixels.height * scale};
}

Json Buttons(const platform::Scene& scene) {
    Json buttons = Json::object();
    for (const char* name : BUTTONS) {
        const platform::SceneObject* object = scene.Find(name);
        // A missing or inactive button gets no key at all, so the presence of a name means the
        // button is active.
        const auto* rect = object && object->ActiveInHierarchy() ? object->GetComponent<platform::RectTransform>() : nullptr;
        if (rect) buttons[name] = CssRect(rect->ScreenRect());
    }
    return buttons;
}

Json Round() {
    const GameController* hub = GameController::Instance();
    if (!hub || !hub->stretcher || !hub->player) return nullptr;
    const Stretcher& stretcher = *hub->stretcher;
    const Player& baby = *hub->player;
    // Grades the line's position at this moment, whereas launchCloseFactor below is the value held
    // by the player. It is 0 while either line is missing.
    const int closeFactor = stretcher.launchLine && stretcher.stretcherLine
                                ? stretcher.launchLine->GetCloseFactor(stretcher.stretcherLine->GetTransform().Position())
                                : 0;
    return {{"running", stretcher.isRunning}, {"closeFactor", closeFactor}, {"flying", baby.IsFlying()},
            {"launchCloseFactor", baby.launchCloseFactor}};
}

Json Reward(const platform::Scene& scene) {
    const platform::SceneObject* view = scene.Find("LevelEndedView");
    // Unlike Buttons, this does not check that the view is active, so a number alone does not
    // prove that the view is showing.
    const auto* reward = view ? view->GetComponent<LevelEndedView>() : nullptr;
    return reward ? Json(reward->coinsToGive) : Json(nullptr);
}

Json Sound() {
    // The cast gives null when another audio backend is current.
    const auto* audio = dynamic_cast<const platform::OpenAlAudio*>(&platform::AudioOutput::Current());
    if (!audio) return nullptr;
    return {{"unlocked", audio->Unlocked()}, {"voices", audio->VoicesPlaying()}};
}

} // namespace

void WebProbe::Watch(const WebGame& game) { watched = &game; }

extern "C" EMSCRIPTEN_KEEPALIVE const char* lifespan_probe() {
    // Static so that the returned pointer stays valid after the call; the next probe overwrites
    // the text, so the page must copy it first.
    static std::string text;
    if (!watched) return "null";
    const platform::Scene& scene = platform::SceneManager::GetActiveScene();
    const PersistableState* state = PersistableState::Instance();
    const Json probe = {{"frame", watched->Engine().runtime.frameCount}, {"scene", scene.Name()},
                        {"screen", {platform::Screen::SurfaceWidth(), platform::Screen::SurfaceHeight()}},
                        {"buttons", Buttons(scene)}, {"round", Round()}, {"reward", Reward(scene)}, {"sound", Sound()},
                        {"balance", state ? Json(state->currency) : Json(nullptr)}};
    text = probe.dump();
    return text.c_str();
}
