/*
 * Turns the parsed command line into an engine's options, a first scene and, when asked for, an
 * autoplay bot. A headless run builds its engine from EngineOptionsFor, then calls
 * ConfigureServices, StartGame and MakeAutoplay in that order, and asks AutoplayExitStatus between
 * frames. An empty optional means carry on; a number is the process's exit status.
 */
#include "app/GameStart.h"

#include "modules/build/BuildManifestController.h"
#include "platform/core/Log.h"
#include "platform/input/InputScriptFile.h"
#include "platform/haptics/LoggingHaptics.h"
#include "platform/services/SessionRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

platform::EngineOptions EngineOptionsFor(const AppOptions& options, int screenWidth, int screenHeight) {
    platform::EngineOptions engineOptions;
    // Assigned only when given, so an empty dataDir leaves the default EngineOptions starts with;
    // userDir is passed on even when empty.
    if (!options.dataDir.empty()) engineOptions.dataDir = options.dataDir;
    engineOptions.userDir = options.userDir;
    engineOptions.seed = options.seed;
    engineOptions.screenWidth = screenWidth;
    engineOptions.screenHeight = screenHeight;
    engineOptions.drawsPictures = !options.headless;
    return engineOptions;
}

int PrintVersion(const AppOptions& options) {
    platform::Log::SetStderrEnabled(false);  // the manifest's entries go to the developer log, not over the answer
    platform::Engine engine(EngineOptionsFor(options, options.width, options.height));
    std::printf("%s\n", BuildManifestController::Create()->GetVersionInfo().c_str());
    return 0;
}

void ConfigureServices(platform::Engine& engine, const AppOptions& options) {
    if (options.logHaptics) engine.SetHaptics(std::make_unique<platform::LoggingHaptics>());
    platform::SessionRecorder::SetVerbose(options.verbose);
}

namespace {

std::string SceneList(const std::vector<std::string>& scenes) {
    std::string list;
    for (const std::string& name : scenes) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "(none)" : list;
}

// Made before the rounds are played, so a folder that cannot be written is known at once.
bool MakeReportFolder(const std::string& folder) {
    // With an error_code the call reports a filesystem failure instead of throwing, and a folder
    // that already exists counts as success.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    std::fprintf(stderr, "lifespan: cannot make the report folder %s: %s\n", folder.c_str(), error.message().c_str());
    return false;
}

} // namespace

std::optional<int> AutoplayExitStatus(Autoplay::State state) {
    switch (state) {
    case Autoplay::State::Playing: return std::nullopt;
    case Autoplay::State::Finished: return 0;
    case Autoplay::State::TimedOut: return 1;
    case Autoplay::State::ReportFailed: return 1;
    }
    return std::nullopt;
}

void MakeAutoplay(std::optional<Autoplay>& bot, platform::Engine& engine, const AppOptions& options) {
    if (!options.autoplay) return;
    // The skill must already be a name ParseAutoplaySkill accepts, because its result is
    // dereferenced without a test.
    bot.emplace(engine.script, *ParseAutoplaySkill(options.skill), *options.autoplay, options.seed);
    if (!options.reportDir.empty()) bot->ReportTo(options.reportDir, true);
}

std::optional<int> StartGame(platform::Engine& engine, const AppOptions& options) {
    // The folder and the input script come before any scene is loaded, so a bad argument ends the
    // run before the game starts.
    if (!options.reportDir.empty() && !MakeReportFolder(options.reportDir)) return 2;
    // The loader has named each fault in a line of its own.
    if (!options.inputScript.empty() && !platform::LoadInputScript(options.inputScript, engine.script)) return 2;
    if (options.scene.empty()) return engine.StartScene(0) ? std::nullopt : std::optional<int>(1);
    const std::vector<std::string>& scenes = engine.runtime.buildScenes;
    // Looked up before starting, so an unknown name gives status 2 and the list, while 1 is left
    // for a listed scene that fails to start.
    if (std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end()) {
        std::fprintf(stderr, "lifespan: no scene named \"%s\"; the scenes are: %s\n", options.scene.c_str(),
                     SceneList(scenes).c_str());
        return 2;
    }
    return engine.StartScene(options.scene) ? std::nullopt : std::optional<int>(1);
}
