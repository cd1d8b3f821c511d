/*
 * Draws small scenes through whole frames and checks the pixels and counters that come out. A test
 * usually places a camera, lights and primitives, calls Frame, turns world points into screen
 * points with WorldToScreenPoint and compares the colours Pixel reads there. The fixture supplies
 * the camera, the sun and a lit material, while free functions below it build blended materials,
 * quads and reflection probes. Colours are mostly compared with margins, because lighting and
 * blending decide the exact values. Render settings, sorting layers, the type registry and the
 * screen's resize listeners are reached through static calls, so they are not tied to one test's
 * objects.
 */
#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Cubemap.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/ReflectionProbe.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"
#include <filesystem>
#include <fstream>

namespace Vantor {
namespace {

// The two factory methods return raw component pointers, so the fixture holds the references to
// the objects that carry those components. A second call to the same factory replaces the held
// reference.
class SceneDrawing : public DrawingTest {
protected:
    // The position is set before LookAt because the rotation is worked out from where the object
    // stands. The MainCamera tag lets tests find this camera again through Camera::main(). The
    // solid dark background is only a default: tests that need exact channel values set their own
    // colour or clear flags on the returned camera.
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
    /// A directional light with soft shadows, as stored content gives it.
    Light* MakeSun(Vector3 euler) {
        // This is only the template. The sun that lights the scene is the copy instantiated from
        // it, and the template reference is dropped when the method returns.
        Ref<GameObject> stored =
            ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "Sun",
            "components": [{"$type": "Light", "type": "Directional", "shadows": "Soft",
                            "intensity": 1}]})",
                                         "sun.template.json");
        // Instantiate is called on a GameObject, so its result is cast back to that type without a
        // check.
        m_SunObject = Ref<GameObject>(static_cast<GameObject*>(Instantiate(stored.Get()).Get()));
        m_SunObject->transform()->SetEulerAngles(euler);
        auto* light = m_SunObject->GetComponent<Light>();
        // Confirms that the enum written as text in the JSON survived both loading and copying,
        // since a light of another type would make later shadow checks fail for an unclear reason.
        EXPECT_EQ(light->type, LightType::Directional);
        return light;
    }
    Ref<Material> Lit(Color color) {
        auto material = MakeRef<Material>(Shader::Find("Vantor/Lit"));
        material->SetColor(color);
        // Low smoothness leaves only weak reflections, so a pixel mainly shows the material's
        // colour under the light.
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
    // The cube has sides of 1, so it spans heights 0.5 to 1.5 and floats half a unit above the
    // ground.
    cube->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.9f, 0.3f, 0.2f)).Get());

    Frame();
    std::string picture = SavePicture("lit-shadowed-cube");

    Camera* camera = Camera::main();
    Vector3 cubeTop = camera->WorldToScreenPoint({0.0f, 2.0f, 0.0f});
    Vector3 cubeFront = camera->WorldToScreenPoint({0.0f, 1.0f, -0.5f});
    // Pixel counts rows from the bottom as screen points do, so the projected coordinates need
    // only be truncated to whole pixels.
    Color front = Pixel(static_cast<int>(cubeFront.x), static_cast<int>(cubeFront.y));
    // The material has 0.9 red against 0.3 green. Comparing the channels holds at different
    // brightnesses, where a fixed colour would tie the test to the exact lighting.
    EXPECT_GT(front.r, front.g + 0.2f) << picture;
    // The shadow falls away from the light: behind and to the side of the cube on the ground.
    Vector3 lightForward = m_SunObject->transform()->forward();
    // Dropping the height and normalizing leaves the ground direction in which the shadow falls.
    // The 1.3 and 2.5 below are then plain ground distances, whatever the sun's pitch. The sun
    // must not point straight down, or no direction would be left.
    Vector3 flat = Vector3(lightForward.x, 0.0f, lightForward.z).normalized();
    Vector3 shadowed = camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 0.0f) + flat * 1.3f);
    Vector3 lit = camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 0.0f) - flat * 2.5f);
    Color inShadow = Pixel(static_cast<int>(shadowed.x), static_cast<int>(shadowed.y));
    Color inLight = Pixel(static_cast<int>(lit.x), static_cast<int>(lit.y));
    // Both points lie on the same ground material, so a brightness gap of 0.15 comes from the
    // light and not from the surface.
    EXPECT_LT(inShadow.grayscale() + 0.15f, inLight.grayscale()) << picture;
    (void)cubeTop;
}

