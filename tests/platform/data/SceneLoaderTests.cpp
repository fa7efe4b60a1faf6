/*
 * Writes JSON scenes, templates and assets into a temporary data folder, loads them and checks
 * both the objects built and the messages logged. Sample and Tune are registered here so that the
 * JSON can name them; their Fields methods list the keys the loader may fill. The fixture's Load
 * writes the scene text, has SceneLoader build it with the fixture's Resources and hands back the
 * root objects, while LogCapture collects the warnings. Bad data is expected to cost only the
 * value concerned, which keeps its start value, unless the file as a whole cannot be used.
 */
#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// Has both a name and a number for each value, because the JSON may use either.
enum class Mood { Calm = 0, Angry = 1 };

} // namespace

// A template can be specialised only in a scope that encloses it, so the unnamed namespace is
// closed around this. It must also come before Sample::Fields, which uses it.
template <>
struct platform::EnumNames<Mood> {
    static const std::vector<EnumName>* Get() {
        // Static, so the pointer handed out stays valid.
        static const std::vector<EnumName> names{{"Calm", 0}, {"Angry", 1}};
        return &names;
    }
};

namespace {

// A nested record that is neither a component nor an asset: having a Fields method is enough for
// it to be read as a JSON object inside its owner.
struct Tuning {
    int level = 1;
    float factor = 0.5f;
    void Fields(FieldVisitor& f) {
        f("level", level);
        f("factor", factor);
    }
};

// Has a field for each kind of value the tests load. The start values matter, since the tests on
// bad data check that they are still there: speed 60, count 3 and mood Calm.
class Sample : public Behaviour {
    LIFESPAN_TYPE(Sample)
public:
    float speed = 60;
    int count = 3;
    bool flag = false;
    std::string label = "start";
    Vector3 offset;
    Quaternion turn;
    Color tint = Color::White();
    Curve shape;
    Mood mood = Mood::Calm;
    Tuning tuning;
    Ref<SceneObject> target;
    Ref<Transform> pivot;
    Ref<Sample> other;
    Ref<Asset> data;
    std::vector<Ref<SceneObject>> items;
    std::vector<float> weights;
    // The texts are the keys used in the JSON; a key that is not listed here is reported as an
    // unknown field.
    void Fields(FieldVisitor& f) override {
        f("speed", speed);
        f("count", count);
        f("flag", flag);
        f("label", label);
        f("offset", offset);
        f("turn", turn);
        f("tint", tint);
        f("shape", shape);
        f("mood", mood);
        f("tuning", tuning);
        f("target", target);
        f("pivot", pivot);
        f("other", other);
        f("data", data);
        f("items", items);
        f("weights", weights);
    }
};
// Lets the JSON name this class by its "type" key.
LIFESPAN_REGISTER_COMPONENT(Sample)

class Tune : public Asset {
    LIFESPAN_TYPE(Tune)
public:
    Tuning tuning;
    std::vector<Ref<SceneObject>> templates;
    void Fields(FieldVisitor& f) override {
        f("tuning", tuning);
        f("templates", templates);
    }
};
LIFESPAN_REGISTER_ASSET(Tune)

} // namespace

