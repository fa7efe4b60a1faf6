/*
 * Draws the inspector: a tree of sections above, and the selected object's fields below. The
 * selection belongs to Inspector, so a command can change it as well as a click here. `revealed`
 * holds the selection the tree has already dealt with; while the two differ, the tree opens the
 * parents of the selected entry and scrolls to it. Field widgets work on InspectedField values,
 * and each change goes to Inspector::Edit().
 */
#include "platform/services/imgui/InspectorWindow.h"

#include "platform/core/Asset.h"
#include "platform/core/SceneObject.h"
#include "platform/inspector/Inspector.h"

#include <imgui.h>

#include <algorithm>

namespace platform {
namespace {

const ImVec4 FAILURE_COLOR(1, 0.45f, 0.4f, 1);
const ImVec4 SUCCESS_COLOR(0.5f, 0.9f, 0.5f, 1);

// Starts at the parent, so an object is not its own ancestor. Null or an asset as the selection
// gives false.
bool IsAncestorOf(const SceneObject& object, const Object* selected) {
    auto* child = dynamic_cast<const SceneObject*>(selected);
    for (const SceneObject* at = child ? child->Parent() : nullptr; at; at = at->Parent()) {
        if (at == &object) return true;
    }
    return false;
}

// Null when the argument is null or not a SceneObject; Holds() then looks for the selection
// itself.
const SceneObject* RootOf(const Object* object) {
    auto* at = dynamic_cast<const SceneObject*>(object);
    while (at && at->Parent()) at = at->Parent();
    return at;
}

// A scene object is looked up by its topmost parent, so a section that lists only the root still
// counts as holding a grandchild.
bool Holds(const Inspector::Section& section, const Object* selected) {
    const Object* entry = RootOf(selected) ? RootOf(selected) : selected;
    return std::find(section.entries.begin(), section.entries.end(), entry) != section.entries.end();
}

// The text belongs to the object's name, so use it at once and do not keep the pointer.
const char* TitleOf(const Object& object) {
    if (auto* asset = dynamic_cast<const Asset*>(&object)) return asset->name.c_str();
    if (auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) return sceneObject->name.c_str();
    return "?";
}

// A named enumeration as a list of its names; true when another was picked.
bool DrawEnum(InspectedField& field) {
    bool picked = false;
    if (!ImGui::BeginCombo(field.name.c_str(), field.text.c_str())) return false;
    for (const EnumName& entry : *field.enumNames) {
        if (ImGui::Selectable(entry.name, entry.value == field.whole) && entry.value != field.whole) {
            field.whole = entry.value;
            picked = true;
        }
    }
    ImGui::EndCombo();
    return picked;
}

// One field's widget; true when the user changed its value this frame.
bool DrawValue(InspectedField& field) {
    const char* label = field.name.c_str();
    switch (field.kind) {
    case FieldKind::Bool: return ImGui::Checkbox(label, &field.flag);
    case FieldKind::Int: {
        const int low = static_cast<int>(field.minInt), high = static_cast<int>(field.maxInt);
        return ImGui::DragInt(label, &field.whole, 0.2f, low, high);
    }
    // For ImGui's drag widgets, limits of 0 and 0 mean no limits.
    case FieldKind::Float: return ImGui::DragFloat(label, field.number, 0.01f, 0, 0, "%.3f");
    case FieldKind::Vector2: return ImGui::DragFloat2(label, field.number, 0.01f, 0, 0, "%.3f");
    case FieldKind::Vector3: return ImGui::DragFloat3(label, field.number, 0.01f, 0, 0, "%.3f");
    // Edited as three numbers, in steps fifty times those of a vector: 10 pixels of dragging
    // change a value by 5 rather than 0.1.
    case FieldKind::Quaternion: return ImGui::DragFloat3(label, field.number, 0.5f, 0, 0, "%.1f");
    case FieldKind::Color: return ImGui::ColorEdit4(label, field.number, ImGuiColorEditFlags_Float);
    case FieldKind::Enum:
        // Without a list of names, the enumeration falls through to the read-only text below.
        if (field.enumNames) return DrawEnum(field);
        break;
    case FieldKind::Record: ImGui::TextUnformatted(label); return false;
    default: break;
    }
    ImGui::TextDisabled("%s: %s", label, field.text.c_str());
    return false;
}

} // namespace

void InspectorWindow::Draw() {
    Inspector& inspector = Inspector::Instance();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(8, io.DisplaySize.y * 0.3f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x - 16, io.DisplaySize.y * 0.7f - 8), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Inspector", &inspector.open)) {
        ImGui::End();
        return;
    }
    ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.4f), true);
    DrawTree();
    ImGui::EndChild();
    ImGui::BeginChild("selected", ImVec2(0, 0), true);
    if (Object* selected = inspector.Selected()) DrawSelected(*selected);
    else ImGui::TextDisabled("select an object or an asset above");
    ImGui::EndChild();
    // Must come after DrawTree(), which compares the old value with the selection. Set earlier, it
    // would make a selection made by a command look already revealed. The early return above skips
    // this line, so a collapsed window reveals the selection once it is expanded.
    revealed = inspector.Selected();
    ImGui::End();
}

