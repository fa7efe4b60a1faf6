#pragma once
// The service through which the game's modules register their command classes with the
// developer console. It lives on a copy of the template "CommandHandlerController".
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/DeveloperConsole.h"

namespace KorvelModules::CommandHandler {

class CommandHandlerController final : public platform::Behaviour {
    LIFESPAN_TYPE(CommandHandlerController)
public:
    static CommandHandlerController* Create();
    static CommandHandlerController* Instance() { return instance.Get(); }

    // Hands T to the console, which registers every command T lists.
    template <class T> void RegisterCommandHandler() { platform::DeveloperConsole::Instance().Register<T>(); }

private:
    void Initialize();
    static inline platform::Ref<CommandHandlerController> instance;
};

} // namespace KorvelModules::CommandHandler
