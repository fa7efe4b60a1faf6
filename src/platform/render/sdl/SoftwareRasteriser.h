#pragma once
// Mesa's software rasteriser, the renderer of machines with no GPU, starts one thread per core and
// gives each its own memory. A frame of this game is small enough for a few threads, and the rest
// cost start-up time (every thread's pages are faulted in) and CPU at every frame, for no frame
// sooner. A GPU driver ignores the setting.
namespace platform {

constexpr const char* SOFTWARE_RASTERISER_THREADS = "4";

// Sets the rasteriser's thread count before the first GL context, unless the player set one.
void LimitSoftwareRasteriserThreads();

} // namespace platform
