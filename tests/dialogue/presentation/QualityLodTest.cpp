// The quality level and the components that follow it: objects, particle systems, keywords and
// materials, restored when the level comes back.

#include <gmock/gmock.h>

#include "dialogue/presentation/PresentationTypes.h"
#include "dialogue/presentation/QualityLod.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

/// Notes every level it is told.
class LevelRecorder final : public QualityLodListenerBase {
public:
    // Names the listener base to the registry, so the recorder is known as one of its kind when a
    // test adds it to an object.
    static void Describe(TypeBuilder<LevelRecorder>& type) { type.Base<QualityLodListenerBase>(); }
    std::vector<int> heard;
    // Stored as plain numbers in the order heard, low being 0, medium 1 and high 2, so a test can
    // compare the whole history at once.
    void OnLODChanged(QualityLOD lod) override { heard.push_back(static_cast<int>(lod)); }
};

// Needs no drawing: the tests read component state straight after SetLod, without running a frame.
class QualityLodTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPresentationTypes();
        // The test's own listener type has to join before Finish, together with the presentation
        // types.
        Registry::Instance().Register<LevelRecorder>();
        Registry::Instance().Finish();
    }
    void TearDown() override { Engine::Shutdown(); }

    /// An object that is set up inactive and then woken, so its fields count at its wake.
    template <class T, class F>
    static T* Wake(const char* name, F setUp, Transform* parent = nullptr) {
        // No reference is kept here; the caller gets a bare pointer for use within the test,
        // before Engine::Shutdown.
        Ref<GameObject> object = GameObject::Create(name);
        object->SetActive(false);
        if (parent != nullptr) {
            // False keeps the local values, so the object moves along with its parent instead of
            // holding its world place.
            object->transform()->SetParent(parent, false);
        }
        T* component = object->AddComponent<T>();
        setUp(*component);
        object->SetActive(true);
        return component;
    }
};

// Checks when a listener is told and what value it hears, including a level outside the known
// range.
TEST_F(QualityLodTest, TheLevelIsToldNormalisedOnceForEachChange) {
    auto* recorder = Wake<LevelRecorder>("r", [](LevelRecorder&) {});
    QualityLodManager::SetLod(0);
    QualityLodManager::SetLod(0);
    QualityLodManager::SetLod(7);
    QualityLodManager::SetLod(1);
    EXPECT_EQ(QualityLodManager::lod(), 1);
    // The first 2 is the level in force when the recorder woke. Then 0 is told once although set
    // twice, 7 is heard as 1, and the following 1 is told again, since 7 and 1 count as different
    // settings even though they normalise alike.
    EXPECT_THAT(recorder->heard, ElementsAre(2, 0, 1, 1));
    // A second listener under an id that is taken is refused.
    EXPECT_THROW(QualityLodManager::Add(recorder), ArgumentError);
}

// Starts at low, goes to high, and then down and up once more, so both the first change and a
// repeated one are checked.
TEST_F(QualityLodTest, SteppingDownAndUpRestoresObjectsSystemsKeywordsAndMaterials) {
    // Set before any object exists, so the controls wake at low and must hold on to the values
    // they will restore later.
    QualityLodManager::SetLod(0);
    // A detail object that switches itself off below medium; inside it a listener that has not
    // woken yet, as it lies under an inactive object.
    auto* detail = Wake<GameObjectActiveQualityLodControl>(
        "detail", [](GameObjectActiveQualityLodControl& c) { c.activeLod = QualityLOD::medium; });
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    Ref<GameObject> inner = GameObject::Create("inner");
    inner->transform()->SetParent(detail->transform(), false);
    // Added under an inactive parent, so it does not wake and has heard nothing until the detail
    // is switched on.
    auto* nested = inner->AddComponent<LevelRecorder>();

    auto* particles = Wake<ParticleSystemEnableQualityLodControl>(
        "sparks", [](ParticleSystemEnableQualityLodControl& c) {
            auto* system = c.gameObject()->AddComponent<ParticleSystem>();
            // Set before the control wakes, because 300 is the value it must remember while the
            // limit is held at 0.
            system->main()->SetMaxParticles(300);
            c.enableLod = QualityLOD::high;
        });
    ParticleSystem* system = particles->gameObject()->GetComponent<ParticleSystem>();

    auto material = MakeRef<Material>();
    auto fancy = MakeRef<Material>();
    auto* keyword =
        Wake<ShaderKeywordQualityLodControl>("lit", [&](ShaderKeywordQualityLodControl& c) {
            // The same material is the default of the swap below. The keyword is read from the
            // material itself, so the change must reach the shared one and not a private copy.
            c.gameObject()->AddComponent<MeshRenderer>()->SetSharedMaterials({material});
            c.keyword = "FANCY";
        });
    auto* swap =
        Wake<RendererMaterialQualityLodControl>("swap", [&](RendererMaterialQualityLodControl& c) {
            c.gameObject()->AddComponent<MeshRenderer>();
            // The defaults apply when no item fits the level; the item below names high, so low
            // shows these.
            c.defaultMaterials = {material};
            c.items.push_back({QualityLOD::high, {fancy}});
        });
    auto* swapRenderer = swap->gameObject()->GetComponent<MeshRenderer>();

    // At low: all off.
    EXPECT_EQ(system->main()->maxParticles(), 0);
    EXPECT_FALSE(system->emission()->enabled);
    EXPECT_FALSE(system->main()->playOnAwake);
    EXPECT_FALSE(material->IsKeywordEnabled("FANCY"));
    EXPECT_THAT(swapRenderer->sharedMaterials(), ElementsAre(material));

    QualityLodManager::SetLod(2);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    // The nested listener woke in the walk: told once, when it registered.
    EXPECT_THAT(nested->heard, ElementsAre(2));
    // The limit is back at 300, not at the 0 that low left in the system.
    EXPECT_EQ(system->main()->maxParticles(), 300);
    EXPECT_TRUE(system->emission()->enabled);
    EXPECT_TRUE(system->main()->playOnAwake);
    EXPECT_TRUE(material->IsKeywordEnabled("FANCY"));
    EXPECT_THAT(swapRenderer->sharedMaterials(), ElementsAre(fancy));

    QualityLodManager::SetLod(0);
    QualityLodManager::SetLod(2);
    // The nested listener hears 0 although its parent switches off at that level, and hears 2
    // again afterwards: once registered, it stays so while inactive, and is not added a second
    // time.
    EXPECT_THAT(nested->heard, ElementsAre(2, 0, 2));
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(material->IsKeywordEnabled("FANCY"));
    (void)keyword;
}

