/*
 * Turns a JSON list of timed events into calls on a ScriptedInput. The file is read and parsed as
 * a whole first, so a syntax error schedules nothing. Each entry then passes through checks for
 * stray keys, its moment and its event name, and a handler chosen from a table reads the remaining
 * fields and schedules the event. The helpers return an error text, empty meaning success, and the
 * loader alone adds the path and index and logs it.
 */
#include "platform/input/InputScriptFile.h"

#include "platform/core/Log.h"
#include "platform/data/JsonText.h"
#include "platform/input/ScriptedInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using Handler = std::string (*)(const Json& entry, ScriptTime when, ScriptedInput& script);

// One list serves all events, so a key that belongs to another event, such as "delta" on a click,
// is accepted and ignored. A new field has to be added here or its entries are rejected.
const char* const KNOWN_KEYS[] = {"frame", "time", "event", "x", "y", "button", "key", "delta"};

std::string Shown(const Json& value) {
    std::string text = value.dump();
    // Keeps 37 characters plus the three dots, so a quoted value takes at most 40 in the log line.
    if (text.size() > 40) text.replace(37, std::string::npos, "...");
    return text;
}

std::string ReadNumber(const Json& entry, const char* key, float& out) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::string("needs a number \"") + key + "\"";
    if (!it->is_number() || !std::isfinite(it->get<double>())) return std::string("\"") + key + "\" must be a number, found " + Shown(*it);
    out = it->get<float>();
    return {};
}

std::string ReadPoint(const Json& entry, Vector2& point) {
    std::string error = ReadNumber(entry, "x", point.x);
    return error.empty() ? ReadNumber(entry, "y", point.y) : error;
}

// A missing button is no error and leaves the caller's default in place.
std::string ReadButton(const Json& entry, int& button) {
    auto it = entry.find("button");
    if (it == entry.end()) return {};
    // The range is checked at 64 bits before narrowing to int, so a huge number cannot wrap into a
    // valid button.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 2) {
        return "\"button\" must be 0 (left), 1 (right) or 2 (middle), found " + Shown(*it);
    }
    button = it->get<int>();
    return {};
}

std::string ReadKey(const Json& entry, KeyCode& key) {
    auto it = entry.find("key");
    if (it == entry.end()) return "needs a \"key\" such as \"R\", \"Space\" or \"F1\"";
    std::optional<KeyCode> found = it->is_string() ? KeyCodeFromName(it->get<std::string>()) : std::nullopt;
    if (!found) return "\"key\" must name a key such as \"R\", \"Space\" or \"F1\", found " + Shown(*it);
    key = *found;
    return {};
}

// The ScriptedInput method is a template argument, so each instantiation is a plain function that
// fits the Handler pointer in the table. The script is called only once every field has been read
// without error, so a bad entry schedules nothing.
template <void (ScriptedInput::*Act)(Vector2, ScriptTime, int)>
std::string ButtonEntry(const Json& entry, ScriptTime when, ScriptedInput& script) {
    Vector2 point;
    int button = 0;
    std::string error = ReadPoint(entry, point);
    if (error.empty()) error = ReadButton(entry, button);
    if (error.empty()) (script.*Act)(point, when, button);
    return error;
}

template <void (ScriptedInput::*Act)(KeyCode, ScriptTime)>
std::string KeyEntry(const Json& entry, ScriptTime when, ScriptedInput& script) {
    KeyCode key = KeyCode::None;
    std::string error = ReadKey(entry, key);
    if (error.empty()) (script.*Act)(key, when);
    return error;
}

std::string MoveEntry(const Json& entry, ScriptTime when, ScriptedInput& script) {
    Vector2 point;
    std::string error = ReadPoint(entry, point);
    if (error.empty()) script.MovePointer(point, when);
    return error;
}

// Unlike the pointer events, a wheel entry needs no position.
std::string WheelEntry(const Json& entry, ScriptTime when, ScriptedInput& script) {
    float notches = 0;
    std::string error = ReadNumber(entry, "delta", notches);
    if (error.empty()) script.Wheel(notches, when);
    return error;
}

struct EventKind {
    const char* name;
    Handler handle;
};

// FindHandler searches these names; its error message repeats them by hand, so a new event has to
// be added in both places.
const EventKind EVENT_KINDS[] = {
    {"click", ButtonEntry<&ScriptedInput::Click>},       {"press", ButtonEntry<&ScriptedInput::PressMouse>},
    {"release", ButtonEntry<&ScriptedInput::ReleaseMouse>}, {"move", MoveEntry},
    {"key-down", KeyEntry<&ScriptedInput::PressKey>},    {"key-up", KeyEntry<&ScriptedInput::ReleaseKey>},
    {"tap-key", KeyEntry<&ScriptedInput::TapKey>},       {"wheel", WheelEntry},
};

