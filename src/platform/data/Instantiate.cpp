#include "platform/data/Instantiate.h"

#include "platform/core/Runtime.h"
#include "platform/data/Field.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <optional>
#include <typeinfo>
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

// Copies the collected fields in order. With `references`, it also notes the copied fields that
// may name a part of a scene, so that remapping them afterwards need not visit every field again.
class Applier final : public FieldVisitor {
public:
    const std::vector<FieldSlot>& source;
    std::vector<FieldSlot>* references;
    size_t next = 0;
    Applier(const std::vector<FieldSlot>& from, std::vector<FieldSlot>* noted) : source(from), references(noted) {}
    void Visit(const char*, void* field, const FieldType& type) override {
        assert(next < source.size() && source[next].type == &type && "a type lists different fields for two instances");
        type.copy(field, source[next++].field);
        if (references && type.mayNameScenePart) references->push_back({field, &type});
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

std::unique_ptr<Component> NewComponent(const TypeInfo& type) {
    std::unique_ptr<Object> made = type.create();
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

void CopyByVisiting(Component& to, Component& from, std::vector<FieldSlot>* references) {
    static thread_local std::vector<FieldSlot> slots;
    slots.clear();
    Collector collector(slots);
    from.Fields(collector);
    Applier applier(slots, references);
    to.Fields(applier);
}

// A type lists the same fields at the same places in every instance, so its list is collected
// once, as offsets from the start of the object, and a copy walks the offsets instead of
// visiting both components. The visit stays for a type whose fields are not all inside the
// object (such a list cannot be moved between instances), and for an object whose class is not
// the one its type record makes. Fields whose copy is a copy of their bytes and that lie one
// after the other in memory are copied in one go.
struct ByteRun {
    std::ptrdiff_t offset;
    std::size_t size;
    [[maybe_unused]] friend bool operator==(const ByteRun&, const ByteRun&) = default;
};

struct PlannedField {
    std::ptrdiff_t offset;
    const FieldType* type;
    [[maybe_unused]] friend bool operator==(const PlannedField&, const PlannedField&) = default;
};

struct CopyPlan {
    const std::type_info* madeFor = nullptr;  // the class it copies; none when it copies nothing
    std::vector<ByteRun> plainRuns;           // the fields whose copy is a copy of their bytes
    std::vector<PlannedField> others;         // the fields copied by their type (strings, lists)
    std::vector<PlannedField> references;     // the fields that may name a part of the tree
    bool Copies(const Component& component) const { return madeFor && typeid(component) == *madeFor; }
    [[maybe_unused]] friend bool operator==(const CopyPlan&, const CopyPlan&) = default;
};

const std::byte* StartOf(const Component& component) {
    return static_cast<const std::byte*>(dynamic_cast<const void*>(&component));
}

// Adds a field at `offset` to the plan; false when it does not lie inside the object.
bool AddToPlan(CopyPlan& plan, std::ptrdiff_t offset, const FieldType& type, std::size_t objectSize) {
    const std::size_t reach = type.plainSize > 0 ? type.plainSize : 1;
    if (offset < 0 || static_cast<std::size_t>(offset) + reach > objectSize) return false;
    if (type.plainSize == 0) {
        plan.others.push_back({offset, &type});
    } else if (!plan.plainRuns.empty() &&
               plan.plainRuns.back().offset + static_cast<std::ptrdiff_t>(plan.plainRuns.back().size) == offset) {
        plan.plainRuns.back().size += type.plainSize;
    } else {
        plan.plainRuns.push_back({offset, type.plainSize});
    }
    if (type.mayNameScenePart) plan.references.push_back({offset, &type});
    return true;
}

CopyPlan MakePlan(const TypeInfo& type, Component& sample) {
    if (!type.cppType || typeid(sample) != *type.cppType) return {};
    std::vector<FieldSlot> slots;
    Collector collector(slots);
    sample.Fields(collector);
    CopyPlan plan{type.cppType, {}, {}, {}};
    for (const FieldSlot& slot : slots) {
        const std::ptrdiff_t offset = static_cast<const std::byte*>(slot.field) - StartOf(sample);
        if (!AddToPlan(plan, offset, *slot.type, type.size)) return {};
    }
    return plan;
}

// The plan for `type`, made from `sample` on the type's first copy.
const CopyPlan& PlanFor(const TypeInfo& type, Component& sample) {
    static std::vector<std::optional<CopyPlan>> plans;  // by the type's index
    if (type.index >= plans.size()) plans.resize(type.index + 1);
    std::optional<CopyPlan>& plan = plans[type.index];
    if (!plan) plan = MakePlan(type, sample);
    return *plan;
}

// Copies a run of 8 to 32 bytes as two fixed-size blocks that may overlap, without a call; most
// runs are a few numbers or references long.
void CopyRun(std::byte* to, const std::byte* from, std::size_t size) {
    if (size >= 8 && size <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size > 16 && size <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    } else {
        std::memcpy(to, from, size);
    }
}

void CopyByPlan(const CopyPlan& plan, Component& to, const Component& from, std::vector<FieldSlot>& references) {
    auto* target = static_cast<std::byte*>(dynamic_cast<void*>(&to));
    const std::byte* source = StartOf(from);
    for (const ByteRun& run : plan.plainRuns) CopyRun(target + run.offset, source + run.offset, run.size);
    for (const PlannedField& field : plan.others) field.type->copy(target + field.offset, source + field.offset);
    for (const PlannedField& field : plan.references) references.push_back({target + field.offset, field.type});
}

// Fills a component that `type` made for the copy of `from`. Only such a one takes the plan: a
// type's Fields() may also note that its fields were written (a label's text stamp), and a
// component that nothing has seen yet needs no such note. Being made by the type, it is of the
// class that the plan was made for whenever `from` is.
void FillNewCopy(Component& to, Component& from, const TypeInfo& type, std::vector<FieldSlot>& references) {
    assert(&to.Type() == &type && &from.Type() == &type && "fields are copied between components of one type only");
    const CopyPlan& plan = PlanFor(type, from);
    if (!plan.Copies(from)) return CopyByVisiting(to, from, &references);
    assert(plan.Copies(to) && "a type's record names a class other than the one its create() makes");
    assert(MakePlan(type, from) == plan && MakePlan(type, to) == plan && "a type lists different fields for two instances");
    CopyByPlan(plan, to, from, references);
}

std::unique_ptr<SceneObject> CopyObject(const SceneObject& original, std::vector<FieldSlot>& references) {
    auto copy = std::make_unique<SceneObject>(original.name);
    copy->Reserve(original.Components().size(), original.Children().size());
    if (copy->tag != original.tag) copy->tag = original.tag;  // most objects keep the tag a new one has
    copy->layer = original.layer;
    copy->origin = original.origin;
    copy->SetActive(original.ActiveSelf());
    Transform& t = copy->GetTransform();
    const Transform& source = original.GetTransform();
    t.SetLocalPosition(source.LocalPosition());
    t.SetLocalRotation(source.LocalRotation());
    t.SetLocalScale(source.LocalScale());
    for (const auto& component : original.Components()) {
        const TypeInfo& type = component->Type();
        Component& added = copy->AddComponent(NewComponent(type));
        FillNewCopy(added, *component, type, references);
    }
    for (const auto& child : original.Children()) copy->AdoptChild(CopyObject(*child, references));
    return copy;
}

// Points each part of the original at its copy, which CopyObject made in the original's order.
void MarkTwins(const SceneObject& original, SceneObject& copy) {
    const_cast<SceneObject&>(original).copyTwin = &copy;
    const_cast<Transform&>(original.GetTransform()).copyTwin = &copy.GetTransform();
    const auto& components = original.Components();
    for (size_t i = 0; i < components.size(); ++i) components[i]->copyTwin = copy.Components()[i].get();
    const auto& children = original.Children();
    for (size_t i = 0; i < children.size(); ++i) MarkTwins(*children[i], *copy.Children()[i]);
}

void ClearTwins(const SceneObject& original) {
    const_cast<SceneObject&>(original).copyTwin = nullptr;
    const_cast<Transform&>(original.GetTransform()).copyTwin = nullptr;
    for (const auto& component : original.Components()) component->copyTwin = nullptr;
    for (const auto& child : original.Children()) ClearTwins(*child);
}

// Points the noted references that name a part of the original at that part's copy. The marks
// go again at once: a later copy of another tree must not take them for its own.
void RemapIntoCopy(const SceneObject& original, SceneObject& copy, const std::vector<FieldSlot>& references) {
    MarkTwins(original, copy);
    Remapper remapper;
    for (const FieldSlot& slot : references) remapper.Remap(slot.field, *slot.type);
    ClearTwins(original);
}

} // namespace

void CopyFields(Component& to, Component& from) {
    assert(&to.Type() == &from.Type() && "fields are copied between components of one type only");
    CopyByVisiting(to, from, nullptr);
}

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
    static thread_local std::vector<FieldSlot> references;  // reused: a copy makes nothing that copies again
    references.clear();
    std::unique_ptr<SceneObject> copy = CopyObject(original, references);
    if (!references.empty()) RemapIntoCopy(original, *copy, references);  // none for a plain ground piece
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
