// The two targets that run in this process: the preference store on damaged files, and the
// developer console's parser on damaged command lines.
#include "fuzz/SavedFiles.h"
#include "fuzz/Target.h"
#include "platform/data/JsonText.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/DeveloperConsole.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <vector>

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Outcome Fault(std::string what, const fs::path& input) { return {Outcome::Kind::Fault, what + "; input in " + input.string()}; }

// Each value of a JSON object that the store can hold reads back as written; each other one is
// kept aside; a text that is not such an object is moved aside whole, byte for byte.
class PrefsTarget final : public Target {
public:
    explicit PrefsTarget(const TargetOptions& options) : folder(fs::path(options.work) / "prefs") {}

    Outcome Try(Mutator& mutator, int) override {
        static const std::vector<std::string> corpus = {
            R"({"IS_SOUNDS_ENABLED": 1, "IS_VIBRATIONS_ENABLED": 0, "PersistableStateKey": "{\"currency\":120,\"totalNumberOfThrows\":3}"})",
            R"({"a": -2147483648, "b": 2147483647, "c": "text with \"quotes\" and \u00e9", "": 0})", "{}"};
        // Files set aside for the previous input would otherwise count for this one in KeptAside.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string text = mutator.Mutate(corpus[mutator.Below(corpus.size())]);
        WriteFile(folder / "prefs.json", text);
        // The store may move or rewrite prefs.json, so a second copy keeps the input as it was for
        // the fault message to point to.
        WriteFile(folder / "input.json", text);
        return Check(text);
    }

private:
    // Parses the text separately to learn what it holds, then compares that with what the store
    // returns and with the files it set aside. The folder is listed only after the store has
    // opened and flushed, because its files are the evidence.
    Outcome Check(const std::string& text) {
        const fs::path input = folder / "input.json";
        const Json json = platform::ParseJsonText(text);
        platform::Prefs prefs((folder / "prefs.json").string());
        prefs.Flush();
        bool movedWhole = false;
        const std::set<std::string> aside = KeptAside(folder, movedWhole);
        if (!json.is_object()) {
            return movedWhole ? Outcome{} : Fault("a file that is not a JSON object was not moved aside", input);
        }
        if (movedWhole) return Fault("a JSON object was moved aside whole", input);
        for (const auto& item : json.items()) {
            const std::string& key = item.key();
            const std::optional<int> number = StoredInt(item.value());
            // The fallbacks differ from the expected value, so that a missing key cannot pass as a
            // kept one: for a stored 120 the fallback is 120 ^ 1 = 121. A value that is neither a
            // string nor a 32-bit integer, such as 1.5 or true, must have its key among those set
            // aside.
            const bool kept = item.value().is_string() ? prefs.GetString(key, "\x01") == item.value().get<std::string>()
                                                       : number ? prefs.GetInt(key, *number ^ 1) == *number : aside.count(key) > 0;
            if (!kept) return Fault("the key '" + key + "' was lost", input);
        }
        return {};
    }

    fs::path folder;
};

// The gap between 0 and 5 makes an enumerator's value differ from its position, and Plain below
// has an underlying type other than int.
enum class Shade { Light = 0, Dark = 5 };
enum class Plain : short { A };

struct ParserCommands {
    // The commands are static functions without an object, so they count in a static that
    // ConsoleTarget resets before each line.
    static inline int calls = 0;
    static void ConsoleCommands(platform::ConsoleCommands& commands) {
        commands.Add("Mix", &Mix, {"count", "amount", "loud", "name", "shade"});
        commands.Add("Small", &Small, {"level", "big", "plain"});
    }
    // An infinite or NaN amount adds 1000 instead of 1, so the check on the number of calls also
    // fails when such a value gets through the parser.
    static void Mix(int, float amount, bool, std::string, Shade) { calls += std::isfinite(amount) ? 1 : 1000; }
    static void Small(unsigned char, long long, Plain) { ++calls; }
};

// A line runs its command once or gives one line and runs nothing.
class ConsoleTarget final : public Target {
public:
    explicit ConsoleTarget(const TargetOptions& options) : work(options.work) { console.Register<ParserCommands>(); }

    Outcome Try(Mutator& mutator, int) override {
        // The third line sits at the limits of its types: 255 for unsigned char and
        // -9223372036854775808 for long long. Small changes there test the range checks.
        static const std::vector<std::string> corpus = {
            "Mix 3 0.5 true hello Dark", "Mix -7 2 off \"two words\" 0", "Small 255 -9223372036854775808 0", "help", "Small 1 2 A"};
        const std::string line = mutator.Mutate(corpus[mutator.Below(corpus.size())]);
        ParserCommands::calls = 0;
        const platform::ConsoleResult result = console.Execute(line);
        // The help listing succeeds without running a command, so it is told apart by the start of
        // its message and expects 0 calls. An accepted "Mix 3 0.5 true hello Dark" expects 1, and
        // a refused line expects 0.
        const bool help = result.ok && result.message.starts_with("commands:");
        const int expected = result.ok && !help ? 1 : 0;
        if (!result.ok && result.message.find('\n') != std::string::npos) return Keep(line, "an error took more than one line");
        if (ParserCommands::calls != expected) return Keep(line, "the command ran " + std::to_string(ParserCommands::calls) + " times");
        return {};
    }

private:
    // Appends, so that one file gathers the failing lines of the whole run, and later runs in the
    // same work folder add to it.
    Outcome Keep(const std::string& line, const std::string& what) {
        const fs::path file = fs::path(work) / "console-finding.txt";
        std::ofstream(file, std::ios::binary | std::ios::app) << line << "\n";
        return Fault(what, file);
    }

    std::string work;
    platform::DeveloperConsole console;
};

} // namespace

// The target classes are local to this source file, so MakeTarget can create them only through
// these two functions.
std::unique_ptr<Target> MakePrefsTarget(const TargetOptions& options) { return std::make_unique<PrefsTarget>(options); }
std::unique_ptr<Target> MakeConsoleTarget(const TargetOptions& options) { return std::make_unique<ConsoleTarget>(options); }

} // namespace fuzz