// Follows a key through the map to a set of materials, and back to the materials the renderer had
// at first.
TEST_F(QualityLodTest, ARendererListMapsKeysAndRestoresItsDefaults) {
    auto first = MakeRef<Material>();
    auto second = MakeRef<Material>();
    Ref<GameObject> object = GameObject::Create("list");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({first});
    auto* list = object->AddComponent<RendererList>();
    RendererList::RendererItem item;
    item.renderer = renderer;
    item.materials.push_back({"night", {second}});
    list->renderers.push_back(item);
    // Has to run while the renderer still shows its first material, since what it gathers is what
    // the defaults are later restored from.
    list->GatherDefaultMaterial();
    list->SetMaterialMap("dark", "night");
    list->SetMaterialMap("plain", "");
    // The key goes through the map first: dark leads to night, and night is the name the item
    // holds its second material under.
    list->ChangeMaterial("dark");
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(second));
    list->ChangeMaterial("unknown"); // No item knows it: unchanged.
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(second));
    list->ChangeMaterial("plain"); // Maps to nothing: the defaults.
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(first));
    // A key without an entry maps to itself. That is also why unknown above was looked up under
    // its own name and found no materials.
    EXPECT_EQ(list->GetMaterialMap("other"), "other");
}

// Checks the same controls by what is seen: squares and sparks are placed apart, and one pixel of
// each is compared at every level visited.
class LodPictures : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
    }
    void TearDown() override {
        m_Objects.clear();
        DrawingTest::TearDown();
    }
    static Ref<Material> Unlit(Color color) {
        // The unlit shader ignores lights, so the pixel read back is the material's own colour.
        auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        material->SetColor(color);
        return material;
    }
    /// An inactive square of one colour at `at`, under `parent` when given.
    GameObject* Square(const char* name, Vector3 at, Ref<Material> material,
                       Transform* parent = nullptr) {
        Ref<GameObject> square = Primitives::CreatePrimitive(PrimitiveType::Quad);
        square->name = name;
        square->SetActive(false);
        // A null parent leaves the square at the root, where its local position is also its world
        // position.
        square->transform()->SetParent(parent, false);
        square->transform()->SetLocalPosition(at);
        square->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        m_Objects.push_back(square);
        return square.Get();
    }
    /// The screen pixel of a world point; the camera sees 2.5 units either side of the middle
    /// vertically, 48 pixels a unit.
    Color At(float x, float y) {
        // For example (2.2, -1) gives 265.6 and 72, read at pixel (265, 72). The factor 48 belongs
        // to an orthographic size of 2.5.
        return Pixel(static_cast<int>(160.0f + x * 48.0f), static_cast<int>(120.0f + y * 48.0f));
    }

    std::vector<Ref<GameObject>> m_Objects;
};

