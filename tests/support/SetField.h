#pragma once
// Writes one listed field of a component by name, as template data would, for fields that have no
// setter of their own.
#include "platform/core/Component.h"
#include "platform/data/Field.h"

#include <string>

namespace platform {

template <class T>
void SetField(Component& component, const char* wanted, T value) {
    struct Writer final : FieldVisitor {
        const char* wanted;
        T value;
        void Visit(const char* name, void* field, const FieldType& type) override {
            if (std::string(name) == wanted && &type == &FieldTypeOf<T>()) *static_cast<T*>(field) = value;
        }
    } writer;
    writer.wanted = wanted;
    writer.value = value;
    component.Fields(writer);
}

} // namespace platform
