#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/EventData.h"
#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/net/WebForm.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ScriptFunction.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Animator;
class Canvas;
class Dropdown;
class Image;
class Toggle;
class ToggleGroup;
class RectTransform;
class Rigidbody2D;
class Transform;
struct RaycastHit;
class Camera;
class GameObject;
class LuaState;
class LuaTable;
class SpawnPool;

/// The scripts' everyday helpers: conversions between Lua tables and native lists, colours and
/// texts in the forms that the interface needs, and text kept in gzip files. Lengths and
/// indices of text count UTF-16 units.
class CommonUtil {
public:
    static void Describe(TypeBuilder<CommonUtil>& type);

    /// Tables are made in the Lua host's environment (`LuaManager`), or in a state installed
    /// here in its place (a tool, a test); null goes back to the host's.
    static void SetLuaState(LuaState* state) noexcept;
    /// A new, empty table in that environment; `InvalidOperationError` before it has started.
    static LuaTable NewLuaTable();

    // Lua tables. Element i of a result is the table's value at key i + 1.

    static std::vector<Vector3> ChangeLuatableIntoVector3Array(const ScriptValue& tggo);
    static std::vector<float> ChangeLuatableIntoFloat(const ScriptValue& tggo);
    static std::vector<float> ChangeLuatableIntoFloat2(const ScriptValue& tggo);
    /// A form with one text field per key, named by the key's text and valued by the entry
    /// under that text key. Keys are expected to be strings: a numeric key's text finds nothing.
    static Ref<WebForm> ParseLuaTable(const ScriptValue& luatable);
    /// Replaces the dropdown's options with one per element 1 to n of the table, each shown as
    /// the element's text.
    static void ChangeLuatableIntoStringList(Dropdown* drop, const ScriptValue& tggo);
    static ScriptValue HostList2LuaTable(const std::vector<ScriptValue>& list);
    static ScriptValue HostArray2LuaTable(const std::vector<ScriptValue>& array);
    /// The UTF-16 units of `str` as numbers.
    static ScriptValue GetCharUnicode(std::string_view str);

    // Colours and texts.

    /// Opaque: the bits above 23 are ignored.
    static Color IntToColor(int32_t colorInt);
    /// Hex digits without "#" or "0x"; an alpha byte in front is ignored. The empty text gives
    /// transparent black, anything else that is not hex a `FormatError`.
    static Color HexToColor(std::string_view colorStr);
    static std::string GetNoBreakSpace();
    /// Replaces each "//u" and four lower-case hex digits by that UTF-16 unit. Stored texts
    /// use this form, upper-case digits included, which stay as they are.
    static std::string UnicodeToString(std::string_view unicode);
    /// The units of `str` in an order of `ListRandom`.
    static std::string StringShuffle(std::string_view str, int count = 0);
    /// Toward zero.
    static int64_t GetNumber(float number);
    static int GetStrLength(std::string_view str);
    /// The first `length` units of `str`, or `str` when it is no longer.
    static std::string GetStrBtLength(std::string_view str, int length);
    /// Removes every white space character, also those inside the text.
    static std::string StrTrim(std::string_view str);
    /// The name of the folder that holds the path's last element: "a/b/c.png" gives "b".
    static std::string GetDirectoryFolderName(std::string_view assetPath);
    /// The path before its last "/" or "\\".
    static std::string GetDirectoryName(std::string_view assetPath);

    // Gzip: a standard one-member stream of the UTF-8 text.

    static void WriteGZip(std::string_view path, std::string_view data);
    /// The empty text when there is no file.
    static std::string ReadGZip(std::string_view path);
    static Bytes Compress(const Bytes& data);
    static Bytes Decompress(const Bytes& data);
    // Captures and textures. Sizes taken from a rectangle drop their fraction. The render
    // textures returned by the captures are pooled temporaries that the caller gives back;
    // every other texture is new and the caller's.

    /// The greatest height that `CompressTex2Tex` gives.
    static constexpr float COMPRESS_TEXTURE_DEF_WIDTH = 512.0f;
    /// The settings key whose value, when not empty, is the folder that `SaveRT2Texture` writes
    /// into in place of the built-in "D://".
    static constexpr std::string_view SAVE_FOLDER_KEY = "CaptureSaveFolder";
    /// The folder into which `SaveRT2Texture` writes (scripts call it `saveFolder`): what a
    /// script set, else the setting `SAVE_FOLDER_KEY`, else "D://".
    static std::string SaveFolder();
    static void SetSaveFolder(std::string folder);
    /// Forgets the folder that a script set, and the device score (see `ClassState`).
    static void ResetClassState();

