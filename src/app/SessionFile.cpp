/*
 * Turns a session into JSON text and back. Writing builds the whole document in SessionJson, one
 * EventJson per input, and hands it to the file writer. Reading parses the file, then ReadRoot
 * walks it section by section with one Reader, which holds the first problem found; the list loops
 * stop as soon as there is one, and ReadSession puts the path in front of it. Both directions
 * share the event name table and the tests for touch, mouse button and key, so a change to an
 * event's fields has to be made in EventJson and ReadEventFields together.
 */
#include "app/SessionFile.h"

#include "platform/core/FileBytes.h"
#include "platform/data/JsonText.h"
#include "platform/input/KeyCode.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;
using platform::InputEvent;
using platform::InputEventType;

// Written as the value of "lifespanSession", and ReadRoot refuses a file with any other number.
// The message there spells the 1 out itself, so the two change together.
constexpr int FORMAT = 1;

struct EventName {
    InputEventType type;
    const char* name;
};

// Used in both directions, by NameOf to write and TypeNamed to read. A new event type needs an
// entry here, or ReadInput refuses it as unknown.
const EventName EVENT_NAMES[] = {
    {InputEventType::KeyDown, "key-down"},     {InputEventType::KeyUp, "key-up"},         {InputEventType::MouseDown, "mouse-down"},
    {InputEventType::MouseUp, "mouse-up"},     {InputEventType::PointerMove, "move"},     {InputEventType::Wheel, "wheel"},
    {InputEventType::TouchDown, "touch-down"}, {InputEventType::TouchMove, "touch-move"}, {InputEventType::TouchUp, "touch-up"},
    {InputEventType::TouchCancel, "touch-cancel"}, {InputEventType::Text, "text"},
};

const char* NameOf(InputEventType type) {
    for (const EventName& entry : EVENT_NAMES) {
        if (entry.type == type) return entry.name;
    }
    return "";
}

bool IsTouch(InputEventType type) {
    return type == InputEventType::TouchDown || type == InputEventType::TouchMove || type == InputEventType::TouchUp ||
           type == InputEventType::TouchCancel;
}

bool IsMouseButton(InputEventType type) { return type == InputEventType::MouseDown || type == InputEventType::MouseUp; }
bool IsKey(InputEventType type) { return type == InputEventType::KeyDown || type == InputEventType::KeyUp; }

// Writes only the fields the event's type uses, so a key event has no position and a wheel event
// has only its motion. ReadEventFields demands the same fields, and one left out here would make
// the recording unreadable.
Json EventJson(const RecordedInput& input) {
    const InputEvent& event = input.event;
    Json entry{{"frame", input.frame}, {"event", NameOf(event.type)}};
    if (IsKey(event.type)) entry["key"] = std::string(platform::KeyCodeName(event.key));
    if (IsMouseButton(event.type)) entry["button"] = event.button;
    if (IsTouch(event.type)) entry["finger"] = event.fingerId;
    if (event.type == InputEventType::Text) entry["text"] = event.text;
    if (IsMouseButton(event.type) || IsTouch(event.type) || event.type == InputEventType::PointerMove) {
        entry["x"] = event.position.x;
        entry["y"] = event.position.y;
    }
    // A move whose source gave no motion leaves out dx and dy altogether; writing zeros instead
    // would read back as a motion of zero with hasDelta set.
    if (event.type == InputEventType::Wheel || (event.type == InputEventType::PointerMove && event.hasDelta)) {
        entry["dx"] = event.delta.x;
        entry["dy"] = event.delta.y;
    }
    return entry;
}

Json SessionJson(const Session& session) {
    Json input = Json::array(), commands = Json::array();
    for (const RecordedInput& recorded : session.inputs) input.push_back(EventJson(recorded));
    for (const RecordedCommand& command : session.commands) commands.push_back({{"frame", command.frame}, {"line", command.line}});
    // Each inner pair starts with a text, which is what makes the JSON library build an object
    // from the braces; the size pair starts with a number and so becomes a list. The start store
    // is held as text and parsed here, so that it nests as an object instead of one long escaped
    // string.
    return Json{{"lifespanSession", FORMAT}, {"seed", session.seed}, {"size", {session.width, session.height}},
                {"scene", session.scene}, {"assets", session.assets}, {"fixedStep", session.fixedStep},
                {"startStore", platform::ParseJsonText(session.startStore)}, {"frames", session.frames},
                {"frameTimes", session.frameTimes}, {"input", input}, {"commands", commands}, {"rounds", session.rounds},
                {"endRecord", session.endRecord}};
}

// Reading: each check names what it looked at; the first problem ends the reading.
class Reader {
public:
    // Empty as long as everything read so far was good.
    std::string problem;

