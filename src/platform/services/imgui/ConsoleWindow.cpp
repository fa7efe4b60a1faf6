/*
 * Draws a command console and keeps its output, its history and the lines waiting to run. Drawing
 * never executes a command: DrawInput() queues an entered line in `typed`, and RunTyped() later
 * hands each one to Run(). Run() executes it through DeveloperConsole and appends the echo and the
 * result to the lines that DrawWindow() shows on its next pass.
 */
#include "platform/services/imgui/ConsoleWindow.h"

#include "platform/services/DeveloperConsole.h"

#include <imgui.h>

#include <sstream>

namespace platform {

ConsoleWindow::ConsoleWindow() { lines.push_back("developer console: type help for the commands"); }

void ConsoleWindow::Run(const std::string& line) {
    lines.push_back("> " + line);
    const ConsoleResult result = DeveloperConsole::Instance().Execute(line);
    std::istringstream message(result.message);
    // Each line of a message gets its own prefix, because DrawWindow() colors line by line by
    // looking for "error: ". An empty message adds no line.
    for (std::string text; std::getline(message, text);) lines.push_back((result.ok ? "" : "error: ") + text);
    // Only a repeat of the newest entry is dropped: a, a, b, a is kept as a, b, a.
    if (history.empty() || history.back() != line) history.push_back(line);
    historyPosition = -1;
    scrollToBottom = true;
}

void ConsoleWindow::RunTyped() {
    // This local hides the member `lines`, which Run() appends to. The swap empties `typed` before
    // the first command runs, so the loop walks a list of its own.
    std::vector<std::string> lines;
    lines.swap(typed);
    for (const std::string& line : lines) Run(line);
}

void ConsoleWindow::DrawWindow() {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x - 16, io.DisplaySize.y * 0.45f), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Developer console", &open)) {
        // ImGui requires End() even when Begin() returns false.
        ImGui::End();
        return;
    }
    const float inputHeight = ImGui::GetFrameHeightWithSpacing();
    // A negative height means "all but this much", which leaves one row below for the input.
    ImGui::BeginChild("lines", ImVec2(0, -inputHeight), false);
    ImGui::PushTextWrapPos(0);  // a long line wraps at the window's edge instead of running off it
    for (const std::string& line : lines) {
        const bool error = line.rfind("error: ", 0) == 0;
        if (error) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 0.45f, 0.4f, 1));
        ImGui::TextUnformatted(line.c_str());
        if (error) ImGui::PopStyleColor();
    }
    ImGui::PopTextWrapPos();
    if (scrollToBottom) ImGui::SetScrollHereY(1);
    scrollToBottom = false;
    ImGui::EndChild();
    DrawInput();
    ImGui::End();
}

void ConsoleWindow::DrawInput() {
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory;
    ImGui::PushItemWidth(-1);
    if (focusInput) ImGui::SetKeyboardFocusHere();
    focusInput = false;
    if (ImGui::InputText("##command", input, sizeof input, flags, &ConsoleWindow::OnInputEvent, this)) {
        if (input[0]) typed.emplace_back(input);
        input[0] = 0;
        // Enter deactivates the field, so focus is requested again for the next frame.
        focusInput = true;
    }
    ImGui::PopItemWidth();
}

int ConsoleWindow::OnInputEvent(ImGuiInputTextCallbackData* data) {
    auto* console = static_cast<ConsoleWindow*>(data->UserData);
    if (data->EventFlag != ImGuiInputTextFlags_CallbackHistory || console->history.empty()) return 0;
    const int last = static_cast<int>(console->history.size()) - 1;
    int& at = console->historyPosition;
    // With three entries, Up from a new line goes to 2, 1, 0 and stays at 0. Down from 0 goes to
    // 1, 2 and then -1, which leaves the line empty.
    if (data->EventKey == ImGuiKey_UpArrow) at = at < 0 ? last : (at > 0 ? at - 1 : 0);
    if (data->EventKey == ImGuiKey_DownArrow) at = (at >= 0 && at < last) ? at + 1 : -1;
    data->DeleteChars(0, data->BufTextLen);
    if (at >= 0) data->InsertChars(0, console->history[at].c_str());
    return 0;
}

} // namespace platform
