#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"
#include "engine/scene/GameObject.h"
#include "shell/core/Singleton.h"

namespace Vantor {

/// Rows of strings from the scripts' configuration, addressed by position.
using DressupRows = std::vector<std::vector<std::string>>;

/// One body part's mesh: a part template's skinned renderer under a part and mesh name.
class MeshElement final : public Object {
public:
    static void Describe(TypeBuilder<MeshElement>& type);

    MeshElement() = default;
    /// Loads the part template at `path` at once, which the resource manager does not support:
    /// always `NotSupportedError`.
    MeshElement(const std::string& part, const std::string& path);
    /// An element over a renderer that is already loaded.
    MeshElement(std::string part, std::string name, SkinnedMeshRenderer* smr);

    std::string _part;
    std::string _name;
    std::string _path;
    Handle<SkinnedMeshRenderer> _smr;
    Handle<Animator> meshAnimator;
};

/// One texture that a mesh can wear, with the name of its twin of another resolution.
class TexElement final : public Object {
public:
    static void Describe(TypeBuilder<TexElement>& type);

    // Texture kinds of the configuration; kept for the scripts.
    static constexpr int DIFFUSE = 7;
    static constexpr int NORMAL = 6;
    static constexpr int SPECULAR = 8;

    TexElement() = default;
    /// Loads the texture at `path` at once: always `NotSupportedError`.
    TexElement(const std::string& path, const std::string& part, const std::string& texType,
               const std::string& twinName, const std::string& whichMesh);
    /// An element over a texture that is already loaded; its size is the texture's width.
    TexElement(std::string name, Texture2D* texture, std::string part, std::string texType,
               std::optional<std::string> twinName, std::string whichMesh);

    std::string _part;
    std::string _name;
    Ref<Texture2D> _tex2d;
    int _size = 0;
    std::string _texType;
    /// None and "" differ: only none is reported as missing.
    std::optional<std::string> _twinName;
    std::string _path;
    std::string _whichMesh;
};

/// A dressable character: its skeleton, which receives the combined mesh, and what it last wore.
class Role final : public Object {
public:
    static void Describe(TypeBuilder<Role>& type);

    /// Takes `skeleton` as the character: the skinned renderers on and under it go (at the end
    /// of the frame), and it gets an empty one of its own.
    explicit Role(GameObject* skeleton);
    /// Loads the skeleton template at once: always `NotSupportedError`.
    explicit Role(const std::string& path);

    const std::string& Name() const noexcept { return _name; }
    /// Also renames the skeleton.
    void SetName(const std::string& name);
    GameObject* Hips() const { return _hips.TryGet(); }
    const std::string& Path() const noexcept { return _path; }
    void SetPath(const std::string& path) { _path = path; }
    const std::string& RTAC() const noexcept { return _rtac; }
    /// Ignores "" and the current path; any other loads the controller at once, which is not
    /// supported (`NotSupportedError`).
    void SetRTAC(const std::string& path);

    std::string _name;
    Handle<GameObject> _hips;
    std::string _path;
    std::string _rtac;
    OrderedMap<std::string, std::string> _defaultTex;
    DressupRows _defaultParts;
};

/// Assembles dressable characters from part meshes chosen by name, combining them into one
/// skinned mesh on the skeleton: a submesh and material per part, or one submesh whose
/// material's textures are packed into an atlas. It also swaps parts and textures, switches
/// every mesh between its two texture resolutions and sets the global shading keywords.
class DressupSystem final : public Object, public Singleton<DressupSystem> {
public:
    static void Describe(TypeBuilder<DressupSystem>& type);

    static constexpr std::string_view kSpecularKeyword = "_SPE_ON";
    static constexpr std::string_view kNormalSpecularKeyword = "_NORSPE_ON";
    static constexpr std::string_view kAlphaBlendKeyword = "_ALPHABLEND_ON";
    /// The atlas's padding and largest side.
    static constexpr int kAtlasPadding = 6;
    static constexpr int kAtlasMaxSize = 1024;

    DressupSystem() = default;

