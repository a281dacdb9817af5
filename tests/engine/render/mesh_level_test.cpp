#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"
#include "support/render_fixture.h"

namespace {

/// The pixels of two pictures of one size that differ by more than a tenth of a channel.
int Differing(const Renderer::Frame& a, const Renderer::Frame& b) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        int most = 0;
        for (size_t k = 0; k < 3; ++k) most = std::max(most, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
        count += most > 24;
    }
    return count;
}

TEST(MeshLevels, EachLighterLevelHasFewerTrianglesAndServesOnlySmallerSizes) {
    struct Case {
        Vec3 size;
        float radius;
        int segments;
    };
    for (const Case& c : {Case{Vec3(1), 0.5f, 4}, Case{{1, 0.34f, 0.5f}, 0.17f, 2}, Case{Vec3(0.3f), 0.05f, 3}}) {
        SCOPED_TRACE(c.segments);
        const auto full = Mesh::RoundedBox(c.size, c.radius, c.segments);
        ASSERT_EQ(full->levels.size(), size_t(c.segments - 1));
        size_t heavier = 0;
        float larger = 0;
        for (const Mesh::Level& level : full->levels) {
            EXPECT_GT(level.mesh->indices.size(), heavier);
            EXPECT_GT(level.pixelsPerUnit, larger);
            EXPECT_TRUE(level.mesh->levels.empty());
            heavier = level.mesh->indices.size();
            larger = level.pixelsPerUnit;
        }
        EXPECT_LT(heavier, full->indices.size());
        // The lightest for a speck, each level up to its own size, and the full mesh past the largest.
        EXPECT_EQ(Mesh::ForScale(full, 0.01f), full->levels.front().mesh);
        for (const Mesh::Level& level : full->levels) {
            EXPECT_EQ(Mesh::ForScale(full, level.pixelsPerUnit), level.mesh);
        }
        EXPECT_EQ(Mesh::ForScale(full, larger * 1.01f), full);
        EXPECT_EQ(Mesh::ForScale(full, std::numeric_limits<float>::infinity()), full);
    }
    // Sharp boxes and single steps have nothing lighter.
    EXPECT_TRUE(Mesh::RoundedBox(Vec3(1), 0, 4)->levels.empty());
    EXPECT_TRUE(Mesh::RoundedBox(Vec3(1), 0.2f, 1)->levels.empty());
}

class MeshLevelDrawing : public RenderFixture {
protected:
    static Camera& MakeCamera() { return MakeOrthographicCamera(Color{0.2f, 0.5f, 0.9f, 1}); }
    /// A frame with one ball of `mesh`, `pixels` across, turned a little.
    static Renderer::Frame Ball(const Shared<Mesh>& mesh, float pixels) {
        auto& ball = GameObject::Create("Ball");
        ball.transform().SetLocalScale(Vec3(1, 1, 0.4f) * (pixels / 100));
        ball.transform().SetLocalEuler({12, 30, 8});
        auto& renderer = ball.Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.SetColor(Color{1, 0.9f, 0.2f, 1});
        Renderer::Invalidate();
        Renderer::Frame frame = Draw();
        DestroyNow(ball);
        return frame;
    }
};

TEST_F(MeshLevelDrawing, ASmallBallDrawsALighterLevelThatLooksLikeTheFullOne) {
    MakeCamera();
    // An eye's ball: its full mesh with levels, and the same triangles with none, which always draw whole.
    const auto withLevels = Mesh::RoundedBox(Vec3(1), 0.5f, 3);
    const auto fullOnly = std::make_shared<Mesh>(*withLevels);
    fullOnly->levels.clear();
    const int64_t full = int64_t(withLevels->indices.size() / 3);
    for (const float pixels : {6.0f, 12.0f, 20.0f, 30.0f, 60.0f, 150.0f}) {
        SCOPED_TRACE(pixels);
        const Renderer::Frame light = Ball(withLevels, pixels);
        const int64_t drawn = Renderer::lastFrame().meshTriangles;
        const Renderer::Frame heavy = Ball(fullOnly, pixels);
        EXPECT_EQ(Renderer::lastFrame().meshTriangles, full);
        if (pixels <= 20) {
            EXPECT_LT(drawn, full) << "a small ball draws a lighter level";
        } else {
            EXPECT_EQ(drawn, full) << "a large ball draws its full mesh";
        }
        // At most a pixel here and there along the outline.
        EXPECT_LE(Differing(light, heavy), int(std::ceil(kPi * pixels / 4))) << "of a rim of " << kPi * pixels;
    }
}

TEST_F(MeshLevelDrawing, PixelsPerUnitFollowTheLongestStretchedAxis) {
    Camera& camera = MakeCamera();
    const Mat4 viewProjection = camera.projection() * camera.view();
    const Bounds unit = Bounds::Around(Vec3(0), Vec3(1));
    const Vec2i window{320, 180};
    Mat4 model = glm::scale(Mat4(1), Vec3(0.2f, 0.3f, 0.1f));
    EXPECT_NEAR(Renderer::PixelsPerUnit(viewProjection, model, unit, window), 30, 0.1f);
    // Turned a quarter about y, the deep axis lies across the window: it is the long one then.
    model = glm::rotate(Mat4(1), kPi / 2, Vec3(0, 1, 0)) * glm::scale(Mat4(1), Vec3(0.2f, 0.1f, 0.5f));
    EXPECT_NEAR(Renderer::PixelsPerUnit(viewProjection, model, unit, window), 50, 0.1f);
    // Bounds off the middle of the mesh's space are measured where they are.
    EXPECT_NEAR(Renderer::PixelsPerUnit(viewProjection, Mat4(1), Bounds::Around(Vec3(3, 0, 0), Vec3(2)), window), 100,
                0.1f);
}

TEST_F(MeshLevelDrawing, PixelsPerUnitOfAMeshAtThePerspectiveEyeAreInfinite) {
    Camera& camera = MakeCamera();
    camera.SetOrthographic(false);
    const Mat4 viewProjection = camera.projection() * camera.view();
    const Mat4 atTheEye = glm::translate(Mat4(1), Vec3(0, 0, -10));
    EXPECT_TRUE(
        std::isinf(Renderer::PixelsPerUnit(viewProjection, atTheEye, Bounds::Around(Vec3(0), Vec3(1)), {320, 180})));
}

}  // namespace
