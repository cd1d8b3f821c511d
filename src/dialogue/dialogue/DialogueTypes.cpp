/*
 * Connects the dialogue module to the engine: it registers the module's types for reflection,
 * declares how its static state is treated, and installs the object through which playback code
 * reaches the dialogue. Registration and installation are separate entry points, and neither calls
 * the other. The playback object holds no data and passes its calls on to
 * DialoguePlayableExtension and the current DialogueUIManager.
 */
#include "dialogue/dialogue/DialogueTypes.h"

#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/dialogue/DialoguePlayables.h"
#include "dialogue/dialogue/DialogueProfile.h"
#include "dialogue/dialogue/DialogueUIHandlers.h"
#include "dialogue/dialogue/DialogueUIManager.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "shell/text/ShellTextTypes.h"
#include "timeline/core/PlaybackServices.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor {

namespace {

using namespace DovuDurizuvizu;

// Adapts the IPlaybackDialogue interface to static functions and the current manager, so playback
// code can depend on the interface alone.
class DialoguePlayback final : public IPlaybackDialogue {
public:
    bool QueryNextSkipDialogueTime(PlayableDirector* director, double& time) override {
        return DialoguePlayableExtension::QueryNextSkipDialogueTime(director, time);
    }
    bool QueryDialogueTimeByStep(PlayableDirector* director, int32_t step, double& time) override {
        return DialoguePlayableExtension::QueryDialogueTimeByStep(director, step, time);
    }
    // The manager is looked up on every call, so a replaced manager is picked up without
    // reinstalling. With no current manager the role is dropped and not remembered, so a caller
    // has to set it again once one exists.
    void SetRoleInstance(GameObject* role) override {
        if (DialogueUIManager* manager = DialogueUIManager::current()) {
            manager->SetRoleInstance(role);
        }
    }
};

} // namespace

void RegisterDialogueTypes() {
    // The function's own address serves as the key, so a repeated call returns here before
    // registering types or adding reset callbacks a second time.
    if (!FirstRegistration(&RegisterDialogueTypes)) {
        return;
    }
    // These modules are registered ahead of the dialogue types, which build on timeline and other
    // engine types.
    RegisterTimelineCoreTypes();
    RegisterCanvasTypes();
    RegisterRenderPipelineTypes();
    RegisterShellTextTypes();
    Registry& registry = Registry::Instance();
    // Nested and base types come before the types that use them: the enums and QTE before
    // DialoguePlayableBehaviour, Step before Dialogue, the base handler before the concrete ones,
    // and UIItem before DialogueProfile. A new type should go in at a place that keeps this order.
    registry.Register<DialoguePlayableBehaviour::UIType>();
    registry.Register<DialoguePlayableBehaviour::TimeControl>();
    registry.Register<DialoguePlayableBehaviour::StopControl>();
    registry.Register<DialoguePlayableBehaviour::QTEType>();
    registry.Register<DialoguePlayableBehaviour::QTE>();
    registry.Register<DialoguePlayableBehaviour>();
    registry.Register<DialogueSelectOptionBehaviour>();
    registry.Register<DialogueDatabase::Dialogue::Step>();
    registry.Register<DialogueDatabase::Dialogue>();
    registry.Register<DialogueDatabase::NpcInfo>();
    registry.Register<DialogueDatabase>();
    registry.Register<DialogueBaseUIHandler>();
    registry.Register<DialogueUIHandlerDefault>();
    registry.Register<DialogueUIHandlerCutBlack>();
    registry.Register<DialogueUIHandlerEffectBlack>();
    registry.Register<DialogueUIHandlerSelectOption>();
    registry.Register<FameFoundation::DialogueUIHandleQTE>();
    registry.Register<DialogueUIHandlerPlaceIntroduce>();
    registry.Register<DialogueUIHandlerRoleIntroduce>();
    registry.Register<DialogueUIHandlerSimpleLoading>();
    registry.Register<DialogueUIHandlerEndLoading>();
    registry.Register<DialogueUIHandlerExternal>();
    registry.Register<DialogueUIHandlerCustomPhone>();
    registry.Register<DialogueUIHandlerCustomTalkPhone>();
    registry.Register<DialogueUIHandlerCustomScript>();
    registry.Register<DialogueProfile::NpcProfile>();
    registry.Register<DialogueProfile::DialogueGroup>();
    registry.Register<DialogueProfile::UIItem>();
    registry.Register<DialogueProfile::RoleDefine>();
    registry.Register<DialogueProfile::ExpressAnimation>();
    registry.Register<DialogueProfile>();
    registry.Register<DialogueUIManager::PlayInstance>();
    registry.Register<DialogueUIManager::DelayToCloseInstance>();
    registry.Register<DialogueUIManager>();
    registry.Register<DialoguePlayableAsset>();
    registry.Register<DialoguePlayableMixerBehaviour>();
    registry.Register<DialoguePlayableTrack>();
    registry.Register<DialogueSelectOptionAsset>();
    registry.Register<DialogueSelectOptionMixerBehaviour>();
    registry.Register<DialogueSelectOptionTrack>();
    registry.Register<DialoguePlayableExtension>();
    // Static state is declared in two ways from here on: single variables are passed to Keep,
    // while AddReset takes a function that resets a class's state. A new static member of these
    // classes needs a decision between the two.
    ClassState::Keep(DialogueDatabase::profilePath);
    ClassState::AddReset(&DialogueDatabase::ResetClassState);
    ClassState::Keep(DialogueUIManager::customEnterAction);
    ClassState::Keep(DialogueUIManager::customRefreshAction);
    ClassState::Keep(DialogueUIManager::customExitAction);
    ClassState::Keep(DialogueUIManager::customZOrderFunc);
    ClassState::Keep(DialogueUIManager::customOptionCondAction);
    ClassState::Keep(DialogueUIManager::customOptionSelectAction);
    ClassState::Keep(DialogueUIManager::roleName);
    ClassState::Keep(DialogueUIManager::roleID);
    ClassState::Keep(DialogueUIManager::roleRTPosition);
    ClassState::AddReset(&DialogueUIManager::ResetClassState);
    // This callback empties the static list of clip references, which belongs to no object and so
    // is not released when a director or track goes away.
    ClassState::AddReset(&DialoguePlayableExtension::ResetClassState);
}

void InstallDialoguePlaybackServices() {
    // Install receives a pointer, so the object must outlive this call. Being a function-local
    // static, it is built on the first call and lasts until the program exits, and a repeated call
    // installs the same object again.
    static DialoguePlayback playback;
    PlaybackServices::Install(&playback);
}

} // namespace Vantor
