/*
 * Edits one value inside a JSON text by finding where its bytes stand and replacing just those.
 * SetJsonValue walks the path with a Scanner, whose `pos` moves forward through the text, and then
 * either overwrites the value it lands on or inserts the missing member at the place FindMember
 * noted in an ObjectEnd. The Scanner holds a view of the same string, so it must not be used once
 * the text has changed. New values go through InlineJson, which writes them on one line.
 */
#include "platform/inspector/JsonTextEdit.h"

#include "platform/math/FloatText.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Where a member would go in an object the path reaches but which lacks the next key.
struct ObjectEnd {
    size_t open = 0;                       // its '{'
    size_t lastKey = std::string::npos;    // the start of its last key; npos when it is empty
    // Just past the last value, where the comma and the new member are inserted.
    size_t lastValueEnd = std::string::npos;
};

// Walks a JSON text that has been parsed already, so it trusts its shape.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    size_t pos = 0;

    void SkipSpace() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) ++pos;
    }
    bool At(char c) const { return pos < text.size() && text[pos] == c; }

    // Stops right after the value. A number, true, false or null has no closing mark, so it runs
    // up to the next comma, closing bracket or blank.
    void SkipValue() {
        if (At('"')) return SkipString();
        if (At('{') || At('[')) return SkipContainer();
        while (pos < text.size() && std::string_view(",}] \t\r\n").find(text[pos]) == std::string_view::npos) ++pos;
    }

    // Leaves `pos` at the value of `key` and returns true; or, at the end of the object, fills `end`.
    bool FindMember(const std::string& key, ObjectEnd& end) {
        end.open = pos++;
        for (SkipSpace(); !At('}') && pos < text.size(); SkipSpace()) {
            const size_t keyStart = pos;
            SkipString();
            const bool wanted = KeyText(keyStart, pos) == key;
            SkipSpace();
            ++pos;  // the colon
            SkipSpace();
            if (wanted) return true;
            SkipValue();
            // Recorded after each member passed over, so that at the '}' these describe the last
            // one.
            end.lastKey = keyStart;
            end.lastValueEnd = pos;
            SkipSpace();
            if (At(',')) ++pos;
        }
        return false;
    }

    // Leaves `pos` at element `index` and returns true; false when the list is shorter.
    bool FindElement(size_t index) {
        ++pos;
        for (size_t i = 0;; ++i) {
            SkipSpace();
            if (At(']') || pos >= text.size()) return false;
            if (i == index) return true;
            SkipValue();
            SkipSpace();
            if (At(',')) ++pos;
        }
    }

private:
    void SkipString() {
        for (++pos; pos < text.size() && text[pos] != '"'; ++pos) {
            // An escaped character is stepped over with its backslash, so an escaped quote does
            // not end the string.
            if (text[pos] == '\\') ++pos;
        }
        ++pos;
    }

    // One depth count serves both kinds of bracket, as parsed text nests them properly. Strings
    // are skipped whole so that a bracket inside one is not counted.
    void SkipContainer() {
        int depth = 0;
        do {
            if (At('"')) {
                SkipString();
                continue;
            }
            if (At('{') || At('[')) ++depth;
            if (At('}') || At(']')) --depth;
            ++pos;
        } while (depth > 0 && pos < text.size());
    }

    std::string KeyText(size_t from, size_t to) const {
        const std::string_view token = text.substr(from, to - from);
        if (token.find('\\') == std::string_view::npos) return std::string(token.substr(1, token.size() - 2));
        const Json key = Json::parse(token, nullptr, false);
        return key.is_string() ? key.get<std::string>() : std::string();
    }

    std::string_view text;
};

std::string LeadingSpaceOfLine(const std::string& text, size_t at) {
    const size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    const size_t firstWord = text.find_first_not_of(" \t", lineStart);
    return text.substr(lineStart, (firstWord == std::string::npos ? at : firstWord) - lineStart);
}

