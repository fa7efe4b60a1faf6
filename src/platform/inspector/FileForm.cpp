#include "platform/inspector/FileForm.h"

#include "platform/data/FieldJson.h"
#include "platform/math/Mathf.h"

#include <cstdio>

namespace platform {
namespace {

std::string HexColor(const Color& color) {
    const Color32 c = color.ToColor32();
    char text[10];
    if (c.a == 255) std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    else std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

// Euler angles read back from a rotation carry float noise (89.99999); a thousandth of a degree
// is finer than any rotation a designer types.
Json EulerAngles(const Quaternion& rotation) {
    const Vector3 e = rotation.EulerAngles();
    auto tidy = [](float degrees) { return Mathf::Round(degrees * 1000) / 1000; };
    return Json::array({tidy(e.x), tidy(e.y), tidy(e.z)});
}

// A named enumeration by its name, unless the file gives it by number.
Json EnumValue(const void* field, const FieldType& type, const Json* existing) {
    const int value = type.getInt(field);
    if (type.enumNames && !(existing && existing->is_number())) {
        for (const EnumName& entry : *type.enumNames) {
            if (entry.value == value) return entry.name;
        }
    }
    return value;
}

} // namespace

nlohmann::ordered_json InFileForm(const void* field, const FieldType& type, const Json* existing) {
    if (type.kind == FieldKind::Enum) return EnumValue(field, type, existing);
    if (type.kind == FieldKind::Color) {
        const Color& color = *static_cast<const Color*>(field);
        if (existing && existing->is_string()) return HexColor(color);
        if (color.a == 1 && !(existing && existing->size() == 4)) return Json::array({color.r, color.g, color.b});
    }
    if (type.kind == FieldKind::Quaternion && !(existing && existing->size() == 4)) return EulerAngles(*static_cast<const Quaternion*>(field));
    return WriteField(field, type);
}

} // namespace platform
