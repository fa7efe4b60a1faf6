#pragma once
// Keeps its RectTransform as wide as a label's text needs: the text's measured width plus
// `padding` (canvas units: room for what sits beside the text), never narrower than `minWidth`.
// It refits whenever the label's text has changed, so the balance pill grows with its number.
// The RectTransform's anchors must be a point across (anchorMin.x == anchorMax.x), so that its
// width is its sizeDelta.x.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

#include <cstdint>

class FitWidthToText final : public platform::Behaviour {
    LIFESPAN_TYPE(FitWidthToText)
public:
    platform::Ref<platform::TextLabel> label;
    float padding = 0;
    float minWidth = 0;

    void Fields(platform::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

private:
    void Fit();
    uint64_t fittedStamp = 0;
};
