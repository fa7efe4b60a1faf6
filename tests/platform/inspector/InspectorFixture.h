#pragma once
// A small data folder for the inspector's tests: a scene with a plain tree, an instance of a
// template that the scene adds a component to, the template itself and an asset, written in
// the hand-formatted style of the game's data files.
#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"
#include "platform/inspector/Inspector.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace inspector_test {

enum class Gait { Walk = 0, Run = 4 };

} // namespace inspector_test

template <>
struct platform::EnumNames<inspector_test::Gait> {
    static const std::vector<platform::EnumName>* Get() {
        static const std::vector<platform::EnumName> names{{"Walk", 0}, {"Run", 4}};
        return &names;
    }
};

namespace inspector_test {

struct Limits {
    int level = 1;
    float factor = 0.5f;
    void Fields(platform::FieldVisitor& f) {
        f("level", level);
        f("factor", factor);
    }
};

class InspectorProbe : public platform::Behaviour {
    LIFESPAN_TYPE(InspectorProbe)
public:
    float speed = 1;
    int count = 0;
    bool flag = false;
    uint8_t small = 0;
    platform::Color tint = platform::Color::White();
    platform::Vector3 offset;
    Gait gait = Gait::Walk;
    std::string label = "start";
    Limits limits;
    std::vector<float> weights{1, 2};
    void Fields(platform::FieldVisitor& f) override;
};

class InspectorExtra : public platform::Behaviour {
    LIFESPAN_TYPE(InspectorExtra)
public:
    float gain = 1;
    void Fields(platform::FieldVisitor& f) override { f("gain", gain); }
};

class InspectorTuning : public platform::Asset {
    LIFESPAN_TYPE(InspectorTuning)
public:
    Limits stats;
    std::string note;
    void Fields(platform::FieldVisitor& f) override {
        f("stats", stats);
        f("note", note);
    }
};

extern const char* const TEMPLATE_TEXT;  // templates/Probe.json
extern const char* const ASSET_TEXT;     // assets/Tuning.json

// The folder, a world started on its scene, and an inspector with nothing selected.
class InspectorTest : public ::testing::Test {
protected:
    InspectorTest();
    void SetUp() override { world = std::make_unique<testing_support::TestWorld>(data.Path()); ASSERT_TRUE(world->engine.StartScene(0)); }
    void TearDown() override { inspector = platform::Inspector(); }

    platform::SceneObject& Find(const std::string& path);
    std::string ReadData(const std::string& relative) const;
    // Selects `owner`'s object (or the asset), edits the field at `path` with `change` and
    // writes back.
    platform::WriteBackResult EditAndWrite(platform::Object& owner, const std::string& path,
                                           void (*change)(platform::InspectedField&));

    testing_support::LogCapture log;
    testing_support::TempDir data;
    std::unique_ptr<testing_support::TestWorld> world;
    platform::Inspector& inspector = platform::Inspector::Instance();
};

platform::InspectedField FieldAt(platform::Object& owner, const std::string& path);

} // namespace inspector_test
