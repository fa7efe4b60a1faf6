/*
 * Checks that setting one value in a JSON text changes only that value's characters and leaves the
 * spacing, line breaks and key order around it as they were. Each edit goes through SplitPath,
 * which turns a dotted path into steps, and then SetJsonValue, which changes the text in place and
 * returns an empty string or the problem. The table compares whole texts, so a single lost space
 * fails its case. The later tests cover refused paths, the text InlineJson gives a value, and how
 * SplitPath and JoinPath undo each other.
 */
#include "platform/inspector/FieldPath.h"
#include "platform/inspector/JsonTextEdit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using Json = nlohmann::ordered_json;

namespace {

struct EditCase {
    const char* name;
    const char* text;
    const char* path;
    Json value;
    const char* expected;  // the whole text after the edit
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

// The three spaces after "stats": and the object and list kept on one line matter: parsing this
// text and dumping it again would lose them, and the expected texts below would no longer match.
const char* const HAND_FORMATTED = R"({
 "type": "Tuning",
 "stats":   { "baseCost": 15, "multiplier": 1.37 },
 "offsets": [0, 1.5, 0]
}
)";

const EditCase EDITS[] = {
    {"NestedNumberKeepsTheAlignment", HAND_FORMATTED, "stats.multiplier", 1.5f,
     "{\n \"type\": \"Tuning\",\n \"stats\":   { \"baseCost\": 15, \"multiplier\": 1.5 },\n \"offsets\": [0, 1.5, 0]\n}\n"},
    {"ListElement", HAND_FORMATTED, "offsets[2]", 7,
     "{\n \"type\": \"Tuning\",\n \"stats\":   { \"baseCost\": 15, \"multiplier\": 1.37 },\n \"offsets\": [0, 1.5, 7]\n}\n"},
    {"WholeListInTheFilesStyle", HAND_FORMATTED, "offsets", Json::array({0.1f, 2, 0}),
     "{\n \"type\": \"Tuning\",\n \"stats\":   { \"baseCost\": 15, \"multiplier\": 1.37 },\n \"offsets\": [0.1, 2, 0]\n}\n"},
    {"MissingKeyOfAOneLineObjectStaysOnItsLine", HAND_FORMATTED, "stats.levelLimit", 25,
     "{\n \"type\": \"Tuning\",\n \"stats\":   { \"baseCost\": 15, \"multiplier\": 1.37, \"levelLimit\": 25 },\n \"offsets\": [0, 1.5, 0]\n}\n"},
    {"MissingKeyOfAManyLineObjectGetsALineIndentedLikeTheLastKey", HAND_FORMATTED, "speed", 3.25f,
     "{\n \"type\": \"Tuning\",\n \"stats\":   { \"baseCost\": 15, \"multiplier\": 1.37 },\n \"offsets\": [0, 1.5, 0],\n \"speed\": 3.25\n}\n"},
    {"MissingRecordIsAddedAroundTheValue", R"({ "type": "Tuning" })", "limits.high", 9,
     R"({ "type": "Tuning", "limits": { "high": 9 } })"},
    {"EmptyObject", "{}", "speed", 2, R"({ "speed": 2 })"},
    {"KeysWithEscapesAndStringsWithBracesAreSkippedWhole", R"({ "a\"}": "x}]", "b": 1 })", "b", 2,
     R"({ "a\"}": "x}]", "b": 2 })"},
    {"ATextIsQuoted", R"({ "hex": "#FFFFFF" })", "hex", "#10C0FF", R"({ "hex": "#10C0FF" })"},
};

class JsonTextEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(JsonTextEditTest, ChangesTheValueAndNothingElse) {
    const EditCase& c = GetParam();
    std::string text = c.text;
    // The result of SplitPath is dereferenced unchecked, so a path in the table must be well
    // formed. The assertion ends the case on a refusal, before the texts are compared.
    ASSERT_EQ(SetJsonValue(text, *SplitPath(c.path), c.value), "");
    EXPECT_EQ(text, c.expected);
    EXPECT_FALSE(Json::parse(text, nullptr, false).is_discarded());
}

INSTANTIATE_TEST_SUITE_P(Edits, JsonTextEditTest, ::testing::ValuesIn(EDITS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTextEdit, APathTheFileCannotHoldIsRefusedAndTheTextKept) {
    const struct {
        const char* path;
        const char* problem;
    } cases[] = {
        {"offsets[3]", "offsets[3] is not in the file"},
        {"type.level", "type is not an object"},
        {"weights[0]", "weights is not in the file"},
    };
    // Every case starts from a new copy of the text. offsets holds elements 0 to 2, so index 3 is
    // one past the end and is refused, not appended. A missing list is not created either, though
    // a missing record is (limits.high above).
    for (const auto& c : cases) {
        std::string text = HAND_FORMATTED;
        EXPECT_EQ(SetJsonValue(text, *SplitPath(c.path), 1), c.problem) << c.path;
        EXPECT_EQ(text, HAND_FORMATTED) << c.path;
    }
}

TEST(JsonTextEdit, FloatsAreWrittenAsTheShortestTextThatReadsBackTheSame) {
    EXPECT_EQ(InlineJson(1.37f), "1.37");
    EXPECT_EQ(InlineJson(0.1f), "0.1");
    EXPECT_EQ(InlineJson(-2.0f), "-2");
    EXPECT_EQ(InlineJson(Json::object({{"a", 1}, {"b", Json::array({true, nullptr})}})), R"({ "a": 1, "b": [true, null] })");
}

TEST(FieldPath, SplitsAndJoinsTheLoadersPathsAndRefusesOthers) {
    const std::vector<PathStep> steps = *SplitPath("children[0].components[12].tuning.level");
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[1].index, 0u);
    EXPECT_TRUE(steps[1].IsIndex());
    EXPECT_EQ(steps[3].index, 12u);
    EXPECT_EQ(steps[5].key, "level");
    EXPECT_EQ(JoinPath(steps), "children[0].components[12].tuning.level");
    // An empty path is valid and has no steps, which is not the same as the empty result a
    // malformed path gives.
    EXPECT_TRUE(SplitPath("")->empty());
    for (const char* bad : {".a", "a..b", "a[", "a[x]", "a[]", "a."}) EXPECT_FALSE(SplitPath(bad)) << bad;
}

} // namespace
