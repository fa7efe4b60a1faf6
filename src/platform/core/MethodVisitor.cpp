/*
 * Looks up a component's named call by passing a MethodFinder through its Methods list. HasMethod
 * and InvokeMethod differ only in whether the match is run.
 */
#include "platform/core/MethodVisitor.h"

#include "platform/core/Component.h"

namespace platform {

namespace {

class MethodFinder final : public MethodVisitor {
public:
    MethodFinder(std::string_view wanted, bool run) : wanted(wanted), run(run) {}

    void Visit(const char* name, const std::function<void()>& call) override {
        // Compares text, not pointers. The first match wins, so a duplicate name is ignored.
        if (found || wanted != name) return;
        found = true;
        // The call runs while Methods is still listing.
        if (run) call();
    }

    bool found = false;

private:
    std::string_view wanted;
    bool run;
};

bool FindMethod(Component& target, std::string_view name, bool run) {
    MethodFinder finder(name, run);
    target.Methods(finder);
    return finder.found;
}

} // namespace

bool HasMethod(Component& target, std::string_view name) { return FindMethod(target, name, false); }

bool InvokeMethod(Component& target, std::string_view name) { return FindMethod(target, name, true); }

} // namespace platform
