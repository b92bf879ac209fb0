/*
 * Draws a small picture into a render target, asks for the target's pixels and runs frames until a
 * callback delivers them.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/Utilities.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

namespace {

using ReadBackTest = EngineTest;

TEST_F(ReadBackTest, ABlittedPictureComesBackInALaterFrame) {
    const platform::OffscreenContext context({16, 16});
    engine::Renderer renderer;
    root.AddChild("Camera").Add<engine::Camera>();

    engine::Texture picture({2, 2}, {255, 0, 0, 255});
    // One pixel differs from the other three, so a copy that is flipped or shifted would not
    // compare equal.
    picture.At(1, 0) = {0, 255, 255, 255};
    engine::RenderTarget target(picture.size);
    engine::Material plain;
    Utilities::CustomGraphicsBlit(engine::Sprite::FromTexture(picture), target, plain, 0);

    std::optional<engine::Texture> result;
    DrawExtensions::ToTexture2D(target, [&](engine::Texture texture) { result = std::move(texture); });
    EXPECT_FALSE(result);
    // Five frames at most: an answer that never comes fails the assertion below instead of hanging
    // the run.
    for (int frame = 0; frame < 5 && !result; ++frame) {
        Step();
        renderer.Draw({{0, 0}, {16, 16}});
        renderer.Finish();
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pixels, picture.pixels);
}

}  // namespace
