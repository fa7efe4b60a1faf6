/*
 * Checks the Texture asset: its version counter, its handling of bad coordinates and sizes, its
 * entry in the type registry and the pictures it can generate. The version rises when pixels or
 * settings change and stays put when a write is refused, so the tests read it before and after a
 * call. Pixels are read back with GetPixel and compared as 0..255 colours.
 */
#include <gtest/gtest.h>

#include "platform/core/TypeInfo.h"
#include "platform/render2d/Texture.h"
#include "support/TestSupport.h"

#include <functional>

namespace platform {
namespace {

TEST(Texture, EveryChangeRaisesTheVersion) {
    struct Case {
        const char* change;
        std::function<void(Texture&)> apply;
    };
    const Case cases[] = {
        {"SetPixel", [](Texture& t) { t.SetPixel(1, 1, {9, 9, 9, 9}); }},
        {"SetPixels", [](Texture& t) { t.SetPixels(1, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}); }},
        {"SetFilter", [](Texture& t) { t.SetFilter(TextureFilter::Nearest); }},
        {"SetWrap", [](Texture& t) { t.SetWrap(TextureWrap::Repeat); }},
    };
    for (const Case& c : cases) {
        // A fresh texture for each case keeps an earlier change from hiding one that does not
        // raise the version.
        Texture texture(2, 2);
        const uint32_t before = texture.Version();
        c.apply(texture);
        EXPECT_GT(texture.Version(), before) << c.change;
    }
}

TEST(Texture, PixelsOutsideAreClampedOnReadAndIgnoredOnWrite) {
    Texture texture(2, 2, {10, 20, 30, 40});
    texture.SetPixel(1, 0, {255, 0, 0, 255});
    const uint32_t version = texture.Version();
    texture.SetPixel(2, 0, {0, 255, 0, 255});
    texture.SetPixel(-1, 0, {0, 255, 0, 255});
    // A write outside changes nothing, so it must not raise the version either.
    EXPECT_EQ(texture.Version(), version);
    // Each coordinate is clamped separately: (5, -3) becomes (1, 0), the red pixel, and (-5, 9)
    // becomes (0, 1), which still has the fill colour.
    EXPECT_EQ(texture.GetPixel(5, -3), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixel(-5, 9), (Color32{10, 20, 30, 40}));
    // With no pixels there is nothing to clamp to, so the answer is clear black. A negative width
    // counts as 0.
    EXPECT_EQ(Texture().GetPixel(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(Texture(-3, 4).Width(), 0);
}

TEST(Texture, PixelsThatDoNotFillTheSizeAreRefusedWithAMessage) {
    testing_support::LogCapture log;
    Texture texture(2, 2, {1, 1, 1, 1});
    texture.name = "Stars";
    const uint32_t version = texture.Version();
    // A 3 × 3 picture needs 9 pixels and gets 4. The call must leave size, pixels and version as
    // they were.
    texture.SetPixels(3, 3, std::vector<Color32>(4));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Pixels().size(), 4u);
    EXPECT_EQ(texture.Version(), version);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("\"Stars\""));
}

TEST(Texture, IsAnAssetNamedTexture) {
    const TypeInfo* type = TypeRegistry::Find("Texture");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->kind, TypeKind::Asset);
    // The created object lives until the end of this statement, long enough for the cast to look
    // at it.
    EXPECT_NE(dynamic_cast<Texture*>(type->create().get()), nullptr);
}

TEST(Texture, SolidIsOnePixelOfTheColour) {
    auto solid = Texture::Solid({1, 0.5f, 0, 0.25f});
    ASSERT_EQ(solid->Width(), 1);
    ASSERT_EQ(solid->Height(), 1);
    // Channels are rounded, not cut off: 0.5 × 255 = 127.5 gives 128 and 0.25 × 255 = 63.75 gives
    // 64.
    EXPECT_EQ(solid->GetPixel(0, 0), (Color32{255, 128, 0, 64}));
}

TEST(Texture, SoftDotIsOpaqueInTheMiddleAndFadesOutwards) {
    auto dot = Texture::SoftDot(32);
    ASSERT_EQ(dot->Width(), 32);
    EXPECT_GE(dot->GetPixel(16, 16).a, 250);
    EXPECT_EQ(dot->GetPixel(0, 0).a, 0);
    EXPECT_LE(dot->GetPixel(0, 16).a, 2);  // its centre lies just inside the rim
    // One more than the largest alpha, so the first pixel passes whatever it holds.
    int previous = 256;
    for (int x = 16; x < 32; ++x) {
        EXPECT_LE(dot->GetPixel(x, 16).a, previous) << x;
        previous = dot->GetPixel(x, 16).a;
    }
    EXPECT_EQ(dot->GetPixel(16, 16).r, 255);
}

TEST(Texture, RoundedRectMaskCutsOnlyTheCorners) {
    auto mask = Texture::RoundedRectMask(64, 32, 10);
    EXPECT_EQ(mask->GetPixel(0, 0).a, 0);
    EXPECT_EQ(mask->GetPixel(63, 31).a, 0);
    EXPECT_EQ(mask->GetPixel(0, 16).a, 255);   // middle of the left edge
    EXPECT_EQ(mask->GetPixel(32, 0).a, 255);   // middle of the bottom edge
    // The corner's arc, centred on (10, 10), crosses the diagonal at 2.93.
    EXPECT_EQ(mask->GetPixel(3, 3).a, 255);    // centre 0.8 px inside the arc
    EXPECT_EQ(mask->GetPixel(2, 2).a, 0);      // centre 0.6 px outside
    // About 0.38 of the pixel is covered, roughly 96 of 255. The wide range leaves room for how
    // the edge is smoothed.
    const int onArc = mask->GetPixel(1, 4).a;  // centre 0.12 px outside: partly covered
    EXPECT_GT(onArc, 60);
    EXPECT_LT(onArc, 140);
    // A radius of 0 has no corners to cut, so the whole mask stays opaque.
    auto square = Texture::RoundedRectMask(4, 4, 0);
    for (const Color32& pixel : square->Pixels()) EXPECT_EQ(pixel.a, 255);
}

} // namespace
} // namespace platform
