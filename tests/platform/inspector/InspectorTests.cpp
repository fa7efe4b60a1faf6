/*
 * Drives the inspector against a live world built from the fixture's data: selecting objects,
 * reading and editing their fields, and naming the file a change would go back to. An edit takes a
 * copy of a field from FieldAt, changes the copy and passes it to Inspector::Edit, which returns
 * whether it was applied. The selection lives in the shared inspector and Find changes it, so the
 * order of Find and Selected() matters.
 */
#include "platform/inspector/InspectorFixture.h"

#include "platform/core/Runtime.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Resources.h"
#include "platform/services/DeveloperConsole.h"

#include <algorithm>

namespace inspector_test {
namespace {

using namespace platform;

// An entry that is neither a scene object nor an asset is skipped, so the result can be shorter
// than the input.
std::vector<std::string> Names(const std::vector<Object*>& entries) {
    std::vector<std::string> names;
    for (Object* entry : entries) {
        if (auto* object = dynamic_cast<SceneObject*>(entry)) names.push_back(object->name);
        else if (auto* asset = dynamic_cast<Asset*>(entry)) names.push_back(asset->name);
    }
    return names;
}

// Returns null when no section has the title. The pointer leads into `sections`, so it lasts no
// longer than that vector.
const Inspector::Section* SectionTitled(const std::vector<Inspector::Section>& sections, const std::string& title) {
    auto it = std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return s.title == title; });
    return it == sections.end() ? nullptr : &*it;
}

TEST_F(InspectorTest, TheTreeListsTheScenesObjectsUnderTheirParentsAndTheLoadedResources) {
    // Loading comes first so that the asset is among the resources when the sections are built.
    Resources::Current().Load<InspectorTuning>("Tuning");
    const std::vector<Inspector::Section> sections = inspector.Sections();
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections[0].title, "Scene Main");
    // Only roots appear here: Arm and Hand are in the scene too, but are reached through Hub.
    EXPECT_EQ(Names(sections[0].entries), (std::vector<std::string>{"Hub", "Probe", "Other"}));
    ASSERT_TRUE(SectionTitled(sections, "Templates") && SectionTitled(sections, "Assets"));
    EXPECT_EQ(Names(SectionTitled(sections, "Templates")->entries), std::vector<std::string>{"Probe"});
    const std::vector<std::string> assets = Names(SectionTitled(sections, "Assets")->entries);
    EXPECT_NE(std::find(assets.begin(), assets.end(), "Tuning"), assets.end());

    SceneObject& hand = Find("Hub/Arm/Hand");
    EXPECT_EQ(hand.Parent(), &Find("Hub/Arm"));
    EXPECT_EQ(hand.Parent()->Parent(), &Find("Hub"));
    EXPECT_EQ(Inspector::PathOf(hand), "Hub/Arm/Hand");
    EXPECT_EQ(&Find("Hand"), &hand) << "a plain name is found anywhere in the tree";
    EXPECT_TRUE(inspector.SelectByName("Tuning"));
    EXPECT_EQ(inspector.Selected(), Resources::Current().Find("Tuning"));
    // Hand exists but is not a direct child of Hub, so a path has to name the levels between.
    for (const char* missing : {"Hub/Hand", "Nobody", "Hub/Arm/Hand/Finger"}) {
        EXPECT_FALSE(inspector.SelectByName(missing)) << missing;
        EXPECT_EQ(inspector.Selected(), Resources::Current().Find("Tuning")) << "a failed look-up keeps the selection";
    }
}

TEST_F(InspectorTest, TheFieldsAreTheTypesOwnListWithRecordsAndListsWalkedInto) {
    auto& probe = *Find("Hub").GetComponent<InspectorProbe>();
    const std::vector<InspectedField> fields = InspectFields(probe);
    std::vector<std::string> paths;
    // The number after @ is the nesting: a record or list is itself listed at 0 and its parts
    // follow at 1.
    for (const InspectedField& field : fields) paths.push_back(field.path + "@" + std::to_string(field.depth));
    EXPECT_EQ(paths, (std::vector<std::string>{"speed@0", "count@0", "flag@0", "small@0", "tint@0", "offset@0", "gait@0", "label@0",
                                               "limits@0", "limits.level@1", "limits.factor@1", "weights@0", "weights[0]@1",
                                               "weights[1]@1"}));
    EXPECT_FLOAT_EQ(FieldAt(probe, "speed").number[0], 2) << "the value the scene gave";
    EXPECT_EQ(FieldAt(probe, "small").maxInt, 255);
    EXPECT_EQ(FieldAt(probe, "label").text, "\"start\"");
    EXPECT_FALSE(FieldAt(probe, "label").editable);
    EXPECT_EQ(FieldAt(probe, "weights").text, "2 items");
    EXPECT_EQ(FieldAt(probe, "gait").text, "Walk (0)");
    EXPECT_TRUE(FieldAt(probe, "gait").editable) << "an enumeration that names its values is picked by name";
}

