/*
 * Turns each analytics call into one JSON line on the device. A progression or design event is
 * built as a small Json object and passed to Append, which adds the time and session and hands the
 * text to a BoundedLineFile. The file, session id and flags live in one static state, so
 * Initialize has to run before the first event.
 */
#include "platform/services/AnalyticsClient.h"

#include "platform/core/Log.h"
#include "platform/data/FieldJson.h"
#include "platform/services/BoundedLineFile.h"
#include "platform/services/ServiceSettings.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

namespace platform {
namespace {

// The events file and the one older file it rotates into stay within two of these. A browser's
// storage is a few megabytes for the whole site, and its entry is rewritten at each event.
#ifdef __EMSCRIPTEN__
constexpr std::size_t EVENTS_FILE_LIMIT = 64 << 10;
#else
constexpr std::size_t EVENTS_FILE_LIMIT = 1 << 20;
#endif

// Initialize sets file before initialized and neither is reset afterwards, so Append may use file
// without a null check once initialized is true.
struct ClientState {
    bool initialized = false;
    int initializeCount = 0;
    std::string sessionId;
    std::unique_ptr<BoundedLineFile> file;  // kept open: a round sends several events
};

ClientState& State() {
    static ClientState state;
    return state;
}

// Two 32-bit values, each padded to eight hex digits, make 16 characters; the 17th byte of the
// buffer is the terminator.
std::string NewSessionId() {
    std::random_device device;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

// Wall-clock time since the Unix epoch with its fraction. It can jump when the device's clock is
// set, so times in the file need not rise from line to line.
double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

const char* StatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
    case ProgressionStatus::Undefined: break;
    }
    return "Undefined";
}

void Append(Json event) {
    ClientState& state = State();
    if (!state.initialized) {
        Log::Warning("analytics: an event was sent before the client was initialised; dropped");
        return;
    }
    Json line = {{"time", NowSeconds()}, {"session", state.sessionId}};
    // update overwrites equal keys, so an event that had its own "time" or "session" would replace
    // the value set above.
    line.update(event);
    // An indent of -1 keeps the JSON on one line, and replace swaps invalid UTF-8 for a substitute
    // character where dump would otherwise throw.
    state.file->Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace

void AnalyticsClient::Initialize() {
    ClientState& state = State();
    const std::string folder = ServiceSettings::Current().userFolder + "/analytics";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The constructor opens nothing, so a folder that could not be created shows up as a logged
    // failure at the first event. On a repeated call the previous file is closed by its destructor
    // here.
    state.file = std::make_unique<BoundedLineFile>(folder + "/events.jsonl", EVENTS_FILE_LIMIT, "analytics");
    state.sessionId = NewSessionId();
    state.initialized = true;
    ++state.initializeCount;
    Log::Info("analytics: initialised, session " + state.sessionId + ", game key " +
              ServiceSettings::Masked(ServiceSettings::Current().analyticsGameKey));
}

bool AnalyticsClient::IsInitialized() { return State().initialized; }
std::string AnalyticsClient::EventsFile() { return State().file ? State().file->Path() : ""; }
int AnalyticsClient::InitializeCount() { return State().initializeCount; }

void AnalyticsClient::ProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2) {
    Append({{"kind", "progression"}, {"status", StatusName(status)}, {"levels", {level1, level2}}});
}

void AnalyticsClient::DesignEvent(const std::string& name, std::optional<float> value) {
    Json event = {{"kind", "design"}, {"name", name}};
    // Without a value the key is left out, which keeps "no value" distinct from 0.
    if (value) event["value"] = *value;
    Append(std::move(event));
}

} // namespace platform
