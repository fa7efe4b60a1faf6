/*
 * Indexes view templates by class at start-up and copies one on request. Initialize loads the
 * settings asset and passes its non-null entries to Register; ShowViewOfClass then looks the class
 * up in catalogue, instantiates the template and announces the copy. Without the asset the
 * catalogue stays empty, so a request ends in the error log and nullptr.
 */
#include "modules/ui/UIViewController.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Resources.h"

namespace KorvelModules::UI {

LIFESPAN_REGISTER_COMPONENT(UIViewController)

UIViewController* UIViewController::Create() {
    auto* controller = platform::SceneObject::Create("UIViewController").AddComponent<UIViewController>();
    controller->Initialize();
    return controller;
}

void UIViewController::Initialize() {
    platform::DontDestroyOnLoad(GetSceneObject());
    instance = this;
    SetUIViewSettings(platform::Resources::Current().Load<UIViewSettings>("UIViewSettings"));
    UIViewSettings* settings = GetUIViewSettings();
    if (!settings) {
        platform::Log::Warning("UIViewController: no UIViewSettings data asset (data/assets/UIViewSettings.json); no view can be shown");
        return;
    }
    for (const platform::Ref<UIView>& entry : settings->uiViews) {
        if (UIView* view = entry.Get()) Register(*view);
    }
}

void UIViewController::Register(UIView& view) {
    // UIView is polymorphic, so typeid of the reference yields the concrete class, the same key
    // that ShowView builds from typeid(T).
    const std::type_index viewClass(typeid(view));
    if (!catalogue.emplace(viewClass, &view).second) {
        platform::Log::Warning("UIViewSettings lists a second template (\"" + view.GetSceneObject().name +
                               "\") for the view class " + view.Type().name + "; the first one is kept");
    }
}

UIView* UIViewController::ShowViewOfClass(std::type_index viewClass, bool animated, float animationTime) {
    auto found = catalogue.find(viewClass);
    // A class that was never registered and a template Ref that has become empty both end as null
    // here.
    UIView* original = found == catalogue.end() ? nullptr : found->second.Get();
    if (!original) {
        platform::Log::Error(MISSING_VIEW_MESSAGE);
        return nullptr;
    }
    platform::SceneObject& copy = platform::Instantiate(original->GetSceneObject());
    UIView* view = copy.GetComponent<UIView>();
    // Without animated, nothing here touches the copy's alpha or input flags; the listeners are
    // told in either case.
    if (animated) view->showView(animationTime);
    OnViewLoad.Invoke(view);
    return view;
}

} // namespace KorvelModules::UI
