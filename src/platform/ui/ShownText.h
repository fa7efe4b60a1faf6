#pragma once
// Writes a label's text only when what it shows changes. The caller names what the text shows by
// a key, a number rounded the way the text prints it, so a frame whose key is unchanged builds no
// string; a label whose text something else wrote meanwhile is written again.
#include "platform/ui/TextLabel.h"

#include <cstdint>
#include <limits>

namespace platform {

class ShownText {
public:
    template <class MakeText>
    void Show(TextLabel& label, double key, MakeText&& makeText) {
        if (key == shownKey && label.TextStamp() == writtenStamp) return;
        label.SetText(makeText());
        shownKey = key;
        writtenStamp = label.TextStamp();
    }

private:
    double shownKey = std::numeric_limits<double>::quiet_NaN();  // NaN: nothing written yet
    uint64_t writtenStamp = 0;  // the label's stamp after this writer's last write
};

} // namespace platform
