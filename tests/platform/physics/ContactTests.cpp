/*
 * Runs a physics world in fixed steps and checks which objects are told of a trigger contact. Box
 * and Ball make objects that carry a ContactLog; StepFixed finds the touching pairs and calls
 * OnTriggerEnter on both sides, and the tests read the noted names through Log. A contact needs a
 * trigger on at least one side and a Rigidbody, the object's own or its parent's, on at least one.
 * It is told once, when it begins. Moving an object shows in the logs only after the next step.
 * The final test calls ShapesOverlap directly on shapes built by hand.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Overlap.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/SetField.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ContactLog : public Behaviour {
    LIFESPAN_TYPE(ContactLog)
public:
    // Holds copies of the names, in the order the contacts were told, so the entries outlast the
    // objects they came from.
    std::vector<std::string> touched;
    bool destroyOther = false;
    void OnTriggerEnter(Collider& other) override {
        touched.push_back(other.GetSceneObject().name);
        // Comes after the name is noted, because other belongs to the object being destroyed and
        // must not be used after this.
        if (destroyOther) DestroyImmediate(&other.GetSceneObject());
    }
};
LIFESPAN_REGISTER_COMPONENT(ContactLog)

// Leaves a moving box in the scene that is being torn down; the scene frees it without
// detaching it.
class LeavesABodyBehind : public Behaviour {
    LIFESPAN_TYPE(LeavesABodyBehind)
public:
    // Must be set before the object is destroyed, as OnDestroy writes through it, and the ObjectId
    // it points to has to outlive the scene.
    ObjectId* leftBehind = nullptr;  // where to note the box
    void OnDestroy() override {
        SceneObject& body = SceneObject::Create("left behind");
        body.AddComponent<Rigidbody>();
        body.AddComponent<BoxCollider>();
        body.AddComponent<ContactLog>();
        *leftBehind = body.Id();
    }
};
LIFESPAN_REGISTER_COMPONENT(LeavesABodyBehind)

class Contacts : public ::testing::Test {
protected:
    // Declared before physics, which takes it in its constructor. Members are destroyed in
    // reverse, so the physics world goes first and never outlives the runtime it was given.
    Runtime runtime;
    PhysicsWorld physics{runtime};

    // Adds no Rigidbody, so the box counts as still until a test gives it one.
    SceneObject& Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetLocalPosition(position);
        auto* box = o.AddComponent<BoxCollider>();
        box->size = size;
        box->SetIsTrigger(trigger);
        o.AddComponent<ContactLog>();
        return o;
    }
    // The Rigidbody makes the ball count as moving. The radius stays at the collider's default,
    // and the tests need it to be above 0.4: a ball at height 0.9 has to touch a ground whose top
    // is at 0.5.
    SceneObject& Ball(const std::string& name, Vector3 position, bool trigger = true) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetLocalPosition(position);
        o.AddComponent<Rigidbody>();
        auto* sphere = o.AddComponent<SphereCollider>();
        sphere->SetIsTrigger(trigger);
        o.AddComponent<ContactLog>();
        return o;
    }
    // Works for objects made by Box or Ball, since others have no ContactLog to find. The
    // reference lets a test clear the log between steps.
    static std::vector<std::string>& Log(SceneObject& o) { return o.GetComponent<ContactLog>()->touched; }
};

TEST_F(Contacts, AMovingTriggerTellsBothSidesOnceWhenTheContactBegins) {
    SceneObject& ground = Box("ground", {0, 0, 10}, {4, 1, 4});
    SceneObject& ball = Ball("ball", {0, 5, 10});
    runtime.StepFixed();
    EXPECT_TRUE(Log(ball).empty());
    ball.GetTransform().SetLocalPosition({0, 0.9f, 10});
    runtime.StepFixed();
    // The ball has not moved since the step before, so the contact merely goes on and must not be
    // told again.
    runtime.StepFixed();
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"ground"}));
    EXPECT_EQ(Log(ground), (std::vector<std::string>{"ball"}));
    ball.GetTransform().SetLocalPosition({0, 5, 10});
    runtime.StepFixed();
    ball.GetTransform().SetLocalPosition({0, 0.9f, 10});
    runtime.StepFixed();
    EXPECT_EQ(Log(ball).size(), 2u) << "leaving and touching again is a new contact";
}

TEST_F(Contacts, NoContactWithoutATriggerOrWithoutAMovingBody) {
    // The first pair overlaps and both are triggers, but neither has a Rigidbody. The second pair
    // has a moving body but no trigger, so each pair lacks just one of the two conditions.
    Box("still trigger A", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& b = Box("still trigger B", {0.5f, 0, 0}, {2, 2, 2}, true);
    SceneObject& solid = Ball("solid ball", {5, 0, 0}, false);
    Box("solid box", {5, 0, 0}, {2, 2, 2}, false);
    runtime.StepFixed();
    EXPECT_TRUE(Log(b).empty()) << "two still colliders never touch";
    EXPECT_TRUE(Log(solid).empty()) << "two solid colliders make no trigger contact";
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(Contacts, DisabledOrHiddenCollidersAreIgnored) {
    SceneObject& ground = Box("ground", {0, 0, 0}, {4, 1, 4});
    SceneObject& ball = Ball("ball", {0, 0, 0});
    // Ball and ground overlap from the start, so only the disabled collider keeps the log empty.
    // It is enabled again before the object is hidden, which tests each cause alone.
    ground.GetComponent<BoxCollider>()->SetEnabled(false);
    runtime.StepFixed();
    EXPECT_TRUE(Log(ball).empty());
    ground.GetComponent<BoxCollider>()->SetEnabled(true);
    ground.SetActive(false);
    runtime.StepFixed();
    EXPECT_TRUE(Log(ball).empty());
    ground.SetActive(true);
    runtime.StepFixed();
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"ground"}));
}

TEST_F(Contacts, ALongTrackOfStillPiecesFindsThePieceUnderTheBall) {
    // Piece i covers z from 2i to 2i + 2, so the ball at 1501.4 is above piece 750, which runs
    // from 1500 to 1502. The next piece begins 0.6 further on and 0.4 lower, about 0.72 from the
    // ball's center and out of its reach.
    for (int i = 0; i < 2000; ++i) Box("piece" + std::to_string(i), {0, 0, i * 2.0f + 1}, {4, 0.2f, 2});
    SceneObject& ball = Ball("ball", {0, 0.5f, 1501.4f});
    runtime.StepFixed();
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"piece750"}));
}

TEST_F(Contacts, ACallbackMayDestroyTheOtherSide) {
    Box("ground", {0, 0, 0}, {4, 1, 4});
    SceneObject& ball = Ball("ball", {0, 0, 0});
    ball.GetComponent<ContactLog>()->destroyOther = true;
    runtime.StepFixed();
    // Runs with the ground gone: a contact remembered from the step before must not lead back to
    // the destroyed collider.
    runtime.StepFixed();
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"ground"}));
    EXPECT_EQ(runtime.ActiveScene().Find("ground"), nullptr);
}

TEST_F(Contacts, AddingARigidbodyLaterMakesTheObjectMove) {
    SceneObject& plain = Box("plain", {0, 0, 0}, {1, 1, 1}, true);
    SceneObject& ground = Box("ground", {0, 0, 0}, {4, 1, 4});
    runtime.StepFixed();
    EXPECT_TRUE(Log(ground).empty());
    // The two boxes overlapped during the first step too, but both were still. The world has to
    // notice that a collider it already knows now belongs to a moving body.
    plain.AddComponent<Rigidbody>();
    runtime.StepFixed();
    EXPECT_EQ(Log(ground), (std::vector<std::string>{"plain"}));
}

TEST_F(Contacts, ASolidMoverMeetsStillTriggersAmongSolidPiecesEvenOnesMadeTriggersLater) {
    for (int i = 0; i < 20; ++i) Box("piece" + std::to_string(i), {0, 0, i * 2.0f}, {4, 1, 2});
    SceneObject& gate = Box("gate", {0, 0, 10}, {4, 4, 1}, true);
    SceneObject& walker = Ball("walker", {0, 0, 10}, false);
    runtime.StepFixed();
    EXPECT_EQ(Log(walker), (std::vector<std::string>{"gate"}));
    EXPECT_EQ(Log(gate), (std::vector<std::string>{"walker"}));
    // piece5 covers z 9 to 11, so the walker was already inside it, unreported because both were
    // solid. Turning it into a trigger has to begin a contact although nothing moved.
    runtime.ActiveScene().Find("piece5")->GetComponent<BoxCollider>()->SetIsTrigger(true);
    runtime.StepFixed();
    EXPECT_EQ(Log(walker), (std::vector<std::string>{"gate", "piece5"}));
}

TEST_F(Contacts, AMovingTriggerMeetsATurnedSolidMoverOnlyWhereItReallyIs) {
    SceneObject& plank = Box("plank", {0, 0, 0}, {6, 1, 0.2f});
    plank.AddComponent<Rigidbody>();
    // The turn lays the plank along (0.71, 0, -0.71). The point (1.5, 0, -1.5) is then 2.12 from
    // the center on that line, within the half length of 3, while (1.5, 0, 1.5) is 2.12 off to the
    // side of a plank only 0.2 thick.
    plank.GetTransform().SetLocalEulerAngles({0, 45, 0});
    SceneObject& ball = Ball("ball", {1.5f, 0, 1.5f});
    runtime.StepFixed();
    EXPECT_TRUE(Log(ball).empty()) << "inside the plank's bounds, but beside the plank";
    ball.GetTransform().SetLocalPosition({1.5f, 0, -1.5f});
    runtime.StepFixed();
    EXPECT_EQ(Log(ball), (std::vector<std::string>{"plank"}));
    EXPECT_EQ(Log(plank), (std::vector<std::string>{"ball"}));
}

// A solid mover is left out only when nothing can touch it: a long pole whose origin lies far
// from the triggers still meets them with its far end, turned and stretched by its parent.
TEST_F(Contacts, ASolidMoverFarFromTriggersByItsOriginStillMeetsThemWithItsFarEnd) {
    // Covers z 29.5 to 30.5, so a pole that ends at 27.5 falls 2 short and one that ends at 30.5
    // goes right through.
    SceneObject& gate = Box("gate", {0, 0, 30}, {4, 4, 1}, true);
    SceneObject& cart = Ball("cart", {0, 0, 60});  // a moving trigger, far at first
    SceneObject& holder = SceneObject::Create("holder");
    holder.GetTransform().SetLocalScale({1, 1, 3});
    SceneObject& pole = Box("pole", {0, 0, 0}, {9, 0.2f, 0.2f});
    pole.GetTransform().SetParent(&holder.GetTransform(), false);
    pole.GetTransform().SetLocalEulerAngles({0, 90, 0});  // along z, where the parent makes it 27 long
    // The body is on the parent while the collider is on the child, so the pole moves by a
    // Rigidbody that it does not carry itself.
    holder.AddComponent<Rigidbody>();
    holder.GetTransform().SetLocalPosition({0, 0, 14});  // the pole reaches z 0.5 to 27.5
    runtime.StepFixed();
    EXPECT_TRUE(Log(pole).empty());
    holder.GetTransform().SetLocalPosition({0, 0, 17});  // now 3.5 to 30.5: into the gate
    runtime.StepFixed();
    EXPECT_EQ(Log(pole), (std::vector<std::string>{"gate"}));
    // Brings a trigger to the near end, whose tip is at 3.5, so that the pole is met at both ends
    // while the holder stays put.
    cart.GetTransform().SetLocalPosition({0, 0, 3.8f});
    runtime.StepFixed();
    EXPECT_EQ(Log(pole), (std::vector<std::string>{"gate", "cart"}));
    EXPECT_EQ(Log(gate), (std::vector<std::string>{"pole"}));
}

TEST_F(Contacts, AColliderFreedWithItsSceneWithoutLeavingItIsForgotten) {
    runtime.buildScenes = {"first", "second"};
    // Adds no objects, so the second scene starts out empty.
    runtime.sceneBuilder = [](const std::string&, std::vector<std::unique_ptr<SceneObject>>&) { return true; };
    ObjectId leftBehind;
    SceneObject::Create("holder").AddComponent<LeavesABodyBehind>()->leftBehind = &leftBehind;
    runtime.StepFixed();
    runtime.LoadScene("second");
    runtime.StepFixed();
    // These two confirm the setup: without a box that was both made and freed in the teardown, the
    // checks after them would prove nothing.
    ASSERT_NE(leftBehind, ObjectId{}) << "the box was made during the teardown";
    ASSERT_EQ(Object::Find(leftBehind), nullptr) << "and freed with the old scene";
    SceneObject& gate = Box("gate", {0, 0, 0}, {4, 1, 4}, true);
    SceneObject& walker = Ball("walker", {0, 0, 0}, false);
    // If the world still listed the box left behind, this step would come upon a freed collider.
    runtime.StepFixed();
    EXPECT_EQ(Log(gate), (std::vector<std::string>{"walker"}));
    EXPECT_EQ(Log(walker), (std::vector<std::string>{"gate"}));
}

// Each moving trigger counts, wherever it is: a solid mover between two of them, inside the
// bounds around both, meets neither.
TEST_F(Contacts, ASolidMoverMeetsWhicheverMovingTriggerItReaches) {
    SceneObject& low = Ball("low", {-20, 0, 0});
    SceneObject& high = Ball("high", {0, 20, 40});
    SceneObject& walker = Box("walker", {0, 0, 0}, {1, 1, 1});
    walker.AddComponent<Rigidbody>();
    struct Case {
        Vector3 at;
        const char* touches;
    };
    // {-10, 10, 20} is halfway between the two triggers and {-20, 20, 40} is a corner of the
    // bounds around both. The walker reaches 0.5 from its center, so at x -20.9 its face is 0.4
    // from the center of low.
    const Case cases[] = {
        {{-10, 10, 20}, nullptr}, {{-20, 0.5f, 0}, "low"}, {{0, 19.5f, 40}, "high"}, {{-20, 20, 40}, nullptr},
        {{0, 20, 40.9f}, "high"}, {{-20.9f, 0, 0}, "low"}, {{60, 60, 60}, nullptr},
    };
    for (const Case& c : cases) {
        walker.GetTransform().SetLocalPosition(c.at);
        Log(walker).clear();
        runtime.StepFixed();
        runtime.StepFixed();  // a contact that went on is not told twice
        const std::vector<std::string> expected = c.touches ? std::vector<std::string>{c.touches} : std::vector<std::string>{};
        EXPECT_EQ(Log(walker), expected) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
    // low is met in the second and sixth cases and high in the third and fifth, with a case away
    // from it in between, so each is told of two contacts.
    EXPECT_EQ(Log(low).size(), 2u);
    EXPECT_EQ(Log(high).size(), 2u);
}

// The box's fields may change at any time: a box that has been looked at far from a trigger and
// then grows or shifts towards it is met there.
TEST_F(Contacts, ASolidBoxMeetsATriggerOnceItsFieldsChangeToReachIt) {
    struct Case {
        const char* what;
        Vector3 center, size;
    };
    // The walker is centered at z 14 and the gate begins at 29.5. A size of 34 reaches 14 + 17 =
    // 31, and a shift of 16 puts the box at 29.5 to 30.5.
    const Case cases[] = {
        {"grown along z", {0, 0, 0}, {1, 1, 34}},
        {"shifted along z", {0, 0, 16}, {1, 1, 1}},
    };
    float x = 0;
    for (const Case& c : cases) {
        // The objects of the case before stay in the scene, so each case is set up 100 further
        // along x, out of reach of the others.
        x += 100;
        SceneObject& gate = Box("gate", {x, 0, 30}, {4, 4, 1}, true);
        SceneObject& walker = Box("walker", {x, 0, 14}, {1, 1, 1});
        walker.AddComponent<Rigidbody>();
        // Lets the world look at the box with its first fields. Whatever it keeps from that look
        // must not be relied on once center and size are written, as they are set directly on the
        // fields.
        runtime.StepFixed();
        ASSERT_TRUE(Log(gate).empty()) << c.what;
        auto* box = walker.GetComponent<BoxCollider>();
        SetField(*box, "center", c.center);  // as template data writes it
        box->size = c.size;
        runtime.StepFixed();
        EXPECT_EQ(Log(gate), (std::vector<std::string>{"walker"})) << c.what;
    }
}

WorldShape SphereAt(Vector3 c, float r) {
    WorldShape s;
    s.isSphere = true;
    s.center = c;
    s.radius = r;
    // ShapesOverlap is given finished shapes with no collider behind them, so the bounds have to
    // be filled in here to match.
    s.boundsMin = c - Vector3{r, r, r};
    s.boundsMax = c + Vector3{r, r, r};
    return s;
}

WorldShape BoxAt(Vector3 c, Vector3 half, float yawDegrees) {
    const Quaternion q = Quaternion::Euler(0, yawDegrees, 0);
    WorldShape s;
    s.center = c;
    s.axes[0] = q * Vector3::Right();
    s.axes[1] = q * Vector3::Up();
    s.axes[2] = q * Vector3::Forward();
    s.halfExtents = half;
    // The half diagonal is the distance to the furthest corner, so these bounds hold the box at
    // any yaw: for half sizes of 1 they reach 1.73 each way. They are wider than need be but never
    // too small, so they cannot hide an overlap.
    const float reach = half.Magnitude();
    s.boundsMin = c - Vector3{reach, reach, reach};
    s.boundsMax = c + Vector3{reach, reach, reach};
    return s;
}

TEST(Overlap, ShapesTouchOnlyWhenTheyReallyOverlap) {
    struct Case {
        WorldShape a, b;
        bool touching;
        const char* what;
    };
    // The sphere at (1.4, 1.4) is 0.57 from the box corner at (1, 1), more than its radius of 0.5,
    // though its bounds overlap the box. A box turned by 45 degrees reaches 1.41 along x, which
    // closes a gap that 1 + 1 against 2.2 leaves open. The last two boxes are 3.54 apart along an
    // axis they share, where each reaches only 1.
    const Case cases[] = {
        {SphereAt({0, 0, 0}, 1), SphereAt({1.9f, 0, 0}, 1), true, "spheres overlapping"},
        {SphereAt({0, 0, 0}, 1), SphereAt({2.1f, 0, 0}, 1), false, "spheres apart"},
        {SphereAt({1.4f, 1.4f, 0}, 0.5f), BoxAt({0, 0, 0}, {1, 1, 1}, 0), false, "sphere beyond a box corner"},
        {SphereAt({1.3f, 0, 0}, 0.5f), BoxAt({0, 0, 0}, {1, 1, 1}, 0), true, "sphere at a box face"},
        {BoxAt({0, 0, 0}, {1, 1, 1}, 0), BoxAt({2.2f, 0, 0}, {1, 1, 1}, 0), false, "boxes apart"},
        {BoxAt({0, 0, 0}, {1, 1, 1}, 0), BoxAt({2.2f, 0, 0}, {1, 1, 1}, 45), true, "a turned box reaches further"},
        {BoxAt({0, 0, 0}, {1, 1, 1}, 45), BoxAt({2.5f, 0, 2.5f}, {1, 1, 1}, 45), false, "turned boxes side by side"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShapesOverlap(c.a, c.b), c.touching) << c.what;
}

} // namespace
