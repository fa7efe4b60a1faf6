/*
 * Maps each haptic type to a fixed pattern and a name, both looked up by the enum's number. Pulse
 * screens the type and fetches its pattern, then hands it to the backend's Send, so backends see
 * neither unknown types nor empty patterns.
 */
#include "platform/haptics/Haptics.h"

#include "platform/core/Log.h"

#include <array>

namespace platform {
namespace {

constexpr HapticPulse SELECTION[] = {{0.25f, 10, 0}};
// Each entry is strength, length and rest: 30 ms on, 60 ms off, then 40 ms on, 130 ms in all.
constexpr HapticPulse SUCCESS[] = {{0.5f, 30, 60}, {0.8f, 40, 0}};
constexpr HapticPulse WARNING[] = {{0.7f, 40, 80}, {0.7f, 40, 0}};
constexpr HapticPulse FAILURE[] = {{0.8f, 40, 50}, {0.8f, 40, 50}, {1.0f, 60, 0}};
constexpr HapticPulse LIGHT[] = {{0.3f, 20, 0}};
constexpr HapticPulse MEDIUM[] = {{0.55f, 35, 0}};
constexpr HapticPulse HEAVY[] = {{0.9f, 55, 0}};
constexpr HapticPulse RIGID[] = {{1.0f, 15, 0}};   // short and hard
constexpr HapticPulse SOFT[] = {{0.4f, 45, 0}};    // long and gentle

// Indexed by the type's value; None (9) has no pattern.
const std::array<std::span<const HapticPulse>, 9> PATTERNS = {SELECTION, SUCCESS, WARNING, FAILURE, LIGHT,
                                                              MEDIUM,    HEAVY,   RIGID,   SOFT};

// A function's static, so that data loaded from other static initialisers finds the names.
const std::vector<EnumName>& Names() {
    // HapticTypeName uses the value as the index, so the order here has to follow the enum without
    // gaps.
    static const std::vector<EnumName> names = {{"Selection", 0},   {"Success", 1},     {"Warning", 2},
                                                {"Failure", 3},     {"LightImpact", 4}, {"MediumImpact", 5},
                                                {"HeavyImpact", 6}, {"RigidImpact", 7}, {"SoftImpact", 8},
                                                {"None", 9}};
    return names;
}

// None counts as known, so the range is 0 to 9, one wider than that of PATTERNS.
bool IsKnown(HapticType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(HapticType::None); }

} // namespace

const std::vector<EnumName>* EnumNames<HapticType>::Get() { return &Names(); }

std::string_view HapticTypeName(HapticType type) { return IsKnown(type) ? Names()[static_cast<size_t>(type)].name : "None"; }

std::span<const HapticPulse> Haptics::PatternOf(HapticType type) {
    const int index = static_cast<int>(type);
    // The cast to int lets a negative value be caught before it becomes an index; 9 and above give
    // an empty span.
    return index >= 0 && index < static_cast<int>(PATTERNS.size()) ? PATTERNS[static_cast<size_t>(index)] : std::span<const HapticPulse>{};
}

void Haptics::Pulse(HapticType type) {
    if (!IsKnown(type)) {
        Log::Warning("haptics: no pulse type " + std::to_string(static_cast<int>(type)) + "; nothing is sent");
        return;
    }
    std::span<const HapticPulse> pattern = PatternOf(type);
    // None ends here silently, while a value such as 12 has already been warned about.
    if (!pattern.empty()) Send(type, pattern);
}

} // namespace platform