// Builds an unlit material whose result is source * alpha + destination * (1 - alpha). Blend
// factors and the depth switch are material floats, which is why the enums are cast.
Ref<Material> Transparent(Color color) {
    auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    material->SetColor(color);
    material->SetFloat(Shader::PropertyToID("_SrcBlend"), static_cast<float>(BlendMode::SrcAlpha));
    material->SetFloat(Shader::PropertyToID("_DstBlend"),
                       static_cast<float>(BlendMode::OneMinusSrcAlpha));
    // With depth writing off, a transparent surface does not hide another one drawn later behind
    // it, so the order of drawing alone decides the blend.
    material->SetFloat(Shader::PropertyToID("_ZWrite"), 0.0f);
    // 3000 is the Transparent queue, which is drawn after opaque geometry so that there is already
    // something to blend over.
    material->SetRenderQueue(3000);
    return material;
}

// The primitive is one unit wide, so size is the edge length in world units: a size of 2 at the
// origin spans -1 to 1. The material comes in as a raw pointer, and callers hold the reference to
// it.
Ref<GameObject> Quad(Vector3 position, float size, Material* material) {
    auto quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
    quad->transform()->SetPosition(position);
    quad->transform()->SetLocalScale(Vector3::one * size);
    quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return quad;
}

TEST_F(SceneDrawing, TransparentMeshBlendsOverTheLitOne) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera({0.0f, 4.0f, -7.0f}, {0.0f, 0.5f, 0.0f});
    MakeSun({50.0f, -30.0f, 0.0f});
    auto ground = Primitives::CreatePrimitive(PrimitiveType::Plane);
    ground->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.8f, 0.8f, 0.8f)).Get());
    auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color(0.9f, 0.3f, 0.2f)).Get());
    auto glass = Transparent(Color(0.1f, 0.4f, 1.0f, 0.5f));
    auto pane = Quad({0.6f, 1.2f, -1.2f}, 1.6f, glass.Get());
    // An unrotated quad shows its face to a camera on its -Z side, as in the tests below. LookAt
    // turns +Z towards the camera, so the half turn that follows brings the visible face round.
    pane->transform()->LookAt(camera->transform()->position());
    pane->transform()->Rotate({0.0f, 180.0f, 0.0f});
    // A shadow from the pane would darken the cube and ground behind it and disturb the colours
    // compared below.
    pane->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;

    Frame();
    std::string picture = SavePicture("transparent-over-lit");

    // Over the cube: red from behind and blue from the pane; over the ground: grey and blue.
    Vector3 overCube = camera->WorldToScreenPoint({0.3f, 1.2f, -0.5f});
    Color mixed = Pixel(static_cast<int>(overCube.x), static_cast<int>(overCube.y));
    // The pane has only 0.1 red and the cube only 0.2 blue. Passing both thresholds therefore
    // shows that red came through the glass and blue was added by it.
    EXPECT_GT(mixed.r, 0.25f) << picture;
    EXPECT_GT(mixed.b, 0.35f) << picture;
    // The pane is 1.6 wide around x = 0.6, so its left edge is near x = -0.2. This point at x =
    // -0.3 sees the cube without glass in front.
    Vector3 bareCube = camera->WorldToScreenPoint({-0.3f, 1.6f, -0.5f});
    Color plain = Pixel(static_cast<int>(bareCube.x), static_cast<int>(bareCube.y));
    EXPECT_LT(plain.b, mixed.b - 0.15f) << picture;
}

