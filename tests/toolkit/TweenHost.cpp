/*
 * Registers TweenHost outside its header, so the macro expands in one translation unit.
 */
#include "toolkit/TweenHost.h"

namespace tween_test {
LIFESPAN_REGISTER_COMPONENT(TweenHost)
} // namespace tween_test
