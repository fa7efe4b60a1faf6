// Finding a component by a base class, whose answer is kept per type after the first cast: each
// kind of component gets its own answer, asked again, and a class that shares its base's type
// record is still told apart from that base.
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Shape : public Component {};

class Ring final : public Shape {
    LIFESPAN_TYPE(Ring)
};
LIFESPAN_REGISTER_COMPONENT(Ring)

class Plain : public Component {
    LIFESPAN_TYPE(Plain)
};
LIFESPAN_REGISTER_COMPONENT(Plain)

// Derives from a registered class without a type record of its own: its Type() is Plain's.
class Special final : public Plain {};

TEST(ComponentAs, ABaseClassIsFoundOnEachKindAndOnlyThere) {
    Runtime runtime;
    SceneObject& object = SceneObject::Create("probe");
    Plain& plain = *object.AddComponent<Plain>();
    Ring& ring = *object.AddComponent<Ring>();
    for (int ask = 0; ask < 2; ++ask) {  // the first ask works the answer out, the second looks it up
        EXPECT_EQ(ComponentAs<Shape>(&plain), nullptr) << ask;
        EXPECT_EQ(ComponentAs<Shape>(&ring), &ring) << ask;
    }
    EXPECT_EQ(object.GetComponent<Shape>(), &ring);

    EXPECT_EQ(ComponentAs<Special>(&plain), nullptr);
    Special& special = *object.AddComponent<Special>();
    ASSERT_EQ(&special.Type(), &Plain::StaticType());
    EXPECT_EQ(ComponentAs<Special>(&special), &special) << "Plain's kept answer must not speak for it";
    EXPECT_EQ(ComponentAs<Special>(&plain), nullptr) << "nor its answer for Plain";
}

} // namespace