TEST_F(SceneDrawing, TransparentMeshesDrawBackToFrontWhateverTheirOrder) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
    // On black, the red and green at the centre come from the two quads alone.
    camera->backgroundColor = Color::black;
    auto nearMaterial = Transparent(Color(0.0f, 1.0f, 0.0f, 0.6f));
    auto farMaterial = Transparent(Color(1.0f, 0.0f, 0.0f, 0.6f));
    // Made nearest first, so that creation order would draw it first and bury it.
    auto nearQuad = Quad({0.0f, 0.0f, -1.0f}, 2.0f, nearMaterial.Get());
    auto farQuad = Quad({0.0f, 0.0f, 1.0f}, 4.0f, farMaterial.Get());

    Frame();
    std::string picture = SavePicture("transparent-order");
    Color center = Pixel(Screen::width() / 2, Screen::height() / 2);
    // In linear light, drawing the far quad first leaves green at 0.6 and red at 0.6 * 0.4 = 0.24.
    // The wrong order would swap the two values.
    EXPECT_GT(center.g, center.r) << picture;

    // A sorting order puts the far one in front however far it is.
    farQuad->GetComponent<MeshRenderer>()->SetSortingOrder(1);
    Frame();
    center = Pixel(Screen::width() / 2, Screen::height() / 2);
    EXPECT_GT(center.r, center.g) << SavePicture("transparent-sorting-order");
}

// One quad goes through three states: seen, masked out by its layer, and outside the view. A frame
// is drawn after each change before isVisible is read.
TEST_F(SceneDrawing, CullingMaskAndFrustumDecideWhatIsSeen) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
    camera->backgroundColor = Color::black;
    auto red = Transparent(Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto quad = Quad({0.0f, 0.0f, 0.0f}, 2.0f, red.Get());
    // Layer 8 corresponds to bit 8 of the culling mask, the value 1 << 8 = 256.
    quad->SetLayer(8);

    Frame();
    EXPECT_GT(Pixel(Screen::width() / 2, Screen::height() / 2).r, 0.9f);
    auto* renderer = quad->GetComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->isVisible());

    // Clears bit 8 alone, so the other layers would still be drawn.
    camera->cullingMask = ~(1 << 8);
    Frame();
    EXPECT_LT(Pixel(Screen::width() / 2, Screen::height() / 2).r, 0.05f);
    EXPECT_FALSE(renderer->isVisible());

    // -1 has all bits set, which lets layer 8 through again. The last check then depends on the
    // quad's position only.
    camera->cullingMask = -1;
    quad->transform()->SetPosition({0.0f, 0.0f, -20.0f}); // Behind the camera.
    Frame();
    EXPECT_FALSE(renderer->isVisible());
}

/// Counts the visibility messages its object gets.
class VisibilityWatcher : public Behaviour {
public:
    // Lists the two hooks by name for reflection. They are ordinary methods rather than overrides,
    // so the names given here are what ties them to the engine's messages.
    static void Describe(TypeBuilder<VisibilityWatcher>& type) {
        type.Base<Behaviour>()
            .Method("OnBecameVisible", &VisibilityWatcher::OnBecameVisible, Script)
            .Method("OnBecameInvisible", &VisibilityWatcher::OnBecameInvisible, Script);
    }
    void OnBecameVisible() { events.push_back("visible"); }
    void OnBecameInvisible() { events.push_back("invisible"); }
    // Kept in order of arrival, so one comparison checks both how many messages came and in what
    // sequence.
    std::vector<std::string> events;
};

TEST_F(SceneDrawing, BecameVisibleAndInvisibleHooksRunOncePerChange) {
    VANTOR_NEED_DRAWING();
    // The type is registered, and the registry finished, before AddComponent creates an instance
    // of it.
    Registry::Instance().Register<VisibilityWatcher>();
    Registry::Instance().Finish();
    MakeCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f});
    auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    auto* watcher = cube->AddComponent<VisibilityWatcher>();

    // Five frames must give three events. The first reports visible, the second nothing, the third
    // invisible after the move to x = 100, the fourth nothing, and the fifth visible again at the
    // origin. The repeated frames catch a hook that fires per frame instead of per change.
    Frame();
    Frame();
    cube->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    Frame();
    Frame();
    cube->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

