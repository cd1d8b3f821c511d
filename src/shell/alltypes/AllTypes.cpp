#include "shell/alltypes/AllTypes.h"

#include "anim/custom/AnimCustomTypes.h"
#include "binding/components/BindingComponentTypes.h"
#include "binding/data/BindingDataTypes.h"
#include "binding/listeners/BindingListenerTypes.h"
#include "character/CharacterTypes.h"
#include "content/lua/ContentLuaTypes.h"
#include "content/remote/RemoteTypes.h"
#include "content/resources/ResourceTypes.h"
#include "content/update/UpdateTypes.h"
#include "dialogue/dialogue/DialogueTypes.h"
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
#include "engine/scene/SceneTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/webview/WebViewTypes.h"
#include "render/pipeline/RenderPipelineTypes.h"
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
#include "ui/UITypes.h"

namespace Vantor {

void RegisterAllTypes() {
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterNetTypes();
    RegisterOsTypes();
    RegisterAssetTypes();
    RegisterPhysicsTypes();
    RegisterShellConfigTypes();
    RegisterShellHelpersTypes();
    RegisterShellNativeTypes();
    RegisterShellConsoleTypes();
    RegisterShellTextTypes();
    RegisterResourceTypes();
    RegisterAudioTypes();
    RegisterTweenTypes();
    RegisterPoolTypes();
    RegisterAnimationTypes();
    RegisterTimelineTypes();
    RegisterGfxTypes();
    RegisterParticleTypes();
    RegisterPipelineTypes();
    RegisterRenderPipelineTypes();
    RegisterContentLuaTypes();
    RegisterTextTypes();
    RegisterOverlayTypes();
    RegisterWebViewTypes();
    RegisterCameraTypes();
    RegisterCanvasTypes();
    RegisterUpdateTypes();
    RegisterRemoteTypes();
    RegisterBindingDataTypes();
    RegisterShellStartupTypes();
    RegisterStageInputTypes();
    RegisterAnimCustomTypes();
    RegisterStageTypes();
    RegisterStageCameraTypes();
    RegisterCharacterTypes();
    RegisterTimelineCoreTypes();
    RegisterTimelineTracksTypes();
    RegisterDialogueSoundTypes();
    RegisterDialogueTypes();
    RegisterUITypes();
    RegisterBindingListenerTypes();
    RegisterBindingComponentTypes();
    RegisterServicesSdkTypes();
    RegisterServicesQrTypes();
    RegisterServicesScoreTypes();
}

} // namespace Vantor
