// The quality level and the components that follow it: objects, particle systems, keywords and
// materials, restored when the level comes back.

#include <gmock/gmock.h>

#include "dialogue/presentation/PresentationTypes.h"
#include "dialogue/presentation/QualityLod.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

/// Notes every level it is told.
class LevelRecorder final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<LevelRecorder>& type) { type.Base<QualityLodListenerBase>(); }
    std::vector<int> heard;
    void OnLODChanged(QualityLOD lod) override { heard.push_back(static_cast<int>(lod)); }
};

class QualityLodTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPresentationTypes();
        Registry::Instance().Register<LevelRecorder>();
        Registry::Instance().Finish();
    }
    void TearDown() override { Engine::Shutdown(); }

    /// An object that is set up inactive and then woken, so its fields count at its wake.
    template <class T, class F>
    static T* Wake(const char* name, F setUp, Transform* parent = nullptr) {
        Ref<GameObject> object = GameObject::Create(name);
        object->SetActive(false);
        if (parent != nullptr) {
            object->transform()->SetParent(parent, false);
        }
        T* component = object->AddComponent<T>();
        setUp(*component);
        object->SetActive(true);
        return component;
    }
};

TEST_F(QualityLodTest, TheLevelIsToldNormalisedOnceForEachChange) {
    auto* recorder = Wake<LevelRecorder>("r", [](LevelRecorder&) {});
    QualityLodManager::SetLod(0);
    QualityLodManager::SetLod(0);
    QualityLodManager::SetLod(7);
    QualityLodManager::SetLod(1);
    EXPECT_EQ(QualityLodManager::lod(), 1);
    EXPECT_THAT(recorder->heard, ElementsAre(2, 0, 1, 1));
    // A second listener under an id that is taken is refused.
    EXPECT_THROW(QualityLodManager::Add(recorder), ArgumentError);
}

TEST_F(QualityLodTest, SteppingDownAndUpRestoresObjectsSystemsKeywordsAndMaterials) {
    QualityLodManager::SetLod(0);
    // A detail object that switches itself off below medium; inside it a listener that has not
    // woken yet, as it lies under an inactive object.
    auto* detail = Wake<GameObjectActiveQualityLodControl>(
        "detail", [](GameObjectActiveQualityLodControl& c) { c.activeLod = QualityLOD::medium; });
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    Ref<GameObject> inner = GameObject::Create("inner");
    inner->transform()->SetParent(detail->transform(), false);
    auto* nested = inner->AddComponent<LevelRecorder>();

    auto* particles = Wake<ParticleSystemEnableQualityLodControl>(
        "sparks", [](ParticleSystemEnableQualityLodControl& c) {
            auto* system = c.gameObject()->AddComponent<ParticleSystem>();
            system->main()->SetMaxParticles(300);
            c.enableLod = QualityLOD::high;
        });
    ParticleSystem* system = particles->gameObject()->GetComponent<ParticleSystem>();

    auto material = MakeRef<Material>();
    auto fancy = MakeRef<Material>();
    auto* keyword =
        Wake<ShaderKeywordQualityLodControl>("lit", [&](ShaderKeywordQualityLodControl& c) {
            c.gameObject()->AddComponent<MeshRenderer>()->SetSharedMaterials({material});
            c.keyword = "FANCY";
        });
    auto* swap =
        Wake<RendererMaterialQualityLodControl>("swap", [&](RendererMaterialQualityLodControl& c) {
            c.gameObject()->AddComponent<MeshRenderer>();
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
    EXPECT_EQ(system->main()->maxParticles(), 300);
    EXPECT_TRUE(system->emission()->enabled);
    EXPECT_TRUE(system->main()->playOnAwake);
    EXPECT_TRUE(material->IsKeywordEnabled("FANCY"));
    EXPECT_THAT(swapRenderer->sharedMaterials(), ElementsAre(fancy));

    QualityLodManager::SetLod(0);
    QualityLodManager::SetLod(2);
    EXPECT_THAT(nested->heard, ElementsAre(2, 0, 2));
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(material->IsKeywordEnabled("FANCY"));
    (void)keyword;
}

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
    list->GatherDefaultMaterial();
    list->SetMaterialMap("dark", "night");
    list->SetMaterialMap("plain", "");
    list->ChangeMaterial("dark");
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(second));
    list->ChangeMaterial("unknown"); // No item knows it: unchanged.
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(second));
    list->ChangeMaterial("plain"); // Maps to nothing: the defaults.
    EXPECT_THAT(renderer->sharedMaterials(), ElementsAre(first));
    EXPECT_EQ(list->GetMaterialMap("other"), "other");
}

} // namespace
} // namespace Vantor
