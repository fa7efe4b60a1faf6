/*
 * Checks how a spawner hands controllers to its character templates and then copies them at random
 * places, turns and times. The fixture owns the templates and their controllers, while the copies
 * belong to the active scene and are recognised by their name prefix. Templates have to be in
 * place before the first world step, because the spawner deals with them at its start. Tests then
 * step frame by frame and compare the copies with the templates. Since the draws are random, the
 * runs are long enough for the expected spread to show.
 */
#include "platform/animation/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenery/SPAWNER.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Must match the frame rate of TestWorld's steps, since waits in seconds are worked out from
// counted frames.
constexpr int FRAMES_PER_SECOND = 60;

class Spawning : public ::testing::Test {
protected:
    Spawning() { spawner = spawnerObject.AddComponent<SPAWNER>(); }

    // Gives `to` character templates, each with an animator playing a controller of its own;
    // returns the index of the first of them in `templates` and `own`.
    size_t MakeTemplates(int count, SPAWNER* to = nullptr) {
        to = to ? to : spawner;
        // `templates` and `own` grow together, so one index fits both. Names restart at Character0
        // on each call, so a name's number equals the index only for the first call.
        const size_t first = templates.size();
        for (int i = 0; i < count; ++i) {
            auto character = std::make_unique<SceneObject>("Character" + std::to_string(i));
            own.push_back(std::make_unique<AnimatorController>());
            character->AddComponent<Animator>()->SetController(own.back().get());
            // The raw pointer has to be taken before the move below empties `character`; the
            // object itself stays at the same address.
            to->characters.emplace_back(character.get());
            templates.push_back(std::move(character));
        }
        to->F_anim = &female;
        to->M_anim = &male;
        return first;
    }
    std::vector<SceneObject*> Copies() const {
        std::vector<SceneObject*> copies;
        // The templates are built directly rather than with SceneObject::Create and do not turn up
        // among these roots, so the prefix picks out copies.
        for (const auto& root : SceneManager::GetActiveScene().Roots()) {
            if (root->name.starts_with("Character")) copies.push_back(root.get());
        }
        return copies;
    }
    // Steps `frames` frames and returns the frames (counted from 1) in which a copy was made.
    std::vector<int> SpawnFrames(int frames) {
        std::vector<int> spawnedAt;
        for (int frame = 1; frame <= frames; ++frame) {
            const size_t before = Copies().size();
            world.Step();
            // The sizes are unsigned: a copy leaving the scene during the step would make this
            // wrap to a huge number and fail the check below.
            const size_t made = Copies().size() - before;
            EXPECT_LE(made, 1u) << "one copy at a time, frame " << frame;
            if (made > 0) spawnedAt.push_back(frame);
        }
        return spawnedAt;
    }

    // Declared before `spawnerObject`, whose initialiser creates an object and so needs the world
    // to be up.
    testing_support::TestWorld world;
    AnimatorController female, male;
    std::vector<std::unique_ptr<AnimatorController>> own;
    std::vector<std::unique_ptr<SceneObject>> templates;
    SceneObject& spawnerObject = SceneObject::Create("Spawner");
    SPAWNER* spawner = nullptr;
};

// F: given F_anim; M: given M_anim; -: keeps its own controller.
TEST_F(Spawning, TheFirstHalfGetsTheFemaleControllerAndTheSecondHalfTheMale) {
    struct Case {
        int count;
        const char* expected;
    };
    spawner->SetEnabled(false);  // the fixture's own, with no templates, stays out of this one
    // With half = count / 2, indexes below half get F and those above half but before the last get
    // M. For 10, half is 5: 0 to 4 are F, 5 keeps its own, 6 to 8 are M and 9 keeps its own.
    const Case cases[] = {{10, "FFFFF-MMM-"}, {5, "FF-M-"}, {4, "FF--"}, {3, "F--"}, {2, "F-"}, {1, "-"}};
    for (const Case& c : cases) {
        SPAWNER* crowd = SceneObject::Create("Spawner of " + std::to_string(c.count)).AddComponent<SPAWNER>();
        const size_t first = MakeTemplates(c.count, crowd);
        world.Step();
        std::string got;
        // Earlier cases stay in `templates`, so the loop reads just this case's slice.
        for (size_t k = first; k < first + c.count; ++k) {
            const AnimatorController* controller = templates[k]->GetComponent<Animator>()->Controller();
            got += controller == &female ? 'F' : controller == &male ? 'M' : controller == own[k].get() ? '-' : '?';
        }
        EXPECT_EQ(got, c.expected) << c.count << " templates";
    }
}

TEST_F(Spawning, TheFirstCopyComesOnTheSecondFrameAndTheNextOnesOneToThreeSecondsApart) {
    MakeTemplates(3);
    // With gaps of at most 181 frames, 5400 frames hold at least 30 copies, enough draws for all
    // three waits to be expected.
    const std::vector<int> frames = SpawnFrames(90 * FRAMES_PER_SECOND);
    ASSERT_GE(frames.size(), 20u);
    EXPECT_EQ(frames[0], 2);
    std::set<int> seconds;
    for (size_t i = 1; i < frames.size(); ++i) {
        const int gap = frames[i] - frames[i - 1];
        // A gap of 121 frames is 2 seconds with 1 frame over and passes; 179 leaves 59 over and
        // fails.
        const int whole = gap / FRAMES_PER_SECOND;
        EXPECT_TRUE(whole >= 1 && whole <= 3 && gap % FRAMES_PER_SECOND <= 1)
            << "a gap of " << gap << " frames is not 1, 2 or 3 seconds plus at most a frame";
        seconds.insert(whole);
    }
    EXPECT_EQ(seconds, (std::set<int>{1, 2, 3})) << "the wait is drawn anew each time";
}