    // Looks a member up and checks its kind with the type test passed in as a member function
    // pointer. The result points into the object, so it is valid only while that object lives; it
    // is null once the fault has been noted. A seed given as "abc" yields: seed: expected a whole
    // number, found "abc". The value found is cut to 40 characters to keep the message short.
    const Json* Find(const Json& object, const std::string& key, bool (Json::*is)() const noexcept, const char* expected,
                     const std::string& where) {
        auto found = object.find(key);
        if (found == object.end()) Fail(where + key + ": missing, expected " + expected);
        else if (!((*found).*is)()) Fail(where + key + ": expected " + expected + ", found " + found->dump().substr(0, 40));
        else return &*found;
        return nullptr;
    }
    // The type of the target picks the rule. An integer target takes only JSON integers from 0 up,
    // so 2.0 and -1 are both refused as a frame; without the sign test, -1 would turn into a huge
    // unsigned number. A floating-point target takes either kind of number and may be negative, as
    // a pointer position can be. On a problem the target keeps the value it had.
    template <class T>
    void Number(const Json& object, const std::string& key, T& out, const std::string& where = "") {
        const bool whole = std::is_integral_v<T>;
        const Json* value = Find(object, key, whole ? &Json::is_number_integer : &Json::is_number, whole ? "a whole number" : "a number", where);
        if (value && whole && value->get<double>() < 0) Fail(where + key + ": expected a whole number >= 0");
        else if (value && !std::isfinite(value->get<double>())) Fail(where + key + ": expected a finite number");
        else if (value) out = value->get<T>();
    }
    void Text(const Json& object, const std::string& key, std::string& out, const std::string& where = "") {
        if (const Json* value = Find(object, key, &Json::is_string, "a text", where)) out = value->get<std::string>();
    }
    const Json* List(const Json& object, const std::string& key) { return Find(object, key, &Json::is_array, "a list", ""); }
    // Later problems are dropped, so callers may go on after a failure without hiding its cause.
    void Fail(const std::string& text) {
        if (problem.empty()) problem = text;
    }
};

std::optional<InputEventType> TypeNamed(const std::string& name) {
    for (const EventName& entry : EVENT_NAMES) {
        if (name == entry.name) return entry.type;
    }
    return std::nullopt;
}

// The event's type must be set before the call, since it decides which fields are required.
void ReadEventFields(Reader& reader, const Json& entry, InputEvent& event, const std::string& where) {
    if (IsKey(event.type)) {
        std::string key;
        reader.Text(entry, "key", key, where);
        std::optional<platform::KeyCode> code = platform::KeyCodeFromName(key);
        if (!code && reader.problem.empty()) reader.Fail(where + "key: no key is named \"" + key + "\"");
        event.key = code.value_or(platform::KeyCode::None);
    }
    if (IsMouseButton(event.type)) reader.Number(entry, "button", event.button, where);
    if (IsTouch(event.type)) reader.Number(entry, "finger", event.fingerId, where);
    if (event.type == InputEventType::Text) reader.Text(entry, "text", event.text, where);
    if (IsMouseButton(event.type) || IsTouch(event.type) || event.type == InputEventType::PointerMove) {
        reader.Number(entry, "x", event.position.x, where);
        reader.Number(entry, "y", event.position.y, where);
    }
    // The presence of dx alone says that the source gave the motion, and dy is then required: a
    // move with dx but no dy fails with "input[0].dy: missing, expected a number" when it is the
    // first event.
    event.hasDelta = event.type == InputEventType::PointerMove && entry.contains("dx");
    if (event.type == InputEventType::Wheel || event.hasDelta) {
        reader.Number(entry, "dx", event.delta.x, where);
        reader.Number(entry, "dy", event.delta.y, where);
    }
}

void ReadInput(Reader& reader, const Json& list, Session& session) {
    for (size_t i = 0; i < list.size() && reader.problem.empty(); ++i) {
        // Ends in a dot so that a field name can follow, as in input[3].frame; the message about
        // the entry as a whole cuts the dot off again.
        const std::string where = "input[" + std::to_string(i) + "].";
        if (!list[i].is_object()) return reader.Fail(where.substr(0, where.size() - 1) + ": expected an event object");
        RecordedInput recorded;
        reader.Number(list[i], "frame", recorded.frame, where);
        std::string name;
        reader.Text(list[i], "event", name, where);
        std::optional<InputEventType> type = TypeNamed(name);
        // When the event name is missing or not a text, Text has already noted that, and this
        // message is dropped in favour of it.
        if (!type) return reader.Fail(where + "event: unknown event \"" + name + "\"");
        recorded.event.type = *type;
        ReadEventFields(reader, list[i], recorded.event, where);
        session.inputs.push_back(std::move(recorded));
    }
}