// Goes from high to low and back to high, and holds the last picture to the same colours as the
// first.
TEST_F(LodPictures, SteppingHighLowHighDrawsTheSceneAsItWasEachTimeAtHigh) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> eye = GameObject::Create("eye");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    const Color background(0.1f, 0.1f, 0.15f, 1.0f);
    camera->backgroundColor = background;
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.5f);
    m_Objects.push_back(eye);
    // Everything below wakes at low, so the first picture at high already depends on the controls
    // switching things on.
    QualityLodManager::SetLod(0);

    // A white detail from medium up, holding a blue one from high up that has not woken yet.
    GameObject* detail = Square("detail", {-2.2f, 1, 0}, Unlit(Color::white));
    detail->AddComponent<GameObjectActiveQualityLodControl>()->activeLod = QualityLOD::medium;
    // Its position is local: under the detail at (-2.2, 1), an offset of (0, -2) puts it at (-2.2,
    // -1), where the table samples it.
    GameObject* inner = Square("inner", {0, -2, 0}, Unlit(Color::blue), detail->transform());
    inner->AddComponent<GameObjectActiveQualityLodControl>()->activeLod = QualityLOD::high;
    // Only its own flag goes on here; the parent is still inactive, so it does not wake. The
    // detail then switches itself off at low, and the inner square first wakes when the level
    // rises.
    inner->SetActive(true);
    detail->SetActive(true);
    // Orange sparks at high only.
    Ref<GameObject> sparks = GameObject::Create("sparks");
    sparks->SetActive(false);
    sparks->transform()->SetPosition({0, 1, 0});
    auto* system = sparks->AddComponent<ParticleSystem>();
    sparks->AddComponent<ParticleSystemRenderer>();
    system->useAutoRandomSeed = false;
    system->main()->startLifetime = MinMaxCurve(1.0f);
    system->main()->startSpeed = MinMaxCurve(0.0f);
    system->main()->startColor = MinMaxGradient(Color(1, 0.5f, 0, 1));
    // Without shape or speed the particles pile up at (0, 1), so one sampled pixel is enough to
    // tell whether there are sparks.
    system->shape()->enabled = false;
    system->emission()->rateOverTime = MinMaxCurve(30.0f);
    // Added after the system is configured and before the object wakes, so the control finds the
    // final settings.
    sparks->AddComponent<ParticleSystemEnableQualityLodControl>()->enableLod = QualityLOD::high;
    sparks->SetActive(true);
    m_Objects.push_back(sparks);
    // Grey, or orange at high.
    GameObject* swap = Square("swap", {2.2f, 1, 0}, Unlit(Color(0.5f, 0.5f, 0.5f, 1)));
    auto* materials = swap->AddComponent<RendererMaterialQualityLodControl>();
    // Taken from the renderer, so low shows exactly the grey the square was made with.
    materials->defaultMaterials = {swap->GetComponent<MeshRenderer>()->sharedMaterial()};
    materials->items.push_back({QualityLOD::high, {Unlit(Color(1, 0.5f, 0, 1))}});
    swap->SetActive(true);
    // Magenta with a low alpha: from medium up its alpha test cuts it away.
    GameObject* cut = Square("cut", {2.2f, -1, 0}, Unlit(Color(1, 0, 1, 0.2f)));
    auto* keyword = cut->AddComponent<ShaderKeywordQualityLodControl>();
    keyword->keyword = "_ALPHATEST_ON";
    cut->SetActive(true);

    // One sampled point with the colour it must have at high and at low.
    struct Look {
        const char* what;
        float x, y;
        Color high, low;
    };
    const Color orange(1, 0.5f, 0, 1);
    const Look looks[] = {
        {"detail", -2.2f, 1, Color::white, background},
        {"nested detail", -2.2f, -1, Color::blue, background},
        {"sparks", 0, 1, orange, background},
        {"material", 2.2f, 1, orange, Color(0.5f, 0.5f, 0.5f, 1)},
        {"keyword", 2.2f, -1, background, Color(1, 0, 1, 0.2f)}, // Opaque: its alpha is stored.
    };
    // Saves the picture first, so that each failure can name the image beside the colour found.
    auto check = [&](const char* picture, bool high) {
        std::string path = SavePicture(picture);
        for (const Look& look : looks) {
            Color seen = At(look.x, look.y);
            EXPECT_TRUE(Near(seen, high ? look.high : look.low, 0.06f))
                << look.what << ": " << seen.ToString() << " " << path;
        }
    };
    // The level goes up before Play, because at low the system is held to 0 particles.
    QualityLodManager::SetLod(2);
    system->Play();
    // A few frames give the sparks time to be born: 30 a second is one in every two frames at 60
    // frames a second.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    check("quality-high", true);
    QualityLodManager::SetLod(0);
    // One frame is enough at low: sparks already alive must vanish at once and not live out their
    // second.
    Frame();
    check("quality-low", false);
    QualityLodManager::SetLod(2);
    // Play is not called again, so the system has to resume emitting by itself when the level
    // comes back.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    check("quality-high-again", true);
}

} // namespace
} // namespace Vantor
