/*
 * Runs a file-backed store of integers and strings through normal use, damaged files, failing
 * saves and killed processes, and checks what is left in memory, on disk and in the log. The
 * fixtures share one base that gives a test its own folder and collects the logged lines. The
 * usual path is to write through one store, end its scope or flush it, and open a second store on
 * the same path to see what was saved. Parameterized fixtures repeat one set of steps over tables
 * of broken files, bad values and ways for saving to fail. The crash test forks writers that save
 * until killed, then inspects the file between rounds.
 */
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <ostream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/PermissionChecks.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The sink is handed a view, so the text is copied to outlive the call.
struct LoggedLine {
    LogLevel level;
    std::string text;
};

// Bytes come back unchanged. A missing file also gives an empty string, so a test that must tell
// absent from empty asks fs::exists.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content and follows a link at the path. The stream is a temporary, so the
// file is closed when the statement ends, before a store opens it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets its own folder and a record of what was logged, with stderr kept quiet.
class PrefsFixture {
protected:
    // Parameterized tests have slashes in their names, which would turn one folder into several
    // levels: "Prefs/BrokenFileTest" becomes "Prefs_BrokenFileTest". The process id keeps runs at
    // the same time apart.
    void Open() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = fs::path(::testing::TempDir()) / ("lifespan-" + name + "-" + std::to_string(::getpid()));
        // Process ids come round again, so a run that ended early may have left a folder of this
        // very name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Log::SetStderrEnabled(false);
        // The sink holds this fixture's address, so Close must remove it before the fixture is
        // destroyed.
        sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }

    // The sink goes first, as it writes into lines_. The error code keeps a failed cleanup from
    // throwing out of TearDown.
    void Close() {
        Log::RemoveSink(sink_);
        Log::SetStderrEnabled(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Keeps the order of logging. The result is a copy, so it does not follow lines logged later.
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> found;
        for (const LoggedLine& line : lines_) {
            if (line.level == level) found.push_back(line.text);
        }
        return found;
    }

    // Joins the lines of all levels for failure messages, so that an unexpected count shows what
    // was logged.
    std::string AllLines() const {
        std::string all;
        for (const LoggedLine& line : lines_) all += line.text + "\n";
        return all;
    }

    std::string File() const { return (folder_ / "prefs.json").string(); }

    fs::path folder_;
    std::vector<LoggedLine> lines_;
    int sink_ = 0;
};

// The base is no GoogleTest class, so the same setup also serves the fixtures that need
// TestWithParam.
class PrefsTest : public ::testing::Test, protected PrefsFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

struct IntEntry {
    const char* key;
    int value;
};

struct StringEntry {
    const char* key;
    std::string value;
};

// Both ends of int, an empty key and a key that JSON must escape. No value may be 7, the default
// the reading test passes, or a lost key would go unnoticed.
const IntEntry kInts[] = {
    {"zero", 0}, {"one", 1}, {"minusOne", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 12},
    {"key with \"quotes\" and spaces", 99},
};

// The value with a NUL needs its length of 3 given, since a plain literal would end at "a". The
// text "42" must come back as a string and not turn into an integer.
const std::vector<StringEntry> kStrings = {
    {"empty", ""},
    {"quotes", "she said \"hi\" \\ and 'bye'"},
    {"unicode", "h\u00e9llo \u2713 \u65e5\u672c \U0001F3AE"},
    {"lines", "one\ntwo\r\nthree\tfour"},
    {"nul", std::string("a\0b", 3)},
    {"long", std::string(10000, 'x')},
    {"looksLikeANumber", "42"},
};

