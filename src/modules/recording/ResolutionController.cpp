/*
 * Fits camera viewports to a chosen picture aspect and moves newly loaded views onto a UI camera
 * of its own. ChangeResolution stores the type and aspect, then fits the UI camera and the current
 * main camera; a scene load repeats this because the main camera may be a new one. FitViewport
 * holds the geometry and is shared with ResolutionCameraHelper. The console command changes the
 * type and reloads the scene.
 */
#include "modules/recording/ResolutionController.h"

#include "modules/ui/UIView.h"
#include "modules/ui/UIViewController.h"
#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SafeArea.h"

#include <limits>

namespace KorvelModules::RecordingTools {

using platform::Camera;
using platform::Rect;
using platform::Vector2;

LIFESPAN_REGISTER_COMPONENT(ResolutionController)
LIFESPAN_REGISTER_COMPONENT(ResolutionCameraHelper)

ResolutionController* ResolutionController::Create(UI::UIViewController* uiViewController,
                                                   CommandHandler::CommandHandlerController* commandHandlerController) {
    auto* controller = platform::SceneObject::Create("ResolutionController").AddComponent<ResolutionController>();
    controller->Initialize(uiViewController);
    if (commandHandlerController) commandHandlerController->RegisterCommandHandler<ResolutionCommandHandler>();
    return controller;
}

void ResolutionController::Initialize(UI::UIViewController* uiViewController) {
    platform::DontDestroyOnLoad(GetSceneObject());
    instance = this;
    platform::SceneManager::SceneLoaded().Add(*this, [this](platform::Scene&) { OnSceneLoaded(); });
    resolutionType = ResolutionType::standard;
    // The cameras must exist before the first ChangeResolution below and before a loaded view is
    // bound to mainUICamera.
    SpawnHelperCameras();
    if (uiViewController) {
        uiViewController->OnViewLoad.Add(*this, [this](UI::UIView* view) { AdjustCanvasToMainUICamera(view); });
    }
    ChangeResolution(ResolutionType::standard);
}

Camera* ResolutionController::SpawnCamera(const char* name) {
    platform::SceneObject& holder = platform::SceneObject::Create(name);
    holder.GetTransform().SetParent(&GetTransform(), false);
    holder.GetTransform().SetLocalPosition({0, 0, 0});
    auto* camera = holder.AddComponent<Camera>();
    camera->orthographic = true;
    return camera;
}

void ResolutionController::SpawnHelperCameras() {
    mainUICamera = SpawnCamera("mainUICamera");
    mainUICamera->cullingMask = platform::Layers::Mask(platform::Layers::UI);
    // Clearing depth alone keeps the game's picture under the UI, and the highest depth value
    // makes this camera draw last.
    mainUICamera->clearFlags = platform::CameraClearFlags::Depth;
    mainUICamera->depth = std::numeric_limits<float>::max();
    blackBackgroundCamera = SpawnCamera("blackBackgroundCamera");
    // Draws no layer at all; its black clear fills the screen before the other cameras, and it is
    // not fitted, so the area outside the band stays black.
    blackBackgroundCamera->cullingMask = 0;
    blackBackgroundCamera->clearFlags = platform::CameraClearFlags::SolidColor;
    blackBackgroundCamera->backgroundColor = {0, 0, 0, 1};
    blackBackgroundCamera->depth = std::numeric_limits<float>::lowest();
}

void ResolutionController::ChangeResolution(enum ResolutionType newResolutionType) {
    resolutionType = newResolutionType;
    // In standard the target is the screen's own size, so FitViewport finds equal ratios. For
    // fourFive it is replaced by 4:5, a ratio of 0.8.
    aspectRatio = {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())};
    if (resolutionType == ResolutionType::fourFive) aspectRatio = {4, 5};
    UpdateCamerasResolution();
}

void ResolutionController::UpdateCamerasResolution() {
    SetResolution(mainUICamera.Get(), aspectRatio);
    if (Camera* main = Camera::Main()) SetResolution(main, aspectRatio);
}

void ResolutionController::SetCameraResolution(Camera* camera) { SetResolution(camera, aspectRatio); }

void ResolutionController::SetResolution(Camera* camera, Vector2 targetAspect) {
    if (camera) FitViewport(*camera, targetAspect, camera == mainUICamera.Get());
}

