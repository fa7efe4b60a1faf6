#pragma once
// The recording-resolution service: shows the game at a fixed picture aspect whatever the
// screen, for recording footage. In `standard` nothing changes; in `fourFive` the main camera's
// picture is fitted into a centred 4:5 band with black bars, and every view shown afterwards is
// re-bound to a dedicated UI camera and re-scaled for the band.
#include "modules/commands/CommandHandlerController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/data/Field.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"

namespace KorvelModules::UI {
class UIView;
class UIViewController;
} // namespace KorvelModules::UI

namespace KorvelModules::RecordingTools {

enum class ResolutionType { standard = 0, fourFive = 1 };

class ResolutionController final : public platform::Behaviour {
    LIFESPAN_TYPE(ResolutionController)
public:
    static ResolutionController* Create(UI::UIViewController* uiViewController,
                                        CommandHandler::CommandHandlerController* commandHandlerController);
    static ResolutionController* Instance() { return instance.Get(); }

    enum ResolutionType ResolutionType() const { return resolutionType; }  // standard after start-up
    void ChangeResolution(enum ResolutionType newResolutionType);
    void SetCameraResolution(platform::Camera* camera);
    platform::Vector2 AspectRatio() const { return aspectRatio; }
    platform::Camera* MainUICamera() const { return mainUICamera.Get(); }

    // The fitting rule: fits `camera`'s viewport to `targetAspect` (width, height) on this screen.
    static void FitViewport(platform::Camera& camera, platform::Vector2 targetAspect, bool isUiCamera);

private:
    void Initialize(UI::UIViewController* uiViewController);
    void SpawnHelperCameras();
    platform::Camera* SpawnCamera(const char* name);
    void UpdateCamerasResolution();
    void SetResolution(platform::Camera* camera, platform::Vector2 targetAspect);
    void OnSceneLoaded();
    void AdjustCanvasToMainUICamera(UI::UIView* uiView);

    enum ResolutionType resolutionType = ResolutionType::standard;
    platform::Ref<platform::Camera> mainUICamera;
    platform::Ref<platform::Camera> blackBackgroundCamera;
    platform::Vector2 aspectRatio;
    static inline platform::Ref<ResolutionController> instance;
};

// Put on any further camera that must follow the fitting rule.
class ResolutionCameraHelper final : public platform::Behaviour {
    LIFESPAN_TYPE(ResolutionCameraHelper)
public:
    void Awake() override;
};

class ResolutionCommandHandler {
public:
    static void ConsoleCommands(platform::ConsoleCommands& commands);

private:
    static void SetResolutionType(enum ResolutionType resolutionType);
    static void ReloadScene();
};

} // namespace KorvelModules::RecordingTools

template <>
struct platform::EnumNames<KorvelModules::RecordingTools::ResolutionType> {
    static const std::vector<EnumName>* Get() {
        static const std::vector<EnumName> names{{"standard", 0}, {"fourFive", 1}};
        return &names;
    }
};
