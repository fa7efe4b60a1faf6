#pragma once
// A run of the game in a browser page: the engine with the browser's backends (WebGL 2 through
// the GL renderer, touch and keys, Web Audio, vibration, the browser's storage), stepped once
// per animation frame with the real frame time (or a fixed one with --fixed-step). The page's
// query string is its command line, e.g. index.html?fixed-step&seed=3.
//
//   WebCanvas canvas;  canvas.Open();
//   WebGame game(options, canvas);
//   if (game.Start()) each animation frame: game.Frame(milliseconds);
#include "app/CommandLine.h"
#include "platform/Engine.h"
#include "platform/input/web/WebInput.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/gl/Gl2DRenderer.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "platform/render/web/WebCanvas.h"
#include "platform/render2d/Draw2D.h"

class WebGame {
public:
    WebGame(const AppOptions& options, platform::WebCanvas& canvas);

    bool Start();                      // loads the first scene; false (the reason logged) when it cannot
    bool Frame(double milliseconds);   // one animation frame at this page time; false once the game quits
    const platform::Engine& Engine() const { return engine; }
    platform::ScreenMapping Mapping() const { return canvas.Mapping(); }  // CSS pixels to screen pixels

private:
    float FrameTime(double milliseconds);
    void DrawOverlay();

    const AppOptions options;
    platform::WebCanvas& canvas;
    platform::Engine engine;
    platform::WebInput input;
    platform::GlRenderDevice device;
    platform::SceneRenderer renderer;
    platform::Draw2D overlay;
    platform::Gl2DRenderer overlayBackend;
    double lastFrameMilliseconds = -1;
};
