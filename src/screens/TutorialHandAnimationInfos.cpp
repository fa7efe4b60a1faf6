/*
 * Registers the step list asset and exposes its data to a field visitor; a step passes all five
 * fields whatever its type.
 */
#include "screens/TutorialHandAnimationInfos.h"

LIFESPAN_REGISTER_ASSET(TutorialHandAnimationInfos)

void TutorialHandAnimationInfos::TutorialHandAnimationInfo::Fields(platform::FieldVisitor& f) {
    f("type", type);
    f("duration", duration);
    f("triggerName", triggerName);
    f("localPosition", localPosition);
    f("curve", curve);
}

void TutorialHandAnimationInfos::Fields(platform::FieldVisitor& f) { f("infos", infos); }
