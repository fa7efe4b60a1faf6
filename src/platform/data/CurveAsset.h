#pragma once
// A named curve in data/assets, so that several fields can share one shape ("@Name").
#include "platform/core/Asset.h"
#include "platform/math/Curve.h"

namespace platform {

class CurveAsset final : public Asset {
    LIFESPAN_TYPE(CurveAsset)
public:
    Curve curve;
    void Fields(FieldVisitor& f) override;
};

} // namespace platform