TEST_F(SceneDrawing, PointAndSpotLightsReachOnlyWhatIsInRange) {
    VANTOR_NEED_DRAWING();
    // The camera looks almost straight down. The small step of -0.01 in z keeps the view direction
    // from being parallel to the up axis, which would leave the camera's roll undefined.
    Camera* camera = MakeCamera({0.0f, 6.0f, -0.01f}, {0.0f, 0.0f, 0.0f});
    // Flat black ambient light means that ground no lamp reaches stays black. The checks below
    // 0.05 rely on this.
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color::black);
    auto ground = Primitives::CreatePrimitive(PrimitiveType::Plane);
    ground->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color::white).Get());
    auto lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({-2.0f, 1.0f, 0.0f});
    auto* point = lamp->AddComponent<Light>();
    point->type = LightType::Point;
    point->color = Color::green;
    // From a height of 1, a range of 2.5 reaches sqrt(2.5 * 2.5 - 1) = 2.29 along the ground, so
    // to about x = 0.29. The point at x = 0.6 checked below lies beyond it.
    point->range = 2.5f;
    point->intensity = 3.0f;
    auto torch = GameObject::Create("Torch");
    torch->transform()->SetPosition({2.0f, 2.0f, 0.0f});
    torch->transform()->LookAt({2.0f, 0.0f, 0.0f});
    auto* spot = torch->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->color = Color::red;
    spot->range = 5.0f;
    // This is the full cone angle. Half of it, 20 degrees, from a height of 2 lights a circle of
    // radius 2 * tan(20) = 0.73. The points 1.6 and 1.4 away from its centre therefore stay dark.
    spot->spotAngle = 40.0f;
    spot->intensity = 3.0f;

    Frame();
    std::string picture = SavePicture("point-and-spot");
    auto at = [&](Vector3 world) {
        Vector3 p = camera->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_GT(at({-2.0f, 0.0f, 0.0f}).g, 0.3f) << picture;
    EXPECT_LT(at({-2.0f, 0.0f, 0.0f}).r, 0.05f) << picture;
    EXPECT_GT(at({2.0f, 0.0f, 0.0f}).r, 0.3f) << picture;
    EXPECT_LT(at({2.0f, 0.0f, 1.6f}).r, 0.05f) << "outside the cone: " << picture;
    EXPECT_LT(at({0.6f, 0.0f, 0.0f}).grayscale(), 0.05f) << "beyond both: " << picture;
}

// Each renderer is shaded with the lights that reach it alone, and with all of those.
TEST_F(SceneDrawing, EachObjectIsLitByTheLightsThatReachIt) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera({0.0f, 6.0f, -0.01f}, {0.0f, 0.0f, 0.0f});
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color::black);
    // Lamps and cubes are made in a lambda and a loop whose local references end at once, so this
    // list keeps them referenced until the frame has been drawn and read.
    std::vector<Ref<GameObject>> kept;
    auto addLight = [&](Vector3 position, Color color, float range, float intensity) {
        auto lamp = GameObject::Create("Lamp");
        lamp->transform()->SetPosition(position);
        auto* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = color;
        light->range = range;
        light->intensity = intensity;
        kept.push_back(lamp);
    };
    for (float x : {-2.0f, 2.0f}) {
        auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
        cube->transform()->SetPosition({x, 0.0f, 0.0f});
        cube->GetComponent<MeshRenderer>()->SetSharedMaterial(Lit(Color::white).Get());
        kept.push_back(cube);
    }
    // The lamp hangs 0.7 above the top of its own cube, within its range of 1.5. The nearest side
    // of the other cube is 3.5 away in x, so it gets nothing from this lamp.
    addLight({-2.0f, 1.2f, 0.0f}, Color::green, 1.5f, 3.0f);
    addLight({2.0f, 1.2f, 0.0f}, Color::red, 1.5f, 3.0f);
    addLight({0.0f, 3.0f, 0.0f}, Color::blue, 10.0f, 2.0f); // Reaches both.

    Frame();
    std::string picture = SavePicture("lights-per-object");
    auto at = [&](Vector3 world) {
        Vector3 p = camera->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Both samples are taken at the centre of a cube's top face, at y = 0.5.
    Color left = at({-2.0f, 0.5f, 0.0f});
    Color right = at({2.0f, 0.5f, 0.0f});
    EXPECT_GT(left.g, 0.3f) << picture;
    // The blue lamp adds no red or green, so a value above 0.02 here would mean that the far
    // cube's lamp had leaked into this one.
    EXPECT_LT(left.r, 0.02f) << picture;
    EXPECT_GT(left.b, 0.05f) << picture;
    EXPECT_GT(right.r, 0.3f) << picture;
    EXPECT_LT(right.g, 0.02f) << picture;
    EXPECT_GT(right.b, 0.05f) << picture;
    // The blue lamp is sqrt(2 * 2 + 2.5 * 2.5) = 3.2 from each sample point, so both must receive
    // the same amount.
    EXPECT_NEAR(left.b, right.b, 0.02f) << picture;
}

