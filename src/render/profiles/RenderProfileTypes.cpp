/*
 * Runs the one-time registration of the render profile types. The reflection types go in first,
 * then the profile classes one by one, and Finish closes the list. After that the code adds the
 * main light tag, hooks a reset of the global shader state and hands the static fields that the
 * pipeline changes at run time to ClassState.
 */
#include "render/profiles/RenderProfileTypes.h"

#include "engine/core/ClassState.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "render/profiles/FogProfile.h"
#include "render/profiles/FrustumShadow.h"
#include "render/profiles/GlobalLodObjects.h"
#include "render/profiles/QKLiquidImitate.h"
#include "render/profiles/RenderingPipelineGlobals.h"
#include "render/profiles/SRPCharacterPreview.h"
#include "render/profiles/SRPCharacterProfile.h"
#include "render/profiles/SRPSceneItemSH.h"
#include "render/profiles/SRPTonemappingProfile.h"
#include "render/profiles/SRPWeatherProfile.h"
#include "render/profiles/SceneModule.h"
#include "render/reflection/RenderReflectionTypes.h"

namespace Vantor {

// Can be called repeatedly: the first call does the work and later calls return at once.
void RegisterRenderProfileTypes() {
    // The function's own address is the key, so every registration function that uses this pattern
    // gets a separate guard.
    if (!FirstRegistration(&RegisterRenderProfileTypes)) {
        return;
    }
    // Has its own entry point, called before the registry is fetched so that its types are in
    // place ahead of the profiles.
    RegisterRenderReflectionTypes();
    auto& registry = Registry::Instance();
    registry.Register<SRPTonemappingProfile>();
    registry.Register<SRPInvertLutProfile>();
    registry.Register<FogProfile>();
    registry.Register<FogSetup>();
    registry.Register<FogSetting>();
    registry.Register<SRPCharacterProfile>();
    registry.Register<ApplyCharacterProfileToRenderer>();
    registry.Register<SRPCharacterDiyRotConfig>();
    // Nested data types are registered ahead of the class that contains them, here and in the
    // groups below. Keep that order when adding one.
    registry.Register<SRPWeatherProfile::SRPWeatherProfileLightData>();
    registry.Register<SRPWeatherProfile>();
    registry.Register<SRPWeatherReflection::SRPWeatherReflectionData>();
    registry.Register<SRPWeatherReflection>();
    registry.Register<SRPWeatherOutDoorBuilding::SRPWeatherOutDoorBuildingData>();
    registry.Register<SRPWeatherOutDoorBuilding>();
    registry.Register<SRPWeatherSetup>();
    registry.Register<RenderingPipelineGlobals>();
    registry.Register<SRPCharacterPreview::BaseData>();
    registry.Register<SRPCharacterPreview::SHData>();
    registry.Register<SRPCharacterPreview>();
    registry.Register<QKLiquidImitate::QKLiquidDebugData>();
    registry.Register<QKLiquidImitate::QKLiquidDriveData>();
    registry.Register<QKLiquidImitate::QKPendulumPhysicsData>();
    registry.Register<QKLiquidImitate::QKLiquidData>();
    registry.Register<QKLiquidImitate::QKSuspendedData>();
    registry.Register<QKLiquidImitate>();
    registry.Register<GlobalLodObjects::ExportedLodObjects>();
    registry.Register<GlobalLodObjects>();
    registry.Register<SceneModule>();
    registry.Register<SRPSceneItemSHProfile>();
    registry.Register<SRPSceneItemSHSetup>();
    registry.Register<FrustumShadow>();
    registry.Register<FaceDirection>();
    registry.Register<SRPUtilt::DecalInfo>();
    registry.Register<SRPUtilt>();
    // Comes after the last Register call; a new type belongs above this line.
    registry.Finish();
    // Weather content finds the scene's main light by this tag.
    TagManager::Add("MainLight");

    // The profiles' whole output is global shader state.
    ClassState::AddReset(&Shader::ResetGlobalState);
    using G = RenderingPipelineGlobals;
    // These lines cover every mutable static field of RenderingPipelineGlobals, and the constexpr
    // names are left out because they cannot change. A new mutable static there needs its own line
    // here to be covered as well.
    ClassState::Keep(G::s_Instance);
    ClassState::Keep(G::s_LastProfile);
    ClassState::Keep(G::s_TonemappingProfile);
    ClassState::Keep(G::defaultShadowStrength);
    ClassState::Keep(G::s_EnableMainShadowLight);
    ClassState::Keep(G::s_bEnableCharacterMainLightOverride);
    ClassState::Keep(G::s_CharacterOverrideMainLight);
    ClassState::Keep(G::s_MainLightOverrideX);
    ClassState::Keep(G::s_MainLightOverrideY);
    ClassState::Keep(G::s_BakeMainLightDir);
    ClassState::Keep(G::s_MainLightOverrideLocalDir);
    ClassState::Keep(G::s_BakeLipsLightDirAndLum);
    ClassState::Keep(G::s_LipsLightDirOffsetX);
    ClassState::Keep(G::s_LipsLightDirOffsetY);
    ClassState::Keep(G::s_LipsLightLum);
    ClassState::Keep(G::s_UICharacterOverrideMainShadowLight);
    ClassState::Keep(G::s_UICharacterMainShadowLightDir);
    ClassState::Keep(G::s_EnableUICharacterMainShadow);
    // The one kept static that lives outside RenderingPipelineGlobals.
    ClassState::Keep(SRPWeatherProfile::SRPWeatherProfileLightData::qkSkyboxShaderName);
}

} // namespace Vantor
