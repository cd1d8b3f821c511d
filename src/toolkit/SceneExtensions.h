#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
class Canvas;
class Component;
class GameObject;
class RectTransform;
class Material;
class RenderTexture;
class Scene;
class SkinnedMeshRenderer;
class Texture;
class Transform;
} // namespace Vantor

namespace Vantor::QKToolKit::Utilities {

/// The scene-object, interface-rectangle, texture and rectangle functions of the extensions:
/// components and children found or made, name paths, layers, one-axis transform changes,
/// screen rectangles of interface elements, saved and scaled textures, and rectangle geometry.
/// Main thread only.
class SceneExtensions {
public:
    // Components and hierarchy.

    static Component* GetOrAddComponent(GameObject& object, const TypeInfo& type);
    template <class T>
    static T* GetOrAddComponent(GameObject& object) {
        return static_cast<T*>(GetOrAddComponent(object, TypeOf<T>()));
    }
    /// Without `includeInactive` the engine's upward search over active objects; with it, the
    /// first live component on the object or its nearest parent that has one, active or not.
    static Component* GetComponentInParent(const GameObject& object, const TypeInfo& type,
                                           bool includeInactive);
    /// Destroys the object's first component of the type, when there is one.
    static void RemoveComponentIfExists(GameObject& object, const TypeInfo& type);
    /// Every such component of the object, and with `recursive` of its active descendants.
    static void RemoveComponentsIfExists(GameObject& object, const TypeInfo& type, bool recursive);
    /// Breadth first from the start node, the start node whatever its state: the components of
    /// the type (or the nodes, for `Transform`) on each node, entering only children that are
    /// active in themselves unless `includeInactive`.
    static std::vector<Component*>
    EnumerateComponentsInChildren(Transform& start, const TypeInfo& type, bool includeInactive);
    static std::vector<Component*>
    EnumerateComponentsInChildren(const Scene& scene, const TypeInfo& type, bool includeInactive);
    /// Destroys a live object; nothing for none or a destroyed one.
    static void DestroySelf(Object* object);
    /// The child (or path below the node) of that name, else a new empty child.
    static Transform* FindOrCreateChild(Transform& node, std::string_view childName,
                                        bool keepWorldPosition = false);
    /// Depth first, the node itself included.
    static Transform* FindFirstChildWithName(Transform& node, std::string_view name);
    /// Destroys every child, last first, and detaches them at once.
    static void DestroyChildren(Transform& node);
    static void EnumerateChildren(Transform& node, const std::function<void(Transform&)>& callback,
                                  bool recursive);
    /// The node first, then each child's subtree in order.
    static void EnumerateChildrenRecursively(Transform& node,
                                             const std::function<void(Transform&)>& callback);
    /// The names from the top (or from below `root`) down to the node, which is always
    /// included: the node as its own root gives its name.
    static std::string GetTransformPath(const Transform& node, const Transform* root = nullptr,
                                        std::string_view separator = "/");
    static void SetLayerRecursive(Transform& node, int layer);
    static void SetLayerRecursive(Transform& node, std::string_view layerName);

    // One axis of a transform value.

    static void SetPositionX(Transform& t, float value);
    static void SetPositionY(Transform& t, float value);
    static void SetPositionZ(Transform& t, float value);
    static void AddPositionX(Transform& t, float delta);
    static void AddPositionY(Transform& t, float delta);
    static void AddPositionZ(Transform& t, float delta);
    static void SetLocalPositionX(Transform& t, float value);
    static void SetLocalPositionY(Transform& t, float value);
    static void SetLocalPositionZ(Transform& t, float value);
    static void AddLocalPositionX(Transform& t, float delta);
    static void AddLocalPositionY(Transform& t, float delta);
    static void AddLocalPositionZ(Transform& t, float delta);
    static void SetLocalScaleX(Transform& t, float value);
    static void SetLocalScaleY(Transform& t, float value);
    static void SetLocalScaleZ(Transform& t, float value);
    static void AddLocalScaleX(Transform& t, float delta);
    static void AddLocalScaleY(Transform& t, float delta);
    static void AddLocalScaleZ(Transform& t, float delta);

