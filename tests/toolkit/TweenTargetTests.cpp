// The types the tweens write to: rectangle corners, material colours, registration and the
// field lists that data files use.
#include "platform/core/TypeInfo.h"
#include "platform/data/Field.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

::testing::AssertionResult Near2(Vector2 actual, Vector2 expected) {
    // The tolerance is absolute and applies to each axis on its own. A NaN fails, since its
    // comparisons are false.
    if (std::abs(actual.x - expected.x) <= 1e-4f && std::abs(actual.y - expected.y) <= 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

// Keeps the names in the order Fields visits them and ignores the value pointer and type, so the
// lists below check naming and order only.
struct FieldNames final : FieldVisitor {
    std::vector<std::string> names;
    void Visit(const char* name, void*, const FieldType&) override { names.emplace_back(name); }
};

// Fields is called on an object, so T must be default constructible.
template <class T>
std::vector<std::string> NamesOf() {
    T object;
    FieldNames visitor;
    object.Fields(visitor);
    return visitor.names;
}

// The vectors are compared element by element, so renaming, adding or reordering a field fails
// here.
TEST(TweenTargets, RegisterByNameAndListTheirFieldsInOrder) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesOf<RectTransform>(), (Names{"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}));
    EXPECT_EQ(NamesOf<Material>(), (Names{"color", "mainTexture", "mainTextureOffset", "mainTextureScale"}));
    EXPECT_EQ(NamesOf<Image>(), (Names{"color", "sprite", "material", "raycastTarget"}));
    EXPECT_EQ(NamesOf<TextLabel>(), (Names{"text", "fontSize", "color", "alignment", "bold"}));
    for (const char* name : {"RectTransform", "Image", "TextLabel"}) {
        const TypeInfo* type = TypeRegistry::Find(name);
        // ASSERT leaves the test on a null result, before the next line dereferences it.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->kind, TypeKind::Component) << name;
    }
    ASSERT_NE(TypeRegistry::Find("Material"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Material")->kind, TypeKind::Asset);
    // The cast checks that the registered factory builds a real Material, not just that an entry
    // carries the name.
    EXPECT_NE(dynamic_cast<Material*>(TypeRegistry::Find("Material")->create().get()), nullptr);
}

TEST(TweenTargets, TextAlignmentIsNamedForDataFiles) {
    const std::vector<EnumName>* names = FieldTypeOf<TextAlignment>().enumNames;
    ASSERT_NE(names, nullptr);
    // The size is asserted first because the loop indexes three entries.
    ASSERT_EQ(names->size(), 3u);
    const TextAlignment values[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    const char* expected[] = {"Left", "Center", "Right"};
    for (size_t i = 0; i < 3; ++i) {
        // STREQ compares the characters; comparing the two const char pointers would compare
        // addresses.
        EXPECT_STREQ((*names)[i].name, expected[i]);
        EXPECT_EQ((*names)[i].value, static_cast<int>(values[i]));
    }
}

// The lower corner is the anchored position minus pivot times size, and the upper corner adds the
// size. With pivot (0.25, 1), position (10, 20) and size (40, 60), the minimum is (10 - 10, 20 -
// 60) = (0, -40) and the maximum is (40, 20).
TEST(RectTransform, OffsetsAreTheCornersAroundThePivot) {
    RectTransform rect;
    EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 100}));
    EXPECT_TRUE(Near2(rect.OffsetMin(), {-50, -50}));
    EXPECT_TRUE(Near2(rect.OffsetMax(), {50, 50}));
    rect.SetPivot({0.25f, 1});
    rect.SetAnchoredPosition({10, 20});
    rect.SetSizeDelta({40, 60});
    EXPECT_TRUE(Near2(rect.OffsetMin(), {0, -40}));
    EXPECT_TRUE(Near2(rect.OffsetMax(), {40, 20}));
}

// Moving one corner has to change both size and anchored position, by amounts that depend on the
// pivot. With a centred pivot the corners start at (-40, -80) and (60, 20); setting the minimum to
// (-100, -90) gives size (160, 110) and position (-20, -35), which leaves the maximum at (60, 20).
TEST(RectTransform, SettingOneCornerKeepsTheOther) {
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 1}, Vector2{0.25f, 0.8f}}) {
        RectTransform rect;
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition({10, -30});
        // Read before the write, since it is the value that has to survive it.
        const Vector2 max = rect.OffsetMax();
        rect.SetOffsetMin({-100, -90});
        EXPECT_TRUE(Near2(rect.OffsetMin(), {-100, -90})) << pivot.x << ", " << pivot.y;
        EXPECT_TRUE(Near2(rect.OffsetMax(), max)) << pivot.x << ", " << pivot.y;
        EXPECT_TRUE(Near2(rect.SizeDelta(), max - Vector2{-100, -90}));

        // Read again because the first half moved this corner; the second half now checks the
        // opposite direction from an uneven rectangle.
        const Vector2 min = rect.OffsetMin();
        rect.SetOffsetMax({200, 0});
        EXPECT_TRUE(Near2(rect.OffsetMax(), {200, 0})) << pivot.x << ", " << pivot.y;
        EXPECT_TRUE(Near2(rect.OffsetMin(), min)) << pivot.x << ", " << pivot.y;
    }
}

TEST(Material, TheMainColourIsUnderscoreColorAndOtherNamesAreTheirOwn) {
    Material material;
    EXPECT_EQ(material.GetColor("_Color"), Color::White());
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Clear()) << "never set";
    // Written by name and read back through MainColor, which shows that both reach the same value.
    material.SetColor("_Color", Color::Red());
    EXPECT_EQ(material.MainColor(), Color::Red());
    material.SetColor("_EmissionColor", Color::Green());
    material.SetColor("_RimColor", Color::Blue());
    // Set a second time after another name was added, so an existing entry must be replaced
    // without disturbing its neighbour.
    material.SetColor("_EmissionColor", Color::Gray());
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Gray());
    EXPECT_EQ(material.GetColor("_RimColor"), Color::Blue());
    EXPECT_EQ(material.GetColor("_Color"), Color::Red());
    EXPECT_EQ(material.MainTextureScale(), Vector2::One());
}

// The unique_ptr is the sole owner and the images only refer to the material. A change made
// through one image is seen through the other, so neither holds a copy.
TEST(Material, IsSharedByEveryImageThatNamesItAndForgottenOnceDestroyed) {
    auto material = std::make_unique<Material>();
    Image first, second;
    first.SetMaterial(material.get());
    second.SetMaterial(material.get());
    first.GetMaterial()->SetMainColor(Color::Blue());
    EXPECT_EQ(second.GetMaterial()->MainColor(), Color::Blue());
    // Destroys the material while both images still name it; each must then return null instead of
    // a dangling pointer.
    material.reset();
    EXPECT_EQ(first.GetMaterial(), nullptr);
    EXPECT_EQ(second.GetMaterial(), nullptr);
}

} // namespace
