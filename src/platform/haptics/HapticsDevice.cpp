/*
 * Keeps the live devices as a chain through their previous pointers, with the newest at its head.
 */
#include "platform/haptics/HapticsDevice.h"

#include "platform/haptics/NoHaptics.h"

namespace platform {
namespace {

HapticsDevice* current = nullptr;

} // namespace

HapticsDevice::HapticsDevice(std::unique_ptr<Haptics> initial) : previous(current) {
    SetBackend(std::move(initial));
    current = this;
}

// This relies on devices ending in reverse order of creation, as nested scopes do.
HapticsDevice::~HapticsDevice() { current = previous; }

Haptics& HapticsDevice::Current() {
    static NoHaptics none;
    return current ? current->Backend() : none;
}

void HapticsDevice::SetBackend(std::unique_ptr<Haptics> replacement) {
    backend = replacement ? std::move(replacement) : std::make_unique<NoHaptics>();
}

} // namespace platform