    /// `cam` rendered once into a new capture of `rect`'s size. `texForm` has no effect.
    static Ref<RenderTexture> CaptureBySceneCamera(Rect rect, Camera* cam, int bufferDeepth = 24,
                                                   TextureFormat texForm = TextureFormat::RGB24);
    /// The cameras in order, each drawing over the earlier ones (a solid-colour camera does not
    /// clear); a camera with a target of its own is copied instead. With `scale` in (0, 1) the
    /// result is scaled down. `isMipMap` and `texForm` have no effect.
    static Ref<RenderTexture> CaptureByCamera(Rect rect, const std::vector<Camera*>& cameraArr,
                                              bool isMipMap = false, int bufferDeepth = 24,
                                              TextureFormat texForm = TextureFormat::RGB24,
                                              float scale = 1.0f);
    /// The cameras as they are, read back into a texture with the alpha divided out.
    static Ref<Texture2D> CaptureByCamera2(Rect rect, const std::vector<Camera*>& cameraList,
                                           bool isMipMap = false, int bufferDeepth = 24,
                                           TextureFormat texForm = TextureFormat::RGB24);
    /// A `width` by `height` capture, each camera with its culling mask from `cameraMaskArr`
    /// when that has one at its index, from which `rect` is read into an RGB texture of
    /// `rect`'s size times `scale`.
    static Ref<Texture2D>
    ScreenCaptureByCamera(int width, int height, Rect rect, const std::vector<Camera*>& cameraArr,
                          const std::optional<std::vector<int>>& cameraMaskArr,
                          bool isMipMap = false, int bufferDeepth = 24, float scale = 1.0f);
    /// Writes `rect` of `source` as `SaveFolder()` + `name` + ".png".
    static void SaveRT2Texture(RenderTexture* source, Rect rect, std::string_view name,
                               TextureFormat texForm = TextureFormat::RGB24);
    /// Stacks the textures, the first at the top, in a texture as wide as the widest; null for
    /// none.
    static Ref<Texture2D> MergeRT2Texture(const std::vector<Texture2D*>& textures);
    /// `rect` of `source`; when `targetRect` differs, trimmed by `targetRect`'s x and y on both
    /// sides and scaled to `targetRect`'s size.
    static Ref<Texture2D> CopyTexture(Texture2D* source, Rect rect, Rect targetRect);
    /// Nearest-neighbour shrink by `ratio`, at most 512 pixels high; null for no texture.
    static Ref<Texture2D> CompressTex2Tex(Texture2D* tex, float ratio = 1.0f);
    /// `CompressTex2Tex` encoded as JPEG (quality 75) or PNG.
    static Bytes CompressTex2byte(Texture2D* tex, float ratio = 1.0f, bool isJPG = true);
    /// Decodes, scales to `width` by `height` and encodes as JPEG.
    static Bytes getScalePhotoToJPG(const Bytes& bytes, int width, int height,
                                    FilterMode fmode = FilterMode::Trilinear);
    /// The picture in the file, or a blank 2 by 2 texture with a warning when it cannot be read.
    static Ref<Texture2D> ReadLocalImgToTexture2D(std::string_view filePath);
    /// Shows the image file at `path` in `imageUI` as a sprite of the whole picture; a file that
    /// cannot be read or decoded is an error and leaves the image as it was.
    static void LoadExternalImage(Image* imageUI, std::string_view path);
    /// Queues the texture's encoding, chosen by `path`'s extension; `isJPG` has no effect.
    static void LocalSaveTexture2D(Texture2D* t2d, std::string_view path, bool isJPG = true,
                                   Callback<void()> callback = {});
    /// Copies the file into the album folder and returns its new path.
    static std::string LocalAlbumSave(std::string_view filePath, std::string_view fileName);
    static std::string GetLocalAlbumDirectory();
    static Ref<RenderTexture> GetRenderTexture(int width, int height, int depth, bool bMipMap,
                                               bool bSRGB);

    // Cameras, touches, motion and geometry. A layer index i stands for the mask bit
    // 1 << (i mod 32), so -1 is bit 31.

