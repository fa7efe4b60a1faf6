#pragma once
// Root passes every permission check by two capabilities. While one of these lives, this thread
// gives them up (and so do threads it starts, such as the preference store's writer): a
// read-only folder then refuses root as it refuses anyone. Nothing changes for other users.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace testing_support {

class PermissionChecksApply {
public:
    PermissionChecksApply() {
        if (!Capabilities(SYS_capget, saved_)) return;
        Sets dropped;
        std::copy(std::begin(saved_), std::end(saved_), std::begin(dropped));
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = Capabilities(SYS_capset, dropped);
    }
    ~PermissionChecksApply() {
        if (dropped_) Capabilities(SYS_capset, saved_);
    }
    PermissionChecksApply(const PermissionChecksApply&) = delete;
    PermissionChecksApply& operator=(const PermissionChecksApply&) = delete;

private:
    using Sets = __user_cap_data_struct[_LINUX_CAPABILITY_U32S_3];
    static bool Capabilities(long call, Sets& sets) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(call, &header, sets) == 0;
    }
    Sets saved_{};
    bool dropped_ = false;
};

} // namespace testing_support