void ResolutionController::FitViewport(Camera& camera, Vector2 targetAspect, bool isUiCamera) {
    const float screen = static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height());
    const float target = targetAspect.x / targetAspect.y;
    if (platform::Mathf::Approximately(screen, target)) {
        // With equal ratios the UI camera returns to the full screen, while other cameras keep the
        // rectangle they have.
        if (isUiCamera) camera.SetRect({0, 0, 1, 1});
        return;
    }
    if (screen > target) {
        // Wider screen, bars left and right: at 1920x1080 the ratio is 1.778, so w = 0.8 / 1.778 =
        // 0.45 and x = 0.275 for 4:5.
        const float w = target / screen;
        camera.SetRect({(1 - w) * 0.5f, 0, w, 1});
        return;
    }
    // Narrower screen, bars above and below: at 1080x1920 the ratio is 0.5625, so h = 0.5625 / 0.8
    // = 0.703 and b = 0.148. The camera's present y and height are scaled into that band, so a
    // partial viewport keeps its place within it.
    const float h = screen / target;
    const float b = (1 - h) * 0.5f;
    const Rect present = camera.GetRect();
    camera.SetRect({0, b + h * present.y, 1, h * present.height});
}

void ResolutionController::OnSceneLoaded() {
    // This camera outlives the scene and still holds its fitted rectangle. Without the reset, a
    // narrow screen would scale it again, from a height of 0.703 to 0.494.
    mainUICamera->SetRect({0, 0, 1, 1});
    ChangeResolution(resolutionType);
}

// Every view shown under a fixed picture aspect is drawn by the UI camera, scaled for the band.
void ResolutionController::AdjustCanvasToMainUICamera(UI::UIView* uiView) {
    if (resolutionType == ResolutionType::standard || !uiView) return;
    auto* canvas = uiView->GetComponent<platform::Canvas>();
    if (canvas) {
        canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = mainUICamera;
        const Camera* main = Camera::Main();
        // A higher sorting order puts the canvas nearer the camera: with a near plane of 0.3,
        // order 0 lies at 0.4 and order 10 at 0.39.
        canvas->planeDistance = (main ? main->nearClipPlane : 0.3f) + 0.1f - 0.001f * static_cast<float>(canvas->sortingOrder);
    }
    if (auto* scaler = uiView->GetComponent<platform::CanvasScaler>()) {
        const float target = aspectRatio.x / aspectRatio.y;
        const float screen = static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height());
        scaler->uiScaleMode = platform::ScaleMode::ScaleWithScreenSize;
        scaler->screenMatchMode = platform::ScreenMatchMode::Expand;
        // The reference height grows with the ratio of target to screen: 4:5 on 1080x1920 gives
        // 0.8 / 0.5625 * 1136, about 1616.
        scaler->referenceResolution = {640, (target / screen) * 1136};
        // Switched off and on after the settings are in place, so the scaler is enabled with the
        // new values.
        scaler->SetEnabled(false);
        scaler->SetEnabled(true);
    }
    if (auto* safeArea = uiView->GetSceneObject().GetComponentInChildren<platform::SafeArea>(true)) safeArea->StopApplying();
}

// Fits its own camera once, on waking; a later ChangeResolution does not reach it.
void ResolutionCameraHelper::Awake() {
    ResolutionController* controller = ResolutionController::Instance();
    if (auto* camera = GetComponent<Camera>(); controller && camera) ResolutionController::FitViewport(*camera, controller->AspectRatio(), false);
}

void ResolutionCommandHandler::ConsoleCommands(platform::ConsoleCommands& commands) {
    commands.Add("SetResolutionType", &SetResolutionType, {"resolutionType"});
}

// The reload comes after the change so that the scene's cameras and views start under the new
// type. Going back to standard depends on it, as FitViewport leaves a fitted main camera's
// rectangle alone when the ratios are equal.
void ResolutionCommandHandler::SetResolutionType(enum ResolutionType resolutionType) {
    if (ResolutionController* controller = ResolutionController::Instance()) controller->ChangeResolution(resolutionType);
    ReloadScene();
}

void ResolutionCommandHandler::ReloadScene() {
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().Name());
}

} // namespace KorvelModules::RecordingTools
