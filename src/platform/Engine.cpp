/*
 * Wires the parts of one run together and starts its first scene. The constructor installs the
 * mesh, texture, manifest and audio loaders in the resource store, fills the runtime's build list
 * from scenes/build.json, and gives the runtime two hooks. From then on control comes back through
 * those hooks: readInput runs BeginFrame, and sceneBuilder turns a scene name into objects with
 * SceneLoader. Problems in the build list are logged and skipped, so they show up later as scenes
 * that cannot be started.
 */
#include "platform/Engine.h"

#include "platform/audio/SilentAudio.h"
#include "platform/audio/WavLoader.h"
#include "platform/core/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/FieldJson.h"
#include "platform/data/JsonText.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TextAsset.h"
#include "platform/haptics/NoHaptics.h"
#include "platform/inspector/Inspector.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/Screen.h"
#include "platform/render2d/TextureLoader.h"
#include "platform/services/DeveloperConsole.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// A name that is listed already is left out: its build index would load the first one, and a
// boot scene that starts "the next scene" would then start itself again every frame.
void AddBuildScene(std::vector<std::string>& scenes, const Json& entry, const std::string& at) {
    const std::string name = entry.is_string() ? entry.get<std::string>() : "";
    if (!Resources::IsPlainName(name)) {
        Log::Warning(at + "expected a scene name (a file name of scenes/ without \".json\"), found " + DescribeJson(entry) + "; left out");
    } else if (std::find(scenes.begin(), scenes.end(), name) != scenes.end()) {
        // A name left out takes no index, so later ones move up: A, A, B gives B build index 1.
        Log::Warning(at + "\"" + name + "\" is listed already; left out");
    } else {
        scenes.push_back(name);
    }
}

} // namespace

std::string EngineOptions::DefaultDataDir() { return DataFolder::Default(); }

std::string EngineOptions::DefaultUserDir() {
    // A variable that is set but empty counts as unset. With only HOME=/home/player the result is
    // /home/player/.local/share/lifespan; with neither variable it is a folder relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lifespan";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lifespan";
    return "lifespan-data";
}

std::string EngineOptions::UserDirOr(const std::string& chosen) { return chosen.empty() ? DefaultUserDir() : chosen; }

// Members are built in the order the header declares them, so options comes first and the others
// read it rather than opts, which has been moved from.
Engine::Engine(EngineOptions opts)
    : options(std::move(opts)), prefs(EngineOptions::UserDirOr(options.userDir) + "/prefs.json"),
      resources(options.dataDir), script(inputQueue), audio(std::make_unique<SilentAudio>()),
      haptics(std::make_unique<NoHaptics>()), runtime({options.fixedDeltaTime, options.seed}), physics(runtime) {
    ReadBuildList();
    DeveloperConsole::Instance().Register<Inspector>();
    Screen::FitToSurface(options.screenWidth, options.screenHeight);
    InstallBuiltinMeshes(resources);
    InstallTextureLoader(resources, options.drawsPictures ? TexturePixels::Kept : TexturePixels::ReadWhenAsked);
    InstallBuildManifest(resources);
    // A clip loads on its first use, by then with the backend the run plays on (SetAudio comes first).
    resources.AddFileLoader("audio", ".wav", [this](const std::string& path, const std::string& name) -> std::unique_ptr<Object> {
        return LoadWav(path, name, audio.Backend().PlaysSamples() ? WavContent::Samples : WavContent::LengthOnly);
    });
    // Both hooks capture this engine, and the runtime that holds them is its own member.
    runtime.readInput = [this] { BeginFrame(); };
    runtime.sceneBuilder = [this](const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots) {
        return SceneLoader::BuildScene(resources.DataDir() + "/scenes/" + name + ".json", roots, resources);
    };
}

Engine::~Engine() = default;

void Engine::BeginFrame() {
    // The script is pumped before the queue is drained, so an event it pushes for this frame
    // reaches input in the same frame.
    script.Pump(runtime.frameCount, runtime.unscaledTime);
    input.BeginFrame();
    inputQueue.DrainInto(input);
    audio.Backend().Advance(runtime.frameCount, runtime.unscaledTime);
    haptics.Backend().Poll();
}

void Engine::SetAudio(std::unique_ptr<AudioBackend> backend) { audio.SetBackend(std::move(backend)); }

void Engine::SetHaptics(std::unique_ptr<Haptics> backend) { haptics.SetBackend(std::move(backend)); }

void Engine::ReadBuildList() {
    const std::string path = options.dataDir + "/scenes/build.json";
    std::optional<std::string> text = resources.LoadText("scenes/build.json");
    Json list = text ? ParseJsonText(*text) : Json();
    // A missing file gives a null value, and whatever is not an object yields the end iterator, so
    // the test below handles both together with an object that has no "scenes".
    auto scenes = list.is_object() ? list.find("scenes") : list.end();
    if (scenes == list.end() || !scenes->is_array()) {
        Log::Warning(path + ": expected {\"scenes\": [names in build order]}; no scenes can be loaded");
        return;
    }
    // The index in the message is the position in the file, which differs from the build index
    // once an earlier entry has been left out.
    for (size_t i = 0; i < scenes->size(); ++i) AddBuildScene(runtime.buildScenes, (*scenes)[i], path + ": scenes[" + std::to_string(i) + "]: ");
}

bool Engine::StartScene(int buildIndex) {
    // A refused request returns before LoadPendingScene; an accepted one is carried out at once,
    // without waiting for a frame.
    if (!runtime.LoadScene(buildIndex)) return false;
    runtime.LoadPendingScene();
    return true;
}

bool Engine::StartScene(const std::string& name) {
    if (!runtime.LoadScene(name)) return false;
    runtime.LoadPendingScene();
    return true;
}

} // namespace platform
