#pragma once
// The process-wide service that turns a view class into a live screen. At start-up it reads the
// "UIViewSettings" catalogue and indexes its templates by the exact class of their UIView; on
// request it copies the template of that class to the root of the current scene, optionally
// fades it in, tells OnViewLoad's listeners, and returns the copy. It keeps no record of open
// views and never closes one.
//
//   UIViewController::Create();                                      // once, at start-up
//   auto* view = UIViewController::Instance()->ShowView<LevelView>(false, 0.5f);
//
// A class without a template (or a base class of one) finds nothing: the error log says so and
// the result is nullptr.
#include "modules/ui/UIView.h"
#include "modules/ui/UIViewSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <map>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace KorvelModules::UI {

class UIViewController final : public platform::Behaviour {
    LIFESPAN_TYPE(UIViewController)
public:
    static constexpr const char* MISSING_VIEW_MESSAGE = "View doesn't exist in UIViewSettings list of available views!";

    // A new persistent object "UIViewController" with an initialised controller; the newest is Instance.
    static UIViewController* Create();
    static UIViewController* Instance() { return instance.Get(); }

    // A new copy of the template registered for exactly T, or nullptr; animationTime in seconds.
    template <class T>
    T* ShowView(bool animated, float animationTime) {
        static_assert(std::is_base_of_v<UIView, T>, "ShowView shows UIView classes");
        return dynamic_cast<T*>(ShowViewOfClass(typeid(T), animated, animationTime));
    }

    // Raised with every new view, after its fade-in has started and before ShowView returns.
    platform::Event<void(UIView*)> OnViewLoad;

private:
    void Initialize();
    UIView* ShowViewOfClass(std::type_index viewClass, bool animated, float animationTime);
    void Register(UIView& view);
    UIViewSettings* GetUIViewSettings() const { return uiViewSettings.Get(); }
    void SetUIViewSettings(UIViewSettings* settings) { uiViewSettings = settings; }

    platform::Ref<UIViewSettings> uiViewSettings;
    std::map<std::type_index, platform::Ref<UIView>> catalogue;
    static inline platform::Ref<UIViewController> instance;
};

} // namespace KorvelModules::UI