TEST_F(SceneDrawing, RenderersOfOneMeshAndMaterialDrawAsInstances) {
    VANTOR_NEED_DRAWING();
    MakeCamera({0.0f, 0.0f, -12.0f}, {0.0f, 0.0f, 0.0f});
    auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    material->SetColor(Color::cyan);
    material->enableInstancing = true;
    std::vector<Ref<GameObject>> cubes;
    for (int i = 0; i < 50; ++i) {
        auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
        // Ten columns by five rows, centred on the origin: i = 0 lands at (-4.5, -2) and i = 49 at
        // (4.5, 2). The integer division gives the row. Cubes of 0.5 spaced 1 apart do not
        // overlap.
        cube->transform()->SetPosition(
            {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 2.0f, 0.0f});
        cube->transform()->SetLocalScale(Vector3::one * 0.5f);
        cube->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        // Shadow drawing would add draw calls of its own and blur the count.
        cube->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
        cubes.push_back(cube);
    }
    Frame();
    // Saved now because the counter is read again after the second frame.
    int instanced = Graphics::drawCalls();
    Camera* camera = Camera::main();
    // This is the front face of the last cube made, so its colour shows that the instanced draw
    // reached its final instance.
    Vector3 corner = camera->WorldToScreenPoint({4.5f, 2.0f, -0.25f});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(corner.x), static_cast<int>(corner.y)), Color::cyan))
        << SavePicture("instanced-cubes");
    // The cubes share this material, so one switch makes them all draw separately. The frame must
    // then need at least one call per cube.
    material->enableInstancing = false;
    Frame();
    EXPECT_LE(instanced, 2) << "fifty cubes, one instanced draw";
    EXPECT_GE(Graphics::drawCalls(), 50);
}

/// A custom probe whose cube is one colour on every face.
ReflectionProbe* MakeProbe(const char* name, Vector3 position, Vector3 center, Vector3 size,
                           Color color, float intensity, std::vector<Ref<GameObject>>& keep) {
    auto object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* probe = object->AddComponent<ReflectionProbe>();
    probe->mode = ReflectionProbeMode::Custom;
    auto cube = MakeRef<Cubemap>(2, false, true);
    for (int face = 0; face < 6; ++face) {
        // A face of 2 by 2 texels takes 4 colours.
        cube->SetPixels(std::vector<Color>(4, color), static_cast<CubemapFace>(face));
    }
    // Called once after all six faces are filled, so that the finished cube is what gets uploaded.
    cube->Apply();
    probe->customBakedTexture = cube;
    // The box centre is an offset from the probe's own position, not a world position.
    probe->center = center;
    probe->size = size;
    probe->intensity = intensity;
    keep.push_back(object);
    return probe;
}

