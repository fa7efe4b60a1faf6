/*
 * Polls the label's text stamp once a frame and measures the text again only when the stamp
 * differs from the one last fitted.
 */
#include "toolkit/FitWidthToText.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/render2d/FontSet.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

LIFESPAN_REGISTER_COMPONENT(FitWidthToText)

void FitWidthToText::Fields(platform::FieldVisitor& f) {
    f("label", label);
    f("padding", padding);
    f("minWidth", minWidth);
}

void FitWidthToText::Start() {
    if (!label) platform::Log::Warning("FitWidthToText on \"" + GetSceneObject().name + "\" has no label; its width stays");
    Fit();
}

void FitWidthToText::Update() {
    if (label && label->TextStamp() != fittedStamp) Fit();
}

void FitWidthToText::Fit() {
    auto* rect = GetComponent<platform::RectTransform>();
    if (!label || !rect) return;
    // Without this every Update would measure again. Only the text stamp is compared, so a change
    // of padding or minWidth alone waits for the next text change.
    fittedStamp = label->TextStamp();
    const float text = platform::FontSet::Shared().MeasureText(label->Text(), label->FontSize(), label->Bold()).x;
    platform::Vector2 size = rect->SizeDelta();
    size.x = std::max(minWidth, text + padding);
    rect->SetSizeDelta(size);
}
