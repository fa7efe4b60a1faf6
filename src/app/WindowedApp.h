#pragma once
// A run in a window: the frame loop with real frame time, the GL renderer, and the optional
// screenshot of the last frame (--screenshot FILE --frames N).
#include "app/CommandLine.h"

class SessionTools;

int RunWindowed(const AppOptions& options, SessionTools& session);  // the process exit status
