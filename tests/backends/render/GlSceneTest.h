#pragma once
// A fixture for the GL renderer's tests: a hidden square GL context, a runtime for the scene,
// and the GL render device with a scene renderer over it, made in SetUp and gone before the
// context. Without a GL context here the test is skipped.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "backends/render2d/GlTestContext.h"

#include <memory>

namespace platform {

class GlSceneTest : public ::testing::Test {
protected:
    explicit GlSceneTest(int size) : size(size), gl(size, size) {}

    void SetUp() override {
        if (!gl.Valid()) GTEST_SKIP() << "no GL context here: " << gl.Problem();
        Screen::SetSize(size, size);
        device = std::make_unique<GlRenderDevice>();
        ASSERT_TRUE(device->Valid());
        renderer = std::make_unique<SceneRenderer>(*device);
    }
    void TearDown() override {
        renderer.reset();
        device.reset();
    }

    std::unique_ptr<Texture> Render() {
        renderer->RenderFrame();
        return gl.ReadFrame();
    }

    const int size;  // pixels, both ways
    testing_support::GlTestContext gl;
    Runtime runtime;
    std::unique_ptr<GlRenderDevice> device;
    std::unique_ptr<SceneRenderer> renderer;
};

} // namespace platform
