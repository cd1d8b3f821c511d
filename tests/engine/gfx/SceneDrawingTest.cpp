#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class SceneDrawing : public DrawingTest {
protected:
    Camera* MakeCamera(Vector3 position, Vector3 lookAt) {
        m_CameraObject = GameObject::Create("Main Camera");
        m_CameraObject->SetTag("MainCamera");
        m_CameraObject->transform()->SetPosition(position);
        m_CameraObject->transform()->LookAt(lookAt);
        auto* camera = m_CameraObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.2f, 0.2f, 0.25f, 1.0f);
        return camera;
    }
    Light* MakeSun(Vector3 euler) {
        m_SunObject = GameObject::Create("Sun");
        m_SunObject->transform()->SetEulerAngles(euler);
        auto* light = m_SunObject->AddComponent<Light>();
        light->type = LightType::Directional;
        light->shadows = LightShadows::Soft;
        light->intensity = 1.0f;
        return light;
    }
    Ref<Material> Lit(Color color) {
        auto material = MakeRef<Material>(Shader::Find("Vantor/Lit"));
        material->SetColor(color);
        material->SetFloat(Shader::PropertyToID("_Glossiness"), 0.2f);
        return material;
    }
    Ref<GameObject> m_CameraObject;
    Ref<GameObject> m_SunObject;
};

TEST_F(SceneDrawing, LitMeshCastsAShadowOnTheGround) {
    VANTOR_NEED_DRAWING();
    MakeCamera({0.0f, 4.0f, -7.0f}, {0.0f, 0.5f, 0.0f});
    MakeSun({50.0f, -30.0f, 0.0f});
    auto ground = Primitives::CreatePrimitive(PrimitiveType::Plane);
    ground->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.8f, 0.8f, 0.8f)).Get());
    auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.9f, 0.3f, 0.2f)).Get());

    Frame();
    std::string picture = SavePicture("lit-shadowed-cube");

    Camera* camera = Camera::main();
    Vector3 cubeTop = camera->WorldToScreenPoint({0.0f, 2.0f, 0.0f});
    Vector3 cubeFront = camera->WorldToScreenPoint({0.0f, 1.0f, -0.5f});
    Color front = Pixel(static_cast<int>(cubeFront.x), static_cast<int>(cubeFront.y));
    EXPECT_GT(front.r, front.g + 0.2f) << picture;
    // The shadow falls away from the light: behind and to the side of the cube on the ground.
    Vector3 lightForward = m_SunObject->transform()->forward();
    Vector3 flat = Vector3(lightForward.x, 0.0f, lightForward.z).normalized();
    Vector3 shadowed = camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 0.0f) + flat * 1.3f);
    Vector3 lit = camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 0.0f) - flat * 2.5f);
    Color inShadow = Pixel(static_cast<int>(shadowed.x), static_cast<int>(shadowed.y));
    Color inLight = Pixel(static_cast<int>(lit.x), static_cast<int>(lit.y));
    EXPECT_LT(inShadow.grayscale() + 0.15f, inLight.grayscale()) << picture;
    (void)cubeTop;
}

} // namespace
} // namespace Vantor
