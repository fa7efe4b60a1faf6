/*
 * Sets up ImGui on SDL and OpenGL, filters input events and draws the open developer windows.
 * HandleEvent() deals with the two toggle keys first and passes other events to ImGui only while a
 * window is open. Draw() runs a complete ImGui frame under the same condition. The inspector's
 * open flag lives in Inspector, so code outside the overlay can change it too.
 */
#include "platform/services/imgui/DeveloperOverlay.h"

#include "platform/inspector/Inspector.h"

#include <SDL.h>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstring>

namespace platform {
namespace {

bool Pressed(const SDL_Event& event, SDL_Keycode key) {
    // Key repeats are left out, or holding the key would flip the window open and shut.
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == key && !event.key.repeat;
}

} // namespace

DeveloperOverlay::DeveloperOverlay(SDL_Window* window, void* context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DeveloperOverlay::~DeveloperOverlay() {
    // The backends keep their state with the ImGui context, so both shut down before it is
    // destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DeveloperOverlay::AnyOpen() const { return console.IsOpen() || Inspector::Instance().open; }

bool DeveloperOverlay::HandleEvent(const SDL_Event& event) {
    if (Pressed(event, SDLK_BACKQUOTE)) {
        console.SetOpen(!console.IsOpen());
        return true;
    }
    if (Pressed(event, SDLK_F2)) {
        Inspector::Instance().open = !Inspector::Instance().open;
        return true;
    }
    // SDL sends the backquote as text besides the key press; without this line it would be typed
    // into the console it has just opened.
    if (event.type == SDL_TEXTINPUT && std::strcmp(event.text.text, "`") == 0) return true;
    if (!AnyOpen()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool keyboard = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
    // Only these kinds can be withheld from the game: mouse motion, for instance, is shown to
    // ImGui but still returns false.
    return (keyboard && io.WantCaptureKeyboard) || (mouse && io.WantCaptureMouse);
}

void DeveloperOverlay::Draw() {
    if (!AnyOpen()) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (console.IsOpen()) console.DrawWindow();
    if (Inspector::Instance().open) inspector.Draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace platform
