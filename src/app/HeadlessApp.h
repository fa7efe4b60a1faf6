#pragma once
// A run with no window, sound or vibration: a fixed frame time of 1/60 s, as fast as it goes,
// through the null renderer (the scene is still walked, culled and batched, and the UI laid out
// and put in its 2D list, every frame).
#include "app/CommandLine.h"

class SessionTools;

int RunHeadless(const AppOptions& options, SessionTools& session);  // the process exit status
