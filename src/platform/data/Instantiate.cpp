#include "platform/data/Instantiate.h"

#include "platform/core/Runtime.h"
#include "platform/data/Field.h"

#include <cassert>
#include <vector>

namespace platform {
namespace {

struct FieldSlot {
    void* field;
    const FieldType* type;
};

class Collector final : public FieldVisitor {
public:
    std::vector<FieldSlot>& slots;
    explicit Collector(std::vector<FieldSlot>& out) : slots(out) {}
    void Visit(const char*, void* field, const FieldType& type) override { slots.push_back({field, &type}); }
};

bool MayHoldReferences(const FieldType& type) {
    return type.kind == FieldKind::Ref || type.kind == FieldKind::List || type.kind == FieldKind::Record;
}

// Copies the collected fields in order. With `references`, it also notes the copied fields that
// may hold references, so that remapping them afterwards need not visit every field again.
class Applier final : public FieldVisitor {
public:
    const std::vector<FieldSlot>& source;
    std::vector<FieldSlot>* references;
    size_t next = 0;
    Applier(const std::vector<FieldSlot>& from, std::vector<FieldSlot>* noted) : source(from), references(noted) {}
    void Visit(const char*, void* field, const FieldType& type) override {
        assert(next < source.size() && source[next].type == &type && "a type lists different fields for two instances");
        type.copy(field, source[next++].field);
        if (references && MayHoldReferences(type)) references->push_back({field, &type});
    }
};

// Points references at the copies of their targets, where the target was part of the original.
class Remapper final : public FieldVisitor {
public:
    void Visit(const char*, void* field, const FieldType& type) override { Remap(field, type); }
    void Remap(void* field, const FieldType& type) {
        switch (type.kind) {
        case FieldKind::Ref:
            if (Object* target = type.getRef(field); target && target->copyTwin) type.setRef(field, target->copyTwin);
            break;
        case FieldKind::List:
            for (size_t i = 0, n = type.size(field); i < n; ++i) Remap(type.at(field, i), *type.element);
            break;
        case FieldKind::Record: type.visit(field, *this); break;
        default: break;
        }
    }
};

std::unique_ptr<Component> NewComponentLike(const Component& original) {
    std::unique_ptr<Object> made = original.Type().create();
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

void CopyFieldsNoting(Component& to, Component& from, std::vector<FieldSlot>* references) {
    static thread_local std::vector<FieldSlot> slots;
    slots.clear();
    Collector collector(slots);
    from.Fields(collector);
    Applier applier(slots, references);
    to.Fields(applier);
}

std::unique_ptr<SceneObject> CopyObject(const SceneObject& original, std::vector<FieldSlot>& references) {
    auto copy = std::make_unique<SceneObject>(original.name);
    copy->Reserve(original.Components().size(), original.Children().size());
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.ActiveSelf());
    Transform& t = copy->GetTransform();
    const Transform& source = original.GetTransform();
    t.SetLocalPosition(source.LocalPosition());
    t.SetLocalRotation(source.LocalRotation());
    t.SetLocalScale(source.LocalScale());
    const_cast<SceneObject&>(original).copyTwin = copy.get();
    const_cast<Transform&>(source).copyTwin = &t;
    for (const auto& component : original.Components()) {
        Component& added = copy->AddComponent(NewComponentLike(*component));
        CopyFieldsNoting(added, *component, &references);
        component->copyTwin = &added;
    }
    for (const auto& child : original.Children()) copy->AdoptChild(CopyObject(*child, references));
    return copy;
}

void ClearTwins(const SceneObject& original) {
    const_cast<SceneObject&>(original).copyTwin = nullptr;
    const_cast<Transform&>(original.GetTransform()).copyTwin = nullptr;
    for (const auto& component : original.Components()) component->copyTwin = nullptr;
    for (const auto& child : original.Children()) ClearTwins(*child);
}

} // namespace

void CopyFields(Component& to, Component& from) { CopyFieldsNoting(to, from, nullptr); }

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
    static thread_local std::vector<FieldSlot> references;  // reused: a copy makes nothing that copies again
    references.clear();
    std::unique_ptr<SceneObject> copy = CopyObject(original, references);
    Remapper remapper;
    for (const FieldSlot& slot : references) remapper.Remap(slot.field, *slot.type);
    ClearTwins(original);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return Runtime::Current().Attach(CopyTree(original), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    std::unique_ptr<SceneObject> copy = CopyTree(original);
    Transform& t = copy->GetTransform();
    t.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    t.SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
    return Runtime::Current().Attach(std::move(copy), parent);
}

} // namespace platform
