#pragma once
// Named calls that a component offers to scene data, listed once per type:
//
//   void DropDownMenu::Methods(platform::MethodVisitor& m) {
//       m("openCollapseMenu", [this] { openCollapseMenu(); });
//   }
//
// A button in a data file names a component and one of these to run on click, so menus are wired
// without code of their own.
#include <functional>
#include <string_view>

namespace platform {

class Component;

class MethodVisitor {
public:
    virtual ~MethodVisitor() = default;
    virtual void Visit(const char* name, const std::function<void()>& call) = 0;

    void operator()(const char* name, const std::function<void()>& call) { Visit(name, call); }
};

bool HasMethod(Component& target, std::string_view name);
// Runs the named call; false when the component offers none of that name.
bool InvokeMethod(Component& target, std::string_view name);

} // namespace platform
