/*
 * Adds the program's types to the one registry, library by library, each under a module name of
 * its own. A single function does it: a guard turns repeat calls away, a batch object spans the
 * work, and a run of calls hands the registry a name and the address of a library's registration
 * function. The function keeps no state here, since both the record of a first run and the types
 * live behind the calls it makes. Start-up code has to run it before InstallAllServices, which
 * expects the types to be in place.
 */
#include "shell/alltypes/AllTypes.h"

#include "anim/custom/AnimCustomTypes.h"
#include "binding/components/BindingComponentTypes.h"
#include "binding/data/BindingDataTypes.h"
#include "binding/listeners/BindingListenerTypes.h"
#include "character/CharacterTypes.h"
#include "character/battle/BattleTypes.h"
#include "character/paint/PaintTypes.h"
#include "content/lua/ContentLuaTypes.h"
#include "content/remote/RemoteTypes.h"
#include "content/resources/ResourceTypes.h"
#include "content/update/UpdateTypes.h"
#include "dialogue/dialogue/DialogueTypes.h"
#include "dialogue/interaction/InteractionTypes.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "dialogue/sound/DialogueSoundTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/asset/AssetTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/net/NetTypes.h"
#include "engine/os/OsTypes.h"
#include "engine/overlay/OverlayTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/pool/PoolTypes.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/SceneTypes.h"
#include "engine/skeleton2d/Skeleton2DTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/webview/WebViewTypes.h"
#include "locqa/checker/LocqaCheckerTypes.h"
#include "locqa/collector/LocqaCollectorTypes.h"
#include "locqa/simpledb/LocqaSimpledbTypes.h"
#include "locqa/usage/LocqaUsageTypes.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "render/profiles/RenderProfileTypes.h"
#include "render/reflection/RenderReflectionTypes.h"
#include "render/tools/RenderToolsTypes.h"
#include "services/qr/ServicesQrTypes.h"
#include "services/score/ServicesScoreTypes.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/console/ShellConsoleTypes.h"
#include "shell/helpers/ShellHelpersTypes.h"
#include "shell/native/ShellNativeTypes.h"
#include "shell/startup/ShellStartupTypes.h"
#include "shell/text/ShellTextTypes.h"
#include "stage/StageTypes.h"
#include "stage/cameras/StageCameraTypes.h"
#include "stage/input/StageInputTypes.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/TimelineTracksTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/pinyin/ToolkitPinyinTypes.h"
#include "ui/UITypes.h"

