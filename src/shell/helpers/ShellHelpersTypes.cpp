/*
 * Registers the shell's helper types with the reflection registry, after the engine and
 * configuration types they build on. A guard at the top lets the whole sequence run once, however
 * many callers ask for it.
 */
#include "shell/helpers/ShellHelpersTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/core/ClassState.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/pool/PoolTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTypes.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/helpers/CaptureCameraEvent.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/EditorConfigs.h"
#include "shell/helpers/FileUtil.h"
#include "shell/helpers/GameObjectUtil.h"
#include "shell/helpers/MeshExtension.h"
#include "shell/helpers/PermissionControl.h"
#include "shell/helpers/SceneTimer.h"
#include "shell/helpers/StringExt.h"
#include "shell/helpers/TransformUtil.h"

namespace Vantor {

// The steps run in a fixed order: the groups depended on, this group's own types, Finish, then the
// reset hook. A new helper type with a Describe method needs its own Register line before Finish.
void RegisterShellHelpersTypes() {
    // The function's own address is the key that tells this group from the others. Later calls
    // leave here, so no type is registered twice.
    if (!FirstRegistration(&RegisterShellHelpersTypes)) {
        return;
    }
    RegisterGfxTypes();
    RegisterTweenTypes();
    RegisterAnimationTypes();
    RegisterPoolTypes();
    RegisterPhysicsTypes();
    RegisterShellConfigTypes();
    auto& registry = Registry::Instance();
    registry.Register<StringExt>();
    registry.Register<SceneTimer>();
    // Follows SceneTimer, which its listTimer field and its PushTimer methods use.
    registry.Register<SceneTimerControl>();
    registry.Register<CaptureCameraEvent>();
    registry.Register<MeshExtension>();
    registry.Register<TransformUtil>();
    registry.Register<RectTransformUtil>();
    registry.Register<GameObjectUtil>();
    registry.Register<GameObjectExt>();
    registry.Register<FileUtil>();
    registry.Register<CommonUtil>();
    registry.Register<tailor>();
    registry.Register<AdditionConfig>();
    // Nested types in this list come before the class that encloses them, here and for
    // SceneExportConfig, SomeConfigs and SomeConfigsMenuConfig.
    registry.Register<ExportConfig::ExportType>();
    registry.Register<ExportConfig>();
    registry.Register<ExportConfigs>();
    registry.Register<SceneExportMd5>();
    registry.Register<ExportWeatherType>();
    registry.Register<SceneExportWeather>();
    registry.Register<SceneExportAdditionConfig>();
    registry.Register<SceneExportConfig::ExportType>();
    registry.Register<SceneExportConfig>();
    registry.Register<SceneExportConfigs>();
    registry.Register<SceneExportAsset>();
    registry.Register<AssetsCheckListConfig>();
    registry.Register<SomeConfigs::ConfigType>();
    registry.Register<SomeConfigs>();
    registry.Register<SomeConfigsMenuConfig::Menu>();
    registry.Register<SomeConfigsMenuConfig>();
    registry.Register<NameConfigData>();
    registry.Register<ZQTexture2D>();
    registry.Register<SelectMat>();
    registry.Register<Configure>();
    registry.Register<ReopenLayoutOnExitGame>();
    registry.Register<ReloadLayoutOnExitGame>();
    registry.Register<ReadOnlyAttribute>();
    registry.Register<EnumLabelAttribute>();
    registry.Register<PermissionControl>();
    registry.Finish();
    // Sits behind the guard too, so the reset of CommonUtil's class state is added a single time.
    ClassState::AddReset(&CommonUtil::ResetClassState);
}

} // namespace Vantor
