/*
 * Keeps one quality level for the process and passes it to listeners, which adapt objects,
 * particle systems, shader keywords and materials to it. A script sets the level as an integer;
 * the manager stores it, converts it to a QualityLOD and calls OnLODChanged on its listeners. The
 * listener components share one path: on waking they run Prepare, then register, and registering
 * brings the first OnLODChanged at once. RendererList is no listener: it switches materials by key
 * on request, while a separate control rewrites its key map for the current level.
 */
#include "dialogue/presentation/QualityLod.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// A free function, since an enum cannot have a static Describe member as the classes here do.
void Describe(TypeBuilder<QualityLOD>& type) {
    type.Value("low", QualityLOD::low)
        .Value("medium", QualityLOD::medium)
        .Value("high", QualityLOD::high);
}

void IQualityLodListener::Describe(TypeBuilder<IQualityLodListener>& type) {
    type.Method("GetID", &IQualityLodListener::GetID, Script)
        .Method("OnLODChanged", &IQualityLodListener::OnLODChanged, Script);
}

// The manager.

namespace {

// Scripts hand over an interface reference, while the manager works with bare pointers; this pair
// of functions unwraps it for the two script methods below.
void AddListener(InterfaceRef<IQualityLodListener> listener) {
    QualityLodManager::Add(listener.Get());
}

void RemoveListener(InterfaceRef<IQualityLodListener> listener) {
    QualityLodManager::Remove(listener.Get());
}

} // namespace

void QualityLodManager::Describe(TypeBuilder<QualityLodManager>& type) {
    using Q = QualityLodManager;
    // The property reads and writes the plain integer, not the enum, so a script gets back the
    // exact number it set.
    type.Property("lod", &Q::lod, &Q::SetLod, Script)
        .Method("Add", &AddListener, Script)
        .Method("Remove", &RemoveListener, Script)
        .Method("GetLODFromInt", &Q::GetLODFromInt, Script);
}

// Maps any integer to a level without failing: 0 is low, 2 is high, and everything else, such as
// 1, -1 or 7, is medium.
QualityLOD QualityLodManager::GetLODFromInt(int32_t value) noexcept {
    switch (value) {
    case 0:
        return QualityLOD::low;
    case 2:
        return QualityLOD::high;
    default:
        return QualityLOD::medium;
    }
}

// Must match the initial values in the header. Listeners are dropped without being told, and since
// the map does not own them, nothing is destroyed.
void QualityLodManager::ResetClassState() {
    m_LOD = 2;
    m_Listeners.clear();
}

void QualityLodManager::SetLod(int32_t value) {
    // The raw numbers are compared, not the levels they map to. Going from 1 to 7 therefore tells
    // the listeners medium a second time, while setting 7 again does nothing.
    if (value == m_LOD) {
        return;
    }
    // Stored before the walk, so that a listener which registers during it gets the new level from
    // Add. Such a listener is not in the snapshot and is not told twice.
    m_LOD = value;
    QualityLOD lod = GetLODFromInt(value);
    // Listeners switch objects on, and what wakes then registers (and is told at once): walk the
    // listeners as they were, skipping any that left meanwhile.
    std::vector<std::pair<int32_t, IQualityLodListener*>> snapshot(m_Listeners.begin(),
                                                                   m_Listeners.end());
    for (const auto& [id, listener] : snapshot) {
        auto found = m_Listeners.find(id);
        // The saved pointer is only compared here, not followed, until the map confirms that it is
        // still registered. Comparing the pointer as well as the id also skips an entry whose id
        // has passed to another listener.
        if (listener == nullptr || found == m_Listeners.end() || found->second != listener) {
            continue;
        }
        listener->OnLODChanged(lod);
    }
}

// Registers a listener and tells it the current level before returning, so its OnLODChanged must
// be ready to run by then. Null is ignored.
void QualityLodManager::Add(IQualityLodListener* listener) {
    if (listener == nullptr) {
        return;
    }
    int32_t id = listener->GetID();
    // emplace leaves an existing entry alone, so a taken id keeps its first listener and the call
    // throws before the newcomer is told anything. Adding the same listener twice throws too.
    if (!m_Listeners.emplace(id, listener).second) {
        throw ArgumentError(Format("a quality listener is already registered under id {}", id));
    }
    listener->OnLODChanged(GetLODFromInt(m_LOD));
}