namespace {

class Loading : public ::testing::Test {
protected:
    // The resources take the folder's path, so data has to be declared before them.
    Loading() : resources(data.Path()) {}
    // Each call overwrites the same scene file and builds it anew. The caller owns the returned
    // objects, which, as locals of the test, are gone before the fixture's runtime is.
    std::vector<std::unique_ptr<SceneObject>> Load(const std::string& sceneJson) {
        data.Write("scenes/Test.json", sceneJson);
        std::vector<std::unique_ptr<SceneObject>> roots;
        SceneLoader::BuildScene(data.File("scenes/Test.json"), roots, resources);
        return roots;
    }
    TempDir data;
    Resources resources;
    Runtime runtime;
    LogCapture log;
};

TEST_F(Loading, FieldsOfEveryKindAreRead) {
    // Gives only the level, so 7 can come from nowhere but this file; the record inside the scene
    // gives only the factor.
    data.Write("assets/Tuned.json", R"({"type": "Tune", "tuning": {"level": 7}})");
    // Object "a" names "#b" and "#sb", which come later in the file, so references have to be
    // resolved after the objects exist.
    auto roots = Load(R"({"objects": [
      {"id": "a", "name": "A", "tag": "Player", "layer": "UI", "active": false,
       "position": [1, 2, 3], "rotation": [90, 0, 0], "scale": [2, 2, 2],
       "components": [{"type": "Sample", "id": "sa", "speed": 12.5, "count": -4, "flag": true, "label": "hi",
                       "offset": [1, 0, -1], "turn": [0, 90, 0], "tint": "#FF800080", "shape": "easeInOut",
                       "mood": "Angry", "tuning": {"factor": 2}, "target": "#b", "pivot": "#b", "other": "#sb",
                       "data": "@Tuned", "items": ["#a", "#b", null], "weights": [1, 2.5]}]},
      {"id": "b", "name": "B", "components": [{"type": "Sample", "id": "sb", "mood": 1}]}
    ]})");
    ASSERT_EQ(roots.size(), 2u) << log.All();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.All();
    SceneObject& a = *roots[0];
    EXPECT_EQ(a.tag, "Player");
    // The scene gives the layer by name, and "UI" stands for number 5.
    EXPECT_EQ(a.layer, 5);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_EQ(a.GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    // Turned by 90 degrees about x, forward points straight down.
    EXPECT_NEAR((a.GetTransform().LocalRotation() * Vector3::Forward()).y, -1, 1e-5);
    auto* s = a.GetComponent<Sample>();
    EXPECT_EQ(s->speed, 12.5f);
    EXPECT_EQ(s->count, -4);
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->label, "hi");
    // The second pair of hex digits in #FF800080 is 80, which is 128 of 255.
    EXPECT_NEAR(s->tint.g, 128 / 255.0f, 1e-6);
    // Smooth easing at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, where a straight line would
    // give 0.25.
    EXPECT_NEAR(s->shape.Evaluate(0.25f), 0.15625f, 1e-5);
    EXPECT_EQ(s->mood, Mood::Angry);
    EXPECT_EQ(s->tuning.level, 1) << "a key missing from a nested record keeps its start value";
    EXPECT_EQ(s->tuning.factor, 2);
    EXPECT_EQ(s->target.Get(), roots[1].get());
    EXPECT_EQ(s->pivot.Get(), &roots[1]->GetTransform());
    EXPECT_EQ(s->other.Get(), roots[1]->GetComponent<Sample>());
    ASSERT_TRUE(s->data);
    EXPECT_EQ(static_cast<Tune*>(s->data.Get())->tuning.level, 7);
    ASSERT_EQ(s->items.size(), 3u);
    EXPECT_EQ(s->items[0].Get(), &a);
    // A null in the list keeps its place as an empty reference, so the list still has three items.
    EXPECT_FALSE(s->items[2]);
    EXPECT_EQ(s->weights, (std::vector<float>{1, 2.5f}));
    // Object "b" gives its mood as the number 1 and not by name.
    EXPECT_EQ(roots[1]->GetComponent<Sample>()->mood, Mood::Angry);
}

TEST_F(Loading, TemplateInstancesAreCopiesWithOverrides) {
    data.Write("templates/Piece.json", R"({"name": "Piece", "scale": [1, 1, 4],
      "components": [{"type": "Sample", "speed": 5, "target": "#inner"}],
      "children": [{"id": "inner", "name": "Inner"}]})");
    // The first instance replaces the name and adds a count to the Sample; the second changes
    // nothing and shows that the first one's values did not reach the template.
    auto roots = Load(R"({"objects": [
      {"template": "@Piece", "name": "First", "position": [0, 0, 10], "components": [{"type": "Sample", "count": 9}]},
      {"template": "@Piece"}
    ]})");
    ASSERT_EQ(roots.size(), 2u) << log.All();
    EXPECT_EQ(roots[0]->name, "First");
    EXPECT_EQ(roots[1]->name, "Piece");
    EXPECT_EQ(roots[0]->GetTransform().LocalScale().z, 4);
    auto* first = roots[0]->GetComponent<Sample>();
    EXPECT_EQ(first->speed, 5);
    EXPECT_EQ(first->count, 9) << "the instance's fields override the template's on the same component";
    // The instance's Sample entry is merged into the template's component and does not add a
    // second one.
    EXPECT_EQ(roots[0]->Components().size(), 1u);
    EXPECT_EQ(first->target.Get(), roots[0]->Children()[0].get()) << "references inside a copy point into the copy";
    EXPECT_EQ(roots[1]->GetComponent<Sample>()->target.Get(), roots[1]->Children()[0].get());
}

