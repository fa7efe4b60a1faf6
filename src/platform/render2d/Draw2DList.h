#pragma once
// The 2D draws of one frame, in order, as plain data: Draw2D fills it, a backend (the GL 2D
// renderer, or the recording twin in tests) draws or inspects it. Clearing keeps the storage, so
// a frame like the last one allocates nothing.
#include "platform/render2d/Draw2DCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Draw2DList {
public:
    void Clear();
    void Add(const Draw2DCommand& command);
    void AddText(Draw2DCommand command, std::string_view utf8);  // stores the text beside the command

    const std::vector<Draw2DCommand>& Commands() const { return commands; }
    std::string_view TextOf(const Draw2DCommand& command) const;  // empty for commands that are not text

    // For tests and tools: the first text command showing exactly `utf8`, or nullptr.
    const Draw2DCommand* FindText(std::string_view utf8) const;
    int Count(Draw2DKind kind) const;

private:
    std::vector<Draw2DCommand> commands;
    std::string text;
};

} // namespace platform
