#pragma once
// The in-run display: the ready and go texts while the stretcher starts, the one-word judgement
// of the launch, and, while the baby flies, its distance, flight time, speed, height and years.
// It follows the round hub's events for the moments, computes nothing about the game, reads the
// baby every frame and writes a text again only when the figure it shows changes.
#include "modules/ui/UIView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ShownText.h"
#include "platform/ui/TextLabel.h"

#include <string>

class LevelView final : public KorvelModules::UI::UIView {
    LIFESPAN_TYPE(LevelView)
public:
    platform::Ref<platform::TextLabel> distanceText;
    platform::Ref<platform::TextLabel> timeText;
    platform::Ref<platform::TextLabel> speedText;
    platform::Ref<platform::TextLabel> heightText;
    platform::Ref<platform::TextLabel> readyText;
    platform::Ref<platform::TextLabel> goText;
    platform::Ref<platform::TextLabel> feedBackText;
    platform::Ref<platform::CanvasGroup> agePivot;
    platform::Ref<platform::TextLabel> yearsText;
    platform::Ref<platform::SceneObject> steerHint;  // shown only while the baby can be steered
    float startTime = 0;

    void HideReadyGoText();
    void AnimateReadyText();
    void AnimateGoText();
    void AnimateFeedBackText(const std::string& text);
    void ResetStartTime();
    void ShowAge();
    void ShowSteerHint(bool shown);

    // "Distance: 812 ", "Distance: 1.2 k"; tenths round halves to even and print in their shortest form.
    static std::string DistanceText(float z);
    static std::string OneDecimal(float value);

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Routine AnimateText(float duration, platform::Ref<platform::TextLabel> text);
    platform::ShownText distanceShown, timeShown, speedShown, heightShown, yearsShown;
    platform::Routine ShowAgeCr();
};
