#pragma once
// What every run of the executable does before its frame loop, windowed or headless: the
// engine's options from the command line, and the first scene (build index 0, or the one
// --scene names).
#include "app/CommandLine.h"
#include "app/Autoplay.h"
#include "platform/Engine.h"

#include <optional>

platform::EngineOptions EngineOptionsFor(const AppOptions& options, int screenWidth, int screenHeight);

// Prints the version text (application version, build, commit, branch) and returns 0.
int PrintVersion(const AppOptions& options);

// Settings of the services that come from the command line (--haptics log).
void ConfigureServices(platform::Engine& engine, const AppOptions& options);

// Makes the --report folder, schedules the --input events and loads the first scene. Returns the
// exit status to stop with (2 for a report folder that cannot be made, an --input file with
// errors, or an unknown --scene after one line listing the scenes; 1 when the scene fails), or
// nothing when the frame loop may start.
std::optional<int> StartGame(platform::Engine& engine, const AppOptions& options);

// The exit status once the autoplay bot has stopped: 0 when its rounds are done, 1 when a round
// timed out or the report could not be written; nothing while it plays.
std::optional<int> AutoplayExitStatus(Autoplay::State state);

// With --autoplay, the bot for this run, reporting into --report's folder with its charts.
void MakeAutoplay(std::optional<Autoplay>& bot, platform::Engine& engine, const AppOptions& options);
