/*
 * Records the configuration it is started with and logs a summary, with the token masked.
 */
#include "platform/services/AttributionClient.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"

namespace platform {
namespace {

struct State {
    bool started = false;
    AttributionConfig config;
};

State& Current() {
    static State state;
    return state;
}

} // namespace

void AttributionClient::Start(const AttributionConfig& config) {
    // The whole state is replaced, so a second Start leaves nothing of the first. References from
    // LastConfig point at this same object and then read the new values; before any Start they
    // read the defaults.
    Current() = {true, config};
    Log::Info(std::string("attribution: started in ") +
              (config.environment == AttributionEnvironment::Production ? "production" : "sandbox") + ", log level " +
              std::to_string(static_cast<int>(config.logLevel)) + ", app token " + ServiceSettings::Masked(config.appToken));
}

bool AttributionClient::Started() { return Current().started; }
const AttributionConfig& AttributionClient::LastConfig() { return Current().config; }

} // namespace platform