void QualityLodManager::Remove(IQualityLodListener* listener) {
    if (listener == nullptr) {
        return;
    }
    auto found = m_Listeners.find(listener->GetID());
    // The pointer has to match as well as the id. A listener that Add refused because of a
    // duplicate id thus cannot push out the rightful holder when it is destroyed. Removing one
    // that was never added does nothing.
    if (found != m_Listeners.end() && found->second == listener) {
        m_Listeners.erase(found);
    }
}

// Listeners.

void QualityLodListenerBase::Describe(TypeBuilder<QualityLodListenerBase>& type) {
    type.Base<Behaviour>().Implements<IQualityLodListener>();
}

void QualityLodListenerBase::Awake() {
    // Prepare has to come first, because Add calls OnLODChanged straight away. In the reverse
    // order the controls would find their handles still empty, return early and miss the first
    // level.
    Prepare();
    QualityLodManager::Add(this);
}

void GameObjectActiveQualityLodControl::Describe(
    TypeBuilder<GameObjectActiveQualityLodControl>& type) {
    type.Base<QualityLodListenerBase>().Field(
        "activeLod", &GameObjectActiveQualityLodControl::activeLod, Stored | Script);
}

void GameObjectActiveQualityLodControl::OnLODChanged(QualityLOD lod) {
    // The levels are ordered, so activeLod is the lowest one at which the object is on: with
    // medium it is off at low and on at medium and high. An object switched off here stays
    // registered, since only OnDestroy removes it, and so can be switched on again later.
    gameObject()->SetActive(lod >= activeLod);
}

void ParticleSystemEnableQualityLodControl::Describe(
    TypeBuilder<ParticleSystemEnableQualityLodControl>& type) {
    type.Base<QualityLodListenerBase>().Field(
        "enableLod", &ParticleSystemEnableQualityLodControl::enableLod, Stored | Script);
}

// Saves the settings the system has on waking. This must happen before the first OnLODChanged,
// which may overwrite them with false and 0; saved afterwards, the off state would be what gets
// restored.
void ParticleSystemEnableQualityLodControl::Prepare() {
    auto* system = gameObject()->GetComponent<ParticleSystem>();
    m_ParticleSystem = system;
    if (system != nullptr) {
        m_PlayOnAwake = system->main()->playOnAwake;
        m_MaxParticles = system->main()->maxParticles();
        m_EmissionEnabled = system->emission()->enabled;
    }
}

void ParticleSystemEnableQualityLodControl::OnLODChanged(QualityLOD lod) {
    ParticleSystem* system = m_ParticleSystem.TryGet();
    if (system == nullptr) {
        return;
    }
    // Below enableLod the system is starved rather than disabled. With enableLod high and 100
    // particles saved, level medium sets the maximum to 0, and a return to high puts 100 back.
    if (lod < enableLod) {
        system->main()->playOnAwake = false;
        system->main()->SetMaxParticles(0);
        system->emission()->enabled = false;
        // The settings above stop new particles; this drops the ones already there.
        system->Clear();
        return;
    }
    // Restores the values saved on waking, so changes other code made to these three settings
    // since then are lost at the next level change.
    system->main()->playOnAwake = m_PlayOnAwake;
    system->main()->SetMaxParticles(m_MaxParticles);
    system->emission()->enabled = m_EmissionEnabled;
}

void ParticleModuleEnableQualityLodControl::Describe(
    TypeBuilder<ParticleModuleEnableQualityLodControl>& type) {
    using P = ParticleModuleEnableQualityLodControl;
    type.Base<QualityLodListenerBase>()
        .Field("enableCollisionLOD", &P::enableCollisionLOD, Stored | Script)
        .Field("enableSubEmittersLOD", &P::enableSubEmittersLOD, Stored | Script)
        .Field("enableLightsLOD", &P::enableLightsLOD, Stored | Script)
        .Field("enableTrailsLOD", &P::enableTrailsLOD, Stored | Script);
}

