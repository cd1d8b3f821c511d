#include "toolkit/SceneExtensions.h"

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Text.h"
#include "engine/gfx/DebugLines.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "toolkit/PathUtils.h"

namespace Vantor::QKToolKit::Utilities {

Component* SceneExtensions::GetOrAddComponent(GameObject& object, const TypeInfo& type) {
    if (Component* found = object.GetComponent(type)) {
        return found;
    }
    return object.AddComponent(type);
}

Component* SceneExtensions::GetComponentInParent(const GameObject& object, const TypeInfo& type,
                                                 bool includeInactive) {
    if (!includeInactive) {
        return object.GetComponentInParent(type, false);
    }
    for (const Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        std::vector<Component*> found;
        at->gameObject()->GetComponents(type, found);
        for (Component* component : found) {
            if (IsAlive(component)) {
                return component;
            }
        }
    }
    return nullptr;
}

void SceneExtensions::RemoveComponentIfExists(GameObject& object, const TypeInfo& type) {
    if (Component* found = object.GetComponent(type)) {
        Object::Destroy(found);
    }
}

void SceneExtensions::RemoveComponentsIfExists(GameObject& object, const TypeInfo& type,
                                               bool recursive) {
    std::vector<Component*> found;
    if (recursive) {
        object.GetComponentsInChildren(type, false, found);
    } else {
        object.GetComponents(type, found);
    }
    for (Component* component : found) {
        Object::Destroy(component);
    }
}

std::vector<Component*> SceneExtensions::EnumerateComponentsInChildren(Transform& start,
                                                                       const TypeInfo& type,
                                                                       bool includeInactive) {
    std::vector<Component*> found;
    std::vector<Transform*> queue{&start};
    bool wantsNodes = &type == &TypeOf<Transform>() || TypeOf<Transform>().IsA(type);
    for (size_t next = 0; next < queue.size(); ++next) {
        Transform* node = queue[next];
        if (wantsNodes) {
            found.push_back(node);
        } else {
            node->gameObject()->GetComponents(type, found);
        }
        for (const Ref<Transform>& child : node->Children()) {
            if (includeInactive || child->gameObject()->activeSelf()) {
                queue.push_back(child.Get());
            }
        }
    }
    return found;
}

std::vector<Component*> SceneExtensions::EnumerateComponentsInChildren(const Scene& scene,
                                                                       const TypeInfo& type,
                                                                       bool includeInactive) {
    std::vector<Component*> found;
    for (GameObject* root : scene.GetRootGameObjects()) {
        auto more = EnumerateComponentsInChildren(*root->transform(), type, includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

std::vector<std::string>
SceneExtensions::GetBoneTransformPaths(const SkinnedMeshRenderer& renderer) {
    const Transform* top = renderer.transform() ? renderer.transform()->parent() : nullptr;
    std::vector<std::string> paths;
    for (const Handle<Transform>& bone : renderer.bones) {
        if (const Transform* at = bone.TryGet()) {
            paths.push_back(GetTransformPath(*at, top, "/"));
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<Transform*> SceneExtensions::GetBoneTransforms(const SkinnedMeshRenderer& renderer,
                                                           const std::vector<std::string>& paths) {
    const Transform* top = renderer.transform() ? renderer.transform()->parent() : nullptr;
    std::vector<Transform*> bones;
    for (const std::string& path : paths) {
        bones.push_back(top ? top->Find(path) : nullptr);
    }
    return bones;
}

void SceneExtensions::ModifyBones(SkinnedMeshRenderer& renderer,
                                  const std::vector<std::string>& paths) {
    std::vector<Handle<Transform>> bones;
    for (Transform* bone : GetBoneTransforms(renderer, paths)) {
        bones.emplace_back(bone);
    }
    renderer.bones = std::move(bones);
}

Ref<Texture2D> SceneExtensions::DuplicateTexture(Texture& texture) {
    Ref<RenderTexture> target = RenderTexture::GetTemporary(texture.width(), texture.height(), 32);
    Graphics::Blit(&texture, target.Get());
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(target.Get());
    Ref<Texture2D> copy =
        Texture2D::Create(texture.width(), texture.height(), TextureFormat::RGBA32, true, false);
    copy->ReadPixels(Rect(0, 0, float(texture.width()), float(texture.height())), 0, 0);
    copy->Apply();
    RenderTexture::SetActive(previous);
    RenderTexture::ReleaseTemporary(target.Get());
    return copy;
}

Ref<Material> SceneExtensions::DuplicateMaterial(const Material* material) {
    if (material == nullptr) {
        return nullptr;
    }
    auto copy = MakeRef<Material>(material->shader());
    copy->CopyPropertiesFromMaterial(*material);
    return copy;
}

void SceneExtensions::DestroySelf(Object* object) {
    if (IsAlive(object)) {
        Object::Destroy(object);
    }
}

Transform* SceneExtensions::FindOrCreateChild(Transform& node, std::string_view childName,
                                              bool keepWorldPosition) {
    if (Transform* found = node.Find(childName)) {
        return found;
    }
    Ref<GameObject> made = GameObject::Create(std::string(childName));
    made->transform()->SetParent(&node, keepWorldPosition);
    return made->transform();
}

Transform* SceneExtensions::FindFirstChildWithName(Transform& node, std::string_view name) {
    if (node.gameObject() && node.gameObject()->name == name) {
        return &node;
    }
    for (const Ref<Transform>& child : node.Children()) {
        if (Transform* found = FindFirstChildWithName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneExtensions::DestroyChildren(Transform& node) {
    std::vector<Ref<Transform>> children(node.Children().begin(), node.Children().end());
    for (size_t i = children.size(); i-- > 0;) {
        Object::Destroy(children[i]->gameObject());
    }
    node.DetachChildren();
}

void SceneExtensions::EnumerateChildren(Transform& node,
                                        const std::function<void(Transform&)>& callback,
                                        bool recursive) {
    if (recursive) {
        EnumerateChildrenRecursively(node, callback);
        return;
    }
    std::vector<Ref<Transform>> children(node.Children().begin(), node.Children().end());
    for (const Ref<Transform>& child : children) {
        if (callback) {
            callback(*child);
        }
    }
}

void SceneExtensions::EnumerateChildrenRecursively(
    Transform& node, const std::function<void(Transform&)>& callback) {
    if (callback) {
        callback(node);
    }
    std::vector<Ref<Transform>> children(node.Children().begin(), node.Children().end());
    for (const Ref<Transform>& child : children) {
        EnumerateChildrenRecursively(*child, callback);
    }
}

std::string SceneExtensions::GetTransformPath(const Transform& node, const Transform* root,
                                              std::string_view separator) {
    std::vector<std::string> names{node.gameObject() ? node.gameObject()->name : std::string()};
    // The node as its own root is its name alone; the walk up would otherwise never meet it.
    const Transform* start = root == &node ? nullptr : node.parent();
    for (const Transform* at = start; at != nullptr && at != root; at = at->parent()) {
        names.push_back(at->gameObject() ? at->gameObject()->name : std::string());
    }
    std::reverse(names.begin(), names.end());
    return Join(separator, names);
}

void SceneExtensions::SetLayerRecursive(Transform& node, int layer) {
    EnumerateChildrenRecursively(node, [layer](Transform& t) {
        if (t.gameObject()) {
            t.gameObject()->SetLayer(layer);
        }
    });
}

void SceneExtensions::SetLayerRecursive(Transform& node, std::string_view layerName) {
    SetLayerRecursive(node, LayerMask::NameToLayer(layerName));
}

#define VANTOR_AXIS(Name, Get, Set, Axis, Op)                                                      \
    void SceneExtensions::Name(Transform& t, float v) {                                            \
        Vector3 value = Get;                                                                       \
        value.Axis Op v;                                                                           \
        t.Set(value);                                                                              \
    }

VANTOR_AXIS(SetPositionX, t.position(), SetPosition, x, =)
VANTOR_AXIS(SetPositionY, t.position(), SetPosition, y, =)
VANTOR_AXIS(SetPositionZ, t.position(), SetPosition, z, =)
VANTOR_AXIS(AddPositionX, t.position(), SetPosition, x, +=)
VANTOR_AXIS(AddPositionY, t.position(), SetPosition, y, +=)
VANTOR_AXIS(AddPositionZ, t.position(), SetPosition, z, +=)
VANTOR_AXIS(SetLocalPositionX, t.localPosition(), SetLocalPosition, x, =)
VANTOR_AXIS(SetLocalPositionY, t.localPosition(), SetLocalPosition, y, =)
VANTOR_AXIS(SetLocalPositionZ, t.localPosition(), SetLocalPosition, z, =)
VANTOR_AXIS(AddLocalPositionX, t.localPosition(), SetLocalPosition, x, +=)
VANTOR_AXIS(AddLocalPositionY, t.localPosition(), SetLocalPosition, y, +=)
VANTOR_AXIS(AddLocalPositionZ, t.localPosition(), SetLocalPosition, z, +=)
VANTOR_AXIS(SetLocalScaleX, t.localScale(), SetLocalScale, x, =)
VANTOR_AXIS(SetLocalScaleY, t.localScale(), SetLocalScale, y, =)
VANTOR_AXIS(SetLocalScaleZ, t.localScale(), SetLocalScale, z, =)
VANTOR_AXIS(AddLocalScaleX, t.localScale(), SetLocalScale, x, +=)
VANTOR_AXIS(AddLocalScaleY, t.localScale(), SetLocalScale, y, +=)
VANTOR_AXIS(AddLocalScaleZ, t.localScale(), SetLocalScale, z, +=)

#undef VANTOR_AXIS

Transform& SceneExtensions::ResetTransform(Transform& t) {
    t.SetLocalPosition(Vector3(0, 0, 0));
    t.SetLocalRotation(Quaternion::identity);
    t.SetLocalScale(Vector3(1, 1, 1));
    return t;
}

Transform& SceneExtensions::CopyFrom(Transform& t, const Transform& other) {
    t.SetLocalPosition(other.localPosition());
    t.SetLocalRotation(other.localRotation());
    t.SetLocalScale(other.localScale());
    return t;
}

Transform& SceneExtensions::CopyTo(Transform& t, Transform& other) {
    CopyFrom(other, t);
    return t;
}

Transform& SceneExtensions::CopyGlobalFrom(Transform& t, const Transform& other) {
    t.SetPositionAndRotation(other.position(), other.rotation());
    return t;
}

Transform& SceneExtensions::CopyGlobalTo(Transform& t, Transform& other) {
    CopyGlobalFrom(other, t);
    return t;
}

Vector3 SceneExtensions::ApplyTRS(const Vector3& point, const Vector3& position,
                                  const Vector3& angles, const Vector3& scale) {
    return Matrix4x4::TRS(position, Quaternion::Euler(angles), scale).MultiplyPoint3x4(point);
}

Rect SceneExtensions::GetUIRect(const RectTransform& element, bool ignoreScale, bool flipY) {
    Vector3 p = element.position();
    Vector2 pivot = element.pivot();
    Vector2 size = element.rect().size();
    if (!ignoreScale) {
        Vector3 scale = element.lossyScale();
        size = Vector2(size.x * scale.x, size.y * scale.y);
    }
    float x = p.x - pivot.x * size.x;
    float y = flipY ? float(Screen::height()) - (p.y + (1.0f - pivot.y) * size.y)
                    : p.y - pivot.y * size.y;
    return Rect(x, y, size.x, size.y);
}

Canvas* SceneExtensions::GetRootCanvas(const GameObject& object) {
    auto* canvas = static_cast<Canvas*>(object.GetComponentInParent(TypeOf<Canvas>()));
    if (canvas == nullptr) {
        return nullptr;
    }
    return canvas->isRootCanvas() ? canvas : canvas->rootCanvas();
}

Vector2 SceneExtensions::GetScreenPos(const RectTransform& element) {
    Canvas* root = element.gameObject() ? GetRootCanvas(*element.gameObject()) : nullptr;
    Camera* camera = root && root->renderMode() != RenderMode::ScreenSpaceOverlay
                         ? root->worldCamera()
                         : nullptr;
    float s = root ? root->scaleFactor() : 1.0f;
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, element.position());
    Vector2 size = element.rect().size();
    Vector2 pivot = element.pivot();
    float x = screen.x - pivot.x * s * size.x;
    float y = float(Screen::height()) - screen.y + (pivot.y - 1.0f) * s * size.y;
    return Vector2(x, y);
}

Vector2 SceneExtensions::GetScreenSize(const RectTransform& element) {
    Canvas* root = element.gameObject() ? GetRootCanvas(*element.gameObject()) : nullptr;
    Rect adjusted =
        RectTransformUtility::PixelAdjustRect(const_cast<RectTransform*>(&element), root);
    float s = root ? root->scaleFactor() : 1.0f;
    return Vector2(adjusted.width * s, adjusted.height * s);
}

void SceneExtensions::SaveTexture2D(const Texture2D* texture, std::string_view filePath,
                                    int quality) {
    if (texture == nullptr) {
        return;
    }
    PathUtils::CheckPath(std::string(filePath), true);
    std::string extension = ToLower(PathUtils::ExtensionPart(filePath));
    Bytes bytes;
    if (extension == ".jpg") {
        bytes = texture->EncodeToJPG(quality);
    } else if (extension == ".png") {
        bytes = texture->EncodeToPNG();
    } else if (extension == ".tga") {
        bytes = texture->EncodeToTGA();
    } else {
        return;
    }
    File::WriteAllBytesAtomic(filePath, bytes.data);
}

bool SceneExtensions::SaveRenderTexture(RenderTexture& texture, std::string_view filePath,
                                        TextureFormat format) {
    std::string extension = ToLower(PathUtils::ExtensionPart(filePath));
    bool writes = extension == ".jpg" || extension == ".png" || extension == ".tga";
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(&texture);
    Ref<Texture2D> read =
        Texture2D::Create(texture.width(), texture.height(), format, false, false);
    read->ReadPixels(Rect(0, 0, float(texture.width()), float(texture.height())), 0, 0, false);
    RenderTexture::SetActive(previous);
    SaveTexture2D(read.Get(), filePath, 100);
    Object::DestroyImmediate(read.Get());
    return writes;
}

Ref<Texture2D> SceneExtensions::ScaleTexture(const Texture2D& source, int width, int height,
                                             TextureFormat format) {
    Ref<Texture2D> scaled = Texture2D::Create(width, height, format, false, false);
    std::vector<Color> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i) {
        int x = int(i % size_t(width));
        int y = int(i / size_t(width));
        pixels[i] = source.GetPixelBilinear(float(x) / float(width), float(y) / float(height));
    }
    scaled->SetPixels(pixels);
    scaled->Apply();
    return scaled;
}

Rect SceneExtensions::Scale(const Rect& rect, float scale, Vector2 pivot) {
    return Scale(rect, Vector2(scale, scale), pivot);
}

Rect SceneExtensions::Scale(const Rect& rect, Vector2 scale, Vector2 pivot) {
    Vector2 fixedPoint(rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y);
    float width = rect.width * scale.x;
    float height = rect.height * scale.y;
    return Rect(fixedPoint.x - width * pivot.x, fixedPoint.y - height * pivot.y, width, height);
}

float SceneExtensions::GetDiagonalLength(const Rect& rect, float) {
    return (rect.center() - Vector2(rect.x, rect.y)).magnitude();
}

bool SceneExtensions::CompletelyContains(const Rect& outer, const Rect& inner) {
    return outer.Contains(Vector2(inner.xMin(), inner.yMin())) &&
           outer.Contains(Vector2(inner.xMax(), inner.yMin())) &&
           outer.Contains(Vector2(inner.xMin(), inner.yMax())) &&
           outer.Contains(Vector2(inner.xMax(), inner.yMax()));
}

void SceneExtensions::Draw(const Rect& rect, std::optional<Color> color) {
    Color c = color.value_or(Color(1, 0, 0, 1));
    Vector3 a(rect.x, rect.y, 0);
    Vector3 b(rect.xMax(), rect.y, 0);
    Vector3 d(rect.xMax(), rect.yMax(), 0);
    Vector3 e(rect.x, rect.yMax(), 0);
    DebugLines::DrawLine(a, b, c);
    DebugLines::DrawLine(b, d, c);
    DebugLines::DrawLine(d, e, c);
    DebugLines::DrawLine(e, a, c);
}

bool SceneExtensions::ContainsLayer(int32_t mask, std::string_view layerName) {
    return ContainsLayer(mask, LayerMask::NameToLayer(layerName));
}

GameObject* GameObjectUtils::FindRootGameObject(std::string_view name, Scene* scene) {
    Scene* in = scene ? scene : SceneManager::GetActiveScene();
    if (in == nullptr) {
        return nullptr;
    }
    for (GameObject* object : in->GetRootGameObjects()) {
        if (object->name == name) {
            return object;
        }
    }
    return nullptr;
}

GameObject* GameObjectUtils::FindOrCreateGameObject(std::string_view path, GameObject* parent,
                                                    bool keepWorldPosition) {
    std::vector<std::string> pieces = Split(path, {"/", "\\"});
    GameObject* at = parent;
    size_t start = 0;
    if (at == nullptr) {
        if (pieces.empty()) {
            return nullptr;
        }
        at = FindRootGameObject(pieces[0]);
        if (at == nullptr) {
            at = GameObject::Create(pieces[0]).Get();
        }
        start = 1;
    }
    for (size_t i = start; i < pieces.size(); ++i) {
        if (pieces[i].empty()) {
            continue;
        }
        Transform* next =
            SceneExtensions::FindOrCreateChild(*at->transform(), pieces[i], keepWorldPosition);
        if (next == nullptr) {
            return nullptr;
        }
        at = next->gameObject();
    }
    return at;
}

} // namespace Vantor::QKToolKit::Utilities
