#pragma once
// Services that live on a copy of a template resource of their own name: copies the template at
// the root of the scene and returns its T. A missing template (bad data) gets one message and an
// empty object carrying a fresh T, so start-up goes on.
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Instantiate.h"
#include "platform/data/Resources.h"

#include <string>

namespace KorvelModules {

template <class T>
T* CopyServiceTemplate(const std::string& templateName) {
    if (auto* original = platform::Resources::Current().Load<platform::SceneObject>(templateName)) {
        platform::SceneObject& copy = platform::Instantiate(*original);
        if (T* service = copy.GetComponent<T>()) return service;
        platform::Log::Warning("template \"" + templateName + "\" carries no " + T::StaticType().name + "; one is added");
        return copy.AddComponent<T>();
    }
    return platform::SceneObject::Create(templateName).AddComponent<T>();
}

} // namespace KorvelModules
