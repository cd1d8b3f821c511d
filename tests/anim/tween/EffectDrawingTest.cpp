/*
 * Renders two complete effects, saves a picture of each and checks a few pixels and counts. One
 * effect is started through an explicit reset component, the other by activating a root that
 * carries a tween group. Both roots are built while inactive, so the tracks start with their final
 * settings, and both run for 0.9 s before they are examined. The sprite sheet has a different
 * colour in each cell, which lets a single pixel tell the frame that is showing. The camera and
 * the sheet are shared through the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim/tween/AnimTweenTypes.h"
#include "anim/tween/AnimationTracks.h"
#include "anim/tween/BezierTracks.h"
#include "anim/tween/MaterialTracks.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenManager.h"
#include "anim/tween/TweenReset.h"
#include "anim/tween/WeaponTrail.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderTypes.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Application.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor::AnimTests {
namespace {

/// The colour of cell `index` of the sprite sheet: frames 0 to 7, left to right from the top.
Color CellColor(int index) {
    const Color colors[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1),   Color(0, 0, 1, 1),
                            Color(1, 1, 0, 1), Color(1, 0, 1, 1),   Color(0, 1, 1, 1),
                            Color(1, 1, 1, 1), Color(1, 0.5f, 0, 1)};
    return colors[index % 8];
}

/// Draws each kind of effect root with a ribbon, a sprite sheet and particles, and keeps the
/// pictures.
class EffectDrawing : public DrawingTest {
protected:
    // The base fixture is set up first, as the camera and the texture made here are used for
    // drawing. TearDown goes the other way round and lets go of the camera before the base cleans
    // up.
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterAnimTweenTypes();
        Registry::Instance().Finish();
        Application::SetIsPlaying(true);
        TweenManager::Instance();
        TweenManager::SetDefaultDelta();
        m_Camera = GameObject::Create("Main Camera");
        m_Camera->SetTag("MainCamera");
        m_Camera->transform()->SetPosition(Vector3(0, 0, -10));
        auto* camera = m_Camera->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        // `Painted` compares with this same colour, so the two values have to be changed together.
        camera->backgroundColor = Color(0.1f, 0.1f, 0.15f, 1);
        m_Sheet = MakeRef<Texture2D>(64, 32);
        // Cells are 16 by 16 pixels. Pixel (50, 20) lies in the upper half and in column 50 / 16 =
        // 3, so it belongs to frame 3; pixel (10, 5) lies below and belongs to frame 4.
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Row 0 of the texture is at the bottom: the top row holds frames 0 to 3.
                const int frame = (y >= 16 ? 0 : 4) + x / 16;
                // The black lines separate neighbouring cells, which is why the tests look at the
                // middle of a cell.
                const bool border = x % 16 == 0 || y % 16 == 0;
                m_Sheet->SetPixel(x, y, border ? Color(0, 0, 0, 1) : CellColor(frame));
            }
        }
        m_Sheet->Apply();
    }
    void TearDown() override {
        m_Camera.Reset();
        DrawingTest::TearDown();
    }
    static Ref<Material> Unlit(bool transparent) {
        auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        if (transparent) {
            // The source alpha fades the ribbon over what is behind it. Depth writing is switched
            // off so that see-through parts do not hide things drawn later.
            material->SetFloat(Shader::PropertyToID("_SrcBlend"),
                               static_cast<float>(BlendMode::SrcAlpha));
            material->SetFloat(Shader::PropertyToID("_DstBlend"),
                               static_cast<float>(BlendMode::OneMinusSrcAlpha));
            material->SetFloat(Shader::PropertyToID("_ZWrite"), 0.0f);
            material->SetFloat(Shader::PropertyToID("_Cull"), 0.0f);
            material->SetRenderQueue(3000);
        }
        return material;
    }
    /// A quad showing the sheet, and its sprite track.
    TweenSprite* Sheet(GameObject& root, Vector3 at) {
        auto quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
        quad->name = "sheet";
        quad->transform()->SetParent(root.transform(), false);
        quad->transform()->SetLocalPosition(at);
        quad->transform()->SetLocalScale(Vector3(2.4f, 2.4f, 1));
        auto sheet = Unlit(false);
        sheet->SetMainTexture(m_Sheet.Get());
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(sheet.Get());
        auto* sprite = quad->AddComponent<TweenSprite>();
        sprite->cols = 4;
        sprite->rows = 2;
        sprite->totalFrames = 8;
        // Eight frames at 4 a second take 2 s, the same as the duration, so one loop of the track
        // is one pass through the sheet.
        sprite->fps = 4;
        sprite->duration = 2.0f;
        sprite->playMode = TweenBase::PlayMode::Loop;
        sprite->aniCurve = AnimationCurve::Linear(0, 0, 1, 1);
        return sprite;
    }
    ParticleSystem* Sparks(GameObject& root, Vector3 at) {
        Ref<GameObject> sparks = GameObject::Create("sparks");
        sparks->transform()->SetParent(root.transform(), false);
        sparks->transform()->SetLocalPosition(at);
        auto* system = sparks->AddComponent<ParticleSystem>();
        system->main()->startSpeed = MinMaxCurve(2.0f);
        system->main()->startSize = MinMaxCurve(0.3f);
        system->main()->startColor = MinMaxGradient(Color(1, 0.8f, 0.2f, 1));
        // At 40 a second about 36 particles are emitted in 0.9 s, which leaves a wide margin over
        // the 5 that the tests ask for.
        system->emission()->rateOverTime = MinMaxCurve(40.0f);
        sparks->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(
            ParticleSystemRenderer::DefaultMaterial());
        return system;
    }
    void Run(float seconds) {
        // The step stands for a frame of 1/60 s, so 0.9 s is about 54 frames. This sum just counts
        // the calls and does not drive the engine's time.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Frame();
        }
    }
    /// Whether the screen differs from the background somewhere in the rectangle.
    bool Painted(int x0, int y0, int x1, int y1) {
        // Looks at every fourth pixel in both directions, which is enough for broad shapes;
        // something thinner than four pixels can slip through. The right and upper limits are not
        // included, and an empty rectangle counts as unpainted.
        for (int y = y0; y < y1; y += 4) {
            for (int x = x0; x < x1; x += 4) {
                if (!Near(Pixel(x, y), Color(0.1f, 0.1f, 0.15f, 1), 0.05f)) {
                    return true;
                }
            }
        }
        return false;
    }

    Ref<GameObject> m_Camera;
    Ref<Texture2D> m_Sheet;
};

TEST_F(EffectDrawing, AResetRootShowsItsRibbonSheetAndSparks) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> root = GameObject::Create("slash");
    root->SetActive(false);
    TweenSprite* sprite = Sheet(*root, Vector3(2.5f, 1.0f, 0));
    ParticleSystem* sparks = Sparks(*root, Vector3(-2.5f, -1.5f, 0));
    Ref<GameObject> blade = GameObject::Create("blade");
    blade->transform()->SetParent(root->transform(), false);
    blade->AddComponent<MeshFilter>();
    blade->AddComponent<MeshRenderer>()->SetSharedMaterial(Unlit(true).Get());
    auto* trail = blade->AddComponent<TweenWeaponTrailController>();
    trail->duration = 10.0f;
    // The controller hands out its ribbon while the root is still inactive, so size and colours
    // are in place before the first section is made. The end colour has an alpha of 0, which needs
    // the transparent material set above.
    TweenWeaponTrail* ribbon = trail->weaponTrail();
    ribbon->height = 0.8f;
    ribbon->desiredTime = 0.6f;
    ribbon->startColor = Color(1, 0.4f, 0.1f, 1);
    ribbon->endColor = Color(1, 1, 0.3f, 0);
    auto* swing = root->AddComponent<TweenBezier>();
    swing->targetObj = blade->transform();
    swing->pointS = Vector3(-4, -2, 0);
    swing->pointC1 = Vector3(-4, 3, 0);
    swing->pointC2 = Vector3(1, 3, 0);
    swing->pointE = Vector3(1, -1, 0);
    // Longer than the 0.9 s of the run, so the blade is still on its way and the ribbon still
    // grows when the picture is taken.
    swing->duration = 1.2f;
    auto* reset = root->AddComponent<TweenReset>();
    reset->effects = {Handle<TweenBase>(sprite), Handle<TweenBase>(trail),
                      Handle<TweenBase>(swing)};
    reset->particleSystems = {Handle<ParticleSystem>(sparks)};
    root->SetActive(true);
    // The reset component is started by hand here, after activation, because its tracks must be
    // active to run.
    reset->Play();
    Run(0.9f);

    SavePicture("effect-reset-root");
    EXPECT_GT(ribbon->sectionCount(), 10);
    EXPECT_GT(sparks->particleCount(), 5);
    // 0.9 s at 4 frames a second is frame 3, the top row's last cell.
    const Vector3 sheet =
        m_Camera->GetComponent<Camera>()->WorldToScreenPoint(sprite->transform()->position());
    // The quad's centre is the middle of the displayed cell, 8 pixels from its border in the
    // texture, so the filling colour is what gets compared.
    EXPECT_TRUE(
        Near(Pixel(static_cast<int>(sheet.x), static_cast<int>(sheet.y)), CellColor(3), 0.1f));
    EXPECT_TRUE(Painted(40, 60, 160, 200)); // The ribbon's arc.
}

TEST_F(EffectDrawing, ATweenGroupShowsItsTrailSheetAndSparks) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> root = GameObject::Create("burst");
    root->SetActive(false);
    TweenSprite* sprite = Sheet(*root, Vector3(2.5f, 1.0f, 0));
    sprite->startIdx = 4; // The bottom row first.
    ParticleSystem* sparks = Sparks(*root, Vector3(-2.5f, -1.5f, 0));
    // Playing on awake is off so that the particle track starts the system. Its duration of 3 s
    // outlasts the run.
    sparks->main()->playOnAwake = false;
    auto* particleTrack = sparks->gameObject()->AddComponent<TweenParticle>();
    particleTrack->duration = 3.0f;
    Ref<GameObject> comet = GameObject::Create("comet");
    comet->transform()->SetParent(root->transform(), false);
    auto* tail = comet->AddComponent<TrailRenderer>();
    tail->time = 0.5f;
    tail->widthMultiplier = 0.4f;
    tail->SetSharedMaterial(ParticleSystemRenderer::DefaultMaterial());
    auto* path = root->AddComponent<TweenBezierMulti>();
    // Reset lays out the four points of the first segment, so indices 0 to 3 exist before they are
    // given new places.
    path->Reset();
    path->SetControlPoint(0, Vector3(-4, 2, 0));
    path->SetControlPoint(1, Vector3(-2, 4, 0));
    path->SetControlPoint(2, Vector3(0, -3, 0));
    path->SetControlPoint(3, Vector3(1, 2, 0));
    path->targetObj = comet->transform();
    path->duration = 1.2f;
    // A property block of its own: one renderer holds one block, and the sheet has the other.
    auto* tint = comet->AddComponent<TweenMaterialEX>();
    TweenMaterialEX::TweenMaterialFactors factor;
    factor.propertyName = "_Color";
    factor.propType = TweenMaterialEX::ShaderPropertyType::Color;
    factor.enable = true;
    factor.from.colorValue = Color(1, 1, 1, 1);
    factor.to.colorValue = Color(0.2f, 0.8f, 1, 1);
    tint->factors = {factor};
    tint->duration = 1.0f;
    auto* group = root->AddComponent<TweenGroup>();
    group->endAction = EndAction::NONE;
    // Activation is enough to start the group; there is no call to Play as in the other test.
    root->SetActive(true);
    Run(0.9f);

    SavePicture("effect-tween-group");
    EXPECT_GT(sparks->particleCount(), 5);
    EXPECT_GT(tail->positionCount(), 5);
    // 0.9 s is frame 3 from 4: the bottom row's last cell.
    const Vector3 sheet =
        m_Camera->GetComponent<Camera>()->WorldToScreenPoint(sprite->transform()->position());
    EXPECT_TRUE(
        Near(Pixel(static_cast<int>(sheet.x), static_cast<int>(sheet.y)), CellColor(7), 0.1f));

    // Stopped, the sheet shows the whole texture again and the path's target goes back.
    group->Stop();
    // The comet began at the origin under a root at the origin. Stopping puts back that stored
    // position, so the comparison can be exact.
    EXPECT_EQ(comet->transform()->position(), Vector3(0, 0, 0));
}

} // namespace
} // namespace Vantor::AnimTests