    /// Every hit through the screen point on the one layer `intMask`; null without a camera.
    static std::optional<std::vector<RaycastHit>>
    CameraRaycastHit(Camera* camera, Vector2 position, int intMask, float maxDistance = 1000.0f);
    static std::vector<RaycastHit> RayCastHit(const Ray& _ray, float _distance);
    /// Touch `index`'s screen position, or zeros without touches.
    static void GetTouchXY(int index, float& x, float& y);
    /// Every interface element that the current event system's raycasters find at the screen
    /// point (z ignored); empty without an event system.
    static std::vector<RaycastResult> GetUIByPosition(const Vector3& position);
    /// Whether the device's first touch began this frame over an interface element.
    static bool IsClik();
    /// Touch 0 as a local point of the canvas's rectangle.
    static void GetClickPosition(Canvas* canvas, float& x, float& y);
    static void CameraCloseLayer(Camera* camera, int layer);
    static void CameraOpenLayer(Camera* camera, int layer);
    /// -1 for no list; an unknown name sets bit 31.
    static int GetLayerMask(const std::optional<std::vector<std::string>>& layerNames);
    /// Whether `go` is strictly inside the viewport box, x and y only.
    static bool CheckUIGoInViewPort(GameObject* go, Camera* uiCamera, const Vector3& leftBot,
                                    const Vector3& rightTop);
    /// Places `uiGoTransform` where the scene camera sees `sPosition`, on its own plane as the
    /// interface camera sees it; nothing when an object is missing or the point misses the plane.
    static void FixUIPosition(Camera* sCamera, Camera* uiCamera, const Vector3& sPosition,
                              Transform* uiGoTransform);
    /// The same for a scene object's position plus a world offset.
    static void FixUIPositionByScenePoistion(Camera* sCamera, Camera* uiCamera,
                                             Transform* sGoTransform, Transform* uiGoTransform,
                                             float offsetX = 0.0f, float offsetY = 0.0f,
                                             float offsetZ = 0.0f);
    /// The same for a point in the scene object's own space, whose x comes from `offsetY` and y
    /// from `offsetX`: stored layouts are placed that way round.
    static void FixUIPositionByScenePoistion2(Camera* sCamera, Camera* uiCamera,
                                              Transform* sGoTransform, Transform* uiGoTransform,
                                              float offsetX = 0.0f, float offsetY = 0.0f,
                                              float offsetZ = 0.0f);
    /// Each sets the pivot to the two numbers themselves and places the rectangle, keeping its
    /// size, with those insets from two of its parent's edges.
    static void SetLeftBottom(Transform* trans, float left, float bottom);
    static void SetLeftTop(Transform* trans, float left, float top);
    static void SetRightBottom(Transform* trans, float right, float bottom);
    static void SetRightTop(Transform* trans, float right, float top);
    /// How far the point at `setPivot` lies from the rectangle's pivot, in local units.
    static Vector2 GetBoderLengthByPivot(Transform* target, Vector2 setPivot);
    static Vector3 GetLocalPosByPivot(Transform* trans, Vector2 pivot);
    /// Puts `follow`'s `followPivot` on `target`'s `targetPivot`, inside `followArea`.
    static void SetRelativePosByTarget(Camera* uiCamera, Transform* follow, Vector2 followPivot,
                                       Transform* followArea, Transform* target,
                                       Vector2 targetPivot);
    /// The rectangle on screen, from its lower-left corner.
    static Rect GetTransRect(RectTransform* transform, Camera* camera);
    /// The corners in clip space (not divided by w): lower-left, upper-left, lower-right,
    /// upper-right.
    static std::vector<Vector4> GetUIProjectPos(RectTransform* rectTransform, Camera* uiCamera);
    /// One step of turning toward `dir`; the caller calls it each frame.
    static void RotateToTarget(Transform* fromTrans, const Vector3& dir, float lerpRate,
                               bool isSlerp = false);
    static void MoveToTarget(Transform* fromTrans, const Vector3& toPos, float lerpRate);
    /// Moves the camera along a curve through the table's points in 1.5 s, turning it toward
    /// `pos` as it goes. `duration` has no effect: stored scenes are timed to the 1.5 s.
    static void CameraRotate(Camera* camera, const ScriptValue& tggo, float duration,
                             const Vector3& pos);
    static void CameraFovAnimation(Camera* camera, float targetFov, float duration);
    static float CalculateCameraSize(float width, float height);
    /// The cosine of the horizontal angle between `go`'s forward and the way to `target`,
    /// scaled by 57.29578: stored scripts compare against this, not the angle.
    static float CalculateDeltaAngle(GameObject* go, GameObject* target);
    static void GetR2dPosition(Rigidbody2D* r2d, float& x, float& y);
    static void SetR2dPosition(Rigidbody2D* r2d, float x, float y);
    /// A crossing test: inside when either side's count of crossings is odd.
    static bool PolygonIsContainPoint(const std::vector<Vector2>& vertexs, Vector2 point);
    /// A point drawn evenly from the segment, ends included.
    static Vector3 GetRangdomPosByLine(const Vector3& post1, const Vector3& post2);

    // Scene objects, animators, pools and the device.