// A scene text and a part of the message it must cause.
struct BadCase {
    const char* scene;
    const char* message;
};

TEST_F(Loading, BadDataGetsOneMessageNamingFileAndPathAndAFallback) {
    // Paths count entries from 0 as they stand in the JSON, so a Sample listed after a Transform
    // is components[1]. Syntax errors count lines and columns from 1: the text that breaks off has
    // 29 characters and is reported at column 30, and the stray brace on the third line is its
    // 18th character.
    const BadCase cases[] = {
        {R"({"objects": [{"components": [{"type": "Sample", "speed": "fast"}]}]})", "objects[0].components[0].speed: expected a number"},
        {R"({"objects": [{"components": [{"type": "Sampel"}]}]})", "objects[0].components[0].type: unknown component type \"Sampel\""},
        {R"({"objects": [{"components": [{"type": "Sample", "sped": 1}]}]})", "objects[0].components[0].sped: unknown field"},
        {R"({"objects": [{"components": [{"type": "Sample", "target": "#nobody"}]}]})", "no object or component in this file has the id \"nobody\""},
        {R"({"objects": [{"components": [{"type": "Sample", "data": "@Nothing"}]}]})", "no resource named \"Nothing\""},
        {R"({"objects": [{"id": "x"}, {"components": [{"type": "Sample", "other": "#x"}]}]})", "names something of the wrong type"},
        {R"({"objects": [{"components": [{"type": "Sample", "count": 1.5}]}]})", "count: expected a whole number"},
        {R"({"objects": [{"components": [{"type": "Sample", "mood": "Sleepy"}]}]})", "mood: expected a number or a value name"},
        {R"({"objects": [{"layer": "Nowhere"}]})", "objects[0].layer: expected a layer number"},
        {R"({"objects": [{"id": "a"}, {"id": "a"}]})", "the id \"a\" is used twice"},
        {R"({"objects": [{"template": "@Missing"}]})", "no template named \"Missing\""},
        {R"({"objects": [{"colour": 1}]})", "objects[0].colour: unknown key"},
        {R"({"objects": [{"components": [{"type": "Sample", "turn": [1, 2]}]}]})", "turn: expected Euler angles"},
        {R"({"objects": {}})", "objects: expected a list of objects"},
        {R"({"objects": [{}, {"children": [{"components": [{"type": "Transform"}, {"type": "Sample", "tuning": {"level": "x"}}]}]}]})",
         "objects[1].children[0].components[1].tuning.level: expected a whole number"},
        {R"({"objects": [{"components": [{"type": "Sample", "weights": [1, "x"]}]}]})", "objects[0].components[0].weights[1]: expected a number"},
        {R"({"objects": [{"children": [{}, {"position": [1]}]}]})", "objects[0].children[1].position: expected [x, y, z]"},
        {R"({"objects": [{"children": [{"components": [{"type": "Sample", "speed": "x"}]}]}, {"colour": 2}]})", "objects[1].colour: unknown key"},
        {R"({"objects": [ {"name": "A"}, )", "is not valid JSON: line 1, column 30: syntax error while parsing value - unexpected end of input"},
        {"{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", "is not valid JSON: line 3, column 18: syntax error while parsing object key"},
        {R"({"objects": [], "n": 1e99999})", "is not valid JSON: number overflow parsing '1e99999'"},
    };
    for (const BadCase& c : cases) {
        // Cleared for each case, so that an earlier message cannot satisfy a later check.
        log.lines.clear();
        auto roots = Load(c.scene);
        ASSERT_FALSE(log.lines.empty()) << c.scene;
        EXPECT_TRUE(log.Contains(c.message)) << c.scene << "\n" << log.All();
        EXPECT_TRUE(log.Contains(data.File("scenes/Test.json"))) << "the message names the file";
    }
}

// Data that once crashed the game, wrapped its numbers or read outside the data folder: each is
// one warning naming the file and the path inside it.
TEST_F(Loading, WrongTypesOutOfRangeNumbersAndEscapesAreOneWarningEach) {
    // Lies where "../outside" leads from the templates folder, so the refusal below is due to the
    // name and not to a missing file.
    data.Write("outside.json", R"({"name": "Outside"})");
    // The numbers are picked for what narrowing would make of them. 4294967296 is 2 to the 32nd
    // and would wrap to 0, a valid mood; 18446744073709551615 would become -1; 1e308 fits a double
    // but not a float. Each must be reported and not quietly changed.
    const BadCase cases[] = {
        {R"({"objects": [{"name": 5}]})", "objects[0].name: expected a text, found 5"},
        {R"({"objects": [{"components": [{"type": "Sample", "count": 3000000000}]}]})",
         "objects[0].components[0].count: expected a whole number from -2147483648 to 2147483647, found 3000000000"},
        {R"({"objects": [{"components": [{"type": "Sample", "count": -2147483649}]}]})", "objects[0].components[0].count: expected a whole number from"},
        {R"({"objects": [{"components": [{"type": "Sample", "count": 18446744073709551615}]}]})", "objects[0].components[0].count: expected a whole number from"},
        {R"({"objects": [{"components": [{"type": "Sample", "speed": 1e308}]}]})", "objects[0].components[0].speed: expected a number (at most 3.4e38"},
        {R"({"objects": [{"scale": [1, 1e39, 1]}]})", "objects[0].scale: expected [x, y, z]"},
        {R"({"objects": [{"components": [{"type": "Sample", "mood": 7}]}]})",
         "objects[0].components[0].mood: expected a number or a value name: Calm (0), Angry (1), found 7"},
        {R"({"objects": [{"components": [{"type": "Sample", "mood": 4294967296}]}]})", "objects[0].components[0].mood: expected a number or a value name"},
        {R"({"objects": [{"layer": 4294967296}]})", "objects[0].layer: expected a layer number"},
        {R"({"objects": [{"template": "@../outside"}]})", "objects[0].template: \"../outside\" is not a plain resource name"},
        {R"({"objects": [{"components": [{"type": "Sample", "data": "@/etc/passwd"}]}]})",
         "objects[0].components[0].data: \"/etc/passwd\" is not a plain resource name"},
        {R"({"objects": [{"components": [{"type": "Sample", "shape": "@..\\outside"}]}]})",
         "objects[0].components[0].shape: \"..\\outside\" is not a plain resource name"},
        {R"({"objects": [{"components": [{"type": "Sample", "data": "@.hidden"}]}]})", "objects[0].components[0].data: \".hidden\" is not a plain"},
        {R"({"objects": [{"components": [{"type": "Sample", "shape": "@Nowhere"}]}]})", "objects[0].components[0].shape: no curve resource named \"Nowhere\""},
        {R"({"objects": [{"template": "@Tuned"}]})", "objects[0].template: \"Tuned\" is not a template"},
    };
    // A valid asset, so that naming it as a template fails for its kind and not because it is
    // missing.
    data.Write("assets/Tuned.json", R"({"type": "Tune"})");
    for (const BadCase& c : cases) {
        log.lines.clear();
        Load(c.scene);
        // Exactly one line, where the test before asks only for at least one: a bad value must not
        // cause further messages down the line.
        EXPECT_EQ(log.lines.size(), 1u) << c.scene << "\n" << log.All();
        EXPECT_TRUE(log.Contains(data.File("scenes/Test.json") + ": " + c.message)) << c.scene << "\n" << log.All();
    }
}

TEST_F(Loading, OutOfRangeValuesKeepTheStartValue) {
    auto roots = Load(R"({"objects": [{"name": 5, "scale": [1, 1e39, 1],
      "components": [{"type": "Sample", "count": 3000000000, "speed": -1e300, "mood": 9}]}]})");
    // The object itself is still built; only its bad values are dropped.
    ASSERT_EQ(roots.size(), 1u);
    // The name an object has when none was read.
    EXPECT_EQ(roots[0]->name, "SceneObject");
    EXPECT_EQ(roots[0]->GetTransform().LocalScale(), Vector3::One());
    auto* sample = roots[0]->GetComponent<Sample>();
    EXPECT_EQ(sample->count, 3);
    EXPECT_EQ(sample->speed, 60);
    EXPECT_EQ(sample->mood, Mood::Calm);
}