// Notes which modules were on to begin with. After the first level change the live flags can no
// longer tell a module that was never on from one that a low level switched off.
void ParticleModuleEnableQualityLodControl::Prepare() {
    auto* system = gameObject()->GetComponent<ParticleSystem>();
    m_ParticleSystem = system;
    if (system != nullptr) {
        m_InitCollisionEnable = system->collision()->enabled;
        m_InitSubEmittersEnable = system->subEmitters()->enabled;
        m_InitLightsEnable = system->lights()->enabled;
        m_InitTrailsEnable = system->trails()->enabled;
    }
}

// Each module is compared with its own threshold. With collision at medium and trails at high,
// level medium leaves collision on and switches trails off.
void ParticleModuleEnableQualityLodControl::OnLODChanged(QualityLOD lod) {
    ParticleSystem* system = m_ParticleSystem.TryGet();
    if (system == nullptr) {
        return;
    }
    // A module that was off when the component woke stays off.
    if (m_InitCollisionEnable) {
        system->collision()->enabled = lod >= enableCollisionLOD;
    }
    if (m_InitSubEmittersEnable) {
        system->subEmitters()->enabled = lod >= enableSubEmittersLOD;
    }
    if (m_InitLightsEnable) {
        system->lights()->enabled = lod >= enableLightsLOD;
    }
    if (m_InitTrailsEnable) {
        system->trails()->enabled = lod >= enableTrailsLOD;
    }
}

void ShaderKeywordQualityLodControl::Describe(TypeBuilder<ShaderKeywordQualityLodControl>& type) {
    using S = ShaderKeywordQualityLodControl;
    type.Base<QualityLodListenerBase>()
        .Field("activeLod", &S::activeLod, Stored | Script)
        .Field("keyword", &S::keyword, Stored | Script);
}

void ShaderKeywordQualityLodControl::Prepare() {
    m_Renderer = gameObject()->GetComponent<Renderer>();
}

void ShaderKeywordQualityLodControl::OnLODChanged(QualityLOD lod) {
    Renderer* renderer = m_Renderer.TryGet();
    if (renderer == nullptr || keyword.empty()) {
        return;
    }
    // Works on the shared materials, so other renderers that use the same material see the keyword
    // change as well. Empty material slots are skipped.
    for (const Ref<Material>& material : renderer->sharedMaterials()) {
        if (!material) {
            continue;
        }
        if (lod >= activeLod) {
            material->EnableKeyword(keyword);
        } else {
            material->DisableKeyword(keyword);
        }
    }
}

void RendererMaterialQualityLodControl::LodItem::Describe(TypeBuilder<LodItem>& type) {
    type.Field("lod", &LodItem::lod, Stored | Script)
        .Field("materials", &LodItem::materials, Stored | Script)
        .Constructor<>();
}

void RendererMaterialQualityLodControl::Describe(
    TypeBuilder<RendererMaterialQualityLodControl>& type) {
    using R = RendererMaterialQualityLodControl;
    type.Base<QualityLodListenerBase>()
        .Field("defaultMaterials", &R::defaultMaterials, Stored | Script)
        .Field("items", &R::items, Stored | Script);
}

void RendererMaterialQualityLodControl::Prepare() {
    m_Renderer = gameObject()->GetComponent<Renderer>();
}

// The first item for the level wins and later ones for the same level are ignored. A level with no
// item gets defaultMaterials, which is not read from the renderer here and so has to be filled in
// beforehand.
void RendererMaterialQualityLodControl::OnLODChanged(QualityLOD lod) {
    Renderer* renderer = m_Renderer.TryGet();
    if (renderer == nullptr) {
        return;
    }
    for (const LodItem& item : items) {
        if (item.lod == lod) {
            renderer->SetSharedMaterials(item.materials);
            return;
        }
    }
    renderer->SetSharedMaterials(defaultMaterials);
}

void Describe(
    TypeBuilder<RendererMaterialPropertyQualityLodControl::MaterialProperty::Type>& type) {
    using T = RendererMaterialPropertyQualityLodControl::MaterialProperty::Type;
    type.Value("Float", T::Float)
        .Value("Int", T::Int)
        .Value("Vector", T::Vector)
        .Value("Color", T::Color);
}