    static bool use_log;
    static bool use_logi;
    static bool use_logw;
    static bool use_loge;
    static int os_id;
    static int screenWidth; ///< The first screen size, kept by `InitResoultion`.
    static int screenHeight;

    /// The layer of `go` and of its active descendants.
    static void SetTargetLayer(GameObject* go, int layerIndex);
    /// Keeps the skinned meshes under `go` updating while off screen.
    static void UpdateTargetBounds(GameObject* go);
    /// Sets "_OutlineLength" on the shared materials of the mesh renderers under `go`, so every
    /// object sharing them changes too.
    static void SetTargetOutLine(GameObject* go, bool active);
    /// Switches "_RECEIVE_SHADOWS_OFF" on the same shared materials.
    static void SetTargetNotReceiveShadow(GameObject* go, bool active);
    /// A new component of exactly `original`'s type on `destination`, with every field copied.
    static Component* CopyComponent(Component* original, GameObject* destination);
    template <class T>
    static T* CopyComponent(T* original, GameObject* destination) {
        return dynamic_cast<T*>(CopyComponent(static_cast<Component*>(original), destination));
    }
    /// The first toggle of the group that is on, or none.
    static Toggle* GetActiveToggleByToggleGroup(ToggleGroup* tggroup);
    /// Has the `AnimationEventControl` of `go`, added when missing, load the clip at
    /// `clipPath`; playing is asked for later. `ArgumentNullError` without a live `go`.
    static void LoadClipToAnimator(GameObject* go, std::string_view clipPath);
    /// Gives the animator of `go` back the controller that it had before, which also removes
    /// its `AnimationEventControl`; nothing when `go` is gone or has none.
    static void ResetToOriginalAnimator(GameObject* go);
    /// Where one-off clips are played: the character services, which sit above this library,
    /// install it with their types. Without one, loading a clip is an `InvalidOperationError`
    /// and there is nothing to reset.
    struct ClipPlayback {
        std::function<void(GameObject&, std::string_view)> loadClip;
        std::function<void(GameObject&)> resetToOriginal;
        explicit operator bool() const noexcept { return loadClip && resetToOriginal; }
    };
    static void SetClipPlayback(ClipPlayback playback);
    /// Frames of the first clip named `clip`, ignoring case, rounded up; 0 when there is none.
    static int GetAnimatorClipLength(Animator* animator, std::string_view clip, int frameRate = 30);
    /// Whether a clip named exactly `clip` loops.
    static bool GetAnimatorClipIsLoop(Animator* animator, std::string_view clip);
    static SpawnPool* GetPool(std::string_view key);
    static SpawnPool* CreatePool(std::string_view key);
    static bool DestroyPool(std::string_view key);
    /// Remembers the screen size once.
    static void InitResoultion();
    /// Lowers the resolution to `height` (never above the remembered one), keeping the aspect.
    static void SetResoultionHeight(int height);
    static void SetApplicationBrightnessTo(float Brightness);
    static void Vibrate();
    /// Sets the device score to the one computed from a downloaded score table.
    static void RefreshPerformanceScore(std::string_view deviceScoreMap);
    /// The device score, computed once from the built-in score table.
    static float GetDeviceScore();
    /// Where the device score comes from: the platform services, which sit above this library,
    /// install it at start-up. Without one the score stays unknown (below 0).
    struct ScoreSource {
        std::function<float(std::string_view)> fromTable;
        std::function<float()> fromBuiltIn;
        explicit operator bool() const noexcept { return fromTable && fromBuiltIn; }
    };
    static void SetScoreSource(ScoreSource source);
    static inline float deviceScore = -1.0f; ///< Below 0 until computed.
    static bool IsDxPlatform() { return false; }
    static bool GetIsSimulator() { return false; }
    static bool IsInternetNotReachable();
    static void SetGLDirectToFrameBuffer(bool enabled);
    static std::string GetGraphicsDeviceName();

    /// Swaps each position with one drawn from [0, `count`), `count` 0 meaning the length less
    /// one; so only positions below the last are ever drawn as partners. Changes `myList`.
    static std::u16string& ListRandom(std::u16string& myList, int count);
};

/// Scales textures on the device. Only its static member is used.
class tailor final : public Component {
public:
    static void Describe(TypeBuilder<tailor>& type);

    /// `src` stretched to `width` by `height` through `fmode` filtering (which stays set on
    /// `src`), read back into an ARGB texture meant for encoding.
    static Ref<Texture2D> ScaleTex(Texture2D* src, int width, int height,
                                   FilterMode fmode = FilterMode::Trilinear);
};

} // namespace Vantor
