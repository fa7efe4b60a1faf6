/*
 * Checks how the developer console splits a line, converts each word to the type of its parameter
 * and reports what it cannot run. The sample commands are static functions that write their
 * arguments to one shared log, so the log tells which command ran and with what values. Before
 * each test the fixture empties that log and registers the samples with a console of its own.
 */
#include "platform/services/DeveloperConsole.h"

#include <gtest/gtest.h>

using platform::DeveloperConsole;

namespace {

// The gap between 0 and 4 matters: a number such as 3 has no name and must be refused, so values
// cannot be treated as positions in the list.
enum class Flavour { Sweet = 0, Sour = 4 };

} // namespace

// A specialisation has to be declared in a namespace enclosing the template, so it cannot sit in
// the unnamed namespace, which is closed and reopened around it. It must also come before the
// first use that would instantiate it, here the Mix registration.
template <>
struct platform::EnumNames<Flavour> {
    static const std::vector<EnumName>* Get() {
        static const std::vector<EnumName> names{{"Sweet", 0}, {"Sour", 4}};
        return &names;
    }
};

namespace {

// The commands are static and have no object to write to, hence a static log that outlives each
// test.
struct Calls {
    static inline std::vector<std::string> log;
};

struct Sampler {
    static void ConsoleCommands(platform::ConsoleCommands& commands) {
        // The names go with the parameters by position; help and error messages show them.
        commands.Add("Mix", &Mix, {"count", "amount", "loud", "name", "flavour"});
        commands.Add("Ping", &Ping, {});
        commands.Add("Tiny", &Tiny, {"level"});
    }
    // The value is promoted to int here, so 255 is logged as digits and not as a character.
    static void Tiny(unsigned char level) { Calls::log.push_back(std::to_string(level)); }
    static void Mix(int count, float amount, bool loud, std::string name, Flavour flavour) {
        // std::to_string writes a float with six decimals, which is why 0.5 is expected as
        // "0.500000".
        Calls::log.push_back(std::to_string(count) + "|" + std::to_string(amount) + "|" + (loud ? "loud" : "quiet") + "|" + name + "|" +
                             std::to_string(static_cast<int>(flavour)));
    }
    static void Ping() { Calls::log.push_back("ping"); }
};

// Has no ConsoleCommands function; registering such a class must still compile and add nothing.
struct NoCommands {
    static void NotMarked() {}
};

class Console : public ::testing::Test {
protected:
    void SetUp() override {
        Calls::log.clear();
        console.Register<Sampler>();
    }
    DeveloperConsole console;
};

TEST_F(Console, ArgumentsAreParsedByTheirTypes) {
    struct Case {
        const char* line;
        const char* call;
    };
    // Covers quoted text with spaces and escaped quotes, extra blanks, several spellings of a
    // bool, an enum by name or number, and both ends of the int range. The exponent form -1.5e1 is
    // -15.
    const Case cases[] = {
        {"Mix 3 0.5 true hello Sour", "3|0.500000|loud|hello|4"},
        {"Mix -7 2 off \"two words\" 0", "-7|2.000000|quiet|two words|0"},
        {"  Mix   1   -1.5e1   YES   x   4  ", "1|-15.000000|loud|x|4"},
        {"Mix 0 0 0 \"say \\\"hi\\\"\" Sweet", "0|0.000000|quiet|say \"hi\"|0"},
        {"Ping", "ping"},
        {"Mix 2147483647 0 0 a 0", "2147483647|0.000000|quiet|a|0"},
        {"Mix -2147483648 0 0 a 0", "-2147483648|0.000000|quiet|a|0"},
        {"Tiny 255", "255"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison sees this one call alone.
        Calls::log.clear();
        platform::ConsoleResult result = console.Execute(c.line);
        EXPECT_TRUE(result.ok) << c.line << ": " << result.message;
        EXPECT_EQ(Calls::log, (std::vector<std::string>{c.call})) << c.line;
    }
}

TEST_F(Console, BadLinesGiveOneLineAndRunNothing) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is searched for as a part of the answer, so some entries give only its
    // beginning. 1e39 is refused because a float ends near 3.4e38.
    const Case cases[] = {
        {"Mx 1", "unknown command \"Mx\" (type help for the list)"},
        {"Mix 1 2", "Mix takes 5 arguments, got 2: Mix count:int amount:float loud:bool name:text flavour:Sweet|Sour"},
        {"Ping now", "Ping takes 0 arguments, got 1"},
        {"Mix 1.5 2 true a Sweet", "Mix: count must be a whole number from -2147483648 to 2147483647, got \"1.5\""},
        {"Mix 99999999999999999999 2 true a Sweet", "Mix: count must be a whole number"},
        // Once stored as -1294967296 and 0: a number its parameter cannot hold is refused.
        {"Mix 3000000000 2 true a Sweet", "Mix: count must be a whole number from -2147483648 to 2147483647, got \"3000000000\""},
        {"Mix 4294967296 2 true a Sweet", "Mix: count must be a whole number from -2147483648 to 2147483647"},
        {"Mix -2147483649 2 true a Sweet", "Mix: count must be a whole number from"},
        {"Tiny 256", "Tiny: level must be a whole number from 0 to 255, got \"256\""},
        {"Tiny -1", "Tiny: level must be a whole number from 0 to 255"},
        {"Mix 1 1e39 true a Sweet", "Mix: amount must be a number"},
        {"Mix 1 two true a Sweet", "Mix: amount must be a number, got \"two\""},
        {"Mix 1 nan true a Sweet", "Mix: amount must be a number"},
        {"Mix 1 2 maybe a Sweet", "Mix: loud must be true or false, got \"maybe\""},
        {"Mix 1 2 true a Bitter", "Mix: flavour must be one of Sweet (0), Sour (4), got \"Bitter\""},
        {"Mix 1 2 true a 3", "Mix: flavour must be one of"},
        {"Mix 1 2 true \"open Sweet", "a quoted text is not closed"},
        {"Mix 1 2 \"two\nlines\" a Sweet", "Mix: loud must be true or false, got \"two?lines\""},
        {"   ", "empty command"},
    };
    for (const Case& c : cases) {
        platform::ConsoleResult result = console.Execute(c.line);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << c.line << " gave: " << result.message;
        // A line break typed inside a quoted argument must not reach the message; the "two?lines"
        // case shows it replaced.
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << "one line";
    }
    // The log is not cleared inside the loop, so this covers all the bad lines together.
    EXPECT_TRUE(Calls::log.empty());
}

TEST_F(Console, HelpListsEveryCommandWithItsArguments) {
    platform::ConsoleResult help = console.Execute("help");
    EXPECT_TRUE(help.ok);
    EXPECT_NE(help.message.find("Mix count:int amount:float loud:bool name:text flavour:Sweet|Sour"), std::string::npos);
    // The line break and indent tie the match to the start of a help line.
    EXPECT_NE(help.message.find("\n  Ping"), std::string::npos);
}

TEST_F(Console, AClassWithoutListedCommandsAddsNoneAndRegisteringAgainDoesNotDuplicate) {
    // Already includes the samples from SetUp, so registering them a second time must leave the
    // count alone.
    const size_t before = console.Commands().size();
    console.Register<NoCommands>();
    console.Register<Sampler>();
    EXPECT_EQ(console.Commands().size(), before);
}

} // namespace
