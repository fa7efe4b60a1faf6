/*
 * The texts of all commands share one string, and a text command holds only its start and length
 * there, so its words can be read back only through a list holding that store, and only until
 * Clear.
 */
#include "platform/render2d/Draw2DList.h"

#include <algorithm>

namespace platform {

void Draw2DList::Clear() {
    commands.clear();
    text.clear();
}

void Draw2DList::Add(const Draw2DCommand& command) { commands.push_back(command); }

void Draw2DList::AddText(Draw2DCommand command, std::string_view utf8) {
    command.kind = Draw2DKind::Text;
    // The start is the store's size before the append: after "PLAY", a following "OK" gets start 4
    // and length 2.
    command.textStart = static_cast<uint32_t>(text.size());
    command.textLength = static_cast<uint32_t>(utf8.size());
    text.append(utf8);
    commands.push_back(command);
}

std::string_view Draw2DList::TextOf(const Draw2DCommand& command) const {
    // substr throws for a start past the end, but shortens an overlong length itself.
    if (command.kind != Draw2DKind::Text || command.textStart > text.size()) return {};  // not from this list
    return std::string_view(text).substr(command.textStart, command.textLength);
}

const Draw2DCommand* Draw2DList::FindText(std::string_view utf8) const {
    auto found = std::find_if(commands.begin(), commands.end(), [&](const Draw2DCommand& c) {
        return c.kind == Draw2DKind::Text && TextOf(c) == utf8;
    });
    return found == commands.end() ? nullptr : &*found;
}

int Draw2DList::Count(Draw2DKind kind) const {
    return static_cast<int>(std::count_if(commands.begin(), commands.end(), [&](const Draw2DCommand& c) { return c.kind == kind; }));
}

} // namespace platform
