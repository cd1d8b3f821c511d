/*
 * Draws a particle effect, a trail, a line and a ribbon mesh over an opaque backdrop for 60
 * frames, then judges the last picture by its pixels and the live counts. The scene is built once;
 * the loop then moves the trail's object and refills the ribbon before each Frame(), so every
 * frame draws that step's state. The fixture's m_Objects holds the objects, and its m_Errors must
 * still be empty after the loop.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/gfx/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"
#include "render/pipeline/RendererFixture.h"

namespace Vantor {
namespace {

class ParticleDrawing : public RendererTest {
protected:
    void SetUp() override {
        RendererTest::SetUp();
        RegisterParticleTypes();
    }
    // Each call builds a new material, so tinting the trail leaves the ribbon's colour alone.
    // Depth writes are off so that a blended strip does not hide one drawn later behind it.
    static Ref<Material> Blended(Color color) {
        auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        material->SetColor(color);
        material->SetFloat(Shader::PropertyToID("_SrcBlend"), 5.0f);
        material->SetFloat(Shader::PropertyToID("_DstBlend"), 10.0f);
        material->SetFloat(Shader::PropertyToID("_ZWrite"), 0.0f);
        material->SetFloat(Shader::PropertyToID("_Cull"), 0.0f);
        material->SetRenderQueue(3000);
        return material;
    }
};

TEST_F(ParticleDrawing, AnEffectATrailALineAndARibbonBlendInOrder) {
    VANTOR_NEED_DRAWING();
    SceneCamera("Scene", Color(0.05f, 0.05f, 0.12f, 1.0f));
    // An opaque backdrop on the right half, which the blended things must show through.
    Ref<GameObject> backdrop = Quad(Color(0.2f, 0.4f, 0.2f, 1.0f), 0, 3.0f);
    // Three units wide and centred on x 1.5, it covers x from 0 to 3. At z 1 it lies behind the
    // effect, trail, line and ribbon, as the camera looks from z -5.
    backdrop->transform()->SetPosition(Vector3(1.5f, 0.0f, 1.0f));

    // The effect: an upward cone, orange to faded red, growing, with a burst.
    auto effect = GameObject::Create("Effect");
    // Kept inactive while its components are set up, so the seed, burst and curves are in place
    // before the system starts.
    effect->SetActive(false);
    effect->transform()->SetPosition(Vector3(-1.0f, -1.2f, 0.0f));
    effect->transform()->SetEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
    auto* system = effect->AddComponent<ParticleSystem>();
    effect->AddComponent<ParticleSystemRenderer>()->sortMode = ParticleSystemSortMode::Distance;
    // A fixed seed makes the particles repeat from run to run, which the pixel checks below rely
    // on.
    system->useAutoRandomSeed = false;
    system->randomSeed = 3;
    system->main()->startSpeed = MinMaxCurve(1.5f, 2.5f);
    system->main()->startLifetime = MinMaxCurve(1.2f);
    system->main()->startSize = MinMaxCurve(0.25f);
    system->emission()->rateOverTime = MinMaxCurve(40.0f);
    // Twenty particles come at time 0 on top of the steady rate. At 40 a second and a life of 1.2
    // seconds the rate alone levels off near 48, above the 20 that the count check must exceed.
    system->emission()->bursts.push_back({0.0f, MinMaxCurve(20.0f), 1, 0.01f, 1.0f});
    Gradient fade;
    const GradientColorKey colors[] = {{Color(1.0f, 0.8f, 0.2f, 1.0f), 0.0f},
                                       {Color(1.0f, 0.1f, 0.1f, 1.0f), 1.0f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    fade.SetKeys(colors, alphas);
    system->colorOverLifetime()->enabled = true;
    system->colorOverLifetime()->color = MinMaxGradient(fade);
    system->sizeOverLifetime()->enabled = true;
    // The curve scales the start size over a particle's life: 0.25 * 0.5 = 0.125 at birth, 0.25 *
    // 2 = 0.5 at its end.
    system->sizeOverLifetime()->size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 0.5f, 1, 2.0f));
    m_Objects.push_back(effect);
    effect->SetActive(true);

    // A trail behind a mover going round.
    auto mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->widthMultiplier = 0.15f;
    trail->SetSharedMaterial(Blended(Color(0.3f, 0.8f, 1.0f, 0.9f)).Get());
    m_Objects.push_back(mover);

    // A line across the bottom.
    auto lineObject = GameObject::Create("Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions(
        {{-2.5f, -1.6f, 0.0f}, {-1.0f, -1.2f, 0.0f}, {0.5f, -1.6f, 0.0f}, {2.5f, -1.2f, 0.0f}});
    line->widthMultiplier = 0.08f;
    line->SetStartColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    line->SetEndColor(Color(1.0f, 0.2f, 1.0f, 1.0f));
    m_Objects.push_back(lineObject);

    // A coloured ribbon mesh, refilled every frame through its filter's own mesh.
    auto ribbon = GameObject::Create("Ribbon");
    auto* filter = ribbon->AddComponent<MeshFilter>();
    ribbon->AddComponent<MeshRenderer>()->SetSharedMaterial(Blended(Color::white).Get());
    m_Objects.push_back(ribbon);
    // Builds 21 columns of two vertices, 42 in all, joined by 20 segments of two triangles. The
    // phase slides the sine wave along; column 10 sits at x 0 with its middle at y 1.3 + 0.2 *
    // sin(phase).
    auto fillRibbon = [&](float phase) {
        std::vector<Vector3> vertices;
        std::vector<Color> tints;
        std::vector<int> triangles;
        for (int i = 0; i <= 20; ++i) {
            float x = -2.0f + 4.0f * static_cast<float>(i) / 20.0f;
            float y = 1.3f + 0.2f * std::sin(x * 2.0f + phase);
            vertices.push_back({x, y - 0.12f, -0.5f});
            vertices.push_back({x, y + 0.12f, -0.5f});
            // Both vertices of a column share one colour, so the tint changes only along the
            // ribbon. Column 10 gets the midpoint, (0.6, 0.65, 0.6, 0.6).
            Color c = Color::Lerp(Color(0.2f, 1.0f, 0.4f, 0.8f), Color(1.0f, 0.3f, 0.8f, 0.4f),
                                  static_cast<float>(i) / 20.0f);
            tints.push_back(c);
            tints.push_back(c);
            // The last column starts no segment. Column 19 has v = 38 and reaches vertex 41, the
            // last one.
            if (i < 20) {
                int v = i * 2;
                triangles.insert(triangles.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
            }
        }
        // Cleared first so nothing of the previous phase remains, and the vertices go in before
        // the triangles that index them.
        Mesh* mesh = filter->mesh();
        mesh->Clear();
        mesh->SetVertices(vertices);
        mesh->SetColors(tints);
        mesh->SetTriangles(triangles);
    };

    for (int frame = 0; frame < 60; ++frame) {
        // The angle runs from 0 to about 4.92 radians, short of a full turn, so the trail does not
        // close on itself. At frame 30 it is 2.5, which puts the mover near (0.48, 0.54).
        float a = static_cast<float>(frame) / 60.0f * 5.0f;
        mover->transform()->SetPosition(
            Vector3(1.2f + std::cos(a) * 0.9f, std::sin(a) * 0.9f, -0.2f));
        fillRibbon(a);
        Frame();
    }
    std::string picture = SavePicture("particles-effect-trail-line-ribbon");
    EXPECT_THAT(m_Errors, testing::IsEmpty());
    EXPECT_GT(system->particleCount(), 20) << picture;
    EXPECT_GT(trail->positionCount(), 10) << picture;
    // The effect's plume is warm where the background was dark blue.
    float warmest = 0.0f;
    // On a 320 by 240 screen this samples x 32 to 120 and y 60 to 172 in steps of 8. Taking the
    // maximum means one warm sample is enough, wherever the particles happen to be.
    for (int y = Screen::height() / 4; y < Screen::height() * 3 / 4; y += 8) {
        for (int x = Screen::width() / 8; x < Screen::width() * 4 / 10; x += 8) {
            warmest = std::max(warmest, Pixel(x, y).r);
        }
    }
    EXPECT_GT(warmest, 0.5f) << picture;
    // The backdrop shows through the blended trail: green stays, blue is added.
    Color behindTrail = Pixel(Screen::width() * 8 / 10, Screen::height() / 2);
    EXPECT_GT(behindTrail.g, 0.2f) << picture;
}

} // namespace
} // namespace Vantor
