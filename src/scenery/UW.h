#pragma once
// Scrolls the main texture of its object's material: the offset is (t × ScrollX, t × ScrollY)
// with t the scaled time since start, so the scroll pauses with the game. The material is
// shared: every renderer naming it scrolls too. An object without a MeshRenderer and material
// is reported once and left alone.
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"
#include "platform/render/Material.h"

class UW final : public platform::Behaviour {
    LIFESPAN_TYPE(UW)
public:
    float ScrollX = 0.5f;  // texture widths per second
    float ScrollY = 0.5f;  // texture heights per second

    void Start() override;
    void Update() override;
    void Fields(platform::FieldVisitor& f) override;

private:
    platform::Material* TargetMaterial() const;
};
