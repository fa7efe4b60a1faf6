/*
 * Caps the software rasteriser's threads through an environment variable, keeping a value already
 * set.
 */
#include "platform/render/sdl/SoftwareRasteriser.h"

#include <cstdlib>

namespace platform {

void LimitSoftwareRasteriserThreads() { setenv("LP_NUM_THREADS", SOFTWARE_RASTERISER_THREADS, /*overwrite=*/0); }

} // namespace platform
