#pragma once
// The UI's two text weights, regular and bold. Shared() is the one the game uses: DejaVu Sans and
// DejaVu Sans Bold from fonts/ of the current data folder, or of the game's own data folder when
// that one has none (a test's fixture data), read on the first call and kept for the rest of the
// process, since they never change. Layout code measures with it:
//
//   Vector2 size = FontSet::Shared().MeasureText("Distance: 12 m", 40, true);  // pixels
//
// Tests may build their own set from other files.
#include "platform/math/Vector2.h"
#include "platform/render2d/Font.h"

#include <string>
#include <string_view>

namespace platform {

class FontSet {
public:
    static constexpr const char* REGULAR_FILE = "fonts/DejaVuSans.ttf";     // below a data folder
    static constexpr const char* BOLD_FILE = "fonts/DejaVuSans-Bold.ttf";

    FontSet(std::string regularPath, std::string boldPath);
    static FontSet& Shared();

    Font& Get(bool bold) { return bold ? boldFont : regularFont; }
    // Width of the widest line and height of all lines, in pixels, for text `sizePx` pixels per em.
    Vector2 MeasureText(std::string_view utf8, float sizePx, bool bold) const;
    float LineHeight(float sizePx, bool bold) const;  // pixels from one baseline to the next

private:
    Font regularFont;
    Font boldFont;
};

} // namespace platform