    Handle<Camera> camera;
    float fov1 = 0.0f;
    float fov2 = 0.0f;
    bool _isCombine = false;
    Ref<Role> _currentRole;
    Handle<GameObject> _currentSkeleton;
    /// Part name to mesh name; its order orders the submeshes and the bones.
    OrderedMap<std::string, std::string> _currentParts;
    /// Mesh name to the name of its current main texture.
    OrderedMap<std::string, std::string> _currentTexes;
    std::string _currentPartName;
    std::string _currentMeshName;
    std::string _currentAnimCtrller;
    DressupRows _meshInfo;
    OrderedMap<std::string, OrderedMap<std::string, Ref<MeshElement>>> _meshElementData;
    DressupRows _texInfo;
    OrderedMap<std::string, OrderedMap<std::string, Ref<TexElement>>> _texElementData;
    DressupRows _animInfo;
    std::optional<std::vector<std::string>> whichPartNear;
    bool _isUsedHigherTex = false;
    bool _isUseSpecular = false;
    bool _isUseNormalSpecular = false;
    bool _isUsePhysics = false;
    OrderedMap<std::string, OrderedMap<std::string, Ref<RuntimeAnimatorController>>> _animCtrlData;

    const std::string& CurrentAnimCtrller() const noexcept { return _currentAnimCtrller; }
    /// Ignores "" and the current path; any other becomes the current role's controller path.
    void SetCurrentAnimCtrller(const std::string& path);
    /// Reads the specular switch, as the scripts expect.
    bool IsUseNormal() const noexcept { return _isUseSpecular; }

    void SetMeshData(const std::string& partName, const std::string& meshName);
    void SetTexData(const std::string& meshName, const std::string& texName);
    void SetAnimCtrlData(const std::string& meshName, const std::string& animName);
    /// Stores an element over a loaded part under its part and mesh name, replacing any there:
    /// how scripts give parts their renderers, since the loading constructors cannot load.
    void SetMeshElement(MeshElement* element);
    /// Stores an element over a loaded texture under its mesh and texture name.
    void SetTexElement(TexElement* element);
    /// One material whose "_MainTex", "_BumpTex" and "_SpecularTex" are atlases of the
    /// materials' textures, each part's maps in its main texture's rectangle, and the
    /// renderers' texture coordinates moved into their rectangles (renderer j in rectangle j).
    Ref<Material> MergeMaterials(const std::vector<Ref<Material>>& materials,
                                 const std::vector<Ref<SkinnedMeshRenderer>>& renderers,
                                 std::vector<Vector2>& uvs);
    void SetCurrentRole(GameObject* skeleton);
    void SetCurrentPart(const std::string& partName);
    void SetDefaultTexture(
        const std::optional<OrderedMap<std::string, OrderedMap<std::string, Ref<TexElement>>>>&
            table);
    /// Dresses the role in the parts of the rows (part name, mesh name).
    void InitializeRole(Role* role, const DressupRows& parts, bool combine = false);
    /// Dresses the role without combining, then puts the current role's default textures back.
    void RevertRole(Role* role, const DressupRows& parts);
    void ReplaceMesh(Role* role, const std::string& partName, const std::string& meshName,
                     bool combine = false);
    bool ReplaceTexture(const std::string& meshName, const std::string& texName);
    void UseHighQualityTexture(bool higher);
    void UsePhysics(bool use) noexcept { _isUsePhysics = use; }
    void UseSpecular(bool use);
    void UseNormalSpec(bool use);
    void UseAlphaBlend(bool use);
    void SetAnimation(const std::string& partName, const std::string& meshName,
                      const std::string& animName);
    /// Copies `source`'s mesh and materials to `destination`, with its bones found by name
    /// under the "Player" object's "Root" ("weapon_point" for the selector "weaponTrans").
    static void ReplaceSkinnedMeshNonOptimized(SkinnedMeshRenderer* source,
                                               SkinnedMeshRenderer* destination,
                                               const std::string& selector);
    /// Replaces the file at `path` with the text, UTF-8 without a byte-order mark.
    static void SaveToText(const std::string& path, const std::string& text);

protected:
    /// Lets go of the role, the skeleton, the camera and every element with its template and
    /// texture, so that a destroyed system keeps nothing of a character loaded however long a
    /// script still refers to it. The dressed skeleton keeps its combined mesh.
    void OnDestroyObject() override;

private:
    struct Assembly {
        std::vector<Ref<SkinnedMeshRenderer>> renderers;
        std::vector<Ref<Material>> materials;
        OrderedMap<std::string, std::string> textures;
    };
    Role& RequireRole(Role* role, std::string_view operation) const;
    MeshElement& PartElement(const std::string& partName, const std::string& meshName,
                             std::string_view operation);
    TexElement& TextureElement(const std::string& meshName, const std::string& texName,
                               std::string_view operation);
    /// Steps 3 to 7 of dressing: the parts of `_currentParts` combined onto the role's skeleton.
    Assembly Assemble(Role& role, bool makeMissingMeshes, std::string_view operation);
};

} // namespace Vantor