TEST_F(InspectorTest, AnEditThroughTheInspectorChangesTheLiveComponent) {
    auto& probe = *Find("Hub").GetComponent<InspectorProbe>();
    // The lambdas capture nothing, which lets them convert to plain function pointers. `number`
    // holds the parts of a value in order, so index 1 of tint is g, while a list element has a
    // path of its own and uses index 0.
    const struct {
        const char* path;
        void (*change)(InspectedField&);
    } edits[] = {
        {"speed", [](InspectedField& f) { f.number[0] = 4.5f; }},
        {"flag", [](InspectedField& f) { f.flag = true; }},
        {"tint", [](InspectedField& f) { f.number[1] = 0.25f; }},
        {"limits.level", [](InspectedField& f) { f.whole = 9; }},
        {"weights[1]", [](InspectedField& f) { f.number[0] = -3; }},
        {"gait", [](InspectedField& f) { f.whole = 4; }},
    };
    for (const auto& edit : edits) {
        InspectedField field = FieldAt(probe, edit.path);
        edit.change(field);
        EXPECT_TRUE(inspector.Edit(probe, field)) << edit.path;
    }
    EXPECT_FLOAT_EQ(probe.speed, 4.5f);
    EXPECT_TRUE(probe.flag);
    EXPECT_FLOAT_EQ(probe.tint.g, 0.25f);
    EXPECT_EQ(probe.limits.level, 9);
    EXPECT_FLOAT_EQ(probe.weights[1], -3);
    EXPECT_EQ(probe.gait, Gait::Run);
    EXPECT_TRUE(inspector.HasEdits(probe.GetSceneObject()));
    // Edits are tracked per object, so Other stays unmarked.
    EXPECT_FALSE(inspector.HasEdits(Find("Other")));
}

// The transform keeps its world pose cached; an edit that went round its field list would leave
// the cache stale.
TEST_F(InspectorTest, AnEditOfATransformMovesTheObjectAndItsChildren) {
    SceneObject& hub = Find("Hub");
    InspectedField position = FieldAt(hub.GetTransform(), "position");
    position.number[0] = 3;
    ASSERT_TRUE(inspector.Edit(hub.GetTransform(), position));
    // Arm and Hand are given no position in the scene, so Hand's world x equals Hub's.
    EXPECT_FLOAT_EQ(Find("Hub/Arm/Hand").GetTransform().Position().x, 3);
    InspectedField rotation = FieldAt(hub.GetTransform(), "rotation");
    rotation.number[1] = 90;
    ASSERT_TRUE(inspector.Edit(hub.GetTransform(), rotation));
    // A quarter turn about y carries forward from the z axis to x; the tolerance covers
    // floating-point rounding.
    EXPECT_NEAR(hub.GetTransform().Forward().x, 1, 1e-5f);
}

struct MoveCounter final : TransformWatcher {
    void WorldMoved(Transform&) override { ++moves; }
    void ActivityChanged(Transform&) override {}
    int moves = 0;
};

// The panel reads the selected transform's fields every frame; a read must not count as a move,
// or the renderers would measure the whole subtree again each frame.
TEST_F(InspectorTest, ShowingATransformIsNoMove) {
    Transform& hub = Find("Hub").GetTransform();
    MoveCounter counter;
    hub.SetWatcher(&counter);
    for (int frame = 0; frame < 3; ++frame) {
        (void)hub.Position();  // the world values are read and fresh again
        EXPECT_FALSE(InspectFields(hub).empty());
    }
    EXPECT_EQ(counter.moves, 0);
    InspectedField position = FieldAt(hub, "position");
    position.number[2] = 7;
    ASSERT_TRUE(inspector.Edit(hub, position));
    // One edit reports one move, which also shows that the watcher was attached while the count
    // above stayed at 0.
    EXPECT_EQ(counter.moves, 1);
    // The transform outlives `counter`, a local, so it must not keep pointing at it.
    hub.SetWatcher(nullptr);
}