std::string ReadWhen(const Json& entry, ScriptTime& when) {
    auto frame = entry.find("frame"), time = entry.find("time");
    // The two absences are equal when both keys are missing or both are given, and either case is
    // an error.
    if ((frame == entry.end()) == (time == entry.end())) return "give exactly one of \"frame\" (a frame number) or \"time\" (seconds)";
    if (frame != entry.end()) {
        if (!frame->is_number_integer() || frame->get<int64_t>() < 0) return "\"frame\" must be a whole number >= 0, found " + Shown(*frame);
        when = ScriptTime::AtFrame(frame->get<uint64_t>());
        return {};
    }
    // Written as a negated >= so that a NaN, which fails every comparison, would be rejected too.
    if (!time->is_number() || !(time->get<double>() >= 0) || !std::isfinite(time->get<double>())) {
        return "\"time\" must be a number of seconds >= 0, found " + Shown(*time);
    }
    when = ScriptTime::AtSeconds(time->get<double>());
    return {};
}

std::string FindHandler(const Json& entry, Handler& handler) {
    auto event = entry.find("event");
    // A missing or non-string event becomes an empty name, which matches no table row and so ends
    // in the error below.
    std::string name = event != entry.end() && event->is_string() ? event->get<std::string>() : "";
    for (const EventKind& kind : EVENT_KINDS) {
        if (name == kind.name) {
            handler = kind.handle;
            return {};
        }
    }
    return std::string(event == entry.end() ? "needs an \"event\"" : "unknown event " + Shown(*event)) +
           "; expected click, press, release, move, key-down, key-up, tap-key or wheel";
}

// Catches misspellings of optional keys: "buton" would otherwise be ignored and the click would
// silently use the left button.
std::string UnknownKey(const Json& entry) {
    for (const auto& item : entry.items()) {
        if (std::find(std::begin(KNOWN_KEYS), std::end(KNOWN_KEYS), item.key()) == std::end(KNOWN_KEYS)) {
            return "unknown key \"" + item.key() + "\"";
        }
    }
    return {};
}

std::string ReadEntry(const Json& entry, ScriptedInput& script) {
    if (!entry.is_object()) {
        // Appended rather than concatenated: GCC's whole-program pass, with profile counts, takes
        // the concatenation for an overflow.
        std::string message = "expected an object like {\"frame\": 1, \"event\": \"click\", \"x\": 0, \"y\": 0}, found ";
        message += Shown(entry);
        return message;
    }
    ScriptTime when;
    Handler handler = nullptr;
    // The first problem found is the one reported. The order also guarantees that the handler
    // pointer is set before it is called, since an empty error after FindHandler means a row
    // matched.
    std::string error = UnknownKey(entry);
    if (error.empty()) error = ReadWhen(entry, when);
    if (error.empty()) error = FindHandler(entry, handler);
    return error.empty() ? handler(entry, when, script) : error;
}

// Returns nullopt after logging the reason. An empty list is still a list, so it loads
// successfully with no events.
std::optional<Json> ReadList(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning(path + ": cannot read the input script; no events scheduled");
        return std::nullopt;
    }
    std::string problem;
    Json list = ParseJsonText(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), &problem);
    if (list.is_discarded()) {
        Log::Warning(path + ": " + problem + "; no events scheduled");
        return std::nullopt;
    }
    if (!list.is_array()) {
        Log::Warning(path + ": expected a JSON list of timed events like [{\"frame\": 1, \"event\": \"click\", \"x\": 0, \"y\": 0}]; "
                            "no events scheduled");
        return std::nullopt;
    }
    return list;
}

} // namespace

bool LoadInputScript(const std::string& path, ScriptedInput& script) {
    std::optional<Json> list = ReadList(path);
    if (!list) return false;
    bool allGood = true;
    // Entries are scheduled in file order, which decides the order of events due in the same
    // frame. A bad one is skipped without undoing those before it or stopping those after it. The
    // logged index counts from 0, so [3] is the fourth entry.
    for (size_t i = 0; i < list->size(); ++i) {
        std::string error = ReadEntry((*list)[i], script);
        if (error.empty()) continue;
        Log::Warning(path + ": [" + std::to_string(i) + "]: " + error + "; entry skipped");
        allGood = false;
    }
    return allGood;
}

} // namespace platform
