#pragma once
// The install-attribution service client, kept on the device: it takes its configuration and a
// start call and logs what it was given (the app token masked). Nothing is sent anywhere.
#include <string>

namespace platform {

enum class AttributionLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };
enum class AttributionEnvironment { Sandbox = 0, Production = 1 };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
};

class AttributionClient {
public:
    static void Start(const AttributionConfig& config);
    static bool Started();
    static const AttributionConfig& LastConfig();
};

} // namespace platform
