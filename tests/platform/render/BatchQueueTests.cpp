// A batch brings its instances in the order they were queued, whether they were queued one by
// one (kept by the queue) or as runs left where their keeper holds them, and the queue's own
// instances survive its storage growing while runs are queued around them.
#include "platform/render/BatchQueue.h"
#include "platform/render/Material.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

Matrix4x4 At(float z) { return Matrix4x4::TRS({0, 0, z}, Quaternion::Identity(), Vector3::One()); }

class QueuedInstances : public ::testing::Test {
protected:
    QueuedInstances() {
        device.recordColors = true;
        device.BeginFrame(100, 100);
        device.BeginCamera({});
        queue.Clear(Vector3::Zero());
        for (int i = 0; i < 6; ++i) {
            materials.push_back(std::make_unique<Material>());
            materials.back()->SetMainColor({0.1f * static_cast<float>(i), 0.5f, 0.5f, 1});
        }
        // A keeper's ready instances, in colours of their own.
        for (int i = 0; i < 4; ++i) ready.push_back({At(10.0f + static_cast<float>(i)), {1, 0, 0.25f * static_cast<float>(i), 1}});
    }

    void AddSingle(int material) { queue.Add(*cube, *materials[material], At(5), {0, 0, 5}, 1); }
    void AddRun(size_t first, size_t count) {
        const Bounds origins = Bounds::FromMinMax(ready[first].Position(), ready[first + count - 1].Position());
        queue.Add(*cube, *materials[0], &ready[first], count, origins);
    }

    std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube();
    std::vector<std::unique_ptr<Material>> materials;
    std::vector<InstanceData> ready;
    BatchQueue queue;
    NullRenderDevice device;
};

TEST_F(QueuedInstances, ComeInTheOrderTheyWereQueued) {
    AddSingle(1);
    AddRun(0, 2);
    AddSingle(2);
    AddSingle(3);
    AddRun(2, 1);
    AddRun(3, 1);  // goes on where the last run ended
    AddSingle(4);
    ASSERT_EQ(queue.Submit(device), 1);
    const std::vector<Color> expected{materials[1]->MainColor(), ready[0].color, ready[1].color, materials[2]->MainColor(),
                                      materials[3]->MainColor(), ready[2].color, ready[3].color, materials[4]->MainColor()};
    EXPECT_EQ(device.instanceColors, expected);
    ASSERT_EQ(device.batches.size(), 1u);
    EXPECT_EQ(device.batches[0].instances, expected.size());
}

TEST_F(QueuedInstances, SinglesKeepTheirValuesWhileTheQueueGrows) {
    std::vector<Color> expected;
    for (int i = 0; i < 200; ++i) {
        AddSingle(i % 6);
        expected.push_back(materials[i % 6]->MainColor());
        if (i % 50 == 0) {
            AddRun(0, 4);
            for (int k = 0; k < 4; ++k) expected.push_back(ready[k].color);
        }
    }
    queue.Submit(device);
    EXPECT_EQ(device.instanceColors, expected);
}

TEST_F(QueuedInstances, AreGoneAfterTheQueueIsCleared) {
    AddSingle(1);
    AddRun(0, 4);
    queue.Clear(Vector3::Zero());
    AddRun(1, 2);
    queue.Submit(device);
    EXPECT_EQ(device.instanceColors, (std::vector<Color>{ready[1].color, ready[2].color}));
}

} // namespace
