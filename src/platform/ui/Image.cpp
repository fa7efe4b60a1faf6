/*
 * Passes an image's colour, sprite, material and hit flag to a field visitor by name.
 */
#include "platform/ui/Image.h"

#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Image)

void Image::Fields(FieldVisitor& f) {
    f("color", color);
    f("sprite", sprite);
    f("material", material);
    f("raycastTarget", raycastTarget);
}

} // namespace platform
