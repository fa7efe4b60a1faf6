/*
 * Edits fields of live objects through the inspector, writes them back to the data files, and
 * checks the bytes on disk, the result message and the edits still pending. An edit changes the
 * live object at once and stays pending; a write covers the pending edits of the selected object
 * alone and ends them when it succeeds. The table of round trips covers asset and template files
 * and reads each one again with a new store. The other tests cover several edits in one write,
 * copies made after a write, and writes refused with the file left as it was.
 */
#include "platform/inspector/InspectorFixture.h"

#include "platform/data/Instantiate.h"
#include "platform/data/Resources.h"
#include "platform/inspector/DataFileWriter.h"
#include "support/PermissionChecks.h"

#include <filesystem>
#include <fstream>

namespace inspector_test {
namespace {

using namespace platform;
namespace fs = std::filesystem;

// Builds the expected file text by swapping one passage, and fails the test unless that passage
// occurs exactly once. When it is missing, the second search starts at npos + 1, which wraps to 0,
// and finds nothing either, so only the first check fails and the text comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " is not unique in the fixture";
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One edit and the only passage of its file that may differ afterwards. The before text needs
// enough around the value to be unique: "count": 7 with its closing brace is the child's entry,
// while the root's count is 3.
struct RoundTrip {
    const char* name;
    const char* object;  // selected by the inspector; "@Name" for an asset
    const char* component;
    const char* path;
    // Applied twice per case: to a local copy of the field, which gives the values expected after
    // reloading, and by EditAndWrite to the real one. It must therefore set a fixed value, not
    // step from the current one.
    void (*change)(InspectedField&);
    const char* file;
    const char* before;  // the only text of the file that changes
    const char* after;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

// The changes are made to the field's values, not to its text in the file. Setting number[2] of
// the tint to 1 turns the last hex pair from 00 to FF, so #FF8000 becomes #FF80FF, and whole 4 of
// the gait is written as the name Run.
const RoundTrip ROUND_TRIPS[] = {
    {"AssetNumberInARecord", "@Tuning", "", "stats.factor", [](InspectedField& f) { f.number[0] = 1.5f; },
     "assets/Tuning.json", R"("factor": 1.37 })", R"("factor": 1.5 })"},
    {"TemplateNumberFromACopyInTheScene", "Probe", "InspectorProbe", "speed", [](InspectedField& f) { f.number[0] = 2.25f; },
     "templates/Probe.json", R"("speed": 1.5,)", R"("speed": 2.25,)"},
    {"TemplateColourStaysInItsHexForm", "Probe", "InspectorProbe", "tint", [](InspectedField& f) { f.number[2] = 1; },
     "templates/Probe.json", R"("#FF8000")", R"("#FF80FF")"},
    {"TemplateEnumerationByName", "Probe", "InspectorProbe", "gait", [](InspectedField& f) { f.whole = 4; },
     "templates/Probe.json", R"("gait": "Walk")", R"("gait": "Run")"},
    {"TemplateChildsComponent", "Probe/Tip", "InspectorProbe", "count", [](InspectedField& f) { f.whole = 9; },
     "templates/Probe.json", R"("count": 7 })", R"("count": 9 })"},
    {"TemplateChildsTransform", "Probe/Tip", "Transform", "position", [](InspectedField& f) { f.number[1] = 2.5f; },
     "templates/Probe.json", R"("position": [0, 1, 0])", R"("position": [0, 2.5, 0])"},
    {"AFieldTheFileLacksIsAddedOnALineOfItsOwn", "Probe", "InspectorProbe", "flag", [](InspectedField& f) { f.flag = true; },
     "templates/Probe.json", "\"tint\": \"#FF8000\"\n", "\"tint\": \"#FF8000\",\n   \"flag\": true\n"},
};

class WriteBackRoundTrip : public InspectorTest, public ::testing::WithParamInterface<RoundTrip> {
protected:
    // Finds the live object a case edits. An asset comes from the current store under its name
    // without the "@", and anything else from the scene, as its transform or as the component
    // whose type name matches. A misspelt component throws, which fails the case instead of
    // returning a wrong owner.
    Object& Owner(const RoundTrip& c) {
        if (c.object[0] == '@') return *Resources::Current().Find(c.object + 1);
        SceneObject& object = Find(c.object);
        if (std::string(c.component) == "Transform") return object.GetTransform();
        for (const auto& component : object.Components()) {
            if (component->Type().name == c.component) return *component;
        }
        throw std::runtime_error("no component");
    }
};

// Read back with a fresh store, as the next start of the game would.
InspectedField Reloaded(const std::string& dataDir, const RoundTrip& c) {
    Resources fresh(dataDir);
    // Both "Probe" and "Probe/Tip" load the template Probe, since the child has no file of its
    // own; the first child then stands for Tip. A new scene object in the table would need its own
    // branch here.
    Object* loaded = fresh.Find(c.object[0] == '@' ? c.object + 1 : "Probe");
    if (auto* root = dynamic_cast<SceneObject*>(loaded)) {
        SceneObject* object = std::string(c.object) == "Probe" ? root : root->Children()[0].get();
        // The cast gives both branches the common type Object*; a transform pointer and a probe
        // pointer would not convert to each other.
        loaded = std::string(c.component) == "Transform" ? static_cast<Object*>(&object->GetTransform())
                                                        : object->GetComponent<InspectorProbe>();
    }
    return FieldAt(*loaded, c.path);
}

TEST_P(WriteBackRoundTrip, WritesTheEditAndLeavesEveryOtherByteOfTheFile) {
    const RoundTrip& c = GetParam();
    Object& owner = Owner(c);
    const std::string original = ReadData(c.file);
    // The original text and the expected field values are taken before the write, because
    // EditAndWrite changes both the file and the live object.
    InspectedField edited = FieldAt(owner, c.path);
    c.change(edited);

    const WriteBackResult result = EditAndWrite(owner, c.path, c.change);
    ASSERT_TRUE(result.ok) << result.message;
    // The message names the object by the last part of its path, so "Probe/Tip" is reported as
    // Tip, and an asset by its name without the "@".
    EXPECT_EQ(result.message, std::string("wrote 1 field of ") + (c.object[0] == '@' ? c.object + 1 : fs::path(c.object).filename().c_str()) +
                                  " to " + c.file);
    EXPECT_EQ(ReadData(c.file), Replaced(original, c.before, c.after));
    EXPECT_FALSE(inspector.HasEdits(*inspector.Selected())) << "written edits are done with";

    const InspectedField reloaded = Reloaded(data.Path(), c);
    // A two-digit hex channel has steps of 1/255, and half a step is about 0.00196, so a tolerance
    // of 0.002 still accepts a colour rounded to its hex form.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(reloaded.number[i], edited.number[i], 0.002f) << i;
    EXPECT_EQ(reloaded.whole, edited.whole);
    EXPECT_EQ(reloaded.flag, edited.flag);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.All();
}

INSTANTIATE_TEST_SUITE_P(Edits, WriteBackRoundTrip, ::testing::ValuesIn(ROUND_TRIPS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InspectorTest, SeveralEditsGoInOneWriteAndAnEditOfAnotherObjectWaits) {
    auto& probe = *Find("Probe").GetComponent<InspectorProbe>();
    auto& tip = *Find("Probe/Tip").GetComponent<InspectorProbe>();
    for (auto [owner, path] : {std::pair{&probe, "count"}, {&probe, "limits.level"}, {&tip, "count"}}) {
        InspectedField field = FieldAt(*owner, path);
        field.whole = 42;
        ASSERT_TRUE(inspector.Edit(*owner, field)) << path;
    }
    // The last edit was made on the tip, so the root is selected explicitly before the write. Both
    // objects live in the same template file, yet only the root's two edits may go into it.
    inspector.Select(&probe.GetSceneObject());
    const WriteBackResult result = inspector.WriteSelected();
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.message, "wrote 2 fields of Probe to templates/Probe.json");
    std::string expected = Replaced(TEMPLATE_TEXT, R"("count": 3,)", R"("count": 42,)");
    // The file has no limits record, so the edit of limits.level adds the record around the value,
    // on a new line after the last key.
    expected = Replaced(expected, "\"tint\": \"#FF8000\"\n", "\"tint\": \"#FF8000\",\n   \"limits\": { \"level\": 42 }\n");
    EXPECT_EQ(ReadData("templates/Probe.json"), expected);
    EXPECT_TRUE(inspector.HasEdits(tip.GetSceneObject()));
}

TEST_F(InspectorTest, TheCopiesMadeAfterAWriteTakeTheWrittenValues) {
    auto& tip = *Find("Probe/Tip").GetComponent<InspectorProbe>();
    ASSERT_TRUE(EditAndWrite(tip, "count", [](InspectedField& f) { f.whole = 11; }).ok);
    ASSERT_TRUE(EditAndWrite(tip.GetTransform(), "scale", [](InspectedField& f) { f.number[0] = 2; }).ok);
    InspectedField unwritten = FieldAt(tip, "speed");
    unwritten.number[0] = 6;
    ASSERT_TRUE(inspector.Edit(tip, unwritten));

    // Loads from the store already in use, not from a new one as Reloaded does, so the written
    // values must have reached the template that new copies are made from. The speed edit is
    // pending on the old tip alone, and the new tip keeps 1.
    SceneObject& later = Instantiate(*Resources::Current().Load<SceneObject>("Probe"));
    SceneObject& laterTip = *later.Children()[0];
    EXPECT_EQ(laterTip.GetComponent<InspectorProbe>()->count, 11);
    EXPECT_FLOAT_EQ(laterTip.GetTransform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(laterTip.GetComponent<InspectorProbe>()->speed, 1) << "an edit not written stays with its object";
    EXPECT_EQ(later.GetComponent<InspectorProbe>()->count, 3) << "the root was not edited";
}

TEST_F(InspectorTest, AComponentTheSceneAddedIsNotWrittenIntoTheTemplate) {
    auto& extra = *Find("Probe").GetComponent<InspectorExtra>();
    // The scene's Probe has this component but the template's entry does not, so there is no place
    // in the file for the value, and the write is refused instead of adding the component.
    const WriteBackResult result = EditAndWrite(extra, "gain", [](InspectedField& f) { f.number[0] = 3; });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
              "templates/Probe.json: gain: InspectorExtra is not in this object's entry of the file (the scene or code added it); "
              "nothing written");
    EXPECT_EQ(ReadData("templates/Probe.json"), TEMPLATE_TEXT);
    EXPECT_TRUE(log.Contains("inspector: templates/Probe.json: gain: InspectorExtra is not in"));
}

// The scene's own values for its copy win over the template's: writing the template would show
// nothing here.
TEST_F(InspectorTest, AFieldTheScenesPlacementSetsIsNotWrittenIntoTheTemplate) {
    SceneObject& instance = Find("Probe");
    const struct {
        Object* owner;
        const char* path;
    } cases[] = {{&instance.GetTransform(), "position"}, {instance.GetComponent<InspectorProbe>(), "offset"}};
    for (const auto& c : cases) {
        const WriteBackResult result = EditAndWrite(*c.owner, c.path, [](InspectedField& f) { f.number[1] = 9; });
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_EQ(result.message, std::string("scenes/Main.json sets ") + c.path +
                                      " on this copy itself, so the template's would not show here; nothing written");
        // A new inspector has no pending edits. Without it, the position edit refused in the first
        // case could go along with the second case, and both with the scale write after the loop.
        inspector = Inspector();
    }
    EXPECT_EQ(ReadData("templates/Probe.json"), TEMPLATE_TEXT);
    EXPECT_TRUE(EditAndWrite(instance.GetTransform(), "scale", [](InspectedField& f) { f.number[1] = 2; }).ok)
        << "what the scene leaves to the template is written";
}

TEST_F(InspectorTest, AnObjectOfTheSceneFileIsNotWritten) {
    auto& probe = *Find("Hub").GetComponent<InspectorProbe>();
    // Read before the edit, so that the comparison at the end shows the scene file unchanged.
    const std::string scene = ReadData("scenes/Main.json");
    const WriteBackResult result = EditAndWrite(probe, "speed", [](InspectedField& f) { f.number[0] = 3; });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Hub is written in the scene file scenes/Main.json, not in a template; nothing written");
    EXPECT_EQ(ReadData("scenes/Main.json"), scene);
}

TEST_F(InspectorTest, APathOutsideTheDataFolderIsRefused) {
    testing_support::TempDir outside;
    outside.Write("Tuning.json", ASSET_TEXT);
    // One link stands for a file and one for a folder. Both paths look as if they stay inside the
    // data folder, so they can be refused only by following the links, while the "../" and
    // absolute paths are refused by their form.
    fs::create_symlink(outside.File("Tuning.json"), data.File("assets/Escape.json"));
    fs::create_symlink(outside.Path(), data.File("away"));
    const struct {
        const char* relative;
        std::string problem;
    } cases[] = {
        {"../x/Tuning.json", "\"../x/Tuning.json\" is not a path inside the data folder"},
        {"assets/../../Tuning.json", "\"assets/../../Tuning.json\" is not a path inside the data folder"},
        {"/etc/passwd", "\"/etc/passwd\" is not a path inside the data folder"},
        {"assets/Escape.json", "assets/Escape.json leads out of the data folder (to " + fs::canonical(outside.File("Tuning.json")).string() + "); not written"},
        {"away/Tuning.json", "away/Tuning.json leads out of the data folder (to " + fs::canonical(outside.File("Tuning.json")).string() + "); not written"},
        {"assets", "assets is not a file"},
    };
    for (const auto& c : cases) {
        std::string problem;
        // An empty result means refusal, with the reason in problem. A path that is accepted comes
        // back in canonical form, as the check after the loop shows.
        EXPECT_EQ(DataFileWriter::Resolve(data.Path(), c.relative, problem), "") << c.relative;
        EXPECT_EQ(problem, c.problem);
    }
    std::string problem;
    EXPECT_EQ(DataFileWriter::Resolve(data.Path(), "assets/Tuning.json", problem), fs::canonical(data.File("assets/Tuning.json")).string());

    auto* escaped = Resources::Current().Load<InspectorTuning>("Escape");  // it loads through the link
    ASSERT_TRUE(escaped);
    const WriteBackResult result = EditAndWrite(*escaped, "stats.level", [](InspectedField& f) { f.whole = 1; });
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("assets/Escape.json leads out of the data folder"), std::string::npos) << result.message;
    EXPECT_TRUE(log.Contains("inspector: assets/Escape.json leads out of the data folder"));
    std::ifstream kept(outside.File("Tuning.json"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), ASSET_TEXT);
}

TEST_F(InspectorTest, AWriteThatCannotHappenIsAFailureAndTheOldFileStays) {
    auto* tuning = Resources::Current().Load<InspectorTuning>("Tuning");
    ASSERT_TRUE(tuning);
    testing_support::PermissionChecksApply permissionChecks;
    // Without write permission on the folder no entry can be created or replaced in it, although
    // the permissions of Tuning.json itself stay as they were.
    fs::permissions(data.File("assets"), fs::perms::owner_read | fs::perms::owner_exec);
    const WriteBackResult result = EditAndWrite(*tuning, "stats.level", [](InspectedField& f) { f.whole = 16; });
    // Restored before the first check, so that a failing check cannot leave the folder locked, and
    // the second write at the end can work.
    fs::permissions(data.File("assets"), fs::perms::owner_all);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("cannot write " + fs::canonical(data.File("assets/Tuning.json")).string()), std::string::npos)
        << result.message;
    EXPECT_NE(result.message.find("Permission denied"), std::string::npos) << result.message;
    EXPECT_EQ(ReadData("assets/Tuning.json"), ASSET_TEXT);
    EXPECT_EQ(std::distance(fs::directory_iterator(data.File("assets")), fs::directory_iterator()), 1) << "no temporary file is left";
    EXPECT_TRUE(inspector.HasEdits(*tuning)) << "the edit waits for a write that works";
    EXPECT_EQ(tuning->stats.level, 16) << "the game keeps the edited value";
    // No new edit is made here: the pending one is written as soon as the folder allows it, and
    // tuning is still the selected object.
    EXPECT_EQ(inspector.WriteSelected().message, "wrote 1 field of Tuning to assets/Tuning.json");
}

} // namespace
} // namespace inspector_test
