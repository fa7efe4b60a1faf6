/*
 * Exercises Instantiate and CopyFields on small trees of scene objects, comparing addresses and
 * values between a source and its copy. A component shows its data to the copier through Fields,
 * so a member left out there serves as the control that must not travel. The fixture builds a
 * two-object tree that is never made live, keeps it as the source, and points references both into
 * it and out of it. A reference into the copied tree must come out aimed at the matching part of
 * the copy, while one leading elsewhere keeps its target.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/data/Field.h"
#include "platform/data/Instantiate.h"
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// Carries a plain value, a reference that leads inside the tree, one that leads outside, and a
// list of references, next to two members that Fields doesn't list.
class Linker : public Behaviour {
    LIFESPAN_TYPE(Linker)
public:
    int value = 0;
    // Not listed in Fields: the fixture sets it to 99 on the source, and a copy must still show
    // the 0 given here.
    int notAField = 0;
    Ref<Transform> inside;
    Ref<SceneObject> outside;
    std::vector<Ref<Linker>> peers;
    // The fixture never gives value -1, so -1 here means that Awake has not run.
    int awakeValue = -1;
    // Takes a snapshot of value, which reveals whether the listed fields were already filled in
    // when Awake was called.
    void Awake() override { awakeValue = value; }
    void Fields(FieldVisitor& f) override {
        f("value", value);
        f("inside", inside);
        f("outside", outside);
        f("peers", peers);
    }
};
LIFESPAN_REGISTER_COMPONENT(Linker)

// Lists a field that lives outside the component, which a copy cannot find at a fixed offset.
class Boxed : public Component {
    LIFESPAN_TYPE(Boxed)
public:
    float inside = 0;
    std::unique_ptr<int> box = std::make_unique<int>(0);
    void Fields(FieldVisitor& f) override {
        f("inside", inside);
        // Passes the int and not the pointer, so a copy writes through its own allocation. This
        // needs box to be non-null, which its initialiser sees to.
        f("box", *box);
    }
};
LIFESPAN_REGISTER_COMPONENT(Boxed)

// A record that names a part of the tree, alone and as a list's element.
struct Anchor {
    Ref<Transform> target;
    // A record needs its own Fields for the visitor to reach the reference inside it, both as a
    // single member and as a vector element.
    void Fields(FieldVisitor& f) { f("target", target); }
};

// One field of each kind that can name a part of a tree, and one that names an asset.
class Namer : public Component {
    LIFESPAN_TYPE(Namer)
public:
    Ref<Object> anything;
    Ref<SceneObject> object;
    Ref<Component> component;
    Anchor anchor;
    std::vector<Anchor> anchors;
    Ref<Material> material;
    void Fields(FieldVisitor& f) override {
        f("anything", anything);
        f("object", object);
        f("component", component);
        f("anchor", anchor);
        f("anchors", anchors);
        f("material", material);
    }
};
LIFESPAN_REGISTER_COMPONENT(Namer)

class Copies : public ::testing::Test {
protected:
    // The raw linker pointers are taken before the objects change owner. They stay good because
    // only the unique_ptrs move, while the objects and their components keep their addresses.
    Copies() {
        auto root = std::make_unique<SceneObject>("Root");
        auto child = std::make_unique<SceneObject>("Child");
        childLinker = child->AddComponent<Linker>();
        rootLinker = root->AddComponent<Linker>();
        // The local child is null after the move, so the child is reached through the returned
        // reference from here on.
        SceneObject& c = root->AdoptChild(std::move(child));
        rootLinker->value = 7;
        rootLinker->notAField = 99;
        rootLinker->inside = &c.GetTransform();
        rootLinker->outside = &external;
        // The root's own linker comes first and the child's second, and the tests index the copied
        // list in that order. The first entry makes the component refer to itself.
        rootLinker->peers = {rootLinker, childLinker};
        original = std::move(root);
    }
    // Members are destroyed in reverse order, so the tree goes first, then the external object it
    // refers to, then the runtime.
    Runtime runtime;
    SceneObject external{"External"};
    std::unique_ptr<SceneObject> original;  // a template: not live
    Linker* rootLinker = nullptr;
    Linker* childLinker = nullptr;
};

TEST_F(Copies, ReferencesIntoTheOriginalPointIntoTheCopyAndOthersStay) {
    SceneObject& copy = Instantiate(*original);
    auto* linker = copy.GetComponent<Linker>();
    // Stops here if the source's component came back, as the comparisons below would then say
    // nothing about the copy.
    ASSERT_NE(linker, rootLinker);
    EXPECT_EQ(linker->inside.Get(), &copy.Children()[0]->GetTransform());
    EXPECT_EQ(linker->outside.Get(), &external);
    EXPECT_EQ(linker->peers[0].Get(), linker);
    EXPECT_EQ(linker->peers[1].Get(), copy.Children()[0]->GetComponent<Linker>());
    EXPECT_EQ(rootLinker->inside.Get(), &original->Children()[0]->GetTransform()) << "the original is untouched";
}

TEST_F(Copies, AReferenceIntoATreeCopiedBeforeStaysOnThatTree) {
    // The returned copy is ignored: this call matters only for what it might leave behind on the
    // original tree.
    Instantiate(*original);
    SceneObject other("Other");
    Transform& child = original->Children()[0]->GetTransform();
    // The target belongs to the tree copied a moment ago and not to the one about to be copied, so
    // it must not be redirected.
    other.AddComponent<Linker>()->inside = &child;
    SceneObject& copy = Instantiate(other);
    EXPECT_EQ(copy.GetComponent<Linker>()->inside.Get(), &child) << "the first copy left no marks on its original";
}

TEST_F(Copies, EveryKindOfFieldThatCanNameAPartOfTheTreeIsRemapped) {
    Material material;
    SceneObject holder("Holder");
    auto* namer = holder.AddComponent<Namer>();
    namer->anything = &holder;
    namer->object = &holder;
    namer->component = namer;
    namer->anchor.target = &holder.GetTransform();
    namer->anchors = {{&holder.GetTransform()}};
    namer->material = &material;
    SceneObject& copy = Instantiate(holder);
    auto* copied = copy.GetComponent<Namer>();
    // Both pointers are held as const Object*, which lets one table compare references of
    // different static types by address. The material row is the exception in its outcome: it lies
    // outside the tree and keeps its target.
    const struct {
        const char* field;
        const Object* target;
        const Object* expected;
    } cases[] = {
        {"anything", copied->anything.Get(), &copy},
        {"object", copied->object.Get(), &copy},
        {"component", copied->component.Get(), copied},
        {"anchor", copied->anchor.target.Get(), &copy.GetTransform()},
        {"anchors", copied->anchors[0].target.Get(), &copy.GetTransform()},
        {"material", copied->material.Get(), &material},
    };
    for (const auto& c : cases) EXPECT_EQ(c.target, c.expected) << c.field;
}

TEST_F(Copies, FieldsAreCopiedStateIsFreshAndAwakeSeesTheFields) {
    SceneObject& copy = Instantiate(*original);
    auto* linker = copy.GetComponent<Linker>();
    EXPECT_EQ(linker->value, 7);
    EXPECT_EQ(linker->notAField, 0);
    // Awake saw 7 and not the initial 0, so the fields are copied before it runs.
    EXPECT_EQ(linker->awakeValue, 7);
    EXPECT_TRUE(copy.IsLive());
    EXPECT_FALSE(original->IsLive());
    EXPECT_EQ(rootLinker->awakeValue, -1) << "a template's behaviours never run";
}

TEST_F(Copies, AChangeToATemplateIsSeenByLaterCopies) {
    SceneObject& before = Instantiate(*original);
    // Altered between two copies: the earlier one must hold on to its 7, and the later one must
    // read the source as it is at the time of the call.
    rootLinker->value = 42;
    SceneObject& after = Instantiate(*original);
    EXPECT_EQ(before.GetComponent<Linker>()->value, 7);
    EXPECT_EQ(after.GetComponent<Linker>()->value, 42);
}

TEST_F(Copies, EachCopyTakesTheValuesOfItsOwnOriginal) {
    SceneObject other("Other");
    auto* otherLinker = other.AddComponent<Linker>();
    otherLinker->value = 5;
    otherLinker->outside = &external;
    SceneObject& first = Instantiate(*original);
    SceneObject& second = Instantiate(other);
    EXPECT_EQ(first.GetComponent<Linker>()->value, 7);
    EXPECT_EQ(second.GetComponent<Linker>()->value, 5);
    EXPECT_EQ(second.GetComponent<Linker>()->outside.Get(), &external);
    // The other source has no peers, so none of the two entries from the first copy may turn up in
    // a later copy of the same type.
    EXPECT_TRUE(second.GetComponent<Linker>()->peers.empty());
}

TEST_F(Copies, AFieldOutsideItsComponentIsCopiedIntoTheCopysOwn) {
    SceneObject holder("Holder");
    auto* boxed = holder.AddComponent<Boxed>();
    boxed->inside = 1.5f;
    *boxed->box = 8;
    for (int round = 0; round < 2; ++round) {  // the first copy of a type and a later one
        SceneObject& copy = Instantiate(holder);
        auto* copied = copy.GetComponent<Boxed>();
        EXPECT_EQ(copied->inside, 1.5f);
        EXPECT_EQ(*copied->box, 8);
        // Equal numbers with different addresses show that the int was copied and the box was not
        // shared.
        EXPECT_NE(copied->box.get(), boxed->box.get());
    }
}

TEST_F(Copies, CopyFieldsSetsTheListedFieldsOnly) {
    // A bare component with no scene object around it is enough for CopyFields.
    Linker target;
    CopyFields(target, *rootLinker);
    EXPECT_EQ(target.value, 7);
    EXPECT_EQ(target.notAField, 0);
    EXPECT_EQ(target.inside.Get(), &original->Children()[0]->GetTransform()) << "references are not remapped";
    EXPECT_EQ(target.peers.size(), 2u);
}

// The parent is moved and turned so that world and local pose differ. To face 45 degrees in the
// world under a parent turned by 90, the copy needs a local yaw of -45; taking the requested 45 as
// local would give 135.
TEST_F(Copies, APlacedCopyUnderAParentLandsAtTheWorldPose) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    SceneObject& copy = Instantiate(*original, Vector3{1, 2, 3}, Quaternion::Euler(0, 45, 0), &parent.GetTransform());
    const Vector3 p = copy.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(copy.GetTransform().EulerAngles().y, 45, 1e-3);
    EXPECT_EQ(copy.Parent(), &parent);
}

} // namespace
