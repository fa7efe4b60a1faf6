#pragma once
// Reads a file of timed input events into a ScriptedInput (autoplay runs and tests). The file is
// a JSON list; each entry names its moment with "frame" (a frame number, the first frame is 1) or
// "time" (unscaled seconds since start), and an "event":
//
//   [ {"frame": 10, "event": "click", "x": 270, "y": 480},
//     {"time": 1.5, "event": "press", "x": 100, "y": 200, "button": 0},
//     {"time": 2.0, "event": "move", "x": 300, "y": 200},
//     {"time": 2.5, "event": "release", "x": 300, "y": 200},
//     {"frame": 200, "event": "tap-key", "key": "R"},
//     {"frame": 201, "event": "key-down", "key": "LeftShift"}, {"frame": 230, "event": "key-up", "key": "LeftShift"},
//     {"frame": 240, "event": "wheel", "delta": -1} ]
//
// x and y are screen pixels from the bottom-left; "button" (0 left, 1 right, 2 middle) is
// optional; keys are KeyCode names in any letter case; "delta" is wheel notches. A bad entry gets
// one line naming the file and the entry ("autoplay.json: [3]: ...") and is skipped.
#include <string>

namespace platform {

class ScriptedInput;

// False when the file cannot be read or parsed, or when any entry was bad.
bool LoadInputScript(const std::string& path, ScriptedInput& script);

} // namespace platform
