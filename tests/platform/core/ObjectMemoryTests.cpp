#include "platform/core/Object.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Plain final : public Object {
public:
    int value = 7;
};

// Objects share pooled memory; AddressSanitizer must still see a freed one being read.
#if defined(__SANITIZE_ADDRESS__)
TEST(ObjectMemoryDeathTest, ReadingAFreedObjectIsCaught) {
    EXPECT_DEATH(
        {
            auto* gone = new Plain;
            delete gone;
            volatile int read = gone->value;
            (void)read;
        },
        "use-after-poison");
}
#endif

} // namespace