TEST_F(InspectorTest, WhatAFieldCannotHoldIsRefusedAndTheValueKept) {
    auto& probe = *Find("Hub").GetComponent<InspectorProbe>();
    InspectedField small = FieldAt(probe, "small");
    small.whole = 300;
    EXPECT_FALSE(inspector.Edit(probe, small)) << "300 does not fit 8 bits";
    InspectedField speed = FieldAt(probe, "speed");
    speed.number[0] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(inspector.Edit(probe, speed));
    InspectedField gait = FieldAt(probe, "gait");
    // 1 lies between Walk (0) and Run (4), so a check of the range alone would let it through.
    gait.whole = 1;
    EXPECT_FALSE(inspector.Edit(probe, gait)) << "1 names no gait";
    InspectedField label = FieldAt(probe, "label");
    EXPECT_FALSE(inspector.Edit(probe, label)) << "texts are shown, not edited";
    // `speed` holds infinity by now, so number[0] is set back to a valid 1 below; the path is then
    // the one reason left to refuse.
    InspectedField unknown = speed;
    unknown.path = "limits.nothing";
    unknown.number[0] = 1;
    EXPECT_FALSE(inspector.Edit(probe, unknown));
    EXPECT_EQ(probe.small, 0);
    EXPECT_EQ(probe.gait, Gait::Walk);
    EXPECT_FLOAT_EQ(probe.speed, 2);
    EXPECT_FALSE(inspector.HasEdits(probe.GetSceneObject()));
}

TEST_F(InspectorTest, ASceneReloadLeavesNoSelectionOrEditBehind) {
    auto& probe = *Find("Hub").GetComponent<InspectorProbe>();
    InspectedField speed = FieldAt(probe, "speed");
    speed.number[0] = 8;
    ASSERT_TRUE(inspector.Edit(probe, speed));
    Runtime::Current().LoadScene("Main");
    // The step lets the requested load take place. `probe` belongs to the old scene, so the
    // component is looked up afresh below.
    world->Step();
    // Checked before Find is called, since Find would select an object again.
    EXPECT_EQ(inspector.Selected(), nullptr);
    EXPECT_FALSE(inspector.WriteSelected().ok);
    EXPECT_FLOAT_EQ(Find("Hub").GetComponent<InspectorProbe>()->speed, 2) << "the data's value again";
}

TEST_F(InspectorTest, TheConsoleListsAndRunsTheInspectorsCommands) {
    DeveloperConsole& console = DeveloperConsole::Instance();
    const std::string help = console.Execute("help").message;
    EXPECT_NE(help.find("\n  Inspector\n"), std::string::npos) << help;
    EXPECT_NE(help.find("\n  Inspect objectName:text"), std::string::npos) << help;

    ASSERT_TRUE(console.Execute("Inspect Hub/Arm").ok);
    EXPECT_TRUE(inspector.open);
    // Taken before Find runs: Find itself selects Hub/Arm, so reading the selection afterwards
    // would prove nothing about the command.
    Object* selected = inspector.Selected();
    EXPECT_EQ(selected, &Find("Hub/Arm"));
    // The Inspector command toggles the panel: open after Inspect, then closed, then open again.
    ASSERT_TRUE(console.Execute("Inspector").ok);
    EXPECT_FALSE(inspector.open);
    ASSERT_TRUE(console.Execute("Inspector").ok);
    EXPECT_TRUE(inspector.open);

    // Closed first, so that the last check can show that a failed Inspect does not open the panel.
    inspector.open = false;
    console.Execute("Inspect Nobody");
    EXPECT_TRUE(log.Contains("Inspect: nothing named \"Nobody\""));
    EXPECT_FALSE(inspector.open);
}

TEST_F(InspectorTest, EveryCopyOfATemplateKnowsItsFileAndOtherObjectsSayWhyTheyHaveNone) {
    SceneObject& instance = Find("Probe");
    EXPECT_EQ(WriteBackFile(instance), "templates/Probe.json");
    EXPECT_EQ(WriteBackFile(Find("Probe/Tip")), "templates/Probe.json");
    SceneObject& copy = Instantiate(instance);
    EXPECT_EQ(copy.origin, instance.origin);
    ASSERT_TRUE(instance.origin->Placement());
    // The origin leads to the template file, while its placement tells where the scene put the
    // instance: entry 1 of objects, counted from 0.
    EXPECT_EQ(instance.origin->Placement()->File(), "scenes/Main.json");
    EXPECT_EQ(instance.origin->Placement()->Path(), "objects[1]");
    ASSERT_TRUE(copy.Children()[0]->origin);
    // Tip is the template's first child, so its path is counted within the template, not the
    // scene.
    EXPECT_EQ(copy.Children()[0]->origin->Path(), "children[0]");
    EXPECT_EQ(WriteBackFile(*Resources::Current().Find("Tuning")), "assets/Tuning.json");

    // The reason given depends on where the object came from: a scene file, code, or a resource
    // without a file.
    EXPECT_EQ(WriteBackRefusal(Find("Hub/Arm")), "Arm is written in the scene file scenes/Main.json, not in a template");
    EXPECT_EQ(WriteBackRefusal(SceneObject::Create("Made")), "Made was made by code, not loaded from a template or asset file");
    EXPECT_EQ(WriteBackRefusal(*Resources::Current().Find("Cube")), "Cube has no asset file (code, a sound or a picture made it)");
    EXPECT_EQ(WriteBackRefusal(instance), "");
}

} // namespace
} // namespace inspector_test
