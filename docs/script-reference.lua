---@meta
-- The script API, written from the registry of described types.

---A live view of a native list; indices count from 0.
---@class List<T>: { [integer]: T }
---@field Count integer
local List = {}
---@param value any
function List:Add(value) end
---@param index integer
---@param value any
function List:Insert(index, value) end
---@param index integer
function List:RemoveAt(index) end
---@param value any
---@return boolean
function List:Remove(value) end
function List:Clear() end
---@param value any
---@return boolean
function List:Contains(value) end
---@param value any
---@return integer
function List:IndexOf(value) end

---A live view of a native map, in insertion order.
---@class Map<K, V>: { [K]: V }
---@field Count integer
local Map = {}
---@param key any
---@param value any
function Map:Add(key, value) end
---@param key any
---@return any
function Map:Get(key) end
---The value of a key that must be there: a missing key is an error.
---@param key any
---@return any
function Map:LuaIndexGet(key) end
---@param key any
---@param value any
function Map:Set(key, value) end
---@param key any
---@return boolean
function Map:ContainsKey(key) end
---@param key any
---@return boolean
function Map:Remove(key) end
function Map:Clear() end

---Functions called together when the native side raises it.
---@class Event<F>
local Event = {}
---@param handler function
function Event:Add(handler) end
---Removes the last handler that is this function.
---@param handler function
---@return boolean
function Event:Remove(handler) end

---@class ADBanner : Component
---@field targetUrl string
ADBanner = {}

function ADBanner:OpenURLForAD() end

function ADBanner:CloseADBanner() end

---@class ActionEvent
---@field delayTime number
---@field action (fun())?
---@field ignoreIfQuickEnd boolean
---@field triggered boolean
---@overload fun(): ActionEvent
ActionEvent = {}

---@class ActivationControlPlayable : PlayableBehaviour
---@field gameObject GameObject?
---@field postPlayback ActivationControlPlayable.PostPlaybackState
ActivationControlPlayable = {}

---@enum ActivationControlPlayable.PostPlaybackState
ActivationControlPlayable.PostPlaybackState = {
    Active = 0,
    Inactive = 1,
    Revert = 2,
}

---@class ActivationMixerPlayable : PlayableBehaviour
---@field postPlaybackState ActivationTrack.PostPlaybackState
ActivationMixerPlayable = {}

---@class ActivationPlayableAsset : PlayableAsset
---@overload fun(): ActivationPlayableAsset
ActivationPlayableAsset = {}

---@class ActivationTrack : TrackAsset
---@field postPlaybackState ActivationTrack.PostPlaybackState
ActivationTrack = {}

---@enum ActivationTrack.PostPlaybackState
ActivationTrack.PostPlaybackState = {
    Active = 0,
    Inactive = 1,
    Revert = 2,
    LeaveAsIs = 3,
}

---@class ActiveTimelineExtension
ActiveTimelineExtension = {}

function ActiveTimelineExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function ActiveTimelineExtension.OnBindActivationTrack(arg1, arg2, arg3, arg4) end

---@class ActivityManager : Component
---@field onMsgFromActivity Event<fun(arg1: string)>
---@field onMsgFromActivitySingle Event<fun(arg1: string, arg2: string)>
---@field CurCdn string
---@field CurServerID integer
---@field CurRemoteVersion integer
---@field LocalPath string
---@field CurLocale string
---@field LuaUrlCur string
---@field LuaUrl string
ActivityManager = {}

function ActivityManager.Initialize() end

function ActivityManager.Deinitialize() end

---@param arg1 boolean
---@param arg2 boolean
---@param arg3 boolean
function ActivityManager.UpdateActivity(arg1, arg2, arg3) end

function ActivityManager.UpdateActivitylist() end

function ActivityManager.MountPath() end

function ActivityManager:UpdateActivitylistZip() end

---@return RoutineHandle
function ActivityManager:DoDownloadActivitylistZip() end

function ActivityManager:OnDownLoadActivityListSuccess() end

---@param arg1 string
function ActivityManager:OnDownLoadActivityListFailed(arg1) end

---@class AdditionConfig
---@field targetName string
---@field toName string
---@field parentName string
---@field prefab GameObject?
---@overload fun(): AdditionConfig
AdditionConfig = {}

---@class AgeConfig
---@field pid integer
---@field age integer
---@field msg string
---@field version string
---@field content string
AgeConfig = {}

---@param arg1 string
---@return AgeConfig?
function AgeConfig.FromJson(arg1) end

---@enum AmbientMode
AmbientMode = {
    Skybox = 0,
    Trilight = 1,
    Flat = 3,
}

---@class AndroidSDKProxy : Object
AndroidSDKProxy = {}

---@class AnimActionArcCanvasSettings_AnimAngle : AnimActionCurveBase
AnimActionArcCanvasSettings_AnimAngle = {}

---@class AnimActionCurveAlpha : AnimActionCurveBase
AnimActionCurveAlpha = {}

---@class AnimActionCurveAnchoredPosX : AnimActionCurveRectTransBase
AnimActionCurveAnchoredPosX = {}

---@class AnimActionCurveAnchoredPosY : AnimActionCurveRectTransBase
AnimActionCurveAnchoredPosY = {}

---@class AnimActionCurveBase : IAnimAction
---@field valueTemp number
AnimActionCurveBase = {}

---@class AnimActionCurveColorB : AnimActionCurveColorBase
AnimActionCurveColorB = {}

---@class AnimActionCurveColorBase : AnimActionCurveBase
AnimActionCurveColorBase = {}

---@class AnimActionCurveColorG : AnimActionCurveColorBase
AnimActionCurveColorG = {}

---@class AnimActionCurveColorR : AnimActionCurveColorBase
AnimActionCurveColorR = {}

---@class AnimActionCurveObjActive : AnimActionCurveBase
AnimActionCurveObjActive = {}

---@class AnimActionCurvePositionX : AnimActionCurveTransBase
AnimActionCurvePositionX = {}

---@class AnimActionCurvePositionY : AnimActionCurveTransBase
AnimActionCurvePositionY = {}

---@class AnimActionCurvePositionZ : AnimActionCurveTransBase
AnimActionCurvePositionZ = {}

---@class AnimActionCurveRectTransBase : AnimActionCurveBase
AnimActionCurveRectTransBase = {}

---@class AnimActionCurveRotateX : AnimActionCurveTransBase
AnimActionCurveRotateX = {}

---@class AnimActionCurveRotateY : AnimActionCurveTransBase
AnimActionCurveRotateY = {}

---@class AnimActionCurveRotateZ : AnimActionCurveTransBase
AnimActionCurveRotateZ = {}

---@class AnimActionCurveScale : AnimActionCurveTransBase
AnimActionCurveScale = {}

---@class AnimActionCurveScaleX : AnimActionCurveTransBase
AnimActionCurveScaleX = {}

---@class AnimActionCurveScaleY : AnimActionCurveTransBase
AnimActionCurveScaleY = {}

---@class AnimActionCurveScaleZ : AnimActionCurveTransBase
AnimActionCurveScaleZ = {}

---@class AnimActionCurveSizeDeltaHeight : AnimActionCurveRectTransBase
AnimActionCurveSizeDeltaHeight = {}

---@class AnimActionCurveSizeDeltaWidth : AnimActionCurveRectTransBase
AnimActionCurveSizeDeltaWidth = {}

---@class AnimActionCurveTransBase : AnimActionCurveBase
AnimActionCurveTransBase = {}

---@class AnimActionImageFillAmount : AnimActionCurveBase
AnimActionImageFillAmount = {}

---@class AnimAsset : DataAsset
---@field curves List<AnimCurve?>
---@overload fun(): AnimAsset
AnimAsset = {}

---@param arg1 string
---@return AnimCurve?
function AnimAsset:GetAnimByUid(arg1) end

---@return List<AnimBase?>
function AnimAsset:GetAllAnims() end

function AnimAsset:Clear() end

---@return boolean
function AnimAsset:ContainsAlphaAnim() end

---@enum AnimAssetMode
AnimAssetMode = {
    SingleAsset = 0,
    MultiAsset = 1,
}

---@class AnimBase : Object
---@field name string
---@field type AnimType
---@field uid string
---@field defaultActTime number
---@field defaultDelayTime number
---@field idCnt integer
AnimBase = {}

---@return string
function AnimBase.GenrateUid() end

---@class AnimBool : AnimBase
---@field flag boolean
---@overload fun(): AnimBool
AnimBool = {}

---@param arg1 number
---@return boolean
---@return boolean
function AnimBool:TryGetValue(arg1) end

---@class AnimCurve : AnimBase
---@field maxTime number
---@field curve AnimationCurve?
---@field relativeAnim boolean
---@overload fun(): AnimCurve
AnimCurve = {}

---@param arg1 number
---@return boolean
---@return number
function AnimCurve:TryGetValue(arg1) end

function AnimCurve:SetMaxTime() end

---@param arg1 AnimationCurve?
---@return number
function AnimCurve.GetMaxTime(arg1) end

---@class AnimDataDefAttribate : Object
---@field name string
---@overload fun(arg1: string): AnimDataDefAttribate
AnimDataDefAttribate = {}

---@class AnimEffectAsset : DataAsset
---@field effectInfos List<AnimEffectInfo>
---@overload fun(): AnimEffectAsset
AnimEffectAsset = {}

---@class AnimEffectInfo
---@field effectPath string
---@field parentNodePath string
---@field parentTrans Transform?
---@field anchoredPos Vector2
---@field delayTime number
---@field endRemove boolean
---@overload fun(): AnimEffectInfo
AnimEffectInfo = {}

---@enum AnimEndAction
AnimEndAction = {
    Hold = 0,
    Hide = 1,
    Destroy = 2,
    Loop = 3,
}

---@class AnimEvents : Component
---@field footstepsDelegate (fun())?
---@field footstepsNpcDelegate (fun())?
---@field flowDelegate (fun(arg1: integer))?
AnimEvents = {}

function AnimEvents:PlayFootsteps() end

function AnimEvents:PlayFootsteps_Npc() end

---@param arg1 integer
function AnimEvents:PlayFlow(arg1) end

---@class AnimFieldBoolDisplayAttribute : Object
---@field title string
---@field ratio1 string
---@field ratio2 string
---@overload fun(arg1: string, arg2: string, arg3: string): AnimFieldBoolDisplayAttribute
AnimFieldBoolDisplayAttribute = {}

---@class AnimInfo
---@field delayTime number
---@field actionTime number
---@field obj GameObject?
---@field animUid string
---@field action IAnimAction?
---@field totalTime number
---@overload fun(): AnimInfo
AnimInfo = {}

---@class AnimInfoTypeAttribute : Object
---@field typeName string
---@overload fun(arg1: string): AnimInfoTypeAttribute
AnimInfoTypeAttribute = {}

---@param arg1 string
---@return boolean
function AnimInfoTypeAttribute:IsValidType(arg1) end

---@class AnimNamConfigAsset : DataAsset
---@field configs NameConfigData
AnimNamConfigAsset = {}

---@enum AnimType
AnimType = {
    None = 0,
    Scale = 1,
    ScaleX = 2,
    ScaleY = 3,
    ScaleZ = 4,
    PositionX = 5,
    PositionY = 6,
    PositionZ = 7,
    AnchoredPosX = 8,
    AnchoredPosY = 9,
    RotateX = 10,
    RotateY = 11,
    RotateZ = 12,
    Alpha = 13,
    SizeDeltaWidth = 14,
    SizeDeltaHeight = 15,
    ObjActive = 16,
    Comp_DissCurve_ZoomValue = 17,
    Comp_DissCurve_DistortPower = 18,
    Image_FillAmount = 19,
    ColorR = 100,
    ColorG = 101,
    ColorB = 102,
    ArcCanvasSettings_AnimAngle = 103,
}

---@class Animation : Behaviour
---@field clip AnimationClip?
---@field animations List<AnimationClip?>
---@field playAutomatically boolean
---@field wrapMode WrapMode
---@field isPlaying boolean
Animation = {}

---@param arg1 string
---@return boolean
function Animation:IsPlaying(arg1) end

---@overload fun(self: Animation, arg1: string): boolean
---@return boolean
function Animation:Play() end

---@param arg1 string
---@param arg2? number
function Animation:CrossFade(arg1, arg2) end

---@overload fun(self: Animation, arg1: string)
function Animation:Stop() end

function Animation:Rewind() end

function Animation:Sample() end

---@param arg1 AnimationClip?
---@param arg2 string
function Animation:AddClip(arg1, arg2) end

---@param arg1 string
function Animation:RemoveClip(arg1) end

---@return integer
function Animation:GetClipCount() end

---@param arg1 string
---@return AnimationState?
function Animation:GetState(arg1) end

---@return integer
function Animation:GetStateCount() end

---@param arg1 integer
---@return AnimationState?
function Animation:GetStateAt(arg1) end

---@class AnimationAdditiveBehaviour : PlayableBehaviour
AnimationAdditiveBehaviour = {}

---@param arg1 AnimationClip?
---@param arg2 AnimationClip?
---@param arg3 number
---@param arg4 boolean
function AnimationAdditiveBehaviour:Init(arg1, arg2, arg3, arg4) end

---@param arg1 boolean
function AnimationAdditiveBehaviour:SetWeight(arg1) end

---@class AnimationAdditiveClip : PlayableAsset
---@field baseClip AnimationClip?
---@field additiveClip AnimationClip?
---@field additiveWeight number
---@field onlyOneClip boolean
---@overload fun(): AnimationAdditiveClip
AnimationAdditiveClip = {}

---@class AnimationAdditiveTrack : AnimationTrack
AnimationAdditiveTrack = {}

---@class AnimationBlendClip : PlayableAsset
---@field firstClip AnimationClip?
---@field secondClip AnimationClip?
---@field firstClipWeight number
---@overload fun(): AnimationBlendClip
AnimationBlendClip = {}

---@class AnimationBlendPlayableBehaviour : PlayableBehaviour
---@field currentFirstClipWeight number
AnimationBlendPlayableBehaviour = {}

---@param arg1 AnimationClip?
---@param arg2 AnimationClip?
---@param arg3 number
function AnimationBlendPlayableBehaviour:Init(arg1, arg2, arg3) end

function AnimationBlendPlayableBehaviour:SetWeight() end

---@class AnimationBlendTrack : AnimationTrack
AnimationBlendTrack = {}

---@class AnimationClip : DataAsset
---@field curves List<PropertyCurve>
---@field events List<AnimationEvent>
---@field frameRate number
---@field wrapMode WrapMode
---@field legacy boolean
---@field length number
---@field isLooping boolean
---@field empty boolean
---@overload fun(): AnimationClip
AnimationClip = {}

---@param arg1 AnimationEvent
function AnimationClip:AddEvent(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 AnimationCurve
function AnimationClip:SetCurve(arg1, arg2, arg3, arg4) end

function AnimationClip:ClearCurves() end

---@param arg1 GameObject?
---@param arg2 number
function AnimationClip:SampleAnimation(arg1, arg2) end

---@param arg1 string
---@return List<AnimationClip?>
function AnimationClip.LoadGltf(arg1) end

---@class AnimationClipOverride
---@field originalClip string
---@field overrideClip AnimationClip?
---@overload fun(): AnimationClipOverride
AnimationClipOverride = {}

---@class AnimationClipPlayable : AnimationPlayableBehaviour
---@field clip AnimationClip?
---@field fireEvents boolean
AnimationClipPlayable = {}

---@param arg1 PlayableGraph?
---@param arg2 AnimationClip?
---@return userdata
function AnimationClipPlayable.Create(arg1, arg2) end

---@return AnimationClip?
function AnimationClipPlayable:GetAnimationClip() end

---@class AnimationCurve
---@field preWrapMode WrapMode
---@field postWrapMode WrapMode
---@field keys List<Keyframe>
---@field length integer
---@overload fun(): AnimationCurve
AnimationCurve = {}

---@param arg1 number
---@return number
function AnimationCurve:Evaluate(arg1) end

---@overload fun(self: AnimationCurve, arg1: Keyframe): integer
---@param arg1 number
---@param arg2 number
---@return integer
function AnimationCurve:AddKey(arg1, arg2) end

---@param arg1 integer
---@param arg2 Keyframe
---@return integer
function AnimationCurve:MoveKey(arg1, arg2) end

---@param arg1 integer
function AnimationCurve:RemoveKey(arg1) end

---@param arg1 integer
---@param arg2 number
function AnimationCurve:SmoothTangents(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return AnimationCurve
function AnimationCurve.Linear(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return AnimationCurve
function AnimationCurve.Constant(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return AnimationCurve
function AnimationCurve.EaseInOut(arg1, arg2, arg3, arg4) end

---@class AnimationEvent
---@field time number
---@field functionName string
---@field stringParameter string
---@field floatParameter number
---@field intParameter integer
---@field objectReferenceParameter Object?
---@overload fun(): AnimationEvent
AnimationEvent = {}

---@class AnimationEventControl : Component
---@field animator Animator?
---@field originalController RuntimeAnimatorController?
---@field targetController AnimatorOverrideController?
---@field idleClip AnimationClip?
---@field tempClip AnimationClip?
---@field newClip AnimationClip?
AnimationEventControl = {}

---@param arg1 string
function AnimationEventControl:LoadClip(arg1) end

---@param arg1 Object?
function AnimationEventControl:LoadClipEnd(arg1) end

function AnimationEventControl:AnimationEnd() end

---@param arg1 Object?
function AnimationEventControl:LoadControllerEnd(arg1) end

function AnimationEventControl:PlayAnimatorClip() end

function AnimationEventControl:PlayAnimationIdle() end

function AnimationEventControl:AnimatorToOriginal() end

---@class AnimationLayerMixerPlayable : AnimationPlayableBehaviour
AnimationLayerMixerPlayable = {}

---@param arg1 PlayableGraph?
---@param arg2? integer
---@return userdata
function AnimationLayerMixerPlayable.Create(arg1, arg2) end

---@param arg1 Playable
---@param arg2 integer
---@param arg3 boolean
function AnimationLayerMixerPlayable:SetLayerAdditive(arg1, arg2, arg3) end

---@param arg1 integer
---@return boolean
function AnimationLayerMixerPlayable:IsLayerAdditive(arg1) end

---@class AnimationMixerPlayable : AnimationPlayableBehaviour
---@field normalizeWeights boolean
AnimationMixerPlayable = {}

---@param arg1 PlayableGraph?
---@param arg2? integer
---@param arg3? boolean
---@return userdata
function AnimationMixerPlayable.Create(arg1, arg2, arg3) end

---@class AnimationPlayableAsset : PlayableAsset
---@field clip AnimationClip?
---@overload fun(): AnimationPlayableAsset
AnimationPlayableAsset = {}

---@class AnimationPlayableBehaviour : PlayableBehaviour
AnimationPlayableBehaviour = {}

---@class AnimationPlayableExtension
AnimationPlayableExtension = {}

function AnimationPlayableExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function AnimationPlayableExtension.OnBindAnimationTrack(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 TimelineClip?
---@param arg3 BindableObject?
function AnimationPlayableExtension.UpdateAnimationClip(arg1, arg2, arg3) end

---@param arg1 string
---@return boolean
function AnimationPlayableExtension.IgnoreClipByID(arg1) end

---@param arg1 PlayableDirector?
---@param arg2 string
---@return integer
function AnimationPlayableExtension.QueryAnimationTrackClips(arg1, arg2) end

---@return integer
function AnimationPlayableExtension.GetQueryAnimationCount() end

---@param arg1 integer
---@return string
function AnimationPlayableExtension.GetQueryAnimationName(arg1) end

---@class AnimationPlayableOutput
AnimationPlayableOutput = {}

---@param arg1 PlayableGraph?
---@param arg2 string
---@param arg3 Animator?
---@return PlayableOutput
function AnimationPlayableOutput.Create(arg1, arg2, arg3) end

---@class AnimationState : Object
---@field clip AnimationClip?
---@field time number
---@field speed number
---@field weight number
---@field enabled boolean
---@field wrapMode WrapMode
---@field length number
---@field normalizedTime number
AnimationState = {}

---@class AnimationTrack : TrackAsset
AnimationTrack = {}

---@class Animator : Behaviour
---@field runtimeAnimatorController RuntimeAnimatorController?
---@field avatar Avatar?
---@field speed number
---@field cullingMode AnimatorCullingMode
---@field updateMode AnimatorUpdateMode
---@field fireEvents boolean
---@field isInPlayback boolean
---@field layerCount integer
---@field hasBoundPlayables boolean
Animator = {}

---@param arg1 string
---@return integer
function Animator.StringToHash(arg1) end

---@overload fun(self: Animator, arg1: integer, arg2?: integer, arg3?: number)
---@param arg1 string
---@param arg2? integer
---@param arg3? number
function Animator:Play(arg1, arg2, arg3) end

---@overload fun(self: Animator, arg1: integer, arg2: number, arg3?: integer, arg4?: number)
---@param arg1 string
---@param arg2 number
---@param arg3? integer
---@param arg4? number
function Animator:CrossFade(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 number
---@param arg3? integer
---@param arg4? number
function Animator:CrossFadeInFixedTime(arg1, arg2, arg3, arg4) end

---@param arg1 number
function Animator:Update(arg1) end

function Animator:Rebind() end

function Animator:StartPlayback() end

function Animator:StopPlayback() end

---@param arg1 integer
---@return string
function Animator:GetLayerName(arg1) end

---@param arg1 string
---@return integer
function Animator:GetLayerIndex(arg1) end

---@param arg1 integer
---@return number
function Animator:GetLayerWeight(arg1) end

---@param arg1 integer
---@param arg2 number
function Animator:SetLayerWeight(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function Animator:HasState(arg1, arg2) end

---@param arg1 integer
---@return AnimatorStateInfo
function Animator:GetCurrentAnimatorStateInfo(arg1) end

---@param arg1 integer
---@return AnimatorStateInfo
function Animator:GetNextAnimatorStateInfo(arg1) end

---@param arg1 integer
---@return boolean
function Animator:IsInTransition(arg1) end

---@class AnimatorController : RuntimeAnimatorController
---@field layers List<AnimatorControllerLayer>
---@overload fun(): AnimatorController
AnimatorController = {}

---@class AnimatorControllerLayer
---@field name string
---@field states List<AnimatorState>
---@field defaultState string
---@field blendingMode AnimatorLayerBlendingMode
---@field defaultWeight number
---@overload fun(): AnimatorControllerLayer
AnimatorControllerLayer = {}

---@enum AnimatorCullingMode
AnimatorCullingMode = {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2,
}

---@enum AnimatorLayerBlendingMode
AnimatorLayerBlendingMode = {
    Override = 0,
    Additive = 1,
}

---@class AnimatorOverrideController : RuntimeAnimatorController
---@field runtimeAnimatorController RuntimeAnimatorController?
---@field overrides List<AnimationClipOverride>
---@field overridesCount integer
---@overload fun(): AnimatorOverrideController
AnimatorOverrideController = {}

---@param arg1 string
---@return AnimationClip?
function AnimatorOverrideController:GetOverride(arg1) end

---@param arg1 string
---@param arg2 AnimationClip?
function AnimatorOverrideController:SetOverride(arg1, arg2) end

---@param arg1 string
---@return AnimationClip?
function AnimatorOverrideController:LuaIndexGet(arg1) end

---@param arg1 string
---@param arg2 AnimationClip?
function AnimatorOverrideController:LuaIndexSet(arg1, arg2) end

---@class AnimatorState
---@field name string
---@field motion AnimationClip?
---@field speed number
---@field tag string
---@overload fun(): AnimatorState
AnimatorState = {}

---@class AnimatorStateInfo
---@field fullPathHash integer
---@field shortNameHash integer
---@field tagHash integer
---@field normalizedTime number
---@field length number
---@field speed number
---@field loop boolean
AnimatorStateInfo = {}

---@param arg1 string
---@return boolean
function AnimatorStateInfo:IsName(arg1) end

---@param arg1 string
---@return boolean
function AnimatorStateInfo:IsTag(arg1) end

---@enum AnimatorUpdateMode
AnimatorUpdateMode = {
    Normal = 0,
    UnscaledTime = 2,
}

---@class AnimatorUtility
AnimatorUtility = {}

---@param arg1 GameObject?
---@param arg2 List<string>
function AnimatorUtility.OptimizeTransformHierarchy(arg1, arg2) end

---@param arg1 GameObject?
function AnimatorUtility.DeoptimizeTransformHierarchy(arg1) end

---@class AppConfig : DataAsset
---@field LocaleChanged Event<fun()>
---@field Instance AppConfig?
---@field APP_CONFIG_NAME string
---@field LOCALE_PREFS_KEY string
---@field ALL_SUPPORTED_LOCALES List<string>
---@field Locale string
---@field ProductCode string
---@field PatchLocale string
---@field SupportedLocalesStr string
---@field DefaultLocale string
---@field SupportedLocales List<string>
---@field UseAppUpdate boolean
---@field UseResUpdate boolean
---@field UseServerListUpdate boolean
---@field ForcePatchUseDefaultLocale boolean
---@field UseLog boolean
---@field UseOBB boolean
---@field UsePAD boolean
---@field UseOBBPatch boolean
---@field InstallTime string
---@field AndroidUseInternalStorage boolean
---@field PCUsePreRelease boolean
---@field PCSkipMountPatches boolean
---@field EditorSkipUpdate boolean
---@field SkipUpdateForReview boolean
---@field PCSkipUpdateServerList boolean
---@field StartupFPS integer
---@field StartupLockScreen boolean
---@field DomainList List<string>
---@field ResDebugServer string
---@field ResDebugSync boolean
---@field ResDebugVFS boolean
---@field ResDebugAssets boolean
---@field h5ChannelCode string
AppConfig = {}

---@param arg1 string
---@param arg2 string
function AppConfig.Initialize(arg1, arg2) end

function AppConfig.Deinitialize() end

---@param arg1 string
---@return string
function AppConfig.DeviceLanguageToLocale(arg1) end

---@param arg1 string
---@return boolean
function AppConfig:SwitchToLocale(arg1) end

---@class AppConfigManager : Component
---@field UseHttps boolean
---@field FirstActivation boolean
---@field PatchesHomePath string
---@field PatchesCacheJsonPath string
---@field PatchesJsonPath string
---@field PatchesPath string
---@field PackagesPath string
---@field GameCacheHomePath string
---@field ServerlistZipPath string
---@field AgePackPath string
---@field ClientConfigZipPath string
---@field m_toWriteList List<WriteData>
---@field m_writingList List<WriteData>
---@field m_recordTicks integer
---@field ClientListener IClientConfigListener?
---@field ClientConfig ClientConfig?
---@field AgeConfig AgeConfig?
---@field UseSDK boolean
---@field ChannelCode string
---@field CurrentPlatform string
---@field CurrentEnv string
---@field ResPatchPath string
---@field ServerListUpdateSuccess boolean
---@field CurVersion string
AppConfigManager = {}

function AppConfigManager.Initialize() end

function AppConfigManager.InitHomePath() end

function AppConfigManager.Deinitialize() end

function AppConfigManager.LoadRemoteClientConfig() end

function AppConfigManager.LoadLocalClientConfig() end

function AppConfigManager.ShowBulletin() end

function AppConfigManager.LoadAgeConfig() end

---@param arg1 string
---@param arg2 string
---@return string
function AppConfigManager.Decrypt(arg1, arg2) end

---@return string
function AppConfigManager.GetCurDomain() end

---@param arg1 string
---@return string
function AppConfigManager.FixProtocol(arg1) end

---@return boolean
function AppConfigManager.IsUseHttps() end

---@return ResNotifyMode
function AppConfigManager.GetResNotifyMode() end

---@return ResNotifyType
function AppConfigManager.GetResNotifyType() end

---@return integer
function AppConfigManager.GetResNotifySize() end

---@return boolean
function AppConfigManager.GetIsAllowReportStart() end

---@return boolean
function AppConfigManager.GetIsAllowReportPatch() end

---@return boolean
function AppConfigManager.GetIsAllowReportException() end

---@return boolean
function AppConfigManager.GetIsAllowReportPageEvent() end

---@return string
function AppConfigManager.GetAgeVersion() end

---@return CGType
function AppConfigManager.GetCGType() end

---@return boolean
function AppConfigManager.IsPreStatus() end

---@return boolean
function AppConfigManager.GetIsInReviewState() end

---@return boolean
function AppConfigManager.GetADCodeIsInReview() end

---@return boolean
function AppConfigManager.GetIsInCommendState() end

---@return boolean
function AppConfigManager.GetIsUseReviewUrl() end

---@return boolean
function AppConfigManager.GetIsMainLand() end

function AppConfigManager.UpdateReportSwitch() end

function AppConfigManager.SetFirstActivationStatus() end

---@return boolean
function AppConfigManager.IsFirstActivationDay() end

---@param arg1 string
---@param arg2 string
---@return integer
function AppConfigManager.CheckVersion(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return integer
function AppConfigManager.CheckIOSVersion(arg1, arg2) end

function AppConfigManager.InitExtParam() end

---@param arg1 string
---@return string
function AppConfigManager.GetExtParamValue(arg1) end

---@param arg1 Transform?
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 (fun(arg1: boolean))?
---@param arg6 boolean
---@return boolean
function AppConfigManager.ShowModal(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string
---@return boolean
function AppConfigManager.IsFileExists(arg1) end

---@param arg1 string
---@return string?
function AppConfigManager.SafeReadFile(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@param arg4? (fun())?
---@return boolean
function AppConfigManager.SafeWriteFile(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 (fun(arg1: boolean))?
function AppConfigManager.DoWriteFile(arg1, arg2, arg3) end

function AppConfigManager.DoUpdate() end

function AppConfigManager.FlushWrites() end

---@param arg1 string
---@return boolean
function AppConfigManager.SafeCreateDirectory(arg1) end

---@param arg1 string
---@return boolean
function AppConfigManager.SafeDeleteDirectory(arg1) end

---@param arg1 string
---@return boolean
function AppConfigManager.IsDirectoryExists(arg1) end

---@param arg1 string
---@param arg2 boolean
---@return boolean
function AppConfigManager.SafeDeleteFileInFolder(arg1, arg2) end

---@param arg1 string
---@return boolean
function AppConfigManager.SafeDeleteFile(arg1) end

---@param arg1 string
---@param arg2 string
---@return boolean
function AppConfigManager.SafeCopyFile(arg1, arg2) end

---@return boolean
function AppConfigManager.IsServerListUpdateSuccess() end

---@return string
function AppConfigManager.GetCurrentVersion() end

---@param arg1 boolean
function AppConfigManager.SetCoolBootStatus(arg1) end

---@return boolean
function AppConfigManager.GetCoolBootStatus() end

---@class AppRepair
---@field REPAIR_PREFS_KEY string
AppRepair = {}

---@param arg1 AppRepair.RepairType
function AppRepair.RequestRepairOnRestart(arg1) end

function AppRepair.RepairImmediateIfNeeded() end

---@enum AppRepair.RepairType
AppRepair.RepairType = {
    RepairPatches = 1,
    RepairPackages = 2,
    RepairPatchesAndPackages = 3,
}

---@class AppRuntime : Component
---@field On_ApplicationFocus (fun(arg1: boolean))?
---@field On_ApplicationPause (fun(arg1: boolean))?
---@field On_ApplicationLowMemory (fun())?
AppRuntime = {}

function AppRuntime.Initialize() end

---@class Application
---@field version string
---@field platform RuntimePlatform
---@field isMobilePlatform boolean
---@field identifier string
---@field productName string
---@field companyName string
---@field persistentDataPath string
---@field temporaryCachePath string
---@field dataPath string
---@field streamingAssetsPath string
---@field internetReachability NetworkReachability
---@field targetFrameRate integer
---@field runInBackground boolean
Application = {}

---@param arg1 string
---@return boolean
function Application.OpenURL(arg1) end

---@param arg1? integer
function Application.Quit(arg1) end

---@class AppsFlyerEventData
---@field selfEventName string
---@field values string
AppsFlyerEventData = {}

---@class AppsFlyerReporter
---@field UPDATE_START string
---@field UPDATE_COMPLETE string
---@field UPDATE_EXP_START string
---@field UPDATE_EXP_END string
---@field EVENT_OPEN string
---@field AF_ALLOW_TRACK string
AppsFlyerReporter = {}

---@param arg1 string
---@param arg2 string
function AppsFlyerReporter.Report(arg1, arg2) end

---@param arg1 string
---@param arg2 AppsFlyerReporter.ReportMode
function AppsFlyerReporter.SetEventReportMode(arg1, arg2) end

---@enum AppsFlyerReporter.ReportMode
AppsFlyerReporter.ReportMode = {
    Repeat = 0,
    Once = 1,
    ActiveDayRepeat = 2,
    ActiveDayOnce = 3,
}

---@class ArcCanvasSettings : Behaviour
---@field angle integer
---@field useAnimAngle boolean
---@field animAngle integer
---@field ActiveAngle integer
ArcCanvasSettings = {}

---@param arg1 number
---@return number
function ArcCanvasSettings:Radius(arg1) end

---@param arg1 Vector3
---@param arg2 Rect
---@return Vector3
function ArcCanvasSettings:CurvePoint(arg1, arg2) end

---@param arg1 number
---@param arg2 Rect
---@return Quaternion
function ArcCanvasSettings:CurveRotation(arg1, arg2) end

---@class AreaData
---@field currAreaId string
---@field areaList List<AreaInfo>
AreaData = {}

---@class AreaInfo
---@field id string
---@field name string
AreaInfo = {}

---@class AssetBundle : Object
---@field isStreamedSceneAssetBundle boolean
AssetBundle = {}

---@param arg1 string
---@param arg2? integer
---@param arg3? integer
---@param arg4? integer
---@return AssetBundle?
function AssetBundle.LoadFromFile(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? integer
---@param arg3? integer
---@param arg4? integer
---@return AssetBundleCreateRequest?
function AssetBundle.LoadFromFileAsync(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? integer
---@return AssetBundle?
function AssetBundle.LoadFromMemory(arg1, arg2) end

---@param arg1 string
---@param arg2? integer
---@return AssetBundleCreateRequest?
function AssetBundle.LoadFromMemoryAsync(arg1, arg2) end

---@return List<AssetBundle?>
function AssetBundle.GetAllLoadedAssetBundles() end

---@param arg1 boolean
function AssetBundle.UnloadAllAssetBundles(arg1) end

---@param arg1 string
---@return boolean
function AssetBundle:Contains(arg1) end

---@return List<string>
function AssetBundle:GetAllAssetNames() end

---@return List<string>
function AssetBundle:GetAllScenePaths() end

---@return List<string>
function AssetBundle:GetDependencies() end

---@param arg1 string
---@param arg2? table
---@return Object?
function AssetBundle:LoadAsset(arg1, arg2) end

---@param arg1 string
---@param arg2? table
---@return AssetBundleRequest?
function AssetBundle:LoadAssetAsync(arg1, arg2) end

---@param arg1? table
---@return List<Object?>
function AssetBundle:LoadAllAssets(arg1) end

---@param arg1? table
---@return AssetBundleRequest?
function AssetBundle:LoadAllAssetsAsync(arg1) end

---@param arg1 boolean
function AssetBundle:Unload(arg1) end

---@class AssetBundleCreateRequest : AsyncOperation
---@field assetBundle AssetBundle?
---@field error string
AssetBundleCreateRequest = {}

---@class AssetBundleHandle : Object
---@field BundleName string
---@field IsDone boolean
---@field AssetBundle AssetBundle?
---@field RefCount integer
---@field Preserved boolean
---@field IsDoingWebRequest boolean
AssetBundleHandle = {}

---@return boolean
function AssetBundleHandle:CanUnloadNow() end

---@class AssetBundleManifest : Object
AssetBundleManifest = {}

---@return List<string>
function AssetBundleManifest:GetAllAssetBundles() end

---@return List<string>
function AssetBundleManifest:GetAllAssetBundlesWithVariant() end

---@param arg1 string
---@return List<string>
function AssetBundleManifest:GetDirectDependencies(arg1) end

---@param arg1 string
---@return List<string>
function AssetBundleManifest:GetAllDependencies(arg1) end

---@param arg1 string
---@return Hash128
function AssetBundleManifest:GetAssetBundleHash(arg1) end

---@class AssetBundleRequest : ResourceRequest
---@field allAssets List<Object?>
AssetBundleRequest = {}

---@class AssetInfo
---@field asset AnimAsset?
---@field animInfos List<AnimInfo>
---@field delayTime number
---@field timeScale number
---@field obj GameObject?
---@overload fun(): AssetInfo
AssetInfo = {}

function AssetInfo:InitAnimInfos() end

---@class AssetLoadQueue
---@field timeSliceMilliseconds number
---@field pendingCount integer
AssetLoadQueue = {}

function AssetLoadQueue.CompleteAll() end

---@enum AssetPackErrorCode
AssetPackErrorCode = {
    PackLocationError = 100,
    PackMountError = 101,
    SplitAPKNotFound = 102,
}

---@class AssetsCheckListConfig : DataAsset
AssetsCheckListConfig = {}

---@class AssistantLoginObj
---@field serverID string
---@field roleID string
AssistantLoginObj = {}

---@class AssistantLoginResultObj
---@field code string
---@field msg string
---@field obj AssistantLoginObj
AssistantLoginResultObj = {}

---@class AsyncOperation : Object
---@field isDone boolean
---@field progress number
---@field priority integer
---@field allowSceneActivation boolean
---@field completed Event<fun(arg1: AsyncOperation?)>
AsyncOperation = {}

---@class Atlas : DataAsset
---@field spriteList List<Sprite?>
Atlas = {}

---@param arg1 string
---@return Sprite?
function Atlas:GetSprite(arg1) end

---@param arg1 string
---@return Sprite?
function Atlas:get_Item(arg1) end

---@class AttachScene : Behaviour
---@field scenePrefab string
---@field sceneRootName string
---@field goodsRootName string
---@field root Transform?
---@field sceneRoot Transform?
---@field gameObject GameObject?
---@field cameraTransform Transform?
AttachScene = {}

---@return GameObject?
function AttachScene:GetSceneObject() end

---@return Transform?
function AttachScene:GetRootTransform() end

---@return Transform?
function AttachScene:GetCameraTransfrom() end

function AttachScene:GetSceneRoot() end

---@class AudioClip : Object
---@field channels integer
---@field frequency integer
---@field samples integer
---@field length number
AudioClip = {}

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@return AudioClip?
function AudioClip.Create(arg1, arg2, arg3, arg4) end

---@param arg1 List<number>
---@param arg2 integer
---@return boolean
function AudioClip:SetData(arg1, arg2) end

---@class AudioConfig
---@field eventName string
---@field id string
---@field file string
---@field loop boolean
AudioConfig = {}

---@class AudioConfigs
---@field configs List<AudioConfig>
AudioConfigs = {}

---@class AudioHash
---@field key string
---@field path string
AudioHash = {}

---@class AudioHashs
---@field hashs List<AudioHash>
AudioHashs = {}

---@class AudioListener : Behaviour
---@field volume number
---@field pause boolean
AudioListener = {}

---@class AudioPlayManager : Object
---@field Instance AudioPlayManager?
---@field audioPlayInstances Map<AudioPlayType, AudioPlayManager.AudioPlayInstance?>
---@overload fun(): AudioPlayManager
AudioPlayManager = {}

---@param arg1 integer
---@param arg2 string
function AudioPlayManager.Play(arg1, arg2) end

---@param arg1 integer
function AudioPlayManager.Pause(arg1) end

---@param arg1 integer
function AudioPlayManager.Resume(arg1) end

---@param arg1 integer
---@param arg2 string
function AudioPlayManager.Stop(arg1, arg2) end

function AudioPlayManager.DestroyAll() end

---@param arg1 integer
---@param arg2 boolean
function AudioPlayManager.Mute(arg1, arg2) end

---@param arg1 boolean
function AudioPlayManager.MuteAll(arg1) end

---@param arg1 integer
---@param arg2 number
function AudioPlayManager.SetVolume(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function AudioPlayManager.SetPlaybackRate(arg1, arg2) end

---@param arg1 string
---@return string
function AudioPlayManager.GetEventName(arg1) end

---@param arg1 string
---@return string
function AudioPlayManager.GetEventId(arg1) end

---@param arg1 AudioPlayType
---@return AudioPlayManager.AudioPlayInstance?
function AudioPlayManager:GetAudioPlayInstance(arg1) end

---@param arg1 AudioPlayType
---@param arg2 string
function AudioPlayManager:DoPlay(arg1, arg2) end

---@param arg1 AudioPlayType
function AudioPlayManager:DoPause(arg1) end

---@param arg1 AudioPlayType
function AudioPlayManager:DoResume(arg1) end

---@param arg1 AudioPlayType
---@param arg2 string
function AudioPlayManager:DoStop(arg1, arg2) end

function AudioPlayManager:DoDestroyAll() end

---@param arg1 boolean
function AudioPlayManager:DoMuteAll(arg1) end

---@param arg1 AudioPlayType
---@param arg2 boolean
function AudioPlayManager:DoMute(arg1, arg2) end

---@param arg1 AudioPlayType
---@param arg2 number
function AudioPlayManager:DoSetVolume(arg1, arg2) end

---@param arg1 AudioPlayType
---@param arg2 number
function AudioPlayManager:DoSetPlaybackRate(arg1, arg2) end

---@param arg1 string
---@return string
function AudioPlayManager:DoGetEventName(arg1) end

---@param arg1 string
---@return string
function AudioPlayManager:DoGetEventId(arg1) end

---@class AudioPlayManager.AudioPlayInstance : Object
---@field audioPlayType AudioPlayType
---@field dict Map<string, InnerAudioManager.InnerAudioContext?>
---@field isSingle boolean
---@field needDownload boolean
---@field autoplay boolean
---@field isMute boolean
---@field volume number
---@field playbackRate number
---@overload fun(arg1: AudioPlayType, arg2: boolean, arg3: boolean, arg4: boolean): AudioPlayManager.AudioPlayInstance
AudioPlayManager.AudioPlayInstance = {}

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
function AudioPlayManager.AudioPlayInstance:Play(arg1, arg2, arg3) end

function AudioPlayManager.AudioPlayInstance:Pause() end

function AudioPlayManager.AudioPlayInstance:Resume() end

---@param arg1 string
function AudioPlayManager.AudioPlayInstance:Stop(arg1) end

function AudioPlayManager.AudioPlayInstance:Destroy() end

---@param arg1 boolean
function AudioPlayManager.AudioPlayInstance:Mute(arg1) end

---@param arg1 number
function AudioPlayManager.AudioPlayInstance:SetVolume(arg1) end

---@param arg1 number
function AudioPlayManager.AudioPlayInstance:SetPlaybackRate(arg1) end

---@enum AudioPlayType
AudioPlayType = {
    UI_SFX = 0,
    UI_MUSIC = 1,
    SCENE_SFX = 2,
    SCENE_MUSIC = 3,
    EXTERNAL_VOICE = 4,
}

---@class AudioSource : Behaviour
---@field clip AudioClip?
---@field volume number
---@field pitch number
---@field loop boolean
---@field mute boolean
---@field playOnAwake boolean
---@field time number
---@field timeSamples integer
---@field isPlaying boolean
AudioSource = {}

function AudioSource:Play() end

---@param arg1 number
function AudioSource:PlayDelayed(arg1) end

function AudioSource:Pause() end

function AudioSource:UnPause() end

function AudioSource:Stop() end

---@param arg1 AudioClip?
---@param arg2? number
function AudioSource:PlayOneShot(arg1, arg2) end

---@class AutoCameraPriorityController : Behaviour
---@field autoSet boolean
AutoCameraPriorityController = {}

function AutoCameraPriorityController:SetPriority() end

---@class AutoScreenOrientationController : Behaviour
---@field autorotateToLandscapeRight boolean
---@field autorotateToLandscapeLeft boolean
---@field autorotateToPortraitUpsideDown boolean
---@field autorotateToPortrait boolean
AutoScreenOrientationController = {}

---@class AutoSetBindGameObject : Behaviour
---@field dataProvider GameObject?
---@field key string
AutoSetBindGameObject = {}

---@class AutoVolumePriorityController : Behaviour
---@field autoSet boolean
AutoVolumePriorityController = {}

function AutoVolumePriorityController:SetPriority() end

---@class Autoplay
---@field enabled boolean
---@field directory string
---@field busy boolean
---@field frames integer
---@field pictures integer
---@field seconds number
---@field randomFrames integer
---@field soakRounds integer
Autoplay = {}

---@param arg1 string
---@return Vector2
function Autoplay.Tap(arg1) end

---@param arg1 Vector2
function Autoplay.TapAt(arg1) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3 integer
function Autoplay.Drag(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
function Autoplay.Scatter(arg1, arg2) end

---@return AutoplayCensus
function Autoplay.TakeCensus() end

---@param arg1 string
function Autoplay.Type(arg1) end

---@param arg1 string
---@return boolean
function Autoplay.IsShown(arg1) end

---@param arg1 string
---@return Vector2?
function Autoplay.ScreenPointOf(arg1) end

---@param arg1 string
---@return string
function Autoplay.Capture(arg1) end

---@param arg1 string
function Autoplay.Note(arg1) end

function Autoplay.Finish() end

---@param arg1 string
function Autoplay.Fail(arg1) end

---@class AutoplayCensus
---@field objects integer
---@field bundles integer
---@field textures integer
---@field luaKilobytes number
---@field processKilobytes number
---@field heapKilobytes number
---@field listing string
AutoplayCensus = {}

---@class Avatar : DataAsset
---@field isHuman boolean
---@field isValid boolean
---@overload fun(): Avatar
Avatar = {}

---@enum AxisConstraint
AxisConstraint = {
    None = 0,
    X = 2,
    Y = 4,
    Z = 8,
}

---@class AxisEventData : BaseEventData
---@field moveVector Vector2
---@field moveDir MoveDirection
---@overload fun(): AxisEventData
---@overload fun(arg1: EventSystem?): AxisEventData
AxisEventData = {}

---@enum AxisOption
AxisOption = {
    Both = 0,
    OnlyHorizontal = 1,
    OnlyVertical = 2,
}

---@enum AxisType
AxisType = {
    KeyOrMouseButton = 0,
    MouseMovement = 1,
}

---@class BaseBindValueToBindableObject : Behaviour
---@field type BaseBindValueToBindableObject.Type
---@field dataKey string
---@field dataGameObject GameObject?
---@field runtimeGameObjectKey string
---@field data BindableObject?
BaseBindValueToBindableObject = {}

---@enum BaseBindValueToBindableObject.Type
BaseBindValueToBindableObject.Type = {
    KeyData = 0,
    GameObjectData = 1,
}

---@class BaseCollection : Object
---@field IsOpen boolean
BaseCollection = {}

---@param arg1 boolean
function BaseCollection:SetSwitch(arg1) end

---@class BaseEventData
---@field used boolean
---@field currentInputModule BaseInputModule?
---@field selectedObject GameObject?
---@overload fun(): BaseEventData
---@overload fun(arg1: EventSystem?): BaseEventData
BaseEventData = {}

function BaseEventData:Use() end

function BaseEventData:Reset() end

---@class BaseFinger : Object
---@field fingerId integer
---@field isTouchUI boolean
---@field phase TouchPhase
---@field position Vector2
---@field startPosition Vector2
---@field deltaPosition Vector2
---@field deltaTime number
---@field tapCount integer
---@field isUpdate boolean
---@field gameObject GameObject?
---@field gestureid integer
---@field viewPosition Vector3
---@overload fun(): BaseFinger
BaseFinger = {}

---@param arg1 Camera?
---@return Vector3
function BaseFinger:GetWorldPosition(arg1) end

---@param arg1 Camera?
---@return Vector3
function BaseFinger:GetViewPosition(arg1) end

---@param arg1 Camera?
---@param arg2 integer
---@return List<RaycastHit>?
function BaseFinger:GetRaycastHit(arg1, arg2) end

---@param arg1 Camera?
---@param arg2 RectTransform?
---@return Vector2
function BaseFinger:GetLocalPosition(arg1, arg2) end

---@param arg1 Camera?
---@param arg2 GameObject?
---@return boolean
function BaseFinger:IsTouchPoint(arg1, arg2) end

---@class BaseInputModule : UIBehaviour
---@field eventSystem EventSystem?
BaseInputModule = {}

function BaseInputModule:Process() end

---@param arg1 integer
---@return boolean
function BaseInputModule:IsPointerOverGameObject(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return AxisEventData?
function BaseInputModule:GetAxisEventData(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? number
---@return MoveDirection
function BaseInputModule.DetermineMoveDirection(arg1, arg2, arg3) end

---@class BaseMeshEffect : UIBehaviour, IMeshModifier
---@field graphic Graphic?
BaseMeshEffect = {}

---@class BaseRaycaster : UIBehaviour
---@field eventCamera Camera?
---@field sortOrderPriority integer
---@field renderOrderPriority integer
---@field rootRaycaster BaseRaycaster?
BaseRaycaster = {}

---@param arg1 BaseRaycaster?
---@param arg2 PointerEventData?
---@return List<RaycastResult>
function BaseRaycaster.Raycast(arg1, arg2) end

---@param arg1 PointerEventData?
---@return List<RaycastResult>
function BaseRaycaster:Raycast(arg1) end

---@class BattleCameraControl : Behaviour
---@field bControlCameral boolean
---@field target GameObject?
---@field targetOffset Vector3
---@field maxDistance number
---@field minDistance number
---@field curDistance number
---@field xSpeed number
---@field ySpeed number
---@field dSpeed number
---@field xRotate number
---@field yRotate number
---@field xRotateMinLimit number
---@field xRotateMaxLimit number
---@field yRotateMinLimit number
---@field yRotateMaxLimit number
---@field xLock boolean
---@field yLock boolean
---@field dLock boolean
BattleCameraControl = {}

function BattleCameraControl:ForceUpdate() end

function BattleCameraControl:ResetData() end

---@param arg1 boolean
function BattleCameraControl:RotationOnPC(arg1) end

function BattleCameraControl:DistanceChangedOnPC() end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3 Vector2
---@param arg4 Vector2
---@return boolean
function BattleCameraControl.isEnlarge(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return number
function BattleCameraControl.ClampAngle(arg1, arg2, arg3) end

---@class Behaviour : Component
---@field enabled boolean
---@field isActiveAndEnabled boolean
Behaviour = {}

---@class BindAssetListener : BindBaseListener
---@field key string
BindAssetListener = {}

---@enum BindAxis
BindAxis = {
    X = 0,
    NegX = 1,
    Y = 2,
    NegY = 3,
    Z = 4,
    NegZ = 5,
}

---@class BindBaseListener : Behaviour, IBindableListener
---@field id string
---@field curData BindableObject?
BindBaseListener = {}

---@class BindBoolListener : BindBaseListener
---@field key string
---@field isInvert boolean
BindBoolListener = {}

---@class BindBoolToCustomAnimControl : BindBoolListener
---@field operate BindBoolToCustomAnimControl.Operation
BindBoolToCustomAnimControl = {}

---@enum BindBoolToCustomAnimControl.Operation
BindBoolToCustomAnimControl.Operation = {
    PlayAndStop = 0,
    ResumeAndPause = 1,
}

---@class BindBoolToEngineEvent : BindBoolListener
---@field onValueChanged StoredEvent
---@field onTrueEvent StoredEvent
---@field onFalseEvent StoredEvent
BindBoolToEngineEvent = {}

---@class BindBoolToGameObjectActive : BindBoolListener
BindBoolToGameObjectActive = {}

---@class BindBoolToSelectableInteractable : BindBoolListener
BindBoolToSelectableInteractable = {}

---@class BindBoolToTweenGroupPlaying : BindBoolListener
BindBoolToTweenGroupPlaying = {}

---@class BindChildsToGameObjectsComp : Behaviour
---@field keyPrefix string
BindChildsToGameObjectsComp = {}

---@class BindColorListener : BindBaseListener
---@field key string
BindColorListener = {}

---@class BindColorToGraphicColor : BindColorListener
---@field toMaterialColor boolean
---@field materialColorKey string
BindColorToGraphicColor = {}

---@class BindColorToRendererMaterialColor : BindColorListener
---@field matIndex integer
---@field matColorKey string
BindColorToRendererMaterialColor = {}

---@enum BindCompare
BindCompare = {
    Great = 0,
    Less = 1,
    Equal = 2,
    NotEqual = 3,
}

---@class BindComputedBoolFromInt : BindBaseListener
---@field key string
---@field baseKey string
---@field m_ValueRules List<BindComputedBoolFromInt.ValueRule>
BindComputedBoolFromInt = {}

---@param arg1 integer
function BindComputedBoolFromInt:Refresh(arg1) end

---@class BindComputedBoolFromInt.ValueRule
---@field desc string
---@field compare BindCompare
---@field compareValue integer
---@field targetValue boolean
---@overload fun(): BindComputedBoolFromInt.ValueRule
BindComputedBoolFromInt.ValueRule = {}

---@class BindComputedEventFromBoolChanged : BindBaseListener
---@field baseKey string
---@field m_ValueRules List<BindComputedEventFromBoolChanged.ValueRule>
BindComputedEventFromBoolChanged = {}

---@class BindComputedEventFromBoolChanged.ValueRule
---@field desc string
---@field targetValue boolean
---@field eventKey string
---@overload fun(): BindComputedEventFromBoolChanged.ValueRule
BindComputedEventFromBoolChanged.ValueRule = {}

---@class BindComputedEventFromIntChanged : BindBaseListener
---@field baseKey string
---@field m_ValueRules List<BindComputedEventFromIntChanged.ValueRule>
BindComputedEventFromIntChanged = {}

---@class BindComputedEventFromIntChanged.ValueRule
---@field desc string
---@field targetValue integer
---@field fromValue integer
---@field useFromValue boolean
---@field eventKey string
---@overload fun(): BindComputedEventFromIntChanged.ValueRule
BindComputedEventFromIntChanged.ValueRule = {}

---@class BindComputedEventFromStringChanged : BindBaseListener
---@field baseKey string
---@field eventKey string
BindComputedEventFromStringChanged = {}

---@class BindComputedFloatFromFloat : BindBaseListener
---@field key string
---@field baseKey string
---@field operate BindComputedFloatFromFloat.Operation
---@field remapIn Vector2
---@field remapOut Vector2
---@field animCurve AnimationCurve
BindComputedFloatFromFloat = {}

---@param arg1 number
---@return number
function BindComputedFloatFromFloat:Convert(arg1) end

---@param arg1 number
function BindComputedFloatFromFloat:Refresh(arg1) end

---@enum BindComputedFloatFromFloat.Operation
BindComputedFloatFromFloat.Operation = {
    OneMinus = 0,
    Negative = 1,
    Abstract = 2,
    Remap = 3,
    AnimationCurve = 4,
}

---@class BindComputedIntFromInt : BindBaseListener
---@field key string
---@field baseKey string
---@field m_ValueRules List<BindComputedIntFromInt.ValueRule>
BindComputedIntFromInt = {}

---@param arg1 integer
function BindComputedIntFromInt:Refresh(arg1) end

---@class BindComputedIntFromInt.ValueRule
---@field desc string
---@field compare BindCompare
---@field compareValue integer
---@field targetValue integer
---@overload fun(): BindComputedIntFromInt.ValueRule
BindComputedIntFromInt.ValueRule = {}

---@class BindComputedPropertyFromEventPlay : BindBaseListener
---@field key string
---@field eventKey string
---@field argKey string
---@field type BindComputedPropertyFromEventPlay.Type
BindComputedPropertyFromEventPlay = {}

---@enum BindComputedPropertyFromEventPlay.Type
BindComputedPropertyFromEventPlay.Type = {
    Bool = 0,
    Int = 1,
    Float = 2,
    String = 3,
}

---@class BindDataToLua : Component
BindDataToLua = {}

---@return integer
function BindDataToLua:GetInt() end

---@class BindEnabledToBindableObjectBoolValue : BaseBindValueToBindableObject
---@field propName string
---@field invert boolean
BindEnabledToBindableObjectBoolValue = {}

---@class BindEngineEventOnButton : Behaviour
---@field onClickEvent StoredEvent
BindEngineEventOnButton = {}

---@class BindEngineEventOnToggle : Behaviour
---@field isOnEvent StoredEvent
---@field isOffEvent StoredEvent
BindEngineEventOnToggle = {}

---@class BindEventData
---@field key string
---@field sender BindableObject?
---@overload fun(): BindEventData
BindEventData = {}

---@param arg1 string
---@param arg2 BindableObject?
---@return BindEventData
function BindEventData.New(arg1, arg2) end

---@class BindEventListener : BindBaseListener
---@field key string
---@field hasCooldown boolean
---@field cooldownTime number
---@field canTrigger boolean
BindEventListener = {}

---@class BindEventToControlCustomAnim : BindEventListener
---@field operate BindEventToControlCustomAnim.Operation
---@field playCompleteEvent string
---@field hasPlayCompleteEvent boolean
BindEventToControlCustomAnim = {}

---@enum BindEventToControlCustomAnim.Operation
BindEventToControlCustomAnim.Operation = {
    Play = 0,
    Stop = 1,
    Pause = 2,
    Resume = 3,
    Reset = 4,
}

---@class BindEventToEngineEvent : BindEventListener
---@field onEvent StoredEvent
BindEventToEngineEvent = {}

---@class BindEventToInstantiate : BindEventListener
---@field prefabPath string
---@field prefabPathRuntimePropName string
---@field parentNode Transform?
---@field parentPropName string
---@field pointName string
---@field isCloneData boolean
---@field lifeTime number
---@field instancePropName string
---@field curPrefabPath string
BindEventToInstantiate = {}

---@class BindEventToLensorVirtualCameraBlend : BindEventListener
---@field targetBrain CameraBrain?
---@field blend CameraBlendDefinition
BindEventToLensorVirtualCameraBlend = {}

---@class BindEventToLensorVirtualCameraPriority : BindEventListener
BindEventToLensorVirtualCameraPriority = {}

---@class BindEventToSetBoolValue : BindEventListener
---@field propName string
---@field operate BindEventToSetBoolValue.Operation
---@field m_Items List<BindEventToSetBoolValue.Item>
BindEventToSetBoolValue = {}

---@class BindEventToSetBoolValue.Item
---@field propName string
---@field operate BindEventToSetBoolValue.Operation
BindEventToSetBoolValue.Item = {}

---@enum BindEventToSetBoolValue.Operation
BindEventToSetBoolValue.Operation = {
    SetTrue = 0,
    SetFalse = 1,
    FlipFlop = 2,
}

---@class BindEventToSetIntValue : BindEventListener
---@field propName string
---@field operate BindEventToSetIntValue.Operation
---@field value integer
---@field m_Items List<BindEventToSetIntValue.Item>
BindEventToSetIntValue = {}

---@class BindEventToSetIntValue.Item
---@field propName string
---@field operate BindEventToSetIntValue.Operation
---@field value integer
BindEventToSetIntValue.Item = {}

---@enum BindEventToSetIntValue.Operation
BindEventToSetIntValue.Operation = {
    Add = 0,
    Set = 1,
}

---@class BindEventTrigger : BindBaseListener
---@field key string
---@field triggerOnce boolean
---@field hasCooldown boolean
---@field cooldownTime number
---@field canTrigger boolean
BindEventTrigger = {}

function BindEventTrigger:Trigger() end

function BindEventTrigger:ResetTrigger() end

---@class BindEventsToControlCustomAnims : BindBaseListener
---@field m_Items List<BindEventsToControlCustomAnims.Item>
BindEventsToControlCustomAnims = {}

---@class BindEventsToControlCustomAnims.Item
---@field desc string
---@field eventKey string
---@field controller CustomAnimController?
---@field operation BindEventsToControlCustomAnims.Operation
---@field playCompleteEvent string
---@field rewindCompleteEvent string
---@field valid boolean
---@overload fun(): BindEventsToControlCustomAnims.Item
BindEventsToControlCustomAnims.Item = {}

---@enum BindEventsToControlCustomAnims.Operation
BindEventsToControlCustomAnims.Operation = {
    Play = 0,
    Stop = 1,
    Pause = 2,
    Resume = 3,
    Reset = 4,
    PlayFlip = 5,
}

---@class BindEventsToInstantiate : BindBaseListener
---@field m_Items List<BindEventsToInstantiate.Item>
BindEventsToInstantiate = {}

---@class BindEventsToInstantiate.Item
---@field desc string
---@field eventKey string
---@field prefabPath string
---@field localPosition Vector3
---@field m_Instance GameObject?
---@field valid boolean
---@overload fun(): BindEventsToInstantiate.Item
BindEventsToInstantiate.Item = {}

---@class BindEventsToPlayUISFX : BindBaseListener
---@field m_Items List<BindEventsToPlayUISFX.Item>
BindEventsToPlayUISFX = {}

---@class BindEventsToPlayUISFX.Item
---@field desc string
---@field eventKey string
---@field sfxName string
---@field valid boolean
---@overload fun(): BindEventsToPlayUISFX.Item
BindEventsToPlayUISFX.Item = {}

---@class BindFloatListener : BindBaseListener
---@field key string
BindFloatListener = {}

---@class BindFloatToGraphicMaterialValue : BindFloatListener
---@field valueName string
BindFloatToGraphicMaterialValue = {}

---@class BindFloatToRendererMaterialValue : BindFloatListener
---@field valueName string
---@field remap boolean
---@field inMinMax Vector2
---@field outMinMax Vector2
---@field matIndex integer
---@field valueType BindFloatValueType
BindFloatToRendererMaterialValue = {}

---@param arg1 number
---@return number
function BindFloatToRendererMaterialValue:Remap(arg1) end

---@class BindFloatToTransformScale : BindFloatListener
BindFloatToTransformScale = {}

---@enum BindFloatValueType
BindFloatValueType = {
    Float = 0,
    Alpha = 1,
}

---@class BindGameObjectCameraToEngineEvent : BindGameObjectListener
---@field onValueChanged StoredEvent
BindGameObjectCameraToEngineEvent = {}

---@class BindGameObjectListener : BindBaseListener
---@field key string
BindGameObjectListener = {}

---@class BindGameObjectToAsChild : BindGameObjectListener
---@field localPosition Vector3
---@field localAngle Vector3
---@field worldPositionStays boolean
BindGameObjectToAsChild = {}

---@class BindGameObjectToCanvas : BindGameObjectListener
BindGameObjectToCanvas = {}

---@class BindGameObjectToRectTransformScreenPosition : BindGameObjectListener
---@field updateOnce boolean
---@field bindPoint string
---@field bindPointRuntimeKey string
---@field bindOffset Vector3
---@field bindOffsetRuntimeKey string
---@field useRoleOffset boolean
---@field useUICameraPropName string
BindGameObjectToRectTransformScreenPosition = {}

function BindGameObjectToRectTransformScreenPosition:Place() end

---@class BindGameObjectToTransform : BindGameObjectListener
---@field updateOnce boolean
---@field bindPoint string
---@field offset Vector3
---@field offsetUseSource boolean
---@field rotateUseSource boolean
---@field type BindTransformType
BindGameObjectToTransform = {}

---@class BindGameObjectTransformToEngineEvent : BindGameObjectListener
---@field onValueChanged StoredEvent
BindGameObjectTransformToEngineEvent = {}

---@class BindIntListener : BindBaseListener
---@field key string
BindIntListener = {}

---@class BindIntToEngineEvent : BindIntListener
---@field onValueChanged StoredEvent
BindIntToEngineEvent = {}

---@class BindIntToEngineEvents : BindIntListener
---@field items List<BindIntToEngineEvents.Item>
BindIntToEngineEvents = {}

---@class BindIntToEngineEvents.Item
---@field desc string
---@field target integer
---@field requireFrom boolean
---@field from integer
---@field onEvent StoredEvent
BindIntToEngineEvents.Item = {}

---@class BindIntToGameObjectActive : BindIntListener
---@field activeValues List<integer>
---@field deactiveValues List<integer>
---@field defaultDeactive boolean
BindIntToGameObjectActive = {}

---@class BindIntToGameObjectActives : BindIntListener
---@field items List<BindIntToGameObjectActives.Item>
---@field startValue integer
BindIntToGameObjectActives = {}

---@param arg1 integer
function BindIntToGameObjectActives:SetValue(arg1) end

---@class BindIntToGameObjectActives.Item
---@field desc string
---@field target integer
---@field gameObjects List<GameObject?>
BindIntToGameObjectActives.Item = {}

---@class BindIntToGraphicMaterial : BindIntListener
---@field items List<BindIntToGraphicMaterial.Item>
BindIntToGraphicMaterial = {}

---@class BindIntToGraphicMaterial.Item
---@field desc string
---@field target integer
---@field material Material?
BindIntToGraphicMaterial.Item = {}

---@class BindIntToRendererMaterial : BindIntListener
---@field items List<BindIntToRendererMaterial.Item>
---@field changeSharedMaterial boolean
---@field startValue integer
BindIntToRendererMaterial = {}

---@param arg1 integer
function BindIntToRendererMaterial:Apply(arg1) end

---@class BindIntToRendererMaterial.Item
---@field desc string
---@field target integer
---@field matIndex integer
---@field material Material?
BindIntToRendererMaterial.Item = {}

---@class BindIntToVirtualCameraActive : BindIntListener
---@field targetBrain CameraBrain?
---@field m_Items List<BindIntToVirtualCameraActive.Item>
---@field startValue integer
BindIntToVirtualCameraActive = {}

---@param arg1 integer
function BindIntToVirtualCameraActive:SetActive(arg1) end

---@class BindIntToVirtualCameraActive.Item
---@field desc string
---@field value integer
---@field camera VirtualCameraBase?
---@field blend CameraBlendDefinition
---@field activeEvent string
BindIntToVirtualCameraActive.Item = {}

---@class BindIntToVirtualCameraBlend : BindIntListener
---@field targetBrain CameraBrain?
---@field m_Items List<BindIntToVirtualCameraBlend.Item>
BindIntToVirtualCameraBlend = {}

---@class BindIntToVirtualCameraBlend.Item
---@field value integer
---@field blend CameraBlendDefinition
BindIntToVirtualCameraBlend.Item = {}

---@class BindIntToVirtualCameraPriority : BindIntListener
BindIntToVirtualCameraPriority = {}

---@class BindMainCamraToCanvas : Behaviour
BindMainCamraToCanvas = {}

---@class BindMouseEventToEvent : Behaviour
---@field dataProvider GameObject?
---@field mouseEnterEvent string
---@field mouseExitEvent string
---@field mouseDownEvent string
---@field mouseUpEvent string
BindMouseEventToEvent = {}

---@param arg1 string
function BindMouseEventToEvent:TriggerEvent(arg1) end

---@param arg1 GameObject?
function BindMouseEventToEvent:OnMount(arg1) end

---@param arg1 GameObject?
function BindMouseEventToEvent:OnUnmount(arg1) end

---@class BindObjectToGraphicMaterialTexture : BindAssetListener
---@field textureName string
BindObjectToGraphicMaterialTexture = {}

---@class BindObjectToRawImageTexture : BindAssetListener
BindObjectToRawImageTexture = {}

---@class BindObjectToRendererMaterialTexture : BindAssetListener
---@field matIndex integer
---@field textureName string
BindObjectToRendererMaterialTexture = {}

---@class BindObjectToSpriteRenderer : BindAssetListener
BindObjectToSpriteRenderer = {}

---@class BindPlayableDirectorPlay : Behaviour
BindPlayableDirectorPlay = {}

function BindPlayableDirectorPlay:Play() end

---@class BindPositionFromGameObject : Behaviour
---@field dataProvider GameObject?
---@field gameObjectKey string
---@field pointName string
---@field bindPos boolean
---@field bindPosOffset Vector3
---@field bindAngle boolean
---@field bindAngleOffset Vector3
---@field bindOnce boolean
BindPositionFromGameObject = {}

function BindPositionFromGameObject:StopUpdateBind() end

function BindPositionFromGameObject:Refresh() end

---@class BindRaycastHitToEvent : Behaviour
---@field dataProvider GameObject?
---@field cameraName string
---@field hitTargetName string
---@field maxDistance number
---@field layerMask integer
---@field mouseDownEvent string
BindRaycastHitToEvent = {}

---@param arg1 GameObject?
function BindRaycastHitToEvent:OnMount(arg1) end

---@param arg1 GameObject?
function BindRaycastHitToEvent:OnUnmount(arg1) end

---@class BindRectTransformSizeToAspect : Behaviour
---@field aspect Vector2
BindRectTransformSizeToAspect = {}

function BindRectTransformSizeToAspect:Refresh() end

---@class BindRotationToCamera : Behaviour
---@field offsetAngle Vector3
BindRotationToCamera = {}

function BindRotationToCamera:Refresh() end

---@class BindScaleByScreenAspectRatio : Behaviour
---@field XRatio number
---@field YRatio number
BindScaleByScreenAspectRatio = {}

---@class BindScaleByScreenSize : Behaviour
---@field sizeY number
---@field screenY number
---@field screenX number
BindScaleByScreenSize = {}

---@return number
function BindScaleByScreenSize:CalcScaleSize() end

---@class BindShaderGlobalTextureToRawImage : Behaviour
---@field texturePropName string
---@field autoScale boolean
BindShaderGlobalTextureToRawImage = {}

function BindShaderGlobalTextureToRawImage:Rebind() end

function BindShaderGlobalTextureToRawImage:Refresh() end

---@class BindStringListener : BindBaseListener
---@field key string
BindStringListener = {}

---@class BindStringToAssetListener : BindStringListener
---@field asyncLoad boolean
---@field isLoading boolean
BindStringToAssetListener = {}

---@class BindStringToGraphicMaterialTexture : BindStringToAssetListener
---@field textureName string
BindStringToGraphicMaterialTexture = {}

---@class BindStringToPlayable : BindStringListener
---@field source GameObject?
---@field runtimeSourceProp string
---@field loop boolean
---@field syncLoad boolean
---@field stopTime number
---@field playId integer
BindStringToPlayable = {}

---@class BindStringToPrefabInstance : BindStringListener
---@field parentNode Transform?
---@field parentPropName string
---@field isCloneData boolean
---@field asyncLoad boolean
---@field localPosition Vector3
---@field localAngle Vector3
---@field localScale Vector3
---@field instance GameObject?
---@field isLoading boolean
BindStringToPrefabInstance = {}

function BindStringToPrefabInstance:Delete() end

---@class BindStringToRawImageTexture : BindStringToAssetListener
BindStringToRawImageTexture = {}

---@class BindStringToRendererMaterial : BindStringToAssetListener
---@field matIndex integer
BindStringToRendererMaterial = {}

---@class BindStringToRendererMaterialTexture : BindStringToAssetListener
---@field textureName string
---@field matIndex integer
---@field useBlend boolean
---@field blendInterval number
BindStringToRendererMaterialTexture = {}

---@class BindStringToRendererMaterialVisible : BindStringListener
---@field controlType BindStringToRendererMaterialVisible.ControlType
BindStringToRendererMaterialVisible = {}

---@enum BindStringToRendererMaterialVisible.ControlType
BindStringToRendererMaterialVisible.ControlType = {
    Visible = 0,
    Invisible = 1,
}

---@class BindStringToShaderTextureToRawImage : BindStringListener
---@field texturePropName string
---@field texture Texture?
BindStringToShaderTextureToRawImage = {}

---@class BindStringToShaderTextureToRenderer : BindStringListener
---@field materialTexturePropName string
---@field matIndex integer
BindStringToShaderTextureToRenderer = {}

---@class BindStringToText : BindStringListener
---@field asStringKey boolean
---@field typeWriter boolean
---@field typeWriterSpeed number
---@field typeWriterTimeProp string
---@field closeTypeWriterEvent string
---@field typeWriterWaitTime number
---@field typeWriterOverEvent string
---@field typeWriteState TypeWriteState
BindStringToText = {}

---@param arg1 integer
---@return string
function BindStringToText:GetTypeString(arg1) end

---@class BindStringToUIImageRes : BindStringListener
---@field isAtlas boolean
---@field isAsync boolean
---@field resetSize boolean
BindStringToUIImageRes = {}

---@class BindTransformAngleToScale : Behaviour
---@field source string
---@field sourceAxis BindAxis
---@field target string
---@field targetAxis BindAxis
---@field angleMinMax Vector2
---@field scaleMinMax Vector2
---@field angle number
---@field scale number
---@field sourceTransform Transform?
---@field targetTransform Transform?
BindTransformAngleToScale = {}

function BindTransformAngleToScale:Refresh() end

---@class BindTransformToCamera : Behaviour
---@field posOffset Vector3
---@field angleOffset Vector3
BindTransformToCamera = {}

function BindTransformToCamera:Refresh() end

---@enum BindTransformType
BindTransformType = {
    PosAndRotation = 0,
    Pos = 1,
    Rotation = 2,
}

---@class BindUICameraToCanvas : Behaviour
BindUICameraToCanvas = {}

---@class BindUVRectToRawImage : Behaviour
---@field key string
BindUVRectToRawImage = {}

---@param arg1 string
---@param arg2 Texture?
function BindUVRectToRawImage:Set(arg1, arg2) end

---@class BindVectorListener : BindBaseListener
---@field key string
BindVectorListener = {}

---@class BindVectorToLineRendererPositions : BindVectorListener
---@field midXLerpValue number
---@field midYLerpValue number
---@field midZLerpValue number
BindVectorToLineRendererPositions = {}

---@class BindVectorToRawImageUVRect : BindVectorListener
BindVectorToRawImageUVRect = {}

---@class BindVectorToRectTransformAnchoredPosition : BindVectorListener
---@field is3D boolean
BindVectorToRectTransformAnchoredPosition = {}

---@class BindVectorToTransformPosition : BindVectorListener
---@field isLocal boolean
---@field isOffset boolean
BindVectorToTransformPosition = {}

---@class BindVectorToTransformScale : BindVectorListener
---@field isOffset boolean
BindVectorToTransformScale = {}

---@class BindWorldPositionToScreenPosition : Behaviour
---@field theCamera Camera?
---@field pointType BindWorldPositionToScreenPosition.PointType
---@field bindPoint Transform?
---@field bindOffset Vector3
---@field bindRenderer Renderer?
---@field screenPosType BindWorldPositionToScreenPosition.ScreenPosType
---@field onScreenPosChanged Vector2Event
---@overload fun(): BindWorldPositionToScreenPosition
BindWorldPositionToScreenPosition = {}

---@enum BindWorldPositionToScreenPosition.PointType
BindWorldPositionToScreenPosition.PointType = {
    Transform = 0,
    Renderer = 1,
}

---@enum BindWorldPositionToScreenPosition.ScreenPosType
BindWorldPositionToScreenPosition.ScreenPosType = {
    Default = 0,
    Center = 1,
}

---@enum BindableActionDefine
BindableActionDefine = {
}

---@class BindableActionManager
BindableActionManager = {}

---@param arg1 Object?
---@param arg2 BindableActionDefine
---@param arg3 number
function BindableActionManager.ActionFloat(arg1, arg2, arg3) end

---@param arg1 Object?
---@param arg2 BindableActionDefine
---@param arg3 integer
function BindableActionManager.ActionInt(arg1, arg2, arg3) end

---@param arg1 Object?
---@param arg2 BindableActionDefine
---@param arg3 string
function BindableActionManager.ActionString(arg1, arg2, arg3) end

---@param arg1 Object?
---@param arg2 BindableActionDefine
---@param arg3 Object?
function BindableActionManager.ActionAsset(arg1, arg2, arg3) end

---@param arg1 Object?
---@param arg2 BindableActionDefine
---@param arg3 Vector4
function BindableActionManager.ActionVector(arg1, arg2, arg3) end

---@param arg1 Object?
---@param arg2 BindableActionDefine
---@param arg3 Color
function BindableActionManager.ActionColor(arg1, arg2, arg3) end

---@param arg1 Object?
---@param arg2 BindableActionDefine
---@param arg3 Color
function BindableActionManager.ActionGameObject(arg1, arg2, arg3) end

---@class BindableAssetProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: Object?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableAssetProperty = {}

---@param arg1 string
---@param arg2 Object?
function BindableAssetProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return Object?
function BindableAssetProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableAssetProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableAssetProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableAssetProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableAssetProperty:GetKeys() end

---@return List<string>
function BindableAssetProperty:GetValueKeys() end

---@return List<string>
function BindableAssetProperty:GetListenerKeys() end

function BindableAssetProperty:Clear() end

function BindableAssetProperty:ClearListener() end

---@param arg1? boolean
function BindableAssetProperty:ClearValue(arg1) end

---@class BindableBoolProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: boolean)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableBoolProperty = {}

---@param arg1 string
---@param arg2 boolean
function BindableBoolProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return boolean
function BindableBoolProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableBoolProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableBoolProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableBoolProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableBoolProperty:GetKeys() end

---@return List<string>
function BindableBoolProperty:GetValueKeys() end

---@return List<string>
function BindableBoolProperty:GetListenerKeys() end

function BindableBoolProperty:Clear() end

function BindableBoolProperty:ClearListener() end

---@param arg1 string
---@param arg2 boolean
---@param arg3 boolean
function BindableBoolProperty:OnValueChange(arg1, arg2, arg3) end

function BindableBoolProperty:ClearValue() end

---@class BindableColorProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: Color)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableColorProperty = {}

---@param arg1 string
---@param arg2 Color
function BindableColorProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return Color
function BindableColorProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableColorProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableColorProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableColorProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableColorProperty:GetKeys() end

---@return List<string>
function BindableColorProperty:GetValueKeys() end

---@return List<string>
function BindableColorProperty:GetListenerKeys() end

function BindableColorProperty:Clear() end

function BindableColorProperty:ClearListener() end

---@param arg1 string
---@param arg2 Color
---@param arg3 Color
function BindableColorProperty:OnValueChange(arg1, arg2, arg3) end

function BindableColorProperty:ClearValue() end

---@class BindableComponent : Behaviour
---@field id string
---@field data BindableObject?
BindableComponent = {}

---@class BindableDataProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: BindableObject?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableDataProperty = {}

---@param arg1 string
---@param arg2 BindableObject?
function BindableDataProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return BindableObject?
function BindableDataProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableDataProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableDataProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableDataProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableDataProperty:GetKeys() end

---@return List<string>
function BindableDataProperty:GetValueKeys() end

---@return List<string>
function BindableDataProperty:GetListenerKeys() end

function BindableDataProperty:Clear() end

function BindableDataProperty:ClearListener() end

---@param arg1? boolean
function BindableDataProperty:ClearValue(arg1) end

---@class BindableEvent : Object
---@field onEventTrigger Event<fun(arg1: BindEventData)>
BindableEvent = {}

---@param arg1 string
---@param arg2 (fun(arg1: BindEventData))?
function BindableEvent:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: BindEventData))?
function BindableEvent:RemoveListener(arg1, arg2) end

---@param arg1 BindEventData
function BindableEvent:Trigger(arg1) end

function BindableEvent:Clear() end

---@return List<string>
function BindableEvent:GetKeys() end

---@class BindableEventBehaviour : PlayableBehaviour
---@field key string
---@overload fun(): BindableEventBehaviour
BindableEventBehaviour = {}

---@class BindableEventClip : PlayableAsset
---@field template BindableEventBehaviour?
---@overload fun(): BindableEventClip
BindableEventClip = {}

---@class BindableEventMixerBehaviour : PlayableBehaviour
BindableEventMixerBehaviour = {}

---@class BindableEventTrack : TrackAsset
BindableEventTrack = {}

---@class BindableFloatAnimationPlayer : Behaviour
---@field propName string
---@field minValue number
---@field maxValue number
---@field animationCurve AnimationCurve
---@field delayTime number
---@field speed number
---@field wrapMode BindableFloatAnimationPlayer.WrapMode
---@field time number
BindableFloatAnimationPlayer = {}

---@enum BindableFloatAnimationPlayer.WrapMode
BindableFloatAnimationPlayer.WrapMode = {
    Hold = 0,
    Loop = 1,
}

---@class BindableFloatProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: number)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableFloatProperty = {}

---@param arg1 string
---@param arg2 number
function BindableFloatProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return number
function BindableFloatProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableFloatProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: number, arg2: number, arg3: string))?
function BindableFloatProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: number, arg2: number, arg3: string))?
function BindableFloatProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableFloatProperty:GetKeys() end

---@return List<string>
function BindableFloatProperty:GetValueKeys() end

---@return List<string>
function BindableFloatProperty:GetListenerKeys() end

function BindableFloatProperty:Clear() end

function BindableFloatProperty:ClearListener() end

---@param arg1 string
---@param arg2 number
---@param arg3 number
function BindableFloatProperty:OnValueChange(arg1, arg2, arg3) end

function BindableFloatProperty:ClearValue() end

---@class BindableGameObjectProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: GameObject?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableGameObjectProperty = {}

---@param arg1 string
---@param arg2 GameObject?
function BindableGameObjectProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return GameObject?
function BindableGameObjectProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableGameObjectProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableGameObjectProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableGameObjectProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableGameObjectProperty:GetKeys() end

---@return List<string>
function BindableGameObjectProperty:GetValueKeys() end

---@return List<string>
function BindableGameObjectProperty:GetListenerKeys() end

function BindableGameObjectProperty:Clear() end

function BindableGameObjectProperty:ClearListener() end

---@param arg1? boolean
function BindableGameObjectProperty:ClearValue(arg1) end

---@class BindableIntProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: integer)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableIntProperty = {}

---@param arg1 string
---@param arg2 integer
function BindableIntProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return integer
function BindableIntProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableIntProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableIntProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableIntProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableIntProperty:GetKeys() end

---@return List<string>
function BindableIntProperty:GetValueKeys() end

---@return List<string>
function BindableIntProperty:GetListenerKeys() end

function BindableIntProperty:Clear() end

function BindableIntProperty:ClearListener() end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
function BindableIntProperty:OnValueChange(arg1, arg2, arg3) end

function BindableIntProperty:ClearValue() end

---@class BindableObject : Object
---@field allCount integer
---@field allBindableObjects List<BindableObject?>
---@field valid boolean
---@field id integer
---@field m_Assets BindableAssetProperty?
---@field m_Bools BindableBoolProperty?
---@field m_Colors BindableColorProperty?
---@field m_Datas BindableDataProperty?
---@field m_Events BindableEvent?
---@field m_Floats BindableFloatProperty?
---@field m_GameObjects BindableGameObjectProperty?
---@field m_Ints BindableIntProperty?
---@field m_Sources BindableSourceProperty?
---@field m_Strings BindableStringProperty?
---@field m_Vectors BindableVectorProperty?
BindableObject = {}

---@return BindableObject?
function BindableObject.New() end

function BindableObject:Clear() end

function BindableObject:ClearValue() end

function BindableObject:Delete() end

---@param arg1 BindableObject?
function BindableObject:Set(arg1) end

---@param arg1 string
---@param arg2 Vector3
function BindableObject:SetVector3(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector2
function BindableObject:SetVector2(arg1, arg2) end

---@param arg1 string
---@return Vector3
function BindableObject:GetVector3(arg1) end

---@param arg1 string
---@return Vector2
function BindableObject:GetVector2(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: BindEventData))?
function BindableObject:AddEventListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: BindEventData))?
function BindableObject:RemoveEventListener(arg1, arg2) end

---@overload fun(self: BindableObject, arg1: BindEventData)
---@param arg1 string
function BindableObject:TriggerEvent(arg1) end

---@param arg1 BindableObject?
function BindableObject:AddSource(arg1) end

---@param arg1 BindableObject?
function BindableObject:RemoveSource(arg1) end

---@param arg1 BindableObject?
---@return boolean
function BindableObject:ContainsSource(arg1) end

---@return List<BindableObject?>
function BindableObject:GetSources() end

---@param arg1 string
---@param arg2 (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableObject:AddIntListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableObject:RemoveIntListener(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function BindableObject:SetInt(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasInt(arg1) end

---@param arg1 string
---@return integer
function BindableObject:GetInt(arg1) end

---@return List<string>
function BindableObject:GetIntKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: number, arg2: number, arg3: string))?
function BindableObject:AddFloatListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: number, arg2: number, arg3: string))?
function BindableObject:RemoveFloatListener(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function BindableObject:SetFloat(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasFloat(arg1) end

---@param arg1 string
---@return number
function BindableObject:GetFloat(arg1) end

---@return List<string>
function BindableObject:GetFloatKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableObject:AddBoolListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableObject:RemoveBoolListener(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
function BindableObject:SetBool(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasBool(arg1) end

---@param arg1 string
---@return boolean
function BindableObject:GetBool(arg1) end

---@return List<string>
function BindableObject:GetBoolKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableObject:AddColorListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableObject:RemoveColorListener(arg1, arg2) end

---@param arg1 string
---@param arg2 Color
function BindableObject:SetColor(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasColor(arg1) end

---@param arg1 string
---@return Color
function BindableObject:GetColor(arg1) end

---@return List<string>
function BindableObject:GetColorKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableObject:AddVectorListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableObject:RemoveVectorListener(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function BindableObject:SetVector(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasVector(arg1) end

---@param arg1 string
---@return Vector4
function BindableObject:GetVector(arg1) end

---@return List<string>
function BindableObject:GetVectorKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableObject:AddStringListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableObject:RemoveStringListener(arg1, arg2) end

---@param arg1 string
---@param arg2 string?
function BindableObject:SetString(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasString(arg1) end

---@param arg1 string
---@return string?
function BindableObject:GetString(arg1) end

---@return List<string>
function BindableObject:GetStringKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableObject:AddGameObjectListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableObject:RemoveGameObjectListener(arg1, arg2) end

---@param arg1 string
---@param arg2 GameObject?
function BindableObject:SetGameObject(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasGameObject(arg1) end

---@param arg1 string
---@return GameObject?
function BindableObject:GetGameObject(arg1) end

---@return List<string>
function BindableObject:GetGameObjectKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableObject:AddAssetListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableObject:RemoveAssetListener(arg1, arg2) end

---@param arg1 string
---@param arg2 Object?
function BindableObject:SetAsset(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasAsset(arg1) end

---@param arg1 string
---@return Object?
function BindableObject:GetAsset(arg1) end

---@return List<string>
function BindableObject:GetAssetKeys() end

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableObject:AddDataListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableObject:RemoveDataListener(arg1, arg2) end

---@param arg1 string
---@param arg2 BindableObject?
function BindableObject:SetData(arg1, arg2) end

---@param arg1 string
---@return boolean
function BindableObject:HasData(arg1) end

---@param arg1 string
---@return BindableObject?
function BindableObject:GetData(arg1) end

---@return List<string>
function BindableObject:GetDataKeys() end

---@class BindableObjectBoolBind : BindableObjectValueBind
---@field value boolean
BindableObjectBoolBind = {}

---@class BindableObjectColorBind : BindableObjectValueBind
---@field value Color
BindableObjectColorBind = {}

---@class BindableObjectFloatBind : BindableObjectValueBind
---@field value number
BindableObjectFloatBind = {}

---@class BindableObjectIntBind : BindableObjectValueBind
---@field value integer
BindableObjectIntBind = {}

---@class BindableObjectManager
---@field allKeyDataKeys List<string>
---@field allGameObjectToDataKeys List<GameObject?>
BindableObjectManager = {}

---@param arg1 string
---@return BindableObject?
function BindableObjectManager.GetKeyData(arg1) end

---@param arg1 string
function BindableObjectManager.DeleteKeyData(arg1) end

---@param arg1 BindableObject?
---@return string
function BindableObjectManager.QueryKeyByData(arg1) end

---@param arg1 GameObject?
---@param arg2 BindableObject?
function BindableObjectManager.BindDataToGameObject(arg1, arg2) end

---@param arg1 GameObject?
function BindableObjectManager.UnbindDataToGameObject(arg1) end

---@param arg1 GameObject?
---@param arg2 BindableObject?
function BindableObjectManager.BindDataToPartGameObject(arg1, arg2) end

---@param arg1 GameObject?
function BindableObjectManager.UnbindDataToPartGameObject(arg1) end

---@param arg1 GameObject?
function BindableObjectManager.RefreshBindable(arg1) end

---@param arg1 GameObject?
---@return BindableObject?
function BindableObjectManager.GetData(arg1) end

---@param arg1 GameObject?
---@return BindableObject?
function BindableObjectManager.GetDataInParent(arg1) end

---@param arg1 GameObject?
---@return BindableObject?
function BindableObjectManager.GetDataInChildren(arg1) end

---@param arg1 BindableObject?
---@return GameObject?
function BindableObjectManager.QueryGameObjectByData(arg1) end

---@class BindableObjectValueBind : Behaviour
---@field dataProvider GameObject?
---@field key string
BindableObjectValueBind = {}

function BindableObjectValueBind:Bind() end

---@class BindableObjectVectorBind : BindableObjectValueBind
---@field value Vector4
BindableObjectVectorBind = {}

---@class BindableProfile
---@field desc string
---@field m_Bools List<BindableProfile.BoolProperty>
---@field m_Ints List<BindableProfile.IntProperty>
---@field m_Floats List<BindableProfile.FloatProperty>
---@field m_Strings List<BindableProfile.StringProperty>
---@field m_Vectors List<BindableProfile.VectorProperty>
---@field m_Assets List<BindableProfile.AssetProperty>
---@field m_GameObjects List<BindableProfile.GameObjectProperty>
---@overload fun(): BindableProfile
BindableProfile = {}

---@param arg1 BindableObject?
function BindableProfile:Apply(arg1) end

---@class BindableProfile.AssetProperty
---@field desc string
---@field key string
---@field value Object?
---@overload fun(): BindableProfile.AssetProperty
BindableProfile.AssetProperty = {}

---@class BindableProfile.BoolProperty
---@field desc string
---@field key string
---@field value boolean
---@overload fun(): BindableProfile.BoolProperty
BindableProfile.BoolProperty = {}

---@class BindableProfile.FloatProperty
---@field desc string
---@field key string
---@field value number
---@overload fun(): BindableProfile.FloatProperty
BindableProfile.FloatProperty = {}

---@class BindableProfile.GameObjectProperty
---@field desc string
---@field key string
---@field value GameObject?
---@overload fun(): BindableProfile.GameObjectProperty
BindableProfile.GameObjectProperty = {}

---@class BindableProfile.IntProperty
---@field desc string
---@field key string
---@field value integer
---@overload fun(): BindableProfile.IntProperty
BindableProfile.IntProperty = {}

---@class BindableProfile.StringProperty
---@field desc string
---@field key string
---@field value string
---@overload fun(): BindableProfile.StringProperty
BindableProfile.StringProperty = {}

---@class BindableProfile.VectorProperty
---@field desc string
---@field key string
---@field value Vector4
---@overload fun(): BindableProfile.VectorProperty
BindableProfile.VectorProperty = {}

---@class BindableProfileAsset : DataAsset
BindableProfileAsset = {}

---@param arg1 BindableObject?
function BindableProfileAsset:Apply(arg1) end

---@class BindableSetBoolBehaviour : PlayableBehaviour
---@field value boolean
---@overload fun(): BindableSetBoolBehaviour
BindableSetBoolBehaviour = {}

---@class BindableSetBoolClip : PlayableAsset
---@field template BindableSetBoolBehaviour?
---@overload fun(): BindableSetBoolClip
BindableSetBoolClip = {}

---@class BindableSetBoolMixerBehaviour : BindableValueMixerBase
BindableSetBoolMixerBehaviour = {}

---@class BindableSetBoolTrack : TrackAsset
---@field key string
BindableSetBoolTrack = {}

---@class BindableSetFloatBehaviour : PlayableBehaviour
---@field value number
---@overload fun(): BindableSetFloatBehaviour
BindableSetFloatBehaviour = {}

---@class BindableSetFloatClip : PlayableAsset
---@field template BindableSetFloatBehaviour?
---@overload fun(): BindableSetFloatClip
BindableSetFloatClip = {}

---@class BindableSetFloatMixerBehaviour : BindableValueMixerBase
BindableSetFloatMixerBehaviour = {}

---@class BindableSetFloatTrack : TrackAsset
---@field key string
BindableSetFloatTrack = {}

---@class BindableSetIntBehaviour : PlayableBehaviour
---@field value integer
---@overload fun(): BindableSetIntBehaviour
BindableSetIntBehaviour = {}

---@class BindableSetIntClip : PlayableAsset
---@field template BindableSetIntBehaviour?
---@overload fun(): BindableSetIntClip
BindableSetIntClip = {}

---@class BindableSetIntMixerBehaviour : BindableValueMixerBase
BindableSetIntMixerBehaviour = {}

---@class BindableSetIntTrack : TrackAsset
---@field key string
BindableSetIntTrack = {}

---@class BindableSourceProperty : Object
---@field items List<BindableObject?>
BindableSourceProperty = {}

---@param arg1 BindableObject?
---@return boolean
function BindableSourceProperty:Contains(arg1) end

---@class BindableStringProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: string?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableStringProperty = {}

---@param arg1 string
---@param arg2 string?
function BindableStringProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return string?
function BindableStringProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableStringProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableStringProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableStringProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableStringProperty:GetKeys() end

---@return List<string>
function BindableStringProperty:GetValueKeys() end

---@return List<string>
function BindableStringProperty:GetListenerKeys() end

function BindableStringProperty:Clear() end

function BindableStringProperty:ClearListener() end

---@param arg1? boolean
function BindableStringProperty:ClearValue(arg1) end

---@class BindableTimelineExtension
BindableTimelineExtension = {}

function BindableTimelineExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function BindableTimelineExtension.OnBindableSetFloatTrack(arg1, arg2, arg3, arg4) end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function BindableTimelineExtension.OnBindableSetBoolTrack(arg1, arg2, arg3, arg4) end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function BindableTimelineExtension.OnBindableSetIntTrack(arg1, arg2, arg3, arg4) end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function BindableTimelineExtension.OnBindableEventTrack(arg1, arg2, arg3, arg4) end

---@class BindableValueMixerBase : PlayableBehaviour
---@field key string
BindableValueMixerBase = {}

---@class BindableVectorProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: Vector4)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableVectorProperty = {}

---@param arg1 string
---@param arg2 Vector4
function BindableVectorProperty:Set(arg1, arg2) end

---@param arg1 string
---@return boolean
---@return Vector4
function BindableVectorProperty:Get(arg1) end

---@param arg1 string
---@return boolean
function BindableVectorProperty:Has(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableVectorProperty:AddListener(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableVectorProperty:RemoveListener(arg1, arg2) end

---@return List<string>
function BindableVectorProperty:GetKeys() end

---@return List<string>
function BindableVectorProperty:GetValueKeys() end

---@return List<string>
function BindableVectorProperty:GetListenerKeys() end

function BindableVectorProperty:Clear() end

function BindableVectorProperty:ClearListener() end

---@param arg1 string
---@param arg2 Vector4
---@param arg3 Vector4
function BindableVectorProperty:OnValueChange(arg1, arg2, arg3) end

function BindableVectorProperty:ClearValue() end

---@enum BlendMode
BlendMode = {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
}

---@enum BlendOp
BlendOp = {
    Add = 0,
    Subtract = 1,
    ReverseSubtract = 2,
    Min = 3,
    Max = 4,
}

---@class BoneWeight
---@field weight0 number
---@field weight1 number
---@field weight2 number
---@field weight3 number
---@field boneIndex0 integer
---@field boneIndex1 integer
---@field boneIndex2 integer
---@field boneIndex3 integer
---@overload fun(): BoneWeight
BoneWeight = {}

---@class Bounds
---@field center Vector3
---@field extents Vector3
---@field size Vector3
---@field min Vector3
---@field max Vector3
---@overload fun(): Bounds
---@overload fun(arg1: Vector3, arg2: Vector3): Bounds
Bounds = {}

---@param arg1 Bounds
---@param arg2 Vector3
---@return boolean
function Bounds.Contains(arg1, arg2) end

---@param arg1 Bounds
---@param arg2 Bounds
---@return boolean
function Bounds.Intersects(arg1, arg2) end

---@param arg1 Bounds
---@param arg2 Vector3
---@return Vector3
function Bounds.ClosestPoint(arg1, arg2) end

---@param arg1 Bounds
---@param arg2 Vector3
---@return number
function Bounds.SqrDistance(arg1, arg2) end

---@param arg1 Bounds
---@param arg2 Bounds
---@return boolean
function Bounds.__eq(arg1, arg2) end

---@param arg1 Bounds
---@return string
function Bounds.__tostring(arg1) end

---@param arg1 Vector3
---@return boolean
function Bounds:Contains(arg1) end

---@param arg1 Bounds
---@return boolean
function Bounds:Intersects(arg1) end

---@param arg1 Vector3
---@return Vector3
function Bounds:ClosestPoint(arg1) end

---@param arg1 Vector3
---@return number
function Bounds:SqrDistance(arg1) end

---@class BoxCollider : Collider
---@field center Vector3
---@field size Vector3
BoxCollider = {}

---@class BoxCollider2D : Collider2D
---@field size Vector2
BoxCollider2D = {}

---@class BtnJoystick : ControlBase
---@field axesToUse AxisOption
---@field buttonLeft RectTransform?
---@field buttonRight RectTransform?
---@field buttonTop RectTransform?
---@field buttonBottom RectTransform?
BtnJoystick = {}

---@class BulletinManager : Component
---@field onMsgFromBulletin Event<fun(arg1: string)>
---@field CurDomainDyn string
---@field ProductCode string
---@field BulletinVersion string
---@field CurLocale string
---@field ChannelCode string
---@field LocalPath string
BulletinManager = {}

function BulletinManager.Initialize() end

function BulletinManager.Deinitialize() end

---@param arg1 boolean
---@param arg2 boolean
function BulletinManager.UpdateActivity(arg1, arg2) end

function BulletinManager.UpdateActivitylist() end

function BulletinManager.MountPath() end

function BulletinManager:UpdateBulletinZip() end

---@return RoutineHandle
function BulletinManager:DoDownloadActivitylistZip() end

function BulletinManager:OnDownLoadActivityListSuccess() end

---@param arg1 string
function BulletinManager:OnDownLoadActivityListFailed(arg1) end

---@class BundleManager
---@field luaBundleSuccess boolean
BundleManager = {}

function BundleManager.Initialize() end

function BundleManager.Deinitialize() end

---@param arg1 (fun(arg1: Object?))?
function BundleManager.LoadLuaBasicBundle(arg1) end

---@param arg1 (fun(arg1: Object?))?
function BundleManager.LoadLuaMainBundle(arg1) end

---@param arg1 (fun(arg1: Object?))?
function BundleManager.PreLoadLuaMainBundle(arg1) end

---@param arg1 (fun(arg1: Object?))?
function BundleManager.LoadConfigBundle(arg1) end

function BundleManager.PreLoadConfigBundle() end

---@param arg1 string
---@return string?
function BundleManager.GetLuaCodeByte(arg1) end

---@param arg1 string
---@return string
---@return string
function BundleManager.GetLuaCode(arg1) end

---@param arg1 string
---@return TextAsset?
function BundleManager.GetTextAsset(arg1) end

---@param arg1 string
---@return string?
function BundleManager.GetConfigByte(arg1) end

---@class Button : Selectable, IPointerClickHandler, ISubmitHandler
---@field onClick Event<fun()>
Button = {}

---@param arg1 PointerEventData?
function Button:OnPointerClick(arg1) end

---@param arg1 BaseEventData?
function Button:OnSubmit(arg1) end

---@class BytesAsset : TextAsset
---@overload fun(arg1: string): BytesAsset
BytesAsset = {}

---@enum CGType
CGType = {
    Unshow = 0,
    BeforeBuiltin = 1,
    PatchUpdate = 2,
}

---@class Caching
---@field cacheRoot string
Caching = {}

---@param arg1 string
---@param arg2 Hash128
---@return boolean
function Caching.IsVersionCached(arg1, arg2) end

---@param arg1 string
---@param arg2 Hash128
---@param arg3 string
function Caching.Store(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 Hash128
---@param arg3 string
function Caching.StoreFile(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 Hash128
---@return string
function Caching.GetCachedPath(arg1, arg2) end

---@param arg1 string
---@param arg2 Hash128
---@return AssetBundle?
function Caching.LoadFromCache(arg1, arg2) end

---@param arg1 string
---@return List<Hash128>
function Caching.GetCachedVersions(arg1) end

---@param arg1 string
---@param arg2 Hash128
---@return boolean
function Caching.ClearCachedVersion(arg1, arg2) end

---@param arg1 string
---@return boolean
function Caching.ClearAllCachedVersions(arg1) end

---@param arg1 string
---@param arg2 Hash128
---@return boolean
function Caching.ClearOtherCachedVersions(arg1, arg2) end

---@return boolean
function Caching.ClearCache() end

---@class Camera : Behaviour
---@field depth number
---@field clearFlags CameraClearFlags
---@field backgroundColor Color
---@field cullingMask integer
---@field eventMask integer
---@field cameraType CameraType
---@field transparencySortMode TransparencySortMode
---@field allowHDR boolean
---@field allowMSAA boolean
---@field useOcclusionCulling boolean
---@field layerCullDistances List<number>
---@field fieldOfView number
---@field orthographic boolean
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@field rect Rect
---@field pixelRect Rect
---@field pixelWidth integer
---@field pixelHeight integer
---@field scaledPixelWidth integer
---@field scaledPixelHeight integer
---@field aspect number
---@field targetTexture RenderTexture?
---@field worldToCameraMatrix Matrix4x4
---@field cameraToWorldMatrix Matrix4x4
---@field projectionMatrix Matrix4x4
---@field main Camera?
---@field current Camera?
---@field allCameras List<Camera?>
---@field allCamerasCount integer
---@field onPreCull Event<fun(arg1: Camera?)>
---@field onPreRender Event<fun(arg1: Camera?)>
---@field onPostRender Event<fun(arg1: Camera?)>
Camera = {}

function Camera:ResetAspect() end

function Camera:ResetWorldToCameraMatrix() end

function Camera:ResetProjectionMatrix() end

---@param arg1 Vector3
---@return Vector3
function Camera:WorldToScreenPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:WorldToViewportPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:ViewportToWorldPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:ScreenToWorldPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:ScreenToViewportPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:ViewportToScreenPoint(arg1) end

---@param arg1 Vector3
---@return Ray
function Camera:ScreenPointToRay(arg1) end

---@param arg1 Vector3
---@return Ray
function Camera:ViewportPointToRay(arg1) end

---@param arg1 Rect
---@param arg2 number
---@return List<Vector3>
function Camera:CalculateFrustumCorners(arg1, arg2) end

function Camera:Render() end

---@param arg1 number
---@param arg2 number
---@return Tweener?
function Camera:DOFieldOfView(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3 integer
function Camera:SetCameraCullingMask(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 boolean
function Camera:SingleMaskSwitch(arg1, arg2) end

---@class CameraBlendDefinition
---@field style CameraBlendStyle
---@field time number
---@field customCurve AnimationCurve
---@field blendTime number
---@overload fun(): CameraBlendDefinition
---@overload fun(arg1: CameraBlendStyle, arg2: number): CameraBlendDefinition
CameraBlendDefinition = {}

---@param arg1 number
---@return number
function CameraBlendDefinition:Weight(arg1) end

---@class CameraBlendDefinitionComp : Behaviour
---@field targetBrain CameraBrain?
---@field blend CameraBlendDefinition
CameraBlendDefinitionComp = {}

---@return CameraBrain?
function CameraBlendDefinitionComp:GetBrain() end

function CameraBlendDefinitionComp:Trigger() end

---@enum CameraBlendStyle
CameraBlendStyle = {
    Cut = 0,
    EaseInOut = 1,
    EaseIn = 2,
    EaseOut = 3,
    HardIn = 4,
    HardOut = 5,
    Linear = 6,
    Custom = 7,
}

---@class CameraBrain : Behaviour
---@field defaultBlend CameraBlendDefinition
---@field OutputCamera Camera?
---@field ActiveVirtualCamera VirtualCameraBase?
---@field IsBlending boolean
---@field CurrentCameraState CameraState
---@field ActiveBlendFrom VirtualCameraBase?
---@field ActiveBlendWeight number
---@field ActiveBlendDuration number
---@field ActiveBlendTime number
CameraBrain = {}

---@param arg1 VirtualCameraBase?
---@return boolean
function CameraBrain:IsLive(arg1) end

---@param arg1 integer
---@param arg2 VirtualCameraBase?
---@param arg3 VirtualCameraBase?
---@param arg4 number
---@return integer
function CameraBrain:SetCameraOverride(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function CameraBrain:ReleaseCameraOverride(arg1) end

---@param arg1 number
function CameraBrain:ManualUpdate(arg1) end

---@param arg1 VirtualCameraBase?
---@return boolean
function CameraBrain.IsLiveInAnyBrain(arg1) end

---@return List<CameraBrain?>
function CameraBrain.AllBrains() end

---@enum CameraClearFlags
CameraClearFlags = {
    Skybox = 1,
    SolidColor = 2,
    Color = 2,
    Depth = 3,
    Nothing = 4,
}

---@class CameraManager : Behaviour
---@field current CameraManager?
---@field vcamBrain CameraBrain?
---@field enabledVcamBrain CameraBrain?
---@field cameraStacks List<Camera?>
---@field prefabLoadRequests List<CameraManager.PrefabLoadRequest?>
---@field prefabInstances List<CameraManager.PrefabInstance?>
CameraManager = {}

---@return GameObject?
function CameraManager.GetCamera() end

---@param arg1 Camera?
function CameraManager.SetCamera(arg1) end

---@return Camera?
function CameraManager.GetCurEnableMainCamera() end

function CameraManager.ClearAll() end

---@param arg1 integer
function CameraManager.Clear(arg1) end

---@param arg1 string
---@param arg2 GameObject?
function CameraManager.SetPrefab(arg1, arg2) end

---@param arg1 Camera?
---@param arg2 Vector2
---@return GameObject?
function CameraManager.SimpleRaycast(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@param arg3 Vector3
---@param arg4 Vector3
---@return integer
function CameraManager.EnablePrefabCamera(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 string
---@param arg3 Vector3
---@param arg4 Vector3
---@return integer
function CameraManager.EnablePrefabCameraSync(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function CameraManager.DisablePrefabCurrent(arg1) end

---@param arg1 integer
---@return integer
function CameraManager.GetPrefabGroupCurInstance(arg1) end

---@param arg1 integer
---@return GameObject?
function CameraManager.GetPrefabCameraGameObject(arg1) end

---@param arg1 integer
---@return BindableObject?
function CameraManager.GetPrefabCameraData(arg1) end

---@param arg1 integer
---@param arg2 (fun(arg1: integer))?
function CameraManager.SetPrefabStartCallback(arg1, arg2) end

---@param arg1 integer
---@param arg2 (fun(arg1: integer))?
function CameraManager.SetPrefabStopCallback(arg1, arg2) end

---@param arg1 integer
---@return boolean
function CameraManager.QueryPrefabCameraIsLoading(arg1) end

---@param arg1 Camera?
---@param arg2 Camera?
---@param arg3 boolean
function CameraManager.SetOverlayCameraEnable(arg1, arg2, arg3) end

---@param arg1 Camera?
---@return CameraPipelineData?
function CameraManager.GetCameraData(arg1) end

---@param arg1 string
---@param arg2 GameObject?
---@param arg3 GameObject?
function CameraManager.EnableControl(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 GameObject?
---@param arg3 GameObject?
function CameraManager.EnableControlSync(arg1, arg2, arg3) end

---@param arg1 Camera?
function CameraManager.AddCameraStack(arg1) end

---@param arg1 Camera?
function CameraManager.AddCameraStackToBottom(arg1) end

---@param arg1 Camera?
function CameraManager.RemoveCameraStack(arg1) end

---@return Camera?
function CameraManager.GetEnableCameraStack() end

---@param arg1 GameObject?
---@return CameraManager.PrefabInstance?
function CameraManager:DoGetPrefabInstanceFromGameObject(arg1) end

---@param arg1 integer
---@return CameraManager.PrefabInstance?
function CameraManager:DoGetPrefabGroupCurInstance(arg1) end

---@param arg1 integer
function CameraManager:DoClear(arg1) end

---@class CameraManager.ControlLoadRequest
---@field cancel boolean
---@field path string
---@field loadOperation LoadAssetOperation?
---@field camera GameObject?
---@field target GameObject?
CameraManager.ControlLoadRequest = {}

---@class CameraManager.PrefabGroup
---@field curCamera CameraManager.PrefabInstance?
---@field lastCamera CameraManager.PrefabInstance?
CameraManager.PrefabGroup = {}

---@class CameraManager.PrefabInstance
---@field id integer
---@field path string
---@field gameObject GameObject?
---@field cameraList List<VirtualCameraBase?>
---@field blend CameraBlendDefinition
---@field data BindableObject?
---@field group integer
---@field enabled boolean
---@field valid boolean
CameraManager.PrefabInstance = {}

---@class CameraManager.PrefabLoadRequest
---@field cancel boolean
---@field id integer
---@field path string
---@field group integer
---@field position Vector3
---@field angle Vector3
---@field loadOperation LoadAssetOperation?
---@field startCallback (fun(arg1: integer))?
---@field stopCallback (fun(arg1: integer))?
---@field instance CameraManager.PrefabInstance?
---@field data BindableObject?
---@field prefab GameObject?
---@field priority integer
---@field state integer
---@field timeToEnabled number
---@field blendFirstFrame boolean
---@field gameObject GameObject?
CameraManager.PrefabLoadRequest = {}

---@enum CameraMode
CameraMode = {
    Follow = 0,
    SmoothFollow = 1,
}

---@enum CameraOverrideOption
CameraOverrideOption = {
    Off = 0,
    On = 1,
    UsePipelineSettings = 2,
}

---@class CameraPipelineData : Behaviour
---@field renderShadows boolean
---@field requiresDepthOption CameraOverrideOption
---@field requiresColorOption CameraOverrideOption
---@field renderType CameraRenderType
---@field cameraStack List<Camera?>
---@field rendererIndex integer
---@field antialiasing integer
---@field stopNaN boolean
---@field dithering boolean
---@field keepUpWithRTFormat boolean
---@field hdrNeedAlphaRTFormat boolean
---@field renderShadowCasterType RenderShadowCasterType
---@field enableRuntimeMaxShadowDistance boolean
---@field runtimeMaxShadowDistance number
---@field renderShadowTarget GameObject?
---@field renderShadowTargetRange number
---@field renderShadowTargetOffsetX number
---@field renderShadowTargetOffsetY number
---@field renderShadowTargetOffsetZ number
---@field shadowTargetNearFarPlaneScale number
---@field renderShadowTargetPosition Vector3
---@field shadowDepthBias number
---@field shadowNormalBias number
---@field cameraRuntimeDataBase Component?
---@field contrastThreshold number
---@field relativeThreshold number
---@field subpixelBlending number
---@field neigbhorOffset number
---@field blurDist1 number
---@field blurDist2 number
---@field blurReduce number
---@field innerSampleParam number
---@field outerSampleParam1 number
---@field outerSampleParam2 number
---@field varianceScale1 number
---@field varianceScale2 number
---@field PPParam integer
CameraPipelineData = {}

---@return number
function CameraPipelineData:GetRenderShadowTargetRange() end

---@return number
function CameraPipelineData:GetRenderShadowTargetNearFarPlaneScale() end

---@param arg1 Camera?
---@return number
function CameraPipelineData:GetRenderShadowTargetCasterDistance(arg1) end

---@class CameraPlayableAsset : PlayableAsset
---@field group integer
---@field path string
---@field pathRuntimeKey string
---@field syncLoad boolean
---@field positionRef ExposedReference
---@field positionRuntimeKey string
---@overload fun(): CameraPlayableAsset
CameraPlayableAsset = {}

---@class CameraPlayableBehaviour : PlayableBehaviour
---@field group integer
---@field path string
---@field syncLoad boolean
---@field position Vector3
---@field angle Vector3
---@field m_ID integer
CameraPlayableBehaviour = {}

function CameraPlayableBehaviour:EnableCamera() end

---@param arg1 integer
function CameraPlayableBehaviour:OnStartCallback(arg1) end

---@class CameraPlayableTrack : TrackAsset
CameraPlayableTrack = {}

---@class CameraPriorityDatabase
---@field enableVcamShotAutoPriority boolean
---@field basePriority integer
CameraPriorityDatabase = {}

---@return integer
function CameraPriorityDatabase.GetNextPriority() end

---@overload fun(arg1: List<VirtualCameraBase?>)
---@param arg1 VirtualCameraBase?
function CameraPriorityDatabase.SetNextPriority(arg1) end

function CameraPriorityDatabase.Clear() end

---@class CameraRaycastToEngineEvent : Behaviour
---@field m_Camera Camera?
---@field maxDistance number
---@field layerMask integer
---@field hitEvent HitEvent
CameraRaycastToEngineEvent = {}

---@enum CameraRenderType
CameraRenderType = {
    Base = 0,
    Overlay = 1,
}

---@class CameraRuntimeDataBase : Behaviour
CameraRuntimeDataBase = {}

---@return boolean
function CameraRuntimeDataBase:IsQKStandardForwardCameraPass() end

---@class CameraState
---@field position Vector3
---@field rotation Quaternion
---@field lens LensSettings
---@overload fun(): CameraState
CameraState = {}

---@param arg1 CameraState
---@param arg2 CameraState
---@param arg3 number
---@return CameraState
function CameraState.Lerp(arg1, arg2, arg3) end

---@class CameraTargetGroup : Behaviour
---@field positionMode TargetGroupPositionMode
---@field rotationMode TargetGroupRotationMode
---@field targets List<CameraTargetGroup.Target>
---@field IsEmpty boolean
---@field BoundingBox Bounds
---@field AveragePosition Vector3
CameraTargetGroup = {}

---@param arg1 Transform?
---@param arg2? number
---@param arg3? number
function CameraTargetGroup:AddMember(arg1, arg2, arg3) end

---@param arg1 Transform?
function CameraTargetGroup:RemoveMember(arg1) end

---@param arg1 Transform?
---@return integer
function CameraTargetGroup:FindMember(arg1) end

function CameraTargetGroup:DoUpdate() end

---@class CameraTargetGroup.Target
---@field target Transform?
---@field weight number
---@field radius number
---@overload fun(): CameraTargetGroup.Target
CameraTargetGroup.Target = {}

---@enum CameraTargetMode
CameraTargetMode = {
    UserDefined = 0,
    LinkOnTag = 1,
    FromDirectActionAxisX = 2,
    FromDirectActionAxisY = 3,
}

---@class CameraTimelineExtension
CameraTimelineExtension = {}

function CameraTimelineExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function CameraTimelineExtension.OnBindVcamTrack(arg1, arg2, arg3, arg4) end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function CameraTimelineExtension.OnBindCameraPlayableTrack(arg1, arg2, arg3, arg4) end

---@param arg1 BindableObject?
---@return Camera?
function CameraTimelineExtension.GetPlayableCamera(arg1) end

---@param arg1 BindableObject?
---@return CameraBrain?
function CameraTimelineExtension.GetPlayableVcamBrain(arg1) end

---@param arg1 BindableObject?
---@return CameraPipelineData?
function CameraTimelineExtension.GetAdditionalCameraData(arg1) end

---@param arg1 PlayableDirector?
---@return boolean
---@return Camera?
function CameraTimelineExtension.FindCameraInTimelineTrack(arg1) end

---@class CameraTweens
CameraTweens = {}

---@param arg1 Camera?
---@param arg2 number
---@param arg3 number
---@return Tweener?
function CameraTweens.DOFieldOfView(arg1, arg2, arg3) end

---@enum CameraType
CameraType = {
    Game = 1,
    SceneView = 2,
    Preview = 4,
    VR = 8,
    Reflection = 16,
}

---@class CameraUtility
CameraUtility = {}

---@overload fun(arg1: boolean, arg2: Vector2): userdata
---@return userdata
function CameraUtility.GetScreenSize() end

---@param arg1 Vector2
---@return userdata
function CameraUtility.GetScreenAspectSize(arg1) end

---@overload fun(arg1: Vector2, arg2: Vector2): Vector2
---@param arg1 userdata
---@param arg2 Vector2
---@return userdata
function CameraUtility.GetAspectSize(arg1, arg2) end

---@param arg1 Vector2
---@return number
function CameraUtility.GetCurScreenAspectRatio(arg1) end

---@class Canvas : Renderer
---@field renderMode RenderMode
---@field worldCamera Camera?
---@field planeDistance number
---@field overrideSorting boolean
---@field pixelPerfect boolean
---@field scaleFactor number
---@field referencePixelsPerUnit number
---@field targetDisplay integer
---@field isRootCanvas boolean
---@field rootCanvas Canvas?
---@field pixelRect Rect
---@field renderingDisplaySize Vector2
---@field renderOrder integer
---@field batchCount integer
Canvas = {}

function Canvas.ForceUpdateCanvases() end

---@return Material?
function Canvas.GetDefaultCanvasMaterial() end

---@param arg1 (fun())?
function Canvas.AddWillRenderCanvases(arg1) end

---@param arg1 (fun())?
function Canvas.RemoveWillRenderCanvases(arg1) end

---@class CanvasGroup : UIBehaviour, ICanvasRaycastFilter
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
CanvasGroup = {}

---@param arg1 Vector2
---@param arg2 Camera?
---@return boolean
function CanvasGroup:IsRaycastLocationValid(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Tweener?
function CanvasGroup:DOFade(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@param arg4? boolean
---@return Tweener?
function CanvasGroup:DOCanvasGrooup(arg1, arg2, arg3, arg4) end

---@class CanvasScaler : UIBehaviour
---@field uiScaleMode ScaleMode
---@field referencePixelsPerUnit number
---@field scaleFactor number
---@field referenceResolution Vector2
---@field screenMatchMode ScreenMatchMode
---@field matchWidthOrHeight number
---@field physicalUnit Unit
---@field fallbackScreenDPI number
---@field defaultSpriteDPI number
---@field dynamicPixelsPerUnit number
CanvasScaler = {}

---@param arg1 Vector2
---@param arg2 number
---@return number
function CanvasScaler:ScaleFactorFor(arg1, arg2) end

---@class CanvasTweens
CanvasTweens = {}

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPos(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPosX(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPosY(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPos3D(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function CanvasTweens.DOAnchorMin(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function CanvasTweens.DOAnchorMax(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function CanvasTweens.DOSizeDelta(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 number
---@return Tweener?
function CanvasTweens.DOPivot(arg1, arg2, arg3) end

---@overload fun(arg1: Graphic?, arg2: number, arg3: number): Tweener?
---@param arg1 CanvasGroup?
---@param arg2 number
---@param arg3 number
---@return Tweener?
function CanvasTweens.DOFade(arg1, arg2, arg3) end

---@param arg1 Graphic?
---@param arg2 Color
---@param arg3 number
---@return Tweener?
function CanvasTweens.DOColor(arg1, arg2, arg3) end

---@param arg1 Image?
---@param arg2 number
---@param arg3 number
---@return Tweener?
function CanvasTweens.DOFillAmount(arg1, arg2, arg3) end

---@enum CanvasUpdate
CanvasUpdate = {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5,
}

---@class CanvasUpdateRegistry
CanvasUpdateRegistry = {}

---@return boolean
function CanvasUpdateRegistry.IsRebuildingLayout() end

---@return boolean
function CanvasUpdateRegistry.IsRebuildingGraphics() end

function CanvasUpdateRegistry.PerformUpdate() end

---@class CapsuleCollider : Collider
---@field center Vector3
---@field radius number
---@field height number
---@field direction integer
CapsuleCollider = {}

---@class CaptureCameraEvent
---@field onBegin Event<fun(arg1: Rect)>
---@field onEnd Event<fun()>
---@field isCapturing boolean
CaptureCameraEvent = {}

---@param arg1 Rect
function CaptureCameraEvent.Begin(arg1) end

function CaptureCameraEvent.End() end

---@class CharacterInfo
---@field index integer
---@field size integer
---@field style FontStyle
---@field advance integer
---@field glyphWidth integer
---@field glyphHeight integer
---@field bearing integer
---@field minX integer
---@field maxX integer
---@field minY integer
---@field maxY integer
---@field uvBottomLeft Vector2
---@field uvBottomRight Vector2
---@field uvTopLeft Vector2
---@field uvTopRight Vector2
---@overload fun(): CharacterInfo
CharacterInfo = {}

---@enum ChildAlignment
ChildAlignment = {
    Left = 0,
    Center = 1,
    Right = 2,
}

---@class CinemaAssetProfile : DataAsset
---@overload fun(): CinemaAssetProfile
CinemaAssetProfile = {}

---@class CircleCollider2D : Collider2D
---@field radius number
CircleCollider2D = {}

---@class ClickEventListener : Behaviour, IPointerClickHandler, IPointerDownHandler, IPointerUpHandler
---@field IsPressd boolean
ClickEventListener = {}

---@param arg1 GameObject?
---@return ClickEventListener?
function ClickEventListener.Get(arg1) end

---@param arg1 (fun(arg1: GameObject?))?
function ClickEventListener:SetClickEventHandler(arg1) end

---@param arg1 (fun(arg1: GameObject?))?
function ClickEventListener:SetDoubleClickEventHandler(arg1) end

---@param arg1 (fun(arg1: GameObject?))?
function ClickEventListener:SetPointerDownHandler(arg1) end

---@param arg1 (fun(arg1: GameObject?))?
function ClickEventListener:SetPointerUpHandler(arg1) end

---@class ClientConfig
---@field app_comment_url string
---@field app_download_url string
---@field app_version string
---@field h5_res_version string
---@field bulletin_date string
---@field version_bulletin string
---@field cdn_list string
---@field res_url string
---@field res_version string
---@field update_range string
---@field res_notify_size string
---@field res_notify_mode string
---@field res_notify_type string
---@field domain_dyn_conf string
---@field domain_gam string
---@field domain_proxy string
---@field backup_domain_list string
---@field domain_login_record string
---@field report_start string
---@field report_patch string
---@field report_exception string
---@field report_page_event string
---@field sh_version_list string
---@field sh_ad_list string
---@field tj_version_list string
---@field review_open_state string
---@field review_cdn_list string
---@field review_domain_proxy string
---@field mainland_status string
---@field serverlist_group string
---@field server_list_sid string
---@field server_list_version string
---@field open_sid_poll string
---@field auto_select_server string
---@field url_kefu string
---@field website_url string
---@field sdk_type string
---@field open_https string
---@field enable_pay string
---@field voice_state string
---@field twitter_callback_url string
---@field fb_permissions string
---@field func_open string
---@field pre_status string
---@field customer_email string
---@field open_third_login string
---@field age_version string
---@field app_use_rgx string
---@field cg_type string
---@field applyidfa_status string
---@field content string
---@field rw_permission string
---@field ext_param string
ClientConfig = {}

---@param arg1 string
---@return ClientConfig?
function ClientConfig.FromJson(arg1) end

---@class ClipperRegistry
ClipperRegistry = {}

function ClipperRegistry.Cull() end

---@class CollectReportUrlContants
---@field collect_base_url string
---@field collect_sdk_action_url string
---@field collect_game_action_url string
CollectReportUrlContants = {}

---@class CollectionCodes
---@field collect_active integer
---@field collect_start integer
---@field collect_login integer
---@field collect_exception integer
---@field collect_custom integer
---@field collect_patch integer
---@field collect_process integer
CollectionCodes = {}

---@class CollectionManager
---@field GameBaseCollection GameBaseCollection?
---@field StartupCollection StartupCollection?
---@field PatchCollection PatchCollection?
---@field ExceptionCollection ExceptionCollection?
---@field PageEventCollection PageEventCollection?
---@field FullCollection FullCollection?
CollectionManager = {}

---@class CollectionPrefKeys
---@field prefs_switch_report_base string
---@field prefs_switch_report_startup string
---@field prefs_switch_report_patch string
---@field prefs_switch_report_exception string
---@field prefs_switch_report_pageevent string
---@field prefs_switch_report_behaviour_full string
---@field prefs_record_collection_step string
---@field prefs_record_game_active string
CollectionPrefKeys = {}

---@class Collider : Behaviour
---@field isTrigger boolean
---@field attachedRigidbody Rigidbody?
---@field bounds Bounds
Collider = {}

---@param arg1 Ray
---@param arg3? number
---@return boolean
---@return RaycastHit
function Collider:Raycast(arg1, arg3) end

---@param arg1 Vector3
---@return Vector3
function Collider:ClosestPointOnBounds(arg1) end

---@class Collider2D : Behaviour
---@field isTrigger boolean
---@field offset Vector2
---@field attachedRigidbody Rigidbody2D?
---@field bounds Bounds
Collider2D = {}

---@param arg1 Vector2
---@return boolean
function Collider2D:OverlapPoint(arg1) end

---@class Collision : Object
---@field collider Collider?
---@field rigidbody Rigidbody?
---@field gameObject GameObject?
---@field transform Transform?
---@field contactCount integer
---@field contacts List<ContactPoint>
Collision = {}

---@param arg1 integer
---@return ContactPoint
function Collision:GetContact(arg1) end

---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field linear Color
---@field gamma Color
---@field white Color
---@field black Color
---@field clear Color
---@overload fun(): Color
---@overload fun(arg1: number, arg2: number, arg3: number): Color
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Color
Color = {}

---@param arg1 Color
---@param arg2 Color
---@return Color
function Color.__add(arg1, arg2) end

---@param arg1 Color
---@param arg2 Color
---@return Color
function Color.__sub(arg1, arg2) end

---@overload fun(arg1: Color, arg2: number): Color
---@overload fun(arg1: number, arg2: Color): Color
---@param arg1 Color
---@param arg2 Color
---@return Color
function Color.__mul(arg1, arg2) end

---@param arg1 Color
---@param arg2 Color
---@return boolean
function Color.__eq(arg1, arg2) end

---@param arg1 Color
---@return string
function Color.__tostring(arg1) end

---@param arg1 Color
---@param arg2 Color
---@param arg3 number
---@return Color
function Color.Lerp(arg1, arg2, arg3) end

---@class ColorBlock
---@field normalColor Color
---@field highlightedColor Color
---@field pressedColor Color
---@field selectedColor Color
---@field disabledColor Color
---@field colorMultiplier number
---@field fadeDuration number
ColorBlock = {}

---@return ColorBlock
function ColorBlock.defaultColorBlock() end

---@enum ColorSpace
ColorSpace = {
    Uninitialized = -1,
    Gamma = 0,
    Linear = 1,
}

---@enum ColorWriteMask
ColorWriteMask = {
    Alpha = 1,
    Blue = 2,
    Green = 4,
    Red = 8,
    All = 15,
}

---@class CommandBuffer : Object
---@field commandCount integer
---@overload fun(): CommandBuffer
CommandBuffer = {}

function CommandBuffer:Clear() end

---@param arg1 CommandBuffer?
---@param arg2 RenderTexture?
function CommandBuffer.SetRenderTarget(arg1, arg2) end

---@param arg1 CommandBuffer?
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 Color
function CommandBuffer.ClearRenderTarget(arg1, arg2, arg3, arg4) end

---@param arg1 Rect
function CommandBuffer:SetViewport(arg1) end

---@param arg1 Rect
function CommandBuffer:EnableScissorRect(arg1) end

function CommandBuffer:DisableScissorRect() end

---@param arg1 Matrix4x4
---@param arg2 Matrix4x4
function CommandBuffer:SetViewProjectionMatrices(arg1, arg2) end

---@param arg1 boolean
function CommandBuffer:SetInvertCulling(arg1) end

---@param arg1 CommandBuffer?
---@param arg2 string
---@param arg3 number
function CommandBuffer.SetGlobalFloat(arg1, arg2, arg3) end

---@param arg1 CommandBuffer?
---@param arg2 string
---@param arg3 Vector4
function CommandBuffer.SetGlobalVector(arg1, arg2, arg3) end

---@param arg1 CommandBuffer?
---@param arg2 string
---@param arg3 Color
function CommandBuffer.SetGlobalColor(arg1, arg2, arg3) end

---@param arg1 CommandBuffer?
---@param arg2 string
---@param arg3 Matrix4x4
function CommandBuffer.SetGlobalMatrix(arg1, arg2, arg3) end

---@param arg1 CommandBuffer?
---@param arg2 string
function CommandBuffer.EnableShaderKeyword(arg1, arg2) end

---@param arg1 CommandBuffer?
---@param arg2 string
function CommandBuffer.DisableShaderKeyword(arg1, arg2) end

---@param arg1 CommandBuffer?
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@param arg5? integer
function CommandBuffer.GetTemporaryRT(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 CommandBuffer?
---@param arg2 string
function CommandBuffer.ReleaseTemporaryRT(arg1, arg2) end

---@param arg1 CommandBuffer?
---@param arg2 Texture?
---@param arg3 RenderTexture?
---@param arg4 Material?
---@param arg5? integer
function CommandBuffer.Blit(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 CommandBuffer?
---@param arg2 Mesh?
---@param arg3 Matrix4x4
---@param arg4 Material?
---@param arg5? integer
---@param arg6? integer
function CommandBuffer.DrawMesh(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 CommandBuffer?
---@param arg2 Renderer?
---@param arg3 Material?
---@param arg4? integer
---@param arg5? integer
function CommandBuffer.DrawRenderer(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 CommandBuffer?
---@param arg2 string
function CommandBuffer.BeginSample(arg1, arg2) end

---@param arg1 CommandBuffer?
---@param arg2 string
function CommandBuffer.EndSample(arg1, arg2) end

---@param arg1 RenderTexture?
function CommandBuffer:SetRenderTarget(arg1) end

---@param arg1 boolean
---@param arg2 boolean
---@param arg3 Color
function CommandBuffer:ClearRenderTarget(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 number
function CommandBuffer:SetGlobalFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function CommandBuffer:SetGlobalVector(arg1, arg2) end

---@param arg1 string
---@param arg2 Color
function CommandBuffer:SetGlobalColor(arg1, arg2) end

---@param arg1 string
---@param arg2 Matrix4x4
function CommandBuffer:SetGlobalMatrix(arg1, arg2) end

---@param arg1 string
function CommandBuffer:EnableShaderKeyword(arg1) end

---@param arg1 string
function CommandBuffer:DisableShaderKeyword(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4? integer
function CommandBuffer:GetTemporaryRT(arg1, arg2, arg3, arg4) end

---@param arg1 string
function CommandBuffer:ReleaseTemporaryRT(arg1) end

---@param arg1 Texture?
---@param arg2 RenderTexture?
---@param arg3 Material?
---@param arg4? integer
function CommandBuffer:Blit(arg1, arg2, arg3, arg4) end

---@param arg1 Mesh?
---@param arg2 Matrix4x4
---@param arg3 Material?
---@param arg4? integer
---@param arg5? integer
function CommandBuffer:DrawMesh(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Renderer?
---@param arg2 Material?
---@param arg3? integer
---@param arg4? integer
function CommandBuffer:DrawRenderer(arg1, arg2, arg3, arg4) end

---@param arg1 string
function CommandBuffer:BeginSample(arg1) end

---@param arg1 string
function CommandBuffer:EndSample(arg1) end

---@class CommonUtil
---@field COMPRESS_TEXTURE_DEF_WIDTH number
---@field saveFolder string
---@field use_log boolean
---@field use_logi boolean
---@field use_logw boolean
---@field use_loge boolean
---@field os_id integer
---@field screenWidth integer
---@field screenHeight integer
CommonUtil = {}

---@param arg1 any
---@return List<Vector3>
function CommonUtil.ChangeLuatableIntoVector3Array(arg1) end

---@param arg1 any
---@return List<number>
function CommonUtil.ChangeLuatableIntoFloat(arg1) end

---@param arg1 any
---@return List<number>
function CommonUtil.ChangeLuatableIntoFloat2(arg1) end

---@param arg1 any
---@return WebForm?
function CommonUtil.ParseLuaTable(arg1) end

---@param arg1 Dropdown?
---@param arg2 any
function CommonUtil.ChangeLuatableIntoStringList(arg1, arg2) end

---@param arg1 List<any>
---@return any
function CommonUtil.HostList2LuaTable(arg1) end

---@param arg1 List<any>
---@return any
function CommonUtil.HostArray2LuaTable(arg1) end

---@param arg1 string
---@return any
function CommonUtil.GetCharUnicode(arg1) end

---@param arg1 string
---@return Color
function CommonUtil.HexToColor(arg1) end

---@param arg1 integer
---@return Color
function CommonUtil.IntToColor(arg1) end

---@return string
function CommonUtil.GetNoBreakSpace() end

---@param arg1 string
---@return string
function CommonUtil.UnicodeToString(arg1) end

---@param arg1 string
---@param arg2? integer
---@return string
function CommonUtil.StringShuffle(arg1, arg2) end

---@param arg1 number
---@return integer
function CommonUtil.GetNumber(arg1) end

---@param arg1 string
---@return integer
function CommonUtil.GetStrLength(arg1) end

---@param arg1 string
---@param arg2 integer
---@return string
function CommonUtil.GetStrBtLength(arg1, arg2) end

---@param arg1 string
---@return string
function CommonUtil.StrTrim(arg1) end

---@param arg1 string
---@return string
function CommonUtil.GetDirectoryFolderName(arg1) end

---@param arg1 string
---@return string
function CommonUtil.GetDirectoryName(arg1) end

---@param arg1 string
---@param arg2 string
function CommonUtil.WriteGZip(arg1, arg2) end

---@param arg1 string
---@return string
function CommonUtil.ReadGZip(arg1) end

---@param arg1 Rect
---@param arg2 Camera?
---@param arg3? integer
---@param arg4? TextureFormat
---@return RenderTexture?
function CommonUtil.CaptureBySceneCamera(arg1, arg2, arg3, arg4) end

---@param arg1 Rect
---@param arg2 List<Camera?>
---@param arg3? boolean
---@param arg4? integer
---@param arg5? TextureFormat
---@param arg6? number
---@return RenderTexture?
function CommonUtil.CaptureByCamera(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Rect
---@param arg2 List<Camera?>
---@param arg3? boolean
---@param arg4? integer
---@param arg5? TextureFormat
---@return Texture2D?
function CommonUtil.CaptureByCamera2(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 Rect
---@param arg4 List<Camera?>
---@param arg5 List<integer>?
---@param arg6? boolean
---@param arg7? integer
---@param arg8? number
---@return Texture2D?
function CommonUtil.ScreenCaptureByCamera(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 RenderTexture?
---@param arg2 Rect
---@param arg3 string
---@param arg4? TextureFormat
function CommonUtil.SaveRT2Texture(arg1, arg2, arg3, arg4) end

---@param arg1 List<Texture2D?>
---@return Texture2D?
function CommonUtil.MergeRT2Texture(arg1) end

---@param arg1 Texture2D?
---@param arg2 Rect
---@param arg3 Rect
---@return Texture2D?
function CommonUtil.CopyTexture(arg1, arg2, arg3) end

---@param arg1 Texture2D?
---@param arg2? number
---@return Texture2D?
function CommonUtil.CompressTex2Tex(arg1, arg2) end

---@param arg1 Texture2D?
---@param arg2? number
---@param arg3? boolean
---@return string
function CommonUtil.CompressTex2byte(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4? FilterMode
---@return string
function CommonUtil.getScalePhotoToJPG(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return Texture2D?
function CommonUtil.ReadLocalImgToTexture2D(arg1) end

---@param arg1 Image?
---@param arg2 string
function CommonUtil.LoadExternalImage(arg1, arg2) end

---@param arg1 Texture2D?
---@param arg2 string
---@param arg3? boolean
---@param arg4? (fun())?
function CommonUtil.LocalSaveTexture2D(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@return string
function CommonUtil.LocalAlbumSave(arg1, arg2) end

---@return string
function CommonUtil.GetLocalAlbumDirectory() end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 boolean
---@param arg5 boolean
---@return RenderTexture?
function CommonUtil.GetRenderTexture(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Camera?
---@param arg2 Vector2
---@param arg3 integer
---@param arg4? number
---@return List<RaycastHit>?
function CommonUtil.CameraRaycastHit(arg1, arg2, arg3, arg4) end

---@param arg1 Ray
---@param arg2 number
---@return List<RaycastHit>
function CommonUtil.RayCastHit(arg1, arg2) end

---@param arg1 integer
---@return number
---@return number
function CommonUtil.GetTouchXY(arg1) end

---@param arg1 Vector3
---@return List<RaycastResult>
function CommonUtil.GetUIByPosition(arg1) end

---@return boolean
function CommonUtil.IsClik() end

---@param arg1 Canvas?
---@return number
---@return number
function CommonUtil.GetClickPosition(arg1) end

---@param arg1 Camera?
---@param arg2 Camera?
---@param arg3 Vector3
---@param arg4 Transform?
function CommonUtil.FixUIPosition(arg1, arg2, arg3, arg4) end

---@param arg1 Camera?
---@param arg2 Camera?
---@param arg3 Transform?
---@param arg4 Transform?
---@param arg5? number
---@param arg6? number
---@param arg7? number
function CommonUtil.FixUIPositionByScenePoistion(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Camera?
---@param arg2 Camera?
---@param arg3 Transform?
---@param arg4 Transform?
---@param arg5? number
---@param arg6? number
---@param arg7? number
function CommonUtil.FixUIPositionByScenePoistion2(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
function CommonUtil.SetLeftBottom(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
function CommonUtil.SetLeftTop(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
function CommonUtil.SetRightBottom(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
function CommonUtil.SetRightTop(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 Vector2
---@return Vector2
function CommonUtil.GetBoderLengthByPivot(arg1, arg2) end

---@param arg1 Transform?
---@param arg2 Vector2
---@return Vector3
function CommonUtil.GetLocalPosByPivot(arg1, arg2) end

---@param arg1 Camera?
---@param arg2 Transform?
---@param arg3 Vector2
---@param arg4 Transform?
---@param arg5 Transform?
---@param arg6 Vector2
function CommonUtil.SetRelativePosByTarget(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 RectTransform?
---@param arg2 Camera?
---@return Rect
function CommonUtil.GetTransRect(arg1, arg2) end

---@param arg1 RectTransform?
---@param arg2 Camera?
---@return List<Vector4>
function CommonUtil.GetUIProjectPos(arg1, arg2) end

---@param arg1 Camera?
---@param arg2 integer
function CommonUtil.CameraCloseLayer(arg1, arg2) end

---@param arg1 Camera?
---@param arg2 integer
function CommonUtil.CameraOpenLayer(arg1, arg2) end

---@param arg1 List<string>?
---@return integer
function CommonUtil.GetLayerMask(arg1) end

---@param arg1 GameObject?
---@param arg2 Camera?
---@param arg3 Vector3
---@param arg4 Vector3
---@return boolean
function CommonUtil.CheckUIGoInViewPort(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? boolean
function CommonUtil.RotateToTarget(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
function CommonUtil.MoveToTarget(arg1, arg2, arg3) end

---@param arg1 Camera?
---@param arg2 any
---@param arg3 number
---@param arg4 Vector3
function CommonUtil.CameraRotate(arg1, arg2, arg3, arg4) end

---@param arg1 Camera?
---@param arg2 number
---@param arg3 number
function CommonUtil.CameraFovAnimation(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@return number
function CommonUtil.CalculateCameraSize(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 GameObject?
---@return number
function CommonUtil.CalculateDeltaAngle(arg1, arg2) end

---@param arg1 Rigidbody2D?
---@return number
---@return number
function CommonUtil.GetR2dPosition(arg1) end

---@param arg1 Rigidbody2D?
---@param arg2 number
---@param arg3 number
function CommonUtil.SetR2dPosition(arg1, arg2, arg3) end

---@param arg1 List<Vector2>
---@param arg2 Vector2
---@return boolean
function CommonUtil.PolygonIsContainPoint(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function CommonUtil.GetRangdomPosByLine(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 integer
function CommonUtil.SetTargetLayer(arg1, arg2) end

---@param arg1 GameObject?
function CommonUtil.UpdateTargetBounds(arg1) end

---@param arg1 GameObject?
---@param arg2 boolean
function CommonUtil.SetTargetOutLine(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 boolean
function CommonUtil.SetTargetNotReceiveShadow(arg1, arg2) end

---@param arg1 Component?
---@param arg2 GameObject?
---@return Component?
function CommonUtil.CopyComponent(arg1, arg2) end

---@param arg1 ToggleGroup?
---@return Toggle?
function CommonUtil.GetActiveToggleByToggleGroup(arg1) end

---@param arg1 GameObject?
---@param arg2 string
function CommonUtil.LoadClipToAnimator(arg1, arg2) end

---@param arg1 GameObject?
function CommonUtil.ResetToOriginalAnimator(arg1) end

---@param arg1 Animator?
---@param arg2 string
---@param arg3? integer
---@return integer
function CommonUtil.GetAnimatorClipLength(arg1, arg2, arg3) end

---@param arg1 Animator?
---@param arg2 string
---@return boolean
function CommonUtil.GetAnimatorClipIsLoop(arg1, arg2) end

---@param arg1 string
---@return SpawnPool?
function CommonUtil.GetPool(arg1) end

---@param arg1 string
---@return SpawnPool?
function CommonUtil.CreatePool(arg1) end

---@param arg1 string
---@return boolean
function CommonUtil.DestroyPool(arg1) end

function CommonUtil.InitResoultion() end

---@param arg1 integer
function CommonUtil.SetResoultionHeight(arg1) end

---@param arg1 number
function CommonUtil.SetApplicationBrightnessTo(arg1) end

function CommonUtil.Vibrate() end

---@param arg1 string
function CommonUtil.RefreshPerformanceScore(arg1) end

---@return number
function CommonUtil.GetDeviceScore() end

---@return boolean
function CommonUtil.IsDxPlatform() end

---@return boolean
function CommonUtil.GetIsSimulator() end

---@return boolean
function CommonUtil.IsInternetNotReachable() end

---@param arg1 boolean
function CommonUtil.SetGLDirectToFrameBuffer(arg1) end

---@return string
function CommonUtil.GetGraphicsDeviceName() end

---@enum CompareFunction
CompareFunction = {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
}

---@class Component : Object
---@field gameObject GameObject?
---@field transform Transform?
Component = {}

---@param arg1 string
---@return boolean
function Component:CompareTag(arg1) end

---@param arg1 RoutineHandle
function Component:StopRoutine(arg1) end

function Component:StopAllRoutines() end

---@param arg1 any
---@param arg2 (fun())?
function Component:YieldAndCallback(arg1, arg2) end

---@param arg1? boolean
---@return integer
function Component:DOKill(arg1) end

---@return integer
function Component:DOComplete() end

---@return integer
function Component:DOPause() end

---@return integer
function Component:DOPlay() end

---@return integer
function Component:DOTogglePause() end

---@param arg1? boolean
---@return integer
function Component:DORestart(arg1) end

---@param arg1? boolean
---@return integer
function Component:DORewind(arg1) end

---@class ContactPoint
---@field point Vector3
---@field normal Vector3
---@field separation number
---@field thisCollider Collider?
---@field otherCollider Collider?
ContactPoint = {}

---@class ContentSizeFitter : UIBehaviour, ILayoutSelfController
---@field horizontalFit ContentSizeFitter.FitMode
---@field verticalFit ContentSizeFitter.FitMode
ContentSizeFitter = {}

function ContentSizeFitter:SetLayoutHorizontal() end

function ContentSizeFitter:SetLayoutVertical() end

---@enum ContentSizeFitter.FitMode
ContentSizeFitter.FitMode = {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
}

---@class ControlBase : Behaviour
---@field isUnregisterAtDisable boolean
---@field horizontalAxisName string
---@field verticalAxisName string
---@field buttonAxisName string
---@field enableAxis boolean
---@field useFixedUpdate boolean
---@field controlType ControlType
---@field anchor RectAnchor
---@field anchorOffet Vector2
---@field visible boolean
---@field activated boolean
ControlBase = {}

function ControlBase:SetAnchorPosition() end

---@class ControlPlayableAsset : PlayableAsset
---@field sourceGameObject ExposedReference
---@field updateDirector boolean
---@field active boolean
---@field postPlayback ActivationControlPlayable.PostPlaybackState
---@field searchHierarchy boolean
---@overload fun(): ControlPlayableAsset
ControlPlayableAsset = {}

---@class ControlTrack : TrackAsset
ControlTrack = {}

---@class ControlTrackTimelineExtension
ControlTrackTimelineExtension = {}

function ControlTrackTimelineExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function ControlTrackTimelineExtension.OnBindPlayableControlTrack(arg1, arg2, arg3, arg4) end

---@enum ControlType
ControlType = {
    Joystick = 0,
    Button = 1,
    NumberSelector = 2,
    BtnJoystick = 3,
}

---@class CopyColorVisable : Behaviour
CopyColorVisable = {}

---@return integer
function CopyColorVisable.GetCopyColorVisableNum() end

---@class CopyDepthVisable : Behaviour
CopyDepthVisable = {}

---@return integer
function CopyDepthVisable.GetCopyDepthVisableNum() end

---@class CopyTransparentColorVisable : Behaviour
CopyTransparentColorVisable = {}

---@return integer
function CopyTransparentColorVisable.GetCopyTransparentColorVisableNum() end

---@class CrashAgent
---@field PluginVersion string
---@field IsInitialized boolean
---@field AutoQuitApplicationAfterReport boolean
CrashAgent = {}

function CrashAgent.EnableExceptionHandler() end

---@param arg1 string
function CrashAgent.SetTitlePrefix(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function CrashAgent.ReportException(arg1, arg2, arg3) end

---@param arg1 string
function CrashAgent.SetUserId(arg1) end

---@param arg1 integer
function CrashAgent.SetScene(arg1) end

---@param arg1 string
---@param arg2 string
function CrashAgent.AddSceneData(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
function CrashAgent.SetConfig(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 boolean
function CrashAgent.ConfigDebugMode(arg1) end

---@param arg1 boolean
function CrashAgent.ConfigAutoRecordEngineLog(arg1) end

---@param arg1 boolean
function CrashAgent.ConfigAutoQuitApplication(arg1) end

---@param arg1 LogSeverity
function CrashAgent.ConfigAutoReportLogLevel(arg1) end

---@param arg1 string
---@param arg2 string
function CrashAgent.DebugLog(arg1, arg2) end

---@param arg1 LogSeverity
---@param arg2 string
function CrashAgent.PrintLog(arg1, arg2) end

---@class CrashReporter
CrashReporter = {}

function CrashReporter.Initialize() end

---@class CrossAreaController : Behaviour
---@field OnTouchCircle (fun(arg1: Vector2))?
---@field touchCircleBg GameObject?
---@field touchCircle GameObject?
---@field touchValue Vector2
CrossAreaController = {}

function CrossAreaController:Reset() end

---@param arg1 Vector2
function CrossAreaController:SetTouchCirclePos(arg1) end

---@class Cubemap : Texture
---@overload fun(arg1: integer, arg2?: boolean, arg3?: boolean): Cubemap
Cubemap = {}

---@param arg1 CubemapFace
---@param arg2 integer
---@param arg3 integer
---@return Color
function Cubemap:GetPixel(arg1, arg2, arg3) end

---@param arg1 CubemapFace
---@param arg2 integer
---@param arg3 integer
---@param arg4 Color
function Cubemap:SetPixel(arg1, arg2, arg3, arg4) end

---@param arg1 CubemapFace
---@return List<Color>
function Cubemap:GetPixels(arg1) end

---@param arg1 Cubemap?
---@param arg2 List<Color>
---@param arg3 CubemapFace
function Cubemap.SetPixels(arg1, arg2, arg3) end

---@param arg1? boolean
function Cubemap:Apply(arg1) end

---@param arg1 List<Color>
---@param arg2 CubemapFace
function Cubemap:SetPixels(arg1, arg2) end

---@enum CubemapFace
CubemapFace = {
    PositiveX = 0,
    NegativeX = 1,
    PositiveY = 2,
    NegativeY = 3,
    PositiveZ = 4,
    NegativeZ = 5,
}

---@enum CullMode
CullMode = {
    Off = 0,
    Front = 1,
    Back = 2,
}

---@class CustomAnimController : Behaviour
---@field endAction AnimEndAction
---@field assetMode AnimAssetMode
---@field playOnAwake boolean
---@field playOnEnable boolean
---@field asset AnimAsset?
---@field animInfos List<AnimInfo>
---@field assetInfos List<AssetInfo>
---@field effectInfos List<AnimEffectInfo>
---@field effectAsset AnimEffectAsset?
---@field actionEvents List<ActionEvent>
---@field totalTime number
---@field isPlay boolean
---@field isPause boolean
---@field actionTime number
---@field countTime number
---@field speed number
---@field animActions List<IAnimAction?>
---@field effectActions List<EffectAction?>
CustomAnimController = {}

---@param arg1? (fun())?
---@param arg2? number
---@param arg3? boolean
---@param arg4? boolean
function CustomAnimController:Play(arg1, arg2, arg3, arg4) end

---@param arg1? (fun())?
---@param arg2? number
function CustomAnimController:ReWind(arg1, arg2) end

function CustomAnimController:Stop() end

function CustomAnimController:Pause() end

function CustomAnimController:Resume() end

function CustomAnimController:Pause_EffectAction() end

function CustomAnimController:Resume_EffectAction() end

function CustomAnimController:Reset() end

function CustomAnimController:ResetAction() end

---@param arg1 number
function CustomAnimController:SetSpeed(arg1) end

---@param arg1 (fun())?
function CustomAnimController:OnComplete(arg1) end

---@param arg1 number
function CustomAnimController:SetCountTime(arg1) end

---@param arg1 number
---@param arg2? boolean
function CustomAnimController:MoveToTime(arg1, arg2) end

function CustomAnimController:MoveToEnd() end

function CustomAnimController:MoveToFrame() end

function CustomAnimController:MoveAllToZeroFrame() end

function CustomAnimController:SetDefaultFromCurrent() end

function CustomAnimController:SetCurrentFromDefault() end

function CustomAnimController:GetTotalTime() end

function CustomAnimController:Init() end

function CustomAnimController:InitAct() end

function CustomAnimController:InitBeforAnim() end

---@param arg1 number
---@param arg2 (fun())?
---@param arg3? boolean
function CustomAnimController:AddAction(arg1, arg2, arg3) end

function CustomAnimController:ClearAction() end

---@param arg2? boolean
---@return ActionEvent
function CustomAnimController:TriggerAction(arg2) end

---@param arg2? boolean
---@return ActionEvent
function CustomAnimController:TriggerAction_Rewind(arg2) end

function CustomAnimController:TriggerAllAction() end

function CustomAnimController:InitEffectAction() end

function CustomAnimController:ClearEffectAction() end

---@param arg1 EffectAction?
---@param arg2? boolean
function CustomAnimController:TriggerEffectAction(arg1, arg2) end

---@param arg1 EffectAction?
---@param arg2? boolean
function CustomAnimController:TriggerEffectAction_Rewind(arg1, arg2) end

---@param arg1 AnimAsset?
function CustomAnimController:SetAssetMode_SingleAsset(arg1) end

---@param arg1 string
---@param arg2 GameObject?
function CustomAnimController:SetTarget_SingleAsset(arg1, arg2) end

---@overload fun(self: CustomAnimController, arg1: AnimAsset?, arg2: GameObject?, arg3?: number, arg4?: number)
---@param arg1 string
---@param arg2 GameObject?
function CustomAnimController:SetTarget_MultiAsset(arg1, arg2) end

function CustomAnimController:ClearAssetInfos() end

function CustomAnimController:Update() end

function CustomAnimController:CopyAnim() end

function CustomAnimController:PasteAnim() end

---@return boolean
function CustomAnimController:PasteAnimValidate() end

---@class CustomMarkToEngineEvent : Behaviour, INotificationReceiver
---@field m_Handlers List<CustomMarkToEngineEvent.Handler>
CustomMarkToEngineEvent = {}

---@param arg1 string
function CustomMarkToEngineEvent:Trigger(arg1) end

---@class CustomMarkToEngineEvent.Handler
---@field key string
---@field onEvent StoredEvent
---@overload fun(): CustomMarkToEngineEvent.Handler
CustomMarkToEngineEvent.Handler = {}

---@class CustomMarker : Marker, INotification
---@field key string
---@field id string
CustomMarker = {}

---@class CustomSubAnimMark : Behaviour
---@field assetExportPath string
---@field list_curves Map<string, List<ExportItem>>
---@field pathToAnimatorNode string
CustomSubAnimMark = {}

---@class DataAsset : Object
DataAsset = {}

---@class DefaultManifestProvider : Object, IManifestProvider
---@overload fun(): DefaultManifestProvider
DefaultManifestProvider = {}

function DefaultManifestProvider:PrintAssetBundleManifest() end

---@class DefaultStartup : Component, IClientConfigListener, IServerlistListener, IUpdateListener
---@field msgInfo Component?
DefaultStartup = {}

---@class Delay : Component
---@field delayVariables List<DelayVariable>
---@field m_delayShow boolean
---@field m_startTime number
---@field m_overTime number
Delay = {}

---@class DelayVariable
---@field delayTime number
---@field value GameObject?
---@field operate boolean
---@overload fun(): DelayVariable
DelayVariable = {}

---@class DestroyOnDirectorStop : Behaviour
DestroyOnDirectorStop = {}

---@class DeviceFeatureUtil
---@field ForceSoftParticlesOn boolean
DeviceFeatureUtil = {}

---@param arg1 boolean
function DeviceFeatureUtil.EnableSoftParticles(arg1) end

---@return boolean
function DeviceFeatureUtil.SupportsSoftParticles() end

---@param arg1 boolean
function DeviceFeatureUtil.ForceCopyDepth(arg1) end

---@enum DeviceOrientation
DeviceOrientation = {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
}

---@class DeviceOrientationInputController : Behaviour
---@field defaultOrientation integer
---@field diffValue number
---@field behaviours List<RectTransformDeviceOrientationBehaviour?>
---@field orientation integer
DeviceOrientationInputController = {}

---@return boolean
---@return integer
function DeviceOrientationInputController:GetDeviceOrientation() end

---@param arg1 integer
function DeviceOrientationInputController:UpdateOrientation(arg1) end

---@param arg1 integer
function DeviceOrientationInputController:TestDeviceOrientation(arg1) end

---@return boolean
function DeviceOrientationInputController:GetIsEmulator() end

---@enum DeviceType
DeviceType = {
    Unknown = 0,
    Handheld = 1,
    Console = 2,
    Desktop = 3,
}

---@class DialogueBaseUIHandler : DataAsset
---@overload fun(): DialogueBaseUIHandler
DialogueBaseUIHandler = {}

---@param arg1 BindableObject?
function DialogueBaseUIHandler:Enter(arg1) end

---@param arg1 BindableObject?
function DialogueBaseUIHandler:OnEnter(arg1) end

---@param arg1 BindableObject?
function DialogueBaseUIHandler:OnRefresh(arg1) end

---@param arg1 BindableObject?
function DialogueBaseUIHandler:OnClose(arg1) end

---@param arg1 BindableObject?
function DialogueBaseUIHandler:Refresh(arg1) end

---@param arg1 string
---@return BindableObject?
function DialogueBaseUIHandler:CreateUIInstance(arg1) end

---@param arg1 BindableObject?
function DialogueBaseUIHandler:CloseUIInstance(arg1) end

---@param arg1 BindableObject?
---@param arg2 integer
function DialogueBaseUIHandler:Exit(arg1, arg2) end

---@class DialogueDatabase
---@field profilePath string
---@field Profile DialogueProfile?
---@field group string
---@field id string
---@field dialogue DialogueDatabase.Dialogue?
DialogueDatabase = {}

function DialogueDatabase.RefreshProfile() end

---@param arg1 string
---@return DialogueProfile?
function DialogueDatabase.Load(arg1) end

---@param arg1 string
---@param arg2 table
---@return Object?
function DialogueDatabase.LoadAsset(arg1, arg2) end

function DialogueDatabase.ThrowNotSupportedForSync() end

function DialogueDatabase.Clear() end

---@param arg1 integer
---@return DialogueDatabase.Dialogue.Step?
function DialogueDatabase.GetStep(arg1) end

---@param arg1 string
---@param arg2 Object?
---@param arg3 string
function DialogueDatabase.JsonToObject(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 Object?
---@param arg3 string
function DialogueDatabase.LoadJsonToObject(arg1, arg2, arg3) end

---@param arg1 string
---@return string
function DialogueDatabase.LoadTextString(arg1) end

---@param arg1 string
---@param arg2 string
function DialogueDatabase.LoadDialogue(arg1, arg2) end

---@param arg1 integer
---@return DialogueDatabase.NpcInfo?
function DialogueDatabase.GetNpcInfo(arg1) end

function DialogueDatabase.LoadNpcDefineJson() end

---@param arg1 integer
---@return string
function DialogueDatabase.GetNpcPicID(arg1) end

---@param arg1 integer
---@return string
function DialogueDatabase.GetNpcModel(arg1) end

function DialogueDatabase.LoadNpcResJson() end

---@class DialogueDatabase.Dialogue : Object
---@field m_Items List<DialogueDatabase.Dialogue.Step>
---@field empty boolean
---@overload fun(): DialogueDatabase.Dialogue
DialogueDatabase.Dialogue = {}

function DialogueDatabase.Dialogue:Clear() end

---@param arg1 string
---@param arg2 string
function DialogueDatabase.Dialogue:Load(arg1, arg2) end

---@param arg1 DialogueDatabase.Dialogue?
---@param arg2 integer
---@return DialogueDatabase.Dialogue.Step?
function DialogueDatabase.Dialogue.Get(arg1, arg2) end

---@param arg1 integer
---@return DialogueDatabase.Dialogue.Step?
function DialogueDatabase.Dialogue:Get(arg1) end

---@class DialogueDatabase.Dialogue.Step
---@field key_step integer
---@field plot_type integer
---@field stay_time number
---@field dialogue_content string
---@field dialog_show_person string
---@field npc_name string
---@field emotion integer
---@field npc_id integer
---@field next_id string
---@field step_title string
---@field expression integer
---@field effect_sound string
---@field option_reward string
---@field cond string
---@field id string
---@field hasSound boolean
---@field hasCond boolean
---@field isShowMainRole boolean
---@field roleID string
DialogueDatabase.Dialogue.Step = {}

---@class DialogueDatabase.NpcInfo : Object
---@field npcid integer
---@field npcname string
---@field npctitle string
---@field englishname string
---@field dubber string
---@field pic_id string
---@overload fun(): DialogueDatabase.NpcInfo
DialogueDatabase.NpcInfo = {}

---@class DialoguePlayableAsset : PlayableAsset
---@field id string
---@field step integer
---@field start number
---@field end number
---@field uiType DialoguePlayableBehaviour.UIType
---@field timeControl DialoguePlayableBehaviour.TimeControl
---@field stopControl DialoguePlayableBehaviour.StopControl
---@field stopGotoFrame integer
---@field uiKey string
---@field selectOptionClips List<string>
---@field qteList List<DialoguePlayableBehaviour.QTE>
---@field autoCloseUI boolean
---@field closeUIOnStep integer
---@field anchorPosition Vector2
---@field enableLipSyncPlay boolean
---@field enterEvent string
---@overload fun(): DialoguePlayableAsset
DialoguePlayableAsset = {}

---@class DialoguePlayableBehaviour : PlayableBehaviour
---@field id string
---@field step integer
---@field uiType DialoguePlayableBehaviour.UIType
---@field uiKey string
---@field timeControl DialoguePlayableBehaviour.TimeControl
---@field stopControl DialoguePlayableBehaviour.StopControl
---@field stopGotoFrame integer
---@field start number
---@field end number
---@field selectOptionClips List<string>
---@field anchorPosition Vector2
---@field qteList List<DialoguePlayableBehaviour.QTE>
---@field autoCloseUI boolean
---@field closeUIOnStep integer
---@field enableLipSyncPlay boolean
---@field enterEvent string
---@field stopGotoTime number
---@field duration number
---@overload fun(): DialoguePlayableBehaviour
DialoguePlayableBehaviour = {}

---@class DialoguePlayableBehaviour.QTE
---@field position Vector2
---@field type DialoguePlayableBehaviour.QTEType
---@field text string
---@field option string
---@field hasOption boolean
DialoguePlayableBehaviour.QTE = {}

---@enum DialoguePlayableBehaviour.QTEType
DialoguePlayableBehaviour.QTEType = {
    observebtn = 0,
    advancebtn = 1,
    backbtn = 2,
    centerlabel = 3,
    leftlabel = 4,
    rightlabel = 5,
    dateBtn = 6,
}

---@enum DialoguePlayableBehaviour.StopControl
DialoguePlayableBehaviour.StopControl = {
    None = 0,
    JumpEnd = 1,
    JumpFrame = 2,
    JumpToCustomEnd = 3,
}

---@enum DialoguePlayableBehaviour.TimeControl
DialoguePlayableBehaviour.TimeControl = {
    None = 0,
    Wait = 1,
    Loop = 2,
}

---@enum DialoguePlayableBehaviour.UIType
DialoguePlayableBehaviour.UIType = {
    Empty = -1,
    Default = 0,
    PlaceIntroduce = 1,
    RoleIntroduce = 2,
    CutBlack = 3,
    SelectOption = 4,
    QTE = 5,
    EffectBlack = 6,
    SimpleLoading = 7,
    EndLoading = 8,
    ScrewSelection = 9,
    Custom = 100,
    External = 101,
}

---@class DialoguePlayableExtension
DialoguePlayableExtension = {}

---@param arg1 PlayableDirector?
---@return boolean
---@return number
function DialoguePlayableExtension.QueryNextSkipDialogueTime(arg1) end

---@param arg1 PlayableDirector?
---@param arg2 integer
---@return boolean
---@return number
function DialoguePlayableExtension.QueryDialogueTimeByStep(arg1, arg2) end

---@class DialoguePlayableMixerBehaviour : PlayableBehaviour
---@field group string
---@field id string
---@field stayOnLastClip boolean
---@field m_CurClip DialoguePlayableBehaviour?
DialoguePlayableMixerBehaviour = {}

---@class DialoguePlayableTrack : TrackAsset
---@field group string
---@field stayOnLastClip boolean
---@overload fun(): DialoguePlayableTrack
DialoguePlayableTrack = {}

---@class DialogueProfile : DataAsset
---@field kDefaultDialoguePath string
---@field npcProfile DialogueProfile.NpcProfile
---@field lipSyncAssetRootPath string
---@field m_DialogueGroups List<DialogueProfile.DialogueGroup>
---@field parentRuntimeKey string
---@field parentRuntimePath string
---@field m_Items List<DialogueProfile.UIItem>
---@field m_RoleDefines List<DialogueProfile.RoleDefine>
---@field sourceAudioPath string
---@field expressAnimations List<DialogueProfile.ExpressAnimation>
---@overload fun(): DialogueProfile
DialogueProfile = {}

---@param arg1 string
---@return string
function DialogueProfile:GetDialoguePath(arg1) end

---@param arg1 integer
---@return boolean
---@return string
function DialogueProfile:GetExpressAnimation(arg1) end

---@param arg1 string
---@return string
function DialogueProfile:GetRoleRTPrefabPath(arg1) end

---@param arg1 string
---@return string
function DialogueProfile:GetRoleSimulatePrefabPath(arg1) end

---@param arg1 DialogueProfile?
---@param arg2 DialoguePlayableBehaviour.UIType
---@param arg3 string
---@return string
---@return DialogueBaseUIHandler?
function DialogueProfile.GetPathAndHandler(arg1, arg2, arg3) end

---@param arg1 string
---@return string
function DialogueProfile:GetSourceAudioAssetPath(arg1) end

---@param arg1 DialoguePlayableBehaviour.UIType
---@param arg2 string
---@return string
---@return DialogueBaseUIHandler?
function DialogueProfile:GetPathAndHandler(arg1, arg2) end

---@class DialogueProfile.DialogueGroup
---@field desc string
---@field group string
---@field path string
DialogueProfile.DialogueGroup = {}

---@class DialogueProfile.ExpressAnimation
---@field desc string
---@field id integer
---@field animation string
DialogueProfile.ExpressAnimation = {}

---@class DialogueProfile.NpcProfile
---@field resFile string
---@field defineFile string
---@field iconAssetPath string
DialogueProfile.NpcProfile = {}

---@class DialogueProfile.RoleDefine
---@field roleID string
---@field roleRTPrefabPath string
---@field simulatePrefabPath string
DialogueProfile.RoleDefine = {}

---@class DialogueProfile.UIItem
---@field desc string
---@field type DialoguePlayableBehaviour.UIType
---@field key string
---@field path string
---@field handler DialogueBaseUIHandler?
---@field isDefault boolean
DialogueProfile.UIItem = {}

---@class DialogueSelectOptionAsset : PlayableAsset
---@field key string
---@field gotoTimeFrame integer
---@field start number
---@field end number
---@overload fun(): DialogueSelectOptionAsset
DialogueSelectOptionAsset = {}

---@class DialogueSelectOptionBehaviour : PlayableBehaviour
---@field key string
---@field start number
---@field end number
---@field gotoTimeFrame integer
---@field gotoTime number
---@overload fun(): DialogueSelectOptionBehaviour
DialogueSelectOptionBehaviour = {}

---@class DialogueSelectOptionMixerBehaviour : PlayableBehaviour
DialogueSelectOptionMixerBehaviour = {}

---@class DialogueSelectOptionTrack : TrackAsset
---@overload fun(): DialogueSelectOptionTrack
DialogueSelectOptionTrack = {}

---@class DialogueUIHandleQTE : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandleQTE
DialogueUIHandleQTE = {}

---@class DialogueUIHandlerCustomPhone : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerCustomPhone
DialogueUIHandlerCustomPhone = {}

---@class DialogueUIHandlerCustomScript : DialogueBaseUIHandler
---@field m_EnterAction (fun(arg1: BindableObject?))?
---@field m_ExitAction (fun(arg1: BindableObject?, arg2: integer))?
DialogueUIHandlerCustomScript = {}

---@param arg1 (fun(arg1: BindableObject?))?
---@param arg2 (fun(arg1: BindableObject?, arg2: integer))?
---@return DialogueUIHandlerCustomScript?
function DialogueUIHandlerCustomScript.Create(arg1, arg2) end

---@class DialogueUIHandlerCustomTalkPhone : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerCustomTalkPhone
DialogueUIHandlerCustomTalkPhone = {}

---@class DialogueUIHandlerCutBlack : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerCutBlack
DialogueUIHandlerCutBlack = {}

---@class DialogueUIHandlerDefault : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerDefault
DialogueUIHandlerDefault = {}

---@param arg1 BindableObject?
---@param arg2 integer
function DialogueUIHandlerDefault:RefreshEmotion(arg1, arg2) end

---@param arg1 DialogueUIHandlerDefault?
---@param arg2 BindableObject?
---@param arg3 DialogueDatabase.Dialogue.Step
function DialogueUIHandlerDefault.RefreshActive(arg1, arg2, arg3) end

---@param arg1 BindableObject?
function DialogueUIHandlerDefault:TryTriggerEnterEvent(arg1) end

---@param arg1 BindableObject?
---@param arg2 DialogueDatabase.Dialogue.Step
function DialogueUIHandlerDefault:RefreshActive(arg1, arg2) end

---@class DialogueUIHandlerEffectBlack : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerEffectBlack
DialogueUIHandlerEffectBlack = {}

---@class DialogueUIHandlerEndLoading : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerEndLoading
DialogueUIHandlerEndLoading = {}

---@class DialogueUIHandlerExternal : DialogueBaseUIHandler
---@field externalShowEvent string
---@field externalCloseEvent string
---@field m_CurData BindableObject?
---@overload fun(): DialogueUIHandlerExternal
DialogueUIHandlerExternal = {}

---@param arg1 BindableObject?
function DialogueUIHandlerExternal:OnExternalCloseHandle(arg1) end

---@class DialogueUIHandlerPlaceIntroduce : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerPlaceIntroduce
DialogueUIHandlerPlaceIntroduce = {}

---@param arg1 integer
---@return string
function DialogueUIHandlerPlaceIntroduce.QueryPlaceName(arg1) end

---@class DialogueUIHandlerRoleIntroduce : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerRoleIntroduce
DialogueUIHandlerRoleIntroduce = {}

---@class DialogueUIHandlerSelectOption : DialogueBaseUIHandler
---@field enterEvent string
---@field exitEvent string
---@overload fun(): DialogueUIHandlerSelectOption
DialogueUIHandlerSelectOption = {}

---@class DialogueUIHandlerSimpleLoading : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerSimpleLoading
DialogueUIHandlerSimpleLoading = {}

---@class DialogueUIManager : Behaviour
---@field current DialogueUIManager?
---@field kOneFrameTime number
---@field customEnterAction (fun(arg1: string, arg2: integer, arg3: integer, arg4: BindableObject?))?
---@field customRefreshAction (fun(arg1: string, arg2: integer, arg3: integer, arg4: BindableObject?, arg5: integer, arg6: integer))?
---@field customExitAction (fun(arg1: string, arg2: integer, arg3: integer, arg4: BindableObject?))?
---@field customZOrderFunc (fun(): integer)?
---@field customOptionCondAction (fun(arg1: string, arg2: integer, arg3: string, arg4: string, arg5: BindableObject?))?
---@field customOptionSelectAction (fun(arg1: string, arg2: integer, arg3: integer, arg4: string))?
---@field roleName string
---@field roleID string
---@field roleRTPosition Vector3
---@field defaultUIHandler DialogueBaseUIHandler?
---@field hasStarted boolean
---@field m_PlayDirectorPaused boolean
---@field playDirector PlayableDirector?
---@field playInstance DialogueUIManager.PlayInstance?
---@field curSelectOption DialogueSelectOptionBehaviour?
---@field delayToCloseInstances List<DialogueUIManager.DelayToCloseInstance>
---@field roleInstance GameObject?
---@field roleRTInstance GameObject?
DialogueUIManager = {}

function DialogueUIManager.Clear() end

---@param arg1 string
---@param arg2 string
function DialogueUIManager.Load(arg1, arg2) end

---@param arg1 PlayableDirector?
function DialogueUIManager.Bind(arg1) end

function DialogueUIManager.BeginWait() end

function DialogueUIManager.EndWait() end

---@param arg1 BindableObject?
function DialogueUIManager.EnterTimeControl(arg1) end

---@param arg1 BindableObject?
function DialogueUIManager.UpdateTimeControl(arg1) end

---@param arg1 BindableObject?
function DialogueUIManager.ExitTimeControl(arg1) end

---@param arg1 BindableObject?
function DialogueUIManager.ExitTimeControlNotFin(arg1) end

---@param arg1 number
function DialogueUIManager.SetDirectorTime(arg1) end

---@param arg1 number
function DialogueUIManager:DoSetDirectorTime(arg1) end

---@param arg1 DialoguePlayableBehaviour?
function DialogueUIManager.EnterClip(arg1) end

---@param arg1 DialoguePlayableBehaviour?
function DialogueUIManager.ExitClip(arg1) end

---@param arg1 number
function DialogueUIManager.SimulateCurrent(arg1) end

---@param arg1 BindableObject?
---@param arg2 integer
---@param arg3 string
function DialogueUIManager.EnterSelectOption(arg1, arg2, arg3) end

function DialogueUIManager.UpdateSelectOptionTimeControl() end

---@param arg1 string
---@param arg2 integer
---@param arg3 string
---@param arg4 string
---@return boolean
---@return string
function DialogueUIManager.CheckCustomSelectOptionCond(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 string
function DialogueUIManager.InvokeCustomSelectOption(arg1, arg2, arg3, arg4) end

---@param arg1 BindableObject?
---@param arg2 integer
---@param arg3 string
function DialogueUIManager:DoEnterSelectOption(arg1, arg2, arg3) end

function DialogueUIManager:DoExitSelectOption() end

function DialogueUIManager:ClearSelectOptions() end

---@param arg1 string
---@param arg2 DialogueSelectOptionBehaviour?
function DialogueUIManager:AddSelectOption(arg1, arg2) end

---@param arg1 string
---@return DialogueSelectOptionBehaviour?
function DialogueUIManager:GetSelectOption(arg1) end

function DialogueUIManager:DoUpdateSelectOptionTimeControl() end

function DialogueUIManager:ClearDialogues() end

---@param arg1 string
---@param arg2 DialoguePlayableBehaviour?
function DialogueUIManager:AddDialgue(arg1, arg2) end

---@param arg1 string
---@return DialoguePlayableBehaviour?
function DialogueUIManager:GetDialgue(arg1) end

---@param arg1 integer
---@return string
function DialogueUIManager.GetStepAudioID(arg1) end

---@param arg1 integer
---@return number
function DialogueUIManager.GetStepStayTime(arg1) end

---@overload fun(arg1: string): Object?
---@param arg1 integer
---@return Object?
function DialogueUIManager.GetStepSourceAudioClip(arg1) end

function DialogueUIManager:StopAllAkAudioPlays() end

---@param arg1 GameObject?
function DialogueUIManager:StopLipSync(arg1) end

---@param arg1 GameObject?
---@param arg2 string
function DialogueUIManager:PlayAkAudio(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 string
function DialogueUIManager:PlayLipSync(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 BindableObject?
---@param arg5 integer
---@param arg6 integer
function DialogueUIManager.InvokeCustomRefresh(arg1, arg2, arg3, arg4, arg5, arg6) end

---@return BindableObject?
function DialogueUIManager.GetCurrentData() end

---@return BindableObject?
function DialogueUIManager:DoGetCurrentData() end

function DialogueUIManager.SetCurrentOver() end

---@return boolean
---@return integer
function DialogueUIManager.QueryCustomZOrder() end

---@param arg1 integer
function DialogueUIManager.SetCurrentZOrder(arg1) end

---@param arg1 integer
---@param arg2 GameObject?
function DialogueUIManager.SetZOrderToGameObject(arg1, arg2) end

function DialogueUIManager.ClearCustomUIHandlers() end

---@param arg1 integer
---@param arg2 (fun(arg1: BindableObject?))?
---@param arg3 (fun(arg1: BindableObject?, arg2: integer))?
function DialogueUIManager.RegisterCustomUIHandle(arg1, arg2, arg3) end

---@param arg1 integer
function DialogueUIManager.UnregisterCustomUIHandler(arg1) end

function DialogueUIManager.ClearRoles() end

---@return BindableObject?
function DialogueUIManager:GetRoleRTInstanceData() end

---@param arg1 integer
---@return string
function DialogueUIManager:GetExpressAnimation(arg1) end

---@param arg1 integer
---@return BindableObject?
function DialogueUIManager:PlayRoleRTExpress(arg1) end

---@return BindableObject?
function DialogueUIManager:CreateRoleRTInstance() end

function DialogueUIManager:CloseRoleRTInstance() end

function DialogueUIManager:DeleteRoleRTInstance() end

---@param arg1 string
---@param arg2 GameObject?
function DialogueUIManager:SetRoleGameObject(arg1, arg2) end

---@param arg1 string
---@return GameObject?
function DialogueUIManager:GetRoleGameObject(arg1) end

---@param arg1 DialogueUIManager?
---@param arg2 DialogueDatabase.Dialogue.Step?
---@return GameObject?
function DialogueUIManager.GetStepRoleGameObject(arg1, arg2) end

function DialogueUIManager.ClearUIInstances() end

---@param arg1 Transform?
function DialogueUIManager.SetUIParent(arg1) end

---@param arg1 BindableObject?
---@param arg2 DialogueBaseUIHandler?
function DialogueUIManager.AddDelayToCloseInstance(arg1, arg2) end

function DialogueUIManager.ClearDelayToClose() end

---@param arg1 BindableObject?
---@param arg2 DialogueBaseUIHandler?
function DialogueUIManager.CloseUIInstance(arg1, arg2) end

---@param arg1 integer
function DialogueUIManager.RefreshDelayToCloseOnEnter(arg1) end

---@param arg1 string
---@return GameObject?
function DialogueUIManager.GetUIInstance(arg1) end

---@param arg1 string
---@return GameObject?
function DialogueUIManager:DoGetUIInstance(arg1) end

---@param arg1 string
---@return GameObject?
function DialogueUIManager:GetUIPrefab(arg1) end

---@param arg1 DialogueDatabase.Dialogue.Step?
---@return GameObject?
function DialogueUIManager:GetStepRoleGameObject(arg1) end

---@class DialogueUIManager.DelayToCloseInstance
---@field waitCloseStep integer
---@field data BindableObject?
---@field handler DialogueBaseUIHandler?
DialogueUIManager.DelayToCloseInstance = {}

---@class DialogueUIManager.PlayInstance : Object
---@field handler DialogueBaseUIHandler?
---@field data BindableObject?
---@field isNull boolean
DialogueUIManager.PlayInstance = {}

function DialogueUIManager.PlayInstance:Clear() end

---@class DirectorControlPlayable : PlayableBehaviour
---@field director PlayableDirector?
DirectorControlPlayable = {}

---@param arg1 PlayableGraph?
---@param arg2 PlayableDirector?
---@return userdata
function DirectorControlPlayable.Create(arg1, arg2) end

---@enum DirectorUpdateMode
DirectorUpdateMode = {
    GameTime = 0,
    UnscaledGameTime = 1,
    Manual = 2,
}

---@enum DirectorWrapMode
DirectorWrapMode = {
    Hold = 0,
    Loop = 1,
    None = 2,
}

---@class DollyCartPlayableAsset : PlayableAsset
---@field pathRef ExposedReference
---@field pathRuntimeKey string
---@field pathUseGlobal boolean
---@field controlAngle boolean
---@field curve AnimationCurve
---@overload fun(): DollyCartPlayableAsset
DollyCartPlayableAsset = {}

---@class DollyCartPlayableBehaviour : PlayableBehaviour
---@field path PathBase?
---@field pathRuntimeKey string
---@field controlAngle boolean
---@field curve AnimationCurve
DollyCartPlayableBehaviour = {}

---@enum DownloadEvent
DownloadEvent = {
    DownloadStart = 0,
    DownloadRetry = 1,
    DownloadFailed = 2,
}

---@class DownloadHandler : Object
---@field rateLimitKB integer
---@field isDone boolean
---@field error string
DownloadHandler = {}

---@class DownloadHandlerAssetBundle : DownloadHandler
---@field bundleName string
---@field hash Hash128
---@field fromCache boolean
---@field assetBundle AssetBundle?
DownloadHandlerAssetBundle = {}

---@class DownloadHandlerBuffer : DownloadHandler
---@field data string
---@field text string
---@overload fun(): DownloadHandlerBuffer
DownloadHandlerBuffer = {}

---@class DownloadHandlerFile : DownloadHandler
---@field path string
---@field removeFileOnAbort boolean
---@overload fun(arg1: string): DownloadHandlerFile
DownloadHandlerFile = {}

---@class DownloadHandlerScript : DownloadHandler
---@field bufferSize integer
---@field receiveData (fun(arg1: string, arg2: integer): boolean)?
---@field receiveContentLength (fun(arg1: integer))?
---@field completeContent (fun())?
---@overload fun(): DownloadHandlerScript
---@overload fun(arg1: integer): DownloadHandlerScript
DownloadHandlerScript = {}

---@class DramaMultiCameraMgr : Behaviour
---@field width integer
---@field height integer
---@field cameras List<Camera?>
---@field rawImages List<RawImage?>
DramaMultiCameraMgr = {}

function DramaMultiCameraMgr:InitData() end

function DramaMultiCameraMgr:ClearData() end

---@return RenderTexture?
function DramaMultiCameraMgr:createRenderTexture() end

---@class Dropdown : Selectable, IPointerClickHandler, ISubmitHandler, ICancelHandler
---@field template RectTransform?
---@field captionText Text?
---@field captionImage Image?
---@field itemText Text?
---@field itemImage Image?
---@field options List<Dropdown.OptionData>
---@field value integer
---@field alphaFadeSpeed number
---@field onValueChanged Event<fun(arg1: integer)>
---@field IsExpanded boolean
Dropdown = {}

---@param arg1 integer
function Dropdown:SetValueWithoutNotify(arg1) end

---@param arg1 List<Dropdown.OptionData>
function Dropdown:AddOptions(arg1) end

function Dropdown:ClearOptions() end

function Dropdown:RefreshShownValue() end

function Dropdown:Show() end

function Dropdown:Hide() end

---@param arg1 PointerEventData?
function Dropdown:OnPointerClick(arg1) end

---@param arg1 BaseEventData?
function Dropdown:OnSubmit(arg1) end

---@param arg1 BaseEventData?
function Dropdown:OnCancel(arg1) end

---@class Dropdown.OptionData
---@field text string
---@field image Sprite?
---@overload fun(): Dropdown.OptionData
---@overload fun(arg1: string): Dropdown.OptionData
---@overload fun(arg1: Sprite?): Dropdown.OptionData
---@overload fun(arg1: string, arg2: Sprite?): Dropdown.OptionData
Dropdown.OptionData = {}

---@class DropdownItem : UIBehaviour, IPointerEnterHandler, ICancelHandler
---@field text Text?
---@field image Image?
---@field rectTransform RectTransform?
---@field toggle Toggle?
DropdownItem = {}

---@param arg1 PointerEventData?
function DropdownItem:OnPointerEnter(arg1) end

---@param arg1 BaseEventData?
function DropdownItem:OnCancel(arg1) end

---@class DynamicFontTextureRebuildTracker : Behaviour
---@field disableRebuilt boolean
DynamicFontTextureRebuildTracker = {}

---@enum Ease
Ease = {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
}

---@class Easing
Easing = {}

---@param arg1 Ease
---@param arg2 number
---@param arg3? number
---@param arg4? number
---@return number
function Easing.Evaluate(arg1, arg2, arg3, arg4) end

---@class EdgePanControl
EdgePanControl = {}

function EdgePanControl.Initialize() end

---@param arg1 (fun(arg1: integer))?
function EdgePanControl.RegCallback(arg1) end

function EdgePanControl.UnregCallback() end

---@class EdgePanControl.AndroidProxy : EdgePanControl.IProxy
---@field m_handler HotKey?
EdgePanControl.AndroidProxy = {}

---@class EdgePanControl.IProxy
EdgePanControl.IProxy = {}

---@param arg1 (fun(arg1: integer))?
function EdgePanControl.IProxy:RegCb(arg1) end

function EdgePanControl.IProxy:UnregCb() end

---@param arg1 integer
function EdgePanControl.IProxy:SetMode(arg1) end

---@class EffectAction : EffectActionBase
---@field loadLowEffect boolean
---@field op LoadAssetOperation?
EffectAction = {}

---@class EffectActionBase : Object
---@field info AnimEffectInfo
---@field delayTime number
---@field triggered boolean
---@field tweenGroup TweenGroup?
---@field effectObj GameObject?
---@field parent Transform?
---@field effectLength number
EffectActionBase = {}

---@param arg1 boolean
function EffectActionBase:Play(arg1) end

---@param arg1 number
---@param arg2? boolean
function EffectActionBase:Rewind(arg1, arg2) end

function EffectActionBase:Reset() end

---@return number
function EffectActionBase:GetCurGoingTime() end

function EffectActionBase:MoveToBegin() end

function EffectActionBase:MoveToEnd() end

function EffectActionBase:Pause() end

function EffectActionBase:Resume() end

function EffectActionBase:Destory() end

---@return number
function EffectActionBase:EffectLength() end

---@enum EffectQuality
EffectQuality = {
    Low = 0,
    Midium = 1,
    High = 2,
}

---@class EmbedGameObjectAsset : PlayableAsset
---@field playType EmbedGameObjectBehaviour.PlayType
---@field waitEvent EmbedGameObjectBehaviour.WaitEvent
---@field playEventKey string
---@field prefabPath string
---@field gameObjectRef ExposedReference
---@field waitEventKey string
---@field start number
---@field end number
---@overload fun(): EmbedGameObjectAsset
EmbedGameObjectAsset = {}

---@class EmbedGameObjectBehaviour : PlayableBehaviour
---@field playType EmbedGameObjectBehaviour.PlayType
---@field waitEvent EmbedGameObjectBehaviour.WaitEvent
---@field waitEventKey string
---@field prefabPath string
---@field gameObject GameObject?
---@field start number
---@field end number
---@field playEventKey string
---@field isPlaying boolean
---@field hasPlayed boolean
EmbedGameObjectBehaviour = {}

---@param arg1 BindableObject?
function EmbedGameObjectBehaviour:Play(arg1) end

---@param arg1 BindableObject?
function EmbedGameObjectBehaviour:Create(arg1) end

---@param arg1 BindableObject?
function EmbedGameObjectBehaviour:Active(arg1) end

function EmbedGameObjectBehaviour:Stop() end

function EmbedGameObjectBehaviour:Delete() end

function EmbedGameObjectBehaviour:Deactive() end

function EmbedGameObjectBehaviour:RaisePlayEvent() end

---@enum EmbedGameObjectBehaviour.PlayType
EmbedGameObjectBehaviour.PlayType = {
    Create = 0,
    Active = 1,
}

---@enum EmbedGameObjectBehaviour.WaitEvent
EmbedGameObjectBehaviour.WaitEvent = {
    Active = 0,
    TriggerEvent = 1,
}

---@class EmbedGameObjectMixerBehaviour : PlayableBehaviour
EmbedGameObjectMixerBehaviour = {}

---@class EmbedGameObjectTrack : TrackAsset
EmbedGameObjectTrack = {}

function EmbedGameObjectTrack.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function EmbedGameObjectTrack.OnBindEmbedGameObjectTrack(arg1, arg2, arg3, arg4) end

---@enum EndAction
EndAction = {
    DESTORY = 0,
    HIDE = 1,
    NONE = 2,
}

---@class EnumLabelAttribute : Object
EnumLabelAttribute = {}

---@class ErrorLogDialog : Behaviour
---@field errorlogStr string
---@field stringLogList List<string>
---@field dialogState ErrorLogDialog.DialogState
---@field maxCacheLog integer
---@field luaTrackAction (fun(): string)?
---@field luaFileNameAction (fun(): string)?
---@field luaExtContentAction (fun(): string)?
---@field luaUploadAction (fun(arg1: string))?
---@field startPos Vector2
---@field server_url string
---@field contacts userdata
ErrorLogDialog = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return string
function ErrorLogDialog.SearchStr(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return string
function ErrorLogDialog.MidStrEx_New(arg1, arg2, arg3) end

function ErrorLogDialog:Upload() end

---@enum ErrorLogDialog.DialogState
ErrorLogDialog.DialogState = {
    HIDE = 0,
    TIP = 1,
    DETAIL = 2,
}

---@enum EvaluationType
EvaluationType = {
    Evaluate = 0,
    Playback = 1,
}

---@class EventBaseAction : DataAsset
---@field id integer
EventBaseAction = {}

---@param arg1 BindableObject?
function EventBaseAction:Execute(arg1) end

---@class EventBaseBehaviour : PlayableBehaviour
---@field key string
---@field emitOnce boolean
---@field start number
---@field end number
---@field hasPlayed boolean
---@field isValid boolean
EventBaseBehaviour = {}

function EventBaseBehaviour:PlayEvent() end

---@class EventBaseCondition : DataAsset
---@field id integer
EventBaseCondition = {}

---@param arg1 BindableObject?
---@return boolean
function EventBaseCondition:Check(arg1) end

---@class EventClipAsset : PlayableAsset
EventClipAsset = {}

---@class EventConstantAsset : EventClipAsset
---@field template EventConstantBehaviour?
---@overload fun(): EventConstantAsset
EventConstantAsset = {}

---@class EventConstantBehaviour : EventBaseBehaviour
---@field stringItems List<EventConstantBehaviour.StringItem>
---@field intItems List<EventConstantBehaviour.IntItem>
---@field floatItems List<EventConstantBehaviour.FloatItem>
---@field boolItems List<EventConstantBehaviour.BoolItem>
---@overload fun(): EventConstantBehaviour
EventConstantBehaviour = {}

---@param arg1 BindableObject?
function EventConstantBehaviour:SetArgs(arg1) end

---@class EventConstantBehaviour.BoolItem
---@field key string
---@field value boolean
---@field isValid boolean
EventConstantBehaviour.BoolItem = {}

---@class EventConstantBehaviour.FloatItem
---@field key string
---@field value number
---@field isValid boolean
EventConstantBehaviour.FloatItem = {}

---@class EventConstantBehaviour.IntItem
---@field key string
---@field value integer
---@field isValid boolean
EventConstantBehaviour.IntItem = {}

---@class EventConstantBehaviour.StringItem
---@field key string
---@field value string
---@field isValid boolean
EventConstantBehaviour.StringItem = {}

---@class EventControlTimelineAsset : PlayableAsset
---@field startEvent string
---@field stopAllEvent string
---@field events List<EventControlTimelineAsset.Event>
---@overload fun(): EventControlTimelineAsset
EventControlTimelineAsset = {}

---@class EventControlTimelineAsset.Event
---@field desc string
---@field eventKey string
---@field directorRef ExposedReference
---@field stopEvent string
EventControlTimelineAsset.Event = {}

---@class EventControlTimelineBehaviour : PlayableBehaviour
---@field startEvent string
---@field stopAllEvent string
---@field m_PlayableIDs List<integer>
EventControlTimelineBehaviour = {}

---@param arg1 string
---@param arg2 PlayableDirector?
---@param arg3 string
function EventControlTimelineBehaviour:AddDirector(arg1, arg2, arg3) end

---@param arg1 string
---@return PlayableDirector?
function EventControlTimelineBehaviour:GetDirector(arg1) end

---@param arg1 string
function EventControlTimelineBehaviour:Play(arg1) end

function EventControlTimelineBehaviour:StopAll() end

---@class EventControlTimelineTrack : TrackAsset
EventControlTimelineTrack = {}

---@class EventHandleManager : Behaviour
---@field current EventHandleManager?
---@field instanceCount integer
EventHandleManager = {}

---@param arg1 string
---@param arg2 (fun(arg1: string, arg2: BindableObject?))?
function EventHandleManager.RegisterConditionHandle(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: string, arg2: BindableObject?))?
function EventHandleManager.RegisterActionHandle(arg1, arg2) end

function EventHandleManager:Clear() end

---@param arg1 GameObject?
function EventHandleManager:DeleteInstance(arg1) end

---@param arg1 GameObject?
---@param arg2 EventHandleRule?
function EventHandleManager:EnableRule(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 EventHandleRule?
function EventHandleManager:DisableRule(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 boolean
---@return EventHandleManager.Instance?
function EventHandleManager:GetInstance(arg1, arg2) end

---@param arg1 GameObject?
---@return BindableObject?
function EventHandleManager:GetInstanceContext(arg1) end

---@class EventHandleManager.Instance
---@field target GameObject?
---@field context BindableObject?
---@field rules List<EventHandleRule?>
EventHandleManager.Instance = {}

---@class EventHandleRule : DataAsset
---@field m_Rules List<EventHandleRule.Rule>
---@field m_Conditions List<EventBaseCondition?>
---@field m_Actions List<EventBaseAction?>
---@overload fun(): EventHandleRule
EventHandleRule = {}

---@enum EventHandleRule.Compare
EventHandleRule.Compare = {
    And = 0,
    Or = 1,
}

---@class EventHandleRule.Condition
---@field condition EventBaseCondition?
---@field convert boolean
---@field compare EventHandleRule.Compare
EventHandleRule.Condition = {}

---@class EventHandleRule.Rule
---@field desc string
---@field conditions List<EventHandleRule.Condition>
---@field actions List<EventBaseAction?>
EventHandleRule.Rule = {}

---@class EventHandleRuleBinder : Behaviour
---@field rule EventHandleRule?
EventHandleRuleBinder = {}

---@class EventPlayAsset : EventClipAsset
---@field template EventPlayableBehaviour?
---@overload fun(): EventPlayAsset
EventPlayAsset = {}

---@class EventPlayHandler : Behaviour
---@field eventKey string
---@field onEvent StoredEvent
EventPlayHandler = {}

---@class EventPlayManager : Behaviour
---@field current EventPlayManager?
---@field requests List<EventPlayManager.Request?>
EventPlayManager = {}

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?))?
function EventPlayManager.Register(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?))?
function EventPlayManager.Unregister(arg1, arg2) end

---@overload fun(arg1: string, arg2: boolean)
---@overload fun(arg1: string, arg2: number)
---@overload fun(arg1: string, arg2: GameObject?)
---@overload fun(arg1: string, arg2: string)
---@overload fun(arg1: string, arg2: integer, arg3: string)
---@overload fun(arg1: string, arg2: integer, arg3: integer)
---@overload fun(arg1: string, arg2: GameObject?, arg3: BindableObject?)
---@overload fun(arg1: string, arg2: BindableObject?, arg3?: boolean)
---@param arg1 string
---@param arg2 integer
function EventPlayManager.Raise(arg1, arg2) end

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?))?
function EventPlayManager.RaiseNewCustom(arg1, arg2) end

function EventPlayManager.Clear() end

---@class EventPlayManager.Request : Object
---@field cancel boolean
---@field key string
---@field args BindableObject?
---@field deleteArgs boolean
EventPlayManager.Request = {}

---@return EventPlayManager.Request?
function EventPlayManager.Request.New() end

function EventPlayManager.Request:Delete() end

---@class EventPlayTimelineExtension
EventPlayTimelineExtension = {}

function EventPlayTimelineExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function EventPlayTimelineExtension.OnBindEventPlayableTrack(arg1, arg2, arg3, arg4) end

---@class EventPlayTrigger : Behaviour
---@field eventKey string
---@field dataProvider GameObject?
---@field triggerType EventPlayTrigger.TriggerType
EventPlayTrigger = {}

function EventPlayTrigger:Trigger() end

---@enum EventPlayTrigger.TriggerType
EventPlayTrigger.TriggerType = {
    Awake = 0,
    Start = 1,
    OnEnable = 2,
    OnDisable = 3,
    OnDestroy = 4,
    Manual = 5,
}

---@class EventPlayabeMixerBehavior : PlayableBehaviour
---@field resetEventKey string
EventPlayabeMixerBehavior = {}

---@class EventPlayableBehaviour : EventBaseBehaviour
EventPlayableBehaviour = {}

---@class EventPlayableTrack : TrackAsset
---@field resetEventKey string
EventPlayableTrack = {}

---@class EventSystem : UIBehaviour
---@field current EventSystem?
---@field sendNavigationEvents boolean
---@field pixelDragThreshold integer
---@field firstSelectedGameObject GameObject?
---@field currentSelectedGameObject GameObject?
---@field currentInputModule BaseInputModule?
---@field alreadySelecting boolean
---@field isFocused boolean
EventSystem = {}

---@overload fun(arg1: EventSystem?, arg2: GameObject?, arg3: BaseEventData?)
---@param arg1 EventSystem?
---@param arg2 GameObject?
function EventSystem.SetSelectedGameObject(arg1, arg2) end

---@param arg1 PointerEventData?
---@return List<RaycastResult>
function EventSystem:RaycastAll(arg1) end

---@param arg1? integer
---@return boolean
function EventSystem:IsPointerOverGameObject(arg1) end

---@param arg1 GameObject?
function EventSystem:SetSelectedGameObject(arg1) end

---@param arg1 GameObject?
---@param arg2 BaseEventData?
function EventSystem:SetSelectedGameObject(arg1, arg2) end

---@class ExceptionCollection : BaseCollection
---@field ErrorCode integer
---@field ErrorInfo string
---@field ErrorUrl string
ExceptionCollection = {}

function ExceptionCollection:Report() end

---@class ExceptionErrorCodes
---@field w001 integer
---@field server_list integer
---@field patches integer
---@field proxy_login integer
---@field create_role integer
---@field role_name integer
---@field login_histroy integer
---@field activity integer
---@field upload integer
---@field download integer
---@field socket integer
---@field age integer
---@field cloud_streaming integer
---@field device_support integer
---@field device_low integer
---@field h5_streaming integer
ExceptionErrorCodes = {}

---@class ExecuteEvents
---@field pointerEnterHandler ExecuteEvents.Handler
---@field pointerExitHandler ExecuteEvents.Handler
---@field pointerDownHandler ExecuteEvents.Handler
---@field pointerUpHandler ExecuteEvents.Handler
---@field pointerClickHandler ExecuteEvents.Handler
---@field initializePotentialDrag ExecuteEvents.Handler
---@field beginDragHandler ExecuteEvents.Handler
---@field dragHandler ExecuteEvents.Handler
---@field endDragHandler ExecuteEvents.Handler
---@field dropHandler ExecuteEvents.Handler
---@field scrollHandler ExecuteEvents.Handler
---@field updateSelectedHandler ExecuteEvents.Handler
---@field selectHandler ExecuteEvents.Handler
---@field deselectHandler ExecuteEvents.Handler
---@field submitHandler ExecuteEvents.Handler
---@field cancelHandler ExecuteEvents.Handler
---@field moveHandler ExecuteEvents.Handler
ExecuteEvents = {}

---@param arg1 GameObject?
---@param arg2 BaseEventData?
---@param arg3 ExecuteEvents.Handler
---@return boolean
function ExecuteEvents.Execute(arg1, arg2, arg3) end

---@param arg1 GameObject?
---@param arg2 BaseEventData?
---@param arg3 ExecuteEvents.Handler
---@return GameObject?
function ExecuteEvents.ExecuteHierarchy(arg1, arg2, arg3) end

---@param arg1 GameObject?
---@param arg2 ExecuteEvents.Handler
---@return GameObject?
function ExecuteEvents.GetEventHandler(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 ExecuteEvents.Handler
---@return boolean
function ExecuteEvents.CanHandleEvent(arg1, arg2) end

---@enum ExecuteEvents.Handler
ExecuteEvents.Handler = {
    pointerEnterHandler = 0,
    pointerExitHandler = 1,
    pointerDownHandler = 2,
    pointerUpHandler = 3,
    pointerClickHandler = 4,
    initializePotentialDrag = 5,
    beginDragHandler = 6,
    dragHandler = 7,
    endDragHandler = 8,
    dropHandler = 9,
    scrollHandler = 10,
    updateSelectedHandler = 11,
    selectHandler = 12,
    deselectHandler = 13,
    submitHandler = 14,
    cancelHandler = 15,
    moveHandler = 16,
}

---@class ExportCfg
---@field type AnimType
---@field canSubFirstFrame boolean
---@field defaultSubFirstFrame boolean
---@overload fun(arg1: AnimType, arg2?: boolean, arg3?: boolean): ExportCfg
ExportCfg = {}

---@class ExportConfig
---@field exportType ExportConfig.ExportType
---@field isMainScene boolean
---@field isInterior boolean
---@field artResPath string
---@field proResPath string
---@field baseScene string
---@field additionConfigs List<AdditionConfig>
---@overload fun(): ExportConfig
ExportConfig = {}

---@enum ExportConfig.ExportType
ExportConfig.ExportType = {
    scene = 0,
    objectTemplate = 1,
}

---@class ExportConfigs : DataAsset
---@field DataList List<ExportConfig>
ExportConfigs = {}

---@class ExportItem
---@field selected boolean
---@field exportName string
---@field relative boolean
---@field relative_subFirst boolean
---@field trimStartToDelay boolean
---@field type AnimType
---@field canRelative boolean
---@field gameObject GameObject?
---@field errLog string
---@field nodeExist boolean
---@overload fun(): ExportItem
ExportItem = {}

---@enum ExportWeatherType
ExportWeatherType = {
    Default = 0,
    Night = 1,
    Special = 2,
}

---@class ExposedReference
---@field exposedName string
---@field defaultValue Object?
ExposedReference = {}

---@param arg1 Object?
---@return Object?
function ExposedReference:Resolve(arg1) end

---@class ExposedReferenceValue
---@field name string
---@field value Object?
ExposedReferenceValue = {}

---@class ExtendDownloadHandler
---@field isDone boolean
ExtendDownloadHandler = {}

function ExtendDownloadHandler:Dispose() end

---@class ExtendsDownloader
---@field state ExtendsState
---@field isDone boolean
---@field ower Package?
---@field fileName string
ExtendsDownloader = {}

---@enum ExtendsState
ExtendsState = {
    Wait = 0,
    Active = 1,
    UnFinished = 2,
}

---@class ExtendsUpdater : Component, SegmentedDownloader.IListener
---@field onExtendsDownloadStart Event<fun(arg1: string)>
---@field onExtendsDownloadProgress Event<fun(arg1: string, arg2: number, arg3: integer, arg4: integer, arg5: integer)>
---@field onExtendsDownloadError Event<fun(arg1: string, arg2: SegmentedDownloader.ErrorType, arg3: integer, arg4: string)>
---@field onExtendsDownloadFinish Event<fun(arg1: string, arg2: integer)>
---@field onInitialized (fun())?
---@field concurrencyTaskCount integer
---@field downloaderCount integer
---@field isInitialized boolean
ExtendsUpdater = {}

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return ExtendsUpdater?
function ExtendsUpdater.Create(arg1, arg2, arg3) end

---@overload fun(self: ExtendsUpdater, arg1: List<Package?>)
---@overload fun(self: ExtendsUpdater, arg1: string)
---@param arg1 Package?
function ExtendsUpdater:AddDownload(arg1) end

function ExtendsUpdater:Clear() end

---@param arg1 string
---@return boolean
function ExtendsUpdater:IsDone(arg1) end

---@param arg1 boolean
---@return boolean
function ExtendsUpdater:IsAllDone(arg1) end

---@param arg1 string
---@return boolean
function ExtendsUpdater:IsDownloading(arg1) end

---@param arg1 string
---@return boolean
function ExtendsUpdater:IsStoped(arg1) end

---@param arg1 string
---@return integer
function ExtendsUpdater:GetFileSize(arg1) end

---@param arg1 string
---@return integer
function ExtendsUpdater:GetFileDownloadedSize(arg1) end

---@param arg1 string
---@return Package?
function ExtendsUpdater:GetPackage(arg1) end

---@param arg1 string
---@return boolean
function ExtendsUpdater:StopDownload(arg1) end

function ExtendsUpdater:StopAllDownload() end

---@param arg1 string
function ExtendsUpdater:ResumeDownload(arg1) end

function ExtendsUpdater:ResumeAllDownload() end

---@param arg1 List<string>
function ExtendsUpdater:SetPriorityDownload(arg1) end

---@class FPSDisplay : Component
---@field deltaTime number
FPSDisplay = {}

---@class FaultwingAgent
FaultwingAgent = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
function FaultwingAgent.ReportException(arg1, arg2, arg3) end

---@param arg1 string
function FaultwingAgent.SetUserId(arg1) end

---@param arg1 string
---@param arg2 string
function FaultwingAgent.AddSceneData(arg1, arg2) end

---@class FileUtil
---@field CONST_JPG string
FileUtil = {}

---@param arg1 string
---@return boolean
function FileUtil.HasFile(arg1) end

---@param arg1 string
---@return string
function FileUtil.ReadFile(arg1) end

---@param arg1 string
---@return string
function FileUtil.ReadText(arg1) end

---@param arg1 string
---@param arg2? integer
---@param arg3? integer
---@param arg4? TextureFormat
---@param arg5? boolean
---@return Texture2D?
function FileUtil.ReadTexture(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@return boolean
function FileUtil.WriteFileSync(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@param arg5? (fun())?
---@return boolean
function FileUtil.WriteFile(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@return boolean
function FileUtil.WriteText(arg1, arg2) end

---@param arg1 string
---@param arg2 Texture2D?
---@return boolean
function FileUtil.WriterTextureSync(arg1, arg2) end

---@param arg1 string
---@param arg2 Texture2D?
---@param arg3? (fun())?
---@return boolean
function FileUtil.WriterTexture(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@return boolean
function FileUtil.CopyFile(arg1, arg2) end

---@param arg1 string
---@return boolean
function FileUtil.DeleteFile(arg1) end

---@param arg1 string
---@return boolean
function FileUtil.HasFolder(arg1) end

---@param arg1 string
---@return boolean
function FileUtil.CreateFolder(arg1) end

---@param arg1 string
---@return boolean
function FileUtil.DelectFolder(arg1) end

---@param arg1 string
---@param arg2 boolean
---@return boolean
function FileUtil.DelectFileInFolder(arg1, arg2) end

---@param arg1 string
---@return string
function FileUtil.GetMD5(arg1) end

---@param arg1 string
---@return string
function FileUtil.GetMD5FromFile(arg1) end

---@param arg1 string
---@return number
function FileUtil.GetBytesLength(arg1) end

---@param arg1 string
---@return number
function FileUtil.GetFileLength(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@return List<string>
function FileUtil.GetFilesInFolder(arg1, arg2, arg3) end

---@return string
function FileUtil.GetCurFolderPath() end

---@enum FilterMode
FilterMode = {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
}

---@class FloatEventChannelSo : DataAsset
---@field desc string
---@field onEvent (fun(arg1: number))?
---@overload fun(): FloatEventChannelSo
FloatEventChannelSo = {}

---@class FloatExtension
FloatExtension = {}

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return number
function FloatExtension.Remap(arg1, arg2, arg3, arg4, arg5) end

---@enum FogMode
FogMode = {
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
}

---@class Font : Object
---@field textureRebuilt Event<fun(arg1: Font?)>
---@field familyName string
---@field fontSize integer
---@field ascent integer
---@field lineHeight integer
---@field dynamic boolean
---@field fallbackFonts List<Font?>
---@field fontNames List<string>
---@field texture Texture2D?
---@overload fun(): Font
Font = {}

---@param arg1 string
---@param arg2? string
---@param arg3? integer
---@return Font?
function Font.FromBytes(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? integer
---@return Font?
function Font.FromFile(arg1, arg2) end

---@overload fun(arg1: List<string>, arg2: integer): Font?
---@param arg1 string
---@param arg2 integer
---@return Font?
function Font.CreateDynamicFontFromOSFont(arg1, arg2) end

---@return List<string>
function Font.GetOSInstalledFontNames() end

---@return Font?
function Font.GetDefault() end

---@overload fun(arg1: Font?, arg2: string): boolean
---@param arg1 Font?
---@param arg2 integer
---@return boolean
function Font.HasCharacter(arg1, arg2) end

---@param arg1 string
---@param arg2? integer
---@param arg3? FontStyle
function Font:RequestCharactersInTexture(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg3? integer
---@param arg4? FontStyle
---@return boolean
---@return CharacterInfo
function Font:GetCharacterInfo(arg1, arg3, arg4) end

---@param arg1 integer
---@return boolean
function Font:HasCharacter(arg1) end

---@param arg1 string
---@return boolean
function Font:HasCharacter(arg1) end

---@enum FontStyle
FontStyle = {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
    Outline = 4,
}

---@class ForwardRendererData : ScriptableRendererData
---@field opaqueLayerMask integer
---@field transparentLayerMask integer
---@field defaultStencilState StencilState
---@field stencilReference integer
---@field shadowTransparentReceive boolean
ForwardRendererData = {}

---@class FrameData
---@field frameId integer
---@field deltaTime number
---@field weight number
---@field effectiveWeight number
---@field effectiveSpeed number
---@field evaluationType EvaluationType
---@field seekOccurred boolean
---@field timeLooped boolean
---@field timeHeld boolean
---@field effectivePlayState PlayState
---@field output PlayableOutput
FrameData = {}

---@class FullCollection : BaseCollection
---@field ModuleId string?
---@field PageId string?
---@field ButtonId string?
---@field ExtraParam string?
FullCollection = {}

function FullCollection:Report() end

---@class FurnSlot : Behaviour
---@field AreaID integer
---@field SlotType integer
---@field staticPosX boolean
---@field staticPosY boolean
---@field staticPosZ boolean
---@field PosX number
---@field PosY number
---@field PosZ number
FurnSlot = {}

---@return integer
function FurnSlot:GetAreaID() end

---@return integer
function FurnSlot:GetSlotType() end

---@param arg1 string
---@return boolean
function FurnSlot:GetStatic(arg1) end

---@param arg1 string
---@return number
function FurnSlot:GetPos(arg1) end

function FurnSlot:aaa() end

---@class GUI
---@field drawing Event<fun()>
---@field eventType GUIEventType
---@field mousePosition Vector2
---@field skin GUISkin?
---@field color Color
---@field enabled boolean
---@field changed boolean
---@field targetTexture RenderTexture?
---@field screenSize Vector2
---@field keyboardControl integer
GUI = {}

---@param arg1 Rect
---@param arg2 string
---@param arg3? GUIStyle?
function GUI.Label(arg1, arg2, arg3) end

---@param arg1 Rect
---@param arg2 string
---@param arg3? GUIStyle?
function GUI.Box(arg1, arg2, arg3) end

---@param arg1 Rect
---@param arg2 Texture?
---@param arg3? Color
function GUI.DrawTexture(arg1, arg2, arg3) end

---@param arg1 Rect
---@param arg2 string
---@param arg3? GUIStyle?
---@return boolean
function GUI.Button(arg1, arg2, arg3) end

---@param arg1 Rect
---@param arg2 boolean
---@param arg3 string
---@param arg4? GUIStyle?
---@return boolean
function GUI.Toggle(arg1, arg2, arg3, arg4) end

---@param arg1 Rect
---@param arg2 string
---@param arg3? integer
---@param arg4? GUIStyle?
---@return string
function GUI.TextField(arg1, arg2, arg3, arg4) end

---@param arg1 Rect
---@param arg2 string
---@param arg3? integer
---@param arg4? GUIStyle?
---@return string
function GUI.TextArea(arg1, arg2, arg3, arg4) end

---@param arg1 Rect
---@param arg2 Vector2
---@param arg3 Rect
---@param arg4? GUIStyle?
---@return Vector2
function GUI.BeginScrollView(arg1, arg2, arg3, arg4) end

function GUI.EndScrollView() end

---@param arg1 Rect
function GUI.BeginGroup(arg1) end

function GUI.EndGroup() end

---@enum GUIEventType
GUIEventType = {
    Layout = 0,
    Repaint = 1,
}

---@class GUILayout
GUILayout = {}

---@param arg1 string
---@param arg2? GUIStyle?
---@param arg3? List<GUILayoutOption>
function GUILayout.Label(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? GUIStyle?
---@param arg3? List<GUILayoutOption>
function GUILayout.Box(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? GUIStyle?
---@param arg3? List<GUILayoutOption>
---@return boolean
function GUILayout.Button(arg1, arg2, arg3) end

---@param arg1 boolean
---@param arg2 string
---@param arg3? GUIStyle?
---@param arg4? List<GUILayoutOption>
---@return boolean
function GUILayout.Toggle(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? integer
---@param arg3? GUIStyle?
---@param arg4? List<GUILayoutOption>
---@return string
function GUILayout.TextField(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? integer
---@param arg3? GUIStyle?
---@param arg4? List<GUILayoutOption>
---@return string
function GUILayout.TextArea(arg1, arg2, arg3, arg4) end

---@param arg1 number
function GUILayout.Space(arg1) end

function GUILayout.FlexibleSpace() end

---@param arg1? GUIStyle?
---@param arg2? List<GUILayoutOption>
function GUILayout.BeginHorizontal(arg1, arg2) end

function GUILayout.EndHorizontal() end

---@param arg1? GUIStyle?
---@param arg2? List<GUILayoutOption>
function GUILayout.BeginVertical(arg1, arg2) end

function GUILayout.EndVertical() end

---@param arg1 Vector2
---@param arg2? GUIStyle?
---@param arg3? List<GUILayoutOption>
---@return Vector2
function GUILayout.BeginScrollView(arg1, arg2, arg3) end

function GUILayout.EndScrollView() end

---@param arg1 Rect
---@param arg2? GUIStyle?
function GUILayout.BeginArea(arg1, arg2) end

function GUILayout.EndArea() end

---@param arg1 number
---@return GUILayoutOption
function GUILayout.Width(arg1) end

---@param arg1 number
---@return GUILayoutOption
function GUILayout.Height(arg1) end

---@param arg1 number
---@return GUILayoutOption
function GUILayout.MinWidth(arg1) end

---@param arg1 number
---@return GUILayoutOption
function GUILayout.MaxWidth(arg1) end

---@param arg1 number
---@return GUILayoutOption
function GUILayout.MinHeight(arg1) end

---@param arg1 number
---@return GUILayoutOption
function GUILayout.MaxHeight(arg1) end

---@param arg1 boolean
---@return GUILayoutOption
function GUILayout.ExpandWidth(arg1) end

---@param arg1 boolean
---@return GUILayoutOption
function GUILayout.ExpandHeight(arg1) end

---@class GUILayoutOption
---@field kind GUILayoutOption.Kind
---@field value number
GUILayoutOption = {}

---@enum GUILayoutOption.Kind
GUILayoutOption.Kind = {
    Width = 0,
    Height = 1,
    MinWidth = 2,
    MaxWidth = 3,
    MinHeight = 4,
    MaxHeight = 5,
    ExpandWidth = 6,
    ExpandHeight = 7,
}

---@class GUISkin : Object
---@field font Font?
---@field fontSize integer
---@field box GUIStyle?
---@field label GUIStyle?
---@field button GUIStyle?
---@field toggle GUIStyle?
---@field textField GUIStyle?
---@field textArea GUIStyle?
---@field scrollView GUIStyle?
---@field verticalScrollbarThumb GUIStyle?
---@overload fun(): GUISkin
GUISkin = {}

---@class GUIStyle : Object
---@field name string
---@field normal GUIStyleState?
---@field hover GUIStyleState?
---@field active GUIStyleState?
---@field focused GUIStyleState?
---@field onNormal GUIStyleState?
---@field border RectOffset?
---@field padding RectOffset?
---@field margin RectOffset?
---@field font Font?
---@field fontSize integer
---@field fontStyle FontStyle
---@field alignment TextAnchor
---@field wordWrap boolean
---@field richText boolean
---@field fixedWidth number
---@field fixedHeight number
---@field stretchWidth boolean
---@field stretchHeight boolean
---@overload fun(): GUIStyle
---@overload fun(arg1: GUIStyle?): GUIStyle
GUIStyle = {}

---@param arg1 string
---@return Vector2
function GUIStyle:CalcSize(arg1) end

---@param arg1 string
---@param arg2 number
---@return number
function GUIStyle:CalcHeight(arg1, arg2) end

---@class GUIStyleState : Object
---@field background Texture2D?
---@field textColor Color
---@overload fun(): GUIStyleState
GUIStyleState = {}

---@class GUIUtility
---@field systemCopyBuffer string
GUIUtility = {}

---@class GameBaseCollection : BaseCollection
GameBaseCollection = {}

---@param arg1 integer
---@param arg2 string
function GameBaseCollection:Report(arg1, arg2) end

---@class GameLuaExtension
GameLuaExtension = {}

---@param arg1 GameObject?
---@param arg2 boolean
function GameLuaExtension.ActiveTrans(arg1, arg2) end

---@param arg1 Camera?
---@param arg2 integer
---@param arg3 boolean
---@param arg4 integer
function GameLuaExtension.SetCameraCullingMask(arg1, arg2, arg3, arg4) end

---@param arg1 Camera?
---@param arg2 integer
---@param arg3 boolean
function GameLuaExtension.SingleMaskSwitch(arg1, arg2, arg3) end

---@param arg1 AnimatorOverrideController?
---@param arg2 string
---@return AnimationClip?
function GameLuaExtension.LuaIndexGet(arg1, arg2) end

---@param arg1 AnimatorOverrideController?
---@param arg2 string
---@param arg3 AnimationClip?
function GameLuaExtension.LuaIndexSet(arg1, arg2, arg3) end

---@class GameObject : Object
---@field transform Transform?
---@field scene Scene?
---@field layer integer
---@field tag string
---@field activeSelf boolean
---@field activeInHierarchy boolean
---@overload fun(arg1?: string, arg2: Scene?): GameObject
GameObject = {}

---@param arg1 boolean
function GameObject:SetActive(arg1) end

---@param arg1 GameObject?
---@param arg2 table
---@return Component?
function GameObject.AddComponent(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 table
---@return Component?
function GameObject.GetComponent(arg1, arg2) end

---@param arg1 string
---@return boolean
function GameObject:CompareTag(arg1) end

---@param arg1 string
---@param arg2? boolean
function GameObject:SendMessage(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean
function GameObject:BroadcastMessage(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean
function GameObject:SendMessageUpwards(arg1, arg2) end

---@param arg1 string
---@return GameObject?
function GameObject.Find(arg1) end

---@param arg1 string
---@return GameObject?
function GameObject.FindWithTag(arg1) end

---@param arg1 string
---@return List<GameObject?>
function GameObject.FindGameObjectsWithTag(arg1) end

---@param arg1 boolean
function GameObject:ActiveTrans(arg1) end

---@param arg1 table
---@return Component?
function GameObject:AddComponent(arg1) end

---@param arg1 table
---@return Component?
function GameObject:GetComponent(arg1) end

---@param arg1 table
---@return Component?
function GameObject:GetOrAddComponent(arg1) end

function GameObject:DestroyMe() end

function GameObject:DestroyNow() end

---@param arg1 string
---@return GameObject?
function GameObject:Name(arg1) end

---@return GameObject?
function GameObject:DontDestroy() end

---@param arg1 integer
---@return GameObject?
function GameObject:Layer(arg1) end

---@return GameObject?
function GameObject:ReversalActive() end

---@param arg1 boolean
---@return GameObject?
function GameObject:Active(arg1) end

---@return GameObject?
---@return GameObject?
function GameObject:OutGameObject() end

---@param arg1 Vector3
---@return GameObject?
function GameObject:SetPosition(arg1) end

---@param arg1 Vector3
---@return GameObject?
function GameObject:SetLocalPosition(arg1) end

---@param arg1 Quaternion
---@return GameObject?
function GameObject:SetRotation(arg1) end

---@param arg1 Vector3
---@return GameObject?
function GameObject:SetLocalEulerAngles(arg1) end

---@param arg1 number
---@return GameObject?
function GameObject:SetLocalScale(arg1) end

---@param arg1 GameObject?
---@return GameObject?
function GameObject:SetParent(arg1) end

---@param arg1 Transform?
---@return GameObject?
function GameObject:SetParent(arg1) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? boolean
---@return GameObject?
function GameObject:DoMove(arg1, arg2, arg3) end

---@return GameObject?
---@return RectTransform?
function GameObject:OutRectTransform() end

---@return RectTransform?
function GameObject:GetRectTransform() end

---@param arg1 Vector2
---@return GameObject?
function GameObject:SetUISizeDelta(arg1) end

---@param arg1 Vector2
---@return GameObject?
function GameObject:SetUIAnchoredPosition(arg1) end

---@class GameObjectActiveAsset : PlayableAsset
---@field key string
---@field active boolean
---@field postAction GameObjectActiveBehaviour.PostAction
---@field mutexKey string
---@overload fun(): GameObjectActiveAsset
GameObjectActiveAsset = {}

---@class GameObjectActiveBehaviour : PlayableBehaviour
---@field key string
---@field active boolean
---@field postAction GameObjectActiveBehaviour.PostAction
---@field mutexKey string
GameObjectActiveBehaviour = {}

---@param arg1 boolean
function GameObjectActiveBehaviour:SetActive(arg1) end

---@enum GameObjectActiveBehaviour.PostAction
GameObjectActiveBehaviour.PostAction = {
    LeaveAs = 0,
    Revert = 1,
}

---@class GameObjectBindToPlayableDirector : Behaviour
---@field m_BindItems List<GameObjectBindToPlayableDirector.BindItem>
GameObjectBindToPlayableDirector = {}

function GameObjectBindToPlayableDirector:Bind() end

---@param arg1 table
---@param arg2 string
---@return TrackAsset?
function GameObjectBindToPlayableDirector:FindTrack(arg1, arg2) end

---@class GameObjectBindToPlayableDirector.BindItem
---@field type GameObjectBindToPlayableDirector.BindType
---@field sourceKey string
---@field gameObjectKey string
GameObjectBindToPlayableDirector.BindItem = {}

---@enum GameObjectBindToPlayableDirector.BindType
GameObjectBindToPlayableDirector.BindType = {
    Animation = 0,
}

---@class GameObjectChangeListener : Behaviour
---@field key string
GameObjectChangeListener = {}

---@class GameObjectChangeToBindableValue : GameObjectChangeListener
---@field dataProvider GameObject?
---@field dataKey string
GameObjectChangeToBindableValue = {}

---@class GameObjectComp : Behaviour
---@field key string
GameObjectComp = {}

---@class GameObjectComps : Behaviour
---@field m_Items List<GameObjectComps.Item>
GameObjectComps = {}

---@class GameObjectComps.Item
---@field desc string
---@field key string
---@field gameObject GameObject?
---@field valid boolean
GameObjectComps.Item = {}

---@class GameObjectCreateAsset : PlayableAsset
---@field path string
---@field key string
---@field parentRef ExposedReference
---@field parentRuntimeKey string
---@field parentPointKey string
---@field posOffset Vector3
---@field angleOffset Vector3
---@field active boolean
---@field start number
---@overload fun(): GameObjectCreateAsset
GameObjectCreateAsset = {}

---@class GameObjectCreateBehaviour : PlayableBehaviour
---@field path string
---@field key string
---@field parent Transform?
---@field parentRuntimeKey string
---@field parentPointKey string
---@field posOffset Vector3
---@field angleOffset Vector3
---@field active boolean
---@field start number
---@field hasCreated boolean
---@field isLoading boolean
---@field m_ID integer
GameObjectCreateBehaviour = {}

---@param arg1 BindableObject?
function GameObjectCreateBehaviour:Create(arg1) end

function GameObjectCreateBehaviour:Delete() end

---@param arg1 BindableObject?
---@return Transform?
function GameObjectCreateBehaviour:GetRuntimeParent(arg1) end

---@param arg1 GameObject?
---@param arg2 string
---@return GameObject?
function GameObjectCreateBehaviour.FindPoint(arg1, arg2) end

---@class GameObjectExt
GameObjectExt = {}

---@param arg1 GameObject?
---@param arg2 table
---@return Component?
function GameObjectExt.GetOrAddComponent(arg1, arg2) end

---@param arg1 GameObject?
function GameObjectExt.DestroyMe(arg1) end

---@param arg1 GameObject?
function GameObjectExt.DestroyNow(arg1) end

---@param arg1 GameObject?
---@param arg2 string
---@return GameObject?
function GameObjectExt.Name(arg1, arg2) end

---@param arg1 GameObject?
---@return GameObject?
function GameObjectExt.DontDestroy(arg1) end

---@param arg1 GameObject?
---@param arg2 integer
---@return GameObject?
function GameObjectExt.Layer(arg1, arg2) end

---@param arg1 GameObject?
---@return GameObject?
function GameObjectExt.ReversalActive(arg1) end

---@param arg1 GameObject?
---@param arg2 boolean
---@return GameObject?
function GameObjectExt.Active(arg1, arg2) end

---@param arg1 GameObject?
---@return GameObject?
---@return GameObject?
function GameObjectExt.OutGameObject(arg1) end

---@param arg1 GameObject?
---@param arg2 Vector3
---@return GameObject?
function GameObjectExt.SetPosition(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 Vector3
---@return GameObject?
function GameObjectExt.SetLocalPosition(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 Quaternion
---@return GameObject?
function GameObjectExt.SetRotation(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 Vector3
---@return GameObject?
function GameObjectExt.SetLocalEulerAngles(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 number
---@return GameObject?
function GameObjectExt.SetLocalScale(arg1, arg2) end

---@overload fun(arg1: GameObject?, arg2: Transform?): GameObject?
---@param arg1 GameObject?
---@param arg2 GameObject?
---@return GameObject?
function GameObjectExt.SetParent(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? boolean
---@return GameObject?
function GameObjectExt.DoMove(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@return GameObject?
---@return RectTransform?
function GameObjectExt.OutRectTransform(arg1) end

---@param arg1 GameObject?
---@return RectTransform?
function GameObjectExt.GetRectTransform(arg1) end

---@param arg1 GameObject?
---@param arg2 Vector2
---@return GameObject?
function GameObjectExt.SetUISizeDelta(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 Vector2
---@return GameObject?
function GameObjectExt.SetUIAnchoredPosition(arg1, arg2) end

---@param arg1 CanvasGroup?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@param arg5? boolean
---@return Tweener?
function GameObjectExt.DOCanvasGrooup(arg1, arg2, arg3, arg4, arg5) end

---@class GameObjectGroupComp : Behaviour
---@field key string
GameObjectGroupComp = {}

---@class GameObjectManager : Behaviour
---@field current GameObjectManager?
---@field ERROR_ID integer
---@field onAddEvent Event<fun(arg1: string, arg2: GameObject?)>
---@field onRemoveEvent Event<fun(arg1: string, arg2: GameObject?)>
---@field gameObjects Map<string, GameObject?>
---@field requests List<GameObjectManager.Request?>
---@field instances List<GameObjectManager.Instance?>
---@field bindPosAngle string
---@field bindPos string
---@field bindAngle string
---@field bindAim string
---@field groups List<GameObjectManager.Group?>
GameObjectManager = {}

---@param arg1 string
---@param arg2 GameObject?
function GameObjectManager.Add(arg1, arg2) end

---@param arg1 string
---@param arg2 GameObject?
function GameObjectManager.Remove(arg1, arg2) end

---@param arg1 string
---@return GameObject?
function GameObjectManager.Get(arg1) end

---@param arg1 string
---@return boolean
---@return GameObject?
function GameObjectManager.TryGet(arg1) end

---@param arg1 GameObject?
---@return string
function GameObjectManager.FindKeyFromGameObject(arg1) end

---@param arg1 GameObject?
function GameObjectManager.TryRemoveByGameObject(arg1) end

---@return List<string>
function GameObjectManager.GetKeys() end

---@return string
function GameObjectManager.GetUniqueKey() end

---@param arg1 string
---@param arg2 GameObject?
function GameObjectManager.SetPrefab(arg1, arg2) end

function GameObjectManager.ClearPrefabs() end

---@param arg1 string
---@param arg2 boolean
---@param arg3 Vector3
---@param arg4 Vector3
---@param arg5 Vector3
---@param arg6 GameObject?
---@return integer
function GameObjectManager.CreateResInstance(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 Vector3
---@param arg4 GameObject?
---@return integer
function GameObjectManager.CreateInstance(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@return boolean
function GameObjectManager.IsLoading(arg1) end

---@param arg1 integer
---@param arg2 string
function GameObjectManager.SetKey(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function GameObjectManager.SetActive(arg1, arg2) end

---@overload fun(arg1: GameObject?, arg2: Vector3, arg3: Vector3, arg4: Vector3, arg5: GameObject?)
---@param arg1 integer
---@param arg2 GameObject?
function GameObjectManager.SetParent(arg1, arg2) end

---@param arg1 integer
---@param arg2 (fun(arg1: GameObject?))?
function GameObjectManager.SetInstanceCallback(arg1, arg2) end

---@param arg1 integer
---@return GameObject?
function GameObjectManager.GetInstanceGameObject(arg1) end

---@param arg1 string
---@return GameObject?
function GameObjectManager.GetInstanceGameObjectByKey(arg1) end

---@param arg1 integer
function GameObjectManager.DeleteInstance(arg1) end

---@param arg1 string
function GameObjectManager.DeleteInstanceByKey(arg1) end

function GameObjectManager.Clear() end

function GameObjectManager.Simulate() end

---@overload fun(arg1: GameObject?, arg2: integer)
---@param arg1 GameObject?
---@param arg2 string
function GameObjectManager.SetGameObjectLayer(arg1, arg2) end

---@param arg1 GameObject?
---@param arg2 GameObject?
---@param arg3 string
---@param arg4 Vector3
---@param arg5 Vector3
---@param arg6 string
---@param arg7 boolean
---@return integer
function GameObjectManager.CreateBind(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
function GameObjectManager.DeleteBind(arg1) end

---@param arg1 GameObject?
function GameObjectManager.DeleteBindByGameObject(arg1) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 (fun(arg1: GameObject?))?
---@return integer
function GameObjectManager.CreateLife(arg1, arg2, arg3) end

---@param arg1 integer
function GameObjectManager.DeleteLife(arg1) end

---@param arg1 string
---@param arg2 GameObject?
function GameObjectManager.AddGameObjectInGroup(arg1, arg2) end

---@param arg1 string
---@param arg2 GameObject?
function GameObjectManager.RemoveGameObjectInGroup(arg1, arg2) end

---@param arg1 string
function GameObjectManager.ClearGroup(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: GameObject?))?
function GameObjectManager.ForeachInGroup(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
function GameObjectManager.SetInGroupActive(arg1, arg2) end

---@class GameObjectManager.BindInstance : Object
GameObjectManager.BindInstance = {}

---@class GameObjectManager.Group : Object
---@field gameObjects List<GameObject?>
---@field count integer
---@field name string
---@field m_GameObjects List<GameObject?>
GameObjectManager.Group = {}

---@param arg1 GameObject?
function GameObjectManager.Group:Add(arg1) end

---@param arg1 GameObject?
function GameObjectManager.Group:Remove(arg1) end

function GameObjectManager.Group:Clear() end

---@param arg1 (fun(arg1: GameObject?))?
function GameObjectManager.Group:Foreach(arg1) end

---@class GameObjectManager.Instance : Object
---@field isValid boolean
---@field cancel boolean
---@field id integer
---@field position Vector3
---@field angle Vector3
---@field scale Vector3
---@field gameObject GameObject?
---@field key string
GameObjectManager.Instance = {}

---@return GameObjectManager.Instance?
function GameObjectManager.Instance.New() end

function GameObjectManager.Instance:Delete() end

---@class GameObjectManager.LifeInstance : Object
GameObjectManager.LifeInstance = {}

---@class GameObjectManager.Request : Object
---@field cancel boolean
---@field id integer
---@field path string
---@field point string
---@field position Vector3
---@field angle Vector3
---@field scale Vector3
---@field key string
---@field active boolean
---@field prefab GameObject?
---@field loadOperation LoadAssetOperation?
---@field callback (fun(arg1: GameObject?))?
---@field parent GameObject?
GameObjectManager.Request = {}

---@return GameObjectManager.Request?
function GameObjectManager.Request.New() end

function GameObjectManager.Request:Delete() end

---@class GameObjectMixerBehaviour : PlayableBehaviour
GameObjectMixerBehaviour = {}

---@class GameObjectPlayableTrack : TrackAsset
GameObjectPlayableTrack = {}

---@class GameObjectToBindableGameObejct : Behaviour
---@field dataProvider GameObject?
---@field gameObjectKey string
---@field dataKey string
GameObjectToBindableGameObejct = {}

function GameObjectToBindableGameObejct:Bind() end

---@class GameObjectUtil
---@field corners List<Vector3>
GameObjectUtil = {}

---@param arg1 Object?
function GameObjectUtil.Destroy(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetPosition(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRotation(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetEulerAngles(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetForward(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRight(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetUp(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalPosition(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalRotation(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalEulerAngles(arg1) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalScale(arg1) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetPosition(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetRotation(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
function GameObjectUtil.SetPositionAndRotation(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetEulerAngles(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetFoward(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetRight(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetUp(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetLocalPosition(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetLocalRotation(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetLocalEulerAngles(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetLocalScale(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@return List<Renderer?>
function GameObjectUtil.GetRenderComponent(arg1) end

---@param arg1 GameObject?
---@param arg2 integer
function GameObjectUtil.SetEntireLayer(arg1, arg2) end

---@param arg1 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRectPosition(arg1) end

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function GameObjectUtil.SetRectPosition(arg1, arg2, arg3, arg4) end

---@param arg1 GameObject?
---@return Vector2
function GameObjectUtil.GetRectSize(arg1) end

---@param arg1 Camera?
---@param arg2 GameObject?
---@param arg3 GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRectCenterPos(arg1, arg2, arg3) end

---@param arg1 GameObject?
---@return RectTransform?
function GameObjectUtil.GetRectTransform(arg1) end

---@class GltfImporter
GltfImporter = {}

---@param arg1 string
---@return GameObject?
function GltfImporter.LoadFile(arg1) end

---@class GooglePADExtension
---@field OnMountAssetPack (fun(arg1: string, arg2: string, arg3: string, arg4: boolean): boolean)?
---@field assetPackFolder string
GooglePADExtension = {}

---@param arg1 string
function GooglePADExtension.MountExistingAssetPack(arg1) end

---@param arg1 string
---@return string?
function GooglePADExtension.GetSplitApkPath(arg1) end

---@class GooglePADExtension.Listener
GooglePADExtension.Listener = {}

---@class Gradient
---@field mode GradientMode
---@field colorKeys List<GradientColorKey>
---@field alphaKeys List<GradientAlphaKey>
---@overload fun(): Gradient
Gradient = {}

---@param arg1 number
---@return Color
function Gradient:Evaluate(arg1) end

---@class GradientAlphaKey
---@field alpha number
---@field time number
---@overload fun(): GradientAlphaKey
---@overload fun(arg1: number, arg2: number): GradientAlphaKey
GradientAlphaKey = {}

---@class GradientColorKey
---@field color Color
---@field time number
---@overload fun(): GradientColorKey
---@overload fun(arg1: Color, arg2: number): GradientColorKey
GradientColorKey = {}

---@enum GradientMode
GradientMode = {
    Blend = 0,
    Fixed = 1,
}

---@class Graphic : UIBehaviour, ICanvasElement
---@field color Color
---@field raycastTarget boolean
---@field raycastPadding Vector4
---@field material Material?
---@field defaultMaterial Material?
---@field materialForRendering Material?
---@field mainTexture Texture?
---@field canvas Canvas?
---@field depth integer
---@field defaultGraphicMaterial Material?
---@field onDirtyLayout Event<fun()>
---@field onDirtyVertices Event<fun()>
---@field onDirtyMaterial Event<fun()>
Graphic = {}

function Graphic:SetAllDirty() end

function Graphic:SetLayoutDirty() end

function Graphic:SetVerticesDirty() end

function Graphic:SetMaterialDirty() end

function Graphic:SetNativeSize() end

---@param arg1 Vector2
---@param arg2 Camera?
---@return boolean
function Graphic:Raycast(arg1, arg2) end

---@return Rect
function Graphic:GetPixelAdjustedRect() end

---@param arg1 Vector2
---@return Vector2
function Graphic:PixelAdjustPoint(arg1) end

---@param arg1 Color
---@param arg2 number
---@param arg3 boolean
---@param arg4 boolean
---@param arg5? boolean
function Graphic:CrossFadeColor(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@param arg2 number
---@param arg3 boolean
function Graphic:CrossFadeAlpha(arg1, arg2, arg3) end

---@param arg1 CanvasUpdate
function Graphic:Rebuild(arg1) end

---@param arg1 number
---@param arg2 number
---@return Tweener?
function Graphic:DOFade(arg1, arg2) end

---@param arg1 Color
---@param arg2 number
---@return Tweener?
function Graphic:DOColor(arg1, arg2) end

---@class GraphicMaterialPlayableAsset : PlayableAsset
---@field template GraphicMaterialPlayableBehaviour?
---@overload fun(): GraphicMaterialPlayableAsset
GraphicMaterialPlayableAsset = {}

---@class GraphicMaterialPlayableBehaviour : PlayableBehaviour
---@field material Material?
---@field floatProperties List<GraphicMaterialPlayableBehaviour.FloatProperty>
---@field vector2Properties List<GraphicMaterialPlayableBehaviour.Vector2Property>
---@overload fun(): GraphicMaterialPlayableBehaviour
GraphicMaterialPlayableBehaviour = {}

---@class GraphicMaterialPlayableBehaviour.FloatProperty
---@field desc string
---@field propName string
---@field propID integer
---@field curve AnimationCurve
GraphicMaterialPlayableBehaviour.FloatProperty = {}

---@class GraphicMaterialPlayableBehaviour.Vector2Property
---@field desc string
---@field propName string
---@field propID integer
---@field curveX AnimationCurve
---@field curveY AnimationCurve
GraphicMaterialPlayableBehaviour.Vector2Property = {}

---@class GraphicMaterialPlayableMixerBehaviour : PlayableBehaviour
GraphicMaterialPlayableMixerBehaviour = {}

---@class GraphicMaterialPlayableTrack : TrackAsset
GraphicMaterialPlayableTrack = {}

function GraphicMaterialPlayableTrack.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function GraphicMaterialPlayableTrack.OnBindTrack(arg1, arg2, arg3, arg4) end

---@class GraphicRaycaster : BaseRaycaster
---@field ignoreReversedGraphics boolean
---@field blockingObjects GraphicRaycaster.BlockingObjects
---@field blockingMask integer
GraphicRaycaster = {}

---@enum GraphicRaycaster.BlockingObjects
GraphicRaycaster.BlockingObjects = {
    None = 0,
    TwoD = 1,
    ThreeD = 2,
    All = 3,
}

---@class GraphicShaderTexturePlayableAsset : PlayableAsset
---@field template GraphicShaderTexturePlayableBehaviour?
---@overload fun(): GraphicShaderTexturePlayableAsset
GraphicShaderTexturePlayableAsset = {}

---@class GraphicShaderTexturePlayableBehaviour : PlayableBehaviour
---@field texturePropName string
---@field shaderPropName string
---@field texturePropID integer
---@field shaderPropID integer
---@overload fun(): GraphicShaderTexturePlayableBehaviour
GraphicShaderTexturePlayableBehaviour = {}

---@class Graphics
---@field drawCalls integer
Graphics = {}

---@param arg1 Texture?
---@param arg2 RenderTexture?
---@param arg3 Material?
---@param arg4? integer
function Graphics.Blit(arg1, arg2, arg3, arg4) end

---@param arg1 Mesh?
---@param arg2 Matrix4x4
---@param arg3 Material?
---@param arg4 integer
---@param arg5 Camera?
---@param arg6? integer
---@param arg7 MaterialPropertyBlock?
function Graphics.DrawMesh(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Mesh?
---@param arg2 Matrix4x4
---@param arg3 Material?
---@param arg4? integer
---@param arg5? integer
function Graphics.DrawMeshNow(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Mesh?
---@param arg2 integer
---@param arg3 Material?
---@param arg4 List<Matrix4x4>
---@param arg5 MaterialPropertyBlock?
function Graphics.DrawMeshInstanced(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 CommandBuffer?
function Graphics.ExecuteCommandBuffer(arg1) end

---@param arg1 RenderTexture?
function Graphics.SetRenderTarget(arg1) end

---@class GridLayoutGroup : LayoutGroup
---@field startCorner GridLayoutGroup.Corner
---@field startAxis GridLayoutGroup.Axis
---@field cellSize Vector2
---@field spacing Vector2
---@field constraint GridLayoutGroup.Constraint
---@field constraintCount integer
GridLayoutGroup = {}

---@enum GridLayoutGroup.Axis
GridLayoutGroup.Axis = {
    Horizontal = 0,
    Vertical = 1,
}

---@enum GridLayoutGroup.Constraint
GridLayoutGroup.Constraint = {
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
}

---@enum GridLayoutGroup.Corner
GridLayoutGroup.Corner = {
    UpperLeft = 0,
    UpperRight = 1,
    LowerLeft = 2,
    LowerRight = 3,
}

---@class GroupTrack : TrackAsset
GroupTrack = {}

---@class Gyroscope
---@field enabled boolean
---@field updateInterval number
---@field attitude Quaternion
---@field rotationRate Vector3
---@field rotationRateUnbiased Vector3
---@field gravity Vector3
---@field userAcceleration Vector3
Gyroscope = {}

---@class Hash128
---@field isValid boolean
---@overload fun(): Hash128
Hash128 = {}

---@return string
function Hash128:ToString() end

---@return string
function Hash128:__tostring() end

---@param arg1 Hash128
---@param arg2 Hash128
---@return boolean
function Hash128.__lt(arg1, arg2) end

---@param arg1 Hash128
---@param arg2 Hash128
---@return boolean
function Hash128.__le(arg1, arg2) end

---@param arg1 string
---@return Hash128
function Hash128.Parse(arg1) end

---@param arg1 string
---@return Hash128
function Hash128.Compute(arg1) end

---@class HeadRequestHandler : DownloadHandlerScript
---@field ContentLength string?
---@field keepWaiting boolean
---@field receiveContentLength boolean
---@field www WebRequest?
HeadRequestHandler = {}

---@enum HideFlags
HideFlags = {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
}

---@class HitEvent
---@field calls List<StoredCall>
---@overload fun(): HitEvent
HitEvent = {}

---@param arg1 Vector3
function HitEvent:Invoke(arg1) end

---@class HorizontalLayoutGroup : HorizontalOrVerticalLayoutGroup
HorizontalLayoutGroup = {}

---@class HorizontalOrVerticalLayoutGroup : LayoutGroup
---@field spacing number
---@field childForceExpandWidth boolean
---@field childForceExpandHeight boolean
---@field childControlWidth boolean
---@field childControlHeight boolean
---@field childScaleWidth boolean
---@field childScaleHeight boolean
---@field reverseArrangement boolean
HorizontalOrVerticalLayoutGroup = {}

---@enum HorizontalWrapMode
HorizontalWrapMode = {
    Wrap = 0,
    Overflow = 1,
}

---@class HotKey : Behaviour
---@field m_hotKeyBehaviour LuaBehaviour?
HotKey = {}

---@param arg1 (fun(arg1: integer))?
function HotKey:RegisterDownCb(arg1) end

function HotKey:UnregisterDownCb() end

---@param arg1 integer
function HotKey:OnKeyDown(arg1) end

---@enum HotKey.AndroidKeyCode
HotKey.AndroidKeyCode = {
    KEYCODE_HOME = 3,
    KEYCODE_BACK = 4,
    KEYCODE_MENU = 82,
}

---@class IAnimAction : Object
---@field delayTime number
---@field totalTime number
---@field actionTime number
---@field isPlay boolean
---@field triggered boolean
IAnimAction = {}

---@param arg1 GameObject?
---@param arg2 number
---@param arg3 number
function IAnimAction:SetTargetObj(arg1, arg2, arg3) end

---@param arg1 number
function IAnimAction:MoveToTime(arg1) end

---@param arg1 number
---@return boolean
function IAnimAction:TryMoveToAnimTime(arg1) end

function IAnimAction:MoveToEnd() end

function IAnimAction:SetDefaultFromCurrent() end

function IAnimAction:SetCurrentFromDefault() end

function IAnimAction:Reset() end

function IAnimAction:Play() end

---@class IAppender
---@field Name string
IAppender = {}

function IAppender:Close() end

---@class IBeginDragHandler : IEventSystemHandler
IBeginDragHandler = {}

---@param arg1 PointerEventData?
function IBeginDragHandler:OnBeginDrag(arg1) end

---@class IBindableListener
IBindableListener = {}

---@param arg1 BindableObject?
function IBindableListener:Bind(arg1) end

function IBindableListener:Unbind() end

---@class ICancelHandler : IEventSystemHandler
ICancelHandler = {}

---@param arg1 BaseEventData?
function ICancelHandler:OnCancel(arg1) end

---@class ICanvasElement
ICanvasElement = {}

---@param arg1 CanvasUpdate
function ICanvasElement:Rebuild(arg1) end

function ICanvasElement:LayoutComplete() end

function ICanvasElement:GraphicUpdateComplete() end

---@class ICanvasRaycastFilter
ICanvasRaycastFilter = {}

---@param arg1 Vector2
---@param arg2 Camera?
---@return boolean
function ICanvasRaycastFilter:IsRaycastLocationValid(arg1, arg2) end

---@class IClientConfigListener
IClientConfigListener = {}

---@param arg1 string
function IClientConfigListener:OnLoadRemoteAppCfgFailed(arg1) end

function IClientConfigListener:OnLoadRemoteAppCfgSuccess() end

---@param arg1 string
function IClientConfigListener:OnShowBulletin(arg1) end

function IClientConfigListener:OnShowBulletinEnd() end

function IClientConfigListener:OnLoadAgeCfgComplete() end

---@class IClippable
IClippable = {}

function IClippable:RecalculateClipping() end

---@param arg1 Rect
---@param arg2 boolean
function IClippable:Cull(arg1, arg2) end

---@param arg1 Rect
---@param arg2 boolean
function IClippable:SetClipRect(arg1, arg2) end

---@param arg1 Vector4
function IClippable:SetClipSoftness(arg1) end

---@class IClipper
IClipper = {}

function IClipper:PerformClipping() end

---@class IDeselectHandler : IEventSystemHandler
IDeselectHandler = {}

---@param arg1 BaseEventData?
function IDeselectHandler:OnDeselect(arg1) end

---@class IDragHandler : IEventSystemHandler
IDragHandler = {}

---@param arg1 PointerEventData?
function IDragHandler:OnDrag(arg1) end

---@class IDropHandler : IEventSystemHandler
IDropHandler = {}

---@param arg1 PointerEventData?
function IDropHandler:OnDrop(arg1) end

---@class IEndDragHandler : IEventSystemHandler
IEndDragHandler = {}

---@param arg1 PointerEventData?
function IEndDragHandler:OnEndDrag(arg1) end

---@class IEventSystemHandler
IEventSystemHandler = {}

---@class IExposedPropertyTable
IExposedPropertyTable = {}

---@param arg1 string
---@param arg2 Object?
function IExposedPropertyTable:SetReferenceValue(arg1, arg2) end

---@param arg1 string
---@return Object?
---@return boolean
function IExposedPropertyTable:GetReferenceValue(arg1) end

---@param arg1 string
function IExposedPropertyTable:ClearReferenceValue(arg1) end

---@class IInitializePotentialDragHandler : IEventSystemHandler
IInitializePotentialDragHandler = {}

---@param arg1 PointerEventData?
function IInitializePotentialDragHandler:OnInitializePotentialDrag(arg1) end

---@class ILayoutController
ILayoutController = {}

function ILayoutController:SetLayoutHorizontal() end

function ILayoutController:SetLayoutVertical() end

---@class ILayoutElement
---@field minWidth number
---@field preferredWidth number
---@field flexibleWidth number
---@field minHeight number
---@field preferredHeight number
---@field flexibleHeight number
---@field layoutPriority integer
ILayoutElement = {}

function ILayoutElement:CalculateLayoutInputHorizontal() end

function ILayoutElement:CalculateLayoutInputVertical() end

---@class ILayoutGroup : ILayoutController
ILayoutGroup = {}

---@class ILayoutIgnorer
---@field ignoreLayout boolean
ILayoutIgnorer = {}

---@class ILayoutSelfController : ILayoutController
ILayoutSelfController = {}

---@enum IMECompositionMode
IMECompositionMode = {
    Auto = 0,
    On = 1,
    Off = 2,
}

---@class IManifestProvider
IManifestProvider = {}

function IManifestProvider:LoadManifestFromVFS() end

---@param arg1 string
---@param arg2 string
---@param arg3 (fun())?
---@param arg4 integer
function IManifestProvider:LoadManifestFromRemote(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return string
function IManifestProvider:GetAssetBundleVariant(arg1) end

---@param arg1 string
---@return List<string>
function IManifestProvider:GetAllDependencies(arg1) end

---@param arg1 string
---@return Hash128
function IManifestProvider:GetAssetBundleHash(arg1) end

function IManifestProvider:Dispose() end

---@class IMaterialModifier
IMaterialModifier = {}

---@param arg1 Material?
---@return Material?
function IMaterialModifier:GetModifiedMaterial(arg1) end

---@class IMeshModifier
IMeshModifier = {}

---@param arg1 VertexHelper?
function IMeshModifier:ModifyMesh(arg1) end

---@class IMoveHandler : IEventSystemHandler
IMoveHandler = {}

---@param arg1 AxisEventData?
function IMoveHandler:OnMove(arg1) end

---@class INewTween
INewTween = {}

---@class INotification
---@field notificationFlags NotificationFlags
INotification = {}

---@class INotificationReceiver
INotificationReceiver = {}

---@param arg1 Playable
---@param arg2 Marker?
---@param arg3 Object?
function INotificationReceiver:OnNotify(arg1, arg2, arg3) end

---@class IOldTween
IOldTween = {}

---@class IPlayablePreload
---@field isRuntimeTemp boolean
---@field isValid boolean
IPlayablePreload = {}

---@return Behaviour?
function IPlayablePreload:GetBehaviour() end

---@param arg1 PlayableManager?
---@return boolean
function IPlayablePreload:GetIsReady(arg1) end

---@param arg1 PlayableManager?
---@param arg2 integer
---@param arg3 BindableObject?
function IPlayablePreload:OnBegin(arg1, arg2, arg3) end

---@param arg1 PlayableManager?
---@param arg2 integer
---@param arg3 BindableObject?
function IPlayablePreload:OnEnd(arg1, arg2, arg3) end

---@param arg1 PlayableManager?
function IPlayablePreload:OnDelete(arg1) end

---@class IPointerClickHandler : IEventSystemHandler
IPointerClickHandler = {}

---@param arg1 PointerEventData?
function IPointerClickHandler:OnPointerClick(arg1) end

---@class IPointerDownHandler : IEventSystemHandler
IPointerDownHandler = {}

---@param arg1 PointerEventData?
function IPointerDownHandler:OnPointerDown(arg1) end

---@class IPointerEnterHandler : IEventSystemHandler
IPointerEnterHandler = {}

---@param arg1 PointerEventData?
function IPointerEnterHandler:OnPointerEnter(arg1) end

---@class IPointerExitHandler : IEventSystemHandler
IPointerExitHandler = {}

---@param arg1 PointerEventData?
function IPointerExitHandler:OnPointerExit(arg1) end

---@class IPointerUpHandler : IEventSystemHandler
IPointerUpHandler = {}

---@param arg1 PointerEventData?
function IPointerUpHandler:OnPointerUp(arg1) end

---@class IScrollHandler : IEventSystemHandler
IScrollHandler = {}

---@param arg1 PointerEventData?
function IScrollHandler:OnScroll(arg1) end

---@class ISelectHandler : IEventSystemHandler
ISelectHandler = {}

---@param arg1 BaseEventData?
function ISelectHandler:OnSelect(arg1) end

---@class IServerlistListener
IServerlistListener = {}

function IServerlistListener:OnDownloadServerlistSuccess() end

---@param arg1 string
function IServerlistListener:OnDownloadServerlistFailed(arg1) end

function IServerlistListener:OnDownloadServerlistNoUpdate() end

---@class ISubmitHandler : IEventSystemHandler
ISubmitHandler = {}

---@param arg1 BaseEventData?
function ISubmitHandler:OnSubmit(arg1) end

---@class ITweenController
ITweenController = {}

function ITweenController:Play() end

function ITweenController:Pause() end

function ITweenController:Stop() end

function ITweenController:Resume() end

---@param arg1 number
function ITweenController:StepPlay(arg1) end

---@param arg1 EffectQuality
---@param arg2 boolean
function ITweenController:ChangeQuality(arg1, arg2) end

---@param arg1 number
function ITweenController:SetSpeed(arg1) end

---@class IUpdateListener
IUpdateListener = {}

function IUpdateListener:OnCheckPatches() end

---@param arg1 string
function IUpdateListener:OnCheckPatchesError(arg1) end

---@param arg1 integer
function IUpdateListener:OnUpdateLocalResVersion(arg1) end

---@param arg1 integer
function IUpdateListener:OnUpdateMaxResVersion(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return RoutineHandle
function IUpdateListener:OnShouldStartDownload(arg1, arg2) end

function IUpdateListener:OnNoPatch() end

---@param arg1 string
---@param arg2 integer
function IUpdateListener:OnPatchReceiveData(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function IUpdateListener:OnPatchDownloadStart(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function IUpdateListener:OnPatchDownloadFromBreakPoint(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function IUpdateListener:OnPatchDownloadProgress(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 UpdateError
---@param arg4 string
function IUpdateListener:OnPatchDownloadError(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
function IUpdateListener:OnPatchDownloadFinish(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function IUpdateListener:OnPatchCrcInvalid(arg1, arg2) end

---@param arg1 string
function IUpdateListener:OnPatchCrcFinish(arg1) end

---@param arg1 List<ResPkg?>
function IUpdateListener:OnPatchUpdateSuccess(arg1) end

function IUpdateListener:OnUpdateStop() end

function IUpdateListener:OnPkgStartUpdate() end

function IUpdateListener:OnPkgCompleteUpdate() end

---@param arg1 string
function IUpdateListener:OnNodePkgDownloadStart(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function IUpdateListener:OnNodePkgDownloadProgress(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 SegmentedDownloader.ErrorType
---@param arg3 integer
---@param arg4 string
function IUpdateListener:OnNodePkgDownloadError(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
function IUpdateListener:OnNodePkgDownloadFinish(arg1, arg2) end

---@class IUpdateSelectedHandler : IEventSystemHandler
IUpdateSelectedHandler = {}

---@param arg1 BaseEventData?
function IUpdateSelectedHandler:OnUpdateSelected(arg1) end

---@class Image : MaskableGraphic, ILayoutElement, ICanvasRaycastFilter
---@field sprite Sprite?
---@field overrideSprite Sprite?
---@field activeSprite Sprite?
---@field type Image.Type
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Image.FillMethod
---@field fillAmount number
---@field fillClockwise boolean
---@field fillOrigin integer
---@field alphaHitTestMinimumThreshold number
---@field pixelsPerUnitMultiplier number
---@field useSpriteMesh boolean
---@field hasBorder boolean
---@field pixelsPerUnit number
---@field multipliedPixelsPerUnit number
Image = {}

---@param arg1 number
---@param arg2 number
---@return Tweener?
function Image:DOFillAmount(arg1, arg2) end

---@enum Image.FillMethod
Image.FillMethod = {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
}

---@enum Image.Origin180
Image.Origin180 = {
    Bottom = 0,
    Left = 1,
    Top = 2,
    Right = 3,
}

---@enum Image.Origin360
Image.Origin360 = {
    Bottom = 0,
    Right = 1,
    Top = 2,
    Left = 3,
}

---@enum Image.Origin90
Image.Origin90 = {
    BottomLeft = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 3,
}

---@enum Image.OriginHorizontal
Image.OriginHorizontal = {
    Left = 0,
    Right = 1,
}

---@enum Image.OriginVertical
Image.OriginVertical = {
    Bottom = 0,
    Top = 1,
}

---@enum Image.Type
Image.Type = {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
    Filled = 3,
}

---@enum IndexFormat
IndexFormat = {
    UInt16 = 0,
    UInt32 = 1,
}

---@class InnerAudioManager
---@field GlobalAudioId integer
InnerAudioManager = {}

---@param arg1 InnerAudioManager.InnerAudioContextOptions
---@return InnerAudioManager.InnerAudioContext?
function InnerAudioManager.CreateInnerAudioContext(arg1) end

---@param arg1 integer
---@param arg2 AudioSource?
function InnerAudioManager.AddAudioSouce(arg1, arg2) end

---@param arg1 integer
function InnerAudioManager.RemoveAudioSouce(arg1) end

---@class InnerAudioManager.InnerAudioBehaviour : Behaviour
---@field onEnded (fun())?
---@field ended boolean
InnerAudioManager.InnerAudioBehaviour = {}

---@param arg1 (fun())?
function InnerAudioManager.InnerAudioBehaviour:Create(arg1) end

---@return integer
function InnerAudioManager.InnerAudioBehaviour:GetAudioId() end

---@param arg1 integer
function InnerAudioManager.InnerAudioBehaviour:SetAudioId(arg1) end

---@class InnerAudioManager.InnerAudioContext : Object
---@field onCanPlay (fun())?
---@field onPlay (fun())?
---@field onPause (fun())?
---@field onStop (fun())?
---@field onEnded (fun())?
---@field onError (fun(arg1: string))?
---@field onWaiting (fun())?
---@field AudioId integer
---@field Duration number
---@field Volume number
---@field Mute boolean
---@field Loop boolean
---@field src string
---@field startTime number
---@field playbackRate number
---@field autoPlay boolean
---@overload fun(arg1: InnerAudioManager.InnerAudioContextOptions): InnerAudioManager.InnerAudioContext
InnerAudioManager.InnerAudioContext = {}

function InnerAudioManager.InnerAudioContext:Play() end

function InnerAudioManager.InnerAudioContext:Pause() end

function InnerAudioManager.InnerAudioContext:Stop() end

function InnerAudioManager.InnerAudioContext:Destroy() end

function InnerAudioManager.InnerAudioContext:OnPlay() end

function InnerAudioManager.InnerAudioContext:OnPause() end

function InnerAudioManager.InnerAudioContext:OnStop() end

function InnerAudioManager.InnerAudioContext:OnEnded() end

function InnerAudioManager.InnerAudioContext:OnWaiting() end

---@param arg1 string
function InnerAudioManager.InnerAudioContext:OnError(arg1) end

function InnerAudioManager.InnerAudioContext:FixValue() end

function InnerAudioManager.InnerAudioContext:FixUrl() end

---@class InnerAudioManager.InnerAudioContextOptions
---@field src string
---@field startTime number
---@field autoPlay boolean
---@field loop boolean
---@field volume number
---@field playbackRate number
---@overload fun(): InnerAudioManager.InnerAudioContextOptions
InnerAudioManager.InnerAudioContextOptions = {}

---@class Input
---@field touchCount integer
---@field touches List<Touch>
---@field touchSupported boolean
---@field multiTouchEnabled boolean
---@field mouseActsAsTouch boolean
---@field mouseTouchId integer
---@field simulateMouseWithTouches boolean
---@field multiTapTime number
---@field multiTapDistance number
---@field anyKey boolean
---@field anyKeyDown boolean
---@field mousePosition Vector3
---@field mouseScrollDelta Vector2
---@field mousePresent boolean
---@field axes List<InputAxis>
---@field inputString string
---@field compositionString string
---@field compositionCaret integer
---@field compositionCursorPos Vector2
---@field imeCompositionMode IMECompositionMode
---@field imeIsSelected boolean
---@field acceleration Vector3
---@field gyro Gyroscope?
---@field deviceOrientation DeviceOrientation
Input = {}

---@param arg1 integer
---@return Touch
function Input.GetTouch(arg1) end

---@overload fun(arg1: string): boolean
---@param arg1 KeyCode
---@return boolean
function Input.GetKey(arg1) end

---@overload fun(arg1: string): boolean
---@param arg1 KeyCode
---@return boolean
function Input.GetKeyDown(arg1) end

---@overload fun(arg1: string): boolean
---@param arg1 KeyCode
---@return boolean
function Input.GetKeyUp(arg1) end

---@param arg1 integer
---@return boolean
function Input.GetMouseButton(arg1) end

---@param arg1 integer
---@return boolean
function Input.GetMouseButtonDown(arg1) end

---@param arg1 integer
---@return boolean
function Input.GetMouseButtonUp(arg1) end

---@param arg1 string
---@return number
function Input.GetAxis(arg1) end

---@param arg1 string
---@return number
function Input.GetAxisRaw(arg1) end

---@param arg1 string
---@return boolean
function Input.GetButton(arg1) end

---@param arg1 string
---@return boolean
function Input.GetButtonDown(arg1) end

---@param arg1 string
---@return boolean
function Input.GetButtonUp(arg1) end

function Input.ResetInputAxes() end

---@class InputAxis
---@field name string
---@field negativeButton string
---@field positiveButton string
---@field altNegativeButton string
---@field altPositiveButton string
---@field gravity number
---@field dead number
---@field sensitivity number
---@field snap boolean
---@field invert boolean
---@field type AxisType
---@field axis integer
---@overload fun(): InputAxis
InputAxis = {}

---@class InputComponent : DataAsset
InputComponent = {}

---@param arg1 InputDatabase?
function InputComponent:OnStart(arg1) end

---@param arg1 InputDatabase?
function InputComponent:OnUpdate(arg1) end

---@class InputController : Behaviour
---@field database InputDatabase?
InputController = {}

---@class InputDatabase : DataAsset
---@field assetPath string
---@field m_Components List<InputComponent?>
---@field onScrollChanged Event<fun(arg1: number)>
---@field onMoveChanged Event<fun(arg1: Vector2, arg2: Vector2)>
---@field onNormalizeMoveChanged Event<fun(arg1: Vector2, arg2: Vector2)>
---@field onClickEvent Event<fun(arg1: Vector2)>
---@field onDoubleClickEvent Event<fun(arg1: Vector2)>
---@field current InputDatabase?
---@overload fun(): InputDatabase
InputDatabase = {}

function InputDatabase:Start() end

function InputDatabase:Update() end

---@param arg1 number
function InputDatabase:TriggerScroll(arg1) end

---@param arg1 Vector2
---@param arg2 Vector2
function InputDatabase:TriggerMove(arg1, arg2) end

---@param arg1 Vector2
---@return Vector2
function InputDatabase.ConvertToScreenNormalVector(arg1) end

---@param arg1 Vector2
function InputDatabase:TriggerClick(arg1) end

---@param arg1 Vector2
function InputDatabase:TriggerDoubleClick(arg1) end

---@return boolean
function InputDatabase:CheckIsPointerOverGameObject() end

---@param arg1 integer
---@return boolean
function InputDatabase.IsPointOverGameObject(arg1) end

---@class InputDesktopComp : InputComponent
---@field moveXScale number
---@field moveYScale number
---@field doubleClickTimeThreshold number
---@field m_LastMousePosition Vector2
---@field m_LastClickTime number
---@overload fun(): InputDesktopComp
InputDesktopComp = {}

---@class InputField : Selectable, IUpdateSelectedHandler, IPointerClickHandler, ISubmitHandler
---@field text string
---@field textComponent Text?
---@field placeholder Graphic?
---@field characterLimit integer
---@field contentType InputField.ContentType
---@field lineType InputField.LineType
---@field multiLine boolean
---@field asteriskChar string
---@field readOnly boolean
---@field caretBlinkRate number
---@field caretWidth integer
---@field customCaretColor boolean
---@field caretColor Color
---@field selectionColor Color
---@field caretGraphic InputFieldCaret?
---@field caretVisible boolean
---@field isFocused boolean
---@field caretPosition integer
---@field selectionAnchorPosition integer
---@field selectionFocusPosition integer
---@field onValueChanged Event<fun(arg1: string)>
---@field onEndEdit Event<fun(arg1: string)>
---@field onSubmit Event<fun(arg1: string)>
InputField = {}

---@param arg1 string
function InputField:SetTextWithoutNotify(arg1) end

function InputField:ActivateInputField() end

function InputField:DeactivateInputField() end

---@param arg1 boolean
function InputField:MoveTextStart(arg1) end

---@param arg1 boolean
function InputField:MoveTextEnd(arg1) end

function InputField:SelectAll() end

---@param arg1 string
function InputField:Append(arg1) end

---@param arg1 PointerEventData?
function InputField:OnPointerClick(arg1) end

---@param arg1 BaseEventData?
function InputField:OnUpdateSelected(arg1) end

---@param arg1 BaseEventData?
function InputField:OnSubmit(arg1) end

---@enum InputField.ContentType
InputField.ContentType = {
    Standard = 0,
    IntegerNumber = 1,
    DecimalNumber = 2,
    Alphanumeric = 3,
    Password = 4,
    Pin = 5,
}

---@enum InputField.LineType
InputField.LineType = {
    SingleLine = 0,
    MultiLineSubmit = 1,
    MultiLineNewline = 2,
}

---@class InputFieldCaret : MaskableGraphic
---@field owner InputField?
InputFieldCaret = {}

---@class InputGyroAttitudeBind : InputGyroBind
---@field m_Attitude Quaternion
InputGyroAttitudeBind = {}

---@class InputGyroBind : Behaviour
---@field dataProvider GameObject?
---@field propName string
---@field m_Data BindableObject?
InputGyroBind = {}

---@class InputGyroGravityBind : InputGyroBind
---@field m_Gravity Vector3
InputGyroGravityBind = {}

---@class InputGyroRotRateBind : InputGyroBind
---@field m_RotRate Vector3
InputGyroRotRateBind = {}

---@class InputManager : Behaviour
---@field disableInput boolean
---@field instance InputManager?
---@field activeInput VirtualInput?
---@field mousePosition Vector3
---@field touchCount integer
---@field anyKeyDown boolean
---@field isGyroAvailable boolean
InputManager = {}

function InputManager.Create() end

---@param arg1 string
---@return boolean
function InputManager.AxisExists(arg1) end

---@param arg1 string
---@return boolean
function InputManager.ButtonExists(arg1) end

---@param arg1 VirtualAxis?
function InputManager.RegisterVirtualAxis(arg1) end

---@param arg1 VirtualButton?
function InputManager.RegisterVirtualButton(arg1) end

---@param arg1 string?
function InputManager.UnRegisterVirtualAxis(arg1) end

---@param arg1 string
function InputManager.UnRegisterVirtualButton(arg1) end

---@param arg1 string
---@return VirtualAxis?
function InputManager.VirtualAxisReference(arg1) end

---@param arg1 string
---@return number
function InputManager.GetAxis(arg1) end

---@param arg1 string
---@return number
function InputManager.GetAxisRaw(arg1) end

---@param arg1 string
---@return boolean
function InputManager.GetButton(arg1) end

---@param arg1 string
---@return boolean
function InputManager.GetButtonDown(arg1) end

---@param arg1 string
---@return boolean
function InputManager.GetButtonUp(arg1) end

---@param arg1 string
function InputManager.SetButtonDown(arg1) end

---@param arg1 string
function InputManager.SetButtonUp(arg1) end

---@param arg1 string
function InputManager.SetAxisPositive(arg1) end

---@param arg1 string
function InputManager.SetAxisNegative(arg1) end

---@param arg1 string
function InputManager.SetAxisZero(arg1) end

---@param arg1 string
---@param arg2 number
function InputManager.SetAxis(arg1, arg2) end

---@param arg1 number
function InputManager.SetVirtualMousePositionX(arg1) end

---@param arg1 number
function InputManager.SetVirtualMousePositionY(arg1) end

---@param arg1 number
function InputManager.SetVirtualMousePositionZ(arg1) end

---@param arg1 Vector3
function InputManager.SetVirtualMousePosition(arg1) end

function InputManager.ResetVirtualMousePosition() end

---@param arg1 integer
---@return boolean
function InputManager.GetMouseButton(arg1) end

---@param arg1 integer
---@return boolean
function InputManager.GetMouseButtonDown(arg1) end

---@param arg1 integer
---@return boolean
function InputManager.GetMouseButtonUp(arg1) end

---@param arg1 integer
---@param arg2 boolean
function InputManager.SetMouseButton(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function InputManager.SetMouseButtonDown(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function InputManager.SetMouseMouseButtonUp(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 TouchPhase
---@param arg3 integer
function InputManager.SetTouch(arg1, arg2, arg3) end

---@param arg1 integer
---@return Touch
function InputManager.GetTouch(arg1) end

function InputManager.ResetVirtualTouch() end

---@param arg1 KeyCode
---@return boolean
function InputManager.GetKeyDown(arg1) end

---@param arg1 KeyCode
function InputManager.SetKeyDown(arg1) end

---@return Vector3
function InputManager.GetAcceleration() end

---@return Gyroscope?
function InputManager.GetGyro() end

---@return Vector3
function InputManager.GetGyroRotationRateUnbiased() end

---@param arg1 boolean
function InputManager.EnableGyro(arg1) end

---@param arg1 number
function InputManager.SetGyroInterval(arg1) end

---@class InputMobileComp : InputComponent
---@field moveXScale number
---@field moveYScale number
---@field clickMaxDistance number
---@field m_FingerPosition1 Vector2
---@field m_FingerPosition2 Vector2
---@field m_LastTouchBeganPosition Vector2
---@field m_LastTouchBeganTime number
---@overload fun(): InputMobileComp
InputMobileComp = {}

---@class InteractiveItem : Behaviour
---@field InteractiveItemId integer
---@field InteractiveBonePath string
---@field StartPoint Transform?
---@field BlindPoint Transform?
---@field EndPoint Transform?
---@field ActionIsBeing boolean
InteractiveItem = {}

---@enum ItemCornerEnum
ItemCornerEnum = {
    LeftBottom = 0,
    LeftTop = 1,
    RightTop = 2,
    RightBottom = 3,
}

---@class ItemPool : Object
---@field PooledCount integer
---@field TmpCount integer
---@field CreatedCount integer
ItemPool = {}

---@class ItemPosMgr : Object
---@field mTotalSize number
---@field mItemDefaultSize number
ItemPosMgr = {}

---@param arg1 integer
---@return number
function ItemPosMgr:GetItemPos(arg1) end

---@class ItemPrefabConfData
---@field mItemPrefab GameObject?
---@field mPadding number
---@field mInitCreateCount integer
---@field mStartPosOffset number
ItemPrefabConfData = {}

---@class ItemSizeGroup : Object
---@field mItemCount integer
---@field mGroupSize number
---@field mGroupStartPos number
---@field mGroupEndPos number
---@field mGroupIndex integer
ItemSizeGroup = {}

---@param arg1 integer
---@return number
function ItemSizeGroup:GetItemStartPos(arg1) end

---@param arg1 number
---@return integer
function ItemSizeGroup:GetItemIndexByPos(arg1) end

---@return boolean
function ItemSizeGroup:IsDirty() end

---@class Joystick : ControlBase
---@field onTouchStart Event<fun()>
---@field onTouchMove Event<fun()>
---@field onTouchUp Event<fun()>
---@field axesToUse AxisOption
---@field joystickType JoystickType
---@field joystickArea JoystickArea
---@field userArea RectTransform?
---@field thumb RectTransform?
---@field useTip boolean
---@field colorDefault Color
---@field colorHighLight Color
---@field tipTop RectTransform?
---@field tipBottom RectTransform?
---@field tipLeft RectTransform?
---@field tipRight RectTransform?
---@field radiusBase RadiusBase
---@field radiusBaseValue number
Joystick = {}

---@return boolean
function Joystick:IsInUse() end

---@return number
function Joystick:GetRadius() end

---@return Vector2
function Joystick:GetThumbPosition() end

---@enum JoystickArea
JoystickArea = {
    UserDefined = 0,
    FullScreen = 1,
    Left = 2,
    Right = 3,
    Top = 4,
    Bottom = 5,
    TopLeft = 6,
    TopRight = 7,
    BottomLeft = 8,
    BottomRight = 9,
}

---@enum JoystickType
JoystickType = {
    Static = 0,
    Dynamic = 1,
}

---@enum KeyCode
KeyCode = {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Exclaim = 33,
    DoubleQuote = 34,
    Hash = 35,
    Dollar = 36,
    Percent = 37,
    Ampersand = 38,
    Quote = 39,
    LeftParen = 40,
    RightParen = 41,
    Asterisk = 42,
    Plus = 43,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1 = 49,
    Alpha2 = 50,
    Alpha3 = 51,
    Alpha4 = 52,
    Alpha5 = 53,
    Alpha6 = 54,
    Alpha7 = 55,
    Alpha8 = 56,
    Alpha9 = 57,
    Colon = 58,
    Semicolon = 59,
    Less = 60,
    Equals = 61,
    Greater = 62,
    Question = 63,
    At = 64,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    Caret = 94,
    Underscore = 95,
    BackQuote = 96,
    A = 97,
    B = 98,
    C = 99,
    D = 100,
    E = 101,
    F = 102,
    G = 103,
    H = 104,
    I = 105,
    J = 106,
    K = 107,
    L = 108,
    M = 109,
    N = 110,
    O = 111,
    P = 112,
    Q = 113,
    R = 114,
    S = 115,
    T = 116,
    U = 117,
    V = 118,
    W = 119,
    X = 120,
    Y = 121,
    Z = 122,
    LeftCurlyBracket = 123,
    Pipe = 124,
    RightCurlyBracket = 125,
    Tilde = 126,
    Delete = 127,
    Keypad0 = 256,
    Keypad1 = 257,
    Keypad2 = 258,
    Keypad3 = 259,
    Keypad4 = 260,
    Keypad5 = 261,
    Keypad6 = 262,
    Keypad7 = 263,
    Keypad8 = 264,
    Keypad9 = 265,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    KeypadEquals = 272,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F2 = 283,
    F3 = 284,
    F4 = 285,
    F5 = 286,
    F6 = 287,
    F7 = 288,
    F8 = 289,
    F9 = 290,
    F10 = 291,
    F11 = 292,
    F12 = 293,
    F13 = 294,
    F14 = 295,
    F15 = 296,
    Numlock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    RightCommand = 309,
    LeftCommand = 310,
    LeftWindows = 311,
    RightWindows = 312,
    AltGr = 313,
    Help = 315,
    Print = 316,
    SysReq = 317,
    Break = 318,
    Menu = 319,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
    Mouse3 = 326,
    Mouse4 = 327,
    Mouse5 = 328,
    Mouse6 = 329,
}

---@class Keyframe
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@field inWeight number
---@field outWeight number
---@field weightedMode WeightedMode
---@overload fun(): Keyframe
---@overload fun(arg1: number, arg2: number): Keyframe
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Keyframe
Keyframe = {}

---@class LayerMask
LayerMask = {}

---@param arg1 integer
---@return string
function LayerMask.LayerToName(arg1) end

---@param arg1 string
---@return integer
function LayerMask.NameToLayer(arg1) end

---@param arg1 List<string>
---@return integer
function LayerMask.GetMask(arg1) end

---@class LayoutElement : UIBehaviour, ILayoutElement, ILayoutIgnorer
---@field ignoreLayout boolean
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
---@field layoutPriority integer
LayoutElement = {}

---@class LayoutGroup : UIBehaviour, ILayoutElement, ILayoutGroup
---@field padding RectOffset?
---@field childAlignment TextAnchor
LayoutGroup = {}

function LayoutGroup:SetDirty() end

---@class LayoutRebuilder
LayoutRebuilder = {}

---@param arg1 RectTransform?
function LayoutRebuilder.MarkLayoutForRebuild(arg1) end

---@param arg1 RectTransform?
function LayoutRebuilder.ForceRebuildLayoutImmediate(arg1) end

---@class LayoutUtility
LayoutUtility = {}

---@param arg1 RectTransform?
---@param arg2 integer
---@return number
function LayoutUtility.GetMinSize(arg1, arg2) end

---@param arg1 RectTransform?
---@param arg2 integer
---@return number
function LayoutUtility.GetPreferredSize(arg1, arg2) end

---@param arg1 RectTransform?
---@param arg2 integer
---@return number
function LayoutUtility.GetFlexibleSize(arg1, arg2) end

---@param arg1 RectTransform?
---@return number
function LayoutUtility.GetMinWidth(arg1) end

---@param arg1 RectTransform?
---@return number
function LayoutUtility.GetPreferredWidth(arg1) end

---@param arg1 RectTransform?
---@return number
function LayoutUtility.GetFlexibleWidth(arg1) end

---@param arg1 RectTransform?
---@return number
function LayoutUtility.GetMinHeight(arg1) end

---@param arg1 RectTransform?
---@return number
function LayoutUtility.GetPreferredHeight(arg1) end

---@param arg1 RectTransform?
---@return number
function LayoutUtility.GetFlexibleHeight(arg1) end

---@class LensSettings
---@field fieldOfView number
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@overload fun(): LensSettings
LensSettings = {}

---@param arg1 LensSettings
---@param arg2 LensSettings
---@param arg3 number
---@return LensSettings
function LensSettings.Lerp(arg1, arg2, arg3) end

---@class Light : Behaviour
---@field type LightType
---@field color Color
---@field intensity number
---@field range number
---@field spotAngle number
---@field innerSpotAngle number
---@field shadows LightShadows
---@field shadowStrength number
---@field shadowBias number
---@field shadowNormalBias number
---@field shadowNearPlane number
---@field cullingMask integer
---@field renderMode LightRenderMode
---@field bounceIntensity number
Light = {}

---@enum LightRenderMode
LightRenderMode = {
    Auto = 0,
    ForcePixel = 1,
    ForceVertex = 2,
}

---@enum LightShadows
LightShadows = {
    None = 0,
    Hard = 1,
    Soft = 2,
}

---@enum LightType
LightType = {
    Spot = 0,
    Directional = 1,
    Point = 2,
}

---@enum LineAlignment
LineAlignment = {
    View = 0,
    TransformZ = 1,
}

---@class LineRenderer : Renderer
---@field positionCount integer
---@field useWorldSpace boolean
---@field loop boolean
---@field alignment LineAlignment
---@field textureMode LineTextureMode
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
---@field widthCurve AnimationCurve
---@field colorGradient Gradient
---@field widthMultiplier number
LineRenderer = {}

---@param arg1 integer
---@return Vector3
function LineRenderer:GetPosition(arg1) end

---@param arg1 integer
---@param arg2 Vector3
function LineRenderer:SetPosition(arg1, arg2) end

---@param arg1 LineRenderer?
---@return List<Vector3>
function LineRenderer.GetPositions(arg1) end

---@param arg1 LineRenderer?
---@param arg2 List<Vector3>
function LineRenderer.SetPositions(arg1, arg2) end

---@param arg1 number
function LineRenderer:Simplify(arg1) end

---@return List<Vector3>
function LineRenderer:GetPositions() end

---@param arg1 List<Vector3>
function LineRenderer:SetPositions(arg1) end

---@enum LineTextureMode
LineTextureMode = {
    Stretch = 0,
    Tile = 1,
}

---@enum ListItemArrangeType
ListItemArrangeType = {
    TopToBottom = 0,
    BottomToTop = 1,
    LeftToRight = 2,
    RightToLeft = 3,
}

---@class ListScroller : ScrollRect
ListScroller = {}

---@class LoadAssetOperation : LoadOperation
LoadAssetOperation = {}

---@return Object?
function LoadAssetOperation:GetAsset() end

---@class LoadAssetOperationAutoRelease : Behaviour
---@field loadOperation LoadAssetOperation?
LoadAssetOperationAutoRelease = {}

---@param arg1 GameObject?
---@param arg2 LoadAssetOperation?
function LoadAssetOperationAutoRelease.SetLoadAssetOperation(arg1, arg2) end

---@class LoadLevelOperation : LoadOperation
---@field progress number
---@field request AsyncOperation?
LoadLevelOperation = {}

---@class LoadOperation : AsyncOperation
---@field IsAsync boolean
---@field BundleName string
---@field State LoadState
---@field Current Object?
---@field MainBundle AssetBundleHandle?
LoadOperation = {}

---@return boolean
function LoadOperation:MoveNext() end

---@return boolean
function LoadOperation:IsAllDone() end

function LoadOperation:Reset() end

function LoadOperation:Release() end

function LoadOperation:Preserve() end

---@return string
function LoadOperation:ToString() end

---@class LoadOperationRefInfo
---@field sync integer
---@field async integer
---@field refCount integer
LoadOperationRefInfo = {}

---@enum LoadSceneMode
LoadSceneMode = {
    Single = 0,
    Additive = 1,
}

---@enum LoadState
LoadState = {
    WaitAssetBundle = 0,
    WaitMainAsset = 1,
    AllDone = 2,
}

---@enum LogLevel
LogLevel = {
    None = 0,
    Debug = 1,
    Infomation = 2,
    Warning = 3,
    Error = 4,
    Exception = 5,
}

---@enum LogSeverity
LogSeverity = {
    Log = 0,
    LogDebug = 1,
    LogInfo = 2,
    LogWarning = 3,
    LogAssert = 4,
    LogError = 5,
    LogException = 6,
}

---@enum LogType
LogType = {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
}

---@class Logger
Logger = {}

---@overload fun(arg1: any, arg2: Object?)
---@param arg1 any
function Logger.LogDebug(arg1) end

---@overload fun(arg1: Object?, arg2: string, ...: any)
---@param arg1 string
---@param ... any
function Logger.LogDebugFormat(arg1, ...) end

---@overload fun(arg1: any, arg2: Object?)
---@param arg1 any
function Logger.Log(arg1) end

---@overload fun(arg1: Object?, arg2: string, ...: any)
---@param arg1 string
---@param ... any
function Logger.LogFormat(arg1, ...) end

---@overload fun(arg1: any, arg2: Object?)
---@param arg1 any
function Logger.LogWarning(arg1) end

---@overload fun(arg1: Object?, arg2: string, ...: any)
---@param arg1 string
---@param ... any
function Logger.LogWarningFormat(arg1, ...) end

---@overload fun(arg1: any, arg2: Object?)
---@param arg1 any
function Logger.LogError(arg1) end

---@overload fun(arg1: Object?, arg2: string, ...: any)
---@param arg1 string
---@param ... any
function Logger.LogErrorFormat(arg1, ...) end

---@overload fun(arg1: any, arg2: Object?)
---@param arg1 any
function Logger.LogException(arg1) end

---@overload fun(arg1: boolean, arg2: Object?)
---@overload fun(arg1: boolean, arg2: string)
---@overload fun(arg1: boolean, arg2: any)
---@overload fun(arg1: boolean, arg2: string, arg3: Object?)
---@overload fun(arg1: boolean, arg2: any, arg3: Object?)
---@param arg1 boolean
function Logger.Assert(arg1) end

---@param arg1 boolean
---@param arg2 Object?
---@param arg3 string
---@param ... any
function Logger.AssertFormat(arg1, arg2, arg3, ...) end

---@overload fun(arg1: any, arg2: Object?)
---@param arg1 any
function Logger.LogAssertion(arg1) end

---@overload fun(arg1: Object?, arg2: string, ...: any)
---@param arg1 string
---@param ... any
function Logger.LogAssertionFormat(arg1, ...) end

---@param arg1 IAppender?
function Logger.AddAppender(arg1) end

---@overload fun(arg1: string, arg2: boolean)
---@param arg1 IAppender?
---@param arg2 boolean
function Logger.RemoveAppender(arg1, arg2) end

---@param arg1 boolean
function Logger.RemoveAllAppenders(arg1) end

---@class LookAt : Behaviour
---@field target Transform?
LookAt = {}

---@class LookAtMainCamera : Behaviour
---@field target Transform?
LookAtMainCamera = {}

---@enum LoopListElemType
LoopListElemType = {
    NONE = 0,
    USE_POOL = 1,
    NOUSE_POOL = 2,
}

---@class LoopListSelectItem : LoopListViewItem2
---@field mSelect GameObject?
LoopListSelectItem = {}

---@class LoopListView2 : UIBehaviour, IBeginDragHandler, IDragHandler, IEndDragHandler
---@field mItemPrefabDataList List<ItemPrefabConfData>
---@field ArrangeType ListItemArrangeType
---@field mGridPadding integer
---@field mGridItemIndex integer
---@field mDistanceForRecycle0 number
---@field mDistanceForNew0 number
---@field mDistanceForRecycle1 number
---@field mDistanceForNew1 number
---@field SupportScrollBar boolean
---@field duration number
---@field tweenId integer
---@field mStartThreshold number
---@field mEndThreshold number
---@field mOnBeginDragAction Event<fun()>
---@field mOnDragingAction Event<fun()>
---@field mOnEndDragAction Event<fun()>
---@field mOnBeginScrollAction Event<fun()>
---@field mOnEndScrollAction Event<fun()>
---@field mOnRectTransformChangeAction Event<fun()>
---@field despawnAction Event<fun(arg1: LoopListViewItem2?)>
---@field ListViewInited boolean
---@field IsVertList boolean
---@field ItemTotalCount integer
---@field ContainerTrans RectTransform?
---@field ScrollRect ScrollRect?
---@field IsDraging boolean
---@field ShownItemCount integer
---@field ViewPortSize number
---@field ViewPortWidth number
---@field ViewPortHeight number
---@field mOnThresholdScrollAction Event<fun(arg1: number)>
---@field CurSelectIndex integer
---@field PreSelectIndex integer
---@field ItemSnapEnable boolean
---@field mOnSnapItemFinished Event<fun(arg1: LoopListView2?, arg2: LoopListViewItem2?)>
---@field mOnSnapNearestChanged Event<fun(arg1: LoopListView2?, arg2: LoopListViewItem2?)>
---@field CurSnapNearestItemIndex integer
LoopListView2 = {}

---@param arg1 integer
---@param arg2 (fun(arg1: LoopListView2?, arg2: integer): LoopListViewItem2?)?
---@param arg3? integer
---@param arg4 LoopListViewInitParam?
---@param arg5? number
function LoopListView2:InitListView(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2? boolean
---@param arg3? boolean
---@param arg4? integer
function LoopListView2:SetListItemCount(arg1, arg2, arg3, arg4) end

---@param arg1? boolean
---@param arg2? number
function LoopListView2:ResetListView(arg1, arg2) end

---@param arg1 integer
---@param arg2? number
function LoopListView2:MovePanelToItemIndex(arg1, arg2) end

function LoopListView2:RefreshAllShownItem() end

---@param arg1 integer
function LoopListView2:RefreshAllShownItemWithFirstIndex(arg1) end

---@param arg1 integer
---@param arg2 Vector3
function LoopListView2:RefreshAllShownItemWithFirstIndexAndPos(arg1, arg2) end

---@param arg1 integer
function LoopListView2:RefreshItemByItemIndex(arg1) end

---@param arg1 integer
function LoopListView2:OnItemSizeChanged(arg1) end

---@param arg1 string
---@return LoopListViewItem2?
function LoopListView2:NewListViewItem(arg1) end

---@param arg1 integer
---@return LoopListViewItem2?
function LoopListView2:GetShownItemByItemIndex(arg1) end

---@param arg1 integer
---@return LoopListViewItem2?
function LoopListView2:GetShownItemByIndex(arg1) end

---@param arg1 integer
---@return LoopListViewItem2?
function LoopListView2:GetShownItemByIndexWithoutCheck(arg1) end

---@param arg1 LoopListViewItem2?
---@return integer
function LoopListView2:GetIndexInShownItemList(arg1) end

---@param arg1 (fun(arg1: LoopListViewItem2?, arg2: Object?))?
---@param arg2 Object?
function LoopListView2:DoActionForEachShownItem(arg1, arg2) end

---@param arg1 LoopListViewItem2?
---@param arg2? ItemCornerEnum
---@return Vector3
function LoopListView2:GetItemCornerPosInViewPort(arg1, arg2) end

function LoopListView2:UpdateAllShownItemsPos() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
function LoopListView2:UpdateListView(arg1, arg2, arg3, arg4) end

function LoopListView2:RefreshContentSize() end

---@return List<LoopListViewItem2?>
function LoopListView2:GetAllItem() end

---@param arg1 integer
---@return GameObject?
function LoopListView2:GetItem(arg1) end

---@param arg1 integer
---@return number
function LoopListView2:GetItemPos(arg1) end

---@param arg1 PointerEventData?
function LoopListView2:OnBeginDrag(arg1) end

---@param arg1 PointerEventData?
function LoopListView2:OnDrag(arg1) end

---@param arg1 PointerEventData?
function LoopListView2:OnEndDrag(arg1) end

---@param arg1 integer
function LoopListView2:SetSelect(arg1) end

---@param arg1 integer
function LoopListView2:SetGridCount(arg1) end

---@param arg1 integer
function LoopListView2:SetPdding(arg1) end

---@return boolean
function LoopListView2:Trim() end

---@param arg1 integer
---@param arg2? boolean
function LoopListView2:RefreshListItem(arg1, arg2) end

---@param arg1 string
function LoopListView2:OnItemPrefabChanged(arg1) end

function LoopListView2:RefreshLoopList() end

function LoopListView2:SkipNextPage() end

---@return integer
function LoopListView2:GetCurIndex() end

---@param arg1 number
---@return number
function LoopListView2:NeedMove(arg1) end

function LoopListView2:Destroy() end

---@param arg1 GameObject?
---@param arg2? number
---@param arg3? number
function LoopListView2:EdgeClickMove(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
function LoopListView2:MoveToIndexSlow(arg1, arg2) end

function LoopListView2:ResetAllShownItemAnim() end

function LoopListView2:RefreshAllShownItemAnim() end

---@param arg1 integer
function LoopListView2:SetSnapTargetItemIndex(arg1) end

function LoopListView2:ClearSnapData() end

function LoopListView2:FinishSnapImmediately() end

function LoopListView2:ForceSnapUpdateCheck() end

function LoopListView2:UpdateAllShownItemSnapData() end

---@param arg1 LoopListView2?
---@param arg2 string
---@return ItemPrefabConfData?
function LoopListView2.GetItemPrefabConfData(arg1, arg2) end

---@param arg1 LoopListView2?
---@return ItemPrefabConfData?
function LoopListView2.GetFirstItemPrefab(arg1) end

---@param arg1 string
---@return ItemPrefabConfData?
function LoopListView2:GetItemPrefabConfData(arg1) end

---@return ItemPrefabConfData?
function LoopListView2:GetFirstItemPrefab() end

---@class LoopListViewInitParam : Object
---@field mDistanceForRecycle0 number
---@field mDistanceForNew0 number
---@field mDistanceForRecycle1 number
---@field mDistanceForNew1 number
---@field mSmoothDumpRate number
---@field mSnapFinishThreshold number
---@field mSnapVecThreshold number
---@field mItemDefaultWithPaddingSize number
---@field mSetType integer
---@field mItemPaddingOffset number
---@overload fun(): LoopListViewInitParam
LoopListViewInitParam = {}

---@return LoopListViewInitParam?
function LoopListViewInitParam.CopyDefaultInitParam() end

---@class LoopListViewItem2 : Behaviour
---@field ItemIndex integer
---@field ItemId integer
---@field ParentListView LoopListView2?
---@field IsInitHandlerCalled boolean
---@field ItemPrefabName string
---@field Padding number
---@field DistanceWithViewPortSnapCenter number
---@field ItemCreatedCheckFrameCount integer
---@field StartPosOffset number
---@field UserObjectData Object?
---@field UserIntData1 integer
---@field UserIntData2 integer
---@field UserStringData1 string
---@field UserStringData2 string
---@field CachedRectTransform RectTransform?
---@field Canvasgroup CanvasGroup?
---@field ItemSize number
---@field ItemSizeWithPadding number
---@field Width number
---@field Height number
---@field TopY number
---@field BottomY number
---@field LeftX number
---@field RightX number
LoopListViewItem2 = {}

---@param arg1 boolean
function LoopListViewItem2:ShowOrHide(arg1) end

---@param arg1 boolean
function LoopListViewItem2:SetSelect(arg1) end

---@param arg1 boolean
function LoopListViewItem2:BornAction(arg1) end

---@param arg1 boolean
function LoopListViewItem2:Activate(arg1) end

function LoopListViewItem2:Reset() end

---@class LoopListViewItem2WithAnim : LoopListViewItem2
---@field animType LoopListViewItem2WithAnim.ItemAnimType
---@field customInvertalFrame integer
---@field mInvertalFrame integer
---@field mUseAnim boolean
---@field mBeBorn boolean
---@field mAnimTotalFrame integer
---@field mAnimFrame integer
---@field mAnimEnd boolean
---@field mAnimCurve Component?
LoopListViewItem2WithAnim = {}

---@param arg1 boolean
function LoopListViewItem2WithAnim:BornAction(arg1) end

---@param arg1 boolean
function LoopListViewItem2WithAnim:Activate(arg1) end

function LoopListViewItem2WithAnim:Reset() end

function LoopListViewItem2WithAnim:CalInvertalFrame() end

function LoopListViewItem2WithAnim:AnimAct() end

---@enum LoopListViewItem2WithAnim.ItemAnimType
LoopListViewItem2WithAnim.ItemAnimType = {
    None = 0,
    OneByOne = 1,
    All = 2,
    Custom = 3,
}

---@enum LoopType
LoopType = {
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
}

---@class LuaBehaviour : Behaviour
---@field bindScript TextAsset?
---@field bindVariables List<Variable>
---@field updateOrder integer
---@field scriptPath string
---@field bindTable any
---@field luaStart (fun())?
---@field luaUpdate (fun())?
---@field luaLateUpdate (fun())?
---@field luaOnDestroy (fun())?
---@field scriptData any
---@field ScriptName string
---@field OverridePath string
---@field ScriptTextAsset TextAsset?
LuaBehaviour = {}

function LuaBehaviour:DoAwake() end

function LuaBehaviour:DoDestroy() end

function LuaBehaviour:OnUpdate() end

function LuaBehaviour:OnLateUpdate() end

---@param arg1 (fun())?
function LuaBehaviour:SafeInvoke(arg1) end

function LuaBehaviour.ClearCachedChunks() end

---@class LuaConfigManager
---@field LUA_PATH string
LuaConfigManager = {}

---@param arg1 string
---@return any
function LuaConfigManager.LoadLuaTable(arg1) end

---@class LuaExtendBehaviour : LuaBehaviour
---@field luaOnEnable (fun())?
---@field luaOnDisable (fun())?
---@field luaOnTriggerEnter any
---@field luaOnTriggerExit any
---@field luaOnCollisionEnter any
---@field luaOnTriggerEnter2D any
---@field luaOnTriggerExit2D any
---@field luaOnParticleCollision any
LuaExtendBehaviour = {}

function LuaExtendBehaviour:DoAwake() end

function LuaExtendBehaviour:DoDestroy() end

---@param arg1 string
---@param arg2 string
function LuaExtendBehaviour:Set2DEvent(arg1, arg2) end

---@param arg1 string
function LuaExtendBehaviour:SetParticleEvent(arg1) end

---@class LuaExtension
LuaExtension = {}

---@param arg1 TextAsset?
---@return boolean
---@return integer
---@return integer
function LuaExtension.GetTextAssetData(arg1) end

---@param arg1 TextAsset?
---@param arg2 string
---@return integer
---@return any
function LuaExtension.RawLoadTextAsset(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return integer
---@return any
function LuaExtension.RawLoadBytes(arg1, arg2) end

---@param arg1 string?
---@return string?
function LuaExtension.LoadFileFromVFS(arg1) end

---@param arg1 TextAsset?
---@param arg2 string
---@param arg3 any
---@return any
function LuaExtension.LoadTextAsset(arg1, arg2, arg3) end

---@param arg1 Object?
---@return boolean
function LuaExtension.IsNull(arg1) end

---@param arg1 Component?
---@param arg2 any
---@param arg3 (fun())?
function LuaExtension.YieldAndCallback(arg1, arg2, arg3) end

---@class LuaManager : Component
---@field update Event<fun()>
---@field LuaEnv any
---@field instance LuaManager?
---@field TotalUsedMemory integer
---@field TotalAppliedMemory integer
LuaManager = {}

function LuaManager.Initialize() end

function LuaManager.Deinitialize() end

---@param arg1 any
function LuaManager.AddLoader(arg1) end

---@param arg1 any
function LuaManager.AddLuaLoader(arg1) end

---@param arg1 LuaBehaviour?
function LuaManager.RegisterForUpdate(arg1) end

---@class LuaUtil
---@field isOpenLog boolean
LuaUtil = {}

---@param arg1 any
---@return boolean
function LuaUtil.IsNull(arg1) end

---@param arg1 string
---@return TextAsset?
function LuaUtil.LoadTextAsset(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: Texture?))?
function LuaUtil.LoadTexture(arg1, arg2) end

---@param arg1 string
---@param arg2 Transform?
function LuaUtil.LoadTextureSetMaterial(arg1, arg2) end

---@param arg1 string
---@param arg2 Transform?
function LuaUtil.LoadParticalTextureSetMaterial(arg1, arg2) end

---@param arg1 number
---@param arg2 (fun(arg1: number))?
---@param arg3 number
---@param arg4 number
---@return Tweener?
function LuaUtil.GlideWithFloat(arg1, arg2, arg3, arg4) end

---@param arg1 Vector2
---@param arg2 (fun(arg1: Vector2))?
---@param arg3 Vector2
---@param arg4 number
---@return Tweener?
function LuaUtil.GlideWithVector2(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 (fun(arg1: Vector3))?
---@param arg3 Vector3
---@param arg4 number
---@return Tweener?
function LuaUtil.GlideWithVector3(arg1, arg2, arg3, arg4) end

---@return string
function LuaUtil.GetLuaRoot() end

---@class Marker : DataAsset
---@field time number
---@field parent TrackAsset?
Marker = {}

---@class Mask : UIBehaviour, IMaterialModifier, ICanvasRaycastFilter
---@field showMaskGraphic boolean
---@field graphic Graphic?
Mask = {}

---@return boolean
function Mask:MaskEnabled() end

---@param arg1 Material?
---@return Material?
function Mask:GetModifiedMaterial(arg1) end

---@param arg1 Vector2
---@param arg2 Camera?
---@return boolean
function Mask:IsRaycastLocationValid(arg1, arg2) end

---@class MaskableGraphic : Graphic, IMaterialModifier, IClippable
---@field maskable boolean
---@field isMaskingGraphic boolean
---@field onCullStateChanged Event<fun(arg1: boolean)>
MaskableGraphic = {}

function MaskableGraphic:RecalculateClipping() end

function MaskableGraphic:RecalculateMasking() end

---@class Material : Object
---@field shader Shader?
---@field renderQueue integer
---@field enableInstancing boolean
---@field color Color
---@field mainTexture Texture?
---@field mainTextureScale Vector2
---@field mainTextureOffset Vector2
---@field shaderKeywords List<string>
---@field passCount integer
---@overload fun(arg1: Object?): Material
Material = {}

---@overload fun(arg1: Material?, arg2: integer, arg3: number)
---@param arg1 Material?
---@param arg2 string
---@param arg3 number
function Material.SetFloat(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: integer)
---@param arg1 Material?
---@param arg2 string
---@param arg3 integer
function Material.SetInt(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: Color)
---@param arg1 Material?
---@param arg2 string
---@param arg3 Color
function Material.SetColor(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: Vector4)
---@param arg1 Material?
---@param arg2 string
---@param arg3 Vector4
function Material.SetVector(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: Matrix4x4)
---@param arg1 Material?
---@param arg2 string
---@param arg3 Matrix4x4
function Material.SetMatrix(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: Texture?)
---@param arg1 Material?
---@param arg2 string
---@param arg3 Texture?
function Material.SetTexture(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: List<number>)
---@param arg1 Material?
---@param arg2 string
---@param arg3 List<number>
function Material.SetFloatArray(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: List<Vector4>)
---@param arg1 Material?
---@param arg2 string
---@param arg3 List<Vector4>
function Material.SetVectorArray(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer): number
---@param arg1 Material?
---@param arg2 string
---@return number
function Material.GetFloat(arg1, arg2) end

---@overload fun(arg1: Material?, arg2: integer): integer
---@param arg1 Material?
---@param arg2 string
---@return integer
function Material.GetInt(arg1, arg2) end

---@overload fun(arg1: Material?, arg2: integer): Color
---@param arg1 Material?
---@param arg2 string
---@return Color
function Material.GetColor(arg1, arg2) end

---@overload fun(arg1: Material?, arg2: integer): Vector4
---@param arg1 Material?
---@param arg2 string
---@return Vector4
function Material.GetVector(arg1, arg2) end

---@overload fun(arg1: Material?, arg2: integer): Matrix4x4
---@param arg1 Material?
---@param arg2 string
---@return Matrix4x4
function Material.GetMatrix(arg1, arg2) end

---@overload fun(arg1: Material?, arg2: integer): Texture?
---@param arg1 Material?
---@param arg2 string
---@return Texture?
function Material.GetTexture(arg1, arg2) end

---@overload fun(arg1: Material?, arg2: integer): boolean
---@param arg1 Material?
---@param arg2 string
---@return boolean
function Material.HasProperty(arg1, arg2) end

---@param arg1 string
function Material:EnableKeyword(arg1) end

---@param arg1 string
function Material:DisableKeyword(arg1) end

---@param arg1 string
---@return boolean
function Material:IsKeywordEnabled(arg1) end

---@overload fun(arg1: Material?, arg2: integer, arg3: Vector2)
---@param arg1 Material?
---@param arg2 string
---@param arg3 Vector2
function Material.SetTextureScale(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer, arg3: Vector2)
---@param arg1 Material?
---@param arg2 string
---@param arg3 Vector2
function Material.SetTextureOffset(arg1, arg2, arg3) end

---@overload fun(arg1: Material?, arg2: integer): Vector2
---@param arg1 Material?
---@param arg2 string
---@return Vector2
function Material.GetTextureScale(arg1, arg2) end

---@overload fun(arg1: Material?, arg2: integer): Vector2
---@param arg1 Material?
---@param arg2 string
---@return Vector2
function Material.GetTextureOffset(arg1, arg2) end

---@return List<string>
function Material:GetTexturePropertyNames() end

---@param arg1 integer
---@return string
function Material:GetPassName(arg1) end

---@param arg1 string
---@return integer
function Material:FindPass(arg1) end

---@param arg1 string
---@param arg2 boolean
function Material:SetShaderPassEnabled(arg1, arg2) end

---@param arg1 string
---@return boolean
function Material:GetShaderPassEnabled(arg1) end

---@param arg1 string
---@param arg2 boolean
---@param arg3? string
---@return string
function Material:GetTag(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
function Material:SetOverrideTag(arg1, arg2) end

---@param arg1 Material?
---@param arg2 Material?
function Material.CopyPropertiesFromMaterial(arg1, arg2) end

---@param arg1 Material?
---@param arg2 Material?
---@param arg3 Material?
---@param arg4 number
function Material.Lerp(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 number
function Material:SetFloat(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function Material:SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function Material:SetInt(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function Material:SetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 Color
function Material:SetColor(arg1, arg2) end

---@param arg1 integer
---@param arg2 Color
function Material:SetColor(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function Material:SetVector(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector4
function Material:SetVector(arg1, arg2) end

---@param arg1 string
---@param arg2 Matrix4x4
function Material:SetMatrix(arg1, arg2) end

---@param arg1 integer
---@param arg2 Matrix4x4
function Material:SetMatrix(arg1, arg2) end

---@param arg1 string
---@param arg2 Texture?
function Material:SetTexture(arg1, arg2) end

---@param arg1 integer
---@param arg2 Texture?
function Material:SetTexture(arg1, arg2) end

---@param arg1 string
---@param arg2 List<number>
function Material:SetFloatArray(arg1, arg2) end

---@param arg1 integer
---@param arg2 List<number>
function Material:SetFloatArray(arg1, arg2) end

---@param arg1 string
---@param arg2 List<Vector4>
function Material:SetVectorArray(arg1, arg2) end

---@param arg1 integer
---@param arg2 List<Vector4>
function Material:SetVectorArray(arg1, arg2) end

---@param arg1 string
---@return number
function Material:GetFloat(arg1) end

---@param arg1 integer
---@return number
function Material:GetFloat(arg1) end

---@param arg1 string
---@return integer
function Material:GetInt(arg1) end

---@param arg1 integer
---@return integer
function Material:GetInt(arg1) end

---@param arg1 string
---@return Color
function Material:GetColor(arg1) end

---@param arg1 integer
---@return Color
function Material:GetColor(arg1) end

---@param arg1 string
---@return Vector4
function Material:GetVector(arg1) end

---@param arg1 integer
---@return Vector4
function Material:GetVector(arg1) end

---@param arg1 string
---@return Matrix4x4
function Material:GetMatrix(arg1) end

---@param arg1 integer
---@return Matrix4x4
function Material:GetMatrix(arg1) end

---@param arg1 string
---@return Texture?
function Material:GetTexture(arg1) end

---@param arg1 integer
---@return Texture?
function Material:GetTexture(arg1) end

---@param arg1 string
---@return boolean
function Material:HasProperty(arg1) end

---@param arg1 integer
---@return boolean
function Material:HasProperty(arg1) end

---@param arg1 string
---@param arg2 Vector2
function Material:SetTextureScale(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector2
function Material:SetTextureScale(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector2
function Material:SetTextureOffset(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector2
function Material:SetTextureOffset(arg1, arg2) end

---@param arg1 string
---@return Vector2
function Material:GetTextureScale(arg1) end

---@param arg1 integer
---@return Vector2
function Material:GetTextureScale(arg1) end

---@param arg1 string
---@return Vector2
function Material:GetTextureOffset(arg1) end

---@param arg1 integer
---@return Vector2
function Material:GetTextureOffset(arg1) end

---@param arg1 Material?
function Material:CopyPropertiesFromMaterial(arg1) end

---@param arg1 Material?
---@param arg2 Material?
---@param arg3 number
function Material:Lerp(arg1, arg2, arg3) end

---@class MaterialPropertyBlock : Object
---@field isEmpty boolean
---@overload fun(): MaterialPropertyBlock
MaterialPropertyBlock = {}

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: number)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 number
function MaterialPropertyBlock.SetFloat(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: integer)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 integer
function MaterialPropertyBlock.SetInt(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: Color)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 Color
function MaterialPropertyBlock.SetColor(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: Vector4)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 Vector4
function MaterialPropertyBlock.SetVector(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: Matrix4x4)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 Matrix4x4
function MaterialPropertyBlock.SetMatrix(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: Texture?)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 Texture?
function MaterialPropertyBlock.SetTexture(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: List<number>)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 List<number>
function MaterialPropertyBlock.SetFloatArray(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer, arg3: List<Vector4>)
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@param arg3 List<Vector4>
function MaterialPropertyBlock.SetVectorArray(arg1, arg2, arg3) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer): number
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@return number
function MaterialPropertyBlock.GetFloat(arg1, arg2) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer): integer
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@return integer
function MaterialPropertyBlock.GetInt(arg1, arg2) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer): Color
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@return Color
function MaterialPropertyBlock.GetColor(arg1, arg2) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer): Vector4
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@return Vector4
function MaterialPropertyBlock.GetVector(arg1, arg2) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer): Matrix4x4
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@return Matrix4x4
function MaterialPropertyBlock.GetMatrix(arg1, arg2) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer): Texture?
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@return Texture?
function MaterialPropertyBlock.GetTexture(arg1, arg2) end

---@overload fun(arg1: MaterialPropertyBlock?, arg2: integer): boolean
---@param arg1 MaterialPropertyBlock?
---@param arg2 string
---@return boolean
function MaterialPropertyBlock.HasProperty(arg1, arg2) end

function MaterialPropertyBlock:Clear() end

---@param arg1 MaterialPropertyBlock?
---@param arg2 MaterialPropertyBlock?
function MaterialPropertyBlock.CopyFrom(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function MaterialPropertyBlock:SetFloat(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function MaterialPropertyBlock:SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function MaterialPropertyBlock:SetInt(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function MaterialPropertyBlock:SetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 Color
function MaterialPropertyBlock:SetColor(arg1, arg2) end

---@param arg1 integer
---@param arg2 Color
function MaterialPropertyBlock:SetColor(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function MaterialPropertyBlock:SetVector(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector4
function MaterialPropertyBlock:SetVector(arg1, arg2) end

---@param arg1 string
---@param arg2 Matrix4x4
function MaterialPropertyBlock:SetMatrix(arg1, arg2) end

---@param arg1 integer
---@param arg2 Matrix4x4
function MaterialPropertyBlock:SetMatrix(arg1, arg2) end

---@param arg1 string
---@param arg2 Texture?
function MaterialPropertyBlock:SetTexture(arg1, arg2) end

---@param arg1 integer
---@param arg2 Texture?
function MaterialPropertyBlock:SetTexture(arg1, arg2) end

---@param arg1 string
---@param arg2 List<number>
function MaterialPropertyBlock:SetFloatArray(arg1, arg2) end

---@param arg1 integer
---@param arg2 List<number>
function MaterialPropertyBlock:SetFloatArray(arg1, arg2) end

---@param arg1 string
---@param arg2 List<Vector4>
function MaterialPropertyBlock:SetVectorArray(arg1, arg2) end

---@param arg1 integer
---@param arg2 List<Vector4>
function MaterialPropertyBlock:SetVectorArray(arg1, arg2) end

---@param arg1 string
---@return number
function MaterialPropertyBlock:GetFloat(arg1) end

---@param arg1 integer
---@return number
function MaterialPropertyBlock:GetFloat(arg1) end

---@param arg1 string
---@return integer
function MaterialPropertyBlock:GetInt(arg1) end

---@param arg1 integer
---@return integer
function MaterialPropertyBlock:GetInt(arg1) end

---@param arg1 string
---@return Color
function MaterialPropertyBlock:GetColor(arg1) end

---@param arg1 integer
---@return Color
function MaterialPropertyBlock:GetColor(arg1) end

---@param arg1 string
---@return Vector4
function MaterialPropertyBlock:GetVector(arg1) end

---@param arg1 integer
---@return Vector4
function MaterialPropertyBlock:GetVector(arg1) end

---@param arg1 string
---@return Matrix4x4
function MaterialPropertyBlock:GetMatrix(arg1) end

---@param arg1 integer
---@return Matrix4x4
function MaterialPropertyBlock:GetMatrix(arg1) end

---@param arg1 string
---@return Texture?
function MaterialPropertyBlock:GetTexture(arg1) end

---@param arg1 integer
---@return Texture?
function MaterialPropertyBlock:GetTexture(arg1) end

---@param arg1 string
---@return boolean
function MaterialPropertyBlock:HasProperty(arg1) end

---@param arg1 integer
---@return boolean
function MaterialPropertyBlock:HasProperty(arg1) end

---@param arg1 MaterialPropertyBlock?
function MaterialPropertyBlock:CopyFrom(arg1) end

---@class Matrix4x4
---@field m00 number
---@field m10 number
---@field m20 number
---@field m30 number
---@field m01 number
---@field m11 number
---@field m21 number
---@field m31 number
---@field m02 number
---@field m12 number
---@field m22 number
---@field m32 number
---@field m03 number
---@field m13 number
---@field m23 number
---@field m33 number
---@field inverse Matrix4x4
---@field transpose Matrix4x4
---@field identity Matrix4x4
---@overload fun(): Matrix4x4
Matrix4x4 = {}

---@param arg1 Matrix4x4
---@param arg2 Matrix4x4
---@return Matrix4x4
function Matrix4x4.__mul(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Quaternion
---@param arg3 Vector3
---@return Matrix4x4
function Matrix4x4.TRS(arg1, arg2, arg3) end

---@param arg1 Vector3
---@return Vector3
function Matrix4x4:MultiplyPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Matrix4x4:MultiplyPoint3x4(arg1) end

---@param arg1 Vector3
---@return Vector3
function Matrix4x4:MultiplyVector(arg1) end

---@class Mesh : Object
---@field vertexCount integer
---@field vertices List<Vector3>
---@field normals List<Vector3>
---@field tangents List<Vector4>
---@field colors List<Color>
---@field uv List<Vector2>
---@field uv2 List<Vector2>
---@field uv3 List<Vector2>
---@field uv4 List<Vector2>
---@field boneWeights List<BoneWeight>
---@field bindposes List<Matrix4x4>
---@field indexFormat IndexFormat
---@field subMeshCount integer
---@field triangles List<integer>
---@field bounds Bounds
---@field isReadable boolean
---@field blendShapeCount integer
---@overload fun(): Mesh
Mesh = {}

---@param arg1 integer
---@return List<integer>
function Mesh:GetTriangles(arg1) end

---@param arg1 Mesh?
---@param arg2 List<integer>
---@param arg3 integer
---@param arg4? boolean
---@param arg5? integer
function Mesh.SetTriangles(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@return List<integer>
function Mesh:GetIndices(arg1) end

---@param arg1 Mesh?
---@param arg2 List<integer>
---@param arg3 MeshTopology
---@param arg4 integer
---@param arg5? boolean
---@param arg6? integer
function Mesh.SetIndices(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 integer
---@return MeshTopology
function Mesh:GetTopology(arg1) end

---@param arg1 integer
---@return SubMeshDescriptor
function Mesh:GetSubMesh(arg1) end

---@param arg1 Mesh?
---@param arg2 integer
---@return List<Vector4>
function Mesh.GetUVs(arg1, arg2) end

---@param arg1 Mesh?
---@param arg2 integer
---@param arg3 List<Vector4>
function Mesh.SetUVs(arg1, arg2, arg3) end

function Mesh:RecalculateBounds() end

function Mesh:RecalculateNormals() end

function Mesh:RecalculateTangents() end

---@param arg1? boolean
function Mesh:Clear(arg1) end

function Mesh:MarkDynamic() end

---@param arg1 boolean
function Mesh:UploadMeshData(arg1) end

---@param arg1 Mesh?
---@param arg2 string
---@param arg3 number
---@param arg4 List<Vector3>
---@param arg5 List<Vector3>
---@param arg6 List<Vector3>
function Mesh.AddBlendShapeFrame(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 integer
---@return string
function Mesh:GetBlendShapeName(arg1) end

---@param arg1 string
---@return integer
function Mesh:GetBlendShapeIndex(arg1) end

---@param arg1 integer
---@return integer
function Mesh:GetBlendShapeFrameCount(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return number
function Mesh:GetBlendShapeFrameWeight(arg1, arg2) end

function Mesh:ClearBlendShapes() end

---@param arg1 List<integer>
---@param arg2 integer
---@param arg3? boolean
---@param arg4? integer
function Mesh:SetTriangles(arg1, arg2, arg3, arg4) end

---@param arg1 List<integer>
---@param arg2 MeshTopology
---@param arg3 integer
---@param arg4? boolean
---@param arg5? integer
function Mesh:SetIndices(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@return List<Vector4>
function Mesh:GetUVs(arg1) end

---@param arg1 integer
---@param arg2 List<Vector4>
function Mesh:SetUVs(arg1, arg2) end

---@param arg1 string
---@param arg2 number
---@param arg3 List<Vector3>
---@param arg4 List<Vector3>
---@param arg5 List<Vector3>
function Mesh:AddBlendShapeFrame(arg1, arg2, arg3, arg4, arg5) end

---@class MeshCollider : Collider
---@field mesh PhysicsMesh
---@field sharedMesh Object?
---@field convex boolean
MeshCollider = {}

---@param arg1 List<Vector3>
---@param arg2 List<integer>
---@param arg3? List<Vector2>
function MeshCollider:SetMesh(arg1, arg2, arg3) end

---@class MeshExtension
MeshExtension = {}

---@param arg1 Mesh?
---@param arg2 integer
---@return Mesh?
function MeshExtension.GetSubmesh(arg1, arg2) end

---@class MeshFilter : Component
---@field sharedMesh Mesh?
---@field mesh Mesh?
MeshFilter = {}

---@class MeshRenderer : Renderer
MeshRenderer = {}

---@enum MeshTopology
MeshTopology = {
    Triangles = 0,
    Quads = 2,
    Lines = 3,
    LineStrip = 4,
    Points = 5,
}

---@class MinMaxCurve
---@field mode ParticleSystemCurveMode
---@field constant number
---@field constantMin number
---@field constantMax number
---@field curveMultiplier number
---@field curve AnimationCurve
---@field curveMin AnimationCurve
---@field curveMax AnimationCurve
---@overload fun(): MinMaxCurve
---@overload fun(arg1: number): MinMaxCurve
---@overload fun(arg1: number, arg2: number): MinMaxCurve
---@overload fun(arg1: number, arg2: AnimationCurve): MinMaxCurve
---@overload fun(arg1: number, arg2: AnimationCurve, arg3: AnimationCurve): MinMaxCurve
MinMaxCurve = {}

---@param arg1 number
---@param arg2? number
---@return number
function MinMaxCurve:Evaluate(arg1, arg2) end

---@class MinMaxGradient
---@field mode ParticleSystemGradientMode
---@field color Color
---@field colorMin Color
---@field colorMax Color
---@field gradient Gradient
---@field gradientMin Gradient
---@field gradientMax Gradient
---@overload fun(): MinMaxGradient
---@overload fun(arg1: Color): MinMaxGradient
---@overload fun(arg1: Color, arg2: Color): MinMaxGradient
---@overload fun(arg1: Gradient): MinMaxGradient
MinMaxGradient = {}

---@param arg1 number
---@param arg2? number
---@return Color
function MinMaxGradient:Evaluate(arg1, arg2) end

---@class MixingCamera : VirtualCameraBase
---@field weight0 number
---@field weight1 number
---@field ChildCameras List<VirtualCameraBase?>
MixingCamera = {}

---@param arg1 integer
---@return number
function MixingCamera:GetWeight(arg1) end

---@param arg1 integer
---@param arg2 number
function MixingCamera:SetWeight(arg1, arg2) end

---@class MobileInput : VirtualInput
---@field TouchCountChange integer
MobileInput = {}

---@param arg1 string
function MobileInput:AddButton(arg1) end

---@param arg1 string
function MobileInput:AddAxes(arg1) end

---@class ModelUtil
ModelUtil = {}

---@param arg1 GameObject?
---@param arg2 SkeletonManifest?
function ModelUtil.OptimizeTransformHierarchy(arg1, arg2) end

---@param arg1 GameObject?
function ModelUtil.DeoptimizeTransformHierarchy(arg1) end

---@class MountMixerBehaviour : PlayableBehaviour
MountMixerBehaviour = {}

---@class MountPlayableAsset : PlayableAsset
---@field path string
---@field runtimeKey string
---@field targetRef ExposedReference
---@field parentRef ExposedReference
---@field parentRuntimeKey string
---@field parentPointKey string
---@field parentUseGlobal boolean
---@field posOffset Vector3
---@field angleOffset Vector3
---@field scale Vector3
---@overload fun(): MountPlayableAsset
MountPlayableAsset = {}

---@class MountPlayableBehaviour : PlayableBehaviour
---@field m_Target GameObject?
---@field prefabAssetPath string
---@field runtimeTargetKey string
---@field m_Parent Transform?
---@field parentRuntimeKey string
---@field parentUseGlobal boolean
---@field parentPointKey string
---@field posOffset Vector3
---@field angleOffset Vector3
---@field scale Vector3
---@field isPlaying boolean
MountPlayableBehaviour = {}

---@param arg1 PlayableDirector?
---@param arg2 BindableObject?
function MountPlayableBehaviour:Begin(arg1, arg2) end

---@param arg1 boolean
function MountPlayableBehaviour:End(arg1) end

---@param arg1 Transform?
---@param arg2 string
---@return Transform?
function MountPlayableBehaviour.FindPoint(arg1, arg2) end

---@param arg1 PlayableDirector?
---@param arg2 BindableObject?
---@return GameObject?
function MountPlayableBehaviour:GetTarget(arg1, arg2) end

---@param arg1 BindableObject?
---@return Transform?
function MountPlayableBehaviour:GetParent(arg1) end

---@param arg1 string
---@param arg2 Transform?
---@return GameObject?
function MountPlayableBehaviour.CreateMountInstance(arg1, arg2) end

---@class MountPlayableTrack : TrackAsset
MountPlayableTrack = {}

---@enum MoveDirection
MoveDirection = {
    Left = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    None = 4,
}

---@class NameConfigData
---@overload fun(): NameConfigData
NameConfigData = {}

---@class NativeEditBox : UIBehaviour, IPointerClickHandler
---@field globalListener GameObject?
---@field boxName string
---@field returnButtonType NativeEditBox.ReturnButtonType
---@field autocapitalizeType NativeEditBox.AutocapitalizeType
---@field selectAllOnFocus boolean
---@field switchBetweenNativeAndEngine boolean
---@field autoHideWhenLostFocus boolean
---@field OnTextChanged Event<fun(arg1: string, arg2: integer)>
---@field OnSubmit Event<fun(arg1: string)>
---@field OnGotFocus Event<fun()>
---@field OnDidEnd Event<fun()>
---@field OnTapOutside Event<fun()>
---@field IsKeyboardSupported boolean
---@field KeyboardHeight number
---@field text string
---@field CaretPosition integer
---@field CharacterLimit integer
---@field inputField InputField?
NativeEditBox = {}

---@param arg1 string
function NativeEditBox:SetText(arg1) end

---@param arg1 integer
---@param arg2 integer
function NativeEditBox:SelectRange(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
function NativeEditBox:SetPlacement(arg1, arg2, arg3, arg4) end

function NativeEditBox:ActivateInputField() end

function NativeEditBox:DestroyNative() end

---@param arg1 string
---@param arg2 integer
function NativeEditBox:InvokeOnTextChanged(arg1, arg2) end

---@param arg1 string
function NativeEditBox:InvokeOnSubmit(arg1) end

function NativeEditBox:InvokeOnDidEnd() end

---@return integer
function NativeEditBox:GetCharacterLimit() end

---@return NativeEditBox.ReturnButtonType
function NativeEditBox:GetReturnButtonType() end

---@param arg1 string
function NativeEditBox:Android_GotFocus(arg1) end

---@param arg1 string
function NativeEditBox:Android_TextChanged(arg1) end

---@param arg1 string
function NativeEditBox:Android_TapOutside(arg1) end

---@param arg1 string
function NativeEditBox:Android_DidEnd(arg1) end

---@param arg1 string
function NativeEditBox:Android_SubmitPressed(arg1) end

---@enum NativeEditBox.AutocapitalizeType
NativeEditBox.AutocapitalizeType = {
    None = 0,
    Sentences = 1,
    Words = 2,
    Characters = 3,
}

---@enum NativeEditBox.ReturnButtonType
NativeEditBox.ReturnButtonType = {
    Default = 0,
    Go = 1,
    Next = 2,
    Search = 3,
    Send = 4,
    Done = 5,
}

---@class NativeEditBox.TextChangeMsg
---@field text string
---@field caretPos integer
---@overload fun(): NativeEditBox.TextChangeMsg
NativeEditBox.TextChangeMsg = {}

---@class NativeEditBoxGlobalListener : Component
---@field KeyboardHeight number
---@field currentInputField InputField?
---@field onKeyboardChange Event<fun()>
NativeEditBoxGlobalListener = {}

---@param arg1 string
function NativeEditBoxGlobalListener:FromNative_KeyboardChange(arg1) end

---@param arg1 string
function NativeEditBoxGlobalListener:NativeBoxCall(arg1) end

---@class NativeEditBoxGlobalListener.NativeCallMsg
---@field objectName string
---@field methodName string
---@field parameter string
---@overload fun(): NativeEditBoxGlobalListener.NativeCallMsg
NativeEditBoxGlobalListener.NativeCallMsg = {}

---@class Navigation
---@field mode Navigation.Mode
---@field selectOnUp Selectable?
---@field selectOnDown Selectable?
---@field selectOnLeft Selectable?
---@field selectOnRight Selectable?
Navigation = {}

---@return Navigation
function Navigation.defaultNavigation() end

---@enum Navigation.Mode
Navigation.Mode = {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Automatic = 3,
    Explicit = 4,
}

---@class NestedTimelineClip : PlayableAsset
---@field directorRef ExposedReference
---@field subTimelineLength number
---@overload fun(): NestedTimelineClip
NestedTimelineClip = {}

---@class NestedTimelineExtension
NestedTimelineExtension = {}

function NestedTimelineExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function NestedTimelineExtension.OnBindFacePlayableTrack(arg1, arg2, arg3, arg4) end

---@class NestedTimelineTrack : TrackAsset
NestedTimelineTrack = {}

---@enum NetworkReachability
NetworkReachability = {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
}

---@enum NotificationFlags
NotificationFlags = {
    None = 0,
    Retroactive = 1,
    TriggerOnce = 2,
}

---@class Object
---@field name string
---@field hideFlags HideFlags
Object = {}

---@return integer
function Object:GetInstanceID() end

---@return string
function Object:ToString() end

---@param arg1 Object?
---@param arg2? number
function Object.Destroy(arg1, arg2) end

---@param arg1 Object?
function Object.DestroyImmediate(arg1) end

---@overload fun(arg1: Object?, arg2: Transform?): Object?
---@overload fun(arg1: Object?, arg2: Transform?, arg3: boolean): Object?
---@overload fun(arg1: Object?, arg2: Vector3, arg3: Quaternion): Object?
---@overload fun(arg1: Object?, arg2: Vector3, arg3: Quaternion, arg4: Transform?): Object?
---@param arg1 Object?
---@return Object?
function Object.Instantiate(arg1) end

---@return boolean
function Object:IsNull() end

---@class OnComponentToEngineEvent : Behaviour
---@field m_Trigger OnComponentToEngineEvent.Trigger
---@field action StoredEvent
---@field isPointerOverGameObject boolean
OnComponentToEngineEvent = {}

---@param arg1 OnComponentToEngineEvent.Trigger
function OnComponentToEngineEvent:TriggerEvent(arg1) end

---@enum OnComponentToEngineEvent.Trigger
OnComponentToEngineEvent.Trigger = {
    Awake = 0,
    Start = 1,
    OnEnable = 2,
    OnDisable = 3,
    OnDestroy = 4,
    OnTriggerEnter = 5,
    OnTriggerExit = 6,
    OnMouseEnter = 7,
    OnMouseExit = 8,
    OnMouseDown = 9,
    OnMouseUp = 10,
    OnMouseOver = 11,
    OnMouseDrag = 12,
}

---@class OnToggleValueChangeToEngineEvent : Behaviour
---@field trueEvent StoredEvent
---@field falseEvent StoredEvent
OnToggleValueChangeToEngineEvent = {}

---@enum OperatingSystemFamily
OperatingSystemFamily = {
    Other = 0,
    MacOSX = 1,
    Windows = 2,
    Linux = 3,
}

---@class OptimizedHierarchy : Behaviour
OptimizedHierarchy = {}

---@enum PCUseSDKType
PCUseSDKType = {
    PC = 0,
    Android = 1,
    IOS = 2,
    QKPC = 3,
}

---@class Package : ResPkg
---@field Auto integer
---@field SegCrc List<string>
---@field Crc integer
---@overload fun(): Package
Package = {}

---@class PageEventCollection : BaseCollection
---@field PageId string?
---@field ButtonId string?
---@field ExtraParam string?
---@field PPI string?
---@field Url string?
PageEventCollection = {}

function PageEventCollection:Report() end

---@class Particle
---@field position Vector3
---@field velocity Vector3
---@field rotation3D Vector3
---@field angularVelocity3D Vector3
---@field startSize3D Vector3
---@field startColor Color
---@field startLifetime number
---@field remainingLifetime number
---@field randomSeed integer
---@field rotation number
---@field startSize number
---@overload fun(): Particle
Particle = {}

---@param arg1 ParticleSystem?
---@return number
function Particle:GetCurrentSize(arg1) end

---@param arg1 ParticleSystem?
---@return Vector3
function Particle:GetCurrentSize3D(arg1) end

---@param arg1 ParticleSystem?
---@return Color
function Particle:GetCurrentColor(arg1) end

---@class ParticleBurst
---@field time number
---@field count MinMaxCurve
---@field cycleCount integer
---@field repeatInterval number
---@field probability number
---@overload fun(): ParticleBurst
ParticleBurst = {}

---@class ParticleCollisionModule : ParticleModule
---@field enabled boolean
---@field type ParticleSystemCollisionType
---@field bounce MinMaxCurve
---@field dampen MinMaxCurve
---@field lifetimeLoss MinMaxCurve
---@field radiusScale number
---@field collidesWith integer
---@field sendCollisionMessages boolean
---@field planeCount integer
ParticleCollisionModule = {}

---@param arg1 integer
---@param arg2 Transform?
function ParticleCollisionModule:SetPlane(arg1, arg2) end

---@param arg1 integer
---@return Transform?
function ParticleCollisionModule:GetPlane(arg1) end

---@class ParticleColorOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field color MinMaxGradient
ParticleColorOverLifetimeModule = {}

---@class ParticleEmissionModule : ParticleModule
---@field enabled boolean
---@field rateOverTime MinMaxCurve
---@field rateOverDistance MinMaxCurve
---@field bursts List<ParticleBurst>
---@field burstCount integer
ParticleEmissionModule = {}

---@param arg1 integer
---@return ParticleBurst
function ParticleEmissionModule:GetBurst(arg1) end

---@param arg1 integer
---@param arg2 ParticleBurst
function ParticleEmissionModule:SetBurst(arg1, arg2) end

---@param arg1 List<ParticleBurst>
function ParticleEmissionModule:SetBursts(arg1) end

---@class ParticleLightsModule : ParticleModule
---@field enabled boolean
---@field light Light?
---@field ratio number
---@field maxLights integer
---@field useParticleColor boolean
---@field sizeAffectsRange boolean
---@field rangeMultiplier number
---@field intensityMultiplier number
ParticleLightsModule = {}

---@class ParticleMainModule : ParticleModule
---@field duration number
---@field loop boolean
---@field prewarm boolean
---@field startDelay MinMaxCurve
---@field startLifetime MinMaxCurve
---@field startSpeed MinMaxCurve
---@field startSize3D boolean
---@field startSize MinMaxCurve
---@field startSizeX MinMaxCurve
---@field startSizeY MinMaxCurve
---@field startSizeZ MinMaxCurve
---@field startRotation3D boolean
---@field startRotation MinMaxCurve
---@field startRotationX MinMaxCurve
---@field startRotationY MinMaxCurve
---@field startRotationZ MinMaxCurve
---@field startColor MinMaxGradient
---@field gravityModifier MinMaxCurve
---@field simulationSpace ParticleSystemSimulationSpace
---@field simulationSpeed number
---@field playOnAwake boolean
---@field maxParticles integer
ParticleMainModule = {}

---@class ParticleModule : Object
ParticleModule = {}

---@class ParticleRotationOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field separateAxes boolean
---@field x MinMaxCurve
---@field y MinMaxCurve
---@field z MinMaxCurve
ParticleRotationOverLifetimeModule = {}

---@class ParticleShapeModule : ParticleModule
---@field enabled boolean
---@field shapeType ParticleSystemShapeType
---@field radius number
---@field radiusThickness number
---@field angle number
---@field arc number
---@field position Vector3
---@field rotation Vector3
---@field scale Vector3
---@field randomDirectionAmount number
ParticleShapeModule = {}

---@class ParticleSizeOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field separateAxes boolean
---@field size MinMaxCurve
---@field x MinMaxCurve
---@field y MinMaxCurve
---@field z MinMaxCurve
ParticleSizeOverLifetimeModule = {}

---@class ParticleSubEmitter
---@field emitter ParticleSystem?
---@field type ParticleSystemSubEmitterType
---@field properties ParticleSystemSubEmitterProperties
---@field emitProbability number
---@overload fun(): ParticleSubEmitter
ParticleSubEmitter = {}

---@class ParticleSubEmittersModule : ParticleModule
---@field enabled boolean
---@field subEmittersCount integer
ParticleSubEmittersModule = {}

---@param arg1 ParticleSystem?
---@param arg2 ParticleSystemSubEmitterType
---@param arg3 ParticleSystemSubEmitterProperties
---@param arg4 number
function ParticleSubEmittersModule:AddSubEmitter(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function ParticleSubEmittersModule:RemoveSubEmitter(arg1) end

---@param arg1 integer
---@return ParticleSystem?
function ParticleSubEmittersModule:GetSubEmitterSystem(arg1) end

---@param arg1 integer
---@return ParticleSystemSubEmitterType
function ParticleSubEmittersModule:GetSubEmitterType(arg1) end

---@param arg1 integer
---@return ParticleSystemSubEmitterProperties
function ParticleSubEmittersModule:GetSubEmitterProperties(arg1) end

---@param arg1 integer
---@return number
function ParticleSubEmittersModule:GetSubEmitterEmitProbability(arg1) end

---@class ParticleSystem : Component
---@field main ParticleMainModule?
---@field emission ParticleEmissionModule?
---@field shape ParticleShapeModule?
---@field velocityOverLifetime ParticleVelocityOverLifetimeModule?
---@field colorOverLifetime ParticleColorOverLifetimeModule?
---@field sizeOverLifetime ParticleSizeOverLifetimeModule?
---@field rotationOverLifetime ParticleRotationOverLifetimeModule?
---@field collision ParticleCollisionModule?
---@field trigger ParticleTriggerModule?
---@field subEmitters ParticleSubEmittersModule?
---@field lights ParticleLightsModule?
---@field trails ParticleTrailModule?
---@field randomSeed integer
---@field useAutoRandomSeed boolean
---@field isPlaying boolean
---@field isPaused boolean
---@field isStopped boolean
---@field isEmitting boolean
---@field particleCount integer
---@field time number
ParticleSystem = {}

---@param arg1? boolean
function ParticleSystem:Play(arg1) end

---@param arg1? boolean
function ParticleSystem:Pause(arg1) end

---@param arg1? boolean
---@param arg2? ParticleSystemStopBehavior
function ParticleSystem:Stop(arg1, arg2) end

---@param arg1? boolean
function ParticleSystem:Clear(arg1) end

---@param arg1 number
---@param arg2? boolean
---@param arg3? boolean
---@param arg4? boolean
function ParticleSystem:Simulate(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function ParticleSystem:Emit(arg1) end

---@param arg1 integer
---@param arg2 Particle
function ParticleSystem:TriggerSubEmitter(arg1, arg2) end

---@param arg1? boolean
---@return boolean
function ParticleSystem:IsAlive(arg1) end

---@return integer
---@return List<Particle>
function ParticleSystem:GetParticles() end

---@param arg1 List<Particle>
---@param arg2? integer
function ParticleSystem:SetParticles(arg1, arg2) end

---@param arg1 ParticleSystemTriggerEventType
---@return integer
---@return List<Particle>
function ParticleSystem:GetTriggerParticles(arg1) end

---@enum ParticleSystemCollisionType
ParticleSystemCollisionType = {
    Planes = 0,
    World = 1,
}

---@enum ParticleSystemCurveMode
ParticleSystemCurveMode = {
    Constant = 0,
    Curve = 1,
    TwoCurves = 2,
    TwoConstants = 3,
}

---@enum ParticleSystemGradientMode
ParticleSystemGradientMode = {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4,
}

---@enum ParticleSystemOverlapAction
ParticleSystemOverlapAction = {
    Ignore = 0,
    Kill = 1,
    Callback = 2,
}

---@enum ParticleSystemRenderMode
ParticleSystemRenderMode = {
    Billboard = 0,
    Stretch = 1,
}

---@class ParticleSystemRenderer : Renderer
---@field renderMode ParticleSystemRenderMode
---@field sortMode ParticleSystemSortMode
---@field lengthScale number
---@field velocityScale number
---@field trailMaterial Material?
ParticleSystemRenderer = {}

---@enum ParticleSystemShapeType
ParticleSystemShapeType = {
    Sphere = 0,
    Hemisphere = 1,
    Cone = 4,
    Box = 5,
    Circle = 10,
}

---@enum ParticleSystemSimulationSpace
ParticleSystemSimulationSpace = {
    Local = 0,
    World = 1,
}

---@enum ParticleSystemSortMode
ParticleSystemSortMode = {
    None = 0,
    Distance = 1,
    OldestInFront = 2,
    YoungestInFront = 3,
}

---@enum ParticleSystemStopBehavior
ParticleSystemStopBehavior = {
    StopEmittingAndClear = 0,
    StopEmitting = 1,
}

---@enum ParticleSystemSubEmitterProperties
ParticleSystemSubEmitterProperties = {
    InheritNothing = 0,
    InheritColor = 1,
    InheritSize = 2,
    InheritRotation = 4,
    InheritEverything = 7,
}

---@enum ParticleSystemSubEmitterType
ParticleSystemSubEmitterType = {
    Birth = 0,
    Collision = 1,
    Death = 2,
    Trigger = 3,
    Manual = 4,
}

---@enum ParticleSystemTriggerEventType
ParticleSystemTriggerEventType = {
    Inside = 0,
    Outside = 1,
    Enter = 2,
    Exit = 3,
}

---@class ParticleTrailModule : ParticleModule
---@field enabled boolean
---@field ratio number
---@field lifetime MinMaxCurve
---@field minVertexDistance number
---@field widthOverTrail MinMaxCurve
---@field colorOverTrail MinMaxGradient
ParticleTrailModule = {}

---@class ParticleTriggerModule : ParticleModule
---@field enabled boolean
---@field inside ParticleSystemOverlapAction
---@field outside ParticleSystemOverlapAction
---@field enter ParticleSystemOverlapAction
---@field exit ParticleSystemOverlapAction
---@field radiusScale number
---@field colliderCount integer
ParticleTriggerModule = {}

---@param arg1 integer
---@param arg2 Component?
function ParticleTriggerModule:SetCollider(arg1, arg2) end

---@param arg1 integer
---@return Component?
function ParticleTriggerModule:GetCollider(arg1) end

---@class ParticleVelocityOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field x MinMaxCurve
---@field y MinMaxCurve
---@field z MinMaxCurve
---@field space ParticleSystemSimulationSpace
ParticleVelocityOverLifetimeModule = {}

---@class Patch : ResPkg
---@field Crc integer
---@field Version integer
---@field CurCrc integer
---@field Ready boolean
---@overload fun(): Patch
Patch = {}

---@class PatchCollection : BaseCollection
---@field EventType integer
---@field PatchId string
---@field PatchUrl string
---@field ExtraParam string
PatchCollection = {}

---@param arg1 integer
function PatchCollection:Report(arg1) end

---@class PatchCollectionContants
---@field type_event_patch integer
---@field type_event_package integer
---@field patch_download_start integer
---@field patch_download_status integer
---@field patch_download_finsh integer
---@field patch_check_success integer
---@field patch_mount_success integer
---@field patch_breakpoint_start integer
---@field patch_line_switch integer
---@field patch_download_retry integer
---@field patch_download_failed integer
---@field patch_check_failed integer
---@field patch_code_11 integer
---@field patch_code_12 integer
---@field patch_mount_failed integer
PatchCollectionContants = {}

---@class PatchDownloadHandler : DownloadHandlerScript
PatchDownloadHandler = {}

---@class PatchesConfig
---@field MaxVersion integer
---@field Packages List<Package?>
---@field Patches Map<string, Patch?>
PatchesConfig = {}

---@param arg1 string?
---@param arg2 string?
---@return PatchesConfig?
function PatchesConfig.FromJSON(arg1, arg2) end

---@param arg1 string
---@return Patch?
function PatchesConfig:FindPatchByName(arg1) end

---@class PathBase : Component
---@field looped boolean
---@field resolution integer
---@field WaypointCount integer
---@field MinPos number
---@field MaxPos number
---@field PathLength number
PathBase = {}

---@param arg1 number
---@param arg2 PositionUnits
---@return number
function PathBase:StandardizeUnit(arg1, arg2) end

---@param arg1 number
---@param arg2 PositionUnits
---@return number
function PathBase:ToNativePathUnits(arg1, arg2) end

---@param arg1 number
---@param arg2 PositionUnits
---@return number
function PathBase:FromPathNativeUnits(arg1, arg2) end

---@param arg1 number
---@return Vector3
function PathBase:EvaluatePosition(arg1) end

---@param arg1 number
---@return Vector3
function PathBase:EvaluateTangent(arg1) end

---@param arg1 number
---@return Quaternion
function PathBase:EvaluateOrientation(arg1) end

---@param arg1 number
---@param arg2 PositionUnits
---@return Vector3
function PathBase:EvaluatePositionAtUnit(arg1, arg2) end

---@param arg1 number
---@param arg2 PositionUnits
---@return Vector3
function PathBase:EvaluateTangentAtUnit(arg1, arg2) end

---@param arg1 number
---@param arg2 PositionUnits
---@return Quaternion
function PathBase:EvaluateOrientationAtUnit(arg1, arg2) end

function PathBase:InvalidateDistanceCache() end

---@enum PathType
PathType = {
    Linear = 0,
    CatmullRom = 1,
}

---@class PayOrderInfo
---@field prodNo string
---@field productId string
---@field iap_product_name string
---@field iap_product_price_yuanbao string
---@field count string
---@field cash string
---@field currency string
---@field currencyMoney string
---@field price string
---@field serverId string
---@field serverName string
---@field roleId string
---@field roleName string
---@field callbackUrl string
---@field callbackInfo string
---@field vqOrderNo string
---@field vqProductId string
---@field payID string
---@field payInfo string
PayOrderInfo = {}

---@return string
function PayOrderInfo:GetJsonPayInfo_iOS() end

---@enum Pay_Item
Pay_Item = {
    Aliy = 0,
    VX = 1,
    Game = 2,
}

---@class PerformanceInfo
---@field version string
---@field score Map<string, number>
---@overload fun(): PerformanceInfo
---@overload fun(arg1: string): PerformanceInfo
PerformanceInfo = {}

---@param arg1 string
function PerformanceInfo:Parse(arg1) end

---@class PerformanceScore
---@field weight_android_cpu number
---@field weight_android_gpu number
---@field weight_android_memory number
---@field weight_android_resolution number
---@field weight_core_count number
---@field weight_max_frequency number
---@field weight_cpu_architecture number
---@field weight_gpu_render_count number
---@field weight_gpu_memorysize number
---@field weight_gpu_device_version number
---@field cpuScore integer
---@field gpuScore integer
---@field memScore integer
---@field resoScore integer
---@field PluginVersion string
---@field ComputeVersion string
PerformanceScore = {}

---@param arg1 string
---@return number
function PerformanceScore.GetPerformanceScoreFromCustomMap(arg1) end

---@return number
function PerformanceScore.GetPerformanceScoreFromResource() end

---@return number
function PerformanceScore.GetPerformanceScoreFromAssetBundle() end

---@param arg1 string
---@return number
function PerformanceScore.GetPerformanceScoreFromAssetBundleByPath(arg1) end

---@param arg1 PerformanceInfo
---@return number
function PerformanceScore.GetPerformanceScore(arg1) end

---@param arg1 PerformanceInfo
---@return number
function PerformanceScore.GetScoreFromMap(arg1) end

---@return number
function PerformanceScore.GetPerformanceScoreByHW() end

---@return string
function PerformanceScore.GetModel() end

---@return string
function PerformanceScore.GetGPUModel() end

---@param arg1 string
---@return string
function PerformanceScore.ParseModelInfo(arg1) end

---@return integer
function PerformanceScore.GetCPUScore() end

---@return integer
function PerformanceScore.GetGPUScore() end

---@return integer
function PerformanceScore.GetMemoryScore() end

---@return integer
function PerformanceScore.GetResolutionScore() end

---@return number
function PerformanceScore.GetCoreCountBaseScore() end

---@return number
function PerformanceScore.GetMaxFreqBaseScore() end

---@return number
function PerformanceScore.GetCPUArchBaseScore() end

---@return number
function PerformanceScore.GetGPURenderCountBaseScore() end

---@return number
function PerformanceScore.GetGPUMemoryBaseScore() end

---@return number
function PerformanceScore.GetGPUDeviceVersionBaseScore() end

---@return number
function PerformanceScore.GetMemorySizeBaseScore() end

---@class PermissionControl : Behaviour
---@field instance PermissionControl?
PermissionControl = {}

---@param arg1 (fun(arg1: boolean))?
function PermissionControl.ReqCameraPermission(arg1) end

---@overload fun(self: PermissionControl, arg1: (fun(arg1: boolean))?)
---@param arg1 (fun(arg1: boolean))?
function PermissionControl.ReqMicrophonePermission(arg1) end

---@overload fun(self: PermissionControl, arg1: (fun(arg1: boolean))?)
---@param arg1 (fun(arg1: boolean))?
function PermissionControl.ReqExtReadPermission(arg1) end

---@overload fun(self: PermissionControl, arg1: (fun(arg1: boolean))?)
---@param arg1 (fun(arg1: boolean))?
function PermissionControl.ReqExtWritePermission(arg1) end

---@param arg1 (fun(arg1: boolean))?
function PermissionControl:ReqCamPermission(arg1) end

function PermissionControl:Awake() end

---@enum PhyFSDirectFileType
PhyFSDirectFileType = {
    Normal = 0,
    Fast = 1,
}

---@class PhysFS
PhysFS = {}

---@return boolean
function PhysFS.Initialize() end

---@return boolean
function PhysFS.Deinitialize() end

---@param arg1 string
---@param arg2 boolean
---@param arg3? integer
---@param arg4? integer
---@param arg5? string
---@return boolean
function PhysFS.AddToSearchPath(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? string
---@return boolean
function PhysFS.RemoveFromSearchPath(arg1, arg2) end

---@return List<string>?
function PhysFS.GetSearchPath() end

---@overload fun(arg1: string): integer, string, integer
---@param arg1 string
---@return integer
---@return string
---@return integer
---@return integer
function PhysFS.GetDirectFile(arg1) end

---@param arg1 string
---@return boolean
function PhysFS.Exists(arg1) end

---@param arg1 string
---@return boolean
function PhysFS.IsDirectory(arg1) end

---@param arg1 string
---@return string?
function PhysFS.GetRealDir(arg1) end

---@param arg1 string
---@return List<string>?
function PhysFS.EnumerateFiles(arg1) end

---@param arg1 PhyFSDirectFileType
function PhysFS.SetDirectFileType(arg1) end

---@enum PhysFSFileMode
PhysFSFileMode = {
    Read = 0,
    Write = 1,
    Append = 2,
}

---@enum PhysFSFileState
PhysFSFileState = {
    DirectAccess = 0,
    NotExists = -1,
    Compressed = -2,
}

---@class Physics
---@field IgnoreRaycastLayer integer
---@field DefaultRaycastLayers integer
---@field AllLayers integer
---@field queriesHitTriggers boolean
Physics = {}

---@overload fun(arg1: Ray, arg3?: number, arg4?: integer, arg5?: QueryTriggerInteraction): boolean, RaycastHit
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg4? number
---@param arg5? integer
---@param arg6? QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Physics.Raycast(arg1, arg2, arg4, arg5, arg6) end

---@overload fun(arg1: Vector3, arg2: Vector3, arg3?: number, arg4?: integer, arg5?: QueryTriggerInteraction): List<RaycastHit>
---@param arg1 Ray
---@param arg2? number
---@param arg3? integer
---@param arg4? QueryTriggerInteraction
---@return List<RaycastHit>
function Physics.RaycastAll(arg1, arg2, arg3, arg4) end

---@param arg1 Ray
---@param arg2 List<RaycastHit>
---@param arg3? number
---@param arg4? integer
---@param arg5? QueryTriggerInteraction
---@return integer
---@return List<RaycastHit>
function Physics.RaycastNonAlloc(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg4? integer
---@param arg5? QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Physics.Linecast(arg1, arg2, arg4, arg5) end

---@overload fun(arg1: Ray, arg2: number, arg4?: number, arg5?: integer, arg6?: QueryTriggerInteraction): boolean, RaycastHit
---@param arg1 Vector3
---@param arg2 number
---@param arg3 Vector3
---@param arg5? number
---@param arg6? integer
---@param arg7? QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Physics.SphereCast(arg1, arg2, arg3, arg5, arg6, arg7) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? integer
---@param arg4? QueryTriggerInteraction
---@return List<Collider?>
function Physics.OverlapSphere(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? integer
---@param arg4? QueryTriggerInteraction
---@return boolean
function Physics.CheckSphere(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3? boolean
function Physics.IgnoreLayerCollision(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function Physics.GetIgnoreLayerCollision(arg1, arg2) end

function Physics.SyncTransforms() end

---@class Physics2D
---@field IgnoreRaycastLayer integer
---@field DefaultRaycastLayers integer
---@field AllLayers integer
---@field queriesHitTriggers boolean
---@field queriesStartInColliders boolean
Physics2D = {}

---@param arg1 Vector2
---@param arg2? integer
---@return Collider2D?
function Physics2D.OverlapPoint(arg1, arg2) end

---@param arg1 Vector2
---@param arg2? integer
---@return List<Collider2D?>
function Physics2D.OverlapPointAll(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3? number
---@param arg4? integer
---@return RaycastHit2D
function Physics2D.Raycast(arg1, arg2, arg3, arg4) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3? number
---@param arg4? integer
---@return List<RaycastHit2D>
function Physics2D.RaycastAll(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 integer
---@param arg3? boolean
function Physics2D.IgnoreLayerCollision(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function Physics2D.GetIgnoreLayerCollision(arg1, arg2) end

---@class PhysicsMesh
---@field vertices List<Vector3>
---@field triangles List<integer>
---@field uv List<Vector2>
---@overload fun(): PhysicsMesh
PhysicsMesh = {}

---@class PinyinHelper
PinyinHelper = {}

---@param arg1 integer
---@return boolean
function PinyinHelper.IsChinese(arg1) end

---@param arg1 string?
---@param arg2? string
---@return string?
function PinyinHelper.GetPinyin(arg1, arg2) end

---@param arg1 string?
---@return string
function PinyinHelper.GetPinyinInitials(arg1) end

---@param arg1 integer
---@param arg2 string
---@return string
function PinyinHelper.GetSimilarPinyin(arg1, arg2) end

---@class PipelineAsset : RenderPipelineAsset
---@field rendererDataList List<ScriptableRendererData?>
---@field defaultRendererIndex integer
---@field supportsCameraDepthTexture boolean
---@field supportsCameraOpaqueTexture boolean
---@field opaqueDownsampling integer
---@field supportsHDR boolean
---@field msaaSampleCount integer
---@field renderScale number
---@field supportsMainLightShadows boolean
---@field supportsAdditionalLightShadows boolean
---@field shadowDistance number
---@field mainLightShadowmapResolution integer
---@field maxAdditionalLightsCount integer
---@field current PipelineAsset?
PipelineAsset = {}

---@enum PlayState
PlayState = {
    Paused = 0,
    Playing = 1,
}

---@class Playable
---@field Null Playable
Playable = {}

---@param arg1 PlayableGraph?
---@param arg2? integer
---@return Playable
function Playable.Create(arg1, arg2) end

---@return boolean
function Playable:IsValid() end

---@return boolean
function Playable:IsNull() end

---@return PlayableGraph?
function Playable:GetGraph() end

---@return PlayableBehaviour?
function Playable:GetBehaviour() end

---@return table
function Playable:GetPlayableType() end

---@return integer
function Playable:GetInputCount() end

---@param arg1 integer
function Playable:SetInputCount(arg1) end

---@param arg1 integer
---@return Playable
function Playable:GetInput(arg1) end

---@param arg1 integer
---@return number
function Playable:GetInputWeight(arg1) end

---@param arg1 integer
---@param arg2 number
function Playable:SetInputWeight(arg1, arg2) end

---@param arg1 integer
---@param arg2 Playable
---@param arg3? integer
---@param arg4? number
function Playable:ConnectInput(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function Playable:DisconnectInput(arg1) end

---@param arg1 Playable
---@param arg2? integer
---@param arg3? number
---@return integer
function Playable:AddInput(arg1, arg2, arg3) end

---@return integer
function Playable:GetPlayingInputCount() end

---@param arg1 integer
---@return integer
function Playable:GetPlayingInputIndex(arg1) end

---@return integer
function Playable:GetOutputCount() end

---@param arg1 integer
function Playable:SetOutputCount(arg1) end

---@param arg1 integer
---@return Playable
function Playable:GetOutput(arg1) end

---@return number
function Playable:GetTime() end

---@param arg1 number
function Playable:SetTime(arg1) end

---@return number
function Playable:GetPreviousTime() end

---@return number
function Playable:GetDuration() end

---@param arg1 number
function Playable:SetDuration(arg1) end

---@return boolean
function Playable:IsDone() end

---@param arg1 boolean
function Playable:SetDone(arg1) end

---@return number
function Playable:GetSpeed() end

---@param arg1 number
function Playable:SetSpeed(arg1) end

---@return boolean
function Playable:GetPropagateSetTime() end

---@param arg1 boolean
function Playable:SetPropagateSetTime(arg1) end

---@return PlayableTraversalMode
function Playable:GetTraversalMode() end

---@param arg1 PlayableTraversalMode
function Playable:SetTraversalMode(arg1) end

---@return PlayState
function Playable:GetPlayState() end

function Playable:Play() end

function Playable:Pause() end

function Playable:Destroy() end

---@class PlayableAsset : DataAsset
---@field duration number
---@field outputs List<PlayableBinding>
PlayableAsset = {}

---@param arg1 PlayableGraph?
---@param arg2 GameObject?
---@return Playable
function PlayableAsset:CreatePlayable(arg1, arg2) end

---@class PlayableBehaviour : Object
PlayableBehaviour = {}

---@class PlayableBinding
---@field streamName string
---@field sourceObject Object?
---@field outputTargetType table
PlayableBinding = {}

---@class PlayableCustomNestedPlayAsset : PlayableAsset
---@field key string
---@field path string
---@field id string
---@field start number
---@field end number
---@overload fun(): PlayableCustomNestedPlayAsset
PlayableCustomNestedPlayAsset = {}

---@class PlayableCustomNestedPlayBehaviour : PlayableBehaviour
---@field key string
---@field path string
---@field id string
---@field start number
---@field end number
---@field hasPlay boolean
---@field isPlaying boolean
PlayableCustomNestedPlayBehaviour = {}

---@param arg1 BindableObject?
function PlayableCustomNestedPlayBehaviour:Play(arg1) end

function PlayableCustomNestedPlayBehaviour:Stop() end

---@class PlayableDirector : Behaviour, IExposedPropertyTable
---@field playableAsset PlayableAsset?
---@field initialTime number
---@field extrapolationMode DirectorWrapMode
---@field timeUpdateMode DirectorUpdateMode
---@field playOnAwake boolean
---@field played Event<fun(arg1: PlayableDirector?)>
---@field paused Event<fun(arg1: PlayableDirector?)>
---@field stopped Event<fun(arg1: PlayableDirector?)>
---@field time number
---@field duration number
---@field state PlayState
---@field playableGraph PlayableGraph?
PlayableDirector = {}

---@overload fun(self: PlayableDirector, arg1: PlayableAsset?)
---@overload fun(self: PlayableDirector, arg1: PlayableAsset?, arg2: DirectorWrapMode)
function PlayableDirector:Play() end

function PlayableDirector:Pause() end

function PlayableDirector:Resume() end

function PlayableDirector:Stop() end

function PlayableDirector:Evaluate() end

function PlayableDirector:RebuildGraph() end

---@param arg1 Object?
---@param arg2 Object?
function PlayableDirector:SetGenericBinding(arg1, arg2) end

---@param arg1 Object?
---@return Object?
function PlayableDirector:GetGenericBinding(arg1) end

---@param arg1 Object?
function PlayableDirector:ClearGenericBinding(arg1) end

---@class PlayableDirectorEventTrigger : Behaviour
---@field onStartEvent StoredEvent
---@field onStopEvent StoredEvent
PlayableDirectorEventTrigger = {}

---@class PlayableGraph : Object
PlayableGraph = {}

---@param arg1? string
---@return PlayableGraph?
function PlayableGraph.Create(arg1) end

---@return boolean
function PlayableGraph:IsValid() end

function PlayableGraph:Destroy() end

function PlayableGraph:Play() end

function PlayableGraph:Pause() end

function PlayableGraph:Stop() end

---@return boolean
function PlayableGraph:IsPlaying() end

---@return boolean
function PlayableGraph:HasStarted() end

---@return boolean
function PlayableGraph:IsDone() end

---@param arg1? number
function PlayableGraph:Evaluate(arg1) end

---@return DirectorUpdateMode
function PlayableGraph:GetTimeUpdateMode() end

---@param arg1 DirectorUpdateMode
function PlayableGraph:SetTimeUpdateMode(arg1) end

---@return Object?
function PlayableGraph:GetResolver() end

---@param arg1 Object?
function PlayableGraph:SetResolver(arg1) end

---@return string
function PlayableGraph:GetEditorName() end

---@return integer
function PlayableGraph:GetPlayableCount() end

---@return integer
function PlayableGraph:GetRootPlayableCount() end

---@param arg1 integer
---@return Playable
function PlayableGraph:GetRootPlayable(arg1) end

---@param arg1 string
---@return PlayableOutput
function PlayableGraph:CreateOutput(arg1) end

---@return integer
function PlayableGraph:GetOutputCount() end

---@param arg1 integer
---@return PlayableOutput
function PlayableGraph:GetOutput(arg1) end

---@overload fun(self: PlayableGraph, arg1: Object?): PlayableOutput
---@param arg1 string
---@return PlayableOutput
function PlayableGraph:FindOutput(arg1) end

---@param arg1 PlayableOutput
function PlayableGraph:DestroyOutput(arg1) end

---@param arg1 Playable
---@param arg2 integer
---@param arg3 Playable
---@param arg4 integer
---@param arg5? number
function PlayableGraph:Connect(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Playable
---@param arg2 integer
function PlayableGraph:Disconnect(arg1, arg2) end

---@param arg1 Playable
function PlayableGraph:DestroyPlayable(arg1) end

---@param arg1 Playable
function PlayableGraph:DestroySubgraph(arg1) end

---@class PlayableManager : Behaviour
---@field current PlayableManager?
---@field ERROR_ID integer
---@field enablePrefabPool boolean
---@field preloadRoleInstantiateAction (fun(arg1: BindableObject?))?
---@field preloadRoleDestroyAction (fun(arg1: GameObject?))?
---@field instances List<PlayableManager.Instance?>
---@field requests List<PlayableManager.Request?>
PlayableManager = {}

---@param arg1 string
---@param arg2 boolean
---@return integer
function PlayableManager.Play(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
---@param arg3? (fun(arg1: integer))?
---@return integer
function PlayableManager.PlaySync(arg1, arg2, arg3) end

---@param arg1 GameObject?
---@param arg2? boolean
---@param arg3? boolean
---@param arg4 BindableObject?
---@return integer
function PlayableManager.PlayGameObject(arg1, arg2, arg3, arg4) end

---@overload fun(arg1: PlayableDirector?, arg2?: number)
---@param arg1 integer
---@param arg2? number
function PlayableManager.Stop(arg1, arg2) end

---@param arg1 integer
function PlayableManager.StopByGroup(arg1) end

---@param arg1 GameObject?
function PlayableManager.StopByGameObject(arg1) end

---@param arg1 integer
function PlayableManager.Pause(arg1) end

---@param arg1 integer
function PlayableManager.Resume(arg1) end

---@param arg1 integer
---@return boolean
function PlayableManager.IsPaused(arg1) end

---@param arg1 integer
---@return boolean
function PlayableManager.Skip(arg1) end

---@param arg1 integer
---@param arg2 number
function PlayableManager.SkipToTime(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function PlayableManager.SetTime(arg1, arg2) end

---@param arg1 integer
---@return number
function PlayableManager.GetTime(arg1) end

---@param arg1 integer
---@return number
function PlayableManager.GetDuration(arg1) end

---@param arg1 integer
---@return boolean
function PlayableManager.IsLoading(arg1) end

---@param arg1 integer
---@return boolean
function PlayableManager.IsPlaying(arg1) end

---@param arg1 integer
---@param arg2 boolean
function PlayableManager.SetIsHold(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function PlayableManager.SetIsLoop(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function PlayableManager.SetAutoStopOnHold(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function PlayableManager.SetGroup(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function PlayableManager.SetCanPool(arg1, arg2) end

---@param arg1 integer
---@param arg2 GameObject?
function PlayableManager.SetSource(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector3
---@param arg3 Vector3
function PlayableManager.SetStartPosition(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 GameObject?
---@param arg3 Vector3
---@param arg4 Vector3
function PlayableManager.SetParent(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function PlayableManager.SetVcamBlendCut(arg1) end

---@param arg1 integer
---@param arg2 (fun(arg1: integer))?
function PlayableManager.SetPrePlayCallback(arg1, arg2) end

---@param arg1 integer
---@param arg2 (fun(arg1: integer))?
function PlayableManager.SetPlayCallback(arg1, arg2) end

---@param arg1 integer
---@param arg2 (fun(arg1: BindableObject?))?
function PlayableManager.SetPreStopCallback(arg1, arg2) end

---@param arg1 integer
---@param arg2 (fun(arg1: integer))?
function PlayableManager.SetStopCallback(arg1, arg2) end

---@param arg1 integer
---@param arg2 (fun(arg1: integer, arg2: string, arg3: GameObject?))?
function PlayableManager.SetPreloadGameObjectCallback(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@param arg3 string
---@param arg4 string
function PlayableManager.AddPreloadResource(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 GameObject?
function PlayableManager.SetPrefab(arg1, arg2) end

function PlayableManager.ClearPrefabs() end

function PlayableManager.ClearInstancePool() end

function PlayableManager.Clear() end

---@param arg1 integer
---@return Camera?
function PlayableManager.FindCamera(arg1) end

---@param arg1 integer
---@return BindableObject?
function PlayableManager.GetDataFromID(arg1) end

---@param arg1 integer
---@return GameObject?
function PlayableManager.GetGameObjectFromID(arg1) end

---@param arg1 integer
---@return PlayableDirector?
function PlayableManager.GetDirectorFromID(arg1) end

---@param arg1 integer
---@return PlayableManager.Instance?
function PlayableManager.GetInstanceFromID(arg1) end

---@param arg1 PlayableDirector?
---@return integer
function PlayableManager.GetIDFromDirector(arg1) end

---@param arg1 BindableObject?
---@return integer
function PlayableManager.GetIDFromData(arg1) end

---@param arg1 PlayableDirector?
---@return PlayableManager.Instance?
function PlayableManager.GetInstanceFromDirector(arg1) end

---@param arg1 BindableObject?
---@return PlayableManager.Instance?
function PlayableManager.GetInstanceFromData(arg1) end

---@param arg1 integer
function PlayableManager.Rebuild(arg1) end

---@param arg1 integer
---@param arg2 string
---@return number
function PlayableManager.QueryTimeMarkTime(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@return number
function PlayableManager.QueryDiaologueTimeByStep(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@return integer
function PlayableManager.QueryAnimationTrackAnimations(arg1, arg2) end

---@param arg1 integer
---@return string
function PlayableManager.GetQueryAnimation(arg1) end

---@param arg1 table
---@param arg2 (fun(arg1: Object?, arg2: PlayableDirector?, arg3: BindableObject?, arg4: GameObject?))?
function PlayableManager.RegisterCustomBind(arg1, arg2) end

---@param arg1 table
---@param arg2 (fun(arg1: Object?, arg2: PlayableDirector?, arg3: BindableObject?, arg4: GameObject?))?
function PlayableManager.UnregisterCustomBind(arg1, arg2) end

---@param arg1 Object?
---@return (fun(arg1: Object?, arg2: PlayableDirector?, arg3: BindableObject?, arg4: GameObject?))?
function PlayableManager.GetCustomBind(arg1) end

---@param arg1 PlayableDirector?
---@param arg2 BindableObject?
---@param arg3 GameObject?
function PlayableManager.BindPlayable(arg1, arg2, arg3) end

---@param arg1 PlayableDirector?
---@param arg2 BindableObject?
---@param arg3 GameObject?
function PlayableManager.BindAllPlayables(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 (fun(arg1: BindableObject?))?
function PlayableManager.RegisterCustomNestedPlayAction(arg1, arg2) end

---@param arg1 string
---@return (fun(arg1: BindableObject?))?
function PlayableManager.GetCustomNestedPlayAction(arg1) end

---@overload fun(arg1: number)
function PlayableManager.Simulate() end

---@return BindableObject?
function PlayableManager:NewData() end

---@param arg1 integer
---@return boolean
function PlayableManager:DoIsLoading(arg1) end

---@param arg1 integer
---@param arg2 string
---@param arg3 GameObject?
function PlayableManager:DoTriggerPreloadGameObjectCallback(arg1, arg2, arg3) end

---@param arg1 integer
---@return boolean
function PlayableManager:IsResourceReady(arg1) end

---@param arg1 integer
function PlayableManager:DeleteResource(arg1) end

---@class PlayableManager.GameObjectReqeust : PlayableManager.Request
PlayableManager.GameObjectReqeust = {}

---@return PlayableManager.GameObjectReqeust?
function PlayableManager.GameObjectReqeust.New() end

---@class PlayableManager.Instance : Object
---@field totalPaused boolean
---@field cancel boolean
---@field valid boolean
---@field isLoading boolean
---@field isPlaying boolean
---@field paused boolean
---@field subPaused boolean
---@field autoCancelOnStop boolean
---@field source GameObject?
---@field id integer
---@field path string
---@field loop boolean
---@field director PlayableDirector?
---@field gameObject GameObject?
---@field destroyGameObject boolean
---@field data BindableObject?
---@field destroyData boolean
---@field initialTime number
---@field canPool boolean
---@field isHold boolean
---@field autoStopOnHold boolean
---@field group integer
---@field prePlayCallback (fun(arg1: integer))?
---@field playCallback (fun(arg1: integer))?
---@field stopCallback (fun(arg1: integer))?
---@field preStopCallback (fun(arg1: BindableObject?))?
---@field preloadGameObjectCallback (fun(arg1: integer, arg2: string, arg3: GameObject?))?
PlayableManager.Instance = {}

---@overload fun(arg1: PlayableManager.Request?): PlayableManager.Instance?
---@return PlayableManager.Instance?
function PlayableManager.Instance.New() end

---@param arg1 string
---@return GameObject?
function PlayableManager.Instance.GetPoolInstance(arg1) end

function PlayableManager.Instance.ClearPool() end

---@return PlayableManager.Instance.State
function PlayableManager.Instance:GetState() end

---@return number
function PlayableManager.Instance:GetTime() end

---@param arg1 number
function PlayableManager.Instance:SetTime(arg1) end

---@param arg1 number
function PlayableManager.Instance:SkipToTime(arg1) end

function PlayableManager.Instance:Rebuild() end

function PlayableManager.Instance:Pause() end

function PlayableManager.Instance:Resume() end

function PlayableManager.Instance:SubPause() end

function PlayableManager.Instance:SubResume() end

---@return number
function PlayableManager.Instance:GetDuration() end

---@param arg1 PlayableManager?
---@param arg2? boolean
function PlayableManager.Instance:Delete(arg1, arg2) end

---@param arg1 PlayableManager?
---@param arg2 number
function PlayableManager.Instance:Update(arg1, arg2) end

---@param arg1? number
function PlayableManager.Instance:Stop(arg1) end

---@param arg1 string
---@param arg2 GameObject?
function PlayableManager.Instance:TriggerPreloadGameObject(arg1, arg2) end

---@param arg1 PlayableManager.Request?
function PlayableManager.Instance:Create(arg1) end

function PlayableManager.Instance:AddInPool() end

---@enum PlayableManager.Instance.State
PlayableManager.Instance.State = {
    WaitToPlay = 0,
    ReadyToPlay = 1,
    Playing = 2,
    WaitToStop = 3,
    Stoping = 4,
}

---@class PlayableManager.PrefabRequest : PlayableManager.Request
---@field transform Transform?
---@field prefab GameObject?
---@field loadOperation LoadAssetOperation?
PlayableManager.PrefabRequest = {}

---@return PlayableManager.PrefabRequest?
function PlayableManager.PrefabRequest.New() end

function PlayableManager.PrefabRequest:CreateInstance() end

---@class PlayableManager.PreloadResource
---@field type string
---@field key string
---@field assetPath string
PlayableManager.PreloadResource = {}

---@class PlayableManager.Request : Object
---@field isReady boolean
---@field manager PlayableManager?
---@field cancel boolean
---@field source GameObject?
---@field id integer
---@field path string
---@field loop boolean
---@field canPool boolean
---@field destroyGameObject boolean
---@field isHold boolean
---@field autoStopOnHold boolean
---@field group integer
---@field data BindableObject?
---@field instance GameObject?
---@field prePlayCallback (fun(arg1: integer))?
---@field playCallback (fun(arg1: integer))?
---@field preStopCallback (fun(arg1: BindableObject?))?
---@field stopCallback (fun(arg1: integer))?
---@field preloadGameObjectCallback (fun(arg1: integer, arg2: string, arg3: GameObject?))?
---@field hasStartPosition boolean
---@field startPosition Vector3
---@field startAngle Vector3
---@field hasParent boolean
---@field parentTransform Transform?
---@field localPosition Vector3
---@field localAngle Vector3
---@field initialTime number
---@field paused boolean
---@field preloadResources List<PlayableManager.PreloadResource>
PlayableManager.Request = {}

function PlayableManager.Request:Delete() end

function PlayableManager.Request:OnUpdate() end

---@class PlayableManager.ResLoader : Object
---@field id integer
---@field isReady boolean
PlayableManager.ResLoader = {}

---@return PlayableManager.ResLoader?
function PlayableManager.ResLoader.New() end

function PlayableManager.ResLoader:Delete() end

---@class PlayableManagerMixerBehaviour : PlayableBehaviour
PlayableManagerMixerBehaviour = {}

---@class PlayableManagerPlayableExtension
PlayableManagerPlayableExtension = {}

function PlayableManagerPlayableExtension.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function PlayableManagerPlayableExtension.OnBindPlayableManagerTrack(arg1, arg2, arg3, arg4) end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function PlayableManagerPlayableExtension.OnBindSignalTrack(arg1, arg2, arg3, arg4) end

---@class PlayableManagerTrack : TrackAsset
PlayableManagerTrack = {}

---@class PlayableNestedController : Object
---@field Director PlayableDirector?
---@field Data BindableObject?
---@field CurBehaviour PlayableCustomNestedPlayBehaviour?
PlayableNestedController = {}

function PlayableNestedController:Update() end

---@class PlayableOutput
---@field Null PlayableOutput
PlayableOutput = {}

---@param arg1 PlayableGraph?
---@param arg2 string
---@return PlayableOutput
function PlayableOutput.Create(arg1, arg2) end

---@return boolean
function PlayableOutput:IsValid() end

---@return boolean
function PlayableOutput:IsNull() end

---@return PlayableGraph?
function PlayableOutput:GetGraph() end

---@return string
function PlayableOutput:GetName() end

---@return Playable
function PlayableOutput:GetSourcePlayable() end

---@return integer
function PlayableOutput:GetSourceOutputPort() end

---@param arg1 Playable
---@param arg2? integer
function PlayableOutput:SetSourcePlayable(arg1, arg2) end

---@return Object?
function PlayableOutput:GetTarget() end

---@param arg1 Object?
function PlayableOutput:SetTarget(arg1) end

---@return Object?
function PlayableOutput:GetReferenceObject() end

---@param arg1 Object?
function PlayableOutput:SetReferenceObject(arg1) end

---@return number
function PlayableOutput:GetWeight() end

---@param arg1 number
function PlayableOutput:SetWeight(arg1) end

---@class PlayablePreloadBehaviour : Behaviour, IPlayablePreload
---@field desc string
PlayablePreloadBehaviour = {}

---@class PlayableStopAsset : PlayableAsset
---@field stopDuration number
---@overload fun(): PlayableStopAsset
PlayableStopAsset = {}

---@class PlayableStopBehaviour : PlayableBehaviour
---@field stopDuration number
PlayableStopBehaviour = {}

---@class PlayableStopOnTimeAsset : PlayableAsset
---@field stopDuration number
---@overload fun(): PlayableStopOnTimeAsset
PlayableStopOnTimeAsset = {}

---@class PlayableStopOnTimeBehaviour : PlayableBehaviour
---@field stopDuration number
PlayableStopOnTimeBehaviour = {}

---@class PlayableTimeControlAsset : PlayableAsset
---@field id string
---@field template PlayableTimeControlBehaviour?
---@overload fun(): PlayableTimeControlAsset
PlayableTimeControlAsset = {}

---@class PlayableTimeControlBehaviour : PlayableBehaviour
---@field controlType PlayableTimeControlBehaviour.ControlType
---@field pausePoint PlayableTimeControlBehaviour.PausePoint
---@field propType PlayableTimeControlBehaviour.PropType
---@field canControlBoolProp string
---@field canControlIntProp string
---@field intComparion PlayableTimeControlBehaviour.ValueComparion
---@field intValue integer
---@field rewindOverToEnd boolean
---@field gotoTimeMark string
---@field gotoTime number
---@field start number
---@field end number
---@field gotoTimeInSecond number
PlayableTimeControlBehaviour = {}

---@enum PlayableTimeControlBehaviour.ControlType
PlayableTimeControlBehaviour.ControlType = {
    None = 0,
    Pause = 1,
    Rewind = 2,
    Goto = 3,
}

---@enum PlayableTimeControlBehaviour.PausePoint
PlayableTimeControlBehaviour.PausePoint = {
    Start = 0,
    End = 1,
}

---@enum PlayableTimeControlBehaviour.PropType
PlayableTimeControlBehaviour.PropType = {
    BoolProp = 0,
    IntProp = 1,
}

---@enum PlayableTimeControlBehaviour.ValueComparion
PlayableTimeControlBehaviour.ValueComparion = {
    Equal = 0,
    NotEqual = 1,
    Great = 2,
    Less = 3,
}

---@class PlayableTimeController : Object
---@field Director PlayableDirector?
---@field Data BindableObject?
---@field CurBehaviour PlayableTimeControlBehaviour?
PlayableTimeController = {}

---@param arg1 FrameData
function PlayableTimeController:Update(arg1) end

---@return boolean
function PlayableTimeController:CheckTimeCondition() end

---@enum PlayableTraversalMode
PlayableTraversalMode = {
    Mix = 0,
    Passthrough = 1,
}

---@class PointList : Behaviour
PointList = {}

---@class PointerEventData : BaseEventData
---@field pointerId integer
---@field position Vector2
---@field delta Vector2
---@field pressPosition Vector2
---@field clickTime number
---@field clickCount integer
---@field scrollDelta Vector2
---@field useDragThreshold boolean
---@field dragging boolean
---@field eligibleForClick boolean
---@field button PointerEventData.InputButton
---@field pointerCurrentRaycast RaycastResult
---@field pointerPressRaycast RaycastResult
---@field hovered List<GameObject?>
---@field pointerEnter GameObject?
---@field pointerPress GameObject?
---@field lastPress GameObject?
---@field rawPointerPress GameObject?
---@field pointerDrag GameObject?
---@field pointerClick GameObject?
---@field enterEventCamera Camera?
---@field pressEventCamera Camera?
---@overload fun(): PointerEventData
---@overload fun(arg1: EventSystem?): PointerEventData
PointerEventData = {}

---@return boolean
function PointerEventData:IsPointerMoving() end

---@return boolean
function PointerEventData:IsScrolling() end

---@enum PointerEventData.FramePressState
PointerEventData.FramePressState = {
    Pressed = 0,
    Released = 1,
    PressedAndReleased = 2,
    NotChanged = 3,
}

---@enum PointerEventData.InputButton
PointerEventData.InputButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

---@class PollEngineEventInvoke : Behaviour
---@field m_EventList List<StoredEvent>
---@field count integer
PollEngineEventInvoke = {}

function PollEngineEventInvoke:Invoke() end

function PollEngineEventInvoke:Reset() end

---@class PolygonCollider2D : Collider2D
---@field points List<Vector2>
PolygonCollider2D = {}

---@return integer
function PolygonCollider2D:GetTotalPointCount() end

---@class PoolManager
---@field Pools Map<string, SpawnPool?>
PoolManager = {}

---@param arg1 string
---@return SpawnPool?
function PoolManager.Get(arg1) end

---@param arg1 string
---@return boolean
function PoolManager.Contains(arg1) end

---@param arg1 string
---@return SpawnPool?
function PoolManager.Create(arg1) end

---@param arg1 string
---@return boolean
function PoolManager.Destroy(arg1) end

---@class PositionPlayableAsset : PlayableAsset
---@field positions List<PositionPlayableBehaviour.Position>
---@field autoRestore boolean
---@overload fun(): PositionPlayableAsset
PositionPlayableAsset = {}

---@class PositionPlayableBehaviour : PlayableBehaviour
---@field m_XCurve AnimationCurve
---@field m_YCurve AnimationCurve
---@field m_ZCurve AnimationCurve
---@field autoRestore boolean
PositionPlayableBehaviour = {}

---@class PositionPlayableBehaviour.Position
---@field time number
---@field value Vector3
PositionPlayableBehaviour.Position = {}

---@class PositionPlayableTrack : TrackAsset
PositionPlayableTrack = {}

function PositionPlayableTrack.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function PositionPlayableTrack.OnBindPositionPlayableTrack(arg1, arg2, arg3, arg4) end

---@enum PositionUnits
PositionUnits = {
    PathUnits = 0,
    Distance = 1,
    Normalized = 2,
}

---@class PrefabPool
---@field prefab GameObject?
---@field preloadAmount integer
---@field limitInstances boolean
---@field limitAmount integer
---@field limitFIFO boolean
---@overload fun(): PrefabPool
PrefabPool = {}

---@class PreloadAnimationClip : PlayablePreloadBehaviour
---@field key string
---@field path string
---@field pathRuntimeKey string
PreloadAnimationClip = {}

---@class PreloadCloneGameObject : PlayablePreloadBehaviour
---@field root Transform?
---@field sourceKey string
---@field key string
---@field localPosition Vector3
---@field localAngle Vector3
---@field startActive boolean
PreloadCloneGameObject = {}

---@class PreloadGameObjectPrefab : PlayablePreloadBehaviour
---@field path string
PreloadGameObjectPrefab = {}

---@class PreloadPlayableInstance : PlayablePreloadBehaviour
---@field path string
---@field position Vector3
---@field angle Vector3
---@field parentRuntimeKey string
---@field parent Transform?
PreloadPlayableInstance = {}

---@class PreloadPrefabInstance : PlayablePreloadBehaviour
---@field path string
---@field pathRuntimeKey string
---@field key string
---@field localPosition Vector3
---@field localPositionRuntimeKey string
---@field localAngle Vector3
---@field localAngleRuntimeKey string
---@field parentRuntimeKey string
---@field parent Transform?
---@field bindPoint string
---@field bindPointRuntimeKey string
---@field isCloneData boolean
---@field startActive boolean
---@field alwaysAnimate boolean
PreloadPrefabInstance = {}

---@param arg1 Transform?
---@param arg2 string
---@return Transform?
function PreloadPrefabInstance.FindPoint(arg1, arg2) end

---@param arg1 BindableObject?
---@param arg2 GameObject?
function PreloadPrefabInstance:OnPostInstantiate(arg1, arg2) end

---@class PreloadRoleInstantiate : PlayablePreloadBehaviour
---@field id string
---@field key string
---@field localPosition Vector3
---@field localPositionRuntimeKey string
---@field localAngle Vector3
---@field localAngleRuntimeKey string
---@field parentRuntimeKey string
---@field parent Transform?
---@field startActive boolean
---@field alwaysAnimate boolean
PreloadRoleInstantiate = {}

---@param arg1 GameObject?
function PreloadRoleInstantiate:OnPostInstantiate(arg1) end

---@enum PrimitiveType
PrimitiveType = {
    Sphere = 0,
    Capsule = 1,
    Cylinder = 2,
    Cube = 3,
    Plane = 4,
    Quad = 5,
}

---@class Primitives
Primitives = {}

---@param arg1 PrimitiveType
---@return GameObject?
function Primitives.CreatePrimitive(arg1) end

---@class PrivacyAgreementPanel : Component
PrivacyAgreementPanel = {}

---@class PrivacyObject
---@field userUrl string
---@field privacyUrl string
PrivacyObject = {}

---@class PrivacyResultObject
---@field code string
---@field msg string
---@field obj PrivacyObject
PrivacyResultObject = {}

---@class PropertyCurve
---@field path string
---@field component string
---@field property string
---@field curve AnimationCurve
---@overload fun(): PropertyCurve
PropertyCurve = {}

---@class ProxyEvent
---@field SDK_CLOSE_SPLASH string
---@field SDK_SET_FLOATPOSITION string
---@field SDK_SET_USERGX string
---@field SDK_SET_LANGUAGE string
---@field SDK_INIT string
---@field SDK_UPDATE string
---@field SDK_LOGIN string
---@field SDK_REGISTER string
---@field SDK_LOGOUT string
---@field SDK_SHARE string
---@field SDK_PAY string
---@field SDK_EXIT string
---@field SDK_CHECK_REQUISITE_PERMISSIONS string
---@field SDK_OPEN_PERMISSION_SETTING string
---@field SDK_CHECK_OBB string
---@field SDK_SHOW_REALNAME_REGISTER string
---@field SDK_APPSFLYER_TRACK_SELF_DEFINE string
---@field SDK_SHOW_PRIVACY_PAGE string
---@field SDK_OPEN_BROWSER string
---@field SDK_SPLASH_FINISHED string
---@field SDK_APPLY_IDFA string
---@field SDK_COLLECT_GAMEBASE string
---@field SDK_COLLECT_STARTUP string
---@field SDK_COLLECT_PATCH string
---@field SDK_COLLECT_EXCEPTION string
---@field SDK_COLLECT_PAGE string
---@field SDK_COLLECT_FULL string
---@field CODE_SUCCESS string
---@field CODE_ERROR string
---@field CODE_CANCEL string
---@field CODE_REALNAME_ADULT string
---@field CODE_REALNAME_NONAGE string
---@field CODE_REALNAME_UNAUTHOR string
---@field SDK_QOX_TENCENTADSINIT string
ProxyEvent = {}

---@class QEBStartup : DefaultStartup
---@field bNotSupport boolean
QEBStartup = {}

---@class QKCameraRenderManager : Behaviour
---@field s_Instance QKCameraRenderManager?
QKCameraRenderManager = {}

function QKCameraRenderManager.OnGameStart() end

function QKCameraRenderManager.Initialize() end

---@param arg1 QKSceneCamera?
function QKCameraRenderManager.AddSceneCamera(arg1) end

---@param arg1 QKSceneCamera?
function QKCameraRenderManager.DelSceneCamera(arg1) end

---@param arg1 QKUICamera?
function QKCameraRenderManager.AddUICamera(arg1) end

---@param arg1 QKUICamera?
function QKCameraRenderManager.DelUICamera(arg1) end

---@param arg1 QKRTCamera?
function QKCameraRenderManager.AddRTCamera(arg1) end

---@param arg1 QKRTCamera?
function QKCameraRenderManager.DelRTCamera(arg1) end

---@return List<QKSceneCamera?>
function QKCameraRenderManager.GetSceneCameraList() end

---@return List<QKUICamera?>
function QKCameraRenderManager.GetUICameraList() end

---@return List<QKRTCamera?>
function QKCameraRenderManager.GetRTCameraList() end

---@return number
function QKCameraRenderManager.GetSceneCameraViewSize() end

function QKCameraRenderManager.UpdateMgr() end

function QKCameraRenderManager.PrintUICamera() end

---@class QKCommonForwardRendererData : QKRendererSettings
---@field shaders QKCommonForwardRendererData.ShaderResources
QKCommonForwardRendererData = {}

---@class QKCommonForwardRendererData.ShaderResources
---@field blitPS Shader?
---@field copyDepthPS Shader?
---@field samplingPS Shader?
---@field fallbackErrorPS Shader?
---@field GuassBlurShader Shader?
---@overload fun(): QKCommonForwardRendererData.ShaderResources
QKCommonForwardRendererData.ShaderResources = {}

---@class QKCommonForwardRendererRuntimeData : CameraRuntimeDataBase
---@field DepthOnlyType QKCommonForwardRendererRuntimeData.DepthOnlyPassType
QKCommonForwardRendererRuntimeData = {}

---@enum QKCommonForwardRendererRuntimeData.DepthOnlyPassType
QKCommonForwardRendererRuntimeData.DepthOnlyPassType = {
    DOPT_None = 0,
    DOPT_Dof = 1,
    DOPT_Always = 2,
}

---@class QKGuassBlurTool
---@field BlurSpread number
---@field GaussMultiplier number
---@field GaussMean number
---@field GaussStdDev number
---@field c_BloomSize integer
QKGuassBlurTool = {}

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return number
function QKGuassBlurTool.ComputeGaussianValue(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
function QKGuassBlurTool.RebuildBloomData(arg1, arg2) end

function QKGuassBlurTool.GenBloomWeights() end

---@class QKMirrorForwardRendererRuntimeData : CameraRuntimeDataBase
---@field EnableGuassBlur boolean
---@field BlurSpread number
---@field GaussMultiplier number
---@field GaussMean number
---@field GaussStdDev number
---@field EnableGuassBlurAll boolean
QKMirrorForwardRendererRuntimeData = {}

---@class QKRTCamera : Behaviour
---@field AllowRequiresZQColorCopy boolean
---@field AllowRequiresZQDepthCopy boolean
---@field ShadowResolutionScale number
---@field onEnableCallback (fun(arg1: QKRTCamera?))?
---@field onDisableCallback (fun(arg1: QKRTCamera?))?
---@field EnableSSOutline boolean
QKRTCamera = {}

---@return QKRTSceneForwardRendererRuntimeData?
function QKRTCamera:GetRuntimeData() end

---@return Camera?
function QKRTCamera:GetCamera() end

---@return CameraPipelineData?
function QKRTCamera:GetCameraData() end

---@param arg1 Light?
function QKRTCamera:SetOverrideShadowLight(arg1) end

function QKRTCamera:ResetRequiresColorOption() end

function QKRTCamera:ResetRequiresDepthOption() end

---@class QKRTSceneForwardRendererData : QKCommonForwardRendererData
QKRTSceneForwardRendererData = {}

---@class QKRTSceneForwardRendererRuntimeData : QKCommonForwardRendererRuntimeData
QKRTSceneForwardRendererRuntimeData = {}

---@class QKReflectionForwardRendererRuntimeData : CameraRuntimeDataBase
---@field EnableBlur boolean
---@field BlurSpread number
---@field GaussMultiplier number
---@field GaussMean number
---@field GaussStdDev number
---@field EnableBlurAll boolean
---@field s_SupportGPUInscence integer
QKReflectionForwardRendererRuntimeData = {}

---@return boolean
function QKReflectionForwardRendererRuntimeData.SupportGPUInstance() end

---@class QKRendererSettings : ScriptableRendererData
---@field postProcessData Object?
---@field opaqueLayerMask integer
---@field transparentLayerMask integer
---@field defaultStencilState StencilStateData
---@field shadowTransparentReceive boolean
QKRendererSettings = {}

---@class QKSceneCamera : Behaviour
---@field Scale number
---@field AllowRequiresZQColorCopy boolean
---@field AllowRequiresZQDepthCopy boolean
---@field AllowRequiresZQTransparentColorCopy boolean
---@field EnableAllowHDR boolean
---@field AntiLevel integer
---@field ShadowResolutionScale number
---@field EnableZQOpaqueTransparentShadowmap boolean
---@field sc_AllowCopyColor boolean
---@field sc_AllowCopyDepth boolean
---@field sc_AllowCopyTansparentColor boolean
---@field LocalRTScale number
---@field EnableSSOutline boolean
QKSceneCamera = {}

---@param arg1 integer
---@param arg2 integer
function QKSceneCamera.RefreshResolution(arg1, arg2) end

---@return Camera?
function QKSceneCamera:GetCamera() end

---@return CameraPipelineData?
function QKSceneCamera:GetCameraData() end

---@return QKSceneForwardRendererRuntimeData?
function QKSceneCamera:GetRuntimeData() end

function QKSceneCamera:ResetRequiresColorOption() end

function QKSceneCamera:ResetRequiresDepthOption() end

function QKSceneCamera:ResetCopyTransparentColorOption() end

---@param arg1 boolean
function QKSceneCamera:SetNeedRenderToUICamera(arg1) end

---@param arg1 boolean
function QKSceneCamera:SetUINeedSceneOpaqueColor(arg1) end

---@param arg1 Light?
function QKSceneCamera:SetOverrideShadowLight(arg1) end

---@return number
function QKSceneCamera:GetViewHeight() end

---@class QKSceneCameraOverlay : Behaviour
QKSceneCameraOverlay = {}

function QKSceneCameraOverlay:Init() end

---@return Camera?
function QKSceneCameraOverlay:GetCamera() end

---@return CameraPipelineData?
function QKSceneCameraOverlay:GetCameraData() end

---@return QKSceneForwardRendererRuntimeData?
function QKSceneCameraOverlay:GetRuntimeData() end

---@class QKSceneForwardRendererData : QKCommonForwardRendererData
QKSceneForwardRendererData = {}

---@class QKSceneForwardRendererRuntimeData : QKCommonForwardRendererRuntimeData
QKSceneForwardRendererRuntimeData = {}

---@class QKUICamera : Behaviour
---@field bUseUILinearToSRGBConvert boolean
---@field bUINeedSceneOpaqueColor boolean
---@field copyColorType QKUICamera.CopyColorType
QKUICamera = {}

---@return Camera?
function QKUICamera:GetCamera() end

---@return QKUIForwardRendererRuntimeData?
function QKUICamera:GetRuntimeData() end

function QKUICamera:Init() end

---@param arg1 boolean
function QKUICamera:SetNeedRenderToUICamera(arg1) end

---@param arg1 boolean
function QKUICamera:SetCameraMode(arg1) end

---@param arg1 boolean
function QKUICamera:SetUINeedSceneOpaqueColor(arg1) end

---@return boolean
function QKUICamera:GetNeedUIBlur() end

---@param arg1 QKUICamera.CopyColorType
---@return boolean
function QKUICamera:SetUIBlurType(arg1) end

---@param arg1 boolean
function QKUICamera:SetUseUILinearToSRGBConvert(arg1) end

---@enum QKUICamera.CopyColorType
QKUICamera.CopyColorType = {
    None = 0,
    Once = 1,
    Always = 2,
}

---@class QKUIForwardRendererData : QKRendererSettings
---@field shaders QKUIForwardRendererData.ShaderResources
QKUIForwardRendererData = {}

---@class QKUIForwardRendererData.ShaderResources
---@field blitPS Shader?
---@field copyDepthPS Shader?
---@field samplingPS Shader?
---@field fallbackErrorPS Shader?
---@field GuassBlurShader Shader?
---@overload fun(): QKUIForwardRendererData.ShaderResources
QKUIForwardRendererData.ShaderResources = {}

---@class QKUIForwardRendererRuntimeData : CameraRuntimeDataBase
---@field UseUILinearToSRGBConvert boolean
QKUIForwardRendererRuntimeData = {}

---@class QrCodeMobileAppInfo
---@field isQrCodeLogin boolean
---@field isAndroidLogin boolean
---@field MobileSdkParams string
---@field MobileMAC string
---@field MobileIMEI string
---@field MobileModel string
---@field MobileSystemVersion string
---@field MobileScreenRotation string
---@field MobileNetWork string
---@field MobileAppChannel string
---@field MobileAdCode string
---@field MobileNetWorkInfo string
---@field MobileAppKey string
---@field MobileUid string
---@field MobileVqUid string
---@field MobileVqToken string
---@field MobileSDKToken string
---@field MobileAppID string
---@field MobileDevice string
---@field MobileGameInfo string
---@field MobileUUID string
---@field MobileSimCardIdentifier string
QrCodeMobileAppInfo = {}

---@param arg1 string
function QrCodeMobileAppInfo.onLoginSuccess(arg1) end

---@param arg1 string
---@return string
function QrCodeMobileAppInfo.getValue(arg1) end

---@param arg1 string
---@return string
function QrCodeMobileAppInfo.getGCValue(arg1) end

---@class QrCodeUtils
QrCodeUtils = {}

---@param arg1 string
---@return string
function QrCodeUtils.calcSign(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function QrCodeUtils.encrypt(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string
function QrCodeUtils.decrypt(arg1, arg2) end

---@param arg1 string
---@param arg2? string?
---@return string
function QrCodeUtils.encode(arg1, arg2) end

---@param arg1 string
---@param arg2? string?
---@return string
function QrCodeUtils.decode(arg1, arg2) end

---@param arg1 string
---@param arg2? string?
---@return string
function QrCodeUtils.Base64Encode(arg1, arg2) end

---@param arg1 string
---@param arg2? string?
---@return string
function QrCodeUtils.Base64Decode(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4? string?
---@return Texture2D?
function QrCodeUtils.generateSecurityTexture2D(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return Texture2D?
function QrCodeUtils.generateTexture2D(arg1, arg2, arg3) end

---@class QrLoginBehaviour : Component
---@field qrCodePanel GameObject?
---@field qrOutTimePanel GameObject?
---@field qrImage UIImage?
---@field btn_refresh UIButton?
---@field btn_close UIButton?
QrLoginBehaviour = {}

---@param arg1 string
function QrLoginBehaviour:OnQrCodeRefresh(arg1) end

function QrLoginBehaviour:OnQrCodeTimeOut() end

function QrLoginBehaviour:OnClick_RefreshQrCodeHandler() end

function QrLoginBehaviour:OnClick_Close() end

---@class QrPayBehaviour : Component
---@field go_paySelect GameObject?
---@field txt_selectDes UITextBase?
---@field txt_paySelectItem UITextBase?
---@field payItem_VX string
---@field payItem_AliyPay string
---@field payID_VX string
---@field payID_AliyPay string
---@field timeOut integer
---@field m_curPayItem Pay_Item
---@field m_curPayInfo PayOrderInfo
---@field m_curPayID string
---@field go_payQrCode GameObject?
---@field txt_payInfo_qr UITextBase?
---@field txt_payInfo UITextBase?
---@field txt_payCash UITextBase?
---@field img_aliyIcon UIImage?
---@field img_aliyIconSelect UIImage?
---@field img_vxIcon UIImage?
---@field img_vxIconSelect UIImage?
---@field img_qrCode UIImage?
---@field go_qrOutTime GameObject?
---@field go_scanSucess GameObject?
---@field go_paySucess GameObject?
---@field go_payFailed GameObject?
---@field btn_pay UIButton?
---@field btn_refresh UIButton?
---@field btn_close UIButton?
---@field toggle_aliy UIToggle?
---@field toggle_vx UIToggle?
---@field TimeoutRunning boolean
QrPayBehaviour = {}

function QrPayBehaviour:FreshPanel() end

function QrPayBehaviour:FreshPayInfo() end

function QrPayBehaviour:FreshSelectPayItem() end

---@param arg1 boolean
function QrPayBehaviour:OnSelect_PayItem_Aliy(arg1) end

---@param arg1 boolean
function QrPayBehaviour:OnSelect_PayItem_VX(arg1) end

function QrPayBehaviour:OnClick_DoPayHandler() end

function QrPayBehaviour:OnClick_QRCodeRefreshHandler() end

function QrPayBehaviour:OnClick_CloseHandler() end

---@param arg1 string
function QrPayBehaviour:OnQrCodeRefresh(arg1) end

function QrPayBehaviour:AndroidQrCodeTimeoutCheck() end

---@param arg1 boolean
function QrPayBehaviour:StopTimeoutCheck(arg1) end

function QrPayBehaviour:OnPaySucess() end

function QrPayBehaviour:OnPayFailed() end

function QrPayBehaviour:OnScanSucess() end

function QrPayBehaviour:OnQrCodeTimeOut() end

---@class QualitySettings
---@field shadowDistance number
---@field shadowMapResolution integer
---@field pixelLightCount integer
---@field antiAliasing integer
---@field activeColorSpace ColorSpace
QualitySettings = {}

---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field identity Quaternion
---@field eulerAngles Vector3
---@field normalized Quaternion
---@overload fun(): Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Quaternion
Quaternion = {}

---@overload fun(arg1: Quaternion, arg2: Vector3): Vector3
---@param arg1 Quaternion
---@param arg2 Quaternion
---@return Quaternion
function Quaternion.__mul(arg1, arg2) end

---@param arg1 Quaternion
---@param arg2 Quaternion
---@return boolean
function Quaternion.__eq(arg1, arg2) end

---@param arg1 Quaternion
---@return string
function Quaternion.__tostring(arg1) end

---@overload fun(arg1: Vector3): Quaternion
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Quaternion
function Quaternion.Euler(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 Vector3
---@return Quaternion
function Quaternion.AngleAxis(arg1, arg2) end

---@param arg1 Vector3
---@param arg2? Vector3
---@return Quaternion
function Quaternion.LookRotation(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Quaternion
function Quaternion.FromToRotation(arg1, arg2) end

---@param arg1 Quaternion
---@return Quaternion
function Quaternion.Inverse(arg1) end

---@param arg1 Quaternion
---@param arg2 Quaternion
---@return number
function Quaternion.Dot(arg1, arg2) end

---@param arg1 Quaternion
---@param arg2 Quaternion
---@return number
function Quaternion.Angle(arg1, arg2) end

---@param arg1 Quaternion
---@param arg2 Quaternion
---@param arg3 number
---@return Quaternion
function Quaternion.Lerp(arg1, arg2, arg3) end

---@param arg1 Quaternion
---@param arg2 Quaternion
---@param arg3 number
---@return Quaternion
function Quaternion.Slerp(arg1, arg2, arg3) end

---@param arg1 Quaternion
---@param arg2 Quaternion
---@param arg3 number
---@return Quaternion
function Quaternion.RotateTowards(arg1, arg2, arg3) end

---@enum QueryTriggerInteraction
QueryTriggerInteraction = {
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
}

---@class QuickTestFolder
---@field IsOpen boolean
QuickTestFolder = {}

---@param arg1 Component?
---@param arg2 (fun())?
---@return RoutineHandle
function QuickTestFolder.StartDownload(arg1, arg2) end

---@class RTCameraBehaviour : Behaviour
---@field targetCamera Camera?
---@field texturePropName string
---@field width integer
---@field height integer
---@field aspect Vector2
---@field useAspect boolean
---@field dataProvider GameObject?
---@field textureNameProperty string
---@field widthProperty string
---@field heightProperty string
---@field useAspectProperty string
---@field renderTexture RenderTexture?
---@field shaderTexturePropName string
---@field textureWidth integer
---@field textureHeight integer
RTCameraBehaviour = {}

function RTCameraBehaviour:Create() end

function RTCameraBehaviour:Release() end

---@return boolean
function RTCameraBehaviour:QueryUseAspect() end

---@overload fun(self: RTCameraBehaviour, arg1: string, arg2: string): string
---@param arg1 string
---@param arg2 integer
---@return integer
function RTCameraBehaviour:GetProperty(arg1, arg2) end

---@param arg1 string?
---@param arg2 string?
---@param arg3 string
function RTCameraBehaviour:OnTextureNameChanged(arg1, arg2, arg3) end

---@enum RadiusBase
RadiusBase = {
    Width = 0,
    Height = 1,
    UserDefined = 2,
}

---@class RawImage : MaskableGraphic
---@field texture Texture?
---@field uvRect Rect
RawImage = {}

---@class Ray
---@field origin Vector3
---@field direction Vector3
---@overload fun(): Ray
---@overload fun(arg1: Vector3, arg2: Vector3): Ray
Ray = {}

---@param arg1 number
---@return Vector3
function Ray:GetPoint(arg1) end

---@param arg1 Ray
---@return string
function Ray.__tostring(arg1) end

---@class RaycastHit
---@field point Vector3
---@field normal Vector3
---@field distance number
---@field triangleIndex integer
---@field barycentricCoordinate Vector3
---@field textureCoord Vector2
---@field collider Collider?
---@field transform Transform?
---@field rigidbody Rigidbody?
---@overload fun(): RaycastHit
RaycastHit = {}

---@class RaycastHit2D
---@field point Vector2
---@field normal Vector2
---@field distance number
---@field fraction number
---@field collider Collider2D?
---@field rigidbody Rigidbody2D?
---@field transform Transform?
---@overload fun(): RaycastHit2D
RaycastHit2D = {}

---@class RaycastResult
---@field gameObject GameObject?
---@field module BaseRaycaster?
---@field distance number
---@field index number
---@field depth integer
---@field sortingLayer integer
---@field sortingOrder integer
---@field worldPosition Vector3
---@field worldNormal Vector3
---@field screenPosition Vector2
---@field displayIndex integer
---@field isValid boolean
RaycastResult = {}

---@class ReadOnlyAttribute : Object
ReadOnlyAttribute = {}

---@class ReconnectData : Object
---@field Instance ReconnectData?
---@field sdkResultObj ReconnectData.SDKLoginResultObject
---@field currSelectGender integer
---@field isKocPackage boolean
ReconnectData = {}

---@param arg1 ReconnectData.SDKLoginResultObject
function ReconnectData:CacheLoginData(arg1) end

---@return ReconnectData.SDKLoginResultObject
function ReconnectData:GetLoginData() end

---@param arg1 integer
function ReconnectData:SetCurrSelectGender(arg1) end

---@return integer
function ReconnectData:GetCurrSelectGender() end

---@class ReconnectData.SDKLoginObject
---@field token string
---@field pp string
---@field uid string
---@field passport string
---@field pport string
---@field pword string
---@field userId string
---@field rzType string
---@overload fun(): ReconnectData.SDKLoginObject
ReconnectData.SDKLoginObject = {}

---@class ReconnectData.SDKLoginResultObject
---@field code string
---@field msg string
---@field obj ReconnectData.SDKLoginObject
---@overload fun(): ReconnectData.SDKLoginResultObject
ReconnectData.SDKLoginResultObject = {}

---@class Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@overload fun(): Rect
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Rect
Rect = {}

---@param arg1 Rect
---@param arg2 Rect
---@return boolean
function Rect.__eq(arg1, arg2) end

---@enum RectAnchor
RectAnchor = {
    UserDefined = 0,
    BottomLeft = 1,
    BottomCenter = 2,
    BottonRight = 3,
    CenterLeft = 4,
    Center = 5,
    CenterRight = 6,
    TopLeft = 7,
    TopCenter = 8,
    TopRight = 9,
}

---@class RectMask2D : UIBehaviour, IClipper, ICanvasRaycastFilter
---@field padding Vector4
---@field softness userdata
---@field canvasRect Rect
---@field canvas Canvas?
RectMask2D = {}

function RectMask2D:PerformClipping() end

function RectMask2D:UpdateClipSoftness() end

---@param arg1 Vector2
---@param arg2 Camera?
---@return boolean
function RectMask2D:IsRaycastLocationValid(arg1, arg2) end

---@class RectOffset
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field horizontal integer
---@field vertical integer
---@overload fun(): RectOffset
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer): RectOffset
RectOffset = {}

---@class RectTransform : Transform
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field pivot Vector2
---@field sizeDelta Vector2
---@field anchoredPosition Vector2
---@field anchoredPosition3D Vector3
---@field offsetMin Vector2
---@field offsetMax Vector2
---@field rect Rect
RectTransform = {}

---@return List<Vector3>
function RectTransform:GetLocalCorners() end

---@return List<Vector3>
function RectTransform:GetWorldCorners() end

---@param arg1 RectTransform.Axis
---@param arg2 number
function RectTransform:SetSizeWithCurrentAnchors(arg1, arg2) end

---@param arg1 RectTransform.Edge
---@param arg2 number
---@param arg3 number
function RectTransform:SetInsetAndSizeFromParentEdge(arg1, arg2, arg3) end

function RectTransform:ForceUpdateRectTransforms() end

---@param arg1 Vector2
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function RectTransform:DOAnchorPos(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function RectTransform:DOAnchorPosX(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function RectTransform:DOAnchorPosY(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function RectTransform:DOAnchorPos3D(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function RectTransform:DOAnchorMin(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function RectTransform:DOAnchorMax(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function RectTransform:DOSizeDelta(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 number
---@return Tweener?
function RectTransform:DOPivot(arg1, arg2) end

---@enum RectTransform.Axis
RectTransform.Axis = {
    Horizontal = 0,
    Vertical = 1,
}

---@enum RectTransform.Edge
RectTransform.Edge = {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
}

---@class RectTransformDeviceOrientationBehaviour : Behaviour
---@field orientationParams List<RectTransformDeviceOrientationBehaviour.OrientationParam>
RectTransformDeviceOrientationBehaviour = {}

---@param arg1 integer
function RectTransformDeviceOrientationBehaviour:UpdateOrientation(arg1) end

---@param arg1 integer
---@return RectTransformDeviceOrientationBehaviour.OrientationParam?
function RectTransformDeviceOrientationBehaviour:GetParam(arg1) end

---@param arg1 RectTransform?
---@param arg2 RectTransformDeviceOrientationBehaviour.OrientationParam
function RectTransformDeviceOrientationBehaviour.ApplyParam(arg1, arg2) end

---@class RectTransformDeviceOrientationBehaviour.OrientationParam
---@field desc string
---@field orientation integer
---@field sizeExchange integer
---@field angle number
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field anchorPosition Vector2
---@overload fun(): RectTransformDeviceOrientationBehaviour.OrientationParam
RectTransformDeviceOrientationBehaviour.OrientationParam = {}

---@class RectTransformMovePlayableAsset : PlayableAsset
---@field template RectTransformMovePlayableBehaviour?
---@overload fun(): RectTransformMovePlayableAsset
RectTransformMovePlayableAsset = {}

---@class RectTransformMovePlayableBehaviour : PlayableBehaviour
---@field pivot Vector2
---@field posXCurve AnimationCurve
---@field posYCurve AnimationCurve
---@overload fun(): RectTransformMovePlayableBehaviour
RectTransformMovePlayableBehaviour = {}

---@class RectTransformMovePlayableTrack : TrackAsset
RectTransformMovePlayableTrack = {}

function RectTransformMovePlayableTrack.InitPlayable() end

---@param arg1 Object?
---@param arg2 PlayableDirector?
---@param arg3 BindableObject?
---@param arg4 GameObject?
function RectTransformMovePlayableTrack.OnBindTrack(arg1, arg2, arg3, arg4) end

---@class RectTransformUtil
RectTransformUtil = {}

---@param arg1 GameObject?
---@return RectTransform?
function RectTransformUtil.GetRectTransform(arg1) end

---@param arg1 RectTransform?
---@return number
---@return number
function RectTransformUtil.GetAnchoredPosition(arg1) end

---@param arg1 RectTransform?
---@return number
---@return number
function RectTransformUtil.GetSizeDelta(arg1) end

---@param arg1 RectTransform?
---@return number
---@return number
---@return number
---@return number
function RectTransformUtil.GetRect(arg1) end

---@param arg1 RectTransform?
---@param arg2 number
---@param arg3 number
function RectTransformUtil.SetAnchoredPosition(arg1, arg2, arg3) end

---@param arg1 RectTransform?
---@param arg2 number
---@param arg3 number
function RectTransformUtil.SetSizeDelta(arg1, arg2, arg3) end

---@param arg1 RectTransform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
function RectTransformUtil.SetAnchor(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 RectTransform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
function RectTransformUtil.SetOffset(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 RectTransform?
---@param arg2 number
function RectTransformUtil.SetAngles(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function RectTransformUtil.GetVectorAngle(arg1, arg2) end

---@class RectTransformUtility
RectTransformUtility = {}

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 Camera?
---@return boolean
function RectTransformUtility.RectangleContainsScreenPoint(arg1, arg2, arg3) end

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 Camera?
---@return boolean
---@return Vector3
function RectTransformUtility.ScreenPointToWorldPointInRectangle(arg1, arg2, arg3) end

---@param arg1 RectTransform?
---@param arg2 Vector2
---@param arg3 Camera?
---@return boolean
---@return Vector2
function RectTransformUtility.ScreenPointToLocalPointInRectangle(arg1, arg2, arg3) end

---@param arg1 Camera?
---@param arg2 Vector3
---@return Vector2
function RectTransformUtility.WorldToScreenPoint(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Transform?
---@param arg3 Canvas?
---@return Vector2
function RectTransformUtility.PixelAdjustPoint(arg1, arg2, arg3) end

---@param arg1 RectTransform?
---@param arg2 Canvas?
---@return Rect
function RectTransformUtility.PixelAdjustRect(arg1, arg2) end

---@param arg1 RectTransform?
---@param arg2 integer
---@param arg3 boolean
---@param arg4 boolean
function RectTransformUtility.FlipLayoutOnAxis(arg1, arg2, arg3, arg4) end

---@param arg1 RectTransform?
---@param arg2 boolean
---@param arg3 boolean
function RectTransformUtility.FlipLayoutAxes(arg1, arg2, arg3) end

---@class ReloadLayoutOnExitGame : Component
ReloadLayoutOnExitGame = {}

---@class RemoteTexture2DManager : Component
RemoteTexture2DManager = {}

---@enum RenderMode
RenderMode = {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
}

---@enum RenderPassEvent
RenderPassEvent = {
    BeforeRendering = 0,
    BeforeRenderingShadows = 50,
    AfterRenderingShadows = 100,
    BeforeRenderingPrePasses = 150,
    AfterRenderingPrePasses = 200,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingSkybox = 350,
    AfterRenderingSkybox = 400,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
}

---@class RenderPipelineAsset : Object
RenderPipelineAsset = {}

function RenderPipelineAsset:MarkDirty() end

---@class RenderSettings
---@field ambientMode AmbientMode
---@field ambientSkyColor Color
---@field ambientEquatorColor Color
---@field ambientGroundColor Color
---@field ambientLight Color
---@field ambientIntensity number
---@field skybox Material?
---@field sun Light?
---@field fog boolean
---@field fogColor Color
---@field fogMode FogMode
---@field fogDensity number
---@field fogStartDistance number
---@field fogEndDistance number
RenderSettings = {}

---@enum RenderShadowCasterType
RenderShadowCasterType = {
    RSCT_CameraDistance = 0,
    RSCT_FollowTarget = 1,
}

---@class RenderTexture : Texture
---@field descriptor RenderTextureDescriptor
---@field depth integer
---@field format RenderTextureFormat
---@field antiAliasing integer
---@field useMipMap boolean
---@field sRGB boolean
---@field active RenderTexture?
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4?: RenderTextureFormat, arg5?: RenderTextureReadWrite): RenderTexture
RenderTexture = {}

---@return boolean
function RenderTexture:Create() end

function RenderTexture:Release() end

---@return boolean
function RenderTexture:IsCreated() end

function RenderTexture:DiscardContents() end

function RenderTexture:GenerateMips() end

function RenderTexture:ResolveAntiAliasedSurface() end

---@param arg1 integer
---@param arg2 integer
---@param arg3? integer
---@param arg4? RenderTextureFormat
---@param arg5? RenderTextureReadWrite
---@param arg6? integer
---@return RenderTexture?
function RenderTexture.GetTemporary(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 RenderTexture?
function RenderTexture.ReleaseTemporary(arg1) end

---@class RenderTextureDescriptor
---@field width integer
---@field height integer
---@field msaaSamples integer
---@field colorFormat RenderTextureFormat
---@field depthBufferBits integer
---@field sRGB boolean
---@field useMipMap boolean
---@field autoGenerateMips boolean
---@field dimension TextureDimension
---@overload fun(): RenderTextureDescriptor
---@overload fun(arg1: integer, arg2: integer, arg3: RenderTextureFormat, arg4: integer): RenderTextureDescriptor
RenderTextureDescriptor = {}

---@enum RenderTextureFormat
RenderTextureFormat = {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
    BGRA32 = 20,
    RG16 = 25,
}

---@enum RenderTextureReadWrite
RenderTextureReadWrite = {
    Default = 0,
    Linear = 1,
    sRGB = 2,
}

---@class Renderer : Behaviour
---@field sharedMaterials List<Material?>
---@field sharedMaterial Material?
---@field material Material?
---@field materials List<Material?>
---@field shadowCastingMode ShadowCastingMode
---@field receiveShadows boolean
---@field rendererPriority integer
---@field renderingLayerMask integer
---@field forceRenderingOff boolean
---@field allowOcclusionWhenDynamic boolean
---@field sortingLayerID integer
---@field sortingLayerName string
---@field sortingOrder integer
---@field bounds Bounds
---@field localBounds Bounds
---@field isVisible boolean
Renderer = {}

---@param arg1 Renderer?
---@param arg2 MaterialPropertyBlock?
function Renderer.SetPropertyBlock(arg1, arg2) end

---@param arg1 Renderer?
---@param arg2 MaterialPropertyBlock?
function Renderer.GetPropertyBlock(arg1, arg2) end

---@param arg1 Renderer?
---@return boolean
function Renderer.HasPropertyBlock(arg1) end

---@param arg1 MaterialPropertyBlock?
function Renderer:SetPropertyBlock(arg1) end

---@param arg1 MaterialPropertyBlock?
function Renderer:GetPropertyBlock(arg1) end

---@return boolean
function Renderer:HasPropertyBlock() end

---@class ReopenLayoutOnExitGame : Component
ReopenLayoutOnExitGame = {}

---@enum ResNotifyMode
ResNotifyMode = {
    Never = 0,
    CarrierDataNetworkOnly = 1,
    LocalAreaNetworkOnly = 2,
    AnyNetworkType = 3,
}

---@enum ResNotifyType
ResNotifyType = {
    Never = 0,
    PackageOnly = 1,
    PatchOnly = 2,
    AnyAssetType = 3,
}

---@class ResPkg
---@field Name string
---@field Size integer
---@field Path string
---@field IsNew boolean
ResPkg = {}

---@class Resolution
---@field width integer
---@field height integer
---@field refreshRate integer
Resolution = {}

---@class ResourceDownloader
---@field MaxParallelDownloadsForPreload integer
---@field MaxParallelDownloadsForLoading integer
---@field RateLimitForPreloadInKB integer
---@field RateLimitForLoadingInKB integer
---@field LowSpeedErrorThresholdInKB integer
---@field LowSpeedDetectDelay integer
---@field LoadingQueuePriority integer
ResourceDownloader = {}

---@param arg1 List<string>
---@param arg2 (fun(arg1: ResourceDownloader.Event))?
---@param arg3 integer
---@param arg4? integer
---@return ResourceDownloader.Operation?
function ResourceDownloader.StartDownloads(arg1, arg2, arg3, arg4) end

---@class ResourceDownloader.Event
---@field eventType ResourceDownloader.EventType
---@field eventData number
ResourceDownloader.Event = {}

---@enum ResourceDownloader.EventType
ResourceDownloader.EventType = {
    Progress = 0,
    Timeout = 1,
    Canceled = 2,
    Success = 3,
    Failed = 4,
}

---@class ResourceDownloader.IRequestHandleOwner
ResourceDownloader.IRequestHandleOwner = {}

---@class ResourceDownloader.Operation : Object
---@field progress number
---@field Current Object?
---@field timeout number
---@field doneCount integer
ResourceDownloader.Operation = {}

---@return boolean
function ResourceDownloader.Operation:MoveNext() end

function ResourceDownloader.Operation:Reset() end

function ResourceDownloader.Operation:Cancel() end

---@class ResourceDownloader.RequestHandle : Object
---@field name string
---@field priority integer
---@field lastError string?
---@field isDone boolean
---@field lastTime number
---@field lastSize integer
---@field isRunning boolean
ResourceDownloader.RequestHandle = {}

---@return boolean
function ResourceDownloader.RequestHandle:IsValid() end

---@class ResourceManager : Component
---@field Locale string
---@field FallbackLocale string
---@field PackagePath string
---@field RemoteUrl string
---@field MaxParallelDownloads integer
---@field LowSpeedErrorThresholdInKB integer
---@field LowSpeedDetectDelay integer
---@field WebRequestMaxRetryCount integer
---@field UnloadMode boolean
---@field AppendHashToAssetBundleName boolean
---@field CheckNameCallback (fun(arg1: string))?
---@field BundleLoadCallback (fun(arg1: string))?
---@field DownloadEventCallback Event<fun(arg1: DownloadEvent, arg2: string, arg3: string)>
---@field ShouldLoadBundleWithMissingDependencies (fun(arg1: string, arg2: List<string>): boolean)?
ResourceManager = {}

function ResourceManager.Initialize() end

function ResourceManager.Deinitialize() end

---@param arg1 string
---@param arg2? boolean
---@param arg3? integer
---@param arg4? integer
---@param arg5? string
---@return boolean
function ResourceManager.Mount(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2? string
---@return boolean
function ResourceManager.Unmount(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 (fun())?
---@param arg4? integer
function ResourceManager.LoadAssetBundleManifestFromRemote(arg1, arg2, arg3, arg4) end

---@param arg1 IManifestProvider?
function ResourceManager.SetCustomManifestProvider(arg1) end

function ResourceManager.CheckAssetBundleManifest() end

function ResourceManager.LoadAssetBundleManifest() end

---@overload fun(arg1: string, arg2: string, arg3: table, arg4?: (fun(arg1: Object?))?): LoadAssetOperation?
---@param arg1 string
---@param arg2 table
---@param arg3? (fun(arg1: Object?))?
---@return LoadAssetOperation?
function ResourceManager.LoadAssetAsync(arg1, arg2, arg3) end

---@overload fun(arg1: string, arg2: string, arg3: table): LoadAssetOperation?
---@param arg1 string
---@param arg2 table
---@return LoadAssetOperation?
function ResourceManager.LoadAssetForceSync(arg1, arg2) end

---@overload fun(arg1: string, arg2: string, arg3: table): LoadAssetOperation?
---@param arg1 string
---@param arg2 table
---@return LoadAssetOperation?
function ResourceManager.LoadAssetSync(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
---@param arg3? (fun(arg1: Object?))?
---@return LoadLevelOperation?
function ResourceManager.LoadLevelAsync(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? boolean
---@return boolean
function ResourceManager.CheckAssetBundleExists(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
---@return WebRequest?
function ResourceManager.CreateDownloadRequestIfNeeded(arg1, arg2) end

---@param arg1 string
function ResourceManager.Preserve(arg1) end

---@param arg1 string
function ResourceManager.ClearPreserve(arg1) end

function ResourceManager.GC() end

function ResourceManager.UnloadUnusedAssets() end

---@param arg1 string
---@return string
function ResourceManager.GetLocalAssetPath(arg1) end

---@param arg1? boolean
---@return integer
function ResourceManager.LoadedAssetBundlesCount(arg1) end

---@param arg1? boolean
---@return integer
function ResourceManager.AsyncLoadTasksCount(arg1) end

---@param arg1? boolean
---@return integer
function ResourceManager.AsyncLoadingOperationsCount(arg1) end

---@param arg1? boolean
---@return integer
function ResourceManager.ActiveLoadOperationsCount(arg1) end

---@class ResourceRequest : AsyncOperation
---@field asset Object?
---@field error string
ResourceRequest = {}

---@class Resources
---@field root string
Resources = {}

---@param arg1 string
---@param arg2? table
---@return Object?
function Resources.Load(arg1, arg2) end

---@param arg1 string
---@param arg2? table
---@return ResourceRequest?
function Resources.LoadAsync(arg1, arg2) end

---@param arg1 string
---@param arg2? table
---@return List<Object?>
function Resources.LoadAll(arg1, arg2) end

---@param arg1 Object?
function Resources.UnloadAsset(arg1) end

---@return AsyncOperation?
function Resources.UnloadUnusedAssets() end

---@class Rigidbody : Component
---@field isKinematic boolean
---@field position Vector3
---@field rotation Quaternion
Rigidbody = {}

---@param arg1 Vector3
function Rigidbody:MovePosition(arg1) end

---@param arg1 Quaternion
function Rigidbody:MoveRotation(arg1) end

---@class Rigidbody2D : Component
---@field bodyType RigidbodyType2D
---@field isKinematic boolean
---@field position Vector2
---@field rotation number
Rigidbody2D = {}

---@param arg1 Vector2
function Rigidbody2D:MovePosition(arg1) end

---@param arg1 number
function Rigidbody2D:MoveRotation(arg1) end

---@enum RigidbodyType2D
RigidbodyType2D = {
    Dynamic = 0,
    Kinematic = 1,
    Static = 2,
}

---@class RoleMountDefine : Behaviour
---@field bp_hit GameObject?
---@field bp_head GameObject?
---@field bp_foot_l GameObject?
---@field bp_foot_r GameObject?
---@field bp_hand_l GameObject?
---@field bp_hand_r GameObject?
RoleMountDefine = {}

---@class RoleVisibleController : Behaviour
---@field startVisible boolean
---@field stateAnimations List<RoleVisibleController.State>
RoleVisibleController = {}

---@param arg1 integer
function RoleVisibleController:Play(arg1) end

---@class RoleVisibleController.State
---@field desc string
---@field state integer
---@field visible boolean
---@overload fun(): RoleVisibleController.State
RoleVisibleController.State = {}

---@enum RotateMode
RotateMode = {
    Fast = 0,
    FastBeyond360 = 1,
    WorldAxisAdd = 2,
    LocalAxisAdd = 3,
}

---@class RotationPlayableAsset : PlayableAsset
---@field type RotationPlayableBehaviour.RotateType
---@field orbitalPointRef ExposedReference
---@field rotations List<RotationPlayableBehaviour.Rotation>
---@field autoRestore boolean
---@overload fun(): RotationPlayableAsset
RotationPlayableAsset = {}

---@class RotationPlayableBehaviour : PlayableBehaviour
---@field type RotationPlayableBehaviour.RotateType
---@field m_XCurve AnimationCurve
---@field m_YCurve AnimationCurve
---@field m_ZCurve AnimationCurve
---@field orbitalPoint Transform?
---@field autoRestore boolean
RotationPlayableBehaviour = {}

---@enum RotationPlayableBehaviour.RotateType
RotationPlayableBehaviour.RotateType = {
    Normal = 0,
    Orbital = 1,
}

---@class RotationPlayableBehaviour.Rotation
---@field time number
---@field value Vector3
RotationPlayableBehaviour.Rotation = {}

---@class RoutineHandle
---@field isRunning boolean
RoutineHandle = {}

function RoutineHandle:Stop() end

---@class RuntimeAnimatorController : DataAsset
---@field animationClips List<AnimationClip?>
RuntimeAnimatorController = {}

---@enum RuntimePlatform
RuntimePlatform = {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4,
}

---@class SDKCommonResult
---@field code string
---@field msg string
---@field obj SDKCommonResultObj
SDKCommonResult = {}

---@class SDKCommonResultObj
---@field totalSize string
---@field currentSize string
---@field speed string
---@field percent string
---@field msg string
---@field status string
---@field code string
---@field neverNotify string
SDKCommonResultObj = {}

---@class SDKInitEventData
---@field is_use_https string
---@field is_in_sh_state string
---@field is_use_sh_url string
---@field isMainLand string
---@field is_preStatus string
---@field is_showInitView string
---@field twitter_redirect_url string
---@field FBPermissions string
---@field customer_email string
---@field open_third_login string
---@field clientConfig string
---@field zq_sdk_type string
---@field rw_permission string
SDKInitEventData = {}

---@class SDKLoginObject
---@field token string
---@field pp string
---@field uid string
---@field passport string
---@field pport string
---@field pword string
---@field userId string
---@field rzType string
SDKLoginObject = {}

---@class SDKLoginResultObject
---@field code string
---@field msg string
---@field obj SDKLoginObject
SDKLoginResultObject = {}

---@class SDKMobileObject
---@field mobile string
---@field bindUserName string
SDKMobileObject = {}

---@class SDKMobileResultObject
---@field code string
---@field msg string
---@field obj SDKMobileObject
SDKMobileResultObject = {}

---@class SDKParam
---@field channelCode string
---@field appID string
---@field platformFlag string
---@field ADCode string
---@field patchPath string
SDKParam = {}

---@class SDKProxyEvent
---@field SDK_CLOSE_SPLASH string
---@field SDK_SET_FLOATPOSITION string
---@field SDK_SET_USERGX string
---@field SDK_SET_LANGUAGE string
---@field SDK_INIT string
---@field SDK_UPDATE string
---@field SDK_LOGIN string
---@field SDK_REGISTER string
---@field SDK_LOGOUT string
---@field SDK_SHARE string
---@field SDK_PAY string
---@field SDK_EXIT string
---@field SDK_CHECK_REQUISITE_PERMISSIONS string
---@field SDK_OPEN_PERMISSION_SETTING string
---@field SDK_CHECK_OBB string
---@field SDK_SHOW_REALNAME_REGISTER string
---@field SDK_APPSFLYER_TRACK_SELF_DEFINE string
---@field SDK_SHOW_PRIVACY_PAGE string
---@field SDK_OPEN_BROWSER string
---@field SDK_SPLASH_FINISHED string
---@field SDK_APPLY_IDFA string
---@field SDK_COLLECT_GAMEBASE string
---@field SDK_COLLECT_STARTUP string
---@field SDK_COLLECT_PATCH string
---@field SDK_COLLECT_EXCEPTION string
---@field SDK_COLLECT_PAGE string
---@field SDK_COLLECT_FULL string
---@field CODE_SUCCESS string
---@field CODE_ERROR string
---@field CODE_CANCEL string
---@field CODE_REALNAME_ADULT string
---@field CODE_REALNAME_NONAGE string
---@field CODE_REALNAME_UNAUTHOR string
---@field SDK_PELV string
---@field SDK_LOGIN_START string
---@field DO_ASSISTANT_LOGIN string
---@field SDK_CHECK_PERMISSION string
---@field SDK_REQUEST_PERMISSION string
---@field SDK_GET_BIND_MOBILE string
---@field SDK_COLLECT_UPDATEROLEINFO string
---@field SDK_GAMECOLLECT string
---@field AF_UPDATE_START string
---@field AF_UPDATE_COMPLETE string
---@field AF_UPDATE_EXP_START string
---@field AF_UPDATE_EXP_END string
---@field AF_EVENT_OPEN string
---@field SDK_GAME_NETERROR string
SDKProxyEvent = {}

---@class SDKProxyManager : Component
---@field go GameObject?
---@field onMsgFromSDKProxy Event<fun(arg1: string)>
---@field onProxySetDelegate (fun(arg1: string, arg2: string))?
SDKProxyManager = {}

function SDKProxyManager.Initialize() end

function SDKProxyManager.Deinitialize() end

function SDKProxyManager.FinalizeHandler() end

---@param arg1 string
---@return string
function SDKProxyManager.Get(arg1) end

---@param arg1 string
function SDKProxyManager.Send(arg1) end

---@param arg1 string
---@param arg2 string
function SDKProxyManager.Set(arg1, arg2) end

---@param arg1 string
---@return string
function SDKProxyManager.MaskCredentials(arg1) end

---@param arg1 string
function SDKProxyManager:OnMsgFromSDKProxy(arg1) end

---@class SDKSetLanguageEventData
---@field language string
SDKSetLanguageEventData = {}

---@class SDKSetPositionEventData
---@field position string
SDKSetPositionEventData = {}

---@enum ScaleMode
ScaleMode = {
    ConstantPixelSize = 0,
    ScaleWithScreenSize = 1,
    ConstantPhysicalSize = 2,
}

---@class Scene : Object
---@field path string
---@field buildIndex integer
---@field isLoaded boolean
---@field rootCount integer
Scene = {}

---@return List<GameObject?>
function Scene:GetRootGameObjects() end

---@class SceneExportAdditionConfig
---@field targetName string
---@field toName string
---@field parentName string
---@field addObj Object?
---@field luaScript TextAsset?
---@field bindVariables string
---@overload fun(): SceneExportAdditionConfig
SceneExportAdditionConfig = {}

---@class SceneExportAsset : DataAsset
---@field md5List List<SceneExportMd5>
---@field DataList List<SceneExportConfigs>
---@overload fun(): SceneExportAsset
SceneExportAsset = {}

---@class SceneExportConfig
---@field exportType SceneExportConfig.ExportType
---@field exportPath string
---@field baseScene string
---@field exportName string
---@field relevanceConfigs List<string>
---@field additionConfigs List<SceneExportAdditionConfig>
---@overload fun(): SceneExportConfig
SceneExportConfig = {}

---@param arg1 string
---@param arg2 string
function SceneExportConfig:AddRelevanceConfig(arg1, arg2) end

---@enum SceneExportConfig.ExportType
SceneExportConfig.ExportType = {
    scene = 0,
    objectTemplate = 1,
}

---@class SceneExportConfigs
---@field nickName string
---@field artResPath string
---@field isInterior boolean
---@field weatherProfile List<SceneExportWeather>
---@field DataList List<SceneExportConfig>
---@overload fun(): SceneExportConfigs
SceneExportConfigs = {}

---@param arg1 SceneExportConfig
function SceneExportConfigs:RemoveExportConfig(arg1) end

---@class SceneExportMd5
---@field nickName string
---@field md5 string
---@overload fun(): SceneExportMd5
SceneExportMd5 = {}

---@class SceneExportWeather
---@field weatherType ExportWeatherType
---@field weatherProfile string
---@overload fun(): SceneExportWeather
SceneExportWeather = {}

---@class SceneManager
---@field sceneCount integer
---@field sceneCountInBuildSettings integer
---@field activeSceneChanged Event<fun(arg1: Scene?, arg2: Scene?)>
---@field sceneLoaded Event<fun(arg1: Scene?, arg2: LoadSceneMode)>
---@field sceneUnloaded Event<fun(arg1: Scene?)>
SceneManager = {}

---@return Scene?
function SceneManager.GetActiveScene() end

---@param arg1 Scene?
---@return boolean
function SceneManager.SetActiveScene(arg1) end

---@param arg1 integer
---@return Scene?
function SceneManager.GetSceneAt(arg1) end

---@param arg1 string
---@return Scene?
function SceneManager.GetSceneByName(arg1) end

---@param arg1 string
---@return Scene?
function SceneManager.GetSceneByPath(arg1) end

---@param arg1 integer
---@return Scene?
function SceneManager.GetSceneByBuildIndex(arg1) end

---@param arg1 string
---@return Scene?
function SceneManager.CreateScene(arg1) end

---@overload fun(arg1: string, arg2?: LoadSceneMode)
---@param arg1 integer
---@param arg2? LoadSceneMode
function SceneManager.LoadScene(arg1, arg2) end

---@overload fun(arg1: string, arg2?: LoadSceneMode): AsyncOperation?
---@param arg1 integer
---@param arg2? LoadSceneMode
---@return AsyncOperation?
function SceneManager.LoadSceneAsync(arg1, arg2) end

---@param arg1 Scene?
---@return AsyncOperation?
function SceneManager.UnloadSceneAsync(arg1) end

---@param arg1 GameObject?
---@param arg2 Scene?
function SceneManager.MoveGameObjectToScene(arg1, arg2) end

---@param arg1 Object?
function SceneManager.DontDestroyOnLoad(arg1) end

---@class SceneTimer : Object
---@field frame integer
---@field playTime number
---@field UpdateTime number
---@field UpdateFrame (fun(arg1: integer))?
---@field LateUpdateFrame (fun(arg1: integer))?
---@field EndAction (fun())?
---@field isPlay boolean
---@field isPause boolean
SceneTimer = {}

---@param arg1 number
function SceneTimer:SetTimeScale(arg1) end

---@param arg1 (fun(arg1: integer))?
function SceneTimer:SetLateUpdateFrame(arg1) end

function SceneTimer:StartPlay() end

---@param arg1 number
function SceneTimer:Refresh(arg1) end

function SceneTimer:EndPlay() end

function SceneTimer:PausePlay() end

function SceneTimer:ResumePlay() end

---@param arg1 integer
function SceneTimer:SetPlayFrame(arg1) end

---@class SceneTimerControl : Behaviour
---@field instance SceneTimerControl?
---@field _instance SceneTimerControl?
---@field listTimer List<SceneTimer?>
SceneTimerControl = {}

---@overload fun(self: SceneTimerControl, arg1: (fun(arg1: integer))?): SceneTimer?
---@return SceneTimer?
function SceneTimerControl:PushTimer() end

---@param arg1 SceneTimer?
function SceneTimerControl:PopTimer(arg1) end

---@class Screen
---@field width integer
---@field height integer
---@field dpi number
---@field orientation ScreenOrientation
---@field autorotateToPortrait boolean
---@field autorotateToPortraitUpsideDown boolean
---@field autorotateToLandscapeLeft boolean
---@field autorotateToLandscapeRight boolean
---@field safeArea Rect
---@field fullScreen boolean
---@field currentResolution Resolution
---@field resized Event<fun(arg1: integer, arg2: integer)>
Screen = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 boolean
function Screen.SetResolution(arg1, arg2, arg3) end

---@class ScreenCapture
ScreenCapture = {}

---@param arg1 string
---@param arg2? integer
function ScreenCapture.CaptureScreenshot(arg1, arg2) end

---@param arg1? integer
---@return Texture2D?
function ScreenCapture.CaptureScreenshotAsTexture(arg1) end

---@param arg1 RenderTexture?
function ScreenCapture.CaptureScreenshotIntoRenderTexture(arg1) end

---@enum ScreenMatchMode
ScreenMatchMode = {
    MatchWidthOrHeight = 0,
    Expand = 1,
    Shrink = 2,
}

---@enum ScreenOrientation
ScreenOrientation = {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
}

---@class ScreenTouch : Behaviour
---@field enable boolean
---@field enableTouchCount integer
---@field longTapTime number
---@field dSpeedStandalone number
---@field clickDeviation number
---@field innerUIAsClick boolean
---@field instance ScreenTouch?
---@field touchBase ScreenTouchBase?
---@field On_TouchScreen Event<fun(arg1: TouchGesture?)>
---@field On_TouchStart Event<fun(arg1: TouchGesture?)>
---@field OnUI_TouchStart Event<fun(arg1: TouchGesture?)>
---@field On_Click Event<fun(arg1: TouchGesture?)>
---@field OnUI_Click Event<fun(arg1: TouchGesture?)>
---@field OnUI_ClickInside Event<fun(arg1: TouchGesture?)>
---@field On_LongTapStart Event<fun(arg1: TouchGesture?)>
---@field OnUI_LongTapStart Event<fun(arg1: TouchGesture?)>
---@field On_LongTap Event<fun(arg1: TouchGesture?)>
---@field OnUI_LongTap Event<fun(arg1: TouchGesture?)>
---@field On_LongTapEnd Event<fun(arg1: TouchGesture?)>
---@field OnUI_LongTapEnd Event<fun(arg1: TouchGesture?)>
---@field On_DragStart Event<fun(arg1: TouchGesture?)>
---@field OnUI_DragStart Event<fun(arg1: TouchGesture?)>
---@field On_Drag Event<fun(arg1: TouchGesture?)>
---@field OnUI_Drag Event<fun(arg1: TouchGesture?)>
---@field On_DragEnd Event<fun(arg1: TouchGesture?)>
---@field OnUI_DragEnd Event<fun(arg1: TouchGesture?)>
---@field On_PinchIn Event<fun(arg1: TouchGesture?)>
---@field OnUI_PinchIn Event<fun(arg1: TouchGesture?)>
---@field On_Pinch Event<fun(arg1: TouchGesture?)>
---@field OnUI_Pinch Event<fun(arg1: TouchGesture?)>
---@field On_PinchEnd Event<fun(arg1: TouchGesture?)>
---@field OnUI_PinchEnd Event<fun(arg1: TouchGesture?)>
---@field On_KeepLast Event<fun(arg1: TouchGesture?)>
---@field OnUI_KeepLast Event<fun(arg1: TouchGesture?)>
---@field On_Disable Event<fun(arg1: TouchGesture?)>
---@field OnUI_Disable Event<fun(arg1: TouchGesture?)>
ScreenTouch = {}

---@param arg1 number
function ScreenTouch:SetLongTapTime(arg1) end

---@param arg1 Vector2
---@param arg2 GameObject?
---@return boolean
function ScreenTouch:IsTouchUIGameObject(arg1, arg2) end

---@param arg1 TouchGesture?
function ScreenTouch:RaiseEventUI(arg1) end

---@param arg1 TouchGesture?
function ScreenTouch:RaiseEventScene(arg1) end

function ScreenTouch:Create() end

---@class ScreenTouchBase : Object
---@field enableTouchCount integer
---@field longTapTime number
---@field dSpeedStandalone number
---@field clickDeviation number
---@field innerUIAsClick boolean
---@field touchGestureList List<TouchGesture?>
---@field touchScreen TouchGesture?
---@field uiRaycastResultCache List<RaycastResult>
ScreenTouchBase = {}

function ScreenTouchBase:UpdateTouchInfo() end

function ScreenTouchBase:UpdateGestureStatus() end

function ScreenTouchBase:Initialize() end

function ScreenTouchBase:Deinitialize() end

function ScreenTouchBase:ResetStatue() end

---@param arg1 TouchGesture?
function ScreenTouchBase:ParseOneFingerGestureStatus(arg1) end

---@param arg1 TouchGesture?
function ScreenTouchBase:ParseTwoFingerGestureStatus(arg1) end

function ScreenTouchBase:Destory() end

---@return TouchGesture?
function ScreenTouchBase:GetScreenTouchGesture() end

---@return TouchGesture?
function ScreenTouchBase:GetSceneTouchGesture() end

---@param arg1 boolean
---@return TouchGesture?
function ScreenTouchBase:GetUnuseTouchGesture(arg1) end

---@param arg1 GameObject?
---@return TouchGesture?
function ScreenTouchBase:GetUITouchGestureByGameobject(arg1) end

---@param arg1 integer
---@return TouchGesture?
function ScreenTouchBase:GetTouchGestureByID(arg1) end

---@param arg1 integer
---@return BaseFinger?
function ScreenTouchBase:GetTouchFinggerByFingerID(arg1) end

---@param arg1 integer
---@return TouchGesture?
function ScreenTouchBase:GetTouchGestureByFingerID(arg1) end

---@return boolean
function ScreenTouchBase:IsExceededValidCount() end

---@param arg1 Vector2
---@return boolean
function ScreenTouchBase:IsTouchUI(arg1) end

---@param arg1 Vector2
---@param arg2 GameObject?
---@return boolean
function ScreenTouchBase:IsTouchUIGameObject(arg1, arg2) end

---@class ScreenTouchMobile : ScreenTouchBase
ScreenTouchMobile = {}

---@param arg1 Touch
function ScreenTouchMobile:UpdateTouch(arg1) end

---@class ScreenTouchStandalone : ScreenTouchBase
ScreenTouchStandalone = {}

function ScreenTouchStandalone:SimulateOneFingger() end

function ScreenTouchStandalone:SimulateTwoFingger() end

---@class ScriptUpdateListener : Object, IUpdateListener
---@field next IUpdateListener?
---@field onCheckPatches (fun())?
---@field onCheckPatchesError (fun(arg1: string))?
---@field onUpdateLocalResVersion (fun(arg1: integer))?
---@field onUpdateMaxResVersion (fun(arg1: integer))?
---@field onShouldStartDownload (fun(arg1: integer, arg2: integer))?
---@field onNoPatch (fun())?
---@field onPatchReceiveData (fun(arg1: string, arg2: integer))?
---@field onPatchDownloadStart (fun(arg1: string, arg2: string))?
---@field onPatchDownloadFromBreakPoint (fun(arg1: string, arg2: integer))?
---@field onPatchDownloadProgress (fun(arg1: string, arg2: integer, arg3: integer, arg4: integer))?
---@field onPatchDownloadError (fun(arg1: string, arg2: boolean, arg3: UpdateError, arg4: string))?
---@field onPatchDownloadFinish (fun(arg1: string, arg2: integer))?
---@field onPatchCrcInvalid (fun(arg1: string, arg2: integer))?
---@field onPatchCrcFinish (fun(arg1: string))?
---@field onPatchUpdateSuccess (fun(arg1: List<ResPkg?>))?
---@field onUpdateStop (fun())?
---@field onPkgStartUpdate (fun())?
---@field onPkgCompleteUpdate (fun())?
---@field onNodePkgDownloadStart (fun(arg1: string))?
---@field onNodePkgDownloadProgress (fun(arg1: string, arg2: integer, arg3: integer, arg4: integer))?
---@field onNodePkgDownloadError (fun(arg1: string, arg2: SegmentedDownloader.ErrorType, arg3: integer, arg4: string))?
---@field onNodePkgDownloadFinish (fun(arg1: string, arg2: integer))?
---@overload fun(): ScriptUpdateListener
ScriptUpdateListener = {}

---@class ScriptableRendererData : Object
---@field rendererFeatures List<ScriptableRendererFeature?>
ScriptableRendererData = {}

function ScriptableRendererData:SetDirty() end

---@class ScriptableRendererFeature : Object
---@field isActive boolean
ScriptableRendererFeature = {}

---@class ScrollRect : UIBehaviour, IInitializePotentialDragHandler, IBeginDragHandler, IEndDragHandler, IDragHandler, IScrollHandler, ICanvasElement, ILayoutElement, ILayoutGroup
---@field content RectTransform?
---@field horizontal boolean
---@field vertical boolean
---@field movementType ScrollRect.MovementType
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field viewport RectTransform?
---@field horizontalScrollbar Scrollbar?
---@field verticalScrollbar Scrollbar?
---@field horizontalScrollbarVisibility ScrollRect.ScrollbarVisibility
---@field verticalScrollbarVisibility ScrollRect.ScrollbarVisibility
---@field horizontalScrollbarSpacing number
---@field verticalScrollbarSpacing number
---@field onValueChanged Event<fun(arg1: Vector2)>
---@field velocity Vector2
---@field normalizedPosition Vector2
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field viewRect RectTransform?
---@field isDragging boolean
ScrollRect = {}

function ScrollRect:StopMovement() end

---@param arg1 number
---@param arg2 number
---@return number
function ScrollRect.RubberDelta(arg1, arg2) end

---@param arg1 PointerEventData?
function ScrollRect:OnInitializePotentialDrag(arg1) end

---@param arg1 PointerEventData?
function ScrollRect:OnBeginDrag(arg1) end

---@param arg1 PointerEventData?
function ScrollRect:OnDrag(arg1) end

---@param arg1 PointerEventData?
function ScrollRect:OnEndDrag(arg1) end

---@param arg1 PointerEventData?
function ScrollRect:OnScroll(arg1) end

---@param arg1 CanvasUpdate
function ScrollRect:Rebuild(arg1) end

function ScrollRect:SetLayoutHorizontal() end

function ScrollRect:SetLayoutVertical() end

---@enum ScrollRect.MovementType
ScrollRect.MovementType = {
    Unrestricted = 0,
    Elastic = 1,
    Clamped = 2,
}

---@enum ScrollRect.ScrollbarVisibility
ScrollRect.ScrollbarVisibility = {
    Permanent = 0,
    AutoHide = 1,
    AutoHideAndExpandViewport = 2,
}

---@class Scrollbar : Selectable, IDragHandler, IInitializePotentialDragHandler
---@field handleRect RectTransform?
---@field direction Scrollbar.Direction
---@field value number
---@field size number
---@field numberOfSteps integer
---@field onValueChanged Event<fun(arg1: number)>
Scrollbar = {}

---@param arg1 number
function Scrollbar:SetValueWithoutNotify(arg1) end

---@param arg1 PointerEventData?
function Scrollbar:OnPointerDown(arg1) end

---@param arg1 PointerEventData?
function Scrollbar:OnDrag(arg1) end

---@param arg1 PointerEventData?
function Scrollbar:OnInitializePotentialDrag(arg1) end

---@enum Scrollbar.Direction
Scrollbar.Direction = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---@class SegmentedDownloader : Component
---@field progress number
---@field isDone boolean
---@field currentRateLimit number
---@field targetTimeSlice integer
---@field FileName string
SegmentedDownloader = {}

function SegmentedDownloader:StopDownload() end

---@param arg1 string
---@return integer
function SegmentedDownloader.GetDownloadedSize(arg1) end

---@class SegmentedDownloader.DownloadHandler : DownloadHandlerScript
SegmentedDownloader.DownloadHandler = {}

---@enum SegmentedDownloader.ErrorType
SegmentedDownloader.ErrorType = {
    ContentRangeError = 0,
    WriteFileError = 1,
    LowSpeedError = 2,
    WebRequestError = 3,
    SegmentCRCError = 4,
}

---@class SegmentedDownloader.IListener
SegmentedDownloader.IListener = {}

---@param arg1 string
function SegmentedDownloader.IListener:OnDownloadStart(arg1) end

---@param arg1 string
---@param arg2 integer
function SegmentedDownloader.IListener:OnDownloadFinish(arg1, arg2) end

---@param arg1 string
---@param arg2 SegmentedDownloader.ErrorType
---@param arg3 integer
---@param arg4 string
function SegmentedDownloader.IListener:OnDownloadError(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 number
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
function SegmentedDownloader.IListener:OnDownloadProgress(arg1, arg2, arg3, arg4, arg5) end

---@enum SegmentedDownloader.State
SegmentedDownloader.State = {
    Wait = 0,
    Download = 1,
    Combine = 2,
    Finished = 3,
}

---@class SelectMat : Component
SelectMat = {}

---@class Selectable : UIBehaviour, IPointerDownHandler, IPointerUpHandler, IPointerEnterHandler, IPointerExitHandler, ISelectHandler, IDeselectHandler, IMoveHandler
---@field navigation Navigation
---@field transition Selectable.Transition
---@field colors ColorBlock
---@field spriteState SpriteState
---@field targetGraphic Graphic?
---@field image Image?
---@field interactable boolean
---@field currentSelectionState Selectable.SelectionState
Selectable = {}

---@return boolean
function Selectable:IsInteractable() end

---@return List<Selectable?>
function Selectable.allSelectablesArray() end

---@return integer
function Selectable.allSelectableCount() end

---@param arg1 Vector3
---@return Selectable?
function Selectable:FindSelectable(arg1) end

---@return Selectable?
function Selectable:FindSelectableOnLeft() end

---@return Selectable?
function Selectable:FindSelectableOnRight() end

---@return Selectable?
function Selectable:FindSelectableOnUp() end

---@return Selectable?
function Selectable:FindSelectableOnDown() end

function Selectable:Select() end

---@param arg1 PointerEventData?
function Selectable:OnPointerDown(arg1) end

---@param arg1 PointerEventData?
function Selectable:OnPointerUp(arg1) end

---@param arg1 PointerEventData?
function Selectable:OnPointerEnter(arg1) end

---@param arg1 PointerEventData?
function Selectable:OnPointerExit(arg1) end

---@param arg1 BaseEventData?
function Selectable:OnSelect(arg1) end

---@param arg1 BaseEventData?
function Selectable:OnDeselect(arg1) end

---@param arg1 AxisEventData?
function Selectable:OnMove(arg1) end

---@enum Selectable.SelectionState
Selectable.SelectionState = {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4,
}

---@enum Selectable.Transition
Selectable.Transition = {
    None = 0,
    ColorTint = 1,
    SpriteSwap = 2,
}

---@class Sequence : Tween
---@field Count integer
---@overload fun(): Sequence
Sequence = {}

---@param arg1 Tween?
---@return Sequence?
function Sequence:Append(arg1) end

---@param arg1 Tween?
---@return Sequence?
function Sequence:Prepend(arg1) end

---@param arg1 Tween?
---@return Sequence?
function Sequence:Join(arg1) end

---@param arg1 number
---@param arg2 Tween?
---@return Sequence?
function Sequence:Insert(arg1, arg2) end

---@param arg1 number
---@return Sequence?
function Sequence:AppendInterval(arg1) end

---@param arg1 number
---@return Sequence?
function Sequence:PrependInterval(arg1) end

---@param arg1 (fun())?
---@return Sequence?
function Sequence:AppendCallback(arg1) end

---@param arg1 (fun())?
---@return Sequence?
function Sequence:PrependCallback(arg1) end

---@param arg1 number
---@param arg2 (fun())?
---@return Sequence?
function Sequence:InsertCallback(arg1, arg2) end

---@class ServerlistManager : Component
ServerlistManager = {}

---@enum SetAsSiblingType
SetAsSiblingType = {
    LAST = 1,
    FIRST = 2,
}

---@class SetBindableObjectValue : Behaviour
---@field target GameObject?
---@field profileAsset BindableProfileAsset?
---@field autoAuto boolean
---@field overrideProfile BindableProfile
SetBindableObjectValue = {}

function SetBindableObjectValue:Apply() end

---@class SetBindableValueBehaviour : BindBaseListener
---@field profileAsset BindableProfileAsset?
---@field autoAuto boolean
---@field overrideProfile BindableProfile
SetBindableValueBehaviour = {}

---@overload fun(self: SetBindableValueBehaviour)
---@param arg1 BindableObject?
function SetBindableValueBehaviour:Apply(arg1) end

---@class Shader : Object
---@field isSupported boolean
---@field maximumLOD integer
---@field globalMaximumLOD integer
---@field renderQueue integer
---@field passCount integer
---@field subshaderCount integer
---@field enabledGlobalKeywords List<string>
Shader = {}

---@param arg1 string
---@return Shader?
function Shader.Find(arg1) end

---@param arg1 string
---@return integer
function Shader.PropertyToID(arg1) end

---@param arg1 integer
---@param arg2 string
---@return string
function Shader:FindPassTagValue(arg1, arg2) end

---@return integer
function Shader:GetPropertyCount() end

---@param arg1 Shader?
---@param arg2 string
---@return integer
function Shader.FindPropertyIndex(arg1, arg2) end

---@param arg1 integer
---@return string
function Shader:GetPropertyName(arg1) end

---@param arg1 integer
---@return ShaderPropertyType
function Shader:GetPropertyType(arg1) end

---@overload fun(arg1: integer, arg2: number)
---@param arg1 string
---@param arg2 number
function Shader.SetGlobalFloat(arg1, arg2) end

---@overload fun(arg1: integer, arg2: integer)
---@param arg1 string
---@param arg2 integer
function Shader.SetGlobalInt(arg1, arg2) end

---@overload fun(arg1: integer, arg2: Vector4)
---@param arg1 string
---@param arg2 Vector4
function Shader.SetGlobalVector(arg1, arg2) end

---@overload fun(arg1: integer, arg2: Color)
---@param arg1 string
---@param arg2 Color
function Shader.SetGlobalColor(arg1, arg2) end

---@overload fun(arg1: integer, arg2: Matrix4x4)
---@param arg1 string
---@param arg2 Matrix4x4
function Shader.SetGlobalMatrix(arg1, arg2) end

---@overload fun(arg1: integer, arg2: Texture?)
---@param arg1 string
---@param arg2 Texture?
function Shader.SetGlobalTexture(arg1, arg2) end

---@param arg1 string
---@param arg2 List<number>
function Shader.SetGlobalFloatArray(arg1, arg2) end

---@param arg1 string
---@param arg2 List<Vector4>
function Shader.SetGlobalVectorArray(arg1, arg2) end

---@overload fun(arg1: integer): number
---@param arg1 string
---@return number
function Shader.GetGlobalFloat(arg1) end

---@overload fun(arg1: integer): integer
---@param arg1 string
---@return integer
function Shader.GetGlobalInt(arg1) end

---@overload fun(arg1: integer): Vector4
---@param arg1 string
---@return Vector4
function Shader.GetGlobalVector(arg1) end

---@overload fun(arg1: integer): Color
---@param arg1 string
---@return Color
function Shader.GetGlobalColor(arg1) end

---@overload fun(arg1: integer): Matrix4x4
---@param arg1 string
---@return Matrix4x4
function Shader.GetGlobalMatrix(arg1) end

---@overload fun(arg1: integer): Texture?
---@param arg1 string
---@return Texture?
function Shader.GetGlobalTexture(arg1) end

---@param arg1 string
---@return List<number>
function Shader.GetGlobalFloatArray(arg1) end

---@param arg1 string
---@return List<Vector4>
function Shader.GetGlobalVectorArray(arg1) end

---@param arg1 string
function Shader.EnableKeyword(arg1) end

---@param arg1 string
function Shader.DisableKeyword(arg1) end

---@param arg1 string
---@return boolean
function Shader.IsKeywordEnabled(arg1) end

---@param arg1 string
---@return integer
function Shader:FindPropertyIndex(arg1) end

---@enum ShaderPropertyType
ShaderPropertyType = {
    Color = 0,
    Vector = 1,
    Float = 2,
    Range = 3,
    Texture = 4,
    Int = 5,
}

---@enum ShadowCastingMode
ShadowCastingMode = {
    Off = 0,
    On = 1,
    TwoSided = 2,
    ShadowsOnly = 3,
}

---@enum ShowResult
ShowResult = {
    YES = 0,
    NO = 1,
}

---@enum ShowStyle
ShowStyle = {
    ONEBUTTON = 0,
    TWOBUTTON = 1,
}

---@class SignalAsset : DataAsset
---@overload fun(): SignalAsset
SignalAsset = {}

---@class SignalEmitter : Marker, INotification
---@field asset SignalAsset?
---@field retroactive boolean
---@field emitOnce boolean
SignalEmitter = {}

---@class SignalReaction
---@field signal SignalAsset?
---@field reaction StoredEvent
SignalReaction = {}

---@class SignalReceiver : Behaviour, INotificationReceiver
---@field received Event<fun(arg1: SignalAsset?)>
SignalReceiver = {}

---@return integer
function SignalReceiver:Count() end

---@param arg1 integer
---@return SignalAsset?
function SignalReceiver:GetSignalAssetAtIndex(arg1) end

---@param arg1 integer
---@return StoredEvent
function SignalReceiver:GetReactionAtIndex(arg1) end

---@param arg1 SignalAsset?
---@return StoredEvent
function SignalReceiver:GetReaction(arg1) end

---@param arg1 SignalAsset?
---@param arg2 StoredEvent
function SignalReceiver:AddReaction(arg1, arg2) end

---@param arg1 integer
---@param arg2 StoredEvent
function SignalReceiver:ChangeReactionAtIndex(arg1, arg2) end

---@param arg1 SignalAsset?
function SignalReceiver:Remove(arg1) end

---@class SignalTrack : TrackAsset
SignalTrack = {}

---@class SimpleAppUpdateUI : Component
---@field versionText UITextBase?
---@field updateBtn UIButton?
---@field cancelBtn UIButton?
---@field bigUpdateBtn UIButton?
---@field m_callback (fun(arg1: ShowResult))?
---@field m_updateUrl string
SimpleAppUpdateUI = {}

---@param arg1 string
---@param arg2 string
---@param arg3 ShowStyle
---@param arg4 (fun(arg1: ShowResult))?
function SimpleAppUpdateUI:Show(arg1, arg2, arg3, arg4) end

---@param arg1 ShowStyle
function SimpleAppUpdateUI:SetShowStyle(arg1) end

function SimpleAppUpdateUI:OnUpdateClick() end

function SimpleAppUpdateUI:OnCancelClick() end

---@class SimpleCollectReport
SimpleCollectReport = {}

---@param arg1 string
---@param arg2 integer
function SimpleCollectReport.StartReport(arg1, arg2) end

---@param arg1 integer
---@return string
function SimpleCollectReport.UrlOf(arg1) end

---@class SimpleCollectionType
---@field collect_active integer
---@field collect_start integer
---@field collect_login integer
---@field collect_exception integer
---@field collect_custom integer
---@field collect_patch integer
---@field collect_process integer
SimpleCollectionType = {}

---@class SimpleLoginPanel : Component
---@field txt_passport UIInputField?
---@field txt_password UIInputField?
---@field btn_pelv UIButton?
---@field btn_register UIButton?
---@field btn_login UIButton?
---@field text_pelv UITextBase?
---@field txt_info UITextBase?
---@field toggle_pc UIToggle?
---@field toggle_ios UIToggle?
---@field toggle_android UIToggle?
---@field _isPC boolean
SimpleLoginPanel = {}

function SimpleLoginPanel:Init() end

function SimpleLoginPanel:OnClick_LoginHandler() end

function SimpleLoginPanel:OnClick_RegisterHandler() end

function SimpleLoginPanel:OnClick_PelvHandler() end

---@param arg1 boolean
function SimpleLoginPanel:OnChannel_SwitchToPC(arg1) end

---@param arg1 boolean
function SimpleLoginPanel:OnChannel_SwitchToAndroid(arg1) end

---@param arg1 boolean
function SimpleLoginPanel:OnChannel_SwitchToIOS(arg1) end

---@return boolean
function SimpleLoginPanel:SetInputPP() end

---@param arg1 string
function SimpleLoginPanel:ShowErrorMsg(arg1) end

---@class SimpleSDK : Object
---@field ProductCode string
---@field ProductId integer
---@field PCUseParamType PCUseSDKType
SimpleSDK = {}

---@return boolean
function SimpleSDK:InitializeHandler() end

function SimpleSDK:FinalizeHandler() end

---@param arg1 string
---@return string
function SimpleSDK:Get(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function SimpleSDK:GetWithParam(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function SimpleSDK:Set(arg1, arg2) end

---@param arg1 string
function SimpleSDK:Send(arg1) end

function SimpleSDK:ShowLoginDialog() end

function SimpleSDK:DisableLoginDialog() end

---@return string
function SimpleSDK.GetDeviceLanguage() end

---@class SimpleSDKConfig : DataAsset
SimpleSDKConfig = {}

---@return SimpleSDK?
function SimpleSDKConfig.Load() end

---@class SimpleSDKObject : Component
---@field ProductCode string
---@field PlatformFlag string
---@field SDKChannelCode string
---@field ServerID string
---@field QrDomain string
---@field QrPlatformID string
---@field QrCodeCheck boolean
---@field QrCodeCheckInterval integer
---@field Passport string
---@field UUID string
---@field DomainList List<string>
---@field MD5Key string
---@field VQMD5Key string
---@field VQDomain string
---@field QrCodeEncryptionKey string
---@field QrCodeKey string
---@field OrderInfo PayOrderInfo
---@field ChannelParam SDKParam
---@field Password string
---@field DomainIndex integer
---@field m_qrCode string
SimpleSDKObject = {}

---@param arg1 PCUseSDKType
function SimpleSDKObject.StartInit(arg1) end

---@param arg1 PCUseSDKType
---@param arg2 boolean
function SimpleSDKObject.StartLogin(arg1, arg2) end

---@param arg1 PCUseSDKType
function SimpleSDKObject.StartRegister(arg1) end

function SimpleSDKObject.StartTry() end

function SimpleSDKObject.DoLogout() end

function SimpleSDKObject:CheckVersion() end

function SimpleSDKObject:SDKLogin() end

function SimpleSDKObject:SDKTry() end

function SimpleSDKObject:SDKRegister() end

---@param arg1 string
function SimpleSDKObject.StartDoPay(arg1) end

function SimpleSDKObject.QrCodeScanCheck() end

function SimpleSDKObject.QrCodePayCheck() end

function SimpleSDKObject:CreateVQOrder() end

function SimpleSDKObject:CreateSDKOrder_Android() end

function SimpleSDKObject:CreateSDKOrder_iOS() end

function SimpleSDKObject:QrCodeLogin() end

function SimpleSDKObject:QrCodeLoginCheck() end

function SimpleSDKObject.StopQrCodeCheck() end

---@param arg1 string
---@return string
function SimpleSDKObject.CalcSign(arg1) end

---@return string
function SimpleSDKObject.GetNextDomain() end

---@return string
function SimpleSDKObject.GetCurDomain() end

function SimpleSDKObject.DoAssistantLogin() end

function SimpleSDKObject.ShowPrivacy() end

function SimpleSDKObject:CheckOBB() end

---@class SkeletonBindDatabase : DataAsset
---@field current SkeletonBindDatabase?
---@field bindNames List<string>
SkeletonBindDatabase = {}

---@param arg1 string
---@return boolean
function SkeletonBindDatabase:Find(arg1) end

---@param arg1 string
function SkeletonBindDatabase:Add(arg1) end

function SkeletonBindDatabase:Reset() end

---@class SkeletonBindHelper : Behaviour
---@field bindNames List<string>
---@field binds List<Transform?>
---@field extraBindNames List<string>
---@field extraBinds List<Transform?>
SkeletonBindHelper = {}

function SkeletonBindHelper:Fill() end

---@param arg1 string
---@return Transform?
function SkeletonBindHelper:FindBind(arg1) end

---@param arg1 Transform?
function SkeletonBindHelper:AddBind(arg1) end

---@param arg1 Transform?
function SkeletonBindHelper:AddExtraBind(arg1) end

---@class SkeletonManifest : DataAsset
SkeletonManifest = {}

---@enum SkinQuality
SkinQuality = {
    Auto = 0,
    Bone1 = 1,
    Bone2 = 2,
    Bone4 = 4,
}

---@class SkinnedMeshRenderer : Renderer
---@field sharedMesh Mesh?
---@field bones List<Transform?>
---@field rootBone Transform?
---@field quality SkinQuality
---@field updateWhenOffscreen boolean
SkinnedMeshRenderer = {}

---@param arg1 integer
---@return number
function SkinnedMeshRenderer:GetBlendShapeWeight(arg1) end

---@param arg1 integer
---@param arg2 number
function SkinnedMeshRenderer:SetBlendShapeWeight(arg1, arg2) end

---@param arg1 Mesh?
function SkinnedMeshRenderer:BakeMesh(arg1) end

---@class SkipMarker : Marker
SkipMarker = {}

---@class SkipMarkerExtension
SkipMarkerExtension = {}

---@param arg1 PlayableDirector?
---@return boolean
---@return number
function SkipMarkerExtension.QueryNextSkipMarkerTime(arg1) end

---@class Slider : Selectable, IDragHandler, IInitializePotentialDragHandler
---@field fillRect RectTransform?
---@field handleRect RectTransform?
---@field direction Slider.Direction
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field value number
---@field normalizedValue number
---@field onValueChanged Event<fun(arg1: number)>
Slider = {}

---@param arg1 number
function Slider:SetValueWithoutNotify(arg1) end

---@param arg1 PointerEventData?
function Slider:OnPointerDown(arg1) end

---@param arg1 PointerEventData?
function Slider:OnDrag(arg1) end

---@param arg1 PointerEventData?
function Slider:OnInitializePotentialDrag(arg1) end

---@enum Slider.Direction
Slider.Direction = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---@class SmoothPath : PathBase
---@field waypoints List<SmoothPath.Waypoint>
SmoothPath = {}

---@class SmoothPath.Waypoint
---@field position Vector3
---@field roll number
---@overload fun(): SmoothPath.Waypoint
SmoothPath.Waypoint = {}

---@enum SnapStatus
SnapStatus = {
    NoTargetSet = 0,
    TargetHasSet = 1,
    SnapMoving = 2,
    SnapMoveFinish = 3,
}

---@enum SnapStepType
SnapStepType = {
    OneByOne = 0,
    Multiple = 1,
}

SomeConfigs = {}

---@enum SomeConfigs.ConfigType
SomeConfigs.ConfigType = {
    AssetsCheck = 0,
}

---@class SomeConfigsMenuConfig : DataAsset
SomeConfigsMenuConfig = {}

---@class SomeConfigsMenuConfig.Menu
---@overload fun(): SomeConfigsMenuConfig.Menu
SomeConfigsMenuConfig.Menu = {}

---@class SortingGroup : Behaviour
---@field sortingLayerID integer
---@field sortingLayerName string
---@field sortingOrder integer
SortingGroup = {}

---@class SortingLayer
---@field id integer
---@field name string
---@field value integer
---@field layers List<SortingLayer>
SortingLayer = {}

---@param arg1 List<string>
function SortingLayer.SetLayers(arg1) end

---@param arg1 string
---@return integer
function SortingLayer.NameToID(arg1) end

---@param arg1 integer
---@return string
function SortingLayer.IDToName(arg1) end

---@param arg1 integer
---@return integer
function SortingLayer.GetLayerValueFromID(arg1) end

---@param arg1 string
---@return integer
function SortingLayer.GetLayerValueFromName(arg1) end

---@param arg1 integer
---@return boolean
function SortingLayer.IsValid(arg1) end

---@class SpawnPool : Component
---@field poolName string
---@field dontReparent boolean
---@field dontDestroyOnLoad boolean
---@field prefabPools List<PrefabPool>
---@field onSpawned Event<fun(arg1: Transform?)>
---@field onDespawned Event<fun(arg1: Transform?)>
---@field group Transform?
---@field registeredName string
SpawnPool = {}

---@overload fun(self: SpawnPool, arg1: string, arg2: Vector3, arg3: Quaternion, arg4?: Transform?): Transform?
---@overload fun(self: SpawnPool, arg1: Object?, arg2?: Transform?): Transform?
---@overload fun(self: SpawnPool, arg1: Object?, arg2: Vector3, arg3: Quaternion, arg4?: Transform?): Transform?
---@param arg1 string
---@param arg2? Transform?
---@return Transform?
function SpawnPool:Spawn(arg1, arg2) end

---@param arg1 Transform?
---@param arg2? number
---@param arg3? Transform?
function SpawnPool:Despawn(arg1, arg2, arg3) end

function SpawnPool:DespawnAll() end

---@param arg1 Transform?
---@return boolean
function SpawnPool:IsSpawned(arg1) end

---@param arg1 PrefabPool
function SpawnPool:CreatePrefabPool(arg1) end

---@param arg1 string
---@return boolean
function SpawnPool:HasPrefab(arg1) end

---@return List<Transform?>
function SpawnPool:Spawned() end

---@param arg1 string
---@return integer
function SpawnPool:CountSpawned(arg1) end

---@param arg1 string
---@return integer
function SpawnPool:CountDespawned(arg1) end

---@class SphereCollider : Collider
---@field center Vector3
---@field radius number
SphereCollider = {}

---@class Sprite : Object
---@field texture Texture2D?
---@field rect Rect
---@field pivot Vector2
---@field normalizedPivot Vector2
---@field pixelsPerUnit number
---@field border Vector4
---@field packed boolean
---@field textureRect Rect
---@field textureRectOffset Vector2
---@field padding Vector4
---@field outerUV Vector4
---@field innerUV Vector4
---@field bounds Bounds
---@field vertices List<Vector2>
---@field uv List<Vector2>
---@field triangles List<integer>
---@overload fun(): Sprite
Sprite = {}

---@param arg1 Texture2D?
---@param arg2 Rect
---@param arg3 Vector2
---@param arg4? number
---@param arg5? Vector4
---@return Sprite?
function Sprite.Create(arg1, arg2, arg3, arg4, arg5) end

---@class SpriteAtlas : Object
---@field texture Texture2D?
---@field spriteCount integer
SpriteAtlas = {}

---@param arg1 string
---@param arg2 List<Texture2D?>
---@param arg3? integer
---@param arg4? integer
---@return SpriteAtlas?
function SpriteAtlas.Pack(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return Sprite?
function SpriteAtlas:GetSprite(arg1) end

---@return List<Sprite?>
function SpriteAtlas:GetSprites() end

---@param arg1 Sprite?
---@return boolean
function SpriteAtlas:CanBindTo(arg1) end

---@enum SpriteDrawMode
SpriteDrawMode = {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
}

---@enum SpriteMaskInteraction
SpriteMaskInteraction = {
    None = 0,
    VisibleInsideMask = 1,
    VisibleOutsideMask = 2,
}

---@class SpriteRenderer : Renderer
---@field sprite Sprite?
---@field color Color
---@field flipX boolean
---@field flipY boolean
---@field drawMode SpriteDrawMode
---@field size Vector2
---@field maskInteraction SpriteMaskInteraction
SpriteRenderer = {}

---@class SpriteState
---@field highlightedSprite Sprite?
---@field pressedSprite Sprite?
---@field selectedSprite Sprite?
---@field disabledSprite Sprite?
SpriteState = {}

---@class StageConfigData : DataAsset
StageConfigData = {}

---@class StageDatabase : DataAsset
StageDatabase = {}

---@class StageManager : Behaviour
---@field current StageManager?
---@field ERROR_ID integer
---@field configPath string
---@field instances List<StageManager.Instance?>
---@field instancesInPool List<StageManager.Instance?>
---@field photos List<StageManager.Photo?>
StageManager = {}

---@param arg1 string
---@param arg2 Vector3
---@param arg3 Vector3
---@return integer
function StageManager.Create(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@return integer
function StageManager.Change(arg1, arg2) end

---@param arg1 integer
function StageManager.Delete(arg1) end

---@param arg1 integer
---@return boolean
function StageManager.IsValid(arg1) end

---@param arg1 integer
---@param arg2 boolean
function StageManager.SetActive(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector3
---@param arg3 Vector3
function StageManager.SetPosition(arg1, arg2, arg3) end

---@param arg1 integer
---@return Vector3
function StageManager.GetPosition(arg1) end

---@param arg1 integer
---@return Vector3
function StageManager.GetAngle(arg1) end

---@param arg1 integer
---@return GameObject?
function StageManager.GetGameObject(arg1) end

---@param arg1 integer
---@param arg2 string
---@return GameObject?
function StageManager.GetKeyGameObject(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@param arg3 boolean
function StageManager.SetKeyActive(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@param arg3 GameObject?
---@param arg4 Vector3
---@param arg5 Vector3
---@param arg6 Vector3
---@param arg7 string
function StageManager.AddItem(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
---@param arg2 string
function StageManager.RemoveItem(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@param arg3 (fun(arg1: integer, arg2: string, arg3: GameObject?))?
function StageManager.SetKeyInstanceCallback(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@return boolean
function StageManager.GetBool(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@return integer
function StageManager.GetInt(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@return number
function StageManager.GetFloat(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@return string
function StageManager.GetString(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@param arg3 boolean
function StageManager.SetBool(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@param arg3 integer
function StageManager.SetInt(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@param arg3 number
function StageManager.SetFloat(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@param arg3 string
function StageManager.SetString(arg1, arg2, arg3) end

---@overload fun(): boolean
---@param arg1 string
---@return boolean
function StageManager.HasAnyActive(arg1) end

---@param arg1 string
---@return boolean
function StageManager.HasAnyActiveExcept(arg1) end

---@param arg1 string
function StageManager.ClearInPoolByKey(arg1) end

---@param arg1 string
function StageManager.ClearInPoolByGroup(arg1) end

---@param arg1 integer
function StageManager.ClearInPoolByID(arg1) end

function StageManager.ClearInstancesInPool() end

function StageManager.Clear() end

function StageManager.Simulate() end

---@param arg1 integer
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@return integer
function StageManager.TakePhoto(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function StageManager.RemovePhoto(arg1) end

function StageManager.ClearAllPhotos() end

---@param arg1 integer
function StageManager:DoDelete(arg1) end

---@param arg1 integer
---@param arg2 string
---@return integer
function StageManager:DoChange(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function StageManager:DoSetActive(arg1, arg2) end

---@param arg1 string
function StageManager:DoClearInPoolByKey(arg1) end

---@param arg1 string
function StageManager:DoClearInPoolByGroup(arg1) end

---@param arg1 integer
function StageManager:DoClearInPoolByID(arg1) end

---@param arg1 integer
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@return integer
function StageManager:DoTakePhoto(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function StageManager:DoRemovePhoto(arg1) end

function StageManager:DoClearAllPhotos() end

---@class StageManager.Instance : Object
---@field key string
---@field group string
---@field position Vector3
---@field angle Vector3
---@field isValid boolean
---@field enablePool boolean
---@field active boolean
---@field addItems List<StageManager.InstanceAddItem?>
---@field config StageConfigData?
---@field cancel boolean
---@field id integer
---@field gameObject GameObject?
StageManager.Instance = {}

---@return StageManager.Instance?
function StageManager.Instance.New() end

function StageManager.Instance:Delete() end

---@param arg1 string
---@param arg2 boolean
function StageManager.Instance:SetBool(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function StageManager.Instance:SetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function StageManager.Instance:SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function StageManager.Instance:SetString(arg1, arg2) end

---@param arg1 string
---@return boolean
function StageManager.Instance:GetBool(arg1) end

---@param arg1 string
---@return integer
function StageManager.Instance:GetInt(arg1) end

---@param arg1 string
---@return number
function StageManager.Instance:GetFloat(arg1) end

---@param arg1 string
---@return string
function StageManager.Instance:GetString(arg1) end

---@param arg1 string
---@return Vector4
function StageManager.Instance:GetVector(arg1) end

function StageManager.Instance:ClearDatas() end

---@param arg1 GameObject?
function StageManager.Instance:SetData(arg1) end

---@overload fun(self: StageManager.Instance, arg1: string, arg2: string, arg3: Vector3, arg4: Vector3, arg5: Vector3, arg6: boolean, arg7: boolean)
---@param arg1 StageConfigData.Item
function StageManager.Instance:CreateItem(arg1) end

---@param arg1 string
---@param arg2 (fun(arg1: integer, arg2: string, arg3: GameObject?))?
function StageManager.Instance:SetItemInstanceCallback(arg1, arg2) end

---@param arg1 string
function StageManager.Instance:DeleteItem(arg1) end

---@param arg1 string
---@param arg2 GameObject?
---@param arg3 Vector3
---@param arg4 Vector3
---@param arg5 Vector3
---@param arg6 string
function StageManager.Instance:AddItem(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string
function StageManager.Instance:RemoveItem(arg1) end

function StageManager.Instance:ClearAddItems() end

---@param arg1 string
---@return StageManager.InstanceCreateItem?
function StageManager.Instance:GetCreateItem(arg1) end

---@param arg1 string
---@return StageManager.InstanceAddItem?
function StageManager.Instance:GetAddItem(arg1) end

---@param arg1 string
---@return GameObject?
function StageManager.Instance:GetItemGameObject(arg1) end

function StageManager.Instance:Update() end

---@class StageManager.InstanceAddItem : Object
---@field active boolean
---@field key string
---@field position Vector3
---@field angle Vector3
---@field scale Vector3
---@field parent string
---@field gameObject GameObject?
StageManager.InstanceAddItem = {}

---@return StageManager.InstanceAddItem?
function StageManager.InstanceAddItem.New() end

function StageManager.InstanceAddItem:Delete() end

---@class StageManager.InstanceCreateItem : Object
---@field active boolean
---@field key string
---@field id integer
---@field gameObject GameObject?
---@field callback (fun(arg1: integer, arg2: string, arg3: GameObject?))?
---@field asyncLoad boolean
---@field isLoading boolean
StageManager.InstanceCreateItem = {}

---@return StageManager.InstanceCreateItem?
function StageManager.InstanceCreateItem.New() end

function StageManager.InstanceCreateItem:Delete() end

---@param arg1 StageManager.Instance?
function StageManager.InstanceCreateItem:Update(arg1) end

---@class StageManager.Photo : Object
---@field renderTexture RenderTexture?
---@field id integer
---@field stageId integer
---@field m_RenderTexture RenderTexture?
---@field width integer
---@field height integer
---@field texturePropName string
---@field m_Cam Camera?
StageManager.Photo = {}

---@return StageManager.Photo?
function StageManager.Photo.New() end

function StageManager.Photo:Delete() end

function StageManager.Photo:Create() end

function StageManager.Photo:Release() end

---@class StandaloneInput : VirtualInput
StandaloneInput = {}

---@enum StandaloneInput.MouseType
StandaloneInput.MouseType = {
    Left_Click = 0,
    Right_Click = 1,
}

---@class StandaloneInputModule : BaseInputModule
---@field doubleClickTime number
---@field horizontalAxis string
---@field verticalAxis string
---@field submitButton string
---@field cancelButton string
---@field inputActionsPerSecond number
---@field repeatDelay number
StandaloneInputModule = {}

---@param arg1 integer
---@return PointerEventData?
function StandaloneInputModule:GetPointerData(arg1) end

---@return boolean
function StandaloneInputModule:SendMoveEventToSelectedObject() end

---@return boolean
function StandaloneInputModule:SendSubmitEventToSelectedObject() end

---@class StandaloneSDKManager : Component
---@field instance StandaloneSDKManager?
---@field LoginPanel GameObject?
---@field PayPanel GameObject?
StandaloneSDKManager = {}

function StandaloneSDKManager:Initialized() end

---@param arg1 string
---@param arg2 string
function StandaloneSDKManager:SendSDKProxyEvent(arg1, arg2) end

---@param arg1 string
function StandaloneSDKManager:OpenBrowser(arg1) end

---@param arg1 string
function StandaloneSDKManager:ShowErrorMsg(arg1) end

---@return boolean
function StandaloneSDKManager:IsQRCodeLogin() end

function StandaloneSDKManager:ShowLoginPanel() end

function StandaloneSDKManager:ReleaseLoginPanel() end

---@param arg1 string
function StandaloneSDKManager:UpdateLoginMsg(arg1) end

function StandaloneSDKManager:ShowPayPanel() end

function StandaloneSDKManager:ReleasePayPanel() end

function StandaloneSDKManager:ShowPrivacyPage() end

---@param arg1 string
function StandaloneSDKManager:UpdateQrCode(arg1) end

function StandaloneSDKManager:UpdateQrCodeTimeOut() end

function StandaloneSDKManager:OnPaySucess() end

function StandaloneSDKManager:OnPayFailed() end

function StandaloneSDKManager:OnScanSucess() end

---@class Startup : Component
Startup = {}

function Startup.Restart() end

---@class StartupCollection : BaseCollection
StartupCollection = {}

---@param arg1 integer
function StartupCollection:Report(arg1) end

---@class StartupContants
---@field game_start integer
---@field send_w001 integer
---@field receive_w001 integer
---@field parse_w001_success integer
---@field CG_start integer
---@field CG_end integer
---@field before_show_bulletin integer
---@field end_show_bulletin integer
---@field before_init_sdk integer
---@field before_app_update integer
---@field before_res_update integer
---@field update_check_patches integer
---@field update_check_patches_error integer
---@field update_no_patch integer
---@field update_breakpoint_download integer
---@field update_download_patch integer
---@field update_stop integer
---@field update_download_success integer
---@field update_download_error integer
---@field update_check_crc_valid integer
---@field update_check_crc_invalid integer
---@field update_restart_download_patch integer
---@field update_mount_patch_failed integer
---@field update_success integer
---@field before_serverlist_update integer
---@field update_serverlist_success integer
---@field update_no_serverlist integer
---@field update_serverlist_error integer
---@field wait_for_login_gui integer
---@field game_defined_step_min integer
StartupContants = {}

---@class StartupLoader : Component
StartupLoader = {}

---@class StateControlTimelineAsset : PlayableAsset
---@field stateProp string
---@field startValue string
---@field directStopBoolProp string
---@field defaultDirectoStop boolean
---@field resetEvent string
---@field loopPlay boolean
---@field cloneToPlay boolean
---@field states List<StateControlTimelineAsset.State>
---@overload fun(): StateControlTimelineAsset
StateControlTimelineAsset = {}

---@class StateControlTimelineAsset.State
---@field desc string
---@field value string
---@field directorRef ExposedReference
StateControlTimelineAsset.State = {}

---@class StateControlTimelineBehaviour : PlayableBehaviour
---@field stateProp string
---@field directStopBoolProp string
---@field defaultDirectoStop boolean
---@field resetEvent string
---@field loopPlay boolean
---@field cloneToPlay boolean
---@field m_CurValue string
---@field m_CurPlayableID integer
StateControlTimelineBehaviour = {}

---@param arg1 string
---@param arg2 PlayableDirector?
function StateControlTimelineBehaviour:AddDirector(arg1, arg2) end

---@param arg1 string
---@return PlayableDirector?
function StateControlTimelineBehaviour:GetDirector(arg1) end

---@return string
function StateControlTimelineBehaviour:QueryState() end

---@return boolean
function StateControlTimelineBehaviour:QueryDirectStop() end

---@param arg1 string
function StateControlTimelineBehaviour:SetCurrent(arg1) end

---@param arg1 PlayableDirector?
function StateControlTimelineBehaviour:Play(arg1) end

---@param arg1 boolean
function StateControlTimelineBehaviour:Stop(arg1) end

---@class StateControlTimelineTrack : TrackAsset
StateControlTimelineTrack = {}

---@class StencilMaterial
StencilMaterial = {}

---@param arg1 Material?
---@param arg2 integer
---@param arg3 StencilOp
---@param arg4 CompareFunction
---@param arg5 ColorWriteMask
---@param arg6? integer
---@param arg7? integer
---@return Material?
function StencilMaterial.Add(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Material?
function StencilMaterial.Remove(arg1) end

function StencilMaterial.ClearAll() end

---@enum StencilOp
StencilOp = {
    Keep = 0,
    Zero = 1,
    Replace = 2,
    IncrementSaturate = 3,
    DecrementSaturate = 4,
    Invert = 5,
    IncrementWrap = 6,
    DecrementWrap = 7,
}

---@class StencilState
---@field enabled boolean
---@field readMask integer
---@field writeMask integer
---@field compareFunction CompareFunction
---@field passOperation StencilOp
---@field failOperation StencilOp
---@field zFailOperation StencilOp
---@overload fun(): StencilState
StencilState = {}

---@class StencilStateData
---@field overrideStencilState boolean
---@field stencilReference integer
---@field stencilCompareFunction CompareFunction
---@field passOperation StencilOp
---@field failOperation StencilOp
---@field zFailOperation StencilOp
---@overload fun(): StencilStateData
StencilStateData = {}

---@enum StoredArgumentMode
StoredArgumentMode = {
    None = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
    String = 4,
    Object = 5,
    Passed = 6,
}

---@class StoredCall
---@field target Object?
---@field method string
---@field mode StoredArgumentMode
---@field boolArgument boolean
---@field intArgument integer
---@field floatArgument number
---@field stringArgument string
---@field objectArgument Object?
---@overload fun(): StoredCall
StoredCall = {}

---@class StoredEvent
---@field calls List<StoredCall>
---@overload fun(): StoredEvent
StoredEvent = {}

---@overload fun(self: StoredEvent, arg1: boolean)
---@overload fun(self: StoredEvent, arg1: integer)
---@overload fun(self: StoredEvent, arg1: number)
---@overload fun(self: StoredEvent, arg1: string)
---@overload fun(self: StoredEvent, arg1: Object?)
function StoredEvent:Invoke() end

---@class StringExt
StringExt = {}

---@param arg1 string
---@return string
function StringExt.StrToBase64(arg1) end

---@param arg1 string
---@return string
function StringExt.Base64ToStr(arg1) end

---@param arg1 string
---@return string
function StringExt.Base64ToStr2(arg1) end

---@param arg1 string
---@return string
function StringExt.Base64ToStr3(arg1) end

---@param arg1 string
---@return string
function StringExt.Base64ToStr4(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function StringExt.StringDecode(arg1, arg2) end

---@class Strings : DataAsset
---@field Keys List<string>
---@field Values List<string>
---@field Instance Strings?
---@overload fun(): Strings
Strings = {}

---@param arg1 (fun())?
function Strings.Reload(arg1) end

---@param arg1 string
---@return string
function Strings:Get(arg1) end

---@param arg1 string
---@return string
function Strings:ConvertCNKey(arg1) end

---@param arg1 List<string>
---@param arg2 List<string>
function Strings:UpdateData(arg1, arg2) end

function Strings:SortingData() end

---@class SubMeshDescriptor
---@field indexStart integer
---@field indexCount integer
---@field topology MeshTopology
---@field baseVertex integer
---@field bounds Bounds
SubMeshDescriptor = {}

---@class SyncTransformPlayableAsset : PlayableAsset
---@field sourceRef ExposedReference
---@field sourceRuntimeKey string
---@field posOffset Vector3
---@field angleOffset Vector3
---@overload fun(): SyncTransformPlayableAsset
SyncTransformPlayableAsset = {}

---@class SyncTransformPlayableBehaviour : PlayableBehaviour
---@field source Transform?
---@field posOffset Vector3
---@field angleOffset Vector3
SyncTransformPlayableBehaviour = {}

---@class SysModalLogic : Component
---@field contentTxt Component?
---@field leftTxt Component?
---@field rightTxt Component?
---@field leftBtn Component?
---@field rightBtn Component?
SysModalLogic = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 (fun(arg1: boolean))?
---@param arg5 boolean
function SysModalLogic:SetData(arg1, arg2, arg3, arg4, arg5) end

function SysModalLogic:OnLeftClick() end

function SysModalLogic:OnRightClick() end

---@class SystemInfo
---@field systemMemorySize integer
---@field processorCount integer
---@field processorType string
---@field processorFrequency integer
---@field deviceModel string
---@field deviceName string
---@field deviceUniqueIdentifier string
---@field operatingSystem string
---@field operatingSystemFamily OperatingSystemFamily
---@field deviceType DeviceType
---@field graphicsDeviceName string
---@field graphicsDeviceVendor string
---@field graphicsDeviceVersion string
---@field graphicsMemorySize integer
---@field supportedRenderTargetCount integer
SystemInfo = {}

---@enum TargetGroupPositionMode
TargetGroupPositionMode = {
    GroupCenter = 0,
    GroupAverage = 1,
}

---@enum TargetGroupRotationMode
TargetGroupRotationMode = {
    Manual = 0,
    GroupAverage = 1,
}

---@class Text : MaskableGraphic, ILayoutElement
---@field font Font?
---@field text string
---@field supportRichText boolean
---@field fontSize integer
---@field fontStyle FontStyle
---@field lineSpacing number
---@field alignment TextAnchor
---@field alignByGeometry boolean
---@field horizontalOverflow HorizontalWrapMode
---@field verticalOverflow VerticalWrapMode
---@field resizeTextForBestFit boolean
---@field resizeTextMinSize integer
---@field resizeTextMaxSize integer
---@field cachedTextGenerator TextGenerator?
---@field cachedTextGeneratorForLayout TextGenerator?
---@field pixelsPerUnit number
Text = {}

---@param arg1 Vector2
---@return TextGenerationSettings
function Text:GetGenerationSettings(arg1) end

---@param arg1 TextAnchor
---@return Vector2
function Text.GetTextAnchorPivot(arg1) end

function Text:FontTextureChanged() end

---@enum TextAnchor
TextAnchor = {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
}

---@class TextAsset : Object
---@field text string
---@field bytes string
---@field dataSize integer
---@overload fun(arg1: string): TextAsset
TextAsset = {}

---@class TextGenerationSettings
---@field font Font?
---@field color Color
---@field fontSize integer
---@field lineSpacing number
---@field richText boolean
---@field scaleFactor number
---@field fontStyle FontStyle
---@field textAnchor TextAnchor
---@field resizeTextForBestFit boolean
---@field resizeTextMinSize integer
---@field resizeTextMaxSize integer
---@field verticalOverflow VerticalWrapMode
---@field horizontalOverflow HorizontalWrapMode
---@field generationExtents Vector2
---@field pivot Vector2
---@overload fun(): TextGenerationSettings
TextGenerationSettings = {}

---@class TextGenerator : Object
---@field verts List<UIVertex>
---@field characters List<UICharInfo>
---@field lines List<UILineInfo>
---@field vertexCount integer
---@field characterCount integer
---@field characterCountVisible integer
---@field lineCount integer
---@field fontSizeUsedForBestFit integer
---@field rectExtents Rect
---@overload fun(): TextGenerator
---@overload fun(arg1: integer): TextGenerator
TextGenerator = {}

---@param arg1 TextGenerator?
---@param arg2 string
---@param arg3 TextGenerationSettings
---@return boolean
function TextGenerator.Populate(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 TextGenerationSettings
---@return number
function TextGenerator:GetPreferredWidth(arg1, arg2) end

---@param arg1 string
---@param arg2 TextGenerationSettings
---@return number
function TextGenerator:GetPreferredHeight(arg1, arg2) end

function TextGenerator:Invalidate() end

---@param arg1 string
---@param arg2 TextGenerationSettings
---@return boolean
function TextGenerator:Populate(arg1, arg2) end

---@class Texture : Object
---@field width integer
---@field height integer
---@field texelSize Vector2
---@field dimension TextureDimension
---@field mipmapCount integer
---@field isReadable boolean
---@field filterMode FilterMode
---@field wrapMode TextureWrapMode
---@field wrapModeU TextureWrapMode
---@field wrapModeV TextureWrapMode
---@field anisoLevel integer
---@field mipMapBias number
---@field updateCount integer
Texture = {}

function Texture:IncrementUpdateCount() end

---@class Texture2D : Texture
---@field format TextureFormat
---@field isLinear boolean
---@field whiteTexture Texture2D?
---@field blackTexture Texture2D?
---@field grayTexture Texture2D?
---@field redTexture Texture2D?
---@field normalTexture Texture2D?
---@overload fun(arg1: integer, arg2: integer, arg3?: TextureFormat, arg4?: boolean, arg5?: boolean): Texture2D
Texture2D = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3? integer
---@return Color
function Texture2D:GetPixel(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? integer
---@return Color
function Texture2D:GetPixelBilinear(arg1, arg2, arg3) end

---@param arg1? integer
---@return List<Color>
function Texture2D:GetPixels(arg1) end

---@param arg1? integer
---@return List<userdata>
function Texture2D:GetPixels32(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 Color
function Texture2D:SetPixel(arg1, arg2, arg3) end

---@param arg1 Texture2D?
---@param arg2 List<Color>
function Texture2D.SetPixels(arg1, arg2) end

---@param arg1 Texture2D?
---@param arg2 List<userdata>
function Texture2D.SetPixels32(arg1, arg2) end

---@param arg1? boolean
---@param arg2? boolean
function Texture2D:Apply(arg1, arg2) end

---@param arg1 Texture2D?
---@param arg2 integer
---@param arg3 integer
---@return boolean
function Texture2D.Reinitialize(arg1, arg2, arg3) end

---@param arg1 Rect
---@param arg2 integer
---@param arg3 integer
---@param arg4? boolean
function Texture2D:ReadPixels(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? boolean
---@return boolean
function Texture2D:LoadImage(arg1, arg2) end

---@return string
function Texture2D:EncodeToPNG() end

---@param arg1? integer
---@return string
function Texture2D:EncodeToJPG(arg1) end

---@return string
function Texture2D:EncodeToTGA() end

---@return string
function Texture2D:GetRawTextureData() end

---@param arg1 string
function Texture2D:LoadRawTextureData(arg1) end

---@param arg1 List<Color>
function Texture2D:SetPixels(arg1) end

---@param arg1 List<userdata>
function Texture2D:SetPixels32(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function Texture2D:Reinitialize(arg1, arg2) end

---@enum TextureDimension
TextureDimension = {
    Unknown = -1,
    None = 0,
    Any = 1,
    Tex2D = 2,
    Tex3D = 3,
    Cube = 4,
    Tex2DArray = 5,
}

---@enum TextureFormat
TextureFormat = {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    BGRA32 = 14,
    RGBAHalf = 17,
    RFloat = 18,
    RGBAFloat = 20,
    RG16 = 62,
    R8 = 63,
}

---@class TextureUVRectDatabase : DataAsset
---@field groups List<TextureUVRectDatabase.Group>
TextureUVRectDatabase = {}

---@param arg1 string
---@param arg2 string
---@param arg3 Rect
function TextureUVRectDatabase:UpdateData(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@return Rect
function TextureUVRectDatabase.GetUVRect(arg1, arg2) end

---@param arg1 string
---@return RoutineHandle
function TextureUVRectDatabase.Initialize(arg1) end

---@class TextureUVRectDatabase.Group
---@field id string
---@field items List<TextureUVRectDatabase.Item>
TextureUVRectDatabase.Group = {}

---@class TextureUVRectDatabase.Item
---@field key string
---@field uvRect Rect
TextureUVRectDatabase.Item = {}

---@enum TextureWrapMode
TextureWrapMode = {
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
    MirrorOnce = 3,
}

---@class TimeMarker : Marker
---@field id string
TimeMarker = {}

---@class TimeMarkerExtension
TimeMarkerExtension = {}

---@param arg1 PlayableDirector?
---@param arg2 string
---@return boolean
---@return number
function TimeMarkerExtension.QueryTimeMarkTime(arg1, arg2) end

---@class TimeUtility
TimeUtility = {}

---@param arg1 number
---@param arg2 number
---@return integer
function TimeUtility.ToFrames(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
---@return number
function TimeUtility.FromFrames(arg1, arg2) end

---@class TimelineAsset : PlayableAsset
---@field durationMode TimelineDurationMode
---@field fixedDuration number
---@field rootTrackCount integer
---@field outputTrackCount integer
---@overload fun(): TimelineAsset
TimelineAsset = {}

---@param arg1 integer
---@return TrackAsset?
function TimelineAsset:GetRootTrack(arg1) end

---@return List<TrackAsset?>
function TimelineAsset:GetRootTracks() end

---@return List<TrackAsset?>
function TimelineAsset:GetOutputTracks() end

---@param arg1 integer
---@return TrackAsset?
function TimelineAsset:GetOutputTrack(arg1) end

---@param arg1 table
---@param arg2 TrackAsset?
---@param arg3 string
---@return TrackAsset?
function TimelineAsset:CreateTrack(arg1, arg2, arg3) end

---@param arg1 TrackAsset?
---@return boolean
function TimelineAsset:DeleteTrack(arg1) end

---@return List<Marker?>
function TimelineAsset:GetMarkers() end

---@param arg1 table
---@param arg2 number
---@return Marker?
function TimelineAsset:CreateMarker(arg1, arg2) end

---@param arg1 Marker?
---@return boolean
function TimelineAsset:DeleteMarker(arg1) end

---@class TimelineClip : Object
---@field displayName string
---@field asset PlayableAsset?
---@field start number
---@field duration number
---@field clipIn number
---@field timeScale number
---@field easeInDuration number
---@field easeOutDuration number
---@field blendInDuration number
---@field blendOutDuration number
---@field mixInCurve AnimationCurve
---@field mixOutCurve AnimationCurve
---@field end number
---@field mixInDuration number
---@field mixOutDuration number
TimelineClip = {}

---@param arg1 number
---@return number
function TimelineClip:ToLocalTime(arg1) end

---@return TrackAsset?
function TimelineClip:GetParentTrack() end

---@enum TimelineDurationMode
TimelineDurationMode = {
    BasedOnClips = 0,
    FixedLength = 1,
}

---@class TimelineExtension
TimelineExtension = {}

---@param arg1 TrackAsset?
---@return List<TimelineClip?>
function TimelineExtension.GetSortedClips(arg1) end

---@param arg1 TrackAsset?
function TimelineExtension.RefreshBlendDuration(arg1) end

---@param arg1 TrackAsset?
---@param arg2 number
---@param arg3 number
---@return integer
function TimelineExtension.GetBlendClipCount(arg1, arg2, arg3) end

---@param arg1 PlayableDirector?
---@param arg2 Object?
---@param arg3 string
---@param arg4 Object?
function TimelineExtension.SetReferenceValue(arg1, arg2, arg3, arg4) end

---@class TimelineFrames
TimelineFrames = {}

---@param arg1 number
---@param arg2 number
---@return integer
function TimelineFrames.ToFrames(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
---@return number
function TimelineFrames.FromFrames(arg1, arg2) end

---@class TimelinePlayable : PlayableBehaviour
---@field timeline TimelineAsset?
TimelinePlayable = {}

---@param arg1 TimelineClip?
---@return Playable
function TimelinePlayable:GetClipPlayable(arg1) end

---@class TimerBindableFloatBehaviour : Behaviour
---@field dataProvider GameObject?
---@field key string
---@field speed number
TimerBindableFloatBehaviour = {}

function TimerBindableFloatBehaviour:Pause() end

function TimerBindableFloatBehaviour:Resume() end

function TimerBindableFloatBehaviour:Bind() end

---@class Toggle : Selectable, IPointerClickHandler, ISubmitHandler
---@field isOn boolean
---@field group ToggleGroup?
---@field graphic Graphic?
---@field toggleTransition Toggle.ToggleTransition
---@field onValueChanged Event<fun(arg1: boolean)>
Toggle = {}

---@param arg1 boolean
function Toggle:SetIsOnWithoutNotify(arg1) end

---@param arg1 PointerEventData?
function Toggle:OnPointerClick(arg1) end

---@param arg1 BaseEventData?
function Toggle:OnSubmit(arg1) end

---@enum Toggle.ToggleTransition
Toggle.ToggleTransition = {
    None = 0,
    Fade = 1,
}

---@class ToggleGroup : UIBehaviour
---@field allowSwitchOff boolean
ToggleGroup = {}

---@param arg1 Toggle?
---@param arg2? boolean
function ToggleGroup:NotifyToggleOn(arg1, arg2) end

---@param arg1 Toggle?
function ToggleGroup:RegisterToggle(arg1) end

---@param arg1 Toggle?
function ToggleGroup:UnregisterToggle(arg1) end

function ToggleGroup:EnsureValidState() end

---@return boolean
function ToggleGroup:AnyTogglesOn() end

---@return List<Toggle?>
function ToggleGroup:ActiveToggles() end

---@return Toggle?
function ToggleGroup:GetFirstActiveToggle() end

---@param arg1? boolean
function ToggleGroup:SetAllTogglesOff(arg1) end

---@class Touch
---@field fingerId integer
---@field position Vector2
---@field rawPosition Vector2
---@field deltaPosition Vector2
---@field deltaTime number
---@field tapCount integer
---@field phase TouchPhase
---@field type TouchType
---@field pressure number
---@field maximumPossiblePressure number
---@field radius number
---@overload fun(): Touch
Touch = {}

---@class TouchGesture : Object
---@field validTouchCount integer
---@field gestureType TouchGestureType
---@field deltaPinchDistance number
---@field pinchDistance number
---@field gameObject GameObject?
---@field gestureTypeLast TouchGestureType
---@field isUIGesture boolean
---@field gestureid integer
---@overload fun(): TouchGesture
TouchGesture = {}

function TouchGesture:Initialize() end

function TouchGesture:Deinitialize() end

---@param arg1 integer
---@return BaseFinger?
function TouchGesture:FindTouchFingerByFingerID(arg1) end

---@param arg1 BaseFinger?
function TouchGesture:AddTouchFinger(arg1) end

---@param arg1 integer
---@return BaseFinger?
function TouchGesture:GetTouchFingerByIndex(arg1) end

function TouchGesture:ResetStatue() end

---@enum TouchGestureType
TouchGestureType = {
    None = 0,
    On_TouchScreen = 1,
    On_TouchStart = 2,
    On_Click = 3,
    On_LongTapStart = 4,
    On_LongTap = 5,
    On_LongTapEnd = 6,
    On_DragStart = 7,
    On_Drag = 8,
    On_DragEnd = 9,
    On_PinchIn = 10,
    On_Pinch = 11,
    On_PinchEnd = 12,
    On_KeepLast = 13,
    On_Disable = 14,
}

---@enum TouchPhase
TouchPhase = {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
}

---@enum TouchType
TouchType = {
    Direct = 0,
    Indirect = 1,
    Stylus = 2,
}

---@class TrackAsset : PlayableAsset
---@field muted boolean
---@field hasClips boolean
---@field parentTrack TrackAsset?
---@field timelineAsset TimelineAsset?
---@field end number
---@field outputTargetType table
TrackAsset = {}

---@return List<TimelineClip?>
function TrackAsset:GetClips() end

---@param arg1 PlayableAsset?
---@param arg2 number
---@param arg3 number
---@return TimelineClip?
function TrackAsset:CreateClip(arg1, arg2, arg3) end

---@param arg1 TimelineClip?
---@return boolean
function TrackAsset:DeleteClip(arg1) end

---@return List<Marker?>
function TrackAsset:GetMarkers() end

---@param arg1 table
---@param arg2 number
---@return Marker?
function TrackAsset:CreateMarker(arg1, arg2) end

---@param arg1 Marker?
---@return boolean
function TrackAsset:DeleteMarker(arg1) end

---@return List<TrackAsset?>
function TrackAsset:GetChildTracks() end

---@class TrackBinding
---@field key Object?
---@field value Object?
TrackBinding = {}

---@class TrailRenderer : Renderer
---@field time number
---@field minVertexDistance number
---@field widthCurve AnimationCurve
---@field widthMultiplier number
---@field colorGradient Gradient
---@field alignment LineAlignment
---@field textureMode LineTextureMode
---@field emitting boolean
---@field positionCount integer
TrailRenderer = {}

function TrailRenderer:Clear() end

---@param arg1 integer
---@return Vector3
function TrailRenderer:GetPosition(arg1) end

---@class TranformContraint : Behaviour
---@field OT Transform?
---@field target Transform?
---@field followPosX boolean
---@field followPosY boolean
---@field followPosZ boolean
---@field followRotX boolean
---@field followRotY boolean
---@field followRotZ boolean
---@field followSclX boolean
---@field followSclY boolean
---@field followSclZ boolean
---@field useOffsetPos boolean
---@field offsetPos Vector3
---@field useOffsetRot boolean
---@field offsetRot Vector3
---@field useOffsetScl boolean
---@field offsetScl Vector3
TranformContraint = {}

function TranformContraint:Follow() end

---@class TransferPlayableAsset : PlayableAsset
---@field pointRef ExposedReference
---@field pointRuntimeKey string
---@overload fun(): TransferPlayableAsset
TransferPlayableAsset = {}

---@class TransferPlayableBehaviour : PlayableBehaviour
---@field point Transform?
TransferPlayableBehaviour = {}

---@class Transform : Component
---@field parent Transform?
---@field root Transform?
---@field childCount integer
---@field localPosition Vector3
---@field localRotation Quaternion
---@field localScale Vector3
---@field localEulerAngles Vector3
---@field position Vector3
---@field rotation Quaternion
---@field eulerAngles Vector3
---@field lossyScale Vector3
---@field right Vector3
---@field up Vector3
---@field forward Vector3
---@field localToWorldMatrix Matrix4x4
---@field worldToLocalMatrix Matrix4x4
---@field hasChanged boolean
Transform = {}

---@param arg1 Transform?
---@param arg2? boolean
function Transform:SetParent(arg1, arg2) end

---@param arg1 integer
---@return Transform?
function Transform:GetChild(arg1) end

---@param arg1 string
---@return Transform?
function Transform:Find(arg1) end

---@param arg1 Transform?
---@return boolean
function Transform:IsChildOf(arg1) end

---@return integer
function Transform:GetSiblingIndex() end

---@param arg1 integer
function Transform:SetSiblingIndex(arg1) end

function Transform:SetAsFirstSibling() end

function Transform:SetAsLastSibling() end

function Transform:DetachChildren() end

---@param arg1 Vector3
---@param arg2 Quaternion
function Transform:SetPositionAndRotation(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Quaternion
function Transform:SetLocalPositionAndRotation(arg1, arg2) end

---@param arg1 Vector3
---@return Vector3
function Transform:TransformPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Transform:InverseTransformPoint(arg1) end

---@param arg1 Vector3
---@return Vector3
function Transform:TransformDirection(arg1) end

---@param arg1 Vector3
---@return Vector3
function Transform:InverseTransformDirection(arg1) end

---@param arg1 Vector3
---@return Vector3
function Transform:TransformVector(arg1) end

---@param arg1 Vector3
---@return Vector3
function Transform:InverseTransformVector(arg1) end

---@param arg1 Vector3
---@param arg2? boolean
function Transform:Translate(arg1, arg2) end

---@param arg1 Vector3
---@param arg2? boolean
function Transform:Rotate(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
function Transform:RotateAround(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2? Vector3
function Transform:LookAt(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOMove(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOMoveX(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOMoveY(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOMoveZ(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOLocalMove(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOLocalMoveX(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOLocalMoveY(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? boolean
---@return Tweener?
function Transform:DOLocalMoveZ(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 number
---@return Tweener?
function Transform:DOScale(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Tweener?
function Transform:DOScale(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Tweener?
function Transform:DOScaleX(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Tweener?
function Transform:DOScaleY(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Tweener?
function Transform:DOScaleZ(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? RotateMode
---@return Tweener?
function Transform:DORotate(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? RotateMode
---@return Tweener?
function Transform:DOLocalRotate(arg1, arg2, arg3) end

---@param arg1 Quaternion
---@param arg2 number
---@return Tweener?
function Transform:DORotateQuaternion(arg1, arg2) end

---@param arg1 Quaternion
---@param arg2 number
---@return Tweener?
function Transform:DOLocalRotateQuaternion(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? AxisConstraint
---@param arg4? Vector3
---@return Tweener?
function Transform:DOLookAt(arg1, arg2, arg3, arg4) end

---@param arg1 List<Vector3>
---@param arg2 number
---@param arg3? PathType
---@param arg4? integer
---@param arg5? boolean
---@return Tweener?
function Transform:DOPath(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 List<Vector3>
---@param arg2 number
---@param arg3? PathType
---@param arg4? integer
---@param arg5? boolean
---@return Tweener?
function Transform:DOLocalPath(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? integer
---@param arg4? number
---@param arg5? boolean
---@return Tweener?
function Transform:DOPunchPosition(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? integer
---@param arg4? number
---@return Tweener?
function Transform:DOPunchScale(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? integer
---@param arg4? number
---@return Tweener?
function Transform:DOPunchRotation(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2? number
---@param arg3? integer
---@param arg4? number
---@param arg5? boolean
---@param arg6? boolean
---@return Tweener?
function Transform:DOShakePosition(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 number
---@param arg2 Vector3
---@param arg3? integer
---@param arg4? number
---@param arg5? boolean
---@param arg6? boolean
---@return Tweener?
function Transform:DOShakePosition(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 number
---@param arg2 Vector3
---@param arg3? integer
---@param arg4? number
---@param arg5? boolean
---@return Tweener?
function Transform:DOShakeRotation(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@param arg2 Vector3
---@param arg3? integer
---@param arg4? number
---@param arg5? boolean
---@return Tweener?
function Transform:DOShakeScale(arg1, arg2, arg3, arg4, arg5) end

---@class TransformInfo
---@field index string
---@field pos Vector3
---@field rot Vector3
---@overload fun(): TransformInfo
---@overload fun(arg1: string, arg2: Vector3, arg3: Vector3): TransformInfo
TransformInfo = {}

---@class TransformInfoData : DataAsset
---@field index TransformInfo
---@field DataList List<TransformInfo>
---@field childList List<TransformInfo>
---@field DerivedList List<TransformInfo>
---@overload fun(): TransformInfoData
TransformInfoData = {}

---@class TransformUtil
TransformUtil = {}

---@param arg1 Transform?
---@param arg2 string
---@return Transform?
function TransformUtil.Search(arg1, arg2) end

---@param arg1 Transform?
---@param arg2 string
---@return List<Transform?>
function TransformUtil.SearchChildWithName(arg1, arg2) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetPosition(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetRotation(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetEulerAngles(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetForward(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetRight(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetUp(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalPosition(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalRotation(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalEulerAngles(arg1) end

---@param arg1 Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalScale(arg1) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetPosition(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetRotation(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
function TransformUtil.SetPositionAndRotation(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetEulerAngles(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetFoward(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetRight(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetUp(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetLocalPosition(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetLocalRotation(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetLocalEulerAngles(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4 number
function TransformUtil.SetLocalScale(arg1, arg2, arg3, arg4) end

---@enum TransparencySortMode
TransparencySortMode = {
    Default = 0,
    Perspective = 1,
    Orthographic = 2,
}

---@class TriggerBoolValuesOnGameObjectActive : BindBaseListener
---@field m_Items List<TriggerBoolValuesOnGameObjectActive.Item>
TriggerBoolValuesOnGameObjectActive = {}

---@class TriggerBoolValuesOnGameObjectActive.Item
---@field desc string
---@field key string
---@field isInvert boolean
---@field gameObject GameObject?
---@field curActive boolean
---@field valid boolean
---@overload fun(): TriggerBoolValuesOnGameObjectActive.Item
TriggerBoolValuesOnGameObjectActive.Item = {}

---@class TriggerEventOnBehaviourEvent : BindEventTrigger
---@field m_EventType TriggerEventOnBehaviourEvent.EventType
TriggerEventOnBehaviourEvent = {}

---@enum TriggerEventOnBehaviourEvent.EventType
TriggerEventOnBehaviourEvent.EventType = {
    Start = 0,
    Enable = 1,
    Disable = 2,
    OnDestroy = 3,
}

---@class TriggerEventOnButtonClick : BindEventTrigger
---@field needInteractable boolean
TriggerEventOnButtonClick = {}

---@class TriggerEventOnCustomAnimStop : BindEventTrigger
TriggerEventOnCustomAnimStop = {}

---@class TriggerEventOnCustomAnimTime : BindEventTrigger
---@field triggerTime number
TriggerEventOnCustomAnimTime = {}

---@class TriggerEventOnPlayableDirectorStop : BindEventTrigger
TriggerEventOnPlayableDirectorStop = {}

---@class TriggerEventOnPointerEvent : BindEventTrigger
---@field isPointerOverGameObject boolean
TriggerEventOnPointerEvent = {}

---@class TriggerEventOnToggleValueChange : BindBaseListener
---@field trueEventKey string
---@field falseEventKey string
TriggerEventOnToggleValueChange = {}

---@class TriggerEventOnTriggerEvent : BindEventTrigger
---@field eventType TriggerEventOnTriggerEvent.EventType
---@field targetTag string
TriggerEventOnTriggerEvent = {}

---@enum TriggerEventOnTriggerEvent.EventType
TriggerEventOnTriggerEvent.EventType = {
    Enter = 0,
    Exit = 1,
    Stay = 2,
}

---@class TriggerEventsOnUIMediaPlayer : BindBaseListener
TriggerEventsOnUIMediaPlayer = {}

---@class TriggerIntValuesOnToggleOn : BindBaseListener
---@field key string
---@field m_Items List<TriggerIntValuesOnToggleOn.Item>
TriggerIntValuesOnToggleOn = {}

---@class TriggerIntValuesOnToggleOn.Item
---@field desc string
---@field toggle Toggle?
---@field value integer
---@field valid boolean
---@overload fun(): TriggerIntValuesOnToggleOn.Item
TriggerIntValuesOnToggleOn.Item = {}

---@class Tween : Object
---@field onStart (fun())?
---@field onUpdate (fun())?
---@field onStepComplete (fun())?
---@field onComplete (fun())?
---@field onKill (fun())?
---@field id string
---@field intId integer?
---@field target Object?
---@field timeScale number
Tween = {}

---@overload fun(self: Tween, arg1: string): Tween?
---@param arg1 integer
---@return Tween?
function Tween:SetId(arg1) end

---@param arg1 Object?
---@return Tween?
function Tween:SetTarget(arg1) end

---@param arg1 number
---@return Tween?
function Tween:SetDelay(arg1) end

---@param arg1 integer
---@param arg2? LoopType
---@return Tween?
function Tween:SetLoops(arg1, arg2) end

---@overload fun(self: Tween, arg1: Ease, arg2: number): Tween?
---@overload fun(self: Tween, arg1: Ease, arg2: number, arg3: number): Tween?
---@overload fun(self: Tween, arg1: (fun(arg1: number): number)?): Tween?
---@param arg1 Ease
---@return Tween?
function Tween:SetEase(arg1) end

---@param arg1? boolean
---@return Tween?
function Tween:SetAutoKill(arg1) end

---@param arg1 boolean
---@return Tween?
function Tween:SetUpdate(arg1) end

---@param arg1? boolean
---@return Tween?
function Tween:SetRelative(arg1) end

---@param arg1? boolean
---@return Tween?
function Tween:SetSpeedBased(arg1) end

---@param arg1? boolean
---@return Tween?
function Tween:SetSnapping(arg1) end

---@param arg1? boolean
---@return Tween?
function Tween:From(arg1) end

---@param arg1 (fun())?
---@return Tween?
function Tween:OnStart(arg1) end

---@param arg1 (fun())?
---@return Tween?
function Tween:OnUpdate(arg1) end

---@param arg1 (fun())?
---@return Tween?
function Tween:OnStepComplete(arg1) end

---@param arg1 (fun())?
---@return Tween?
function Tween:OnComplete(arg1) end

---@param arg1 (fun())?
---@return Tween?
function Tween:OnKill(arg1) end

function Tween:Play() end

function Tween:Pause() end

function Tween:TogglePause() end

---@param arg1? boolean
function Tween:Restart(arg1) end

---@param arg1? boolean
function Tween:Rewind(arg1) end

function Tween:Complete() end

---@param arg1? boolean
function Tween:Kill(arg1) end

---@param arg1 number
---@param arg2? boolean
function Tween:Goto(arg1, arg2) end

---@return boolean
function Tween:IsActive() end

---@return boolean
function Tween:IsPlaying() end

---@return boolean
function Tween:IsComplete() end

---@return boolean
function Tween:IsStarted() end

---@return boolean
function Tween:IsNested() end

---@param arg1? boolean
---@return number
function Tween:Elapsed(arg1) end

---@param arg1? boolean
---@return number
function Tween:ElapsedPercentage(arg1) end

---@param arg1? boolean
---@return number
function Tween:Duration(arg1) end

---@return integer
function Tween:CompletedLoops() end

---@return integer
function Tween:Loops() end

---@return number
function Tween:Delay() end

---@return number
function Tween:ElapsedDelay() end

---@class TweenBase : Behaviour
---@field playMode TweenBase.PlayMode
---@field aniCurve AnimationCurve
---@field duration number
---@field delay number
---@field timeScale number
---@field endhide boolean
---@field endOfOnceCycle boolean
---@field deltaTime number
---@field end number
TweenBase = {}

---@overload fun(self: TweenBase, arg1: number)
function TweenBase:Play() end

function TweenBase:Pause() end

function TweenBase:Stop() end

---@param arg1 number
function TweenBase:Rewind(arg1) end

function TweenBase:Resume() end

---@param arg1 number
function TweenBase:StepPlay(arg1) end

function TweenBase:GotoEnd() end

function TweenBase:GotoBegin() end

---@param arg1 number
function TweenBase:TimeScale(arg1) end

---@enum TweenBase.PlayMode
TweenBase.PlayMode = {
    Hold = 0,
    Once = 1,
    Loop = 2,
    PingPong = 3,
    None = 4,
}

---@class TweenBillboard : TweenBase
---@field customLookTarget Transform?
---@field lookTarget Transform?
---@field baseAxis TweenBillboard.BaseAxis
---@field m_lookTarget Transform?
TweenBillboard = {}

---@enum TweenBillboard.BaseAxis
TweenBillboard.BaseAxis = {
    None = 0,
    X = 1,
    Y = 2,
    Z = 3,
}

---@class TweenColorAttribute : Object
---@field color Color
TweenColorAttribute = {}

---@class TweenDelay : Behaviour
---@field targetObject Behaviour?
---@field delayTime number
TweenDelay = {}

---@class TweenGroup : Behaviour, ITweenController
---@field onEffectFinished Event<fun(arg1: EndAction)>
---@field isPlayOnEnable boolean
---@field duration number
---@field effectQuality EffectQuality
---@field endAction EndAction
---@field tweens List<TweenBase?>
---@field errorTweens List<TweenBase?>
---@field endOfOnceCycle boolean
---@field time number
---@field isPlaying boolean
TweenGroup = {}

function TweenGroup:Initialize() end

function TweenGroup:FillAll() end

function TweenGroup:ChangeDuration() end

---@overload fun(self: TweenGroup, arg1: number)
function TweenGroup:Play() end

function TweenGroup:Pause() end

function TweenGroup:Resume() end

function TweenGroup:Stop() end

---@param arg1 number
function TweenGroup:Rewind(arg1) end

---@param arg1 number
function TweenGroup:StepPlay(arg1) end

function TweenGroup:GotoEnd() end

function TweenGroup:GotoBegin() end

---@param arg1 EffectQuality
---@param arg2 boolean
function TweenGroup:ChangeQuality(arg1, arg2) end

---@param arg1 number
function TweenGroup:SetSpeed(arg1) end

---@class TweenManager : Object
---@field timeDelta number
---@field isPause boolean
---@field frameRate number
---@field Instance TweenManager?
---@field effectQuality EffectQuality
---@field onGlobalEffectQualityChanged Event<fun(arg1: EffectQuality)>
TweenManager = {}

function TweenManager.SetDefaultDelta() end

---@param arg1 number
function TweenManager.SetGlobalDelta(arg1) end

---@param arg1 number
function TweenManager.SetFrameRate(arg1) end

function TweenManager.GlobalPause() end

---@param arg1 EffectQuality
function TweenManager.SetGlobalEffectQuality(arg1) end

---@class TweenShortcuts
TweenShortcuts = {}

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOMove(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOMoveX(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOMoveY(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOMoveZ(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMove(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMoveX(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMoveY(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@param arg4? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMoveZ(arg1, arg2, arg3, arg4) end

---@overload fun(arg1: Transform?, arg2: number, arg3: number): Tweener?
---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@return Tweener?
function TweenShortcuts.DOScale(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@return Tweener?
function TweenShortcuts.DOScaleX(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@return Tweener?
function TweenShortcuts.DOScaleY(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 number
---@return Tweener?
function TweenShortcuts.DOScaleZ(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? RotateMode
---@return Tweener?
function TweenShortcuts.DORotate(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? RotateMode
---@return Tweener?
function TweenShortcuts.DOLocalRotate(arg1, arg2, arg3, arg4) end

---@param arg1 Transform?
---@param arg2 Quaternion
---@param arg3 number
---@return Tweener?
function TweenShortcuts.DORotateQuaternion(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 Quaternion
---@param arg3 number
---@return Tweener?
function TweenShortcuts.DOLocalRotateQuaternion(arg1, arg2, arg3) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? AxisConstraint
---@param arg5? Vector3
---@return Tweener?
function TweenShortcuts.DOLookAt(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Transform?
---@param arg2 List<Vector3>
---@param arg3 number
---@param arg4? PathType
---@param arg5? integer
---@param arg6? boolean
---@return Tweener?
function TweenShortcuts.DOPath(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Transform?
---@param arg2 List<Vector3>
---@param arg3 number
---@param arg4? PathType
---@param arg5? integer
---@param arg6? boolean
---@return Tweener?
function TweenShortcuts.DOLocalPath(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? integer
---@param arg5? number
---@param arg6? boolean
---@return Tweener?
function TweenShortcuts.DOPunchPosition(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? integer
---@param arg5? number
---@return Tweener?
function TweenShortcuts.DOPunchScale(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Transform?
---@param arg2 Vector3
---@param arg3 number
---@param arg4? integer
---@param arg5? number
---@return Tweener?
function TweenShortcuts.DOPunchRotation(arg1, arg2, arg3, arg4, arg5) end

---@overload fun(arg1: Transform?, arg2: number, arg3: Vector3, arg4?: integer, arg5?: number, arg6?: boolean, arg7?: boolean): Tweener?
---@param arg1 Transform?
---@param arg2 number
---@param arg3? number
---@param arg4? integer
---@param arg5? number
---@param arg6? boolean
---@param arg7? boolean
---@return Tweener?
function TweenShortcuts.DOShakePosition(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 Vector3
---@param arg4? integer
---@param arg5? number
---@param arg6? boolean
---@return Tweener?
function TweenShortcuts.DOShakeRotation(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Transform?
---@param arg2 number
---@param arg3 Vector3
---@param arg4? integer
---@param arg5? number
---@param arg6? boolean
---@return Tweener?
function TweenShortcuts.DOShakeScale(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Component?
---@param arg2? boolean
---@return integer
function TweenShortcuts.DOKill(arg1, arg2) end

---@param arg1 Component?
---@return integer
function TweenShortcuts.DOComplete(arg1) end

---@param arg1 Component?
---@return integer
function TweenShortcuts.DOPause(arg1) end

---@param arg1 Component?
---@return integer
function TweenShortcuts.DOPlay(arg1) end

---@param arg1 Component?
---@return integer
function TweenShortcuts.DOTogglePause(arg1) end

---@param arg1 Component?
---@param arg2? boolean
---@return integer
function TweenShortcuts.DORestart(arg1, arg2) end

---@param arg1 Component?
---@param arg2? boolean
---@return integer
function TweenShortcuts.DORewind(arg1, arg2) end

---@class TweenTransform : TweenBase, IOldTween
---@field _posStart Vector3
---@field _sclStart Vector3
---@field _rotStart Vector3
---@field _posEnd Vector3
---@field _rotEnd Vector3
---@field _sclEnd Vector3
---@field _usePos boolean
---@field _useScl boolean
---@field _useRot boolean
---@field cacheTransform Transform?
TweenTransform = {}

---@param arg1 Vector3
function TweenTransform:AddRandomPos(arg1) end

---@param arg1 Vector3
function TweenTransform:AddRandomRot(arg1) end

---@class TweenTransformEX : TweenBase, INewTween
---@field startPosition Vector3
---@field startScale Vector3
---@field startRotation Vector3
---@field endPosition Vector3
---@field endScale Vector3
---@field endRotation Vector3
---@field enablePosition boolean
---@field enableScale boolean
---@field enableRotation boolean
---@field enablePositionX boolean
---@field enablePositionY boolean
---@field enablePositionZ boolean
---@field enableRotationX boolean
---@field enableRotationY boolean
---@field enableRotationZ boolean
---@field enableScaleX boolean
---@field enableScaleY boolean
---@field enableScaleZ boolean
---@field positionXCurve AnimationCurve
---@field positionYCurve AnimationCurve
---@field positionZCurve AnimationCurve
---@field scaleXCurve AnimationCurve
---@field scaleYCurve AnimationCurve
---@field scaleZCurve AnimationCurve
---@field rotationXCurve AnimationCurve
---@field rotationYCurve AnimationCurve
---@field rotationZCurve AnimationCurve
TweenTransformEX = {}

---@class TweenUtils
TweenUtils = {}

---@param arg1 TweenBase?
---@return boolean
function TweenUtils.IsNull(arg1) end

---@param arg1 GameObject?
---@param arg2 string
function TweenUtils.ErrorReport(arg1, arg2) end

---@class Tweener : Tween
---@field valueKind string
Tweener = {}

---@overload fun(self: Tweener, arg1: Vector2, arg2?: boolean): Tweener?
---@overload fun(self: Tweener, arg1: Vector3, arg2?: boolean): Tweener?
---@overload fun(self: Tweener, arg1: Vector4, arg2?: boolean): Tweener?
---@overload fun(self: Tweener, arg1: Quaternion, arg2?: boolean): Tweener?
---@overload fun(self: Tweener, arg1: Color, arg2?: boolean): Tweener?
---@overload fun(self: Tweener, arg1: string, arg2?: boolean): Tweener?
---@param arg1 number
---@param arg2? boolean
---@return Tweener?
function Tweener:ChangeEndValue(arg1, arg2) end

---@overload fun(self: Tweener, arg1: Vector2): Tweener?
---@overload fun(self: Tweener, arg1: Vector3): Tweener?
---@overload fun(self: Tweener, arg1: Vector4): Tweener?
---@overload fun(self: Tweener, arg1: Quaternion): Tweener?
---@overload fun(self: Tweener, arg1: Color): Tweener?
---@overload fun(self: Tweener, arg1: string): Tweener?
---@param arg1 number
---@return Tweener?
function Tweener:ChangeStartValue(arg1) end

---@overload fun(self: Tweener, arg1: Vector2, arg2: Vector2): Tweener?
---@overload fun(self: Tweener, arg1: Vector3, arg2: Vector3): Tweener?
---@overload fun(self: Tweener, arg1: Vector4, arg2: Vector4): Tweener?
---@overload fun(self: Tweener, arg1: Quaternion, arg2: Quaternion): Tweener?
---@overload fun(self: Tweener, arg1: Color, arg2: Color): Tweener?
---@overload fun(self: Tweener, arg1: string, arg2: string): Tweener?
---@param arg1 number
---@param arg2 number
---@return Tweener?
function Tweener:ChangeValues(arg1, arg2) end

---@class Tweens
---@field timeScale number
---@field defaultEase Ease
---@field defaultLoopType LoopType
---@field defaultAutoKill boolean
---@field defaultAutoPlay boolean
Tweens = {}

---@overload fun(arg1: (fun(): Vector2)?, arg2: (fun(arg1: Vector2))?, arg3: Vector2, arg4: number): Tweener?
---@overload fun(arg1: (fun(): Vector3)?, arg2: (fun(arg1: Vector3))?, arg3: Vector3, arg4: number): Tweener?
---@overload fun(arg1: (fun(): Vector4)?, arg2: (fun(arg1: Vector4))?, arg3: Vector4, arg4: number): Tweener?
---@overload fun(arg1: (fun(): Quaternion)?, arg2: (fun(arg1: Quaternion))?, arg3: Quaternion, arg4: number): Tweener?
---@overload fun(arg1: (fun(): Color)?, arg2: (fun(arg1: Color))?, arg3: Color, arg4: number): Tweener?
---@overload fun(arg1: (fun(): string)?, arg2: (fun(arg1: string))?, arg3: string, arg4: number): Tweener?
---@param arg1 (fun(): number)?
---@param arg2 (fun(arg1: number))?
---@param arg3 number
---@param arg4 number
---@return Tweener?
function Tweens.To(arg1, arg2, arg3, arg4) end

---@param arg1 (fun(): integer)?
---@param arg2 (fun(arg1: integer))?
---@param arg3 integer
---@param arg4 number
---@return Tweener?
function Tweens.ToInt(arg1, arg2, arg3, arg4) end

---@param arg1 (fun(): number)?
---@param arg2 (fun(arg1: number))?
---@param arg3 number
---@param arg4 number
---@return Tweener?
function Tweens.ToDouble(arg1, arg2, arg3, arg4) end

---@return Sequence?
function Tweens.Sequence() end

---@overload fun(arg1: integer, arg2?: boolean): integer
---@overload fun(arg1: string, arg2?: boolean): integer
---@param arg1 Object?
---@param arg2? boolean
---@return integer
function Tweens.Kill(arg1, arg2) end

---@param arg1? boolean
---@return integer
function Tweens.KillAll(arg1) end

---@overload fun(arg1: integer): integer
---@overload fun(arg1: string): integer
---@param arg1 Object?
---@return integer
function Tweens.Pause(arg1) end

---@return integer
function Tweens.PauseAll() end

---@overload fun(arg1: integer): integer
---@overload fun(arg1: string): integer
---@param arg1 Object?
---@return integer
function Tweens.Play(arg1) end

---@return integer
function Tweens.PlayAll() end

---@overload fun(arg1: integer): integer
---@overload fun(arg1: string): integer
---@param arg1 Object?
---@return integer
function Tweens.TogglePause(arg1) end

---@overload fun(arg1: integer): integer
---@overload fun(arg1: string): integer
---@param arg1 Object?
---@return integer
function Tweens.Complete(arg1) end

---@return integer
function Tweens.CompleteAll() end

---@overload fun(arg1: integer, arg2?: boolean): integer
---@overload fun(arg1: string, arg2?: boolean): integer
---@param arg1 Object?
---@param arg2? boolean
---@return integer
function Tweens.Restart(arg1, arg2) end

---@param arg1? boolean
---@return integer
function Tweens.RestartAll(arg1) end

---@overload fun(arg1: integer, arg2?: boolean): integer
---@overload fun(arg1: string, arg2?: boolean): integer
---@param arg1 Object?
---@param arg2? boolean
---@return integer
function Tweens.Rewind(arg1, arg2) end

---@param arg1? boolean
---@return integer
function Tweens.RewindAll(arg1) end

---@overload fun(arg1: integer, arg2?: boolean): boolean
---@overload fun(arg1: string, arg2?: boolean): boolean
---@param arg1 Object?
---@param arg2? boolean
---@return boolean
function Tweens.IsTweening(arg1, arg2) end

---@overload fun(arg1: string, arg2?: boolean): List<Tween?>
---@param arg1 integer
---@param arg2? boolean
---@return List<Tween?>
function Tweens.TweensById(arg1, arg2) end

---@param arg1 Object?
---@param arg2? boolean
---@return List<Tween?>
function Tweens.TweensByTarget(arg1, arg2) end

---@return List<Tween?>
function Tweens.PlayingTweens() end

---@return List<Tween?>
function Tweens.PausedTweens() end

---@return integer
function Tweens.TotalActiveTweens() end

---@return integer
function Tweens.TotalPlayingTweens() end

function Tweens.Clear() end

---@enum TypeWriteState
TypeWriteState = {
    WaitText = 0,
    WaitTime = 1,
    Stop = 2,
}

---@class UIAutoScale : Behaviour
UIAutoScale = {}

---@class UIBehaviour : Behaviour
---@field rectTransform RectTransform?
UIBehaviour = {}

---@return boolean
function UIBehaviour:IsActive() end

---@class UIButton : Button
---@field Disable boolean
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field UIText UIText?
---@field onClickGray Event<fun()>
---@field onClickGuide Event<fun()>
---@field ScaleAnimation boolean
UIButton = {}

---@param arg1 PointerEventData?
function UIButton:OnPointerDown(arg1) end

---@param arg1 PointerEventData?
function UIButton:OnPointerUp(arg1) end

---@param arg1 PointerEventData?
function UIButton:OnPointerClick(arg1) end

function UIButton:SetButtonStatusEditor() end

---@param arg1 string
function UIButton:SetTitle(arg1) end

---@param arg1 Sprite?
function UIButton:SetSprite(arg1) end

---@class UIButtonTextChange : Behaviour
---@field m_text UIText?
---@field m_normal_color Color
---@field m_disable_color Color
UIButtonTextChange = {}

---@param arg1 boolean
function UIButtonTextChange:OnTextChange(arg1) end

---@class UICharInfo
---@field cursorPos Vector2
---@field charWidth number
---@overload fun(): UICharInfo
UICharInfo = {}

---@class UIConfig : Component
---@field stageCfgs List<StageConfigData?>
UIConfig = {}

---@class UIImage : Image
---@field Gray boolean
---@field LinkageGraphic boolean
---@field UseMirror boolean
---@field mirrorType UIImage.MirrorType
---@field defaultImageMaterial Material?
---@field defaultImageETCMaterial Material?
---@field linearMaterial Material?
---@field material Material?
---@field mainTexture Texture?
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field SFXOnClick string
UIImage = {}

function UIImage:SetGrayStatus() end

function UIImage:SetLinkageGraphic() end

---@param arg1 number
---@param arg2 number
---@param arg3 boolean
function UIImage:CrossFadeAlpha(arg1, arg2, arg3) end

function UIImage:UpdateSpriteEditorOnly() end

---@param arg1 string?
---@param arg2? boolean
---@param arg3? boolean
---@param arg4? boolean
---@param arg5? (fun(arg1: Object?))?
function UIImage:SetResID(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3? boolean
---@param arg4? (fun(arg1: Object?))?
function UIImage:SetRemoteResID(arg1, arg2, arg3, arg4) end

function UIImage:Clear() end

function UIImage:SetNativeSize() end

---@param arg1 number
function UIImage:SetAlpha(arg1) end

---@enum UIImage.LoadStatus
UIImage.LoadStatus = {
    None = 0,
    Wait_Altas = 1,
    Wait_Image = 2,
    Wait_ExtendImage = 3,
}

---@enum UIImage.MirrorType
UIImage.MirrorType = {
    Horizontal = 0,
    Vertical = 1,
    Quarter = 2,
}

---@class UIInputField : InputField
---@field Disable boolean
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
UIInputField = {}

function UIInputField:SetInputFieldStatusEditor() end

---@class UIKeyboardMover : Behaviour
UIKeyboardMover = {}

function UIKeyboardMover:Move() end

---@param arg1 number
function UIKeyboardMover:DoMoveUp(arg1) end

---@param arg1 InputField?
---@return Rect
function UIKeyboardMover:GetInputFieldRect(arg1) end

---@class UILineInfo
---@field startCharIdx integer
---@field height integer
---@field topY number
---@field leading number
---@overload fun(): UILineInfo
UILineInfo = {}

---@class UIRawImage : RawImage
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field SFXOnClick string
---@field linearMaterial Material?
---@field material Material?
UIRawImage = {}

---@param arg1 string?
---@param arg2? boolean
---@param arg3? boolean
---@param arg4? boolean
---@param arg5? (fun(arg1: Object?))?
function UIRawImage:SetResID(arg1, arg2, arg3, arg4, arg5) end

---@class UISFXPlayer : Behaviour
UISFXPlayer = {}

---@enum UISFXPlayer.PlayEvent
UISFXPlayer.PlayEvent = {
    OnStart = 0,
    OnEnable = 1,
    OnCustomAnimTime = 2,
}

---@class UIText : UITextBase
---@field text string
---@field TextKey string
---@field TextChangeCallback (fun(arg1: string))?
---@field preferredWidth number
---@field preferredHeight number
---@field Locale string
UIText = {}

---@param arg1 boolean
function UIText:UpdateTextKey(arg1) end

---@param arg1 integer
function UIText:SetFontSize(arg1) end

---@param arg1 string
function UIText:SetPreferredWidth(arg1) end

---@class UITextBase : UITextStyle
---@field Gray boolean
---@field Outline boolean
---@field material Material?
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field m_PreferredHorizontal boolean
---@field m_PreferredVertical boolean
---@field m_PreferRect RectTransform?
---@field m_OffSize Vector2
---@field m_MinSize Vector2
---@field m_MaxSize Vector2
---@field defaultTextMaterial Material?
---@field linearMaterial Material?
UITextBase = {}

---@param arg1 integer
---@param arg2 string
function UITextBase:SetOutlineMaterial(arg1, arg2) end

---@enum UITextBase.OutLineColor
UITextBase.OutLineColor = {
    GoldenLight = 0,
    GoldenDeep = 1,
}

---@class UITextStyle : Text
UITextStyle = {}

---@class UIToggle : Toggle
---@field Disable boolean
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field UIText UIText?
---@field onClick Event<fun()>
---@field onClickGray Event<fun()>
---@field onClickGuide Event<fun()>
---@field SacleAnimation boolean
UIToggle = {}

---@param arg1 PointerEventData?
function UIToggle:OnPointerDown(arg1) end

---@param arg1 PointerEventData?
function UIToggle:OnPointerUp(arg1) end

---@param arg1 PointerEventData?
function UIToggle:OnPointerClick(arg1) end

function UIToggle:SetButtonStatusEditor() end

---@param arg1 string
function UIToggle:SetUIText(arg1) end

---@class UIToggleCheckMarkChange : Behaviour
---@field m_checkMarkGraphic List<Graphic?>
---@field m_checkMarkGraphic_Obj List<GameObject?>
---@field m_checkHideObj List<GameObject?>
UIToggleCheckMarkChange = {}

---@param arg1 boolean
function UIToggleCheckMarkChange:OnValueChangedCallBack(arg1) end

---@class UIToggleGroup : ToggleGroup
---@field CurToggle UIToggle?
UIToggleGroup = {}

---@param arg1 (fun(arg1: UIToggle?))?
function UIToggleGroup:RegisterToggleGroupValueChanged(arg1) end

---@param arg1 (fun(arg1: UIToggle?): boolean)?
function UIToggleGroup:RegisterToggleGroupCheckValueChanged(arg1) end

---@param arg1 UIToggle?
---@param arg2 boolean
function UIToggleGroup:ToggleValueChanged(arg1, arg2) end

function UIToggleGroup:GenerateToggle() end

---@class UIToggleScaleChange : Behaviour
---@field m_tran Transform?
---@field m_uncheck_scale Vector3
---@field m_check_scale Vector3
UIToggleScaleChange = {}

---@param arg1 boolean
function UIToggleScaleChange:OnValueChangedCallBack(arg1) end

---@class UIToggleTextChange : Behaviour
---@field m_text UIText?
---@field m_uncheck_color Color
---@field m_check_color Color
---@field isResetFontSize boolean
---@field m_uncheck_textSize integer
---@field m_check_textSize integer
UIToggleTextChange = {}

---@param arg1 boolean
function UIToggleTextChange:OnValueChangedCallBack(arg1) end

---@class UIVertex
---@field position Vector3
---@field normal Vector3
---@field tangent Vector4
---@field color userdata
---@field uv0 Vector4
---@field uv1 Vector4
---@field uv2 Vector4
---@field uv3 Vector4
---@field simpleVert UIVertex
---@overload fun(): UIVertex
UIVertex = {}

---@enum Unit
Unit = {
    Centimeters = 0,
    Millimeters = 1,
    Inches = 2,
    Points = 3,
    Picas = 4,
}

---@class UpdateCacheDataConfig : DataAsset
---@field LastAppVersion string
---@field PatchesResVersion string
---@field LocalResVersion integer
---@field MaxResVersionFirstDownload integer
---@overload fun(): UpdateCacheDataConfig
UpdateCacheDataConfig = {}

---@return UpdateCacheDataConfig?
function UpdateCacheDataConfig.Load() end

function UpdateCacheDataConfig:Save() end

---@enum UpdateError
UpdateError = {
    NetworkError = 0,
    FileWriteError = 1,
}

---@class UpdateManager
---@field respkgs List<ResPkg?>
---@field PatchesConfig PatchesConfig?
---@field UpdateListener IUpdateListener?
---@field CDNVersion string
---@field ResCDNUrl string
---@field PatchesUrl string
---@field Locale string
---@field ResPath string
---@field HomePath string
---@field CacheJsonPath string
---@field PatchesJsonPath string
---@field PatchesPath string
---@field PackagesPath string
---@field Domains List<string>
---@field CheckPatchesDelegate (fun(arg1: boolean, arg2: string?, arg3: integer))?
---@field CheckPatchesTimeout integer
UpdateManager = {}

function UpdateManager.Initialize() end

function UpdateManager.Deinitialize() end

function UpdateManager.StartUpdate() end

function UpdateManager.StopUpdate() end

function UpdateManager.Reset() end

function UpdateManager.CheckPatches() end

---@return string
function UpdateManager.GetResDir() end

---@return string
function UpdateManager.GetResUrl() end

---@return string
function UpdateManager.GetPatchesJsonUrl() end

---@class UpdateManagerBehaviour : Component
UpdateManagerBehaviour = {}

---@class VantorWebViewBridge
VantorWebViewBridge = {}

---@return string
function VantorWebViewBridge.getVantorWebViewBridge_JS() end

---@class Variable
---@field name string
---@field value Object?
Variable = {}

---@class VcamTargetGroupWeightRecord : Behaviour
---@field weight1 number
---@field weight2 number
---@field weight3 number
---@field weight4 number
---@field weight5 number
---@field weight6 number
VcamTargetGroupWeightRecord = {}

---@class Vector2
---@field x number
---@field y number
---@field magnitude number
---@field sqrMagnitude number
---@field normalized Vector2
---@field zero Vector2
---@field one Vector2
---@field up Vector2
---@field down Vector2
---@field left Vector2
---@field right Vector2
---@overload fun(): Vector2
---@overload fun(arg1: number, arg2: number): Vector2
Vector2 = {}

---@param arg1 Vector2
---@param arg2 Vector2
---@return Vector2
function Vector2.__add(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return Vector2
function Vector2.__sub(arg1, arg2) end

---@param arg1 Vector2
---@return Vector2
function Vector2.__unm(arg1) end

---@overload fun(arg1: number, arg2: Vector2): Vector2
---@param arg1 Vector2
---@param arg2 number
---@return Vector2
function Vector2.__mul(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 number
---@return Vector2
function Vector2.__div(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return boolean
function Vector2.__eq(arg1, arg2) end

---@param arg1 Vector2
---@return string
function Vector2.__tostring(arg1) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function Vector2.Dot(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function Vector2.Distance(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3 number
---@return Vector2
function Vector2.Lerp(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3 number
---@return Vector2
function Vector2.LerpUnclamped(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3 number
---@return Vector2
function Vector2.MoveTowards(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return Vector2
function Vector2.Min(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return Vector2
function Vector2.Max(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function Vector2.Angle(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function Vector2.SignedAngle(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return Vector2
function Vector2.Reflect(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 number
---@return Vector2
function Vector2.ClampMagnitude(arg1, arg2) end

---@class Vector2Event
---@field calls List<StoredCall>
---@overload fun(): Vector2Event
Vector2Event = {}

---@param arg1 Vector2
function Vector2Event:Invoke(arg1) end

---@class Vector3
---@field x number
---@field y number
---@field z number
---@field magnitude number
---@field sqrMagnitude number
---@field normalized Vector3
---@field zero Vector3
---@field one Vector3
---@field up Vector3
---@field down Vector3
---@field left Vector3
---@field right Vector3
---@field forward Vector3
---@field back Vector3
---@overload fun(): Vector3
---@overload fun(arg1: number, arg2: number): Vector3
---@overload fun(arg1: number, arg2: number, arg3: number): Vector3
Vector3 = {}

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3.__add(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3.__sub(arg1, arg2) end

---@param arg1 Vector3
---@return Vector3
function Vector3.__unm(arg1) end

---@overload fun(arg1: number, arg2: Vector3): Vector3
---@param arg1 Vector3
---@param arg2 number
---@return Vector3
function Vector3.__mul(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 number
---@return Vector3
function Vector3.__div(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return boolean
function Vector3.__eq(arg1, arg2) end

---@param arg1 Vector3
---@return string
function Vector3.__tostring(arg1) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return number
function Vector3.Dot(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return number
function Vector3.Distance(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Vector3
function Vector3.Lerp(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Vector3
function Vector3.LerpUnclamped(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Vector3
function Vector3.MoveTowards(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3.Min(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3.Max(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3.Cross(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Vector3
function Vector3.Slerp(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3.Scale(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@return Vector3
---@return Vector3
function Vector3.SmoothDamp(arg1, arg2, arg4, arg5, arg6) end

---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field magnitude number
---@field sqrMagnitude number
---@field normalized Vector4
---@field zero Vector4
---@field one Vector4
---@overload fun(): Vector4
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Vector4
Vector4 = {}

---@param arg1 Vector4
---@param arg2 Vector4
---@return Vector4
function Vector4.__add(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 Vector4
---@return Vector4
function Vector4.__sub(arg1, arg2) end

---@param arg1 Vector4
---@return Vector4
function Vector4.__unm(arg1) end

---@overload fun(arg1: number, arg2: Vector4): Vector4
---@param arg1 Vector4
---@param arg2 number
---@return Vector4
function Vector4.__mul(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 number
---@return Vector4
function Vector4.__div(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 Vector4
---@return boolean
function Vector4.__eq(arg1, arg2) end

---@param arg1 Vector4
---@return string
function Vector4.__tostring(arg1) end

---@param arg1 Vector4
---@param arg2 Vector4
---@return number
function Vector4.Dot(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 Vector4
---@return number
function Vector4.Distance(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 Vector4
---@param arg3 number
---@return Vector4
function Vector4.Lerp(arg1, arg2, arg3) end

---@param arg1 Vector4
---@param arg2 Vector4
---@param arg3 number
---@return Vector4
function Vector4.LerpUnclamped(arg1, arg2, arg3) end

---@param arg1 Vector4
---@param arg2 Vector4
---@param arg3 number
---@return Vector4
function Vector4.MoveTowards(arg1, arg2, arg3) end

---@param arg1 Vector4
---@param arg2 Vector4
---@return Vector4
function Vector4.Min(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 Vector4
---@return Vector4
function Vector4.Max(arg1, arg2) end

---@class VectorExtension
VectorExtension = {}

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 Vector3
---@param arg4 Vector3
---@param arg5 Vector3
---@return Vector3
function VectorExtension.Remap(arg1, arg2, arg3, arg4, arg5) end

---@class VertexHelper
---@field currentVertCount integer
---@field currentIndexCount integer
---@overload fun(): VertexHelper
---@overload fun(arg1: Mesh?): VertexHelper
VertexHelper = {}

function VertexHelper:Clear() end

---@overload fun(arg1: VertexHelper?, arg2: UIVertex)
---@param arg1 VertexHelper?
---@param arg2 Vector3
---@param arg3 userdata
---@param arg4 Vector4
function VertexHelper.AddVert(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 userdata
---@param arg3 Vector4
---@param arg4 Vector4
---@param arg5 Vector3
---@param arg6 Vector4
function VertexHelper:AddVertFull(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
function VertexHelper:AddTriangle(arg1, arg2, arg3) end

---@param arg1 VertexHelper?
---@param arg2 List<UIVertex>
function VertexHelper.AddUIVertexQuad(arg1, arg2) end

---@param arg1 VertexHelper?
---@param arg2 List<UIVertex>
---@param arg3 List<integer>
function VertexHelper.AddUIVertexStream(arg1, arg2, arg3) end

---@param arg1 VertexHelper?
---@param arg2 List<UIVertex>
function VertexHelper.AddUIVertexTriangleStream(arg1, arg2) end

---@param arg1 integer
---@return UIVertex
function VertexHelper:PopulateUIVertex(arg1) end

---@param arg1 UIVertex
---@param arg2 integer
function VertexHelper:SetUIVertex(arg1, arg2) end

---@return List<UIVertex>
function VertexHelper:GetUIVertexStream() end

---@param arg1 Mesh?
function VertexHelper:FillMesh(arg1) end

---@param arg1 Vector3
---@param arg2 userdata
---@param arg3 Vector4
function VertexHelper:AddVert(arg1, arg2, arg3) end

---@param arg1 UIVertex
function VertexHelper:AddVert(arg1) end

---@param arg1 List<UIVertex>
function VertexHelper:AddUIVertexQuad(arg1) end

---@param arg1 List<UIVertex>
---@param arg2 List<integer>
function VertexHelper:AddUIVertexStream(arg1, arg2) end

---@param arg1 List<UIVertex>
function VertexHelper:AddUIVertexTriangleStream(arg1) end

---@class VerticalLayoutGroup : HorizontalOrVerticalLayoutGroup
VerticalLayoutGroup = {}

---@enum VerticalWrapMode
VerticalWrapMode = {
    Truncate = 0,
    Overflow = 1,
}

---@class VirtualAxis : Object
---@field name string
---@field matchWithInputManager boolean
---@field GetValue number
---@field GetValueRaw number
---@overload fun(arg1: string): VirtualAxis
---@overload fun(arg1: string, arg2: boolean): VirtualAxis
VirtualAxis = {}

---@param arg1 number
function VirtualAxis:Update(arg1) end

function VirtualAxis:Remove() end

---@class VirtualButton : Object
---@field name string
---@field matchWithInputManager boolean
---@field GetButton boolean
---@field GetButtonDown boolean
---@field GetButtonUp boolean
---@overload fun(arg1: string): VirtualButton
---@overload fun(arg1: string, arg2: boolean): VirtualButton
VirtualButton = {}

function VirtualButton:Pressed() end

function VirtualButton:Released() end

function VirtualButton:Remove() end

---@class VirtualCamera : VirtualCameraBase
---@field lens LensSettings
---@field followOffset Vector3
VirtualCamera = {}

---@class VirtualCameraBase : Behaviour
---@field priority integer
---@field follow Transform?
---@field lookAt Transform?
---@field State CameraState
---@field ParentCamera VirtualCameraBase?
---@field IsLive boolean
---@field LiveCount integer
VirtualCameraBase = {}

---@param arg1 number
function VirtualCameraBase:UpdateCameraState(arg1) end

---@return VirtualCameraBase?
function VirtualCameraBase.TopLive() end

---@return List<VirtualCameraBase?>
function VirtualCameraBase.AllLive() end

---@class VirtualCameraMixer : PlayableBehaviour
VirtualCameraMixer = {}

---@class VirtualCameraShot : PlayableAsset
---@field virtualCamera ExposedReference
---@field shotStarted Event<fun(arg1: VirtualCameraBase?)>
---@overload fun(): VirtualCameraShot
VirtualCameraShot = {}

---@class VirtualCameraShotBehaviour : PlayableBehaviour
---@field virtualCamera VirtualCameraBase?
VirtualCameraShotBehaviour = {}

---@class VirtualCameraTrack : TrackAsset
VirtualCameraTrack = {}

---@class VirtualInput : Object
---@field virtualMousePosition Vector3
---@field IsSimulate boolean
VirtualInput = {}

---@param arg1 string
---@param arg2 boolean
---@return number
function VirtualInput:GetAxis(arg1, arg2) end

---@param arg1 string
---@return boolean
function VirtualInput:GetButton(arg1) end

---@param arg1 string
---@return boolean
function VirtualInput:GetButtonDown(arg1) end

---@param arg1 string
---@return boolean
function VirtualInput:GetButtonUp(arg1) end

---@param arg1 string
function VirtualInput:SetButtonDown(arg1) end

---@param arg1 string
function VirtualInput:SetButtonUp(arg1) end

---@param arg1 string
function VirtualInput:SetAxisPositive(arg1) end

---@param arg1 string
function VirtualInput:SetAxisNegative(arg1) end

---@param arg1 string
function VirtualInput:SetAxisZero(arg1) end

---@param arg1 string
---@param arg2 number
function VirtualInput:SetAxis(arg1, arg2) end

---@return Vector3
function VirtualInput:MousePosition() end

---@param arg1 integer
---@return boolean
function VirtualInput:GetMouseButton(arg1) end

---@param arg1 integer
---@return boolean
function VirtualInput:GetMouseButtonDown(arg1) end

---@param arg1 integer
---@return boolean
function VirtualInput:GetMouseButtonUp(arg1) end

---@param arg1 integer
---@param arg2 boolean
function VirtualInput:SetMouseButton(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function VirtualInput:SetMouseButtonDown(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function VirtualInput:SetMouseButtonUp(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 TouchPhase
---@param arg3 integer
function VirtualInput:SetTouch(arg1, arg2, arg3) end

---@return integer
function VirtualInput:TouchCount() end

---@param arg1 integer
---@return Touch
function VirtualInput:GetTouch(arg1) end

---@class Volume : Behaviour
---@field isGlobal boolean
---@field priority number
---@field weight number
---@field blendDistance number
---@field sharedProfile VolumeProfile?
Volume = {}

---@return List<Volume?>
function Volume.ActiveVolumes() end

---@class VolumeComponent : DataAsset
---@field active boolean
VolumeComponent = {}

---@class VolumePriorityDatabase
---@field basePriority integer
VolumePriorityDatabase = {}

---@return integer
function VolumePriorityDatabase.GetNextPriority() end

function VolumePriorityDatabase.Clear() end

---@class VolumeProfile : DataAsset
---@field components List<VolumeComponent?>
VolumeProfile = {}

---@class WXTouchEndHelper : Behaviour
---@field IsNeedTriggerTouchEnd boolean
WXTouchEndHelper = {}

function WXTouchEndHelper:SetValue() end

---@class WayPointPathPlayableAsset : PlayableAsset
---@field wayPoints List<WayPointPathPlayableBehaviour.WayPoint>
---@field loopped boolean
---@field smoothPath boolean
---@field controlAngle boolean
---@overload fun(): WayPointPathPlayableAsset
WayPointPathPlayableAsset = {}

---@class WayPointPathPlayableBehaviour : PlayableBehaviour
---@field wayPoints List<WayPointPathPlayableBehaviour.WayPoint>
---@field loopped boolean
---@field smoothPath boolean
---@field controlAngle boolean
---@field m_Path PathBase?
WayPointPathPlayableBehaviour = {}

---@param arg1 string
---@param arg2 Vector3
---@return Vector3
function WayPointPathPlayableBehaviour.GetWayPointPosition(arg1, arg2) end

function WayPointPathPlayableBehaviour:GeneratePath() end

---@class WayPointPathPlayableBehaviour.WayPoint
---@field key string
---@field offset Vector3
WayPointPathPlayableBehaviour.WayPoint = {}

---@class WaypointPath : PathBase
---@field waypoints List<WaypointPath.Waypoint>
WaypointPath = {}

---@class WaypointPath.Waypoint
---@field position Vector3
---@field tangent Vector3
---@field roll number
---@overload fun(): WaypointPath.Waypoint
WaypointPath.Waypoint = {}

---@class WebForm : Object
---@field count integer
---@field containsBinaryData boolean
---@overload fun(): WebForm
WebForm = {}

---@param arg1 string
---@param arg2 string
function WebForm:AddField(arg1, arg2) end

---@param arg1 WebForm?
---@param arg2 string
---@param arg3 string
---@param arg4? string
---@param arg5? string
function WebForm.AddBinaryData(arg1, arg2, arg3, arg4, arg5) end

---@return string
function WebForm:UrlEncoded() end

---@param arg1 string
---@param arg2 string
---@param arg3? string
---@param arg4? string
function WebForm:AddBinaryData(arg1, arg2, arg3, arg4) end

---@class WebRequest : Object
---@field url string
---@field method string
---@field timeout integer
---@field connectTimeout integer
---@field redirectLimit integer
---@field allowLocalFiles boolean
---@field downloadHandler DownloadHandler?
---@field isDone boolean
---@field result WebRequestResult
---@field error string
---@field responseCode integer
---@field downloadedBytes integer
---@field downloadProgress number
---@field uploadedBytes integer
---@field uploadProgress number
---@overload fun(): WebRequest
---@overload fun(arg1: string, arg2: string): WebRequest
WebRequest = {}

---@param arg1 string
---@return WebRequest?
function WebRequest.Get(arg1) end

---@param arg1 string
---@return WebRequest?
function WebRequest.Head(arg1) end

---@param arg1 string
---@param arg2 string
---@return WebRequest?
function WebRequest.Put(arg1, arg2) end

---@overload fun(arg1: string, arg2: string, arg3: string): WebRequest?
---@param arg1 string
---@param arg2 WebForm?
---@return WebRequest?
function WebRequest.Post(arg1, arg2) end

---@param arg1 string
---@param arg2 WebForm?
---@return WebRequest?
function WebRequest.PostMultipart(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function WebRequest:SetRequestHeader(arg1, arg2) end

---@param arg1 string
---@return string?
function WebRequest:GetRequestHeader(arg1) end

---@param arg1 string
---@param arg2 string
function WebRequest:SetUploadData(arg1, arg2) end

---@return WebRequestAsyncOperation?
function WebRequest:SendWebRequest() end

function WebRequest:Abort() end

function WebRequest:Dispose() end

---@param arg1 string
---@return string?
function WebRequest:GetResponseHeader(arg1) end

---@return Map<string, string>
function WebRequest:GetResponseHeaders() end

---@class WebRequestAssetBundle
WebRequestAssetBundle = {}

---@param arg1 string
---@param arg2 string
---@param arg3 Hash128
---@param arg4 boolean
---@param arg5? boolean
---@return WebRequest?
function WebRequestAssetBundle.GetAssetBundle(arg1, arg2, arg3, arg4, arg5) end

---@class WebRequestAsyncOperation : AsyncOperation
---@field webRequest WebRequest?
WebRequestAsyncOperation = {}

---@class WebRequestComponent : Component
WebRequestComponent = {}

---@class WebRequestController : Component
WebRequestController = {}

---@enum WebRequestResult
WebRequestResult = {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4,
}

---@class WebView : Component
---@field onPageStarted Event<fun(arg1: WebView?, arg2: string)>
---@field onPageFinished Event<fun(arg1: WebView?, arg2: integer, arg3: string)>
---@field onPageErrorReceived Event<fun(arg1: WebView?, arg2: integer, arg3: string)>
---@field onMessageReceived Event<fun(arg1: WebView?, arg2: WebViewMessage)>
---@field messageScheme string
---@field pageFinishedScript string
---@field backgroundColor Color
---@field openLinksInExternalBrowser boolean
---@field backButtonEnabled boolean
---@field zoomEnabled boolean
---@field toolbarShown boolean
---@field timeout integer
---@field url string
---@field isLoading boolean
---@field progress number
---@field isShowing boolean
---@field alpha number
---@field pageText string
---@field evaluatedScripts List<string>
---@field marginLeft integer
---@field marginTop integer
---@field marginRight integer
---@field marginBottom integer
---@field frame Rect
---@field screenSize Vector2
WebView = {}

---@param arg1 string
function WebView:Load(arg1) end

function WebView:Reload() end

function WebView:Stop() end

---@param arg1 boolean
---@param arg2 WebViewTransitionEdge
---@param arg3 number
---@param arg4? (fun())?
---@return boolean
function WebView:Show(arg1, arg2, arg3, arg4) end

---@param arg1 boolean
---@param arg2 WebViewTransitionEdge
---@param arg3 number
---@param arg4? (fun())?
---@return boolean
function WebView:Hide(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? (fun(arg1: WebViewResult))?
function WebView:EvaluateJavaScript(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function WebView:SetHeaderField(arg1, arg2) end

---@param arg1 string
---@return string
function WebView:GetHeaderField(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function WebView:UpdateFrame(arg1, arg2, arg3, arg4) end

---@class WebViewMessage
---@field rawMessage string
---@field scheme string
---@field path string
---@field query string
WebViewMessage = {}

---@param arg1 string
---@return string
function WebViewMessage:GetArg(arg1) end

---@class WebViewResult
---@field identifier string
---@field resultCode string
---@field data string
WebViewResult = {}

---@enum WebViewTransitionEdge
WebViewTransitionEdge = {
    None = 0,
    Top = 1,
    Left = 2,
    Bottom = 3,
    Right = 4,
}

---@enum WeightedMode
WeightedMode = {
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
}

---@enum WrapMode
WrapMode = {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
}

---@class WriteData
---@field path string
---@field bytes string
---@field bWriting boolean
---@field callback (fun())?
---@overload fun(): WriteData
WriteData = {}

---@class ZQTexture2D
---@overload fun(): ZQTexture2D
ZQTexture2D = {}

---@class tailor : Component
tailor = {}
