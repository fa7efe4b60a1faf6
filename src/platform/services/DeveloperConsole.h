#pragma once
// The developer console's command registry. A command class lists its console commands in a
// static function, the way other code marks methods as commands:
//
//   struct GameCommandHandler {
//       static void ConsoleCommands(platform::ConsoleCommands& commands) {
//           commands.Add("SetTimeScale", &SetTimeScale, {"timeScale"});
//       }
//       static void SetTimeScale(float timeScale);
//   };
//   platform::DeveloperConsole::Instance().Register<GameCommandHandler>();
//
// Lines are parsed into typed arguments (whole numbers, numbers, true/false, texts in quotes or
// single words, enumerations by name or number); an unknown command, a wrong number of arguments,
// a value that does not parse or a number that the parameter's type cannot hold gives one line
// and runs nothing. Commands reach the console from
// the in-game window, from --exec on the command line and from standard input (--console).
#include "platform/data/Field.h"

#include <array>
#include <charconv>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

enum class ConsoleArgKind { Int, Float, Bool, Text, Enum };

struct ConsoleArg {
    std::string name;
    ConsoleArgKind kind;
    const std::vector<EnumName>* enumNames = nullptr;
    // Int, and Enum without names: the values the parameter's type holds; others are refused.
    long long minInt = 0, maxInt = 0;
};

struct ConsoleValue {
    long long integer = 0;
    float number = 0;
    bool flag = false;
    std::string text;
};

struct ConsoleCommand {
    std::string name;
    std::vector<ConsoleArg> args;
    std::function<void(const std::vector<ConsoleValue>&)> run;
    std::string Signature() const;  // "SetCurrencyAmount currencyAmount:int"
};

struct ConsoleResult {
    bool ok = false;
    std::string message;  // one line: what ran, or what is wrong
};

class ConsoleCommands;

class DeveloperConsole {
public:
    static DeveloperConsole& Instance();

    // Registers the commands a class lists; a class that lists none adds nothing.
    template <class T> void Register();
    void Add(ConsoleCommand command);

    ConsoleResult Execute(std::string_view line);
    std::string Help() const;  // every command with its arguments, one per line
    const std::vector<ConsoleCommand>& Commands() const { return commands; }
    const ConsoleCommand* Find(std::string_view name) const;

    std::function<void(std::string_view line)> onRun;  // each line whose command ran (a session recording)

private:
    std::vector<ConsoleCommand> commands;
};

namespace console_detail {

template <class T> constexpr ConsoleArgKind KindOf() {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, bool>) return ConsoleArgKind::Bool;
    else if constexpr (std::is_enum_v<U>) return ConsoleArgKind::Enum;
    else if constexpr (std::is_integral_v<U>) return ConsoleArgKind::Int;
    else if constexpr (std::is_floating_point_v<U>) return ConsoleArgKind::Float;
    else if constexpr (std::is_same_v<U, std::string>) return ConsoleArgKind::Text;
    else static_assert(sizeof(U) == 0, "console arguments are numbers, booleans, texts or enumerations");
}

template <class T> std::decay_t<T> Convert(const ConsoleValue& value) {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, bool>) return value.flag;
    else if constexpr (std::is_enum_v<U> || std::is_integral_v<U>) return static_cast<U>(value.integer);
    else if constexpr (std::is_floating_point_v<U>) return static_cast<U>(value.number);
    else return value.text;
}

template <class T> const std::vector<EnumName>* NamesOf() {
    if constexpr (std::is_enum_v<std::decay_t<T>>) return EnumNames<std::decay_t<T>>::Get();
    else return nullptr;
}

// How the console reads a parameter of type T; a whole number, or an enumeration, carries the
// range that its type holds.
template <class T> ConsoleArg ArgOf(const char* name) {
    using U = std::decay_t<T>;
    ConsoleArg arg{name, KindOf<T>(), NamesOf<T>()};
    if constexpr (std::is_enum_v<U> || (std::is_integral_v<U> && !std::is_same_v<U, bool>)) {
        using Whole = typename std::conditional_t<std::is_enum_v<U>, std::underlying_type<U>, std::type_identity<U>>::type;
        arg.minInt = std::numeric_limits<Whole>::min();
        arg.maxInt = static_cast<long long>(std::min<unsigned long long>(std::numeric_limits<Whole>::max(), std::numeric_limits<long long>::max()));
    }
    return arg;
}

} // namespace console_detail

// What a command class's ConsoleCommands function receives.
class ConsoleCommands {
public:
    explicit ConsoleCommands(DeveloperConsole& console) : console(console) {}

    template <class... Args>
    void Add(std::string name, void (*function)(Args...), [[maybe_unused]] std::array<const char*, sizeof...(Args)> argNames) {
        ConsoleCommand command{std::move(name), {}, {}};
        [[maybe_unused]] size_t i = 0;
        ((command.args.push_back(console_detail::ArgOf<Args>(argNames[i++]))), ...);
        command.run = [function](const std::vector<ConsoleValue>& values) { Call(function, values, std::index_sequence_for<Args...>{}); };
        console.Add(std::move(command));
    }

private:
    template <class... Args, size_t... I>
    static void Call(void (*function)(Args...), const std::vector<ConsoleValue>& values, std::index_sequence<I...>) {
        function(console_detail::Convert<Args>(values[I])...);
    }
    DeveloperConsole& console;
};

template <class T>
concept HasConsoleCommands = requires(ConsoleCommands& c) { T::ConsoleCommands(c); };

template <class T>
void DeveloperConsole::Register() {
    if constexpr (HasConsoleCommands<T>) {
        ConsoleCommands list(*this);
        T::ConsoleCommands(list);
    }
}

} // namespace platform
