// A button's click wired in scene data: the named calls run in order before the code listeners,
// copies call their own targets, and calls that name nothing are dropped with one warning each.
#include "platform/core/Behaviour.h"
#include "platform/core/MethodVisitor.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;
using testing_support::LogCapture;
using testing_support::TempDir;

// Journals its calls so the order across targets shows.
std::vector<std::string> journal;

class ClickJournal : public Behaviour {
    LIFESPAN_TYPE(ClickJournal)
public:
    std::string label;
    void Fields(FieldVisitor& f) override { f("label", label); }
    void Methods(MethodVisitor& m) override {
        m("Open", [this] { journal.push_back(label + ".Open"); });
        m("Close", [this] { journal.push_back(label + ".Close"); });
    }
};
LIFESPAN_REGISTER_COMPONENT(ClickJournal)

class ButtonWiring : public ::testing::Test {
protected:
    ButtonWiring() : resources(data.Path()), canvas(ui.Canvas("Canvas")) { journal.clear(); }

    // A 100 x 100 button at the canvas's lower-left corner with the given "onClick" list, a
    // journal "#a" beside it and a journal "#b" on its child.
    Button& Load(const std::string& onClick) {
        data.Write("scenes/Menu.json", R"({"objects": [{"name": "Menu", "layer": "UI",
          "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                          "sizeDelta": [100, 100]},
                         {"type": "ClickJournal", "id": "a", "label": "a"},
                         {"type": "Image"},
                         {"type": "Button", "onClick": )" + onClick + R"(}],
          "children": [{"name": "Other", "components": [{"type": "ClickJournal", "id": "b", "label": "b"}]}]}]})");
        std::vector<std::unique_ptr<SceneObject>> roots;
        EXPECT_TRUE(SceneLoader::BuildScene(data.File("scenes/Menu.json"), roots, resources)) << log.All();
        SceneObject& menu = ui.world.engine.runtime.Attach(std::move(roots.at(0)), &canvas.GetTransform());
        return *menu.GetComponent<Button>();
    }

    TempDir data;
    Resources resources;
    ui_test::UiWorld ui;
    SceneObject& canvas;
    LogCapture log;
};

TEST_F(ButtonWiring, DataCallsRunInOrderBeforeTheCodeListeners) {
    Button& button = Load(R"([{"target": "#b", "method": "Close"}, {"target": "#a", "method": "Open"}])");
    button.onClick += [] { journal.push_back("code"); };
    ui.Step();
    ui.Click({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Close", "a.Open", "code"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.All();

    button.interactable = false;
    ui.Click({50, 50});
    EXPECT_EQ(journal.size(), 3u) << "a button that is not interactable calls nothing";
}

TEST_F(ButtonWiring, ACopyCallsItsOwnTargets) {
    Button& original = Load(R"([{"target": "#a", "method": "Open"}])");
    ui.Step();
    SceneObject& copy = Instantiate(original.GetSceneObject(), &canvas.GetTransform());
    copy.GetComponent<ClickJournal>()->label = "copy";  // the original "a" still journals as "a"
    copy.GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
    ui.Step();
    ui.Click({250, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"copy.Open"}));
}

TEST_F(ButtonWiring, CallsThatNameNothingAreDroppedWithOneWarningEach) {
    Load(R"([{"target": "#a", "method": "Opne"}, {"target": null, "method": "Open"}, {"target": "#b", "method": "Open"}])");
    ui.Step();
    ui.Click({50, 50});
    ui.Click({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Open", "b.Open"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.All();
    EXPECT_TRUE(log.Contains("\"Opne\" is not a method of ClickJournal")) << log.All();
    EXPECT_TRUE(log.Contains("\"Open\" names no target")) << log.All();
}

} // namespace
