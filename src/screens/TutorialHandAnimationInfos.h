#pragma once
// A named list of tutorial hand steps, a data asset kept for authoring step lists; the hand
// itself reads its own copy of the steps (TutorialHand::animationInfos).
#include "platform/core/Asset.h"
#include "platform/data/Field.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector2.h"
#include "screens/TutorialHandActionType.h"

#include <string>
#include <vector>

class TutorialHandAnimationInfos final : public platform::Asset {
    LIFESPAN_TYPE(TutorialHandAnimationInfos)
public:
    // One step of the hand's loop; which fields count depends on the type.
    struct TutorialHandAnimationInfo {
        TutorialHandActionType type = TutorialHandActionType::Press;
        float duration = 1;                       // Wait, Move: seconds; CustomAnimation: playback speed
        std::string triggerName;                  // CustomAnimation: the trigger to fire
        platform::Vector2 localPosition{100, 100};  // Move: target offset from the start position
        platform::Curve curve = platform::Curve::EaseInOut();  // Move: easing
        void Fields(platform::FieldVisitor& f);
    };

    std::vector<TutorialHandAnimationInfo> infos;
    void Fields(platform::FieldVisitor& f) override;
};