// Values 5,000 deep and child chains 20,000 deep once overflowed the stack.
TEST_F(Loading, NestingPastTheBoundRefusesTheFileWithOneMessage) {
    // The depth here lies inside a single field's value, while the second text nests objects in
    // objects, so the bound is checked for both.
    const std::string deepValue = R"({"objects": [{"components": [{"type": "Sample", "weights": )" + std::string(5000, '[') +
                                  std::string(5000, ']') + "}]}]}";
    std::string deepChildren = R"({"objects": [)";
    // Each round opens an object and a list, so 20,000 rounds nest about 40,000 levels; the next
    // loop closes them in reverse order.
    for (int i = 0; i < 20000; ++i) deepChildren += R"({"children": [)";
    for (int i = 0; i < 20000; ++i) deepChildren += "]}";
    deepChildren += "]}";
    for (const std::string& text : {deepValue, deepChildren}) {
        log.lines.clear();
        // Too deep a file is refused as a whole, so not even the outermost object is built.
        EXPECT_TRUE(Load(text).empty());
        EXPECT_EQ(log.lines.size(), 1u) << log.All();
        EXPECT_TRUE(log.Contains(data.File("scenes/Test.json") + ": nests deeper than 64 levels")) << log.All();
    }
}

TEST_F(Loading, AFieldWithBadDataKeepsItsStartValue) {
    // One bad field does not stop the others: the count after it is still read.
    auto roots = Load(R"({"objects": [{"components": [{"type": "Sample", "speed": "fast", "count": 8}]}]})");
    auto* sample = roots.at(0)->GetComponent<Sample>();
    EXPECT_EQ(sample->speed, 60);
    EXPECT_EQ(sample->count, 8);
}