void InsertMember(std::string& text, const ObjectEnd& end, const std::string& member) {
    if (end.lastKey == std::string::npos) {
        text.insert(end.open + 1, " " + member + " ");
        return;
    }
    // True when the first line break after '{' lies beyond the start of the last key, or when
    // there is none, as npos is larger than any position. Adding max = 5 to { "level": 1 } then
    // gives { "level": 1, "max": 5 }.
    const bool oneLine = text.find('\n', end.open) > end.lastKey;
    const std::string separator = oneLine ? ", " : ",\n" + LeadingSpaceOfLine(text, end.lastKey);
    text.insert(end.lastValueEnd, separator + member);
}

std::string Member(const std::string& key, const Json& value) { return Json(key).dump() + ": " + InlineJson(value); }

// The path's missing keys from `from` on, each an object around the next, with `value` inside.
Json Wrapped(const std::vector<PathStep>& path, size_t from, const Json& value) {
    Json wrapped = value;
    // For the path a.b.c with `from` 0 it wraps c first, then b, giving {"b": {"c": value}}; the
    // key a is left to Member.
    for (size_t i = path.size(); i-- > from + 1;) wrapped = Json::object({{path[i].key, wrapped}});
    return wrapped;
}

bool HasIndexFrom(const std::vector<PathStep>& path, size_t from) {
    for (size_t i = from; i < path.size(); ++i) {
        if (path[i].IsIndex()) return true;
    }
    return false;
}

std::string Prefix(const std::vector<PathStep>& path, size_t count) {
    const std::string joined = JoinPath({path.begin(), path.begin() + static_cast<std::ptrdiff_t>(count)});
    return joined.empty() ? "the file" : joined;
}

void AppendInline(std::string& out, const Json& value) {
    if (value.is_object() && !value.empty()) {
        const char* separator = "{ ";
        for (const auto& [key, item] : value.items()) {
            out.append(separator).append(Member(key, item));
            separator = ", ";
        }
        out.append(" }");
    } else if (value.is_array()) {
        out.append("[");
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out.append(", ");
            AppendInline(out, value[i]);
        }
        out.append("]");
    } else if (value.is_number_float()) {
        char buffer[32];
        // Narrowed to float first: the double 1.3700000047683716 comes out as 1.37, and 3.0 as 3.
        auto [end, error] = FloatText::WriteShortest(buffer, buffer + sizeof buffer, value.get<float>());
        out.append(buffer, error == std::errc() ? end : buffer);
    } else {
        out.append(value.dump());
    }
}

} // namespace

std::string InlineJson(const Json& value) {
    std::string out;
    AppendInline(out, value);
    return out;
}

std::string SetJsonValue(std::string& text, const std::vector<PathStep>& path, const Json& value) {
    Scanner scan(text);
    scan.SkipSpace();
    for (size_t i = 0; i < path.size(); ++i) {
        // FindElement moves the scanner, so it runs only on a '['. A key step is just checked for
        // its '{' here and searched for below.
        const bool found = path[i].IsIndex() ? scan.At('[') && scan.FindElement(path[i].index) : scan.At('{');
        if (path[i].IsIndex()) {
            if (!found) return Prefix(path, i + 1) + " is not in the file";
            continue;
        }
        if (!found) return Prefix(path, i) + " is not an object";
        ObjectEnd end;
        if (scan.FindMember(path[i].key, end)) continue;
        // Missing keys can be created as objects, but a list element cannot, so such a path is
        // refused before the text changes.
        if (HasIndexFrom(path, i + 1)) return Prefix(path, i + 1) + " is not in the file";
        InsertMember(text, end, Member(path[i].key, Wrapped(path, i, value)));
        return "";
    }
    // Each step matched, so the scanner stands at the value itself; an empty path replaces the
    // whole top-level value.
    const size_t start = scan.pos;
    scan.SkipValue();
    text.replace(start, scan.pos - start, InlineJson(value));
    return "";
}

} // namespace platform
