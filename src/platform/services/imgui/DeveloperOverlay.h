#pragma once
// The developer windows over the game, drawn with Dear ImGui: the console (the backquote key)
// and the inspector (F2, or the console's "Inspector" command). It owns ImGui's context and its
// SDL and OpenGL backends for both. While a window is open and wants the keyboard or the mouse,
// those events do not reach the game.
#include "platform/services/imgui/ConsoleWindow.h"
#include "platform/services/imgui/InspectorWindow.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class DeveloperOverlay {
public:
    DeveloperOverlay(SDL_Window* window, void* glContext);  // the window's GL context must be current
    ~DeveloperOverlay();
    DeveloperOverlay(const DeveloperOverlay&) = delete;
    DeveloperOverlay& operator=(const DeveloperOverlay&) = delete;

    // Call for every SDL event before the game sees it; true when a window took it.
    bool HandleEvent(const SDL_Event& event);
    // Call after the game's frame is drawn, before the buffers are swapped.
    void Draw();
    ConsoleWindow& Console() { return console; }

private:
    bool AnyOpen() const;

    ConsoleWindow console;
    InspectorWindow inspector;
};

} // namespace platform
