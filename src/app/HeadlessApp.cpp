#include "app/HeadlessApp.h"

#include "app/GameStart.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SceneRenderer.h"

int RunHeadless(const AppOptions& options) {
    platform::Engine engine(EngineOptionsFor(options, options.width, options.height));
    platform::NullRenderDevice device;
    platform::SceneRenderer renderer(device);
    engine.runtime.render = [&renderer] { renderer.RenderFrame(); };
    if (std::optional<int> stop = StartGame(engine, options)) return *stop;
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.runtime.StepFixed();
        if (engine.runtime.quitRequested) break;
    }
    return 0;
}