void RendererMaterialPropertyQualityLodControl::MaterialProperty::Describe(
    TypeBuilder<MaterialProperty>& type) {
    using M = MaterialProperty;
    type.Field("propName", &M::propName, Stored | Script)
        .Field("type", &M::type, Stored | Script)
        .Field("vectorValue", &M::vectorValue, Stored | Script)
        .Field("floatValue", &M::floatValue, Stored | Script)
        .Field("intValue", &M::intValue, Stored | Script)
        .Field("colorValue", &M::colorValue, Stored | Script)
        .Constructor<>();
}

// Writes the one value that type selects and ignores the other value fields; a type outside the
// enum writes nothing. Null is accepted, and the name is turned into an id on each call.
void RendererMaterialPropertyQualityLodControl::MaterialProperty::Apply(Material* material) const {
    if (material == nullptr) {
        return;
    }
    int id = Shader::PropertyToID(propName);
    switch (type) {
    case Type::Float:
        material->SetFloat(id, floatValue);
        break;
    case Type::Int:
        material->SetInt(id, intValue);
        break;
    case Type::Vector:
        material->SetVector(id, vectorValue);
        break;
    case Type::Color:
        material->SetColor(id, colorValue);
        break;
    }
}

void RendererMaterialPropertyQualityLodControl::LodItem::Describe(TypeBuilder<LodItem>& type) {
    type.Field("lod", &LodItem::lod, Stored | Script)
        .Field("materialIndex", &LodItem::materialIndex, Stored | Script)
        .Field("properties", &LodItem::properties, Stored | Script)
        .Constructor<>();
}

void RendererMaterialPropertyQualityLodControl::Describe(
    TypeBuilder<RendererMaterialPropertyQualityLodControl>& type) {
    type.Base<QualityLodListenerBase>().Field(
        "items", &RendererMaterialPropertyQualityLodControl::items, Stored | Script);
}

void RendererMaterialPropertyQualityLodControl::Prepare() {
    m_Renderer = gameObject()->GetComponent<Renderer>();
}

// Applies the first item for the level and stops, even when its index or material turns out to be
// unusable. There is no default to fall back on: if only low has an item, its values stay on the
// material after the level goes back to high. A property that should change back needs an item for
// that level too.
void RendererMaterialPropertyQualityLodControl::OnLODChanged(QualityLOD lod) {
    Renderer* renderer = m_Renderer.TryGet();
    if (renderer == nullptr) {
        return;
    }
    for (const LodItem& item : items) {
        if (item.lod != lod) {
            continue;
        }
        std::vector<Ref<Material>> materials = renderer->materials();
        // The negative test must stay ahead of the cast to size_t below, which would turn -1 into
        // a huge index. With two materials, 0 and 1 are valid.
        if (item.materialIndex < 0 ||
            item.materialIndex >= static_cast<int32_t>(materials.size())) {
            return;
        }
        Material* material = materials[static_cast<size_t>(item.materialIndex)].Get();
        if (material == nullptr) {
            return;
        }
        for (const MaterialProperty& property : item.properties) {
            property.Apply(material);
        }
        return;
    }
}

// The renderer list.

void RendererList::MaterialItem::Describe(TypeBuilder<MaterialItem>& type) {
    type.Field("key", &MaterialItem::key, Stored | Script)
        .Field("materials", &MaterialItem::materials, Stored | Script)
        .Constructor<>();
}

void RendererList::RendererItem::Describe(TypeBuilder<RendererItem>& type) {
    type.Field("key", &RendererItem::key, Stored | Script)
        .Field("renderer", &RendererItem::renderer, Stored | Script)
        .Field("defaultMaterials", &RendererItem::defaultMaterials, Stored | Script)
        .Field("materials", &RendererItem::materials, Stored | Script)
        .Constructor<>();
}

void RendererList::Describe(TypeBuilder<RendererList>& type) {
    // Stored without Script, unlike the lists of the controls in this file.
    type.Base<Behaviour>().Field("renderers", &RendererList::renderers, Stored);
}

// An empty source key is ignored, but an empty target is kept: it makes ChangeMaterial put the
// default materials back for that key. A repeated source key takes the newer target.
void RendererList::SetMaterialMap(const std::string& sourceKey, const std::string& targetKey) {
    if (!sourceKey.empty()) {
        m_MaterialsMap[sourceKey] = targetKey;
    }
}

