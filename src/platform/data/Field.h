#pragma once
// Field reflection. A component, asset or plain record lists its fields once, in declaration
// order:
//
//   void Stretcher::Fields(platform::FieldVisitor& f) {
//       f("launchLine", launchLine);
//       f("speed", speed);
//   }
//
// Each field is passed with a FieldType that says what it is (number, vector, reference, list,
// nested record, ...) and how to copy it. Loading from JSON, copying templates, remapping
// references inside copies and the inspector are all visitors. This header stays light (no JSON)
// because every component includes it.
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class FieldVisitor;

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Quaternion, Color, Curve, Enum, Ref, List, Record };

struct EnumName {
    const char* name;
    int value;
};

struct FieldType {
    FieldKind kind;
    void (*copy)(void* to, const void* from);
    // Ref: set the target (false when the object is of the wrong type) and read it back.
    bool (*setRef)(void* field, Object* target) = nullptr;
    Object* (*getRef)(const void* field) = nullptr;
    // List: element type and access.
    const FieldType* element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t count) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;
    // Record: its own field list.
    void (*visit)(void* record, FieldVisitor& visitor) = nullptr;
    // Int and Enum: value as an integer; Enum: its names when the type declares them.
    int (*getInt)(const void* field) = nullptr;
    void (*setInt)(void* field, int value) = nullptr;
    const std::vector<EnumName>* enumNames = nullptr;
    // Int and Enum: the values that setInt can store unchanged; data outside them is refused.
    long long minInt = 0, maxInt = 0;
    // Ref, List or Record that may hold a reference to a scene object, a transform or a
    // component: the only targets that a copy of a tree has copies of. A reference to an asset
    // is never one.
    bool mayNameScenePart = false;
    // Bytes of a field whose copy is a copy of its bytes (numbers, vectors, references), which
    // lets a copy take neighbouring fields in one go; 0 for the others.
    size_t plainSize = 0;
};

template <class T> const FieldType& FieldTypeOf();

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const char* name, void* field, const FieldType& type) = 0;

    template <class T>
    void operator()(const char* name, T& field) {
        Visit(name, &field, FieldTypeOf<T>());
    }
};

// A plain record takes part by having `void Fields(FieldVisitor&)`.
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) { t.Fields(v); } && !std::is_base_of_v<Object, T>;

// An enumeration may name its values for data files by specialising this.
template <class E>
struct EnumNames {
    static const std::vector<EnumName>* Get() { return nullptr; }
};

namespace field_detail {

template <class T> void Copy(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }

template <class T> constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_integral_v<T>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<T, Quaternion>) return FieldKind::Quaternion;
    else if constexpr (std::is_same_v<T, Color>) return FieldKind::Color;
    else if constexpr (std::is_same_v<T, Curve>) return FieldKind::Curve;
    else static_assert(sizeof(T) == 0, "this field type cannot be listed: add it to FieldKind");
}

// The values of T that also fit the int that getInt and setInt pass.
template <class T> void SetIntRange(FieldType& t) {
    t.minInt = std::max<long long>(std::numeric_limits<T>::min(), std::numeric_limits<int>::min());
    t.maxInt = static_cast<long long>(std::min<unsigned long long>(std::numeric_limits<T>::max(), std::numeric_limits<int>::max()));
}

template <class T> struct Maker {
    static FieldType Make() {
        FieldType t{KindOf<T>(), &Copy<T>};
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            t.getInt = [](const void* f) { return static_cast<int>(*static_cast<const T*>(f)); };
            t.setInt = [](void* f, int v) { *static_cast<T*>(f) = static_cast<T>(v); };
            SetIntRange<T>(t);
        }
        return t;
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Maker<T> {
    static FieldType Make() {
        FieldType t{FieldKind::Enum, &Copy<T>};
        t.getInt = [](const void* f) { return static_cast<int>(*static_cast<const T*>(f)); };
        t.setInt = [](void* f, int v) { *static_cast<T*>(f) = static_cast<T>(v); };
        t.enumNames = EnumNames<T>::Get();
        SetIntRange<std::underlying_type_t<T>>(t);
        return t;
    }
};

template <class T>
    requires FieldRecord<T>
struct Maker<T> {
    static FieldType Make() {
        FieldType t{FieldKind::Record, nullptr};
        t.mayNameScenePart = true;
        if constexpr (std::is_copy_assignable_v<T>) t.copy = &Copy<T>;  // records used only as JSON need no copy
        t.visit = [](void* r, FieldVisitor& v) { static_cast<T*>(r)->Fields(v); };
        return t;
    }
};

// What a reference field of type T takes from the object named in data: the object itself when
// it is a T, else the named scene object's transform or first T component, or a named
// component's scene object.
template <class T> T* ResolveRefTarget(Object* named) {
    if (auto* direct = dynamic_cast<T*>(named)) return direct;
    if (auto* object = dynamic_cast<SceneObject*>(named)) {
        if constexpr (std::is_base_of_v<Component, T>) return object->GetComponent<T>();
    }
    if (auto* component = dynamic_cast<Component*>(named)) {
        if constexpr (std::is_same_v<T, SceneObject>) return &component->GetSceneObject();
        if constexpr (std::is_base_of_v<Component, T>) return component->GetComponent<T>();
    }
    return nullptr;
}

template <class T> struct Maker<Ref<T>> {
    static FieldType Make() {
        FieldType t{FieldKind::Ref, &Copy<Ref<T>>};
        t.mayNameScenePart = std::is_same_v<T, Object> || std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>;
        t.setRef = [](void* f, Object* named) {
            T* target = named ? ResolveRefTarget<T>(named) : nullptr;
            if (named && !target) return false;
            *static_cast<Ref<T>*>(f) = Ref<T>(target);
            return true;
        };
        t.getRef = [](const void* f) -> Object* { return static_cast<const Ref<T>*>(f)->Get(); };
        return t;
    }
};

template <class T> struct Maker<std::vector<T>> {
    static FieldType Make() {
        FieldType t{FieldKind::List, &Copy<std::vector<T>>};
        t.element = &FieldTypeOf<T>();
        t.mayNameScenePart = t.element->mayNameScenePart;
        t.size = [](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); };
        t.resize = [](void* l, size_t n) { static_cast<std::vector<T>*>(l)->resize(n); };
        t.at = [](void* l, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(l))[i]; };
        return t;
    }
};

template <class T> FieldType MakeWithPlainSize() {
    FieldType t = Maker<T>::Make();
    if constexpr (std::is_trivially_copyable_v<T> && std::is_trivially_copy_assignable_v<T>) t.plainSize = sizeof(T);
    return t;
}

} // namespace field_detail

template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type = field_detail::MakeWithPlainSize<T>();
    return type;
}

} // namespace platform
