#include "fuzz/Mutator.h"

#include <array>
#include <cctype>
#include <string_view>

namespace fuzz {
namespace {

// Values that broke this game or programs like it.
const std::array<const char*, 40> AWKWARD = {
    "0", "-1", "1.5", "-0", "1e308", "-1e308", "1e39", "3.4e38", "1e-320", "2147483647", "2147483648",
    "-2147483649", "4294967296", "9223372036854775807", "18446744073709551616", "100000000", "true",
    "false", "null", "[]", "{}", "[[[[]]]]", "{\"a\": 1}", "\"\"", "\"@../../outside/X\"", "\"@/etc/passwd\"",
    "\"@..\"", "\"@.hidden\"", "\"#nowhere\"", "\"@Nothing\"", "\"#\"", "\"@\"", "\"\\u0000\"", "\"\\ud800\"",
    "\"Boot\"", "\"Game\"", "[0, 0]", "[1e30, -1e30, 1e30]", "[0, 0, 0, 0]", "\"#FFZZ00\"",
};

bool IsTokenStart(char c) { return c == '"' || c == '-' || c == 't' || c == 'f' || c == 'n' || std::isdigit(static_cast<unsigned char>(c)); }

// The end of the token that starts at `from`: a whole quoted text, or a run of word characters.
size_t TokenEnd(const std::string& text, size_t from) {
    if (text[from] == '"') {
        size_t i = from + 1;
        while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
        return std::min(i + 1, text.size());
    }
    size_t i = from;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-' || text[i] == '+' || text[i] == '.')) ++i;
    return i;
}

// The end of the list or object that opens at `from`, by counting brackets outside quotes.
size_t SpanEnd(const std::string& text, size_t from) {
    int depth = 0;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"') i = TokenEnd(text, i) - 1;
        else if (text[i] == '[' || text[i] == '{') ++depth;
        else if ((text[i] == ']' || text[i] == '}') && --depth == 0) return i + 1;
    }
    return text.size();
}

// The first position at or after `from` (wrapping round) where `is` holds; npos if none.
template <class Pred> size_t FindFrom(const std::string& text, size_t from, Pred is) {
    for (size_t n = 0; n < text.size(); ++n) {
        const size_t i = (from + n) % text.size();
        if (is(text[i])) return i;
    }
    return std::string::npos;
}

} // namespace

size_t Mutator::Below(size_t count) { return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(random); }

std::string Mutator::Mutate(std::string text) {
    const size_t changes = 1 + Below(4);
    for (size_t i = 0; i < changes; ++i) ChangeOnce(text);
    return text;
}

void Mutator::ChangeOnce(std::string& text) {
    switch (Below(10)) {
    case 0: case 1: case 2: case 3: case 4: ReplaceToken(text); break;
    case 5: case 6: case 7: ChangeSpan(text); break;
    default: ChangeBytes(text); break;
    }
}

std::string Mutator::AwkwardValue(const std::string& text) {
    switch (Below(8)) {
    case 0: return std::string(5000, '[') + std::string(5000, ']');
    case 1: return "\"" + std::string(1 + Below(3000), 'x') + "\"";
    case 2: {  // another token of the same text, in the wrong place
        const size_t at = FindFrom(text, Below(text.size()), IsTokenStart);
        return at == std::string::npos ? "0" : text.substr(at, TokenEnd(text, at) - at);
    }
    default: return AWKWARD[Below(AWKWARD.size())];
    }
}

void Mutator::ReplaceToken(std::string& text) {
    const size_t at = text.empty() ? std::string::npos : FindFrom(text, Below(text.size()), IsTokenStart);
    const std::string value = AwkwardValue(text);
    if (at == std::string::npos) text.append(value);
    else text.replace(at, TokenEnd(text, at) - at, value);
}

// A whole list or object: removed, doubled, emptied or wrapped thousands deep.
void Mutator::ChangeSpan(std::string& text) {
    const size_t at = text.empty() ? std::string::npos : FindFrom(text, Below(text.size()), [](char c) { return c == '[' || c == '{'; });
    if (at == std::string::npos) return ChangeBytes(text);
    const size_t end = SpanEnd(text, at);
    const std::string span = text.substr(at, end - at);
    switch (Below(4)) {
    case 0: text.erase(at, end - at); break;
    case 1: text.insert(end, ", " + span); break;
    case 2: text.replace(at, end - at, span.front() == '[' ? "[]" : "{}"); break;
    default: {
        const size_t depth = 1 + Below(6000);
        text.replace(at, end - at, std::string(depth, '[') + span + std::string(depth, ']'));
    }
    }
}

void Mutator::ChangeBytes(std::string& text) {
    const size_t at = Below(text.size() + 1);
    switch (Below(4)) {
    case 0: if (at < text.size()) text[at] = static_cast<char>(Below(256)); break;
    case 1: text.insert(at, 1 + Below(8), static_cast<char>(Below(256))); break;
    case 2: text.erase(at, Below(64)); break;
    default: text.resize(at); break;
    }
}

} // namespace fuzz
