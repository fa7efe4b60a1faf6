#pragma once
// JSON text of a plain record: its listed fields by name, in declaration order. Reading sets the
// fields whose keys are present, leaves the others at their start values and ignores unknown
// keys; text that is not a JSON object, or a value of the wrong kind, is an error.
//
//   std::string text = ToJson(state);
//   std::string error;
//   if (!FromJson(text, state, &error)) ...
#include "platform/data/Field.h"

#include <string>
#include <string_view>

namespace platform {

std::string RecordToJson(void* record, void (*visit)(void*, FieldVisitor&));
bool RecordFromJson(std::string_view text, void* record, void (*visit)(void*, FieldVisitor&), std::string* error);

template <FieldRecord T>
std::string ToJson(T& record) {
    return RecordToJson(&record, FieldTypeOf<T>().visit);
}

template <FieldRecord T>
bool FromJson(std::string_view text, T& record, std::string* error = nullptr) {
    return RecordFromJson(text, &record, FieldTypeOf<T>().visit, error);
}

} // namespace platform
