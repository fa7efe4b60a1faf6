/*
 * Registers both journal-writing behaviours, EarlyRecorder with an explicit order of -100.
 */
#include "support/Recorder.h"

namespace testing_support {
LIFESPAN_REGISTER_COMPONENT(Recorder)
LIFESPAN_REGISTER_COMPONENT_ORDERED(EarlyRecorder, -100)
} // namespace testing_support
