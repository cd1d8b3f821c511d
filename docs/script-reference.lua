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

---A banner whose buttons open its web address or close it.
---@class ADBanner : Component
---@field targetUrl string
ADBanner = {}

---Opens `targetUrl` with the system's URL handler.
function ADBanner:OpenURLForAD() end

---Destroys the banner's scene object.
function ADBanner:CloseADBanner() end

---A timed callback of a controller.
---@class ActionEvent
---@field delayTime number
---@field action (fun())?
---@field ignoreIfQuickEnd boolean Not called when a skipping move reaches it; still marked done.
---@field triggered boolean
---@overload fun(): ActionEvent
ActionEvent = {}

---Keeps a scene object active while its clip plays (a pause of the whole graph keeps it too), and
---leaves it as `postPlayback` says when the graph stops.
---@class ActivationControlPlayable : PlayableBehaviour
---@field gameObject GameObject?
---@field postPlayback ActivationControlPlayable.PostPlaybackState
ActivationControlPlayable = {}

---The values are those of stored content.
---@enum ActivationControlPlayable.PostPlaybackState
ActivationControlPlayable.PostPlaybackState = {
    Active = 0,
    Inactive = 1,
    Revert = 2,
}

---The activation track's mixer: the bound object is active exactly when an input has weight.
---@class ActivationMixerPlayable : PlayableBehaviour
---@field postPlaybackState ActivationTrack.PostPlaybackState
ActivationMixerPlayable = {}

---The clip of an activation track: its span is all there is to it.
---@class ActivationPlayableAsset : PlayableAsset
---@overload fun(): ActivationPlayableAsset
ActivationPlayableAsset = {}

---A track that keeps its bound scene object active while one of its clips is, and inactive between
---them. When the graph stops it leaves the object as `postPlaybackState` says.
---@class ActivationTrack : TrackAsset
---@field postPlaybackState ActivationTrack.PostPlaybackState
ActivationTrack = {}

---The values are those of stored content.
---@enum ActivationTrack.PostPlaybackState
ActivationTrack.PostPlaybackState = {
    Active = 0,
    Inactive = 1,
    Revert = 2,
    LeaveAsIs = 3,
}

---Binds the engine's activation tracks to the play's scene objects.
---@class ActiveTimelineExtension
ActiveTimelineExtension = {}

function ActiveTimelineExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function ActiveTimelineExtension.OnBindActivationTrack(track, director, data, source) end

---Fetches the activity list, a ZIP package ("ployMenu.pkg") per game server and locale whose
---address the scripts supply, into the game cache folder; hands every file in it to the scripts
---through `onMsgFromActivitySingle` (name and bytes), stores the files unpacked when asked, and
---ends with "true" (fresh content) or "false" on `onMsgFromActivity`.
---@class ActivityManager : Component
---@field onMsgFromActivity Event<fun(arg1: string)>
---@field onMsgFromActivitySingle Event<fun(arg1: string, arg2: string)> Each file of the package: its name and its bytes.
---@field CurCdn string A development content address; nothing here reads it.
---@field CurServerID integer
---@field CurRemoteVersion integer Nothing here reads it.
---@field LocalPath string
---@field CurLocale string
---@field LuaUrlCur string
---@field LuaUrl string
ActivityManager = {}

function ActivityManager.Initialize() end

function ActivityManager.Deinitialize() end

---@param forceUpdate boolean
---@param skipLocal boolean
---@param isWrite boolean
function ActivityManager.UpdateActivity(forceUpdate, skipLocal, isWrite) end

function ActivityManager.UpdateActivitylist() end

function ActivityManager.MountPath() end

function ActivityManager:UpdateActivitylistZip() end

---Starts the download on this component.
---@return RoutineHandle
function ActivityManager:DoDownloadActivitylistZip() end

function ActivityManager:OnDownLoadActivityListSuccess() end

---@param errorInfo string
function ActivityManager:OnDownLoadActivityListFailed(errorInfo) end

---@class AdditionConfig
---@field targetName string
---@field toName string
---@field parentName string
---@field prefab GameObject? The object template to add.
---@overload fun(): AdditionConfig
AdditionConfig = {}

---The age-rating configuration for the scripts: a product id, an age and a message. It comes as
---"age.json" inside the age package of the dynamic-configuration domain, is cached in the game
---cache folder and is fetched again only when the client configuration announces another version.
---@class AgeConfig
---@field pid integer
---@field age integer
---@field msg string
---@field version string
---@field content string Not read from the file: the text that the record was parsed from.
AgeConfig = {}

---Reads one JSON object, or a one-element array holding it: missing members keep their defaults and
---`content` holds the text without the array's brackets.
---@param text string
---@return AgeConfig?
function AgeConfig.FromJson(text) end

---@enum AmbientMode
AmbientMode = {
    Skybox = 0,
    Trilight = 1,
    Flat = 3,
}

---The proxy of the phone's native SDK, reached through the native bridge. Its answers arrive as
---messages to the scene object "SDKProxyManager".
---@class AndroidSDKProxy : Object
AndroidSDKProxy = {}

---The animated angle of a curved interface, in whole degrees, while its switch is on.
---@class AnimActionArcCanvasSettings_AnimAngle : AnimActionCurveBase
AnimActionArcCanvasSettings_AnimAngle = {}

---The canvas group's alpha, or without one the graphic's, whose red, green and blue stay those seen
---at binding.
---@class AnimActionCurveAlpha : AnimActionCurveBase
AnimActionCurveAlpha = {}

---@class AnimActionCurveAnchoredPosX : AnimActionCurveRectTransBase
AnimActionCurveAnchoredPosX = {}

---@class AnimActionCurveAnchoredPosY : AnimActionCurveRectTransBase
AnimActionCurveAnchoredPosY = {}

---Actions over curve entries: the curve's keys, 0 to `maxTime`, are stretched over the action's
---duration.
---@class AnimActionCurveBase : IAnimAction
---@field valueTemp number
AnimActionCurveBase = {}

---@class AnimActionCurveColorB : AnimActionCurveColorBase
AnimActionCurveColorB = {}

---One channel of a graphic's colour.
---@class AnimActionCurveColorBase : AnimActionCurveBase
AnimActionCurveColorBase = {}

---@class AnimActionCurveColorG : AnimActionCurveColorBase
AnimActionCurveColorG = {}

---@class AnimActionCurveColorR : AnimActionCurveColorBase
AnimActionCurveColorR = {}

---The target's own active state: on above 0.999.
---@class AnimActionCurveObjActive : AnimActionCurveBase
AnimActionCurveObjActive = {}

---@class AnimActionCurvePositionX : AnimActionCurveTransBase
AnimActionCurvePositionX = {}

---@class AnimActionCurvePositionY : AnimActionCurveTransBase
AnimActionCurvePositionY = {}

---@class AnimActionCurvePositionZ : AnimActionCurveTransBase
AnimActionCurvePositionZ = {}

---Actions on a rectangle's anchored position or size.
---@class AnimActionCurveRectTransBase : AnimActionCurveBase
AnimActionCurveRectTransBase = {}

---@class AnimActionCurveRotateX : AnimActionCurveTransBase
AnimActionCurveRotateX = {}

---@class AnimActionCurveRotateY : AnimActionCurveTransBase
AnimActionCurveRotateY = {}

---@class AnimActionCurveRotateZ : AnimActionCurveTransBase
AnimActionCurveRotateZ = {}

---A uniform scale: writes (v, v, v), and restores the whole captured scale.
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

---Actions on a transform vector.
---@class AnimActionCurveTransBase : AnimActionCurveBase
AnimActionCurveTransBase = {}

---The fill amount of a filled image.
---@class AnimActionImageFillAmount : AnimActionCurveBase
AnimActionImageFillAmount = {}

---A designer's animation: a list of curve entries.
---@class AnimAsset : DataAsset
---@field curves List<AnimCurve?>
---@overload fun(): AnimAsset
AnimAsset = {}

---@param uid string
---@return AnimCurve?
function AnimAsset:GetAnimByUid(uid) end

---@return List<AnimBase?>
function AnimAsset:GetAllAnims() end

function AnimAsset:Clear() end

---@return boolean
function AnimAsset:ContainsAlphaAnim() end

---One asset bound to named targets, or several assets with one target each.
---@enum AnimAssetMode
AnimAssetMode = {
    SingleAsset = 0,
    MultiAsset = 1,
}

---The base of every entry of an animation asset: which property it animates, for how long and after
---which delay, and the identifier by which binding records refer to it.
---@class AnimBase : Object
---@field name string The name under which single-asset controllers take run-time targets.
---@field type AnimType
---@field uid string
---@field defaultActTime number Seconds the entry runs when no binding record says otherwise.
---@field defaultDelayTime number Seconds after the clip's own start delay at which the entry starts.
---@field idCnt integer The identifier counter; every new entry advances it.
AnimBase = {}

---A fresh identifier: the local date and time, then the counter in four digits or more.
---@return string
function AnimBase.GenrateUid() end

---An entry of one constant flag.
---@class AnimBool : AnimBase
---@field flag boolean
---@overload fun(): AnimBool
AnimBool = {}

---@param time number
---@return boolean
---@return boolean
function AnimBool:TryGetValue(time) end

---An entry whose values come from a curve. The curve's keys, 0 to `maxTime`, are stretched over the
---entry's duration by the actions.
---@class AnimCurve : AnimBase
---@field maxTime number The time of the curve's last key, as stored with the asset.
---@field curve AnimationCurve?
---@field relativeAnim boolean Actions add the value to the default that they captured from the target.
---@overload fun(): AnimCurve
AnimCurve = {}

---The curve at the smaller of `time` and `maxTime`; false without keys.
---@param time number
---@return boolean
---@return number
function AnimCurve:TryGetValue(time) end

function AnimCurve:SetMaxTime() end

---The time of the last key; 0 without a curve or keys.
---@param curve AnimationCurve?
---@return number
function AnimCurve.GetMaxTime(curve) end

---Names a data definition for the authoring tools.
---@class AnimDataDefAttribate : Object
---@field name string
---@overload fun(name: string): AnimDataDefAttribate
AnimDataDefAttribate = {}

---A shared list of effects.
---@class AnimEffectAsset : DataAsset
---@field effectInfos List<AnimEffectInfo>
---@overload fun(): AnimEffectAsset
AnimEffectAsset = {}

---One effect that a controller spawns.
---@class AnimEffectInfo
---@field effectPath string The effect template's asset path; nothing is spawned when it is empty.
---@field parentNodePath string The parent below the controller, by a path of names; empty for the controller itself.
---@field parentTrans Transform? An explicit parent, which wins over the path while it lives.
---@field anchoredPos Vector2
---@field delayTime number
---@field endRemove boolean The effect removes itself at its group's end and is skipped when the clip jumps over it.
---@overload fun(): AnimEffectInfo
AnimEffectInfo = {}

---What a clip does when it ends.
---@enum AnimEndAction
AnimEndAction = {
    Hold = 0,
    Hide = 1,
    Destroy = 2,
    Loop = 3,
}

---Forwards the animation events that characters' clips call by these names to delegates.
---@class AnimEvents : Component
---@field footstepsDelegate (fun())?
---@field footstepsNpcDelegate (fun())?
---@field flowDelegate (fun(arg1: integer))?
AnimEvents = {}

function AnimEvents:PlayFootsteps() end

function AnimEvents:PlayFootsteps_Npc() end

---@param value integer
function AnimEvents:PlayFlow(value) end

---How the authoring tools draw a flag.
---@class AnimFieldBoolDisplayAttribute : Object
---@field title string
---@field ratio1 string
---@field ratio2 string
---@overload fun(title: string, ratio1: string, ratio2: string): AnimFieldBoolDisplayAttribute
AnimFieldBoolDisplayAttribute = {}

---One entry's binding: its target and the times that replace the entry's own.
---@class AnimInfo
---@field delayTime number
---@field actionTime number
---@field obj GameObject?
---@field animUid string
---@field action IAnimAction? Left empty by the controller.
---@field totalTime number
---@overload fun(): AnimInfo
AnimInfo = {}

---Ties a record to the class it configures, for the authoring tools.
---@class AnimInfoTypeAttribute : Object
---@field typeName string
---@overload fun(typeName: string): AnimInfoTypeAttribute
AnimInfoTypeAttribute = {}

---Whether the record is of the class of that short name.
---@param className string
---@return boolean
function AnimInfoTypeAttribute:IsValidType(className) end

---Designers' name lists for animations (`NameConfigData`), kept for the scripts.
---@class AnimNamConfigAsset : DataAsset
---@field configs NameConfigData
AnimNamConfigAsset = {}

---The property an entry animates. The values are those of stored assets: 20 to 99 mean nothing, and
---the colour channels and the curved-interface angle start at 100.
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

---Plays clips on its scene object without a controller, the older way that effects and props use:
---states by clip name, played, cross-faded, stopped or sampled at a time by hand. It runs with the
---animators.
---@class Animation : Behaviour
---@field clip AnimationClip? The default clip; it also has a state.
---@field animations List<AnimationClip?> The clips that have states, loaded from content.
---@field playAutomatically boolean
---@field wrapMode WrapMode
---@field isPlaying boolean
Animation = {}

---@param name string
---@return boolean
function Animation:IsPlaying(name) end

---Plays the default clip, or the named one, from where it is, alone; false when there is no such
---clip.
---@overload fun(self: Animation, name: string): boolean
---@return boolean
function Animation:Play() end

---Fades the named state in and every other one out over `fadeLength` seconds.
---@param name string
---@param fadeLength? number
function Animation:CrossFade(name, fadeLength) end

---Stops every state, or the named one, and rewinds it.
---@overload fun(self: Animation, name: string)
function Animation:Stop() end

function Animation:Rewind() end

---Poses the object as the playing states have it now.
function Animation:Sample() end

---@param clip AnimationClip?
---@param newName string
function Animation:AddClip(clip, newName) end

---@param name string
function Animation:RemoveClip(name) end

---@return integer
function Animation:GetClipCount() end

---The named state, or null.
---@param name string
---@return AnimationState?
function Animation:GetState(name) end

---@return integer
function Animation:GetStateCount() end

---The states in the order their clips were added; `IndexError` past the end.
---@param index integer
---@return AnimationState?
function Animation:GetStateAt(index) end

---The additive clip's sub-graph: a two-layer mixer, base below, additive above. Weights are handed
---from clip to clip along the track: the first clip is armed when the graph starts, each later one
---when the clip before it has run out.
---@class AnimationAdditiveBehaviour : PlayableBehaviour
AnimationAdditiveBehaviour = {}

---@param baseClip AnimationClip?
---@param additiveClip AnimationClip?
---@param additiveWeight number
---@param onlyOneClip boolean
function AnimationAdditiveBehaviour:Init(baseClip, additiveClip, additiveWeight, onlyOneClip) end

---Reset: both layers silent; else the working weights.
---@param reset boolean
function AnimationAdditiveBehaviour:SetWeight(reset) end

---Plays a base clip with an additive clip laid over it.
---@class AnimationAdditiveClip : PlayableAsset
---@field baseClip AnimationClip?
---@field additiveClip AnimationClip?
---@field additiveWeight number
---@field onlyOneClip boolean While the additive clip runs, the base layer is silent.
---@overload fun(): AnimationAdditiveClip
AnimationAdditiveClip = {}

---An animation track of additive clips, bound to an animator.
---@class AnimationAdditiveTrack : AnimationTrack
AnimationAdditiveTrack = {}

---Cross-fades from a first clip to a second over the clip's span.
---@class AnimationBlendClip : PlayableAsset
---@field firstClip AnimationClip?
---@field secondClip AnimationClip?
---@field firstClipWeight number The first clip's weight at the start; it falls to 0 at the end.
---@overload fun(): AnimationBlendClip
AnimationBlendClip = {}

---The cross-fade clip's sub-graph: an unnormalised two-input mixer.
---@class AnimationBlendPlayableBehaviour : PlayableBehaviour
---@field currentFirstClipWeight number
AnimationBlendPlayableBehaviour = {}

---@param firstClip AnimationClip?
---@param secondClip AnimationClip?
---@param weight number
function AnimationBlendPlayableBehaviour:Init(firstClip, secondClip, weight) end

function AnimationBlendPlayableBehaviour:SetWeight() end

---An animation track of cross-fade clips.
---@class AnimationBlendTrack : AnimationTrack
AnimationBlendTrack = {}

---Keyed curves over the transforms, blend shapes and registered properties of a hierarchy, in
---seconds, with the events that it calls on the way. Clips load from JSON, and from glTF animations
---through `LoadGltf`.
---@class AnimationClip : DataAsset
---@field curves List<PropertyCurve>
---@field events List<AnimationEvent> Kept in time order by `AddEvent`; loaded ones are read in any order.
---@field frameRate number Keys per second, for the authoring tools and frame counts.
---@field wrapMode WrapMode `Loop` and `PingPong` repeat; anything else holds the last pose.
---@field legacy boolean Played by the legacy animation component rather than by an animator.
---@field length number The time of the last key of any curve, or the last event's when that is later.
---@field isLooping boolean
---@field empty boolean
---@overload fun(): AnimationClip
AnimationClip = {}

---@param event AnimationEvent
function AnimationClip:AddEvent(event) end

---Replaces the curve of that value, or adds it; an empty curve removes it.
---@param relativePath string
---@param component string
---@param propertyName string
---@param curve AnimationCurve
function AnimationClip:SetCurve(relativePath, component, propertyName, curve) end

function AnimationClip:ClearCurves() end

---Poses `target` (and what is below it) as the clip has it at `time`, at once.
---@param target GameObject?
---@param time number
function AnimationClip:SampleAnimation(target, time) end

---The animations of a glTF model, one clip each, with the names that the model gives them.
---@param path string
---@return List<AnimationClip?>
function AnimationClip.LoadGltf(path) end

---One clip of an override controller: the name of the clip that it replaces, and its own.
---@class AnimationClipOverride
---@field originalClip string
---@field overrideClip AnimationClip?
---@overload fun(): AnimationClipOverride
AnimationClipOverride = {}

---Plays one clip at the playable's local time, calling its events as the time passes them while the
---clip has weight.
---@class AnimationClipPlayable : AnimationPlayableBehaviour
---@field clip AnimationClip?
---@field fireEvents boolean
AnimationClipPlayable = {}

---@param graph PlayableGraph?
---@param clip AnimationClip?
---@return userdata
function AnimationClipPlayable.Create(graph, clip) end

---@return AnimationClip?
function AnimationClipPlayable:GetAnimationClip() end

---A value over time: cubic Hermite segments between keys kept in time order. Evaluating allocates
---nothing.
---@class AnimationCurve
---@field preWrapMode WrapMode
---@field postWrapMode WrapMode
---@field keys List<Keyframe>
---@field length integer
---@overload fun(): AnimationCurve
AnimationCurve = {}

---The value at time: 0 without keys, the key's value with one.
---@param time number
---@return number
function AnimationCurve:Evaluate(time) end

---Adds a key with tangents that keep the curve smooth through its neighbours.
---@overload fun(self: AnimationCurve, key: Keyframe): integer
---@param time number
---@param value number
---@return integer
function AnimationCurve:AddKey(time, value) end

---Replaces the key at index and returns where it lands in time order.
---@param index integer
---@param key Keyframe
---@return integer
function AnimationCurve:MoveKey(index, key) end

---@param index integer
function AnimationCurve:RemoveKey(index) end

---Sets the key's tangents to a blend of the slopes to its neighbours: weight -1 takes the incoming
---slope, 1 the outgoing, 0 their average.
---@param index integer
---@param weight number
function AnimationCurve:SmoothTangents(index, weight) end

---@param timeStart number
---@param valueStart number
---@param timeEnd number
---@param valueEnd number
---@return AnimationCurve
function AnimationCurve.Linear(timeStart, valueStart, timeEnd, valueEnd) end

---@param timeStart number
---@param timeEnd number
---@param value number
---@return AnimationCurve
function AnimationCurve.Constant(timeStart, timeEnd, value) end

---Flat at both ends.
---@param timeStart number
---@param valueStart number
---@param timeEnd number
---@param valueEnd number
---@return AnimationCurve
function AnimationCurve.EaseInOut(timeStart, valueStart, timeEnd, valueEnd) end

---A call that a clip makes on the components of the object that plays it when its time passes
---`time`: the script-visible method `functionName`, with no argument or with one of the parameters
---(the one whose type the method takes), or with the event itself.
---@class AnimationEvent
---@field time number
---@field functionName string
---@field stringParameter string
---@field floatParameter number
---@field intParameter integer
---@field objectReferenceParameter Object?
---@overload fun(): AnimationEvent
AnimationEvent = {}

---Plays a one-off clip on any character with an animator, without a controller made for it: the
---clip goes into a copy of the shared override-controller template beside the "idle" clip of its
---folder, the animator switches to that copy, and its own controller comes back on request. Loads
---are asynchronous; the caller plays once the clip, the idle clip and the template have arrived.
---@class AnimationEventControl : Component
---@field animator Animator?
---@field originalController RuntimeAnimatorController? The controller that the animator had when this component was created.
---@field targetController AnimatorOverrideController? This component's copy of the template.
---@field idleClip AnimationClip?
---@field tempClip AnimationClip? The clip being played.
---@field newClip AnimationClip? The clip loaded and not played yet.
AnimationEventControl = {}

---Loads the clip at `clipPath` (lower-cased); while no idle clip is known, also the idle clip of
---its folder (the path with every occurrence of the clip's file name replaced by "idle") and the
---template.
---@param clipPath string
function AnimationEventControl:LoadClip(clipPath) end

---A clip whose name holds "idle" becomes the idle clip; any other the new clip, with an event at
---its end calling `AnimationEnd` (each load adds one).
---@param loaded Object?
function AnimationEventControl:LoadClipEnd(loaded) end

function AnimationEventControl:AnimationEnd() end

---A copy of the loaded template; none when it is no override controller.
---@param loaded Object?
function AnimationEventControl:LoadControllerEnd(loaded) end

---Plays the new clip through the template's "Temp" state, with the idle clip in its "Idle" state.
function AnimationEventControl:PlayAnimatorClip() end

function AnimationEventControl:PlayAnimationIdle() end

---Gives the animator back its controller, forgets everything and removes this component.
function AnimationEventControl:AnimatorToOriginal() end

---Lays its inputs over each other, input 0 at the bottom: each input is a layer whose weight is its
---input weight; an override layer replaces what it drives by that much, an additive layer adds its
---clips' change since their first pose.
---@class AnimationLayerMixerPlayable : AnimationPlayableBehaviour
AnimationLayerMixerPlayable = {}

---@param graph PlayableGraph?
---@param inputCount? integer
---@return userdata
function AnimationLayerMixerPlayable.Create(graph, inputCount) end

---`IndexError` for a layer that is not an input.
---@param playable Playable
---@param layer integer
---@param additive boolean
function AnimationLayerMixerPlayable:SetLayerAdditive(playable, layer, additive) end

---@param layer integer
---@return boolean
function AnimationLayerMixerPlayable:IsLayerAdditive(layer) end

---Mixes its inputs by their weights. Unnormalised by default: inputs that weigh less than 1 in
---total leave the rest to the value before animation, more than 1 add up.
---@class AnimationMixerPlayable : AnimationPlayableBehaviour
---@field normalizeWeights boolean Divides each input's weight by the sum of the playing inputs' weights.
AnimationMixerPlayable = {}

---@param graph PlayableGraph?
---@param inputCount? integer
---@param normalizeWeights? boolean
---@return userdata
function AnimationMixerPlayable.Create(graph, inputCount, normalizeWeights) end

---The clip of an animation track: the animation clip that it plays.
---@class AnimationPlayableAsset : PlayableAsset
---@field clip AnimationClip?
---@overload fun(): AnimationPlayableAsset
AnimationPlayableAsset = {}

---The base of the playables that make poses. In a graph, the animation playables nearest an output
---mix everything below them into one pose and write it to the output's target (an animator, or a
---scene object) when the graph processes them. While a graph drives an animator its controller
---stands aside, and when the graph stops the values that it drove go back to what they were. Any
---other playable passes its inputs on at their input weights, or, set to pass through, its first
---input whole.
---@class AnimationPlayableBehaviour : PlayableBehaviour
AnimationPlayableBehaviour = {}

---Binds the engine's animation tracks to the animators of a play's characters and retimes their
---clips from the play's data; lists the clip names of an animation track for scripts.
---@class AnimationPlayableExtension
AnimationPlayableExtension = {}

function AnimationPlayableExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function AnimationPlayableExtension.OnBindAnimationTrack(track, director, data, source) end

---Applies the data's keys for one clip: its animation, start, duration, eases and speed.
---@param trackKey string
---@param clip TimelineClip?
---@param data BindableObject?
function AnimationPlayableExtension.UpdateAnimationClip(trackKey, clip, data) end

---Recorded clips are never retimed.
---@param id string
---@return boolean
function AnimationPlayableExtension.IgnoreClipByID(id) end

---Lists the clip names of every animation track named `trackName`; their count.
---@param director PlayableDirector?
---@param trackName string
---@return integer
function AnimationPlayableExtension.QueryAnimationTrackClips(director, trackName) end

---@return integer
function AnimationPlayableExtension.GetQueryAnimationCount() end

---The empty text for an index outside the list.
---@param index integer
---@return string
function AnimationPlayableExtension.GetQueryAnimationName(index) end

---Makes graph outputs that pose an animator.
---@class AnimationPlayableOutput
AnimationPlayableOutput = {}

---@param graph PlayableGraph?
---@param name string
---@param target Animator?
---@return PlayableOutput
function AnimationPlayableOutput.Create(graph, name, target) end

---One clip of a legacy animation component, as it plays: its time, speed and weight.
---@class AnimationState : Object
---@field clip AnimationClip?
---@field time number Seconds into the clip, unwrapped.
---@field speed number
---@field weight number
---@field enabled boolean Whether the state plays: its time moves and it has its weight in the pose.
---@field wrapMode WrapMode `Default` takes the clip's mode, and then the component's.
---@field length number
---@field normalizedTime number
AnimationState = {}

---A track that plays animation clips on its bound animator (or scene object) through an
---unnormalised animation mixer: a value that its clips weigh less than 1 in total keeps the rest of
---its value from before the graph drove it, and that value comes back when the graph stops.
---Subclasses may make other clips and mixers.
---@class AnimationTrack : TrackAsset
AnimationTrack = {}

---Plays a controller's states on its scene object and what is below it: one current state per
---layer, cross-fades between states, a speed, and the clips' events, called by method name on the
---object's components. Animators run in the frame's directors-and-animators stage; one that a
---playable graph drives leaves the pose to the graph meanwhile.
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

---@param name string
---@return integer
function Animator.StringToHash(name) end

---Goes to a state at once.
---@overload fun(self: Animator, stateNameHash: integer, layer?: integer, normalizedTime?: number)
---@param stateName string
---@param layer? integer
---@param normalizedTime? number
function Animator:Play(stateName, layer, normalizedTime) end

---Fades from the current state to another over a share of the current state's length, starting the
---other at a normalised time (minus infinity: 0).
---@overload fun(self: Animator, stateNameHash: integer, normalizedTransitionDuration: number, layer?: integer, normalizedTimeOffset?: number)
---@param stateName string
---@param normalizedTransitionDuration number
---@param layer? integer
---@param normalizedTimeOffset? number
function Animator:CrossFade(stateName, normalizedTransitionDuration, layer, normalizedTimeOffset) end

---The same in seconds.
---@param stateName string
---@param fixedTransitionDuration number
---@param layer? integer
---@param fixedTimeOffset? number
function Animator:CrossFadeInFixedTime(stateName, fixedTransitionDuration, layer, fixedTimeOffset) end

---Moves by `deltaTime` seconds (times `speed`) and poses the object now.
---@param deltaTime number
function Animator:Update(deltaTime) end

---Takes the pose as it is now as the one that unanimated values return to.
function Animator:Rebind() end

---In playback the frame does not move the animator's time; `Play` and `Update` still do.
function Animator:StartPlayback() end

function Animator:StopPlayback() end

---@param layer integer
---@return string
function Animator:GetLayerName(layer) end

---@param layerName string
---@return integer
function Animator:GetLayerIndex(layerName) end

---@param layer integer
---@return number
function Animator:GetLayerWeight(layer) end

---@param layer integer
---@param weight number
function Animator:SetLayerWeight(layer, weight) end

---@param layer integer
---@param stateId integer
---@return boolean
function Animator:HasState(layer, stateId) end

---During a cross-fade, the state faded from; the next one is the state faded to.
---@param layer integer
---@return AnimatorStateInfo
function Animator:GetCurrentAnimatorStateInfo(layer) end

---@param layer integer
---@return AnimatorStateInfo
function Animator:GetNextAnimatorStateInfo(layer) end

---@param layer integer
---@return boolean
function Animator:IsInTransition(layer) end

---Layers of named states, as designers set them.
---@class AnimatorController : RuntimeAnimatorController
---@field layers List<AnimatorControllerLayer>
---@overload fun(): AnimatorController
AnimatorController = {}

---One layer of a controller: its states, the one it starts in, and how it blends.
---@class AnimatorControllerLayer
---@field name string
---@field states List<AnimatorState>
---@field defaultState string The state that the layer starts in; empty for its first.
---@field blendingMode AnimatorLayerBlendingMode
---@field defaultWeight number The weight that the layer starts with; the bottom layer always weighs 1.
---@overload fun(): AnimatorControllerLayer
AnimatorControllerLayer = {}

---When an animator may skip its work. Nothing here knows what is on screen yet, so every mode
---animates; the value is kept for content and scripts. The values are those of stored content.
---@enum AnimatorCullingMode
AnimatorCullingMode = {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2,
}

---How a layer of an animator lies over the ones below it. The values are those of stored content.
---@enum AnimatorLayerBlendingMode
AnimatorLayerBlendingMode = {
    Override = 0,
    Additive = 1,
}

---Plays another controller's states with some of its clips replaced, by the replaced clip's name.
---An override without a clip plays the original.
---@class AnimatorOverrideController : RuntimeAnimatorController
---@field runtimeAnimatorController RuntimeAnimatorController?
---@field overrides List<AnimationClipOverride>
---@field overridesCount integer
---@overload fun(): AnimatorOverrideController
AnimatorOverrideController = {}

---The clip that replaces the clip named `originalClip`, or null.
---@param originalClip string
---@return AnimationClip?
function AnimatorOverrideController:GetOverride(originalClip) end

---Replaces the clip named `originalClip` from now on; null plays the original again.
---@param originalClip string
---@param clip AnimationClip?
function AnimatorOverrideController:SetOverride(originalClip, clip) end

---The clip that overrides the clip named `name`; none when it is not overridden.
---@param name string
---@return AnimationClip?
function AnimatorOverrideController:LuaIndexGet(name) end

---Overrides the clip named `name` with `clip` (none: back to the original).
---@param name string
---@param clip AnimationClip?
function AnimatorOverrideController:LuaIndexSet(name, clip) end

---A named state of a layer: the clip that it plays and how fast.
---@class AnimatorState
---@field name string
---@field motion AnimationClip?
---@field speed number
---@field tag string
---@overload fun(): AnimatorState
AnimatorState = {}

---What a layer plays, as scripts read it.
---@class AnimatorStateInfo
---@field fullPathHash integer The hash of "<layer name>.<state name>".
---@field shortNameHash integer
---@field tagHash integer
---@field normalizedTime number Time in the state over the clip's length: 1.5 is half way through the second cycle.
---@field length number
---@field speed number
---@field loop boolean
AnimatorStateInfo = {}

---Whether the state's name, or "<layer name>.<state name>", is `name`.
---@param name string
---@return boolean
function AnimatorStateInfo:IsName(name) end

---@param tag string
---@return boolean
function AnimatorStateInfo:IsTag(tag) end

---One state of an animator sequence and how long it lasts.
---@class AnimatorStateIntanel
---@field StateName string
---@field Duration number Seconds.
---@field MotionName string Kept with the record; nothing reads it.
---@overload fun(): AnimatorStateIntanel
AnimatorStateIntanel = {}

---Which clock moves an animator. The values are those of stored content.
---@enum AnimatorUpdateMode
AnimatorUpdateMode = {
    Normal = 0,
    UnscaledTime = 2,
}

---Flattens a model's transform hierarchy for those who look at it, and restores it.
---@class AnimatorUtility
AnimatorUtility = {}

---`exposedTransforms` are paths from `go` ("Hips/Spine/Hand"); one that names nothing is a warning.
---@param go GameObject?
---@param exposedTransforms List<string>
function AnimatorUtility.OptimizeTransformHierarchy(go, exposedTransforms) end

---Puts the bones back where they were, and removes the exposed children.
---@param go GameObject?
function AnimatorUtility.DeoptimizeTransformHierarchy(go) end

---The build's configuration: a data asset packed with the application, one per product code,
---holding the locales that the build offers, the update and logging switches, the configuration
---domains, the resource-debug settings and the key of quick-test archives. At run time its copy
---also carries the product code that the SDK reported and the current locale. Only the copy that
---`Initialize` makes is used; the packaged asset is never changed.
---@class AppConfig : DataAsset
---@field LocaleChanged Event<fun()> Raised after a successful locale switch.
---@field Instance AppConfig? The loaded copy, or null.
---@field APP_CONFIG_NAME string
---@field LOCALE_PREFS_KEY string
---@field ALL_SUPPORTED_LOCALES List<string>
---@field Locale string
---@field ProductCode string
---@field PatchLocale string The locale of patches and packages: `DefaultLocale` when forced, else the current one.
---@field SupportedLocalesStr string
---@field DefaultLocale string
---@field SupportedLocales List<string>
---@field UseAppUpdate boolean
---@field UseResUpdate boolean For the scripts.
---@field UseServerListUpdate boolean
---@field ForcePatchUseDefaultLocale boolean
---@field UseLog boolean The engine's own log is on.
---@field UseOBB boolean
---@field UsePAD boolean Install-time asset packs are mounted.
---@field UseOBBPatch boolean
---@field InstallTime string ","-separated names of the install-time asset packs.
---@field AndroidUseInternalStorage boolean
---@field PCUsePreRelease boolean
---@field PCSkipMountPatches boolean
---@field EditorSkipUpdate boolean
---@field SkipUpdateForReview boolean
---@field PCSkipUpdateServerList boolean
---@field StartupFPS integer
---@field StartupLockScreen boolean The screen never sleeps.
---@field DomainList List<string> Configuration domains, tried in turn.
---@field ResDebugServer string
---@field ResDebugSync boolean
---@field ResDebugVFS boolean
---@field ResDebugAssets boolean
---@field h5ChannelCode string
AppConfig = {}

---Loads the product's built-in asset, or "appconfig" when there is none, and settles the locale:
---the stored one while supported, else the device's, else `DefaultLocale`.
---@param productCode string
---@param deviceLanguage string
function AppConfig.Initialize(productCode, deviceLanguage) end

---Destroys the run-time copy at once; the next `Initialize` loads anew.
function AppConfig.Deinitialize() end

---The locale code for a device language tag ("zh-Hant-TW" gives "tw"); empty for a tag that it does
---not know, a bare code without a hyphen, or none.
---@param lang string
---@return string
function AppConfig.DeviceLanguageToLocale(lang) end

---Makes a supported locale current, stores it and raises `LocaleChanged`; false, changing nothing,
---for an empty, unsupported or already current one.
---@param targetLocale string
---@return boolean
function AppConfig:SwitchToLocale(targetLocale) end

---What the application knows about its environment at run time: the storage folders, the
---configuration domains and the scheme of every generated address, the remote client and age-rating
---configurations and the states derived from them, the install record, the start bulletin decision,
---the system modal dialog, and a small file store whose writes can be queued and carried out one
---per 16 frames.
---@class AppConfigManager : Component
---@field UseHttps boolean
---@field FirstActivation boolean
---@field PatchesHomePath string
---@field PatchesCacheJsonPath string
---@field PatchesJsonPath string
---@field PatchesPath string
---@field PackagesPath string
---@field GameCacheHomePath string Empty until `InitHomePath`.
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

---Makes the kept scene object with the component, resets the domain rotation and the scheme, and
---names and makes the storage folders.
function AppConfigManager.Initialize() end

function AppConfigManager.InitHomePath() end

---Destroys the manager's scene object.
function AppConfigManager.Deinitialize() end

function AppConfigManager.LoadRemoteClientConfig() end

function AppConfigManager.LoadLocalClientConfig() end

function AppConfigManager.ShowBulletin() end

function AppConfigManager.LoadAgeConfig() end

---The configuration's own XOR routine, which is its own inverse on the first n bytes: byte j is
---XORed with key byte (j + min(j / B, B - 1)) mod k, where k is the key's length and B = ceil(n /
---k).
---@param bytes string
---@param key string
---@return string
function AppConfigManager.Decrypt(bytes, key) end

---@return string
function AppConfigManager.GetCurDomain() end

---Puts the address on the scheme in use, replacing "https://" or "http://" in front.
---@param strUrl string
---@return string
function AppConfigManager.FixProtocol(strUrl) end

---@return boolean
function AppConfigManager.IsUseHttps() end

---@return ResNotifyMode
function AppConfigManager.GetResNotifyMode() end

---@return ResNotifyType
function AppConfigManager.GetResNotifyType() end

---In bytes; -1 when the configuration gives no number.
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

---Sets the analytics collections' switches from the configuration.
function AppConfigManager.UpdateReportSwitch() end

---Records the first start of this application version, and whether today is its day.
function AppConfigManager.SetFirstActivationStatus() end

---@return boolean
function AppConfigManager.IsFirstActivationDay() end

---1, -1 or 0 by the three dot-separated numbers; 0 also when either lacks three parts or a part is
---not a number.
---@param version1 string
---@param version2 string
---@return integer
function AppConfigManager.CheckVersion(version1, version2) end

---The same by the first two parts.
---@param version1 string
---@param version2 string
---@return integer
function AppConfigManager.CheckIOSVersion(version1, version2) end

function AppConfigManager.InitExtParam() end

---@param key string
---@return string
function AppConfigManager.GetExtParamValue(key) end

---Puts up the one system modal dialog under `uiRoot`, or under the interface's system root when
---none is given, reusing the dialog that is up.
---@param uiRoot Transform?
---@param content string
---@param leftStr string
---@param rightStr string
---@param clickCallback (fun(arg1: boolean))?
---@param showCancel boolean
---@return boolean
function AppConfigManager.ShowModal(uiRoot, content, leftStr, rightStr, clickCallback, showCancel) end

---@param path string
---@return boolean
function AppConfigManager.IsFileExists(path) end

---@param path string
---@return string?
function AppConfigManager.SafeReadFile(path) end

---@param path string
---@param bytes string
---@param delay boolean
---@param callback? (fun())?
---@return boolean
function AppConfigManager.SafeWriteFile(path, bytes, delay, callback) end

---@param path string
---@param bytes string
---@param complete (fun(arg1: boolean))?
function AppConfigManager.DoWriteFile(path, bytes, complete) end

---The queued writer's frame step: one queued write every 16 calls.
function AppConfigManager.DoUpdate() end

---Carries out every queued write now, oldest first (at quit).
function AppConfigManager.FlushWrites() end

---@param path string
---@return boolean
function AppConfigManager.SafeCreateDirectory(path) end

---@param path string
---@return boolean
function AppConfigManager.SafeDeleteDirectory(path) end

---@param path string
---@return boolean
function AppConfigManager.IsDirectoryExists(path) end

---@param path string
---@param recursive boolean
---@return boolean
function AppConfigManager.SafeDeleteFileInFolder(path, recursive) end

---@param path string
---@return boolean
function AppConfigManager.SafeDeleteFile(path) end

---@param oriPath string
---@param targetPath string
---@return boolean
function AppConfigManager.SafeCopyFile(oriPath, targetPath) end

---@return boolean
function AppConfigManager.IsServerListUpdateSuccess() end

---@return string
function AppConfigManager.GetCurrentVersion() end

---@param status boolean
function AppConfigManager.SetCoolBootStatus(status) end

---@return boolean
function AppConfigManager.GetCoolBootStatus() end

---Lets the game throw away its downloaded content at the next start: a script records a repair kind
---in the settings store, and the before-scene hook carries it out before anything reads the storage
---folders. The way out of corrupt patches or packages.
---@class AppRepair
---@field REPAIR_PREFS_KEY string
AppRepair = {}

---Records the repair for the next start.
---@param type AppRepair.RepairType
function AppRepair.RequestRepairOnRestart(type) end

---Carries out a recorded repair now.
function AppRepair.RepairImmediateIfNeeded() end

---@enum AppRepair.RepairType
AppRepair.RepairType = {
    RepairPatches = 1,
    RepairPackages = 2,
    RepairPatchesAndPackages = 3,
}

---Turns the engine's focus, pause and low-memory notifications into handlers that the scripts set.
---It lives under the persistent root, so a restart takes it and its handlers away.
---@class AppRuntime : Component
---@field On_ApplicationFocus (fun(arg1: boolean))?
---@field On_ApplicationPause (fun(arg1: boolean))?
---@field On_ApplicationLowMemory (fun())?
AppRuntime = {}

---Makes another forwarding object "AppRuntime" under the persistent root; each object forwards
---every notification once.
function AppRuntime.Initialize() end

---What the running application knows about itself: its version, the platform, its folders, the
---frame rate it asks for; and the few things it asks of the system (opening an address, quitting).
---The facts are settable so that the player can apply its options and tests can stand in for
---another platform.
---@class Application
---@field version string The application's version text; by default the build's project version.
---@field platform RuntimePlatform
---@field isMobilePlatform boolean
---@field identifier string The application's reverse-domain identifier ("com.vantor.player"), under which its credentials and settings are kept.
---@field productName string
---@field companyName string
---@field persistentDataPath string
---@field temporaryCachePath string
---@field dataPath string
---@field streamingAssetsPath string
---@field internetReachability NetworkReachability Judged from the network interfaces, unless set.
---@field isPlaying boolean Whether the game is being played, as in the player, rather than edited or previewed by a tool.
---@field targetFrameRate integer The frame rate that the loop aims for; -1 for the platform's default.
---@field runInBackground boolean Whether the loop keeps running while the window is in the background.
Application = {}

---Opens an address with the desktop's handler (`xdg-open`), passed as one argument and never
---through a shell; on a phone through the native layer.
---@param address string
---@return boolean
function Application.OpenURL(address) end

---Asks the frame loop to end after the current frame.
---@param exitCode? integer
function Application.Quit(exitCode) end

---One attribution event of the application's own.
---@class AppsFlyerEventData
---@field selfEventName string
---@field values string
AppsFlyerEventData = {}

---Sends the application's own attribution events (install funnel milestones) through the SDK
---bridge. Each event name has a mode that decides whether it goes out every time, once per
---installation, or only on the activation day.
---@class AppsFlyerReporter
---@field UPDATE_START string
---@field UPDATE_COMPLETE string
---@field UPDATE_EXP_START string
---@field UPDATE_EXP_END string
---@field EVENT_OPEN string
---@field AF_ALLOW_TRACK string
AppsFlyerReporter = {}

---@param eventName string
---@param eventData string
function AppsFlyerReporter.Report(eventName, eventData) end

---@param eventName string
---@param mode AppsFlyerReporter.ReportMode
function AppsFlyerReporter.SetEventReportMode(eventName, mode) end

---@enum AppsFlyerReporter.ReportMode
AppsFlyerReporter.ReportMode = {
    ---Every time.
    Repeat = 0,
    ---Once per installation.
    Once = 1,
    ---Every time, on the activation day only.
    ActiveDayRepeat = 2,
    ---Once, on the activation day only.
    ActiveDayOnce = 3,
}

---Bends an interface canvas around a vertical axis: the canvas's width is laid along an arc of
---`angle` degrees, its edges turned towards the viewer (away from it for a negative angle), so that
---a wide interface wraps round the one who looks at it. An animation drives `animAngle`, which
---takes the place of `angle` while `useAnimAngle` is on.
---@class ArcCanvasSettings : Behaviour
---@field angle integer Degrees of arc across the canvas's width; 0 keeps it flat.
---@field useAnimAngle boolean The animated-angle switch.
---@field animAngle integer The angle that animations write; used while `useAnimAngle` is on.
---@field ActiveAngle integer The angle that bends the canvas now, in -360..360.
ArcCanvasSettings = {}

---The radius of the arc for a canvas `width` wide; 0 for a flat canvas.
---@param width number
---@return number
function ArcCanvasSettings:Radius(width) end

---Where a point of the canvas's plane (in its local units, z towards its back) lies once the canvas
---of rectangle `rect` is bent: the horizontal distance from the centre becomes a length along the
---arc, which keeps its centre line in place.
---@param point Vector3
---@param rect Rect
---@return Vector3
function ArcCanvasSettings:CurvePoint(point, rect) end

---How a graphic at horizontal position `x` of the rectangle is turned to lie on the arc.
---@param x number
---@param rect Rect
---@return Quaternion
function ArcCanvasSettings:CurveRotation(x, rect) end

---The server areas kept by the SDK, as the init reply named them.
---@class AreaData
---@field currAreaId string
---@field areaList List<AreaInfo>
AreaData = {}

---@class AreaInfo
---@field id string
---@field name string
AreaInfo = {}

---An open bundle: an index of assets over bytes read in place, mapped from a file (at an offset
---inside a bigger one, such as a package) or held in memory. Assets are found by full path, by bare
---name or by file name, ignoring case: "initfirst" and "initFirst.lua" both find
---assets/game/lua/first/initfirst.lua. Each asset is made once, by the importer of its type; every
---load returns that one instance until the bundle is unloaded or the asset is unloaded on its own.
---@class AssetBundle : Object
---@field isStreamedSceneAssetBundle boolean
AssetBundle = {}

---@param path string
---@param crc? integer
---@param offset? integer
---@param length? integer
---@return AssetBundle?
function AssetBundle.LoadFromFile(path, crc, offset, length) end

---@param path string
---@param crc? integer
---@param offset? integer
---@param length? integer
---@return AssetBundleCreateRequest?
function AssetBundle.LoadFromFileAsync(path, crc, offset, length) end

---@param bytes string
---@param crc? integer
---@return AssetBundle?
function AssetBundle.LoadFromMemory(bytes, crc) end

---@param bytes string
---@param crc? integer
---@return AssetBundleCreateRequest?
function AssetBundle.LoadFromMemoryAsync(bytes, crc) end

---@return List<AssetBundle?>
function AssetBundle.GetAllLoadedAssetBundles() end

---@param unloadAllObjects boolean
function AssetBundle.UnloadAllAssetBundles(unloadAllObjects) end

---@param name string
---@return boolean
function AssetBundle:Contains(name) end

---@return List<string>
function AssetBundle:GetAllAssetNames() end

---@return List<string>
function AssetBundle:GetAllScenePaths() end

---The bundles whose assets this one's documents refer to.
---@return List<string>
function AssetBundle:GetDependencies() end

---The asset of that name and of `type` (null: any), made on first use; null when there is none.
---@param name string
---@param type? table
---@return Object?
function AssetBundle:LoadAsset(name, type) end

---@param name string
---@param type? table
---@return AssetBundleRequest?
function AssetBundle:LoadAssetAsync(name, type) end

---@param type? table
---@return List<Object?>
function AssetBundle:LoadAllAssets(type) end

---@param type? table
---@return AssetBundleRequest?
function AssetBundle:LoadAllAssetsAsync(type) end

---Closes the bundle.
---@param unloadAllLoadedObjects boolean
function AssetBundle:Unload(unloadAllLoadedObjects) end

---An asynchronous open. Reading `assetBundle` finishes it at once.
---@class AssetBundleCreateRequest : AsyncOperation
---@field assetBundle AssetBundle? The open bundle; null when opening failed (see `error`).
---@field error string
AssetBundleCreateRequest = {}

---The resource manager's record of one bundle: how it is being opened (in place from a package
---file, from memory, or by download), the bundle once open, the load operations that use it,
---whether it is preserved, and the asset or scene loads still running from it.
---@class AssetBundleHandle : Object
---@field BundleName string
---@field IsDone boolean
---@field AssetBundle AssetBundle?
---@field RefCount integer
---@field Preserved boolean
---@field IsDoingWebRequest boolean
AssetBundleHandle = {}

---Done, unreferenced, and with no load from the bundle in flight.
---@return boolean
function AssetBundleHandle:CanUnloadNow() end

---What the build knows about its bundles: their names, which of them are locale variants
---("icons.bundle.en"), what each depends on, and a 128-bit hash of each one's bytes that names its
---version. It is stored as the asset "AssetBundleManifest" of the bundle "main", in the small
---format of docs/bundles.md.
---@class AssetBundleManifest : Object
AssetBundleManifest = {}

---Every bundle's name, sorted.
---@return List<string>
function AssetBundleManifest:GetAllAssetBundles() end

---@return List<string>
function AssetBundleManifest:GetAllAssetBundlesWithVariant() end

---Empty for a bundle that the manifest does not hold.
---@param bundleName string
---@return List<string>
function AssetBundleManifest:GetDirectDependencies(bundleName) end

---Direct dependencies first, then theirs, breadth first, each once, never the bundle itself.
---@param bundleName string
---@return List<string>
function AssetBundleManifest:GetAllDependencies(bundleName) end

---The invalid (zero) hash for a bundle that the manifest does not hold.
---@param bundleName string
---@return Hash128
function AssetBundleManifest:GetAssetBundleHash(bundleName) end

---An asynchronous load of one asset or of all assets of a type from a bundle.
---@class AssetBundleRequest : ResourceRequest
---@field allAssets List<Object?> Everything loaded (one asset, or all of them); reading it finishes the load at once.
AssetBundleRequest = {}

---One asset of a multi-asset controller, with the target of all its entries.
---@class AssetInfo
---@field asset AnimAsset?
---@field animInfos List<AnimInfo>
---@field delayTime number Added to the start delay of every entry of the asset.
---@field timeScale number Scales the entries' default times in `InitAnimInfos`.
---@field obj GameObject?
---@overload fun(): AssetInfo
AssetInfo = {}

---One record per entry of the asset, with its scaled default times.
function AssetInfo:InitAnimInfos() end

---Runs the queued asset loads from the frame's web-requests-and-asset-loads stage, the most urgent
---first (higher `priority`; equal ones in order of queueing), for at most `timeSliceMilliseconds`
---of real time a frame. At least one step runs each frame, so a slice of 0 gives exactly one step a
---frame.
---@class AssetLoadQueue
---@field timeSliceMilliseconds number Milliseconds of real time that queued loads may take in one frame.
---@field pendingCount integer
AssetLoadQueue = {}

---Finishes everything queued.
function AssetLoadQueue.CompleteAll() end

---Why an install-time asset pack is not there.
---@enum AssetPackErrorCode
AssetPackErrorCode = {
    PackLocationError = 100,
    ---The pack was not mounted.
    PackMountError = 101,
    ---No split package file holds the pack.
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

---A piece of work that finishes in a later frame: a scene load, an asset load, a request.
---@class AsyncOperation : Object
---@field isDone boolean
---@field progress number
---@field priority integer
---@field allowSceneActivation boolean A scene load waits at 0.9 while this is false.
---@field completed Event<fun(arg1: AsyncOperation?)> Raised once, when it finishes; a handler added after that runs at the next frame.
AsyncOperation = {}

---The sprites of one atlas folder, found by name. The atlas of a folder is the data asset named
---after the folder, with the ending ".asset", inside it: ui/atlas/common/common.asset.
---@class Atlas : DataAsset
---@field spriteList List<Sprite?>
Atlas = {}

---The first sprite whose name is `name`, compared exactly; null when there is none.
---@param name string
---@return Sprite?
function Atlas:GetSprite(name) end

---The first sprite whose name is `name`, compared exactly; null when there is none.
---@param name string
---@return Sprite?
function Atlas:get_Item(name) end

---Holds a scene attached to an interface: its root, its goods root and its camera.
---@class AttachScene : Behaviour
---@field scenePrefab string
---@field sceneRootName string
---@field goodsRootName string
---@field root Transform?
---@field sceneRoot Transform?
---@field gameObject GameObject? The attached scene object.
---@field cameraTransform Transform?
AttachScene = {}

---@return GameObject?
function AttachScene:GetSceneObject() end

---@return Transform?
function AttachScene:GetRootTransform() end

---@return Transform?
function AttachScene:GetCameraTransfrom() end

function AttachScene:GetSceneRoot() end

---Decoded sound: interleaved float samples in [-1, 1], frame after frame. Clips are shared assets;
---sources read them while mixing and never change them.
---@class AudioClip : Object
---@field channels integer
---@field frequency integer
---@field samples integer Frames: samples per channel.
---@field length number Seconds.
AudioClip = {}

---A named silent clip, for scripts that fill it with `SetData`.
---@param name string
---@param lengthSamples integer
---@param channels integer
---@param frequency integer
---@return AudioClip?
function AudioClip.Create(name, lengthSamples, channels, frequency) end

---Copies `values` (interleaved) into the clip from frame `offsetSamples` on, as far as the clip
---reaches; false when the offset lies outside it.
---@param values List<number>
---@param offsetSamples integer
---@return boolean
function AudioClip:SetData(values, offsetSamples) end

---One audio event: its name, its id, the files it picks from and whether it loops.
---@class AudioConfig
---@field eventName string Upper case: lookups upper-case the name asked for.
---@field id string
---@field file string One or more base names, without ending, separated by commas.
---@field loop boolean
AudioConfig = {}

---The audio event table as stored.
---@class AudioConfigs
---@field configs List<AudioConfig>
AudioConfigs = {}

---Where the sound of one file key is: `key` is a base name followed by ".wem".
---@class AudioHash
---@field key string
---@field path string Below "Assets/Audios/".
AudioHash = {}

---The file hash table as stored.
---@class AudioHashs
---@field hashs List<AudioHash>
AudioHashs = {}

---What the ear hears: a scene has one, and its volume and pause apply to every source.
---@class AudioListener : Behaviour
---@field volume number The overall gain, clamped to [0, 1].
---@field pause boolean While paused, sources keep their positions and the output is silent.
AudioListener = {}

---Plays every sound of the system by audio event name and category. The shared instance reads the
---event table and the file hash table from the script bundles when it is first asked for; until
---both can be read (before the scripts' bundles are loaded, or in content that has no sound) it
---warns once and plays nothing, so that a button can always ask it for its click.
---@class AudioPlayManager : Object
---@field Instance AudioPlayManager? The shared instance, made on first use; each read retries the tables until both loaded.
---@field audioPlayInstances Map<AudioPlayType, AudioPlayManager.AudioPlayInstance?> Always those of the shared instance, whichever instance is asked.
---@overload fun(): AudioPlayManager
AudioPlayManager = {}

---@param type integer
---@param eventName string
function AudioPlayManager.Play(type, eventName) end

---@param type integer
function AudioPlayManager.Pause(type) end

---@param type integer
function AudioPlayManager.Resume(type) end

---@param type integer
---@param eventName string
function AudioPlayManager.Stop(type, eventName) end

function AudioPlayManager.DestroyAll() end

---@param type integer
---@param isMute boolean
function AudioPlayManager.Mute(type, isMute) end

---@param isMute boolean
function AudioPlayManager.MuteAll(isMute) end

---@param type integer
---@param volume number
function AudioPlayManager.SetVolume(type, volume) end

---@param type integer
---@param playbackRate number
function AudioPlayManager.SetPlaybackRate(type, playbackRate) end

---@param id string
---@return string
function AudioPlayManager.GetEventName(id) end

---@param name string
---@return string
function AudioPlayManager.GetEventId(name) end

---The category's player, made on first use; `ArgumentError` for a value outside the five.
---@param type AudioPlayType
---@return AudioPlayManager.AudioPlayInstance?
function AudioPlayManager:GetAudioPlayInstance(type) end

---@param type AudioPlayType
---@param eventName string
function AudioPlayManager:DoPlay(type, eventName) end

---@param type AudioPlayType
function AudioPlayManager:DoPause(type) end

---@param type AudioPlayType
function AudioPlayManager:DoResume(type) end

---@param type AudioPlayType
---@param eventName string
function AudioPlayManager:DoStop(type, eventName) end

function AudioPlayManager:DoDestroyAll() end

---@param isMute boolean
function AudioPlayManager:DoMuteAll(isMute) end

---@param type AudioPlayType
---@param isMute boolean
function AudioPlayManager:DoMute(type, isMute) end

---@param type AudioPlayType
---@param volume number
function AudioPlayManager:DoSetVolume(type, volume) end

---@param type AudioPlayType
---@param playbackRate number
function AudioPlayManager:DoSetPlaybackRate(type, playbackRate) end

---The name of the first event with this id; empty when none has it.
---@param id string
---@return string
function AudioPlayManager:DoGetEventName(id) end

---The id of the event stored under exactly this name; `KeyError` when there is none.
---@param name string
---@return string
function AudioPlayManager:DoGetEventId(name) end

---The player of one category: the contexts playing under their keys, its rules and its levels.
---@class AudioPlayManager.AudioPlayInstance : Object
---@field audioPlayType AudioPlayType
---@field dict Map<string, InnerAudioManager.InnerAudioContext?>
---@field isSingle boolean At most one key plays at a time.
---@field needDownload boolean Kept with the player; nothing reads it.
---@field autoplay boolean Contexts start as soon as their clip is loaded; otherwise the player starts them when they are ready.
---@field isMute boolean
---@field volume number
---@field playbackRate number
---@overload fun(audioType: AudioPlayType, single: boolean, download: boolean, autoPlay: boolean): AudioPlayManager.AudioPlayInstance
AudioPlayManager.AudioPlayInstance = {}

---@param key string
---@param path string
---@param loop boolean
function AudioPlayManager.AudioPlayInstance:Play(key, path, loop) end

function AudioPlayManager.AudioPlayInstance:Pause() end

function AudioPlayManager.AudioPlayInstance:Resume() end

---An empty name stops every context; otherwise the one under exactly that key.
---@param eventName string
function AudioPlayManager.AudioPlayInstance:Stop(eventName) end

function AudioPlayManager.AudioPlayInstance:Destroy() end

---@param isMute boolean
function AudioPlayManager.AudioPlayInstance:Mute(isMute) end

---@param volume number
function AudioPlayManager.AudioPlayInstance:SetVolume(volume) end

---@param playbackRate number
function AudioPlayManager.AudioPlayInstance:SetPlaybackRate(playbackRate) end

---The category of every sound: each has one player with its own rules, volume and mute.
---@enum AudioPlayType
AudioPlayType = {
    UI_SFX = 0,
    UI_MUSIC = 1,
    SCENE_SFX = 2,
    SCENE_MUSIC = 3,
    EXTERNAL_VOICE = 4,
}

---Plays a clip into the mix. Its position moves as the mix is made, so `time` is where the listener
---is: play after a pause goes on from there, stop rewinds, and after a natural end `time` reads the
---clip's length and the source is no longer playing.
---@class AudioSource : Behaviour
---@field clip AudioClip?
---@field volume number
---@field pitch number
---@field loop boolean
---@field mute boolean Silent, though its position still moves.
---@field playOnAwake boolean Plays each time it is enabled.
---@field time number Seconds into the clip.
---@field timeSamples integer Frames into the clip.
---@field isPlaying boolean Playing, or waiting out a `PlayDelayed`; a paused source is not playing.
AudioSource = {}

---Continues a paused source; otherwise starts from the current position, which is the start after
---`Stop`, a natural end or a restart of a playing source.
function AudioSource:Play() end

---@param delay number
function AudioSource:PlayDelayed(delay) end

function AudioSource:Pause() end

function AudioSource:UnPause() end

---Stops the clip and its one-shots, and rewinds.
function AudioSource:Stop() end

---Plays `clip` once over whatever the source plays, at its volume and pitch, scaled.
---@param clip AudioClip?
---@param volumeScale? number
function AudioSource:PlayOneShot(clip, volumeScale) end

---Gives every virtual camera of its object and descendants one new priority each time it is
---enabled, so that its object's cameras take over.
---@class AutoCameraPriorityController : Behaviour
---@field autoSet boolean
AutoCameraPriorityController = {}

function AutoCameraPriorityController:SetPriority() end

---Switches the screen's automatic rotation on, with the chosen orientations, while enabled, and
---puts the previous settings back when disabled.
---@class AutoScreenOrientationController : Behaviour
---@field autorotateToLandscapeRight boolean
---@field autorotateToLandscapeLeft boolean
---@field autorotateToPortraitUpsideDown boolean
---@field autorotateToPortrait boolean
AutoScreenOrientationController = {}

---Writes its own object under a key of its provider's data before its first frame.
---@class AutoSetBindGameObject : Behaviour
---@field dataProvider GameObject?
---@field key string
AutoSetBindGameObject = {}

---Gives every post-processing volume of its object and descendants, found when it is created, one
---new priority each time it is enabled.
---@class AutoVolumePriorityController : Behaviour
---@field autoSet boolean
AutoVolumePriorityController = {}

function AutoVolumePriorityController:SetPriority() end

---The game playing itself, for continuous integration and for looking at every screen: steps
---written in Lua tap objects by name through the real input path (the input system's source, so the
---interface sees a real touch), drag, wait for screens, take a picture of each one and say when
---they are done. A run fails on the first error or exception logged, on an error in the steps, or
---when the steps never finish; `failure` says why.
---@class Autoplay
---@field enabled boolean
---@field directory string
---@field busy boolean Whether injected touches are still waiting to be delivered.
---@field frames integer Frames the run has been going, and pictures taken.
---@field pictures integer
---@field seconds number Real seconds since the run started.
---@field randomFrames integer Frames of random touches that the run was asked for (`--autoplay-random`); the steps choose where to spend them.
---@field soakRounds integer Rounds of a soak that the run was asked for (`--autoplay-soak`).
Autoplay = {}

---Taps the centre of the one shown object called `name`: a touch down in the next frame and up in
---the one after.
---@param name string
---@return Vector2
function Autoplay.Tap(name) end

---@param point Vector2
function Autoplay.TapAt(point) end

---A finger down at `from`, moved to `to` over `frames` frames (at least 1), then up.
---@param from Vector2
---@param to Vector2
---@param frames integer
function Autoplay.Drag(from, to, frames) end

---Random taps and drags all over the screen for the next `frames` frames, the same for the same
---`seed`: a check that no touch crashes the game or logs an error.
---@param frames integer
---@param seed integer
function Autoplay.Scatter(frames, seed) end

---Counts what a leak would grow; the game's Lua state is collected first.
---@return AutoplayCensus
function Autoplay.TakeCensus() end

---Types `text` in the next frame, as a keyboard does, into whatever has the focus.
---@param text string
function Autoplay.Type(text) end

---Whether exactly one object called `name` is active in the hierarchy.
---@param name string
---@return boolean
function Autoplay.IsShown(name) end

---Where the centre of the shown object `name` is on the screen, in pixels from the bottom left;
---none while it is not shown.
---@param name string
---@return Vector2?
function Autoplay.ScreenPointOf(name) end

---Writes the screen at the end of this frame to "<directory>/<NN>-<name>.png", NN counting from 01,
---and gives that path.
---@param name string
---@return string
function Autoplay.Capture(name) end

---Records what the steps are doing, for the failure message, and logs it.
---@param text string
function Autoplay.Note(text) end

---The steps reached their end: the run succeeds unless something failed before.
function Autoplay.Finish() end

---Ends the run as failed with `reason`.
---@param reason string
function Autoplay.Fail(reason) end

---What a run counts to tell a leak: taken between rounds of a soak, the numbers of the first and
---the last round should match.
---@class AutoplayCensus
---@field objects integer Scene objects in every loaded scene, inactive ones included.
---@field bundles integer
---@field textures integer Textures alive in the process.
---@field luaKilobytes number The game's Lua state after a full collection.
---@field processKilobytes number The process's resident memory.
---@field heapKilobytes number Of that, the C heap's blocks in use: what the process holds, apart from what its allocator keeps for later.
---@field listing string What the counts count, a sorted line each: "object SCENE/PATH" for every scene object and "bundle NAME" for every loaded bundle, so that two censuses can be told apart.
AutoplayCensus = {}

---The skeleton description that an animator is made for. Poses are played by the names of objects,
---so an avatar only travels with the animator for those who ask for it.
---@class Avatar : DataAsset
---@field isHuman boolean
---@field isValid boolean
---@overload fun(): Avatar
Avatar = {}

---The one axis that `DOLookAt` may turn about; None turns freely.
---@enum AxisConstraint
AxisConstraint = {
    None = 0,
    X = 2,
    Y = 4,
    Z = 8,
}

---A move of the selection from the keys or a stick: the axes' values and the direction that
---dominates.
---@class AxisEventData : BaseEventData
---@field moveVector Vector2
---@field moveDir MoveDirection
---@overload fun(): AxisEventData
---@overload fun(eventSystem: EventSystem?): AxisEventData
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

---The base of components that write into a data object they find themselves instead of being bound:
---shared key data, or the data bound to a scene object (set on the template, or registered under a
---key in the scene-object manager). The target is looked up on first use, again on each use while
---it is missing, and kept once found.
---@class BaseBindValueToBindableObject : Behaviour
---@field type BaseBindValueToBindableObject.Type
---@field dataKey string
---@field dataGameObject GameObject?
---@field runtimeGameObjectKey string
---@field data BindableObject? The target, or none while it cannot be found.
BaseBindValueToBindableObject = {}

---Where the target data comes from. The values are those of stored templates.
---@enum BaseBindValueToBindableObject.Type
BaseBindValueToBindableObject.Type = {
    KeyData = 0,
    GameObjectData = 1,
}

---What every collection shares: the switch and the sending.
---@class BaseCollection : Object
---@field IsOpen boolean
BaseCollection = {}

---Stores the switch; the running instance follows it at once only with immediate effect.
---@param isOpen boolean
function BaseCollection:SetSwitch(isOpen) end

---The data of an event: it can be used up, so that later handlers leave it alone.
---@class BaseEventData
---@field used boolean
---@field currentInputModule BaseInputModule?
---@field selectedObject GameObject?
---@overload fun(): BaseEventData
---@overload fun(eventSystem: EventSystem?): BaseEventData
BaseEventData = {}

function BaseEventData:Use() end

function BaseEventData:Reset() end

---One finger on the screen, with its position, phase and timing.
---@class BaseFinger : Object
---@field fingerId integer
---@field isTouchUI boolean
---@field phase TouchPhase
---@field position Vector2
---@field startPosition Vector2
---@field deltaPosition Vector2
---@field deltaTime number How long the finger has been in its present state.
---@field tapCount integer
---@field isUpdate boolean Reported by the input source in the current frame.
---@field gameObject GameObject?
---@field gestureid integer
---@field viewPosition Vector3
---@overload fun(): BaseFinger
BaseFinger = {}

---@param camera Camera?
---@return Vector3
function BaseFinger:GetWorldPosition(camera) end

---@param camera Camera?
---@return Vector3
function BaseFinger:GetViewPosition(camera) end

---Every physics hit along the camera's ray through the finger, up to 1000 units, on the one layer
---`intMask` names; absent without a camera.
---@param camera Camera?
---@param intMask integer
---@return List<RaycastHit>?
function BaseFinger:GetRaycastHit(camera, intMask) end

---@param camera Camera?
---@param rtf RectTransform?
---@return Vector2
function BaseFinger:GetLocalPosition(camera, rtf) end

---@param camera Camera?
---@param object GameObject?
---@return boolean
function BaseFinger:IsTouchPoint(camera, object) end

---Turns a device's input into events.
---@class BaseInputModule : UIBehaviour
---@field eventSystem EventSystem?
BaseInputModule = {}

function BaseInputModule:Process() end

---@param pointerId integer
---@return boolean
function BaseInputModule:IsPointerOverGameObject(pointerId) end

---A move event for the axes' values: its direction is the larger axis, or none inside the dead
---zone.
---@param x number
---@param y number
---@param moveDeadZone number
---@return AxisEventData?
function BaseInputModule:GetAxisEventData(x, y, moveDeadZone) end

---@param x number
---@param y number
---@param deadZone? number
---@return MoveDirection
function BaseInputModule.DetermineMoveDirection(x, y, deadZone) end

---A component that changes the mesh of the graphic on its object; changing its settings rebuilds
---that graphic.
---@class BaseMeshEffect : UIBehaviour, IMeshModifier
---@field graphic Graphic?
BaseMeshEffect = {}

---Finds what a pointer is over, for the event system.
---@class BaseRaycaster : UIBehaviour
---@field eventCamera Camera? The camera whose view the hits are in; none for a canvas over the screen.
---@field sortOrderPriority integer
---@field renderOrderPriority integer
---@field rootRaycaster BaseRaycaster?
BaseRaycaster = {}

---@param raycaster BaseRaycaster?
---@param data PointerEventData?
---@return List<RaycastResult>
function BaseRaycaster.Raycast(raycaster, data) end

---@param data PointerEventData?
---@return List<RaycastResult>
function BaseRaycaster:Raycast(data) end

---Orbits its object (a virtual camera, or a camera) around a target: one finger dragging turns it,
---two fingers pinching change its distance, and after all updates of each frame the object is
---placed on the sphere around the target.
---@class BattleCameraControl : Behaviour
---@field bControlCameral boolean When false, no control reads input or moves.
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
---@field dLock boolean Settable and copied with the settings; zooming does not read it.
BattleCameraControl = {}

---Places the object on its orbit now.
function BattleCameraControl:ForceUpdate() end

function BattleCameraControl:ResetData() end

---Desktop entry points: a mouse drag (started with `isStart`) and the wheel.
---@param isStart boolean
function BattleCameraControl:RotationOnPC(isStart) end

function BattleCameraControl:DistanceChangedOnPC() end

---@param oldPos1 Vector2
---@param oldPos2 Vector2
---@param newPos1 Vector2
---@param newPos2 Vector2
---@return boolean
function BattleCameraControl.isEnlarge(oldPos1, oldPos2, newPos1, newPos2) end

---@param angle number
---@param min number
---@param max number
---@return number
function BattleCameraControl.ClampAngle(angle, min, max) end

---A component that can be switched on and off.
---@class Behaviour : Component
---@field enabled boolean
---@field isActiveAndEnabled boolean Enabled, and its object active in the hierarchy.
Behaviour = {}

---A cubic Bezier curve that keeps its polynomial coefficients until a point changes.
---@class Bezier
---@field p0 Vector3
---@field p1 Vector3
---@field p2 Vector3
---@field p3 Vector3
---@field ti number Kept with the curve; nothing reads it.
---@overload fun(start: Vector3, control1: Vector3, control2: Vector3, end: Vector3): Bezier
Bezier = {}

---The point at `t`, which is not clamped.
---@param t number
---@return Vector3
function Bezier:GetPointAtTime(t) end

---How the two controls beside a joint of a spline follow each other.
---@enum BezierControlPointMode
BezierControlPointMode = {
    Free = 0,
    Aligned = 1,
    Mirrored = 2,
}

---What the Bezier tracks share: the target they carry and where it stood before they first moved
---it, which stopping gives back.
---@class BezierTrackBase : TweenBase
---@field targetObj Transform?
BezierTrackBase = {}

---Points and tangents of quadratic and cubic Bezier curves; `t` is clamped to 0 to 1 except in the
---quadratic derivative.
---@class BezierUtility
BezierUtility = {}

---@overload fun(p0: Vector3, p1: Vector3, p2: Vector3, p3: Vector3, t: number): Vector3
---@param p0 Vector3
---@param p1 Vector3
---@param p2 Vector3
---@param t number
---@return Vector3
function BezierUtility.GetPoint(p0, p1, p2, t) end

---@overload fun(p0: Vector3, p1: Vector3, p2: Vector3, p3: Vector3, t: number): Vector3
---@param p0 Vector3
---@param p1 Vector3
---@param p2 Vector3
---@param t number
---@return Vector3
function BezierUtility.GetFirstDerivative(p0, p1, p2, t) end

---Follows an asset key: textures, sprites, materials or any other engine object.
---@class BindAssetListener : BindBaseListener
---@field key string
BindAssetListener = {}

---The six world directions of a transform.
---@enum BindAxis
BindAxis = {
    X = 0,
    NegX = 1,
    Y = 2,
    NegY = 3,
    Z = 4,
    NegZ = 5,
}

---The base of every listener component: it holds the data object it is bound to and tells its
---subclass when that changes, through `OnBind` and `OnUnbind`. With an `id` set on the template it
---always binds to the shared key data of that key instead of the data it is given. Destroying it
---unbinds it.
---@class BindBaseListener : Behaviour, IBindableListener
---@field id string When not empty, the key of the shared data that this listener binds to.
---@field curData BindableObject? The data object it is bound to, or none; the shared deleted object once the bound one was deleted or handed out again.
BindBaseListener = {}

---Follows a boolean key, inverted with `isInvert` (also the bind-time old value, which is then
---true).
---@class BindBoolListener : BindBaseListener
---@field key string
---@field isInvert boolean
BindBoolListener = {}

---Plays and stops, or resumes and pauses, the custom animation of its scene object by a bool.
---@class BindBoolToCustomAnimControl : BindBoolListener
---@field operate BindBoolToCustomAnimControl.Operation
BindBoolToCustomAnimControl = {}

---The values are those of stored templates.
---@enum BindBoolToCustomAnimControl.Operation
BindBoolToCustomAnimControl.Operation = {
    PlayAndStop = 0,
    ResumeAndPause = 1,
}

---Passes the value to a stored event, then invokes the true or the false event.
---@class BindBoolToEngineEvent : BindBoolListener
---@field onValueChanged StoredEvent Takes the value.
---@field onTrueEvent StoredEvent
---@field onFalseEvent StoredEvent
BindBoolToEngineEvent = {}

---Activates (true) or deactivates (false) its scene object.
---@class BindBoolToGameObjectActive : BindBoolListener
BindBoolToGameObjectActive = {}

---Makes the selectable control of its scene object interactable or not.
---@class BindBoolToSelectableInteractable : BindBoolListener
BindBoolToSelectableInteractable = {}

---Resumes (true) or pauses (false) the tween group of its scene object.
---@class BindBoolToTweenGroupPlaying : BindBoolListener
BindBoolToTweenGroupPlaying = {}

---Registers each direct child in the scene-object manager under a prefix and its name.
---@class BindChildsToGameObjectsComp : Behaviour
---@field keyPrefix string
BindChildsToGameObjectsComp = {}

---Follows a colour key. The old value at bind time is opaque white.
---@class BindColorListener : BindBaseListener
---@field key string
BindColorListener = {}

---Tints the interface graphic, and optionally a colour property of its material.
---@class BindColorToGraphicColor : BindColorListener
---@field toMaterialColor boolean
---@field materialColorKey string
BindColorToGraphicColor = {}

---Sets a colour property on the selected renderer materials.
---@class BindColorToRendererMaterialColor : BindColorListener
---@field matIndex integer
---@field matColorKey string
BindColorToRendererMaterialColor = {}

---How a computed rule compares the base value with its own.
---@enum BindCompare
BindCompare = {
    Great = 0,
    Less = 1,
    Equal = 2,
    NotEqual = 3,
}

---Writes a bool key from an int key of the same data: the first rule that holds for the base value
---gives the bool; when none holds the key keeps what it had.
---@class BindComputedBoolFromInt : BindBaseListener
---@field key string The bool key written.
---@field baseKey string The int key followed.
---@field m_ValueRules List<BindComputedBoolFromInt.ValueRule>
BindComputedBoolFromInt = {}

---@param value integer
function BindComputedBoolFromInt:Refresh(value) end

---@class BindComputedBoolFromInt.ValueRule
---@field desc string A note for designers.
---@field compare BindCompare
---@field compareValue integer
---@field targetValue boolean
---@overload fun(): BindComputedBoolFromInt.ValueRule
BindComputedBoolFromInt.ValueRule = {}

---Sends a data event when a bool key changes to a rule's value. Only changes after binding count.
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

---Sends a data event when an int key changes to a rule's value, optionally only from a given value.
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

---Sends a data event on every change of a text key.
---@class BindComputedEventFromStringChanged : BindBaseListener
---@field baseKey string
---@field eventKey string
BindComputedEventFromStringChanged = {}

---Writes a float key converted from a float key of the same data.
---@class BindComputedFloatFromFloat : BindBaseListener
---@field key string
---@field baseKey string
---@field operate BindComputedFloatFromFloat.Operation
---@field remapIn Vector2
---@field remapOut Vector2
---@field animCurve AnimationCurve
BindComputedFloatFromFloat = {}

---@param value number
---@return number
function BindComputedFloatFromFloat:Convert(value) end

---@param value number
function BindComputedFloatFromFloat:Refresh(value) end

---@enum BindComputedFloatFromFloat.Operation
BindComputedFloatFromFloat.Operation = {
    ---clamp(1 - b, 0, 1)
    OneMinus = 0,
    Negative = 1,
    ---The absolute value; stored templates use this spelling.
    Abstract = 2,
    ---From `remapIn` to `remapOut`, unclamped.
    Remap = 3,
    AnimationCurve = 4,
}

---Writes an int key from an int key of the same data, by the first rule that holds.
---@class BindComputedIntFromInt : BindBaseListener
---@field key string
---@field baseKey string
---@field m_ValueRules List<BindComputedIntFromInt.ValueRule>
BindComputedIntFromInt = {}

---@param value integer
function BindComputedIntFromInt:Refresh(value) end

---@class BindComputedIntFromInt.ValueRule
---@field desc string
---@field compare BindCompare
---@field compareValue integer
---@field targetValue integer
---@overload fun(): BindComputedIntFromInt.ValueRule
BindComputedIntFromInt.ValueRule = {}

---Copies one value of the argument of a deferred-bus event into a key of the bound data.
---@class BindComputedPropertyFromEventPlay : BindBaseListener
---@field key string Written in the bound data.
---@field eventKey string The deferred-bus event followed.
---@field argKey string Read from the event's argument.
---@field type BindComputedPropertyFromEventPlay.Type
BindComputedPropertyFromEventPlay = {}

---@enum BindComputedPropertyFromEventPlay.Type
BindComputedPropertyFromEventPlay.Type = {
    Bool = 0,
    Int = 1,
    Float = 2,
    String = 3,
}

---A component that carries one integer for scripts.
---@class BindDataToLua : Component
BindDataToLua = {}

---@return integer
function BindDataToLua:GetInt() end

---Writes whether it is enabled into a bool key of its target data.
---@class BindEnabledToBindableObjectBoolValue : BaseBindValueToBindableObject
---@field propName string
---@field invert boolean
BindEnabledToBindableObjectBoolValue = {}

---Invokes a stored event on each click of the button of its object.
---@class BindEngineEventOnButton : Behaviour
---@field onClickEvent StoredEvent
BindEngineEventOnButton = {}

---The same as `OnToggleValueChangeToEngineEvent`, under the names that other templates use.
---@class BindEngineEventOnToggle : Behaviour
---@field isOnEvent StoredEvent
---@field isOffEvent StoredEvent
BindEngineEventOnToggle = {}

---One raised event: its name and the data object on which it was first raised. Copied wherever it
---goes, so an event forwarded from a source keeps its first sender.
---@class BindEventData
---@field key string
---@field sender BindableObject?
---@overload fun(): BindEventData
BindEventData = {}

---@param key string
---@param sender BindableObject?
---@return BindEventData
function BindEventData.New(key, sender) end

---Follows one named event of the bound data and hands each arrival to `OnEventRaised`, with an
---optional cooldown in game time. No event is replayed at bind time.
---@class BindEventListener : BindBaseListener
---@field key string
---@field hasCooldown boolean
---@field cooldownTime number Seconds of game time.
---@field canTrigger boolean Whether an event arriving now would pass the cooldown: game time strictly past the next allowed time.
BindEventListener = {}

---Plays, stops, pauses, resumes or resets the custom animation of its scene object on each event; a
---play can send an event on the bound data when it completes.
---@class BindEventToControlCustomAnim : BindEventListener
---@field operate BindEventToControlCustomAnim.Operation
---@field playCompleteEvent string
---@field hasPlayCompleteEvent boolean
BindEventToControlCustomAnim = {}

---The values are those of stored templates.
---@enum BindEventToControlCustomAnim.Operation
BindEventToControlCustomAnim.Operation = {
    Play = 0,
    Stop = 1,
    Pause = 2,
    Resume = 3,
    Reset = 4,
}

---Invokes a stored event on each event.
---@class BindEventToEngineEvent : BindEventListener
---@field onEvent StoredEvent
BindEventToEngineEvent = {}

---On each event, makes an empty "BindInsRoot" under a parent (or one of its bind points) and loads
---a template into it; with `instancePropName` it keeps one root alive and writes it into the data,
---and with `lifeTime` each root goes after that many seconds.
---@class BindEventToInstantiate : BindEventListener
---@field prefabPath string
---@field prefabPathRuntimePropName string
---@field parentNode Transform?
---@field parentPropName string
---@field pointName string
---@field isCloneData boolean
---@field lifeTime number
---@field instancePropName string
---@field curPrefabPath string The path of the last template asked for, lower-cased.
BindEventToInstantiate = {}

---Copies a blend into the brain's default blend on each event.
---@class BindEventToLensorVirtualCameraBlend : BindEventListener
---@field targetBrain CameraBrain?
---@field blend CameraBlendDefinition
BindEventToLensorVirtualCameraBlend = {}

---Gives the virtual camera of its scene object the next camera priority on each event, so that it
---becomes the live one.
---@class BindEventToLensorVirtualCameraPriority : BindEventListener
BindEventToLensorVirtualCameraPriority = {}

---Writes booleans of the bound data on each event: its own name, then each item in order.
---@class BindEventToSetBoolValue : BindEventListener
---@field propName string
---@field operate BindEventToSetBoolValue.Operation
---@field m_Items List<BindEventToSetBoolValue.Item>
BindEventToSetBoolValue = {}

---@class BindEventToSetBoolValue.Item
---@field propName string
---@field operate BindEventToSetBoolValue.Operation
BindEventToSetBoolValue.Item = {}

---The values are those of stored templates.
---@enum BindEventToSetBoolValue.Operation
BindEventToSetBoolValue.Operation = {
    SetTrue = 0,
    SetFalse = 1,
    FlipFlop = 2,
}

---Writes or adds to integers of the bound data on each event: its own name, then each item.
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

---The values are those of stored templates.
---@enum BindEventToSetIntValue.Operation
BindEventToSetIntValue.Operation = {
    Add = 0,
    Set = 1,
}

---Sends one named event into the bound data, once only or with a cooldown if asked. It counts its
---sends, also those made while nothing is bound; `ResetTrigger` and disabling it forget the count
---and the cooldown.
---@class BindEventTrigger : BindBaseListener
---@field key string
---@field triggerOnce boolean
---@field hasCooldown boolean
---@field cooldownTime number Seconds of game time.
---@field canTrigger boolean Whether `Trigger` would send now.
BindEventTrigger = {}

---Sends the event when the rules allow it.
function BindEventTrigger:Trigger() end

function BindEventTrigger:ResetTrigger() end

---Plays, stops, pauses, resumes, resets or flips custom animation controllers on data events.
---@class BindEventsToControlCustomAnims : BindBaseListener
---@field m_Items List<BindEventsToControlCustomAnims.Item>
BindEventsToControlCustomAnims = {}

---@class BindEventsToControlCustomAnims.Item
---@field desc string
---@field eventKey string
---@field controller CustomAnimController?
---@field operation BindEventsToControlCustomAnims.Operation
---@field playCompleteEvent string Sent on the data when a play completes.
---@field rewindCompleteEvent string Sent when a flip's rewind completes.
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

---Makes a template instance under its own transform for each item whose data event arrives; a
---second event of the item replaces the first instance.
---@class BindEventsToInstantiate : BindBaseListener
---@field m_Items List<BindEventsToInstantiate.Item>
BindEventsToInstantiate = {}

---@class BindEventsToInstantiate.Item
---@field desc string
---@field eventKey string
---@field prefabPath string
---@field localPosition Vector3
---@field m_Instance GameObject? The root of the present instance.
---@field valid boolean
---@overload fun(): BindEventsToInstantiate.Item
BindEventsToInstantiate.Item = {}

---Plays interface sound effects on data events: every item of the event's key, in list order.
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

---Follows a float key.
---@class BindFloatListener : BindBaseListener
---@field key string
BindFloatListener = {}

---Sets a float property of the material that the interface graphic reports.
---@class BindFloatToGraphicMaterialValue : BindFloatListener
---@field valueName string Made into a property id when the graphic is first found.
BindFloatToGraphicMaterialValue = {}

---Sets a float property, or the alpha of a colour property, on the selected renderer materials,
---remapped and clamped from one range to another when asked.
---@class BindFloatToRendererMaterialValue : BindFloatListener
---@field valueName string
---@field remap boolean
---@field inMinMax Vector2
---@field outMinMax Vector2
---@field matIndex integer
---@field valueType BindFloatValueType
BindFloatToRendererMaterialValue = {}

---The clamped linear remap; with equal input bounds a step at the lower one.
---@param value number
---@return number
function BindFloatToRendererMaterialValue:Remap(value) end

---Scales its transform uniformly by the value.
---@class BindFloatToTransformScale : BindFloatListener
BindFloatToTransformScale = {}

---How a float reaches a renderer's materials. The values are those of stored templates.
---@enum BindFloatValueType
BindFloatValueType = {
    ---As a float property.
    Float = 0,
    ---As the alpha of a colour property.
    Alpha = 1,
}

---Passes the bound object's camera, or none, to a stored event.
---@class BindGameObjectCameraToEngineEvent : BindGameObjectListener
---@field onValueChanged StoredEvent Takes a camera.
BindGameObjectCameraToEngineEvent = {}

---Follows a scene-object key; a cleared or destroyed object arrives as none.
---@class BindGameObjectListener : BindBaseListener
---@field key string
BindGameObjectListener = {}

---Takes the bound scene object as its child, at a set local place unless it keeps its world place.
---@class BindGameObjectToAsChild : BindGameObjectListener
---@field localPosition Vector3
---@field localAngle Vector3 Euler degrees.
---@field worldPositionStays boolean
BindGameObjectToAsChild = {}

---Gives the canvas of its scene object the bound object's camera as its world camera.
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

---Follows the bound scene object, or one of its skeleton's bind points, every frame (or once per
---value with `updateOnce`), with an offset.
---@class BindGameObjectToTransform : BindGameObjectListener
---@field updateOnce boolean
---@field bindPoint string
---@field offset Vector3
---@field offsetUseSource boolean
---@field rotateUseSource boolean
---@field type BindTransformType
BindGameObjectToTransform = {}

---Passes the bound object's transform, or none, to a stored event.
---@class BindGameObjectTransformToEngineEvent : BindGameObjectListener
---@field onValueChanged StoredEvent Takes a transform.
BindGameObjectTransformToEngineEvent = {}

---Follows an integer key.
---@class BindIntListener : BindBaseListener
---@field key string
BindIntListener = {}

---Passes every value to a stored event.
---@class BindIntToEngineEvent : BindIntListener
---@field onValueChanged StoredEvent Takes the value.
BindIntToEngineEvent = {}

---Invokes the stored event of every item whose target is the value, and whose `from` is the old
---value when it asks for one.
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

---Activates its scene object for the listed values; otherwise deactivates it, or, without
---`defaultDeactive`, only for the values listed to deactivate.
---@class BindIntToGameObjectActive : BindIntListener
---@field activeValues List<integer>
---@field deactiveValues List<integer>
---@field defaultDeactive boolean
BindIntToGameObjectActive = {}

---Shows the scene objects of the item whose target is the value and hides those of the others.
---@class BindIntToGameObjectActives : BindIntListener
---@field items List<BindIntToGameObjectActives.Item>
---@field startValue integer Shown before the first frame unless a value came first.
BindIntToGameObjectActives = {}

---Deactivates the objects of every item with another target, then activates those of the last item
---with this one (earlier items of the same target keep their state).
---@param value integer
function BindIntToGameObjectActives:SetValue(value) end

---@class BindIntToGameObjectActives.Item
---@field desc string
---@field target integer
---@field gameObjects List<GameObject?>
BindIntToGameObjectActives.Item = {}

---Gives the interface graphic the material of the first item whose target is the value.
---@class BindIntToGraphicMaterial : BindIntListener
---@field items List<BindIntToGraphicMaterial.Item>
BindIntToGraphicMaterial = {}

---@class BindIntToGraphicMaterial.Item
---@field desc string
---@field target integer
---@field material Material?
BindIntToGraphicMaterial.Item = {}

---Puts the materials of the items whose target is the value into the renderer's material slots.
---@class BindIntToRendererMaterial : BindIntListener
---@field items List<BindIntToRendererMaterial.Item>
---@field changeSharedMaterial boolean
---@field startValue integer
BindIntToRendererMaterial = {}

---@param value integer
function BindIntToRendererMaterial:Apply(value) end

---@class BindIntToRendererMaterial.Item
---@field desc string
---@field target integer
---@field matIndex integer
---@field material Material?
BindIntToRendererMaterial.Item = {}

---Makes the item's virtual camera live with the item's blend, and sends the item's event on the
---bound data once the camera is live and no blend runs.
---@class BindIntToVirtualCameraActive : BindIntListener
---@field targetBrain CameraBrain?
---@field m_Items List<BindIntToVirtualCameraActive.Item>
---@field startValue integer
BindIntToVirtualCameraActive = {}

---@param value integer
function BindIntToVirtualCameraActive:SetActive(value) end

---@class BindIntToVirtualCameraActive.Item
---@field desc string
---@field value integer
---@field camera VirtualCameraBase?
---@field blend CameraBlendDefinition
---@field activeEvent string
BindIntToVirtualCameraActive.Item = {}

---Copies the blend of the first item with the value into the brain's default blend.
---@class BindIntToVirtualCameraBlend : BindIntListener
---@field targetBrain CameraBrain?
---@field m_Items List<BindIntToVirtualCameraBlend.Item>
BindIntToVirtualCameraBlend = {}

---@class BindIntToVirtualCameraBlend.Item
---@field value integer
---@field blend CameraBlendDefinition
BindIntToVirtualCameraBlend.Item = {}

---Sets the priority of the virtual camera on its scene object to the value.
---@class BindIntToVirtualCameraPriority : BindIntListener
BindIntToVirtualCameraPriority = {}

---Gives its canvas the main camera each time it is enabled.
---@class BindMainCamraToCanvas : Behaviour
BindMainCamraToCanvas = {}

---Sends the events that a template wires to it on the data of its provider.
---@class BindMouseEventToEvent : Behaviour
---@field dataProvider GameObject?
---@field mouseEnterEvent string
---@field mouseExitEvent string
---@field mouseDownEvent string
---@field mouseUpEvent string
BindMouseEventToEvent = {}

---@param eventKey string
function BindMouseEventToEvent:TriggerEvent(eventKey) end

---@param arg1 GameObject?
function BindMouseEventToEvent:OnMount(arg1) end

---@param arg1 GameObject?
function BindMouseEventToEvent:OnUnmount(arg1) end

---Puts a bound texture into a texture property of the interface graphic's material.
---@class BindObjectToGraphicMaterialTexture : BindAssetListener
---@field textureName string
BindObjectToGraphicMaterialTexture = {}

---Shows a bound texture in the raw image; anything else clears it.
---@class BindObjectToRawImageTexture : BindAssetListener
BindObjectToRawImageTexture = {}

---Puts a bound texture into a texture property of the selected renderer materials.
---@class BindObjectToRendererMaterialTexture : BindAssetListener
---@field matIndex integer
---@field textureName string
BindObjectToRendererMaterialTexture = {}

---Shows a bound sprite in the sprite renderer; anything else clears it.
---@class BindObjectToSpriteRenderer : BindAssetListener
BindObjectToSpriteRenderer = {}

---Plays its object's director with the track binding of the playable manager, from a data object of
---every registered scene object; a director set to play on awake plays on the component's first
---frame instead.
---@class BindPlayableDirectorPlay : Behaviour
BindPlayableDirectorPlay = {}

function BindPlayableDirectorPlay:Play() end

---Places its object at a scene object that its provider's data names, optionally at a bind point of
---a character.
---@class BindPositionFromGameObject : Behaviour
---@field dataProvider GameObject? Unset: its own object.
---@field gameObjectKey string
---@field pointName string
---@field bindPos boolean
---@field bindPosOffset Vector3
---@field bindAngle boolean
---@field bindAngleOffset Vector3
---@field bindOnce boolean Placed once before the first frame; cleared: every frame.
BindPositionFromGameObject = {}

function BindPositionFromGameObject:StopUpdateBind() end

function BindPositionFromGameObject:Refresh() end

---A press of the primary pointer button casts a ray from the camera that the data names; a hit
---writes the object hit into the data and sends an event on it.
---@class BindRaycastHitToEvent : Behaviour
---@field dataProvider GameObject? Unset: its own object.
---@field cameraName string The scene-object key of the camera in the data.
---@field hitTargetName string Where the object hit is written.
---@field maxDistance number
---@field layerMask integer
---@field mouseDownEvent string
BindRaycastHitToEvent = {}

---@param arg1 GameObject?
function BindRaycastHitToEvent:OnMount(arg1) end

---@param arg1 GameObject?
function BindRaycastHitToEvent:OnUnmount(arg1) end

---Keeps its rectangle the largest of an aspect ratio that fits its parent.
---@class BindRectTransformSizeToAspect : Behaviour
---@field aspect Vector2
BindRectTransformSizeToAspect = {}

function BindRectTransformSizeToAspect:Refresh() end

---Turns its object to face away from the main camera, turned further by an offset.
---@class BindRotationToCamera : Behaviour
---@field offsetAngle Vector3 Euler degrees.
BindRotationToCamera = {}

function BindRotationToCamera:Refresh() end

---Scales its object up on screens wider than an aspect ratio.
---@class BindScaleByScreenAspectRatio : Behaviour
---@field XRatio number
---@field YRatio number
BindScaleByScreenAspectRatio = {}

---Scales its object by the screen's size against a reference size when enabled.
---@class BindScaleByScreenSize : Behaviour
---@field sizeY number
---@field screenY number
---@field screenX number
BindScaleByScreenSize = {}

---Screen width / `screenX` x (`screenY` / screen height).
---@return number
function BindScaleByScreenSize:CalcScaleSize() end

---Shows a global shader texture in the raw image of its object, optionally cropped to its width.
---@class BindShaderGlobalTextureToRawImage : Behaviour
---@field texturePropName string
---@field autoScale boolean
BindShaderGlobalTextureToRawImage = {}

---Kept for scripts; it changes nothing that is shown.
function BindShaderGlobalTextureToRawImage:Rebind() end

function BindShaderGlobalTextureToRawImage:Refresh() end

---Follows a text key. A text that the data holds as none arrives as the empty string.
---@class BindStringListener : BindBaseListener
---@field key string
BindStringListener = {}

---The base of the listeners that load the asset a text key names and apply it to a component of
---their own object when the load completes. At most one load is pending: a new path, or an empty
---one, gives the pending load back first; an empty path keeps what is shown.
---@class BindStringToAssetListener : BindStringListener
---@field asyncLoad boolean Always set when a load starts: loads are asynchronous.
---@field isLoading boolean
BindStringToAssetListener = {}

---Sets a texture of the material its interface graphic reports.
---@class BindStringToGraphicMaterialTexture : BindStringToAssetListener
---@field textureName string
BindStringToGraphicMaterialTexture = {}

---Plays the timeline template named by the value, with a source scene object; a new value stops the
---one playing over `stopTime`, and destroying the component stops it at once.
---@class BindStringToPlayable : BindStringListener
---@field source GameObject?
---@field runtimeSourceProp string
---@field loop boolean
---@field syncLoad boolean
---@field stopTime number
---@field playId integer
BindStringToPlayable = {}

---Loads the object template named by the value and instantiates it under a parent; each new value
---replaces the instance and drops a load still running.
---@class BindStringToPrefabInstance : BindStringListener
---@field parentNode Transform?
---@field parentPropName string
---@field isCloneData boolean
---@field asyncLoad boolean Loading is always asynchronous; set whenever a load starts.
---@field localPosition Vector3
---@field localAngle Vector3
---@field localScale Vector3
---@field instance GameObject?
---@field isLoading boolean
BindStringToPrefabInstance = {}

---Destroys the present instance.
function BindStringToPrefabInstance:Delete() end

---Shows the loaded texture in its raw image.
---@class BindStringToRawImageTexture : BindStringToAssetListener
BindStringToRawImageTexture = {}

---Puts the loaded material into one slot of its renderer.
---@class BindStringToRendererMaterial : BindStringToAssetListener
---@field matIndex integer
BindStringToRendererMaterial = {}

---Sets a texture of its renderer's materials, optionally cross-fading from the old one.
---@class BindStringToRendererMaterialTexture : BindStringToAssetListener
---@field textureName string
---@field matIndex integer
---@field useBlend boolean
---@field blendInterval number Seconds.
BindStringToRendererMaterialTexture = {}

---Hides the materials of its renderer that a comma-separated list of names selects: the listed
---ones, or all but the listed ones.
---@class BindStringToRendererMaterialVisible : BindStringListener
---@field controlType BindStringToRendererMaterialVisible.ControlType
BindStringToRendererMaterialVisible = {}

---@enum BindStringToRendererMaterialVisible.ControlType
BindStringToRendererMaterialVisible.ControlType = {
    Visible = 0,
    Invisible = 1,
}

---Shows the global shader texture that a text key names in its raw image, followed every frame.
---@class BindStringToShaderTextureToRawImage : BindStringListener
---@field texturePropName string
---@field texture Texture?
BindStringToShaderTextureToRawImage = {}

---Sets a texture of one of its renderer's materials to the global shader texture that a text key
---names, whenever that texture changes.
---@class BindStringToShaderTextureToRenderer : BindStringListener
---@field materialTexturePropName string
---@field matIndex integer
BindStringToShaderTextureToRenderer = {}

---Writes the value, or its localised text, into the interface text of its scene object, optionally
---revealed by a typewriter that the data can hurry (`closeTypeWriterEvent`) and that reports the
---end of each line (`typeWriterOverEvent`). Lengths count UTF-16 units.
---@class BindStringToText : BindStringListener
---@field asStringKey boolean
---@field typeWriter boolean
---@field typeWriterSpeed number Seconds per character.
---@field typeWriterTimeProp string
---@field closeTypeWriterEvent string
---@field typeWriterWaitTime number
---@field typeWriterOverEvent string
---@field typeWriteState TypeWriteState
BindStringToText = {}

---The first count UTF-16 units of the line (a surrogate pair is never cut in half); empty for a
---count of 0 or less.
---@param count integer
---@return string
function BindStringToText:GetTypeString(count) end

---Hands the value to the interface kit's image as its resource id.
---@class BindStringToUIImageRes : BindStringListener
---@field isAtlas boolean
---@field isAsync boolean
---@field resetSize boolean
BindStringToUIImageRes = {}

---Scales one bind point of a character by the angle between two bone directions: an eyeball that
---grows as the head turns.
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

---Carries its object with the main camera, at an offset.
---@class BindTransformToCamera : Behaviour
---@field posOffset Vector3
---@field angleOffset Vector3 Euler degrees.
BindTransformToCamera = {}

function BindTransformToCamera:Refresh() end

---What `BindGameObjectToTransform` copies. The values are those of stored templates.
---@enum BindTransformType
BindTransformType = {
    PosAndRotation = 0,
    Pos = 1,
    Rotation = 2,
}

---Gives its canvas the interface camera, and again while the canvas has none.
---@class BindUICameraToCanvas : Behaviour
BindUICameraToCanvas = {}

---Shows a texture in the raw image of its object, cut to the region that the texture UV rect
---database stores for an id in its group.
---@class BindUVRectToRawImage : Behaviour
---@field key string The group of UV rectangles.
BindUVRectToRawImage = {}

---@param id string
---@param texture Texture?
function BindUVRectToRawImage:Set(id, texture) end

---Follows a 4-vector key.
---@class BindVectorListener : BindBaseListener
---@field key string
BindVectorListener = {}

---Draws a three-point line from its object to the world point of the value, bending through a
---middle point taken per axis between the two.
---@class BindVectorToLineRendererPositions : BindVectorListener
---@field midXLerpValue number
---@field midYLerpValue number
---@field midZLerpValue number
BindVectorToLineRendererPositions = {}

---Shows the part (x, y, width, height) of the raw image's texture.
---@class BindVectorToRawImageUVRect : BindVectorListener
BindVectorToRawImageUVRect = {}

---Moves an interface rectangle to the anchored position of the value.
---@class BindVectorToRectTransformAnchoredPosition : BindVectorListener
---@field is3D boolean
BindVectorToRectTransformAnchoredPosition = {}

---Places its transform at the value, or at its first position plus the value.
---@class BindVectorToTransformPosition : BindVectorListener
---@field isLocal boolean
---@field isOffset boolean
BindVectorToTransformPosition = {}

---Scales its transform to the value, or to its first scale plus the value.
---@class BindVectorToTransformScale : BindVectorListener
---@field isOffset boolean
BindVectorToTransformScale = {}

---Reports where a world point lands on the screen whenever that changes, for scripts and stored
---calls.
---@class BindWorldPositionToScreenPosition : Behaviour
---@field theCamera Camera? Unset: the main camera, taken before the first frame.
---@field pointType BindWorldPositionToScreenPosition.PointType
---@field bindPoint Transform?
---@field bindOffset Vector3 In `bindPoint`'s local space.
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

---The actions that a bindable value could drive; none are named yet.
---@enum BindableActionDefine
BindableActionDefine = {
}

---Hooks for value-driven actions on engine objects. None does anything yet, and nothing calls them;
---they keep the script surface that content may already name.
---@class BindableActionManager
BindableActionManager = {}

---@param target Object?
---@param action BindableActionDefine
---@param value number
function BindableActionManager.ActionFloat(target, action, value) end

---@param target Object?
---@param action BindableActionDefine
---@param value integer
function BindableActionManager.ActionInt(target, action, value) end

---@param target Object?
---@param action BindableActionDefine
---@param value string
function BindableActionManager.ActionString(target, action, value) end

---@param target Object?
---@param action BindableActionDefine
---@param value Object?
function BindableActionManager.ActionAsset(target, action, value) end

---@param target Object?
---@param action BindableActionDefine
---@param value Vector4
function BindableActionManager.ActionVector(target, action, value) end

---@param target Object?
---@param action BindableActionDefine
---@param value Color
function BindableActionManager.ActionColor(target, action, value) end

---Takes a colour, as the stored form has it.
---@param target Object?
---@param action BindableActionDefine
---@param value Color
function BindableActionManager.ActionGameObject(target, action, value) end

---Engine objects such as textures, materials or clips, kept alive while held.
---@class BindableAssetProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: Object?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableAssetProperty = {}

---@param arg1 string
---@param arg2 Object?
function BindableAssetProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return Object?
function BindableAssetProperty:Get(key) end

---@param key string
---@return boolean
function BindableAssetProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableAssetProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableAssetProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableAssetProperty:GetKeys() end

---@return List<string>
function BindableAssetProperty:GetValueKeys() end

---@return List<string>
function BindableAssetProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableAssetProperty:Clear() end

function BindableAssetProperty:ClearListener() end

---With makeChange, every key first hears (none, old value, key), while the store still holds all
---its values; then the values go.
---@param makeChange? boolean
function BindableAssetProperty:ClearValue(makeChange) end

---@class BindableBoolProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: boolean)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableBoolProperty = {}

---@param arg1 string
---@param arg2 boolean
function BindableBoolProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return boolean
function BindableBoolProperty:Get(key) end

---@param key string
---@return boolean
function BindableBoolProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableBoolProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableBoolProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableBoolProperty:GetKeys() end

---@return List<string>
function BindableBoolProperty:GetValueKeys() end

---@return List<string>
function BindableBoolProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableBoolProperty:Clear() end

function BindableBoolProperty:ClearListener() end

---Runs one notification without touching the values.
---@param key string
---@param newValue boolean
---@param oldValue boolean
function BindableBoolProperty:OnValueChange(key, newValue, oldValue) end

function BindableBoolProperty:ClearValue() end

---Colours, equal when every channel compares equal or is NaN in both.
---@class BindableColorProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: Color)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableColorProperty = {}

---@param arg1 string
---@param arg2 Color
function BindableColorProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return Color
function BindableColorProperty:Get(key) end

---@param key string
---@return boolean
function BindableColorProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableColorProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableColorProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableColorProperty:GetKeys() end

---@return List<string>
function BindableColorProperty:GetValueKeys() end

---@return List<string>
function BindableColorProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableColorProperty:Clear() end

function BindableColorProperty:ClearListener() end

---Runs one notification without touching the values.
---@param key string
---@param newValue Color
---@param oldValue Color
function BindableColorProperty:OnValueChange(key, newValue, oldValue) end

function BindableColorProperty:ClearValue() end

---Gives its scene object a data object when the object is made, and binds it to every listener
---below: its own, or with `id` set the shared key data of that key. Destroying the component
---unbinds the object and deletes the data, the shared key data included, for every user of it.
---@class BindableComponent : Behaviour
---@field id string When not empty, the key of the shared data to use.
---@field data BindableObject?
BindableComponent = {}

---Nested data objects.
---@class BindableDataProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: BindableObject?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableDataProperty = {}

---@param arg1 string
---@param arg2 BindableObject?
function BindableDataProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return BindableObject?
function BindableDataProperty:Get(key) end

---@param key string
---@return boolean
function BindableDataProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableDataProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableDataProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableDataProperty:GetKeys() end

---@return List<string>
function BindableDataProperty:GetValueKeys() end

---@return List<string>
function BindableDataProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableDataProperty:Clear() end

function BindableDataProperty:ClearListener() end

---With makeChange, every key first hears (none, old value, key), while the store still holds all
---its values; then the values go.
---@param makeChange? boolean
function BindableDataProperty:ClearValue(makeChange) end

---The named events of a data object: per key an ordered list of handlers, and one table-wide event
---that hears every trigger. A key stays listed once it had a handler, even when its list is empty
---again.
---@class BindableEvent : Object
---@field onEventTrigger Event<fun(arg1: BindEventData)> Hears every trigger, before the key's handlers.
BindableEvent = {}

---An empty key or a missing callback is ignored; a callback added twice is called twice.
---@param key string
---@param callback (fun(arg1: BindEventData))?
function BindableEvent:AddListener(key, callback) end

---Removes the first equal handler of the key.
---@param key string
---@param callback (fun(arg1: BindEventData))?
function BindableEvent:RemoveListener(key, callback) end

---The table-wide handlers in the order they subscribed, then the key's handlers, newest first.
---@param data BindEventData
function BindableEvent:Trigger(data) end

---Drops every keyed list; the table-wide handlers stay.
function BindableEvent:Clear() end

---@return List<string>
function BindableEvent:GetKeys() end

---The data event that a clip raises when it becomes active.
---@class BindableEventBehaviour : PlayableBehaviour
---@field key string
---@overload fun(): BindableEventBehaviour
BindableEventBehaviour = {}

---@class BindableEventClip : PlayableAsset
---@field template BindableEventBehaviour?
---@overload fun(): BindableEventClip
BindableEventClip = {}

---Raises a clip's data event when the clip becomes active. Each clip raises once while it stays
---active, also when it overlaps another; a clip entered again right after itself, with no other
---clip between, does not raise again.
---@class BindableEventMixerBehaviour : PlayableBehaviour
BindableEventMixerBehaviour = {}

---@class BindableEventTrack : TrackAsset
BindableEventTrack = {}

---Plays a float key of its own object's data along a curve between two values.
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

---32-bit floats, equal when they compare equal or are both NaN.
---@class BindableFloatProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: number)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableFloatProperty = {}

---@param arg1 string
---@param arg2 number
function BindableFloatProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return number
function BindableFloatProperty:Get(key) end

---@param key string
---@return boolean
function BindableFloatProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: number, arg2: number, arg3: string))?
function BindableFloatProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: number, arg2: number, arg3: string))?
function BindableFloatProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableFloatProperty:GetKeys() end

---@return List<string>
function BindableFloatProperty:GetValueKeys() end

---@return List<string>
function BindableFloatProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableFloatProperty:Clear() end

function BindableFloatProperty:ClearListener() end

---Runs one notification without touching the values.
---@param key string
---@param newValue number
---@param oldValue number
function BindableFloatProperty:OnValueChange(key, newValue, oldValue) end

function BindableFloatProperty:ClearValue() end

---Scene objects, held weakly: one destroyed meanwhile reads as none.
---@class BindableGameObjectProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: GameObject?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableGameObjectProperty = {}

---@param arg1 string
---@param arg2 GameObject?
function BindableGameObjectProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return GameObject?
function BindableGameObjectProperty:Get(key) end

---@param key string
---@return boolean
function BindableGameObjectProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableGameObjectProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableGameObjectProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableGameObjectProperty:GetKeys() end

---@return List<string>
function BindableGameObjectProperty:GetValueKeys() end

---@return List<string>
function BindableGameObjectProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableGameObjectProperty:Clear() end

function BindableGameObjectProperty:ClearListener() end

---With makeChange, every key first hears (none, old value, key), while the store still holds all
---its values; then the values go.
---@param makeChange? boolean
function BindableGameObjectProperty:ClearValue(makeChange) end

---Integers, equal when the same.
---@class BindableIntProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: integer)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableIntProperty = {}

---@param arg1 string
---@param arg2 integer
function BindableIntProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return integer
function BindableIntProperty:Get(key) end

---@param key string
---@return boolean
function BindableIntProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableIntProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableIntProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableIntProperty:GetKeys() end

---@return List<string>
function BindableIntProperty:GetValueKeys() end

---@return List<string>
function BindableIntProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableIntProperty:Clear() end

function BindableIntProperty:ClearListener() end

---Runs one notification without touching the values.
---@param key string
---@param newValue integer
---@param oldValue integer
function BindableIntProperty:OnValueChange(key, newValue, oldValue) end

function BindableIntProperty:ClearValue() end

---The observable data object through which scripts, services and binding components share state:
---values of nine kinds under text keys, named events, and sources that it reads through to and
---copies from. Objects are pooled and never freed while the program runs: `New` hands one out under
---a fresh id from a counter that only grows, `Delete` empties it, marks it with the id -1 and
---queues it for reuse. A deleted object stays a valid object that does nothing: every keyed
---operation on it is ignored and every getter answers the miss of its kind.
---@class BindableObject : Object
---@field allCount integer The number of live objects.
---@field allBindableObjects List<BindableObject?> Every live object, in the order they were handed out.
---@field valid boolean
---@field id integer The id; -1 means deleted.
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

---A live object: from the front of the pool, or new.
---@return BindableObject?
function BindableObject.New() end

---Empties every store, its listeners and store-wide handlers included, and the event table (its
---table-wide handlers stay), and drops every source.
function BindableObject:Clear() end

---Drops the values and sources only.
function BindableObject:ClearValue() end

---Empties the object, unlists it from the objects that list it as a source, marks it -1 and queues
---it in the pool.
function BindableObject:Delete() end

---Writes every value of other into this object through the setters, and adds other's sources.
---@param other BindableObject?
function BindableObject:Set(other) end

---Stored as (x, y, z, 0) and (x, y, 0, 0).
---@param key string
---@param value Vector3
function BindableObject:SetVector3(key, value) end

---@param key string
---@param value Vector2
function BindableObject:SetVector2(key, value) end

---@param key string
---@return Vector3
function BindableObject:GetVector3(key) end

---@param key string
---@return Vector2
function BindableObject:GetVector2(key) end

---@param key string
---@param callback (fun(arg1: BindEventData))?
function BindableObject:AddEventListener(key, callback) end

---@param key string
---@param callback (fun(arg1: BindEventData))?
function BindableObject:RemoveEventListener(key, callback) end

---Raises {evt, this object}; nothing for an empty name.
---@overload fun(self: BindableObject, data: BindEventData)
---@param evt string
function BindableObject:TriggerEvent(evt) end

---Nothing for a missing, deleted or listed source, this object itself, or a source that leads back
---to this object through its own sources.
---@param source BindableObject?
function BindableObject:AddSource(source) end

---@param source BindableObject?
function BindableObject:RemoveSource(source) end

---@param source BindableObject?
---@return boolean
function BindableObject:ContainsSource(source) end

---A new list of the sources, in the order they were added.
---@return List<BindableObject?>
function BindableObject:GetSources() end

---@param key string
---@param callback (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableObject:AddIntListener(key, callback) end

---@param key string
---@param callback (fun(arg1: integer, arg2: integer, arg3: string))?
function BindableObject:RemoveIntListener(key, callback) end

---@param key string
---@param value integer
function BindableObject:SetInt(key, value) end

---@param key string
---@return boolean
function BindableObject:HasInt(key) end

---@param key string
---@return integer
function BindableObject:GetInt(key) end

---@return List<string>
function BindableObject:GetIntKeys() end

---@param key string
---@param callback (fun(arg1: number, arg2: number, arg3: string))?
function BindableObject:AddFloatListener(key, callback) end

---@param key string
---@param callback (fun(arg1: number, arg2: number, arg3: string))?
function BindableObject:RemoveFloatListener(key, callback) end

---@param key string
---@param value number
function BindableObject:SetFloat(key, value) end

---@param key string
---@return boolean
function BindableObject:HasFloat(key) end

---@param key string
---@return number
function BindableObject:GetFloat(key) end

---@return List<string>
function BindableObject:GetFloatKeys() end

---@param key string
---@param callback (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableObject:AddBoolListener(key, callback) end

---@param key string
---@param callback (fun(arg1: boolean, arg2: boolean, arg3: string))?
function BindableObject:RemoveBoolListener(key, callback) end

---@param key string
---@param value boolean
function BindableObject:SetBool(key, value) end

---@param key string
---@return boolean
function BindableObject:HasBool(key) end

---@param key string
---@return boolean
function BindableObject:GetBool(key) end

---@return List<string>
function BindableObject:GetBoolKeys() end

---@param key string
---@param callback (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableObject:AddColorListener(key, callback) end

---@param key string
---@param callback (fun(arg1: Color, arg2: Color, arg3: string))?
function BindableObject:RemoveColorListener(key, callback) end

---@param key string
---@param value Color
function BindableObject:SetColor(key, value) end

---@param key string
---@return boolean
function BindableObject:HasColor(key) end

---@param key string
---@return Color
function BindableObject:GetColor(key) end

---@return List<string>
function BindableObject:GetColorKeys() end

---@param key string
---@param callback (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableObject:AddVectorListener(key, callback) end

---@param key string
---@param callback (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableObject:RemoveVectorListener(key, callback) end

---@param key string
---@param value Vector4
function BindableObject:SetVector(key, value) end

---@param key string
---@return boolean
function BindableObject:HasVector(key) end

---@param key string
---@return Vector4
function BindableObject:GetVector(key) end

---@return List<string>
function BindableObject:GetVectorKeys() end

---@param key string
---@param callback (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableObject:AddStringListener(key, callback) end

---@param key string
---@param callback (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableObject:RemoveStringListener(key, callback) end

---@param key string
---@param value string?
function BindableObject:SetString(key, value) end

---@param key string
---@return boolean
function BindableObject:HasString(key) end

---@param key string
---@return string?
function BindableObject:GetString(key) end

---@return List<string>
function BindableObject:GetStringKeys() end

---Also writes " +++++++++++++ " and the key to the engine's log.
---@param key string
---@param callback (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableObject:AddGameObjectListener(key, callback) end

---@param key string
---@param callback (fun(arg1: GameObject?, arg2: GameObject?, arg3: string))?
function BindableObject:RemoveGameObjectListener(key, callback) end

---@param key string
---@param value GameObject?
function BindableObject:SetGameObject(key, value) end

---@param key string
---@return boolean
function BindableObject:HasGameObject(key) end

---@param key string
---@return GameObject?
function BindableObject:GetGameObject(key) end

---@return List<string>
function BindableObject:GetGameObjectKeys() end

---@param key string
---@param callback (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableObject:AddAssetListener(key, callback) end

---@param key string
---@param callback (fun(arg1: Object?, arg2: Object?, arg3: string))?
function BindableObject:RemoveAssetListener(key, callback) end

---@param key string
---@param value Object?
function BindableObject:SetAsset(key, value) end

---@param key string
---@return boolean
function BindableObject:HasAsset(key) end

---@param key string
---@return Object?
function BindableObject:GetAsset(key) end

---@return List<string>
function BindableObject:GetAssetKeys() end

---@param key string
---@param callback (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableObject:AddDataListener(key, callback) end

---@param key string
---@param callback (fun(arg1: BindableObject?, arg2: BindableObject?, arg3: string))?
function BindableObject:RemoveDataListener(key, callback) end

---@param key string
---@param value BindableObject?
function BindableObject:SetData(key, value) end

---@param key string
---@return boolean
function BindableObject:HasData(key) end

---@param key string
---@return BindableObject?
function BindableObject:GetData(key) end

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

---The registries of shared data. Key data: data objects under text keys, made on first request,
---through which scripts and components meet. Scene-object data: the data bound to a scene object,
---which is pushed into every listener component on it and below it, inactive ones included. A scene
---object that is gone counts as missing, and its entry is dropped.
---@class BindableObjectManager
---@field allKeyDataKeys List<string>
---@field allGameObjectToDataKeys List<GameObject?>
BindableObjectManager = {}

---The key data, made on first request; none for an empty key.
---@param key string
---@return BindableObject?
function BindableObjectManager.GetKeyData(key) end

---Deletes the key data and forgets the key.
---@param key string
function BindableObjectManager.DeleteKeyData(key) end

---The first key under which data is registered; empty when none, or when data is deleted.
---@param data BindableObject?
---@return string
function BindableObjectManager.QueryKeyByData(data) end

---Unbinds the listeners from the scene object's previous data, binds them to data and records it;
---nothing when data is already the scene object's data.
---@param gameObject GameObject?
---@param data BindableObject?
function BindableObjectManager.BindDataToGameObject(gameObject, data) end

---@param gameObject GameObject?
function BindableObjectManager.UnbindDataToGameObject(gameObject) end

---Rebinds the listeners of a part to data without recording anything.
---@param part GameObject?
---@param data BindableObject?
function BindableObjectManager.BindDataToPartGameObject(part, data) end

---@param part GameObject?
function BindableObjectManager.UnbindDataToPartGameObject(part) end

---For a scene object without data: unbinds every listener, then binds each to none, which brings
---those with a key back to their key data.
---@param gameObject GameObject?
function BindableObjectManager.RefreshBindable(gameObject) end

---@param gameObject GameObject?
---@return BindableObject?
function BindableObjectManager.GetData(gameObject) end

---The data of the scene object or of its nearest parent that has some.
---@param gameObject GameObject?
---@return BindableObject?
function BindableObjectManager.GetDataInParent(gameObject) end

---The data of the scene object or of its first descendant with data, depth first.
---@param gameObject GameObject?
---@return BindableObject?
function BindableObjectManager.GetDataInChildren(gameObject) end

---@param data BindableObject?
---@return GameObject?
function BindableObjectManager.QueryGameObjectByData(data) end

---Writes one constant under a key of its provider's data every frame, so that a value written there
---by anyone else lasts one frame.
---@class BindableObjectValueBind : Behaviour
---@field dataProvider GameObject? Unset: its own object.
---@field key string
BindableObjectValueBind = {}

---Writes the value once, when the data is found.
function BindableObjectValueBind:Bind() end

---@class BindableObjectVectorBind : BindableObjectValueBind
---@field value Vector4
BindableObjectVectorBind = {}

---A designer-edited list of typed key and value pairs that fills a data object. Components embed
---one; `BindableProfileAsset` shares one between templates. Profiles hold no colours and no nested
---data.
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

---Writes the entries with the setters of their kinds: integers, texts, floats, booleans, 4-vectors,
---assets, scene objects, each list in order.
---@param data BindableObject?
function BindableProfile:Apply(data) end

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

---A data asset holding one profile, so that many templates can share it.
---@class BindableProfileAsset : DataAsset
BindableProfileAsset = {}

---@param data BindableObject?
function BindableProfileAsset:Apply(data) end

---A clip's value, written under its track's key while the clip has weight.
---@class BindableSetBoolBehaviour : PlayableBehaviour
---@field value boolean
---@overload fun(): BindableSetBoolBehaviour
BindableSetBoolBehaviour = {}

---The clip assets: each clip's behaviour is a copy of the asset's template.
---@class BindableSetBoolClip : PlayableAsset
---@field template BindableSetBoolBehaviour?
---@overload fun(): BindableSetBoolClip
BindableSetBoolClip = {}

---Writes the first weighted clip's value.
---@class BindableSetBoolMixerBehaviour : BindableValueMixerBase
BindableSetBoolMixerBehaviour = {}

---Tracks that write into the data of their bound scene object.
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

---Writes the clips' values blended by their weights, 0 between clips.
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

---The sources of a data object, in the order they were added. The owner's lookups go on to them
---when it lacks a key; every value change in a source is written into the owner through its own
---setters, and every event raised on a source is raised again on the owner with its first sender.
---Adding replays the source's values to the owner's listeners without storing them.
---@class BindableSourceProperty : Object
---@field items List<BindableObject?> A new list of the sources, in order.
BindableSourceProperty = {}

---@param source BindableObject?
---@return boolean
function BindableSourceProperty:Contains(source) end

---Texts, equal when they are the same text object (see `SharedText`).
---@class BindableStringProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: string?)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableStringProperty = {}

---@param arg1 string
---@param arg2 string?
function BindableStringProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return string?
function BindableStringProperty:Get(key) end

---@param key string
---@return boolean
function BindableStringProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableStringProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: string?, arg2: string?, arg3: string))?
function BindableStringProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableStringProperty:GetKeys() end

---@return List<string>
function BindableStringProperty:GetValueKeys() end

---@return List<string>
function BindableStringProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableStringProperty:Clear() end

function BindableStringProperty:ClearListener() end

---With makeChange, every key first hears (none, old value, key), while the store still holds all
---its values; then the values go.
---@param makeChange? boolean
function BindableStringProperty:ClearValue(makeChange) end

---Binds the bindable value and event tracks to the play's scene objects.
---@class BindableTimelineExtension
BindableTimelineExtension = {}

function BindableTimelineExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function BindableTimelineExtension.OnBindableSetFloatTrack(track, director, data, source) end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function BindableTimelineExtension.OnBindableSetBoolTrack(track, director, data, source) end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function BindableTimelineExtension.OnBindableSetIntTrack(track, director, data, source) end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function BindableTimelineExtension.OnBindableEventTrack(track, director, data, source) end

---The value mixers share their binding to the data attached to the bound scene object, found on the
---first frame that has it.
---@class BindableValueMixerBase : PlayableBehaviour
---@field key string
BindableValueMixerBase = {}

---4-vectors, equal when every component compares equal (a NaN component never does).
---@class BindableVectorProperty : Object
---@field onPropertyChanged Event<fun(arg1: string, arg2: Vector4)>
---@field isValueEmpty boolean
---@field isListenerEmpty boolean
---@field isEmpty boolean
BindableVectorProperty = {}

---@param arg1 string
---@param arg2 Vector4
function BindableVectorProperty:Set(arg1, arg2) end

---Whether the key holds a value; value receives it, or the default of the type.
---@param key string
---@return boolean
---@return Vector4
function BindableVectorProperty:Get(key) end

---@param key string
---@return boolean
function BindableVectorProperty:Has(key) end

---A missing callback or an empty key is ignored.
---@param key string
---@param callback (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableVectorProperty:AddListener(key, callback) end

---Removes the first equal listener of the key.
---@param key string
---@param callback (fun(arg1: Vector4, arg2: Vector4, arg3: string))?
function BindableVectorProperty:RemoveListener(key, callback) end

---The keys with a value, then those with listeners only, each once.
---@return List<string>
function BindableVectorProperty:GetKeys() end

---@return List<string>
function BindableVectorProperty:GetValueKeys() end

---@return List<string>
function BindableVectorProperty:GetListenerKeys() end

---Back to the state of a new store: values, listeners and store-wide handlers go, silently.
function BindableVectorProperty:Clear() end

function BindableVectorProperty:ClearListener() end

---Runs one notification without touching the values.
---@param key string
---@param newValue Vector4
---@param oldValue Vector4
function BindableVectorProperty:OnValueChange(key, newValue, oldValue) end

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

---Up to four bones that move a vertex, and how much each does.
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

---An axis-aligned box by its centre and half-size: the extent of meshes, renderers and colliders.
---@class Bounds
---@field center Vector3
---@field extents Vector3 Half the size; never negative for a box built through the methods.
---@field size Vector3
---@field min Vector3
---@field max Vector3
---@overload fun(): Bounds
---@overload fun(center: Vector3, size: Vector3): Bounds
Bounds = {}

---@param b Bounds
---@param point Vector3
---@return boolean
function Bounds.Contains(b, point) end

---@param a Bounds
---@param b Bounds
---@return boolean
function Bounds.Intersects(a, b) end

---@param b Bounds
---@param point Vector3
---@return Vector3
function Bounds.ClosestPoint(b, point) end

---@param b Bounds
---@param point Vector3
---@return number
function Bounds.SqrDistance(b, point) end

---@param a Bounds
---@param b Bounds
---@return boolean
function Bounds.__eq(a, b) end

---@param b Bounds
---@return string
function Bounds.__tostring(b) end

---@param point Vector3
---@return boolean
function Bounds:Contains(point) end

---@param b Bounds
---@return boolean
function Bounds:Intersects(b) end

---@param point Vector3
---@return Vector3
function Bounds:ClosestPoint(point) end

---@param point Vector3
---@return number
function Bounds:SqrDistance(point) end

---A box around `center`, `size` across, in the transform's space.
---@class BoxCollider : Collider
---@field center Vector3
---@field size Vector3
BoxCollider = {}

---@class BoxCollider2D : Collider2D
---@field size Vector2
BoxCollider2D = {}

---A four-button pad: while one of its buttons is long-pressed it holds its axis at -1 or +1.
---@class BtnJoystick : ControlBase
---@field axesToUse AxisOption
---@field buttonLeft RectTransform?
---@field buttonRight RectTransform?
---@field buttonTop RectTransform?
---@field buttonBottom RectTransform?
BtnJoystick = {}

---Fetches the login bulletin, a ZIP package published per product, locale and channel on the
---dynamic-configuration domain, into the game cache folder, unpacks the channel's JSON entry beside
---it, and tells the scripts through `onMsgFromBulletin` whether fresh content arrived ("true") or
---the cached copy was used or nothing could be fetched ("false").
---@class BulletinManager : Component
---@field onMsgFromBulletin Event<fun(arg1: string)>
---@field CurDomainDyn string With its scheme.
---@field ProductCode string
---@field BulletinVersion string
---@field CurLocale string
---@field ChannelCode string The configuration manager's channel code when first asked, unless set before.
---@field LocalPath string
BulletinManager = {}

function BulletinManager.Initialize() end

function BulletinManager.Deinitialize() end

---Forced: deletes the cached package and downloads.
---@param forceUpdate boolean
---@param skipLocal boolean
function BulletinManager.UpdateActivity(forceUpdate, skipLocal) end

function BulletinManager.UpdateActivitylist() end

function BulletinManager.MountPath() end

function BulletinManager:UpdateBulletinZip() end

---Starts the download on this component.
---@return RoutineHandle
function BulletinManager:DoDownloadActivitylistZip() end

function BulletinManager:OnDownLoadActivityListSuccess() end

---@param errorInfo string
function BulletinManager:OnDownLoadActivityListFailed(errorInfo) end

---Owns the three content bundles of Lua code and configuration, turns module names into asset
---paths, looks module bytes up across the hot-reload, test, debug and bundle sources in a fixed
---order, gives text and data assets of the Lua bundles to other subsystems, and switches the
---content-delivery server when bundle downloads fail, telling the user once.
---@class BundleManager
---@field luaBundleSuccess boolean True once the basic bundle's load has completed; the start-up waits for it.
BundleManager = {}

function BundleManager.Initialize() end

function BundleManager.Deinitialize() end

---@param callback (fun(arg1: Object?))?
function BundleManager.LoadLuaBasicBundle(callback) end

---@param callback (fun(arg1: Object?))?
function BundleManager.LoadLuaMainBundle(callback) end

---@param callback (fun(arg1: Object?))?
function BundleManager.PreLoadLuaMainBundle(callback) end

---@param callback (fun(arg1: Object?))?
function BundleManager.LoadConfigBundle(callback) end

function BundleManager.PreLoadConfigBundle() end

---A module's bytes from the first source that has them, or none.
---@param filename string
---@return string?
function BundleManager.GetLuaCodeByte(filename) end

---The same as text; `assetPath` is the built path when the code came from a bundle.
---@param filename string
---@return string
---@return string
function BundleManager.GetLuaCode(filename) end

---@param path string
---@return TextAsset?
function BundleManager.GetTextAsset(path) end

---A configuration chunk's bytes, or none.
---@param name string
---@return string?
function BundleManager.GetConfigByte(name) end

---A push button: a click with the primary button, or a submit while selected, raises `onClick` when
---the button is active and interactable.
---@class Button : Selectable, IPointerClickHandler, ISubmitHandler
---@field onClick Event<fun()> Raised by each accepted click.
Button = {}

---@param eventData PointerEventData?
function Button:OnPointerClick(eventData) end

---@param eventData BaseEventData?
function Button:OnSubmit(eventData) end

---Raw bytes from a bundle (".bytes" files): a text asset that makes no claim to be text.
---@class BytesAsset : TextAsset
---@overload fun(arg1: string): BytesAsset
BytesAsset = {}

---When the opening film plays.
---@enum CGType
CGType = {
    Unshow = 0,
    BeforeBuiltin = 1,
    PatchUpdate = 2,
}

---A cached row: an id, the product and version, and where it stands with the server.
---@class CacheDataRow : SimpleDataTableRow
---@field rowId string?
---@field productTag string?
---@field version string?
---@field status integer 0 when absent or no number.
CacheDataRow = {}

---Sets the common cells, then the table's own in column order.
---@param rowId string
---@param item DataItemBase?
---@param status CacheDataStatus
function CacheDataRow:FromDataItem(rowId, item, status) end

---A new item of the row's kind with the product, the version and the row's own cells.
---@return DataItemBase?
function CacheDataRow:ToDataItem() end

---Where a cached row stands with the server.
---@enum CacheDataStatus
CacheDataStatus = {
    Unknown = 0,
    WaitingForUpload = 1,
    Uploaded = 2,
}

---A cache table: common columns, then the table's own; its file follows the collected version, and
---every save also writes a copy with the escapes resolved, for people.
---@class CacheDataTable : GenericSimpleDataTable
---@field hasReportableData boolean Some row is not yet uploaded.
---@field ReadableFile string The readable copy beside the file: "_readable" before the extension.
CacheDataTable = {}

---Adds the item as a row waiting for upload, unless the table refuses it.
---@param item DataItemBase?
---@return boolean
function CacheDataTable:InsertData(item) end

---@param item DataItemBase?
---@return boolean
function CacheDataTable:CheckRowData(item) end

---Sets each (column title, text) pair on the row, in order.
---@param row SimpleDataTableRow?
---@param pairs List<{ Item1: string, Item2: string }>
---@return boolean
function CacheDataTable:UpdateData(row, pairs) end

---The collector's cache: the versions seen, the screenshots taken and the texts on them, with their
---upload status. Scripts get it whole, tables and rows included, as `cacheDB`.
---@class CacheDatabase : Object
---@field database SimpleDatabase?
---@field versionTable VersionDataTable?
---@field imageTable ImageDataTable?
---@field textTable TextDataTable?
---@field hasReportableData boolean
---@overload fun(): CacheDatabase
CacheDatabase = {}

function CacheDatabase:LoadAll() end

---@param dirtyOnly boolean
function CacheDatabase:SaveAll(dirtyOnly) end

---A new version is added; one seen before gets the item's last access time.
---@param item VersionDataItem?
function CacheDatabase:AddOrUpdateVersion(item) end

---Stores the screenshot, then its texts; nothing when the screenshot is refused.
---@param textItems List<TextDataItem?>
---@param image ImageDataItem?
---@return boolean
function CacheDatabase:AddTextToCacheDB(textItems, image) end

---The first waiting screenshot and its waiting texts.
---@return { Item1: boolean, Item2: ImageDataTableRow?, Item3: List<TextDataTableRow?> }
function CacheDatabase:GetReportableData() end

---Uploaded screenshots that still have waiting texts, with those texts.
---@return List<{ Item1: ImageDataTableRow?, Item2: List<TextDataTableRow?> }>
function CacheDatabase:GetTextDataToBeFixed() end

---@param image ImageDataTableRow?
---@return List<TextDataTableRow?>
function CacheDatabase:GetAssociatedTextItems(image) end

---@param item TextDataItem?
---@return ImageDataTableRow?
function CacheDatabase:GetPreviewImage(item) end

---The disk cache of downloaded bundles, keyed by bundle name and hash, so that a version once
---downloaded opens again without the network. It lives in a folder of the persistent data folder:
---one folder per bundle, one file per hash ("<root>/assets%2Fgame%2Fluabasic.bundle/ <32 hex
---digits>"). Every file is written under a temporary name and then renamed, so a cached version is
---always whole.
---@class Caching
---@field cacheRoot string The cache's folder; empty until set, and then nothing is cached.
Caching = {}

---@param bundleName string
---@param hash Hash128
---@return boolean
function Caching.IsVersionCached(bundleName, hash) end

---@param bundleName string
---@param hash Hash128
---@param bytes string
function Caching.Store(bundleName, hash, bytes) end

---Moves a downloaded file into the cache (copying it when it lies on another file system).
---@param bundleName string
---@param hash Hash128
---@param file string
function Caching.StoreFile(bundleName, hash, file) end

---The cached file of a version, or "" when it is not cached.
---@param bundleName string
---@param hash Hash128
---@return string
function Caching.GetCachedPath(bundleName, hash) end

---Opens a cached version in place; logs and gives null when it is missing or bad.
---@param bundleName string
---@param hash Hash128
---@return AssetBundle?
function Caching.LoadFromCache(bundleName, hash) end

---The cached versions of a bundle, in hash order.
---@param bundleName string
---@return List<Hash128>
function Caching.GetCachedVersions(bundleName) end

---@param bundleName string
---@param hash Hash128
---@return boolean
function Caching.ClearCachedVersion(bundleName, hash) end

---@param bundleName string
---@return boolean
function Caching.ClearAllCachedVersions(bundleName) end

---Removes every cached version of the bundle but `hash`.
---@param bundleName string
---@param hash Hash128
---@return boolean
function Caching.ClearOtherCachedVersions(bundleName, hash) end

---Removes everything cached; the folder itself stays.
---@return boolean
function Caching.ClearCache() end

---A view of the scene: where it looks from, how it projects, what it clears to and which layers it
---sees. Cameras render each frame in the order of their depth, into their target texture or the
---screen; `Render` draws one on demand.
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
---@field layerCullDistances List<number> Per-layer far distances; 0 keeps the far plane.
---@field fieldOfView number
---@field orthographic boolean
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@field rect Rect The viewport in 0..1 of the target.
---@field pixelRect Rect The viewport in pixels of the target.
---@field pixelWidth integer
---@field pixelHeight integer
---@field scaledPixelWidth integer The target's size: the target texture's, or the screen's.
---@field scaledPixelHeight integer
---@field aspect number
---@field targetTexture RenderTexture?
---@field worldToCameraMatrix Matrix4x4
---@field cameraToWorldMatrix Matrix4x4
---@field projectionMatrix Matrix4x4
---@field main Camera? The first enabled camera tagged "MainCamera"; null when there is none.
---@field current Camera? The camera being drawn, during its drawing; null otherwise.
---@field allCameras List<Camera?> Enabled cameras, in the order they were enabled.
---@field allCamerasCount integer
---@field onPreCull Event<fun(arg1: Camera?)>
---@field onPreRender Event<fun(arg1: Camera?)>
---@field onPostRender Event<fun(arg1: Camera?)>
Camera = {}

function Camera:ResetAspect() end

function Camera:ResetWorldToCameraMatrix() end

function Camera:ResetProjectionMatrix() end

---@param position Vector3
---@return Vector3
function Camera:WorldToScreenPoint(position) end

---@param position Vector3
---@return Vector3
function Camera:WorldToViewportPoint(position) end

---@param position Vector3
---@return Vector3
function Camera:ViewportToWorldPoint(position) end

---@param position Vector3
---@return Vector3
function Camera:ScreenToWorldPoint(position) end

---@param position Vector3
---@return Vector3
function Camera:ScreenToViewportPoint(position) end

---@param position Vector3
---@return Vector3
function Camera:ViewportToScreenPoint(position) end

---@param position Vector3
---@return Ray
function Camera:ScreenPointToRay(position) end

---@param position Vector3
---@return Ray
function Camera:ViewportPointToRay(position) end

---The four corners of the view at `z` from the camera, in camera space, for the viewport rectangle
---given: bottom left, top left, top right, bottom right.
---@param viewport Rect
---@param z number
---@return List<Vector3>
function Camera:CalculateFrustumCorners(viewport, z) end

---Draws this camera now, into its target.
function Camera:Render() end

---The vertical field of view, in degrees.
---@param end number
---@param duration number
---@return Tweener?
function Camera:DOFieldOfView(end, duration) end

---`maskIndex` 0 and above shows that layer, with the default layer or with `maskIndex2` (-1: none);
----2 shows none; any other negative value is the mask itself (-1: all).
---@param maskIndex integer
---@param renderDefaultLayer boolean
---@param maskIndex2 integer
function Camera:SetCameraCullingMask(maskIndex, renderDefaultLayer, maskIndex2) end

---Sets or clears one layer of the mask.
---@param maskIndex integer
---@param isOpen boolean
function Camera:SingleMaskSwitch(maskIndex, isOpen) end

---A blend as designers set it: its style, its length in seconds and, for the custom style, the
---curve from time 0..1 to the new camera's weight 0..1. Copied whole wherever it is used.
---@class CameraBlendDefinition
---@field style CameraBlendStyle
---@field time number
---@field customCurve AnimationCurve
---@field blendTime number Seconds that the blend takes: 0 for a cut, for a negative or non-finite time, and for a custom style without a curve.
---@overload fun(): CameraBlendDefinition
---@overload fun(style: CameraBlendStyle, time: number): CameraBlendDefinition
CameraBlendDefinition = {}

---The new camera's weight at `t` (0..1) of the blend's length, clamped to 0..1.
---@param t number
---@return number
function CameraBlendDefinition:Weight(t) end

---A rig's blend, read by the camera manager from a rig root, and given to a brain's default blend
---when the component is enabled.
---@class CameraBlendDefinitionComp : Behaviour
---@field targetBrain CameraBrain?
---@field blend CameraBlendDefinition
CameraBlendDefinitionComp = {}

---@return CameraBrain?
function CameraBlendDefinitionComp:GetBrain() end

function CameraBlendDefinitionComp:Trigger() end

---How a blend from one camera to the next moves: style 0 is a cut.
---@enum CameraBlendStyle
CameraBlendStyle = {
    Cut = 0,
    ---Slow at both ends.
    EaseInOut = 1,
    ---Slow out of the old camera, straight into the new one.
    EaseIn = 2,
    ---Straight out of the old camera, slow into the new one.
    EaseOut = 3,
    ---Starts slowly and speeds up into the new camera.
    HardIn = 4,
    ---Leaves quickly and slows down into the new camera.
    HardOut = 5,
    Linear = 6,
    ---Along `customCurve`.
    Custom = 7,
}

---Shows virtual cameras on the engine camera of its own object. Each frame, in the frame's
---camera-brain stage (after directors and animators, before late updates), it picks the live
---virtual camera of highest priority, blends to it with `defaultBlend` when that changes, and
---writes the result to the camera: its transform, field of view, orthographic size and clip planes.
---A timeline may override the choice for as long as it plays (`SetCameraOverride`).
---@class CameraBrain : Behaviour
---@field defaultBlend CameraBlendDefinition The blend used whenever the live camera changes; scripts and content may rewrite it.
---@field OutputCamera Camera? The engine camera on the same object; null when there is none.
---@field ActiveVirtualCamera VirtualCameraBase? The camera shown now, or blended to; null before any was live.
---@field IsBlending boolean Whether two cameras share the view now: a blend is under way, or a timeline mixes two.
---@field CurrentCameraState CameraState What was written to the camera at the last update.
---@field ActiveBlendFrom VirtualCameraBase? The running blend: the camera blended from (null when it is a frozen view), the weight of the active camera, the blend's length and the time spent in it.
---@field ActiveBlendWeight number
---@field ActiveBlendDuration number
---@field ActiveBlendTime number
CameraBrain = {}

---Whether this brain shows the camera: as the active one, as the one blended from, as one of a
---timeline's pair, or through a live mixing camera that manages it.
---@param camera VirtualCameraBase?
---@return boolean
function CameraBrain:IsLive(camera) end

---Shows `cameraA` blended towards `cameraB` by `weightB` (0..1) instead of the brain's own choice,
---until released.
---@param overrideId integer
---@param cameraA VirtualCameraBase?
---@param cameraB VirtualCameraBase?
---@param weightB number
---@return integer
function CameraBrain:SetCameraOverride(overrideId, cameraA, cameraB, weightB) end

---@param overrideId integer
function CameraBrain:ReleaseCameraOverride(overrideId) end

---One update by `deltaTime` seconds; the camera-brain stage calls it with the frame's game time.
---@param deltaTime number
function CameraBrain:ManualUpdate(deltaTime) end

---Whether any enabled brain shows the camera.
---@param camera VirtualCameraBase?
---@return boolean
function CameraBrain.IsLiveInAnyBrain(camera) end

---Enabled brains, in the order they were enabled.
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

---The manager of the scene's camera rigs. Scripts and camera clips enable a rig (a template with
---virtual cameras) in a numbered group with a world pose; the manager loads or reuses it, gives its
---cameras the next priority so that the brain blends to it, raises a start callback on the blend's
---first frame and a stop callback when the rig's blend time has run out, and then makes it the
---group's current rig, deactivating the previous one.
---@class CameraManager : Behaviour
---@field current CameraManager? The instance: a new scene object "CameraManager" when there is none.
---@field vcamBrain CameraBrain? The brain of `m_Camera`, else of the main camera; its default blend is remembered when first found.
---@field enabledVcamBrain CameraBrain? The brain of the first enabled camera that carries one; null when none does.
---@field cameraStacks List<Camera?>
---@field prefabLoadRequests List<CameraManager.PrefabLoadRequest?>
---@field prefabInstances List<CameraManager.PrefabInstance?>
CameraManager = {}

---@return GameObject?
function CameraManager.GetCamera() end

---@param camera Camera?
function CameraManager.SetCamera(camera) end

---@return Camera?
function CameraManager.GetCurEnableMainCamera() end

function CameraManager.ClearAll() end

---@param group integer
function CameraManager.Clear(group) end

---@param key string
---@param prefab GameObject?
function CameraManager.SetPrefab(key, prefab) end

---@param camera Camera?
---@param screenPosition Vector2
---@return GameObject?
function CameraManager.SimpleRaycast(camera, screenPosition) end

---@param group integer
---@param path string
---@param position Vector3
---@param angle Vector3
---@return integer
function CameraManager.EnablePrefabCamera(group, path, position, angle) end

---@param group integer
---@param path string
---@param position Vector3
---@param angle Vector3
---@return integer
function CameraManager.EnablePrefabCameraSync(group, path, position, angle) end

---@param group integer
function CameraManager.DisablePrefabCurrent(group) end

---@param group integer
---@return integer
function CameraManager.GetPrefabGroupCurInstance(group) end

---@param id integer
---@return GameObject?
function CameraManager.GetPrefabCameraGameObject(id) end

---@param id integer
---@return BindableObject?
function CameraManager.GetPrefabCameraData(id) end

---@param id integer
---@param callback (fun(arg1: integer))?
function CameraManager.SetPrefabStartCallback(id, callback) end

---@param id integer
---@param callback (fun(arg1: integer))?
function CameraManager.SetPrefabStopCallback(id, callback) end

---@param id integer
---@return boolean
function CameraManager.QueryPrefabCameraIsLoading(id) end

---@param camera Camera?
---@param parentCamera Camera?
---@param enable boolean
function CameraManager.SetOverlayCameraEnable(camera, parentCamera, enable) end

---@param camera Camera?
---@return CameraPipelineData?
function CameraManager.GetCameraData(camera) end

---@param path string
---@param camera GameObject?
---@param target GameObject?
function CameraManager.EnableControl(path, camera, target) end

---@param path string
---@param camera GameObject?
---@param target GameObject?
function CameraManager.EnableControlSync(path, camera, target) end

---@param camera Camera?
function CameraManager.AddCameraStack(camera) end

---@param camera Camera?
function CameraManager.AddCameraStackToBottom(camera) end

---@param camera Camera?
function CameraManager.RemoveCameraStack(camera) end

---@return Camera?
function CameraManager.GetEnableCameraStack() end

---@param object GameObject?
---@return CameraManager.PrefabInstance?
function CameraManager:DoGetPrefabInstanceFromGameObject(object) end

---@param group integer
---@return CameraManager.PrefabInstance?
function CameraManager:DoGetPrefabGroupCurInstance(group) end

---@param group integer
function CameraManager:DoClear(group) end

---One request to copy orbit-control settings onto a camera. Records are pooled.
---@class CameraManager.ControlLoadRequest
---@field cancel boolean
---@field path string
---@field loadOperation LoadAssetOperation?
---@field camera GameObject?
---@field target GameObject?
CameraManager.ControlLoadRequest = {}

---A group's current rig and the one before it.
---@class CameraManager.PrefabGroup
---@field curCamera CameraManager.PrefabInstance?
---@field lastCamera CameraManager.PrefabInstance?
CameraManager.PrefabGroup = {}

---One created rig. Records are pooled.
---@class CameraManager.PrefabInstance
---@field id integer
---@field path string
---@field gameObject GameObject?
---@field cameraList List<VirtualCameraBase?>
---@field blend CameraBlendDefinition
---@field data BindableObject?
---@field group integer
---@field enabled boolean
---@field valid boolean The rig root has not been destroyed.
CameraManager.PrefabInstance = {}

---One request to enable a rig. Records are pooled.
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
---@field state integer 0 loading, 1 create, 2 blending, 3 done.
---@field timeToEnabled number
---@field blendFirstFrame boolean
---@field gameObject GameObject?
CameraManager.PrefabLoadRequest = {}

---@enum CameraMode
CameraMode = {
    Follow = 0,
    SmoothFollow = 1,
}

---Whether a camera wants a texture: no, yes, or as the pipeline asset says.
---@enum CameraOverrideOption
CameraOverrideOption = {
    Off = 0,
    On = 1,
    UsePipelineSettings = 2,
}

---The pipeline's settings for one camera, on the camera's object: which renderer draws it, whether
---it is a base camera or an overlay stacked on one, what textures it asks for, and the shadow and
---format switches that renderers read.
---@class CameraPipelineData : Behaviour
---@field renderShadows boolean
---@field requiresDepthOption CameraOverrideOption
---@field requiresColorOption CameraOverrideOption
---@field renderType CameraRenderType
---@field cameraStack List<Camera?> Overlay cameras drawn over this base camera, in order.
---@field rendererIndex integer Index into the pipeline asset's renderer list; -1 for its default renderer.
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
---@field renderShadowTargetPosition Vector3 Written each frame by whoever follows the target.
---@field shadowDepthBias number
---@field shadowNormalBias number
---@field cameraRuntimeDataBase Component? The camera's runtime data component, or none.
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

---At least 0.1.
---@return number
function CameraPipelineData:GetRenderShadowTargetRange() end

---At least 1.
---@return number
function CameraPipelineData:GetRenderShadowTargetNearFarPlaneScale() end

---The squared distance from the camera to the followed position, plus twice the range.
---@param camera Camera?
---@return number
function CameraPipelineData:GetRenderShadowTargetCasterDistance(camera) end

---@class CameraPlayableAsset : PlayableAsset
---@field group integer
---@field path string
---@field pathRuntimeKey string
---@field syncLoad boolean
---@field positionRef ExposedReference
---@field positionRuntimeKey string
---@overload fun(): CameraPlayableAsset
CameraPlayableAsset = {}

---Asks the camera manager for a rig, once per clip playable, and hands the play's data to it.
---@class CameraPlayableBehaviour : PlayableBehaviour
---@field group integer
---@field path string
---@field syncLoad boolean Set: the camera manager's asynchronous request; clear: its immediate form.
---@field position Vector3
---@field angle Vector3
---@field m_ID integer
CameraPlayableBehaviour = {}

function CameraPlayableBehaviour:EnableCamera() end

---@param id integer
function CameraPlayableBehaviour:OnStartCallback(id) end

---A track of camera clips; it binds to nothing.
---@class CameraPlayableTrack : TrackAsset
CameraPlayableTrack = {}

---The running priority of virtual cameras: each camera that should take over gets the next number,
---so the one activated last outranks all given one before it since the last `Clear`.
---@class CameraPriorityDatabase
---@field enableVcamShotAutoPriority boolean Whether a timeline shot that starts gives its camera the next priority.
---@field basePriority integer
CameraPriorityDatabase = {}

---@return integer
function CameraPriorityDatabase.GetNextPriority() end

---@overload fun(cameras: List<VirtualCameraBase?>)
---@param camera VirtualCameraBase?
function CameraPriorityDatabase.SetNextPriority(camera) end

function CameraPriorityDatabase.Clear() end

---A press of the primary pointer button casts a ray from its camera into the physics world; a hit
---invokes a stored event with the world point.
---@class CameraRaycastToEngineEvent : Behaviour
---@field m_Camera Camera?
---@field maxDistance number
---@field layerMask integer No layer: templates must choose.
---@field hitEvent HitEvent
CameraRaycastToEngineEvent = {}

---@enum CameraRenderType
CameraRenderType = {
    Base = 0,
    Overlay = 1,
}

---Per-camera switches that a renderer reads each frame, on the camera's object. Each renderer takes
---only the class it knows; any other is treated as none.
---@class CameraRuntimeDataBase : Behaviour
CameraRuntimeDataBase = {}

---Whether the camera is drawn by one of the standard forward renderers.
---@return boolean
function CameraRuntimeDataBase:IsQKStandardForwardCameraPass() end

---Where a camera is, where it looks and through what lens: what a virtual camera computes each
---frame and what the brain writes to its camera.
---@class CameraState
---@field position Vector3
---@field rotation Quaternion
---@field lens LensSettings
---@overload fun(): CameraState
CameraState = {}

---The state `t` of the way from `a` to `b`: positions and lenses along a line, rotations along the
---shorter arc.
---@param a CameraState
---@param b CameraState
---@param t number
---@return CameraState
function CameraState.Lerp(a, b, t) end

---A set of transforms, each with a weight and a radius, that a virtual camera may follow or look at
---as one: the group's own object is placed among its members every frame, in the camera-brain stage
---before the brains (also when there is no brain). Members with no weight, and destroyed ones,
---count for nothing; an empty group stays where it is.
---@class CameraTargetGroup : Behaviour
---@field positionMode TargetGroupPositionMode
---@field rotationMode TargetGroupRotationMode
---@field targets List<CameraTargetGroup.Target> In the order that callers weight them by.
---@field IsEmpty boolean No member with weight.
---@field BoundingBox Bounds The box around the weighted members and their radii; around the group's own position when it is empty.
---@field AveragePosition Vector3 The members' positions averaged by weight.
CameraTargetGroup = {}

---Adds a member, or sets the weight and radius of one that is there.
---@param target Transform?
---@param weight? number
---@param radius? number
function CameraTargetGroup:AddMember(target, weight, radius) end

---@param target Transform?
function CameraTargetGroup:RemoveMember(target) end

---The index of the member, or -1.
---@param target Transform?
---@return integer
function CameraTargetGroup:FindMember(target) end

---Places the group's object now.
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

---Camera support for timelines: the binds of the camera clip track and of the virtual camera track,
---and the camera, brain and per-camera data that a play uses.
---@class CameraTimelineExtension
CameraTimelineExtension = {}

function CameraTimelineExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function CameraTimelineExtension.OnBindVcamTrack(track, director, data, source) end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function CameraTimelineExtension.OnBindCameraPlayableTrack(track, director, data, source) end

---The camera of the data's "Camera" object, else the camera manager's main camera.
---@param data BindableObject?
---@return Camera?
function CameraTimelineExtension.GetPlayableCamera(data) end

---The brain of the data's "Brain" object, else the camera manager's enabled brain.
---@param data BindableObject?
---@return CameraBrain?
function CameraTimelineExtension.GetPlayableVcamBrain(data) end

---The per-camera data of the data's "Brain" object, else the main camera's.
---@param data BindableObject?
---@return CameraPipelineData?
function CameraTimelineExtension.GetAdditionalCameraData(data) end

---The camera of the first virtual camera track bound to a brain.
---@param director PlayableDirector?
---@return boolean
---@return Camera?
function CameraTimelineExtension.FindCameraInTimelineTrack(director) end

---Tween shortcuts of engine cameras. Scripts call them as methods: `camera:DOFieldOfView(40, 1)`.
---Each tween has the camera as its target, so it dies with the camera.
---@class CameraTweens
CameraTweens = {}

---The vertical field of view, in degrees.
---@param target Camera?
---@param end number
---@param duration number
---@return Tweener?
function CameraTweens.DOFieldOfView(target, end, duration) end

---@enum CameraType
CameraType = {
    Game = 1,
    SceneView = 2,
    Preview = 4,
    VR = 8,
    Reflection = 16,
}

---Screen sizes cut to aspect ratios.
---@class CameraUtility
CameraUtility = {}

---@overload fun(useAspect: boolean, aspect: Vector2): userdata
---@return userdata
function CameraUtility.GetScreenSize() end

---@param aspect Vector2
---@return userdata
function CameraUtility.GetScreenAspectSize(aspect) end

---The largest size of the aspect ratio inside `size`.
---@overload fun(size: Vector2, aspect: Vector2): Vector2
---@param size userdata
---@param aspect Vector2
---@return userdata
function CameraUtility.GetAspectSize(size, aspect) end

---The factor by which the screen is narrower than `baseAspect`; 1 when it is not.
---@param baseAspect Vector2
---@return number
function CameraUtility.GetCurScreenAspectRatio(baseAspect) end

---The root of an interface: it batches the graphics below it into one mesh, draws that share
---material and texture into one where nothing between them lies under them, and is drawn over the
---cameras (overlay), by its camera at a plane distance (camera), or in the world among the other
---renderers (world). A canvas below another draws with it unless it overrides the sorting; then it
---is drawn on its own, in its own sorting order.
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
---@field pixelRect Rect Screen pixels that it covers.
---@field renderingDisplaySize Vector2
---@field renderOrder integer Its order among the canvases drawn this frame.
---@field batchCount integer Draws it would make, as last batched.
Canvas = {}

---Rebuilds everything that is queued and batches every canvas now.
function Canvas.ForceUpdateCanvases() end

---@return Material?
function Canvas.GetDefaultCanvasMaterial() end

---@param handler (fun())?
function Canvas.AddWillRenderCanvases(handler) end

---@param handler (fun())?
function Canvas.RemoveWillRenderCanvases(handler) end

---Fades, and switches off the hits and the interaction of, everything below it.
---@class CanvasGroup : UIBehaviour, ICanvasRaycastFilter
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
CanvasGroup = {}

---@param screenPoint Vector2
---@param eventCamera Camera?
---@return boolean
function CanvasGroup:IsRaycastLocationValid(screenPoint, eventCamera) end

---@param end number
---@param duration number
---@return Tweener?
function CanvasGroup:DOFade(end, duration) end

---Fades the group to `tarVal`; once the fade completes, whether it blocks pointer raycasts becomes
---`canClick`.
---@param tarVal number
---@param duration number
---@param canClick? boolean
---@param snapping? boolean
---@return Tweener?
function CanvasGroup:DOCanvasGrooup(tarVal, duration, canClick, snapping) end

---Sets the scale factor of the canvas on its object from the screen: a constant factor, a match to
---a reference resolution, or a physical size.
---@class CanvasScaler : UIBehaviour
---@field uiScaleMode ScaleMode
---@field referencePixelsPerUnit number
---@field scaleFactor number
---@field referenceResolution Vector2
---@field screenMatchMode ScreenMatchMode
---@field matchWidthOrHeight number 0 matches the width, 1 the height.
---@field physicalUnit Unit
---@field fallbackScreenDPI number
---@field defaultSpriteDPI number
---@field dynamicPixelsPerUnit number
CanvasScaler = {}

---The factor for a screen of this size and density.
---@param screenSize Vector2
---@param dpi number
---@return number
function CanvasScaler:ScaleFactorFor(screenSize, dpi) end

---Tween shortcuts of rectangles, graphics and canvas groups; scripts call them as methods
---(`rect:DOAnchorPos(Vector2(0, 10), 0.3)`, `group:DOFade(0, 1)`). Each tween has the component as
---its target, so it dies with it.
---@class CanvasTweens
CanvasTweens = {}

---@param target RectTransform?
---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPos(target, end, duration, snapping) end

---@param target RectTransform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPosX(target, end, duration, snapping) end

---@param target RectTransform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPosY(target, end, duration, snapping) end

---@param target RectTransform?
---@param end Vector3
---@param duration number
---@param snapping? boolean
---@return Tweener?
function CanvasTweens.DOAnchorPos3D(target, end, duration, snapping) end

---@param target RectTransform?
---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function CanvasTweens.DOAnchorMin(target, end, duration, snapping) end

---@param target RectTransform?
---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function CanvasTweens.DOAnchorMax(target, end, duration, snapping) end

---@param target RectTransform?
---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function CanvasTweens.DOSizeDelta(target, end, duration, snapping) end

---@param target RectTransform?
---@param end Vector2
---@param duration number
---@return Tweener?
function CanvasTweens.DOPivot(target, end, duration) end

---@overload fun(target: Graphic?, end: number, duration: number): Tweener?
---@param target CanvasGroup?
---@param end number
---@param duration number
---@return Tweener?
function CanvasTweens.DOFade(target, end, duration) end

---@param target Graphic?
---@param end Color
---@param duration number
---@return Tweener?
function CanvasTweens.DOColor(target, end, duration) end

---@param target Image?
---@param end number
---@param duration number
---@return Tweener?
function CanvasTweens.DOFillAmount(target, end, duration) end

---The phases of a canvas rebuild, in order.
---@enum CanvasUpdate
CanvasUpdate = {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5,
}

---The rebuild queue. Layouts and graphics that changed register here; once a frame, in the frame's
---layout stage, layouts are rebuilt parents first (pre-layout, layout, post-layout), then clipping
---is worked out, then graphics are rebuilt (pre-render, late pre-render), then the canvases batch
---what changed. `Canvas.ForceUpdateCanvases` runs the same thing at once.
---@class CanvasUpdateRegistry
CanvasUpdateRegistry = {}

---@return boolean
function CanvasUpdateRegistry.IsRebuildingLayout() end

---@return boolean
function CanvasUpdateRegistry.IsRebuildingGraphics() end

---Runs the queued rebuilds and the canvases' batching now.
function CanvasUpdateRegistry.PerformUpdate() end

---A capsule along one local axis (`direction` 0 x, 1 y, 2 z); `height` is its whole length, caps
---included, and is never less than the diameter.
---@class CapsuleCollider : Collider
---@field center Vector3
---@field radius number
---@field height number
---@field direction integer
CapsuleCollider = {}

---Tells listeners that cameras are being rendered into a capture, so that scripts can hide overlays
---for its duration. The capture helpers call `Begin` just before rendering and `End` right after.
---@class CaptureCameraEvent
---@field onBegin Event<fun(arg1: Rect)> With the capture rectangle.
---@field onEnd Event<fun()>
---@field isCapturing boolean
CaptureCameraEvent = {}

---@param rect Rect
function CaptureCameraEvent.Begin(rect) end

function CaptureCameraEvent.End() end

---The metrics of one glyph at one size and style, in pixels.
---@class CharacterInfo
---@field index integer The code point.
---@field size integer
---@field style FontStyle
---@field advance integer
---@field glyphWidth integer
---@field glyphHeight integer
---@field bearing integer From the pen to the glyph's left edge.
---@field minX integer
---@field maxX integer
---@field minY integer From the baseline, up.
---@field maxY integer
---@field uvBottomLeft Vector2
---@field uvBottomRight Vector2
---@field uvTopLeft Vector2
---@field uvTopRight Vector2
---@overload fun(): CharacterInfo
CharacterInfo = {}

---Where may this screenshot be put?
---@class CheckImage : HttpService
---@overload fun(): CheckImage
CheckImage = {}

---@class CheckImageContext : HttpServiceContext
---@field imageDataItem ImageDataItem?
---@overload fun(arg1: string, arg2: string): CheckImageContext
CheckImageContext = {}

---@enum ChildAlignment
ChildAlignment = {
    Left = 0,
    Center = 1,
    Right = 2,
}

---An empty profile asset that content refers to.
---@class CinemaAssetProfile : DataAsset
---@overload fun(): CinemaAssetProfile
CinemaAssetProfile = {}

---A circle; under a non-uniform scale it stays a circle, scaled by the larger axis.
---@class CircleCollider2D : Collider2D
---@field radius number
CircleCollider2D = {}

---Tells which pointer happened on an object: click, double click, down and up.
---@class ClickEventListener : Behaviour, IPointerClickHandler, IPointerDownHandler, IPointerUpHandler
---@field IsPressd boolean
ClickEventListener = {}

---@param object GameObject?
---@return ClickEventListener?
function ClickEventListener.Get(object) end

---@param handler (fun(arg1: GameObject?))?
function ClickEventListener:SetClickEventHandler(handler) end

---@param handler (fun(arg1: GameObject?))?
function ClickEventListener:SetDoubleClickEventHandler(handler) end

---@param handler (fun(arg1: GameObject?))?
function ClickEventListener:SetPointerDownHandler(handler) end

---@param handler (fun(arg1: GameObject?))?
function ClickEventListener:SetPointerUpHandler(handler) end

---The remote client configuration: content-delivery addresses, versions, report switches, review
---states, server-list settings and SDK switches, all as text and read by their users. Fields that
---only the scripts read are carried through unchanged.
---@class ClientConfig
---@field app_comment_url string
---@field app_download_url string Opened by the start-up for an application update.
---@field app_version string
---@field h5_res_version string ";"-separated application version + "_" + resource version; names the manifest.
---@field bulletin_date string Start and end of the start bulletin, joined by "_".
---@field version_bulletin string
---@field cdn_list string ","-separated content-delivery entries, each a name + "$" + base address.
---@field res_url string The resources' path below a content-delivery base address.
---@field res_version string
---@field update_range string Two versions joined by "-": below the first an update is forced, below the second offered.
---@field res_notify_size string Download size in KiB above which the scripts ask the user.
---@field res_notify_mode string
---@field res_notify_type string
---@field domain_dyn_conf string Serves the start bulletin and the age package.
---@field domain_gam string
---@field domain_proxy string
---@field backup_domain_list string
---@field domain_login_record string
---@field report_start string "0" switches the start-up collection off; the three below likewise.
---@field report_patch string
---@field report_exception string
---@field report_page_event string
---@field sh_version_list string ","-separated application versions in review.
---@field sh_ad_list string ","-separated advertising platforms in review; empty or "default" for all.
---@field tj_version_list string ","-separated application versions in commend state.
---@field review_open_state string "1": use the review addresses.
---@field review_cdn_list string
---@field review_domain_proxy string
---@field mainland_status string "0": not mainland.
---@field serverlist_group string Empty means the channel code.
---@field server_list_sid string
---@field server_list_version string
---@field open_sid_poll string
---@field auto_select_server string
---@field url_kefu string
---@field website_url string
---@field sdk_type string
---@field open_https string "1" selects https for every generated address; anything else http.
---@field enable_pay string
---@field voice_state string
---@field twitter_callback_url string
---@field fb_permissions string
---@field func_open string
---@field pre_status string "1": pre-release state.
---@field customer_email string Passed in the SDK initialisation event.
---@field open_third_login string
---@field age_version string Version of the age package.
---@field app_use_rgx string Passed to the SDK at its initialisation.
---@field cg_type string A `CGType` number.
---@field applyidfa_status string
---@field content string Not a key of the file: the whole text that the record was parsed from.
---@field rw_permission string
---@field ext_param string ";"-separated items, each key + ":" + value.
ClientConfig = {}

---Reads one JSON object of text members: members that name a field set it, missing ones keep the
---defaults and unknown ones are ignored; `content` then holds the whole text.
---@param text string
---@return ClientConfig?
function ClientConfig.FromJson(text) end

---The rectangle masks, which the rebuild queue asks to clip after the layout.
---@class ClipperRegistry
ClipperRegistry = {}

function ClipperRegistry.Cull() end

---The beacon addresses, copied from the active settings record.
---@class CollectReportUrlContants
---@field collect_base_url string
---@field collect_sdk_action_url string
---@field collect_game_action_url string
CollectReportUrlContants = {}

---The collect types of the game-base collection.
---@class CollectionCodes
---@field collect_active integer
---@field collect_start integer
---@field collect_login integer
---@field collect_exception integer
---@field collect_custom integer
---@field collect_patch integer
---@field collect_process integer
CollectionCodes = {}

---One lazily made instance of each collection, kept for the process.
---@class CollectionManager
---@field GameBaseCollection GameBaseCollection?
---@field StartupCollection StartupCollection?
---@field PatchCollection PatchCollection?
---@field ExceptionCollection ExceptionCollection?
---@field PageEventCollection PageEventCollection?
---@field FullCollection FullCollection?
CollectionManager = {}

---The settings keys of the collections' switches and records.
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

---A 3D collider: a shape that ray casts and overlap tests find, and that takes part in trigger and
---collision contacts while it is enabled in an active object. A trigger reports contacts but is not
---solid; see `PhysicsReceiver` for which pairs report what.
---@class Collider : Behaviour
---@field isTrigger boolean
---@field attachedRigidbody Rigidbody? The rigidbody on this object or the nearest parent; null for a static collider.
---@field bounds Bounds The world-space box around the shape; empty at the transform's position while the collider is not in the world.
Collider = {}

---Casts a ray against this collider alone, whatever its layer and trigger setting.
---@param ray Ray
---@param maxDistance? number
---@return boolean
---@return RaycastHit
function Collider:Raycast(ray, maxDistance) end

---@param position Vector3
---@return Vector3
function Collider:ClosestPointOnBounds(position) end

---A 2D collider: a shape in its transform's x-y plane that point tests and 2D ray casts find, and
---that reports 2D trigger contacts while it is enabled in an active object. Its depth is ignored:
---all 2D colliders share one plane.
---@class Collider2D : Behaviour
---@field isTrigger boolean
---@field offset Vector2
---@field attachedRigidbody Rigidbody2D? The 2D rigidbody on this object or the nearest parent; null for a static collider.
---@field bounds Bounds The world-space box around the shape (zero depth); empty while not in the world.
Collider2D = {}

---Whether the world point lies inside or on the shape; false while disabled.
---@param point Vector2
---@return boolean
function Collider2D:OverlapPoint(point) end

---A collision as one side sees it: the other collider and where they touch. One record is kept per
---side of a contact and updated at each step while the contact lasts; on exit it keeps the last
---points.
---@class Collision : Object
---@field collider Collider? The other collider; null once it is gone.
---@field rigidbody Rigidbody?
---@field gameObject GameObject?
---@field transform Transform?
---@field contactCount integer
---@field contacts List<ContactPoint>
Collision = {}

---`IndexError` outside 0 to `contactCount` - 1.
---@param index integer
---@return ContactPoint
function Collision:GetContact(index) end

---A colour of four floats, normally 0..1 (above 1 for HDR). Whether it is gamma-encoded (sRGB) or
---linear depends on where it is used; lighting works on linear values.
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
---@overload fun(r: number, g: number, b: number): Color
---@overload fun(r: number, g: number, b: number, a: number): Color
Color = {}

---@param a Color
---@param b Color
---@return Color
function Color.__add(a, b) end

---@param a Color
---@param b Color
---@return Color
function Color.__sub(a, b) end

---@overload fun(a: Color, d: number): Color
---@overload fun(d: number, a: Color): Color
---@param a Color
---@param b Color
---@return Color
function Color.__mul(a, b) end

---@param a Color
---@param b Color
---@return boolean
function Color.__eq(a, b) end

---@param a Color
---@return string
function Color.__tostring(a) end

---@param a Color
---@param b Color
---@param t number
---@return Color
function Color.Lerp(a, b, t) end

---The colours of a control's states; the state's colour times `colorMultiplier` is faded in over
---`fadeDuration` seconds.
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

---A list of drawing commands, recorded now and run when a render context executes it: targets,
---clears, global shader values and keywords, named temporary targets, blits, mesh and renderer
---draws, profiling scopes and the sRGB-write switch. Running it again runs the same commands again.
---@class CommandBuffer : Object
---@field commandCount integer
---@overload fun(): CommandBuffer
CommandBuffer = {}

function CommandBuffer:Clear() end

---@param c CommandBuffer?
---@param target RenderTexture?
function CommandBuffer.SetRenderTarget(c, target) end

---@param c CommandBuffer?
---@param depth boolean
---@param color boolean
---@param background Color
function CommandBuffer.ClearRenderTarget(c, depth, color, background) end

---@param pixelRect Rect
function CommandBuffer:SetViewport(pixelRect) end

---@param pixelRect Rect
function CommandBuffer:EnableScissorRect(pixelRect) end

function CommandBuffer:DisableScissorRect() end

---@param view Matrix4x4
---@param projection Matrix4x4
function CommandBuffer:SetViewProjectionMatrices(view, projection) end

---@param invert boolean
function CommandBuffer:SetInvertCulling(invert) end

---@param c CommandBuffer?
---@param n string
---@param v number
function CommandBuffer.SetGlobalFloat(c, n, v) end

---@param c CommandBuffer?
---@param n string
---@param v Vector4
function CommandBuffer.SetGlobalVector(c, n, v) end

---@param c CommandBuffer?
---@param n string
---@param v Color
function CommandBuffer.SetGlobalColor(c, n, v) end

---@param c CommandBuffer?
---@param n string
---@param v Matrix4x4
function CommandBuffer.SetGlobalMatrix(c, n, v) end

---@param c CommandBuffer?
---@param k string
function CommandBuffer.EnableShaderKeyword(c, k) end

---@param c CommandBuffer?
---@param k string
function CommandBuffer.DisableShaderKeyword(c, k) end

---@param c CommandBuffer?
---@param n string
---@param w integer
---@param h integer
---@param depth? integer
function CommandBuffer.GetTemporaryRT(c, n, w, h, depth) end

---@param c CommandBuffer?
---@param n string
function CommandBuffer.ReleaseTemporaryRT(c, n) end

---@param c CommandBuffer?
---@param source Texture?
---@param dest RenderTexture?
---@param material Material?
---@param pass? integer
function CommandBuffer.Blit(c, source, dest, material, pass) end

---@param c CommandBuffer?
---@param mesh Mesh?
---@param matrix Matrix4x4
---@param material Material?
---@param submesh? integer
---@param pass? integer
function CommandBuffer.DrawMesh(c, mesh, matrix, material, submesh, pass) end

---@param c CommandBuffer?
---@param renderer Renderer?
---@param material Material?
---@param submesh? integer
---@param pass? integer
function CommandBuffer.DrawRenderer(c, renderer, material, submesh, pass) end

---@param c CommandBuffer?
---@param n string
function CommandBuffer.BeginSample(c, n) end

---@param c CommandBuffer?
---@param n string
function CommandBuffer.EndSample(c, n) end

---@param target RenderTexture?
function CommandBuffer:SetRenderTarget(target) end

---@param depth boolean
---@param color boolean
---@param background Color
function CommandBuffer:ClearRenderTarget(depth, color, background) end

---@param n string
---@param v number
function CommandBuffer:SetGlobalFloat(n, v) end

---@param n string
---@param v Vector4
function CommandBuffer:SetGlobalVector(n, v) end

---@param n string
---@param v Color
function CommandBuffer:SetGlobalColor(n, v) end

---@param n string
---@param v Matrix4x4
function CommandBuffer:SetGlobalMatrix(n, v) end

---@param k string
function CommandBuffer:EnableShaderKeyword(k) end

---@param k string
function CommandBuffer:DisableShaderKeyword(k) end

---@param n string
---@param w integer
---@param h integer
---@param depth? integer
function CommandBuffer:GetTemporaryRT(n, w, h, depth) end

---@param n string
function CommandBuffer:ReleaseTemporaryRT(n) end

---@param source Texture?
---@param dest RenderTexture?
---@param material Material?
---@param pass? integer
function CommandBuffer:Blit(source, dest, material, pass) end

---@param mesh Mesh?
---@param matrix Matrix4x4
---@param material Material?
---@param submesh? integer
---@param pass? integer
function CommandBuffer:DrawMesh(mesh, matrix, material, submesh, pass) end

---@param renderer Renderer?
---@param material Material?
---@param submesh? integer
---@param pass? integer
function CommandBuffer:DrawRenderer(renderer, material, submesh, pass) end

---@param n string
function CommandBuffer:BeginSample(n) end

---@param n string
function CommandBuffer:EndSample(n) end

---The scripts' everyday helpers: conversions between Lua tables and native lists, colours and texts
---in the forms that the interface needs, and text kept in gzip files. Lengths and indices of text
---count UTF-16 units.
---@class CommonUtil
---@field COMPRESS_TEXTURE_DEF_WIDTH number
---@field saveFolder string The folder into which `SaveRT2Texture` writes (scripts call it `saveFolder`): what a script set, else the setting `SAVE_FOLDER_KEY`, else "D://".
---@field use_log boolean
---@field use_logi boolean
---@field use_logw boolean
---@field use_loge boolean
---@field os_id integer
---@field screenWidth integer The first screen size, kept by `InitResoultion`.
---@field screenHeight integer
CommonUtil = {}

---@param tggo any
---@return List<Vector3>
function CommonUtil.ChangeLuatableIntoVector3Array(tggo) end

---@param tggo any
---@return List<number>
function CommonUtil.ChangeLuatableIntoFloat(tggo) end

---@param tggo any
---@return List<number>
function CommonUtil.ChangeLuatableIntoFloat2(tggo) end

---A form with one text field per key, named by the key's text and valued by the entry under that
---text key.
---@param luatable any
---@return WebForm?
function CommonUtil.ParseLuaTable(luatable) end

---Replaces the dropdown's options with one per element 1 to n of the table, each shown as the
---element's text.
---@param drop Dropdown?
---@param tggo any
function CommonUtil.ChangeLuatableIntoStringList(drop, tggo) end

---@param list List<any>
---@return any
function CommonUtil.HostList2LuaTable(list) end

---@param array List<any>
---@return any
function CommonUtil.HostArray2LuaTable(array) end

---The UTF-16 units of `str` as numbers.
---@param str string
---@return any
function CommonUtil.GetCharUnicode(str) end

---Hex digits without "#" or "0x"; an alpha byte in front is ignored.
---@param colorStr string
---@return Color
function CommonUtil.HexToColor(colorStr) end

---Opaque: the bits above 23 are ignored.
---@param colorInt integer
---@return Color
function CommonUtil.IntToColor(colorInt) end

---@return string
function CommonUtil.GetNoBreakSpace() end

---Replaces each "//u" and four lower-case hex digits by that UTF-16 unit.
---@param unicode string
---@return string
function CommonUtil.UnicodeToString(unicode) end

---The units of `str` in an order of `ListRandom`.
---@param str string
---@param count? integer
---@return string
function CommonUtil.StringShuffle(str, count) end

---Toward zero.
---@param number number
---@return integer
function CommonUtil.GetNumber(number) end

---@param str string
---@return integer
function CommonUtil.GetStrLength(str) end

---The first `length` units of `str`, or `str` when it is no longer.
---@param str string
---@param length integer
---@return string
function CommonUtil.GetStrBtLength(str, length) end

---Removes every white space character, also those inside the text.
---@param str string
---@return string
function CommonUtil.StrTrim(str) end

---The name of the folder that holds the path's last element: "a/b/c.png" gives "b".
---@param assetPath string
---@return string
function CommonUtil.GetDirectoryFolderName(assetPath) end

---The path before its last "/" or "\\".
---@param assetPath string
---@return string
function CommonUtil.GetDirectoryName(assetPath) end

---@param path string
---@param data string
function CommonUtil.WriteGZip(path, data) end

---The empty text when there is no file.
---@param path string
---@return string
function CommonUtil.ReadGZip(path) end

---`cam` rendered once into a new capture of `rect`'s size.
---@param rect Rect
---@param cam Camera?
---@param bufferDeepth? integer
---@param texForm? TextureFormat
---@return RenderTexture?
function CommonUtil.CaptureBySceneCamera(rect, cam, bufferDeepth, texForm) end

---The cameras in order, each drawing over the earlier ones (a solid-colour camera does not clear);
---a camera with a target of its own is copied instead.
---@param rect Rect
---@param cameraArr List<Camera?>
---@param isMipMap? boolean
---@param bufferDeepth? integer
---@param texForm? TextureFormat
---@param scale? number
---@return RenderTexture?
function CommonUtil.CaptureByCamera(rect, cameraArr, isMipMap, bufferDeepth, texForm, scale) end

---The cameras as they are, read back into a texture with the alpha divided out.
---@param rect Rect
---@param cameraList List<Camera?>
---@param isMipMap? boolean
---@param bufferDeepth? integer
---@param texForm? TextureFormat
---@return Texture2D?
function CommonUtil.CaptureByCamera2(rect, cameraList, isMipMap, bufferDeepth, texForm) end

---A `width` by `height` capture, each camera with its culling mask from `cameraMaskArr` when that
---has one at its index, from which `rect` is read into an RGB texture of `rect`'s size times
---`scale`.
---@param width integer
---@param height integer
---@param rect Rect
---@param cameraArr List<Camera?>
---@param cameraMaskArr List<integer>?
---@param isMipMap? boolean
---@param bufferDeepth? integer
---@param scale? number
---@return Texture2D?
function CommonUtil.ScreenCaptureByCamera(width, height, rect, cameraArr, cameraMaskArr, isMipMap, bufferDeepth, scale) end

---Writes `rect` of `source` as `SaveFolder()` + `name` + ".png".
---@param source RenderTexture?
---@param rect Rect
---@param name string
---@param texForm? TextureFormat
function CommonUtil.SaveRT2Texture(source, rect, name, texForm) end

---Stacks the textures, the first at the top, in a texture as wide as the widest; null for none.
---@param textures List<Texture2D?>
---@return Texture2D?
function CommonUtil.MergeRT2Texture(textures) end

---`rect` of `source`; when `targetRect` differs, trimmed by `targetRect`'s x and y on both sides
---and scaled to `targetRect`'s size.
---@param source Texture2D?
---@param rect Rect
---@param targetRect Rect
---@return Texture2D?
function CommonUtil.CopyTexture(source, rect, targetRect) end

---Nearest-neighbour shrink by `ratio`, at most 512 pixels high; null for no texture.
---@param tex Texture2D?
---@param ratio? number
---@return Texture2D?
function CommonUtil.CompressTex2Tex(tex, ratio) end

---`CompressTex2Tex` encoded as JPEG (quality 75) or PNG.
---@param tex Texture2D?
---@param ratio? number
---@param isJPG? boolean
---@return string
function CommonUtil.CompressTex2byte(tex, ratio, isJPG) end

---Decodes, scales to `width` by `height` and encodes as JPEG.
---@param bytes string
---@param width integer
---@param height integer
---@param fmode? FilterMode
---@return string
function CommonUtil.getScalePhotoToJPG(bytes, width, height, fmode) end

---The picture in the file, or a blank 2 by 2 texture with a warning when it cannot be read.
---@param filePath string
---@return Texture2D?
function CommonUtil.ReadLocalImgToTexture2D(filePath) end

---Shows the image file at `path` in `imageUI` as a sprite of the whole picture; a file that cannot
---be read or decoded is an error and leaves the image as it was.
---@param imageUI Image?
---@param path string
function CommonUtil.LoadExternalImage(imageUI, path) end

---Queues the texture's encoding, chosen by `path`'s extension; `isJPG` has no effect.
---@param t2d Texture2D?
---@param path string
---@param isJPG? boolean
---@param callback? (fun())?
function CommonUtil.LocalSaveTexture2D(t2d, path, isJPG, callback) end

---Copies the file into the album folder and returns its new path.
---@param filePath string
---@param fileName string
---@return string
function CommonUtil.LocalAlbumSave(filePath, fileName) end

---@return string
function CommonUtil.GetLocalAlbumDirectory() end

---@param width integer
---@param height integer
---@param depth integer
---@param bMipMap boolean
---@param bSRGB boolean
---@return RenderTexture?
function CommonUtil.GetRenderTexture(width, height, depth, bMipMap, bSRGB) end

---Every hit through the screen point on the one layer `intMask`; null without a camera.
---@param camera Camera?
---@param position Vector2
---@param intMask integer
---@param maxDistance? number
---@return List<RaycastHit>?
function CommonUtil.CameraRaycastHit(camera, position, intMask, maxDistance) end

---@param _ray Ray
---@param _distance number
---@return List<RaycastHit>
function CommonUtil.RayCastHit(_ray, _distance) end

---Touch `index`'s screen position, or zeros without touches.
---@param index integer
---@return number
---@return number
function CommonUtil.GetTouchXY(index) end

---Every interface element that the current event system's raycasters find at the screen point (z
---ignored); empty without an event system.
---@param position Vector3
---@return List<RaycastResult>
function CommonUtil.GetUIByPosition(position) end

---Whether the device's first touch began this frame over an interface element.
---@return boolean
function CommonUtil.IsClik() end

---Touch 0 as a local point of the canvas's rectangle.
---@param canvas Canvas?
---@return number
---@return number
function CommonUtil.GetClickPosition(canvas) end

---Places `uiGoTransform` where the scene camera sees `sPosition`, on its own plane as the interface
---camera sees it; nothing when an object is missing or the point misses the plane.
---@param sCamera Camera?
---@param uiCamera Camera?
---@param sPosition Vector3
---@param uiGoTransform Transform?
function CommonUtil.FixUIPosition(sCamera, uiCamera, sPosition, uiGoTransform) end

---The same for a scene object's position plus a world offset.
---@param sCamera Camera?
---@param uiCamera Camera?
---@param sGoTransform Transform?
---@param uiGoTransform Transform?
---@param offsetX? number
---@param offsetY? number
---@param offsetZ? number
function CommonUtil.FixUIPositionByScenePoistion(sCamera, uiCamera, sGoTransform, uiGoTransform, offsetX, offsetY, offsetZ) end

---The same for a point in the scene object's own space, whose x comes from `offsetY` and y from
---`offsetX`: stored layouts are placed that way round.
---@param sCamera Camera?
---@param uiCamera Camera?
---@param sGoTransform Transform?
---@param uiGoTransform Transform?
---@param offsetX? number
---@param offsetY? number
---@param offsetZ? number
function CommonUtil.FixUIPositionByScenePoistion2(sCamera, uiCamera, sGoTransform, uiGoTransform, offsetX, offsetY, offsetZ) end

---Each sets the pivot to the two numbers themselves and places the rectangle, keeping its size,
---with those insets from two of its parent's edges.
---@param trans Transform?
---@param left number
---@param bottom number
function CommonUtil.SetLeftBottom(trans, left, bottom) end

---@param trans Transform?
---@param left number
---@param top number
function CommonUtil.SetLeftTop(trans, left, top) end

---@param trans Transform?
---@param right number
---@param bottom number
function CommonUtil.SetRightBottom(trans, right, bottom) end

---@param trans Transform?
---@param right number
---@param top number
function CommonUtil.SetRightTop(trans, right, top) end

---How far the point at `setPivot` lies from the rectangle's pivot, in local units.
---@param target Transform?
---@param setPivot Vector2
---@return Vector2
function CommonUtil.GetBoderLengthByPivot(target, setPivot) end

---@param trans Transform?
---@param pivot Vector2
---@return Vector3
function CommonUtil.GetLocalPosByPivot(trans, pivot) end

---Puts `follow`'s `followPivot` on `target`'s `targetPivot`, inside `followArea`.
---@param uiCamera Camera?
---@param follow Transform?
---@param followPivot Vector2
---@param followArea Transform?
---@param target Transform?
---@param targetPivot Vector2
function CommonUtil.SetRelativePosByTarget(uiCamera, follow, followPivot, followArea, target, targetPivot) end

---The rectangle on screen, from its lower-left corner.
---@param transform RectTransform?
---@param camera Camera?
---@return Rect
function CommonUtil.GetTransRect(transform, camera) end

---The corners in clip space (not divided by w): lower-left, upper-left, lower-right, upper-right.
---@param rectTransform RectTransform?
---@param uiCamera Camera?
---@return List<Vector4>
function CommonUtil.GetUIProjectPos(rectTransform, uiCamera) end

---@param camera Camera?
---@param layer integer
function CommonUtil.CameraCloseLayer(camera, layer) end

---@param camera Camera?
---@param layer integer
function CommonUtil.CameraOpenLayer(camera, layer) end

----1 for no list; an unknown name sets bit 31.
---@param layerNames List<string>?
---@return integer
function CommonUtil.GetLayerMask(layerNames) end

---Whether `go` is strictly inside the viewport box, x and y only.
---@param go GameObject?
---@param uiCamera Camera?
---@param leftBot Vector3
---@param rightTop Vector3
---@return boolean
function CommonUtil.CheckUIGoInViewPort(go, uiCamera, leftBot, rightTop) end

---One step of turning toward `dir`; the caller calls it each frame.
---@param fromTrans Transform?
---@param dir Vector3
---@param lerpRate number
---@param isSlerp? boolean
function CommonUtil.RotateToTarget(fromTrans, dir, lerpRate, isSlerp) end

---@param fromTrans Transform?
---@param toPos Vector3
---@param lerpRate number
function CommonUtil.MoveToTarget(fromTrans, toPos, lerpRate) end

---Moves the camera along a curve through the table's points in 1.5 s, turning it toward `pos` as it
---goes.
---@param camera Camera?
---@param tggo any
---@param duration number
---@param pos Vector3
function CommonUtil.CameraRotate(camera, tggo, duration, pos) end

---@param camera Camera?
---@param targetFov number
---@param duration number
function CommonUtil.CameraFovAnimation(camera, targetFov, duration) end

---@param width number
---@param height number
---@return number
function CommonUtil.CalculateCameraSize(width, height) end

---The cosine of the horizontal angle between `go`'s forward and the way to `target`, scaled by
---57.29578: stored scripts compare against this, not the angle.
---@param go GameObject?
---@param target GameObject?
---@return number
function CommonUtil.CalculateDeltaAngle(go, target) end

---@param r2d Rigidbody2D?
---@return number
---@return number
function CommonUtil.GetR2dPosition(r2d) end

---@param r2d Rigidbody2D?
---@param x number
---@param y number
function CommonUtil.SetR2dPosition(r2d, x, y) end

---A crossing test: inside when either side's count of crossings is odd.
---@param vertexs List<Vector2>
---@param point Vector2
---@return boolean
function CommonUtil.PolygonIsContainPoint(vertexs, point) end

---A point drawn evenly from the segment, ends included.
---@param post1 Vector3
---@param post2 Vector3
---@return Vector3
function CommonUtil.GetRangdomPosByLine(post1, post2) end

---The layer of `go` and of its active descendants.
---@param go GameObject?
---@param layerIndex integer
function CommonUtil.SetTargetLayer(go, layerIndex) end

---Keeps the skinned meshes under `go` updating while off screen.
---@param go GameObject?
function CommonUtil.UpdateTargetBounds(go) end

---Sets "_OutlineLength" on the shared materials of the mesh renderers under `go`, so every object
---sharing them changes too.
---@param go GameObject?
---@param active boolean
function CommonUtil.SetTargetOutLine(go, active) end

---Switches "_RECEIVE_SHADOWS_OFF" on the same shared materials.
---@param go GameObject?
---@param active boolean
function CommonUtil.SetTargetNotReceiveShadow(go, active) end

---A new component of exactly `original`'s type on `destination`, with every field copied.
---@param original Component?
---@param destination GameObject?
---@return Component?
function CommonUtil.CopyComponent(original, destination) end

---The first toggle of the group that is on, or none.
---@param tggroup ToggleGroup?
---@return Toggle?
function CommonUtil.GetActiveToggleByToggleGroup(tggroup) end

---Has the `AnimationEventControl` of `go`, added when missing, load the clip at `clipPath`; playing
---is asked for later.
---@param go GameObject?
---@param clipPath string
function CommonUtil.LoadClipToAnimator(go, clipPath) end

---Gives the animator of `go` back the controller that it had before, which also removes its
---`AnimationEventControl`; nothing when `go` is gone or has none.
---@param go GameObject?
function CommonUtil.ResetToOriginalAnimator(go) end

---Frames of the first clip named `clip`, ignoring case, rounded up; 0 when there is none.
---@param animator Animator?
---@param clip string
---@param frameRate? integer
---@return integer
function CommonUtil.GetAnimatorClipLength(animator, clip, frameRate) end

---Whether a clip named exactly `clip` loops.
---@param animator Animator?
---@param clip string
---@return boolean
function CommonUtil.GetAnimatorClipIsLoop(animator, clip) end

---@param key string
---@return SpawnPool?
function CommonUtil.GetPool(key) end

---@param key string
---@return SpawnPool?
function CommonUtil.CreatePool(key) end

---@param key string
---@return boolean
function CommonUtil.DestroyPool(key) end

---Remembers the screen size once.
function CommonUtil.InitResoultion() end

---Lowers the resolution to `height` (never above the remembered one), keeping the aspect.
---@param height integer
function CommonUtil.SetResoultionHeight(height) end

---@param Brightness number
function CommonUtil.SetApplicationBrightnessTo(Brightness) end

function CommonUtil.Vibrate() end

---Sets the device score to the one computed from a downloaded score table.
---@param deviceScoreMap string
function CommonUtil.RefreshPerformanceScore(deviceScoreMap) end

---The device score, computed once from the built-in score table.
---@return number
function CommonUtil.GetDeviceScore() end

---@return boolean
function CommonUtil.IsDxPlatform() end

---@return boolean
function CommonUtil.GetIsSimulator() end

---@return boolean
function CommonUtil.IsInternetNotReachable() end

---@param enabled boolean
function CommonUtil.SetGLDirectToFrameBuffer(enabled) end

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

---A part of a scene object. Components get their hooks from the engine; each hook runs inside the
---engine's error boundary, so a failure is logged and the frame goes on.
---@class Component : Object
---@field gameObject GameObject? The object this component belongs to; null only after both are gone.
---@field transform Transform?
Component = {}

---@param tag string
---@return boolean
function Component:CompareTag(tag) end

---Stops one of this component's routines; one that has ended is left alone, and one of another host
---is an `ArgumentError`.
---@param routine RoutineHandle
function Component:StopRoutine(routine) end

function Component:StopAllRoutines() end

---Waits for `to_yield` on `component` (a routine, an operation, a number of seconds, or a frame
---when nil), then calls `callback`.
---@param to_yield any
---@param callback (fun())?
function Component:YieldAndCallback(to_yield, callback) end

---The tweens whose target is this component (a transform's shortcuts, an interface element's
---fades...).
---@param complete? boolean
---@return integer
function Component:DOKill(complete) end

---@return integer
function Component:DOComplete() end

---@return integer
function Component:DOPause() end

---@return integer
function Component:DOPlay() end

---@return integer
function Component:DOTogglePause() end

---@param includeDelay? boolean
---@return integer
function Component:DORestart(includeDelay) end

---@param includeDelay? boolean
---@return integer
function Component:DORewind(includeDelay) end

---One point where two colliders touch.
---@class ContactPoint
---@field point Vector3
---@field normal Vector3 Points away from the other collider, towards this one.
---@field separation number Negative while the shapes overlap.
---@field thisCollider Collider?
---@field otherCollider Collider?
ContactPoint = {}

---Sizes its own rectangle to its content's minimum or preferred size.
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

---The base of the on-screen controls: it places the control by anchor, keeps its visibility and
---activation across enable and disable, and registers the virtual axes it drives.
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

---A clip that controls a scene object of the scene: it activates it and drives the directors on it
---(and, with `searchHierarchy`, below it) for the clip's span.
---@class ControlPlayableAsset : PlayableAsset
---@field sourceGameObject ExposedReference
---@field updateDirector boolean
---@field active boolean
---@field postPlayback ActivationControlPlayable.PostPlaybackState
---@field searchHierarchy boolean
---@overload fun(): ControlPlayableAsset
ControlPlayableAsset = {}

---A track of control clips; it binds to nothing.
---@class ControlTrack : TrackAsset
ControlTrack = {}

---Fills the engine's control track from the play's data, clip by clip.
---@class ControlTrackTimelineExtension
ControlTrackTimelineExtension = {}

function ControlTrackTimelineExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function ControlTrackTimelineExtension.OnBindPlayableControlTrack(track, director, data, source) end

---@enum ControlType
ControlType = {
    Joystick = 0,
    Button = 1,
    NumberSelector = 2,
    BtnJoystick = 3,
}

---Counts renderers that read the scene's opaque colour copy while they are on screen, so that scene
---cameras make the copy only then.
---@class CopyColorVisable : Behaviour
CopyColorVisable = {}

---@return integer
function CopyColorVisable.GetCopyColorVisableNum() end

---The same for the depth copy.
---@class CopyDepthVisable : Behaviour
CopyDepthVisable = {}

---@return integer
function CopyDepthVisable.GetCopyDepthVisableNum() end

---The same for the transparent colour copy; it counts and changes nothing.
---@class CopyTransparentColorVisable : Behaviour
CopyTransparentColorVisable = {}

---@return integer
function CopyTransparentColorVisable.GetCopyTransparentColorVisableNum() end

---Connects the system to the phone's crash-report agent. It watches the engine's log and the
---process's unhandled exceptions, turns errors and exceptions (and reports that callers make) into
---a name, a reason and a cleaned stack trace, and posts them to the native agent; it also forwards
---the user id, a scene tag, scene data and log records. The native agent is set up by the native
---layer; this only registers the hooks and passes data on.
---@class CrashAgent
---@field PluginVersion string
---@field IsInitialized boolean
---@field AutoQuitApplicationAfterReport boolean
CrashAgent = {}

function CrashAgent.EnableExceptionHandler() end

---@param prefix string
function CrashAgent.SetTitlePrefix(prefix) end

---@param name string
---@param message string
---@param stackTrace string
function CrashAgent.ReportException(name, message, stackTrace) end

---@param userId string
function CrashAgent.SetUserId(userId) end

---@param sceneId integer
function CrashAgent.SetScene(sceneId) end

---@param key string
---@param value string
function CrashAgent.AddSceneData(key, value) end

---Supported by the desktop agent of another platform only: it logs and does nothing.
---@param appId string
---@param channel string
---@param version string
---@param deviceId string
---@param uploadUrl string
function CrashAgent.SetConfig(appId, channel, version, deviceId, uploadUrl) end

---@param enable boolean
function CrashAgent.ConfigDebugMode(enable) end

---@param enable boolean
function CrashAgent.ConfigAutoRecordEngineLog(enable) end

---@param autoQuit boolean
function CrashAgent.ConfigAutoQuitApplication(autoQuit) end

---@param level LogSeverity
function CrashAgent.ConfigAutoReportLogLevel(level) end

---@param tag string
---@param text string
function CrashAgent.DebugLog(tag, text) end

---@param level LogSeverity
---@param text string
function CrashAgent.PrintLog(level, text) end

---The start-up entry of the crash agent.
---@class CrashReporter
CrashReporter = {}

---Runs `m_InitHandle`, which enables the agent's hooks.
function CrashReporter.Initialize() end

---A touch pad: a circle dragged inside a background area, reported as a pair of values from 0 to 1,
---with 0.5 at home. Tapping the background jumps the circle there.
---@class CrossAreaController : Behaviour
---@field OnTouchCircle (fun(arg1: Vector2))?
---@field touchCircleBg GameObject?
---@field touchCircle GameObject?
---@field touchValue Vector2
CrossAreaController = {}

---Prepares the pad: the interface camera, the sizes, and the circle's home.
function CrossAreaController:Reset() end

---Places the circle for a pad value.
---@param value Vector2
function CrossAreaController:SetTouchCirclePos(value) end

---Six square faces sampled by direction: skies and reflections. Like `Texture2D`, it keeps a CPU
---copy of its texels (8-bit RGBA, sRGB unless linear) and sends it on `Apply`.
---@class Cubemap : Texture
---@overload fun(size: integer, mipChain?: boolean, linear?: boolean): Cubemap
Cubemap = {}

---@param face CubemapFace
---@param x integer
---@param y integer
---@return Color
function Cubemap:GetPixel(face, x, y) end

---@param face CubemapFace
---@param x integer
---@param y integer
---@param color Color
function Cubemap:SetPixel(face, x, y, color) end

---@param face CubemapFace
---@return List<Color>
function Cubemap:GetPixels(face) end

---@param cube Cubemap?
---@param colors List<Color>
---@param face CubemapFace
function Cubemap.SetPixels(cube, colors, face) end

---@param updateMipmaps? boolean
function Cubemap:Apply(updateMipmaps) end

---@param colors List<Color>
---@param face CubemapFace
function Cubemap:SetPixels(colors, face) end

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

---Plays a curve-driven animation clip on interface objects: the entries of one asset bound to named
---targets, or of several assets with one target each, with timed callbacks and spawned effects,
---forward from the start or backwards from where it stands, on the engine's frame time times its
---own speed. At the end it holds, hides, destroys or loops.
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

---@param onComplete? (fun())?
---@param delay? number
---@param wrap? boolean
---@param holdBeforeDelay? boolean
function CustomAnimController:Play(onComplete, delay, wrap, holdBeforeDelay) end

---Plays backwards from the current clock; `fromTime` is not used.
---@param onComplete? (fun())?
---@param fromTime? number
function CustomAnimController:ReWind(onComplete, fromTime) end

function CustomAnimController:Stop() end

function CustomAnimController:Pause() end

function CustomAnimController:Resume() end

function CustomAnimController:Pause_EffectAction() end

function CustomAnimController:Resume_EffectAction() end

function CustomAnimController:Reset() end

function CustomAnimController:ResetAction() end

---@param speed number
function CustomAnimController:SetSpeed(speed) end

---@param onComplete (fun())?
function CustomAnimController:OnComplete(onComplete) end

---@param time number
function CustomAnimController:SetCountTime(time) end

---@param time number
---@param skipPlay? boolean
function CustomAnimController:MoveToTime(time, skipPlay) end

function CustomAnimController:MoveToEnd() end

---A fixed jump to 70 % of the clip.
function CustomAnimController:MoveToFrame() end

function CustomAnimController:MoveAllToZeroFrame() end

function CustomAnimController:SetDefaultFromCurrent() end

function CustomAnimController:SetCurrentFromDefault() end

function CustomAnimController:GetTotalTime() end

function CustomAnimController:Init() end

function CustomAnimController:InitAct() end

function CustomAnimController:InitBeforAnim() end

---@param delayTime number
---@param callback (fun())?
---@param ignoreIfQuickEnd? boolean
function CustomAnimController:AddAction(delayTime, callback, ignoreIfQuickEnd) end

function CustomAnimController:ClearAction() end

---@param ignoreIfQuickEnd? boolean
---@return ActionEvent
function CustomAnimController:TriggerAction(ignoreIfQuickEnd) end

---@param ignoreIfQuickEnd? boolean
---@return ActionEvent
function CustomAnimController:TriggerAction_Rewind(ignoreIfQuickEnd) end

function CustomAnimController:TriggerAllAction() end

function CustomAnimController:InitEffectAction() end

function CustomAnimController:ClearEffectAction() end

---@param effect EffectAction?
---@param skipPlay? boolean
function CustomAnimController:TriggerEffectAction(effect, skipPlay) end

---@param effect EffectAction?
---@param skipPlay? boolean
function CustomAnimController:TriggerEffectAction_Rewind(effect, skipPlay) end

---@param singleAsset AnimAsset?
function CustomAnimController:SetAssetMode_SingleAsset(singleAsset) end

---@param animName string
---@param target GameObject?
function CustomAnimController:SetTarget_SingleAsset(animName, target) end

---@overload fun(self: CustomAnimController, multiAsset: AnimAsset?, target: GameObject?, delayTime?: number, timeScale?: number)
---@param assetName string
---@param target GameObject?
function CustomAnimController:SetTarget_MultiAsset(assetName, target) end

function CustomAnimController:ClearAssetInfos() end

---The per-frame step; scripts may call it too.
function CustomAnimController:Update() end

function CustomAnimController:CopyAnim() end

function CustomAnimController:PasteAnim() end

---@return boolean
function CustomAnimController:PasteAnimValidate() end

---Turns the named timeline markers that reach its object into stored events.
---@class CustomMarkToEngineEvent : Behaviour, INotificationReceiver
---@field m_Handlers List<CustomMarkToEngineEvent.Handler>
CustomMarkToEngineEvent = {}

---Invokes the first handler of the key; later handlers of the same key never run.
---@param key string
function CustomMarkToEngineEvent:Trigger(key) end

---@class CustomMarkToEngineEvent.Handler
---@field key string
---@field onEvent StoredEvent
---@overload fun(): CustomMarkToEngineEvent.Handler
CustomMarkToEngineEvent.Handler = {}

---A named notification; receivers tell them apart by `key`, and each marker object has an id of its
---own.
---@class CustomMarker : Marker, INotification
---@field key string
---@field id string
CustomMarker = {}

---Marks the root of a sub-animation for the authoring tools' export.
---@class CustomSubAnimMark : Behaviour
---@field assetExportPath string
---@field list_curves Map<string, List<ExportItem>>
---@field pathToAnimatorNode string
CustomSubAnimMark = {}

---The base of designer-set data kept outside scenes: tuning tables, item lists, dialogue settings.
---A subclass describes its stored fields, loads from a JSON document whose root is the asset, and
---is copied by `Instantiate`.
---@class DataAsset : Object
DataAsset = {}

---What every record of the collector carries: the build's product code and the collected version.
---@class DataItemBase : Object
---@field productTag string
---@field version string
DataItemBase = {}

---The type a column declares. Informational only: every cell is text.
---@enum DataType
DataType = {
    Int = 0,
    Long = 1,
    Float = 2,
    Double = 3,
    String = 4,
}

---The provider that reads the build's manifest: the asset "AssetBundleManifest" of the bundle
---"main", from the content server or from the virtual file system. Locale variants are mapped when
---the manifest loads, for the resource manager's locale and fallback locale at that moment: a name,
---or any of its variants, maps to the current locale's variant, else to the fallback's; a name
---without variants maps to itself. A name that is no bundle but the path of an asset loaded by its
---own path, without its ending (`AssetPaths`), maps to that asset's bundle:
---"assets/audios/en/hello" to "assets/audios/en/hello.wav".
---@class DefaultManifestProvider : Object, IManifestProvider
---@overload fun(): DefaultManifestProvider
DefaultManifestProvider = {}

---Logs every bundle name of the manifest.
function DefaultManifestProvider:PrintAssetBundleManifest() end

---The component of the start-up screen: carries the application from the first scene to the game's
---start scene through numbered steps, each announced in the log. It hears the client configuration
---and the server list as their listener. Scripts that run a patch update make it the update
---manager's listener: it reports the run's progress and mounts what the run hands over.
---@class DefaultStartup : Component, IClientConfigListener, IServerlistListener, IUpdateListener
---@field msgInfo Component? The status line: every status text goes here when it is set.
DefaultStartup = {}

---Switches listed scene objects on (or off) after per-object delays, counted again each time the
---component is enabled. Placed on templates.
---@class Delay : Component
---@field delayVariables List<DelayVariable>
---@field m_delayShow boolean The state that the objects are switched to.
---@field m_startTime number
---@field m_overTime number
Delay = {}

---One object that a `Delay` switches, and when.
---@class DelayVariable
---@field delayTime number Seconds after the component was enabled.
---@field value GameObject?
---@field operate boolean Already switched.
---@overload fun(): DelayVariable
DelayVariable = {}

---Destroys its object when its director stops.
---@class DestroyOnDirectorStop : Behaviour
DestroyOnDirectorStop = {}

---Device switches that the pipeline's copies depend on.
---@class DeviceFeatureUtil
---@field ForceSoftParticlesOn boolean
DeviceFeatureUtil = {}

---Soft particles read the scene depth; forced on only where the device cannot fetch depth from the
---framebuffer.
---@param enable boolean
function DeviceFeatureUtil.EnableSoftParticles(enable) end

---Whether the device fetches depth from the framebuffer (bit 4 of its fetch flags).
---@return boolean
function DeviceFeatureUtil.SupportsSoftParticles() end

---Every camera needs a depth texture, or not, in the installed pipeline asset.
---@param value boolean
function DeviceFeatureUtil.ForceCopyDepth(value) end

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

---Decides from the gyroscope's gravity which of the four upright orientations the device is held in
---(1 portrait, 2 upside down, 3 landscape left, 4 landscape right) and, when that changes, tells
---its behaviours, without rotating the application.
---@class DeviceOrientationInputController : Behaviour
---@field defaultOrientation integer
---@field diffValue number The margin by which one gravity axis must dominate the other.
---@field behaviours List<RectTransformDeviceOrientationBehaviour?>
---@field orientation integer
DeviceOrientationInputController = {}

---True, with the new orientation, when the gravity shows another one than the current.
---@return boolean
---@return integer
function DeviceOrientationInputController:GetDeviceOrientation() end

---@param value integer
function DeviceOrientationInputController:UpdateOrientation(value) end

---Applies an orientation whatever the gyroscope says, for trying layouts.
---@param value integer
function DeviceOrientationInputController:TestDeviceOrientation(value) end

---@return boolean
function DeviceOrientationInputController:GetIsEmulator() end

---@enum DeviceType
DeviceType = {
    Unknown = 0,
    Handheld = 1,
    Console = 2,
    Desktop = 3,
}

---Knows one kind of dialogue interface: how its instance is made and closed, and what goes into the
---instance's data object when a step enters, when its progress advances and when it closes. The
---base carries the protocol with the manager (time control, deferred close, progress and hooks); a
---kind fills in `OnEnter`, `OnRefresh` and `OnClose`. Handlers keep no state of their own per
---interface: the data object is the interface's state.
---@class DialogueBaseUIHandler : DataAsset
---@overload fun(): DialogueBaseUIHandler
DialogueBaseUIHandler = {}

---@param data BindableObject?
function DialogueBaseUIHandler:Enter(data) end

---@param data BindableObject?
function DialogueBaseUIHandler:OnEnter(data) end

---@param data BindableObject?
function DialogueBaseUIHandler:OnRefresh(data) end

---@param data BindableObject?
function DialogueBaseUIHandler:OnClose(data) end

---Runs the kind's refresh once per advance of "Progress", and ends the time control in the refresh
---in which it reaches "Total".
---@param data BindableObject?
function DialogueBaseUIHandler:Refresh(data) end

---The bound data object of the cached or newly made instance of `path`, cleared; null without an
---instance.
---@param path string
---@return BindableObject?
function DialogueBaseUIHandler:CreateUIInstance(path) end

---Hides the instance, which stays cached for the next step that uses it.
---@param data BindableObject?
function DialogueBaseUIHandler:CloseUIInstance(data) end

---@param data BindableObject?
---@param exitStep integer
function DialogueBaseUIHandler:Exit(data, exitStep) end

---The dialogue data that the dialogue interface works from: the profile, the steps of the current
---dialogue (one JSON file of step records, chosen by group and id) and the NPC tables. Text files
---and templates load at once through `LoadAsset`.
---@class DialogueDatabase
---@field profilePath string
---@field Profile DialogueProfile?
---@field group string
---@field id string
---@field dialogue DialogueDatabase.Dialogue?
DialogueDatabase = {}

function DialogueDatabase.RefreshProfile() end

---The profile data asset at the path in the bundles that the bundle manager holds.
---@param path string
---@return DialogueProfile?
function DialogueDatabase.Load(path) end

---@param path string
---@param assetType table
---@return Object?
function DialogueDatabase.LoadAsset(path, assetType) end

---Raises the resource layer's not-supported error.
function DialogueDatabase.ThrowNotSupportedForSync() end

function DialogueDatabase.Clear() end

---@param step integer
---@return DialogueDatabase.Dialogue.Step?
function DialogueDatabase.GetStep(step) end

---@param json string
---@param target Object?
---@param convertStr string
function DialogueDatabase.JsonToObject(json, target, convertStr) end

---@param assetPath string
---@param target Object?
---@param convertStr string
function DialogueDatabase.LoadJsonToObject(assetPath, target, convertStr) end

---@param assetPath string
---@return string
function DialogueDatabase.LoadTextString(assetPath) end

---@param group string
---@param id string
function DialogueDatabase.LoadDialogue(group, id) end

---@param npcid integer
---@return DialogueDatabase.NpcInfo?
function DialogueDatabase.GetNpcInfo(npcid) end

function DialogueDatabase.LoadNpcDefineJson() end

---@param npcid integer
---@return string
function DialogueDatabase.GetNpcPicID(npcid) end

---@param npcid integer
---@return string
function DialogueDatabase.GetNpcModel(npcid) end

function DialogueDatabase.LoadNpcResJson() end

---The steps of one dialogue.
---@class DialogueDatabase.Dialogue : Object
---@field m_Items List<DialogueDatabase.Dialogue.Step>
---@field empty boolean
---@overload fun(): DialogueDatabase.Dialogue
DialogueDatabase.Dialogue = {}

function DialogueDatabase.Dialogue:Clear() end

---@param id string
---@param json string
function DialogueDatabase.Dialogue:Load(id, json) end

---@param self DialogueDatabase.Dialogue?
---@param step integer
---@return DialogueDatabase.Dialogue.Step?
function DialogueDatabase.Dialogue.Get(self, step) end

---@param step integer
---@return DialogueDatabase.Dialogue.Step?
function DialogueDatabase.Dialogue:Get(step) end

---One step record; the keys of a step object in a dialogue file are the field names.
---@class DialogueDatabase.Dialogue.Step
---@field key_step integer
---@field plot_type integer 10 is an aside.
---@field stay_time number
---@field dialogue_content string
---@field dialog_show_person string "0" when the main role speaks.
---@field npc_name string
---@field emotion integer
---@field npc_id integer
---@field next_id string The answers of a question, as step numbers joined by ','.
---@field step_title string
---@field expression integer
---@field effect_sound string
---@field option_reward string
---@field cond string
---@field id string
---@field hasSound boolean
---@field hasCond boolean
---@field isShowMainRole boolean
---@field roleID string The key of the step's role object: "Source" for the main role, else the NPC's model key, else its id.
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

---A dialogue clip: one step of a dialogue, the interface that shows it and how the director's time
---is controlled while it shows.
---@class DialoguePlayableAsset : PlayableAsset
---@field id string Set from the track's name when the graph is built.
---@field step integer
---@field start number Set from the clip when the graph is built.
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

---The run-time record of one dialogue clip: which interface shows the step and how the director's
---time is held while it shows. The dialogue interface manager copies it into the data object of the
---step's interface.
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
---@field stopGotoTime number `stopGotoFrame` at 30 frames a second, computed in 32 bits.
---@field duration number
---@overload fun(): DialoguePlayableBehaviour
DialoguePlayableBehaviour = {}

---One quick-time entry: a button or label at a screen position.
---@class DialoguePlayableBehaviour.QTE
---@field position Vector2
---@field type DialoguePlayableBehaviour.QTEType
---@field text string A key of the localised string table.
---@field option string The option chosen by this entry.
---@field hasOption boolean
DialoguePlayableBehaviour.QTE = {}

---Stored clips use these spellings.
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

---Where the time goes once the interface completes.
---@enum DialoguePlayableBehaviour.StopControl
DialoguePlayableBehaviour.StopControl = {
    None = 0,
    JumpEnd = 1,
    JumpFrame = 2,
    JumpToCustomEnd = 3,
}

---`Wait` holds the play at the clip until its interface completes; `Loop` sends the time back to
---the clip's start whenever it reaches the end first.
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

---What playback asks of a director's dialogue: where skipping stops, and when a step starts.
---@class DialoguePlayableExtension
DialoguePlayableExtension = {}

---The start of the first interactive clip after the director's time, in track and clip order (not
---the earliest across tracks).
---@param director PlayableDirector?
---@return boolean
---@return number
function DialoguePlayableExtension.QueryNextSkipDialogueTime(director) end

---@param director PlayableDirector?
---@param step integer
---@return boolean
---@return number
function DialoguePlayableExtension.QueryDialogueTimeByStep(director, step) end

---Enters and exits the clip of full weight in the dialogue interface manager.
---@class DialoguePlayableMixerBehaviour : PlayableBehaviour
---@field group string
---@field id string
---@field stayOnLastClip boolean
---@field m_CurClip DialoguePlayableBehaviour?
DialoguePlayableMixerBehaviour = {}

---A track of dialogue clips, one per step; its name is the dialogue's id.
---@class DialoguePlayableTrack : TrackAsset
---@field group string
---@field stayOnLastClip boolean
---@overload fun(): DialoguePlayableTrack
DialoguePlayableTrack = {}

---Configures the dialogue: which interface template and handler serve each interface type and key,
---where each dialogue group's files lie, the role render-texture templates, the expression
---animations, the NPC table files and the parent of interface instances.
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

---@param group string
---@return string
function DialogueProfile:GetDialoguePath(group) end

---@param id integer
---@return boolean
---@return string
function DialogueProfile:GetExpressAnimation(id) end

---@param id string
---@return string
function DialogueProfile:GetRoleRTPrefabPath(id) end

---@param id string
---@return string
function DialogueProfile:GetRoleSimulatePrefabPath(id) end

---@param self DialogueProfile?
---@param uiType DialoguePlayableBehaviour.UIType
---@param key string
---@return string
---@return DialogueBaseUIHandler?
function DialogueProfile.GetPathAndHandler(self, uiType, key) end

---@param audioID string
---@return string
function DialogueProfile:GetSourceAudioAssetPath(audioID) end

---@param uiType DialoguePlayableBehaviour.UIType
---@param key string
---@return string
---@return DialogueBaseUIHandler?
function DialogueProfile:GetPathAndHandler(uiType, key) end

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
---@field path string The interface template.
---@field handler DialogueBaseUIHandler?
---@field isDefault boolean
DialogueProfile.UIItem = {}

---An option clip: the span of an answer, and the frame to go to once it has played.
---@class DialogueSelectOptionAsset : PlayableAsset
---@field key string
---@field gotoTimeFrame integer
---@field start number
---@field end number
---@overload fun(): DialogueSelectOptionAsset
DialogueSelectOptionAsset = {}

---The run-time record of an option clip: the span of an answer and the frame to go to once that
---span has played.
---@class DialogueSelectOptionBehaviour : PlayableBehaviour
---@field key string
---@field start number
---@field end number
---@field gotoTimeFrame integer
---@field gotoTime number `gotoTimeFrame` at 30 frames a second, computed in 32 bits.
---@overload fun(): DialogueSelectOptionBehaviour
DialogueSelectOptionBehaviour = {}

---Lets the manager watch the current option each frame. In playback of the director the manager is
---bound to, it does so as the director's time control, before the frame is evaluated, so the jump
---past an option shows its goto time and nothing past the option's end.
---@class DialogueSelectOptionMixerBehaviour : PlayableBehaviour
DialogueSelectOptionMixerBehaviour = {}

---@class DialogueSelectOptionTrack : TrackAsset
---@overload fun(): DialogueSelectOptionTrack
DialogueSelectOptionTrack = {}

---Quick-time buttons and labels.
---@class DialogueUIHandleQTE : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandleQTE
DialogueUIHandleQTE = {}

---A phone screen.
---@class DialogueUIHandlerCustomPhone : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerCustomPhone
DialogueUIHandlerCustomPhone = {}

---An interface handled wholly by Lua: a pooled data object stands for the instance and the two
---delegates do the rest.
---@class DialogueUIHandlerCustomScript : DialogueBaseUIHandler
---@field m_EnterAction (fun(arg1: BindableObject?))?
---@field m_ExitAction (fun(arg1: BindableObject?, arg2: integer))?
DialogueUIHandlerCustomScript = {}

---@param enter (fun(arg1: BindableObject?))?
---@param exit (fun(arg1: BindableObject?, arg2: integer))?
---@return DialogueUIHandlerCustomScript?
function DialogueUIHandlerCustomScript.Create(enter, exit) end

---A phone call.
---@class DialogueUIHandlerCustomTalkPhone : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerCustomTalkPhone
DialogueUIHandlerCustomTalkPhone = {}

---A black cut with paged text and day or night pictures.
---@class DialogueUIHandlerCutBlack : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerCutBlack
DialogueUIHandlerCutBlack = {}

---A spoken line.
---@class DialogueUIHandlerDefault : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerDefault
DialogueUIHandlerDefault = {}

---@param data BindableObject?
---@param emotion integer
function DialogueUIHandlerDefault:RefreshEmotion(data, emotion) end

---@param self DialogueUIHandlerDefault?
---@param data BindableObject?
---@param step DialogueDatabase.Dialogue.Step
function DialogueUIHandlerDefault.RefreshActive(self, data, step) end

---@param data BindableObject?
function DialogueUIHandlerDefault:TryTriggerEnterEvent(data) end

---@param data BindableObject?
---@param step DialogueDatabase.Dialogue.Step
function DialogueUIHandlerDefault:RefreshActive(data, step) end

---A black effect screen with paged text.
---@class DialogueUIHandlerEffectBlack : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerEffectBlack
DialogueUIHandlerEffectBlack = {}

---The loading screen at a dialogue's end.
---@class DialogueUIHandlerEndLoading : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerEndLoading
DialogueUIHandlerEndLoading = {}

---An interface that the scripts show: they hear the show event on the event bus and end the step
---with the close event.
---@class DialogueUIHandlerExternal : DialogueBaseUIHandler
---@field externalShowEvent string
---@field externalCloseEvent string
---@field m_CurData BindableObject?
---@overload fun(): DialogueUIHandlerExternal
DialogueUIHandlerExternal = {}

---@param args BindableObject?
function DialogueUIHandlerExternal:OnExternalCloseHandle(args) end

---A place caption.
---@class DialogueUIHandlerPlaceIntroduce : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerPlaceIntroduce
DialogueUIHandlerPlaceIntroduce = {}

---@param step integer
---@return string
function DialogueUIHandlerPlaceIntroduce.QueryPlaceName(step) end

---A character card.
---@class DialogueUIHandlerRoleIntroduce : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerRoleIntroduce
DialogueUIHandlerRoleIntroduce = {}

---A question with up to three answers.
---@class DialogueUIHandlerSelectOption : DialogueBaseUIHandler
---@field enterEvent string
---@field exitEvent string
---@overload fun(): DialogueUIHandlerSelectOption
DialogueUIHandlerSelectOption = {}

---A simple loading screen.
---@class DialogueUIHandlerSimpleLoading : DialogueBaseUIHandler
---@overload fun(): DialogueUIHandlerSimpleLoading
DialogueUIHandlerSimpleLoading = {}

---Turns the dialogue clips of a playing timeline into dialogue interfaces. The dialogue track's
---mixer tells it which clip became active and when it stops being active; the manager asks the
---profile for the clip's template and handler, lets the handler make the instance, copies the clip
---into the instance's data object and refreshes the handler each frame until the clip ends. Around
---that it holds, loops and moves the director, follows the answer of a question to its span, closes
---interfaces now or at a later step, keeps the role objects and the role render texture, sets sort
---orders and calls the scripts' hooks. Its statics act on `current`.
---@class DialogueUIManager : Behaviour
---@field current DialogueUIManager? The one instance, made on first use and made afresh once it has been destroyed.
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
---@field m_PlayDirectorPaused boolean Whether the bound play was paused at the last frame's refresh.
---@field playDirector PlayableDirector?
---@field playInstance DialogueUIManager.PlayInstance?
---@field curSelectOption DialogueSelectOptionBehaviour?
---@field delayToCloseInstances List<DialogueUIManager.DelayToCloseInstance>
---@field roleInstance GameObject?
---@field roleRTInstance GameObject?
DialogueUIManager = {}

function DialogueUIManager.Clear() end

---@param group string
---@param id string
function DialogueUIManager.Load(group, id) end

---@param director PlayableDirector?
function DialogueUIManager.Bind(director) end

function DialogueUIManager.BeginWait() end

function DialogueUIManager.EndWait() end

---@param data BindableObject?
function DialogueUIManager.EnterTimeControl(data) end

---@param data BindableObject?
function DialogueUIManager.UpdateTimeControl(data) end

---@param data BindableObject?
function DialogueUIManager.ExitTimeControl(data) end

---@param data BindableObject?
function DialogueUIManager.ExitTimeControlNotFin(data) end

---@param time number
function DialogueUIManager.SetDirectorTime(time) end

---@param time number
function DialogueUIManager:DoSetDirectorTime(time) end

---@param clip DialoguePlayableBehaviour?
function DialogueUIManager.EnterClip(clip) end

---@param clip DialoguePlayableBehaviour?
function DialogueUIManager.ExitClip(clip) end

---@param weight number
function DialogueUIManager.SimulateCurrent(weight) end

---@param data BindableObject?
---@param optionIndex integer
---@param optionKey string
function DialogueUIManager.EnterSelectOption(data, optionIndex, optionKey) end

function DialogueUIManager.UpdateSelectOptionTimeControl() end

---@param id string
---@param step integer
---@param cond string
---@param text string
---@return boolean
---@return string
function DialogueUIManager.CheckCustomSelectOptionCond(id, step, cond, text) end

---@param id string
---@param step integer
---@param index integer
---@param optionKey string
function DialogueUIManager.InvokeCustomSelectOption(id, step, index, optionKey) end

---@param data BindableObject?
---@param optionIndex integer
---@param optionKey string
function DialogueUIManager:DoEnterSelectOption(data, optionIndex, optionKey) end

function DialogueUIManager:DoExitSelectOption() end

function DialogueUIManager:ClearSelectOptions() end

---@param key string
---@param option DialogueSelectOptionBehaviour?
function DialogueUIManager:AddSelectOption(key, option) end

---@param key string
---@return DialogueSelectOptionBehaviour?
function DialogueUIManager:GetSelectOption(key) end

function DialogueUIManager:DoUpdateSelectOptionTimeControl() end

function DialogueUIManager:ClearDialogues() end

---@param key string
---@param dialogue DialoguePlayableBehaviour?
function DialogueUIManager:AddDialgue(key, dialogue) end

---@param key string
---@return DialoguePlayableBehaviour?
function DialogueUIManager:GetDialgue(key) end

---@param stepIndex integer
---@return string
function DialogueUIManager.GetStepAudioID(stepIndex) end

---@param stepIndex integer
---@return number
function DialogueUIManager.GetStepStayTime(stepIndex) end

---Sound clips of steps are not served: always none.
---@overload fun(audioID: string): Object?
---@param stepIndex integer
---@return Object?
function DialogueUIManager.GetStepSourceAudioClip(stepIndex) end

function DialogueUIManager:StopAllAkAudioPlays() end

---@param go GameObject?
function DialogueUIManager:StopLipSync(go) end

---@param go GameObject?
---@param key string
function DialogueUIManager:PlayAkAudio(go, key) end

---@param go GameObject?
---@param key string
function DialogueUIManager:PlayLipSync(go, key) end

---@param id string
---@param step integer
---@param uiType integer
---@param data BindableObject?
---@param progress integer
---@param total integer
function DialogueUIManager.InvokeCustomRefresh(id, step, uiType, data, progress, total) end

---@return BindableObject?
function DialogueUIManager.GetCurrentData() end

---@return BindableObject?
function DialogueUIManager:DoGetCurrentData() end

function DialogueUIManager.SetCurrentOver() end

---@return boolean
---@return integer
function DialogueUIManager.QueryCustomZOrder() end

---@param value integer
function DialogueUIManager.SetCurrentZOrder(value) end

---@param value integer
---@param gameObject GameObject?
function DialogueUIManager.SetZOrderToGameObject(value, gameObject) end

function DialogueUIManager.ClearCustomUIHandlers() end

---@param uiType integer
---@param enter (fun(arg1: BindableObject?))?
---@param exit (fun(arg1: BindableObject?, arg2: integer))?
function DialogueUIManager.RegisterCustomUIHandle(uiType, enter, exit) end

---@param uiType integer
function DialogueUIManager.UnregisterCustomUIHandler(uiType) end

function DialogueUIManager.ClearRoles() end

---@return BindableObject?
function DialogueUIManager:GetRoleRTInstanceData() end

---@param id integer
---@return string
function DialogueUIManager:GetExpressAnimation(id) end

---@param expression integer
---@return BindableObject?
function DialogueUIManager:PlayRoleRTExpress(expression) end

---@return BindableObject?
function DialogueUIManager:CreateRoleRTInstance() end

function DialogueUIManager:CloseRoleRTInstance() end

function DialogueUIManager:DeleteRoleRTInstance() end

---@param key string
---@param go GameObject?
function DialogueUIManager:SetRoleGameObject(key, go) end

---@param key string
---@return GameObject?
function DialogueUIManager:GetRoleGameObject(key) end

---@param self DialogueUIManager?
---@param step DialogueDatabase.Dialogue.Step?
---@return GameObject?
function DialogueUIManager.GetStepRoleGameObject(self, step) end

function DialogueUIManager.ClearUIInstances() end

---@param value Transform?
function DialogueUIManager.SetUIParent(value) end

---@param data BindableObject?
---@param handler DialogueBaseUIHandler?
function DialogueUIManager.AddDelayToCloseInstance(data, handler) end

function DialogueUIManager.ClearDelayToClose() end

---@param data BindableObject?
---@param handler DialogueBaseUIHandler?
function DialogueUIManager.CloseUIInstance(data, handler) end

---@param step integer
function DialogueUIManager.RefreshDelayToCloseOnEnter(step) end

---@param path string
---@return GameObject?
function DialogueUIManager.GetUIInstance(path) end

---@param path string
---@return GameObject?
function DialogueUIManager:DoGetUIInstance(path) end

---@param path string
---@return GameObject?
function DialogueUIManager:GetUIPrefab(path) end

---@param step DialogueDatabase.Dialogue.Step?
---@return GameObject?
function DialogueUIManager:GetStepRoleGameObject(step) end

---An interface waiting for a later step to close it.
---@class DialogueUIManager.DelayToCloseInstance
---@field waitCloseStep integer
---@field data BindableObject?
---@field handler DialogueBaseUIHandler?
DialogueUIManager.DelayToCloseInstance = {}

---The running interface: its handler and its data object.
---@class DialogueUIManager.PlayInstance : Object
---@field handler DialogueBaseUIHandler?
---@field data BindableObject?
---@field isNull boolean
DialogueUIManager.PlayInstance = {}

function DialogueUIManager.PlayInstance:Clear() end

---Drives another director from a clip: the child plays while the clip does, its time is the clip's
---local time and its step the parent's, it pauses with the clip and stops with the parent's graph.
---The frame does not move the child meanwhile.
---@class DirectorControlPlayable : PlayableBehaviour
---@field director PlayableDirector?
DirectorControlPlayable = {}

---@param graph PlayableGraph?
---@param director PlayableDirector?
---@return userdata
function DirectorControlPlayable.Create(graph, director) end

---What moves a graph or a director on: the game clock, the real clock, or only calls by hand.
---@enum DirectorUpdateMode
DirectorUpdateMode = {
    GameTime = 0,
    UnscaledGameTime = 1,
    Manual = 2,
}

---What a director does at its asset's end: rest there, start again, or stop.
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

---Carries the bound transform along a path of the scene by a curve of the clip's time.
---@class DollyCartPlayableBehaviour : PlayableBehaviour
---@field path PathBase?
---@field pathRuntimeKey string
---@field controlAngle boolean
---@field curve AnimationCurve
DollyCartPlayableBehaviour = {}

---What `ResourceManager::DownloadEventCallback` is told about a bundle or manifest download.
---@enum DownloadEvent
DownloadEvent = {
    DownloadStart = 0,
    DownloadRetry = 1,
    DownloadFailed = 2,
}

---Where the body of a web request goes. The request calls it on the main thread, inside the frame's
---network stage: first `OnResponse` when the status and headers of the final answer are known, then
---`OnData` for each piece of the body as it arrives, then `OnComplete` once.
---@class DownloadHandler : Object
---@field rateLimitKB integer The most bytes per second that the transfer may receive, in KB (1024 bytes) per second; 0 means no limit.
---@field isDone boolean True once the transfer that fed this handler has ended.
---@field error string Why the handler stopped the transfer; empty while it has not.
DownloadHandler = {}

---Receives a bundle version over HTTP, keeps it in the bundle cache (`Caching`) under its name and
---hash, so that the next download of that version reads the cache instead of the network, and opens
---it, at once or (for a download ahead of need) when it is first taken.
---@class DownloadHandlerAssetBundle : DownloadHandler
---@field bundleName string
---@field hash Hash128
---@field fromCache boolean True when the version came from the cache.
---@field assetBundle AssetBundle? The open bundle once the download has succeeded; null before and after a failure.
DownloadHandlerAssetBundle = {}

---Keeps the body in memory.
---@class DownloadHandlerBuffer : DownloadHandler
---@field data string The bytes received so far.
---@field text string The bytes as text.
---@overload fun(): DownloadHandlerBuffer
DownloadHandlerBuffer = {}

---Writes the body to a file. It goes to a temporary file beside the target ("<path>.part"), which
---replaces the target only when the whole body arrived; otherwise the target is left as it was.
---@class DownloadHandlerFile : DownloadHandler
---@field path string
---@field removeFileOnAbort boolean False keeps the temporary file of a failed transfer (for inspection).
---@overload fun(path: string): DownloadHandlerFile
DownloadHandlerFile = {}

---Hands each piece of the body to code: a subclass's `ReceiveData`, or the `receiveData` callback.
---Pieces are copied into the handler's own buffer first, so a receiver sees at most the buffer's
---size at a time and the same buffer every time.
---@class DownloadHandlerScript : DownloadHandler
---@field bufferSize integer
---@field receiveData (fun(arg1: string, arg2: integer): boolean)? Receives (buffer, length): the first `length` bytes of the buffer are the next piece of the body.
---@field receiveContentLength (fun(arg1: integer))? Receives the announced length of the body, when the answer gives one.
---@field completeContent (fun())? Called once the whole body has arrived.
---@overload fun(): DownloadHandlerScript
---@overload fun(arg1: integer): DownloadHandlerScript
DownloadHandlerScript = {}

---Gives each camera of a list its own fixed-size texture and shows it in the raw image of the same
---index, for scenes that show several camera views at once.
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

---One hand-drawn mark on a screenshot.
---@class DrawData
---@field shape integer 0 rectangle, 1 ring, 2 arrow.
---@field color Color
---@field initPos Vector2 Where the drag began.
---@field aimPos Vector2 Where it ended.
---@field m_rect Rect A rectangle mark's rectangle, once drawn.
DrawData = {}

---A control that shows its chosen option (a caption text and image) and, when clicked or submitted,
---opens a list of all options made from its template: a hidden child whose item (a toggle) is
---copied once per option. The list draws above everything else with a blocker behind it that closes
---it on a click outside; choosing an item sets `value` and closes it, and the keys move between the
---items, submit chooses one and cancel closes the list.
---@class Dropdown : Selectable, IPointerClickHandler, ISubmitHandler, ICancelHandler
---@field template RectTransform? The hidden list that is copied when the dropdown opens.
---@field captionText Text?
---@field captionImage Image?
---@field itemText Text? Where the template's item shows an option's text and image.
---@field itemImage Image?
---@field options List<Dropdown.OptionData>
---@field value integer The index of the chosen option.
---@field alphaFadeSpeed number Seconds that the list takes to fade in and out.
---@field onValueChanged Event<fun(arg1: integer)> Raised with the new value whenever it changes.
---@field IsExpanded boolean
Dropdown = {}

---@param value integer
function Dropdown:SetValueWithoutNotify(value) end

---@param options List<Dropdown.OptionData>
function Dropdown:AddOptions(options) end

function Dropdown:ClearOptions() end

---Shows the chosen option on the caption.
function Dropdown:RefreshShownValue() end

---Opens the list; nothing when it is open, the control cannot be used or the template is not valid
---(which is logged).
function Dropdown:Show() end

---Closes the list: the blocker goes at once, the list once it has faded out.
function Dropdown:Hide() end

---@param eventData PointerEventData?
function Dropdown:OnPointerClick(eventData) end

---@param eventData BaseEventData?
function Dropdown:OnSubmit(eventData) end

---@param eventData BaseEventData?
function Dropdown:OnCancel(eventData) end

---One option: a text, an image, or both.
---@class Dropdown.OptionData
---@field text string
---@field image Sprite?
---@overload fun(): Dropdown.OptionData
---@overload fun(text: string): Dropdown.OptionData
---@overload fun(arg1: Sprite?): Dropdown.OptionData
---@overload fun(text: string, image: Sprite?): Dropdown.OptionData
Dropdown.OptionData = {}

---One item of an open dropdown list: it takes the selection when the pointer comes over it, and
---cancel closes the list.
---@class DropdownItem : UIBehaviour, IPointerEnterHandler, ICancelHandler
---@field text Text?
---@field image Image?
---@field rectTransform RectTransform?
---@field toggle Toggle?
DropdownItem = {}

---@param eventData PointerEventData?
function DropdownItem:OnPointerEnter(eventData) end

---@param eventData BaseEventData?
function DropdownItem:OnCancel(eventData) end

---@class DynamicFontTextureRebuildTracker : Behaviour
---@field disableRebuilt boolean
DynamicFontTextureRebuildTracker = {}

---@enum EScrollType
EScrollType = {
    TopToBottom = 0,
    BottomToTop = 1,
    LeftToRight = 2,
    RightToLeft = 3,
}

---The shape of a tween's progress over its time. The values are those stored in content.
---@enum Ease
Ease = {
    ---The tweens' default ease (`Tweens::defaultEase`).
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
    ---Blinks between the start and the end: the overshoot is the number of flashes (an even number
    ---ends on the start value, an odd one on the end value) and the period, from -1 to 1, how the
    ---flashes grow (below 0) or fade (above 0) over time.
    Flash = 32,
    ---Flashes that speed up.
    InFlash = 33,
    ---Flashes that slow down.
    OutFlash = 34,
    ---Flashes that speed up and then slow down.
    InOutFlash = 35,
}

---The ease functions: progress 0..1 in, eased progress out. Every ease gives 0 at 0 and 1 at 1,
---except the flashes with an even count, which end at 0; in between, back and elastic eases
---overshoot.
---@class Easing
Easing = {}

---`overshootOrAmplitude` is the overshoot of the back eases, the amplitude of the elastic ones and
---the count of the flashes; `period` is the period of the elastic eases (0 takes 0.3, or 0.45 for
---InOutElastic) and the power of the flashes.
---@param ease Ease
---@param t number
---@param overshootOrAmplitude? number
---@param period? number
---@return number
function Easing.Evaluate(ease, t, overshootOrAmplitude, period) end

---The switch through which scripts install their back-pressed callback.
---@class EdgePanControl
EdgePanControl = {}

function EdgePanControl.Initialize() end

---@param callback (fun(arg1: integer))?
function EdgePanControl.RegCallback(callback) end

function EdgePanControl.UnregCallback() end

---Keys through a `HotKey` on the scene object "InputManager", kept across scene loads.
---@class EdgePanControl.AndroidProxy : EdgePanControl.IProxy
---@field m_handler HotKey?
EdgePanControl.AndroidProxy = {}

---What the platform offers for key callbacks.
---@class EdgePanControl.IProxy
EdgePanControl.IProxy = {}

---@param callback (fun(arg1: integer))?
function EdgePanControl.IProxy:RegCb(callback) end

function EdgePanControl.IProxy:UnregCb() end

---@param mode integer
function EdgePanControl.IProxy:SetMode(mode) end

---The effect action that loads its template through the resource manager.
---@class EffectAction : EffectActionBase
---@field loadLowEffect boolean Load the low-detail variants of every effect.
---@field op LoadAssetOperation? The load in flight, or none.
EffectAction = {}

---One effect that a clip spawns: loaded the first time it is due, placed under its parent and then
---shown, hidden, paused, rewound or sent to either end through its tween group.
---@class EffectActionBase : Object
---@field info AnimEffectInfo
---@field delayTime number Seconds after the clip's start delay.
---@field triggered boolean Played since the last reset.
---@field tweenGroup TweenGroup?
---@field effectObj GameObject?
---@field parent Transform?
---@field effectLength number The tween group's length, once loaded.
EffectActionBase = {}

---@param skipPlay boolean
function EffectActionBase:Play(skipPlay) end

---Shows the effect and runs its group backwards from `cntTime`, or its length.
---@param cntTime number
---@param skipPlay? boolean
function EffectActionBase:Rewind(cntTime, skipPlay) end

---Untriggered, and the instance hidden.
function EffectActionBase:Reset() end

---@return number
function EffectActionBase:GetCurGoingTime() end

function EffectActionBase:MoveToBegin() end

function EffectActionBase:MoveToEnd() end

function EffectActionBase:Pause() end

function EffectActionBase:Resume() end

function EffectActionBase:Destory() end

---The group's length; 10 without a group.
---@return number
function EffectActionBase:EffectLength() end

---How much detail effects show. Stored content and scripts use this spelling.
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

---Runs an embedded scene object inside the timeline: the director waits at the clip's start while
---the object is busy, and goes on from the clip's end once it is done.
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

---@param sourceData BindableObject?
function EmbedGameObjectBehaviour:Play(sourceData) end

---@param sourceData BindableObject?
function EmbedGameObjectBehaviour:Create(sourceData) end

---@param sourceData BindableObject?
function EmbedGameObjectBehaviour:Active(sourceData) end

function EmbedGameObjectBehaviour:Stop() end

function EmbedGameObjectBehaviour:Delete() end

function EmbedGameObjectBehaviour:Deactive() end

function EmbedGameObjectBehaviour:RaisePlayEvent() end

---The values are those of stored content.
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

---Holds and releases the director by the embed clips' state. In playback it does so as the
---director's time control, before the frame is evaluated, so a waiting timeline shows and fires
---nothing past the clip's start and a finished one shows the clip's end.
---@class EmbedGameObjectMixerBehaviour : PlayableBehaviour
EmbedGameObjectMixerBehaviour = {}

---A track of embed clips; it binds to nothing, and its handler fills the clips from the data.
---@class EmbedGameObjectTrack : TrackAsset
EmbedGameObjectTrack = {}

function EmbedGameObjectTrack.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function EmbedGameObjectTrack.OnBindEmbedGameObjectTrack(track, director, data, source) end

---What an effect does with its scene object once its end timer runs out. Stored content uses the
---spelling `DESTORY`.
---@enum EndAction
EndAction = {
    DESTORY = 0,
    HIDE = 1,
    NONE = 2,
}

---@class EnumLabelAttribute : Object
EnumLabelAttribute = {}

---An on-screen error console for test builds. While enabled it keeps the last errors, assertion
---failures and exceptions of the engine's log, each with a hint that tells testers what kind of
---problem it is and whom to show it to, and draws them over the game. Testers can hide, enlarge,
---fold, copy, clear or destroy it, or upload the errors with a screenshot to the development team's
---error receiver.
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
---@field server_url string Where uploads go; loopback by default, "ErrorLogReceiver" in the settings store wins.
---@field contacts userdata Who testers are sent to, by area; two names are joined with "或".
ErrorLogDialog = {}

---The text of `s1` between the first `s2` and the first `s3` after it; empty when either is
---missing.
---@param s1 string
---@param s2 string
---@param s3 string
---@return string
function ErrorLogDialog.SearchStr(s1, s2, s3) end

---The first shortest text of `source` after `startstr` and before `endstr`, which are pattern
---fragments, ignoring case; empty when nothing matches.
---@param source string
---@param startstr string
---@param endstr string
---@return string
function ErrorLogDialog.MidStrEx_New(source, startstr, endstr) end

---Sends the screenshot, the log and the report to the receiver.
function ErrorLogDialog:Upload() end

---@enum ErrorLogDialog.DialogState
ErrorLogDialog.DialogState = {
    HIDE = 0,
    TIP = 1,
    DETAIL = 2,
}

---Kinds of notice, each with its own message table.
---@enum ErrorMsgType
ErrorMsgType = {
    Unknown = 0,
    Client = 1,
    Network = 2,
}

---Whether a frame plays on from the last one or shows a time by hand.
---@enum EvaluationType
EvaluationType = {
    Evaluate = 0,
    Playback = 1,
}

---An action of an event rule, run with a context data object.
---@class EventBaseAction : DataAsset
---@field id integer
EventBaseAction = {}

---@param context BindableObject?
function EventBaseAction:Execute(context) end

---The base of event clips: the event track raises a clip once when the time enters its range.
---@class EventBaseBehaviour : PlayableBehaviour
---@field key string The event's key on the bus.
---@field emitOnce boolean Fires again only after the track's reset event, not each time the range is entered.
---@field start number Written when the track builds its mixer.
---@field end number
---@field hasPlayed boolean
---@field isValid boolean
EventBaseBehaviour = {}

function EventBaseBehaviour:PlayEvent() end

---A condition of an event rule, checked against a context data object.
---@class EventBaseCondition : DataAsset
---@field id integer
EventBaseCondition = {}

---@param context BindableObject?
---@return boolean
function EventBaseCondition:Check(context) end

---The shared part of the event track's clip assets: the behaviour every clip copies.
---@class EventClipAsset : PlayableAsset
EventClipAsset = {}

---@class EventConstantAsset : EventClipAsset
---@field template EventConstantBehaviour?
---@overload fun(): EventConstantAsset
EventConstantAsset = {}

---An event clip whose argument data object is filled with constants.
---@class EventConstantBehaviour : EventBaseBehaviour
---@field stringItems List<EventConstantBehaviour.StringItem>
---@field intItems List<EventConstantBehaviour.IntItem>
---@field floatItems List<EventConstantBehaviour.FloatItem>
---@field boolItems List<EventConstantBehaviour.BoolItem>
---@overload fun(): EventConstantBehaviour
EventConstantBehaviour = {}

---Floats, then texts, then integers, then booleans, skipping items without a key.
---@param args BindableObject?
function EventConstantBehaviour:SetArgs(args) end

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

---Starts child timelines when named events are raised on the data; they follow the parent's pause.
---@class EventControlTimelineBehaviour : PlayableBehaviour
---@field startEvent string
---@field stopAllEvent string
---@field m_PlayableIDs List<integer> The child plays being tracked, oldest first.
EventControlTimelineBehaviour = {}

---@param eventKey string
---@param director PlayableDirector?
---@param stopEvent string
function EventControlTimelineBehaviour:AddDirector(eventKey, director, stopEvent) end

---@param eventKey string
---@return PlayableDirector?
function EventControlTimelineBehaviour:GetDirector(eventKey) end

---@param eventKey string
function EventControlTimelineBehaviour:Play(eventKey) end

function EventControlTimelineBehaviour:StopAll() end

---@class EventControlTimelineTrack : TrackAsset
EventControlTimelineTrack = {}

---Records which rule assets are enabled on which scene objects, each object with a context data
---object from the pool; instances of destroyed objects go at the next frame.
---@class EventHandleManager : Behaviour
---@field current EventHandleManager? The one instance, made on first use and made afresh once it has been destroyed.
---@field instanceCount integer
EventHandleManager = {}

---Kept for scripts that register handles; the registrations are not used.
---@param key string
---@param action (fun(arg1: string, arg2: BindableObject?))?
function EventHandleManager.RegisterConditionHandle(key, action) end

---@param key string
---@param action (fun(arg1: string, arg2: BindableObject?))?
function EventHandleManager.RegisterActionHandle(key, action) end

function EventHandleManager:Clear() end

---@param target GameObject?
function EventHandleManager:DeleteInstance(target) end

---@param target GameObject?
---@param rule EventHandleRule?
function EventHandleManager:EnableRule(target, rule) end

---@param target GameObject?
---@param rule EventHandleRule?
function EventHandleManager:DisableRule(target, rule) end

---@param go GameObject?
---@param autoCreate boolean
---@return EventHandleManager.Instance?
function EventHandleManager:GetInstance(go, autoCreate) end

---@param go GameObject?
---@return BindableObject?
function EventHandleManager:GetInstanceContext(go) end

---@class EventHandleManager.Instance
---@field target GameObject?
---@field context BindableObject?
---@field rules List<EventHandleRule?>
EventHandleManager.Instance = {}

---Rules of conditions and actions, enabled per scene object. Rules are recorded only: nothing
---evaluates them yet.
---@class EventHandleRule : DataAsset
---@field m_Rules List<EventHandleRule.Rule>
---@field m_Conditions List<EventBaseCondition?>
---@field m_Actions List<EventBaseAction?>
---@overload fun(): EventHandleRule
EventHandleRule = {}

---The values are those of stored content.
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

---Enables its rule on its own scene object for as long as it exists.
---@class EventHandleRuleBinder : Behaviour
---@field rule EventHandleRule?
EventHandleRuleBinder = {}

---@class EventPlayAsset : EventClipAsset
---@field template EventPlayableBehaviour?
---@overload fun(): EventPlayAsset
EventPlayAsset = {}

---Calls its designer-set event list whenever the bus delivers `eventKey`, while enabled.
---@class EventPlayHandler : Behaviour
---@field eventKey string
---@field onEvent StoredEvent
EventPlayHandler = {}

---A string-keyed event bus with deferred delivery: an event raised with a data object is delivered
---at the bus's next update to every listener of its key, newest listener first. A second raise of a
---key before delivery replaces the pending event. A data object raised with plain values is made
---and owned by the bus; one passed in is owned only when the caller says so. A data object that the
---bus does not own and that is deleted (or reused) before delivery reaches the listeners as a
---deleted, empty object.
---@class EventPlayManager : Behaviour
---@field current EventPlayManager? The one instance, made on first use and made afresh once it has been destroyed.
---@field requests List<EventPlayManager.Request?> Pending events, oldest first.
EventPlayManager = {}

---@param key string
---@param listener (fun(arg1: BindableObject?))?
function EventPlayManager.Register(key, listener) end

---@param key string
---@param listener (fun(arg1: BindableObject?))?
function EventPlayManager.Unregister(key, listener) end

---@overload fun(key: string, value: boolean)
---@overload fun(key: string, value: number)
---@overload fun(key: string, value: GameObject?)
---@overload fun(key: string, value: string)
---@overload fun(key: string, first: integer, second: string)
---@overload fun(key: string, first: integer, second: integer)
---@overload fun(key: string, go: GameObject?, data: BindableObject?)
---@overload fun(key: string, args: BindableObject?, deleteArgs?: boolean)
---@param key string
---@param value integer
function EventPlayManager.Raise(key, value) end

---@param key string
---@param setAction (fun(arg1: BindableObject?))?
function EventPlayManager.RaiseNewCustom(key, setAction) end

function EventPlayManager.Clear() end

---One raised event, pooled.
---@class EventPlayManager.Request : Object
---@field cancel boolean
---@field key string
---@field args BindableObject?
---@field deleteArgs boolean
EventPlayManager.Request = {}

---@return EventPlayManager.Request?
function EventPlayManager.Request.New() end

---Deletes an owned data object, resets the record and returns it to the pool.
function EventPlayManager.Request:Delete() end

---Registers the event track's bind function.
---@class EventPlayTimelineExtension
EventPlayTimelineExtension = {}

function EventPlayTimelineExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function EventPlayTimelineExtension.OnBindEventPlayableTrack(track, director, data, source) end

---Raises an event with the data of `dataProvider` at a moment of the object's life.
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

---The event track's mixer: fires the clips whose range the time is in.
---@class EventPlayabeMixerBehavior : PlayableBehaviour
---@field resetEventKey string
EventPlayabeMixerBehavior = {}

---Raises its key with the play's own data object.
---@class EventPlayableBehaviour : EventBaseBehaviour
EventPlayableBehaviour = {}

---A track of event clips, re-armed by the named event of the play's data object.
---@class EventPlayableTrack : TrackAsset
---@field resetEventKey string
EventPlayableTrack = {}

---Runs the interface's input: each frame, in the interface events stage, its input module turns
---touches and the mouse into pointer events, and the selected object hears that it is still
---selected.
---@class EventSystem : UIBehaviour
---@field current EventSystem? The event system in use: the first one enabled.
---@field sendNavigationEvents boolean
---@field pixelDragThreshold integer Pixels a pointer must move before a press becomes a drag.
---@field firstSelectedGameObject GameObject?
---@field currentSelectedGameObject GameObject?
---@field currentInputModule BaseInputModule?
---@field alreadySelecting boolean
---@field isFocused boolean
EventSystem = {}

---@overload fun(system: EventSystem?, selected: GameObject?, data: BaseEventData?)
---@param system EventSystem?
---@param selected GameObject?
function EventSystem.SetSelectedGameObject(system, selected) end

---@param eventData PointerEventData?
---@return List<RaycastResult>
function EventSystem:RaycastAll(eventData) end

---Whether the pointer (the mouse with -1) is over an interface object.
---@param pointerId? integer
---@return boolean
function EventSystem:IsPointerOverGameObject(pointerId) end

---@param selected GameObject?
function EventSystem:SetSelectedGameObject(selected) end

---@param selected GameObject?
---@param data BaseEventData?
function EventSystem:SetSelectedGameObject(selected, data) end

---Network and configuration failures, with an `ExceptionErrorCodes` value.
---@class ExceptionCollection : BaseCollection
---@field ErrorCode integer
---@field ErrorInfo string
---@field ErrorUrl string
ExceptionCollection = {}

function ExceptionCollection:Report() end

---The error codes that the exception collection sends with a failure: what failed. The system
---reports `w001`, `server_list`, `patches`, `activity`, `download`, `age`, `device_support` and
---`device_low`; the others are the scripts'.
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

---Sends an event to the handlers on an object: every component on it that implements the handler's
---interface hears it, in component order.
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

---The script forms, by handler kind.
---@param target GameObject?
---@param data BaseEventData?
---@param kind ExecuteEvents.Handler
---@return boolean
function ExecuteEvents.Execute(target, data, kind) end

---@param root GameObject?
---@param data BaseEventData?
---@param kind ExecuteEvents.Handler
---@return GameObject?
function ExecuteEvents.ExecuteHierarchy(root, data, kind) end

---@param root GameObject?
---@param kind ExecuteEvents.Handler
---@return GameObject?
function ExecuteEvents.GetEventHandler(root, kind) end

---@param target GameObject?
---@param kind ExecuteEvents.Handler
---@return boolean
function ExecuteEvents.CanHandleEvent(target, kind) end

---The events, for scripts that send them (`ExecuteEvents.Execute(go, data,
---ExecuteEvents.pointerClickHandler)`).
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

---Which export options a property type offers.
---@class ExportCfg
---@field type AnimType
---@field canSubFirstFrame boolean
---@field defaultSubFirstFrame boolean
---@overload fun(type: AnimType, canSubFirstFrame?: boolean, defaultSubFirstFrame?: boolean): ExportCfg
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

---What an export writes: a scene, or (1) an object template.
---@enum ExportConfig.ExportType
ExportConfig.ExportType = {
    scene = 0,
    objectTemplate = 1,
}

---@class ExportConfigs : DataAsset
---@field DataList List<ExportConfig>
ExportConfigs = {}

---What the authoring tools export of one animated property.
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

---A reference from an asset to a scene object, by name: the object that the player's table holds
---under `exposedName`, or `defaultValue` when the table has no entry for it.
---@class ExposedReference
---@field exposedName string
---@field defaultValue Object?
ExposedReference = {}

---Looks the name up in `resolver` when it is a table; null when nothing is found or the object is
---gone.
---@param resolver Object?
---@return Object?
function ExposedReference:Resolve(resolver) end

---A scene object stored under a name, for the asset's exposed references.
---@class ExposedReferenceValue
---@field name string
---@field value Object?
ExposedReferenceValue = {}

---The update run's package step: an updater of its own, one package at a time with ten segment
---tasks, whose events go to the update listener.
---@class ExtendDownloadHandler
---@field isDone boolean
ExtendDownloadHandler = {}

function ExtendDownloadHandler:Dispose() end

---One download slot: a segmented downloader on a scene object of its own.
---@class ExtendsDownloader
---@field state ExtendsState
---@field isDone boolean
---@field ower Package?
---@field fileName string
ExtendsDownloader = {}

---Of a download slot.
---@enum ExtendsState
ExtendsState = {
    Wait = 0,
    Active = 1,
    UnFinished = 2,
}

---Downloads content packages from every mirror of the client configuration through a fixed number
---of slots, with a wait queue, a finished and a stopped list, stop, resume and priority by file
---name. Scripts make their own with `Create` to fetch optional packages; the update run fetches the
---automatic ones through one.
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

---@param name string
---@param concurrencyTaskCount integer
---@param downloaderCount integer
---@return ExtendsUpdater?
function ExtendsUpdater.Create(name, concurrencyTaskCount, downloaderCount) end

---@overload fun(self: ExtendsUpdater, packages: List<Package?>)
---@overload fun(self: ExtendsUpdater, fileName: string)
---@param package Package?
function ExtendsUpdater:AddDownload(package) end

function ExtendsUpdater:Clear() end

---@param fileName string
---@return boolean
function ExtendsUpdater:IsDone(fileName) end

---@param withoutUnFinished boolean
---@return boolean
function ExtendsUpdater:IsAllDone(withoutUnFinished) end

---@param fileName string
---@return boolean
function ExtendsUpdater:IsDownloading(fileName) end

---@param fileName string
---@return boolean
function ExtendsUpdater:IsStoped(fileName) end

---@param fileName string
---@return integer
function ExtendsUpdater:GetFileSize(fileName) end

---@param fileName string
---@return integer
function ExtendsUpdater:GetFileDownloadedSize(fileName) end

---@param pkgName string
---@return Package?
function ExtendsUpdater:GetPackage(pkgName) end

---@param fileName string
---@return boolean
function ExtendsUpdater:StopDownload(fileName) end

function ExtendsUpdater:StopAllDownload() end

---@param fileName string
function ExtendsUpdater:ResumeDownload(fileName) end

function ExtendsUpdater:ResumeAllDownload() end

---@param fileNames List<string>
function ExtendsUpdater:SetPriorityDownload(fileNames) end

---Keeps a smoothed frame time: each frame it moves a tenth of the way to the real (unscaled) frame
---time.
---@class FPSDisplay : Component
---@field deltaTime number Seconds.
FPSDisplay = {}

---What the scripts reach of the crash agent.
---@class FaultwingAgent
FaultwingAgent = {}

---@param name string
---@param message string
---@param stackTrace string
function FaultwingAgent.ReportException(name, message, stackTrace) end

---@param userId string
function FaultwingAgent.SetUserId(userId) end

---@param key string
---@param value string
function FaultwingAgent.AddSceneData(key, value) end

---The scripts' file and folder interface. It goes through the configuration manager's file store,
---so that a file still waiting in the queued writer already exists and reads back with its pending
---content. Paths are used as given. Wrong arguments raise `Error` with one of the texts below;
---failures of the file system itself are logged and answered with false.
---@class FileUtil
---@field CONST_JPG string
FileUtil = {}

---@param filePath string
---@return boolean
function FileUtil.HasFile(filePath) end

---@param filePath string
---@return string
function FileUtil.ReadFile(filePath) end

---@param filePath string
---@return string
function FileUtil.ReadText(filePath) end

---A texture of the given format and mipmap setting into which the file's PNG or JPEG is decoded;
---decoding gives it the image's own size.
---@param filePath string
---@param width? integer
---@param height? integer
---@param format? TextureFormat
---@param isMipmap? boolean
---@return Texture2D?
function FileUtil.ReadTexture(filePath, width, height, format, isMipmap) end

---Writes `length` bytes of `buffer` from `startIndex` now; false when the write failed.
---@param filePath string
---@param buffer string
---@param startIndex integer
---@param length integer
---@return boolean
function FileUtil.WriteFileSync(filePath, buffer, startIndex, length) end

---Queues the same write; `callback` runs once it has succeeded.
---@param filePath string
---@param buffer string
---@param startIndex integer
---@param length integer
---@param callback? (fun())?
---@return boolean
function FileUtil.WriteFile(filePath, buffer, startIndex, length, callback) end

---Queues `content`; empty content is refused like an empty path.
---@param filePath string
---@param content string
---@return boolean
function FileUtil.WriteText(filePath, content) end

---Stored scripts use this spelling.
---@param filePath string
---@param t2d Texture2D?
---@return boolean
function FileUtil.WriterTextureSync(filePath, t2d) end

---@param filePath string
---@param t2d Texture2D?
---@param callback? (fun())?
---@return boolean
function FileUtil.WriterTexture(filePath, t2d, callback) end

---Copies, replacing the target; a source that is only queued is copied from its pending bytes.
---@param oldFilePath string
---@param newFilePath string
---@return boolean
function FileUtil.CopyFile(oldFilePath, newFilePath) end

---False when there was no file, or when deleting it failed.
---@param filePath string
---@return boolean
function FileUtil.DeleteFile(filePath) end

---@param folderPath string
---@return boolean
function FileUtil.HasFolder(folderPath) end

---Creates the folder with its parents; false when that failed.
---@param folderPath string
---@return boolean
function FileUtil.CreateFolder(folderPath) end

---Deletes the folder with everything in it; false when there was none or that failed.
---@param folderPath string
---@return boolean
function FileUtil.DelectFolder(folderPath) end

---Deletes the files in the folder (and with `recursive` in its subfolders), keeping the folders;
---false when there is no such folder.
---@param folderPath string
---@param recursive boolean
---@return boolean
function FileUtil.DelectFileInFolder(folderPath, recursive) end

---Lower-case hex of the MD5 of `content`'s UTF-8.
---@param content string
---@return string
function FileUtil.GetMD5(content) end

---Upper-case hex of the MD5 of the file on disk.
---@param filePath string
---@return string
function FileUtil.GetMD5FromFile(filePath) end

---Mebibytes.
---@param buffer string
---@return number
function FileUtil.GetBytesLength(buffer) end

---Mebibytes of the file on disk; 0 when there is none.
---@param filePath string
---@return number
function FileUtil.GetFileLength(filePath) end

---The files on disk whose names end in `ext`, in no particular order.
---@param folderPath string
---@param ext string
---@param recursive boolean
---@return List<string>
function FileUtil.GetFilesInFolder(folderPath, ext, recursive) end

---@return string
function FileUtil.GetCurFolderPath() end

---@enum FilterMode
FilterMode = {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
}

---A float event channel kept as content.
---@class FloatEventChannelSo : DataAsset
---@field desc string
---@field onEvent (fun(arg1: number))?
---@overload fun(): FloatEventChannelSo
FloatEventChannelSo = {}

---@class FloatExtension
FloatExtension = {}

---@param In number
---@param InMin number
---@param InMax number
---@param OutMin number
---@param OutMax number
---@return number
function FloatExtension.Remap(In, InMin, InMax, OutMin, OutMax) end

---@enum FogMode
FogMode = {
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
}

---A typeface from a TrueType or OpenType file, with the fonts that stand in for characters that it
---lacks. A font and its fallbacks draw from one glyph atlas, owned by the font, so that every text
---set in it shares one texture. The atlas grows as glyphs are asked for; whenever texture
---coordinates change (it grew, or was cleared when full), `textureRebuilt` is raised and texts laid
---out before must be laid out again.
---@class Font : Object
---@field textureRebuilt Event<fun(arg1: Font?)> Raised with the font whose atlas changed its texture coordinates.
---@field familyName string The typeface's family name ("" without one).
---@field fontSize integer The size that a text with size 0 uses.
---@field ascent integer Ascent and line height at `fontSize`, in pixels.
---@field lineHeight integer
---@field dynamic boolean
---@field fallbackFonts List<Font?>
---@field fontNames List<string> The names of the typefaces of the set: this font's, then its fallbacks'.
---@field texture Texture2D? The atlas texture that texts in this font draw with: white, with coverage in alpha.
---@overload fun(): Font
Font = {}

---@param bytes string
---@param name? string
---@param faceIndex? integer
---@return Font?
function Font.FromBytes(bytes, name, faceIndex) end

---A font over a file, mapped; `IOError` when it cannot be read, `FormatError` when it is not a
---font.
---@param path string
---@param faceIndex? integer
---@return Font?
function Font.FromFile(path, faceIndex) end

---@overload fun(fontNames: List<string>, size: integer): Font?
---@param fontName string
---@param size integer
---@return Font?
function Font.CreateDynamicFontFromOSFont(fontName, size) end

---The names that `CreateDynamicFontFromOSFont` accepts.
---@return List<string>
function Font.GetOSInstalledFontNames() end

---The shared default: the system's Noto Sans with Chinese and Korean fallbacks.
---@return Font?
function Font.GetDefault() end

---@overload fun(font: Font?, character: string): boolean
---@param font Font?
---@param codePoint integer
---@return boolean
function Font.HasCharacter(font, codePoint) end

---Puts the glyphs of the text's characters into the atlas (size 0: `fontSize`).
---@param characters string
---@param size? integer
---@param style? FontStyle
function Font:RequestCharactersInTexture(characters, size, style) end

---The metrics and atlas place of a character requested before; false when it is not in the atlas at
---that size and style.
---@param codePoint integer
---@param size? integer
---@param style? FontStyle
---@return boolean
---@return CharacterInfo
function Font:GetCharacterInfo(codePoint, size, style) end

---@param codePoint integer
---@return boolean
function Font:HasCharacter(codePoint) end

---@param character string
---@return boolean
function Font:HasCharacter(character) end

---How glyphs are drawn. The values are fixed: stored texts use them.
---@enum FontStyle
FontStyle = {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
    ---Each glyph with a dark rim around it.
    Outline = 4,
}

---The settings of the stock forward renderer: layer masks, a stencil override, whether transparent
---surfaces receive shadows, and the shaders of its copies.
---@class ForwardRendererData : ScriptableRendererData
---@field opaqueLayerMask integer
---@field transparentLayerMask integer
---@field defaultStencilState StencilState
---@field stencilReference integer
---@field shadowTransparentReceive boolean
ForwardRendererData = {}

---What a behaviour's callbacks are told about the frame.
---@class FrameData
---@field frameId integer Counts the graph's evaluations, from 1.
---@field deltaTime number The graph's step in seconds: 0 for a frame shown by hand, after a jump, and in every pause other than a clip running to its end.
---@field weight number The weight that the playable's parent gives it, and the product of the weights from the output down to it.
---@field effectiveWeight number
---@field effectiveSpeed number The product of the speeds from the root down to the playable.
---@field evaluationType EvaluationType
---@field seekOccurred boolean The time was set since the last frame, so this one does not follow on from it.
---@field timeLooped boolean A looping director went past its end and started again during this frame.
---@field timeHeld boolean A holding director is resting at its end.
---@field effectivePlayState PlayState
---@field output PlayableOutput The output being processed; null outside the process pass.
FrameData = {}

---Full behaviour events.
---@class FullCollection : BaseCollection
---@field ModuleId string?
---@field PageId string?
---@field ButtonId string?
---@field ExtraParam string?
FullCollection = {}

function FullCollection:Report() end

---A furniture slot: its area, its type and per-axis fixed positions.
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

---By "X", "Y" or "Z", exactly; false for anything else.
---@param index string
---@return boolean
function FurnSlot:GetStatic(index) end

---@param index string
---@return number
function FurnSlot:GetPos(index) end

---Fills every field with a test value and logs three of them.
function FurnSlot:aaa() end

---The immediate-mode overlay: controls that code asks for anew every frame, drawn over the finished
---frame (after every camera, before the frame is shown) in screen pixels from the top left.
---Handlers of `drawing` call the controls; a control that reacts to input says so in its result in
---the frame of the input: `Button` is true in the frame in which the press that began on it is let
---go over it. The mouse, or the first touch on a device without one, is the pointer; typed text
---goes to the text field last clicked.
---@class GUI
---@field drawing Event<fun()> Raised twice a frame, once per pass, while the overlay draws.
---@field eventType GUIEventType The pass that is running; `Repaint` outside the overlay's frame.
---@field mousePosition Vector2 The pointer in overlay coordinates (pixels from the top left).
---@field skin GUISkin? The skin of controls that are given no style; never null.
---@field color Color A tint over everything drawn.
---@field enabled boolean Whether controls react to input; disabled ones are drawn faded.
---@field changed boolean Set when a control changed its value in this pass; callers reset it to see a change.
---@field targetTexture RenderTexture? Where the overlay draws: a render texture, or the screen (null).
---@field screenSize Vector2 The size of the target in pixels.
---@field keyboardControl integer Which control has the keyboard; 0 none.
GUI = {}

---@param position Rect
---@param text string
---@param style? GUIStyle?
function GUI.Label(position, text, style) end

---@param position Rect
---@param text string
---@param style? GUIStyle?
function GUI.Box(position, text, style) end

---@param position Rect
---@param texture Texture?
---@param tint? Color
function GUI.DrawTexture(position, texture, tint) end

---True in the frame in which a press that began on the button ends over it.
---@param position Rect
---@param text string
---@param style? GUIStyle?
---@return boolean
function GUI.Button(position, text, style) end

---The value, flipped by a click.
---@param position Rect
---@param value boolean
---@param text string
---@param style? GUIStyle?
---@return boolean
function GUI.Toggle(position, value, text, style) end

---The text as edited this frame, one line; `maxLength` counts UTF-16 units (0: none).
---@param position Rect
---@param text string
---@param maxLength? integer
---@param style? GUIStyle?
---@return string
function GUI.TextField(position, text, maxLength, style) end

---As `TextField`, with line breaks.
---@param position Rect
---@param text string
---@param maxLength? integer
---@param style? GUIStyle?
---@return string
function GUI.TextArea(position, text, maxLength, style) end

---A view of `viewRect`'s content through `position`, scrolled by dragging and by the wheel; returns
---the scroll position, kept inside the content.
---@param position Rect
---@param scrollPosition Vector2
---@param viewRect Rect
---@param style? GUIStyle?
---@return Vector2
function GUI.BeginScrollView(position, scrollPosition, viewRect, style) end

function GUI.EndScrollView() end

---Controls after this are placed relative to `position` and clipped to it.
---@param position Rect
function GUI.BeginGroup(position) end

function GUI.EndGroup() end

---Which pass of the overlay's frame is running. Each frame the drawing handlers run twice: first to
---measure what the automatic layout holds, then to draw and to answer input.
---@enum GUIEventType
GUIEventType = {
    Layout = 0,
    Repaint = 1,
}

---The overlay's controls placed automatically: each takes the next place in its group, rows
---(`BeginHorizontal`) or columns (`BeginVertical`, and the screen itself), sized by its content and
---its options, so that the caller gives no rectangles.
---@class GUILayout
GUILayout = {}

---@param text string
---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
function GUILayout.Label(text, style, options) end

---@param text string
---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
function GUILayout.Box(text, style, options) end

---@param text string
---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
---@return boolean
function GUILayout.Button(text, style, options) end

---@param value boolean
---@param text string
---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
---@return boolean
function GUILayout.Toggle(value, text, style, options) end

---@param text string
---@param maxLength? integer
---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
---@return string
function GUILayout.TextField(text, maxLength, style, options) end

---@param text string
---@param maxLength? integer
---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
---@return string
function GUILayout.TextArea(text, maxLength, style, options) end

---@param pixels number
function GUILayout.Space(pixels) end

---Room that takes what the others leave.
function GUILayout.FlexibleSpace() end

---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
function GUILayout.BeginHorizontal(style, options) end

function GUILayout.EndHorizontal() end

---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
function GUILayout.BeginVertical(style, options) end

function GUILayout.EndVertical() end

---@param scroll Vector2
---@param style? GUIStyle?
---@param options? List<GUILayoutOption>
---@return Vector2
function GUILayout.BeginScrollView(scroll, style, options) end

function GUILayout.EndScrollView() end

---A screen area with a layout of its own.
---@param screenRect Rect
---@param style? GUIStyle?
function GUILayout.BeginArea(screenRect, style) end

function GUILayout.EndArea() end

---@param width number
---@return GUILayoutOption
function GUILayout.Width(width) end

---@param height number
---@return GUILayoutOption
function GUILayout.Height(height) end

---@param width number
---@return GUILayoutOption
function GUILayout.MinWidth(width) end

---@param width number
---@return GUILayoutOption
function GUILayout.MaxWidth(width) end

---@param height number
---@return GUILayoutOption
function GUILayout.MinHeight(height) end

---@param height number
---@return GUILayoutOption
function GUILayout.MaxHeight(height) end

---@param expand boolean
---@return GUILayoutOption
function GUILayout.ExpandWidth(expand) end

---@param expand boolean
---@return GUILayoutOption
function GUILayout.ExpandHeight(expand) end

---A size rule for a control of the automatic layout.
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

---The styles of every kind of control, and the font they share.
---@class GUISkin : Object
---@field font Font?
---@field fontSize integer The text size of styles that set none.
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

---How a control of the overlay looks and measures its content: backgrounds per state, edges, font
---and text settings, and fixed or stretching sizes.
---@class GUIStyle : Object
---@field name string
---@field normal GUIStyleState?
---@field hover GUIStyleState?
---@field active GUIStyleState?
---@field focused GUIStyleState?
---@field onNormal GUIStyleState? The states of a control that is on (a ticked toggle).
---@field border RectOffset? The unstretched edges of the background, in pixels.
---@field padding RectOffset?
---@field margin RectOffset?
---@field font Font? Null: the skin's font.
---@field fontSize integer 0: the skin's size.
---@field fontStyle FontStyle
---@field alignment TextAnchor
---@field wordWrap boolean
---@field richText boolean
---@field fixedWidth number 0: measured from the content.
---@field fixedHeight number
---@field stretchWidth boolean
---@field stretchHeight boolean
---@overload fun(): GUIStyle
---@overload fun(other: GUIStyle?): GUIStyle
GUIStyle = {}

---The size of a control showing the text on one line (or at its fixed size), padding included.
---@param text string
---@return Vector2
function GUIStyle:CalcSize(text) end

---The height of the text wrapped (when the style wraps) at the control's width.
---@param text string
---@param width number
---@return number
function GUIStyle:CalcHeight(text, width) end

---How a style looks in one state of its control: the background and the text colour.
---@class GUIStyleState : Object
---@field background Texture2D?
---@field textColor Color
---@overload fun(): GUIStyleState
GUIStyleState = {}

---The clipboard as scripts see it: `GUIUtility.systemCopyBuffer`.
---@class GUIUtility
---@field systemCopyBuffer string
GUIUtility = {}

---Game-base activity: first start of a version, later starts, logins and the scripts' own.
---@class GameBaseCollection : BaseCollection
GameBaseCollection = {}

---@param collectType integer
---@param extra_param string
function GameBaseCollection:Report(collectType, extra_param) end

---Functions that scripts call as methods of engine objects.
---@class GameLuaExtension
GameLuaExtension = {}

---Sets the object's own active flag only when its state in the hierarchy differs.
---@param object GameObject?
---@param isActive boolean
function GameLuaExtension.ActiveTrans(object, isActive) end

---`maskIndex` 0 and above shows that layer, with the default layer or with `maskIndex2` (-1: none);
----2 shows none; any other negative value is the mask itself (-1: all).
---@param camera Camera?
---@param maskIndex integer
---@param renderDefaultLayer boolean
---@param maskIndex2 integer
function GameLuaExtension.SetCameraCullingMask(camera, maskIndex, renderDefaultLayer, maskIndex2) end

---Sets or clears one layer of the mask.
---@param camera Camera?
---@param maskIndex integer
---@param isOpen boolean
function GameLuaExtension.SingleMaskSwitch(camera, maskIndex, isOpen) end

---The clip that overrides the clip named `name`; none when it is not overridden.
---@param controller AnimatorOverrideController?
---@param name string
---@return AnimationClip?
function GameLuaExtension.LuaIndexGet(controller, name) end

---Overrides the clip named `name` with `clip` (none: back to the original).
---@param controller AnimatorOverrideController?
---@param name string
---@param clip AnimationClip?
function GameLuaExtension.LuaIndexSet(controller, name, clip) end

---A scene object: a named, layered, tagged holder of components, the first of which is always its
---`Transform`. An object made with `Create` lives in the active scene; one made detached (loaded
---templates) belongs to no scene, and its components do not wake until it is placed in one.
---@class GameObject : Object
---@field transform Transform?
---@field scene Scene?
---@field layer integer
---@field tag string
---@field activeSelf boolean
---@field activeInHierarchy boolean
---@overload fun(name?: string, scene: Scene?): GameObject
GameObject = {}

---Runs the created and enabled hooks (or the disabled ones) of every component that starts or stops
---running, inside this call.
---@param active boolean
function GameObject:SetActive(active) end

---What scripts call as `object:AddComponent(T)` and `object:GetComponent(T)`.
---@param object GameObject?
---@param type table
---@return Component?
function GameObject.AddComponent(object, type) end

---@param object GameObject?
---@param type table
---@return Component?
function GameObject.GetComponent(object, type) end

---@param tag string
---@return boolean
function GameObject:CompareTag(tag) end

---Calls the script-visible method `method` on every component that has one; with `requireReceiver`,
---no receiver at all is an error.
---@param method string
---@param requireReceiver? boolean
function GameObject:SendMessage(method, requireReceiver) end

---@param method string
---@param requireReceiver? boolean
function GameObject:BroadcastMessage(method, requireReceiver) end

---@param method string
---@param requireReceiver? boolean
function GameObject:SendMessageUpwards(method, requireReceiver) end

---Searches the loaded scenes for an active object: by name, or by a slash path of names ("Arm/Hand"
---is a Hand whose parent is an Arm; "/Body/Arm/Hand" starts at a root).
---@param nameOrPath string
---@return GameObject?
function GameObject.Find(nameOrPath) end

---@param tag string
---@return GameObject?
function GameObject.FindWithTag(tag) end

---@param tag string
---@return List<GameObject?>
function GameObject.FindGameObjectsWithTag(tag) end

---Sets the object's own active flag only when its state in the hierarchy differs.
---@param isActive boolean
function GameObject:ActiveTrans(isActive) end

---What scripts call as `object:AddComponent(T)` and `object:GetComponent(T)`.
---@param type table
---@return Component?
function GameObject:AddComponent(type) end

---@param type table
---@return Component?
function GameObject:GetComponent(type) end

---@param type table
---@return Component?
function GameObject:GetOrAddComponent(type) end

function GameObject:DestroyMe() end

function GameObject:DestroyNow() end

---@param Name string
---@return GameObject?
function GameObject:Name(Name) end

---@return GameObject?
function GameObject:DontDestroy() end

---Its own layer; the children keep theirs.
---@param SetLayer integer
---@return GameObject?
function GameObject:Layer(SetLayer) end

---Sets the active state to the current one, so nothing changes.
---@return GameObject?
function GameObject:ReversalActive() end

---@param active boolean
---@return GameObject?
function GameObject:Active(active) end

---@return GameObject?
---@return GameObject?
function GameObject:OutGameObject() end

---@param Position Vector3
---@return GameObject?
function GameObject:SetPosition(Position) end

---@param localPosition Vector3
---@return GameObject?
function GameObject:SetLocalPosition(localPosition) end

---@param rotation Quaternion
---@return GameObject?
function GameObject:SetRotation(rotation) end

---@param localEulerAngles Vector3
---@return GameObject?
function GameObject:SetLocalEulerAngles(localEulerAngles) end

---A uniform scale.
---@param value number
---@return GameObject?
function GameObject:SetLocalScale(value) end

---Keeps the world pose.
---@param ParentGo GameObject?
---@return GameObject?
function GameObject:SetParent(ParentGo) end

---@param ParentTrans Transform?
---@return GameObject?
function GameObject:SetParent(ParentTrans) end

---Moves the world position to `TargetPosition`; `snapping` rounds to whole units.
---@param TargetPosition Vector3
---@param duration number
---@param snapping? boolean
---@return GameObject?
function GameObject:DoMove(TargetPosition, duration, snapping) end

---Writes the object's rectangle transform, or null, into `rect`.
---@return GameObject?
---@return RectTransform?
function GameObject:OutRectTransform() end

---@return RectTransform?
function GameObject:GetRectTransform() end

---@param size Vector2
---@return GameObject?
function GameObject:SetUISizeDelta(size) end

---@param anchoredPosition Vector2
---@return GameObject?
function GameObject:SetUIAnchoredPosition(anchoredPosition) end

---@class GameObjectActiveAsset : PlayableAsset
---@field key string
---@field active boolean
---@field postAction GameObjectActiveBehaviour.PostAction
---@field mutexKey string
---@overload fun(): GameObjectActiveAsset
GameObjectActiveAsset = {}

---Shows or hides a keyed scene object when the clip starts, with an opposite second object.
---@class GameObjectActiveBehaviour : PlayableBehaviour
---@field key string
---@field active boolean
---@field postAction GameObjectActiveBehaviour.PostAction
---@field mutexKey string
GameObjectActiveBehaviour = {}

---The keyed object gets `value`, the mutex object its opposite.
---@param value boolean
function GameObjectActiveBehaviour:SetActive(value) end

---The values are those of stored content.
---@enum GameObjectActiveBehaviour.PostAction
GameObjectActiveBehaviour.PostAction = {
    LeaveAs = 0,
    Revert = 1,
}

---Binds registered scene objects to the director's tracks each time it is enabled.
---@class GameObjectBindToPlayableDirector : Behaviour
---@field m_BindItems List<GameObjectBindToPlayableDirector.BindItem>
GameObjectBindToPlayableDirector = {}

function GameObjectBindToPlayableDirector:Bind() end

---The first output track of the class whose name contains key; none for an empty key.
---@param trackType table
---@param key string
---@return TrackAsset?
function GameObjectBindToPlayableDirector:FindTrack(trackType, key) end

---A track, by part of its name, and the key of the scene object bound to it.
---@class GameObjectBindToPlayableDirector.BindItem
---@field type GameObjectBindToPlayableDirector.BindType
---@field sourceKey string
---@field gameObjectKey string
GameObjectBindToPlayableDirector.BindItem = {}

---@enum GameObjectBindToPlayableDirector.BindType
GameObjectBindToPlayableDirector.BindType = {
    Animation = 0,
}

---The base of components that follow the scene object registered under `key` in the scene-object
---manager: told of the one present when created, and of every later add and remove of that key.
---@class GameObjectChangeListener : Behaviour
---@field key string
GameObjectChangeListener = {}

---Writes its own object into its provider's data under the key it follows, and the followed object
---of the scene-object manager under `dataKey` while it is registered.
---@class GameObjectChangeToBindableValue : GameObjectChangeListener
---@field dataProvider GameObject? Unset: no data; there is no fallback to its own object.
---@field dataKey string
GameObjectChangeToBindableValue = {}

---Registers its own object in the scene object manager's key registry under `key` while it exists.
---@class GameObjectComp : Behaviour
---@field key string
GameObjectComp = {}

---Registers several objects of a template in the key registry while it exists, each under the key
---its item names.
---@class GameObjectComps : Behaviour
---@field m_Items List<GameObjectComps.Item>
GameObjectComps = {}

---@class GameObjectComps.Item
---@field desc string A note for designers.
---@field key string
---@field gameObject GameObject?
---@field valid boolean The item has an object and a key.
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

---Makes a scene object from a template through the scene object registry when the clip first has
---weight, and deletes it with the graph.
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

---@param data BindableObject?
function GameObjectCreateBehaviour:Create(data) end

function GameObjectCreateBehaviour:Delete() end

---@param data BindableObject?
---@return Transform?
function GameObjectCreateBehaviour:GetRuntimeParent(data) end

---A skeleton's bind point or a child by name or path; the target without one.
---@param target GameObject?
---@param pointKey string
---@return GameObject?
function GameObjectCreateBehaviour.FindPoint(target, pointKey) end

---Chainable operations that scripts call as methods of a scene object: each returns the object that
---it was called on. They need a live object: a null or destroyed one is an error.
---@class GameObjectExt
GameObjectExt = {}

---@param go GameObject?
---@param type table
---@return Component?
function GameObjectExt.GetOrAddComponent(go, type) end

---@param go GameObject?
function GameObjectExt.DestroyMe(go) end

---@param go GameObject?
function GameObjectExt.DestroyNow(go) end

---@param go GameObject?
---@param Name string
---@return GameObject?
function GameObjectExt.Name(go, Name) end

---@param go GameObject?
---@return GameObject?
function GameObjectExt.DontDestroy(go) end

---Its own layer; the children keep theirs.
---@param go GameObject?
---@param SetLayer integer
---@return GameObject?
function GameObjectExt.Layer(go, SetLayer) end

---Sets the active state to the current one, so nothing changes.
---@param go GameObject?
---@return GameObject?
function GameObjectExt.ReversalActive(go) end

---@param go GameObject?
---@param active boolean
---@return GameObject?
function GameObjectExt.Active(go, active) end

---@param go GameObject?
---@return GameObject?
---@return GameObject?
function GameObjectExt.OutGameObject(go) end

---@param go GameObject?
---@param Position Vector3
---@return GameObject?
function GameObjectExt.SetPosition(go, Position) end

---@param go GameObject?
---@param localPosition Vector3
---@return GameObject?
function GameObjectExt.SetLocalPosition(go, localPosition) end

---@param go GameObject?
---@param rotation Quaternion
---@return GameObject?
function GameObjectExt.SetRotation(go, rotation) end

---@param go GameObject?
---@param localEulerAngles Vector3
---@return GameObject?
function GameObjectExt.SetLocalEulerAngles(go, localEulerAngles) end

---A uniform scale.
---@param go GameObject?
---@param value number
---@return GameObject?
function GameObjectExt.SetLocalScale(go, value) end

---Keeps the world pose.
---@overload fun(go: GameObject?, ParentTrans: Transform?): GameObject?
---@param go GameObject?
---@param ParentGo GameObject?
---@return GameObject?
function GameObjectExt.SetParent(go, ParentGo) end

---Moves the world position to `TargetPosition`; `snapping` rounds to whole units.
---@param go GameObject?
---@param TargetPosition Vector3
---@param duration number
---@param snapping? boolean
---@return GameObject?
function GameObjectExt.DoMove(go, TargetPosition, duration, snapping) end

---Writes the object's rectangle transform, or null, into `rect`.
---@param go GameObject?
---@return GameObject?
---@return RectTransform?
function GameObjectExt.OutRectTransform(go) end

---@param go GameObject?
---@return RectTransform?
function GameObjectExt.GetRectTransform(go) end

---@param go GameObject?
---@param size Vector2
---@return GameObject?
function GameObjectExt.SetUISizeDelta(go, size) end

---@param go GameObject?
---@param anchoredPosition Vector2
---@return GameObject?
function GameObjectExt.SetUIAnchoredPosition(go, anchoredPosition) end

---Fades the group to `tarVal`; once the fade completes, whether it blocks pointer raycasts becomes
---`canClick`.
---@param group CanvasGroup?
---@param tarVal number
---@param duration number
---@param canClick? boolean
---@param snapping? boolean
---@return Tweener?
function GameObjectExt.DOCanvasGrooup(group, tarVal, duration, canClick, snapping) end

---Scrolls the view from its vertical normalized position to `endValue`; the tween is targeted at
---the scroll view and dies with it.
---@param scroll ScrollRect?
---@param endValue number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function GameObjectExt.DOVerticalNormalizedPos(scroll, endValue, duration, snapping) end

---Keeps its own object in the scene object manager's group `key` while it exists.
---@class GameObjectGroupComp : Behaviour
---@field key string The group's name.
GameObjectGroupComp = {}

---The registry and factory of scene objects by integer id, which scripts, stages and timelines use:
---an empty object at once, an object from a cached template at once, or an object from a template
---loaded asynchronously, made in a later frame. The manager owns every object it made until it is
---deleted through it, cleared, or destroyed by somebody else.
---@class GameObjectManager : Behaviour
---@field current GameObjectManager? The one instance, made on first use and made afresh once it has been destroyed.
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

---Registers go under key, replacing an earlier object, then raises `onAddEvent`.
---@param key string
---@param go GameObject?
function GameObjectManager.Add(key, go) end

---Unregisters key only when it maps to this very go, then raises `onRemoveEvent`.
---@param key string
---@param go GameObject?
function GameObjectManager.Remove(key, go) end

---The object under key; a destroyed one is dropped from the registry and reads as none.
---@param key string
---@return GameObject?
function GameObjectManager.Get(key) end

---True when key is registered, also once for a destroyed object (which is then dropped and given as
---none).
---@param key string
---@return boolean
---@return GameObject?
function GameObjectManager.TryGet(key) end

---The first key, in registration order, whose object is go; empty when none.
---@param go GameObject?
---@return string
function GameObjectManager.FindKeyFromGameObject(go) end

---@param go GameObject?
function GameObjectManager.TryRemoveByGameObject(go) end

---@return List<string>
function GameObjectManager.GetKeys() end

---"id_1", "id_2", … from a counter of its own.
---@return string
function GameObjectManager.GetUniqueKey() end

---@param key string
---@param prefab GameObject?
function GameObjectManager.SetPrefab(key, prefab) end

function GameObjectManager.ClearPrefabs() end

---An empty object for an empty path; else from the cache at once (sync: an uncached path fails with
---the resource manager's not-supported failure), or loaded and made in a later frame.
---@param path string
---@param sync boolean
---@param position Vector3
---@param angle Vector3
---@param scale Vector3
---@param parent GameObject?
---@return integer
function GameObjectManager.CreateResInstance(path, sync, position, angle, scale, parent) end

---An empty object "GO_<id>" under parent, or under the manager's object.
---@param position Vector3
---@param angle Vector3
---@param scale Vector3
---@param parent GameObject?
---@return integer
function GameObjectManager.CreateInstance(position, angle, scale, parent) end

---@param id integer
---@return boolean
function GameObjectManager.IsLoading(id) end

---@param id integer
---@param key string
function GameObjectManager.SetKey(id, key) end

---@param id integer
---@param value boolean
function GameObjectManager.SetActive(id, value) end

---@overload fun(go: GameObject?, localPosition: Vector3, localAngle: Vector3, localScale: Vector3, parent: GameObject?)
---@param id integer
---@param parent GameObject?
function GameObjectManager.SetParent(id, parent) end

---@param id integer
---@param callback (fun(arg1: GameObject?))?
function GameObjectManager.SetInstanceCallback(id, callback) end

---@param id integer
---@return GameObject?
function GameObjectManager.GetInstanceGameObject(id) end

---@param key string
---@return GameObject?
function GameObjectManager.GetInstanceGameObjectByKey(key) end

---@param id integer
function GameObjectManager.DeleteInstance(id) end

---@param key string
function GameObjectManager.DeleteInstanceByKey(key) end

function GameObjectManager.Clear() end

---Only makes sure that the manager exists.
function GameObjectManager.Simulate() end

---@overload fun(go: GameObject?, layer: integer)
---@param go GameObject?
---@param layerName string
function GameObjectManager.SetGameObjectLayer(go, layerName) end

---Makes go follow target (or its descendant named point) with the named action, applied once now
---and, unless bindOnce, every frame; -1 without both objects.
---@param go GameObject?
---@param target GameObject?
---@param point string
---@param posOffset Vector3
---@param angleOffset Vector3
---@param bind string
---@param bindOnce boolean
---@return integer
function GameObjectManager.CreateBind(go, target, point, posOffset, angleOffset, bind, bindOnce) end

---@param id integer
function GameObjectManager.DeleteBind(id) end

---Deletes every bind that moves go.
---@param go GameObject?
function GameObjectManager.DeleteBindByGameObject(go) end

---Calls back once life seconds of scaled time have passed; -1 without go or with life <= 0.
---@param go GameObject?
---@param life number
---@param callback (fun(arg1: GameObject?))?
---@return integer
function GameObjectManager.CreateLife(go, life, callback) end

---@param id integer
function GameObjectManager.DeleteLife(id) end

---@param name string
---@param go GameObject?
function GameObjectManager.AddGameObjectInGroup(name, go) end

---@param name string
---@param go GameObject?
function GameObjectManager.RemoveGameObjectInGroup(name, go) end

---@param name string
function GameObjectManager.ClearGroup(name) end

---@param name string
---@param action (fun(arg1: GameObject?))?
function GameObjectManager.ForeachInGroup(name, action) end

---@param name string
---@param active boolean
function GameObjectManager.SetInGroupActive(name, active) end

---One follow bind: `instance` keeps to `targetPoint` (the target or its descendant named `point`)
---through the action registered under `bind`. Pooled like `Request`.
---@class GameObjectManager.BindInstance : Object
GameObjectManager.BindInstance = {}

---A named list of objects, each once; destroyed members stay counted until the next walk.
---@class GameObjectManager.Group : Object
---@field gameObjects List<GameObject?>
---@field count integer
---@field name string
---@field m_GameObjects List<GameObject?>
GameObjectManager.Group = {}

---Appends go unless it is a member already.
---@param go GameObject?
function GameObjectManager.Group:Add(go) end

---Removes the first occurrence of go.
---@param go GameObject?
function GameObjectManager.Group:Remove(go) end

function GameObjectManager.Group:Clear() end

---Walks the members from the last to the first, dropping destroyed ones and handing the others to
---action.
---@param action (fun(arg1: GameObject?))?
function GameObjectManager.Group:Foreach(action) end

---One object that the manager made; pooled like `Request`.
---@class GameObjectManager.Instance : Object
---@field isValid boolean The object has not been destroyed.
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

---A timer on an object that calls back once when `life` seconds of scaled time have passed.
---@class GameObjectManager.LifeInstance : Object
GameObjectManager.LifeInstance = {}

---One pending creation. Records are pooled: `Delete` resets one and queues it for reuse, so a
---record that a script still holds reads as new.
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

---A record from the front of the pool, or new.
---@return GameObjectManager.Request?
function GameObjectManager.Request.New() end

---Releases the load, resets the record and queues it in the pool.
function GameObjectManager.Request:Delete() end

---Creates each creation clip's object when the clip first has weight.
---@class GameObjectMixerBehaviour : PlayableBehaviour
GameObjectMixerBehaviour = {}

---A track of activation and creation clips on keyed scene objects; it binds to nothing.
---@class GameObjectPlayableTrack : TrackAsset
GameObjectPlayableTrack = {}

---Writes the scene object registered under a key of the scene-object manager into the data.
---@class GameObjectToBindableGameObejct : Behaviour
---@field dataProvider GameObject?
---@field gameObjectKey string
---@field dataKey string
GameObjectToBindableGameObejct = {}

function GameObjectToBindableGameObejct:Bind() end

---Plays a transform curve asset on its own interface object: offsets from the pose it had when the
---play started, and the alpha of its canvas group.
---@class GameObjectTrans : Behaviour
GameObjectTrans = {}

---@enum GameObjectTrans.ENDACTION
GameObjectTrans.ENDACTION = {
    DESTROY = 0,
    HIDE = 1,
    HOLD = 2,
}

---Starts several transform curve players one after another at fixed delays, and tells when each
---starts and ends.
---@class GameObjectTransController : Behaviour
GameObjectTransController = {}

---@class GameObjectTransController.Variable
---@overload fun(): GameObjectTransController.Variable
GameObjectTransController.Variable = {}

---The transform helpers taken by scene object, a guarded destroy, the renderers of an object and a
---layer setter for a whole hierarchy. Getters write zeros and setters do nothing for a null or
---destroyed object.
---@class GameObjectUtil
---@field corners List<Vector3> Scratch space for the corners of `GetRectCenterPos`, open to scripts.
GameObjectUtil = {}

---Destroys, at the end of the frame, a scene object or a component made at run time.
---@param go Object?
function GameObjectUtil.Destroy(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetPosition(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRotation(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetEulerAngles(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetForward(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRight(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetUp(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalPosition(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalRotation(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalEulerAngles(go) end

---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetLocalScale(go) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetPosition(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetRotation(go, x, y, z) end

---@param go GameObject?
---@param px number
---@param py number
---@param pz number
---@param rx number
---@param ry number
---@param rz number
function GameObjectUtil.SetPositionAndRotation(go, px, py, pz, rx, ry, rz) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetEulerAngles(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetFoward(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetRight(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetUp(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetLocalPosition(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetLocalRotation(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetLocalEulerAngles(go, x, y, z) end

---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetLocalScale(go, x, y, z) end

---The renderers on `go` and on its active descendants.
---@param go GameObject?
---@return List<Renderer?>
function GameObjectUtil.GetRenderComponent(go) end

---Sets the layer of `go` and of every descendant, inactive ones included.
---@param go GameObject?
---@param layer integer
function GameObjectUtil.SetEntireLayer(go, layer) end

---The 3D anchored position of a rectangle; zeros for a plain transform or no object.
---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRectPosition(go) end

---Sets the 3D anchored position of a rectangle; nothing for a plain transform.
---@param go GameObject?
---@param x number
---@param y number
---@param z number
function GameObjectUtil.SetRectPosition(go, x, y, z) end

---The size delta; zeros for no object, an error for a plain transform.
---@param go GameObject?
---@return Vector2
function GameObjectUtil.GetRectSize(go) end

---The centre of `go`'s rectangle as a local point of `target`'s, through `camera`.
---@param camera Camera?
---@param target GameObject?
---@param go GameObject?
---@return number
---@return number
---@return number
function GameObjectUtil.GetRectCenterPos(camera, target, go) end

---@param go GameObject?
---@return RectTransform?
function GameObjectUtil.GetRectTransform(go) end

---A table whose rows are of one row class and whose file is a JSON array of one object per row, a
---member per column in column order: text, or null for an absent cell. The file is indented and
---plain ASCII, every other character written as `\u` escapes.
---@class GenericSimpleDataTable : SimpleDataTable
GenericSimpleDataTable = {}

---Reads glTF 2.0 models, JSON (.gltf with its buffers and pictures) or binary (.glb), into a
---hierarchy of scene objects: meshes with their submeshes, four texture coordinate sets, colours,
---tangents, bone weights and blend shapes; lit materials; skins as skinned mesh renderers. glTF's
---right-handed space is mirrored into this left-handed one.
---@class GltfImporter
GltfImporter = {}

---@param path string
---@return GameObject?
function GltfImporter.LoadFile(path) end

---Mounts the install-time asset packs: each arrives as a split application package that holds the
---pack's content package as the entry "assets/<pack>.pkg". The phone's native layer names the split
---package of a pack; without one (the desktop), a folder of ZIP files stands in for the store,
---"<pack>.zip" holding the same entry. The start-up installs the function that mounts the entry
---(`OnMountAssetPack`).
---@class GooglePADExtension
---@field OnMountAssetPack (fun(arg1: string, arg2: string, arg3: string, arg4: boolean): boolean)?
---@field assetPackFolder string Where the desktop looks for "<pack>.zip"; by default "AssetPacks" in the application's data folder.
GooglePADExtension = {}

---Called from scripts, which have no listener.
---@param assetPackName string
function GooglePADExtension.MountExistingAssetPack(assetPackName) end

---The split package file that holds the pack, or none.
---@param assetPackName string
---@return string?
function GooglePADExtension.GetSplitApkPath(assetPackName) end

---Told how mounting a pack went. This system calls `OnError` and `OnMountSuccess`.
---@class GooglePADExtension.Listener
GooglePADExtension.Listener = {}

---Colour over a time 0..1, from colour keys and alpha keys, as particles, lines and trails use it.
---A new gradient is opaque white.
---@class Gradient
---@field mode GradientMode
---@field colorKeys List<GradientColorKey>
---@field alphaKeys List<GradientAlphaKey>
---@overload fun(): Gradient
Gradient = {}

---The colour at time (clamped to 0..1).
---@param time number
---@return Color
function Gradient:Evaluate(time) end

---An opacity at a time 0..1 of a gradient.
---@class GradientAlphaKey
---@field alpha number
---@field time number
---@overload fun(): GradientAlphaKey
---@overload fun(alpha: number, time: number): GradientAlphaKey
GradientAlphaKey = {}

---A colour at a time 0..1 of a gradient (its alpha is ignored: alpha has keys of its own).
---@class GradientColorKey
---@field color Color
---@field time number
---@overload fun(): GradientColorKey
---@overload fun(color: Color, time: number): GradientColorKey
GradientColorKey = {}

---How a gradient fills between keys. The values are those stored in content.
---@enum GradientMode
GradientMode = {
    ---Linear interpolation between neighbouring keys.
    Blend = 0,
    ---Each key's value holds from the previous key's time up to its own.
    Fixed = 1,
}

---Something drawn on a canvas: it builds a mesh in its rectangle's space when its vertices are
---dirty, and hands the canvas its mesh, material and texture. Subclasses choose the mesh
---(`OnPopulateMesh`), the material, the texture, the hit test and their preferred size.
---@class Graphic : UIBehaviour, ICanvasElement
---@field color Color
---@field raycastTarget boolean
---@field raycastPadding Vector4 Insets of the hit area: left, bottom, right, top.
---@field material Material? The material drawn with: the one set, else `defaultMaterial`.
---@field defaultMaterial Material?
---@field materialForRendering Material? The material after every material modifier on the object (masks) has changed it.
---@field mainTexture Texture? The texture drawn with; white when there is none.
---@field canvas Canvas? The canvas it is drawn on: the nearest active one above it.
---@field depth integer Its place in its canvas's drawing order; -1 when it is not drawn.
---@field defaultGraphicMaterial Material? The interface's shared default material.
---@field onDirtyLayout Event<fun()> Raised after its layout, vertices or material were marked dirty.
---@field onDirtyVertices Event<fun()>
---@field onDirtyMaterial Event<fun()>
Graphic = {}

function Graphic:SetAllDirty() end

function Graphic:SetLayoutDirty() end

function Graphic:SetVerticesDirty() end

function Graphic:SetMaterialDirty() end

---Sizes the rectangle to what is shown, when that has a natural size.
function Graphic:SetNativeSize() end

---Whether a screen point hits it: every `ICanvasRaycastFilter` above it (up to a canvas that
---overrides sorting) must agree.
---@param screenPoint Vector2
---@param eventCamera Camera?
---@return boolean
function Graphic:Raycast(screenPoint, eventCamera) end

---@return Rect
function Graphic:GetPixelAdjustedRect() end

---@param point Vector2
---@return Vector2
function Graphic:PixelAdjustPoint(point) end

---Fades the colour to `target` over `duration` seconds; `useAlpha` and `useRGB` choose which
---channels move.
---@param target Color
---@param duration number
---@param ignoreTimeScale boolean
---@param useAlpha boolean
---@param useRGB? boolean
function Graphic:CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, useRGB) end

---@param alpha number
---@param duration number
---@param ignoreTimeScale boolean
function Graphic:CrossFadeAlpha(alpha, duration, ignoreTimeScale) end

---The rebuild queue's entry points.
---@param update CanvasUpdate
function Graphic:Rebuild(update) end

---@param end number
---@param duration number
---@return Tweener?
function Graphic:DOFade(end, duration) end

---@param end Color
---@param duration number
---@return Tweener?
function Graphic:DOColor(end, duration) end

---@class GraphicMaterialPlayableAsset : PlayableAsset
---@field template GraphicMaterialPlayableBehaviour?
---@overload fun(): GraphicMaterialPlayableAsset
GraphicMaterialPlayableAsset = {}

---Puts a material on the bound interface graphic and drives its shader properties by curves of the
---clip's time. The values go into that material itself, not a copy.
---@class GraphicMaterialPlayableBehaviour : PlayableBehaviour
---@field material Material?
---@field floatProperties List<GraphicMaterialPlayableBehaviour.FloatProperty>
---@field vector2Properties List<GraphicMaterialPlayableBehaviour.Vector2Property>
---@overload fun(): GraphicMaterialPlayableBehaviour
GraphicMaterialPlayableBehaviour = {}

---@class GraphicMaterialPlayableBehaviour.FloatProperty
---@field desc string
---@field propName string
---@field propID integer Looked up on first use.
---@field curve AnimationCurve
GraphicMaterialPlayableBehaviour.FloatProperty = {}

---@class GraphicMaterialPlayableBehaviour.Vector2Property
---@field desc string
---@field propName string
---@field propID integer
---@field curveX AnimationCurve
---@field curveY AnimationCurve
GraphicMaterialPlayableBehaviour.Vector2Property = {}

---Remembers the graphic's own material at the first weighted material clip and puts it back when
---the graph goes away.
---@class GraphicMaterialPlayableMixerBehaviour : PlayableBehaviour
GraphicMaterialPlayableMixerBehaviour = {}

---A track of material clips, bound to an interface graphic.
---@class GraphicMaterialPlayableTrack : TrackAsset
GraphicMaterialPlayableTrack = {}

function GraphicMaterialPlayableTrack.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function GraphicMaterialPlayableTrack.OnBindTrack(track, director, data, source) end

---Hits the graphics of the canvas on its object, the topmost first.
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

---Copies a global shader texture into a texture slot of the bound graphic's material.
---@class GraphicShaderTexturePlayableBehaviour : PlayableBehaviour
---@field texturePropName string
---@field shaderPropName string
---@field texturePropID integer
---@field shaderPropID integer
---@overload fun(): GraphicShaderTexturePlayableBehaviour
GraphicShaderTexturePlayableBehaviour = {}

---Drawing outside renderers: blits, meshes drawn for one frame or at once, command buffers, and the
---frame's drawing stages.
---@class Graphics
---@field drawCalls integer Draw calls in the last frame drawn (or so far in this one).
Graphics = {}

---Copies a texture into a render texture (null: the screen) through a material's pass (-1: every
---pass), with the source as "_MainTex".
---@param source Texture?
---@param dest RenderTexture?
---@param material Material?
---@param pass? integer
function Graphics.Blit(source, dest, material, pass) end

---Draws a mesh in this frame's cameras (or only `camera`), as if a renderer held it.
---@param mesh Mesh?
---@param matrix Matrix4x4
---@param material Material?
---@param layer integer
---@param camera Camera?
---@param submesh? integer
---@param properties MaterialPropertyBlock?
function Graphics.DrawMesh(mesh, matrix, material, layer, camera, submesh, properties) end

---Draws a mesh into the active target now, with one pass of a material.
---@param mesh Mesh?
---@param matrix Matrix4x4
---@param material Material?
---@param pass? integer
---@param submesh? integer
function Graphics.DrawMeshNow(mesh, matrix, material, pass, submesh) end

---Draws many copies of a mesh now, in one instanced draw.
---@param mesh Mesh?
---@param submesh integer
---@param material Material?
---@param matrices List<Matrix4x4>
---@param properties MaterialPropertyBlock?
function Graphics.DrawMeshInstanced(mesh, submesh, material, matrices, properties) end

---@param commands CommandBuffer?
function Graphics.ExecuteCommandBuffer(commands) end

---Binds a render texture (null: the screen) as the target of the draws that follow.
---@param target RenderTexture?
function Graphics.SetRenderTarget(target) end

---Lays children out in cells of one size, row by row or column by column.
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

---A track that only holds child tracks, to order and fold them.
---@class GroupTrack : TrackAsset
GroupTrack = {}

---The device's rotation sensor.
---@class Gyroscope
---@field enabled boolean
---@field updateInterval number
---@field attitude Quaternion
---@field rotationRate Vector3 Radians per second about each axis.
---@field rotationRateUnbiased Vector3
---@field gravity Vector3 In g, in the device's frame.
---@field userAcceleration Vector3 The acceleration less gravity.
Gyroscope = {}

---A 128-bit content hash: the version of a bundle in the manifest, in file names and in the bundle
---cache. All zero is the invalid hash, which names nothing.
---@class Hash128
---@field isValid boolean
---@overload fun(): Hash128
Hash128 = {}

---@return string
function Hash128:ToString() end

---@return string
function Hash128:__tostring() end

---@param a Hash128
---@param b Hash128
---@return boolean
function Hash128.__lt(a, b) end

---@param a Hash128
---@param b Hash128
---@return boolean
function Hash128.__le(a, b) end

---Reads 32 hexadecimal digits of either case; anything else raises `FormatError`.
---@param text string
---@return Hash128
function Hash128.Parse(text) end

---@param text string
---@return Hash128
function Hash128.Compute(text) end

---The length probe of a patch download: a GET whose first piece of body ends the transfer once the
---response's "Content-Length" is read. Starts at once.
---@class HeadRequestHandler : DownloadHandlerScript
---@field ContentLength string? The announced length, absent until read.
---@field keepWaiting boolean Whether the probe is still waiting: neither a length nor the request's end yet.
---@field receiveContentLength boolean
---@field www WebRequest?
HeadRequestHandler = {}

---Bits that keep an object out of saves, searches or the hierarchy's listings.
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

---The stored event of a world point hit by a ray.
---@class HitEvent
---@field calls List<StoredCall>
---@overload fun(): HitEvent
HitEvent = {}

---@param argument Vector3
function HitEvent:Invoke(argument) end

---@class HorizontalLayoutGroup : HorizontalOrVerticalLayoutGroup
HorizontalLayoutGroup = {}

---Lays children out in a row or a column.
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

---What a line longer than the box does.
---@enum HorizontalWrapMode
HorizontalWrapMode = {
    Wrap = 0,
    Overflow = 1,
}

---Hands Escape, Home, F5 and F6 (and the phone's home and back codes) to a Lua function, at most
---once per `interval` outside the editor.
---@class HotKey : Behaviour
---@field m_hotKeyBehaviour LuaBehaviour?
HotKey = {}

---@param callback (fun(arg1: integer))?
function HotKey:RegisterDownCb(callback) end

function HotKey:UnregisterDownCb() end

---The filter: only the codes above reach the callback.
---@param code integer
function HotKey:OnKeyDown(code) end

---@enum HotKey.AndroidKeyCode
HotKey.AndroidKeyCode = {
    KEYCODE_HOME = 3,
    KEYCODE_BACK = 4,
    KEYCODE_MENU = 82,
}

---One request to the translation server: a signed address, a blocking send, up to three attempts,
---and the JSON reply read into the context.
---@class HttpService : Object, IService
---@field path string
---@field logEnable boolean
HttpService = {}

---One request's state: what it is about and how it went.
---@class HttpServiceContext : Object
---@field productTag string Sent as `areaAlias`.
---@field version string
---@field retriedCount integer Attempts begun.
---@field statusCode integer The last answer's status; -1 when every attempt failed without one.
---@field statusDescription string?
---@field returnCode integer The reply's `code`.
---@field errorMessage string
---@field onReadComplete (fun(arg1: HttpServiceContext?))?
---@field succeed boolean
---@field failed boolean
---@field errorInfo string
---@overload fun(productTag: string, version: string): HttpServiceContext
HttpServiceContext = {}

---False when the request succeeded; else logs its error in red under the tag, shows the server's
---message and gives true.
---@param tag string
---@return boolean
function HttpServiceContext:FailedProcess(tag) end

---What the controller asks of an action: the run-time pairing of one curve entry with one target,
---triggered once its delay has passed and then moved to the clip time each step.
---@class IAnimAction : Object
---@field delayTime number
---@field totalTime number
---@field actionTime number
---@field isPlay boolean
---@field triggered boolean
IAnimAction = {}

---@param obj GameObject?
---@param actionTime number
---@param delayTime number
function IAnimAction:SetTargetObj(obj, actionTime, delayTime) end

---Moves to a clip time counted after the clip's start delay.
---@param time number
function IAnimAction:MoveToTime(time) end

---Moves to a time counted from the action's own start; false when nothing could be written.
---@param time number
---@return boolean
function IAnimAction:TryMoveToAnimTime(time) end

function IAnimAction:MoveToEnd() end

---Captures the target's current value as the default that writes may add to.
function IAnimAction:SetDefaultFromCurrent() end

function IAnimAction:SetCurrentFromDefault() end

function IAnimAction:Reset() end

function IAnimAction:Play() end

---Receives every call that `Logger` makes, after the engine's log has had it: an extension point
---for sending messages elsewhere. An object implements it beside its base class:
---@class IAppender
---@field Name string
IAppender = {}

---Releases what the appender holds; called when it is removed with close set.
function IAppender:Close() end

---@class IBeginDragHandler : IEventSystemHandler
IBeginDragHandler = {}

---@param eventData PointerEventData?
function IBeginDragHandler:OnBeginDrag(eventData) end

---What a listener component offers the data registry: it is bound to a data object, or none, and
---unbound again. The registry finds listeners on a scene object and all its descendants.
---@class IBindableListener
IBindableListener = {}

---@param data BindableObject?
function IBindableListener:Bind(data) end

function IBindableListener:Unbind() end

---@class ICancelHandler : IEventSystemHandler
ICancelHandler = {}

---@param eventData BaseEventData?
function ICancelHandler:OnCancel(eventData) end

---Something that the rebuild queue rebuilds: a layout or a graphic.
---@class ICanvasElement
ICanvasElement = {}

---@param executing CanvasUpdate
function ICanvasElement:Rebuild(executing) end

function ICanvasElement:LayoutComplete() end

function ICanvasElement:GraphicUpdateComplete() end

---Something that may refuse a hit at a screen point (a canvas group, a mask).
---@class ICanvasRaycastFilter
ICanvasRaycastFilter = {}

---@param screenPoint Vector2
---@param eventCamera Camera?
---@return boolean
function ICanvasRaycastFilter:IsRaycastLocationValid(screenPoint, eventCamera) end

---Receives what the configuration manager learns for the start-up: the end of each client
---configuration load, the start bulletin decision and the end of the age step. The start-up
---component implements it beside its base class.
---@class IClientConfigListener
IClientConfigListener = {}

---Every domain failed, or none gave valid content.
---@param errorInfo string
function IClientConfigListener:OnLoadRemoteAppCfgFailed(errorInfo) end

function IClientConfigListener:OnLoadRemoteAppCfgSuccess() end

---The start bulletin is due: show the page at `strUrl`.
---@param strUrl string
function IClientConfigListener:OnShowBulletin(strUrl) end

---No bulletin is due, or it has been shown.
function IClientConfigListener:OnShowBulletinEnd() end

function IClientConfigListener:OnLoadAgeCfgComplete() end

---Something that rectangle masks clip and cull.
---@class IClippable
IClippable = {}

function IClippable:RecalculateClipping() end

---@param clipRect Rect
---@param validRect boolean
function IClippable:Cull(clipRect, validRect) end

---@param clipRect Rect
---@param validRect boolean
function IClippable:SetClipRect(clipRect, validRect) end

---@param softness Vector4
function IClippable:SetClipSoftness(softness) end

---Something that clips the clippables below it.
---@class IClipper
IClipper = {}

function IClipper:PerformClipping() end

---@class IDeselectHandler : IEventSystemHandler
IDeselectHandler = {}

---@param eventData BaseEventData?
function IDeselectHandler:OnDeselect(eventData) end

---@class IDragHandler : IEventSystemHandler
IDragHandler = {}

---@param eventData PointerEventData?
function IDragHandler:OnDrag(eventData) end

---@class IDropHandler : IEventSystemHandler
IDropHandler = {}

---@param eventData PointerEventData?
function IDropHandler:OnDrop(eventData) end

---@class IEndDragHandler : IEventSystemHandler
IEndDragHandler = {}

---@param eventData PointerEventData?
function IEndDragHandler:OnEndDrag(eventData) end

---The base of the interfaces through which components hear interface events. A component implements
---the ones it wants; every such component on the target object hears the event.
---@class IEventSystemHandler
IEventSystemHandler = {}

---A table of scene objects by name, kept by whatever plays an asset (a director), so that an asset
---shared by many scenes can name the objects of each.
---@class IExposedPropertyTable
IExposedPropertyTable = {}

---@param name string
---@param value Object?
function IExposedPropertyTable:SetReferenceValue(name, value) end

---The object stored under `name`; `valid` tells whether there is an entry at all.
---@param name string
---@return Object?
---@return boolean
function IExposedPropertyTable:GetReferenceValue(name) end

---@param name string
function IExposedPropertyTable:ClearReferenceValue(name) end

---@class IInitializePotentialDragHandler : IEventSystemHandler
IInitializePotentialDragHandler = {}

---@param eventData PointerEventData?
function IInitializePotentialDragHandler:OnInitializePotentialDrag(eventData) end

---Something that sets rectangles: its own (a self controller) or its children's (a group).
---@class ILayoutController
ILayoutController = {}

function ILayoutController:SetLayoutHorizontal() end

function ILayoutController:SetLayoutVertical() end

---Something that has a minimum, preferred and flexible size for layout. The sizes are worked out in
---`CalculateLayoutInputHorizontal` and `CalculateLayoutInputVertical`, children first; a negative
---value means "no opinion". Of several on one object, the highest priority wins.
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

---A controller of its children's rectangles.
---@class ILayoutGroup : ILayoutController
ILayoutGroup = {}

---Something that layout groups leave out.
---@class ILayoutIgnorer
---@field ignoreLayout boolean
ILayoutIgnorer = {}

---A controller of its own rectangle.
---@class ILayoutSelfController : ILayoutController
ILayoutSelfController = {}

---@enum IMECompositionMode
IMECompositionMode = {
    Auto = 0,
    On = 1,
    Off = 2,
}

---What the resource manager asks about bundles: which exist, which locale variant stands for a
---name, what each depends on and the hash of each version. A provider can be disposed.
---@class IManifestProvider
IManifestProvider = {}

function IManifestProvider:LoadManifestFromVFS() end

---Loads the manifest from the content server; `callback` runs once it is in.
---@param url string
---@param version string
---@param callback (fun())?
---@param timeout integer
function IManifestProvider:LoadManifestFromRemote(url, version, callback, timeout) end

---The bundle name to use for `assetBundleName`: its locale variant, or itself.
---@param assetBundleName string
---@return string
function IManifestProvider:GetAssetBundleVariant(assetBundleName) end

---Everything the bundle needs, directly or not.
---@param assetBundleName string
---@return List<string>
function IManifestProvider:GetAllDependencies(assetBundleName) end

---The invalid hash for a bundle that the manifest does not hold.
---@param assetBundleName string
---@return Hash128
function IManifestProvider:GetAssetBundleHash(assetBundleName) end

function IManifestProvider:Dispose() end

---Something that changes the material a graphic draws with (a stencil mask).
---@class IMaterialModifier
IMaterialModifier = {}

---@param baseMaterial Material?
---@return Material?
function IMaterialModifier:GetModifiedMaterial(baseMaterial) end

---Changes a graphic's mesh after the graphic has built it.
---@class IMeshModifier
IMeshModifier = {}

---@param helper VertexHelper?
function IMeshModifier:ModifyMesh(helper) end

---@class IMoveHandler : IEventSystemHandler
IMoveHandler = {}

---@param eventData AxisEventData?
function IMoveHandler:OnMove(eventData) end

---Marks the newer tracks, which a tween group drives and the reset root switches off.
---@class INewTween
INewTween = {}

---A marker that is sent to receivers when playback passes it: those on the object bound to its
---track, or on the director's own object for a marker of the timeline.
---@class INotification
---@field notificationFlags NotificationFlags
INotification = {}

---A component that hears notifications. `context` is the director that played them.
---@class INotificationReceiver
INotificationReceiver = {}

---@param origin Playable
---@param notification Marker?
---@param context Object?
function INotificationReceiver:OnNotify(origin, notification, context) end

---Marks the older tracks, which the reset root drives and a tween group only lists.
---@class IOldTween
IOldTween = {}

---A component on a timeline template's root that must be ready before the timeline plays: it starts
---its work when the play is made, is asked each frame whether it is ready, ends once it is, and
---cleans up when the play is deleted.
---@class IPlayablePreload
---@field isRuntimeTemp boolean Added at run time for one play, and destroyed when that play is deleted.
---@field isValid boolean
IPlayablePreload = {}

---@return Behaviour?
function IPlayablePreload:GetBehaviour() end

---@param manager PlayableManager?
---@return boolean
function IPlayablePreload:GetIsReady(manager) end

---@param manager PlayableManager?
---@param id integer
---@param data BindableObject?
function IPlayablePreload:OnBegin(manager, id, data) end

---@param manager PlayableManager?
---@param id integer
---@param data BindableObject?
function IPlayablePreload:OnEnd(manager, id, data) end

---@param manager PlayableManager?
function IPlayablePreload:OnDelete(manager) end

---@class IPointerClickHandler : IEventSystemHandler
IPointerClickHandler = {}

---@param eventData PointerEventData?
function IPointerClickHandler:OnPointerClick(eventData) end

---@class IPointerDownHandler : IEventSystemHandler
IPointerDownHandler = {}

---@param eventData PointerEventData?
function IPointerDownHandler:OnPointerDown(eventData) end

---@class IPointerEnterHandler : IEventSystemHandler
IPointerEnterHandler = {}

---@param eventData PointerEventData?
function IPointerEnterHandler:OnPointerEnter(eventData) end

---@class IPointerExitHandler : IEventSystemHandler
IPointerExitHandler = {}

---@param eventData PointerEventData?
function IPointerExitHandler:OnPointerExit(eventData) end

---@class IPointerUpHandler : IEventSystemHandler
IPointerUpHandler = {}

---@param eventData PointerEventData?
function IPointerUpHandler:OnPointerUp(eventData) end

---@class IScrollHandler : IEventSystemHandler
IScrollHandler = {}

---@param eventData PointerEventData?
function IScrollHandler:OnScroll(eventData) end

---@class ISelectHandler : IEventSystemHandler
ISelectHandler = {}

---@param eventData BaseEventData?
function ISelectHandler:OnSelect(eventData) end

---Receives the one result of a server list update. The start-up implements it and goes on after any
---of the three.
---@class IServerlistListener
IServerlistListener = {}

---A new package arrived and is queued for the disk.
function IServerlistListener:OnDownloadServerlistSuccess() end

---The package could not be fetched, or what arrived was not one; the cached copy stays.
---@param errorInfo string
function IServerlistListener:OnDownloadServerlistFailed(errorInfo) end

---The cached package is current, or updates are switched off.
function IServerlistListener:OnDownloadServerlistNoUpdate() end

---Something that runs a request on a context.
---@class IService
IService = {}

---@param context Object?
function IService:Run(context) end

---@class ISubmitHandler : IEventSystemHandler
ISubmitHandler = {}

---@param eventData BaseEventData?
function ISubmitHandler:OnSubmit(eventData) end

---What only the game knows, supplied to the collector: its product code, where the settings live,
---how to read a text component and the string table, and how to show notices.
---@class ITranslationCollectBridge
---@field ProductCode string
---@field SettingsFilePath string
ITranslationCollectBridge = {}

---@return { Item1: integer, Item2: string }
function ITranslationCollectBridge:PostStartUp() end

---@return { Item1: integer, Item2: string }
function ITranslationCollectBridge:PreShutDown() end

---@param key string
---@return string
function ITranslationCollectBridge:GetString(key) end

---@param text string
---@return string
function ITranslationCollectBridge:CleanTextContent(text) end

---@param text string
function ITranslationCollectBridge:ShowNotifyTips(text) end

---What an effect root offers to those that play it.
---@class ITweenController
ITweenController = {}

function ITweenController:Play() end

function ITweenController:Pause() end

function ITweenController:Stop() end

function ITweenController:Resume() end

---@param frameTime number
function ITweenController:StepPlay(frameTime) end

---@param effectQuality EffectQuality
---@param play boolean
function ITweenController:ChangeQuality(effectQuality, play) end

---@param speed number
function ITweenController:SetSpeed(speed) end

---What the update manager tells the one that drives it (the start-up), in the order of a run.
---@class IUpdateListener
IUpdateListener = {}

function IUpdateListener:OnCheckPatches() end

---@param error string
function IUpdateListener:OnCheckPatchesError(error) end

---@param version integer
function IUpdateListener:OnUpdateLocalResVersion(version) end

---@param version integer
function IUpdateListener:OnUpdateMaxResVersion(version) end

---Once a run, before any download; the run goes on when the returned routine has ended.
---@param packageBytes integer
---@param patchBytes integer
---@return RoutineHandle
function IUpdateListener:OnShouldStartDownload(packageBytes, patchBytes) end

function IUpdateListener:OnNoPatch() end

---@param patch string
---@param size integer
function IUpdateListener:OnPatchReceiveData(patch, size) end

---@param patch string
---@param url string
function IUpdateListener:OnPatchDownloadStart(patch, url) end

---@param patch string
---@param startBytes integer
function IUpdateListener:OnPatchDownloadFromBreakPoint(patch, startBytes) end

---@param patch string
---@param curBytes integer
---@param totalBytes integer
---@param speed integer
function IUpdateListener:OnPatchDownloadProgress(patch, curBytes, totalBytes, speed) end

---@param patch string
---@param notifyUser boolean
---@param error UpdateError
---@param errorDesc string
function IUpdateListener:OnPatchDownloadError(patch, notifyUser, error, errorDesc) end

---@param patch string
---@param size integer
function IUpdateListener:OnPatchDownloadFinish(patch, size) end

---@param patch string
---@param crc integer
function IUpdateListener:OnPatchCrcInvalid(patch, crc) end

---@param patch string
function IUpdateListener:OnPatchCrcFinish(patch) end

---The run succeeded: what to mount, in order.
---@param pathes List<ResPkg?>
function IUpdateListener:OnPatchUpdateSuccess(pathes) end

function IUpdateListener:OnUpdateStop() end

function IUpdateListener:OnPkgStartUpdate() end

function IUpdateListener:OnPkgCompleteUpdate() end

---@param pkg string
function IUpdateListener:OnNodePkgDownloadStart(pkg) end

---@param pkg string
---@param curBytes integer
---@param totalBytes integer
---@param speed integer
function IUpdateListener:OnNodePkgDownloadProgress(pkg, curBytes, totalBytes, speed) end

---@param pkg string
---@param type SegmentedDownloader.ErrorType
---@param code integer
---@param error string
function IUpdateListener:OnNodePkgDownloadError(pkg, type, code, error) end

---@param pkg string
---@param size integer
function IUpdateListener:OnNodePkgDownloadFinish(pkg, size) end

---@class IUpdateSelectedHandler : IEventSystemHandler
IUpdateSelectedHandler = {}

---@param eventData BaseEventData?
function IUpdateSelectedHandler:OnUpdateSelected(eventData) end

---Shows a sprite: stretched (simple), nine-sliced by its border, tiled, or filled part way
---horizontally, vertically or radially. It is a layout element whose preferred size is the
---sprite's, and it can refuse hits where the sprite is transparent.
---@class Image : MaskableGraphic, ILayoutElement, ICanvasRaycastFilter
---@field sprite Sprite?
---@field overrideSprite Sprite? Shown in place of the sprite while set.
---@field activeSprite Sprite? The override sprite when set, else the sprite.
---@field type Image.Type
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Image.FillMethod
---@field fillAmount number
---@field fillClockwise boolean
---@field fillOrigin integer
---@field alphaHitTestMinimumThreshold number Hits count only where the sprite's alpha reaches this; 0 takes every hit in the rect.
---@field pixelsPerUnitMultiplier number
---@field useSpriteMesh boolean
---@field hasBorder boolean
---@field pixelsPerUnit number Sprite pixels per canvas unit.
---@field multipliedPixelsPerUnit number
Image = {}

---@param end number
---@param duration number
---@return Tweener?
function Image:DOFillAmount(end, duration) end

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

---@class ImageCollectContext : Object
---@field modulePath string
---@field screenshotType ScreenshotType
---@field result ImageDataItem? Set by the service.
---@overload fun(): ImageCollectContext
ImageCollectContext = {}

---Captures the whole screen from every camera and saves it as a JPEG in the version's folder.
---@class ImageCollectService : Object, IService
---@overload fun(): ImageCollectService
ImageCollectService = {}

---A screenshot of one interface module.
---@class ImageDataItem : DataItemBase
---@field modulePath string
---@field name string The file's name.
---@field screenshotType ScreenshotType
---@field uploadUrl string The pre-signed address the file is put to; never stored.
---@field downloadUrl string
---@field filePath string? The file in the version's folder of the cache; absent without a version.
---@field previewImage string
---@field screenshotTime string
---@overload fun(): ImageDataItem
ImageDataItem = {}

---@class ImageDataTable : CacheDataTable
---@overload fun(): ImageDataTable
ImageDataTable = {}

---@class ImageDataTableRow : CacheDataRow
---@field previewImage string?
---@field modulePath string?
---@field name string?
---@field screenshotType string?
---@field screenshotTime string?
---@field downloadUrl string?
ImageDataTableRow = {}

---@enum IndexFormat
IndexFormat = {
    UInt16 = 0,
    UInt32 = 1,
}

---Single sounds: each context loads one clip through the resource manager and plays it on an audio
---source borrowed from a pool of scene objects that live for the whole process. The pool and the
---registry of bound sources are this class's static state.
---@class InnerAudioManager
---@field GlobalAudioId integer The next audio id: ids start at 1 and are never reused.
InnerAudioManager = {}

---A new context, already loading its clip.
---@param options InnerAudioManager.InnerAudioContextOptions
---@return InnerAudioManager.InnerAudioContext?
function InnerAudioManager.CreateInnerAudioContext(options) end

---@param audioId integer
---@param source AudioSource?
function InnerAudioManager.AddAudioSouce(audioId, source) end

---Returns the source's scene object to the pool and forgets the id.
---@param audioId integer
function InnerAudioManager.RemoveAudioSouce(audioId) end

---Watches one pooled audio source and raises the end callback of its binding once, when a clip that
---does not loop has played to its end or the source has gone.
---@class InnerAudioManager.InnerAudioBehaviour : Behaviour
---@field onEnded (fun())?
---@field ended boolean
InnerAudioManager.InnerAudioBehaviour = {}

---Sets the end callback and clears `ended`.
---@param ended (fun())?
function InnerAudioManager.InnerAudioBehaviour:Create(ended) end

---@return integer
function InnerAudioManager.InnerAudioBehaviour:GetAudioId() end

---@param audioId integer
function InnerAudioManager.InnerAudioBehaviour:SetAudioId(audioId) end

---One sound. It is loading (unbound, id -1) until its clip arrives, then bound to a pooled audio
---source (id from 1 up), and unbound again after `Destroy`. Operations on an unbound context do
---nothing, except that `Stop` cancels a start that would come with the clip and `Destroy` cancels
---the load itself, so that a sound dropped while loading never plays.
---@class InnerAudioManager.InnerAudioContext : Object
---@field onCanPlay (fun())?
---@field onPlay (fun())?
---@field onPause (fun())?
---@field onStop (fun())?
---@field onEnded (fun())? Bound into the source's watcher when the clip arrives; replacing it later does not reach it.
---@field onError (fun(arg1: string))?
---@field onWaiting (fun())?
---@field AudioId integer
---@field Duration number Seconds; 0 until bound.
---@field Volume number
---@field Mute boolean
---@field Loop boolean
---@field src string
---@field startTime number
---@field playbackRate number
---@field autoPlay boolean
---@overload fun(options: InnerAudioManager.InnerAudioContextOptions): InnerAudioManager.InnerAudioContext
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

---@param message string
function InnerAudioManager.InnerAudioContext:OnError(message) end

function InnerAudioManager.InnerAudioContext:FixValue() end

function InnerAudioManager.InnerAudioContext:FixUrl() end

---How a context starts.
---@class InnerAudioManager.InnerAudioContextOptions
---@field src string
---@field startTime number Seconds into the clip.
---@field autoPlay boolean
---@field loop boolean
---@field volume number
---@field playbackRate number
---@overload fun(): InnerAudioManager.InnerAudioContextOptions
InnerAudioManager.InnerAudioContextOptions = {}

---What the input devices report this frame: touches, mouse, keys, typed text, named axes and the
---motion sensors. It is read by scripts and the interface's event system, and updated once a frame,
---at the frame's input stage, from the installed `InputSource`.
---@class Input
---@field touchCount integer
---@field touches List<Touch>
---@field touchSupported boolean
---@field multiTouchEnabled boolean
---@field mouseActsAsTouch boolean
---@field mouseTouchId integer
---@field simulateMouseWithTouches boolean
---@field multiTapTime number Seconds between one tap's end and the next one's start that still count as a multi-tap.
---@field multiTapDistance number Pixels between taps that still count as a multi-tap.
---@field anyKey boolean
---@field anyKeyDown boolean
---@field mousePosition Vector3
---@field mouseScrollDelta Vector2
---@field mousePresent boolean
---@field axes List<InputAxis>
---@field inputString string Text typed this frame; backspace is "\b" and return "\n".
---@field compositionString string The text the IME is composing, not yet typed.
---@field compositionCaret integer The caret inside the composition, in UTF-16 units.
---@field compositionCursorPos Vector2 Where the IME's candidate window goes, in screen pixels.
---@field imeCompositionMode IMECompositionMode
---@field imeIsSelected boolean
---@field acceleration Vector3 The last acceleration, in g.
---@field gyro Gyroscope? The rotation sensor's readings.
---@field deviceOrientation DeviceOrientation
Input = {}

---`IndexError` outside 0 ..
---@param index integer
---@return Touch
function Input.GetTouch(index) end

---@overload fun(name: string): boolean
---@param key KeyCode
---@return boolean
function Input.GetKey(key) end

---@overload fun(name: string): boolean
---@param key KeyCode
---@return boolean
function Input.GetKeyDown(key) end

---@overload fun(name: string): boolean
---@param key KeyCode
---@return boolean
function Input.GetKeyUp(key) end

---@param button integer
---@return boolean
function Input.GetMouseButton(button) end

---@param button integer
---@return boolean
function Input.GetMouseButtonDown(button) end

---@param button integer
---@return boolean
function Input.GetMouseButtonUp(button) end

---A named axis, smoothed (-1 ..
---@param name string
---@return number
function Input.GetAxis(name) end

---The same without smoothing: -1, 0 or 1 for buttons.
---@param name string
---@return number
function Input.GetAxisRaw(name) end

---@param name string
---@return boolean
function Input.GetButton(name) end

---@param name string
---@return boolean
function Input.GetButtonDown(name) end

---@param name string
---@return boolean
function Input.GetButtonUp(name) end

---Sets every axis to 0 until its buttons are pressed again.
function Input.ResetInputAxes() end

---One entry of the named-axis table. Several entries may share a name; the axis then reports the
---one with the largest value.
---@class InputAxis
---@field name string
---@field negativeButton string
---@field positiveButton string
---@field altNegativeButton string
---@field altPositiveButton string
---@field gravity number Units per second at which a button axis falls back to 0 when released.
---@field dead number Values closer to 0 than this read as 0.
---@field sensitivity number Units per second at which a button axis moves toward its target; for mouse movement, the factor applied to the pixels moved.
---@field snap boolean Jumps to 0 when the opposite button is pressed.
---@field invert boolean
---@field type AxisType
---@field axis integer For mouse movement: 0 across, 1 up, 2 the wheel.
---@overload fun(): InputAxis
InputAxis = {}

---One input reader of a database.
---@class InputComponent : DataAsset
InputComponent = {}

---@param database InputDatabase?
function InputComponent:OnStart(database) end

---@param database InputDatabase?
function InputComponent:OnUpdate(database) end

---Runs its database: `Start` on its first frame, `Update` every frame.
---@class InputController : Behaviour
---@field database InputDatabase?
InputController = {}

---A small input layer of its own: a data asset holding input components, run each frame by a
---driver, that turn mouse or touch input into scroll, move, normalised move, click and double click
---events for the interaction cameras and pointer components.
---@class InputDatabase : DataAsset
---@field assetPath string
---@field m_Components List<InputComponent?>
---@field onScrollChanged Event<fun(arg1: number)>
---@field onMoveChanged Event<fun(arg1: Vector2, arg2: Vector2)>
---@field onNormalizeMoveChanged Event<fun(arg1: Vector2, arg2: Vector2)>
---@field onClickEvent Event<fun(arg1: Vector2)>
---@field onDoubleClickEvent Event<fun(arg1: Vector2)>
---@field current InputDatabase? The loaded database, or an empty one when none is found; its driver is made once.
---@overload fun(): InputDatabase
InputDatabase = {}

function InputDatabase:Start() end

function InputDatabase:Update() end

---@param value number
function InputDatabase:TriggerScroll(value) end

---@param move Vector2
---@param mousePosition Vector2
function InputDatabase:TriggerMove(move, mousePosition) end

---@param move Vector2
---@return Vector2
function InputDatabase.ConvertToScreenNormalVector(move) end

---@param position Vector2
function InputDatabase:TriggerClick(position) end

---@param position Vector2
function InputDatabase:TriggerDoubleClick(position) end

---@return boolean
function InputDatabase:CheckIsPointerOverGameObject() end

---@param pointerId integer
---@return boolean
function InputDatabase.IsPointOverGameObject(pointerId) end

---Reads the mouse, on the desktop only: the wheel scrolls, a right-button drag moves, left releases
---click and double-click.
---@class InputDesktopComp : InputComponent
---@field moveXScale number
---@field moveYScale number
---@field doubleClickTimeThreshold number
---@field m_LastMousePosition Vector2
---@field m_LastClickTime number
---@overload fun(): InputDesktopComp
InputDesktopComp = {}

---A box of editable text. A click focuses it; while focused it takes typed text at the caret,
---replacing the selection, and the keys that move the caret, select (with shift), delete, copy,
---cut, paste and select all (with control). Positions count UTF-16 units of the text, as the text
---layout does. A password shows one `asteriskChar` per character; the placeholder shows while the
---text is empty.
---@class InputField : Selectable, IUpdateSelectedHandler, IPointerClickHandler, ISubmitHandler
---@field text string
---@field textComponent Text?
---@field placeholder Graphic?
---@field characterLimit integer The most UTF-16 units it holds; 0 for no limit.
---@field contentType InputField.ContentType
---@field lineType InputField.LineType
---@field multiLine boolean
---@field asteriskChar string The character a password shows for each of its own, as text.
---@field readOnly boolean
---@field caretBlinkRate number Blinks a second; 0 keeps the caret on.
---@field caretWidth integer In canvas units.
---@field customCaretColor boolean Without a custom colour the caret takes the text's.
---@field caretColor Color
---@field selectionColor Color
---@field caretGraphic InputFieldCaret? The graphic that draws the caret and the selection, once the field has been focused.
---@field caretVisible boolean Whether the caret shows now: focused, no selection, and in the lit half of its blink.
---@field isFocused boolean
---@field caretPosition integer
---@field selectionAnchorPosition integer
---@field selectionFocusPosition integer
---@field onValueChanged Event<fun(arg1: string)> Raised with the text after each change.
---@field onEndEdit Event<fun(arg1: string)> Raised with the text when editing ends: focus lost, return or escape.
---@field onSubmit Event<fun(arg1: string)> Raised with the text when return ends a single-line edit (or a submitting multi-line one).
InputField = {}

---@param text string
function InputField:SetTextWithoutNotify(text) end

function InputField:ActivateInputField() end

function InputField:DeactivateInputField() end

---@param shift boolean
function InputField:MoveTextStart(shift) end

---@param shift boolean
function InputField:MoveTextEnd(shift) end

function InputField:SelectAll() end

---Types text at the caret, as the keyboard does; "\b" deletes back and "\n" is return.
---@param input string
function InputField:Append(input) end

---@param eventData PointerEventData?
function InputField:OnPointerClick(eventData) end

---@param eventData BaseEventData?
function InputField:OnUpdateSelected(eventData) end

---@param eventData BaseEventData?
function InputField:OnSubmit(eventData) end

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

---What an input field draws over its text while focused: the blinking caret, or the selection's
---highlight. The field makes it as a sibling just above its text, in the same rectangle, so that
---the text's layout positions fit it.
---@class InputFieldCaret : MaskableGraphic
---@field owner InputField?
InputFieldCaret = {}

---@class InputGyroAttitudeBind : InputGyroBind
---@field m_Attitude Quaternion
InputGyroAttitudeBind = {}

---The shared part of the gyroscope binds: the device gyroscope is on while any bind is enabled, and
---each frame the value read is written as a vector into the data object bound to `dataProvider`.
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

---The input facade that gestures, on-screen controls and scripts read in place of the engine's
---input. Its static members forward to one `VirtualInput` source.
---@class InputManager : Behaviour
---@field disableInput boolean
---@field instance InputManager? The single instance: the live one, one found in the loaded scenes, or a new scene object named "InputManager".
---@field activeInput VirtualInput? The input source, made on first need.
---@field mousePosition Vector3
---@field touchCount integer
---@field anyKeyDown boolean
---@field isGyroAvailable boolean
InputManager = {}

function InputManager.Create() end

---@param name string
---@return boolean
function InputManager.AxisExists(name) end

---@param name string
---@return boolean
function InputManager.ButtonExists(name) end

---@param axis VirtualAxis?
function InputManager.RegisterVirtualAxis(axis) end

---@param button VirtualButton?
function InputManager.RegisterVirtualButton(button) end

---@param name string?
function InputManager.UnRegisterVirtualAxis(name) end

---@param name string
function InputManager.UnRegisterVirtualButton(name) end

---@param name string
---@return VirtualAxis?
function InputManager.VirtualAxisReference(name) end

---@param name string
---@return number
function InputManager.GetAxis(name) end

---@param name string
---@return number
function InputManager.GetAxisRaw(name) end

---@param name string
---@return boolean
function InputManager.GetButton(name) end

---@param name string
---@return boolean
function InputManager.GetButtonDown(name) end

---@param name string
---@return boolean
function InputManager.GetButtonUp(name) end

---@param name string
function InputManager.SetButtonDown(name) end

---@param name string
function InputManager.SetButtonUp(name) end

---@param name string
function InputManager.SetAxisPositive(name) end

---@param name string
function InputManager.SetAxisNegative(name) end

---@param name string
function InputManager.SetAxisZero(name) end

---@param name string
---@param value number
function InputManager.SetAxis(name, value) end

---@param x number
function InputManager.SetVirtualMousePositionX(x) end

---@param y number
function InputManager.SetVirtualMousePositionY(y) end

---@param z number
function InputManager.SetVirtualMousePositionZ(z) end

---@param p Vector3
function InputManager.SetVirtualMousePosition(p) end

function InputManager.ResetVirtualMousePosition() end

---@param button integer
---@return boolean
function InputManager.GetMouseButton(button) end

---@param button integer
---@return boolean
function InputManager.GetMouseButtonDown(button) end

---@param button integer
---@return boolean
function InputManager.GetMouseButtonUp(button) end

---@param type integer
---@param isClick boolean
function InputManager.SetMouseButton(type, isClick) end

---@param type integer
---@param isClick boolean
function InputManager.SetMouseButtonDown(type, isClick) end

---Stored scripts call it by this name.
---@param type integer
---@param isClick boolean
function InputManager.SetMouseMouseButtonUp(type, isClick) end

---@param position Vector2
---@param phase TouchPhase
---@param index integer
function InputManager.SetTouch(position, phase, index) end

---@param index integer
---@return Touch
function InputManager.GetTouch(index) end

function InputManager.ResetVirtualTouch() end

---@param key KeyCode
---@return boolean
function InputManager.GetKeyDown(key) end

---@param key KeyCode
function InputManager.SetKeyDown(key) end

---@return Vector3
function InputManager.GetAcceleration() end

---@return Gyroscope?
function InputManager.GetGyro() end

---@return Vector3
function InputManager.GetGyroRotationRateUnbiased() end

---@param enabled boolean
function InputManager.EnableGyro(enabled) end

---@param seconds number
function InputManager.SetGyroInterval(seconds) end

---Reads touches, on a phone only: a tap clicks or double-clicks, one moving finger moves, two
---fingers scroll by spreading or closing.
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

---Marks an object that the player can interact with.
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

---Makes and keeps the items of one template. Recycled items wait in a temporary list, still shown,
---until the end of the frame, so that one taken back at once never blinks.
---@class ItemPool : Object
---@field PooledCount integer
---@field TmpCount integer
---@field CreatedCount integer Items made by this pool over its life.
ItemPool = {}

---Exact positions of every item of a list that drives a scrollbar, kept in groups of 100 and
---brought up to date lazily.
---@class ItemPosMgr : Object
---@field mTotalSize number
---@field mItemDefaultSize number
ItemPosMgr = {}

---@param index integer
---@return number
function ItemPosMgr:GetItemPos(index) end

---One item template of a list: the gap after each item, how many to make up front and the items'
---cross-axis position.
---@class ItemPrefabConfData
---@field mItemPrefab GameObject?
---@field mPadding number
---@field mInitCreateCount integer
---@field mStartPosOffset number
ItemPrefabConfData = {}

---The sizes (padding included) and start positions of 100 consecutive list items. In a grid one row
---of items takes one slot: only items that start a row add their size.
---@class ItemSizeGroup : Object
---@field mItemCount integer
---@field mGroupSize number
---@field mGroupStartPos number
---@field mGroupEndPos number
---@field mGroupIndex integer
ItemSizeGroup = {}

---@param index integer
---@return number
function ItemSizeGroup:GetItemStartPos(index) end

---The item whose [start, start + size] holds `pos`, measured from the group's start; -1.
---@param pos number
---@return integer
function ItemSizeGroup:GetItemIndexByPos(pos) end

---@return boolean
function ItemSizeGroup:IsDirty() end

---A thumb stick that writes the thumb's offset from where the finger came down, in canvas units,
---into a horizontal and a vertical virtual axis. A static stick follows gestures that begin on it;
---a dynamic one jumps to where a finger comes down inside its activation area. While nobody touches
---it, its thumb mirrors the axes' values (from a keyboard, or a script).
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

---The offset shown now, in canvas units.
---@return Vector2
function Joystick:GetThumbPosition() end

---Where a dynamic joystick may come down, relative to the centre of its root canvas.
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

---A key or mouse button. The values are fixed: scripts and stored bindings use them.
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

---One key of a curve: a value at a time, and the slopes into and out of it. An infinite slope makes
---the curve hold the key's value until the next key (a step).
---@class Keyframe
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@field inWeight number How far (0..1 of the way to the neighbouring key) each tangent's handle reaches, when weighted.
---@field outWeight number
---@field weightedMode WeightedMode
---@overload fun(): Keyframe
---@overload fun(time: number, value: number): Keyframe
---@overload fun(time: number, value: number, inTangent: number, outTangent: number): Keyframe
Keyframe = {}

---The 32 layers' names; unnamed layers have an empty name.
---@class LayerMask
LayerMask = {}

---@param layer integer
---@return string
function LayerMask.LayerToName(layer) end

----1 for an unknown name.
---@param name string
---@return integer
function LayerMask.NameToLayer(name) end

---The mask of the named layers; unknown names add nothing.
---@param names List<string>
---@return integer
function LayerMask.GetMask(names) end

---Lets the layout group on its object run only briefly: after it starts and after each `Refresh`,
---the group stays on for that frame and the next, then goes off, so that a static list is not laid
---out again every frame.
---@class LayoutControl : Behaviour
---@field lg LayoutGroup?
---@field refreshFrame integer
---@field bRefresh boolean
LayoutControl = {}

function LayoutControl:Refresh() end

---Sizes that a designer gives an element, over what its graphics would ask for.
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

---The base of layout groups: it lays out its active children that do not ignore layout, within its
---padding, aligned as `childAlignment` says.
---@class LayoutGroup : UIBehaviour, ILayoutElement, ILayoutGroup
---@field padding RectOffset?
---@field childAlignment TextAnchor
LayoutGroup = {}

---Asks for a new layout (not while a layout is being rebuilt).
function LayoutGroup:SetDirty() end

---Places the active children of `m_Root` one after another in a row (left to right) or a column
---(downwards) by their sizes, sizes `m_Bg` to the total, and then has an enclosing `m_Parent` lay
---itself out again.
---@class LayoutGroupInScreen : Behaviour
---@field m_Bg Transform?
---@field m_Root Transform?
---@field m_Parent LayoutGroupInScreen?
---@field isHorizontal boolean
LayoutGroupInScreen = {}

function LayoutGroupInScreen:Refresh() end

---Rebuilds the layout below a root rectangle: sizes are worked out from the leaves up and
---rectangles set from the root down, widths before heights.
---@class LayoutRebuilder
LayoutRebuilder = {}

---Queues the layout that the rectangle belongs to: the topmost layout group above it, or itself
---when it controls its own layout.
---@param rect RectTransform?
function LayoutRebuilder.MarkLayoutForRebuild(rect) end

---Rebuilds the layout below the rectangle now.
---@param rect RectTransform?
function LayoutRebuilder.ForceRebuildLayoutImmediate(rect) end

---Reads the layout sizes of a rectangle's elements.
---@class LayoutUtility
LayoutUtility = {}

---@param rect RectTransform?
---@param axis integer
---@return number
function LayoutUtility.GetMinSize(rect, axis) end

---@param rect RectTransform?
---@param axis integer
---@return number
function LayoutUtility.GetPreferredSize(rect, axis) end

---@param rect RectTransform?
---@param axis integer
---@return number
function LayoutUtility.GetFlexibleSize(rect, axis) end

---@param rect RectTransform?
---@return number
function LayoutUtility.GetMinWidth(rect) end

---@param rect RectTransform?
---@return number
function LayoutUtility.GetPreferredWidth(rect) end

---@param rect RectTransform?
---@return number
function LayoutUtility.GetFlexibleWidth(rect) end

---@param rect RectTransform?
---@return number
function LayoutUtility.GetMinHeight(rect) end

---@param rect RectTransform?
---@return number
function LayoutUtility.GetPreferredHeight(rect) end

---@param rect RectTransform?
---@return number
function LayoutUtility.GetFlexibleHeight(rect) end

---What a virtual camera's lens gives the engine camera that shows it.
---@class LensSettings
---@field fieldOfView number Vertical, in degrees.
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@overload fun(): LensSettings
LensSettings = {}

---The lens `t` of the way from `a` to `b`, each value apart.
---@param a LensSettings
---@param b LensSettings
---@param t number
---@return LensSettings
function LensSettings.Lerp(a, b, t) end

---A light: directional (like the sun; it shines along the transform's forward), point or spot. The
---main directional light casts shadows when asked.
---@class Light : Behaviour
---@field type LightType
---@field color Color Designer colour (sRGB); lighting uses it converted to linear, times the intensity.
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

---Draws a strip through points, facing the camera (or the transform's Z), with a width and a colour
---along its length.
---@class LineRenderer : Renderer
---@field positionCount integer
---@field useWorldSpace boolean Points in world space, or in the transform's space.
---@field loop boolean Joins the last point to the first.
---@field alignment LineAlignment
---@field textureMode LineTextureMode
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
---@field widthCurve AnimationCurve Width along the line (0 at the start, 1 at the end), times the multiplier.
---@field colorGradient Gradient
---@field widthMultiplier number
LineRenderer = {}

---@param index integer
---@return Vector3
function LineRenderer:GetPosition(index) end

---@param index integer
---@param position Vector3
function LineRenderer:SetPosition(index, position) end

---@param line LineRenderer?
---@return List<Vector3>
function LineRenderer.GetPositions(line) end

---@param line LineRenderer?
---@param positions List<Vector3>
function LineRenderer.SetPositions(line, positions) end

---Drops the points that lie within `tolerance` of the chord between the points kept around them
---(recursively, keeping the farthest), on the positions as stored.
---@param tolerance number
function LineRenderer:Simplify(tolerance) end

---@return List<Vector3>
function LineRenderer:GetPositions() end

---@param positions List<Vector3>
function LineRenderer:SetPositions(positions) end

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

---The scroll view of a recycling list: the engine's scroll view, scrolling vertically until the
---list sets its axis. Stored templates and scripts name it.
---@class ListScroller : ScrollRect
ListScroller = {}

---A load of one asset of a bundle.
---@class LoadAssetOperation : LoadOperation
LoadAssetOperation = {}

---The loaded asset, or null.
---@return Object?
function LoadAssetOperation:GetAsset() end

---Ties a load operation to a scene object: when the object is destroyed the operation is released,
---so that the resource manager can drop the bundles it held.
---@class LoadAssetOperationAutoRelease : Behaviour
---@field loadOperation LoadAssetOperation?
LoadAssetOperationAutoRelease = {}

---Stores op on go's component (added when go has none), replacing without releasing what it held.
---@param go GameObject?
---@param op LoadAssetOperation?
function LoadAssetOperationAutoRelease.SetLoadAssetOperation(go, op) end

---A load of the first scene of a scene bundle, replacing the loaded scenes or added to them.
---@class LoadLevelOperation : LoadOperation
---@field progress number
---@field request AsyncOperation?
LoadLevelOperation = {}

---The handle of one load that the resource manager hands out: it holds a reference on each bundle
---that it needs (the main bundle first, then its dependencies), waits until they are open, loads
---from the main bundle and ends in `AllDone`, with or without an asset. Its owner polls it, waits
---on it (a routine can wait on it as on any operation), gets its callback, takes the asset and
---gives it back with `Release`. A released operation stays a valid object that holds nothing.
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

---Gives the operation back to the resource manager (scripts call it `Release`).
function LoadOperation:Release() end

---Marks every bundle of the operation preserved.
function LoadOperation:Preserve() end

---@return string
function LoadOperation:ToString() end

---One row of the debug dump of active operations.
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

---Where a load operation stands.
---@enum LoadState
LoadState = {
    WaitAssetBundle = 0,
    WaitMainAsset = 1,
    AllDone = 2,
}

---The level that `Logger` gives its appenders with each call. The values are fixed: scripts and
---stored filters use them. `Logger` never passes `None`.
---@enum LogLevel
LogLevel = {
    None = 0,
    Debug = 1,
    ---Scripts and stored filters use this spelling.
    Infomation = 2,
    Warning = 3,
    Error = 4,
    Exception = 5,
}

---The crash agent's severity scale.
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

---The kinds of log message. The values are fixed: scripts and stored filters use them.
---@enum LogType
LogType = {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
}

---The one log of the system. Each operation writes to the engine's log with the type of its family
---and then hands the very same call, with its `LogLevel`, to every registered appender. It adds
---nothing of its own: callers begin their messages with their class name in square brackets
---("[DefaultStartup] step 1 LoadRemoteClientConfig").
---@class Logger
Logger = {}

---@overload fun(message: any, context: Object?)
---@param message any
function Logger.LogDebug(message) end

---@overload fun(context: Object?, format: string, ...: any)
---@param format string
---@param ... any
function Logger.LogDebugFormat(format, ...) end

---@overload fun(message: any, context: Object?)
---@param message any
function Logger.Log(message) end

---@overload fun(context: Object?, format: string, ...: any)
---@param format string
---@param ... any
function Logger.LogFormat(format, ...) end

---@overload fun(message: any, context: Object?)
---@param message any
function Logger.LogWarning(message) end

---@overload fun(context: Object?, format: string, ...: any)
---@param format string
---@param ... any
function Logger.LogWarningFormat(format, ...) end

---@overload fun(message: any, context: Object?)
---@param message any
function Logger.LogError(message) end

---@overload fun(context: Object?, format: string, ...: any)
---@param format string
---@param ... any
function Logger.LogErrorFormat(format, ...) end

---@overload fun(message: any, context: Object?)
---@param message any
function Logger.LogException(message) end

---@overload fun(condition: boolean, context: Object?)
---@overload fun(condition: boolean, message: string)
---@overload fun(condition: boolean, message: any)
---@overload fun(condition: boolean, message: string, context: Object?)
---@overload fun(condition: boolean, message: any, context: Object?)
---@param condition boolean
function Logger.Assert(condition) end

---@param condition boolean
---@param context Object?
---@param format string
---@param ... any
function Logger.AssertFormat(condition, context, format, ...) end

---@overload fun(message: any, context: Object?)
---@param message any
function Logger.LogAssertion(message) end

---@overload fun(context: Object?, format: string, ...: any)
---@param format string
---@param ... any
function Logger.LogAssertionFormat(format, ...) end

---Registers an appender after the others; a null one, or one already there, is ignored.
---@param appender IAppender?
function Logger.AddAppender(appender) end

---See `AppenderAttachable`.
---@overload fun(name: string, close: boolean)
---@param appender IAppender?
---@param close boolean
function Logger.RemoveAppender(appender, close) end

---@param close boolean
function Logger.RemoveAllAppenders(close) end

---Turns its object to look at a target each frame.
---@class LookAt : Behaviour
---@field target Transform?
LookAt = {}

---Turns its object to look at a target, the main camera unless set, each frame.
---@class LookAtMainCamera : Behaviour
---@field target Transform?
LookAtMainCamera = {}

---Marks a list item as one of a section's, for the section's header (`LoopFixTop`).
---@class LoopFixItem : Component
---@field mRect RectTransform? The item's measured area.
---@field itype integer Its section number.
LoopFixItem = {}

---A section header that sticks to the top of a recycling list while its section scrolls underneath:
---once it has scrolled past the top of the visible area (`copyRect`) with items of its section
---still below, it moves under `Parent` and the list's clip loses `offset` at the top; when the
---section no longer spans the visible area it goes back under `oldParent`. One header in the whole
---application is pinned at a time.
---@class LoopFixTop : Behaviour
---@field loop LoopListView2?
---@field myIndex integer
---@field Parent GameObject?
---@field oldParent GameObject?
---@field itemRect RectTransform?
---@field mRectMask2D RectMask2D?
---@field copyRect RectTransform?
---@field offset number
---@field bwork boolean
---@field mask RectTransform?
---@field copyRectV2 Vector2
---@field curOffset number
---@field oldPos Vector3
---@field bfix boolean
---@field curLoopFixTop LoopFixTop? The header pinned now, or none; a destroyed one reads as none.
LoopFixTop = {}

function LoopFixTop:SetFix() end

function LoopFixTop:CancelFix() end

---@param fx? number
function LoopFixTop:UpdateMask(fx) end

---@param r RectTransform?
---@return boolean
function LoopFixTop:IsSensor(r) end

---@param checktop? boolean
---@param checkBottom? boolean
---@return boolean
function LoopFixTop:CheckChildRange(checktop, checkBottom) end

---@return boolean
function LoopFixTop:CheckAllInTopRange() end

---@return boolean
function LoopFixTop:CheckCanvas() end

---Always false: pinning is decided by `IsSensor`.
---@return boolean
function LoopFixTop:CheckPos() end

---@param type integer
function LoopFixTop:UpdateData(type) end

---Items run left to right; lines of a grid are columns of a fixed row count.
---@class LoopHorizontalScrollRect : LoopScrollRect
LoopHorizontalScrollRect = {}

---@enum LoopListElemType
LoopListElemType = {
    NONE = 0,
    USE_POOL = 1,
    NOUSE_POOL = 2,
}

---An item with a selection marker.
---@class LoopListSelectItem : LoopListViewItem2
---@field mSelect GameObject?
LoopListSelectItem = {}

---The recycling list: only the items near the viewport exist; those that scroll out by more than a
---recycle distance go back to their template's pool and those that come within a creation distance
---are made by the script's factory. It runs in four directions, as a grid, with items of several
---templates and sizes, and can keep exact positions for a scrollbar.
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

---@param itemTotalCount integer
---@param onGetItemByIndex (fun(arg1: LoopListView2?, arg2: integer): LoopListViewItem2?)?
---@param elemType? integer
---@param initParam LoopListViewInitParam?
---@param off? number
function LoopListView2:InitListView(itemTotalCount, onGetItemByIndex, elemType, initParam, off) end

---@param itemCount integer
---@param resetPos? boolean
---@param refreshForce? boolean
---@param moveTo? integer
function LoopListView2:SetListItemCount(itemCount, resetPos, refreshForce, moveTo) end

---@param resetPos? boolean
---@param off? number
function LoopListView2:ResetListView(resetPos, off) end

---@param itemIndex integer
---@param offset? number
function LoopListView2:MovePanelToItemIndex(itemIndex, offset) end

function LoopListView2:RefreshAllShownItem() end

---@param firstItemIndex integer
function LoopListView2:RefreshAllShownItemWithFirstIndex(firstItemIndex) end

---@param firstItemIndex integer
---@param pos Vector3
function LoopListView2:RefreshAllShownItemWithFirstIndexAndPos(firstItemIndex, pos) end

---@param itemIndex integer
function LoopListView2:RefreshItemByItemIndex(itemIndex) end

---@param itemIndex integer
function LoopListView2:OnItemSizeChanged(itemIndex) end

---@param itemPrefabName string
---@return LoopListViewItem2?
function LoopListView2:NewListViewItem(itemPrefabName) end

---@param itemIndex integer
---@return LoopListViewItem2?
function LoopListView2:GetShownItemByItemIndex(itemIndex) end

---@param index integer
---@return LoopListViewItem2?
function LoopListView2:GetShownItemByIndex(index) end

---@param index integer
---@return LoopListViewItem2?
function LoopListView2:GetShownItemByIndexWithoutCheck(index) end

---@param item LoopListViewItem2?
---@return integer
function LoopListView2:GetIndexInShownItemList(item) end

---@param action (fun(arg1: LoopListViewItem2?, arg2: Object?))?
---@param param Object?
function LoopListView2:DoActionForEachShownItem(action, param) end

---@param item LoopListViewItem2?
---@param corner? ItemCornerEnum
---@return Vector3
function LoopListView2:GetItemCornerPosInViewPort(item, corner) end

function LoopListView2:UpdateAllShownItemsPos() end

---@param distanceForRecycle0 number
---@param distanceForRecycle1 number
---@param distanceForNew0 number
---@param distanceForNew1 number
function LoopListView2:UpdateListView(distanceForRecycle0, distanceForRecycle1, distanceForNew0, distanceForNew1) end

function LoopListView2:RefreshContentSize() end

---@return List<LoopListViewItem2?>
function LoopListView2:GetAllItem() end

---@param index integer
---@return GameObject?
function LoopListView2:GetItem(index) end

---@param itemIndex integer
---@return number
function LoopListView2:GetItemPos(itemIndex) end

---@param eventData PointerEventData?
function LoopListView2:OnBeginDrag(eventData) end

---@param eventData PointerEventData?
function LoopListView2:OnDrag(eventData) end

---@param eventData PointerEventData?
function LoopListView2:OnEndDrag(eventData) end

---@param index integer
function LoopListView2:SetSelect(index) end

---@param count integer
function LoopListView2:SetGridCount(count) end

---@param padding integer
function LoopListView2:SetPdding(padding) end

---@return boolean
function LoopListView2:Trim() end

---@param itemCount integer
---@param resetPos? boolean
function LoopListView2:RefreshListItem(itemCount, resetPos) end

---@param prefabName string
function LoopListView2:OnItemPrefabChanged(prefabName) end

function LoopListView2:RefreshLoopList() end

function LoopListView2:SkipNextPage() end

---@return integer
function LoopListView2:GetCurIndex() end

---@param move number
---@return number
function LoopListView2:NeedMove(move) end

function LoopListView2:Destroy() end

---Scrolls a partly hidden object fully into view.
---@param obj GameObject?
---@param slideTime? number
---@param offset? number
function LoopListView2:EdgeClickMove(obj, slideTime, offset) end

---Tweens the container's coordinate along the list to `target`.
---@param target? number
---@param SlideTime? number
function LoopListView2:MoveToIndexSlow(target, SlideTime) end

function LoopListView2:ResetAllShownItemAnim() end

function LoopListView2:RefreshAllShownItemAnim() end

---@param itemIndex integer
function LoopListView2:SetSnapTargetItemIndex(itemIndex) end

function LoopListView2:ClearSnapData() end

function LoopListView2:FinishSnapImmediately() end

function LoopListView2:ForceSnapUpdateCheck() end

function LoopListView2:UpdateAllShownItemSnapData() end

---@param list LoopListView2?
---@param name string
---@return ItemPrefabConfData?
function LoopListView2.GetItemPrefabConfData(list, name) end

---@param list LoopListView2?
---@return ItemPrefabConfData?
function LoopListView2.GetFirstItemPrefab(list) end

---@param name string
---@return ItemPrefabConfData?
function LoopListView2:GetItemPrefabConfData(name) end

---@return ItemPrefabConfData?
function LoopListView2:GetFirstItemPrefab() end

---Optional settings of `LoopListView2::InitListView`.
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

---The component of every list item: the index it shows, its template, the gap after it, its
---cross-axis position, free slots for scripts, and its geometry along the owning list.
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

---@param show boolean
function LoopListViewItem2:ShowOrHide(show) end

---@param arg1 boolean
function LoopListViewItem2:SetSelect(arg1) end

---@param arg1 boolean
function LoopListViewItem2:BornAction(arg1) end

---@param active boolean
function LoopListViewItem2:Activate(active) end

function LoopListViewItem2:Reset() end

---A list item whose template plays its interface animation clip when it first appears, one index
---after another when staggered. It stays invisible for a number of frames that grows with its
---index, then shows and starts the clip of the curve-driven animation player on its own object; an
---item without a player just shows. The check runs once a frame, after the updates.
---@class LoopListViewItem2WithAnim : LoopListViewItem2
---@field animType LoopListViewItem2WithAnim.ItemAnimType
---@field customInvertalFrame integer When 1 or more, the frames between consecutive indexes, whatever the mode.
---@field mInvertalFrame integer
---@field mUseAnim boolean
---@field mBeBorn boolean Shown before: it appears at once, without the clip.
---@field mAnimTotalFrame integer
---@field mAnimFrame integer
---@field mAnimEnd boolean
---@field mAnimCurve Component? The clip player on the item's object, found once; null without one.
LoopListViewItem2WithAnim = {}

---@param beBorn boolean
function LoopListViewItem2WithAnim:BornAction(beBorn) end

---@param active boolean
function LoopListViewItem2WithAnim:Activate(active) end

function LoopListViewItem2WithAnim:Reset() end

function LoopListViewItem2WithAnim:CalInvertalFrame() end

---The frame's check: waits, then shows the item and starts its clip.
function LoopListViewItem2WithAnim:AnimAct() end

---@enum LoopListViewItem2WithAnim.ItemAnimType
LoopListViewItem2WithAnim.ItemAnimType = {
    None = 0,
    OneByOne = 1,
    All = 2,
    Custom = 3,
}

---A scroll view for long or endless lists that keeps only the cells that cover the view, plus a
---margin (`threshold`), alive. Cells are copies of named templates taken from a `SpawnPool` and
---placed as children of the content, whose layout group places them; a cell that scrolls out beyond
---the margin goes back to the pool, and where empty space would show at an end the next one comes
---out. What a cell shows is the scripts' business: they hear each binding and each return through
---the delegates, keyed by item index.
---@class LoopScrollRect : ScrollRect
---@field spawnDelegate (fun(arg1: Transform?, arg2: integer, arg3: boolean))?
---@field despawnDelegate (fun(arg1: Transform?, arg2: integer))?
---@field prefabDelegate (fun(arg1: integer): string)?
---@field beginDragDelegate (fun(arg1: PointerEventData?))?
---@field dragDelegate (fun(arg1: PointerEventData?))?
---@field endDragDelegate (fun(arg1: PointerEventData?))?
---@field spawnPool SpawnPool?
---@field prefabName string The template used when no `prefabDelegate` is set.
---@field totalCount integer Number of items; negative for an endless list.
---@field initOnStart boolean
---@field threshold number Distance beyond the view that cells may occupy before they go back; it grows to 1.1 times any line longer than itself and never shrinks.
---@field reverseDirection boolean Item indices run from the end towards the start.
---@field rubberScale number
---@field itemTypeStart integer
---@field itemTypeEnd integer
---@field directionSign integer -1 for the vertical form, 1 for the horizontal one.
---@field flexibleWidth number
---@field contentSpacing number The spacing between cells along the scroll axis, measured on the content's layout group once.
---@field contentConstraintCount integer Cells per line across the scroll axis, read from the content's grid once.
---@field minWidth number
---@field preferredWidth number
---@field minHeight number
---@field preferredHeight number
---@field flexibleHeight number
---@field layoutPriority integer
LoopScrollRect = {}

---Binds the list again from item `startIdx`: the cells there are bound in place, the surplus goes
---back, and the next bounds update fills the view.
---@param startIdx? integer
function LoopScrollRect:RefillCells(startIdx) end

---Binds the current cells to their items again, with `refresh` set.
function LoopScrollRect:RefreshCells() end

---Makes `refreshCount` cells anew and moves the content to its end.
---@param refreshCount? integer
function LoopScrollRect:RefreshCellsByCount(refreshCount) end

---Returns every cell; the list is empty and `totalCount` is 0.
function LoopScrollRect:ClearCells() end

---Passes a binding on to `spawnDelegate`, when there is one.
---@param go Transform?
---@param idx integer
---@param refresh boolean
function LoopScrollRect:SendMessageToNewObject(go, idx, refresh) end

---Active and enabled, with a content.
---@return boolean
function LoopScrollRect:IsActive() end

function LoopScrollRect:LayoutComplete() end

function LoopScrollRect:GraphicUpdateComplete() end

function LoopScrollRect:CalculateLayoutInputHorizontal() end

function LoopScrollRect:CalculateLayoutInputVertical() end

---A tween of `verticalNormalizedPosition` to `endValue`, targeted at this list.
---@param endValue number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function LoopScrollRect:DOVerticalNormalizedPos(endValue, duration, snapping) end

---How a tween with several loops plays each one after the first.
---@enum LoopType
LoopType = {
    ---From the start again.
    Restart = 0,
    ---Forward, then backward, and so on.
    Yoyo = 1,
    ---From where the last loop ended, by the same change.
    Incremental = 2,
}

---Items run top to bottom; lines of a grid are rows of a fixed column count.
---@class LoopVerticalScrollRect : LoopScrollRect
LoopVerticalScrollRect = {}

---Gives a scene object its own Lua script: a private script table whose globals fall back to the
---environment's, in which the script runs once, and whose "Awake", "Start", "Update", "LateUpdate"
---and "OnDestroy" are called at the component's life-cycle points (the per-frame ones through the
---Lua host's update list, in `updateOrder`). The script reaches its component as `self`.
---@class LuaBehaviour : Behaviour
---@field bindScript TextAsset? The Lua source; may be none.
---@field bindVariables List<Variable> Put into the table in order; may be empty.
---@field updateOrder integer Lower runs earlier in each frame.
---@field scriptPath string The script's lower-case asset path.
---@field bindTable any The script table, once built.
---@field luaStart (fun())?
---@field luaUpdate (fun())?
---@field luaLateUpdate (fun())?
---@field luaOnDestroy (fun())?
---@field scriptData any The script table, built on first read while the component is alive; may be none.
---@field ScriptName string The text asset's name; empty without one.
---@field OverridePath string `scriptPath` with the Lua root in lower case.
---@field ScriptTextAsset TextAsset? The script as the resource manager has it at `OverridePath`, else `bindScript`.
LuaBehaviour = {}

function LuaBehaviour:DoAwake() end

function LuaBehaviour:DoDestroy() end

---Called by the host's update list: the script's functions run only while active and enabled.
function LuaBehaviour:OnUpdate() end

function LuaBehaviour:OnLateUpdate() end

---Calls a script function, logging a failure instead of passing it on.
---@param action (fun())?
function LuaBehaviour:SafeInvoke(action) end

---Forgets every compiled script, and the scripts that failed to compile.
function LuaBehaviour.ClearCachedChunks() end

---Configuration tables from the configuration bundle.
---@class LuaConfigManager
---@field LUA_PATH string
LuaConfigManager = {}

---Runs the configuration chunk and gives its table, or none.
---@param name string
---@return any
function LuaConfigManager.LoadLuaTable(name) end

---A script behaviour that also hands the script its enable, disable, trigger, collision and
---particle-collision events.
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

---@param enterName string
---@param exitName string
function LuaExtendBehaviour:Set2DEvent(enterName, exitName) end

---@param name string
function LuaExtendBehaviour:SetParticleEvent(name) end

---Text assets as Lua chunks and strings without a copy, an engine-aware null test and a
---wait-then-call routine.
---@class LuaExtension
LuaExtension = {}

---The address and byte length of the asset's bytes in the engine's memory; always true.
---@param asset TextAsset?
---@return boolean
---@return integer
---@return integer
function LuaExtension.GetTextAssetData(asset) end

---The script forms, on the running environment's state: a script holds no other.
---@param asset TextAsset?
---@param chunkName string
---@return integer
---@return any
function LuaExtension.RawLoadTextAsset(asset, chunkName) end

---@param bytes string
---@param chunkName string
---@return integer
---@return any
function LuaExtension.RawLoadBytes(bytes, chunkName) end

---A retired read of a virtual-file-system file: it logs and gives none.
---@param path string?
---@return string?
function LuaExtension.LoadFileFromVFS(path) end

---The script form: a function of the chunk, with `environment` as its globals if given.
---@param asset TextAsset?
---@param chunkName string
---@param environment any
---@return any
function LuaExtension.LoadTextAsset(asset, chunkName, environment) end

---True for none and for a destroyed object; scripts call it as a method of any object.
---@param object Object?
---@return boolean
function LuaExtension.IsNull(object) end

---Waits for `to_yield` on `component` (a routine, an operation, a number of seconds, or a frame
---when nil), then calls `callback`.
---@param component Component?
---@param to_yield any
---@param callback (fun())?
function LuaExtension.YieldAndCallback(component, to_yield, callback) end

---The host of the application's one Lua environment. It drives the game's scripts once a frame: the
---script-registered `update` action, the script behaviours in ascending update order, the
---environment's tick and the configuration manager's queued file writes; late in the frame, the
---behaviours' late functions.
---@class LuaManager : Component
---@field update Event<fun()> The script-registered per-frame action: every function added runs, in the order added.
---@field LuaEnv any
---@field instance LuaManager?
---@field TotalUsedMemory integer Kilobytes that the Lua collector counts in use.
---@field TotalAppliedMemory integer Kilobytes that the Lua library has taken from the system for the environment.
LuaManager = {}

---Creates the environment and the host scene object; nothing when the host object exists.
function LuaManager.Initialize() end

---Shuts the host down.
function LuaManager.Deinitialize() end

---@param loader any
function LuaManager.AddLoader(loader) end

---@param loader any
function LuaManager.AddLuaLoader(loader) end

---Queues a behaviour for the update list; it joins at the next host update.
---@param behaviour LuaBehaviour?
function LuaManager.RegisterForUpdate(behaviour) end

---Script helpers around the environment: null tests, texture loads onto renderers, value tweens
---that call a script function, and the Lua root.
---@class LuaUtil
---@field isOpenLog boolean A flag that only scripts read and write.
LuaUtil = {}

---True for nil and for an engine object that has been destroyed.
---@param value any
---@return boolean
function LuaUtil.IsNull(value) end

---A synchronous load of a text asset through the resource manager, which refuses it.
---@param path string
---@return TextAsset?
function LuaUtil.LoadTextAsset(path) end

---Loads a texture and hands it to `action` (none when the asset is no texture); a load that
---produced nothing calls nothing.
---@param path string
---@param action (fun(arg1: Texture?))?
function LuaUtil.LoadTexture(path, action) end

---The texture becomes the main texture of the transform's renderer's own material.
---@param path string
---@param transform Transform?
function LuaUtil.LoadTextureSetMaterial(path, transform) end

---The same with the transform's particle-system renderer.
---@param path string
---@param transform Transform?
function LuaUtil.LoadParticalTextureSetMaterial(path, transform) end

---Tweens from `start` (fixed at the call) to `end`, calling `action` with every value.
---@param start number
---@param action (fun(arg1: number))?
---@param end number
---@param duration number
---@return Tweener?
function LuaUtil.GlideWithFloat(start, action, end, duration) end

---@param start Vector2
---@param action (fun(arg1: Vector2))?
---@param end Vector2
---@param duration number
---@return Tweener?
function LuaUtil.GlideWithVector2(start, action, end, duration) end

---@param start Vector3
---@param action (fun(arg1: Vector3))?
---@param end Vector3
---@param duration number
---@return Tweener?
function LuaUtil.GlideWithVector3(start, action, end, duration) end

---@return string
function LuaUtil.GetLuaRoot() end

---A point in time on a track or on the timeline itself.
---@class Marker : DataAsset
---@field time number
---@field parent TrackAsset? The track that holds it; null for a marker of the timeline itself.
Marker = {}

---Hides everything below it outside its graphic's shape, through the stencil buffer; up to eight
---masks nest.
---@class Mask : UIBehaviour, IMaterialModifier, ICanvasRaycastFilter
---@field showMaskGraphic boolean
---@field graphic Graphic?
Mask = {}

---@return boolean
function Mask:MaskEnabled() end

---@param baseMaterial Material?
---@return Material?
function Mask:GetModifiedMaterial(baseMaterial) end

---@param screenPoint Vector2
---@param eventCamera Camera?
---@return boolean
function Mask:IsRaycastLocationValid(screenPoint, eventCamera) end

---A graphic that stencil masks and rectangle masks can hide.
---@class MaskableGraphic : Graphic, IMaterialModifier, IClippable
---@field maskable boolean
---@field isMaskingGraphic boolean Whether it stays visible where the masks hide it.
---@field onCullStateChanged Event<fun(arg1: boolean)> Raised when a rectangle mask starts or stops culling it.
MaskableGraphic = {}

function MaskableGraphic:RecalculateClipping() end

function MaskableGraphic:RecalculateMasking() end

---A shader with values for its properties, keywords and a render queue: what a renderer draws with.
---Renderers share materials; `Renderer::material` gives a renderer its own copy.
---@class Material : Object
---@field shader Shader?
---@field renderQueue integer The queue set, or the shader's when set to -1.
---@field enableInstancing boolean
---@field color Color
---@field mainTexture Texture?
---@field mainTextureScale Vector2
---@field mainTextureOffset Vector2
---@field shaderKeywords List<string>
---@field passCount integer
---@overload fun(shaderOrMaterial: Object?): Material
Material = {}

---Sets the float property of that name.
---@overload fun(target: Material?, id: integer, value: number)
---@param target Material?
---@param name string
---@param value number
function Material.SetFloat(target, name, value) end

---Sets the integer property of that name.
---@overload fun(target: Material?, id: integer, value: integer)
---@param target Material?
---@param name string
---@param value integer
function Material.SetInt(target, name, value) end

---Sets the colour property of that name.
---@overload fun(target: Material?, id: integer, value: Color)
---@param target Material?
---@param name string
---@param value Color
function Material.SetColor(target, name, value) end

---Sets the vector property of that name.
---@overload fun(target: Material?, id: integer, value: Vector4)
---@param target Material?
---@param name string
---@param value Vector4
function Material.SetVector(target, name, value) end

---Sets the matrix property of that name.
---@overload fun(target: Material?, id: integer, value: Matrix4x4)
---@param target Material?
---@param name string
---@param value Matrix4x4
function Material.SetMatrix(target, name, value) end

---Sets the texture property of that name.
---@overload fun(target: Material?, id: integer, value: Texture?)
---@param target Material?
---@param name string
---@param value Texture?
function Material.SetTexture(target, name, value) end

---Sets the float array property of that name.
---@overload fun(target: Material?, id: integer, value: List<number>)
---@param target Material?
---@param name string
---@param value List<number>
function Material.SetFloatArray(target, name, value) end

---Sets the vector array property of that name.
---@overload fun(target: Material?, id: integer, value: List<Vector4>)
---@param target Material?
---@param name string
---@param value List<Vector4>
function Material.SetVectorArray(target, name, value) end

---The float property of that name.
---@overload fun(target: Material?, id: integer): number
---@param target Material?
---@param name string
---@return number
function Material.GetFloat(target, name) end

---The integer property of that name.
---@overload fun(target: Material?, id: integer): integer
---@param target Material?
---@param name string
---@return integer
function Material.GetInt(target, name) end

---The colour property of that name.
---@overload fun(target: Material?, id: integer): Color
---@param target Material?
---@param name string
---@return Color
function Material.GetColor(target, name) end

---The vector property of that name.
---@overload fun(target: Material?, id: integer): Vector4
---@param target Material?
---@param name string
---@return Vector4
function Material.GetVector(target, name) end

---The matrix property of that name.
---@overload fun(target: Material?, id: integer): Matrix4x4
---@param target Material?
---@param name string
---@return Matrix4x4
function Material.GetMatrix(target, name) end

---The texture property of that name.
---@overload fun(target: Material?, id: integer): Texture?
---@param target Material?
---@param name string
---@return Texture?
function Material.GetTexture(target, name) end

---Whether the target has a property of that name.
---@overload fun(target: Material?, id: integer): boolean
---@param target Material?
---@param name string
---@return boolean
function Material.HasProperty(target, name) end

---@param keyword string
function Material:EnableKeyword(keyword) end

---@param keyword string
function Material:DisableKeyword(keyword) end

---@param keyword string
---@return boolean
function Material:IsKeywordEnabled(keyword) end

---@overload fun(material: Material?, id: integer, value: Vector2)
---@param material Material?
---@param name string
---@param value Vector2
function Material.SetTextureScale(material, name, value) end

---@overload fun(material: Material?, id: integer, value: Vector2)
---@param material Material?
---@param name string
---@param value Vector2
function Material.SetTextureOffset(material, name, value) end

---@overload fun(material: Material?, id: integer): Vector2
---@param material Material?
---@param name string
---@return Vector2
function Material.GetTextureScale(material, name) end

---@overload fun(material: Material?, id: integer): Vector2
---@param material Material?
---@param name string
---@return Vector2
function Material.GetTextureOffset(material, name) end

---@return List<string>
function Material:GetTexturePropertyNames() end

---@param pass integer
---@return string
function Material:GetPassName(pass) end

---@param passName string
---@return integer
function Material:FindPass(passName) end

---Turns off (or on again) every pass with the LightMode `lightMode`.
---@param lightMode string
---@param enabled boolean
function Material:SetShaderPassEnabled(lightMode, enabled) end

---@param lightMode string
---@return boolean
function Material:GetShaderPassEnabled(lightMode) end

---A tag of the pass's sub-shader, overridden per material by `SetOverrideTag`.
---@param tag string
---@param searchFallbacks boolean
---@param defaultValue? string
---@return string
function Material:GetTag(tag, searchFallbacks, defaultValue) end

---@param tag string
---@param value string
function Material:SetOverrideTag(tag, value) end

---@param m Material?
---@param other Material?
function Material.CopyPropertiesFromMaterial(m, other) end

---@param m Material?
---@param start Material?
---@param end Material?
---@param t number
function Material.Lerp(m, start, end, t) end

---Sets the float property of that name.
---@param name string
---@param value number
function Material:SetFloat(name, value) end

---Sets the float property of that id.
---@param id integer
---@param value number
function Material:SetFloat(id, value) end

---Sets the integer property of that name.
---@param name string
---@param value integer
function Material:SetInt(name, value) end

---Sets the integer property of that id.
---@param id integer
---@param value integer
function Material:SetInt(id, value) end

---Sets the colour property of that name.
---@param name string
---@param value Color
function Material:SetColor(name, value) end

---Sets the colour property of that id.
---@param id integer
---@param value Color
function Material:SetColor(id, value) end

---Sets the vector property of that name.
---@param name string
---@param value Vector4
function Material:SetVector(name, value) end

---Sets the vector property of that id.
---@param id integer
---@param value Vector4
function Material:SetVector(id, value) end

---Sets the matrix property of that name.
---@param name string
---@param value Matrix4x4
function Material:SetMatrix(name, value) end

---Sets the matrix property of that id.
---@param id integer
---@param value Matrix4x4
function Material:SetMatrix(id, value) end

---Sets the texture property of that name.
---@param name string
---@param value Texture?
function Material:SetTexture(name, value) end

---Sets the texture property of that id.
---@param id integer
---@param value Texture?
function Material:SetTexture(id, value) end

---Sets the float array property of that name.
---@param name string
---@param value List<number>
function Material:SetFloatArray(name, value) end

---Sets the float array property of that id.
---@param id integer
---@param value List<number>
function Material:SetFloatArray(id, value) end

---Sets the vector array property of that name.
---@param name string
---@param value List<Vector4>
function Material:SetVectorArray(name, value) end

---Sets the vector array property of that id.
---@param id integer
---@param value List<Vector4>
function Material:SetVectorArray(id, value) end

---The float property of that name.
---@param name string
---@return number
function Material:GetFloat(name) end

---The float property of that id.
---@param id integer
---@return number
function Material:GetFloat(id) end

---The integer property of that name.
---@param name string
---@return integer
function Material:GetInt(name) end

---The integer property of that id.
---@param id integer
---@return integer
function Material:GetInt(id) end

---The colour property of that name.
---@param name string
---@return Color
function Material:GetColor(name) end

---The colour property of that id.
---@param id integer
---@return Color
function Material:GetColor(id) end

---The vector property of that name.
---@param name string
---@return Vector4
function Material:GetVector(name) end

---The vector property of that id.
---@param id integer
---@return Vector4
function Material:GetVector(id) end

---The matrix property of that name.
---@param name string
---@return Matrix4x4
function Material:GetMatrix(name) end

---The matrix property of that id.
---@param id integer
---@return Matrix4x4
function Material:GetMatrix(id) end

---The texture property of that name.
---@param name string
---@return Texture?
function Material:GetTexture(name) end

---The texture property of that id.
---@param id integer
---@return Texture?
function Material:GetTexture(id) end

---Whether the target has a property of that name.
---@param name string
---@return boolean
function Material:HasProperty(name) end

---Whether the target has a property of that id.
---@param id integer
---@return boolean
function Material:HasProperty(id) end

---@param name string
---@param value Vector2
function Material:SetTextureScale(name, value) end

---@param id integer
---@param value Vector2
function Material:SetTextureScale(id, value) end

---@param name string
---@param value Vector2
function Material:SetTextureOffset(name, value) end

---@param id integer
---@param value Vector2
function Material:SetTextureOffset(id, value) end

---@param name string
---@return Vector2
function Material:GetTextureScale(name) end

---@param id integer
---@return Vector2
function Material:GetTextureScale(id) end

---@param name string
---@return Vector2
function Material:GetTextureOffset(name) end

---@param id integer
---@return Vector2
function Material:GetTextureOffset(id) end

---@param other Material?
function Material:CopyPropertiesFromMaterial(other) end

---@param start Material?
---@param end Material?
---@param t number
function Material:Lerp(start, end, t) end

---Reads and writes the shader properties of its object's renderer: through a property block when
---the material draws instanced, otherwise on the renderer's own material (the shared one while
---editing, so that previews change what is saved).
---@class MaterialObject : Behaviour
MaterialObject = {}

function MaterialObject:Inits() end

---While editing, gives the renderer its own copy of the shared material to work on.
---@param simulate boolean
function MaterialObject:SetSimulate(simulate) end

---@param propertyId integer
---@return Color
function MaterialObject:GetColor(propertyId) end

---@param propertyId integer
---@return Vector4
function MaterialObject:GetVector(propertyId) end

---@param propertyId integer
---@return number
function MaterialObject:GetFloat(propertyId) end

---@param propertyId integer
---@param value Color
function MaterialObject:SetColor(propertyId, value) end

---@param propertyId integer
---@param value Vector4
function MaterialObject:SetVector(propertyId, value) end

---@param propertyId integer
---@param value number
function MaterialObject:SetFloat(propertyId, value) end

---Hands the property block to the renderer, in instancing mode.
function MaterialObject:Flush() end

---@param propertyId integer
---@return boolean
function MaterialObject:IsValidProperty(propertyId) end

---Values that one renderer's draws use over its materials', without copying the material.
---@class MaterialPropertyBlock : Object
---@field isEmpty boolean
---@overload fun(): MaterialPropertyBlock
MaterialPropertyBlock = {}

---Sets the float property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: number)
---@param target MaterialPropertyBlock?
---@param name string
---@param value number
function MaterialPropertyBlock.SetFloat(target, name, value) end

---Sets the integer property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: integer)
---@param target MaterialPropertyBlock?
---@param name string
---@param value integer
function MaterialPropertyBlock.SetInt(target, name, value) end

---Sets the colour property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: Color)
---@param target MaterialPropertyBlock?
---@param name string
---@param value Color
function MaterialPropertyBlock.SetColor(target, name, value) end

---Sets the vector property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: Vector4)
---@param target MaterialPropertyBlock?
---@param name string
---@param value Vector4
function MaterialPropertyBlock.SetVector(target, name, value) end

---Sets the matrix property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: Matrix4x4)
---@param target MaterialPropertyBlock?
---@param name string
---@param value Matrix4x4
function MaterialPropertyBlock.SetMatrix(target, name, value) end

---Sets the texture property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: Texture?)
---@param target MaterialPropertyBlock?
---@param name string
---@param value Texture?
function MaterialPropertyBlock.SetTexture(target, name, value) end

---Sets the float array property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: List<number>)
---@param target MaterialPropertyBlock?
---@param name string
---@param value List<number>
function MaterialPropertyBlock.SetFloatArray(target, name, value) end

---Sets the vector array property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer, value: List<Vector4>)
---@param target MaterialPropertyBlock?
---@param name string
---@param value List<Vector4>
function MaterialPropertyBlock.SetVectorArray(target, name, value) end

---The float property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer): number
---@param target MaterialPropertyBlock?
---@param name string
---@return number
function MaterialPropertyBlock.GetFloat(target, name) end

---The integer property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer): integer
---@param target MaterialPropertyBlock?
---@param name string
---@return integer
function MaterialPropertyBlock.GetInt(target, name) end

---The colour property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer): Color
---@param target MaterialPropertyBlock?
---@param name string
---@return Color
function MaterialPropertyBlock.GetColor(target, name) end

---The vector property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer): Vector4
---@param target MaterialPropertyBlock?
---@param name string
---@return Vector4
function MaterialPropertyBlock.GetVector(target, name) end

---The matrix property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer): Matrix4x4
---@param target MaterialPropertyBlock?
---@param name string
---@return Matrix4x4
function MaterialPropertyBlock.GetMatrix(target, name) end

---The texture property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer): Texture?
---@param target MaterialPropertyBlock?
---@param name string
---@return Texture?
function MaterialPropertyBlock.GetTexture(target, name) end

---Whether the target has a property of that name.
---@overload fun(target: MaterialPropertyBlock?, id: integer): boolean
---@param target MaterialPropertyBlock?
---@param name string
---@return boolean
function MaterialPropertyBlock.HasProperty(target, name) end

function MaterialPropertyBlock:Clear() end

---@param block MaterialPropertyBlock?
---@param other MaterialPropertyBlock?
function MaterialPropertyBlock.CopyFrom(block, other) end

---Sets the float property of that name.
---@param name string
---@param value number
function MaterialPropertyBlock:SetFloat(name, value) end

---Sets the float property of that id.
---@param id integer
---@param value number
function MaterialPropertyBlock:SetFloat(id, value) end

---Sets the integer property of that name.
---@param name string
---@param value integer
function MaterialPropertyBlock:SetInt(name, value) end

---Sets the integer property of that id.
---@param id integer
---@param value integer
function MaterialPropertyBlock:SetInt(id, value) end

---Sets the colour property of that name.
---@param name string
---@param value Color
function MaterialPropertyBlock:SetColor(name, value) end

---Sets the colour property of that id.
---@param id integer
---@param value Color
function MaterialPropertyBlock:SetColor(id, value) end

---Sets the vector property of that name.
---@param name string
---@param value Vector4
function MaterialPropertyBlock:SetVector(name, value) end

---Sets the vector property of that id.
---@param id integer
---@param value Vector4
function MaterialPropertyBlock:SetVector(id, value) end

---Sets the matrix property of that name.
---@param name string
---@param value Matrix4x4
function MaterialPropertyBlock:SetMatrix(name, value) end

---Sets the matrix property of that id.
---@param id integer
---@param value Matrix4x4
function MaterialPropertyBlock:SetMatrix(id, value) end

---Sets the texture property of that name.
---@param name string
---@param value Texture?
function MaterialPropertyBlock:SetTexture(name, value) end

---Sets the texture property of that id.
---@param id integer
---@param value Texture?
function MaterialPropertyBlock:SetTexture(id, value) end

---Sets the float array property of that name.
---@param name string
---@param value List<number>
function MaterialPropertyBlock:SetFloatArray(name, value) end

---Sets the float array property of that id.
---@param id integer
---@param value List<number>
function MaterialPropertyBlock:SetFloatArray(id, value) end

---Sets the vector array property of that name.
---@param name string
---@param value List<Vector4>
function MaterialPropertyBlock:SetVectorArray(name, value) end

---Sets the vector array property of that id.
---@param id integer
---@param value List<Vector4>
function MaterialPropertyBlock:SetVectorArray(id, value) end

---The float property of that name.
---@param name string
---@return number
function MaterialPropertyBlock:GetFloat(name) end

---The float property of that id.
---@param id integer
---@return number
function MaterialPropertyBlock:GetFloat(id) end

---The integer property of that name.
---@param name string
---@return integer
function MaterialPropertyBlock:GetInt(name) end

---The integer property of that id.
---@param id integer
---@return integer
function MaterialPropertyBlock:GetInt(id) end

---The colour property of that name.
---@param name string
---@return Color
function MaterialPropertyBlock:GetColor(name) end

---The colour property of that id.
---@param id integer
---@return Color
function MaterialPropertyBlock:GetColor(id) end

---The vector property of that name.
---@param name string
---@return Vector4
function MaterialPropertyBlock:GetVector(name) end

---The vector property of that id.
---@param id integer
---@return Vector4
function MaterialPropertyBlock:GetVector(id) end

---The matrix property of that name.
---@param name string
---@return Matrix4x4
function MaterialPropertyBlock:GetMatrix(name) end

---The matrix property of that id.
---@param id integer
---@return Matrix4x4
function MaterialPropertyBlock:GetMatrix(id) end

---The texture property of that name.
---@param name string
---@return Texture?
function MaterialPropertyBlock:GetTexture(name) end

---The texture property of that id.
---@param id integer
---@return Texture?
function MaterialPropertyBlock:GetTexture(id) end

---Whether the target has a property of that name.
---@param name string
---@return boolean
function MaterialPropertyBlock:HasProperty(name) end

---Whether the target has a property of that id.
---@param id integer
---@return boolean
function MaterialPropertyBlock:HasProperty(id) end

---@param other MaterialPropertyBlock?
function MaterialPropertyBlock:CopyFrom(other) end

---A 4x4 float matrix stored column by column (as GL takes it); `mRC` is row R, column C. Points are
---columns: `M * v`, so `A * B` applies B first.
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

---@param a Matrix4x4
---@param b Matrix4x4
---@return Matrix4x4
function Matrix4x4.__mul(a, b) end

---Scale first, then rotation, then translation.
---@param position Vector3
---@param rotation Quaternion
---@param scale Vector3
---@return Matrix4x4
function Matrix4x4.TRS(position, rotation, scale) end

---Transforms a point with the projective divide.
---@param point Vector3
---@return Vector3
function Matrix4x4:MultiplyPoint(point) end

---Transforms a point by the affine part only (faster, for transforms that are not projections).
---@param point Vector3
---@return Vector3
function Matrix4x4:MultiplyPoint3x4(point) end

---Transforms a direction: no translation.
---@param vector Vector3
---@return Vector3
function Matrix4x4:MultiplyVector(vector) end

---Vertices with their channels, index ranges (submeshes) and blend shapes. The arrays are kept on
---the CPU and sent to the GPU before the next draw after a change.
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
---@field triangles List<integer> The indices of every triangle submesh, one after the other.
---@field bounds Bounds
---@field isReadable boolean
---@field blendShapeCount integer
---@overload fun(): Mesh
Mesh = {}

---@param submesh integer
---@return List<integer>
function Mesh:GetTriangles(submesh) end

---@param m Mesh?
---@param t List<integer>
---@param submesh integer
---@param bounds? boolean
---@param baseVertex? integer
function Mesh.SetTriangles(m, t, submesh, bounds, baseVertex) end

---@param submesh integer
---@return List<integer>
function Mesh:GetIndices(submesh) end

---@param m Mesh?
---@param indices List<integer>
---@param topology MeshTopology
---@param submesh integer
---@param bounds? boolean
---@param baseVertex? integer
function Mesh.SetIndices(m, indices, topology, submesh, bounds, baseVertex) end

---@param submesh integer
---@return MeshTopology
function Mesh:GetTopology(submesh) end

---@param submesh integer
---@return SubMeshDescriptor
function Mesh:GetSubMesh(submesh) end

---@param m Mesh?
---@param channel integer
---@return List<Vector4>
function Mesh.GetUVs(m, channel) end

---@param m Mesh?
---@param channel integer
---@param uvs List<Vector4>
function Mesh.SetUVs(m, channel, uvs) end

function Mesh:RecalculateBounds() end

---Smooth normals from the triangles, weighted by area.
function Mesh:RecalculateNormals() end

---Tangents from the normals and the first texture coordinates.
function Mesh:RecalculateTangents() end

---@param keepVertexLayout? boolean
function Mesh:Clear(keepVertexLayout) end

---Meshes changed every frame keep their GPU buffers and refill them.
function Mesh:MarkDynamic() end

---@param markNoLongerReadable boolean
function Mesh:UploadMeshData(markNoLongerReadable) end

---@param m Mesh?
---@param n string
---@param weight number
---@param dv List<Vector3>
---@param dn List<Vector3>
---@param dt List<Vector3>
function Mesh.AddBlendShapeFrame(m, n, weight, dv, dn, dt) end

---@param shape integer
---@return string
function Mesh:GetBlendShapeName(shape) end

----1 for an unknown name.
---@param shapeName string
---@return integer
function Mesh:GetBlendShapeIndex(shapeName) end

---@param shape integer
---@return integer
function Mesh:GetBlendShapeFrameCount(shape) end

---@param shape integer
---@param frame integer
---@return number
function Mesh:GetBlendShapeFrameWeight(shape, frame) end

function Mesh:ClearBlendShapes() end

---@param t List<integer>
---@param submesh integer
---@param bounds? boolean
---@param baseVertex? integer
function Mesh:SetTriangles(t, submesh, bounds, baseVertex) end

---@param indices List<integer>
---@param topology MeshTopology
---@param submesh integer
---@param bounds? boolean
---@param baseVertex? integer
function Mesh:SetIndices(indices, topology, submesh, bounds, baseVertex) end

---@param channel integer
---@return List<Vector4>
function Mesh:GetUVs(channel) end

---@param channel integer
---@param uvs List<Vector4>
function Mesh:SetUVs(channel, uvs) end

---@param n string
---@param weight number
---@param dv List<Vector3>
---@param dn List<Vector3>
---@param dt List<Vector3>
function Mesh:AddBlendShapeFrame(n, weight, dv, dn, dt) end

---A collider shaped by a triangle mesh. Rays hit its triangles' front faces and report the triangle
---and texture coordinate; with `convex` it is the mesh's convex hull instead, which is also what
---two meshes need to touch each other.
---@class MeshCollider : Collider
---@field mesh PhysicsMesh
---@field sharedMesh Object?
---@field convex boolean
MeshCollider = {}

---@param vertices List<Vector3>
---@param triangles List<integer>
---@param uv? List<Vector2>
function MeshCollider:SetMesh(vertices, triangles, uv) end

---Builds meshes out of parts of other meshes.
---@class MeshExtension
MeshExtension = {}

---A new mesh of submesh `subMeshIndex` alone, with only the vertices that its triangles use,
---numbered in the order of first use; null for an index out of range or no mesh.
---@param mesh Mesh?
---@param subMeshIndex integer
---@return Mesh?
function MeshExtension.GetSubmesh(mesh, subMeshIndex) end

---Holds the mesh that a mesh renderer draws.
---@class MeshFilter : Component
---@field sharedMesh Mesh?
---@field mesh Mesh? This filter's own copy of the mesh, made on first access.
MeshFilter = {}

---Draws the mesh of the object's `MeshFilter`.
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

---A value that a particle system reads over a span of time (its loop, or a particle's life, from 0
---to 1): a constant, a curve times a multiplier, or random between two constants or two curves. The
---random pick is the caller's, so that one particle keeps the same pick all its life.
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
---@overload fun(value: number): MinMaxCurve
---@overload fun(min: number, max: number): MinMaxCurve
---@overload fun(multiplier: number, curve: AnimationCurve): MinMaxCurve
---@overload fun(multiplier: number, min: AnimationCurve, max: AnimationCurve): MinMaxCurve
MinMaxCurve = {}

---The value at `time` (0 to 1) for the random pick `random` (0 to 1).
---@param time number
---@param random? number
---@return number
function MinMaxCurve:Evaluate(time, random) end

---A colour read the same way: one colour, a gradient, random between two colours or two gradients,
---or a random point of one gradient.
---@class MinMaxGradient
---@field mode ParticleSystemGradientMode
---@field color Color
---@field colorMin Color
---@field colorMax Color
---@field gradient Gradient
---@field gradientMin Gradient
---@field gradientMax Gradient
---@overload fun(): MinMaxGradient
---@overload fun(value: Color): MinMaxGradient
---@overload fun(min: Color, max: Color): MinMaxGradient
---@overload fun(value: Gradient): MinMaxGradient
MinMaxGradient = {}

---@param time number
---@param random? number
---@return Color
function MinMaxGradient:Evaluate(time, random) end

---Mixes its first two child cameras (virtual cameras on its child objects, in their order) by
---weight: `weight0` for the first, `weight1` for the second. The children are never shown on their
---own.
---@class MixingCamera : VirtualCameraBase
---@field weight0 number
---@field weight1 number
---@field ChildCameras List<VirtualCameraBase?> Child cameras, in the order of their objects; only the first two are mixed.
MixingCamera = {}

---The weight of child `index` (0 or 1); `IndexError` for another index.
---@param index integer
---@return number
function MixingCamera:GetWeight(index) end

---@param index integer
---@param weight number
function MixingCamera:SetWeight(index, weight) end

---The input source in use: virtual axes and buttons first, simulated touches in place of the
---device's once one is injected.
---@class MobileInput : VirtualInput
---@field TouchCountChange integer
MobileInput = {}

---@param name string
function MobileInput:AddButton(name) end

---@param name string
function MobileInput:AddAxes(name) end

---Models whose transform hierarchy is flattened, keeping a manifest's paths exposed.
---@class ModelUtil
ModelUtil = {}

---@param go GameObject?
---@param manifest SkeletonManifest?
function ModelUtil.OptimizeTransformHierarchy(go, manifest) end

---@param go GameObject?
function ModelUtil.DeoptimizeTransformHierarchy(go) end

---Begins and ends the mount clips by their weights, with the data of the director's object.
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

---Mounts a scene object on a bind point of another, with a local pose, while the clip has weight;
---takes it back when the weight falls.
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

---@param director PlayableDirector?
---@param data BindableObject?
function MountPlayableBehaviour:Begin(director, data) end

---@param destroy boolean
function MountPlayableBehaviour:End(destroy) end

---The bind point under the target: a skeleton's named point, else the first transform of that name
---in the subtree, else the target itself.
---@param target Transform?
---@param pointKey string
---@return Transform?
function MountPlayableBehaviour.FindPoint(target, pointKey) end

---@param director PlayableDirector?
---@param data BindableObject?
---@return GameObject?
function MountPlayableBehaviour:GetTarget(director, data) end

---@param data BindableObject?
---@return Transform?
function MountPlayableBehaviour:GetParent(data) end

---Loads the template synchronously, which fails unless it is at hand.
---@param path string
---@param parent Transform?
---@return GameObject?
function MountPlayableBehaviour.CreateMountInstance(path, parent) end

---A track of mount clips; it binds to nothing.
---@class MountPlayableTrack : TrackAsset
MountPlayableTrack = {}

---Which way a move event goes.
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

---Puts the phone's own text-entry box over an engine input field on the same object, so that typing
---uses the platform's editor while the field keeps the text for the game. The box is placed over
---the field's text area and follows it; its events come back through `NativeEditBoxGlobalListener`.
---@class NativeEditBox : UIBehaviour, IPointerClickHandler
---@field globalListener GameObject? The listener's scene object, made by the first edit box.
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
---@field CaretPosition integer The native box's caret position; an error without a native box.
---@field CharacterLimit integer
---@field inputField InputField?
NativeEditBox = {}

---@param text string
function NativeEditBox:SetText(text) end

---@param from integer
---@param to integer
function NativeEditBox:SelectRange(from, to) end

---Places the native box; fractions of the screen from its top left.
---@param left number
---@param top number
---@param right number
---@param bottom number
function NativeEditBox:SetPlacement(left, top, right, bottom) end

function NativeEditBox:ActivateInputField() end

function NativeEditBox:DestroyNative() end

---@param text string
---@param caret integer
function NativeEditBox:InvokeOnTextChanged(text, caret) end

---@param text string
function NativeEditBox:InvokeOnSubmit(text) end

function NativeEditBox:InvokeOnDidEnd() end

---@return integer
function NativeEditBox:GetCharacterLimit() end

---@return NativeEditBox.ReturnButtonType
function NativeEditBox:GetReturnButtonType() end

---@param ignored string
function NativeEditBox:Android_GotFocus(ignored) end

---@param json string
function NativeEditBox:Android_TextChanged(json) end

---@param ignored string
function NativeEditBox:Android_TapOutside(ignored) end

---@param text string
function NativeEditBox:Android_DidEnd(text) end

---@param text string
function NativeEditBox:Android_SubmitPressed(text) end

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

---A text change as the native box reports it.
---@class NativeEditBox.TextChangeMsg
---@field text string
---@field caretPos integer
---@overload fun(): NativeEditBox.TextChangeMsg
NativeEditBox.TextChangeMsg = {}

---The kept scene object that the phone's native text-entry boxes talk to. It takes the soft
---keyboard's height and routes each call from a native box to the edit box registered under the
---box's name. Its state is shared by the whole process.
---@class NativeEditBoxGlobalListener : Component
---@field KeyboardHeight number The soft keyboard's last height, in pixels.
---@field currentInputField InputField?
---@field onKeyboardChange Event<fun()> Raised after every keyboard-height change.
NativeEditBoxGlobalListener = {}

---Native message: the keyboard's height as a fraction of the screen's.
---@param text string
function NativeEditBoxGlobalListener:FromNative_KeyboardChange(text) end

---Native message: a JSON `NativeCallMsg` for one box.
---@param json string
function NativeEditBoxGlobalListener:NativeBoxCall(json) end

---A call from a native box, as the native layer sends it.
---@class NativeEditBoxGlobalListener.NativeCallMsg
---@field objectName string
---@field methodName string
---@field parameter string
---@overload fun(): NativeEditBoxGlobalListener.NativeCallMsg
NativeEditBoxGlobalListener.NativeCallMsg = {}

---How the keyboard and the gamepad move the selection away from a control.
---@class Navigation
---@field mode Navigation.Mode
---@field selectOnUp Selectable? With `Explicit`, the controls reached in each direction.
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

---Plays a child director in step with the parent: the parent's graph starts, stops and times it.
---@class NestedTimelineClip : PlayableAsset
---@field directorRef ExposedReference
---@field subTimelineLength number
---@overload fun(): NestedTimelineClip
NestedTimelineClip = {}

---Binds nested timeline tracks and, through them, their child timelines by the same rules.
---@class NestedTimelineExtension
NestedTimelineExtension = {}

function NestedTimelineExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function NestedTimelineExtension.OnBindFacePlayableTrack(track, director, data, source) end

---@class NestedTimelineTrack : TrackAsset
NestedTimelineTrack = {}

---How the internet can be reached, as far as the device can tell without trying.
---@enum NetworkReachability
NetworkReachability = {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
}

---When a notification is sent. The values are bits of stored content.
---@enum NotificationFlags
NotificationFlags = {
    None = 0,
    ---Also when playback starts, or jumps forward, past it.
    Retroactive = 1,
    ---At most once per graph.
    TriggerOnce = 2,
}

---The root of everything that the registry describes by reference: scene objects, components and
---assets. Destroying is not freeing: a destroyed object is marked, tests false through every
---`Handle`, and stays valid memory while a `Ref` holds it.
---@class Object
---@field name string
---@field hideFlags HideFlags
Object = {}

---Negative for objects made at run time, positive for loaded assets.
---@return integer
function Object:GetInstanceID() end

---@return string
function Object:ToString() end

---@param object Object?
---@param delay? number
function Object.Destroy(object, delay) end

---@param object Object?
function Object.DestroyImmediate(object) end

---Copies of objects, made through their descriptions: `Object.Instantiate` to scripts.
---@overload fun(original: Object?, parent: Transform?): Object?
---@overload fun(original: Object?, parent: Transform?, worldPositionStays: boolean): Object?
---@overload fun(original: Object?, position: Vector3, rotation: Quaternion): Object?
---@overload fun(original: Object?, position: Vector3, rotation: Quaternion, parent: Transform?): Object?
---@param original Object?
---@return Object?
function Object.Instantiate(original) end

---True for none and for a destroyed object; scripts call it as a method of any object.
---@return boolean
function Object:IsNull() end

---Invokes a stored event at one moment of its own life, or of a physics trigger on its object.
---@class OnComponentToEngineEvent : Behaviour
---@field m_Trigger OnComponentToEngineEvent.Trigger
---@field action StoredEvent
---@field isPointerOverGameObject boolean
OnComponentToEngineEvent = {}

---Invokes `action` when trigger is the chosen moment.
---@param trigger OnComponentToEngineEvent.Trigger
function OnComponentToEngineEvent:TriggerEvent(trigger) end

---The moments; the mouse values have no moment of their own and fire only through `TriggerEvent`.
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

---Invokes one stored event when the toggle of its object is switched on, another when off.
---@class OnToggleValueChangeToEngineEvent : Behaviour
---@field trueEvent StoredEvent
---@field falseEvent StoredEvent
OnToggleValueChangeToEngineEvent = {}

---The values are fixed: scripts use them.
---@enum OperatingSystemFamily
OperatingSystemFamily = {
    Other = 0,
    MacOSX = 1,
    Windows = 2,
    Linux = 3,
}

---What an optimised model keeps: its skeleton and which child follows which bone.
---@class OptimizedHierarchy : Behaviour
OptimizedHierarchy = {}

---The kind of client, stored by name. `PC` is a local test client whose init and login succeed at
---once; `Android` and `IOS` use the account services with their parameter sets; `QKPC` is the
---desktop client that logs in and pays by QR code with a phone.
---@enum PCUseSDKType
PCUseSDKType = {
    PC = 0,
    Android = 1,
    IOS = 2,
    QKPC = 3,
}

---A named package of extension content, fetched by every update (`Auto` 1) or on demand.
---@class Package : ResPkg
---@field Auto integer
---@field SegCrc List<string> The checksum of each 8 MiB segment in order, as the list writes them.
---@field Crc integer
---@overload fun(): Package
Package = {}

---Page events of the interface. The three extra values carry over from report to report.
---@class PageEventCollection : BaseCollection
---@field PageId string?
---@field ButtonId string?
---@field ExtraParam string?
---@field PPI string?
---@field Url string?
PageEventCollection = {}

function PageEventCollection:Report() end

---Throws its object along a parabola towards a target at a fixed horizontal speed, pitching it
---along the path, one physics step at a time. It does not stop at the target.
---@class ParabolaMotion : Behaviour
---@field g number
---@field pointTarget Transform?
---@field speed number
---@field total_frame integer
ParabolaMotion = {}

function ParabolaMotion:Pause() end

function ParabolaMotion:Resume() end

---One particle as scripts and components read and write it (`GetParticles`, `SetParticles`). Angles
---are in degrees; sizes and colours are the ones given at birth.
---@class Particle
---@field position Vector3
---@field velocity Vector3
---@field rotation3D Vector3
---@field angularVelocity3D Vector3
---@field startSize3D Vector3
---@field startColor Color
---@field startLifetime number
---@field remainingLifetime number
---@field randomSeed integer Stable for the particle's whole life.
---@field rotation number
---@field startSize number
---@overload fun(): Particle
Particle = {}

---Its size and colour now, as the system's size and colour over lifetime make them.
---@param system ParticleSystem?
---@return number
function Particle:GetCurrentSize(system) end

---@param system ParticleSystem?
---@return Vector3
function Particle:GetCurrentSize3D(system) end

---@param system ParticleSystem?
---@return Color
function Particle:GetCurrentColor(system) end

---A time in the loop at which a number of particles come out at once, repeated `cycleCount` times
---(0: every `repeatInterval` for the rest of the loop).
---@class ParticleBurst
---@field time number
---@field count MinMaxCurve
---@field cycleCount integer
---@field repeatInterval number
---@field probability number
---@overload fun(): ParticleBurst
ParticleBurst = {}

---Particles bounce off planes (each the XZ plane of a transform, facing its up) or off the physics
---world's colliders on the layers of `collidesWith`.
---@class ParticleCollisionModule : ParticleModule
---@field enabled boolean
---@field type ParticleSystemCollisionType
---@field bounce MinMaxCurve The share of speed kept along the normal, 0 to 1.
---@field dampen MinMaxCurve The share of speed lost, 0 to 1.
---@field lifetimeLoss MinMaxCurve The share of the start lifetime lost at each hit, 0 to 1.
---@field radiusScale number
---@field collidesWith integer
---@field sendCollisionMessages boolean Sends "OnParticleCollision" to the system's components and to those of what it hit.
---@field planeCount integer
ParticleCollisionModule = {}

---`IndexError` below 0; a gap up to the index fills with empty planes.
---@param index integer
---@param transform Transform?
function ParticleCollisionModule:SetPlane(index, transform) end

---@param index integer
---@return Transform?
function ParticleCollisionModule:GetPlane(index) end

---Colour over each particle's life, times its start colour.
---@class ParticleColorOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field color MinMaxGradient
ParticleColorOverLifetimeModule = {}

---How many particles come out: per second, per unit moved, and in bursts.
---@class ParticleEmissionModule : ParticleModule
---@field enabled boolean
---@field rateOverTime MinMaxCurve
---@field rateOverDistance MinMaxCurve
---@field bursts List<ParticleBurst>
---@field burstCount integer
ParticleEmissionModule = {}

---@param index integer
---@return ParticleBurst
function ParticleEmissionModule:GetBurst(index) end

---@param index integer
---@param burst ParticleBurst
function ParticleEmissionModule:SetBurst(index, burst) end

---@param list List<ParticleBurst>
function ParticleEmissionModule:SetBursts(list) end

---Lights that follow particles: copies of a template light, on a share of the particles.
---@class ParticleLightsModule : ParticleModule
---@field enabled boolean
---@field light Light?
---@field ratio number The share of particles that carry a light, 0 to 1.
---@field maxLights integer
---@field useParticleColor boolean
---@field sizeAffectsRange boolean
---@field rangeMultiplier number
---@field intensityMultiplier number
ParticleLightsModule = {}

---Timing, the values that particles are born with, and the simulation's space and speed.
---@class ParticleMainModule : ParticleModule
---@field duration number
---@field loop boolean
---@field prewarm boolean Starts a looping system as though it had already run one loop.
---@field startDelay MinMaxCurve
---@field startLifetime MinMaxCurve
---@field startSpeed MinMaxCurve
---@field startSize3D boolean
---@field startSize MinMaxCurve
---@field startSizeX MinMaxCurve
---@field startSizeY MinMaxCurve
---@field startSizeZ MinMaxCurve
---@field startRotation3D boolean
---@field startRotation MinMaxCurve Degrees about the view axis.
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

---The base of the modules. A module made on its own (by a stored file or a copy) becomes the
---system's when set on it; one that already belongs to a system is copied instead.
---@class ParticleModule : Object
ParticleModule = {}

---Turning over each particle's life, in degrees a second; `z` alone unless `separateAxes`.
---@class ParticleRotationOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field separateAxes boolean
---@field x MinMaxCurve
---@field y MinMaxCurve
---@field z MinMaxCurve
ParticleRotationOverLifetimeModule = {}

---Where particles are born and which way they leave. The shape sits at `position` with `rotation`
---(Euler degrees) in the system's space; cones open along +Z.
---@class ParticleShapeModule : ParticleModule
---@field enabled boolean
---@field shapeType ParticleSystemShapeType
---@field radius number
---@field radiusThickness number 0 emits from the surface, 1 from the whole volume.
---@field angle number The cone's half angle, in degrees.
---@field arc number The part of a circle or cone that emits, in degrees.
---@field position Vector3
---@field rotation Vector3
---@field scale Vector3
---@field randomDirectionAmount number 0 leaves along the shape, 1 in a random direction.
ParticleShapeModule = {}

---Size over each particle's life, times its start size.
---@class ParticleSizeOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field separateAxes boolean
---@field size MinMaxCurve
---@field x MinMaxCurve
---@field y MinMaxCurve
---@field z MinMaxCurve
ParticleSizeOverLifetimeModule = {}

---A child system that particles of this one set off.
---@class ParticleSubEmitter
---@field emitter ParticleSystem?
---@field type ParticleSystemSubEmitterType
---@field properties ParticleSystemSubEmitterProperties
---@field emitProbability number
---@overload fun(): ParticleSubEmitter
ParticleSubEmitter = {}

---Child systems that this system's particles set off.
---@class ParticleSubEmittersModule : ParticleModule
---@field enabled boolean
---@field subEmittersCount integer
ParticleSubEmittersModule = {}

---@param emitter ParticleSystem?
---@param type ParticleSystemSubEmitterType
---@param properties ParticleSystemSubEmitterProperties
---@param probability number
function ParticleSubEmittersModule:AddSubEmitter(emitter, type, properties, probability) end

---@param index integer
function ParticleSubEmittersModule:RemoveSubEmitter(index) end

---@param index integer
---@return ParticleSystem?
function ParticleSubEmittersModule:GetSubEmitterSystem(index) end

---@param index integer
---@return ParticleSystemSubEmitterType
function ParticleSubEmittersModule:GetSubEmitterType(index) end

---@param index integer
---@return ParticleSystemSubEmitterProperties
function ParticleSubEmittersModule:GetSubEmitterProperties(index) end

---@param index integer
---@return number
function ParticleSubEmittersModule:GetSubEmitterEmitProbability(index) end

---A CPU particle simulation over structure-of-arrays storage, drawn by the `ParticleSystemRenderer`
---beside it.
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
---@field time number Seconds into the current loop.
ParticleSystem = {}

---@param withChildren? boolean
function ParticleSystem:Play(withChildren) end

---@param withChildren? boolean
function ParticleSystem:Pause(withChildren) end

---@param withChildren? boolean
---@param behavior? ParticleSystemStopBehavior
function ParticleSystem:Stop(withChildren, behavior) end

---@param withChildren? boolean
function ParticleSystem:Clear(withChildren) end

---Runs the simulation for `t` seconds at once (from the start when `restart`) and leaves it paused;
---`Play` resumes from there.
---@param t number
---@param withChildren? boolean
---@param restart? boolean
---@param fixedTimeStep? boolean
function ParticleSystem:Simulate(t, withChildren, restart, fixedTimeStep) end

---Emits `count` particles now, as the shape and main module make them.
---@param count integer
function ParticleSystem:Emit(count) end

---Sets off sub-emitter `index` with `particle`, whatever its type.
---@param index integer
---@param particle Particle
function ParticleSystem:TriggerSubEmitter(index, particle) end

---Playing, emitting or holding particles, here or (with children) below.
---@param withChildren? boolean
---@return boolean
function ParticleSystem:IsAlive(withChildren) end

---Copies the live particles into `buffer` (grown only when too small) and returns how many there
---are.
---@return integer
---@return List<Particle>
function ParticleSystem:GetParticles() end

---Replaces the live particles with the first `count` of `buffer` (-1: all of it), up to
---`main.maxParticles`.
---@param buffer List<Particle>
---@param count? integer
function ParticleSystem:SetParticles(buffer, count) end

---During an "OnParticleTrigger" call: the particles of one kind of trigger event of this step.
---@param type ParticleSystemTriggerEventType
---@return integer
---@return List<Particle>
function ParticleSystem:GetTriggerParticles(type) end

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

---Draws the particles of the `ParticleSystem` beside it as quads facing the camera, or stretched
---along their velocity, and their trails with `trailMaterial`. Its bounds are those of the live
---particles, so culling and the order of transparent renderers follow them. The mesh is built for
---each camera at draw time, into buffers kept from frame to frame.
---@class ParticleSystemRenderer : Renderer
---@field renderMode ParticleSystemRenderMode
---@field sortMode ParticleSystemSortMode
---@field lengthScale number A stretched particle's length, in particle sizes, plus its speed times `velocityScale`.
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

---The order particles are drawn in, back to front.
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

---What a sub-emitter's particles take from the particle that set them off; flags.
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

---A ribbon behind each particle, drawn with the renderer's trail material.
---@class ParticleTrailModule : ParticleModule
---@field enabled boolean
---@field ratio number The share of particles that leave a trail, 0 to 1.
---@field lifetime MinMaxCurve How long a point stays, as a share of the particle's start lifetime.
---@field minVertexDistance number
---@field widthOverTrail MinMaxCurve Width over the trail (0 at the particle, 1 at its end), times the particle's size when `sizeAffectsWidth`.
---@field colorOverTrail MinMaxGradient
ParticleTrailModule = {}

---Colliders that particles are tested against after each step, with what happens to the particles
---inside, outside, entering or leaving them.
---@class ParticleTriggerModule : ParticleModule
---@field enabled boolean
---@field inside ParticleSystemOverlapAction
---@field outside ParticleSystemOverlapAction
---@field enter ParticleSystemOverlapAction
---@field exit ParticleSystemOverlapAction
---@field radiusScale number
---@field colliderCount integer
ParticleTriggerModule = {}

---The collider of `component`'s object; `IndexError` outside 0 to 31.
---@param index integer
---@param component Component?
function ParticleTriggerModule:SetCollider(index, component) end

---@param index integer
---@return Component?
function ParticleTriggerModule:GetCollider(index) end

---Velocity added over each particle's life (0 at birth, 1 at death), in the system's own space or
---in world space.
---@class ParticleVelocityOverLifetimeModule : ParticleModule
---@field enabled boolean
---@field x MinMaxCurve
---@field y MinMaxCurve
---@field z MinMaxCurve
---@field space ParticleSystemSimulationSpace
ParticleVelocityOverLifetimeModule = {}

---A numbered patch: "0_" + n + ".pkg" holds everything up to version n, n + ".pkg" brings version n
---- 1 to n.
---@class Patch : ResPkg
---@field Crc integer As listed.
---@field Version integer From the name.
---@field CurCrc integer Of the local file; 0 until computed.
---@field Ready boolean The local file passed its check in this run.
---@overload fun(): Patch
Patch = {}

---Patch and package downloads.
---@class PatchCollection : BaseCollection
---@field EventType integer
---@field PatchId string
---@field PatchUrl string
---@field ExtraParam string
PatchCollection = {}

---@param processState integer
function PatchCollection:Report(processState) end

---The event types and process states of the patch collection.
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

---The body of a patch download, over the caller's buffer: each piece goes to an action, whose false
---stops the transfer.
---@class PatchDownloadHandler : DownloadHandlerScript
PatchDownloadHandler = {}

---The parsed "Patches.json": the highest version on the server, the packages in file order and the
---patches by exact name.
---@class PatchesConfig
---@field MaxVersion integer
---@field Packages List<Package?>
---@field Patches Map<string, Patch?>
PatchesConfig = {}

---Reads a list; null for an empty text or any fault in it (which is logged): a list is used whole
---or not at all.
---@param text string?
---@param version? string?
---@return PatchesConfig?
function PatchesConfig.FromJSON(text, version) end

---@param name string
---@return Patch?
function PatchesConfig:FindPatchByName(name) end

---A path through way points in the local space of its object, for cameras and carts to travel
---along. Positions, tangents and orientations come back in world space, at a position counted in
---any of the units. Distances are measured on a table that is rebuilt whenever the way points
---change, so that evaluating a path allocates nothing.
---@class PathBase : Component
---@field looped boolean The path closes back on its first way point.
---@field resolution integer Steps per segment of the distance table; at least 1.
---@field WaypointCount integer The way-point count.
---@field MinPos number The range of positions in path units: 0 to the last way point, or to the way-point count for a looped path.
---@field MaxPos number
---@field PathLength number The length of the path in world units (object space scaled by the transform).
PathBase = {}

---A position brought into the path's range: wrapped round for a looped path, else clamped.
---@param pos number
---@param units PositionUnits
---@return number
function PathBase:StandardizeUnit(pos, units) end

---@param pos number
---@param units PositionUnits
---@return number
function PathBase:ToNativePathUnits(pos, units) end

---@param pos number
---@param units PositionUnits
---@return number
function PathBase:FromPathNativeUnits(pos, units) end

---At a position in path units.
---@param pos number
---@return Vector3
function PathBase:EvaluatePosition(pos) end

---The direction of travel, scaled by the speed in path units.
---@param pos number
---@return Vector3
function PathBase:EvaluateTangent(pos) end

---Facing along the path, turned by the way points' roll about that direction.
---@param pos number
---@return Quaternion
function PathBase:EvaluateOrientation(pos) end

---@param pos number
---@param units PositionUnits
---@return Vector3
function PathBase:EvaluatePositionAtUnit(pos, units) end

---@param pos number
---@param units PositionUnits
---@return Vector3
function PathBase:EvaluateTangentAtUnit(pos, units) end

---@param pos number
---@param units PositionUnits
---@return Quaternion
function PathBase:EvaluateOrientationAtUnit(pos, units) end

---Drops the distance table; it is also rebuilt on its own when the way points change.
function PathBase:InvalidateDistanceCache() end

---How a path joins its way points.
---@enum PathType
PathType = {
    ---Straight lines.
    Linear = 0,
    ---A smooth curve through every point.
    CatmullRom = 1,
}

---The order being paid: what the game sent with "doPay", what the platform's order reply named, and
---what the phone order gave back.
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

---The Base64 pay information of phones that scan a pay code, built once per order.
---@return string
function PayOrderInfo:GetJsonPayInfo_iOS() end

---A pay method of the Android phone's pay panel.
---@enum Pay_Item
Pay_Item = {
    Aliy = 0,
    VX = 1,
    Game = 2,
}

---A parsed score table: sections "[FileInfo]" (its version) and "[ModelScore]" (model name "="
---score, the first entry of a name winning).
---@class PerformanceInfo
---@field version string
---@field score Map<string, number>
---@overload fun(): PerformanceInfo
---@overload fun(text: string): PerformanceInfo
PerformanceInfo = {}

---@param text string
function PerformanceInfo:Parse(text) end

---The device score, between about 0 and 100, that the game picks its quality settings by: the score
---table's value for the device's model, else a weighted score of its processor, graphics, memory
---and screen.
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

---@param text string
---@return number
function PerformanceScore.GetPerformanceScoreFromCustomMap(text) end

---With the built-in text asset "Performance/config".
---@return number
function PerformanceScore.GetPerformanceScoreFromResource() end

---With the packed text asset at the content path, read by the forced synchronous load.
---@return number
function PerformanceScore.GetPerformanceScoreFromAssetBundle() end

---@param path string
---@return number
function PerformanceScore.GetPerformanceScoreFromAssetBundleByPath(path) end

---@param info PerformanceInfo
---@return number
function PerformanceScore.GetPerformanceScore(info) end

---@param info PerformanceInfo
---@return number
function PerformanceScore.GetScoreFromMap(info) end

---@return number
function PerformanceScore.GetPerformanceScoreByHW() end

---@return string
function PerformanceScore.GetModel() end

---@return string
function PerformanceScore.GetGPUModel() end

---@param name string
---@return string
function PerformanceScore.ParseModelInfo(name) end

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

---Asks the user for a run-time permission (camera, microphone, reading or writing external storage)
---through the phone's permission interface and says by callback whether it was granted. The
---requests run as routines on the shared component, so one must have been made.
---@class PermissionControl : Behaviour
---@field instance PermissionControl?
PermissionControl = {}

---@param callback (fun(arg1: boolean))?
function PermissionControl.ReqCameraPermission(callback) end

---@overload fun(self: PermissionControl, callback: (fun(arg1: boolean))?)
---@param callback (fun(arg1: boolean))?
function PermissionControl.ReqMicrophonePermission(callback) end

---@overload fun(self: PermissionControl, callback: (fun(arg1: boolean))?)
---@param callback (fun(arg1: boolean))?
function PermissionControl.ReqExtReadPermission(callback) end

---@overload fun(self: PermissionControl, callback: (fun(arg1: boolean))?)
---@param callback (fun(arg1: boolean))?
function PermissionControl.ReqExtWritePermission(callback) end

---The four operations of this component's proxy, for scripts that hold the component.
---@param callback (fun(arg1: boolean))?
function PermissionControl:ReqCamPermission(callback) end

---Makes this component the shared one; the engine runs it when the component is made.
function PermissionControl:Awake() end

---How hard a direct-file lookup tries; both answer alike here.
---@enum PhyFSDirectFileType
PhyFSDirectFileType = {
    Normal = 0,
    Fast = 1,
}

---The virtual file system that lays the content packages over each other: the main package, asset
---packs, downloaded patches and packages. A package mounted later hides files of the same name in
---those mounted before it. Each call first checks that the library is initialised and otherwise
---gives the stated result; none of them throws.
---@class PhysFS
PhysFS = {}

---Initialises the library unless it already is.
---@return boolean
function PhysFS.Initialize() end

---Shuts the library down, with every mount, if it is initialised.
---@return boolean
function PhysFS.Deinitialize() end

---Mounts a folder, a package file, or the package that lies in `length` bytes of the file `newDir`
---from `offset` (both 0: the whole file), under `alias`.
---@param newDir string
---@param append boolean
---@param offset? integer
---@param length? integer
---@param alias? string
---@return boolean
function PhysFS.AddToSearchPath(newDir, append, offset, length, alias) end

---Unmounts what `AddToSearchPath` mounted with that path and alias.
---@param oldDir string
---@param alias? string
---@return boolean
function PhysFS.RemoveFromSearchPath(oldDir, alias) end

---The mounted paths, the front one first; none when not initialised.
---@return List<string>?
function PhysFS.GetSearchPath() end

---Where the bytes of a file lie: `DirectAccess` with the real file, the offset of the bytes in it
---and their length; otherwise `NotExists`, `Compressed`, or a positive size (see
---`PhysFSFileState`), with `realFile` "".
---@overload fun(filename: string): integer, string, integer
---@param filename string
---@return integer
---@return string
---@return integer
---@return integer
function PhysFS.GetDirectFile(filename) end

---@param filename string
---@return boolean
function PhysFS.Exists(filename) end

---@param filename string
---@return boolean
function PhysFS.IsDirectory(filename) end

---The package or folder that holds the file; none when no mount holds it.
---@param filename string
---@return string?
function PhysFS.GetRealDir(filename) end

---The names in a folder of the tree; none when not initialised.
---@param dirname string
---@return List<string>?
function PhysFS.EnumerateFiles(dirname) end

---@param type PhyFSDirectFileType
function PhysFS.SetDirectFileType(type) end

---How a stream opens its file.
---@enum PhysFSFileMode
PhysFSFileMode = {
    Read = 0,
    Write = 1,
    Append = 2,
}

---The result of a direct-file lookup. A positive result is none of these: the buffer for the real
---path was too small, and the result is the size that it needs.
---@enum PhysFSFileState
PhysFSFileState = {
    ---The bytes lie uncompressed in a real file.
    DirectAccess = 0,
    NotExists = -1,
    ---The file can only be read through the virtual file system.
    Compressed = -2,
}

---Queries against the 3D physics world, and its settings. Layer masks are sets of the 32 scene
---object layers; a collider is seen when its object's layer is in the mask. A query brings moved
---transforms into the world first, so it sees the scene as it is at the call.
---@class Physics
---@field IgnoreRaycastLayer integer
---@field DefaultRaycastLayers integer
---@field AllLayers integer
---@field queriesHitTriggers boolean Whether queries with `UseGlobal` report triggers; true at start.
Physics = {}

---@overload fun(ray: Ray, maxDistance?: number, layerMask?: integer, triggers?: QueryTriggerInteraction): boolean, RaycastHit
---@param origin Vector3
---@param direction Vector3
---@param maxDistance? number
---@param layerMask? integer
---@param triggers? QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Physics.Raycast(origin, direction, maxDistance, layerMask, triggers) end

---Every collider along the ray, nearest first.
---@overload fun(origin: Vector3, direction: Vector3, maxDistance?: number, layerMask?: integer, triggers?: QueryTriggerInteraction): List<RaycastHit>
---@param ray Ray
---@param maxDistance? number
---@param layerMask? integer
---@param triggers? QueryTriggerInteraction
---@return List<RaycastHit>
function Physics.RaycastAll(ray, maxDistance, layerMask, triggers) end

---Scripts get out-parameters as extra results and pass a list to fill as a copy that comes back:
---`local count, hits = Physics.RaycastNonAlloc(ray, hits)`.
---@param ray Ray
---@param results List<RaycastHit>
---@param maxDistance? number
---@param layerMask? integer
---@param triggers? QueryTriggerInteraction
---@return integer
---@return List<RaycastHit>
function Physics.RaycastNonAlloc(ray, results, maxDistance, layerMask, triggers) end

---Whether anything lies on the segment from `start` to `end`.
---@param start Vector3
---@param end Vector3
---@param layerMask? integer
---@param triggers? QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Physics.Linecast(start, end, layerMask, triggers) end

---Sweeps a sphere of `radius` along the ray; the hit's point is where the sphere first touches, and
---its distance how far the sphere's centre travelled.
---@overload fun(ray: Ray, radius: number, maxDistance?: number, layerMask?: integer, triggers?: QueryTriggerInteraction): boolean, RaycastHit
---@param origin Vector3
---@param radius number
---@param direction Vector3
---@param maxDistance? number
---@param layerMask? integer
---@param triggers? QueryTriggerInteraction
---@return boolean
---@return RaycastHit
function Physics.SphereCast(origin, radius, direction, maxDistance, layerMask, triggers) end

---The colliders that touch or lie inside the sphere.
---@param position Vector3
---@param radius number
---@param layerMask? integer
---@param triggers? QueryTriggerInteraction
---@return List<Collider?>
function Physics.OverlapSphere(position, radius, layerMask, triggers) end

---@param position Vector3
---@param radius number
---@param layerMask? integer
---@param triggers? QueryTriggerInteraction
---@return boolean
function Physics.CheckSphere(position, radius, layerMask, triggers) end

---Makes two layers ignore each other in contacts (queries are not affected).
---@param layer1 integer
---@param layer2 integer
---@param ignore? boolean
function Physics.IgnoreLayerCollision(layer1, layer2, ignore) end

---@param layer1 integer
---@param layer2 integer
---@return boolean
function Physics.GetIgnoreLayerCollision(layer1, layer2) end

---Brings moved transforms and changed shapes into both worlds now.
function Physics.SyncTransforms() end

---Queries against the 2D physics world. Layer masks work as in `Physics`. A ray that starts inside
---a collider hits it at its origin, with the normal against the ray, while
---`queriesStartInColliders` is on.
---@class Physics2D
---@field IgnoreRaycastLayer integer
---@field DefaultRaycastLayers integer
---@field AllLayers integer
---@field queriesHitTriggers boolean
---@field queriesStartInColliders boolean
Physics2D = {}

---A collider that contains the point; null when none does.
---@param point Vector2
---@param layerMask? integer
---@return Collider2D?
function Physics2D.OverlapPoint(point, layerMask) end

---Every collider that contains the point, in the order they were made.
---@param point Vector2
---@param layerMask? integer
---@return List<Collider2D?>
function Physics2D.OverlapPointAll(point, layerMask) end

---The nearest hit along the ray.
---@param origin Vector2
---@param direction Vector2
---@param distance? number
---@param layerMask? integer
---@return RaycastHit2D
function Physics2D.Raycast(origin, direction, distance, layerMask) end

---One hit per collider along the ray, nearest first.
---@param origin Vector2
---@param direction Vector2
---@param distance? number
---@param layerMask? integer
---@return List<RaycastHit2D>
function Physics2D.RaycastAll(origin, direction, distance, layerMask) end

---@param layer1 integer
---@param layer2 integer
---@param ignore? boolean
function Physics2D.IgnoreLayerCollision(layer1, layer2, ignore) end

---@param layer1 integer
---@param layer2 integer
---@return boolean
function Physics2D.GetIgnoreLayerCollision(layer1, layer2) end

---A triangle mesh as a collider needs it: positions, three indices per triangle (clockwise seen
---from the front), and optionally one texture coordinate per position.
---@class PhysicsMesh
---@field vertices List<Vector3>
---@field triangles List<integer>
---@field uv List<Vector2>
---@overload fun(): PhysicsMesh
PhysicsMesh = {}

---Where a slice's label goes: the end of its leader line, local to the graph. `IsLeft` is true for
---labels on the right half, whose text starts at the point and runs right.
---@class PieContentInfo
---@field Position Vector2
---@field IsLeft boolean
---@overload fun(): PieContentInfo
PieContentInfo = {}

---One slice of a pie: its fraction of the whole and its colour.
---@class PieData
---@field Percent number
---@field Color Color
---@overload fun(): PieData
---@overload fun(percent: number, color: Color): PieData
---@overload fun(percent: number): PieData
PieData = {}

---A pie chart drawn as one mesh: ring or disc slices with small gaps, a leader line from each slice
---to its label, and legend swatches. The settings take effect at the next `SetPieData`.
---@class PieGraph : MaskableGraphic
---@field PieRadius number
---@field HollowWidth number
---@field BoomDegree number Degrees between neighbouring slices.
---@field Smooth number Arc segments per full circle.
---@field IsShowPercnet boolean Stored templates use this spelling.
---@field BrokenLineWidth number
---@field IsShowThumbnail boolean
---@field PieData Pies?
---@field _pieContentList List<PieContentInfo?>
PieGraph = {}

---@param pieData Pies?
function PieGraph:SetPieData(pieData) end

---The label anchors as a table at keys 1 to n.
---@return any
function PieGraph:GetContentData() end

---A label record for scripts; the graph does not read it.
---@class PieText
---@field Content string
---@field Position Vector2
---@field IsLeft boolean
---@overload fun(): PieText
PieText = {}

---The slices of one chart.
---@class Pies
---@field PieDatas List<PieData?>
---@overload fun(): Pies
Pies = {}

---Chinese characters to upper-case pinyin syllables without tones, from tables compiled into the
---program. Each character has one fixed reading. Text is taken by code point: a character above
---U+FFFF is one piece, never two halves.
---@class PinyinHelper
PinyinHelper = {}

---A character of U+4E00..U+9FA5 with a reading, or the ideographic zero U+3007.
---@param c integer
---@return boolean
function PinyinHelper.IsChinese(c) end

---Each character's `GetPinyin`, with the separator between characters.
---@param text string?
---@param separator? string
---@return string?
function PinyinHelper.GetPinyin(text, separator) end

---The first character of each character's pinyin, without separators.
---@param text string?
---@return string
function PinyinHelper.GetPinyinInitials(text) end

---The similar-sounding partner of a syllable in the nasal (0) or retroflex (1) table; the empty
---text for another type or a syllable without a partner.
---@param type integer
---@param pinyin string
---@return string
function PinyinHelper.GetSimilarPinyin(type, pinyin) end

---The extensible pipeline's settings: an indexed list of renderers (cameras choose one by index),
---what every camera may ask for, and the quality of shadows. Installing it with
---`GraphicsSettings::SetRenderPipelineAsset` makes frames draw through it.
---@class PipelineAsset : RenderPipelineAsset
---@field rendererDataList List<ScriptableRendererData?>
---@field defaultRendererIndex integer
---@field supportsCameraDepthTexture boolean
---@field supportsCameraOpaqueTexture boolean
---@field opaqueDownsampling integer 1, 2 or 4: the opaque copy's size divisor.
---@field supportsHDR boolean
---@field msaaSampleCount integer
---@field renderScale number
---@field supportsMainLightShadows boolean
---@field supportsAdditionalLightShadows boolean
---@field shadowDistance number
---@field mainLightShadowmapResolution integer
---@field maxAdditionalLightsCount integer
---@field current PipelineAsset? The installed pipeline asset of this kind, or null.
PipelineAsset = {}

---Whether a playable runs. The values are those of stored content.
---@enum PlayState
PlayState = {
    Paused = 0,
    Playing = 1,
}

---A handle to one node of a `PlayableGraph`: a clip, a mixer, the timeline itself, or a plain node
---that only groups its inputs. It is a value that may outlive its node: `IsValid` is false once the
---node or its graph is destroyed, and every other call then raises `InvalidOperationError`. The
---default handle is the null playable, which a mixer input may hold in place of a node.
---@class Playable
---@field Null Playable
Playable = {}

---A plain node with `inputCount` empty inputs.
---@param graph PlayableGraph?
---@param inputCount? integer
---@return Playable
function Playable.Create(graph, inputCount) end

---@return boolean
function Playable:IsValid() end

---@return boolean
function Playable:IsNull() end

---@return PlayableGraph?
function Playable:GetGraph() end

---The behaviour of a script playable; null for plain nodes.
---@return PlayableBehaviour?
function Playable:GetBehaviour() end

---The class of the behaviour, or null for a plain node.
---@return table
function Playable:GetPlayableType() end

---@return integer
function Playable:GetInputCount() end

---Grows with null inputs or shrinks, disconnecting the inputs cut off.
---@param count integer
function Playable:SetInputCount(count) end

---@param index integer
---@return Playable
function Playable:GetInput(index) end

---@param index integer
---@return number
function Playable:GetInputWeight(index) end

---@param index integer
---@param weight number
function Playable:SetInputWeight(index, weight) end

---Connects `source`'s output port to input `index`, which must be free.
---@param index integer
---@param source Playable
---@param sourceOutputPort? integer
---@param weight? number
function Playable:ConnectInput(index, source, sourceOutputPort, weight) end

---@param index integer
function Playable:DisconnectInput(index) end

---Connects `source` to a new input at the end and returns its index.
---@param source Playable
---@param sourceOutputPort? integer
---@param weight? number
---@return integer
function Playable:AddInput(source, sourceOutputPort, weight) end

---The inputs whose own state is playing, in index order: what a mixer needs to look at, at a cost
---that follows the playing clips rather than all of them.
---@return integer
function Playable:GetPlayingInputCount() end

---The input index of the k-th playing input.
---@param k integer
---@return integer
function Playable:GetPlayingInputIndex(k) end

---@return integer
function Playable:GetOutputCount() end

---@param count integer
function Playable:SetOutputCount(count) end

---The parent fed through output port `index`, or the null playable.
---@param index integer
---@return Playable
function Playable:GetOutput(index) end

---@return number
function Playable:GetTime() end

---@param time number
function Playable:SetTime(time) end

---The time before the last advance or set.
---@return number
function Playable:GetPreviousTime() end

---Infinite unless set.
---@return number
function Playable:GetDuration() end

---@param duration number
function Playable:SetDuration(duration) end

---@return boolean
function Playable:IsDone() end

---@param done boolean
function Playable:SetDone(done) end

---@return number
function Playable:GetSpeed() end

---@param speed number
function Playable:SetSpeed(speed) end

---@return boolean
function Playable:GetPropagateSetTime() end

---@param propagate boolean
function Playable:SetPropagateSetTime(propagate) end

---@return PlayableTraversalMode
function Playable:GetTraversalMode() end

---@param mode PlayableTraversalMode
function Playable:SetTraversalMode(mode) end

---@return PlayState
function Playable:GetPlayState() end

---While the graph plays, the node and the inputs that play with it get `OnBehaviourPlay` (or
---`OnBehaviourPause`, with a delta of 0) inside the call.
function Playable:Play() end

function Playable:Pause() end

---Destroys the node: it gets its pause if it was playing, then `OnPlayableDestroy`, and is
---disconnected.
function Playable:Destroy() end

---Designer-set content that makes playables: a timeline, a clip's asset. It is shared: every graph
---that plays it makes playables of its own.
---@class PlayableAsset : DataAsset
---@field duration number Seconds; infinite for an asset that has no end of its own.
---@field outputs List<PlayableBinding> The outputs that a graph of this asset needs, in order: one plain output unless the asset says otherwise.
PlayableAsset = {}

---Makes the asset's playable in `graph`; `owner` is the object that plays it.
---@param graph PlayableGraph?
---@param owner GameObject?
---@return Playable
function PlayableAsset:CreatePlayable(graph, owner) end

---The logic of a script playable. The graph calls it, each call inside an error boundary that logs
---a failure and goes on with the frame:
---@class PlayableBehaviour : Object
PlayableBehaviour = {}

---One output that an asset's graph feeds: its name, what it stands for (a timeline's track) and the
---class of object that it binds to (null for any).
---@class PlayableBinding
---@field streamName string
---@field sourceObject Object?
---@field outputTargetType table
PlayableBinding = {}

---The nested-play clip's asset; an empty `key` or `path` makes a clip that does nothing.
---@class PlayableCustomNestedPlayAsset : PlayableAsset
---@field key string
---@field path string
---@field id string
---@field start number
---@field end number
---@overload fun(): PlayableCustomNestedPlayAsset
PlayableCustomNestedPlayAsset = {}

---Hands a sub-play to the script handler of `key` and holds the director at the clip's start until
---the handler writes "IsPlaying" false into the data it was given.
---@class PlayableCustomNestedPlayBehaviour : PlayableBehaviour
---@field key string
---@field path string
---@field id string
---@field start number
---@field end number
---@field hasPlay boolean
---@field isPlaying boolean
PlayableCustomNestedPlayBehaviour = {}

---@param data BindableObject?
function PlayableCustomNestedPlayBehaviour:Play(data) end

function PlayableCustomNestedPlayBehaviour:Stop() end

---Plays a playable asset (a timeline) on a scene object. Its bindings and exposed references are
---stored fields, so a copy made by instantiation points at the copied objects.
---@class PlayableDirector : Behaviour, IExposedPropertyTable
---@field playableAsset PlayableAsset?
---@field initialTime number
---@field extrapolationMode DirectorWrapMode
---@field timeUpdateMode DirectorUpdateMode
---@field playOnAwake boolean Plays each time the director is enabled.
---@field played Event<fun(arg1: PlayableDirector?)>
---@field paused Event<fun(arg1: PlayableDirector?)>
---@field stopped Event<fun(arg1: PlayableDirector?)>
---@field time number
---@field duration number
---@field state PlayState Playing, or paused (also when stopped).
---@field playableGraph PlayableGraph? The graph while the director has one; null when stopped.
PlayableDirector = {}

---@overload fun(self: PlayableDirector, asset: PlayableAsset?)
---@overload fun(self: PlayableDirector, asset: PlayableAsset?, mode: DirectorWrapMode)
function PlayableDirector:Play() end

function PlayableDirector:Pause() end

function PlayableDirector:Resume() end

function PlayableDirector:Stop() end

function PlayableDirector:Evaluate() end

function PlayableDirector:RebuildGraph() end

---Binds an output's key (a track) to an object; a playing graph's output follows at once.
---@param key Object?
---@param value Object?
function PlayableDirector:SetGenericBinding(key, value) end

---@param key Object?
---@return Object?
function PlayableDirector:GetGenericBinding(key) end

---@param key Object?
function PlayableDirector:ClearGenericBinding(key) end

---Calls designer-set event lists when its object's director plays and stops.
---@class PlayableDirectorEventTrigger : Behaviour
---@field onStartEvent StoredEvent
---@field onStopEvent StoredEvent
PlayableDirectorEventTrigger = {}

---A set of playables and outputs, evaluated together. A graph starts when it plays (or is first
---evaluated), may pause and play again, stops, and is destroyed; a destroyed graph is not valid and
---its handles are not either.
---@class PlayableGraph : Object
PlayableGraph = {}

---@param name? string
---@return PlayableGraph?
function PlayableGraph.Create(name) end

---@return boolean
function PlayableGraph:IsValid() end

---Stops the graph if it has started, then gives every playable `OnPlayableDestroy` in the order
---they were made.
function PlayableGraph:Destroy() end

---Starts the graph, or resumes it.
function PlayableGraph:Play() end

---Stops evaluating without stopping: the playing behaviours get their pause, the graph keeps its
---state, and `Play` resumes it.
function PlayableGraph:Pause() end

---Pauses, then gives every playable `OnGraphStop`.
function PlayableGraph:Stop() end

---@return boolean
function PlayableGraph:IsPlaying() end

---@return boolean
function PlayableGraph:HasStarted() end

---Every root playable is done.
---@return boolean
function PlayableGraph:IsDone() end

---One evaluation: a graph that has not started starts first (without playing).
---@param deltaTime? number
function PlayableGraph:Evaluate(deltaTime) end

---@return DirectorUpdateMode
function PlayableGraph:GetTimeUpdateMode() end

---@param mode DirectorUpdateMode
function PlayableGraph:SetTimeUpdateMode(mode) end

---The object that resolves exposed references: the director that plays the graph.
---@return Object?
function PlayableGraph:GetResolver() end

---@param resolver Object?
function PlayableGraph:SetResolver(resolver) end

---@return string
function PlayableGraph:GetEditorName() end

---@return integer
function PlayableGraph:GetPlayableCount() end

---Playables that feed no parent, in the order they were made.
---@return integer
function PlayableGraph:GetRootPlayableCount() end

---@param index integer
---@return Playable
function PlayableGraph:GetRootPlayable(index) end

---@param outputName string
---@return PlayableOutput
function PlayableGraph:CreateOutput(outputName) end

---@return integer
function PlayableGraph:GetOutputCount() end

---@param index integer
---@return PlayableOutput
function PlayableGraph:GetOutput(index) end

---The first output with this name, or the null output.
---@overload fun(self: PlayableGraph, referenceObject: Object?): PlayableOutput
---@param outputName string
---@return PlayableOutput
function PlayableGraph:FindOutput(outputName) end

---@param output PlayableOutput
function PlayableGraph:DestroyOutput(output) end

---Connects `source`'s output port to `destination`'s input port, which must be free.
---@param source Playable
---@param sourceOutputPort integer
---@param destination Playable
---@param destinationInputPort integer
---@param weight? number
function PlayableGraph:Connect(source, sourceOutputPort, destination, destinationInputPort, weight) end

---@param destination Playable
---@param inputPort integer
function PlayableGraph:Disconnect(destination, inputPort) end

---@param playable Playable
function PlayableGraph:DestroyPlayable(playable) end

---Destroys the playable and every input below it.
---@param playable Playable
function PlayableGraph:DestroySubgraph(playable) end

---Plays timelines by id, for scripts and the systems above. A play starts from a timeline template
---named by its resource path (loaded asynchronously, or taken from the template cache or the
---per-path object pool) or from a scene object that carries a director. It is first a pending
---`Request` and then a live `Instance`, which owns the played object, its director and the play's
---data object; before the director plays, each output track of its timeline is offered to the bind
---function registered for the track's exact class, which reads the data object (scene objects under
---agreed keys, clip times, values) and binds the track or moves its clips; a track of a class
---without one keeps the director's stored binding.
---@class PlayableManager : Behaviour
---@field current PlayableManager? The one instance, made on first use and made afresh once it has been destroyed.
---@field ERROR_ID integer
---@field enablePrefabPool boolean
---@field preloadRoleInstantiateAction (fun(arg1: BindableObject?))? Set by scripts: role preload items ask them for characters and give them back.
---@field preloadRoleDestroyAction (fun(arg1: GameObject?))?
---@field instances List<PlayableManager.Instance?>
---@field requests List<PlayableManager.Request?>
PlayableManager = {}

---@param path string
---@param loop boolean
---@return integer
function PlayableManager.Play(path, loop) end

---@param path string
---@param loop boolean
---@param callback? (fun(arg1: integer))?
---@return integer
function PlayableManager.PlaySync(path, loop, callback) end

---@param go GameObject?
---@param loop? boolean
---@param cloneToPlay? boolean
---@param sourceData BindableObject?
---@return integer
function PlayableManager.PlayGameObject(go, loop, cloneToPlay, sourceData) end

---@overload fun(director: PlayableDirector?, stopTime?: number)
---@param id integer
---@param stopDuration? number
function PlayableManager.Stop(id, stopDuration) end

---@param group integer
function PlayableManager.StopByGroup(group) end

---@param go GameObject?
function PlayableManager.StopByGameObject(go) end

---@param id integer
function PlayableManager.Pause(id) end

---@param id integer
function PlayableManager.Resume(id) end

---@param id integer
---@return boolean
function PlayableManager.IsPaused(id) end

---@param id integer
---@return boolean
function PlayableManager.Skip(id) end

---@param id integer
---@param time number
function PlayableManager.SkipToTime(id, time) end

---@param id integer
---@param value number
function PlayableManager.SetTime(id, value) end

---@param id integer
---@return number
function PlayableManager.GetTime(id) end

---@param id integer
---@return number
function PlayableManager.GetDuration(id) end

---@param id integer
---@return boolean
function PlayableManager.IsLoading(id) end

---@param id integer
---@return boolean
function PlayableManager.IsPlaying(id) end

---@param id integer
---@param value boolean
function PlayableManager.SetIsHold(id, value) end

---Whether the play loops; a looping play that is told not to ends by itself.
---@param id integer
---@param value boolean
function PlayableManager.SetIsLoop(id, value) end

---@param id integer
---@param value boolean
function PlayableManager.SetAutoStopOnHold(id, value) end

---@param id integer
---@param value integer
function PlayableManager.SetGroup(id, value) end

---@param id integer
---@param value boolean
function PlayableManager.SetCanPool(id, value) end

---@param id integer
---@param source GameObject?
function PlayableManager.SetSource(id, source) end

---@param id integer
---@param position Vector3
---@param angle Vector3
function PlayableManager.SetStartPosition(id, position, angle) end

---@param id integer
---@param parent GameObject?
---@param position Vector3
---@param angle Vector3
function PlayableManager.SetParent(id, parent, position, angle) end

---@param id integer
function PlayableManager.SetVcamBlendCut(id) end

---@param id integer
---@param callback (fun(arg1: integer))?
function PlayableManager.SetPrePlayCallback(id, callback) end

---@param id integer
---@param callback (fun(arg1: integer))?
function PlayableManager.SetPlayCallback(id, callback) end

---@param id integer
---@param callback (fun(arg1: BindableObject?))?
function PlayableManager.SetPreStopCallback(id, callback) end

---@param id integer
---@param callback (fun(arg1: integer))?
function PlayableManager.SetStopCallback(id, callback) end

---@param id integer
---@param callback (fun(arg1: integer, arg2: string, arg3: GameObject?))?
function PlayableManager.SetPreloadGameObjectCallback(id, callback) end

---@param id integer
---@param type string
---@param key string
---@param assetPath string
function PlayableManager.AddPreloadResource(id, type, key, assetPath) end

---@param key string
---@param prefab GameObject?
function PlayableManager.SetPrefab(key, prefab) end

function PlayableManager.ClearPrefabs() end

function PlayableManager.ClearInstancePool() end

function PlayableManager.Clear() end

---@param id integer
---@return Camera?
function PlayableManager.FindCamera(id) end

---@param id integer
---@return BindableObject?
function PlayableManager.GetDataFromID(id) end

---@param id integer
---@return GameObject?
function PlayableManager.GetGameObjectFromID(id) end

---@param id integer
---@return PlayableDirector?
function PlayableManager.GetDirectorFromID(id) end

---@param id integer
---@return PlayableManager.Instance?
function PlayableManager.GetInstanceFromID(id) end

---@param director PlayableDirector?
---@return integer
function PlayableManager.GetIDFromDirector(director) end

---@param data BindableObject?
---@return integer
function PlayableManager.GetIDFromData(data) end

---@param director PlayableDirector?
---@return PlayableManager.Instance?
function PlayableManager.GetInstanceFromDirector(director) end

---@param data BindableObject?
---@return PlayableManager.Instance?
function PlayableManager.GetInstanceFromData(data) end

---@param id integer
function PlayableManager.Rebuild(id) end

---@param id integer
---@param mark string
---@return number
function PlayableManager.QueryTimeMarkTime(id, mark) end

---@param id integer
---@param step integer
---@return number
function PlayableManager.QueryDiaologueTimeByStep(id, step) end

---@param id integer
---@param trackName string
---@return integer
function PlayableManager.QueryAnimationTrackAnimations(id, trackName) end

---@param index integer
---@return string
function PlayableManager.GetQueryAnimation(index) end

---Adds delegate to type's entry; an entry calls its delegates in registration order.
---@param type table
---@param delegate (fun(arg1: Object?, arg2: PlayableDirector?, arg3: BindableObject?, arg4: GameObject?))?
function PlayableManager.RegisterCustomBind(type, delegate) end

---Removes the last registration equal to delegate; an emptied entry goes.
---@param type table
---@param delegate (fun(arg1: Object?, arg2: PlayableDirector?, arg3: BindableObject?, arg4: GameObject?))?
function PlayableManager.UnregisterCustomBind(type, delegate) end

---The entry of the object's exact class (a subclass of a registered class has none), or an empty
---delegate.
---@param object Object?
---@return (fun(arg1: Object?, arg2: PlayableDirector?, arg3: BindableObject?, arg4: GameObject?))?
function PlayableManager.GetCustomBind(object) end

---Offers each output track of the director's timeline, in the asset's order, to its bind function.
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function PlayableManager.BindPlayable(director, data, source) end

---`BindPlayable` for every director on the director's object and its active children.
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function PlayableManager.BindAllPlayables(director, data, source) end

---@param key string
---@param action (fun(arg1: BindableObject?))?
function PlayableManager.RegisterCustomNestedPlayAction(key, action) end

---@param key string
---@return (fun(arg1: BindableObject?))?
function PlayableManager.GetCustomNestedPlayAction(key) end

---@overload fun(deltaTime: number)
function PlayableManager.Simulate() end

---A new data object holding every live scene object of the key registry under its key.
---@return BindableObject?
function PlayableManager:NewData() end

---@param id integer
---@return boolean
function PlayableManager:DoIsLoading(id) end

---@param id integer
---@param key string
---@param go GameObject?
function PlayableManager:DoTriggerPreloadGameObjectCallback(id, key, go) end

---@param id integer
---@return boolean
function PlayableManager:IsResourceReady(id) end

---@param id integer
function PlayableManager:DeleteResource(id) end

---A play of a scene object's own director.
---@class PlayableManager.GameObjectReqeust : PlayableManager.Request
PlayableManager.GameObjectReqeust = {}

---@return PlayableManager.GameObjectReqeust?
function PlayableManager.GameObjectReqeust.New() end

---A live play.
---@class PlayableManager.Instance : Object
---@field totalPaused boolean
---@field cancel boolean
---@field valid boolean Both the director and the scene object are live.
---@field isLoading boolean
---@field isPlaying boolean
---@field paused boolean
---@field subPaused boolean
---@field autoCancelOnStop boolean Kept for scripts; nothing reads it.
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

---@overload fun(request: PlayableManager.Request?): PlayableManager.Instance?
---@return PlayableManager.Instance?
function PlayableManager.Instance.New() end

---The oldest pooled object of path, or null.
---@param path string
---@return GameObject?
function PlayableManager.Instance.GetPoolInstance(path) end

---Destroys every pooled object.
function PlayableManager.Instance.ClearPool() end

---@return PlayableManager.Instance.State
function PlayableManager.Instance:GetState() end

---@return number
function PlayableManager.Instance:GetTime() end

---@param time number
function PlayableManager.Instance:SetTime(time) end

---@param time number
function PlayableManager.Instance:SkipToTime(time) end

function PlayableManager.Instance:Rebuild() end

function PlayableManager.Instance:Pause() end

function PlayableManager.Instance:Resume() end

function PlayableManager.Instance:SubPause() end

function PlayableManager.Instance:SubResume() end

---@return number
function PlayableManager.Instance:GetDuration() end

---Ends the play: the stop callback (unless clearing), preload clean-up, the object pooled or
---destroyed, the data deleted; the record goes back to its pool.
---@param manager PlayableManager?
---@param onClear? boolean
function PlayableManager.Instance:Delete(manager, onClear) end

---@param manager PlayableManager?
---@param deltaTime number
function PlayableManager.Instance:Update(manager, deltaTime) end

---@param delay? number
function PlayableManager.Instance:Stop(delay) end

---@param key string
---@param go GameObject?
function PlayableManager.Instance:TriggerPreloadGameObject(key, go) end

---@param request PlayableManager.Request?
function PlayableManager.Instance:Create(request) end

function PlayableManager.Instance:AddInPool() end

---The states; `Stoping` keeps the spelling that scripts use.
---@enum PlayableManager.Instance.State
PlayableManager.Instance.State = {
    WaitToPlay = 0,
    ReadyToPlay = 1,
    Playing = 2,
    WaitToStop = 3,
    Stoping = 4,
}

---A play of a timeline template by path.
---@class PlayableManager.PrefabRequest : PlayableManager.Request
---@field transform Transform?
---@field prefab GameObject?
---@field loadOperation LoadAssetOperation?
PlayableManager.PrefabRequest = {}

---@return PlayableManager.PrefabRequest?
function PlayableManager.PrefabRequest.New() end

---Instantiates `prefab` (inactive) into `instance`, or cancels the request when the template
---carries no director with a timeline.
function PlayableManager.PrefabRequest:CreateInstance() end

---A resource that a play loads before it starts: type "anim" (an animation clip) or "prefab" (a
---template instance), published in the play's data under `key`.
---@class PlayableManager.PreloadResource
---@field type string
---@field key string
---@field assetPath string
PlayableManager.PreloadResource = {}

---A pending play, while its scene object is being made.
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

---Resets the record (the data object is deleted) and returns it to its pool.
function PlayableManager.Request:Delete() end

function PlayableManager.Request:OnUpdate() end

---One asynchronous load started for a preload item.
---@class PlayableManager.ResLoader : Object
---@field id integer
---@field isReady boolean True without an operation, or once it is all done.
PlayableManager.ResLoader = {}

---@return PlayableManager.ResLoader?
function PlayableManager.ResLoader.New() end

function PlayableManager.ResLoader:Delete() end

---The control track's mixer: picks the current clip of each kind and runs it every frame. In
---playback it does so as the director's time control, before the frame is evaluated, so a held play
---shows and fires nothing past its hold.
---@class PlayableManagerMixerBehaviour : PlayableBehaviour
PlayableManagerMixerBehaviour = {}

---Registers the control track's and the signal track's bind functions.
---@class PlayableManagerPlayableExtension
PlayableManagerPlayableExtension = {}

function PlayableManagerPlayableExtension.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function PlayableManagerPlayableExtension.OnBindPlayableManagerTrack(track, director, data, source) end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function PlayableManagerPlayableExtension.OnBindSignalTrack(track, director, data, source) end

---A track through which a timeline steers its own play.
---@class PlayableManagerTrack : TrackAsset
PlayableManagerTrack = {}

---Runs the current nested-play clip against the director and the data.
---@class PlayableNestedController : Object
---@field Director PlayableDirector?
---@field Data BindableObject?
---@field CurBehaviour PlayableCustomNestedPlayBehaviour?
PlayableNestedController = {}

---Runs the rule once on the director's time, setting it.
function PlayableNestedController:Update() end

---Where a graph's result goes: a named sink that reads one playable (through one of its ports) and
---hands the object bound to it (the target) to the process pass. Like `Playable`, a value that may
---outlive what it names.
---@class PlayableOutput
---@field Null PlayableOutput
PlayableOutput = {}

---@param graph PlayableGraph?
---@param name string
---@return PlayableOutput
function PlayableOutput.Create(graph, name) end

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

---@param source Playable
---@param port? integer
function PlayableOutput:SetSourcePlayable(source, port) end

---The object that the process pass hands to behaviours; null once it is destroyed.
---@return Object?
function PlayableOutput:GetTarget() end

---@param target Object?
function PlayableOutput:SetTarget(target) end

---What the output stands for: a timeline's track.
---@return Object?
function PlayableOutput:GetReferenceObject() end

---@param object Object?
function PlayableOutput:SetReferenceObject(object) end

---@return number
function PlayableOutput:GetWeight() end

---@param weight number
function PlayableOutput:SetWeight(weight) end

---The shared part of the preload items: the designer's note and the run-time flag.
---@class PlayablePreloadBehaviour : Behaviour, IPlayablePreload
---@field desc string A designer's note; nothing reads it.
PlayablePreloadBehaviour = {}

---@class PlayableStopAsset : PlayableAsset
---@field stopDuration number
---@overload fun(): PlayableStopAsset
PlayableStopAsset = {}

---Stops the manager's play of the director when the clip starts.
---@class PlayableStopBehaviour : PlayableBehaviour
---@field stopDuration number
PlayableStopBehaviour = {}

---@class PlayableStopOnTimeAsset : PlayableAsset
---@field stopDuration number
---@overload fun(): PlayableStopOnTimeAsset
PlayableStopOnTimeAsset = {}

---Stops the manager's play once the director passes the data's "PlayStopTime".
---@class PlayableStopOnTimeBehaviour : PlayableBehaviour
---@field stopDuration number
PlayableStopOnTimeBehaviour = {}

---The time-control clip's asset.
---@class PlayableTimeControlAsset : PlayableAsset
---@field id string Names the clip for placement by data ("<id>_start", "<id>_duration").
---@field template PlayableTimeControlBehaviour?
---@overload fun(): PlayableTimeControlAsset
PlayableTimeControlAsset = {}

---A time-control clip: holds the director at the clip's start or end, loops its range, or jumps to
---a time marker, while a condition on a value of the play's data holds.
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
---@field gotoTime number Frames at 30 a second.
---@field start number Written when the track builds its mixer.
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

---The comparison that releases an int condition.
---@enum PlayableTimeControlBehaviour.ValueComparion
PlayableTimeControlBehaviour.ValueComparion = {
    Equal = 0,
    NotEqual = 1,
    Great = 2,
    Less = 3,
}

---Runs the current time-control clip against the director and the data.
---@class PlayableTimeController : Object
---@field Director PlayableDirector?
---@field Data BindableObject?
---@field CurBehaviour PlayableTimeControlBehaviour?
PlayableTimeController = {}

---Runs the rule once on the director's time, setting it.
---@param info FrameData
function PlayableTimeController:Update(info) end

---Whether the current clip's condition holds (always without data).
---@return boolean
function PlayableTimeController:CheckTimeCondition() end

---How the process pass walks a playable's inputs: `Mix` processes the playable and all of its
---playing inputs; `Passthrough` hands an output that reads port k straight to input k (the playable
---itself is prepared, never processed).
---@enum PlayableTraversalMode
PlayableTraversalMode = {
    Mix = 0,
    Passthrough = 1,
}

---Names transforms of a template (its points) so that code can ask for a point by key, with the
---object's own transform as the answer for keys that it does not name.
---@class PointList : Behaviour
PointList = {}

---One pointer (a finger or the mouse) as events see it: where it is and was pressed, what it is
---over, pressed, dragging and clicking. Scripts hold it across calls and make their own.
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
---@overload fun(eventSystem: EventSystem?): PointerEventData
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

---Each `Invoke` fires the next stored event of its list, wrapping round to the first.
---@class PollEngineEventInvoke : Behaviour
---@field m_EventList List<StoredEvent>
---@field count integer
PollEngineEventInvoke = {}

function PollEngineEventInvoke:Invoke() end

function PollEngineEventInvoke:Reset() end

---A closed polygon, convex or not, given by its corners in order. A point is inside by the even-odd
---rule, so a self-crossing outline still answers consistently.
---@class PolygonCollider2D : Collider2D
---@field points List<Vector2>
PolygonCollider2D = {}

---@return integer
function PolygonCollider2D:GetTotalPointCount() end

---The pools by name: each `SpawnPool` registers itself when it wakes and leaves when it is
---destroyed. Scripts write `PoolManager.Pools["Icons"]`.
---@class PoolManager
---@field Pools Map<string, SpawnPool?> Every live pool by name, in the order they registered.
PoolManager = {}

---The pool of that name, or null.
---@param name string
---@return SpawnPool?
function PoolManager.Get(name) end

---@param name string
---@return boolean
function PoolManager.Contains(name) end

---A new pool on a new object of that name, in the active scene.
---@param name string
---@return SpawnPool?
function PoolManager.Create(name) end

---Unregisters the pool of that name at once and destroys its object at the end of the frame; false
---when there is none.
---@param name string
---@return boolean
function PoolManager.Destroy(name) end

---@class PositionPlayableAsset : PlayableAsset
---@field positions List<PositionPlayableBehaviour.Position>
---@field autoRestore boolean
---@overload fun(): PositionPlayableAsset
PositionPlayableAsset = {}

---Moves the bound transform by offset curves of the clip's normalised time.
---@class PositionPlayableBehaviour : PlayableBehaviour
---@field m_XCurve AnimationCurve
---@field m_YCurve AnimationCurve
---@field m_ZCurve AnimationCurve
---@field autoRestore boolean Puts the start position back when the clip pauses.
PositionPlayableBehaviour = {}

---@class PositionPlayableBehaviour.Position
---@field time number
---@field value Vector3
PositionPlayableBehaviour.Position = {}

---A track of transform motion clips, bound to a transform. Each clip writes the transform itself
---while it plays, whatever its weight.
---@class PositionPlayableTrack : TrackAsset
PositionPlayableTrack = {}

function PositionPlayableTrack.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function PositionPlayableTrack.OnBindPositionPlayableTrack(track, director, data, source) end

---How a position along a path is counted.
---@enum PositionUnits
PositionUnits = {
    ---Way-point indices: 1.5 is halfway from the second way point to the third.
    PathUnits = 0,
    ---Distance along the path from its start, in world units.
    Distance = 1,
    ---0 at the start, 1 at the end (the start again for a looped path).
    Normalized = 2,
}

---One template of a pool, as a designer sets it: how many copies to make up front, and how many it
---may have.
---@class PrefabPool
---@field prefab GameObject?
---@field preloadAmount integer Copies made when the pool wakes, or when the template is added.
---@field limitInstances boolean With `limitInstances`, at most `limitAmount` copies exist: a spawn beyond gives none, or, with `limitFIFO`, takes back the oldest spawned copy and hands it out again.
---@field limitAmount integer
---@field limitFIFO boolean
---@overload fun(): PrefabPool
PrefabPool = {}

---Loads an animation clip and publishes it in the play's data as the asset `key`.
---@class PreloadAnimationClip : PlayablePreloadBehaviour
---@field key string
---@field path string
---@field pathRuntimeKey string A string of the data that replaces `path` for one play.
PreloadAnimationClip = {}

---Copies a scene object of the play's data under `root` and publishes the copy under `key`.
---@class PreloadCloneGameObject : PlayablePreloadBehaviour
---@field root Transform?
---@field sourceKey string
---@field key string
---@field localPosition Vector3
---@field localAngle Vector3
---@field startActive boolean
PreloadCloneGameObject = {}

---Loads a template into the scene object manager's cache, under `path` as written.
---@class PreloadGameObjectPrefab : PlayablePreloadBehaviour
---@field path string
PreloadGameObjectPrefab = {}

---Starts a looping play of another timeline template; the outer play waits until it loaded.
---@class PreloadPlayableInstance : PlayablePreloadBehaviour
---@field path string
---@field position Vector3
---@field angle Vector3
---@field parentRuntimeKey string
---@field parent Transform?
PreloadPlayableInstance = {}

---Loads a template and places an instance of it, at a bind point of a parent when one is named;
---publishes it in the play's data under `key`. Fields named `...RuntimeKey` name data entries that
---replace the designer's value for the play.
---@class PreloadPrefabInstance : PlayablePreloadBehaviour
---@field path string
---@field pathRuntimeKey string
---@field key string
---@field localPosition Vector3
---@field localPositionRuntimeKey string
---@field localAngle Vector3 Euler degrees.
---@field localAngleRuntimeKey string
---@field parentRuntimeKey string
---@field parent Transform?
---@field bindPoint string
---@field bindPointRuntimeKey string
---@field isCloneData boolean
---@field startActive boolean
---@field alwaysAnimate boolean
PreloadPrefabInstance = {}

---The target's descendant at the point's path, else the skeleton's bind point of that name, else
---the target itself; an empty name is the target.
---@param target Transform?
---@param pointName string
---@return Transform?
function PreloadPrefabInstance.FindPoint(target, pointName) end

---Sets the animation of an `alwaysAnimate` instance going and copies the play's data into the
---instance's own for `isCloneData`.
---@param data BindableObject?
---@param go GameObject?
function PreloadPrefabInstance:OnPostInstantiate(data, go) end

---Asks the scripts for a character (through the manager's role actions) and places it.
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

---Sets the animation of an `alwaysAnimate` character going.
---@param go GameObject?
function PreloadRoleInstantiate:OnPostInstantiate(go) end

---@enum PrimitiveType
PrimitiveType = {
    Sphere = 0,
    Capsule = 1,
    Cylinder = 2,
    Cube = 3,
    Plane = 4,
    Quad = 5,
}

---Built-in shapes: meshes shared by everyone who asks, and scene objects that draw them.
---@class Primitives
Primitives = {}

---@param type PrimitiveType
---@return GameObject?
function Primitives.CreatePrimitive(type) end

---The privacy-agreement panel's control: while the panel is up, a click or a key press agrees and
---lets the start-up go on. The privacy panel of the start-up screen: its three buttons agree and go
---on, or open the terms or the privacy page.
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

---One keyed curve of a clip, over one value below the object that plays it.
---@class PropertyCurve
---@field path string
---@field component string
---@field property string
---@field curve AnimationCurve
---@overload fun(): PropertyCurve
PropertyCurve = {}

---The event names and result codes that the shell itself sends and reads: start-up, analytics
---collections and attribution.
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

---The game's start-up component: a `DefaultStartup` that can redirect the virtual file system for
---desktop testing and refuses devices without the required texture format or memory.
---@class QEBStartup : DefaultStartup
---@field bNotSupport boolean
QEBStartup = {}

---Keeps the lists of camera adapters and, once a frame after all updates, decides how the interface
---camera is composed over the scene: alone, or drawing into the scene's scaled intermediate
---texture.
---@class QKCameraRenderManager : Behaviour
---@field s_Instance QKCameraRenderManager?
QKCameraRenderManager = {}

function QKCameraRenderManager.OnGameStart() end

---Creates "_CameraRenderManager" with the manager, kept across scene loads.
function QKCameraRenderManager.Initialize() end

---@param camera QKSceneCamera?
function QKCameraRenderManager.AddSceneCamera(camera) end

---@param camera QKSceneCamera?
function QKCameraRenderManager.DelSceneCamera(camera) end

---@param camera QKUICamera?
function QKCameraRenderManager.AddUICamera(camera) end

---@param camera QKUICamera?
function QKCameraRenderManager.DelUICamera(camera) end

---@param camera QKRTCamera?
function QKCameraRenderManager.AddRTCamera(camera) end

---@param camera QKRTCamera?
function QKCameraRenderManager.DelRTCamera(camera) end

---@return List<QKSceneCamera?>
function QKCameraRenderManager.GetSceneCameraList() end

---@return List<QKUICamera?>
function QKCameraRenderManager.GetUICameraList() end

---@return List<QKRTCamera?>
function QKCameraRenderManager.GetRTCameraList() end

---The view height of the first active scene camera; -1 without one.
---@return number
function QKCameraRenderManager.GetSceneCameraViewSize() end

---The composition of the interface over the scene, for this frame.
function QKCameraRenderManager.UpdateMgr() end

---Logs the hierarchy path of every active interface camera.
function QKCameraRenderManager.PrintUICamera() end

---The base of the two scene renderers' data; it makes nothing itself.
---@class QKCommonForwardRendererData : QKRendererSettings
---@field shaders QKCommonForwardRendererData.ShaderResources
QKCommonForwardRendererData = {}

---The shaders of the copies, the error fallback and the blur.
---@class QKCommonForwardRendererData.ShaderResources
---@field blitPS Shader?
---@field copyDepthPS Shader?
---@field samplingPS Shader?
---@field fallbackErrorPS Shader?
---@field GuassBlurShader Shader?
---@overload fun(): QKCommonForwardRendererData.ShaderResources
QKCommonForwardRendererData.ShaderResources = {}

---What the scene renderers share: whether transparent depth is written after the sky.
---@class QKCommonForwardRendererRuntimeData : CameraRuntimeDataBase
---@field DepthOnlyType QKCommonForwardRendererRuntimeData.DepthOnlyPassType
QKCommonForwardRendererRuntimeData = {}

---@enum QKCommonForwardRendererRuntimeData.DepthOnlyPassType
QKCommonForwardRendererRuntimeData.DepthOnlyPassType = {
    DOPT_None = 0,
    DOPT_Dof = 1,
    DOPT_Always = 2,
}

---A separable gaussian blur of a target: the kernel (offsets and weights per tap) for a target size
---goes to the blur material, and two blits through a temporary buffer blur along x, then along y.
---The kernel arrays are made once per size and rewritten in place.
---@class QKGuassBlurTool
---@field BlurSpread number
---@field GaussMultiplier number
---@field GaussMean number
---@field GaussStdDev number
---@field c_BloomSize integer
QKGuassBlurTool = {}

---@param x number
---@param mean number
---@param standardDeviation number
---@return number
function QKGuassBlurTool.ComputeGaussianValue(x, mean, standardDeviation) end

---@param width integer
---@param height integer
function QKGuassBlurTool.RebuildBloomData(width, height) end

function QKGuassBlurTool.GenBloomWeights() end

---On a mirror's hidden camera: whether and how the mirror image is softened.
---@class QKMirrorForwardRendererRuntimeData : CameraRuntimeDataBase
---@field EnableGuassBlur boolean
---@field BlurSpread number
---@field GaussMultiplier number
---@field GaussMean number
---@field GaussStdDev number
---@field EnableGuassBlurAll boolean
QKMirrorForwardRendererRuntimeData = {}

---The adapter of a camera that renders into a texture.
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

---Makes the renderer of cameras that render into a texture.
---@class QKRTSceneForwardRendererData : QKCommonForwardRendererData
QKRTSceneForwardRendererData = {}

---On cameras that render into a texture.
---@class QKRTSceneForwardRendererRuntimeData : QKCommonForwardRendererRuntimeData
QKRTSceneForwardRendererRuntimeData = {}

---On a planar reflection's hidden camera: its blur settings.
---@class QKReflectionForwardRendererRuntimeData : CameraRuntimeDataBase
---@field EnableBlur boolean
---@field BlurSpread number
---@field GaussMultiplier number
---@field GaussMean number
---@field GaussStdDev number
---@field EnableBlurAll boolean
---@field s_SupportGPUInscence integer -1 until the device is first asked.
QKReflectionForwardRendererRuntimeData = {}

---Whether the device draws instanced; asked once.
---@return boolean
function QKReflectionForwardRendererRuntimeData.SupportGPUInstance() end

---The settings that the scene and interface renderers share: post-processing data, the shaders of
---their copies, layer masks, the stencil override and whether transparent surfaces receive shadows.
---Every setter marks the data dirty, so that the pipeline makes the renderer again.
---@class QKRendererSettings : ScriptableRendererData
---@field postProcessData Object? The pipeline's post-processing resources; carried for the pipeline.
---@field opaqueLayerMask integer
---@field transparentLayerMask integer
---@field defaultStencilState StencilStateData
---@field shadowTransparentReceive boolean
QKRendererSettings = {}

---The adapter of an on-screen scene camera: binds it to the scene renderer and holds the scripts'
---render switches (scene texture size and scale, HDR, anti-aliasing, copies).
---@class QKSceneCamera : Behaviour
---@field Scale number
---@field AllowRequiresZQColorCopy boolean
---@field AllowRequiresZQDepthCopy boolean
---@field AllowRequiresZQTransparentColorCopy boolean
---@field EnableAllowHDR boolean
---@field AntiLevel integer
---@field ShadowResolutionScale number
---@field EnableZQOpaqueTransparentShadowmap boolean No screen-space opaque and transparent shadow map on this pipeline: reads false.
---@field sc_AllowCopyColor boolean
---@field sc_AllowCopyDepth boolean
---@field sc_AllowCopyTansparentColor boolean Read by nothing; kept for the scripts.
---@field LocalRTScale number
---@field EnableSSOutline boolean No screen-space outline on this pipeline: reads false.
QKSceneCamera = {}

---@param width integer
---@param height integer
function QKSceneCamera.RefreshResolution(width, height) end

---@return Camera?
function QKSceneCamera:GetCamera() end

---@return CameraPipelineData?
function QKSceneCamera:GetCameraData() end

---@return QKSceneForwardRendererRuntimeData?
function QKSceneCamera:GetRuntimeData() end

function QKSceneCamera:ResetRequiresColorOption() end

function QKSceneCamera:ResetRequiresDepthOption() end

---The transparent colour copy is not made by this pipeline.
function QKSceneCamera:ResetCopyTransparentColorOption() end

---@param need boolean
function QKSceneCamera:SetNeedRenderToUICamera(need) end

---The scene's opaque colour is kept by the interface camera's choice, not this one's.
---@param arg1 boolean
function QKSceneCamera:SetUINeedSceneOpaqueColor(arg1) end

---Shadows follow the pipeline's main light on this device.
---@param arg1 Light?
function QKSceneCamera:SetOverrideShadowLight(arg1) end

---@return number
function QKSceneCamera:GetViewHeight() end

---The adapter of a camera stacked on a scene camera; the scene adapter adds it.
---@class QKSceneCameraOverlay : Behaviour
QKSceneCameraOverlay = {}

function QKSceneCameraOverlay:Init() end

---@return Camera?
function QKSceneCameraOverlay:GetCamera() end

---@return CameraPipelineData?
function QKSceneCameraOverlay:GetCameraData() end

---@return QKSceneForwardRendererRuntimeData?
function QKSceneCameraOverlay:GetRuntimeData() end

---Makes the renderer of on-screen scene cameras and their overlays.
---@class QKSceneForwardRendererData : QKCommonForwardRendererData
QKSceneForwardRendererData = {}

---On scene cameras and the overlays stacked on them.
---@class QKSceneForwardRendererRuntimeData : QKCommonForwardRendererRuntimeData
QKSceneForwardRendererRuntimeData = {}

---Reports the use of one development tool to the tool-usage collector: a tool opened or closed, a
---page used, a custom page, a named event. Each report is one JSON envelope posted without waiting;
---a report that fails is dropped.
---@class QKToolStatistics : Object
---@field reportURl string
---@field _appId string
---@overload fun(appId: string, reportURl: string): QKToolStatistics
QKToolStatistics = {}

---@param toolName string
function QKToolStatistics:OpenTool(toolName) end

---@param toolName string
function QKToolStatistics:CloseTool(toolName) end

---@param toolName string
---@param pageName string
function QKToolStatistics:Use(toolName, pageName) end

---@param toolName string
---@param custom string
function QKToolStatistics:CustomPage(toolName, custom) end

---@param toolName string
---@param point string
function QKToolStatistics:Point(toolName, point) end

---Seconds from 1970-01-01 00:00:00 to the local clock's date and time, read as if both were in one
---zone.
---@return integer
function QKToolStatistics.Timestamp() end

---The reporters of the game-master tool and of the general tool, made on first use with their app
---keys; both send to one collector.
---@class QKToolStatisticsUtil
---@field GmTool QKToolStatistics?
---@field Tool QKToolStatistics?
---@field ReportUrl string The collector's address: loopback by default, path "/log".
---@field GmToolAppKey string
---@field ToolAppKey string
QKToolStatisticsUtil = {}

---The adapter of the interface camera: binds it to the interface renderer, sets how it is composed
---and keeps its one-shot or standing blur request.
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

---@param need boolean
function QKUICamera:SetNeedRenderToUICamera(need) end

---@param bOnlyUICamera boolean
function QKUICamera:SetCameraMode(bOnlyUICamera) end

---@param need boolean
function QKUICamera:SetUINeedSceneOpaqueColor(need) end

---@return boolean
function QKUICamera:GetNeedUIBlur() end

---@param type QKUICamera.CopyColorType
---@return boolean
function QKUICamera:SetUIBlurType(type) end

---@param value boolean
function QKUICamera:SetUseUILinearToSRGBConvert(value) end

---@enum QKUICamera.CopyColorType
QKUICamera.CopyColorType = {
    None = 0,
    Once = 1,
    Always = 2,
}

---Makes the interface camera's renderer.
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

---On the interface camera.
---@class QKUIForwardRendererRuntimeData : CameraRuntimeDataBase
---@field UseUILinearToSRGBConvert boolean The interface writes linear colour into a target that does not encode it; the adapter pushes its own default (on).
QKUIForwardRendererRuntimeData = {}

---The game's bridge: its product code and string table from the application configuration, settings
---from the built-in resources, texts from the interface kit, and notices shown by the game's Lua
---functions `TranslationCollectManager.ShowNotifyBox` and `ShowNotifyTips`.
---@class QebTranslationCollectBridge : Object, ITranslationCollectBridge
---@overload fun(): QebTranslationCollectBridge
QebTranslationCollectBridge = {}

---The data of the phone that logged the desktop client in by QR code, class-wide: its account, its
---device and its app, as the QR login poll reply gave them. Orders and pay codes of the desktop
---client are made on this phone's behalf.
---@class QrCodeMobileAppInfo
---@field isQrCodeLogin boolean
---@field isAndroidLogin boolean A phone counts as Android until a login says otherwise.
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

---Reads the poll reply and stores its "obj"; a reply that cannot be read changes nothing.
---@param content string
function QrCodeMobileAppInfo.onLoginSuccess(content) end

---The text under the key in the login object or in the game-collect information; empty when absent
---or not a text.
---@param key string
---@return string
function QrCodeMobileAppInfo.getValue(key) end

---@param key string
---@return string
function QrCodeMobileAppInfo.getGCValue(key) end

---The QR payload of the desktop client: a JSON text run through the service's byte scramble,
---Base64-encoded and prefixed with "qksdkqr://", and drawn as a QR image. Texts are bytes
---throughout: a scrambled text may hold any byte, NUL included.
---@class QrCodeUtils
QrCodeUtils = {}

---Lower-case hexadecimal MD5 of the text's bytes.
---@param text string
---@return string
function QrCodeUtils.calcSign(text) end

---@param source string
---@param key string
---@return string
function QrCodeUtils.encrypt(source, key) end

---@param source string
---@param key string
---@return string
function QrCodeUtils.decrypt(source, key) end

---"qksdkqr://" + Base64 of the scrambled bytes; without a key, the run's scramble key (the setting
---`QrCodeEncryptionKey`).
---@param sInfo string
---@param entryKey? string?
---@return string
function QrCodeUtils.encode(sInfo, entryKey) end

---Drops every "qksdkqr://", decodes the Base64 and unscrambles it.
---@param result string
---@param entryKey? string?
---@return string
function QrCodeUtils.decode(result, entryKey) end

---Base64 of the text's bytes in an encoding ("UTF-8" when absent, "Unicode" for UTF-16
---little-endian, "ASCII"); the source unchanged when it cannot be put in that encoding.
---@param source string
---@param encodeType? string?
---@return string
function QrCodeUtils.Base64Encode(source, encodeType) end

---The decoded bytes read in the encoding; the input unchanged when they cannot be read so.
---@param result string
---@param encodeType? string?
---@return string
function QrCodeUtils.Base64Decode(result, encodeType) end

---A new ARGB texture without mip levels holding the QR image of `encode`(sInfo, entryKey).
---@param sInfo string
---@param width integer
---@param height integer
---@param entryKey? string?
---@return Texture2D?
function QrCodeUtils.generateSecurityTexture2D(sInfo, width, height, entryKey) end

---A new texture in the default format holding the QR image of sInfo as it stands.
---@param sInfo string
---@param width integer
---@param height integer
---@return Texture2D?
function QrCodeUtils.generateTexture2D(sInfo, width, height) end

---The QR login panel of the desktop client: it asks for a login code as it is made, shows each code
---as a scrambled QR image for the phone's app to scan, and an expired view with a refresh button.
---@class QrLoginBehaviour : Component
---@field qrCodePanel GameObject?
---@field qrOutTimePanel GameObject?
---@field qrImage UIImage?
---@field btn_refresh UIButton? The buttons whose clicks the panel takes.
---@field btn_close UIButton?
QrLoginBehaviour = {}

---Shows the login payload of the code.
---@param qrCode string
function QrLoginBehaviour:OnQrCodeRefresh(qrCode) end

function QrLoginBehaviour:OnQrCodeTimeOut() end

---Asks for a new code.
function QrLoginBehaviour:OnClick_RefreshQrCodeHandler() end

---Closes the panel without a login result.
function QrLoginBehaviour:OnClick_Close() end

---The pay panel of the desktop client: the order, the choice of pay method for an Android phone,
---the pay code as a QR image, and the scanned, paid, failed and expired views that the pay flows
---report. A plain (Android) pay code stays valid for `timeOut` seconds of real time.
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
---@field btn_pay UIButton? The controls whose clicks the panel takes.
---@field btn_refresh UIButton?
---@field btn_close UIButton?
---@field toggle_aliy UIToggle?
---@field toggle_vx UIToggle?
---@field TimeoutRunning boolean Whether the time limit is running.
QrPayBehaviour = {}

function QrPayBehaviour:FreshPanel() end

function QrPayBehaviour:FreshPayInfo() end

function QrPayBehaviour:FreshSelectPayItem() end

---@param isOn boolean
function QrPayBehaviour:OnSelect_PayItem_Aliy(isOn) end

---@param isOn boolean
function QrPayBehaviour:OnSelect_PayItem_VX(isOn) end

function QrPayBehaviour:OnClick_DoPayHandler() end

function QrPayBehaviour:OnClick_QRCodeRefreshHandler() end

function QrPayBehaviour:OnClick_CloseHandler() end

---@param code string
function QrPayBehaviour:OnQrCodeRefresh(code) end

---Restarts the plain pay code's time limit.
function QrPayBehaviour:AndroidQrCodeTimeoutCheck() end

---@param isTimeOut boolean
function QrPayBehaviour:StopTimeoutCheck(isTimeOut) end

function QrPayBehaviour:OnPaySucess() end

function QrPayBehaviour:OnPayFailed() end

function QrPayBehaviour:OnScanSucess() end

function QrPayBehaviour:OnQrCodeTimeOut() end

---Quality choices that drawing reads.
---@class QualitySettings
---@field shadowDistance number
---@field shadowMapResolution integer Pixels per side of the main light's shadow map.
---@field pixelLightCount integer
---@field antiAliasing integer Samples of the screen target: 0 (or 1), 2, 4 or 8.
---@field activeColorSpace ColorSpace Lighting is linear: textures and framebuffers are sRGB, colours are converted.
QualitySettings = {}

---A rotation. Euler angles are in degrees and apply Z first, then X, then Y, each about the fixed
---world axes (so Y turns last, around the world's up).
---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number A default quaternion is the identity rotation.
---@field identity Quaternion
---@field eulerAngles Vector3
---@field normalized Quaternion
---@overload fun(): Quaternion
---@overload fun(x: number, y: number, z: number, w: number): Quaternion
Quaternion = {}

---@overload fun(a: Quaternion, v: Vector3): Vector3
---@param a Quaternion
---@param b Quaternion
---@return Quaternion
function Quaternion.__mul(a, b) end

---@param a Quaternion
---@param b Quaternion
---@return boolean
function Quaternion.__eq(a, b) end

---@param a Quaternion
---@return string
function Quaternion.__tostring(a) end

---Z degrees about Z, then x about X, then y about Y.
---@overload fun(angles: Vector3): Quaternion
---@param x number
---@param y number
---@param z number
---@return Quaternion
function Quaternion.Euler(x, y, z) end

---A turn of angle degrees about axis; a zero axis gives the identity.
---@param angle number
---@param axis Vector3
---@return Quaternion
function Quaternion.AngleAxis(angle, axis) end

---The rotation that turns +Z to forward and +Y toward upwards.
---@param forward Vector3
---@param upwards? Vector3
---@return Quaternion
function Quaternion.LookRotation(forward, upwards) end

---The shortest rotation that turns from's direction to to's; zero vectors give the identity.
---@param from Vector3
---@param to Vector3
---@return Quaternion
function Quaternion.FromToRotation(from, to) end

---@param rotation Quaternion
---@return Quaternion
function Quaternion.Inverse(rotation) end

---@param a Quaternion
---@param b Quaternion
---@return number
function Quaternion.Dot(a, b) end

---The angle between the two rotations, in degrees.
---@param a Quaternion
---@param b Quaternion
---@return number
function Quaternion.Angle(a, b) end

---Normalised linear interpolation along the shorter way; t is clamped to [0, 1].
---@param a Quaternion
---@param b Quaternion
---@param t number
---@return Quaternion
function Quaternion.Lerp(a, b, t) end

---Spherical interpolation along the shorter way; t is clamped to [0, 1].
---@param a Quaternion
---@param b Quaternion
---@param t number
---@return Quaternion
function Quaternion.Slerp(a, b, t) end

---Turns from toward to by at most maxDegreesDelta.
---@param from Quaternion
---@param to Quaternion
---@param maxDegreesDelta number
---@return Quaternion
function Quaternion.RotateTowards(from, to, maxDegreesDelta) end

---Whether a query reports trigger colliders: as `Physics::queriesHitTriggers` says, never, or
---always.
---@enum QueryTriggerInteraction
QueryTriggerInteraction = {
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
}

---Serves testers of pre-release builds: an archive of Lua files from the content-delivery server,
---verified against the key that the build trusts for test content, whose files the module loader
---and the script behaviours take ahead of every other source.
---@class QuickTestFolder
---@field IsOpen boolean A pre-release build whose settings hold 1 under "loadQuickTestFolder".
QuickTestFolder = {}

---Starts `StartDownload` on `host`.
---@param host Component?
---@param callback (fun())?
---@return RoutineHandle
function QuickTestFolder.StartDownload(host, callback) end

---Renders a camera into a temporary texture sized after the screen (optionally cut to an aspect
---ratio) or explicit values, and publishes it as a global shader texture under a name. Size, aspect
---and name may come from the data bound to `dataProvider`; a change of the name makes the texture
---anew.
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

---@overload fun(self: RTCameraBehaviour, key: string, defaultValue: string): string
---@param key string
---@param defaultValue integer
---@return integer
function RTCameraBehaviour:GetProperty(key, defaultValue) end

---@param value string?
---@param old string?
---@param key string
function RTCameraBehaviour:OnTextureNameChanged(value, old, key) end

---@enum RadiusBase
RadiusBase = {
    Width = 0,
    Height = 1,
    UserDefined = 2,
}

---Shows a texture, or a part of it (`uvRect`), stretched over its rectangle.
---@class RawImage : MaskableGraphic
---@field texture Texture?
---@field uvRect Rect
RawImage = {}

---A half-line from an origin along a unit direction, as ray casts and pointer picking use it.
---@class Ray
---@field origin Vector3
---@field direction Vector3
---@overload fun(): Ray
---@overload fun(origin: Vector3, direction: Vector3): Ray
Ray = {}

---The point at distance along the ray.
---@param distance number
---@return Vector3
function Ray:GetPoint(distance) end

---@param ray Ray
---@return string
function Ray.__tostring(ray) end

---Where a ray or a swept sphere met a collider. On a mesh collider that is not convex it also tells
---which triangle was hit and where on it: the barycentric coordinate and the texture coordinate
---interpolated from the triangle's corners. Other colliders report triangle -1 and zero
---coordinates.
---@class RaycastHit
---@field point Vector3
---@field normal Vector3 The surface normal at the point, of unit length.
---@field distance number
---@field triangleIndex integer
---@field barycentricCoordinate Vector3
---@field textureCoord Vector2
---@field collider Collider? Null when nothing was hit, or once the collider is gone.
---@field transform Transform?
---@field rigidbody Rigidbody?
---@overload fun(): RaycastHit
RaycastHit = {}

---Where a 2D ray met a collider. Without a hit every field is zero and `collider` is null.
---@class RaycastHit2D
---@field point Vector2
---@field normal Vector2
---@field distance number
---@field fraction number The distance as a fraction of the ray's length (0 for an unlimited one).
---@field collider Collider2D?
---@field rigidbody Rigidbody2D?
---@field transform Transform?
---@overload fun(): RaycastHit2D
RaycastHit2D = {}

---What a ray cast hit: the object, the raycaster that found it and where.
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

---Inspector attributes; the editor reads them, the application carries them.
---@class ReadOnlyAttribute : Object
ReadOnlyAttribute = {}

---What the scripts keep for logging in again after a disconnection: the SDK login result, the
---gender the player chose and a package flag. One shared instance.
---@class ReconnectData : Object
---@field Instance ReconnectData?
---@field sdkResultObj ReconnectData.SDKLoginResultObject
---@field currSelectGender integer
---@field isKocPackage boolean
ReconnectData = {}

---@param result ReconnectData.SDKLoginResultObject
function ReconnectData:CacheLoginData(result) end

---@return ReconnectData.SDKLoginResultObject
function ReconnectData:GetLoginData() end

---@param gender integer
function ReconnectData:SetCurrSelectGender(gender) end

---@return integer
function ReconnectData:GetCurrSelectGender() end

---The login object of a "doLogin" result, field for field.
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

---An axis-aligned rectangle by its corner (x, y) and size. With y up, (x, y) is the bottom left. A
---negative width or height is kept as given; `xMin` is always x and `xMax` always x + width.
---@class Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@overload fun(): Rect
---@overload fun(x: number, y: number, width: number, height: number): Rect
Rect = {}

---@param a Rect
---@param b Rect
---@return boolean
function Rect.__eq(a, b) end

---Where a control places itself on its canvas; the offset always moves it inwards.
---@enum RectAnchor
RectAnchor = {
    UserDefined = 0,
    BottomLeft = 1,
    BottomCenter = 2,
    ---Stored templates use this spelling.
    BottonRight = 3,
    ---Stored templates use this spelling.
    CenterLeft = 4,
    ---Stored templates use this spelling.
    Center = 5,
    ---Stored templates use this spelling.
    CenterRight = 6,
    ---Stored templates use this spelling.
    TopLeft = 7,
    ---Stored templates use this spelling.
    TopCenter = 8,
    ---Stored templates use this spelling.
    TopRight = 9,
}

---Clips the graphics below it to its rectangle, less a padding on each side (left, bottom, right,
---top), with soft edges, and culls those that lie wholly outside. No stencil is used, so its
---children still batch.
---@class RectMask2D : UIBehaviour, IClipper, ICanvasRaycastFilter
---@field padding Vector4
---@field softness userdata The softness of the edges in canvas units, horizontal and vertical.
---@field canvasRect Rect The clip rectangle in its canvas's space.
---@field canvas Canvas?
RectMask2D = {}

function RectMask2D:PerformClipping() end

---Passes the softness to the masked graphics; the interface kit gives each edge its own.
function RectMask2D:UpdateClipSoftness() end

---@param screenPoint Vector2
---@param eventCamera Camera?
---@return boolean
function RectMask2D:IsRaycastLocationValid(screenPoint, eventCamera) end

---Insets of a rectangle, in whole units.
---@class RectOffset
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field horizontal integer
---@field vertical integer
---@overload fun(): RectOffset
---@overload fun(left: integer, right: integer, top: integer, bottom: integer): RectOffset
RectOffset = {}

---The transform of an interface element: a rectangle placed in its parent's rectangle by anchors
---(fractions of the parent's size), a pivot (a fraction of its own size), an anchored position
---(from the anchors' reference point to the pivot) and a size delta (added to the anchors' span).
---Every value is right as soon as it has been written: the rectangle and the local position follow
---at once, and so do the children's.
---@class RectTransform : Transform
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field pivot Vector2
---@field sizeDelta Vector2
---@field anchoredPosition Vector2 From the anchors' reference point to the pivot, in the parent's space.
---@field anchoredPosition3D Vector3
---@field offsetMin Vector2 The lower-left corner relative to the lower-left anchor.
---@field offsetMax Vector2 The upper-right corner relative to the upper-right anchor.
---@field rect Rect The rectangle in its own space: the pivot is the origin.
RectTransform = {}

---@return List<Vector3>
function RectTransform:GetLocalCorners() end

---@return List<Vector3>
function RectTransform:GetWorldCorners() end

---@param axis RectTransform.Axis
---@param size number
function RectTransform:SetSizeWithCurrentAnchors(axis, size) end

---@param edge RectTransform.Edge
---@param inset number
---@param size number
function RectTransform:SetInsetAndSizeFromParentEdge(edge, inset, size) end

---Nothing is deferred; kept for callers that ask for it.
function RectTransform:ForceUpdateRectTransforms() end

---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function RectTransform:DOAnchorPos(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function RectTransform:DOAnchorPosX(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function RectTransform:DOAnchorPosY(end, duration, snapping) end

---@param end Vector3
---@param duration number
---@param snapping? boolean
---@return Tweener?
function RectTransform:DOAnchorPos3D(end, duration, snapping) end

---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function RectTransform:DOAnchorMin(end, duration, snapping) end

---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function RectTransform:DOAnchorMax(end, duration, snapping) end

---@param end Vector2
---@param duration number
---@param snapping? boolean
---@return Tweener?
function RectTransform:DOSizeDelta(end, duration, snapping) end

---@param end Vector2
---@param duration number
---@return Tweener?
function RectTransform:DOPivot(end, duration) end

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

---Rotates and re-anchors its interface rectangle with the entry set for an orientation.
---@class RectTransformDeviceOrientationBehaviour : Behaviour
---@field orientationParams List<RectTransformDeviceOrientationBehaviour.OrientationParam>
RectTransformDeviceOrientationBehaviour = {}

---@param orientation integer
function RectTransformDeviceOrientationBehaviour:UpdateOrientation(orientation) end

---The first entry for the orientation; none when no entry has it.
---@param orientation integer
---@return RectTransformDeviceOrientationBehaviour.OrientationParam?
function RectTransformDeviceOrientationBehaviour:GetParam(orientation) end

---@param rect RectTransform?
---@param param RectTransformDeviceOrientationBehaviour.OrientationParam
function RectTransformDeviceOrientationBehaviour.ApplyParam(rect, param) end

---@class RectTransformDeviceOrientationBehaviour.OrientationParam
---@field desc string A note for designers.
---@field orientation integer
---@field sizeExchange integer 1 makes the rectangle wide, 2 tall; anything else keeps its size.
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

---Slides an interface rectangle by half its size times the curves' values.
---@class RectTransformMovePlayableBehaviour : PlayableBehaviour
---@field pivot Vector2
---@field posXCurve AnimationCurve
---@field posYCurve AnimationCurve
---@overload fun(): RectTransformMovePlayableBehaviour
RectTransformMovePlayableBehaviour = {}

---A track of interface rectangle moves, bound to an interface rectangle.
---@class RectTransformMovePlayableTrack : TrackAsset
RectTransformMovePlayableTrack = {}

function RectTransformMovePlayableTrack.InitPlayable() end

---@param track Object?
---@param director PlayableDirector?
---@param data BindableObject?
---@param source GameObject?
function RectTransformMovePlayableTrack.OnBindTrack(track, director, data, source) end

---Rectangle-transform helpers for scripts. Getters of a null or destroyed rectangle give zeros, and
---setters do nothing to one.
---@class RectTransformUtil
RectTransformUtil = {}

---The object's rectangle transform; null for no object or one with a plain transform.
---@param gameObject GameObject?
---@return RectTransform?
function RectTransformUtil.GetRectTransform(gameObject) end

---@param rectTrans RectTransform?
---@return number
---@return number
function RectTransformUtil.GetAnchoredPosition(rectTrans) end

---@param rectTrans RectTransform?
---@return number
---@return number
function RectTransformUtil.GetSizeDelta(rectTrans) end

---The rectangle in its own space.
---@param rectTrans RectTransform?
---@return number
---@return number
---@return number
---@return number
function RectTransformUtil.GetRect(rectTrans) end

---@param rectTrans RectTransform?
---@param x number
---@param y number
function RectTransformUtil.SetAnchoredPosition(rectTrans, x, y) end

---@param rectTrans RectTransform?
---@param width number
---@param height number
function RectTransformUtil.SetSizeDelta(rectTrans, width, height) end

---@param rectTrans RectTransform?
---@param minX number
---@param minY number
---@param maxX number
---@param maxY number
function RectTransformUtil.SetAnchor(rectTrans, minX, minY, maxX, maxY) end

---@param rectTrans RectTransform?
---@param minX number
---@param minY number
---@param maxX number
---@param maxY number
function RectTransformUtil.SetOffset(rectTrans, minX, minY, maxX, maxY) end

---Turns the rectangle to `z` degrees about its z axis, undoing any x and y rotation.
---@param rectTrans RectTransform?
---@param z number
function RectTransformUtil.SetAngles(rectTrans, z) end

---The unsigned angle, 0 to 180 degrees, between (1, 0) and `startPos` - `endPos`.
---@param startPos Vector2
---@param endPos Vector2
---@return number
function RectTransformUtil.GetVectorAngle(startPos, endPos) end

---Conversions between screen points and interface rectangles. A null camera means a canvas drawn
---over the screen, whose space is the screen's pixels.
---@class RectTransformUtility
RectTransformUtility = {}

---@param rect RectTransform?
---@param screenPoint Vector2
---@param camera Camera?
---@return boolean
function RectTransformUtility.RectangleContainsScreenPoint(rect, screenPoint, camera) end

---Where the screen point's ray meets the rectangle's plane, in world space; false when it runs
---parallel to it.
---@param rect RectTransform?
---@param screenPoint Vector2
---@param camera Camera?
---@return boolean
---@return Vector3
function RectTransformUtility.ScreenPointToWorldPointInRectangle(rect, screenPoint, camera) end

---@param rect RectTransform?
---@param screenPoint Vector2
---@param camera Camera?
---@return boolean
---@return Vector2
function RectTransformUtility.ScreenPointToLocalPointInRectangle(rect, screenPoint, camera) end

---@param camera Camera?
---@param worldPoint Vector3
---@return Vector2
function RectTransformUtility.WorldToScreenPoint(camera, worldPoint) end

---@param point Vector2
---@param elementTransform Transform?
---@param canvas Canvas?
---@return Vector2
function RectTransformUtility.PixelAdjustPoint(point, elementTransform, canvas) end

---@param rect RectTransform?
---@param canvas Canvas?
---@return Rect
function RectTransformUtility.PixelAdjustRect(rect, canvas) end

---Mirrors the rectangle's pivot and alignment along an axis (0 horizontal, 1 vertical).
---@param rect RectTransform?
---@param axis integer
---@param keepPositioning boolean
---@param recursive boolean
function RectTransformUtility.FlipLayoutOnAxis(rect, axis, keepPositioning, recursive) end

---@param rect RectTransform?
---@param keepPositioning boolean
---@param recursive boolean
function RectTransformUtility.FlipLayoutAxes(rect, keepPositioning, recursive) end

---@class ReloadLayoutOnExitGame : Component
ReloadLayoutOnExitGame = {}

---Loads images from the network for interface images, keeps a file copy of each at its local path,
---and shares one texture per local path among all requesters, destroying it when the last one lets
---go. A request is answered at once when the texture is loaded; otherwise the file copy is loaded
---when there is one, else the address, with retries.
---@class RemoteTexture2DManager : Component
RemoteTexture2DManager = {}

---@enum RenderMode
RenderMode = {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
}

---When a pass runs in a camera's frame. Passes run in rising event order, and passes of the same
---event in the order they were queued. The values are fixed: content and passes use them.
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

---An asset that makes a render pipeline; the extensible pipeline's assets derive from it.
---@class RenderPipelineAsset : Object
RenderPipelineAsset = {}

---Asks for the pipeline to be made again before the next frame.
function RenderPipelineAsset:MarkDirty() end

---The scene's lighting surroundings: ambient light, the sky, fog and the sun.
---@class RenderSettings
---@field ambientMode AmbientMode
---@field ambientSkyColor Color
---@field ambientEquatorColor Color
---@field ambientGroundColor Color
---@field ambientLight Color The flat ambient colour: the sky colour.
---@field ambientIntensity number
---@field skybox Material? The sky material drawn by cameras that clear to the skybox; null clears to their background colour.
---@field sun Light? The light that counts as the sun; the brightest directional light when unset.
---@field fog boolean
---@field fogColor Color
---@field fogMode FogMode
---@field fogDensity number
---@field fogStartDistance number
---@field fogEndDistance number
RenderSettings = {}

---How the main light's shadows are fitted: to the camera's view, or around a followed target.
---@enum RenderShadowCasterType
RenderShadowCasterType = {
    RSCT_CameraDistance = 0,
    RSCT_FollowTarget = 1,
}

---A texture that cameras and command buffers draw into. Its GPU storage is made on `Create` or
---first use; settings can change only while it is not created.
---@class RenderTexture : Texture
---@field descriptor RenderTextureDescriptor
---@field depth integer
---@field format RenderTextureFormat
---@field antiAliasing integer
---@field useMipMap boolean
---@field sRGB boolean
---@field active RenderTexture? The target of `ReadPixels`, blits without a destination and drawing without a camera; null is the screen.
---@overload fun(w: integer, h: integer, depth: integer, format?: RenderTextureFormat, readWrite?: RenderTextureReadWrite): RenderTexture
RenderTexture = {}

---Makes the GPU storage; false without a context or when the format cannot be drawn into.
---@return boolean
function RenderTexture:Create() end

function RenderTexture:Release() end

---@return boolean
function RenderTexture:IsCreated() end

---Marks the contents as not needed; they are undefined from then on.
function RenderTexture:DiscardContents() end

function RenderTexture:GenerateMips() end

function RenderTexture:ResolveAntiAliasedSurface() end

---@param w integer
---@param h integer
---@param depth? integer
---@param format? RenderTextureFormat
---@param readWrite? RenderTextureReadWrite
---@param aa? integer
---@return RenderTexture?
function RenderTexture.GetTemporary(w, h, depth, format, readWrite, aa) end

---Returns a temporary to the pool; returning one twice, or one that is not temporary, does nothing.
---@param texture RenderTexture?
function RenderTexture.ReleaseTemporary(texture) end

---Everything needed to make a render texture; temporary ones are pooled by it.
---@class RenderTextureDescriptor
---@field width integer
---@field height integer
---@field msaaSamples integer
---@field colorFormat RenderTextureFormat
---@field depthBufferBits integer 0, 16, 24 or 32; 24 and 32 come with 8 stencil bits.
---@field sRGB boolean
---@field useMipMap boolean
---@field autoGenerateMips boolean
---@field dimension TextureDimension
---@overload fun(): RenderTextureDescriptor
---@overload fun(width: integer, height: integer, format: RenderTextureFormat, depthBufferBits: integer): RenderTextureDescriptor
RenderTextureDescriptor = {}

---How a render texture stores colour. The values are fixed: stored assets use them.
---@enum RenderTextureFormat
RenderTextureFormat = {
    ARGB32 = 0,
    ---A depth buffer only, sampled as depth.
    Depth = 1,
    ---A depth buffer only, sampled as depth.
    ARGBHalf = 2,
    ---A depth buffer sampled with comparison, for shadows.
    Shadowmap = 3,
    ---A depth buffer sampled with comparison, for shadows.
    Default = 7,
    ---A depth buffer sampled with comparison, for shadows.
    DefaultHDR = 9,
    ---A depth buffer sampled with comparison, for shadows.
    ARGBFloat = 11,
    ---A depth buffer sampled with comparison, for shadows.
    RGFloat = 12,
    ---A depth buffer sampled with comparison, for shadows.
    RGHalf = 13,
    ---A depth buffer sampled with comparison, for shadows.
    RFloat = 14,
    ---A depth buffer sampled with comparison, for shadows.
    RHalf = 15,
    ---A depth buffer sampled with comparison, for shadows.
    R8 = 16,
    ---A depth buffer sampled with comparison, for shadows.
    BGRA32 = 20,
    ---A depth buffer sampled with comparison, for shadows.
    RG16 = 25,
}

---@enum RenderTextureReadWrite
RenderTextureReadWrite = {
    Default = 0,
    Linear = 1,
    sRGB = 2,
}

---Something drawn with materials: the base of mesh, skinned, sprite and line renderers and of the
---interface's canvas renderers. It knows its bounds, its materials (shared, or its own copies), a
---property block over them, and its place in the sorting layers.
---@class Renderer : Behaviour
---@field sharedMaterials List<Material?> The shared materials, one per submesh.
---@field sharedMaterial Material?
---@field material Material? This renderer's own copy of the first material, made on first access and named "<name> (Instance)"; later accesses give the same copy.
---@field materials List<Material?> Own copies of every material.
---@field shadowCastingMode ShadowCastingMode
---@field receiveShadows boolean
---@field rendererPriority integer
---@field renderingLayerMask integer
---@field forceRenderingOff boolean
---@field allowOcclusionWhenDynamic boolean
---@field sortingLayerID integer
---@field sortingLayerName string
---@field sortingOrder integer
---@field bounds Bounds World-space bounds.
---@field localBounds Bounds Bounds in the renderer's own space.
---@field isVisible boolean Whether any camera saw it in the last frame that was drawn.
Renderer = {}

---@param r Renderer?
---@param block MaterialPropertyBlock?
function Renderer.SetPropertyBlock(r, block) end

---@param r Renderer?
---@param block MaterialPropertyBlock?
function Renderer.GetPropertyBlock(r, block) end

---@param r Renderer?
---@return boolean
function Renderer.HasPropertyBlock(r) end

---@param block MaterialPropertyBlock?
function Renderer:SetPropertyBlock(block) end

---@param block MaterialPropertyBlock?
function Renderer:GetPropertyBlock(block) end

---@return boolean
function Renderer:HasPropertyBlock() end

---Markers of the layout editor, without behaviour in the application.
---@class ReopenLayoutOnExitGame : Component
ReopenLayoutOnExitGame = {}

---When the scripts ask before a large download, by the kind of network.
---@enum ResNotifyMode
ResNotifyMode = {
    Never = 0,
    CarrierDataNetworkOnly = 1,
    LocalAreaNetworkOnly = 2,
    AnyNetworkType = 3,
}

---Which downloads the scripts ask about.
---@enum ResNotifyType
ResNotifyType = {
    Never = 0,
    PackageOnly = 1,
    PatchOnly = 2,
    AnyAssetType = 3,
}

---One file of the patch list, a package or a patch, with where it lies on this device.
---@class ResPkg
---@field Name string The file name on the server and on disk.
---@field Size integer
---@field Sha256 string The SHA-256 of the file in hexadecimal, which the signed list vouches for; empty in a list that gives none.
---@field Path string The full local path.
---@field IsNew boolean The patch had to be fetched in this run (missing, wrong size or wrong checksum); always false for packages.
ResPkg = {}

---A display mode: size in pixels and refresh rate.
---@class Resolution
---@field width integer
---@field height integer
---@field refreshRate integer
Resolution = {}

---Schedules the downloads of bundles that the virtual file system lacks. There is at most one
---download per bundle name, shared by all who wait for it. Requests wait in a priority queue
---(smaller numbers first) and run in two pools: the loading pool, for bundles that a load waits for
---(`LoadingQueuePriority`, ten at once, no rate limit), and the preload pool (four at once, 2048 KB
---per second between them). A download slower than `LowSpeedErrorThresholdInKB`, judged over
---windows of more than `LowSpeedDetectDelay` seconds, is aborted. Every download keeps its bundle
---in the bundle cache under its name and manifest hash, once its bytes match that hash.
---@class ResourceDownloader
---@field MaxParallelDownloadsForPreload integer
---@field MaxParallelDownloadsForLoading integer
---@field RateLimitForPreloadInKB integer
---@field RateLimitForLoadingInKB integer
---@field LowSpeedErrorThresholdInKB integer
---@field LowSpeedDetectDelay integer
---@field LoadingQueuePriority integer
ResourceDownloader = {}

---A group over the bundles that need downloading, queued at `priority`.
---@param bundles List<string>
---@param eventCallback (fun(arg1: ResourceDownloader.Event))?
---@param timeout integer
---@param priority? integer
---@return ResourceDownloader.Operation?
function ResourceDownloader.StartDownloads(bundles, eventCallback, timeout, priority) end

---@class ResourceDownloader.Event
---@field eventType ResourceDownloader.EventType
---@field eventData number The group's progress for `Progress`; 0 otherwise.
ResourceDownloader.Event = {}

---How a group reports. `Failed` ends a group in which a download failed, where `Success` would tell
---its caller that everything is in.
---@enum ResourceDownloader.EventType
ResourceDownloader.EventType = {
    Progress = 0,
    Timeout = 1,
    Canceled = 2,
    Success = 3,
    Failed = 4,
}

---Whoever waits for a request: a bundle handle or a download group.
---@class ResourceDownloader.IRequestHandleOwner
ResourceDownloader.IRequestHandleOwner = {}

---A group of preload downloads that reports progress, a time-out and its end.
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

---One bundle's download.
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

---The one place where the system and its scripts load assets and scenes, by path. A path names a
---bundle (the lower-case asset path, as the manifest stores it, with its locale variant where there
---is one) and the asset in it. The manager mounts "main.pkg" into the virtual file system, keeps
---one handle per bundle with a reference count, opens each bundle with its dependencies from the
---virtual file system, or downloads it when it is missing there and a content server is set, hands
---out load operations, advances them every frame and calls their callbacks, and unloads bundles
---that no operation holds, unless they are preserved.
---@class ResourceManager : Component
---@field Locale string
---@field FallbackLocale string
---@field PackagePath string
---@field RemoteUrl string
---@field MaxParallelDownloads integer
---@field LowSpeedErrorThresholdInKB integer
---@field LowSpeedDetectDelay integer
---@field WebRequestMaxRetryCount integer Download attempts of a bundle before it is given up; negative: without end.
---@field UnloadMode boolean True: bundles at zero references are unloaded every frame with their loaded objects; false: only by `GC`, and loaded objects stay alive.
---@field AppendHashToAssetBundleName boolean Bundle files carry their manifest hash in their names; also needed for downloads.
---@field CheckNameCallback (fun(arg1: string))? Held for scripts; never called.
---@field BundleLoadCallback (fun(arg1: string))? Called with each bundle name that is requested for the first time.
---@field DownloadEventCallback Event<fun(arg1: DownloadEvent, arg2: string, arg3: string?)> Told about bundle and manifest downloads: (event, bundle name or address, error text).
---@field ShouldLoadBundleWithMissingDependencies (fun(arg1: string, arg2: List<string>): boolean)? Lets a load go on although some dependencies failed: (bundle name, failed names).
ResourceManager = {}

function ResourceManager.Initialize() end

function ResourceManager.Deinitialize() end

---@param path string
---@param append? boolean
---@param offset? integer
---@param length? integer
---@param alias? string
---@return boolean
function ResourceManager.Mount(path, append, offset, length, alias) end

---@param path string
---@param alias? string
---@return boolean
function ResourceManager.Unmount(path, alias) end

---@param url string
---@param version string
---@param callback (fun())?
---@param timeout? integer
function ResourceManager.LoadAssetBundleManifestFromRemote(url, version, callback, timeout) end

---@param provider IManifestProvider?
function ResourceManager.SetCustomManifestProvider(provider) end

---`InvalidOperationError` when no manifest provider is set.
function ResourceManager.CheckAssetBundleManifest() end

---Not supported: always `NotSupportedError`.
function ResourceManager.LoadAssetBundleManifest() end

---@overload fun(bundleName: string, assetName: string, type: table, callback?: (fun(arg1: Object?))?): LoadAssetOperation?
---@param assetPath string
---@param type table
---@param callback? (fun(arg1: Object?))?
---@return LoadAssetOperation?
function ResourceManager.LoadAssetAsync(assetPath, type, callback) end

---Loads at once; a bundle still being downloaded is not waited for.
---@overload fun(bundleName: string, assetName: string, type: table): LoadAssetOperation?
---@param assetPath string
---@param type table
---@return LoadAssetOperation?
function ResourceManager.LoadAssetForceSync(assetPath, type) end

---Not supported: always `NotSupportedError`; `LoadAssetForceSync` is the synchronous load.
---@overload fun(bundleName: string, assetName: string, type: table): LoadAssetOperation?
---@param assetPath string
---@param type table
---@return LoadAssetOperation?
function ResourceManager.LoadAssetSync(assetPath, type) end

---@param levelPath string
---@param isAdditive boolean
---@param callback? (fun(arg1: Object?))?
---@return LoadLevelOperation?
function ResourceManager.LoadLevelAsync(levelPath, isAdditive, callback) end

---@param name string
---@param checkCache? boolean
---@return boolean
function ResourceManager.CheckAssetBundleExists(name, checkCache) end

---The unsent download of one bundle, or null when there is nothing to download.
---@param path string
---@param loadBundle boolean
---@return WebRequest?
function ResourceManager.CreateDownloadRequestIfNeeded(path, loadBundle) end

---@param path string
function ResourceManager.Preserve(path) end

---@param path string
function ResourceManager.ClearPreserve(path) end

function ResourceManager.GC() end

function ResourceManager.UnloadUnusedAssets() end

---@param assetPath string
---@return string
function ResourceManager.GetLocalAssetPath(assetPath) end

---@param dumpToConsole? boolean
---@return integer
function ResourceManager.LoadedAssetBundlesCount(dumpToConsole) end

---@param dumpToConsole? boolean
---@return integer
function ResourceManager.AsyncLoadTasksCount(dumpToConsole) end

---@param dumpToConsole? boolean
---@return integer
function ResourceManager.AsyncLoadingOperationsCount(dumpToConsole) end

---@param dumpToConsole? boolean
---@return integer
function ResourceManager.ActiveLoadOperationsCount(dumpToConsole) end

---An asynchronous load: built-in resources make one, and bundles the subclass below.
---@class ResourceRequest : AsyncOperation
---@field asset Object? The loaded asset, or null; reading it finishes the load at once.
---@field error string
ResourceRequest = {}

---The application's built-in resources: the system's own templates, shaders and texts, loaded by
---path apart from any bundle. They are the files of the resources/ folder that ships beside the
---program (the build links build/bin/resources to the repository's folder), found at run time:
---`VANTOR_RESOURCES` when set, else "resources" beside the executable, else
---"../share/vantor/resources" from it. A path names a file relative to that folder with or without
---its extension, ignoring case as bundles do ("UI/Dialog" finds ui/dialog.template.json); the
---file's ending gives its type (`AssetImporters::TypeNameForPath`). Paths never leave the folder.
---@class Resources
---@field root string The folder in use, found on first use when none was set.
Resources = {}

---The resource at `path` of `type` (null: any), loaded once and shared; null when there is none.
---@param path string
---@param type? table
---@return Object?
function Resources.Load(path, type) end

---@param path string
---@param type? table
---@return ResourceRequest?
function Resources.LoadAsync(path, type) end

---Every resource of `type` in a folder (not its subfolders), in name order.
---@param folder string
---@param type? table
---@return List<Object?>
function Resources.LoadAll(folder, type) end

---Forgets one loaded asset, from a bundle or from here, so that the next load makes it anew;
---holders keep theirs.
---@param asset Object?
function Resources.UnloadAsset(asset) end

---Forgets every loaded asset that nothing holds any more; an unused template is destroyed.
---@return AsyncOperation?
function Resources.UnloadUnusedAssets() end

---A body that the colliders on its object and below belong to. Nothing here simulates motion: the
---body goes where its transform goes. What it decides is which contacts are reported (see
---`PhysicsReceiver`): a static collider meets nothing without a body, and collisions need a body
---that is not kinematic.
---@class Rigidbody : Component
---@field isKinematic boolean
---@field position Vector3 The transform's world position and rotation; setting them moves the transform.
---@field rotation Quaternion
Rigidbody = {}

---The same as setting the pose: without simulation a move takes effect at once.
---@param position Vector3
function Rigidbody:MovePosition(position) end

---@param rotation Quaternion
function Rigidbody:MoveRotation(rotation) end

---The 2D body: the same role for 2D colliders, with a position in the x-y plane.
---@class Rigidbody2D : Component
---@field bodyType RigidbodyType2D
---@field isKinematic boolean
---@field position Vector2 The transform's world x and y; setting it keeps the transform's depth.
---@field rotation number The rotation about the z axis, in degrees.
Rigidbody2D = {}

---@param position Vector2
function Rigidbody2D:MovePosition(position) end

---@param degrees number
function Rigidbody2D:MoveRotation(degrees) end

---@enum RigidbodyType2D
RigidbodyType2D = {
    Dynamic = 0,
    Kinematic = 1,
    Static = 2,
}

---The mount points of a character that designers fill on its template.
---@class RoleMountDefine : Behaviour
---@field bp_hit GameObject?
---@field bp_head GameObject?
---@field bp_foot_l GameObject?
---@field bp_foot_r GameObject?
---@field bp_hand_l GameObject?
---@field bp_hand_r GameObject?
RoleMountDefine = {}

---Shows or hides its object by state number.
---@class RoleVisibleController : Behaviour
---@field startVisible boolean
---@field stateAnimations List<RoleVisibleController.State>
RoleVisibleController = {}

---The first entry of that state decides; without one nothing changes.
---@param state integer
function RoleVisibleController:Play(state) end

---@class RoleVisibleController.State
---@field desc string A note for designers.
---@field state integer
---@field visible boolean
---@overload fun(): RoleVisibleController.State
RoleVisibleController.State = {}

---How `DORotate` turns.
---@enum RotateMode
RotateMode = {
    ---Along the shorter arc to the end rotation.
    Fast = 0,
    ---Through the Euler angles as given, so 360 is a full turn.
    FastBeyond360 = 1,
    ---Adds the angles about the world's (or the parent's) axes.
    WorldAxisAdd = 2,
    ---Adds the angles about the object's own axes.
    LocalAxisAdd = 3,
}

---@class RotationPlayableAsset : PlayableAsset
---@field type RotationPlayableBehaviour.RotateType
---@field orbitalPointRef ExposedReference
---@field rotations List<RotationPlayableBehaviour.Rotation>
---@field autoRestore boolean
---@overload fun(): RotationPlayableAsset
RotationPlayableAsset = {}

---Turns the bound transform by Euler curves, or orbits it around a point ahead of it.
---@class RotationPlayableBehaviour : PlayableBehaviour
---@field type RotationPlayableBehaviour.RotateType
---@field m_XCurve AnimationCurve
---@field m_YCurve AnimationCurve
---@field m_ZCurve AnimationCurve
---@field orbitalPoint Transform?
---@field autoRestore boolean
RotationPlayableBehaviour = {}

---The values are those of stored content.
---@enum RotationPlayableBehaviour.RotateType
RotationPlayableBehaviour.RotateType = {
    Normal = 0,
    Orbital = 1,
}

---@class RotationPlayableBehaviour.Rotation
---@field time number
---@field value Vector3 Euler degrees.
RotationPlayableBehaviour.Rotation = {}

---A started routine, as `Component::StartRoutine` returns it: it can be stopped, asked whether it
---still runs, and awaited by another routine. An empty handle refers to nothing.
---@class RoutineHandle
---@field isRunning boolean
RoutineHandle = {}

---Stops it wherever it waits; one that is running ends at its next wait.
function RoutineHandle:Stop() end

---The run-time text checker's drawing on screenshots: lines, rectangles, arrows and rings in pixel
---coordinates from the bottom left (fractions dropped). Nothing is ever written outside the
---texture.
---@class RunTimeTextExceptionTool
RunTimeTextExceptionTool = {}

---A line from (x0, y0) to (x1, y1), both ends included, `thickness` pixels thick along the
---diagonal: at each point (x, y), the pixels (x + k, y + k) and (x - k, y - k) for k below the
---thickness.
---@param tex Texture2D?
---@param x0 integer
---@param y0 integer
---@param x1 integer
---@param y1 integer
---@param thickness integer
---@param color Color
function RunTimeTextExceptionTool.DrawLine(tex, x0, y0, x1, y1, thickness, color) end

---Four lines of thickness 2 round the rectangle; then applied.
---@param tex Texture2D?
---@param rect Rect
---@param color Color
function RunTimeTextExceptionTool.DrawRect(tex, rect, color) end

---A line of thickness 2 and a head at the end; then applied.
---@param tex Texture2D?
---@param start Vector2
---@param end Vector2
---@param color Color
function RunTimeTextExceptionTool.DrawArrow(tex, start, end, color) end

---Two strokes of 15 pixels back from the end, 30 degrees either side of the line.
---@param tex Texture2D?
---@param x integer
---@param y integer
---@param xEnd integer
---@param yEnd integer
---@param thickness integer
---@param color Color
function RunTimeTextExceptionTool.DrawArrowHead(tex, x, y, xEnd, yEnd, thickness, color) end

---The ring centred between the points through both of them; then applied.
---@param tex Texture2D?
---@param p1 Vector2
---@param p2 Vector2
---@param color Color
function RunTimeTextExceptionTool.DrawCircle(tex, p1, p2, color) end

---@param centre Vector2
---@param x number
---@param y number
---@param radiusX number
---@param radiusY number
---@return boolean
function RunTimeTextExceptionTool.IsOnEllipse(centre, x, y, radiusX, radiusY) end

---Lets the tester mark a checker's screenshot by hand: the screenshot fills the screen in a raw
---image, a mouse drag draws a rectangle, a ring or an arrow, the last mark can be taken back, and
---the marked picture is saved over the file.
---@class RunTimeTextSetting : Behaviour
---@field m_path string
---@field m_img UIRawImage?
---@field m_enable boolean
---@field m_tex Texture2D? The screenshot without marks.
---@field m_newTex Texture2D? The marked copy, made again at every redraw.
---@field m_drawDatas List<DrawData>
---@field m_drawColor Color
---@field m_drawShape integer
RunTimeTextSetting = {}

---Shows a screenshot over the raw image's parent; a new picture replaces the one shown and its
---marks.
---@param rawImg UIRawImage?
---@param path string
function RunTimeTextSetting:SetData(rawImg, path) end

---@param canControl boolean
function RunTimeTextSetting:Enable(canControl) end

---Takes back the last mark.
function RunTimeTextSetting:ReBack() end

---Writes the marked picture over the file; false without marks or file.
---@return boolean
function RunTimeTextSetting:Save() end

---What an animator plays: a controller with its states, or an override of one that swaps its clips.
---@class RuntimeAnimatorController : DataAsset
---@field animationClips List<AnimationClip?> The clips that the states play, as played, each once, in layer and state order.
RuntimeAnimatorController = {}

---The kind of build that is running. The values are fixed: scripts and stored settings use them.
---@enum RuntimePlatform
RuntimePlatform = {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4,
}

---The answer to most events: a code ("100" success), a message and progress or status values.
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

---What the SDK is told when it is initialised.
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

---The account that a login gave; `token` and `pword` are credentials.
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

---One parameter set of the account services.
---@class SDKParam
---@field channelCode string Also the `platformid` of account requests.
---@field appID string
---@field platformFlag string Path segment of the client configuration address.
---@field ADCode string
---@field patchPath string Answered for "PatchPath".
SDKParam = {}

---The larger table through which the standalone SDK reads the events it is sent and names its
---answers. It lacks the shell's advertising initialisation and adds the account, permission and
---attribution events.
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

---The one doorway between the system and the platform SDK: accounts, payment, splash, permissions
---and analytics forwarding. Outgoing events are JSON objects `{eventName, eventData}`; values are
---got and set as text by key; the SDK's answers come back as JSON texts, which the bridge hands to
---every subscriber of `onMsgFromSDKProxy`.
---@class SDKProxyManager : Component
---@field go GameObject? The bridge's scene object; null before `Initialize`.
---@field onMsgFromSDKProxy Event<fun(arg1: string)> Every SDK message, as JSON text, in subscription order.
---@field onProxySetDelegate (fun(arg1: string, arg2: string))? Called after every `Set`, with its key and value.
SDKProxyManager = {}

---Makes the bridge object, then the native proxy active, or the standalone one when the native
---proxy cannot serve, and tells the proxy the application version.
function SDKProxyManager.Initialize() end

---Destroys the bridge object, drops the subscribers, and closes and drops the proxy.
function SDKProxyManager.Deinitialize() end

function SDKProxyManager.FinalizeHandler() end

---@param key string
---@return string
function SDKProxyManager.Get(key) end

---Passes a ready JSON text to the proxy.
---@param strJson string
function SDKProxyManager.Send(strJson) end

---The proxy's `Set`, then `onProxySetDelegate`.
---@param key string
---@param value string
function SDKProxyManager.Set(key, value) end

---The message as the log shows it: the values of the credentials (`token`, `pword`) masked.
---@param message string
---@return string
function SDKProxyManager.MaskCredentials(message) end

---An answer of the native layer.
---@param strMsg string
function SDKProxyManager:OnMsgFromSDKProxy(strMsg) end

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

---A loaded scene: a named set of root objects. Objects kept across loads live in a scene of their
---own that is never unloaded.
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

---Adds `scenePath` + "#" + `exportName` unless it is there already.
---@param scenePath string
---@param exportName string
function SceneExportConfig:AddRelevanceConfig(scenePath, exportName) end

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

---Removes the first equal entry.
---@param item SceneExportConfig
function SceneExportConfigs:RemoveExportConfig(item) end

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

---The scenes that are loaded, the active one, and loading by build index or by path.
---@class SceneManager
---@field sceneCount integer
---@field sceneCountInBuildSettings integer
---@field activeSceneChanged Event<fun(arg1: Scene?, arg2: Scene?)>
---@field sceneLoaded Event<fun(arg1: Scene?, arg2: LoadSceneMode)>
---@field sceneUnloaded Event<fun(arg1: Scene?)>
SceneManager = {}

---@return Scene?
function SceneManager.GetActiveScene() end

---@param scene Scene?
---@return boolean
function SceneManager.SetActiveScene(scene) end

---@param index integer
---@return Scene?
function SceneManager.GetSceneAt(index) end

---@param name string
---@return Scene?
function SceneManager.GetSceneByName(name) end

---@param path string
---@return Scene?
function SceneManager.GetSceneByPath(path) end

---@param buildIndex integer
---@return Scene?
function SceneManager.GetSceneByBuildIndex(buildIndex) end

---@param name string
---@return Scene?
function SceneManager.CreateScene(name) end

---Loads at the next frame's start; `Single` first unloads every other scene.
---@overload fun(nameOrPath: string, mode?: LoadSceneMode)
---@param buildIndex integer
---@param mode? LoadSceneMode
function SceneManager.LoadScene(buildIndex, mode) end

---@overload fun(nameOrPath: string, mode?: LoadSceneMode): AsyncOperation?
---@param buildIndex integer
---@param mode? LoadSceneMode
---@return AsyncOperation?
function SceneManager.LoadSceneAsync(buildIndex, mode) end

---@param scene Scene?
---@return AsyncOperation?
function SceneManager.UnloadSceneAsync(scene) end

---@param object GameObject?
---@param scene Scene?
function SceneManager.MoveGameObjectToScene(object, scene) end

---Keeps a root object (or the root of the given one) across scene loads.
---@param object Object?
function SceneManager.DontDestroyOnLoad(object) end

---Turns the engine's variable frame time into a counter of logical frames of a fixed length, for
---script-driven scenes: `UpdateFrame` is called once per logical frame, several times in one engine
---frame when that frame took longer than a step.
---@class SceneTimer : Object
---@field frame integer
---@field playTime number Seconds gathered towards the next logical frame.
---@field UpdateTime number Seconds of one logical frame.
---@field UpdateFrame (fun(arg1: integer))? With each new frame number.
---@field LateUpdateFrame (fun(arg1: integer))? Once late in each engine frame.
---@field EndAction (fun())?
---@field isPlay boolean
---@field isPause boolean
SceneTimer = {}

---Sets the engine's global time scale, which every timer and the whole game feel.
---@param timeScale number
function SceneTimer:SetTimeScale(timeScale) end

---@param callback (fun(arg1: integer))?
function SceneTimer:SetLateUpdateFrame(callback) end

---Starts from frame 0 and calls `UpdateFrame`(0) at once; nothing when already playing.
function SceneTimer:StartPlay() end

---Adds `frequency` seconds and steps every whole logical frame that they complete.
---@param frequency number
function SceneTimer:Refresh(frequency) end

function SceneTimer:EndPlay() end

function SceneTimer:PausePlay() end

function SceneTimer:ResumePlay() end

---@param value integer
function SceneTimer:SetPlayFrame(value) end

---Owns the scene's timers and advances the playing ones each frame with the scaled frame time.
---Lives with the loaded scene: after a scene change, the next `instance` read makes a new one.
---@class SceneTimerControl : Behaviour
---@field instance SceneTimerControl? The live control of the loaded scenes, found or made on a scene object named "SceneTimerControl".
---@field _instance SceneTimerControl?
---@field listTimer List<SceneTimer?>
SceneTimerControl = {}

---@overload fun(self: SceneTimerControl, callback: (fun(arg1: integer))?): SceneTimer?
---@return SceneTimer?
function SceneTimerControl:PushTimer() end

---@param timer SceneTimer?
function SceneTimerControl:PopTimer(timer) end

---The size and shape of what the player draws into: the window's drawable area, or the offscreen
---target of a headless run.
---@class Screen
---@field width integer
---@field height integer
---@field dpi number Dots per inch; 0 when unknown.
---@field orientation ScreenOrientation
---@field autorotateToPortrait boolean The orientations that automatic rotation may turn to; all allowed at start.
---@field autorotateToPortraitUpsideDown boolean
---@field autorotateToLandscapeLeft boolean
---@field autorotateToLandscapeRight boolean
---@field safeArea Rect The area not covered by notches and rounded corners, in pixels; the whole screen on the desktop unless set.
---@field fullScreen boolean
---@field currentResolution Resolution
---@field resized Event<fun(arg1: integer, arg2: integer)> Raised after the size changed, with the new width and height.
Screen = {}

---Resizes the window (or the offscreen target); `ArgumentError` unless both are 1 ..
---@param width integer
---@param height integer
---@param fullScreen boolean
function Screen.SetResolution(width, height, fullScreen) end

---Pictures of what the frame drew. A capture asked for during a frame is taken at its end, after
---every camera drew.
---@class ScreenCapture
ScreenCapture = {}

---Writes a PNG of the screen at the end of this frame; `superSize` scales it up (1 ..
---@param path string
---@param superSize? integer
function ScreenCapture.CaptureScreenshot(path, superSize) end

---The screen as it is now, as a new texture (empty when nothing can be read).
---@param superSize? integer
---@return Texture2D?
function ScreenCapture.CaptureScreenshotAsTexture(superSize) end

---Copies the screen into a render texture at the end of this frame.
---@param target RenderTexture?
function ScreenCapture.CaptureScreenshotIntoRenderTexture(target) end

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

---Where touches become gestures for the rest of the game: each frame its parser reads the virtual
---input's touches, and the service raises one static event per gesture and state, for the scene
---(`On_Click`) or for an interface object (`OnUI_Click`).
---@class ScreenTouch : Behaviour
---@field enable boolean
---@field enableTouchCount integer
---@field longTapTime number
---@field dSpeedStandalone number
---@field clickDeviation number
---@field innerUIAsClick boolean
---@field instance ScreenTouch? The single instance: the live one, one found in the loaded scenes, or a new scene object named "ScreenTouch" (which goes with the scene it was made in).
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

---@param seconds number
function ScreenTouch:SetLongTapTime(seconds) end

---@param position Vector2
---@param object GameObject?
---@return boolean
function ScreenTouch:IsTouchUIGameObject(position, object) end

---@param gesture TouchGesture?
function ScreenTouch:RaiseEventUI(gesture) end

---@param gesture TouchGesture?
function ScreenTouch:RaiseEventScene(gesture) end

---Kept for callers that make the service explicitly; reading `instance` is enough.
function ScreenTouch:Create() end

---The gesture parser: it files the frame's touches into finger and gesture records, tells interface
---touches from scene touches, and classifies each gesture's state for the frame. Records are reused
---from frame to frame.
---@class ScreenTouchBase : Object
---@field enableTouchCount integer
---@field longTapTime number
---@field dSpeedStandalone number Pinch step per scroll-wheel notch of the desktop variant.
---@field clickDeviation number Kept for the settings that carry it; no step reads it.
---@field innerUIAsClick boolean
---@field touchGestureList List<TouchGesture?>
---@field touchScreen TouchGesture? The screen-wide gesture that announces every new finger.
---@field uiRaycastResultCache List<RaycastResult>
ScreenTouchBase = {}

function ScreenTouchBase:UpdateTouchInfo() end

function ScreenTouchBase:UpdateGestureStatus() end

function ScreenTouchBase:Initialize() end

function ScreenTouchBase:Deinitialize() end

function ScreenTouchBase:ResetStatue() end

---@param gesture TouchGesture?
function ScreenTouchBase:ParseOneFingerGestureStatus(gesture) end

---@param arg1 TouchGesture?
function ScreenTouchBase:ParseTwoFingerGestureStatus(arg1) end

function ScreenTouchBase:Destory() end

---@return TouchGesture?
function ScreenTouchBase:GetScreenTouchGesture() end

---@return TouchGesture?
function ScreenTouchBase:GetSceneTouchGesture() end

---@param isUI boolean
---@return TouchGesture?
function ScreenTouchBase:GetUnuseTouchGesture(isUI) end

---@param object GameObject?
---@return TouchGesture?
function ScreenTouchBase:GetUITouchGestureByGameobject(object) end

---@param id integer
---@return TouchGesture?
function ScreenTouchBase:GetTouchGestureByID(id) end

---@param fingerId integer
---@return BaseFinger?
function ScreenTouchBase:GetTouchFinggerByFingerID(fingerId) end

---@param fingerId integer
---@return TouchGesture?
function ScreenTouchBase:GetTouchGestureByFingerID(fingerId) end

---@return boolean
function ScreenTouchBase:IsExceededValidCount() end

---@param position Vector2
---@return boolean
function ScreenTouchBase:IsTouchUI(position) end

---@param position Vector2
---@param object GameObject?
---@return boolean
function ScreenTouchBase:IsTouchUIGameObject(position, object) end

---The parser the service uses: it reads the virtual input's touches and parses two-finger gestures
---as pinches.
---@class ScreenTouchMobile : ScreenTouchBase
ScreenTouchMobile = {}

---@param touch Touch
function ScreenTouchMobile:UpdateTouch(touch) end

---A desktop parser that simulates fingers with the mouse: finger 0 is the left button, finger 1 the
---right, and the scroll wheel pinches. The service never selects it.
---@class ScreenTouchStandalone : ScreenTouchBase
ScreenTouchStandalone = {}

function ScreenTouchStandalone:SimulateOneFingger() end

function ScreenTouchStandalone:SimulateTwoFingger() end

---How a screenshot was taken.
---@enum ScreenshotType
ScreenshotType = {
    Unknown = 0,
    Auto = 1,
    Manual = 2,
}

---The update listener that a script builds, since a script cannot implement the interface itself.
---Each call goes on to `next` first (the start-up, which reports the run and mounts what it
---brings), then to the script's function of the same name with "on" in front, when one is assigned:
---a script shows a run's progress without taking over what the start-up does. A script function
---that raises is logged, and the run goes on.
---@class ScriptUpdateListener : Object, IUpdateListener
---@field next IUpdateListener?
---@field onCheckPatches (fun())?
---@field onCheckPatchesError (fun(arg1: string))?
---@field onUpdateLocalResVersion (fun(arg1: integer))?
---@field onUpdateMaxResVersion (fun(arg1: integer))?
---@field onShouldStartDownload (fun(arg1: integer, arg2: integer))? Told before any download; the run waits for `next`'s routine, not for the script.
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

---The settings of one renderer in a pipeline asset's list; it makes the renderer. A change of
---settings marks it dirty, so that the pipeline makes the renderer again.
---@class ScriptableRendererData : Object
---@field rendererFeatures List<ScriptableRendererFeature?>
ScriptableRendererData = {}

function ScriptableRendererData:SetDirty() end

---Adds passes to a renderer's frame: the way content extends the pipeline.
---@class ScriptableRendererFeature : Object
---@field isActive boolean
ScriptableRendererFeature = {}

---Shows a long list of items as horizontal pages, each a grid of `page_line` rows by `line_count`
---columns, paged by swiping. However many items there are, it keeps three page objects under
---`content` (the previous page, the current one and the next) and, on a page change, moves the one
---that fell behind to the far side and binds its items again. `content` sits at x = -page width x
---`cur_page` at rest.
---@class ScrollController : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler
---@field page_line integer
---@field line_count integer
---@field content GameObject?
---@field go_item GameObject?
---@field start_init boolean
---@field item_shift Vector2
---@field time_changepage number
---@field totalCount integer
ScrollController = {}

---@return integer
function ScrollController:GetCurPageNum() end

---@return integer
function ScrollController:GetMaxPageNum() end

---@param itemCallBack (fun(arg1: Transform?, arg2: integer))?
function ScrollController:SetOnItemUpdateCallBack(itemCallBack) end

---@param pageCallBack (fun(arg1: integer, arg2: integer))?
function ScrollController:SetOnPageUpdateCallBack(pageCallBack) end

---@param b_ani boolean
function ScrollController:PrePage(b_ani) end

---@param b_ani boolean
function ScrollController:NextPage(b_ani) end

---@param new_page integer
---@param b_ani boolean
function ScrollController:ChangePageByPageIndex(new_page, b_ani) end

---@param count integer
---@param _cur_page integer
function ScrollController:SetDataList(count, _cur_page) end

function ScrollController:RefreshCurrPage() end

---@param eventData PointerEventData?
function ScrollController:OnBeginDrag(eventData) end

---@param eventData PointerEventData?
function ScrollController:OnDrag(eventData) end

---@param eventData PointerEventData?
function ScrollController:OnEndDrag(eventData) end

---The engine's scroll view, telling of the begin, move and end of each drag.
---@class ScrollExtend : ScrollRect
---@field onBeginDragEvent Event<fun(arg1: PointerEventData?)>
---@field onDragEvent Event<fun(arg1: PointerEventData?)>
---@field onEndDragEvent Event<fun(arg1: PointerEventData?)>
ScrollExtend = {}

---Turns a recycling list whose items are pages into a pager: a drag longer than `m_dragRang` of a
---page moves one page forward or back, then the content slides to that page and the page is
---reported when the slide ends.
---@class ScrollLoopPage : Behaviour
---@field onPageChanged (fun(arg1: integer))? The page, when a slide ends.
---@field onGestureHandler (fun(arg1: integer))? The swipe's direction (`GuestureType`), when a page change is recognised.
---@field prefabItem RectTransform? An item of the list; its size is the page size.
---@field m_loopRect LoopListView2?
---@field m_scrollRect ScrollRect? The scroll view under the list, whose content slides.
---@field m_dragRang number
---@field m_duration number The longest slide, seconds.
---@field m_curIndex integer
---@field m_count integer
---@field m_firstPos Vector2
---@field m_dragDistance number
ScrollLoopPage = {}

---@param count integer
function ScrollLoopPage:SetCount(count) end

---Jumps there without a slide or a report.
---@param index integer
function ScrollLoopPage:MovePanelToIndex(index) end

---@param index integer
function ScrollLoopPage:SetCurIndex(index) end

---@param changeCallback (fun(arg1: integer))?
function ScrollLoopPage:SetOnPageChangedCallback(changeCallback) end

---@param callback (fun(arg1: integer))?
function ScrollLoopPage:SetOnGuestureHandlerCallback(callback) end

---Slides to a page; `offset` is not used.
---@param index integer
---@param offset? number
function ScrollLoopPage:MoveToIndex(index, offset) end

function ScrollLoopPage:OnBeginDrag() end

function ScrollLoopPage:OnEndDrag() end

---@return ScrollLoopPage.MoveType
function ScrollLoopPage:NeedChangePage() end

---@enum ScrollLoopPage.GuestureType
ScrollLoopPage.GuestureType = {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
}

---@enum ScrollLoopPage.MoveType
ScrollLoopPage.MoveType = {
    None = 0,
    Increment = 1,
    Reduce = 2,
}

---Snaps a recycling list to whole item steps after every drag, measured from the `snap` marker's
---anchored position. It makes the scroll view on its object move freely and without inertia.
---@class ScrollPageHelper : Behaviour
---@field snap RectTransform?
---@field SlideTime number
---@field m_loopRect LoopListView2?
---@field m_scrollRect ScrollRect?
---@field lastPos number
---@field size number The step: the first item template's length along the scroll axis plus its padding.
ScrollPageHelper = {}

---@param index integer
function ScrollPageHelper:GoTo(index) end

---Slides the content by `delta` along the scroll axis, then calls `call`.
---@param delta number
---@param call? (fun())?
function ScrollPageHelper:MoveToIndex(delta, call) end

function ScrollPageHelper:OnBeginDrag() end

function ScrollPageHelper:OnEndDrag() end

---Keeps a container at whole units, so that what it holds draws on whole pixels.
---@class ScrollPos : Behaviour
---@field mContainerTrans GameObject?
---@field isUseFloolPos boolean
---@field oldPosition Vector3
---@field nowPosition Vector3
ScrollPos = {}

---A viewport onto a larger content rectangle that the pointer drags and the wheel scrolls. Past an
---edge the content either moves freely, stretches like a rubber band and springs back, or stops;
---once let go it glides on and slows down. Two optional scrollbars follow the position, can hide
---themselves while everything fits, and can give their room back to the viewport. Positions are the
---content's anchored position; bounds are boxes in the viewport's space.
---@class ScrollRect : UIBehaviour, IInitializePotentialDragHandler, IBeginDragHandler, IEndDragHandler, IDragHandler, IScrollHandler, ICanvasElement, ILayoutElement, ILayoutGroup
---@field content RectTransform?
---@field horizontal boolean
---@field vertical boolean
---@field movementType ScrollRect.MovementType
---@field elasticity number Seconds that the content takes to spring back inside the edges (Elastic).
---@field inertia boolean Whether the content glides on after a drag, slowing by `decelerationRate` per second.
---@field decelerationRate number The share of the speed that is left after one second.
---@field scrollSensitivity number Units that one step of the wheel moves.
---@field viewport RectTransform?
---@field horizontalScrollbar Scrollbar?
---@field verticalScrollbar Scrollbar?
---@field horizontalScrollbarVisibility ScrollRect.ScrollbarVisibility
---@field verticalScrollbarVisibility ScrollRect.ScrollbarVisibility
---@field horizontalScrollbarSpacing number The gap between the viewport and a scrollbar that took room from it.
---@field verticalScrollbarSpacing number
---@field onValueChanged Event<fun(arg1: Vector2)> Raised with the normalized position whenever the content, its size or the view changed.
---@field velocity Vector2 Units per second.
---@field normalizedPosition Vector2 Where the view is in the content, 0 to 1 on each axis from the left and from the bottom; outside that range while stretched past an edge.
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field viewRect RectTransform? The viewport, or its own rectangle without one.
---@field isDragging boolean
ScrollRect = {}

function ScrollRect:StopMovement() end

---How far the content shows when stretched `overStretching` past an edge of a view `viewSize` long.
---@param overStretching number
---@param viewSize number
---@return number
function ScrollRect.RubberDelta(overStretching, viewSize) end

---@param eventData PointerEventData?
function ScrollRect:OnInitializePotentialDrag(eventData) end

---@param eventData PointerEventData?
function ScrollRect:OnBeginDrag(eventData) end

---@param eventData PointerEventData?
function ScrollRect:OnDrag(eventData) end

---@param eventData PointerEventData?
function ScrollRect:OnEndDrag(eventData) end

---@param eventData PointerEventData?
function ScrollRect:OnScroll(eventData) end

---@param executing CanvasUpdate
function ScrollRect:Rebuild(executing) end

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

---A handle that slides along a track: `value` (0 to 1) places it, `size` (0 to 1) is its share of
---the track, and `numberOfSteps` above 1 snaps the value to as many even steps. A drag moves the
---handle with the pointer, keeping where on the handle it was taken.
---@class Scrollbar : Selectable, IDragHandler, IInitializePotentialDragHandler
---@field handleRect RectTransform?
---@field direction Scrollbar.Direction
---@field value number
---@field size number
---@field numberOfSteps integer
---@field onValueChanged Event<fun(arg1: number)> Raised with the new value whenever it changes.
Scrollbar = {}

---@param value number
function Scrollbar:SetValueWithoutNotify(value) end

---Also notes where on the handle the press is, so that a drag keeps it there.
---@param eventData PointerEventData?
function Scrollbar:OnPointerDown(eventData) end

---@param eventData PointerEventData?
function Scrollbar:OnDrag(eventData) end

---@param eventData PointerEventData?
function Scrollbar:OnInitializePotentialDrag(eventData) end

---@enum Scrollbar.Direction
Scrollbar.Direction = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---Fetches one large file from several mirrors at once, in 8 MiB segments that are each checked
---against their own CRC-32, resumed from what lies on disk after a restart, moved from slow mirrors
---to the fastest, and appended in order into the final file.
---@class SegmentedDownloader : Component
---@field progress number
---@field isDone boolean
---@field currentRateLimit number
---@field targetTimeSlice integer Milliseconds of receive and copy work per frame to aim for; 0 (the default) is off.
---@field FileName string
SegmentedDownloader = {}

---Stops everything, keeping the files for a later resume.
function SegmentedDownloader:StopDownload() end

---The finished file's length, or what its segment folder holds so far; 0 when none.
---@param outputPath string
---@return integer
function SegmentedDownloader.GetDownloadedSize(outputPath) end

---A body handler that passes each chunk to an action; false from it stops the transfer.
---@class SegmentedDownloader.DownloadHandler : DownloadHandlerScript
SegmentedDownloader.DownloadHandler = {}

---The values are fixed: scripts compare them.
---@enum SegmentedDownloader.ErrorType
SegmentedDownloader.ErrorType = {
    ContentRangeError = 0,
    WriteFileError = 1,
    ---Defined for scripts; a slow segment is retried silently.
    LowSpeedError = 2,
    WebRequestError = 3,
    SegmentCRCError = 4,
}

---What a download reports, in this order of declaration.
---@class SegmentedDownloader.IListener
SegmentedDownloader.IListener = {}

---@param fileName string
function SegmentedDownloader.IListener:OnDownloadStart(fileName) end

---@param fileName string
---@param size integer
function SegmentedDownloader.IListener:OnDownloadFinish(fileName, size) end

---@param fileName string
---@param type SegmentedDownloader.ErrorType
---@param code integer
---@param error string
function SegmentedDownloader.IListener:OnDownloadError(fileName, type, code, error) end

---@param fileName string
---@param progress number
---@param currBytes integer
---@param totalBytes integer
---@param speed integer
function SegmentedDownloader.IListener:OnDownloadProgress(fileName, progress, currBytes, totalBytes, speed) end

---Of a segment.
---@enum SegmentedDownloader.State
SegmentedDownloader.State = {
    Wait = 0,
    Download = 1,
    Combine = 2,
    Finished = 3,
}

---@class SelectMat : Component
SelectMat = {}

---The base of the controls: it can be selected and moved away from, and it shows its state (normal,
---highlighted, pressed, selected, disabled) by tinting its target graphic or by swapping its
---image's sprite. Its pointer handlers are virtual, so that a subclass can add to them. A control
---that is not interactable still receives every pointer event; it only does nothing with it, so
---that a subclass can still answer a click.
---@class Selectable : UIBehaviour, IPointerDownHandler, IPointerUpHandler, IPointerEnterHandler, IPointerExitHandler, ISelectHandler, IDeselectHandler, IMoveHandler
---@field navigation Navigation
---@field transition Selectable.Transition
---@field colors ColorBlock
---@field spriteState SpriteState
---@field targetGraphic Graphic?
---@field image Image? The target graphic when it is an image.
---@field interactable boolean
---@field currentSelectionState Selectable.SelectionState
Selectable = {}

---Interactable, and every canvas group above it lets it be.
---@return boolean
function Selectable:IsInteractable() end

---@return List<Selectable?>
function Selectable.allSelectablesArray() end

---@return integer
function Selectable.allSelectableCount() end

---The control the selection moves to in a direction (given in world space), or null.
---@param direction Vector3
---@return Selectable?
function Selectable:FindSelectable(direction) end

---@return Selectable?
function Selectable:FindSelectableOnLeft() end

---@return Selectable?
function Selectable:FindSelectableOnRight() end

---@return Selectable?
function Selectable:FindSelectableOnUp() end

---@return Selectable?
function Selectable:FindSelectableOnDown() end

---Makes it the event system's selection.
function Selectable:Select() end

---@param eventData PointerEventData?
function Selectable:OnPointerDown(eventData) end

---@param eventData PointerEventData?
function Selectable:OnPointerUp(eventData) end

---@param eventData PointerEventData?
function Selectable:OnPointerEnter(eventData) end

---@param eventData PointerEventData?
function Selectable:OnPointerExit(eventData) end

---@param eventData BaseEventData?
function Selectable:OnSelect(eventData) end

---@param eventData BaseEventData?
function Selectable:OnDeselect(eventData) end

---Moves the selection to the control that its navigation finds in the move's direction.
---@param eventData AxisEventData?
function Selectable:OnMove(eventData) end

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

---A timeline of tweens, gaps and callbacks, played as one tween. Each tween added leaves the list
---of playing tweens and is played by the sequence from then on: its delay becomes a gap before it,
---endless loops play once, and the tween begins (reads its start value) when the sequence first
---reaches it. Callbacks placed at a time are raised when the sequence passes that time, forward or
---backward (in yoyo loops), but not by seeks (`Goto`, `Complete`, `Rewind`).
---@class Sequence : Tween
---@field Count integer The tweens and callbacks in it.
---@overload fun(): Sequence
Sequence = {}

---At the end of the sequence.
---@param tween Tween?
---@return Sequence?
function Sequence:Append(tween) end

---At the start, moving everything else later by its length.
---@param tween Tween?
---@return Sequence?
function Sequence:Prepend(tween) end

---At the time of the last tween, gap or callback added.
---@param tween Tween?
---@return Sequence?
function Sequence:Join(tween) end

---@param atPosition number
---@param tween Tween?
---@return Sequence?
function Sequence:Insert(atPosition, tween) end

---@param seconds number
---@return Sequence?
function Sequence:AppendInterval(seconds) end

---@param seconds number
---@return Sequence?
function Sequence:PrependInterval(seconds) end

---@param callback (fun())?
---@return Sequence?
function Sequence:AppendCallback(callback) end

---@param callback (fun())?
---@return Sequence?
function Sequence:PrependCallback(callback) end

---@param atPosition number
---@param callback (fun())?
---@return Sequence?
function Sequence:InsertCallback(atPosition, callback) end

---Keeps the game's server list current. The list is published as a ZIP package ("server_list.pkg")
---on the configuration domain; a copy is kept in the game cache folder, fetched again only when the
---client configuration names another version or the copy is missing, and its entry
---"server_list.json" is unpacked beside it for the scripts.
---@class ServerlistManager : Component
ServerlistManager = {}

---Where a newly made item goes among the list container's children.
---@enum SetAsSiblingType
SetAsSiblingType = {
    LAST = 1,
    FIRST = 2,
}

---Applies a profile asset and its own profile to the data of a target before its first frame.
---@class SetBindableObjectValue : Behaviour
---@field target GameObject? Unset: its own object.
---@field profileAsset BindableProfileAsset?
---@field autoAuto boolean Applies before the first frame; stored templates use this name.
---@field overrideProfile BindableProfile
SetBindableObjectValue = {}

---The asset's profile first, then the override, so that the override wins.
function SetBindableObjectValue:Apply() end

---Writes the values of a profile asset and of its own profile into the data, at bind time or when
---asked.
---@class SetBindableValueBehaviour : BindBaseListener
---@field profileAsset BindableProfileAsset?
---@field autoAuto boolean Applies at bind time; stored templates use this name.
---@field overrideProfile BindableProfile
SetBindableValueBehaviour = {}

---The asset's profile first, then the override, so that the override wins.
---@overload fun(self: SetBindableValueBehaviour)
---@param data BindableObject?
function SetBindableValueBehaviour:Apply(data) end

---A shader asset: GLSL ES passes grouped in sub-shaders by level of detail, with tags, render
---state, keywords and declared properties, read from the engine's shader text format (see
---resources/shaders/README.md). Programs are compiled per keyword variant on first use. A pass that
---fails to compile is logged once and drawn in the error colour, magenta.
---@class Shader : Object
---@field isSupported boolean
---@field maximumLOD integer
---@field globalMaximumLOD integer
---@field renderQueue integer The queue from the active sub-shader's "Queue" tag (Geometry, 2000, when none).
---@field passCount integer
---@field subshaderCount integer
---@field enabledGlobalKeywords List<string>
Shader = {}

---A loaded shader or a built-in one by name; null when there is none.
---@param name string
---@return Shader?
function Shader.Find(name) end

---@param name string
---@return integer
function Shader.PropertyToID(name) end

---@param pass integer
---@param tag string
---@return string
function Shader:FindPassTagValue(pass, tag) end

---@return integer
function Shader:GetPropertyCount() end

---@param s Shader?
---@param n string
---@return integer
function Shader.FindPropertyIndex(s, n) end

---@param index integer
---@return string
function Shader:GetPropertyName(index) end

---@param index integer
---@return ShaderPropertyType
function Shader:GetPropertyType(index) end

---@overload fun(id: integer, value: number)
---@param n string
---@param v number
function Shader.SetGlobalFloat(n, v) end

---@overload fun(id: integer, value: integer)
---@param n string
---@param v integer
function Shader.SetGlobalInt(n, v) end

---@overload fun(id: integer, value: Vector4)
---@param n string
---@param v Vector4
function Shader.SetGlobalVector(n, v) end

---@overload fun(id: integer, value: Color)
---@param n string
---@param v Color
function Shader.SetGlobalColor(n, v) end

---@overload fun(id: integer, value: Matrix4x4)
---@param n string
---@param v Matrix4x4
function Shader.SetGlobalMatrix(n, v) end

---@overload fun(id: integer, texture: Texture?)
---@param n string
---@param v Texture?
function Shader.SetGlobalTexture(n, v) end

---@param n string
---@param v List<number>
function Shader.SetGlobalFloatArray(n, v) end

---@param n string
---@param v List<Vector4>
function Shader.SetGlobalVectorArray(n, v) end

---@overload fun(id: integer): number
---@param n string
---@return number
function Shader.GetGlobalFloat(n) end

---@overload fun(id: integer): integer
---@param n string
---@return integer
function Shader.GetGlobalInt(n) end

---@overload fun(id: integer): Vector4
---@param n string
---@return Vector4
function Shader.GetGlobalVector(n) end

---@overload fun(id: integer): Color
---@param n string
---@return Color
function Shader.GetGlobalColor(n) end

---@overload fun(id: integer): Matrix4x4
---@param n string
---@return Matrix4x4
function Shader.GetGlobalMatrix(n) end

---@overload fun(id: integer): Texture?
---@param n string
---@return Texture?
function Shader.GetGlobalTexture(n) end

---@param n string
---@return List<number>
function Shader.GetGlobalFloatArray(n) end

---@param n string
---@return List<Vector4>
function Shader.GetGlobalVectorArray(n) end

---@param keyword string
function Shader.EnableKeyword(keyword) end

---@param keyword string
function Shader.DisableKeyword(keyword) end

---@param keyword string
---@return boolean
function Shader.IsKeywordEnabled(keyword) end

---@param n string
---@return integer
function Shader:FindPropertyIndex(n) end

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

---A named signal: emitters send it, receivers react to it. Its identity is what counts.
---@class SignalAsset : DataAsset
---@overload fun(): SignalAsset
SignalAsset = {}

---A marker that sends its signal when playback passes it.
---@class SignalEmitter : Marker, INotification
---@field asset SignalAsset?
---@field retroactive boolean Also sent when playback starts, or jumps forward, past it.
---@field emitOnce boolean Sent at most once per play.
SignalEmitter = {}

---One signal and what it does.
---@class SignalReaction
---@field signal SignalAsset?
---@field reaction StoredEvent
SignalReaction = {}

---Reacts to signals sent to its object: each signal has stored calls (set by a designer, re-aimed
---by instantiation), and `received` tells scripts about every signal.
---@class SignalReceiver : Behaviour, INotificationReceiver
---@field received Event<fun(arg1: SignalAsset?)>
SignalReceiver = {}

---@return integer
function SignalReceiver:Count() end

---@param index integer
---@return SignalAsset?
function SignalReceiver:GetSignalAssetAtIndex(index) end

---@param index integer
---@return StoredEvent
function SignalReceiver:GetReactionAtIndex(index) end

---The reaction to `signal`; an empty one when there is none.
---@param signal SignalAsset?
---@return StoredEvent
function SignalReceiver:GetReaction(signal) end

---Sets the reaction to `signal`, adding the signal when it is new.
---@param signal SignalAsset?
---@param reaction StoredEvent
function SignalReceiver:AddReaction(signal, reaction) end

---@param index integer
---@param reaction StoredEvent
function SignalReceiver:ChangeReactionAtIndex(index, reaction) end

---@param signal SignalAsset?
function SignalReceiver:Remove(signal) end

---A track of signal emitters, bound to a receiver.
---@class SignalTrack : TrackAsset
SignalTrack = {}

---The update dialog of the standalone SDK: the new version, and either one big update button (a
---forced update) or update and cancel. Neither button closes it; the start-up waits for the update,
---or goes on after cancel.
---@class SimpleAppUpdateUI : Component
---@field versionText UITextBase?
---@field updateBtn UIButton?
---@field cancelBtn UIButton?
---@field bigUpdateBtn UIButton?
---@field m_callback (fun(arg1: ShowResult))?
---@field m_updateUrl string
SimpleAppUpdateUI = {}

---@param newVersion string
---@param updateUrl string
---@param style ShowStyle
---@param callback (fun(arg1: ShowResult))?
function SimpleAppUpdateUI:Show(newVersion, updateUrl, style, callback) end

---@param style ShowStyle
function SimpleAppUpdateUI:SetShowStyle(style) end

---Answers yes, then opens the update address.
function SimpleAppUpdateUI:OnUpdateClick() end

function SimpleAppUpdateUI:OnCancelClick() end

---The beacons of the desktop QR client: each analytics collection event that the shell sends to the
---SDK becomes one JSON record of the device, the phone that logged in and the event, posted to one
---of the collector's three addresses. Other kinds of client send none.
---@class SimpleCollectReport
SimpleCollectReport = {}

---The same with the data as JSON text, as scripts give it.
---@param data string
---@param type integer
function SimpleCollectReport.StartReport(data, type) end

---The collector address of a type; empty for a type outside the table.
---@param type integer
---@return string
function SimpleCollectReport.UrlOf(type) end

---The beacon types of the collector, and the collection event that yields each.
---@class SimpleCollectionType
---@field collect_active integer
---@field collect_start integer
---@field collect_login integer
---@field collect_exception integer
---@field collect_custom integer
---@field collect_patch integer
---@field collect_process integer
SimpleCollectionType = {}

---A table of text cells under ordered columns, stored whole in one file. Look-ups are linear: it is
---meant for a few thousand rows.
---@class SimpleDataTable : Object
---@field RowCount integer
---@field ColumnCount integer
---@field TableName string
---@field IsDirty boolean
---@field PrimaryKeys List<string> The titles of the key columns in column order, gathered on first use and kept.
---@field NextRowId string The text of the row count + 1.
---@field dbFile string
---@field _tableColumns List<SimpleDataTableColumn?>
---@field _tableRows List<SimpleDataTableRow?>
---@overload fun(name: string, columns: List<SimpleDataTableColumn?>): SimpleDataTable
SimpleDataTable = {}

---Keeps the given columns that hold data, in their order.
---@param columns List<SimpleDataTableColumn?>
function SimpleDataTable:ResetColumns(columns) end

---Replaces the rows with the file's: false when there is no file.
---@return boolean
function SimpleDataTable:LoadData() end

function SimpleDataTable:ClearData() end

---Writes the file unless the table has no rows, or `dirtyOnly` and nothing changed.
---@param dirtyOnly boolean
---@return boolean
function SimpleDataTable:SaveData(dirtyOnly) end

---A new row of the table's row class with those cells, appended.
---@overload fun(self: SimpleDataTable, row: SimpleDataTableRow?): SimpleDataTableRow?
---@param cells List<string?>
---@return SimpleDataTableRow?
function SimpleDataTable:AddRowData(cells) end

---@param row SimpleDataTableRow?
---@return SimpleDataTableRow?
function SimpleDataTable:RemoveRowData(row) end

---@overload fun(self: SimpleDataTable, condition: (fun(arg1: SimpleDataTableRow?): boolean)?): SimpleDataTableRow?
---@overload fun(self: SimpleDataTable, keyValues: List<string>): SimpleDataTableRow?
---@param position integer
---@return SimpleDataTableRow?
function SimpleDataTable:GetRowData(position) end

---@param condition (fun(arg1: SimpleDataTableRow?): boolean)?
---@return List<SimpleDataTableRow?>?
function SimpleDataTable:GetRowDataAll(condition) end

---For each row, its cells under the named columns (absent under an unknown title).
---@param titles List<string>?
---@return List<List<string?>>?
function SimpleDataTable:GetColumnDataAll(titles) end

---@param callback (fun(arg1: SimpleDataTableRow?))?
function SimpleDataTable:ForeachRow(callback) end

---Visits only the rows of the table's row class.
---@param callback (fun(arg1: SimpleDataTableRow?, arg2: integer))?
function SimpleDataTable:ForeachRowWithIndex(callback) end

---@param callback (fun(arg1: SimpleDataTableColumn?))?
function SimpleDataTable:ForeachColumn(callback) end

---@param callback (fun(arg1: SimpleDataTableColumn?, arg2: integer))?
function SimpleDataTable:ForeachColumnWithIndex(callback) end

---Sorts by a comparison that returns below, at or above zero; equal rows keep their order.
---@param comparison (fun(arg1: SimpleDataTableRow?, arg2: SimpleDataTableRow?): integer)?
function SimpleDataTable:SortRowData(comparison) end

---The first row whose key cells equal the values, in key order; -1 for a key list of the wrong
---length or no match.
---@param keyValues List<string>?
---@return integer
function SimpleDataTable:GetRowIndex(keyValues) end

----1, with an error line, for an unknown title.
---@param title string
---@return integer
function SimpleDataTable:GetColumnIndex(title) end

---One column of a table. Shared by reference between the caller's column list and the table.
---@class SimpleDataTableColumn : Object
---@field columnTitle string Also the member name in the table file.
---@field dataType DataType
---@field columnComment string
---@field isConcerned boolean The table keeps this column's data.
---@field isPrimaryKey boolean
---@overload fun(): SimpleDataTableColumn
---@overload fun(title: string, dataType: DataType, isPrimaryKey: boolean, comment: string, isConcerned: boolean): SimpleDataTableColumn
SimpleDataTableColumn = {}

---Whether a table keeps the column: a key or a concerned one.
---@return boolean
function SimpleDataTableColumn:IsDataColumn() end

---One row: cell i belongs to column i of the owning table. A row may hold fewer cells than the
---table has columns (the rest read as absent) or more (the file leaves them out). Subclasses add
---typed properties over the cells and must be default-constructible, because tables make their
---rows.
---@class SimpleDataTableRow : Object
---@field _rowData List<string?>
SimpleDataTableRow = {}

---@param table SimpleDataTable?
---@param cells List<string?>?
function SimpleDataTableRow:Reset(table, cells) end

---@param table SimpleDataTable?
function SimpleDataTableRow:SetOwner(table) end

---The owner, or nothing once it has gone.
---@return SimpleDataTable?
function SimpleDataTableRow:GetOwner() end

---The cell of the column with that title, absent when there is none.
---@overload fun(self: SimpleDataTableRow, position: integer, defaultValue: string?): string?
---@overload fun(self: SimpleDataTableRow, title: string, defaultValue: string?): string?
---@param title string
---@return string?
function SimpleDataTableRow:GetString(title) end

---@param title string
---@param defaultValue integer
---@return integer
function SimpleDataTableRow:GetInt(title, defaultValue) end

---@param title string
---@param defaultValue number
---@return number
function SimpleDataTableRow:GetFloat(title, defaultValue) end

---Replaces the cell at a position.
---@overload fun(self: SimpleDataTableRow, title: string, value: string?): boolean
---@param position integer
---@param value string?
---@return boolean
function SimpleDataTableRow:SetString(position, value) end

---@param title string
---@param value integer
---@return boolean
function SimpleDataTableRow:SetInt(title, value) end

---@param title string
---@param value number
---@return boolean
function SimpleDataTableRow:SetFloat(title, value) end

---Tables kept under their names, in the order they were added.
---@class SimpleDatabase : Object
---@field DataTables Map<string, SimpleDataTable?>
---@field AllDataTables List<SimpleDataTable?>
---@overload fun(): SimpleDatabase
SimpleDatabase = {}

---@param rowType table
---@param name string
---@param columns List<SimpleDataTableColumn?>
---@return SimpleDataTable?
function SimpleDatabase:CreateDataTable(rowType, name, columns) end

---`KeyError` when a table of that name is already there.
---@param table SimpleDataTable?
function SimpleDatabase:AddDataTable(table) end

---@param name string
---@return boolean
function SimpleDatabase:RemoveDataTable(name) end

---@overload fun(self: SimpleDatabase, tableType: table, name: string): SimpleDataTable?
---@param name string
---@return SimpleDataTable?
function SimpleDatabase:GetDataTable(name) end

---@param callback (fun(arg1: SimpleDataTable?))?
function SimpleDatabase:ForeachDataTable(callback) end

---The passport login panel of the standalone SDK: passport and password inputs, login, register and
---the local Pelv login, and the choice of the kind of client for the next start. Its buttons send
---the panel's events to the SDK the way scripts do.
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

---Shows the kind of client and the stored account.
function SimpleLoginPanel:Init() end

function SimpleLoginPanel:OnClick_LoginHandler() end

function SimpleLoginPanel:OnClick_RegisterHandler() end

function SimpleLoginPanel:OnClick_PelvHandler() end

---@param isOn boolean
function SimpleLoginPanel:OnChannel_SwitchToPC(isOn) end

---@param isOn boolean
function SimpleLoginPanel:OnChannel_SwitchToAndroid(isOn) end

---@param isOn boolean
function SimpleLoginPanel:OnChannel_SwitchToIOS(isOn) end

---Stores the inputs; false when either is empty.
---@return boolean
function SimpleLoginPanel:SetInputPP() end

---@param text string
function SimpleLoginPanel:ShowErrorMsg(text) end

---The standalone SDK: one settings record, set by the designers for each build, that is also the
---proxy behind the SDK bridge on a machine without the native SDK. It answers the same queries,
---takes the same events and raises the same results as the native SDK, so that the start-up and the
---scripts run unchanged. Results that it raises reach the bridge's subscribers before `Send`
---returns.
---@class SimpleSDK : Object
---@field ProductCode string
---@field ProductId integer
---@field PCUseParamType PCUseSDKType
SimpleSDK = {}

---@return boolean
function SimpleSDK:InitializeHandler() end

function SimpleSDK:FinalizeHandler() end

---@param key string
---@return string
function SimpleSDK:Get(key) end

---@param key string
---@param param string
---@return string
function SimpleSDK:GetWithParam(key, param) end

---@param key string
---@param value string
function SimpleSDK:Set(key, value) end

---@param json string
function SimpleSDK:Send(json) end

---The native SDK's dialogs; the standalone SDK has none.
function SimpleSDK:ShowLoginDialog() end

function SimpleSDK:DisableLoginDialog() end

---The device language as the SDK names it ("zh-Hans", "en-US"), from the tester's language when one
---is set, else from `LC_ALL`, `LC_MESSAGES` or `LANG`; empty when unknown.
---@return string
function SimpleSDK.GetDeviceLanguage() end

---The built-in data asset "simplesdk": the settings records of a build and the active one.
---@class SimpleSDKConfig : DataAsset
SimpleSDKConfig = {}

---A copy of the active record of the built-in asset; raises when there is no asset or the index
---lies outside the list.
---@return SimpleSDK?
function SimpleSDKConfig.Load() end

---The standalone SDK's run-time state, class-wide, and the kept scene object "SimpleSDKObject" that
---hosts its frame-spread work. The state is copied from the active settings record at start; the
---passport, password and device id are kept across runs, the password in the platform's protected
---credential store.
---@class SimpleSDKObject : Component
---@field ProductCode string
---@field PlatformFlag string
---@field SDKChannelCode string
---@field ServerID string
---@field QrDomain string
---@field QrPlatformID string
---@field QrCodeCheck boolean
---@field QrCodeCheckInterval integer
---@field Passport string Kept across runs under `PREFS_KEY` + product code + "." + name.
---@field UUID string
---@field DomainList List<string>
---@field MD5Key string
---@field VQMD5Key string
---@field VQDomain string
---@field QrCodeEncryptionKey string
---@field QrCodeKey string
---@field OrderInfo PayOrderInfo A copy of the order, for scripts; empty fields without one.
---@field ChannelParam SDKParam
---@field Password string In the protected credential store only.
---@field DomainIndex integer
---@field m_qrCode string The code of the last accepted QR login init reply.
SimpleSDKObject = {}

---@param kind PCUseSDKType
function SimpleSDKObject.StartInit(kind) end

---@param kind PCUseSDKType
---@param isPelvLogin boolean
function SimpleSDKObject.StartLogin(kind, isPelvLogin) end

---@param kind PCUseSDKType
function SimpleSDKObject.StartRegister(kind) end

---The guest login.
function SimpleSDKObject.StartTry() end

---Raises "doLogout".
function SimpleSDKObject.DoLogout() end

function SimpleSDKObject:CheckVersion() end

function SimpleSDKObject:SDKLogin() end

function SimpleSDKObject:SDKTry() end

function SimpleSDKObject:SDKRegister() end

---The phone's order for the current order; nothing without one.
---@param payID string
function SimpleSDKObject.StartDoPay(payID) end

function SimpleSDKObject.QrCodeScanCheck() end

function SimpleSDKObject.QrCodePayCheck() end

function SimpleSDKObject:CreateVQOrder() end

function SimpleSDKObject:CreateSDKOrder_Android() end

function SimpleSDKObject:CreateSDKOrder_iOS() end

---Stops polling, then asks for a new login code.
function SimpleSDKObject:QrCodeLogin() end

function SimpleSDKObject:QrCodeLoginCheck() end

---Stops the running poll, leaving the switch as it is.
function SimpleSDKObject.StopQrCodeCheck() end

---Lower-case hexadecimal MD5 of the text's UTF-8 bytes.
---@param text string
---@return string
function SimpleSDKObject.CalcSign(text) end

---Moves to the next configuration domain, round the list.
---@return string
function SimpleSDKObject.GetNextDomain() end

---@return string
function SimpleSDKObject.GetCurDomain() end

---Raises the assistant login result with empty ids.
function SimpleSDKObject.DoAssistantLogin() end

---Raises the privacy page result with empty addresses.
function SimpleSDKObject.ShowPrivacy() end

---Raises "doCheckObb" for 0, 5, ...
function SimpleSDKObject:CheckOBB() end

---The shared vocabulary of bind point names searched on characters' skeletons ("bp_hand_r", "Bip001
---Head"), a data asset kept in the Lua bundles.
---@class SkeletonBindDatabase : DataAsset
---@field current SkeletonBindDatabase? The stored database, read from the bundles again on every call; a new empty one when the bundles have none.
---@field bindNames List<string>
SkeletonBindDatabase = {}

---@param name string
---@return boolean
function SkeletonBindDatabase:Find(name) end

---Appends name unless it is empty or listed already.
---@param name string
function SkeletonBindDatabase:Add(name) end

---Lists the default names, in their order, and nothing else.
function SkeletonBindDatabase:Reset() end

---Resolves bind point names to transforms of one character, placed on its root. Skeleton binds come
---from searching the subtree for the database's names (`Fill`); extra binds are added by code and
---shadow skeleton binds of the same name.
---@class SkeletonBindHelper : Behaviour
---@field bindNames List<string>
---@field binds List<Transform?>
---@field extraBindNames List<string>
---@field extraBinds List<Transform?>
SkeletonBindHelper = {}

---Rebuilds the skeleton binds from the database, then derives the stand-head point from the upper
---lip when the skeleton has none.
function SkeletonBindHelper:Fill() end

---The transform of the name, extra binds first; none when it is not listed (or its list of
---transforms is shorter).
---@param name string
---@return Transform?
function SkeletonBindHelper:FindBind(name) end

---Lists bind under its object's name, unless the name is listed already.
---@param bind Transform?
function SkeletonBindHelper:AddBind(bind) end

---@param bind Transform?
function SkeletonBindHelper:AddExtraBind(bind) end

---The transform paths that stay exposed when a model's hierarchy is optimised.
---@class SkeletonManifest : DataAsset
SkeletonManifest = {}

---@enum SkinQuality
SkinQuality = {
    Auto = 0,
    Bone1 = 1,
    Bone2 = 2,
    Bone4 = 4,
}

---Draws a mesh bent by bones and blend shapes. Each frame it is drawn, the vertices are moved on
---the CPU: blend shapes first, then each vertex by up to four bones' transforms times their bind
---poses.
---@class SkinnedMeshRenderer : Renderer
---@field sharedMesh Mesh?
---@field bones List<Transform?> One per bind pose of the mesh; a missing or destroyed bone leaves its vertices in place.
---@field rootBone Transform?
---@field quality SkinQuality
---@field updateWhenOffscreen boolean
SkinnedMeshRenderer = {}

---0 ..
---@param index integer
---@return number
function SkinnedMeshRenderer:GetBlendShapeWeight(index) end

---@param index integer
---@param weight number
function SkinnedMeshRenderer:SetBlendShapeWeight(index, weight) end

---Writes the bent mesh as it is now into `mesh`.
---@param mesh Mesh?
function SkinnedMeshRenderer:BakeMesh(mesh) end

---Where a player's skip may land.
---@class SkipMarker : Marker
SkipMarker = {}

---Skip markers of a director's timeline.
---@class SkipMarkerExtension
SkipMarkerExtension = {}

---The earliest skip marker strictly after the director's time; 0 unless found.
---@param director PlayableDirector?
---@return boolean
---@return number
function SkipMarkerExtension.QueryNextSkipMarkerTime(director) end

---A value between a minimum and a maximum, shown by a fill rectangle that grows from one end and a
---handle that moves along; a press or a drag in it sets the value under the pointer.
---@class Slider : Selectable, IDragHandler, IInitializePotentialDragHandler
---@field fillRect RectTransform?
---@field handleRect RectTransform?
---@field direction Slider.Direction
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field value number
---@field normalizedValue number The value as a fraction of the range, 0 to 1.
---@field onValueChanged Event<fun(arg1: number)> Raised with the new value whenever it changes.
Slider = {}

---@param value number
function Slider:SetValueWithoutNotify(value) end

---@param eventData PointerEventData?
function Slider:OnPointerDown(eventData) end

---@param eventData PointerEventData?
function Slider:OnDrag(eventData) end

---@param eventData PointerEventData?
function Slider:OnInitializePotentialDrag(eventData) end

---@enum Slider.Direction
Slider.Direction = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---A path of way points, each with a position and a roll, that passes through them with a smooth
---curve whose tangents follow from the neighbouring way points.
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

---Sorts the renderers below it as one: with the group's layer and order, and among themselves by
---their own.
---@class SortingGroup : Behaviour
---@field sortingLayerID integer
---@field sortingLayerName string
---@field sortingOrder integer
SortingGroup = {}

---The sorting layers that order 2D and interface renderers, from the back. "Default" (id 0) always
---exists.
---@class SortingLayer
---@field id integer
---@field name string
---@field value integer
---@field layers List<SortingLayer>
SortingLayer = {}

---Replaces the layers by name, back to front; "Default" is kept where it is or added first.
---@param names List<string>
function SortingLayer.SetLayers(names) end

---0 (Default) for an unknown name.
---@param name string
---@return integer
function SortingLayer.NameToID(name) end

---@param id integer
---@return string
function SortingLayer.IDToName(id) end

---The layer's place from the back; 0 for an unknown id.
---@param id integer
---@return integer
function SortingLayer.GetLayerValueFromID(id) end

---@param name string
---@return integer
function SortingLayer.GetLayerValueFromName(name) end

---@param id integer
---@return boolean
function SortingLayer.IsValid(id) end

---Copies of templates kept for reuse. Spawning hands out a copy that was given back, or makes one;
---despawning gives it back: it is deactivated and goes under the pool's own object (its group) at
---once. Nothing is destroyed and nothing outside the copy's own objects is walked, so a canvas
---rebuild or any other callback may spawn and despawn.
---@class SpawnPool : Component
---@field poolName string The name in `PoolManager`; empty takes the object's name.
---@field dontReparent boolean Copies given back without a parent stay where they are instead of going to the group.
---@field dontDestroyOnLoad boolean The pool's object is kept across scene loads.
---@field prefabPools List<PrefabPool> The templates and their settings, read when the pool wakes; `CreatePrefabPool` adds more.
---@field onSpawned Event<fun(arg1: Transform?)>
---@field onDespawned Event<fun(arg1: Transform?)>
---@field group Transform? The transform that given-back copies go under: the pool's own.
---@field registeredName string The name it is registered under; empty until it wakes.
SpawnPool = {}

---A copy of the template with that name (`KeyError` for none), under `parent` or the group.
---@overload fun(self: SpawnPool, prefabName: string, position: Vector3, rotation: Quaternion, parent?: Transform?): Transform?
---@overload fun(self: SpawnPool, prefab: Object?, parent?: Transform?): Transform?
---@overload fun(self: SpawnPool, prefab: Object?, position: Vector3, rotation: Quaternion, parent?: Transform?): Transform?
---@param prefabName string
---@param parent? Transform?
---@return Transform?
function SpawnPool:Spawn(prefabName, parent) end

---Gives a copy back now, or after `delay` seconds of game time (it stays out meanwhile).
---@param instance Transform?
---@param delay? number
---@param parent? Transform?
function SpawnPool:Despawn(instance, delay, parent) end

function SpawnPool:DespawnAll() end

---@param instance Transform?
---@return boolean
function SpawnPool:IsSpawned(instance) end

---Adds a template and makes its preloaded copies; `InvalidOperationError` for a template that the
---pool already has.
---@param settings PrefabPool
function SpawnPool:CreatePrefabPool(settings) end

---@param prefabName string
---@return boolean
function SpawnPool:HasPrefab(prefabName) end

---Copies handed out, of every template.
---@return List<Transform?>
function SpawnPool:Spawned() end

---@param prefabName string
---@return integer
function SpawnPool:CountSpawned(prefabName) end

---@param prefabName string
---@return integer
function SpawnPool:CountDespawned(prefabName) end

---A sphere. Under a non-uniform scale it stays a sphere, scaled by the largest axis.
---@class SphereCollider : Collider
---@field center Vector3
---@field radius number
SphereCollider = {}

---A region of a texture drawn as a picture: its rectangle in pixels, the pivot it turns and scales
---about, how many pixels make a world unit, and the border that nine-slicing keeps unstretched. A
---sprite packed into an atlas keeps its own rectangle and knows where in the atlas (`textureRect`)
---its trimmed pixels went; the trimmed edges are its padding.
---@class Sprite : Object
---@field texture Texture2D?
---@field rect Rect The sprite's rectangle in pixels, untrimmed.
---@field pivot Vector2 The pivot in pixels from the rectangle's bottom left.
---@field normalizedPivot Vector2
---@field pixelsPerUnit number
---@field border Vector4 Left, bottom, right, top, in pixels.
---@field packed boolean
---@field textureRect Rect Where the pixels are in the texture (trimmed, in an atlas).
---@field textureRectOffset Vector2 Offset of `textureRect`'s content inside `rect`.
---@field padding Vector4 The trimmed space on each side: left, bottom, right, top, in pixels.
---@field outerUV Vector4 The texture coordinates of the rectangle's corners: x min, y min, x max, y max.
---@field innerUV Vector4 The same, inside the border.
---@field bounds Bounds The extent of the drawn quad in the sprite's own units.
---@field vertices List<Vector2> The quad's corners in local units (bottom left, top left, top right, bottom right), and their texture coordinates.
---@field uv List<Vector2>
---@field triangles List<integer>
---@overload fun(): Sprite
Sprite = {}

---@param texture Texture2D?
---@param rect Rect
---@param pivot Vector2
---@param pixelsPerUnit? number
---@param border? Vector4
---@return Sprite?
function Sprite.Create(texture, rect, pivot, pixelsPerUnit, border) end

---Sprites packed into one texture, so that pictures drawn from them share a texture and batch.
---@class SpriteAtlas : Object
---@field texture Texture2D?
---@field spriteCount integer
SpriteAtlas = {}

---@param name string
---@param textures List<Texture2D?>
---@param padding? integer
---@param maxSize? integer
---@return SpriteAtlas?
function SpriteAtlas.Pack(name, textures, padding, maxSize) end

---The sprite of that name; null when there is none.
---@param spriteName string
---@return Sprite?
function SpriteAtlas:GetSprite(spriteName) end

---@return List<Sprite?>
function SpriteAtlas:GetSprites() end

---@param sprite Sprite?
---@return boolean
function SpriteAtlas:CanBindTo(sprite) end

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

---Draws a sprite as a quad in the object's XY plane, tinted, flipped, and for sliced and tiled
---sprites stretched to `size` with the border kept or the picture repeated.
---@class SpriteRenderer : Renderer
---@field sprite Sprite?
---@field color Color
---@field flipX boolean
---@field flipY boolean
---@field drawMode SpriteDrawMode
---@field size Vector2 The drawn size in units for sliced and tiled sprites.
---@field maskInteraction SpriteMaskInteraction
SpriteRenderer = {}

---The sprites a control's image shows in its states; an empty one shows the image's own.
---@class SpriteState
---@field highlightedSprite Sprite?
---@field pressedSprite Sprite?
---@field selectedSprite Sprite?
---@field disabledSprite Sprite?
SpriteState = {}

---The configuration of one stage, a data asset named after its stage key: the objects to build
---under the stage's root (templates or empty objects, at local poses) and typed default values that
---the stage writes into its items' data objects. Designers author one per stage; the stage manager
---reads it from the Lua bundles.
---@class StageConfigData : DataAsset
StageConfigData = {}

---An older way of reaching stage configurations: one data asset that lists them.
---@class StageDatabase : DataAsset
StageDatabase = {}

---Builds stages and hands them to scripts by integer id. A stage is a root object with items under
---it, built from the configuration of a stage key through the scene object manager: each configured
---item is an empty object or a template loaded asynchronously. Scripts put outside objects into a
---stage (added items), keep typed run-time values on it that are written into its items' data
---objects, move, show and hide it, and swap it for another key keeping the added items. A stage
---whose bool "enablePool" is true is kept whole when retired and comes back from `Create` of the
---same key without loading anything.
---@class StageManager : Behaviour
---@field current StageManager? The one instance, made on first use and made afresh once it has been destroyed.
---@field ERROR_ID integer
---@field configPath string
---@field instances List<StageManager.Instance?>
---@field instancesInPool List<StageManager.Instance?>
---@field photos List<StageManager.Photo?>
StageManager = {}

---@param key string
---@param position Vector3
---@param angle Vector3
---@return integer
function StageManager.Create(key, position, angle) end

---@param id integer
---@param newKey string
---@return integer
function StageManager.Change(id, newKey) end

---@param id integer
function StageManager.Delete(id) end

---@param id integer
---@return boolean
function StageManager.IsValid(id) end

---@param id integer
---@param active boolean
function StageManager.SetActive(id, active) end

---@param id integer
---@param position Vector3
---@param angle Vector3
function StageManager.SetPosition(id, position, angle) end

---@param id integer
---@return Vector3
function StageManager.GetPosition(id) end

---@param id integer
---@return Vector3
function StageManager.GetAngle(id) end

---@param id integer
---@return GameObject?
function StageManager.GetGameObject(id) end

---@param id integer
---@param key string
---@return GameObject?
function StageManager.GetKeyGameObject(id, key) end

---@param id integer
---@param key string
---@param active boolean
function StageManager.SetKeyActive(id, key, active) end

---@param id integer
---@param key string
---@param go GameObject?
---@param position Vector3
---@param angle Vector3
---@param scale Vector3
---@param parent string
function StageManager.AddItem(id, key, go, position, angle, scale, parent) end

---@param id integer
---@param key string
function StageManager.RemoveItem(id, key) end

---@param id integer
---@param key string
---@param callback (fun(arg1: integer, arg2: string, arg3: GameObject?))?
function StageManager.SetKeyInstanceCallback(id, key, callback) end

---@param id integer
---@param key string
---@return boolean
function StageManager.GetBool(id, key) end

---@param id integer
---@param key string
---@return integer
function StageManager.GetInt(id, key) end

---@param id integer
---@param key string
---@return number
function StageManager.GetFloat(id, key) end

---@param id integer
---@param key string
---@return string
function StageManager.GetString(id, key) end

---@param id integer
---@param key string
---@param value boolean
function StageManager.SetBool(id, key, value) end

---@param id integer
---@param key string
---@param value integer
function StageManager.SetInt(id, key, value) end

---@param id integer
---@param key string
---@param value number
function StageManager.SetFloat(id, key, value) end

---@param id integer
---@param key string
---@param value string
function StageManager.SetString(id, key, value) end

---@overload fun(): boolean
---@param group string
---@return boolean
function StageManager.HasAnyActive(group) end

---@param group string
---@return boolean
function StageManager.HasAnyActiveExcept(group) end

---@param key string
function StageManager.ClearInPoolByKey(key) end

---@param group string
function StageManager.ClearInPoolByGroup(group) end

---@param id integer
function StageManager.ClearInPoolByID(id) end

function StageManager.ClearInstancesInPool() end

function StageManager.Clear() end

---One stage pass, exactly as the frame runs it.
function StageManager.Simulate() end

---Photographs the stage with its camera item "cam" into a width x height texture published under
---the global texture name; a stage photographed before keeps its photo id.
---@param id integer
---@param texturePropName string
---@param width integer
---@param height integer
---@return integer
function StageManager.TakePhoto(id, texturePropName, width, height) end

---@param photoId integer
function StageManager.RemovePhoto(photoId) end

function StageManager.ClearAllPhotos() end

---@param id integer
function StageManager:DoDelete(id) end

---@param id integer
---@param newKey string
---@return integer
function StageManager:DoChange(id, newKey) end

---@param id integer
---@param active boolean
function StageManager:DoSetActive(id, active) end

---@param key string
function StageManager:DoClearInPoolByKey(key) end

---@param group string
function StageManager:DoClearInPoolByGroup(group) end

---@param id integer
function StageManager:DoClearInPoolByID(id) end

---@param id integer
---@param texturePropName string
---@param width integer
---@param height integer
---@return integer
function StageManager:DoTakePhoto(id, texturePropName, width, height) end

---@param photoId integer
function StageManager:DoRemovePhoto(photoId) end

function StageManager:DoClearAllPhotos() end

---One stage. Pooled through `New` and `Delete`.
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

---Destroys the root with everything under it, deletes the items, empties the values and queues the
---record.
function StageManager.Instance:Delete() end

---Store the value and write it into the data object of every item that has one.
---@param key string
---@param value boolean
function StageManager.Instance:SetBool(key, value) end

---@param key string
---@param value integer
function StageManager.Instance:SetInt(key, value) end

---@param key string
---@param value number
function StageManager.Instance:SetFloat(key, value) end

---@param key string
---@param value string
function StageManager.Instance:SetString(key, value) end

---@param key string
---@return boolean
function StageManager.Instance:GetBool(key) end

---@param key string
---@return integer
function StageManager.Instance:GetInt(key) end

---@param key string
---@return number
function StageManager.Instance:GetFloat(key) end

---@param key string
---@return string
function StageManager.Instance:GetString(key) end

---The configuration's value only: there are no run-time vectors.
---@param key string
---@return Vector4
function StageManager.Instance:GetVector(key) end

function StageManager.Instance:ClearDatas() end

---Writes the configuration's values into go's data object, when it has one.
---@param go GameObject?
function StageManager.Instance:SetData(go) end

---A configured item: always loaded asynchronously.
---@overload fun(self: StageManager.Instance, key: string, path: string, position: Vector3, angle: Vector3, scale: Vector3, asyncLoad: boolean, active: boolean)
---@param item StageConfigData.Item
function StageManager.Instance:CreateItem(item) end

---@param key string
---@param callback (fun(arg1: integer, arg2: string, arg3: GameObject?))?
function StageManager.Instance:SetItemInstanceCallback(key, callback) end

---@param key string
function StageManager.Instance:DeleteItem(key) end

---Places go under the item named parent (or the root) at a local pose.
---@param key string
---@param go GameObject?
---@param position Vector3
---@param angle Vector3
---@param scale Vector3
---@param parent string
function StageManager.Instance:AddItem(key, go, position, angle, scale, parent) end

---Detaches the newest added item of the key to the top of the scene, keeping its world pose.
---@param key string
function StageManager.Instance:RemoveItem(key) end

function StageManager.Instance:ClearAddItems() end

---@param key string
---@return StageManager.InstanceCreateItem?
function StageManager.Instance:GetCreateItem(key) end

---@param key string
---@return StageManager.InstanceAddItem?
function StageManager.Instance:GetAddItem(key) end

---The object of the newest configured item of the key (none while it loads), else of the newest
---added item.
---@param key string
---@return GameObject?
function StageManager.Instance:GetItemGameObject(key) end

---Takes loaded items and reads back the added items' local poses.
function StageManager.Instance:Update() end

---An outside object put into a stage. Pooled; `Delete` leaves the object where it is.
---@class StageManager.InstanceAddItem : Object
---@field active boolean
---@field key string
---@field position Vector3 Local, as last seen by the stage pass.
---@field angle Vector3
---@field scale Vector3
---@field parent string The key of the stage item it hangs under; empty: the root.
---@field gameObject GameObject?
StageManager.InstanceAddItem = {}

---@return StageManager.InstanceAddItem?
function StageManager.InstanceAddItem.New() end

function StageManager.InstanceAddItem:Delete() end

---One configured item of a stage. Pooled: `Delete` destroys its object or cancels its load.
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

---Takes the object once its load has made it, gives it the stage's configured values and calls the
---callback once.
---@param stage StageManager.Instance?
function StageManager.InstanceCreateItem:Update(stage) end

---One still image of a stage, taken with its camera item "cam". Pooled; `Delete` only queues the
---record.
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

---Renders the camera once into a new temporary texture and publishes it.
function StageManager.Photo:Create() end

---Unpublishes the texture (unless another took the name meanwhile) and gives it back.
function StageManager.Photo:Release() end

---A desktop source that simulates mouse buttons; nothing selects it.
---@class StandaloneInput : VirtualInput
StandaloneInput = {}

---@enum StandaloneInput.MouseType
StandaloneInput.MouseType = {
    Left_Click = 0,
    Right_Click = 1,
}

---Pointer events from touches, and from the mouse: as a touch when the mouse acts as one, else by
---its buttons; hovering and the wheel in either case. The selection hears moves from the named axes
---(held down, a move repeats after `repeatDelay`, then `inputActionsPerSecond` times a second) and
---submit and cancel from the named buttons.
---@class StandaloneInputModule : BaseInputModule
---@field doubleClickTime number Seconds within which a second press on the same object counts as a double click.
---@field horizontalAxis string
---@field verticalAxis string
---@field submitButton string
---@field cancelButton string
---@field inputActionsPerSecond number
---@field repeatDelay number
StandaloneInputModule = {}

---The data of a pointer, made on first use; null when that pointer is unknown.
---@param pointerId integer
---@return PointerEventData?
function StandaloneInputModule:GetPointerData(pointerId) end

---Sends this frame's move to the selected object; whether a handler used it.
---@return boolean
function StandaloneInputModule:SendMoveEventToSelectedObject() end

---Sends submit and cancel to the selected object when their buttons went down; whether a handler
---used them.
---@return boolean
function StandaloneInputModule:SendSubmitEventToSelectedObject() end

---The standalone SDK's panels, as far as event plumbing goes: it listens to the bridge, sends the
---panels' events the way scripts do, and puts up the login panel.
---@class StandaloneSDKManager : Component
---@field instance StandaloneSDKManager? The live instance, one found among the scene objects, or a new one under the persistent root.
---@field LoginPanel GameObject?
---@field PayPanel GameObject?
StandaloneSDKManager = {}

---Subscribes to the bridge's messages once.
function StandaloneSDKManager:Initialized() end

---@param eventName string
---@param data string
function StandaloneSDKManager:SendSDKProxyEvent(eventName, data) end

---@param url string
function StandaloneSDKManager:OpenBrowser(url) end

---@param arg1 string
function StandaloneSDKManager:ShowErrorMsg(arg1) end

---@return boolean
function StandaloneSDKManager:IsQRCodeLogin() end

---Puts up the login panel of the kind, made from its built-in template on first use.
function StandaloneSDKManager:ShowLoginPanel() end

---Stops QR polling and the panel's requests, and destroys the login panel.
function StandaloneSDKManager:ReleaseLoginPanel() end

---Shows a text on the passport login panel; nothing for the QR login panel.
---@param text string
function StandaloneSDKManager:UpdateLoginMsg(text) end

---Puts up the pay panel of the phone, for the QR kind only.
function StandaloneSDKManager:ShowPayPanel() end

---Stops polling and the pay requests, and destroys the pay panel.
function StandaloneSDKManager:ReleasePayPanel() end

function StandaloneSDKManager:ShowPrivacyPage() end

---A new code for the open QR login panel, or else for the pay panel.
---@param code string
function StandaloneSDKManager:UpdateQrCode(code) end

function StandaloneSDKManager:UpdateQrCodeTimeOut() end

function StandaloneSDKManager:OnPaySucess() end

function StandaloneSDKManager:OnPayFailed() end

function StandaloneSDKManager:OnScanSucess() end

---The very start of the application's life: the hook that the engine runs before the first scene
---loads, and the in-process restart of the whole game. Once the hook has run, the crash reporter is
---on, the SDK bridge exists, the product's configuration and its locale are loaded, a pending
---repair is done and the configuration manager has its object and storage paths.
---@class Startup : Component
Startup = {}

---Restarts the game in-process: scene 1, the kept managers torn down, the hook again and scene 0.
function Startup.Restart() end

---Start-up steps, each sent at most once per application version.
---@class StartupCollection : BaseCollection
StartupCollection = {}

---@param eventId integer
function StartupCollection:Report(eventId) end

---The ids of the start-up steps, which the start-up collection sends once per application version.
---Ids from `game_defined_step_min` upward are the game scripts' own.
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

---Stands in the first scene: puts up the login background, then the start-up template of the
---current locale. The background is kept across scene loads, and a later start (after an in-process
---restart) replaces the one of the start before.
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

---Keeps exactly one state timeline playing, chosen by a text of the data.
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

---@param value string
---@param director PlayableDirector?
function StateControlTimelineBehaviour:AddDirector(value, director) end

---@param value string
---@return PlayableDirector?
function StateControlTimelineBehaviour:GetDirector(value) end

---@return string
function StateControlTimelineBehaviour:QueryState() end

---@return boolean
function StateControlTimelineBehaviour:QueryDirectStop() end

---@param value string
function StateControlTimelineBehaviour:SetCurrent(value) end

---@param director PlayableDirector?
function StateControlTimelineBehaviour:Play(director) end

---@param direct boolean
function StateControlTimelineBehaviour:Stop(direct) end

---@class StateControlTimelineTrack : TrackAsset
StateControlTimelineTrack = {}

---Shared stencil variants of interface materials: one per material and stencil setting, counted by
---their users.
---@class StencilMaterial
StencilMaterial = {}

---@param baseMaterial Material?
---@param stencilID integer
---@param operation StencilOp
---@param compareFunction CompareFunction
---@param colorWriteMask ColorWriteMask
---@param readMask? integer
---@param writeMask? integer
---@return Material?
function StencilMaterial.Add(baseMaterial, stencilID, operation, compareFunction, colorWriteMask, readMask, writeMask) end

---@param customMaterial Material?
function StencilMaterial.Remove(customMaterial) end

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

---The stencil part of a render state.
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

---A renderer's stencil override as designers set it: whether it is on, the reference, and the
---compare function and operations.
---@class StencilStateData
---@field overrideStencilState boolean
---@field stencilReference integer
---@field stencilCompareFunction CompareFunction
---@field passOperation StencilOp
---@field failOperation StencilOp
---@field zFailOperation StencilOp
---@overload fun(): StencilStateData
StencilStateData = {}

---Where a stored call's argument comes from. The values are those of stored files.
---@enum StoredArgumentMode
StoredArgumentMode = {
    ---The member takes no argument.
    None = 0,
    ---`boolArgument`, and so on for the fixed kinds.
    Bool = 1,
    Int = 2,
    Float = 3,
    String = 4,
    Object = 5,
    ---The argument given to `Invoke`.
    Passed = 6,
}

---One call of a `StoredEvent`: a member of a target object, named, with its argument.
---@class StoredCall
---@field target Object?
---@field method string A described method that takes nothing or one argument, or a writable field or property.
---@field mode StoredArgumentMode
---@field boolArgument boolean
---@field intArgument integer
---@field floatArgument number
---@field stringArgument string
---@field objectArgument Object?
---@overload fun(): StoredCall
StoredCall = {}

---An event whose calls are data: set in a template by a designer, loaded from JSON, and re-aimed at
---the copies when the template is instantiated. Each call reaches its target's member by name
---through the registry.
---@class StoredEvent
---@field calls List<StoredCall>
---@overload fun(): StoredEvent
StoredEvent = {}

---@overload fun(self: StoredEvent, argument: boolean)
---@overload fun(self: StoredEvent, argument: integer)
---@overload fun(self: StoredEvent, argument: number)
---@overload fun(self: StoredEvent, argument: string)
---@overload fun(self: StoredEvent, argument: Object?)
function StoredEvent:Invoke() end

---Base64 of texts in four encodings and the keyed descrambler of byte blocks that the scripts
---receive. The platform's default encoding is UTF-8, so `StrToBase64` and `Base64ToStr2` are each
---other's inverse. Decoded text is always valid UTF-8: broken sequences become U+FFFD.
---@class StringExt
StringExt = {}

---@param str string
---@return string
function StringExt.StrToBase64(str) end

---The readers raise `FormatError` for text that is not Base64.
---@param str string
---@return string
function StringExt.Base64ToStr(str) end

---@param str string
---@return string
function StringExt.Base64ToStr2(str) end

---The decoded bytes read as UTF-16 little-endian.
---@param str string
---@return string
function StringExt.Base64ToStr3(str) end

---The decoded bytes read as ASCII: bytes above 127 become "?".
---@param str string
---@return string
function StringExt.Base64ToStr4(str) end

---XORs `data` with `key`, whose index shifts by one for each of the equal blocks that the data is
---cut into, and reads the result as UTF-8 with one NUL after it.
---@param data string
---@param key string
---@return string
function StringExt.StringDecode(data, key) end

---The interface texts of the current locale: parallel key and value lists delivered in the content,
---looked up through a map. Lookups first pass the key through the map of Chinese source texts, as
---they were typed into templates, to their keys, so that a template may carry either and still show
---the localized text. A key without text shows the key.
---@class Strings : DataAsset
---@field Keys List<string>
---@field Values List<string>
---@field Instance Strings? The loaded table; null, with an error in the log, before the first load has completed.
---@overload fun(): Strings
Strings = {}

---Loads the table once per run and calls back; later calls rebuild the map and call back at once;
---calls made while the load runs are called back when it completes.
---@param callback (fun())?
function Strings.Reload(callback) end

---@param key string
---@return string
function Strings:Get(key) end

---@param key string
---@return string
function Strings:ConvertCNKey(key) end

---@param keys List<string>
---@param values List<string>
function Strings:UpdateData(keys, values) end

function Strings:SortingData() end

---A range of a mesh's indices drawn with one material.
---@class SubMeshDescriptor
---@field indexStart integer
---@field indexCount integer
---@field topology MeshTopology
---@field baseVertex integer Added to every index of the range.
---@field bounds Bounds
SubMeshDescriptor = {}

---@class SyncTransformPlayableAsset : PlayableAsset
---@field sourceRef ExposedReference
---@field sourceRuntimeKey string
---@field posOffset Vector3
---@field angleOffset Vector3
---@overload fun(): SyncTransformPlayableAsset
SyncTransformPlayableAsset = {}

---Keeps the bound transform at a pose relative to a source transform.
---@class SyncTransformPlayableBehaviour : PlayableBehaviour
---@field source Transform?
---@field posOffset Vector3
---@field angleOffset Vector3
SyncTransformPlayableBehaviour = {}

---The system modal dialog: a text and up to two buttons, which `AppConfigManager::ShowModal` puts
---up for every start-up failure and every other system message. It sits on the dialog's template;
---the texts are components with a script-visible `text`, and the template's buttons call
---`OnLeftClick` and `OnRightClick`.
---@class SysModalLogic : Component
---@field contentTxt Component?
---@field leftTxt Component?
---@field rightTxt Component?
---@field leftBtn Component?
---@field rightBtn Component?
SysModalLogic = {}

---Writes the texts into the text components that there are, keeps the callback (false for the left
---button, true for the right one), and shows the left button only with `showCancel`.
---@param content string
---@param leftStr string
---@param rightStr string
---@param clickCallback (fun(arg1: boolean))?
---@param showCancel boolean
function SysModalLogic:SetData(content, leftStr, rightStr, clickCallback, showCancel) end

---A click closes the dialog, then runs the callback.
function SysModalLogic:OnLeftClick() end

function SysModalLogic:OnRightClick() end

---The device: memory, processor, model, name, a unique identifier, the operating system and the
---graphics device. Read from the system on first use; settable, for the native layer of a phone and
---for tests.
---@class SystemInfo
---@field systemMemorySize integer
---@field processorCount integer
---@field processorType string
---@field processorFrequency integer
---@field deviceModel string
---@field deviceName string
---@field userName string
---@field deviceUniqueIdentifier string
---@field operatingSystem string
---@field operatingSystemFamily OperatingSystemFamily
---@field deviceType DeviceType
---@field graphicsDeviceName string
---@field graphicsDeviceVendor string
---@field graphicsDeviceVersion string
---@field graphicsMemorySize integer
---@field supportedRenderTargetCount integer
---@field supportsInstancing boolean
SystemInfo = {}

---Where a target group puts itself among its members.
---@enum TargetGroupPositionMode
TargetGroupPositionMode = {
    ---The centre of the box around the members and their radii.
    GroupCenter = 0,
    ---The members' positions averaged by weight.
    GroupAverage = 1,
}

---How a target group turns.
---@enum TargetGroupRotationMode
TargetGroupRotationMode = {
    ---As scripts and content set it.
    Manual = 0,
    ---The members' rotations averaged by weight.
    GroupAverage = 1,
}

---A text drawn on a canvas: laid out by the text generator in its rectangle, one quad for every
---UTF-16 unit of its markup, with the font's glyph atlas as its texture. It is a layout element
---whose preferred size is the text's.
---@class Text : MaskableGraphic, ILayoutElement
---@field font Font? The font; the default one until a font is given.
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
---@field cachedTextGenerator TextGenerator? The generator of the drawn layout, and the one that measures for layout.
---@field cachedTextGeneratorForLayout TextGenerator?
---@field pixelsPerUnit number Pixels per canvas unit: the canvas's scale factor.
Text = {}

---@param extents Vector2
---@return TextGenerationSettings
function Text:GetGenerationSettings(extents) end

---@param anchor TextAnchor
---@return Vector2
function Text.GetTextAnchorPivot(anchor) end

---The font's atlas changed: the quads are made again (at once, inside a rebuild).
function Text:FontTextureChanged() end

---Where content sits in its box, text or a layout's children: three rows of three.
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

---Text from a bundle or a resource file: Lua sources, tables, JSON for scripts. Its bytes are read
---in place from the bundle's mapping, which it keeps alive, so that a script compiles without a
---copy.
---@class TextAsset : Object
---@field text string The text without a leading byte-order mark, with ill-formed UTF-8 replaced.
---@field bytes string A copy of the bytes, as scripts see them.
---@field dataSize integer
---@overload fun(text: string): TextAsset
TextAsset = {}

---Spells a chapter number and title into rows of character slots, one character each, then places
---the icon below the number row.
---@class TextChapterAnim : Behaviour
TextChapterAnim = {}

---@param chapterID string
---@param chapterName string
function TextChapterAnim:SetChapterContent(chapterID, chapterName) end

---What a scan searches and how its screenshot counts.
---@class TextCollectContext : Object
---@field collectEntries List<GameObject?>
---@field modulePath string
---@field screenshotType ScreenshotType
---@overload fun(): TextCollectContext
TextCollectContext = {}

---Finds the visible Chinese texts of a scan, takes the module's screenshot and stores both.
---@class TextCollectService : Object, IService
---@overload fun(): TextCollectService
TextCollectService = {}

---A text seen on a screenshot.
---@class TextDataItem : DataItemBase
---@field textContentUncleaned string As displayed.
---@field textContent string Without markup and line breaks.
---@field transformPath string
---@field modulePath string
---@field textKey string The string table's key; empty when none.
---@field textPosition Vector2
---@field textSize Vector2
---@field previewImage string The name of the screenshot that shows it.
---@field searchKeywords List<string>
---@field uiRectWorld Rect In world interface coordinates; not stored.
---@field textTemplate string Base64 of `<String Name="key" Value="text"/>` with the string table's text for the key; empty without a key.
---@overload fun(): TextDataItem
TextDataItem = {}

---@class TextDataTable : CacheDataTable
---@overload fun(): TextDataTable
TextDataTable = {}

---@class TextDataTableRow : CacheDataRow
---@field textContent string?
---@field transformPath string?
---@field modulePath string?
---@field textKey string?
---@field textPosition string?
---@field textSize string?
---@field previewImage string?
---@field searchKeywords string?
TextDataTableRow = {}

---What a text is laid out with. Sizes and extents are in layout units; `scaleFactor` turns them
---into the pixels that glyphs are drawn at and that the generator's results are given in.
---@class TextGenerationSettings
---@field font Font?
---@field color Color
---@field fontSize integer 0: the font's own size.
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
---@field generationExtents Vector2 The box's size; 0 along an axis whose overflow is allowed means unbounded.
---@field pivot Vector2 The point of the box at the origin: (0, 0) its bottom left, (1, 1) its top right.
---@overload fun(): TextGenerationSettings
TextGenerationSettings = {}

---Lays text out: line breaks by Unicode's rules, alignment, truncation, best fit and rich tags.
---Every UTF-16 unit of the markup, tags included, gives one character and (up to the visible count)
---one quad of four vertices, top left, top right, bottom right, bottom left; a unit that draws
---nothing has an empty quad. Positions are in pixels from the pivot. Laying out the same text with
---the same settings again does no work, and a changed text reuses every buffer.
---@class TextGenerator : Object
---@field verts List<UIVertex>
---@field characters List<UICharInfo>
---@field lines List<UILineInfo>
---@field vertexCount integer
---@field characterCount integer UTF-16 units of the markup.
---@field characterCountVisible integer Units up to the end of the last line that fits.
---@field lineCount integer
---@field fontSizeUsedForBestFit integer
---@field rectExtents Rect The box of the drawn glyphs, in pixels.
---@overload fun(): TextGenerator
---@overload fun(capacity: integer): TextGenerator
TextGenerator = {}

---@param generator TextGenerator?
---@param text string
---@param settings TextGenerationSettings
---@return boolean
function TextGenerator.Populate(generator, text, settings) end

---The width of the text laid out without a width limit, in pixels.
---@param text string
---@param settings TextGenerationSettings
---@return number
function TextGenerator:GetPreferredWidth(text, settings) end

---The height of the text laid out at the settings' width without a height limit, in pixels.
---@param text string
---@param settings TextGenerationSettings
---@return number
function TextGenerator:GetPreferredHeight(text, settings) end

---Forgets the last layout, so that the next `Populate` lays out anew.
function TextGenerator:Invalidate() end

---@param text string
---@param settings TextGenerationSettings
---@return boolean
function TextGenerator:Populate(text, settings) end

---The base of every texture: its size, how it is sampled, and its GPU copy. The GPU copy is made on
---first use in a draw, so textures can be made and filled without a drawing context.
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
---@field updateCount integer Counts changes of the contents: each upload or render into it.
Texture = {}

function Texture:IncrementUpdateCount() end

---A 2D picture. It keeps a CPU copy of its texels, which `GetPixels` reads and `SetPixels` writes;
---`Apply` sends the copy to the GPU (at once when there is a context, else at first use). Colour
---textures are sRGB-encoded unless made linear.
---@class Texture2D : Texture
---@field format TextureFormat
---@field isLinear boolean
---@field whiteTexture Texture2D?
---@field blackTexture Texture2D?
---@field grayTexture Texture2D?
---@field redTexture Texture2D?
---@field normalTexture Texture2D? A flat normal map: (0.5, 0.5, 1) in linear values.
---@overload fun(width: integer, height: integer, format?: TextureFormat, mipChain?: boolean, linear?: boolean): Texture2D
Texture2D = {}

---Texel (x, y) of a mip level; coordinates outside follow the wrap mode.
---@param x integer
---@param y integer
---@param mipLevel? integer
---@return Color
function Texture2D:GetPixel(x, y, mipLevel) end

---Bilinear sample at normalised coordinates.
---@param u number
---@param v number
---@param mipLevel? integer
---@return Color
function Texture2D:GetPixelBilinear(u, v, mipLevel) end

---@param mipLevel? integer
---@return List<Color>
function Texture2D:GetPixels(mipLevel) end

---@param mipLevel? integer
---@return List<userdata>
function Texture2D:GetPixels32(mipLevel) end

---@param x integer
---@param y integer
---@param color Color
function Texture2D:SetPixel(x, y, color) end

---@param t Texture2D?
---@param colors List<Color>
function Texture2D.SetPixels(t, colors) end

---@param t Texture2D?
---@param colors List<userdata>
function Texture2D.SetPixels32(t, colors) end

---Sends the CPU copy to the GPU.
---@param updateMipmaps? boolean
---@param makeNoLongerReadable? boolean
function Texture2D:Apply(updateMipmaps, makeNoLongerReadable) end

---@param t Texture2D?
---@param w integer
---@param h integer
---@return boolean
function Texture2D.Reinitialize(t, w, h) end

---Copies a rectangle of the active render target (or the screen) into the CPU copy at (destX,
---destY).
---@param source Rect
---@param destX integer
---@param destY integer
---@param recalculateMipMaps? boolean
function Texture2D:ReadPixels(source, destX, destY, recalculateMipMaps) end

---Replaces the texture with a PNG, JPEG or TGA picture: RGBA32 (RGB24 for a picture without alpha),
---applied.
---@param bytes string
---@param markNonReadable? boolean
---@return boolean
function Texture2D:LoadImage(bytes, markNonReadable) end

---@return string
function Texture2D:EncodeToPNG() end

---@param quality? integer
---@return string
function Texture2D:EncodeToJPG(quality) end

---@return string
function Texture2D:EncodeToTGA() end

---@return string
function Texture2D:GetRawTextureData() end

---`ArgumentError` unless the size matches the texture's level 0.
---@param data string
function Texture2D:LoadRawTextureData(data) end

---@param colors List<Color>
function Texture2D:SetPixels(colors) end

---@param colors List<userdata>
function Texture2D:SetPixels32(colors) end

---@param w integer
---@param h integer
---@return boolean
function Texture2D:Reinitialize(w, h) end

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

---How a texture's texels are stored. The values are fixed: stored assets use them.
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

---Named sub-rectangles of textures in UV units, grouped by an id, for atlas-like pictures shown
---through raw images. One database is current for the whole process: the last one enabled or loaded
---through `Initialize`.
---@class TextureUVRectDatabase : DataAsset
---@field groups List<TextureUVRectDatabase.Group>
TextureUVRectDatabase = {}

---Sets the rect of (id, key) in `groups`, adding the group or the item when missing.
---@param id string
---@param key string
---@param rect Rect
function TextureUVRectDatabase:UpdateData(id, key, rect) end

---The current database's rect of (id, key), or `kDefaultUVRect`.
---@param id string
---@param key string
---@return Rect
function TextureUVRectDatabase.GetUVRect(id, key) end

---`Initialize` started on its own, for scripts to wait on.
---@param fileName string
---@return RoutineHandle
function TextureUVRectDatabase.Initialize(fileName) end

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

---A named point that scripts and time-control clips jump to.
---@class TimeMarker : Marker
---@field id string
TimeMarker = {}

---Time markers of a director's timeline: its own markers first, then its output tracks'.
---@class TimeMarkerExtension
TimeMarkerExtension = {}

---The first time marker with exactly this id; `time` is 0 unless found.
---@param director PlayableDirector?
---@param id string
---@return boolean
---@return number
function TimeMarkerExtension.QueryTimeMarkTime(director, id) end

---Seconds and frames, converted as timelines convert them.
---@class TimeUtility
TimeUtility = {}

---@param time number
---@param frameRate number
---@return integer
function TimeUtility.ToFrames(time, frameRate) end

---@param frames integer
---@param frameRate number
---@return number
function TimeUtility.FromFrames(frames, frameRate) end

---A timeline: ordered tracks, each of which may hold child tracks, and markers of its own. A loaded
---timeline is shared by every director that plays it, and changes made to it at run time (a clip
---moved by a binding pass) stay for the next play.
---@class TimelineAsset : PlayableAsset
---@field durationMode TimelineDurationMode
---@field fixedDuration number
---@field rootTrackCount integer
---@field outputTrackCount integer
---@overload fun(): TimelineAsset
TimelineAsset = {}

---@param index integer
---@return TrackAsset?
function TimelineAsset:GetRootTrack(index) end

---@return List<TrackAsset?>
function TimelineAsset:GetRootTracks() end

---@return List<TrackAsset?>
function TimelineAsset:GetOutputTracks() end

---@param index integer
---@return TrackAsset?
function TimelineAsset:GetOutputTrack(index) end

---A new track of a described `TrackAsset` class, last among the roots or among `parent`'s children.
---@param type table
---@param parent TrackAsset?
---@param trackName string
---@return TrackAsset?
function TimelineAsset:CreateTrack(type, parent, trackName) end

---Removes a track (with its children) from wherever it is in this timeline.
---@param track TrackAsset?
---@return boolean
function TimelineAsset:DeleteTrack(track) end

---@return List<Marker?>
function TimelineAsset:GetMarkers() end

---@param type table
---@param time number
---@return Marker?
function TimelineAsset:CreateMarker(type, time) end

---@param marker Marker?
---@return boolean
function TimelineAsset:DeleteMarker(marker) end

---One clip on a track: a span of timeline time that plays its asset. Its timing may be written at
---run time (by a binding pass, by a script) and the timeline's duration follows; a clip of a loaded
---timeline is shared by every director that plays it.
---@class TimelineClip : Object
---@field displayName string
---@field asset PlayableAsset? What the clip plays; a clip without one contributes nothing.
---@field start number
---@field duration number
---@field clipIn number Where in its asset the clip begins, in the asset's seconds.
---@field timeScale number How fast the asset plays: local seconds per timeline second.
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

---The clip's local time at a timeline time.
---@param time number
---@return number
function TimelineClip:ToLocalTime(time) end

---@return TrackAsset?
function TimelineClip:GetParentTrack() end

---How long a timeline is: up to its last clip or marker, or a length of its own.
---@enum TimelineDurationMode
TimelineDurationMode = {
    BasedOnClips = 0,
    FixedLength = 1,
}

---Helpers for track code.
---@class TimelineExtension
TimelineExtension = {}

---The track's clips by start time.
---@param track TrackAsset?
---@return List<TimelineClip?>
function TimelineExtension.GetSortedClips(track) end

---Each overlap of neighbouring clips becomes the earlier one's blend-out and the later one's
---blend-in.
---@param track TrackAsset?
function TimelineExtension.RefreshBlendDuration(track) end

---The clips that overlap [timeStart, timeEnd).
---@param track TrackAsset?
---@param timeStart number
---@param timeEnd number
---@return integer
function TimelineExtension.GetBlendClipCount(track, timeStart, timeEnd) end

---Does nothing.
---@param director PlayableDirector?
---@param object Object?
---@param key string
---@param value Object?
function TimelineExtension.SetReferenceValue(director, object, key, value) end

---Timelines' conversion between seconds and frames. A time belongs to the frame that starts at or
---before it, allowing for the rounding of times written as decimals (0.1 s at 30 frames per second
---is frame 3). A frame rate that is not positive is an `ArgumentError`.
---@class TimelineFrames
TimelineFrames = {}

---@param time number
---@param frameRate number
---@return integer
function TimelineFrames.ToFrames(time, frameRate) end

---@param frames integer
---@param frameRate number
---@return number
function TimelineFrames.FromFrames(frames, frameRate) end

---The root of a timeline's graph. Input i is the mixer of output track i; it passes each output
---straight to its track's mixer, and its time, which the director sets, goes to every mixer: a
---mixer's time is timeline time.
---@class TimelinePlayable : PlayableBehaviour
---@field timeline TimelineAsset?
TimelinePlayable = {}

---The clip's playable in this graph, or the null playable.
---@param clip TimelineClip?
---@return Playable
function TimelinePlayable:GetClipPlayable(clip) end

---Counts time into a float key of its provider's data while it plays.
---@class TimerBindableFloatBehaviour : Behaviour
---@field dataProvider GameObject?
---@field key string
---@field speed number
TimerBindableFloatBehaviour = {}

function TimerBindableFloatBehaviour:Pause() end

function TimerBindableFloatBehaviour:Resume() end

---Writes the present time now.
function TimerBindableFloatBehaviour:Bind() end

---An on/off control. A click with the primary button, or a submit while selected, flips it when it
---is active and interactable; its check mark graphic shows the on state. In a group, switching it
---on switches the others off.
---@class Toggle : Selectable, IPointerClickHandler, ISubmitHandler
---@field isOn boolean
---@field group ToggleGroup?
---@field graphic Graphic? The check mark: shown when on.
---@field toggleTransition Toggle.ToggleTransition
---@field onValueChanged Event<fun(arg1: boolean)> Raised with the new state whenever it changes.
Toggle = {}

---@param value boolean
function Toggle:SetIsOnWithoutNotify(value) end

---@param eventData PointerEventData?
function Toggle:OnPointerClick(eventData) end

---@param eventData BaseEventData?
function Toggle:OnSubmit(eventData) end

---@enum Toggle.ToggleTransition
Toggle.ToggleTransition = {
    None = 0,
    Fade = 1,
}

---Keeps at most one of its toggles on; with `allowSwitchOff` off, one of them is always on.
---@class ToggleGroup : UIBehaviour
---@field allowSwitchOff boolean
ToggleGroup = {}

---Switches every other toggle of the group off; `toggle` must be one of them.
---@param toggle Toggle?
---@param sendCallback? boolean
function ToggleGroup:NotifyToggleOn(toggle, sendCallback) end

---@param toggle Toggle?
function ToggleGroup:RegisterToggle(toggle) end

---@param toggle Toggle?
function ToggleGroup:UnregisterToggle(toggle) end

---Switches one toggle on when none is and switching off is not allowed.
function ToggleGroup:EnsureValidState() end

---@return boolean
function ToggleGroup:AnyTogglesOn() end

---The toggles that are on, in the order they joined.
---@return List<Toggle?>
function ToggleGroup:ActiveToggles() end

---@return Toggle?
function ToggleGroup:GetFirstActiveToggle() end

---@param sendCallback? boolean
function ToggleGroup:SetAllTogglesOff(sendCallback) end

---One finger on the screen during one frame. Positions are in pixels from the bottom left.
---@class Touch
---@field fingerId integer
---@field position Vector2
---@field rawPosition Vector2 Where the finger first came down.
---@field deltaPosition Vector2 How far it moved since the last frame.
---@field deltaTime number Seconds since the finger last changed.
---@field tapCount integer 1 for a single tap, 2 for a double tap and so on: taps close together in time and place.
---@field phase TouchPhase
---@field type TouchType
---@field pressure number
---@field maximumPossiblePressure number
---@field radius number
---@overload fun(): Touch
Touch = {}

---Fingers that belong together (one interface object, or the scene) with their parsed state.
---@class TouchGesture : Object
---@field validTouchCount integer
---@field gestureType TouchGestureType
---@field deltaPinchDistance number
---@field pinchDistance number
---@field gameObject GameObject?
---@field gestureTypeLast TouchGestureType The last state other than `None` and `On_KeepLast`.
---@field isUIGesture boolean
---@field gestureid integer
---@overload fun(): TouchGesture
TouchGesture = {}

function TouchGesture:Initialize() end

function TouchGesture:Deinitialize() end

---The finger of that id; when none has it, the first finger (callers that ask for finger 0 rely on
---getting the gesture's finger whatever its id).
---@param fingerId integer
---@return BaseFinger?
function TouchGesture:FindTouchFingerByFingerID(fingerId) end

---@param finger BaseFinger?
function TouchGesture:AddTouchFinger(finger) end

---@param index integer
---@return BaseFinger?
function TouchGesture:GetTouchFingerByIndex(index) end

---The start-of-frame clean-up: drops released and unreported fingers, keeps the last state.
function TouchGesture:ResetStatue() end

---The state of a gesture in one frame.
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
    ---Names a cut-off when the service is disabled; the parser never produces it.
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

---A row of a timeline: clips, markers and child tracks. A track with an output gets a mixer in the
---director's graph, its clips' playables as the mixer's inputs (input i is clip i), and an output
---bound to the director's binding for the track.
---@class TrackAsset : PlayableAsset
---@field muted boolean
---@field hasClips boolean
---@field parentTrack TrackAsset?
---@field timelineAsset TimelineAsset?
---@field end number The end of the last clip or marker, in timeline seconds.
---@field outputTargetType table The class of object that the track drives; null for any.
TrackAsset = {}

---@return List<TimelineClip?>
function TrackAsset:GetClips() end

---A new clip of `asset` (which may be null) at `start` for `duration` seconds, last in the track's
---order.
---@param asset PlayableAsset?
---@param start number
---@param duration number
---@return TimelineClip?
function TrackAsset:CreateClip(asset, start, duration) end

---False when the clip is not on this track.
---@param clip TimelineClip?
---@return boolean
function TrackAsset:DeleteClip(clip) end

---@return List<Marker?>
function TrackAsset:GetMarkers() end

---A new marker of a described `Marker` class at `time`.
---@param type table
---@param time number
---@return Marker?
function TrackAsset:CreateMarker(type, time) end

---@param marker Marker?
---@return boolean
function TrackAsset:DeleteMarker(marker) end

---@return List<TrackAsset?>
function TrackAsset:GetChildTracks() end

---The object bound to one of an asset's outputs (a track), as a director stores it.
---@class TrackBinding
---@field key Object?
---@field value Object?
TrackBinding = {}

---Leaves a ribbon behind its object: the object's world position, sampled once a frame after the
---late updates, kept for `time` seconds. A `time` of the largest float or infinity keeps every
---point; 0 or less draws nothing.
---@class TrailRenderer : Renderer
---@field time number
---@field minVertexDistance number
---@field widthCurve AnimationCurve Width along the trail, 0 at the object and 1 at its oldest point, times the multiplier.
---@field widthMultiplier number
---@field colorGradient Gradient
---@field alignment LineAlignment
---@field textureMode LineTextureMode
---@field emitting boolean Whether new points are added; old ones go on fading either way.
---@field positionCount integer
TrailRenderer = {}

---Drops every point.
function TrailRenderer:Clear() end

---Point `index`, the oldest first; `IndexError` outside 0 to `positionCount` - 1.
---@param index integer
---@return Vector3
function TrailRenderer:GetPosition(index) end

---Switches its object's trail renderer on after a delay and off after a duration.
---@class TrailRendererEx : Behaviour
---@field duration number
---@field delayTime number
TrailRendererEx = {}

---Follows a target's position, rotation and scale each frame, with optional offsets. The per-axis
---switches are kept for content; every axis follows.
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

---Curves of one interface move over normalised time 0 to 1: position, scale and rotation offsets on
---two axes and an absolute alpha, played in `totleTime` seconds. Stored assets use the spelling
---`totleTime`.
---@class TransCurveAsset : DataAsset
---@field curvePositionX AnimationCurve
---@field curvePositionY AnimationCurve
---@field curveScaleX AnimationCurve
---@field curveScaleY AnimationCurve
---@field curveRotationX AnimationCurve
---@field curveRotationY AnimationCurve
---@field curveAlpha AnimationCurve
---@field totleTime number
---@overload fun(): TransCurveAsset
TransCurveAsset = {}

---An asset and the seconds to play it over.
---@class TransCurveInfo
---@field asset UITransCurveAsset?
---@field time number
---@overload fun(): TransCurveInfo
TransCurveInfo = {}

---@class TransferPlayableAsset : PlayableAsset
---@field pointRef ExposedReference
---@field pointRuntimeKey string
---@overload fun(): TransferPlayableAsset
TransferPlayableAsset = {}

---Puts the bound transform at a point once, on the clip's first frame.
---@class TransferPlayableBehaviour : PlayableBehaviour
---@field point Transform?
TransferPlayableBehaviour = {}

---Position, rotation and scale of a scene object, and its place in the hierarchy. World values are
---computed lazily from the local pose and cached until the pose of this transform or of one of its
---parents changes.
---@class Transform : Component
---@field parent Transform?
---@field root Transform?
---@field childCount integer
---@field localPosition Vector3
---@field localRotation Quaternion
---@field localScale Vector3
---@field localEulerAngles Vector3 The Euler angles last set, when the rotation has not changed since; otherwise derived from the rotation.
---@field position Vector3
---@field rotation Quaternion
---@field eulerAngles Vector3
---@field lossyScale Vector3
---@field right Vector3
---@field up Vector3
---@field forward Vector3
---@field localToWorldMatrix Matrix4x4
---@field worldToLocalMatrix Matrix4x4
---@field hasChanged boolean Set whenever the pose of this transform or of a parent changes; cleared by the owner.
Transform = {}

---Re-parents, keeping either the world pose or the local pose; null makes it a root of its scene.
---@param parent Transform?
---@param worldPositionStays? boolean
function Transform:SetParent(parent, worldPositionStays) end

---@param index integer
---@return Transform?
function Transform:GetChild(index) end

---A direct child by name, or a slash path of names below this transform.
---@param path string
---@return Transform?
function Transform:Find(path) end

---@param ancestor Transform?
---@return boolean
function Transform:IsChildOf(ancestor) end

---@return integer
function Transform:GetSiblingIndex() end

---@param index integer
function Transform:SetSiblingIndex(index) end

function Transform:SetAsFirstSibling() end

function Transform:SetAsLastSibling() end

function Transform:DetachChildren() end

---@param position Vector3
---@param rotation Quaternion
function Transform:SetPositionAndRotation(position, rotation) end

---@param position Vector3
---@param rotation Quaternion
function Transform:SetLocalPositionAndRotation(position, rotation) end

---@param point Vector3
---@return Vector3
function Transform:TransformPoint(point) end

---@param point Vector3
---@return Vector3
function Transform:InverseTransformPoint(point) end

---@param direction Vector3
---@return Vector3
function Transform:TransformDirection(direction) end

---@param direction Vector3
---@return Vector3
function Transform:InverseTransformDirection(direction) end

---@param vector Vector3
---@return Vector3
function Transform:TransformVector(vector) end

---@param vector Vector3
---@return Vector3
function Transform:InverseTransformVector(vector) end

---@param translation Vector3
---@param relativeToSelf? boolean
function Transform:Translate(translation, relativeToSelf) end

---@param eulers Vector3
---@param relativeToSelf? boolean
function Transform:Rotate(eulers, relativeToSelf) end

---@param point Vector3
---@param axis Vector3
---@param angle number
function Transform:RotateAround(point, axis, angle) end

---@param worldPosition Vector3
---@param worldUp? Vector3
function Transform:LookAt(worldPosition, worldUp) end

---World position; `snapping` rounds to whole units.
---@param end Vector3
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOMove(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOMoveX(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOMoveY(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOMoveZ(end, duration, snapping) end

---@param end Vector3
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOLocalMove(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOLocalMoveX(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOLocalMoveY(end, duration, snapping) end

---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function Transform:DOLocalMoveZ(end, duration, snapping) end

---Local scale.
---@param end Vector3
---@param duration number
---@return Tweener?
function Transform:DOScale(end, duration) end

---@param end number
---@param duration number
---@return Tweener?
function Transform:DOScale(end, duration) end

---@param end number
---@param duration number
---@return Tweener?
function Transform:DOScaleX(end, duration) end

---@param end number
---@param duration number
---@return Tweener?
function Transform:DOScaleY(end, duration) end

---@param end number
---@param duration number
---@return Tweener?
function Transform:DOScaleZ(end, duration) end

---World rotation to Euler angles.
---@param end Vector3
---@param duration number
---@param mode? RotateMode
---@return Tweener?
function Transform:DORotate(end, duration, mode) end

---@param end Vector3
---@param duration number
---@param mode? RotateMode
---@return Tweener?
function Transform:DOLocalRotate(end, duration, mode) end

---@param end Quaternion
---@param duration number
---@return Tweener?
function Transform:DORotateQuaternion(end, duration) end

---@param end Quaternion
---@param duration number
---@return Tweener?
function Transform:DOLocalRotateQuaternion(end, duration) end

---Turns to face a world point, as it is seen when the tween begins; with a constraint, only that
---Euler angle turns.
---@param towards Vector3
---@param duration number
---@param axis? AxisConstraint
---@param up? Vector3
---@return Tweener?
function Transform:DOLookAt(towards, duration, axis, up) end

---Moves through way points at an even speed, starting from where the object is when the tween
---begins; `closed` comes back to that start.
---@param path List<Vector3>
---@param duration number
---@param type? PathType
---@param resolution? integer
---@param closed? boolean
---@return Tweener?
function Transform:DOPath(path, duration, type, resolution, closed) end

---@param path List<Vector3>
---@param duration number
---@param type? PathType
---@param resolution? integer
---@param closed? boolean
---@return Tweener?
function Transform:DOLocalPath(path, duration, type, resolution, closed) end

---Kicks the local position towards `punch` and lets it spring back, `vibrato` swings in all, each
---swing back reaching `elasticity` (0..1) of the way past the start.
---@param punch Vector3
---@param duration number
---@param vibrato? integer
---@param elasticity? number
---@param snapping? boolean
---@return Tweener?
function Transform:DOPunchPosition(punch, duration, vibrato, elasticity, snapping) end

---@param punch Vector3
---@param duration number
---@param vibrato? integer
---@param elasticity? number
---@return Tweener?
function Transform:DOPunchScale(punch, duration, vibrato, elasticity) end

---Kicks the local Euler angles.
---@param punch Vector3
---@param duration number
---@param vibrato? integer
---@param elasticity? number
---@return Tweener?
function Transform:DOPunchRotation(punch, duration, vibrato, elasticity) end

---@param duration number
---@param strength? number
---@param vibrato? integer
---@param randomness? number
---@param snapping? boolean
---@param fadeOut? boolean
---@return Tweener?
function Transform:DOShakePosition(duration, strength, vibrato, randomness, snapping, fadeOut) end

---Shakes the local position at random within `strength` on each axis, `vibrato` times a second;
---each shake turns at most `randomness` degrees away from straight back.
---@param duration number
---@param strength Vector3
---@param vibrato? integer
---@param randomness? number
---@param snapping? boolean
---@param fadeOut? boolean
---@return Tweener?
function Transform:DOShakePosition(duration, strength, vibrato, randomness, snapping, fadeOut) end

---@param duration number
---@param strength Vector3
---@param vibrato? integer
---@param randomness? number
---@param fadeOut? boolean
---@return Tweener?
function Transform:DOShakeRotation(duration, strength, vibrato, randomness, fadeOut) end

---@param duration number
---@param strength Vector3
---@param vibrato? integer
---@param randomness? number
---@param fadeOut? boolean
---@return Tweener?
function Transform:DOShakeScale(duration, strength, vibrato, randomness, fadeOut) end

---A named pose.
---@class TransformInfo
---@field index string
---@field pos Vector3
---@field rot Vector3
---@overload fun(): TransformInfo
---@overload fun(index: string, pos: Vector3, rot: Vector3): TransformInfo
TransformInfo = {}

---Poses kept as content.
---@class TransformInfoData : DataAsset
---@field index TransformInfo
---@field DataList List<TransformInfo>
---@field childList List<TransformInfo>
---@field DerivedList List<TransformInfo>
---@overload fun(): TransformInfoData
TransformInfoData = {}

---Searches a transform subtree by name, and reads and writes a transform's pose as separate
---numbers, so that scripts exchange plain numbers rather than vector objects. Angles are in
---degrees. Getters write zeros and setters do nothing for a null or destroyed transform.
---@class TransformUtil
TransformUtil = {}

---Depth first, `transform` included: the first node whose name, with the white space at its ends
---removed, is `name`; null when none is.
---@param transform Transform?
---@param name string
---@return Transform?
function TransformUtil.Search(transform, name) end

---Breadth first, `transform` included: every node whose name is exactly `name`.
---@param transform Transform?
---@param name string
---@return List<Transform?>
function TransformUtil.SearchChildWithName(transform, name) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetPosition(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetRotation(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetEulerAngles(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetForward(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetRight(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetUp(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalPosition(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalRotation(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalEulerAngles(transform) end

---@param transform Transform?
---@return number
---@return number
---@return number
function TransformUtil.GetLocalScale(transform) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetPosition(transform, x, y, z) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetRotation(transform, x, y, z) end

---@param transform Transform?
---@param px number
---@param py number
---@param pz number
---@param rx number
---@param ry number
---@param rz number
function TransformUtil.SetPositionAndRotation(transform, px, py, pz, rx, ry, rz) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetEulerAngles(transform, x, y, z) end

---Stored scripts use this spelling.
---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetFoward(transform, x, y, z) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetRight(transform, x, y, z) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetUp(transform, x, y, z) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetLocalPosition(transform, x, y, z) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetLocalRotation(transform, x, y, z) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetLocalEulerAngles(transform, x, y, z) end

---@param transform Transform?
---@param x number
---@param y number
---@param z number
function TransformUtil.SetLocalScale(transform, x, y, z) end

---The translation text collector, as the scripts drive it: collection starts and stops for a
---version, scans gather an interface module's Chinese texts with a screenshot into the cache, and
---while collection is on the engine object saves the cache and uploads the oldest waiting
---screenshot with its texts every 2 seconds.
---@class TranslationCollectController
---@field collectEnable boolean
---@field reportEnable boolean
---@field productTag string
---@field version string
---@field cacheDB CacheDatabase?
---@field autoScreenshotEnable boolean
TranslationCollectController = {}

---Verifies the version with the server and starts collecting it.
---@param targetVersion string
---@return { Item1: integer, Item2: string }
function TranslationCollectController.StartUp(targetVersion) end

---Stops; with a callback, asks first while data waits for upload (code 3).
---@param confirmCallback (fun(arg1: boolean))?
---@return { Item1: integer, Item2: string }
function TranslationCollectController.ShutDown(confirmCallback) end

---Collects the visible Chinese texts of the objects (and the settings' static entries) with a
---screenshot of the module.
---@param collectEntries List<GameObject?>
---@param modulePath string
---@param autoMode boolean
function TranslationCollectController.ScanText(collectEntries, modulePath, autoMode) end

---The most recently used versions, newest first, one a line.
---@param maxCount integer
---@return string
function TranslationCollectController.GetVersionHistory(maxCount) end

---@param modulePath string
---@param screenshotType ScreenshotType
---@return ImageDataItem?
function TranslationCollectController.CaptureScreenshot(modulePath, screenshotType) end

---The collector's per-frame tick, on a kept-alive object that collection switches on and off.
---@class TranslationCollectEngine : Behaviour
---@field collectEngine TranslationCollectEngine? The current engine, made under the kept-alive root when there is none.
TranslationCollectEngine = {}

function TranslationCollectEngine.StartEngine() end

function TranslationCollectEngine.StopEngine() end

---What the collector collects, set by designers: where text paths start, what every scan searches,
---which modules are never scanned and how often the cache is saved.
---@class TranslationCollectSettings : DataAsset
---@field transformPathStartPoint string Name or path of the object from which text paths are counted.
---@field staticCollectEntries List<string> Names or paths of objects searched on every scan besides the script's.
---@field ignoreModules List<string> Module paths never scanned (case ignored, backslashes read as slashes).
---@field ignoreDirectories List<string> Module path prefixes never scanned (case ignored, backslashes read as slashes).
---@field autoSaveDelaySeconds number Seconds between auto-saves; 0 or less saves every frame in which something changed.
---@field autoScreenshotEnable boolean
---@field transformPathStartPointGo GameObject? The start-point object, looked up among active objects until found and kept while it lives; null when the name is empty or finds nothing.
---@field staticCollectEntriesGo List<GameObject?> The objects found for `staticCollectEntries`, looked up on every read.
TranslationCollectSettings = {}

---True for an empty path, a path an ignored module equals or one that starts with an ignored
---folder.
---@param modulePath string
---@return boolean
function TranslationCollectSettings:IsIgnored(modulePath) end

---The collector's shared state (the game's bridge and the version being collected) and the small
---operations that its parts share: cache paths, cell encodings, digests and notices.
---@class TranslationCollectUtils
---@field CollectVersion string The version being collected: it names the cache's folder for screenshots and texts.
---@field CacheDBRoot string The persistent data folder + "/translation/cacheDB".
---@field Settings TranslationCollectSettings? The settings, loaded through the bridge on first read; none without a bridge or asset.
---@field AllCameras List<Camera?> Every enabled camera, in the engine's order, that the bridge accepts.
---@field UICamera Camera? The camera of the object tagged "MainUICamera".
---@field FullScreenRect Rect
TranslationCollectUtils = {}

---The version's folder in the cache, or the cache root for an empty version.
---@param version string
---@return string
function TranslationCollectUtils.GetCacheDBRoot(version) end

---The table's file: its name in lower case with ".dat", in the version's folder.
---@param tableName string
---@param version string
---@return string
function TranslationCollectUtils.GetDataTableFile(tableName, version) end

---Absent for an empty version.
---@param fileName string
---@param version string
---@return string?
function TranslationCollectUtils.GetPreviewImagePath(fileName, version) end

---32 lower-case hexadecimal digits.
---@param text string
---@return string
function TranslationCollectUtils.GetMD5(text) end

---The address up to its first "?"; the default when it is empty or has none.
---@param uploadUrl string
---@param defaultValue string
---@return string
function TranslationCollectUtils.GetMinioDownloadUrl(uploadUrl, defaultValue) end

---@param type ErrorMsgType
---@param code integer
---@return string
function TranslationCollectUtils.GetErrorMsg(type, code) end

---Asks the game's `TranslationCollectManager.QueryRawText` for corrected keys of (text, key) pairs:
---displayed text to (key, raw text); none without the function or an answer.
---@param pairs List<{ Item1: string, Item2: string }>?
---@return Map<string, { Item1: string, Item2: string }>?
function TranslationCollectUtils.QueryRawText(pairs) end

---Follows the names from the root, each the first child of that name, case ignored.
---@param root GameObject?
---@param path List<string>
---@return GameObject?
function TranslationCollectUtils.FindInHierarchy(root, path) end

---@overload fun(type: ErrorMsgType, code: integer)
---@param text string
function TranslationCollectUtils.ShowNotifyTips(text) end

---Where the translation server is and the secret its queries are signed with. The secret is the
---operator's and is not shipped: it never reaches a log, an address or a file.
---@class TranslationServer
---@field BaseUrl string The server's base address: scheme and host, no trailing slash.
---@field SecretKey string
TranslationServer = {}

---@enum TransparencySortMode
TransparencySortMode = {
    Default = 0,
    Perspective = 1,
    Orthographic = 2,
}

---One value of a trend chart; the chart writes `pointX` back.
---@class TrendInfo
---@field bottomInfo string
---@field value integer
---@field pointX integer
---@field ratioX number The horizontal factor of the segment that ends here.
---@field linePrefabIndex integer The line template of the segment that starts here.
---@field isShowPoint boolean
---@overload fun(): TrendInfo
TrendInfo = {}

---Mirrors whether scene objects are active into bool keys of the data.
---@class TriggerBoolValuesOnGameObjectActive : BindBaseListener
---@field m_Items List<TriggerBoolValuesOnGameObjectActive.Item>
TriggerBoolValuesOnGameObjectActive = {}

---@class TriggerBoolValuesOnGameObjectActive.Item
---@field desc string
---@field key string
---@field isInvert boolean
---@field gameObject GameObject?
---@field curActive boolean The object's own flag as last written.
---@field valid boolean
---@overload fun(): TriggerBoolValuesOnGameObjectActive.Item
TriggerBoolValuesOnGameObjectActive.Item = {}

---Sends its event at one moment of its own life: before its first frame, when enabled, when
---disabled or when destroyed (before it unbinds). Disabling it keeps the count and cooldown.
---@class TriggerEventOnBehaviourEvent : BindEventTrigger
---@field m_EventType TriggerEventOnBehaviourEvent.EventType
TriggerEventOnBehaviourEvent = {}

---The values are those of stored templates.
---@enum TriggerEventOnBehaviourEvent.EventType
TriggerEventOnBehaviourEvent.EventType = {
    Start = 0,
    Enable = 1,
    Disable = 2,
    OnDestroy = 3,
}

---Sends its event when the button of its scene object is clicked (and, with `needInteractable`, is
---interactable).
---@class TriggerEventOnButtonClick : BindEventTrigger
---@field needInteractable boolean
TriggerEventOnButtonClick = {}

---Sends its event when the custom animation of its scene object stops playing, as its per-frame
---look sees it.
---@class TriggerEventOnCustomAnimStop : BindEventTrigger
TriggerEventOnCustomAnimStop = {}

---Sends its event once each time the custom animation's play time crosses `triggerTime`, looked at
---every fixed physics step.
---@class TriggerEventOnCustomAnimTime : BindEventTrigger
---@field triggerTime number Seconds of play.
TriggerEventOnCustomAnimTime = {}

---Sends its event when the timeline director of its scene object stops.
---@class TriggerEventOnPlayableDirectorStop : BindEventTrigger
TriggerEventOnPlayableDirectorStop = {}

---Sends nothing by itself: its `Trigger` is for stored events wired on the template, and it tells
---whether the pointer is over the interface.
---@class TriggerEventOnPointerEvent : BindEventTrigger
---@field isPointerOverGameObject boolean
TriggerEventOnPointerEvent = {}

---Sends one data event when the toggle of its object is switched on and another when it is switched
---off.
---@class TriggerEventOnToggleValueChange : BindBaseListener
---@field trueEventKey string
---@field falseEventKey string
TriggerEventOnToggleValueChange = {}

---Sends its event on a physics trigger contact of one kind with a collider of a tag (any collider
---when the tag is empty).
---@class TriggerEventOnTriggerEvent : BindEventTrigger
---@field eventType TriggerEventOnTriggerEvent.EventType
---@field targetTag string
TriggerEventOnTriggerEvent = {}

---The values are those of stored templates.
---@enum TriggerEventOnTriggerEvent.EventType
TriggerEventOnTriggerEvent.EventType = {
    Enter = 0,
    Exit = 1,
    Stay = 2,
}

---A plain listener that the media player's templates carry; it has no behaviour of its own.
---@class TriggerEventsOnUIMediaPlayer : BindBaseListener
TriggerEventsOnUIMediaPlayer = {}

---Writes the value of the first switched-on toggle of its items into an int key.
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

---One sample of a weapon trail: where the blade was, which way the ribbon crosses it, and when.
---@class TronTrailSection
---@field point Vector3
---@field upDir Vector3
---@field time number
---@overload fun(): TronTrailSection
---@overload fun(at: Vector3, stamp: number): TronTrailSection
TronTrailSection = {}

---Something that changes over time, moved by the engine's tween stage: a value tween (`Tweener`) or
---a timeline of tweens and callbacks (`Sequence`). Made through `Tweens` or the shortcuts of the
---classes that it animates, a tween plays at once and kills itself when it completes, unless told
---otherwise.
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

---Tags the tween with a number; any number, 0 too, is a tag (an untagged tween has none).
---@overload fun(self: Tween, id: string): Tween?
---@param id integer
---@return Tween?
function Tween:SetId(id) end

---The object that the tween belongs to: it dies with it, and `Tweens` finds it by it.
---@param target Object?
---@return Tween?
function Tween:SetTarget(target) end

---Seconds to wait before the first step plays.
---@param seconds number
---@return Tween?
function Tween:SetDelay(seconds) end

---The number of loops; -1 loops for ever.
---@param loops integer
---@param type? LoopType
---@return Tween?
function Tween:SetLoops(loops, type) end

---@overload fun(self: Tween, ease: Ease, overshoot: number): Tween?
---@overload fun(self: Tween, ease: Ease, amplitude: number, period: number): Tween?
---@overload fun(self: Tween, ease: (fun(arg1: number): number)?): Tween?
---@param ease Ease
---@return Tween?
function Tween:SetEase(ease) end

---Whether the tween kills itself when it completes (the default is `Tweens::defaultAutoKill`).
---@param autoKill? boolean
---@return Tween?
function Tween:SetAutoKill(autoKill) end

---With true, the tween follows real time (unscaled by the game's time scale).
---@param independentUpdate boolean
---@return Tween?
function Tween:SetUpdate(independentUpdate) end

---Value tweens: the end value is an offset from the start value.
---@param relative? boolean
---@return Tween?
function Tween:SetRelative(relative) end

---Value tweens: the duration is a speed, in units (or degrees) per second.
---@param speedBased? boolean
---@return Tween?
function Tween:SetSpeedBased(speedBased) end

---Value tweens: values are rounded to whole numbers.
---@param snapping? boolean
---@return Tween?
function Tween:SetSnapping(snapping) end

---Value tweens: plays from the end value to the current one, and shows the end value at once.
---@param relative? boolean
---@return Tween?
function Tween:From(relative) end

---@param callback (fun())?
---@return Tween?
function Tween:OnStart(callback) end

---@param callback (fun())?
---@return Tween?
function Tween:OnUpdate(callback) end

---@param callback (fun())?
---@return Tween?
function Tween:OnStepComplete(callback) end

---@param callback (fun())?
---@return Tween?
function Tween:OnComplete(callback) end

---@param callback (fun())?
---@return Tween?
function Tween:OnKill(callback) end

---Plays a paused tween; a completed one stays complete (see `Restart`).
function Tween:Play() end

function Tween:Pause() end

function Tween:TogglePause() end

---Back to the start and playing.
---@param includeDelay? boolean
function Tween:Restart(includeDelay) end

---Back to the start, showing the start values, and paused.
---@param includeDelay? boolean
function Tween:Rewind(includeDelay) end

---Jumps to the end: raises `onUpdate` and `onComplete` (not the callbacks of a sequence's content)
---and kills the tween when it kills itself.
function Tween:Complete() end

---Kills the tween, completing it first with `complete`.
---@param complete? boolean
function Tween:Kill(complete) end

---Moves to a time in seconds (loops included, delay excluded) and raises `onUpdate`; reaching the
---end completes the tween.
---@param position number
---@param andPlay? boolean
function Tween:Goto(position, andPlay) end

---@return boolean
function Tween:IsActive() end

---@return boolean
function Tween:IsPlaying() end

---@return boolean
function Tween:IsComplete() end

---Whether it has begun: start values captured, past its delay.
---@return boolean
function Tween:IsStarted() end

---@return boolean
function Tween:IsNested() end

---Seconds played, the delay excluded; of the current loop only without `includeLoops`.
---@param includeLoops? boolean
---@return number
function Tween:Elapsed(includeLoops) end

---`Elapsed` as a part of `Duration`: 0..1.
---@param includeLoops? boolean
---@return number
function Tween:ElapsedPercentage(includeLoops) end

---Seconds of one loop, or of all of them (infinite for endless loops).
---@param includeLoops? boolean
---@return number
function Tween:Duration(includeLoops) end

---@return integer
function Tween:CompletedLoops() end

---@return integer
function Tween:Loops() end

---@return number
function Tween:Delay() end

---@return number
function Tween:ElapsedDelay() end

---The clip of an effect track; it has no settings of its own.
---@class TweenAniAsset : PlayableAsset
---@overload fun(): TweenAniAsset
TweenAniAsset = {}

---An event with parameters, as timeline editing tools keep it.
---@class TweenAniEvent
---@field time number
---@field eventName string
---@field stringParameter string
---@field objectReferenceParameter Object?
---@field floatParameter number
---@field intParameter integer
---@overload fun(): TweenAniEvent
TweenAniEvent = {}

---A time snapped to the frames of a frame rate.
---@class TweenAniKeyTime
---@field frameRate number
---@field frame integer
---@field time number
---@field frameFloor number
---@field frameCeiling number
---@field timeRound number
---@overload fun(): TweenAniKeyTime
TweenAniKeyTime = {}

---`Time` to scripts: the frame is the time's, rounded to the nearest.
---@param time number
---@param frameRate number
---@return TweenAniKeyTime
function TweenAniKeyTime.Time(time, frameRate) end

---`Frame` to scripts: a negative frame is 0.
---@param frame integer
---@param frameRate number
---@return TweenAniKeyTime
function TweenAniKeyTime.Frame(frame, frameRate) end

---@param time number
---@return boolean
function TweenAniKeyTime:ContainsTime(time) end

---@param other TweenAniKeyTime
---@return boolean
function TweenAniKeyTime:Equals(other) end

---What an effect clip does each frame: see `TweenAniTrack`.
---@class TweenAniPlayable : PlayableBehaviour
TweenAniPlayable = {}

---A timeline track of effect objects. Bound to an object that holds an effect root; while editing,
---its clips seek a clone of that object to the clip time, and while playing they only show the
---object and leave it to the effect clock.
---@class TweenAniTrack : TrackAsset
TweenAniTrack = {}

---Samples the default clip of the object's legacy animation component at the track's time.
---@class TweenAnimation : TweenBase, INewTween
TweenAnimation = {}

---Plays the object's animator at the track's normalised time, or through a timed sequence of states
---when it lists two or more.
---@class TweenAnimator : TweenBase, INewTween
---@field states List<AnimatorStateIntanel>
TweenAnimator = {}

---Plays a list of sprites as frames on the object's interface image, at its native size.
---@class TweenAtlas : TweenBase
---@field FPS integer
---@field startIdx integer
---@field SpriteFrames List<Sprite?>
---@field frameCount integer
TweenAtlas = {}

---One track of an effect: it animates one thing of its scene object over a percent that its curve
---gives for the normalised time. Tracks advance on the effect clock (`TweenManager`); they are
---stopped when made and do nothing until played, resumed, rewound or sought.
---@class TweenBase : Behaviour
---@field playMode TweenBase.PlayMode
---@field aniCurve AnimationCurve
---@field duration number Seconds of one cycle; a track of 0 or less never updates.
---@field delay number Seconds before the first cycle.
---@field timeScale number Multiplies the clock step for this track.
---@field endhide boolean Hide the own scene object once a Hold or Once track has ended.
---@field endOfOnceCycle boolean
---@field deltaTime number The clock step the track uses.
---@field end number
TweenBase = {}

---@overload fun(self: TweenBase, startTime: number)
function TweenBase:Play() end

function TweenBase:Pause() end

function TweenBase:Stop() end

---Runs time backwards from `time` down to 0.
---@param time number
function TweenBase:Rewind(time) end

function TweenBase:Resume() end

---Seeks to `timeScale` times the given time; the track keeps running.
---@param currTime number
function TweenBase:StepPlay(currTime) end

function TweenBase:GotoEnd() end

function TweenBase:GotoBegin() end

---@param timeScale number
function TweenBase:TimeScale(timeScale) end

---How time maps to percent.
---@enum TweenBase.PlayMode
TweenBase.PlayMode = {
    ---Clamp, then keep the last pose (or hide with `endhide`).
    Hold = 0,
    ---Clamp, apply the last pose, restore the origin at once.
    Once = 1,
    ---Repeat for ever.
    Loop = 2,
    ---Repeat for ever, every other cycle mirrored.
    PingPong = 3,
    ---Clamp like Hold but never end.
    None = 4,
}

---Carries its target along one cubic curve given by four offsets from the track's own world
---position, so that the path moves with the track.
---@class TweenBezier : BezierTrackBase
---@field pointS Vector3
---@field pointE Vector3
---@field pointC1 Vector3
---@field pointC2 Vector3
TweenBezier = {}

function TweenBezier:ReBuildBezier() end

function TweenBezier:Reset() end

---Carries its target along a spline of joined cubic segments in the track's local space: joint,
---control, control, joint, and so on, each joint with its control mode.
---@class TweenBezierMulti : BezierTrackBase
---@field controlPointCount integer
---@field CurveCount integer
TweenBezierMulti = {}

---@param index integer
---@return Vector3
function TweenBezierMulti:GetControlPoint(index) end

---@param index integer
---@param point Vector3
function TweenBezierMulti:SetControlPoint(index, point) end

---@param index integer
---@return BezierControlPointMode
function TweenBezierMulti:GetControlPointMode(index) end

---@param index integer
---@param mode BezierControlPointMode
function TweenBezierMulti:SetControlPointMode(index, mode) end

function TweenBezierMulti:AddCurve() end

---@param index integer
function TweenBezierMulti:RemoveCurve(index) end

function TweenBezierMulti:Reset() end

---@param t number
---@return Vector3
function TweenBezierMulti:GetPoint(t) end

---@param t number
---@return Vector3
function TweenBezierMulti:GetVelocity(t) end

---@param t number
---@return Vector3
function TweenBezierMulti:GetDirection(t) end

---Turns its scene object towards a target, optionally with one world coordinate of the target put
---to 0.
---@class TweenBillboard : TweenBase
---@field customLookTarget Transform? When set, the target of every billboard.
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

---The colour by which editing tools show a track class; nothing at run time reads it.
---@class TweenColorAttribute : Object
---@field color Color
TweenColorAttribute = {}

---Switches another component on once a delay of engine time has passed since it was enabled.
---@class TweenDelay : Behaviour
---@field targetObject Behaviour?
---@field delayTime number
TweenDelay = {}

---The root of an effect template: it plays, pauses, seeks and stops the tracks below it together,
---shows the children of the current effect quality, and runs one end timer on the effect clock that
---raises `onEffectFinished` and hides or destroys the effect at the longest track's end.
---@class TweenGroup : Behaviour, ITweenController
---@field onEffectFinished Event<fun(arg1: EndAction)>
---@field isPlayOnEnable boolean
---@field duration number Seconds of the end timer; the longest track end once the tracks are collected.
---@field effectQuality EffectQuality
---@field endAction EndAction
---@field tweens List<TweenBase?> The tracks that the group drives.
---@field errorTweens List<TweenBase?> Older tracks found below the group, neither played nor timed.
---@field endOfOnceCycle boolean
---@field time number
---@field isPlaying boolean
TweenGroup = {}

function TweenGroup:Initialize() end

---Shows the children of the quality and collects the tracks again.
function TweenGroup:FillAll() end

---The longest end among the present tracks.
function TweenGroup:ChangeDuration() end

---@overload fun(self: TweenGroup, frameTime: number)
function TweenGroup:Play() end

function TweenGroup:Pause() end

function TweenGroup:Resume() end

function TweenGroup:Stop() end

---@param frameTime number
function TweenGroup:Rewind(frameTime) end

---Seeks every track, leaving the end timer alone.
---@param currTime number
function TweenGroup:StepPlay(currTime) end

function TweenGroup:GotoEnd() end

function TweenGroup:GotoBegin() end

---@param quality EffectQuality
---@param play boolean
function TweenGroup:ChangeQuality(quality, play) end

---@param speed number
function TweenGroup:SetSpeed(speed) end

---The one clock that every effect track, tween group and reset root advances on, and the global
---effect quality. The clock follows the engine's frame time (default mode) or a fixed step that
---scripts set, which is also how they pause every effect at once. The state is static; the one
---lazily made instance only carries the quality event.
---@class TweenManager : Object
---@field timeDelta number The step of this frame: the engine's frame time in default mode, else the fixed step.
---@field isPause boolean Paused: a fixed step of 0.
---@field frameRate number
---@field Instance TweenManager? The shared instance; the first use switches the clock to default mode.
---@field effectQuality EffectQuality The global effect quality.
---@field onGlobalEffectQualityChanged Event<fun(arg1: EffectQuality)> Raised by `SetGlobalEffectQuality`; effect roots add themselves when they wake.
TweenManager = {}

function TweenManager.SetDefaultDelta() end

---@param delta number
function TweenManager.SetGlobalDelta(delta) end

---@param frameRate number
function TweenManager.SetFrameRate(frameRate) end

---Stops every effect until another step is set.
function TweenManager.GlobalPause() end

---@param quality EffectQuality
function TweenManager.SetGlobalEffectQuality(quality) end

---Animates one shader property of its object from a start to an end value.
---@class TweenMaterial : TweenBase, IOldTween
---@field propertyName string
---@field colorLerpType TweenMaterial.ColorLerpTypes
---@field colorGradient Gradient
---@field fromColor Color
---@field toColor Color
---@field fromVector Vector4
---@field toVector Vector4
---@field fromFloat number
---@field toFloat number
---@field PropertyType TweenMaterial.PropertyTypes
---@field from Vector4 The range and the origin of the current kind as one 4-vector: a colour as (r, g, b, a), a float in x.
---@field to Vector4
TweenMaterial = {}

---Puts the current property back and animates another one.
---@param propName string
---@param propType TweenMaterial.PropertyTypes
---@param from Vector4
---@param to Vector4
function TweenMaterial:ChangeProperty(propName, propType, from, to) end

---@enum TweenMaterial.ColorLerpTypes
TweenMaterial.ColorLerpTypes = {
    Curve = 0,
    Gradient = 1,
}

---@enum TweenMaterial.PropertyTypes
TweenMaterial.PropertyTypes = {
    None = 0,
    Color = 1,
    Vector = 2,
    Float = 3,
    TexParam = 4,
}

---Animates several shader properties of its object at once, through the renderer's property block,
---so that the material itself is never changed.
---@class TweenMaterialEX : TweenBase, INewTween
---@field m_materialPropBlock MaterialPropertyBlock?
---@field factors List<TweenMaterialEX.TweenMaterialFactors>
TweenMaterialEX = {}

---@enum TweenMaterialEX.ColorLerpTypes
TweenMaterialEX.ColorLerpTypes = {
    Curve = 0,
    Gradient = 1,
}

---@class TweenMaterialEX.PropertyValue
---@field floatValue number
---@field vector4Value Vector4
---@field colorValue Color
---@overload fun(): TweenMaterialEX.PropertyValue
TweenMaterialEX.PropertyValue = {}

---@enum TweenMaterialEX.ShaderPropertyType
TweenMaterialEX.ShaderPropertyType = {
    Color = 0,
    Vector4 = 1,
    Float = 2,
    TexEnv = 3,
}

---@class TweenMaterialEX.TweenMaterialFactors
---@field propertyName string
---@field aniCurve AnimationCurve
---@field original TweenMaterialEX.PropertyValue Kept on templates; nothing reads it.
---@field from TweenMaterialEX.PropertyValue
---@field to TweenMaterialEX.PropertyValue
---@field colorLerpTypes TweenMaterialEX.ColorLerpTypes
---@field propType TweenMaterialEX.ShaderPropertyType
---@field enable boolean
---@field gradient Gradient
---@overload fun(): TweenMaterialEX.TweenMaterialFactors
TweenMaterialEX.TweenMaterialFactors = {}

---Starts, simulates, pauses and speeds up the object's particle system with the track. It runs only
---as `Hold`, `Once` or `None`: the repeating modes become `None` when it is made.
---@class TweenParticle : TweenBase, INewTween
---@field useAutoRandomSeed boolean Kept on templates; nothing reads it.
TweenParticle = {}

---The older effect root, kept for the templates made before tween groups. Its designer fills the
---lists of what it controls: tracks, particle systems, trails, legacy animations, animators and
---child objects to hide at their own times. Every enable replays them all; speed, pause and resume
---reach them together; an optional end timer on the effect clock hides or destroys the effect; and
---the children "L", "M" and "H" follow one level of detail shared by every root.
---@class TweenReset : Behaviour, ITweenController
---@field endAction EndAction
---@field duration number Seconds of the end timer; negative never ends.
---@field timer number Seconds on the end timer, counted at the root's speed.
---@field useGlobalQuality boolean Kept on templates; nothing reads it.
---@field effectQuality EffectQuality The global quality when the root woke.
---@field effects List<TweenBase?>
---@field particleSystems List<ParticleSystem?>
---@field trailRenderers List<TrailRenderer?>
---@field hideList List<TweenReset.HideItem>
---@field animations List<Animation?>
---@field animators List<Animator?>
---@field isPlaying boolean
---@field rangePos Vector3 Kept on templates; nothing reads them.
---@field rangeRot Vector3
---@field offsetTime number
---@field openLod boolean The level-of-detail switch of every root, and the level: 1 low, 2 medium, 3 high.
---@field lodLevel integer
TweenReset = {}

---@param open boolean
function TweenReset.OpenLod(open) end

---Applied by each root at its next enable or quality change.
---@param level integer
function TweenReset.SetLodLevel(level) end

function TweenReset:Play() end

---Freezes the end timer; the tracks run on until the root is disabled.
function TweenReset:Stop() end

function TweenReset:Pause() end

function TweenReset:Resume() end

---Clears every trail and particle system, once the root has been enabled.
function TweenReset:Reset() end

---@param speed number
function TweenReset:SetSpeed(speed) end

---@param effectQuality EffectQuality
---@param play boolean
function TweenReset:ChangeQuality(effectQuality, play) end

---Fills the component lists from the root's object and everything below it.
function TweenReset:FillAll() end

---The per-frame step of the end timer and the hide list.
function TweenReset:Update() end

---A reset root is not sought; both do nothing.
---@param arg1 number
function TweenReset:StepPlay(arg1) end

---@param arg1 number
function TweenReset:UpdateTrack(arg1) end

---A child object that the root hides once its time has come.
---@class TweenReset.HideItem
---@field gameObject GameObject?
---@field duration number Seconds of the end timer.
---@field speed number The root's speed; the item hides at `duration` / `speed`.
---@overload fun(): TweenReset.HideItem
TweenReset.HideItem = {}

---The operations that the lists are walked with; stored and scripted as these integers.
---@enum TweenReset.OperationType
TweenReset.OperationType = {
    Hide = 0,
    Show = 1,
    Play = 2,
    Stop = 3,
    Pause = 4,
    Resume = 5,
}

---Tween shortcuts of transforms, and control of the tweens of any component. Scripts call them as
---methods: `transform:DOMove(Vector3(0, 1, 0), 0.5)`, `image:DOKill()`. Every tween made here has
---the transform as its target.
---@class TweenShortcuts
TweenShortcuts = {}

---World position; `snapping` rounds to whole units.
---@param target Transform?
---@param end Vector3
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOMove(target, end, duration, snapping) end

---@param target Transform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOMoveX(target, end, duration, snapping) end

---@param target Transform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOMoveY(target, end, duration, snapping) end

---@param target Transform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOMoveZ(target, end, duration, snapping) end

---@param target Transform?
---@param end Vector3
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMove(target, end, duration, snapping) end

---@param target Transform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMoveX(target, end, duration, snapping) end

---@param target Transform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMoveY(target, end, duration, snapping) end

---@param target Transform?
---@param end number
---@param duration number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOLocalMoveZ(target, end, duration, snapping) end

---Local scale.
---@overload fun(target: Transform?, end: number, duration: number): Tweener?
---@param target Transform?
---@param end Vector3
---@param duration number
---@return Tweener?
function TweenShortcuts.DOScale(target, end, duration) end

---@param target Transform?
---@param end number
---@param duration number
---@return Tweener?
function TweenShortcuts.DOScaleX(target, end, duration) end

---@param target Transform?
---@param end number
---@param duration number
---@return Tweener?
function TweenShortcuts.DOScaleY(target, end, duration) end

---@param target Transform?
---@param end number
---@param duration number
---@return Tweener?
function TweenShortcuts.DOScaleZ(target, end, duration) end

---World rotation to Euler angles.
---@param target Transform?
---@param end Vector3
---@param duration number
---@param mode? RotateMode
---@return Tweener?
function TweenShortcuts.DORotate(target, end, duration, mode) end

---@param target Transform?
---@param end Vector3
---@param duration number
---@param mode? RotateMode
---@return Tweener?
function TweenShortcuts.DOLocalRotate(target, end, duration, mode) end

---@param target Transform?
---@param end Quaternion
---@param duration number
---@return Tweener?
function TweenShortcuts.DORotateQuaternion(target, end, duration) end

---@param target Transform?
---@param end Quaternion
---@param duration number
---@return Tweener?
function TweenShortcuts.DOLocalRotateQuaternion(target, end, duration) end

---Turns to face a world point, as it is seen when the tween begins; with a constraint, only that
---Euler angle turns.
---@param target Transform?
---@param towards Vector3
---@param duration number
---@param axis? AxisConstraint
---@param up? Vector3
---@return Tweener?
function TweenShortcuts.DOLookAt(target, towards, duration, axis, up) end

---Moves through way points at an even speed, starting from where the object is when the tween
---begins; `closed` comes back to that start.
---@param target Transform?
---@param path List<Vector3>
---@param duration number
---@param type? PathType
---@param resolution? integer
---@param closed? boolean
---@return Tweener?
function TweenShortcuts.DOPath(target, path, duration, type, resolution, closed) end

---@param target Transform?
---@param path List<Vector3>
---@param duration number
---@param type? PathType
---@param resolution? integer
---@param closed? boolean
---@return Tweener?
function TweenShortcuts.DOLocalPath(target, path, duration, type, resolution, closed) end

---Kicks the local position towards `punch` and lets it spring back, `vibrato` swings in all, each
---swing back reaching `elasticity` (0..1) of the way past the start.
---@param target Transform?
---@param punch Vector3
---@param duration number
---@param vibrato? integer
---@param elasticity? number
---@param snapping? boolean
---@return Tweener?
function TweenShortcuts.DOPunchPosition(target, punch, duration, vibrato, elasticity, snapping) end

---@param target Transform?
---@param punch Vector3
---@param duration number
---@param vibrato? integer
---@param elasticity? number
---@return Tweener?
function TweenShortcuts.DOPunchScale(target, punch, duration, vibrato, elasticity) end

---Kicks the local Euler angles.
---@param target Transform?
---@param punch Vector3
---@param duration number
---@param vibrato? integer
---@param elasticity? number
---@return Tweener?
function TweenShortcuts.DOPunchRotation(target, punch, duration, vibrato, elasticity) end

---@overload fun(target: Transform?, duration: number, strength: Vector3, vibrato?: integer, randomness?: number, snapping?: boolean, fadeOut?: boolean): Tweener?
---@param target Transform?
---@param duration number
---@param strength? number
---@param vibrato? integer
---@param randomness? number
---@param snapping? boolean
---@param fadeOut? boolean
---@return Tweener?
function TweenShortcuts.DOShakePosition(target, duration, strength, vibrato, randomness, snapping, fadeOut) end

---@param target Transform?
---@param duration number
---@param strength Vector3
---@param vibrato? integer
---@param randomness? number
---@param fadeOut? boolean
---@return Tweener?
function TweenShortcuts.DOShakeRotation(target, duration, strength, vibrato, randomness, fadeOut) end

---@param target Transform?
---@param duration number
---@param strength Vector3
---@param vibrato? integer
---@param randomness? number
---@param fadeOut? boolean
---@return Tweener?
function TweenShortcuts.DOShakeScale(target, duration, strength, vibrato, randomness, fadeOut) end

---The tweens whose target is this component (a transform's shortcuts, an interface element's
---fades...).
---@param target Component?
---@param complete? boolean
---@return integer
function TweenShortcuts.DOKill(target, complete) end

---@param target Component?
---@return integer
function TweenShortcuts.DOComplete(target) end

---@param target Component?
---@return integer
function TweenShortcuts.DOPause(target) end

---@param target Component?
---@return integer
function TweenShortcuts.DOPlay(target) end

---@param target Component?
---@return integer
function TweenShortcuts.DOTogglePause(target) end

---@param target Component?
---@param includeDelay? boolean
---@return integer
function TweenShortcuts.DORestart(target, includeDelay) end

---@param target Component?
---@param includeDelay? boolean
---@return integer
function TweenShortcuts.DORewind(target, includeDelay) end

---Plays a sprite sheet by the tiling and offset of the main texture: frames run left to right from
---the top-left cell, then downward.
---@class TweenSprite : TweenBase
---@field fps integer
---@field startIdx integer
---@field cols integer
---@field rows integer
---@field totalFrames integer
---@field randomMode boolean
---@field m_materialPropBlock MaterialPropertyBlock?
TweenSprite = {}

---The older transform track: moves by an offset, turns by an Euler offset and scales to an absolute
---scale from the pose it finds at its first update, with optional random offsets. It restores
---nothing when stopped.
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

---Moves by a random offset within ±range on each axis and keeps it in the start of the motion; a
---zero range clears the offset.
---@param range Vector3
function TweenTransform:AddRandomPos(range) end

---The same for the Euler angles.
---@param range Vector3
function TweenTransform:AddRandomRot(range) end

---The newer transform track: each enabled axis of position, scale and rotation follows its own
---curve between a start and an end value; the other axes keep whatever the transform has.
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

---Carries its target along one cubic curve whose points are four child objects of an interface
---element, made when missing.
---@class TweenUIBezier : BezierTrackBase
---@field PlayAutomatically boolean
---@field transS Transform?
---@field transE Transform?
---@field transC1 Transform?
---@field transC2 Transform?
TweenUIBezier = {}

function TweenUIBezier:ReBuildBezier() end

function TweenUIBezier:Reset() end

---The two helpers that both effect roots use.
---@class TweenUtils
TweenUtils = {}

---A track that is gone, has no scene object or is disabled.
---@param tweenBase TweenBase?
---@return boolean
function TweenUtils.IsNull(tweenBase) end

---Logs the message when the host object exists.
---@param hostObject GameObject?
---@param errorMessage string
function TweenUtils.ErrorReport(hostObject, errorMessage) end

---The ribbon behind a blade: sections sampled along a transform's path, dropped once older than
---`time`, drawn as a strip of quads coloured and mapped by age.
---@class TweenWeaponTrail : Object
---@field height number
---@field alwaysUp boolean
---@field billboard boolean
---@field startColor Color
---@field endColor Color
---@field enableGradient boolean
---@field gradientColor Gradient
---@field enableUVCurve boolean
---@field uvCurve AnimationCurve
---@field time number Seconds a section lives.
---@field desiredTime number The lifetime that `time` moves towards.
---@field fadeTime number Kept with the trail; nothing reads it.
TweenWeaponTrail = {}

---@param filter MeshFilter?
function TweenWeaponTrail:InitMesh(filter) end

---@param fadeTime number
function TweenWeaponTrail:FadeOut(fadeTime) end

---@param itterateTime number
---@param transform Transform?
function TweenWeaponTrail:Iterate(itterateTime, transform) end

---@param currentTime number
---@param deltaTime number
---@param localSpaceTransform Matrix4x4
function TweenWeaponTrail:UpdateTrail(currentTime, deltaTime, localSpaceTransform) end

function TweenWeaponTrail:ClearTrail() end

---The track that owns a weapon trail and samples it in steps of 0.003 s of effect time, so that
---fast swings stay smooth; the ribbon lives in the track's local space.
---@class TweenWeaponTrailController : TweenBase, IOldTween
---@field clampDeltaTime boolean
---@field weaponTrail TweenWeaponTrail?
TweenWeaponTrailController = {}

---Samples the frame's part of the path and rebuilds the ribbon; `runTime` is the effect time since
---`Play`.
---@param runTime number
function TweenWeaponTrailController:RunZQWeaponTrail(runTime) end

---A tween of one value from a start to an end: a number, a vector, a rotation, a colour, a text
---typed in, or a point moving along a path. The start is read from the value when the tween begins
---(after its delay), unless it was given. A tween of no length completes at its first step. A
---getter or setter that fails is logged and ends the tween; inside a sequence, the tween stops
---writing and the sequence plays on.
---@class Tweener : Tween
---@field valueKind string The kind of value tweened, as a message would name it: "float", "Vector3"...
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

---The tween engine: makes tweens, moves them once a frame in the engine's tween stage, and finds
---them by target or id to control them together. Tweens move in the order they were made; one made
---during the tween stage first moves in the next frame. A frame of playing tweens allocates
---nothing.
---@class Tweens
---@field timeScale number Scales the time of every tween; `ArgumentError` for a negative or non-finite scale.
---@field defaultEase Ease Settings of tweens made from now on.
---@field defaultLoopType LoopType
---@field defaultAutoKill boolean
---@field defaultAutoPlay boolean
Tweens = {}

---Value tweens from the getter's value (read when the tween begins) to `end` over `duration`
---seconds, writing each new value through the setter.
---@overload fun(getter: (fun(): Vector2)?, setter: (fun(arg1: Vector2))?, end: Vector2, duration: number): Tweener?
---@overload fun(getter: (fun(): Vector3)?, setter: (fun(arg1: Vector3))?, end: Vector3, duration: number): Tweener?
---@overload fun(getter: (fun(): Vector4)?, setter: (fun(arg1: Vector4))?, end: Vector4, duration: number): Tweener?
---@overload fun(getter: (fun(): Quaternion)?, setter: (fun(arg1: Quaternion))?, end: Quaternion, duration: number): Tweener?
---@overload fun(getter: (fun(): Color)?, setter: (fun(arg1: Color))?, end: Color, duration: number): Tweener?
---@overload fun(getter: (fun(): string)?, setter: (fun(arg1: string))?, end: string, duration: number): Tweener?
---@param getter (fun(): number)?
---@param setter (fun(arg1: number))?
---@param end number
---@param duration number
---@return Tweener?
function Tweens.To(getter, setter, end, duration) end

---Values are rounded to whole numbers, a half to the even one.
---@param getter (fun(): integer)?
---@param setter (fun(arg1: integer))?
---@param end integer
---@param duration number
---@return Tweener?
function Tweens.ToInt(getter, setter, end, duration) end

---@param getter (fun(): number)?
---@param setter (fun(arg1: number))?
---@param end number
---@param duration number
---@return Tweener?
function Tweens.ToDouble(getter, setter, end, duration) end

---A new, empty sequence; scripts may also write `Sequence()`.
---@return Sequence?
function Tweens.Sequence() end

---@overload fun(arg1: integer, arg2?: boolean): integer
---@overload fun(arg1: string, arg2?: boolean): integer
---@param arg1 Object?
---@param arg2? boolean
---@return integer
function Tweens.Kill(arg1, arg2) end

---@param complete? boolean
---@return integer
function Tweens.KillAll(complete) end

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

---@param includeDelay? boolean
---@return integer
function Tweens.RestartAll(includeDelay) end

---@overload fun(arg1: integer, arg2?: boolean): integer
---@overload fun(arg1: string, arg2?: boolean): integer
---@param arg1 Object?
---@param arg2? boolean
---@return integer
function Tweens.Rewind(arg1, arg2) end

---@param includeDelay? boolean
---@return integer
function Tweens.RewindAll(includeDelay) end

---Whether a live tween has that target or id; with `playingOnly`, a playing one.
---@overload fun(id: integer, playingOnly?: boolean): boolean
---@overload fun(id: string, playingOnly?: boolean): boolean
---@param target Object?
---@param playingOnly? boolean
---@return boolean
function Tweens.IsTweening(target, playingOnly) end

---@overload fun(id: string, playingOnly?: boolean): List<Tween?>
---@param id integer
---@param playingOnly? boolean
---@return List<Tween?>
function Tweens.TweensById(id, playingOnly) end

---@param target Object?
---@param playingOnly? boolean
---@return List<Tween?>
function Tweens.TweensByTarget(target, playingOnly) end

---@return List<Tween?>
function Tweens.PlayingTweens() end

---@return List<Tween?>
function Tweens.PausedTweens() end

---@return integer
function Tweens.TotalActiveTweens() end

---@return integer
function Tweens.TotalPlayingTweens() end

---Kills every tween without raising any callback (the engine does it at quit).
function Tweens.Clear() end

---Where the typewriter of `BindStringToText` is. The values are those of stored templates.
---@enum TypeWriteState
TypeWriteState = {
    ---Revealing characters.
    WaitText = 0,
    ---The whole line shows; waiting before the line is over.
    WaitTime = 1,
    Stop = 2,
}

---Scales an object so that its width matches its parent's, once when created.
---@class UIAutoScale : Behaviour
UIAutoScale = {}

---The base of the interface's components: it hears when its rectangle's size changes, when a canvas
---group above it changes, and when the canvases above it change.
---@class UIBehaviour : Behaviour
---@field rectTransform RectTransform? The object's transform when it is a rectangle; null otherwise.
UIBehaviour = {}

---Enabled, and its object active in the hierarchy.
---@return boolean
function UIBehaviour:IsActive() end

---The game's push button: a click sound, a minimum interval between accepted clicks, a press
---animation, a grey disabled look that still reports clicks (to `m_onClickGray`), and a guide event
---raised after the click.
---@class UIButton : Button
---@field Disable boolean
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field UIText UIText?
---@field onClickGray Event<fun()> Raised instead of the click while disabled.
---@field onClickGuide Event<fun()> Raised after the click, for the guide.
---@field ScaleAnimation boolean
UIButton = {}

---@param eventData PointerEventData?
function UIButton:OnPointerDown(eventData) end

---@param eventData PointerEventData?
function UIButton:OnPointerUp(eventData) end

---@param eventData PointerEventData?
function UIButton:OnPointerClick(eventData) end

---Applies the stored disabled state: interactable and look.
function UIButton:SetButtonStatusEditor() end

---@param text string
function UIButton:SetTitle(text) end

---@param sprite Sprite?
function UIButton:SetSprite(sprite) end

---Switches a button's title colour between normal and disabled.
---@class UIButtonTextChange : Behaviour
---@field m_text UIText?
---@field m_normal_color Color
---@field m_disable_color Color
UIButtonTextChange = {}

---@param disable boolean
function UIButtonTextChange:OnTextChange(disable) end

---Where a laid-out character sits: the pen position at its left, on its line's top, and how far it
---moves the pen.
---@class UICharInfo
---@field cursorPos Vector2
---@field charWidth number
---@overload fun(): UICharInfo
UICharInfo = {}

---The stage configurations that an interface template carries; it only holds them.
---@class UIConfig : Component
---@field stageCfgs List<StageConfigData?>
UIConfig = {}

---Plays an interface transform curve asset on its own interface object: offsets from a default pose
---of position, rotation, scale and size, and an alpha, over `totalTime` seconds, with its own
---speed, start delay, pause, seek and end action. It runs each frame on its own, or as a sequence
---controller drives it.
---@class UIGameObjectTrans : Behaviour
---@field endAction UIGameObjectTrans.ENDACTION
---@field EnableAndPlay boolean Reset and play each time the component is enabled.
---@field m_transCurveAsset UITransCurveAsset?
---@field m_multiCurveAsset List<TransCurveInfo>
---@field useCanvasGroup boolean Alpha goes to a canvas group, or else to a graphic's colour.
---@field totalTime number Seconds of one play.
---@field Speed number
---@field TotalTime number Seconds of one play with its start delay.
---@field AutoResetTransform boolean
UIGameObjectTrans = {}

---@param callback? (fun(arg1: GameObject?))?
---@param delay? number
---@param wrap? boolean
---@param holdBeforeDelay? boolean
function UIGameObjectTrans:Play(callback, delay, wrap, holdBeforeDelay) end

---@param callback? (fun(arg1: GameObject?))?
---@param wrap? boolean
function UIGameObjectTrans:Play_ByController(callback, wrap) end

---@param callback? (fun(arg1: GameObject?))?
---@param wrap? boolean
---@param holdBeforeDelay? boolean
function UIGameObjectTrans:PlayAction(callback, wrap, holdBeforeDelay) end

function UIGameObjectTrans:TriggerPlay() end

---@param speed? number
function UIGameObjectTrans:Reset(speed) end

---@param speed? number
function UIGameObjectTrans:SetSpeed(speed) end

function UIGameObjectTrans:Pause() end

function UIGameObjectTrans:Resume() end

---@return boolean
function UIGameObjectTrans:IsPlaying() end

---@param callback (fun(arg1: GameObject?))?
function UIGameObjectTrans:OnComplete(callback) end

function UIGameObjectTrans:InitUI() end

function UIGameObjectTrans:SetTransToDefault() end

function UIGameObjectTrans:SetDefaultFromCurrent() end

function UIGameObjectTrans:MoveToEnd() end

---Seeks to a clock time, start delay included.
---@param time number
function UIGameObjectTrans:MoveToTime(time) end

---Applies a play time, after the start delay.
---@param time number
function UIGameObjectTrans:MoveToTime_InAnim(time) end

---The end step, once the clock has reached the end.
function UIGameObjectTrans:TriggerEnd() end

---@param nextTime number
function UIGameObjectTrans:UpdateCurve(nextTime) end

---@param nextTime number
function UIGameObjectTrans:ControllerUpdate(nextTime) end

function UIGameObjectTrans:Update() end

function UIGameObjectTrans:OnDisable() end

---@param asset UITransCurveAsset?
function UIGameObjectTrans:SetCurveAsset(asset) end

---@param index integer
function UIGameObjectTrans:SetCurveAssetFromAry(index) end

---@param x number
---@param y number
function UIGameObjectTrans:SetCustomDefaultPosition(x, y) end

---@param x number
---@param y number
---@param z number
function UIGameObjectTrans:SetCustomDefaultRotation(x, y, z) end

---@param x number
---@param y number
function UIGameObjectTrans:SetCustomDefaultScale(x, y) end

---@param x number
---@param y number
function UIGameObjectTrans:SetCustomDefaultSizeDelta(x, y) end

---@param time number
function UIGameObjectTrans:SetAlpha(time) end

---@enum UIGameObjectTrans.ENDACTION
UIGameObjectTrans.ENDACTION = {
    DESTROY = 0,
    HIDE = 1,
    HOLD = 2,
    LOOP = 3,
}

---The player whose curves give absolute values, with per-axis locks that keep the default, and the
---anchored position in place of the local one when asked.
---@class UIGameObjectTransAbsolute : UIGameObjectTrans
---@field useAnchoredPos boolean
---@field lockPos_x boolean
---@field lockPos_y boolean
---@field lockRotate_x boolean
---@field lockRotate_y boolean
---@field lockRotate_z boolean
---@field lockScale_x boolean
---@field lockScale_y boolean
---@field lockSize_x boolean
---@field lockSize_y boolean
---@field lockAlpha boolean
---@field lockPosition boolean
---@field lockRotation boolean
---@field lockScale boolean
---@field lockSize boolean
UIGameObjectTransAbsolute = {}

---The spelling is the one scripts call.
---@param x number
---@param y number
function UIGameObjectTransAbsolute:SetCustoAnchoredPosition(x, y) end

---A timed sequence on one clock: interface curve players that start at their delays and then follow
---the sequence's clock, callbacks at their delays, and objects switched on or off at theirs; with a
---start delay, a speed, seeking and a jump to the end.
---@class UIGameObjectTransController : Behaviour
---@field variables List<UIGameObjectTransController.Variable>
---@field actions List<UIGameObjectTransController.ActionVar>
---@field activeStates List<UIGameObjectTransController.GameOjbectActiveState>
---@field onComplete (fun())?
---@field onTransItemBegin (fun(arg1: GameObject?))?
---@field onTransItemComplete (fun(arg1: GameObject?))?
---@field totalTime number The sequence's length with its start delay.
---@field countTime number
UIGameObjectTransController = {}

---@param callback? (fun())?
---@param delay? number
---@param wrap? boolean
---@param holdBeforeDelay? boolean
function UIGameObjectTransController:Play(callback, delay, wrap, holdBeforeDelay) end

function UIGameObjectTransController:TriggerPlay() end

function UIGameObjectTransController:Reset() end

function UIGameObjectTransController:Pause() end

function UIGameObjectTransController:Resume() end

---@return boolean
function UIGameObjectTransController:IsPlaying() end

---@param time number
function UIGameObjectTransController:MoveToTime(time) end

function UIGameObjectTransController:MoveToEnd() end

function UIGameObjectTransController:MoveAllToZeroFrame() end

function UIGameObjectTransController:SetDefaultFromCurrent() end

function UIGameObjectTransController:SetTransToDefault() end

---@param player UIGameObjectTrans?
---@param delaytime number
---@return integer
function UIGameObjectTransController:AddGameObjectTrans(player, delaytime) end

---@param index integer
function UIGameObjectTransController:RemoveGameObjectTrans(index) end

function UIGameObjectTransController:ClearGameObjectTrans() end

---@param delayTime number
---@param callback (fun())?
function UIGameObjectTransController:AddAction(delayTime, callback) end

function UIGameObjectTransController:ClearAction() end

---@return UIGameObjectTransController.ActionVar
function UIGameObjectTransController:TriggerAction() end

---@return UIGameObjectTransController.GameOjbectActiveState
function UIGameObjectTransController:TriggerActiveState() end

function UIGameObjectTransController:TriggerAllAction() end

---Stored scripts call this spelling.
function UIGameObjectTransController:TriggerAllAciveState() end

---@param time number
function UIGameObjectTransController:OnDelay(time) end

---@param callback (fun())?
function UIGameObjectTransController:OnComplete(callback) end

---@param callback (fun(arg1: GameObject?))?
function UIGameObjectTransController:OnTransItemBegin(callback) end

---@param callback (fun(arg1: GameObject?))?
function UIGameObjectTransController:OnTransItemComplete(callback) end

---@param speed? number
function UIGameObjectTransController:SetSpeed(speed) end

---@return number
function UIGameObjectTransController:FindTotalTime() end

function UIGameObjectTransController:Update() end

---@class UIGameObjectTransController.ActionVar
---@field delayTime number
---@field action (fun())?
---@field triggered boolean
---@overload fun(): UIGameObjectTransController.ActionVar
UIGameObjectTransController.ActionVar = {}

---Stored templates use this spelling.
---@class UIGameObjectTransController.GameOjbectActiveState
---@field delayTime number
---@field obj GameObject?
---@field active boolean The state to set.
---@field triggered boolean
---@field defaultActive boolean The state to restore.
---@overload fun(): UIGameObjectTransController.GameOjbectActiveState
UIGameObjectTransController.GameOjbectActiveState = {}

---@class UIGameObjectTransController.Variable
---@field delayTime number Seconds after the start delay.
---@field value UIGameObjectTrans?
---@field triggered boolean
---@field DelayTime number
---@overload fun(): UIGameObjectTransController.Variable
UIGameObjectTransController.Variable = {}

---The two entrance tweens of an interface graphic: to its own size, and to full opacity, each after
---a delay.
---@class UIGlideAnim : Behaviour
UIGlideAnim = {}

---The kit's image: the engine image with a gray mode (gray materials, and the vertex colour's red
---channel as the shaders' flag), colour-space-correct default materials, mirroring (the sprite once
---and its mirror image beside it), alpha fades passed on to the graphics below it, and sprites
---loaded by resource id (a single sprite, or a sprite of a folder's atlas when the id has "/atlas/"
---in it) or by address with a local file copy. Loads wait until the image has started; a load that
---ends after the image was destroyed is dropped.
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
---@field SFXOnClickDown string Sound event names kept for scripts and controls; the image plays none of them.
---@field SFXOnClickUp string
---@field SFXOnClick string
UIImage = {}

---Red 0 when gray, 1 otherwise; green, blue and alpha kept.
function UIImage:SetGrayStatus() end

---With `LinkageGraphic` on, takes every graphic below the image (itself included).
function UIImage:SetLinkageGraphic() end

---@param alpha number
---@param duration number
---@param ignoreTimeScale boolean
function UIImage:CrossFadeAlpha(alpha, duration, ignoreTimeScale) end

function UIImage:UpdateSpriteEditorOnly() end

---Loads a sprite by resource id.
---@param res_id string?
---@param is_atlas? boolean
---@param is_async? boolean
---@param resetSize? boolean
---@param callback? (fun(arg1: Object?))?
function UIImage:SetResID(res_id, is_atlas, is_async, resetSize, callback) end

---Shows a picture from an address, kept in a local file.
---@param remote_url string
---@param local_path string
---@param resetSize? boolean
---@param callback? (fun(arg1: Object?))?
function UIImage:SetRemoteResID(remote_url, local_path, resetSize, callback) end

---Lets go of everything loaded and removes the sprite.
function UIImage:Clear() end

function UIImage:SetNativeSize() end

---@param alpha number
function UIImage:SetAlpha(alpha) end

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

---The engine's text input with the kit's grey disabled state: disabled, it is read-only and its
---background, placeholder and text are grey.
---@class UIInputField : InputField
---@field Disable boolean
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
UIInputField = {}

---Applies the stored state: interactable, read-only and look.
function UIInputField:SetInputFieldStatusEditor() end

---Lifts a panel of input fields so that the focused one stays just above the on-screen keyboard,
---and lowers it back when the keyboard goes.
---@class UIKeyboardMover : Behaviour
UIKeyboardMover = {}

function UIKeyboardMover:Move() end

---@param keyboardHeight number
function UIKeyboardMover:DoMoveUp(keyboardHeight) end

---The screen rectangle that holds the field's corners.
---@param field InputField?
---@return Rect
function UIKeyboardMover:GetInputFieldRect(field) end

---One laid-out line.
---@class UILineInfo
---@field startCharIdx integer The UTF-16 index of its first character in the markup.
---@field height integer Its height, line spacing included.
---@field topY number Its top edge.
---@field leading number The space above its glyphs that line spacing added.
---@overload fun(): UILineInfo
UILineInfo = {}

---A tab bar: button i opens page i. The selected button takes the look of the hidden `curBtn` (its
---image's sprite and colour, and its first child's text colour), the others that of the hidden
---`otherBtn`, and `pageChangeEvent` tells which page opened.
---@class UIPage : Behaviour
---@field btns List<UIButton?>
---@field page List<GameObject?>
---@field path List<string> Kept for the scripts.
---@field curBtn UIButton?
---@field otherBtn UIButton?
---@field pageChangeEvent (fun(arg1: integer, arg2: GameObject?))?
UIPage = {}

---Opens a page and selects its button, leaving the others as they are.
---@param index integer
function UIPage:SetOpenPage(index) end

---What a click on button `index` does: only its page open, only it selected.
---@param index integer
function UIPage:OnClick(index) end

---A button with the names of the sound events that scripts play for it; it plays none itself.
---@class UIPaginationButton : Button
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
UIPaginationButton = {}

---A pie of radially filled images, one per slice, each turned to start where the previous one
---ended, with an optional pointer at the middle of each slice for its label.
---@class UIPie : Behaviour
---@field images List<UIImage?> One slice template per slice, set up as a full-turn radial fill.
---@field isShowLine boolean
---@field circleRadius integer How far the pointers stand from the centre.
---@field leftPointer GameObject?
---@field rightPointer GameObject?
---@field m_showPieCallBack (fun(arg1: List<GameObject?>))?
---@field m_pointerGoList List<GameObject?>
UIPie = {}

---Shows the slices, `pieDatas` in per cent, and hands the pointers to `callBack`.
---@param pieDatas List<number>
---@param callBack? (fun(arg1: List<GameObject?>))?
function UIPie:ShowPie(pieDatas, callBack) end

---A bare graphic filled through marker rectangles on the chart, each scaled by a percentage.
---@class UIRadarChart : MaskableGraphic
---@field points List<RectTransform?> The corners at 100 %, by their anchored positions.
---@field vertexes List<Vector3>
UIRadarChart = {}

---@param percents List<number>
function UIRadarChart:OnDataUpdate(percents) end

function UIRadarChart:Refresh() end

---An image drawn as a regular polygon whose corner distances run from 0 to 1 of the radius: filled
---from the centre, or as a band `thickness` wide along the outline, with optional markers on the
---corners. With `radar` off it is the plain image.
---@class UIRadarImage : UIImage
---@field radar boolean
---@field fill boolean
---@field thickness number
---@field sides integer
---@field rotation number Degrees of the first corner.
---@field VerticesDistances List<number> One per corner and one more that repeats the first.
---@field Point GameObject?
---@field showPoint boolean
---@field points List<GameObject?>
---@field IsNormal boolean The quad drawing; false draws the corners' points.
---@field fDirect number 1 counter-clockwise, -1 clockwise.
UIRadarImage = {}

---Every corner at the full radius, unrotated.
---@overload fun(self: UIRadarImage, count: integer, distances: List<number>)
---@overload fun(self: UIRadarImage, count: integer, distances: List<number>, angle: number)
---@param count integer
function UIRadarImage:DrawPolygon(count) end

function UIRadarImage:ClearPoint() end

---A pair of radar images, a filled area and its border, from one set of sides, rotation and
---distances.
---@class UIRadarImages : Behaviour
---@field fillImg UIRadarImage?
---@field borderImg UIRadarImage?
---@field sides integer
---@field rotation number
---@field VerticesDistances List<number>
UIRadarImages = {}

function UIRadarImages:Refresh() end

---Entry i takes data[i], or the first entry where data is shorter.
---@param data List<number>
function UIRadarImages:SetVerticesDistances(data) end

---The kit's raw-texture graphic: it loads a texture by resource id through the resource layer, at
---once (it does not wait for its start), and draws nothing while it has none.
---@class UIRawImage : RawImage
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field SFXOnClick string
---@field linearMaterial Material?
---@field material Material?
UIRawImage = {}

---Loads the texture at `res_id` (lower-cased).
---@param res_id string?
---@param is_atlas? boolean
---@param is_async? boolean
---@param resetSize? boolean
---@param callback? (fun(arg1: Object?))?
function UIRawImage:SetResID(res_id, is_atlas, is_async, resetSize, callback) end

---Plays one interface sound effect when it starts, whenever it is enabled, or when a curve
---animation controller's play time passes a mark; optionally after a delay.
---@class UISFXPlayer : Behaviour
UISFXPlayer = {}

---@enum UISFXPlayer.PlayEvent
UISFXPlayer.PlayEvent = {
    OnStart = 0,
    OnEnable = 1,
    OnCustomAnimTime = 2,
}

---A list for the engine's scroll view without recycling: it makes one object per item up front,
---readies the scroll view for one of four directions as the recycling list does, sizes the content
---to the item views in `mItemList` and stacks them in one column or row. The item objects are
---neither parented nor placed by it; whoever uses it fills `mItemList`.
---@class UIScrollList : Behaviour
---@field m_objItem List<GameObject?>
---@field mArrangeType EScrollType
---@field onItemCreate (fun(arg1: integer): GameObject?)?
---@field m_ScrollRect ScrollRect?
---@field m_nTotalNum integer
---@field m_listData List<UIScrollListItemData>
---@field mScrollRectTransform RectTransform?
---@field mContainerTrans RectTransform?
---@field mViewPortRectTransform RectTransform?
---@field mIsVertList boolean
---@field mItemList List<LoopListViewItem2?>
UIScrollList = {}

---@param num integer
function UIScrollList:Init(num) end

---@param obj GameObject?
---@return GameObject?
function UIScrollList.CreateItem(obj) end

---Readies the scroll view and lays the item views out; the arguments are not used.
---@param itemTotalCount? integer
---@param onGetItemByIndex? (fun(arg1: LoopListView2?, arg2: integer): LoopListViewItem2?)?
---@param initParam LoopListViewInitParam?
function UIScrollList:InitListView(itemTotalCount, onGetItemByIndex, initParam) end

---Sizes the content and stacks the views again; the arguments are not used.
---@param itemCount? integer
---@param resetPos? boolean
function UIScrollList:SetListItemCount(itemCount, resetPos) end

---@param resetPos? boolean
function UIScrollList:ResetListView(resetPos) end

function UIScrollList:UpdateContentSize() end

---@return number
function UIScrollList:GetContentPanelSize() end

function UIScrollList:UpdateAllShownItemsPos() end

---@param position Vector2
function UIScrollList:OnSrollValueChange(position) end

---One item of a `UIScrollList`; only `obj` is filled.
---@class UIScrollListItemData
---@field size Vector2
---@field padding Vector2
---@field obj GameObject?
---@overload fun(): UIScrollListItemData
UIScrollListItemData = {}

---One character slot that pops in when shown: from two to four times its size and transparent, to
---its own size and opaque.
---@class UISingleAnim : UIGlideAnim
UISingleAnim = {}

---The kit's label: a text with a localisation key resolved through the string table, a change
---callback for scripts, and fitting of its own rectangle (and optionally a second one) to the text.
---@class UIText : UITextBase
---@field text string
---@field TextKey string
---@field TextChangeCallback (fun(arg1: string))? Called with each new non-empty text; dropped when it throws.
---@field preferredWidth number
---@field preferredHeight number
---@field Locale string
UIText = {}

---Shows the key's text (with `clear`, after emptying the text first).
---@param clear boolean
function UIText:UpdateTextKey(clear) end

---@param size integer
function UIText:SetFontSize(size) end

---Sets the width to that of `str` at the current width, plus 2.
---@param str string
function UIText:SetPreferredWidth(str) end

---The base of the kit's texts: the engine text with a grey mode (every vertex takes `grayColor`),
---an outline style flag, outline materials shared by type, the linear default material, and size
---fitting settings that `UIText` applies.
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

---Uses the shared outline material of a type, loading it from `assetPath` on first use.
---@param outlineType integer
---@param assetPath string
function UITextBase:SetOutlineMaterial(outlineType, assetPath) end

---@enum UITextBase.OutLineColor
UITextBase.OutLineColor = {
    GoldenLight = 0,
    GoldenDeep = 1,
}

---A place for the kit's text styles; it adds nothing yet.
---@class UITextStyle : Text
UITextStyle = {}

---The game's on/off control: the button's click handling (sound, interval, press animation, grey
---disabled state with its own event, guide event), flipping its state on each accepted click.
---@class UIToggle : Toggle
---@field Disable boolean
---@field SFXOnClick string
---@field SFXOnClickDown string
---@field SFXOnClickUp string
---@field UIText UIText?
---@field onClick Event<fun()> Raised after each accepted click.
---@field onClickGray Event<fun()>
---@field onClickGuide Event<fun()>
---@field SacleAnimation boolean
UIToggle = {}

---@param eventData PointerEventData?
function UIToggle:OnPointerDown(eventData) end

---@param eventData PointerEventData?
function UIToggle:OnPointerUp(eventData) end

---@param eventData PointerEventData?
function UIToggle:OnPointerClick(eventData) end

function UIToggle:SetButtonStatusEditor() end

---@param toggleName string
function UIToggle:SetUIText(toggleName) end

---Shows a toggle's state: fades check marks, shows objects when on and others when off.
---@class UIToggleCheckMarkChange : Behaviour
---@field m_checkMarkGraphic List<Graphic?>
---@field m_checkMarkGraphic_Obj List<GameObject?>
---@field m_checkHideObj List<GameObject?>
UIToggleCheckMarkChange = {}

---@param isOn boolean
function UIToggleCheckMarkChange:OnValueChangedCallBack(isOn) end

---A toggle group that tells scripts which toggle was chosen and lets them refuse a choice.
---@class UIToggleGroup : ToggleGroup
---@field CurToggle UIToggle?
UIToggleGroup = {}

---Adds a listener of the choice.
---@param callback (fun(arg1: UIToggle?))?
function UIToggleGroup:RegisterToggleGroupValueChanged(callback) end

---Adds a check of a choice; the last one's answer counts.
---@param callback (fun(arg1: UIToggle?): boolean)?
function UIToggleGroup:RegisterToggleGroupCheckValueChanged(callback) end

---@param toggle UIToggle?
---@param isOn boolean
function UIToggleGroup:ToggleValueChanged(toggle, isOn) end

---Puts every active toggle below the group into it.
function UIToggleGroup:GenerateToggle() end

---Sets a scale for a toggle's on and off states.
---@class UIToggleScaleChange : Behaviour
---@field m_tran Transform?
---@field m_uncheck_scale Vector3
---@field m_check_scale Vector3
UIToggleScaleChange = {}

---@param isOn boolean
function UIToggleScaleChange:OnValueChangedCallBack(isOn) end

---Sets a text's colour, and optionally its size, for a toggle's on and off states.
---@class UIToggleTextChange : Behaviour
---@field m_text UIText?
---@field m_uncheck_color Color
---@field m_check_color Color
---@field isResetFontSize boolean
---@field m_uncheck_textSize integer
---@field m_check_textSize integer
UIToggleTextChange = {}

---@param isOn boolean
function UIToggleTextChange:OnValueChangedCallBack(isOn) end

---Curves of one interface move over curve seconds: position, rotation, scale and size, and an
---alpha, all `maxTime` long.
---@class UITransCurveAsset : DataAsset
---@field curvePositionX AnimationCurve
---@field curvePositionY AnimationCurve
---@field curveScaleX AnimationCurve
---@field curveScaleY AnimationCurve
---@field curveRotationX AnimationCurve
---@field curveRotationY AnimationCurve
---@field curveRotationZ AnimationCurve
---@field curveAlpha AnimationCurve
---@field curveWidth AnimationCurve
---@field curveHeight AnimationCurve
---@field maxTime number
---@overload fun(): UITransCurveAsset
UITransCurveAsset = {}

---Empties every curve; `maxTime` stays.
function UITransCurveAsset:Clear() end

---The latest last key of the curves, each rounded to three decimals; 0 without keys.
---@return number
function UITransCurveAsset:GetTime() end

function UITransCurveAsset:SetMaxTime() end

---A line chart of whole values from interface objects: a stretched, turned segment between
---neighbouring values, a marker per value and a label under it, all pooled for the next draw.
---Segments may grow one after another.
---@class UITrend : Behaviour
---@field lineItems List<GameObject?>
---@field linePoint GameObject?
---@field lineRect RectTransform?
---@field alignment integer An `Alignment` value, unchecked: the default 3 is none of them.
---@field intervalX number
---@field isShowAnimation boolean
---@field showBottom boolean
---@field bottomText Text?
---@field bottomParent Transform?
---@field totalTime number
---@field count integer
---@field trendInfoList List<TrendInfo?>
---@field ratio number
---@field minValue integer
---@field currIndex integer
UITrend = {}

---@param info List<TrendInfo?>
---@param maxNum? integer
---@param minNum? integer
function UITrend:SetTrendInfo(info, maxNum, minNum) end

---Kept by these names for stored charts and scripts; `Middle` puts the last point at the right edge
---and `Right` the first at the left, and other values centre the points.
---@enum UITrend.Alignment
UITrend.Alignment = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

---One vertex of an interface mesh: what text layout gives and what the canvas draws.
---@class UIVertex
---@field position Vector3
---@field normal Vector3
---@field tangent Vector4
---@field color userdata
---@field uv0 Vector4
---@field uv1 Vector4
---@field uv2 Vector4
---@field uv3 Vector4
---@field simpleVert UIVertex A white vertex at the origin.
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

---The update manager's own state: which list the local copy came from and how far the local patches
---have got. Stored as a JSON file at the manager's `CacheJsonPath`.
---@class UpdateCacheDataConfig : DataAsset
---@field LastAppVersion string
---@field PatchesResVersion string
---@field LocalResVersion integer
---@field MaxResVersionFirstDownload integer
---@overload fun(): UpdateCacheDataConfig
UpdateCacheDataConfig = {}

---A new record, filled from the file when there is one; a fault is logged and leaves the record as
---far as it was read.
---@return UpdateCacheDataConfig?
function UpdateCacheDataConfig.Load() end

---Replaces the file with the four fields.
function UpdateCacheDataConfig:Save() end

---How a patch download failed. The values are fixed: scripts compare them.
---@enum UpdateError
UpdateError = {
    NetworkError = 0,
    FileWriteError = 1,
}

---Keeps the downloadable content up to date: reads the patch list, works out which patches and
---automatic packages are missing or damaged, lets the listener confirm the download, fetches them
---(patches resumed from their partial files and checked by CRC-32), and hands the listener the
---files to mount in order.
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
---@field PatchesPath string Ends with a separator.
---@field PackagesPath string Ends with a separator.
---@field Domains List<string> Kept for the scripts; the manager never reads it.
---@field CheckPatchesDelegate (fun(arg1: boolean, arg2: string?, arg3: integer))?
---@field CheckPatchesTimeout integer
UpdateManager = {}

function UpdateManager.Initialize() end

function UpdateManager.Deinitialize() end

function UpdateManager.StartUpdate() end

function UpdateManager.StopUpdate() end

function UpdateManager.Reset() end

function UpdateManager.CheckPatches() end

---`ResPath` + application version + "/" + `Locale`.
---@return string
function UpdateManager.GetResDir() end

---@return string
function UpdateManager.GetResUrl() end

---@return string
function UpdateManager.GetPatchesJsonUrl() end

---The scene object's component that runs an update: the messages "OnStartUpdate", "OnStopUpdate",
---"OnReset" and "OnCheckPatches".
---@class UpdateManagerBehaviour : Component
UpdateManagerBehaviour = {}

---Puts the screenshot's file to the address the server gave.
---@class UploadImage : HttpService
---@overload fun(): UploadImage
UploadImage = {}

---@class UploadImageContext : HttpServiceContext
---@field imageDataItem ImageDataItem?
---@overload fun(arg1: string, arg2: string): UploadImageContext
UploadImageContext = {}

---Reports the texts seen on an uploaded screenshot.
---@class UploadText : HttpService
---@overload fun(): UploadText
UploadText = {}

---The packet: the screenshot's members, then one entry per text.
---@param context UploadTextContext?
---@return string
function UploadText.MakePacket(context) end

---@class UploadTextContext : HttpServiceContext
---@field imageDataItem ImageDataItem?
---@field textDataItems List<TextDataItem?>
---@overload fun(arg1: string, arg2: string): UploadTextContext
UploadTextContext = {}

---What one report sends: the screenshot (its address asked for, then the file put), the texts, or
---both.
---@enum UploadType
UploadType = {
    None = 0,
    ImageOnly = 1,
    TextOnly = 2,
    All = 255,
}

---The script that the in-app web view runs in every page it has finished loading, so that pages can
---send messages to the game through `window.VantorJavaScriptBridge.SendToEngine(text)`.
---@class VantorWebViewBridge
VantorWebViewBridge = {}

---The script text.
---@return string
function VantorWebViewBridge.getVantorWebViewBridge_JS() end

---One named value that a designer hands to a behaviour's script.
---@class Variable
---@field name string The key in the script table.
---@field value Object? A scene object, a component or an asset; may be none.
Variable = {}

---Forces the weights of the first six targets of the camera target group on its object.
---@class VcamTargetGroupWeightRecord : Behaviour
---@field weight1 number
---@field weight2 number
---@field weight3 number
---@field weight4 number
---@field weight5 number
---@field weight6 number
VcamTargetGroupWeightRecord = {}

---A 2D vector or point: screen and texture positions (origin bottom left), sizes, directions.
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
---@overload fun(x: number, y: number): Vector2
Vector2 = {}

---@param a Vector2
---@param b Vector2
---@return Vector2
function Vector2.__add(a, b) end

---@param a Vector2
---@param b Vector2
---@return Vector2
function Vector2.__sub(a, b) end

---@param a Vector2
---@return Vector2
function Vector2.__unm(a) end

---@overload fun(d: number, a: Vector2): Vector2
---@param a Vector2
---@param d number
---@return Vector2
function Vector2.__mul(a, d) end

---@param a Vector2
---@param d number
---@return Vector2
function Vector2.__div(a, d) end

---@param a Vector2
---@param b Vector2
---@return boolean
function Vector2.__eq(a, b) end

---@param a Vector2
---@return string
function Vector2.__tostring(a) end

---@param a Vector2
---@param b Vector2
---@return number
function Vector2.Dot(a, b) end

---@param a Vector2
---@param b Vector2
---@return number
function Vector2.Distance(a, b) end

---Normalised linear interpolation along the shorter way; t is clamped to [0, 1].
---@param a Vector2
---@param b Vector2
---@param t number
---@return Vector2
function Vector2.Lerp(a, b, t) end

---Channels beyond 0..255 saturate.
---@param a Vector2
---@param b Vector2
---@param t number
---@return Vector2
function Vector2.LerpUnclamped(a, b, t) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3 number
---@return Vector2
function Vector2.MoveTowards(arg1, arg2, arg3) end

---@param a Vector2
---@param b Vector2
---@return Vector2
function Vector2.Min(a, b) end

---@param a Vector2
---@param b Vector2
---@return Vector2
function Vector2.Max(a, b) end

---The unsigned angle between the two, in degrees; 0 if either is zero.
---@param from Vector2
---@param to Vector2
---@return number
function Vector2.Angle(from, to) end

---The angle from `from` to `to`, positive counter-clockwise, in degrees.
---@param from Vector2
---@param to Vector2
---@return number
function Vector2.SignedAngle(from, to) end

---@param direction Vector2
---@param normal Vector2
---@return Vector2
function Vector2.Reflect(direction, normal) end

---@param vector Vector2
---@param maxLength number
---@return Vector2
function Vector2.ClampMagnitude(vector, maxLength) end

---The stored event of a screen position.
---@class Vector2Event
---@field calls List<StoredCall>
---@overload fun(): Vector2Event
Vector2Event = {}

---@param argument Vector2
function Vector2Event:Invoke(argument) end

---A 3D vector or point. Space is left-handed: +X right, +Y up, +Z forward.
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
---@overload fun(x: number, y: number): Vector3
---@overload fun(x: number, y: number, z: number): Vector3
Vector3 = {}

---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.__add(a, b) end

---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.__sub(a, b) end

---@param a Vector3
---@return Vector3
function Vector3.__unm(a) end

---@overload fun(d: number, a: Vector3): Vector3
---@param a Vector3
---@param d number
---@return Vector3
function Vector3.__mul(a, d) end

---@param a Vector3
---@param d number
---@return Vector3
function Vector3.__div(a, d) end

---@param a Vector3
---@param b Vector3
---@return boolean
function Vector3.__eq(a, b) end

---@param a Vector3
---@return string
function Vector3.__tostring(a) end

---@param a Vector3
---@param b Vector3
---@return number
function Vector3.Dot(a, b) end

---@param a Vector3
---@param b Vector3
---@return number
function Vector3.Distance(a, b) end

---Normalised linear interpolation along the shorter way; t is clamped to [0, 1].
---@param a Vector3
---@param b Vector3
---@param t number
---@return Vector3
function Vector3.Lerp(a, b, t) end

---Channels beyond 0..255 saturate.
---@param a Vector3
---@param b Vector3
---@param t number
---@return Vector3
function Vector3.LerpUnclamped(a, b, t) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Vector3
function Vector3.MoveTowards(arg1, arg2, arg3) end

---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.Min(a, b) end

---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.Max(a, b) end

---The usual cross product; in this left-handed space Cross(up, forward) is right.
---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.Cross(a, b) end

---Turns a toward b along the arc between their directions while their lengths are lerped.
---@param a Vector3
---@param b Vector3
---@param t number
---@return Vector3
function Vector3.Slerp(a, b, t) end

---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.Scale(a, b) end

---@param current Vector3
---@param target Vector3
---@param smoothTime number
---@param maxSpeed number
---@param deltaTime number
---@return Vector3
---@return Vector3
function Vector3.SmoothDamp(current, target, smoothTime, maxSpeed, deltaTime) end

---A four-component vector: homogeneous points, shader parameters, matrix rows and columns.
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
---@overload fun(x: number, y: number, z: number, w: number): Vector4
Vector4 = {}

---@param a Vector4
---@param b Vector4
---@return Vector4
function Vector4.__add(a, b) end

---@param a Vector4
---@param b Vector4
---@return Vector4
function Vector4.__sub(a, b) end

---@param a Vector4
---@return Vector4
function Vector4.__unm(a) end

---@overload fun(d: number, a: Vector4): Vector4
---@param a Vector4
---@param d number
---@return Vector4
function Vector4.__mul(a, d) end

---@param a Vector4
---@param d number
---@return Vector4
function Vector4.__div(a, d) end

---@param a Vector4
---@param b Vector4
---@return boolean
function Vector4.__eq(a, b) end

---@param a Vector4
---@return string
function Vector4.__tostring(a) end

---@param a Vector4
---@param b Vector4
---@return number
function Vector4.Dot(a, b) end

---@param a Vector4
---@param b Vector4
---@return number
function Vector4.Distance(a, b) end

---Normalised linear interpolation along the shorter way; t is clamped to [0, 1].
---@param a Vector4
---@param b Vector4
---@param t number
---@return Vector4
function Vector4.Lerp(a, b, t) end

---Channels beyond 0..255 saturate.
---@param a Vector4
---@param b Vector4
---@param t number
---@return Vector4
function Vector4.LerpUnclamped(a, b, t) end

---@param arg1 Vector4
---@param arg2 Vector4
---@param arg3 number
---@return Vector4
function Vector4.MoveTowards(arg1, arg2, arg3) end

---@param a Vector4
---@param b Vector4
---@return Vector4
function Vector4.Min(a, b) end

---@param a Vector4
---@param b Vector4
---@return Vector4
function Vector4.Max(a, b) end

---@class VectorExtension
VectorExtension = {}

---@param In Vector3
---@param remapInMin Vector3
---@param remapInMax Vector3
---@param remapOutMin Vector3
---@param remapOutMax Vector3
---@return Vector3
function VectorExtension.Remap(In, remapInMin, remapInMax, remapOutMin, remapOutMax) end

---May this version be collected?
---@class VerifyVersion : HttpService
---@overload fun(): VerifyVersion
VerifyVersion = {}

---@class VerifyVersionContext : HttpServiceContext
---@field result VersionDataItem? Set on success.
---@overload fun(arg1: string, arg2: string): VerifyVersionContext
VerifyVersionContext = {}

---A version that has been collected.
---@class VersionDataItem : DataItemBase
---@field description string
---@field createTime string
---@field lastAccessTime string
---@overload fun(): VersionDataItem
VersionDataItem = {}

---@class VersionDataTable : CacheDataTable
---@overload fun(): VersionDataTable
VersionDataTable = {}

---@class VersionDataTableRow : CacheDataRow
---@field historyInfo string The version and its last access, for a list of the versions seen.
---@field description string?
---@field createTime string?
---@field lastAccessTime string?
VersionDataTableRow = {}

---Builds a graphic's mesh: vertices and triangles, added one by one or as quads and triangle
---streams, then read, changed by mesh modifiers, and handed to the canvas. Clearing keeps the
---buffers, so that building the same mesh again allocates nothing.
---@class VertexHelper
---@field currentVertCount integer
---@field currentIndexCount integer
---@overload fun(): VertexHelper
---@overload fun(mesh: Mesh?): VertexHelper
VertexHelper = {}

function VertexHelper:Clear() end

---@overload fun(helper: VertexHelper?, vertex: UIVertex)
---@param helper VertexHelper?
---@param position Vector3
---@param color userdata
---@param uv0 Vector4
function VertexHelper.AddVert(helper, position, color, uv0) end

---@param position Vector3
---@param color userdata
---@param uv0 Vector4
---@param uv1 Vector4
---@param normal Vector3
---@param tangent Vector4
function VertexHelper:AddVertFull(position, color, uv0, uv1, normal, tangent) end

---@param idx0 integer
---@param idx1 integer
---@param idx2 integer
function VertexHelper:AddTriangle(idx0, idx1, idx2) end

---@param helper VertexHelper?
---@param vertices List<UIVertex>
function VertexHelper.AddUIVertexQuad(helper, vertices) end

---@param helper VertexHelper?
---@param vertices List<UIVertex>
---@param indices List<integer>
function VertexHelper.AddUIVertexStream(helper, vertices, indices) end

---@param helper VertexHelper?
---@param vertices List<UIVertex>
function VertexHelper.AddUIVertexTriangleStream(helper, vertices) end

---@param index integer
---@return UIVertex
function VertexHelper:PopulateUIVertex(index) end

---@param vertex UIVertex
---@param index integer
function VertexHelper:SetUIVertex(vertex, index) end

---@return List<UIVertex>
function VertexHelper:GetUIVertexStream() end

---Writes the vertices and triangles into a mesh.
---@param mesh Mesh?
function VertexHelper:FillMesh(mesh) end

---@param position Vector3
---@param color userdata
---@param uv0 Vector4
function VertexHelper:AddVert(position, color, uv0) end

---@param vertex UIVertex
function VertexHelper:AddVert(vertex) end

---@param vertices List<UIVertex>
function VertexHelper:AddUIVertexQuad(vertices) end

---@param vertices List<UIVertex>
---@param indices List<integer>
function VertexHelper:AddUIVertexStream(vertices, indices) end

---@param vertices List<UIVertex>
function VertexHelper:AddUIVertexTriangleStream(vertices) end

---@class VerticalLayoutGroup : HorizontalOrVerticalLayoutGroup
VerticalLayoutGroup = {}

---What lines below the box do: dropped, or kept.
---@enum VerticalWrapMode
VerticalWrapMode = {
    Truncate = 0,
    Overflow = 1,
}

---A named axis that on-screen controls and scripts set in place of a device.
---@class VirtualAxis : Object
---@field name string
---@field matchWithInputManager boolean
---@field GetValue number
---@field GetValueRaw number
---@overload fun(name: string): VirtualAxis
---@overload fun(name: string, matchWithInputManager: boolean): VirtualAxis
VirtualAxis = {}

---@param value number
function VirtualAxis:Update(value) end

---Unregisters the axis from the input facade by its name.
function VirtualAxis:Remove() end

---A named button pressed and released by code. Its down and up queries report a change during the
---frame after the one in which it happened.
---@class VirtualButton : Object
---@field name string
---@field matchWithInputManager boolean
---@field GetButton boolean
---@field GetButtonDown boolean
---@field GetButtonUp boolean
---@overload fun(name: string): VirtualButton
---@overload fun(name: string, matchWithInputManager: boolean): VirtualButton
VirtualButton = {}

function VirtualButton:Pressed() end

function VirtualButton:Released() end

function VirtualButton:Remove() end

---The plain virtual camera: a lens, a position that keeps `followOffset` from the follow target
---(else its own), and a rotation that faces the look-at target (else its own). Its object is moved
---to where the camera is, so that scripts see it there.
---@class VirtualCamera : VirtualCameraBase
---@field lens LensSettings
---@field followOffset Vector3 World-space offset from the follow target.
VirtualCamera = {}

---A camera that designers place and that a `CameraBrain` shows on an engine camera. Of the live
---ones (enabled, on an active object), the brain shows the one with the highest priority; on a tie,
---the one that went live last. A camera managed by another (a mixing camera's child) is shown only
---through its manager.
---@class VirtualCameraBase : Behaviour
---@field priority integer
---@field follow Transform? What the camera moves with; what it turns to face.
---@field lookAt Transform?
---@field State CameraState The state computed at the last update.
---@field ParentCamera VirtualCameraBase? The virtual camera that manages this one (a mixing camera on the parent object); null for a camera that the brain may choose itself.
---@field IsLive boolean Whether a brain shows this camera now, alone, in a blend or through its manager.
---@field LiveCount integer
VirtualCameraBase = {}

---Computes the state for this frame; the brain calls it for the cameras that it shows.
---@param deltaTime number
function VirtualCameraBase:UpdateCameraState(deltaTime) end

---The live camera that brains choose: the highest priority, and on a tie the latest live.
---@return VirtualCameraBase?
function VirtualCameraBase.TopLive() end

---Live cameras, in the order they went live.
---@return List<VirtualCameraBase?>
function VirtualCameraBase.AllLive() end

---Drives the bound brain while shots have weight: one shot shows its camera, two overlapping shots
---blend from the earlier to the later by their weights. Between shots, and once the graph stops,
---the brain goes back to its own choice by priority.
---@class VirtualCameraMixer : PlayableBehaviour
VirtualCameraMixer = {}

---A shot of a virtual camera track: the virtual camera that the brain shows for the clip's span.
---@class VirtualCameraShot : PlayableAsset
---@field virtualCamera ExposedReference A virtual camera, or a scene object that carries one.
---@field shotStarted Event<fun(arg1: VirtualCameraBase?)> Raised when a shot with a camera starts playing, with that camera; what the camera's priority should become is the listener's to decide.
---@overload fun(): VirtualCameraShot
VirtualCameraShot = {}

---The behaviour of a shot's playable: its camera.
---@class VirtualCameraShotBehaviour : PlayableBehaviour
---@field virtualCamera VirtualCameraBase?
VirtualCameraShotBehaviour = {}

---A track of camera shots, bound to a camera brain.
---@class VirtualCameraTrack : TrackAsset
VirtualCameraTrack = {}

---An input source: the engine's input mixed with injected axes, buttons, mouse and touches.
---@class VirtualInput : Object
---@field virtualMousePosition Vector3
---@field IsSimulate boolean
VirtualInput = {}

---@param name string
---@param raw boolean
---@return number
function VirtualInput:GetAxis(name, raw) end

---@param name string
---@return boolean
function VirtualInput:GetButton(name) end

---@param name string
---@return boolean
function VirtualInput:GetButtonDown(name) end

---@param name string
---@return boolean
function VirtualInput:GetButtonUp(name) end

---@param name string
function VirtualInput:SetButtonDown(name) end

---@param name string
function VirtualInput:SetButtonUp(name) end

---@param name string
function VirtualInput:SetAxisPositive(name) end

---@param name string
function VirtualInput:SetAxisNegative(name) end

---@param name string
function VirtualInput:SetAxisZero(name) end

---@param name string
---@param value number
function VirtualInput:SetAxis(name, value) end

---@return Vector3
function VirtualInput:MousePosition() end

---@param button integer
---@return boolean
function VirtualInput:GetMouseButton(button) end

---@param button integer
---@return boolean
function VirtualInput:GetMouseButtonDown(button) end

---@param button integer
---@return boolean
function VirtualInput:GetMouseButtonUp(button) end

---@param type integer
---@param isClick boolean
function VirtualInput:SetMouseButton(type, isClick) end

---@param type integer
---@param isClick boolean
function VirtualInput:SetMouseButtonDown(type, isClick) end

---@param type integer
---@param isClick boolean
function VirtualInput:SetMouseButtonUp(type, isClick) end

---@param position Vector2
---@param phase TouchPhase
---@param index integer
function VirtualInput:SetTouch(position, phase, index) end

---@return integer
function VirtualInput:TouchCount() end

---@param index integer
---@return Touch
function VirtualInput:GetTouch(index) end

---A post-processing volume: a profile that applies everywhere when global, else near its colliders,
---weighed against the other volumes by `priority` (the higher one is applied last and wins where
---both set a value).
---@class Volume : Behaviour
---@field isGlobal boolean
---@field priority number
---@field weight number
---@field blendDistance number
---@field sharedProfile VolumeProfile?
Volume = {}

---The enabled volumes in the order they are applied: by priority, lowest first, ties in the order
---they were enabled.
---@return List<Volume?>
function Volume.ActiveVolumes() end

---The settings of one post-processing effect inside a profile; effects derive from it.
---@class VolumeComponent : DataAsset
---@field active boolean
VolumeComponent = {}

---The same running priority for post-processing volumes, which store it as a float.
---@class VolumePriorityDatabase
---@field basePriority integer
VolumePriorityDatabase = {}

---@return integer
function VolumePriorityDatabase.GetNextPriority() end

function VolumePriorityDatabase.Clear() end

---The effects that a volume applies.
---@class VolumeProfile : DataAsset
---@field components List<VolumeComponent?>
VolumeProfile = {}

---Raises a process-wide flag when an interface event calls it; wired on templates.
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

---Carries the bound transform along a path through keyed scene objects, taken where they stand when
---the clip starts.
---@class WayPointPathPlayableBehaviour : PlayableBehaviour
---@field wayPoints List<WayPointPathPlayableBehaviour.WayPoint>
---@field loopped boolean
---@field smoothPath boolean
---@field controlAngle boolean
---@field m_Path PathBase?
WayPointPathPlayableBehaviour = {}

---The world position of `offset` by the registry's object under `key`; zero without one.
---@param key string
---@param offset Vector3
---@return Vector3
function WayPointPathPlayableBehaviour.GetWayPointPosition(key, offset) end

function WayPointPathPlayableBehaviour:GeneratePath() end

---@class WayPointPathPlayableBehaviour.WayPoint
---@field key string A key of the scene object registry.
---@field offset Vector3 In that object's local space.
WayPointPathPlayableBehaviour.WayPoint = {}

---A path of way points, each with a position, the tangent of the curve through it and a roll in
---degrees. Each segment is a cubic curve from one way point to the next, leaving along the first
---tangent and arriving along the second; zero tangents make straight lines.
---@class WaypointPath : PathBase
---@field waypoints List<WaypointPath.Waypoint>
WaypointPath = {}

---@class WaypointPath.Waypoint
---@field position Vector3
---@field tangent Vector3
---@field roll number
---@overload fun(): WaypointPath.Waypoint
WaypointPath.Waypoint = {}

---The fields of a form to post, kept in the order in which they were added; a name may come more
---than once. A form of text fields is sent URL-encoded; one with binary data as multipart.
---@class WebForm : Object
---@field count integer
---@field containsBinaryData boolean
---@overload fun(): WebForm
WebForm = {}

---@param name string
---@param value string
function WebForm:AddField(name, value) end

---@param form WebForm?
---@param name string
---@param data string
---@param fileName? string
---@param mimeType? string
function WebForm.AddBinaryData(form, name, data, fileName, mimeType) end

---"name=value&name=value", each escaped as an HTML form does (a space as "+").
---@return string
function WebForm:UrlEncoded() end

---@param name string
---@param data string
---@param fileName? string
---@param mimeType? string
function WebForm:AddBinaryData(name, data, fileName, mimeType) end

---One HTTP request: GET, HEAD, PUT, a form, multipart or raw POST, or any other method, with
---request headers, time-outs and a download handler that receives the body as it arrives.
---@class WebRequest : Object
---@field url string
---@field method string
---@field timeout integer Seconds that the whole request may take; 0: no limit.
---@field connectTimeout integer Seconds that connecting may take; 0: the library's default (300 s).
---@field redirectLimit integer How many redirects are followed; 0 follows none.
---@field allowLocalFiles boolean Whether a "file://" address may be fetched.
---@field downloadHandler DownloadHandler?
---@field isDone boolean
---@field result WebRequestResult
---@field error string Why the request failed; empty on success and while it runs.
---@field responseCode integer The status of the final answer; 0 until it is known.
---@field downloadedBytes integer Body bytes received so far.
---@field downloadProgress number Received bytes over the announced length; 0 while unknown, 1 once done.
---@field uploadedBytes integer
---@field uploadProgress number
---@overload fun(): WebRequest
---@overload fun(url: string, method: string): WebRequest
WebRequest = {}

---A GET whose body goes to a buffer.
---@param url string
---@return WebRequest?
function WebRequest.Get(url) end

---A HEAD: status and headers only.
---@param url string
---@return WebRequest?
function WebRequest.Head(url) end

---A PUT of `data`, with "Content-Type: application/octet-stream" unless set otherwise.
---@param url string
---@param data string
---@return WebRequest?
function WebRequest.Put(url, data) end

---@overload fun(url: string, data: string, contentType: string): WebRequest?
---@param url string
---@param form WebForm?
---@return WebRequest?
function WebRequest.Post(url, form) end

---@param url string
---@param form WebForm?
---@return WebRequest?
function WebRequest.PostMultipart(url, form) end

---Sets or replaces a header.
---@param name string
---@param value string
function WebRequest:SetRequestHeader(name, value) end

---@param name string
---@return string?
function WebRequest:GetRequestHeader(name) end

---The body sent by POST, PUT or another method, and its type.
---@param data string
---@param contentType string
function WebRequest:SetUploadData(data, contentType) end

---Starts the request; it advances with the frames.
---@return WebRequestAsyncOperation?
function WebRequest:SendWebRequest() end

---Ends a request in flight with `ConnectionError` "Request aborted"; nothing for one that has ended
---or was never sent.
function WebRequest:Abort() end

---Aborts and lets go of the handler and the buffers.
function WebRequest:Dispose() end

---A header of the final answer, found without regard to case; repeated headers are joined with ",
---".
---@param name string
---@return string?
function WebRequest:GetResponseHeader(name) end

---@return Map<string, string>
function WebRequest:GetResponseHeaders() end

---Builds bundle downloads.
---@class WebRequestAssetBundle
WebRequestAssetBundle = {}

---An unsent GET of `url` whose handler is a `DownloadHandlerAssetBundle` for (bundleName, hash).
---@param url string
---@param bundleName string
---@param hash Hash128
---@param checkContentHash boolean
---@param openBundle? boolean
---@return WebRequest?
function WebRequestAssetBundle.GetAssetBundle(url, bundleName, hash, checkContentHash, openBundle) end

---The operation of a sent request, for routines to wait on and for its `completed` event.
---@class WebRequestAsyncOperation : AsyncOperation
---@field webRequest WebRequest?
WebRequestAsyncOperation = {}

---Posts a form from a scene object and hands the finished request to a callback.
---@class WebRequestComponent : Component
WebRequestComponent = {}

---Fire-and-forget HTTP for game code: a GET whose body goes to a callback, a form POST, and an
---address with query parameters. Each request runs as a routine on one component, made on first use
---on its own kept scene object "WebRequestController".
---@class WebRequestController : Component
WebRequestController = {}

---How a web request ended. The values are fixed: scripts compare them.
---@enum WebRequestResult
WebRequestResult = {
    InProgress = 0,
    Success = 1,
    ---The server could not be reached or the transfer broke off: no host, refused, timed out, an
    ---untrusted certificate, a cut connection, an address that is malformed or not allowed.
    ConnectionError = 2,
    ---The server answered with an error status (400 and above).
    ProtocolError = 3,
    ---The answer arrived but could not be handled: the download handler stopped the transfer.
    DataProcessingError = 4,
}

---A browser panel over the game. It keeps the state that its callers set and read (address,
---loading, progress, visibility and its transitions, margins, settings, request headers), fetches
---each page through a web request as the frames go by, and reports the start, the completion and
---the failure of each load.
---@class WebView : Component
---@field onPageStarted Event<fun(arg1: WebView?, arg2: string)> Raised when a load starts, with its address.
---@field onPageFinished Event<fun(arg1: WebView?, arg2: integer, arg3: string)> Raised when a page has loaded, with its HTTP status and address.
---@field onPageErrorReceived Event<fun(arg1: WebView?, arg2: integer, arg3: string)> Raised when a load fails: the HTTP status of an error answer, or -1 when the server could not be reached, and the reason.
---@field onMessageReceived Event<fun(arg1: WebView?, arg2: WebViewMessage)> Raised for each address in the message scheme.
---@field messageScheme string The scheme whose addresses are messages to the game, not pages.
---@field pageFinishedScript string The script evaluated in every page that has finished loading; empty: none.
---@field backgroundColor Color
---@field openLinksInExternalBrowser boolean
---@field backButtonEnabled boolean
---@field zoomEnabled boolean
---@field toolbarShown boolean
---@field timeout integer Seconds a load may take; 0: no limit.
---@field url string
---@field isLoading boolean
---@field progress number 0 ..
---@field isShowing boolean
---@field alpha number 0 ..
---@field pageText string The last page's body.
---@field evaluatedScripts List<string>
---@field marginLeft integer
---@field marginTop integer
---@field marginRight integer
---@field marginBottom integer
---@field frame Rect Where the view is on the screen, in pixels from the bottom left.
---@field screenSize Vector2 The size of the screen that the view measures itself against, in pixels.
WebView = {}

---Starts loading an address; a load in flight is dropped without a report.
---@param url string
function WebView:Load(url) end

function WebView:Reload() end

---Stops the load in flight; it reports nothing.
function WebView:Stop() end

---Shows the view; with a fade or an edge the transition lasts `duration` seconds and the completion
---runs at its end (at once without either).
---@param fade boolean
---@param edge WebViewTransitionEdge
---@param duration number
---@param completion? (fun())?
---@return boolean
function WebView:Show(fade, edge, duration, completion) end

---@param fade boolean
---@param edge WebViewTransitionEdge
---@param duration number
---@param completion? (fun())?
---@return boolean
function WebView:Hide(fade, edge, duration, completion) end

---Records the script for the page; the completion hears that no page script runs here.
---@param script string
---@param completion? (fun(arg1: WebViewResult))?
function WebView:EvaluateJavaScript(script, completion) end

---Sends a header with every load; an empty value removes it.
---@param key string
---@param value string
function WebView:SetHeaderField(key, value) end

---@param key string
---@return string
function WebView:GetHeaderField(key) end

---Room left free at each side of the screen, in pixels.
---@param left integer
---@param top integer
---@param right integer
---@param bottom integer
function WebView:UpdateFrame(left, top, right, bottom) end

---A message that a page sent by navigating to the web view's message scheme: "scheme://path?query".
---@class WebViewMessage
---@field rawMessage string
---@field scheme string
---@field path string
---@field query string
WebViewMessage = {}

---The query's value for `key` ("" when it has none).
---@param key string
---@return string
function WebViewMessage:GetArg(key) end

---The answer to a script evaluated in the page.
---@class WebViewResult
---@field identifier string
---@field resultCode string "0" when the script ran.
---@field data string
WebViewResult = {}

---The side a web view slides in from, or none.
---@enum WebViewTransitionEdge
WebViewTransitionEdge = {
    None = 0,
    Top = 1,
    Left = 2,
    Bottom = 3,
    Right = 4,
}

---Which of a key's tangents use their weight instead of the standard one third.
---@enum WeightedMode
WeightedMode = {
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
}

---What a curve does before its first key or after its last. The values are those stored in content;
---Once and Clamp are the same.
---@enum WrapMode
WrapMode = {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
}

---One write of the file store: queued, or in progress.
---@class WriteData
---@field path string
---@field bytes string
---@field bWriting boolean The write has started.
---@field callback (fun())? After a successful write; may be unset.
---@overload fun(): WriteData
WriteData = {}

---@class ZQTexture2D
---@overload fun(): ZQTexture2D
ZQTexture2D = {}

---Scales textures on the device. Only its static member is used.
---@class tailor : Component
tailor = {}
