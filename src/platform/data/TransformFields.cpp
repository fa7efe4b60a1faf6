// The transform's field list lives with the field reflection, so that core needs nothing of data.
#include "platform/core/Transform.h"
#include "platform/data/Field.h"

namespace platform {

void Transform::Fields(FieldVisitor& f) {
    if (rotationPending) ConvertEuler();  // the visitor reads the stored rotation
    rotationFromEuler = false;           // and may write it
    f("position", localPosition);
    f("rotation", localRotation);
    f("scale", localScale);
    BasisChanged();  // the visitor may have written any of them
}

} // namespace platform