// Flush is not called, so the first store must have saved everything by the time its scope ends.
TEST_F(PrefsTest, ValuesSurviveReopeningTheFile) {
    {
        Prefs prefs(File());
        for (const IntEntry& entry : kInts) prefs.SetInt(entry.key, entry.value);
        for (const StringEntry& entry : kStrings) prefs.SetString(entry.key, entry.value);
    }
    Prefs reopened(File());
    for (const IntEntry& entry : kInts) {
        EXPECT_EQ(reopened.GetInt(entry.key, 7), entry.value) << entry.key;
    }
    for (const StringEntry& entry : kStrings) {
        EXPECT_EQ(reopened.GetString(entry.key, "default"), entry.value) << entry.key;
    }
    EXPECT_TRUE(lines_.empty()) << "an absent file and normal saves log nothing";
}

TEST_F(PrefsTest, FileIsAJsonObjectOfIntegersAndStrings) {
    Prefs prefs(File());
    prefs.SetInt("score", -5);
    prefs.SetString("name", "Ada");
    prefs.Flush();
    const Json json = Json::parse(ReadBytes(File()));
    EXPECT_EQ(json, Json({{"score", -5}, {"name", "Ada"}}));
    // The comparison above would also accept -5.0, because the JSON library compares numbers by
    // value across kinds.
    EXPECT_TRUE(json["score"].is_number_integer());
    EXPECT_FALSE(fs::exists(File() + ".tmp")) << "the temporary file is renamed into place";
    EXPECT_EQ(prefs.FilePath(), File());
}

TEST_F(PrefsTest, InvalidUtf8IsSavedAsReplacementCharacters) {
    Prefs prefs(File());
    // The literal is split because "b" is a hex digit and would be read as part of the escape. The
    // byte 0xff cannot occur in UTF-8; on disk it becomes U+FFFD, the bytes ef bf bd.
    prefs.SetString("bad", "a\xff" "b");
    EXPECT_EQ(prefs.GetString("bad"), "a\xff" "b") << "memory keeps the bytes as given";
    prefs.Flush();
    EXPECT_EQ(Prefs(File()).GetString("bad"), "a\xef\xbf\xbd" "b");
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PrefsTest, MissingKeysAndWrongKindReadsGiveTheDefault) {
    Prefs prefs(File());
    prefs.SetInt("number", 7);
    prefs.SetString("text", "seven");
    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetInt("absent", -3), -3);
    EXPECT_EQ(prefs.GetString("absent"), "");
    EXPECT_EQ(prefs.GetString("absent", "fallback"), "fallback");
    // The key exists but holds the other kind: it is neither converted nor an error, and reads as
    // if absent, while HasKey still finds it.
    EXPECT_EQ(prefs.GetInt("text", 5), 5);
    EXPECT_EQ(prefs.GetString("number", "fallback"), "fallback");
    EXPECT_TRUE(prefs.HasKey("number"));
    EXPECT_TRUE(prefs.HasKey("text"));
    EXPECT_FALSE(prefs.HasKey("absent"));
}

// A key has one value whatever its kind, so the integer must be gone both in memory and in the
// reopened file.
TEST_F(PrefsTest, SettingTheOtherKindReplacesTheValue) {
    {
        Prefs prefs(File());
        prefs.SetInt("slot", 3);
        prefs.SetString("slot", "now text");
        EXPECT_EQ(prefs.GetInt("slot", -1), -1);
    }
    Prefs reopened(File());
    EXPECT_EQ(reopened.GetString("slot"), "now text");
    EXPECT_EQ(reopened.GetInt("slot", -1), -1);
}

TEST_F(PrefsTest, DeletionsArePersisted) {
    {
        Prefs prefs(File());
        prefs.SetInt("a", 1);
        prefs.SetString("b", "two");
        prefs.SetInt("c", 3);
        prefs.DeleteKey("a");
        // Deleting an unknown key must do no harm to the others, which the next store checks.
        prefs.DeleteKey("never there");
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    {
        Prefs prefs(File());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetString("b"), "two");
        EXPECT_EQ(prefs.GetInt("c"), 3);
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
    }
    Prefs reopened(File());
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_FALSE(reopened.HasKey("c"));
    // Deleting everything leaves a file with an empty object, not a missing file.
    EXPECT_EQ(Json::parse(ReadBytes(File())), Json::object());
}

