/*
 * Draws two quads from a camera's post-render callback, then samples the finished picture to check
 * where they land, how they blend, and that leftover vertices draw nothing. The material supplies
 * the blend state, and the quads are given in coordinates from 0 to 1 across the picture.
 */
#include "engine/gfx/ImmediateQuads.h"

#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class ImmediateQuadsTest : public DrawingTest {};

TEST_F(ImmediateQuadsTest, NormalisedQuadsBlendOverTheCamerasPicture) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    Shader* colored = Shader::Find("Hidden/Internal-Colored");
    ASSERT_TRUE(colored);
    auto material = MakeRef<Material>(colored);
    material->SetFloat(Shader::PropertyToID("_SrcBlend"), 5.0f);  // SrcAlpha
    material->SetFloat(Shader::PropertyToID("_DstBlend"), 10.0f); // OneMinusSrcAlpha
    material->SetFloat(Shader::PropertyToID("_Cull"), 0.0f);
    material->SetFloat(Shader::PropertyToID("_ZWrite"), 0.0f);
    // Four calls make one quad, with the corners given in order around its edge.
    auto quad = [](float x0, float y0, float x1, float y1) {
        ImmediateQuads::Vertex3(x0, y0, 0);
        ImmediateQuads::Vertex3(x0, y1, 0);
        ImmediateQuads::Vertex3(x1, y1, 0);
        ImmediateQuads::Vertex3(x1, y0, 0);
    };
    Callback<void(Camera*)> draw([&](Camera*) {
        // The matrix is saved before LoadOrtho replaces it and restored after End, so the callback
        // leaves the matrix state as it found it.
        ImmediateQuads::PushMatrix();
        ImmediateQuads::LoadOrtho();
        ImmediateQuads::Begin(material.Get());
        ImmediateQuads::SetColor(Color::red);
        quad(0.0f, 0.0f, 0.5f, 0.5f);
        ImmediateQuads::SetColor(Color(0, 1, 0, 0.5f));
        quad(0.5f, 0.5f, 1.0f, 1.0f);
        ImmediateQuads::Vertex3(0.9f, 0.1f, 0); // A partial quad is dropped.
        ImmediateQuads::End();
        ImmediateQuads::PopMatrix();
    });
    Camera::onPostRender.Add(draw);
    Frame();
    // The callback captures locals by reference, so it must be removed before they go out of
    // scope.
    Camera::onPostRender.Remove(draw);
    SavePicture("immediate-quads");
    EXPECT_TRUE(Near(Pixel(80, 60), Color::red));
    Color half = Pixel(240, 180);
    // Blending gives 1 * 0.5 + 0 * 0.5 = 0.5 in linear light, which is about 0.735 in sRGB.
    // Blending the encoded values would give 0.5 and fail.
    EXPECT_NEAR(half.g, 0.73f, 0.05f); // Half green over black, in sRGB.
    EXPECT_NEAR(half.r, 0.0f, 0.02f);
    EXPECT_TRUE(Near(Pixel(300, 20), Color::black));
    EXPECT_THROW(ImmediateQuads::Begin(nullptr), ArgumentNullError);
}

} // namespace
} // namespace Vantor