    static Transform& ResetTransform(Transform& t);
    static Transform& CopyFrom(Transform& t, const Transform& other);
    static Transform& CopyTo(Transform& t, Transform& other);
    static Transform& CopyGlobalFrom(Transform& t, const Transform& other);
    static Transform& CopyGlobalTo(Transform& t, Transform& other);
    /// The point through translation, rotation (Euler degrees) and scale.
    static Vector3 ApplyTRS(const Vector3& point, const Vector3& position, const Vector3& angles,
                            const Vector3& scale);
    static Vector4 ToVector4(const Vector3& v) { return Vector4(v.x, v.y, v.z, 1.0f); }
    static Vector3 ToVector3(const Vector4& v) { return Vector3(v.x, v.y, v.z); }

    /// Each bone's path up to (not including) the renderer's parent, sorted.
    static std::vector<std::string> GetBoneTransformPaths(const SkinnedMeshRenderer& renderer);
    /// The node at each path below the renderer's parent, or none.
    static std::vector<Transform*> GetBoneTransforms(const SkinnedMeshRenderer& renderer,
                                                     const std::vector<std::string>& paths);
    static void ModifyBones(SkinnedMeshRenderer& renderer, const std::vector<std::string>& paths);
    /// A readable copy of any texture, drawn whole into a temporary render texture (32-bit depth)
    /// and read back: RGBA, with mipmaps. Needs a drawing context.
    static Ref<Texture2D> DuplicateTexture(Texture& texture);
    /// A new material with the shader and every property value; null for null.
    static Ref<Material> DuplicateMaterial(const Material* material);

    // Interface rectangles on screen.

    /// x and y of the element's corner, from the bottom of the screen (or its top with
    /// `flipY`), with its size scaled by its world scale unless `ignoreScale`.
    static Rect GetUIRect(const RectTransform& element, bool ignoreScale, bool flipY);
    /// The element's top-left corner from the top-left of the screen.
    static Vector2 GetScreenPos(const RectTransform& element);
    static Vector2 GetScreenSize(const RectTransform& element);
    /// The root of the nearest canvas on the object or its parents; null without one.
    static Canvas* GetRootCanvas(const GameObject& object);

    // Textures.

    /// By the path's extension in lower case: ".jpg" as JPEG at the quality, ".png", ".tga";
    /// any other extension writes nothing (the folder is still prepared). Nothing for no
    /// texture.
    static void SaveTexture2D(const Texture2D* texture, std::string_view filePath,
                              int quality = 75);
    /// Whether it wrote: false for an extension that `SaveTexture2D` does not write.
    static bool SaveRenderTexture(RenderTexture& texture, std::string_view filePath,
                                  TextureFormat format = TextureFormat::RGBA32);
    /// A new texture of W x H whose pixel (x, y) samples the source bilinearly at (x / W, y / H).
    static Ref<Texture2D> ScaleTexture(const Texture2D& source, int width, int height,
                                       TextureFormat format = TextureFormat::RGBA32);

    // Rectangles, colours and layers.

    /// The pivot point stays while the size is multiplied.
    static Rect Scale(const Rect& rect, float scale, Vector2 pivot = Vector2(0.5f, 0.5f));
    static Rect Scale(const Rect& rect, Vector2 scale, Vector2 pivot = Vector2(0.5f, 0.5f));
    /// Half the diagonal: from the corner to the centre. The default has no effect.
    static float GetDiagonalLength(const Rect& rect, float defaultValue = 0.0f);
    /// All four corners pass the point test: the maximum edges are outside, so a rectangle does
    /// not contain itself.
    static bool CompletelyContains(const Rect& outer, const Rect& inner);
    /// Four debug lines at z = 0 around the rectangle, red unless given a colour: seen by a debug
    /// view only (`DebugLines`), never by the game's cameras.
    static void Draw(const Rect& rect, std::optional<Color> color = std::nullopt);
    static float GetLuminance(const Color& color) noexcept {
        return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    }
    static bool ContainsLayer(int32_t mask, int layer) noexcept {
        return (static_cast<uint32_t>(mask) & (1u << (layer & 31))) != 0;
    }
    static bool ContainsLayer(int32_t mask, std::string_view layerName);
};

/// Root objects found by name, and objects found or made along a path.
class GameObjectUtils {
public:
    static GameObject* FindRootGameObject(std::string_view name, Scene* scene = nullptr);
    /// The path cut at "/" and "\": without a parent its first piece names a root object;
    /// empty pieces are skipped.
    static GameObject* FindOrCreateGameObject(std::string_view path, GameObject* parent = nullptr,
                                              bool keepWorldPosition = false);
};

} // namespace Vantor::QKToolKit::Utilities