TEST_F(Loading, AssetsAreLoadedOnceAndCanNameTemplates) {
    data.Write("templates/Seg.json", R"({"name": "Seg"})");
    data.Write("assets/List.json", R"({"type": "Tune", "templates": ["@Seg", "@Seg"]})");
    auto* list = resources.Load<Tune>("List");
    ASSERT_NE(list, nullptr) << log.All();
    EXPECT_EQ(list->name, "List");
    // The same pointer comes back, so a change to a loaded asset is seen by everyone who loads it
    // by this name.
    EXPECT_EQ(resources.Load<Tune>("List"), list);
    ASSERT_EQ(list->templates.size(), 2u);
    // The asset refers to the very template that Resources hands out, not to a copy of it.
    EXPECT_EQ(list->templates[0].Get(), resources.Load<SceneObject>("Seg"));
    EXPECT_FALSE(list->templates[0]->IsLive()) << "templates stay out of the running scene";
}

TEST_F(Loading, ATemplateThatContainsItselfIsReportedNotLooped) {
    data.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "@Loop"}]})");
    SceneObject* loop = resources.Load<SceneObject>("Loop");
    // The template itself still loads; only the child that would repeat it is left out.
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->Children().empty());
    EXPECT_TRUE(log.Contains("refers to itself"));
}

} // namespace
