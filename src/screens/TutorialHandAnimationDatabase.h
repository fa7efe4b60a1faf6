#pragma once
// A collection of tutorial hand step lists, a data asset kept for authoring; no code reads it.
#include "platform/core/Asset.h"
#include "platform/core/Ref.h"
#include "platform/data/Field.h"
#include "screens/TutorialHandAnimationInfos.h"

#include <vector>

class TutorialHandAnimationDatabase final : public platform::Asset {
    LIFESPAN_TYPE(TutorialHandAnimationDatabase)
public:
    std::vector<platform::Ref<TutorialHandAnimationInfos>> handAnimations;
    void Fields(platform::FieldVisitor& f) override;
};
