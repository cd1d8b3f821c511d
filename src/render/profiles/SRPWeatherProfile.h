#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "render/profiles/FogProfile.h"
#include "render/profiles/SRPCharacterProfile.h"

namespace Vantor {

class ReflectionProbe;
class SRPWeatherOutDoorBuilding;
class SRPWeatherReflection;

/// One weather: the main light, the sky, the lightmap tints, the entries chosen in the scene's
/// outdoor buildings, the fog and the character lighting. Applied at once or blended in from
/// the weather in force.
class SRPWeatherProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<SRPWeatherProfile>& type);

    static constexpr const char* ENABLE_WEATHER_LIGHTING = "_ENABLE_WEATHER_LIGHTING";

    /// The scene's main light, its sky and lightmap tints.
    class SRPWeatherProfileLightData final : public Object {
    public:
        static void Describe(TypeBuilder<SRPWeatherProfileLightData>& type);

        static inline std::string qkSkyboxShaderName = "Skybox/Bakery Skybox";
        static constexpr const char* c_skyboxKeyWord = "QEB_WEATHER_CHANGE";

        Color mainLightColor = Color::white;
        float mainLightIntensity = 1.0f;
        /// Degrees; a blend's target also turns about z, which the closing apply drops.
        Vector3 mainLightRotation;
        Color giDirectLightmapTintColor = Color::white;
        float giDirectLightmapTintIntensity = 1.0f;
        Color giLightmapTintColor = Color::white;
        float giLightmapTintIntensity = 1.0f;
        /// Made on demand with the sky shader.
        Ref<Material> skyMaterial;
        Vector3 skyboxRotation;
        int environmentConfigIndex = 0;
        /// The values in force when a transition began; never stored.
        Ref<SRPWeatherProfileLightData> snapshot;
        Handle<Light> cachedMainLight;
        std::vector<Handle<SRPWeatherReflection>> cachedReflections;
        std::vector<Handle<SRPWeatherOutDoorBuilding>> cachedOutDoorBuildings;

        void ApplyNow();
        void BeginTransition();
        void UpdateTransition(float percent);

    private:
        Material* SkyMaterial();
    };

    Ref<SRPCharacterProfile> characterData;
    Ref<FogProfile> fogProfile;
    Ref<SRPWeatherProfileLightData> mainData;

    void ApplyNow();
    void BeginTransition();
    void UpdateTransition(float percent);
    void EndTransition() { ApplyNow(); }
    void UpdateMaterialTransition(float /*percent*/) {}
    /// Leaves the engine without a sky material. Scripts call it by this name.
    void Destory();
};

/// The cube maps of a reflection probe, one entry per environment configuration; a blend swaps
/// the cube map at its start and moves the intensity from the old entry's to the new one's.
class SRPWeatherReflection final : public Behaviour {
public:
    static void Describe(TypeBuilder<SRPWeatherReflection>& type);

    struct SRPWeatherReflectionData {
        Ref<Texture> cubemap;
        float intensity = 1.0f;
        bool operator==(const SRPWeatherReflectionData&) const = default;
    };

    std::vector<SRPWeatherReflectionData> dataList;
    /// The entry applied last; -1 before the first.
    int curIndex = -1;
    /// The intensity a blend started from.
    float cacheIntensity = 1.0f;

    void ApplyNow(int index);
    void BeginTransition(int index);
    void UpdateTransition(float percent);

private:
    const SRPWeatherReflectionData* Entry(int index) const;
    ReflectionProbe* Probe();

    bool m_LookedUp = false;
    Handle<ReflectionProbe> m_Probe;
};

void Describe(TypeBuilder<SRPWeatherReflection::SRPWeatherReflectionData>& type);

/// The textures of an outdoor building hierarchy, one entry per environment configuration;
/// buildings switch texture, they do not blend.
class SRPWeatherOutDoorBuilding final : public Behaviour {
public:
    static void Describe(TypeBuilder<SRPWeatherOutDoorBuilding>& type);

    struct SRPWeatherOutDoorBuildingData {
        Ref<Texture> diffuseTex;
        bool operator==(const SRPWeatherOutDoorBuildingData&) const = default;
    };

    std::vector<SRPWeatherOutDoorBuildingData> dataList;
    int curIndex = -1;

    void ApplyNow(int index);
    void BeginTransition(int index) { ApplyNow(index); }
    void UpdateTransition(float /*percent*/) {}

private:
    bool m_Gathered = false;
    std::vector<Handle<Renderer>> m_Renderers;
    Ref<MaterialPropertyBlock> m_Block;
};

void Describe(TypeBuilder<SRPWeatherOutDoorBuilding::SRPWeatherOutDoorBuildingData>& type);

/// Applies a scene's own weather when the scene starts.
class SRPWeatherSetup final : public Behaviour {
public:
    static void Describe(TypeBuilder<SRPWeatherSetup>& type);

    Ref<SRPWeatherProfile> weatherProfile;

protected:
    void Start() override;
};

} // namespace Vantor