TEST_F(PrefsTest, MissingFoldersAreCreatedOnTheFirstSave) {
    const fs::path file = folder_ / "save" / "deep" / "prefs.json";
    {
        Prefs prefs(file.string());
        EXPECT_FALSE(fs::exists(file)) << "opening alone writes nothing";
        prefs.SetInt("level", 4);
    }
    EXPECT_EQ(Prefs(file.string()).GetInt("level"), 4);
    EXPECT_TRUE(lines_.empty());
}

// A directory is listed in no particular order, so the paths are sorted to give the same result on
// each call.
std::vector<fs::path> BrokenFilesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.json.broken-")) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Both opens can fall within one second, and the number in the kept file's name counts seconds, so
// a name made from the time alone could clash and lose the first file. The contents are sorted
// because name order need not be the order of breaking.
TEST_F(PrefsTest, EveryBrokenFileIsKept) {
    WriteBytes(File(), "first broken");
    { Prefs prefs(File()); }
    WriteBytes(File(), "second broken");
    { Prefs prefs(File()); }
    std::vector<std::string> contents;
    for (const fs::path& path : BrokenFilesIn(folder_)) contents.push_back(ReadBytes(path));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken", "second broken"}));
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 2u);
}

// The name also becomes the end of the test's name, so it must be unique and made of letters and
// digits.
struct BrokenCase {
    const char* name;
    std::string bytes;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenFileTest : public ::testing::TestWithParam<BrokenCase>, protected PrefsFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

// Skips the 7 characters of "broken-" and reads digits up to the first other character:
// "prefs.json.broken-1700000000" gives 1700000000. A name without digits there would throw.
long SecondsIn(const fs::path& broken) {
    const std::string name = broken.filename().string();
    return std::stol(name.substr(name.find("broken-") + 7));
}

TEST_P(BrokenFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
    WriteBytes(File(), GetParam().bytes);
    // The clock is read on both sides of the opening, so the time in the name can be checked
    // without knowing the exact second.
    const long before = static_cast<long>(std::time(nullptr));
    Prefs prefs(File());
    const long after = static_cast<long>(std::time(nullptr));
    // The Truncated case has a readable "a" before its cut; it must not be rescued from a file
    // that does not parse.
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(fs::exists(File()));

    const std::vector<fs::path> broken = BrokenFilesIn(folder_);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadBytes(broken[0]), GetParam().bytes);
    EXPECT_GE(SecondsIn(broken[0]), before);
    EXPECT_LE(SecondsIn(broken[0]), after);

    const std::vector<std::string> warnings = Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(File()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(broken[0].string()), std::string::npos) << warnings[0];
    // Counts lines of all levels, so nothing else may be logged beside the warning.
    EXPECT_EQ(lines_.size(), 1u);

    // The store must still be able to save under the original name, and reading that new file must
    // not set anything aside again.
    prefs.SetInt("a", 2);
    prefs.Flush();
    EXPECT_EQ(Prefs(File()).GetInt("a"), 2);
    EXPECT_EQ(BrokenFilesIn(folder_).size(), 1u);
}