TEST_F(Spawning, CopiesStandOnTheRightAxisTurnedAboutTheSpawnersOwnVerticalWithinTheDeviation) {
    Transform& at = spawnerObject.GetTransform();
    at.SetLocalPosition({3, 0, 5});
    at.SetLocalRotation(Quaternion::Euler(0, 90, 20));  // tilted, so its vertical is not the world's
    MakeTemplates(4);
    for (float deviation : {0.0f, 30.0f}) {
        spawner->deviation = deviation;
        SpawnFrames(60 * FRAMES_PER_SECOND);
        const std::vector<SceneObject*> copies = Copies();
        ASSERT_GE(copies.size(), 15u);
        // The starting values are the opposite ends of the allowed range, so the copies pull them
        // inwards to the real extremes.
        float lowest = 1, highest = -1, widestTurn = 0;
        for (SceneObject* copy : copies) {
            const Vector3 offset = copy->GetTransform().Position() - at.Position();
            const float along = Vector3::Dot(offset, at.Right());
            // The right axis has length one, so the cross product's magnitude is the distance from
            // that axis.
            EXPECT_LT(Vector3::Cross(offset, at.Right()).Magnitude(), 1e-4f) << "on the right axis";
            EXPECT_LE(std::fabs(along), 1 + 1e-5f) << "within one unit";
            lowest = std::min(lowest, along);
            highest = std::max(highest, along);
            const float turn = Quaternion::Angle(copy->GetTransform().Rotation(), at.Rotation());
            EXPECT_LE(turn, deviation + 0.05f) << "deviation " << deviation;
            // The angle alone would also accept a turn about the world's vertical; with the
            // spawner tilted, that would move the copy's up axis.
            EXPECT_LT((copy->GetTransform().Up() - at.Up()).Magnitude(), 1e-4f) << "turned about its own vertical";
            EXPECT_EQ(copy->Parent(), nullptr);
            widestTurn = std::max(widestTurn, turn);
            Destroy(copy);
        }
        EXPECT_LT(lowest, -0.5f);
        EXPECT_GT(highest, 0.5f);
        if (deviation > 0) {
            EXPECT_GT(widestTurn, deviation / 2) << "turns spread over the deviation";
        }
        // Lets a frame pass after the clearing, so that the next SpawnFrames does not count while
        // copies are leaving.
        world.Step();
    }
}

TEST_F(Spawning, EveryTemplateButTheLastIsCopiedWithTheControllerItWasGiven) {
    MakeTemplates(10);
    // 9000 frames give at least 50 copies, so that nine names can all be expected to be drawn.
    SpawnFrames(150 * FRAMES_PER_SECOND);
    std::set<std::string> names;
    for (SceneObject* copy : Copies()) {
        names.insert(copy->name);
        const int index = std::stoi(copy->name.substr(std::string("Character").size()));
        EXPECT_EQ(copy->GetComponent<Animator>()->Controller(), templates[index]->GetComponent<Animator>()->Controller());
    }
    EXPECT_EQ(names.count("Character9"), 0u) << "the last template is never copied";
    EXPECT_EQ(names.size(), 9u) << "every other one is";
}

TEST_F(Spawning, ASingleTemplateIsCopiedAndAnEmptyListCopiesNothingWithAWarning) {
    MakeTemplates(1);
    // Copies on frame 2 and by frame 183 make at least two within these 300 frames.
    const size_t spawns = SpawnFrames(5 * FRAMES_PER_SECOND).size();
    EXPECT_EQ(Copies().size(), spawns);
    EXPECT_GE(spawns, 2u) << "the draw over [0, 0) gives 0: the only template is copied";

    testing_support::LogCapture log;
    SPAWNER* empty = SceneObject::Create("Empty spawner").AddComponent<SPAWNER>();
    // With the fixture's spawner off, a new copy could come only from the empty one.
    spawner->SetEnabled(false);
    const size_t before = Copies().size();
    SpawnFrames(5 * FRAMES_PER_SECOND);
    EXPECT_EQ(Copies().size(), before);
    EXPECT_TRUE(log.Contains("\"characters\" is empty")) << log.All();
    EXPECT_TRUE(empty->Enabled());
}

TEST_F(Spawning, ATemplateWithoutAnAnimatorIsReportedAndLeftAsItIs) {
    MakeTemplates(3);
    SceneObject bare("Character bare");
    // With three templates, index 0 is the one due for F_anim, so the spawner has to look for its
    // Animator.
    spawner->characters[0] = &bare;
    testing_support::LogCapture log;
    SpawnFrames(10 * FRAMES_PER_SECOND);
    EXPECT_TRUE(log.Contains("character 0 is missing or has no Animator")) << log.All();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "reported once, at start";
    EXPECT_EQ(bare.GetComponent<Animator>(), nullptr);
    EXPECT_GE(Copies().size(), 3u) << "the spawner goes on";
}

} // namespace
