#pragma once
// A named resource that is not a scene object: a data asset (plain tuning records), a material,
// a curve, an audio clip, a texture. Assets live as long as the resource store that loaded them
// and are shared by everything that names them.
#include "platform/core/DataOrigin.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

#include <string>

namespace platform {

class FieldVisitor;

class Asset : public Object {
public:
    virtual const TypeInfo& Type() const = 0;
    virtual void Fields(FieldVisitor&) {}
    std::string name;
    const DataOrigin* origin = nullptr;  // the file it was loaded from; none when made by code
};

} // namespace platform
