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

---@enum AmbientMode
AmbientMode = {
    Skybox = 0,
    Trilight = 1,
    Flat = 3,
}

---@class AsyncOperation : Object
---@field isDone boolean
---@field progress number
---@field priority integer
---@field allowSceneActivation boolean
---@field completed Event<fun(arg1: AsyncOperation?)>
AsyncOperation = {}

---@enum AxisType
AxisType = {
    KeyOrMouseButton = 0,
    MouseMovement = 1,
}

---@class Behaviour : Component
---@field enabled boolean
---@field isActiveAndEnabled boolean
Behaviour = {}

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
---@return userdata
function Camera:ScreenPointToRay(arg1) end

---@param arg1 Vector3
---@return userdata
function Camera:ViewportPointToRay(arg1) end

---@param arg1 Rect
---@param arg2 number
---@return List<Vector3>
function Camera:CalculateFrustumCorners(arg1, arg2) end

function Camera:Render() end

---@enum CameraClearFlags
CameraClearFlags = {
    Skybox = 1,
    SolidColor = 2,
    Color = 2,
    Depth = 3,
    Nothing = 4,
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

---@enum CameraRenderType
CameraRenderType = {
    Base = 0,
    Overlay = 1,
}

---@enum CameraType
CameraType = {
    Game = 1,
    SceneView = 2,
    Preview = 4,
    VR = 8,
    Reflection = 16,
}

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

---@class Component
---@field gameObject GameObject?
---@field transform Transform?
Component = {}

---@param arg1 string
---@return boolean
function Component:CompareTag(arg1) end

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

---@enum FilterMode
FilterMode = {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
}

---@enum FogMode
FogMode = {
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
}

---@class ForwardRendererData : ScriptableRendererData
---@field opaqueLayerMask integer
---@field transparentLayerMask integer
---@field defaultStencilState StencilState
---@field stencilReference integer
---@field shadowTransparentReceive boolean
ForwardRendererData = {}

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

---@class GltfImporter
GltfImporter = {}

---@param arg1 string
---@return GameObject?
function GltfImporter.LoadFile(arg1) end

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

---@class Gyroscope
---@field enabled boolean
---@field updateInterval number
---@field attitude Quaternion
---@field rotationRate Vector3
---@field rotationRateUnbiased Vector3
---@field gravity Vector3
---@field userAcceleration Vector3
Gyroscope = {}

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

---@enum IMECompositionMode
IMECompositionMode = {
    Auto = 0,
    On = 1,
    Off = 2,
}

---@enum IndexFormat
IndexFormat = {
    UInt16 = 0,
    UInt32 = 1,
}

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
---@field widthMultiplier number
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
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

---@return List<Vector3>
function LineRenderer:GetPositions() end

---@param arg1 List<Vector3>
function LineRenderer:SetPositions(arg1) end

---@enum LineTextureMode
LineTextureMode = {
    Stretch = 0,
    Tile = 1,
}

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
---@field bounds userdata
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
---@field bounds userdata
---@field localBounds userdata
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

---@class Resolution
---@field width integer
---@field height integer
---@field refreshRate integer
Resolution = {}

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

---@class Screen
---@field width integer
---@field height integer
---@field dpi number
---@field orientation ScreenOrientation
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

---@enum ScreenOrientation
ScreenOrientation = {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
}

---@class ScriptableRendererData : Object
---@field rendererFeatures List<ScriptableRendererFeature?>
ScriptableRendererData = {}

function ScriptableRendererData:SetDirty() end

---@class ScriptableRendererFeature : Object
---@field isActive boolean
ScriptableRendererFeature = {}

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

---@class Sprite : Object
---@field texture Texture2D?
---@field rect Rect
---@field pivot Vector2
---@field pixelsPerUnit number
---@field border Vector4
---@field packed boolean
---@field textureRect Rect
---@field textureRectOffset Vector2
---@field padding Vector4
---@field outerUV Vector4
---@field innerUV Vector4
---@field bounds userdata
---@field vertices List<Vector2>
---@field uv List<Vector2>
---@field triangles List<integer>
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

---@class SubMeshDescriptor
---@field indexStart integer
---@field indexCount integer
---@field topology MeshTopology
---@field baseVertex integer
---@field bounds userdata
SubMeshDescriptor = {}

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

---@enum TextureWrapMode
TextureWrapMode = {
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
    MirrorOnce = 3,
}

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

---@enum TransparencySortMode
TransparencySortMode = {
    Default = 0,
    Perspective = 1,
    Orthographic = 2,
}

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