std::string RendererList::GetMaterialMap(const std::string& key) const {
    if (key.empty()) {
        return key;
    }
    // One step only: with a mapped to b and b mapped to c, asking for a gives b. A key without an
    // entry stands for itself.
    auto found = m_MaterialsMap.find(key);
    return found == m_MaterialsMap.end() ? key : found->second;
}

// Takes what the renderers wear now as their defaults, so it belongs before the first
// ChangeMaterial; run afterwards, it would save the switched materials. Items whose renderer is
// gone keep the defaults they had.
void RendererList::GatherDefaultMaterial() {
    for (RendererItem& item : renderers) {
        if (Renderer* renderer = item.renderer.TryGet()) {
            item.defaultMaterials = renderer->sharedMaterials();
        }
    }
}

// Translates the key through the map, then gives each renderer its first material set stored under
// the result. A renderer with no set for that key keeps what it wears and does not return to its
// defaults.
void RendererList::ChangeMaterial(const std::string& key) {
    std::string mapped = GetMaterialMap(key);
    if (mapped.empty()) {
        ResetoreMaterial();
        return;
    }
    for (RendererItem& item : renderers) {
        Renderer* renderer = item.renderer.TryGet();
        if (renderer == nullptr) {
            continue;
        }
        for (const MaterialItem& materials : item.materials) {
            if (materials.key == mapped) {
                renderer->SetMaterials(materials.materials);
                break;
            }
        }
    }
}

// Uses defaultMaterials as they stand, whether stored with the component or taken by
// GatherDefaultMaterial.
void RendererList::ResetoreMaterial() {
    for (RendererItem& item : renderers) {
        if (Renderer* renderer = item.renderer.TryGet()) {
            renderer->SetMaterials(item.defaultMaterials);
        }
    }
}

// Reaches only the materials worn at the time of the call; a set put on later by ChangeMaterial
// does not receive the value from here.
void RendererList::SetMaterialValue(const std::string& propertyName, float value) {
    int id = Shader::PropertyToID(propertyName);
    for (RendererItem& item : renderers) {
        if (Renderer* renderer = item.renderer.TryGet()) {
            for (const Ref<Material>& material : renderer->materials()) {
                if (material) {
                    material->SetFloat(id, value);
                }
            }
        }
    }
}

void RendererListMaterialQualityLodControl::MaterialMapItem::Describe(
    TypeBuilder<MaterialMapItem>& type) {
    type.Field("sourceKey", &MaterialMapItem::sourceKey, Stored | Script)
        .Field("targetKey", &MaterialMapItem::targetKey, Stored | Script)
        .Constructor<>();
}

void RendererListMaterialQualityLodControl::LodItem::Describe(TypeBuilder<LodItem>& type) {
    type.Field("lod", &LodItem::lod, Stored | Script)
        .Field("items", &LodItem::items, Stored | Script)
        .Constructor<>();
}

void RendererListMaterialQualityLodControl::Describe(
    TypeBuilder<RendererListMaterialQualityLodControl>& type) {
    type.Base<QualityLodListenerBase>().Field(
        "items", &RendererListMaterialQualityLodControl::items, Stored | Script);
}

void RendererListMaterialQualityLodControl::Prepare() {
    m_RendererList = gameObject()->GetComponent<RendererList>();
}

void RendererListMaterialQualityLodControl::OnLODChanged(QualityLOD lod) {
    RendererList* list = m_RendererList.TryGet();
    if (list == nullptr) {
        return;
    }
    // Cleared first, so no pair of the previous level survives, and a level without an item leaves
    // each key standing for itself. Pairs that other code put into the map go as well.
    list->ClearMaterialMaps();
    for (const LodItem& item : items) {
        if (item.lod == lod) {
            for (const MaterialMapItem& pair : item.items) {
                // Only the map changes here; the renderers keep their materials until the next
                // ChangeMaterial. If low maps a to b, then after a drop to low ChangeMaterial with
                // a puts on the set stored under b.
                list->SetMaterialMap(pair.sourceKey, pair.targetKey);
            }
            return;
        }
    }
}

} // namespace Vantor
