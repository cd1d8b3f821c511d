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

---@class AnimationClipBehaviour : PlayableBehaviour
---@field clip DataAsset?
AnimationClipBehaviour = {}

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

---@class AnimationPlayableAsset : PlayableAsset
---@field clip DataAsset?
---@overload fun(): AnimationPlayableAsset
AnimationPlayableAsset = {}

---@class AnimationTrack : TrackAsset
AnimationTrack = {}

---@class AnimationTrackMixer : PlayableBehaviour
AnimationTrackMixer = {}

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

---@class AsyncOperation : Object
---@field isDone boolean
---@field progress number
---@field priority integer
---@field allowSceneActivation boolean
---@field completed Event<fun(arg1: AsyncOperation?)>
AsyncOperation = {}

---@class Behaviour : Component
---@field enabled boolean
---@field isActiveAndEnabled boolean
Behaviour = {}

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
---@param arg2 Color
---@param arg3 number
---@return Color
function Color.Lerp(arg1, arg2, arg3) end

---@class Component : Object
---@field gameObject GameObject?
---@field transform Transform?
Component = {}

---@param arg1 string
---@return boolean
function Component:CompareTag(arg1) end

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

---@class CurveClip : DataAsset
---@field curves List<PropertyCurve>
---@field length number
---@overload fun(): CurveClip
CurveClip = {}

---@class DataAsset : Object
DataAsset = {}

---@enum DeviceType
DeviceType = {
    Unknown = 0,
    Handheld = 1,
    Console = 2,
    Desktop = 3,
}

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

---@class DownloadHandler : Object
---@field rateLimitKB integer
---@field isDone boolean
---@field error string
DownloadHandler = {}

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

---@enum EvaluationType
EvaluationType = {
    Evaluate = 0,
    Playback = 1,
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

---@class GUIUtility
---@field systemCopyBuffer string
GUIUtility = {}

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

---@class GroupTrack : TrackAsset
GroupTrack = {}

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

---@class INotification
---@field notificationFlags NotificationFlags
INotification = {}

---@class INotificationReceiver
INotificationReceiver = {}

---@param arg1 Playable
---@param arg2 Marker?
---@param arg3 Object?
function INotificationReceiver:OnNotify(arg1, arg2, arg3) end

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

---@enum LoadSceneMode
LoadSceneMode = {
    Single = 0,
    Additive = 1,
}

---@enum LogType
LogType = {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
}

---@class Marker : DataAsset
---@field time number
---@field parent TrackAsset?
Marker = {}

---@class Matrix4x4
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

---@enum OperatingSystemFamily
OperatingSystemFamily = {
    Other = 0,
    MacOSX = 1,
    Windows = 2,
    Linux = 3,
}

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

---@enum PlayableTraversalMode
PlayableTraversalMode = {
    Mix = 0,
    Passthrough = 1,
}

---@class PropertyCurve
---@field path string
---@field component string
---@field property string
---@field curve AnimationCurve
PropertyCurve = {}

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

---@enum RuntimePlatform
RuntimePlatform = {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4,
}

---@class Scene : Object
---@field path string
---@field buildIndex integer
---@field isLoaded boolean
---@field rootCount integer
Scene = {}

---@return List<GameObject?>
function Scene:GetRootGameObjects() end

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

---@class TimelinePlayable : PlayableBehaviour
---@field timeline TimelineAsset?
TimelinePlayable = {}

---@param arg1 TimelineClip?
---@return Playable
function TimelinePlayable:GetClipPlayable(arg1) end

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

---@class VirtualCameraMixer : PlayableBehaviour
VirtualCameraMixer = {}

---@class VirtualCameraShot : PlayableAsset
---@field virtualCamera ExposedReference
---@field priority integer
---@overload fun(): VirtualCameraShot
VirtualCameraShot = {}

---@class VirtualCameraShotBehaviour : PlayableBehaviour
---@field virtualCamera Object?
---@field priority integer
VirtualCameraShotBehaviour = {}

---@class VirtualCameraTrack : TrackAsset
VirtualCameraTrack = {}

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

---@class WebRequestAsyncOperation : AsyncOperation
---@field webRequest WebRequest?
WebRequestAsyncOperation = {}

---@enum WebRequestResult
WebRequestResult = {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4,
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
