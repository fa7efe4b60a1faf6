#pragma once
// The in-game developer console (Dear ImGui), one of the DeveloperOverlay's windows: the
// backquote key opens and closes it; it has an input line with a history (up and down arrows),
// shows each command's result or error, and "help" lists every command with its arguments.
struct ImGuiInputTextCallbackData;

#include <string>
#include <vector>

namespace platform {

class ConsoleWindow {
public:
    ConsoleWindow();

    // Draws the window; the overlay calls it inside an ImGui frame while the console is open.
    void DrawWindow();
    bool IsOpen() const { return open; }
    void SetOpen(bool value) { open = value; focusInput = value; }

    void Run(const std::string& line);  // runs a line as if typed
    // Runs the lines typed since the last call. The app calls it between frames, where the
    // commands of --exec and standard input run too, so a recorded session replays them alike.
    void RunTyped();
    const std::vector<std::string>& Lines() const { return lines; }

private:
    static int OnInputEvent(ImGuiInputTextCallbackData* data);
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
