#pragma once
// Run-time description of a component or asset type: its name in data files, how to make a
// fresh instance, the execution order of its before-first-frame step (lower runs first), and the
// C++ class it stands for with its size, which lets a copy find a field at the same place in
// every instance.
// Types register by name from their .cpp with LIFESPAN_REGISTER_COMPONENT or
// LIFESPAN_REGISTER_ASSET, so that JSON can name them.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class Object;

enum class TypeKind { Component, Asset };

struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Component;
    int executionOrder = 0;
    std::unique_ptr<Object> (*create)() = nullptr;
    std::size_t size = 0;                        // sizeof the class that create() makes
    const std::type_info* cppType = nullptr;     // that class; nullptr when unknown
    std::size_t index = 0;  // its place among the registered types, from 0, for tables kept per type
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo& Add(TypeInfo info);
    static std::vector<const TypeInfo*> All();
};

// Inside a class: declares the type's description. The matching LIFESPAN_REGISTER_* goes in the .cpp.
#define LIFESPAN_TYPE(Class)                                            \
public:                                                                 \
    using RecordedClass = Class; /* a subclass without its own record inherits both */ \
    static const ::platform::TypeInfo& StaticType();                    \
    const ::platform::TypeInfo& Type() const override { return StaticType(); }

#define LIFESPAN_REGISTER_TYPE_AS(Class, Name, Kind, Order)                              \
    const ::platform::TypeInfo& Class::StaticType() {                                    \
        static const ::platform::TypeInfo& info = ::platform::TypeRegistry::Add(          \
            {Name, Kind, Order, []() -> std::unique_ptr<::platform::Object> {             \
                 return std::make_unique<Class>();                                        \
             }, sizeof(Class), &typeid(Class)});                                          \
        return info;                                                                      \
    }                                                                                     \
    namespace {                                                                           \
    [[maybe_unused]] const ::platform::TypeInfo& registered##Class = Class::StaticType(); \
    }

#define LIFESPAN_REGISTER_COMPONENT(Class) \
    LIFESPAN_REGISTER_TYPE_AS(Class, #Class, ::platform::TypeKind::Component, 0)
#define LIFESPAN_REGISTER_COMPONENT_ORDERED(Class, Order) \
    LIFESPAN_REGISTER_TYPE_AS(Class, #Class, ::platform::TypeKind::Component, Order)
#define LIFESPAN_REGISTER_ASSET(Class) \
    LIFESPAN_REGISTER_TYPE_AS(Class, #Class, ::platform::TypeKind::Asset, 0)

} // namespace platform