// Array and TooDeep are well-formed JSON and are refused all the same: the first is no object, the
// second nests 100 lists inside one key. Such depth costs the whole file, unlike the short list in
// the bad value cases.
INSTANTIATE_TEST_SUITE_P(Prefs, BrokenFileTest,
                         ::testing::Values(BrokenCase{"Garbage", "this is not json"},
                                           BrokenCase{"Empty", ""},
                                           BrokenCase{"Array", "[]"},
                                           BrokenCase{"Truncated", R"({"a": 1, "b": "tw)"},
                                           BrokenCase{"BadUtf8", "{\"a\": \"\xff\"}"},
                                           BrokenCase{"TooDeep", "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The order is whatever the directory gives, so use this where a count or a single match is
// expected.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

struct BadValueCase {
    const char* name;
    const char* value;  // as written in the file
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const BadValueCase& c, std::ostream* out) { *out << c.name; }

class BadValueTest : public ::testing::TestWithParam<BadValueCase>, protected PrefsFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
};

// One bad value once moved the whole file aside, and the player started from nothing.
TEST_P(BadValueTest, CostsOnlyItsKeyWhichIsKeptAsideWithOneWarning) {
    // The bad value is pasted in as raw JSON between two good keys, so keys on both sides of it
    // must survive. For Fraction the middle reads "bad": 1.5. The backslashes are JSON escapes:
    // the first value is a string that itself contains JSON.
    WriteBytes(File(), std::string(R"({"PersistableStateKey": "{\"currency\":12}", "bad": )") + GetParam().value +
                           R"(, "IS_VIBRATIONS_ENABLED": 0})");
    {
        Prefs prefs(File());
        EXPECT_EQ(prefs.GetString("PersistableStateKey"), R"({"currency":12})");
        // The default of 1 differs from the stored 0, so a lost key would show.
        EXPECT_EQ(prefs.GetInt("IS_VIBRATIONS_ENABLED", 1), 0);
        EXPECT_FALSE(prefs.HasKey("bad"));
    }
    // Checked after the store has closed, so its last save must not add a line either.
    ASSERT_EQ(lines_.size(), 1u) << AllLines();
    EXPECT_EQ(lines_[0].level, LogLevel::Warning);
    EXPECT_NE(lines_[0].text.find("'bad'"), std::string::npos) << lines_[0].text;
    const std::vector<fs::path> aside = FilesStartingWith(folder_, "prefs.json.bad-keys-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(lines_[0].text.find(aside[0].string()), std::string::npos) << lines_[0].text;
    // The file set aside is an object too, with the key and its value unchanged, so the value can
    // be put back by hand.
    EXPECT_EQ(Json::parse(ReadBytes(aside[0])), Json({{"bad", Json::parse(GetParam().value)}}));
    EXPECT_EQ(Json::parse(ReadBytes(File())), Json({{"PersistableStateKey", R"({"currency":12})"}, {"IS_VIBRATIONS_ENABLED", 0}}))
        << "the store's file is saved without the bad key at once";
    EXPECT_TRUE(BrokenFilesIn(folder_).empty());
    // Drops the first start's warning so that the second start is judged alone.
    lines_.clear();
    Prefs again(File());
    EXPECT_TRUE(lines_.empty()) << "the next start has nothing to set aside: " << AllLines();
}

// AboveInt and BelowInt are one past each end of a 32-bit int: 2147483647 + 1 and -2147483648 - 1.
// They must be set aside rather than wrapped or clamped.
INSTANTIATE_TEST_SUITE_P(Prefs, BadValueTest,
                         ::testing::Values(BadValueCase{"Fraction", "1.5"}, BadValueCase{"True", "true"},
                                           BadValueCase{"Null", "null"}, BadValueCase{"Object", R"({"b": 1})"},
                                           BadValueCase{"List", "[1, 2]"}, BadValueCase{"AboveInt", "2147483648"},
                                           BadValueCase{"BelowInt", "-2147483649"}, BadValueCase{"Huge", "1e300"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, BadValuesThatCannotBeKeptAsideStayInTheFile) {
    WriteBytes(File(), R"({"good": 3, "bad": true})");
    // Bad values are set aside while the store opens, so the limit has to be on during
    // construction and off again before the later save.
    testing_support::LimitFileSizes(0);
    Prefs prefs(File());
    testing_support::LimitFileSizes(-1);
    EXPECT_EQ(prefs.GetInt("good"), 3);
    EXPECT_TRUE(FilesStartingWith(folder_, "prefs.json.bad-keys-").empty()) << "a file that could not be written is not left";
    EXPECT_EQ(Json::parse(ReadBytes(File())), Json({{"bad", true}, {"good", 3}}));
    ASSERT_EQ(Lines(LogLevel::Error).size(), 1u) << AllLines();
    EXPECT_NE(Lines(LogLevel::Error)[0].find("they stay in the file"), std::string::npos);
    prefs.SetInt("later", 1);
    prefs.Flush();
    // The store must carry the bad value along in its later saves, since a save writes the whole
    // file and would otherwise drop the last copy.
    EXPECT_EQ(Json::parse(ReadBytes(File())), Json({{"bad", true}, {"good", 3}, {"later", 1}}));
}

// Sets up a way for saving to fail under the folder, and later takes it away again.
struct SaveFailureCase {
    const char* name;
    void (*sabotage)(const fs::path& file);
    // Runs in the test and again in TearDown, so it must cope with having nothing left to undo,
    // and it reports through ec instead of throwing.
    void (*repair)(const fs::path& file, std::error_code& ec);
    // The system's message for this number must appear in the logged error.
    int expectedErrno;
};

void PrintTo(const SaveFailureCase& c, std::ostream* out) { *out << c.name; }

// Must match the name the store itself uses for its temporary file, or the sabotage and the
// leftover check would look in the wrong place.
std::string Temporary(const fs::path& file) { return file.string() + ".tmp"; }


// The cases break different steps: a folder at the target stops the final rename, one at the
// temporary name stops the opening, a size limit stops the writing, and a file in place of the
// parent folder or a parent without write permission stops anything from being created there.
const SaveFailureCase kSaveFailures[] = {
    {"TargetIsAFolder", [](const fs::path& f) { fs::create_directories(f); },
     [](const fs::path& f, std::error_code& ec) { fs::remove_all(f, ec); }, EISDIR},
    {"TemporaryIsAFolder", [](const fs::path& f) { fs::create_directories(Temporary(f)); },
     [](const fs::path& f, std::error_code& ec) { fs::remove_all(Temporary(f), ec); }, EISDIR},
    {"NoRoomToGrow", [](const fs::path&) { testing_support::LimitFileSizes(0); },
     [](const fs::path&, std::error_code&) { testing_support::LimitFileSizes(-1); }, EFBIG},
    {"FolderBlockedByAFile", [](const fs::path& f) { WriteBytes(f.parent_path(), "x"); },
     [](const fs::path& f, std::error_code& ec) { fs::remove(f.parent_path(), ec); }, ENOTDIR},
    {"ReadOnlyFolder",
     [](const fs::path& f) {
         // The folder must exist before its rights are cut. The execute right stays so that names
         // inside can still be looked up; the missing write right is what makes creating a file
         // fail.
         fs::create_directories(f.parent_path());
         fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
     },
     [](const fs::path& f, std::error_code& ec) {
         fs::permissions(f.parent_path(), fs::perms::owner_all, ec);
     },
     EACCES},
};

// The failed save's own temporary file; a folder in its place is the test's sabotage, not a leftover.
bool TemporaryFileLeft(const fs::path& file) {
    // The status is taken without following links, so a dangling link counts as left over. A
    // missing file or a blocked parent folder gives no regular file, hence false.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(Temporary(file), ec);
    return fs::is_regular_file(status) || fs::is_symlink(status);
}

class SaveFailureTest : public ::testing::TestWithParam<SaveFailureCase>, protected PrefsFixture {
protected:
    void SetUp() override { Open(); }
    void TearDown() override {
        std::error_code ec;
        // Repairs even when an assertion ended the test early: a read-only folder could not be
        // emptied by Close, and a size limit would carry over into later tests.
        GetParam().repair(Target(), ec);
        Close();
    }
    // One level below the fixture's folder, so that a case can block or lock the parent without
    // touching the fixture's own folder.
    fs::path Target() const { return folder_ / "save" / "prefs.json"; }
    // As a member it lives from before SetUp until after TearDown. The ReadOnlyFolder case depends
    // on permission bits being enforced, which Linux does not do for root.
    testing_support::PermissionChecksApply permissionChecks;
};

// A full or read-only disk once logged an error for every save: thousands in a long session.
TEST_P(SaveFailureTest, LogsOneErrorWhenSavingFailsAndOneLineWhenItWorksAgain) {
    GetParam().sabotage(Target());
    Prefs prefs(Target().string());
    // Opening on a sabotaged path may log lines of its own; what counts here is what the saves
    // log.
    lines_.clear();

    for (int i = 0; i < 5; ++i) {
        prefs.SetInt("kept", 7);
        prefs.Flush();
    }
    ASSERT_EQ(lines_.size(), 1u) << AllLines();
    EXPECT_EQ(lines_[0].level, LogLevel::Error);
    EXPECT_NE(lines_[0].text.find(Target().string()), std::string::npos) << lines_[0].text;
    const std::string reason = std::strerror(GetParam().expectedErrno);
    EXPECT_NE(lines_[0].text.find(reason), std::string::npos) << lines_[0].text;
    EXPECT_EQ(prefs.GetInt("kept"), 7);
    EXPECT_FALSE(TemporaryFileLeft(Target())) << "a failed save leaves no temporary file behind";

    // "kept" is not set again after the repair, yet must be in the file at the end: values from
    // failed saves stay in memory and go out with the next save that works. The second save of
    // "later" shows that the recovery is logged once, giving two lines in all.
    std::error_code ec;
    GetParam().repair(Target(), ec);
    ASSERT_FALSE(ec) << ec.message();
    prefs.SetInt("later", 1);
    prefs.Flush();
    prefs.SetInt("later", 1);
    prefs.Flush();
    ASSERT_EQ(lines_.size(), 2u) << AllLines();
    EXPECT_EQ(lines_[1].level, LogLevel::Info);
    EXPECT_NE(lines_[1].text.find("works again"), std::string::npos) << lines_[1].text;
    Prefs reopened(Target().string());
    EXPECT_EQ(reopened.GetInt("kept"), 7);
    EXPECT_EQ(reopened.GetInt("later"), 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, SaveFailureTest, ::testing::ValuesIn(kSaveFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A link planted at the temporary file's name once made a save overwrite the link's target.
TEST_F(PrefsTest, SavingNeverWritesThroughWhatIsAtTheTemporaryName) {
    const fs::path victim = folder_ / "victim.txt";
    WriteBytes(victim, "precious");
    fs::create_symlink(victim, File() + ".tmp");
    {
        Prefs prefs(File());
        prefs.SetInt("score", 5);
        prefs.Flush();
        // This write would itself follow a link, so it also relies on the flush having removed the
        // one planted above; otherwise the victim would change here. It leaves an ordinary file
        // for the next save to replace.
        WriteBytes(File() + ".tmp", "left by a killed save");
        prefs.SetInt("score", 6);
    }
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_EQ(Prefs(File()).GetInt("score"), 6);
    // Looks at the name itself, so a link with a missing target would count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(File() + ".tmp")));
    EXPECT_TRUE(lines_.empty()) << AllLines();
}

TEST_F(PrefsTest, CurrentIsTheNewestLiveStoreInAnyDestructionOrder) {
    auto outer = std::make_unique<Prefs>(File());
    {
        Prefs inner(File() + ".inner");
        EXPECT_EQ(&Prefs::Current(), &inner);
    }
    EXPECT_EQ(&Prefs::Current(), outer.get());
    auto newest = std::make_unique<Prefs>(File() + ".newest");
    // Ends the older store first. Going back to the previous store whenever one ends would be
    // wrong here, as the newest is still alive.
    outer.reset();
    EXPECT_EQ(&Prefs::Current(), newest.get());
}

// About 4 KiB, so that a save takes more than one page and a torn write would show.
std::string Payload(int step) {
    // The text depends on the step alone, so the parent can rebuild it for comparison. Step 7
    // gives the 8 bytes "value-7;" 512 times, exactly 4096; step 12 gives 9 bytes 456 times, 4104.
    const std::string unit = "value-" + std::to_string(step) + ";";
    std::string text;
    while (text.size() < 4096) text += unit;
    return text;
}

// Runs in the forked child and never returns into the test framework: saves matching steps until
// killed, after telling the parent through readyFd that the first step is on disk.
[[noreturn]] void WriteStepsUntilKilled(const std::string& file, int readyFd) {
    // An exception must not unwind into the copy of the test framework this child inherited.
    // Leaving through _exit also skips the exit handlers and buffered output copied from the
    // parent. The death signal set first ends the child if the parent dies, so the loop cannot
    // outlive the run.
    try {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        Prefs prefs(file);
        // Goes on from what the previous round's writer left: a saved counter of 41 makes 42 the
        // first step.
        for (int step = prefs.GetInt("counter") + 1; step < INT_MAX; ++step) {
            // The text must be set before the counter. The other way round, a kill between the two
            // saves would leave counter 42 with text 41, which IsOldOrNew refuses.
            prefs.SetString("text", Payload(step));
            prefs.SetInt("counter", step);
            // The first step alone is flushed and reported; after that readyFd is -1 and the
            // saving is left to the store.
            if (readyFd >= 0) prefs.Flush();
            if (readyFd >= 0 && ::write(readyFd, "r", 1) != 1) ::_exit(3);
            if (readyFd >= 0) ::close(readyFd);
            readyFd = -1;
        }
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(1);
}

// False when the writer died or failed before finishing its first step.
bool RunAndKillWriter(const std::string& file, std::chrono::microseconds delay) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        WriteStepsUntilKilled(file, ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own writing end, so if the child dies early the read returns 0
    // instead of waiting forever.
    const bool started = pid > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (started) std::this_thread::sleep_for(delay);
    // After a failed fork pid is -1, and kill with -1 would signal every process this user may
    // signal. Waiting for the child ensures that it has stopped writing before the file is read.
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return started;
}

// The text of a step is saved just before its counter, so the text belongs to the saved counter's
// step or to the next one. Every writer finishes a step, so the counter always moves on.
::testing::AssertionResult IsOldOrNew(const std::string& bytes, int& counter) {
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // and so fails the next check.
    const Json json = Json::parse(bytes, nullptr, false);
    if (!json.is_object() || !json.contains("counter") || !json.contains("text") ||
        !json["counter"].is_number_integer() || !json["text"].is_string()) {
        return ::testing::AssertionFailure() << "not a complete prefs file: " << bytes.substr(0, 200);
    }
    const int saved = json["counter"].get<int>();
    const std::string text = json["text"].get<std::string>();
    // Counter 41 may stand with text 41, after a complete step, or with text 42, when the kill
    // came between the two saves.
    if (text != Payload(saved) && text != Payload(saved + 1)) {
        return ::testing::AssertionFailure() << "text does not match counter " << saved;
    }
    if (saved <= counter) {
        return ::testing::AssertionFailure() << "counter went from " << counter << " to " << saved;
    }
    // Carried into the next round through the reference, and changed just when all checks have
    // passed.
    counter = saved;
    return ::testing::AssertionSuccess();
}

TEST_F(PrefsTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    // The fixed seed repeats the same delays from run to run, though where a kill lands still
    // varies with the machine.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicroseconds(200, 3000);
    int counter = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(RunAndKillWriter(File(), std::chrono::microseconds(delayMicroseconds(random))));
        ASSERT_TRUE(IsOldOrNew(ReadBytes(File()), counter));
    }
    // Each later writer opened the file its killed predecessor left, so a torn file would have
    // been moved aside by now.
    EXPECT_TRUE(BrokenFilesIn(folder_).empty());
}

// Uses no fixture, so no store is open. GoogleTest runs suites whose names end in DeathTest first.
// The pattern is matched against the dying child's stderr, so logging there must be switched on.
TEST(PrefsDeathTest, CurrentWithoutAStoreAborts) {
    EXPECT_DEATH(
        {
            Log::SetStderrEnabled(true);
            Prefs::Current();
        },
        "no preference store is alive");
}

}  // namespace
}  // namespace platform
