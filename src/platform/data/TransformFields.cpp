// The transform's field list lives with the field reflection, so that core needs nothing of data.
#include "platform/core/Transform.h"
#include "platform/data/Field.h"

namespace platform {

// A visitor that only reads (the inspector's panel, every frame) must leave the world values and
// their watchers alone, so only a written value counts as a change.
void Transform::Fields(FieldVisitor& f) {
    if (rotationPending) ConvertEuler();  // the visitor reads the stored rotation
    const Vector3 position = localPosition, scale = localScale;
    const Quaternion rotation = localRotation;
    f("position", localPosition);
    f("rotation", localRotation);
    f("scale", localScale);
    const bool turned = !Quaternion::Identical(localRotation, rotation);
    if (turned) rotationFromEuler = false;
    if (turned || !Vector3::Identical(localPosition, position) || !Vector3::Identical(localScale, scale)) BasisChanged();
}

} // namespace platform
