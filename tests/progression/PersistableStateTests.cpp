/*
 * Follows a saved progress record through restarts: a test puts text into the preferences file or
 * saves through the controller, starts again on the same file, and reads the record that was
 * loaded. A restart replaces the store and runs the controller's creation again, so the checks
 * show what came back through the file. Readable values are taken as they are, while unreadable
 * text gives a fresh record and is kept under a second key.
 */
#include "platform/prefs/Prefs.h"
#include "progression/PersistableStateController.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using platform::Prefs;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

class SavedProgress : public ::testing::Test {
protected:
    // A fresh process: a store on the same file and a controller that loads from it.
    PersistableState& Restart() {
        // The old store goes before the new one is built; assigning make_unique alone would
        // construct the second store while the first still existed. Create() is passed no store,
        // so the new one is set up ahead of it.
        prefs.reset();
        prefs = std::make_unique<Prefs>(folder.File("prefs.json"));
        PersistableStateController::Create();
        return *PersistableState::Instance();
    }
    // Written before the next start, with the last one's store gone, as between two processes.
    void Store(const std::string& text) {
        prefs.reset();
        // The temporary store ends with this statement, so the text has to be in the file by then
        // for the next Restart() to find it.
        Prefs(folder.File("prefs.json")).SetString(PersistableStateController::PERSISTABLE_STATE_KEY, text);
    }
    // Declared before `prefs`, so the store is destroyed first and the folder outlives it.
    TempDir folder;
    std::unique_ptr<Prefs> prefs;
};

TEST_F(SavedProgress, FirstStartIsAFreshRecord) {
    PersistableState& state = Restart();
    EXPECT_EQ(&state, &PersistableStateController::Instance()->State());
    EXPECT_EQ(state.currency, 0);
    EXPECT_EQ(state.strengthUpgradeLevelIndex + state.speedUpgradeLevelIndex + state.earningsUpgradeLevelIndex, 0);
    EXPECT_EQ(state.bestPosition, -1);
    EXPECT_EQ(state.totalNumberOfThrows, 0);
    EXPECT_FALSE(prefs->HasKey(PersistableStateController::PERSISTABLE_STATE_KEY)) << "loading writes nothing";
}

TEST_F(SavedProgress, SaveWritesTheFieldsInOrderAndARestartReadsThemBack) {
    PersistableState& state = Restart();
    state.currency = 1234;
    state.strengthUpgradeLevelIndex = 3;
    state.speedUpgradeLevelIndex = 2;
    state.earningsUpgradeLevelIndex = 1;
    state.bestPosition = 812.5f;
    state.totalNumberOfThrows = 9;
    PersistableStateController::Instance()->Save();
    // The whole string is compared, so renaming or reordering a field, or writing 812.5 another
    // way, fails here.
    EXPECT_EQ(prefs->GetString(PersistableStateController::PERSISTABLE_STATE_KEY),
              "{\"currency\":1234,\"strengthUpgradeLevelIndex\":3,\"speedUpgradeLevelIndex\":2,"
              "\"earningsUpgradeLevelIndex\":1,\"bestPosition\":812.5,\"totalNumberOfThrows\":9}");
    PersistableState& again = Restart();
    EXPECT_EQ(again.currency, 1234);
    EXPECT_EQ(again.strengthUpgradeLevelIndex, 3);
    EXPECT_EQ(again.speedUpgradeLevelIndex, 2);
    EXPECT_EQ(again.earningsUpgradeLevelIndex, 1);
    EXPECT_EQ(again.bestPosition, 812.5f);
    EXPECT_EQ(again.totalNumberOfThrows, 9);
}

TEST_F(SavedProgress, MissingKeysKeepFreshValuesAndUnknownKeysAreIgnored) {
    Store("{\"currency\":-40,\"speedUpgradeLevelIndex\":99,\"somethingElse\":[1,2],\"totalNumberOfThrows\":2}");
    PersistableState& state = Restart();
    EXPECT_EQ(state.currency, -40) << "values are taken as they are";
    EXPECT_EQ(state.speedUpgradeLevelIndex, 99);
    EXPECT_EQ(state.bestPosition, -1) << "a missing best reads as none, not 0";
    EXPECT_EQ(state.totalNumberOfThrows, 2);
}

// Good fields before the bad one are not kept either: half a record is no one's progress.
TEST_F(SavedProgress, AnUnreadableTextStartsAfreshAndIsKeptAside) {
    // The limits are crossed narrowly and widely: 2147483648 is one above the largest 32-bit int,
    // and 1e39 is beyond the largest float, about 3.4e38. In the last text four good fields come
    // before the bad one, and all of them must still read as fresh.
    for (const std::string bad : {"not json at all", "[1, 2]", "{\"currency\":\"lots\"}", "{\"currency\":1.5}",
                                  "{\"bestPosition\":\"far\"}", "{\"currency\":12",
                                  // out of range, once wrapped: 1e12 loaded as -727379968
                                  "{\"currency\":1000000000000}", "{\"totalNumberOfThrows\":2147483648}", "{\"bestPosition\":1e39}",
                                  "{\"currency\":12,\"strengthUpgradeLevelIndex\":3,\"speedUpgradeLevelIndex\":2,"
                                  "\"earningsUpgradeLevelIndex\":1,\"bestPosition\":\"far\",\"totalNumberOfThrows\":4}"}) {
        Store(bad);
        // A new capture for each text, so a message from an earlier round cannot satisfy the check
        // below.
        LogCapture log;
        PersistableState& state = Restart();
        EXPECT_EQ(state.currency, 0) << bad;
        EXPECT_EQ(state.strengthUpgradeLevelIndex + state.speedUpgradeLevelIndex + state.earningsUpgradeLevelIndex, 0) << bad;
        EXPECT_EQ(state.bestPosition, -1) << bad;
        EXPECT_EQ(state.totalNumberOfThrows, 0) << bad;
        EXPECT_EQ(prefs->GetString(PersistableStateController::UNREADABLE_STATE_KEY), bad);
        EXPECT_TRUE(log.Contains("could not be read")) << bad;
    }
}

TEST_F(SavedProgress, DeletingTheKeyMakesTheNextStartAFirstStart) {
    PersistableState& state = Restart();
    state.currency = 77;
    PersistableStateController::Instance()->Save();
    prefs->DeleteKey(PersistableStateController::PERSISTABLE_STATE_KEY);
    // The record in memory was last set to 77, so this also shows that a restart does not write it
    // back under the deleted key.
    EXPECT_EQ(Restart().currency, 0);
}

} // namespace