void InspectorWindow::DrawTree() {
    Inspector& inspector = Inspector::Instance();
    for (const Inspector::Section& section : inspector.Sections()) {
        const bool isScene = section.title.starts_with("Scene");
        // Forced open only while the selection is new; doing it every frame would stop the user
        // from closing the section.
        if (revealed.Get() != inspector.Selected() && Holds(section, inspector.Selected())) ImGui::SetNextItemOpen(true);
        if (!ImGui::CollapsingHeader(section.title.c_str(), isScene ? ImGuiTreeNodeFlags_DefaultOpen : 0)) continue;
        // Keeps entries with the same name in different sections apart, since ImGui identifies a
        // Selectable by its label within the current ID scope.
        ImGui::PushID(section.title.c_str());
        for (Object* entry : section.entries) {
            if (auto* object = dynamic_cast<SceneObject*>(entry)) {
                DrawNode(*object);
            } else {
                if (ImGui::Selectable(TitleOf(*entry), inspector.Selected() == entry)) SelectInTree(*entry);
                ScrollToIfNewlySelected(*entry);
            }
        }
        ImGui::PopID();
    }
}

void InspectorWindow::DrawNode(SceneObject& object) {
    Inspector& inspector = Inspector::Instance();
    const bool selected = inspector.Selected() == &object;
    // With OpenOnArrow, a single click on the name selects without expanding the node.
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected) flags |= ImGuiTreeNodeFlags_Selected;
    const bool newSelection = revealed.Get() != inspector.Selected();
    // If a command selects "hand" under "arm" under "body", body is opened, so the recursion
    // reaches arm and opens it too, and hand is then drawn and scrolled to, all in one frame.
    if (newSelection && IsAncestorOf(object, inspector.Selected())) ImGui::SetNextItemOpen(true);
    if (!object.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The object's address serves as the ID, so siblings with equal names open and close
    // separately.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name.c_str());
    if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) SelectInTree(object);
    // Must precede the children: SetScrollHereY() aims at the current drawing position, which is
    // still at this node's row.
    ScrollToIfNewlySelected(object);
    // TreePop() may only follow a TreeNodeEx() that returned true, so a closed node leaves here.
    if (!open) return;
    for (const auto& child : object.Children()) DrawNode(*child);
    ImGui::TreePop();
}

// A click selects what is in view already; the tree moves only for a selection made elsewhere.
void InspectorWindow::SelectInTree(Object& entry) {
    Inspector::Instance().Select(&entry);
    // Making both equal at once keeps ScrollToIfNewlySelected(), called right after the click,
    // from moving the tree.
    revealed = &entry;
}

// A selection made by a command shows in the tree at once.
void InspectorWindow::ScrollToIfNewlySelected(const Object& entry) const {
    const Object* selected = Inspector::Instance().Selected();
    if (&entry == selected && revealed.Get() != selected) ImGui::SetScrollHereY(0.3f);
}

void InspectorWindow::DrawSelected(Object& selected) {
    if (auto* object = dynamic_cast<SceneObject*>(&selected)) {
        ImGui::Text("%s", Inspector::PathOf(*object).c_str());
        ImGui::TextDisabled("tag %s, layer %d, %s", object->tag.c_str(), static_cast<int>(object->layer), object->ActiveSelf() ? "active" : "inactive");
    } else if (auto* asset = dynamic_cast<Asset*>(&selected)) {
        ImGui::Text("%s (%s)", asset->name.c_str(), asset->Type().name.c_str());
    }
    DrawWriteBack(selected);
    if (auto* object = dynamic_cast<SceneObject*>(&selected)) {
        DrawFieldsOf(object->GetTransform(), "Transform");
        for (const auto& component : object->Components()) DrawFieldsOf(*component, component->Type().name.c_str());
    } else if (auto* asset = dynamic_cast<Asset*>(&selected)) {
        DrawFieldsOf(*asset, asset->Type().name.c_str());
    }
}

void InspectorWindow::DrawWriteBack(Object& selected) {
    Inspector& inspector = Inspector::Instance();
    // The refusal is the reason as text; an empty one means the object can be written, and only
    // then is a file name asked for and the button shown.
    if (const std::string refusal = WriteBackRefusal(selected); !refusal.empty()) {
        ImGui::TextWrapped("%s: nothing to write back", refusal.c_str());
    } else {
        const std::string file = WriteBackFile(selected);
        // The star appears while Inspector holds edits for this object.
        const std::string label = "Write to " + file + (inspector.HasEdits(selected) ? " *" : "");
        if (ImGui::Button(label.c_str())) inspector.WriteSelected();
    }
    const WriteBackResult& result = inspector.LastResult();
    if (!result.message.empty()) ImGui::TextColored(result.ok ? SUCCESS_COLOR : FAILURE_COLOR, "%s", result.message.c_str());
    ImGui::Separator();
}

void InspectorWindow::DrawFieldsOf(Object& owner, const char* title) {
    // Two components of one type share a title and field names; the owner's address keeps their
    // widgets apart.
    ImGui::PushID(&owner);
    if (ImGui::CollapsingHeader(title, ImGuiTreeNodeFlags_DefaultOpen)) {
        // The list is made anew each frame the section is open, so values changed by the running
        // game show up, and nothing in it outlives the frame.
        std::vector<InspectedField> fields = InspectFields(owner);
        if (fields.empty()) ImGui::TextDisabled("no listed fields");
        for (InspectedField& field : fields) {
            // The path, unlike the name, tells apart equally named fields inside different
            // records.
            ImGui::PushID(field.path.c_str());
            const float indent = ImGui::GetStyle().IndentSpacing * static_cast<float>(field.depth);
            // Depth 0 must skip the call, because ImGui takes Indent(0) as a request for the
            // default indent.
            if (indent > 0) ImGui::Indent(indent);
            if (DrawValue(field)) Inspector::Instance().Edit(owner, field);
            if (indent > 0) ImGui::Unindent(indent);
            ImGui::PopID();
        }
    }
    ImGui::PopID();
}

} // namespace platform