void ReadCommands(Reader& reader, const Json& list, Session& session) {
    for (size_t i = 0; i < list.size() && reader.problem.empty(); ++i) {
        const std::string where = "commands[" + std::to_string(i) + "].";
        if (!list[i].is_object()) return reader.Fail(where.substr(0, where.size() - 1) + ": expected {\"frame\": N, \"line\": \"...\"}");
        RecordedCommand command;
        reader.Number(list[i], "frame", command.frame, where);
        reader.Text(list[i], "line", command.line, where);
        session.commands.push_back(std::move(command));
    }
}

void ReadTexts(Reader& reader, const Json& list, std::vector<std::string>& out, const std::string& key) {
    for (size_t i = 0; i < list.size() && reader.problem.empty(); ++i) {
        if (list[i].is_string()) out.push_back(list[i].get<std::string>());
        else reader.Fail(key + "[" + std::to_string(i) + "]: expected a text");
    }
}

void ReadFrameTimes(Reader& reader, const Json& list, Session& session) {
    for (size_t i = 0; i < list.size() && reader.problem.empty(); ++i) {
        // The kind is tested first because get throws on a text. Asking for not >= 0, rather than
        // < 0, would refuse a NaN as well.
        if (!list[i].is_number() || !(list[i].get<double>() >= 0) || !std::isfinite(list[i].get<double>())) {
            reader.Fail("frameTimes[" + std::to_string(i) + "]: expected seconds >= 0");
        } else {
            session.frameTimes.push_back(list[i].get<float>());
        }
    }
}

void ReadSettings(Reader& reader, const Json& root, Session& session) {
    reader.Number(root, "seed", session.seed);
    const Json* size = reader.List(root, "size");
    // The order matters: the length is tested before the elements are indexed, and their kind
    // before they are converted. The range is tested in 64 bits, so a number too large for an int
    // is refused before the narrowing below.
    if (size && (size->size() != 2 || !(*size)[0].is_number_integer() || !(*size)[1].is_number_integer() ||
                 (*size)[0].get<int64_t>() < 1 || (*size)[1].get<int64_t>() < 1 || (*size)[0].get<int64_t>() > 16384 ||
                 (*size)[1].get<int64_t>() > 16384)) {
        reader.Fail("size: expected [width, height] in pixels from 1 to 16384");
    } else if (size) {
        session.width = (*size)[0].get<int>();
        session.height = (*size)[1].get<int>();
    }
    reader.Text(root, "scene", session.scene);
    reader.Text(root, "assets", session.assets);
    if (const Json* fixed = reader.Find(root, "fixedStep", &Json::is_boolean, "true or false", "")) session.fixedStep = fixed->get<bool>();
    // Back to text, the form Session holds it in; spacing may differ from the original file, but
    // the content is the same.
    if (const Json* store = reader.Find(root, "startStore", &Json::is_object, "the preference store, an object", "")) session.startStore = store->dump();
    reader.Number(root, "frames", session.frames);
    reader.Text(root, "endRecord", session.endRecord);
}

void ReadRoot(Reader& reader, const Json& root, Session& session) {
    // The object test has to come first, since value throws on any other kind of JSON. A missing
    // format number counts as 0 and is refused.
    if (!root.is_object() || root.value("lifespanSession", 0) != FORMAT) {
        return reader.Fail("not a session recorded by lifespan --record (expected {\"lifespanSession\": 1, ...})");
    }
    ReadSettings(reader, root, session);
    if (const Json* list = reader.List(root, "frameTimes")) ReadFrameTimes(reader, *list, session);
    if (const Json* list = reader.List(root, "input")) ReadInput(reader, *list, session);
    if (const Json* list = reader.List(root, "commands")) ReadCommands(reader, *list, session);
    if (const Json* list = reader.List(root, "rounds")) ReadTexts(reader, *list, session.rounds, "rounds");
    // An empty list is accepted whatever the frame count is. Otherwise the counts must agree: 1800
    // frames with 1799 times are refused, as a replay would run out of times.
    if (reader.problem.empty() && !session.frameTimes.empty() && session.frameTimes.size() != session.frames) {
        reader.Fail("frameTimes: expected one a frame (" + std::to_string(session.frames) + "), found " +
                    std::to_string(session.frameTimes.size()));
    }
}

} // namespace

bool WriteSession(const std::string& path, const Session& session, std::string& error) {
    return platform::WriteFileWhole(path, [&](std::ostream& file) { file << SessionJson(session).dump(1) << "\n"; }, error);
}

// The session is filled in as the reading goes, so after a false return it may hold part of the
// file and should not be used.
bool ReadSession(const std::string& path, Session& session, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::string problem;
    const Json root = platform::ParseJsonText(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), &problem);
    Reader reader;
    // A discarded value means the text did not parse, so there is nothing to walk and the parser's
    // own message is reported.
    if (root.is_discarded()) reader.Fail(problem);
    else ReadRoot(reader, root, session);
    if (reader.problem.empty()) return true;
    error = path + ": " + reader.problem;
    return false;
}