namespace Vantor {

// Safe to call from more than one place in the sense that the work is done on the first call
// alone: a second call stops at the guard, opens no batch and adds no module. It returns nothing,
// so a caller can't tell a first run from a repeat.
void RegisterAllTypes() {
    // The function's own address is the key, so this guard is separate from one that another
    // registration function sets with its address. It has to stay ahead of the batch and the first
    // InModule call, or a repeat call would reach the registry.
    if (!FirstRegistration(&RegisterAllTypes)) {
        return;
    }
    // One module a library, in this fixed order: listings by module follow it. The registry
    // is finished once, after the last.
    RegistrationBatch batch;
    // The batch above is a named local, so it lasts until the closing brace, after the last
    // module. Without a name it would be a temporary, gone at its own semicolon before a single
    // module was added. An exception from a call below skips the modules after it and ends the
    // batch early as the stack unwinds.
    Registry& registry = Registry::Instance();
    // Each function is passed by address and not called here, which lets InModule tie the call to
    // its module name. Calling one directly would leave out that name. A new library needs its
    // include above and a line in this list.
    registry.InModule("Core", &RegisterCoreTypes);
    registry.InModule("Scene", &RegisterSceneTypes);
    registry.InModule("Net", &RegisterNetTypes);
    registry.InModule("Os", &RegisterOsTypes);
    registry.InModule("Asset", &RegisterAssetTypes);
    registry.InModule("Physics", &RegisterPhysicsTypes);
    // The order follows neither the alphabetical includes nor the directories: ShellStartup comes
    // much later than the other Shell modules. Sorting or regrouping these lines would change the
    // listings.
    registry.InModule("ShellConfig", &RegisterShellConfigTypes);
    registry.InModule("ShellHelpers", &RegisterShellHelpersTypes);
    registry.InModule("ShellNative", &RegisterShellNativeTypes);
    registry.InModule("ShellConsole", &RegisterShellConsoleTypes);
    registry.InModule("ShellText", &RegisterShellTextTypes);
    registry.InModule("Resource", &RegisterResourceTypes);
    registry.InModule("Audio", &RegisterAudioTypes);
    registry.InModule("Tween", &RegisterTweenTypes);
    registry.InModule("Pool", &RegisterPoolTypes);
    registry.InModule("Animation", &RegisterAnimationTypes);
    registry.InModule("Timeline", &RegisterTimelineTypes);
    registry.InModule("Gfx", &RegisterGfxTypes);
    registry.InModule("Particles", &RegisterParticleTypes);
    registry.InModule("Skeleton2D", &RegisterSkeleton2DTypes);
    registry.InModule("Pipeline", &RegisterPipelineTypes);
    registry.InModule("RenderPipeline", &RegisterRenderPipelineTypes);
    registry.InModule("RenderProfiles", &RegisterRenderProfileTypes);
    registry.InModule("RenderReflection", &RegisterRenderReflectionTypes);
    registry.InModule("RenderTools", &RegisterRenderToolsTypes);
    registry.InModule("ContentLua", &RegisterContentLuaTypes);
    registry.InModule("Text", &RegisterTextTypes);
    registry.InModule("Overlay", &RegisterOverlayTypes);
    registry.InModule("WebView", &RegisterWebViewTypes);
    registry.InModule("Camera", &RegisterCameraTypes);
    registry.InModule("Canvas", &RegisterCanvasTypes);
    registry.InModule("Update", &RegisterUpdateTypes);
    registry.InModule("Remote", &RegisterRemoteTypes);
    // The binding libraries are split as well: the data types go in here, the listeners and
    // components only after UI.
    registry.InModule("BindingData", &RegisterBindingDataTypes);
    registry.InModule("ShellStartup", &RegisterShellStartupTypes);
    registry.InModule("StageInput", &RegisterStageInputTypes);
    registry.InModule("AnimCustom", &RegisterAnimCustomTypes);
    registry.InModule("Stage", &RegisterStageTypes);
    registry.InModule("StageCamera", &RegisterStageCameraTypes);
    registry.InModule("Character", &RegisterCharacterTypes);
    registry.InModule("CharacterBattle", &RegisterCharacterBattleTypes);
    registry.InModule("TimelineCore", &RegisterTimelineCoreTypes);
    registry.InModule("TimelineTracks", &RegisterTimelineTracksTypes);
    registry.InModule("DialogueSound", &RegisterDialogueSoundTypes);
    registry.InModule("Dialogue", &RegisterDialogueTypes);
    registry.InModule("Interaction", &RegisterInteractionTypes);
    registry.InModule("Presentation", &RegisterPresentationTypes);
    registry.InModule("UI", &RegisterUITypes);
    // Stands after UI, apart from Character and CharacterBattle.
    registry.InModule("CharacterPaint", &RegisterCharacterPaintTypes);
    registry.InModule("BindingListener", &RegisterBindingListenerTypes);
    registry.InModule("BindingComponent", &RegisterBindingComponentTypes);
    registry.InModule("ServicesSdk", &RegisterServicesSdkTypes);
    registry.InModule("ServicesQr", &RegisterServicesQrTypes);
    registry.InModule("ServicesScore", &RegisterServicesScoreTypes);
    registry.InModule("Toolkit", &RegisterToolkitTypes);
    registry.InModule("ToolkitPinyin", &RegisterToolkitPinyinTypes);
    registry.InModule("LocqaSimpledb", &RegisterLocqaSimpledbTypes);
    registry.InModule("LocqaCollector", &RegisterLocqaCollectorTypes);
    registry.InModule("LocqaUsage", &RegisterLocqaUsageTypes);
    // Last module in the batch; one added below this line still falls inside it, as the batch ends
    // at the brace.
    registry.InModule("LocqaChecker", &RegisterLocqaCheckerTypes);
}

} // namespace Vantor
