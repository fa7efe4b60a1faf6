#pragma once
// The in-game developer console (Dear ImGui): the backquote key opens and closes it; it has an
// input line with a history (up and down arrows), shows each command's result or error, and
// "help" lists every command with its arguments. While it is open and typing, keys do not reach
// the game.
struct ImGuiInputTextCallbackData;
struct SDL_Window;
union SDL_Event;

#include <string>
#include <vector>

namespace platform {

class ConsoleWindow {
public:
    ConsoleWindow(SDL_Window* window, void* glContext);  // the window's GL context must be current
    ~ConsoleWindow();
    ConsoleWindow(const ConsoleWindow&) = delete;
    ConsoleWindow& operator=(const ConsoleWindow&) = delete;

    // Call for every SDL event before the game sees it; true when the console took it.
    bool HandleEvent(const SDL_Event& event);
    // Call after the game's frame is drawn, before the buffers are swapped.
    void Draw();
    bool IsOpen() const { return open; }
    void SetOpen(bool value) { open = value; focusInput = value; }

    void Run(const std::string& line);  // runs a line as if typed
    // Runs the lines typed since the last call. The app calls it between frames, where the
    // commands of --exec and standard input run too, so a recorded session replays them alike.
    void RunTyped();
    const std::vector<std::string>& Lines() const { return lines; }

private:
    static int OnInputEvent(ImGuiInputTextCallbackData* data);
    void DrawWindow();
    void DrawInput();

    bool open = false;
    bool focusInput = false;
    bool scrollToBottom = false;
    char input[256] = {};
    std::vector<std::string> lines;
    std::vector<std::string> history;
    std::vector<std::string> typed;
    int historyPosition = -1;  // -1: a new line
};

} // namespace platform
