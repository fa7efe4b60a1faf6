/*
 * Raises an Event<void(int)> and compares, in order, what its handlers heard. Handlers added with
 * += stand alone, while those given to Add belong to a component and end with it; EventProbe
 * exists only to be such an owner.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class EventProbe final : public Behaviour {
    LIFESPAN_TYPE(EventProbe)
};
LIFESPAN_REGISTER_COMPONENT(EventProbe)

class Events : public ::testing::Test {
protected:
    // Each probe gets an object of its own, so destroying one leaves the others' handlers in
    // place.
    EventProbe& MakeEventProbe(const char* name) {
        return *SceneObject::Create(name).AddComponent<EventProbe>();
    }
    Runtime runtime;
    Event<void(int)> event;
    std::vector<std::string> heard;
};

TEST_F(Events, HandlersRunInTheOrderAddedAndAnOwnedOneEndsWithItsOwner) {
    EventProbe& first = MakeEventProbe("first");
    EventProbe& second = MakeEventProbe("second");
    event += [this](int n) { heard.push_back("plain " + std::to_string(n)); };
    event.Add(first, [this](int n) { heard.push_back("first " + std::to_string(n)); });
    event.Add(second, [this](int n) { heard.push_back("second " + std::to_string(n)); });
    event.Invoke(1);
    Destroy(&first.GetSceneObject());
    // Runs the destruction requested above, so the first probe is gone before the second raise.
    runtime.StepFixed();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain 1", "first 1", "second 1", "plain 2", "second 2"}));
    EXPECT_EQ(event.HandlerCount(), 3u) << "the shared empty handler, the plain one and the second's";
}

// A handler may end its own owner, add a handler or raise the event again while it runs.
TEST_F(Events, ARaiseSurvivesHandlersThatChangeTheListWhileItRuns) {
    EventProbe& doomed = MakeEventProbe("doomed");
    EventProbe& later = MakeEventProbe("later");
    event.Add(doomed, [&](int n) {
        heard.push_back("doomed " + std::to_string(n));
        DestroyImmediate(&doomed.GetSceneObject());
        // The running handler was reached through this list, so the raise must not depend on
        // storage that moves when the list grows.
        for (int k = 0; k < 100; ++k) event += [](int) {};  // enough to grow the list's storage
        // Only the outer raise nests another, which stops the recursion. Doomed's owner is already
        // gone by then, so "later 10" is heard before the outer raise reaches "later 1".
        if (n == 1) event.Invoke(10);
    });
    event.Add(later, [this](int n) { heard.push_back("later " + std::to_string(n)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"doomed 1", "later 10", "later 1", "later 2"}));
}

} // namespace
