/*
 * Declares the quality level, its process-wide manager and the components that follow it. A
 * component takes part by deriving from QualityLodListenerBase, which handles registering and
 * leaving, and by overriding OnLODChanged and, where it has something to look up or save first,
 * Prepare. The public fields are the setup of a component, mostly a threshold level or a list with
 * entries per level; the private ones hold what Prepare found. RendererList stands apart as a
 * key-driven material switcher that one of the controls steers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// The three steps of visual detail.
enum class QualityLOD : int32_t { low = 0, medium = 1, high = 2 };
void Describe(TypeBuilder<QualityLOD>& type);

/// Something that follows the quality level.
class IQualityLodListener {
public:
    static void Describe(TypeBuilder<IQualityLodListener>& type);
    virtual ~IQualityLodListener() = default;
    // The key in the manager's map: it must be unique among the registered listeners and must not
    // change while registered, since Remove looks the listener up by it.
    virtual int32_t GetID() const = 0;
    // Called from inside Add as well as on a level change, so it has to cope with being the first
    // call a listener gets.
    virtual void OnLODChanged(QualityLOD lod) = 0;
};

/// The process-wide quality level that the scripts set, and the listeners that follow it; each
/// is told the level when it registers and whenever the level changes.
class QualityLodManager {
public:
    static void Describe(TypeBuilder<QualityLodManager>& type);

    // The number as it was set, which may lie outside 0 to 2; GetLODFromInt gives the level it
    // counts as.
    static int32_t lod() noexcept { return m_LOD; }
    static void SetLod(int32_t value);
    static void Add(IQualityLodListener* listener);
    static void Remove(IQualityLodListener* listener);
    static QualityLOD GetLODFromInt(int32_t value) noexcept;
    static size_t listenerCount() noexcept { return m_Listeners.size(); }
    static void ResetClassState();

private:
    // Starts at high. ResetClassState repeats this value, so change both together.
    static inline int32_t m_LOD = 2;
    // Keyed by GetID and not owning: a listener must be removed before it is destroyed, or the
    // next level change would call through a dangling pointer.
    static inline std::map<int32_t, IQualityLodListener*> m_Listeners;
};

/// A listener component: prepares what it needs when it wakes, then registers (and is told the
/// level at once); it leaves the registry when destroyed.
class QualityLodListenerBase : public Behaviour, public IQualityLodListener {
public:
    static void Describe(TypeBuilder<QualityLodListenerBase>& type);
    // The component's instance id serves as its key, so derived controls need no id of their own.
    int32_t GetID() const override { return GetInstanceID(); }

protected:
    // A derived class that overrides Awake or OnDestroy has to call the version here, or it never
    // registers or leaves a dangling entry behind.
    void Awake() override;
    void OnDestroy() override { QualityLodManager::Remove(this); }
    // Runs once, before the first OnLODChanged. Empty by default for controls such as
    // GameObjectActiveQualityLodControl that have nothing to look up.
    virtual void Prepare() {}
};

class GameObjectActiveQualityLodControl final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<GameObjectActiveQualityLodControl>& type);
    // Low is the smallest level, so with this default the object is on at each of them.
    QualityLOD activeLod = QualityLOD::low;
    void OnLODChanged(QualityLOD lod) override;
};

class ParticleSystemEnableQualityLodControl final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<ParticleSystemEnableQualityLodControl>& type);
    QualityLOD enableLod = QualityLOD::low;
    void OnLODChanged(QualityLOD lod) override;

protected:
    void Prepare() override;

private:
    Handle<ParticleSystem> m_ParticleSystem;
    // The system's own settings as found on waking, restored whenever the level reaches enableLod.
    // They mean something only if the handle above was filled.
    bool m_PlayOnAwake = true;
    int m_MaxParticles = 0;
    bool m_EmissionEnabled = true;
};

class ParticleModuleEnableQualityLodControl final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<ParticleModuleEnableQualityLodControl>& type);
    // The lowest level at which each module may run. With the default of high, a module is off at
    // low and medium.
    QualityLOD enableCollisionLOD = QualityLOD::high;
    QualityLOD enableSubEmittersLOD = QualityLOD::high;
    QualityLOD enableLightsLOD = QualityLOD::high;
    QualityLOD enableTrailsLOD = QualityLOD::high;
    void OnLODChanged(QualityLOD lod) override;

protected:
    void Prepare() override;

private:
    Handle<ParticleSystem> m_ParticleSystem;
    // Whether each module was on at waking. False means the control leaves that module alone at
    // every level.
    bool m_InitCollisionEnable = false;
    bool m_InitSubEmittersEnable = false;
    bool m_InitLightsEnable = false;
    bool m_InitTrailsEnable = false;
};

class ShaderKeywordQualityLodControl final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<ShaderKeywordQualityLodControl>& type);
    QualityLOD activeLod = QualityLOD::medium;
    std::string keyword;
    void OnLODChanged(QualityLOD lod) override;

protected:
    void Prepare() override;

private:
    Handle<Renderer> m_Renderer;
};

class RendererMaterialQualityLodControl final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<RendererMaterialQualityLodControl>& type);
    // The full material list for one level; it replaces the renderer's list as a whole rather than
    // slot by slot.
    struct LodItem {
        static void Describe(TypeBuilder<LodItem>& type);
        QualityLOD lod = QualityLOD::low;
        std::vector<Ref<Material>> materials;
        bool operator==(const LodItem&) const = default;
    };
    // Worn at levels that have no entry in items.
    std::vector<Ref<Material>> defaultMaterials;
    std::vector<LodItem> items;
    void OnLODChanged(QualityLOD lod) override;

protected:
    void Prepare() override;

private:
    Handle<Renderer> m_Renderer;
};

class RendererMaterialPropertyQualityLodControl final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<RendererMaterialPropertyQualityLodControl>& type);
    // One shader property and its value. All four value fields exist side by side, and type
    // decides which of them Apply reads.
    struct MaterialProperty {
        static void Describe(TypeBuilder<MaterialProperty>& type);
        enum class Type : int32_t { Float = 0, Int = 1, Vector = 2, Color = 3 };
        std::string propName;
        Type type = Type::Float;
        Vector4 vectorValue;
        float floatValue = 0.0f;
        int32_t intValue = 0;
        Color colorValue = Color::white;
        void Apply(Material* material) const;
        bool operator==(const MaterialProperty&) const = default;
    };
    struct LodItem {
        static void Describe(TypeBuilder<LodItem>& type);
        QualityLOD lod = QualityLOD::low;
        // Position in the renderer's material list; an index out of range makes the whole item do
        // nothing.
        int32_t materialIndex = 0;
        std::vector<MaterialProperty> properties;
        bool operator==(const LodItem&) const = default;
    };
    std::vector<LodItem> items;
    void OnLODChanged(QualityLOD lod) override;

protected:
    void Prepare() override;

private:
    Handle<Renderer> m_Renderer;
};

/// Renderers whose materials switch together by key, through a map of keys.
class RendererList final : public Behaviour {
public:
    static void Describe(TypeBuilder<RendererList>& type);
    struct MaterialItem {
        static void Describe(TypeBuilder<MaterialItem>& type);
        std::string key;
        std::vector<Ref<Material>> materials;
        bool operator==(const MaterialItem&) const = default;
    };
    struct RendererItem {
        static void Describe(TypeBuilder<RendererItem>& type);
        std::string key;
        Handle<Renderer> renderer;
        // What ResetoreMaterial puts back. Filled from the stored data or by
        // GatherDefaultMaterial.
        std::vector<Ref<Material>> defaultMaterials;
        // The alternative sets of this renderer, found by key; the first entry with a matching key
        // is used.
        std::vector<MaterialItem> materials;
        bool operator==(const RendererItem&) const = default;
    };
    std::vector<RendererItem> renderers;

    void SetMaterialMap(const std::string& sourceKey, const std::string& targetKey);
    std::string GetMaterialMap(const std::string& key) const;
    void ClearMaterialMaps() { m_MaterialsMap.clear(); }
    void GatherDefaultMaterial();
    void ChangeMaterial(const std::string& key);
    void ResetoreMaterial();
    void SetMaterialValue(const std::string& propertyName, float value);

private:
    // Source key to target key, consulted once per lookup. It is not a described field and is
    // empty until SetMaterialMap fills it.
    std::map<std::string, std::string> m_MaterialsMap;
};

class RendererListMaterialQualityLodControl final : public QualityLodListenerBase {
public:
    static void Describe(TypeBuilder<RendererListMaterialQualityLodControl>& type);
    // One key replacement: ChangeMaterial called with sourceKey then uses the sets stored under
    // targetKey.
    struct MaterialMapItem {
        static void Describe(TypeBuilder<MaterialMapItem>& type);
        std::string sourceKey;
        std::string targetKey;
        bool operator==(const MaterialMapItem&) const = default;
    };
    struct LodItem {
        static void Describe(TypeBuilder<LodItem>& type);
        QualityLOD lod = QualityLOD::low;
        std::vector<MaterialMapItem> items;
        bool operator==(const LodItem&) const = default;
    };
    std::vector<LodItem> items;
    void OnLODChanged(QualityLOD lod) override;

protected:
    void Prepare() override;

private:
    Handle<RendererList> m_RendererList;
};

// Declared down here because the nested enum can only be named once its enclosing classes are
// complete.
void Describe(TypeBuilder<RendererMaterialPropertyQualityLodControl::MaterialProperty::Type>& type);

} // namespace Vantor
