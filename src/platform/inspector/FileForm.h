#pragma once
// A field's value in the form its data file already writes it, for the inspector's write-back:
// a colour as "#RRGGBB" when the file has it so, else without its alpha when it is opaque; a
// rotation as Euler angles unless the file gives a quaternion; a named enumeration by its name
// unless the file gives a number; everything else as the loader reads it.
#include "platform/data/Field.h"

#include <nlohmann/json_fwd.hpp>

namespace platform {

// `existing` is the file's value for the field, or nullptr when the file has none.
nlohmann::ordered_json InFileForm(const void* field, const FieldType& type, const nlohmann::ordered_json* existing);

} // namespace platform
