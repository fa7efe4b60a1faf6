#pragma once
// Writes a label's text only when what it shows changes. The caller names what the text shows by
// a key, a number rounded the way the text prints it, so a frame whose key is unchanged builds no
// string; a label whose text something else changed meanwhile is written again.
#include "platform/ui/TextLabel.h"

#include <limits>
#include <string>

namespace platform {

class ShownText {
public:
    template <class MakeText>
    void Show(TextLabel& label, double key, MakeText&& makeText) {
        if (key == shownKey && label.Text() == text) return;
        text = makeText();
        shownKey = key;
        label.SetText(text);
    }

private:
    double shownKey = std::numeric_limits<double>::quiet_NaN();  // NaN: nothing written yet
    std::string text;
};

} // namespace platform
