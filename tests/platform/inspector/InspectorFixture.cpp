/*
 * Supplies the data files and helpers that the inspector tests share. The constructor writes a
 * scene, a template and an asset into a temporary folder, and the world created later in SetUp
 * reads them. The helpers find an object, edit one of its fields and write it back through the
 * shared Inspector.
 */
#include "platform/inspector/InspectorFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace inspector_test {

using namespace platform;

// The order of these calls is the order in which the fields are listed, and a test compares that
// list exactly. The names are also the JSON keys used below.
void InspectorProbe::Fields(FieldVisitor& f) {
    f("speed", speed);
    f("count", count);
    f("flag", flag);
    f("small", small);
    f("tint", tint);
    f("offset", offset);
    f("gait", gait);
    f("label", label);
    f("limits", limits);
    f("weights", weights);
}

LIFESPAN_REGISTER_COMPONENT(InspectorProbe)
LIFESPAN_REGISTER_COMPONENT(InspectorExtra)
LIFESPAN_REGISTER_ASSET(InspectorTuning)

const char* const TEMPLATE_TEXT = R"({
 "name": "Probe",
 "components": [
  {
   "type": "InspectorProbe",
   "speed": 1.5,
   "count": 3,
   "gait": "Walk",
   "tint": "#FF8000"
  }
 ],
 "children": [
  { "name": "Tip", "position": [0, 1, 0], "components": [ { "type": "InspectorProbe", "count": 7 } ] }
 ]
}
)";

const char* const ASSET_TEXT = R"({
 "type": "InspectorTuning",
 "stats":   { "level": 15, "factor": 1.37 },
 "note": "kept as it is"
}
)";

namespace {

// Probe has to stay second: a test expects its placement to be objects[1].
const char* const SCENE_TEXT = R"({ "objects": [
  { "name": "Hub", "components": [ { "type": "InspectorProbe", "speed": 2 } ],
    "children": [ { "name": "Arm", "children": [ { "name": "Hand" } ] } ] },
  { "name": "Probe", "template": "@Probe", "position": [5, 0, 0],
    "components": [ { "type": "InspectorProbe", "offset": [1, 0, 0] }, { "type": "InspectorExtra" } ] },
  { "name": "Other" }
] }
)";

} // namespace

InspectorTest::InspectorTest() {
    data.Write("scenes/build.json", R"({ "scenes": ["Main"] })");
    data.Write("scenes/Main.json", SCENE_TEXT);
    data.Write("templates/Probe.json", TEMPLATE_TEXT);
    data.Write("assets/Tuning.json", ASSET_TEXT);
    // The inspector is a shared instance, so a selection or edit left by an earlier test is wiped
    // here.
    inspector = Inspector();
}

// Selects the object as a side effect. It throws when nothing fits, because the returned reference
// cannot stand for a missing object.
SceneObject& InspectorTest::Find(const std::string& path) {
    EXPECT_TRUE(inspector.SelectByName(path)) << path;
    auto* object = dynamic_cast<SceneObject*>(inspector.Selected());
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

std::string InspectorTest::ReadData(const std::string& relative) const {
    std::ifstream file(data.File(relative), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

WriteBackResult InspectorTest::EditAndWrite(Object& owner, const std::string& path, void (*change)(InspectedField&)) {
    auto* component = dynamic_cast<Component*>(&owner);
    // The write-back works on the selection, so for a component its scene object is selected
    // instead.
    inspector.Select(component ? static_cast<Object*>(&component->GetSceneObject()) : &owner);
    InspectedField field = FieldAt(owner, path);
    change(field);
    EXPECT_TRUE(inspector.Edit(owner, field)) << path;
    return inspector.WriteSelected();
}

InspectedField FieldAt(Object& owner, const std::string& path) {
    for (const InspectedField& field : InspectFields(owner)) {
        if (field.path == path) return field;
    }
    ADD_FAILURE() << "no field " << path;
    // ADD_FAILURE does not end the test, so the caller still gets a default field.
    return {};
}

} // namespace inspector_test
