/*
 * Turns a typed line into a call of a registered command. Execute splits the line into words,
 * looks up the first, checks the argument count and parses each further word into a ConsoleValue
 * by the kind in its ConsoleArg. The command's run function is called only after every value has
 * parsed; a failure before that returns a message instead. Commands sit in one vector in the order
 * they were first added, and Add keeps their names unique.
 */
#include "platform/services/DeveloperConsole.h"

#include "platform/core/Log.h"
#include "platform/math/FloatText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

const char* KindName(ConsoleArgKind kind) {
    switch (kind) {
    case ConsoleArgKind::Int: return "int";
    case ConsoleArgKind::Float: return "float";
    case ConsoleArgKind::Bool: return "bool";
    case ConsoleArgKind::Text: return "text";
    case ConsoleArgKind::Enum: return "enum";
    }
    return "";
}

// Splits a line into words; "double quotes" keep spaces, \" and \\ escape inside them.
std::optional<std::vector<std::string>> Tokenize(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        // The cast matters for bytes above 127, such as UTF-8 text: where char is signed they are
        // negative, and isspace is undefined for those.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens a quoted text only at the start of a word: a"b c" gives the two words a"b
        // and c". An empty pair of quotes gives an empty word, which is how an empty text is
        // passed.
        if (line[i] == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                // Takes the next character as it stands, whichever it is, so \" does not end the
                // text and \n gives a plain n.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i];
            }
            if (i >= line.size()) {
                error = "a quoted text is not closed";
                return std::nullopt;
            }
            ++i;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// A word of the line as a message shows it: a control character (a line break in a quoted text)
// as a '?', so that every result stays one line.
std::string Shown(std::string_view word) {
    std::string shown(word);
    for (char& c : shown) {
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    }
    return shown;
}

// The whole word must be used up, so "12abc" is refused, as is a number too large for long long.
bool ParseInt(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Infinity and not-a-number are refused even if they can be read, so commands get finite numbers.
bool ParseFloat(const std::string& text, float& out) {
    auto [end, ec] = FloatText::Read(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool ParseBool(std::string text, bool& out) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true" || text == "1" || text == "on" || text == "yes") return out = true, true;
    // The comma expression stores false in out, then returns true to say that the word was
    // understood.
    if (text == "false" || text == "0" || text == "off" || text == "no") return out = false, true;
    return false;
}

// The range check comes before Convert narrows the value to the parameter's type. For an 8-bit
// signed parameter 300 is refused here; the cast would otherwise turn it into 44.
bool ParseWhole(const ConsoleArg& arg, const std::string& text, long long& out) {
    return ParseInt(text, out) && out >= arg.minInt && out <= arg.maxInt;
}

// Names match with their exact case, and a number must be that of a listed entry, written plainly:
// "7" can match, "07" cannot. Without a name table, any number the underlying type holds is
// accepted.
bool ParseEnum(const ConsoleArg& arg, const std::string& text, long long& out) {
    if (!arg.enumNames) return ParseWhole(arg, text, out);
    for (const EnumName& entry : *arg.enumNames) {
        if (text == entry.name || text == std::to_string(entry.value)) return out = entry.value, true;
    }
    return false;
}

// Completes "must be ..." in the error message. Of the listed kinds only an enumeration with names
// leaves the switch, so enumNames is not null in the loop below; the result reads like "one of
// Ramp (0), Speed (1)".
std::string Expected(const ConsoleArg& arg) {
    switch (arg.kind) {
    case ConsoleArgKind::Int: return "a whole number from " + std::to_string(arg.minInt) + " to " + std::to_string(arg.maxInt);
    case ConsoleArgKind::Float: return "a number";
    case ConsoleArgKind::Bool: return "true or false";
    case ConsoleArgKind::Text: return "a text";
    case ConsoleArgKind::Enum:
        if (!arg.enumNames) return "a whole number from " + std::to_string(arg.minInt) + " to " + std::to_string(arg.maxInt);
        break;
    }
    std::string names;
    for (const EnumName& entry : *arg.enumNames) {
        if (!names.empty()) names += ", ";
        names.append(entry.name).append(" (").append(std::to_string(entry.value)).append(")");
    }
    return "one of " + names;
}

// Each kind fills one field of value, and it has to be the field that Convert reads for the same
// kind; the others keep their defaults.
bool ParseValue(const ConsoleArg& arg, const std::string& text, ConsoleValue& value) {
    switch (arg.kind) {
    case ConsoleArgKind::Int: return ParseWhole(arg, text, value.integer);
    case ConsoleArgKind::Float: return ParseFloat(text, value.number);
    case ConsoleArgKind::Bool: return ParseBool(text, value.flag);
    case ConsoleArgKind::Text: value.text = text; return true;
    case ConsoleArgKind::Enum: return ParseEnum(arg, text, value.integer);
    }
    return false;
}

// An enumeration shows its value names, so help says what may be typed: "type:Ramp|Speed".
std::string KindText(const ConsoleArg& arg) {
    if (arg.kind != ConsoleArgKind::Enum || !arg.enumNames) return KindName(arg.kind);
    std::string names;
    for (const EnumName& entry : *arg.enumNames) names.append(names.empty() ? "" : "|").append(entry.name);
    return names;
}

} // namespace

std::string ConsoleCommand::Signature() const {
    std::string text = name;
    for (const ConsoleArg& arg : args) text += " " + arg.name + ":" + KindText(arg);
    return text;
}

DeveloperConsole& DeveloperConsole::Instance() {
    static DeveloperConsole console;
    return console;
}

void DeveloperConsole::Add(ConsoleCommand command) {
    // A replaced command keeps its place in the vector, so the order in Help does not change.
    auto it = std::find_if(commands.begin(), commands.end(), [&](const ConsoleCommand& c) { return c.name == command.name; });
    if (it != commands.end()) *it = std::move(command);  // registering a class again replaces its commands
    else commands.push_back(std::move(command));
}

// The pointer leads into the vector, so do not keep it across a call to Add, which may move or
// overwrite the command.
const ConsoleCommand* DeveloperConsole::Find(std::string_view name) const {
    auto it = std::find_if(commands.begin(), commands.end(), [&](const ConsoleCommand& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

ConsoleResult DeveloperConsole::Execute(std::string_view line) {
    std::string error;
    std::optional<std::vector<std::string>> words = Tokenize(line, error);
    if (!words) return {false, error};
    if (words->empty()) return {false, "empty command (type help for the list)"};
    // Answered before the lookup, so a registered command named help would not be reached, further
    // words are ignored and onRun is not called.
    if ((*words)[0] == "help") return {true, Help()};
    const ConsoleCommand* command = Find((*words)[0]);
    if (!command) return {false, "unknown command \"" + Shown((*words)[0]) + "\" (type help for the list)"};
    const size_t given = words->size() - 1;
    // The count must match exactly because the stored run function reads values by position
    // without a bounds check. There are no optional arguments.
    if (given != command->args.size()) {
        return {false, command->name + " takes " + std::to_string(command->args.size()) + " argument" +
                           (command->args.size() == 1 ? "" : "s") + ", got " + std::to_string(given) + ": " + command->Signature()};
    }
    std::vector<ConsoleValue> values(given);
    for (size_t i = 0; i < given; ++i) {
        const ConsoleArg& arg = command->args[i];
        if (!ParseValue(arg, (*words)[i + 1], values[i])) {
            return {false, command->name + ": " + arg.name + " must be " + Expected(arg) + ", got \"" + Shown((*words)[i + 1]) + "\""};
        }
    }
    command->run(values);
    // Comes after the command has run, so refused lines are not passed on. It gets the line as
    // typed, not the Shown form, so quoted line breaks survive. An empty onRun would throw if
    // called, hence the test.
    if (onRun) onRun(line);
    return {true, Shown(line)};
}

// Built afresh on each call, so commands added later appear too.
std::string DeveloperConsole::Help() const {
    std::string text = "commands:";
    for (const ConsoleCommand& command : commands) text += "\n  " + command.Signature();
    return text;
}

} // namespace platform
