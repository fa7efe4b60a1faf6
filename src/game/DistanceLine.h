#pragma once
// The line that travels 10 units ahead of the baby with a label of the years travelled. Its
// local z is also the distance recorded as the best at the end of a round. The label is written
// only when the tenth it shows changes (or something else wrote it), so a flight formats its
// text a few times a second instead of every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/ShownText.h"
#include "platform/ui/TextLabel.h"

#include <string>

class DistanceLine final : public platform::Behaviour {
    LIFESPAN_TYPE(DistanceLine)
public:
    platform::Ref<platform::TextLabel> yearsLabel;

    void UpdateTick();  // every frame, from the round hub, shown or not
    void Fields(platform::FieldVisitor& f) override;

    static std::string YearsText(float years);  // "8.5 years": exactly one decimal, a point as separator
    static double YearsKey(float years);        // equal for two values exactly when their texts are

private:
    platform::ShownText shownYears;
};