TEST_F(SceneDrawing, LitSurfacesMirrorTheProbeWhoseBoxHoldsThem) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera({0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 0.0f});
    camera->backgroundColor = Color::black;
    // Black, perfectly smooth and instanced: all that shows is the probe, and three renderers
    // that would be one instanced draw are split by the probes that hold them.
    auto mirror = MakeRef<Material>(Shader::Find("Vantor/Lit"));
    mirror->SetColor(Color::black);
    mirror->SetFloat(Shader::PropertyToID("_Glossiness"), 1.0f);
    mirror->enableInstancing = true;
    const float xs[] = {-1.5f, 0.0f, 1.5f};
    std::vector<Ref<GameObject>> keep;
    for (float x : xs) {
        keep.push_back(Quad({x, 0.0f, 0.0f}, 1.0f, mirror.Get()));
    }
    // Along x the red box covers -2.5 to -0.5, the green one -1 to 4 and the blue one -0.5 to 0.5.
    // The quad centres at -1.5, 0 and 1.5 thus fall in red, in green and blue, and in green. Blue
    // has a volume of 1 against 20 for green, so it wins in the middle.
    ReflectionProbe* red =
        MakeProbe("red", {-1.5f, 0.0f, 0.0f}, {}, Vector3::one * 2.0f, Color::red, 1.0f, keep);
    // The box is offset from the probe: it holds the middle and right quads.
    MakeProbe("green", {0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}, {5.0f, 2.0f, 2.0f}, Color::green,
              0.5f, keep);
    // The middle quad is in two boxes: the smaller one reflects.
    MakeProbe("blue", {0.0f, 0.0f, 0.0f}, {}, Vector3::one, Color::blue, 1.0f, keep);

    auto at = [&](float x) {
        Vector3 p = camera->WorldToScreenPoint({x, 0.0f, 0.0f});
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    Frame();
    std::string picture = SavePicture("probe-reflections");
    EXPECT_TRUE(Near(at(-1.5f), Color::red)) << at(-1.5f).ToString() << picture;
    EXPECT_TRUE(Near(at(0.0f), Color::blue)) << at(0.0f).ToString();
    // Half of full green, in linear light, is 0.735 once encoded.
    EXPECT_TRUE(Near(at(1.5f), Color(0.0f, 0.735f, 0.0f, 1.0f))) << at(1.5f).ToString();

    // The green box starts at x = -1, so the left quad at -1.5 is now in no box and its black
    // material has nothing to reflect.
    red->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(at(-1.5f), Color::black)) << "no box holds it now: " << at(-1.5f).ToString();
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

TEST_F(SceneDrawing, TheSkyIsDrawnBehindEverything) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 10.0f});
    // Replaces the solid background that MakeCamera sets, which would otherwise fill the picture.
    camera->clearFlags = CameraClearFlags::Skybox;
    MakeSun({30.0f, 0.0f, 0.0f});
    Frame();
    std::string picture = SavePicture("sky");
    // Rows count upwards, so this reads just below the top edge, and the next line just above the
    // bottom one.
    Color high = Pixel(Screen::width() / 2, Screen::height() - 4);
    Color low = Pixel(Screen::width() / 2, 4);
    EXPECT_GT(high.b, high.r + 0.1f) << "blue above: " << picture;
    EXPECT_LT(low.b, high.b) << "ground below: " << picture;

    // A cube map sky: one colour per face, the +Z face straight ahead.
    auto cube = MakeRef<Cubemap>(4);
    for (int face = 0; face < 6; ++face) {
        Color color =
            face == static_cast<int>(CubemapFace::PositiveZ) ? Color::yellow : Color::gray;
        // A face of 4 by 4 texels takes 16 colours.
        cube->SetPixels(std::vector<Color>(16, color), static_cast<CubemapFace>(face));
    }
    cube->Apply();
    auto sky = MakeRef<Material>(Shader::Find("Skybox/Procedural"));
    // The keyword makes the procedural sky shader read _Tex, so both the keyword and the texture
    // are needed.
    sky->EnableKeyword("_SKY_CUBEMAP");
    sky->SetTexture(Shader::PropertyToID("_Tex"), cube.Get());
    RenderSettings::SetSkybox(sky.Get());
    Frame();
    // The camera looks level along +Z, so the centre of the screen shows the middle of the yellow
    // face.
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2, Screen::height() / 2), Color::yellow, 0.05f))
        << SavePicture("sky-cubemap");
}

