/*
 * Runs whole frames with TestWorld::Step and checks when a requested scene load takes effect. The
 * fixture writes a build list of two scenes, each with one object whose Recorder component notes
 * its callbacks in the shared Journal, so the order of events can be compared as a list of texts.
 * The journal outlives a test and is therefore cleared before each one. The last test needs its
 * own data folder, because it checks the warnings given while the world is being built.
 */
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/Recorder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::Journal;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

class SceneLoads : public ::testing::Test {
protected:
    // MakeData is static because it runs while the fixture is still being constructed; the files
    // must exist before the world reads its data folder.
    SceneLoads() : world(MakeData()) {}
    static std::string MakeData() {
        // One folder serves the whole test process; later tests write the same texts into it
        // again.
        static TempDir data;
        data.Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
        data.Write("scenes/First.json", R"({"objects": [{"name": "one", "components": [{"type": "Recorder"}]}]})");
        data.Write("scenes/Second.json", R"({"objects": [{"name": "two", "components": [{"type": "Recorder"}]}]})");
        return data.Path();
    }
    void SetUp() override { Journal().clear(); }
    testing_support::TestWorld world;
};

TEST_F(SceneLoads, ALoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    ASSERT_TRUE(world.engine.StartScene(0));
    SceneObject& service = SceneObject::Create("service");
    service.AddComponent<testing_support::Recorder>();
    DontDestroyOnLoad(service);
    Ref<SceneObject> one(world.engine.runtime.ActiveScene().Find("one"));
    std::vector<std::string> loaded;
    // Joins the scene's name to the newest journal entry at the moment of the notice, which shows
    // what had already run by then.
    SceneManager::SceneLoaded() += [&](Scene& scene) { loaded.push_back(scene.Name() + ":" + Journal().back()); };
    world.Step();
    Journal().clear();
    SceneManager::LoadScene("Second");
    EXPECT_TRUE(one) << "nothing is destroyed before the end of the frame";
    world.Step();
    EXPECT_FALSE(one);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second:OnEnable:two"})) << "the new scene is awake before the notice";
    EXPECT_NE(world.engine.runtime.PersistentScene().Find("service"), nullptr);
    world.Step();
    // The journal was cleared after the first frame, so it holds two. In the first, both old
    // objects still update before "one" is torn down and "two" wakes; "two" gets its Start and
    // first Update only in the second.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update:one", "Update:service", "OnDisable:one", "OnDestroy:one",
                                                   "Awake:two", "OnEnable:two", "Start:two", "Update:service", "Update:two"}));
}

TEST_F(SceneLoads, ReloadingByIndexMakesFreshObjects) {
    ASSERT_TRUE(world.engine.StartScene(0));
    SceneObject* before = SceneManager::GetActiveScene().Find("one");
    Ref<SceneObject> old(before);
    SceneManager::LoadScene(SceneManager::GetActiveScene().Name());
    // From here the raw pointer "before" dangles, so the old object is asked after through the Ref
    // alone.
    world.Step();
    EXPECT_FALSE(old);
    EXPECT_NE(SceneManager::GetActiveScene().Find("one"), nullptr);
}

TEST_F(SceneLoads, UnknownScenesAreRefusedWithAMessage) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene(5));
    EXPECT_FALSE(SceneManager::LoadScene("Third"));
    EXPECT_TRUE(log.Contains("no scene has build index 5"));
    EXPECT_TRUE(log.Contains("no scene is named \"Third\""));
}

} // namespace

// A scene list that repeats its first scene once made the boot scene load itself every frame.
TEST(SceneList, RepeatedAndUnsafeNamesAreLeftOutWithOneWarningEach) {
    TempDir data;
    data.Write("scenes/build.json", R"({"scenes": ["First", "First", "../../outside/X", 7, "", "Second"]})");
    LogCapture log;
    testing_support::TestWorld world(data.Path());
    EXPECT_EQ(world.engine.runtime.buildScenes, (std::vector<std::string>{"First", "Second"}));
    // One warning each for the second "First", the path, the number 7 and the empty name.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << log.All();
    EXPECT_TRUE(log.Contains(data.File("scenes/build.json") + ": scenes[1]: \"First\" is listed already")) << log.All();
    EXPECT_TRUE(log.Contains("scenes[2]: expected a scene name")) << log.All();
}
