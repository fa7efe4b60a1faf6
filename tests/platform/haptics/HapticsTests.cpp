/*
 * Checks the pulse patterns behind the haptic types and the devices that log or record them. The
 * pattern tests read Haptics::PatternOf directly, while the device tests call Pulse and then look
 * at what reached the log or the recorded list. The last test goes through
 * HapticsDevice::Current(), whose answer depends on which engine exists and which backend it
 * holds, so the order of its steps matters.
 */
#include "platform/haptics/HapticsDevice.h"
#include "platform/haptics/LoggingHaptics.h"
#include "platform/haptics/NoHaptics.h"
#include "platform/haptics/RecordingHaptics.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// None has to stay last: the logging test expects one line fewer than this list has entries and
// pairs line i with entry i. LightImpact's index of 4 is used there too.
const std::vector<HapticType> ALL_TYPES{HapticType::Selection,   HapticType::Success,      HapticType::Warning,
                                        HapticType::Failure,     HapticType::LightImpact,  HapticType::MediumImpact,
                                        HapticType::HeavyImpact, HapticType::RigidImpact,  HapticType::SoftImpact,
                                        HapticType::None};

// Sums the time spent vibrating and leaves out pauseAfter, so a gap between pulses does not make a
// pattern count as longer. An empty pattern gives 0.
int TotalMilliseconds(HapticType type) {
    int total = 0;
    for (const HapticPulse& pulse : Haptics::PatternOf(type)) total += pulse.milliseconds;
    return total;
}

TEST(HapticType, NamesAndValuesAreTheOnesDataUses) {
    // Vector equality compares order as well, so the enum's name list must run from 0 to 9 in this
    // sequence.
    const std::vector<std::pair<std::string, int>> expected{
        {"Selection", 0},   {"Success", 1},     {"Warning", 2},     {"Failure", 3},    {"LightImpact", 4},
        {"MediumImpact", 5}, {"HeavyImpact", 6}, {"RigidImpact", 7}, {"SoftImpact", 8}, {"None", 9}};
    std::vector<std::pair<std::string, int>> names;
    for (const EnumName& entry : *EnumNames<HapticType>::Get()) names.emplace_back(entry.name, entry.value);
    EXPECT_EQ(names, expected);
    for (const auto& [name, value] : expected) EXPECT_EQ(HapticTypeName(static_cast<HapticType>(value)), name);
}

TEST(HapticPatterns, EveryTypeButNoneHasPulsesOfSensibleStrengthAndLength) {
    for (HapticType type : ALL_TYPES) {
        const auto pattern = Haptics::PatternOf(type);
        EXPECT_EQ(pattern.empty(), type == HapticType::None) << HapticTypeName(type);
        for (const HapticPulse& pulse : pattern) {
            EXPECT_GT(pulse.strength, 0.0f) << HapticTypeName(type);
            EXPECT_LE(pulse.strength, 1.0f) << HapticTypeName(type);
            EXPECT_GT(pulse.milliseconds, 0) << HapticTypeName(type);
            EXPECT_LE(pulse.milliseconds + pulse.pauseAfter, 200) << "a pulse, not a buzz: " << HapticTypeName(type);
        }
    }
}

TEST(HapticPatterns, ImpactsGrowFromLightToHeavyAndNotificationsArePatterns) {
    // Reads the first pulse, so the type must have a non-empty pattern; None or an unknown value
    // would index past the end.
    auto strength = [](HapticType t) { return Haptics::PatternOf(t)[0].strength; };
    EXPECT_LT(strength(HapticType::LightImpact), strength(HapticType::MediumImpact));
    EXPECT_LT(strength(HapticType::MediumImpact), strength(HapticType::HeavyImpact));
    EXPECT_LT(TotalMilliseconds(HapticType::LightImpact), TotalMilliseconds(HapticType::MediumImpact));
    EXPECT_LT(TotalMilliseconds(HapticType::MediumImpact), TotalMilliseconds(HapticType::HeavyImpact));
    EXPECT_LT(TotalMilliseconds(HapticType::RigidImpact), TotalMilliseconds(HapticType::SoftImpact));
    EXPECT_GT(strength(HapticType::RigidImpact), strength(HapticType::SoftImpact));
    for (HapticType type : {HapticType::Success, HapticType::Warning, HapticType::Failure}) {
        EXPECT_GE(Haptics::PatternOf(type).size(), 2u) << HapticTypeName(type);
    }
    // 42 names no type, and its pattern is empty, just as None's is.
    EXPECT_EQ(Haptics::PatternOf(static_cast<HapticType>(42)).size(), 0u);
}

TEST(RecordingHaptics, RecordsEachPulseSentInOrderAndNeverNone) {
    testing_support::LogCapture log;
    RecordingHaptics haptics;
    for (HapticType type : {HapticType::Success, HapticType::None, HapticType::HeavyImpact, HapticType::Success}) haptics.Pulse(type);
    // Three of the five calls are recorded. None is dropped without a warning, whereas 42 is
    // dropped with the one warning counted below.
    haptics.Pulse(static_cast<HapticType>(42));
    EXPECT_EQ(haptics.pulses, (std::vector<HapticType>{HapticType::Success, HapticType::HeavyImpact, HapticType::Success}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "an unknown type is reported: " << log.All();
    EXPECT_TRUE(haptics.HasVibrator());
    haptics.hasVibrator = false;
    EXPECT_FALSE(haptics.HasVibrator());
}

TEST(LoggingHaptics, WritesOneDeveloperLineNamingEachPulsesType) {
    testing_support::LogCapture log;
    LoggingHaptics haptics;
    EXPECT_TRUE(haptics.HasVibrator());
    for (HapticType type : ALL_TYPES) haptics.Pulse(type);
    ASSERT_EQ(log.lines.size(), ALL_TYPES.size() - 1) << "None sends nothing: " << log.All();
    for (size_t i = 0; i + 1 < ALL_TYPES.size(); ++i) {
        EXPECT_EQ(log.lines[i].first, LogLevel::Info);
        // rfind with start position 0 can match only at the beginning, so a result of 0 means the
        // line starts with this prefix.
        EXPECT_EQ(log.lines[i].second.rfind("haptics: " + std::string(HapticTypeName(ALL_TYPES[i])) + " (", 0), 0u)
            << log.lines[i].second;
    }
    EXPECT_EQ(log.lines[4].second, "haptics: LightImpact (1 pulse, 20 ms)");
}

TEST(HapticsDevice, CurrentIsTheNewestEnginesBackendAndNoHapticsWithoutOne) {
    // Has to run before the TestWorld exists, since this is the case with no engine to ask.
    EXPECT_FALSE(HapticsDevice::Current().HasVibrator());
    testing_support::TestWorld world;
    EXPECT_NE(dynamic_cast<NoHaptics*>(&HapticsDevice::Current()), nullptr) << "the engine starts without a vibrator";
    RecordingHaptics& recording = world.RecordHaptics();
    HapticsDevice::Current().Pulse(HapticType::Selection);
    EXPECT_EQ(recording.pulses, std::vector<HapticType>{HapticType::Selection});
    // A null backend leaves Current() usable: it answers as a device without a vibrator.
    world.engine.SetHaptics(nullptr);
    EXPECT_FALSE(HapticsDevice::Current().HasVibrator());
}

} // namespace