TEST_F(SceneDrawing, EndOfFrameScreenshotsAreWrittenWhole) {
    VANTOR_NEED_DRAWING();
    MakeCamera({0.0f, 0.0f, -5.0f}, Vector3::zero)->backgroundColor = Color::red;
    std::string path = std::string(std::getenv("VANTOR_TEST_DIR")) + "/frame.png";
    // This call only queues the request. The picture is taken when the next frame ends, which is
    // why the pending count is 1 before Frame and 0 after it. The 2 doubles both sides of the
    // picture.
    ScreenCapture::CaptureScreenshot(path, 2);
    EXPECT_EQ(ScreenCapture::pendingCount(), 1);
    Frame();
    EXPECT_EQ(ScreenCapture::pendingCount(), 0);
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    RgbaImage image = DecodeImage(bytes);
    EXPECT_EQ(image.width, Screen::width() * 2) << "super-sized";
    // The first two bytes are the red and green of the first pixel: full red and no green match
    // the background.
    EXPECT_EQ(image.pixels.at(0), 255);
    EXPECT_EQ(image.pixels.at(1), 0);
    // A finished capture must leave no .partial file beside the picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));

    // Unlike the file capture, this returns a texture at once, with no further frame.
    Ref<Texture2D> now = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_TRUE(Near(now->GetPixel(3, 3), Color::red));
}

TEST_F(SceneDrawing, ResizingTheScreenResizesWhatFramesDrawInto) {
    VANTOR_NEED_DRAWING();
    MakeCamera({0.0f, 0.0f, -5.0f}, Vector3::zero)->backgroundColor = Color::green;
    int heard = 0;
    // A call with the right size adds 1 and one with another size adds 100. A total of exactly 1
    // therefore means a single, correct call, while a wrong one followed by a right one would give
    // 101.
    Screen::resized.Add(
        [&](int width, int height) { heard += width == 200 && height == 100 ? 1 : 100; });
    Display::Resize(200, 100);
    // The new size and the event are there as soon as Resize returns, before a frame is drawn.
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(heard, 1);
    Frame();
    // This is the last pixel of a 200 by 100 picture, so the new size must be covered to its far
    // corner.
    EXPECT_TRUE(Near(Pixel(199, 99), Color::green));
    EXPECT_EQ(Camera::main()->pixelWidth(), 200);
    // The listener refers to the local heard, so it has to be removed before the test returns.
    Screen::resized.Clear();
}

TEST_F(SceneDrawing, SortingGroupsSortTheirRenderersTogether) {
    VANTOR_NEED_DRAWING();
    // Layers are listed from back to front, and their values count from Default at 0, so a layer
    // listed earlier is negative.
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Back"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 0);
    auto parent = GameObject::Create("Group");
    auto* group = parent->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Front");
    auto child = Primitives::CreatePrimitive(PrimitiveType::Quad);
    child->transform()->SetParent(parent->transform());
    auto* renderer = child->GetComponent<MeshRenderer>();
    renderer->SetSortingLayerName("Back");
    int layer = 0;
    int order = 0;
    int innerLayer = 0;
    int innerOrder = 0;
    // Fills two pairs. The outer pair places the renderer among everything else, and the inner one
    // sorts it within its group. With the group enabled, the group's layer is the outer value and
    // the renderer's own is the inner one.
    renderer->SortingKey(layer, order, innerLayer, innerOrder);
    EXPECT_EQ(layer, SortingLayer::GetLayerValueFromName("Front")) << "the group's layer first";
    EXPECT_EQ(innerLayer, SortingLayer::GetLayerValueFromName("Back")) << "then its own";
    // Without an active group, the renderer's own layer moves to the outer place.
    group->SetEnabled(false);
    renderer->SortingKey(layer, order, innerLayer, innerOrder);
    EXPECT_EQ(layer, SortingLayer::GetLayerValueFromName("Back"));
    // The layer list is static, so the names set above are taken out again.
    SortingLayer::SetLayers({});
}

} // namespace
} // namespace Vantor
