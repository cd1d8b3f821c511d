/*
 * Dresses a character by combining the skinned meshes of its chosen parts into the one renderer on
 * the skeleton's root object, and swaps textures on the result. InitializeRole and ReplaceMesh set
 * the part-to-mesh map and then call Assemble, which reads that map and returns the texture name
 * each mesh wears. Those names become the current texture table, which ReplaceTexture,
 * UseHighQualityTexture and RevertRole work from. Mesh and texture elements live in two-level
 * tables, and the info rows are searched when an entry is missing. The combine flag from the
 * latest InitializeRole or ReplaceMesh decides between separate materials and one atlas, and
 * ReplaceTexture follows it too.
 */
#include "character/DressupSystem.h"

#include <filesystem>
#include <fstream>

#include "content/resources/ResourceManager.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

/// Entry `index` of a row; a shorter row is an error that names the operation.
const std::string& Entry(const std::vector<std::string>& row, size_t index,
                         std::string_view operation, std::string_view rowKind) {
    // The message counts entries rather than indexes: asking for index 2 of a row with two entries
    // reports that it has 2 and that 3 are needed. The returned reference points into the row and
    // lasts only as long as the row does.
    if (index >= row.size()) {
        throw IndexError(Format("DressupSystem.{}: a {} row has {} entries, {} are needed",
                                operation, rowKind, row.size(), index + 1));
    }
    return row[index];
}

std::vector<Transform*> ActiveTransformsUnder(GameObject& root) {
    std::vector<Component*> found;
    // The false argument leaves inactive objects out, so a bone on an inactive object is not found
    // by the name searches that use this list.
    root.GetComponentsInChildren(TypeOf<Transform>(), false, found);
    std::vector<Transform*> transforms;
    transforms.reserve(found.size());
    for (Component* component : found) {
        transforms.push_back(static_cast<Transform*>(component));
    }
    return transforms;
}

// The search is linear and the first match wins, so when two bones share a name the order of the
// list decides. The list holds plain pointers, which is why each one is tested for life before its
// name is read.
Transform* FirstNamed(const std::vector<Transform*>& transforms, const std::string& name) {
    for (Transform* transform : transforms) {
        if (Vantor::IsAlive(transform) && transform->gameObject()->name == name) {
            return transform;
        }
    }
    return nullptr;
}

const std::string& MainTextureName(const Material* material) {
    // The function returns a reference, so the answer for a missing material or texture needs
    // storage that outlives the call.
    static const std::string none;
    Texture* texture = material ? material->mainTexture() : nullptr;
    return texture ? texture->name : none;
}

// The order matters to MergeMaterials: entry 0 is the map whose packing fixes the layout, and
// entries 1 and 2 are placed into that layout. Its loops count to three to match this list.
constexpr const char* kAtlasProperties[] = {"_MainTex", "_BumpTex", "_SpecularTex"};

} // namespace

// The elements.

MeshElement::MeshElement(const std::string& part, const std::string& path)
    : _part(part)
    , _path(path) {
    ResourceManager::LoadAssetSync(path, &TypeOf<GameObject>());
}

// This form takes a renderer that already exists and fills the part, name and renderer that
// SetMeshElement insists on.
MeshElement::MeshElement(std::string part, std::string name, SkinnedMeshRenderer* smr)
    : _part(std::move(part))
    , _name(std::move(name))
    , _smr(smr) {}

void MeshElement::Describe(TypeBuilder<MeshElement>& type) {
    using E = MeshElement;
    type.Base<Object>()
        .Constructor<>()
        .Constructor<std::string, std::string>()
        .Constructor<std::string, std::string, SkinnedMeshRenderer*>()
        .Field("Part", &E::_part, Script | ReadOnly)
        .Field("Name", &E::_name, Script | ReadOnly)
        .Field("Smr", &E::_smr, Script | ReadOnly)
        .Field("meshAnimator", &E::meshAnimator, Script);
}

TexElement::TexElement(const std::string& path, const std::string& part, const std::string& texType,
                       const std::string& twinName, const std::string& whichMesh)
    : _part(part)
    , _texType(texType)
    , _twinName(twinName)
    , _path(path)
    , _whichMesh(whichMesh) {
    ResourceManager::LoadAssetSync(path, &TypeOf<Texture2D>());
}

// The size is the width alone, so a 1024 by 512 texture counts as 1024, and a missing texture
// counts as 0. InitializeRole and UseHighQualityTexture compare these sizes to tell a texture from
// its larger or smaller twin.
TexElement::TexElement(std::string name, Texture2D* texture, std::string part, std::string texType,
                       std::optional<std::string> twinName, std::string whichMesh)
    : _part(std::move(part))
    , _name(std::move(name))
    , _tex2d(texture)
    , _size(texture ? texture->width() : 0)
    , _texType(std::move(texType))
    , _twinName(std::move(twinName))
    , _whichMesh(std::move(whichMesh)) {}

void TexElement::Describe(TypeBuilder<TexElement>& type) {
    using E = TexElement;
    type.Base<Object>()
        .Constructor<>()
        .Constructor<std::string, std::string, std::string, std::string, std::string>()
        .Constructor<std::string, Texture2D*, std::string, std::string, std::optional<std::string>,
                     std::string>()
        .Field("Part", &E::_part, Script)
        .Field("Name", &E::_name, Script)
        .Field("TexType", &E::_texType, Script)
        .Field("TwinName", &E::_twinName, Script)
        .Field("Path", &E::_path, Script)
        .Field("WhichMesh", &E::_whichMesh, Script)
        .Field("Tex2d", &E::_tex2d, Script | ReadOnly)
        .Field("TexSize", &E::_size, Script | ReadOnly);
}

// The character record.

Role::Role(GameObject* skeleton) {
    // The given object becomes the bare rig of the role: the objects of the skinned renderers
    // found under it are destroyed, and a new empty renderer is added for Assemble to fill.
    if (!Vantor::IsAlive(skeleton)) {
        throw ArgumentNullError("Role: the skeleton object is missing or destroyed");
    }
    _hips = skeleton;
    std::vector<Component*> renderers;
    // The renderers are collected first and destroyed afterwards, so the hierarchy does not change
    // while it is being searched.
    skeleton->GetComponentsInChildren(TypeOf<SkinnedMeshRenderer>(), false, renderers);
    for (Component* renderer : renderers) {
        Object::Destroy(renderer->gameObject());
    }
    _name = skeleton->name;
    // Assemble looks for this renderer on the root object and throws when there is none.
    skeleton->AddComponent<SkinnedMeshRenderer>();
}

Role::Role(const std::string& path) : _path(path) {
    ResourceManager::LoadAssetSync(path, &TypeOf<GameObject>());
}

// The name is kept even when the skeleton is gone; a living skeleton object is renamed along with
// the role. Assemble also gives this name to the combined mesh.
void Role::SetName(const std::string& name) {
    _name = name;
    if (GameObject* hips = Hips()) {
        hips->name = name;
    }
}

void Role::SetRTAC(const std::string& path) {
    // An empty path is ignored, so this setter cannot clear the controller, and repeating the
    // current path does not request the asset again.
    if (path.empty() || path == _rtac) {
        return;
    }
    _rtac = path;
    ResourceManager::LoadAssetSync(path, &TypeOf<RuntimeAnimatorController>());
}

void Role::Describe(TypeBuilder<Role>& type) {
    type.Base<Object>()
        .Constructor<GameObject*>()
        .Constructor<std::string>()
        .Property("Name", &Role::Name, &Role::SetName, Script)
        .Property("Hips", &Role::Hips, Script)
        .Property("Path", &Role::Path, &Role::SetPath, Script)
        .Property("RTAC", &Role::RTAC, &Role::SetRTAC, Script)
        .Field("DefaultTex", &Role::_defaultTex, Script)
        .Field("DefaultParts", &Role::_defaultParts, Script);
}

// The dress-up system.

void DressupSystem::Describe(TypeBuilder<DressupSystem>& type) {
    using D = DressupSystem;
    // Each Defaults call belongs to the method just before it: scripts that leave out the combine
    // argument of InitializeRole or ReplaceMesh get false, which means separate materials.
    type.Base<Object>()
        .Constructor<>()
        .Method("GetSington", &D::GetSington, Script)
        .Field("camera", &D::camera, Script)
        .Field("fov1", &D::fov1, Script)
        .Field("fov2", &D::fov2, Script)
        .Field("CurrentRole", &D::_currentRole, Script)
        .Field("CurrentSkeleton", &D::_currentSkeleton, Script)
        .Field("CurrentParts", &D::_currentParts, Script)
        .Field("CurrentTexes", &D::_currentTexes, Script)
        .Field("CurrentPartName", &D::_currentPartName, Script)
        .Field("CurrentMeshName", &D::_currentMeshName, Script)
        .Property("CurrentAnimCtrller", &D::CurrentAnimCtrller, &D::SetCurrentAnimCtrller, Script)
        .Field("MeshInfo", &D::_meshInfo, Script)
        .Field("TexInfo", &D::_texInfo, Script)
        .Field("AnimInfo", &D::_animInfo, Script)
        .Field("whichPartNear", &D::whichPartNear, Script)
        .Field("MeshElementData", &D::_meshElementData, Script | ReadOnly)
        .Field("TexElementData", &D::_texElementData, Script | ReadOnly)
        .Field("IsUsedHigherTex", &D::_isUsedHigherTex, Script | ReadOnly)
        .Field("IsUseNormalSpecular", &D::_isUseNormalSpecular, Script | ReadOnly)
        .Field("IsUsePhysics", &D::_isUsePhysics, Script | ReadOnly)
        .Property("IsUseNormal", &D::IsUseNormal, Script)
        .Method("SetMeshData", &D::SetMeshData, Script)
        .Method("SetTexData", &D::SetTexData, Script)
        .Method("SetAnimCtrlData", &D::SetAnimCtrlData, Script)
        .Method("SetMeshElement", &D::SetMeshElement, Script)
        .Method("SetTexElement", &D::SetTexElement, Script)
        .Method("MergeMaterials", &D::MergeMaterials, Script)
        .Method("SetCurrentRole", &D::SetCurrentRole, Script)
        .Method("SetCurrentPart", &D::SetCurrentPart, Script)
        .Method("SetDefaultTexture", &D::SetDefaultTexture, Script)
        .Method("InitializeRole", &D::InitializeRole, Script)
        .Defaults(false)
        .Method("RevertRole", &D::RevertRole, Script)
        .Method("ReplaceMesh", &D::ReplaceMesh, Script)
        .Defaults(false)
        .Method("ReplaceTexture", &D::ReplaceTexture, Script)
        .Method("UseHighQualityTexture", &D::UseHighQualityTexture, Script)
        .Method("UsePhysics", &D::UsePhysics, Script)
        .Method("UseSpecular", &D::UseSpecular, Script)
        .Method("UseNormalSpec", &D::UseNormalSpec, Script)
        .Method("UseAlphaBlend", &D::UseAlphaBlend, Script)
        .Method("SetAnimation", &D::SetAnimation, Script)
        .Method("ReplaceSkinnedMeshNonOptimized", &D::ReplaceSkinnedMeshNonOptimized, Script)
        .Method("SaveToText", &D::SaveToText, Script);
}

void DressupSystem::SetCurrentAnimCtrller(const std::string& path) {
    // An empty or unchanged path returns before the role is looked at, so only a real change
    // requires a current role.
    if (path.empty() || path == _currentAnimCtrller) {
        return;
    }
    _currentAnimCtrller = path;
    if (!_currentRole) {
        throw NullReferenceError("DressupSystem.CurrentAnimCtrller: there is no current role");
    }
    _currentRole->SetRTAC(path);
}

void DressupSystem::SetMeshData(const std::string& partName, const std::string& meshName) {
    // A row holds part, mesh and path in that order. The mesh entry is read only when the part
    // matches, so a row that is too short raises an error only once its part is the one asked for.
    for (const std::vector<std::string>& row : _meshInfo) {
        if (Entry(row, 0, "SetMeshData", "mesh") == partName &&
            Entry(row, 1, "SetMeshData", "mesh") == meshName) {
            auto loaded = MakeRef<MeshElement>(partName, Entry(row, 2, "SetMeshData", "mesh"));
            // A matching row replaces whatever element was stored under this part and mesh,
            // including one put there by SetMeshElement.
            _meshElementData[partName][meshName] = loaded;
            return;
        }
    }
    // With no matching row an empty element is stored as a placeholder, but an existing one is
    // kept. A later PartElement call then succeeds, which is why its callers still test the
    // renderer.
    OrderedMap<std::string, Ref<MeshElement>>& meshes = _meshElementData[partName];
    if (!meshes.Contains(meshName)) {
        meshes.Set(meshName, MakeRef<MeshElement>());
    }
}

void DressupSystem::SetTexData(const std::string& meshName, const std::string& texName) {
    for (const std::vector<std::string>& row : _texInfo) {
        if (Entry(row, 0, "SetTexData", "texture") == texName &&
            Entry(row, 5, "SetTexData", "texture") == meshName) {
            // The test above has already read entry 5, which proves that the row has at least six
            // entries, so entries 1 to 5 can be indexed without another check.
            auto loaded = MakeRef<TexElement>(row[1], row[2], row[3], row[4], row[5]);
            _texElementData[meshName][texName] = loaded;
            return;
        }
    }
    // As with meshes, a name without a row gets an empty element unless one is already stored.
    OrderedMap<std::string, Ref<TexElement>>& textures = _texElementData[meshName];
    if (!textures.Contains(texName)) {
        textures.Set(texName, MakeRef<TexElement>());
    }
}

void DressupSystem::SetMeshElement(MeshElement* element) {
    if (element == nullptr) {
        throw ArgumentNullError("DressupSystem.SetMeshElement: the element is missing");
    }
    if (element->_part.empty() || element->_name.empty()) {
        throw ArgumentError("DressupSystem.SetMeshElement: the element needs a part and a name");
    }
    // The renderer can be destroyed while the element lives on, so this check covers only the
    // moment of registration; Assemble resolves the handle again when it uses the element.
    if (!Vantor::IsAlive(element->_smr.TryGet())) {
        throw ArgumentError(Format("DressupSystem.SetMeshElement: mesh \"{}\" of part \"{}\" "
                                   "has no skinned renderer",
                                   element->_name, element->_part));
    }
    // The element's own part and name choose its place, and an earlier element in that place is
    // replaced. All checks come first, so a refused element leaves the table unchanged.
    _meshElementData[element->_part].Set(element->_name, Ref<MeshElement>(element));
}

void DressupSystem::SetTexElement(TexElement* element) {
    if (element == nullptr) {
        throw ArgumentNullError("DressupSystem.SetTexElement: the element is missing");
    }
    // Textures are filed under the mesh that wears them and not under the part, so the mesh name
    // is the one required here.
    if (element->_whichMesh.empty() || element->_name.empty()) {
        throw ArgumentError("DressupSystem.SetTexElement: the element needs a mesh and a name");
    }
    if (!element->_tex2d) {
        throw ArgumentError(Format("DressupSystem.SetTexElement: texture \"{}\" of mesh \"{}\" "
                                   "has no texture",
                                   element->_name, element->_whichMesh));
    }
    _texElementData[element->_whichMesh].Set(element->_name, Ref<TexElement>(element));
}

void DressupSystem::SetAnimCtrlData(const std::string&, const std::string&) {
    // The controllers are not configured by name; the table stays empty.
}

// Packs the main maps into one atlas, lays the bump and specular maps out the same way, and
// returns a material that uses all three. The uvs argument is output only: it is cleared and then
// filled with the remapped coordinates of the renderers, in their order, for the caller to write
// to channel 0.
Ref<Material> DressupSystem::MergeMaterials(const std::vector<Ref<Material>>& materials,
                                            const std::vector<Ref<SkinnedMeshRenderer>>& renderers,
                                            std::vector<Vector2>& uvs) {
    // Only the first material is required, because the result is a copy of it and takes its shader
    // and other settings from there. Later ones may be null and then add no maps.
    if (materials.empty() || !materials.front()) {
        throw ArgumentError("DressupSystem.MergeMaterials: there is no first material to copy");
    }
    // Readable copies of each material's maps, by property; a material without one adds none.
    std::vector<Ref<Texture2D>> maps[3];
    std::vector<int> mainOf; // The main rectangle of each material, -1 for none.
    for (size_t m = 0; m < materials.size(); ++m) {
        const Ref<Material>& material = materials[m];
        for (int p = 0; p < 3; ++p) {
            auto* source = material ? dynamic_cast<Texture2D*>(material->GetTexture(
                                          Shader::PropertyToID(kAtlasProperties[p])))
                                    : nullptr;
            if (p == 0) {
                // Main maps are stored without gaps while the other two lists keep a null for each
                // gap, so only the main list needs this index. With three materials of which the
                // second has no main map, mainOf becomes 0, -1, 1 and two maps are packed.
                mainOf.push_back(source ? static_cast<int>(maps[0].size()) : -1);
            }
            if (source == nullptr) {
                if (p > 0) {
                    maps[p].push_back(nullptr);
                }
                continue;
            }
            // Copying the pixels below needs a texture whose data can be read by the CPU, so an
            // unreadable one is refused by name before that.
            if (!source->isReadable()) {
                throw InvalidOperationError(Format("DressupSystem.MergeMaterials: \"{}\" of "
                                                   "material \"{}\" is not readable",
                                                   source->name, material->name));
            }
            // The copies bring the maps to one uncompressed format, whatever format the sources
            // have.
            auto copy =
                MakeRef<Texture2D>(source->width(), source->height(), TextureFormat::ARGB32, false);
            copy->name = source->name;
            copy->SetPixels(source->GetPixels());
            maps[p].push_back(copy);
        }
    }

    // The atlases are set on a copy, so the first part's own material keeps its maps.
    Ref<Material> result = Material::Copy(*materials.front());
    // Packing gives the atlas its size at once, so the start texture stays small.
    auto mainAtlas = MakeRef<Texture2D>(1, 1, TextureFormat::ARGB32, true);
    mainAtlas->name = "_MainTex atlas";
    // There is one rectangle for each packed main map, in the order of the list, given as
    // fractions of the atlas size.
    std::vector<Rect> rects = mainAtlas->PackTextures(maps[0], kAtlasPadding, kAtlasMaxSize);
    result->SetTexture(Shader::PropertyToID(kAtlasProperties[0]), mainAtlas.Get());
    // The other maps go into their part's main rectangle, so that one set of texture
    // coordinates reads them all; where a part has none the atlas stays clear.
    for (int p = 1; p < 3; ++p) {
        // The main atlas has its final size by now. Giving the others the same size makes a
        // rectangle cover the same pixels in all three.
        auto atlas = MakeRef<Texture2D>(mainAtlas->width(), mainAtlas->height(),
                                        TextureFormat::ARGB32, true);
        atlas->name = Format("{} atlas", kAtlasProperties[p]);
        for (size_t m = 0; m < materials.size(); ++m) {
            const Ref<Texture2D>& map = maps[p][m];
            // A map whose material has no main map is dropped, because there is no rectangle to
            // put it in.
            if (!map || mainOf[m] < 0) {
                continue;
            }
            const Rect& r = rects[static_cast<size_t>(mainOf[m])];
            // The fractions become pixels here: in an atlas 1024 wide, a rectangle with x 0.25 and
            // width 0.5 starts at pixel 256 and is 512 wide. The map is resized to that block, so
            // it need not be as large as its main map.
            int x = Mathf::RoundToInt(r.x * static_cast<float>(atlas->width()));
            int y = Mathf::RoundToInt(r.y * static_cast<float>(atlas->height()));
            // A very narrow rectangle could round to nothing, for example 0.0004 of 1024 is 0.41
            // and rounds to 0; the lower limit keeps the block at one pixel.
            int w = std::max(1, Mathf::RoundToInt(r.width * static_cast<float>(atlas->width())));
            int h = std::max(1, Mathf::RoundToInt(r.height * static_cast<float>(atlas->height())));
            atlas->SetPixelBlock(x, y, w, h, map->GetPixelsResized(w, h));
        }
        // Applying once after the last block avoids rebuilding the texture for each part.
        atlas->Apply(true, false);
        result->SetTexture(Shader::PropertyToID(kAtlasProperties[p]), atlas.Get());
    }

    uvs.clear();
    for (size_t j = 0; j < renderers.size(); ++j) {
        SkinnedMeshRenderer* renderer = renderers[j].Get();
        Mesh* mesh = Vantor::IsAlive(renderer) ? renderer->sharedMesh() : nullptr;
        if (mesh == nullptr) {
            throw ArgumentError(Format("DressupSystem.MergeMaterials: renderer {} has no mesh", j));
        }
        // Renderer j reads rectangle j, so the renderers and the packed main maps must line up one
        // to one. Running out of rectangles is reported here instead of reading past the end.
        if (j >= rects.size()) {
            throw IndexError(Format("DressupSystem.MergeMaterials: renderer {} (\"{}\") has no "
                                    "packed main texture; {} were packed",
                                    j, mesh->name, rects.size()));
        }
        const Rect& r = rects[j];
        for (const Vector2& uv : mesh->GetUV(0)) {
            // A coordinate that spanned the part's own texture now spans its rectangle: with xMin
            // 0.25 and xMax 0.75, a u of 0.2 becomes 0.35.
            uvs.emplace_back(Mathf::Lerp(r.xMin(), r.xMax(), uv.x),
                             Mathf::Lerp(r.yMin(), r.yMax(), uv.y));
        }
    }
    return result;
}

void DressupSystem::SetCurrentRole(GameObject* skeleton) {
    // Records only the skeleton object, in which ReplaceTexture later looks for renderers; the
    // current role is not touched. A null or destroyed object leaves the previous skeleton in
    // place.
    if (Vantor::IsAlive(skeleton) && _currentSkeleton.TryGet() != skeleton) {
        _currentSkeleton = skeleton;
    }
}

void DressupSystem::SetCurrentPart(const std::string& partName) {
    if (partName != _currentPartName) {
        _currentPartName = partName;
    }
}

void DressupSystem::SetDefaultTexture(
    const std::optional<OrderedMap<std::string, OrderedMap<std::string, Ref<TexElement>>>>& table) {
    // A given table replaces the whole texture table, including elements added since; no value
    // leaves the table as it is.
    if (table) {
        _texElementData = *table;
    }
}

// Callers go through this check before Assemble, which dereferences the skeleton object without
// testing it again.
Role& DressupSystem::RequireRole(Role* role, std::string_view operation) const {
    if (role == nullptr) {
        throw ArgumentNullError(Format("DressupSystem.{}: no role was given", operation));
    }
    if (!role->Hips()) {
        throw InvalidOperationError(Format("DressupSystem.{}: the skeleton of role \"{}\" is gone",
                                           operation, role->_name));
    }
    return *role;
}

// This only looks up and never fills the table, so callers run SetMeshData beforehand where an
// entry may be missing. A null reference counts as missing, but a placeholder element is returned
// like any other.
MeshElement& DressupSystem::PartElement(const std::string& partName, const std::string& meshName,
                                        std::string_view operation) {
    auto* meshes = _meshElementData.Find(partName);
    Ref<MeshElement>* element = meshes ? meshes->Find(meshName) : nullptr;
    if (element == nullptr || !*element) {
        throw KeyError(Format("DressupSystem.{}: part \"{}\" has no mesh \"{}\"", operation,
                              partName, meshName));
    }
    return **element;
}

TexElement& DressupSystem::TextureElement(const std::string& meshName, const std::string& texName,
                                          std::string_view operation) {
    auto* textures = _texElementData.Find(meshName);
    Ref<TexElement>* element = textures ? textures->Find(texName) : nullptr;
    // An absent mesh, an absent texture and a null reference all end in the same error, so callers
    // get a usable element or an exception.
    if (element == nullptr || !*element) {
        throw KeyError(Format("DressupSystem.{}: mesh \"{}\" has no texture \"{}\"", operation,
                              meshName, texName));
    }
    return **element;
}

// Walks the worn parts in order, collecting renderers, materials, mesh pieces and matching bones,
// and only then changes the skeleton's renderer. A part that fails in the loop therefore leaves
// the renderer with its previous mesh and bones. The result carries the name of the main texture
// on each mesh, which callers store as the current table.
DressupSystem::Assembly DressupSystem::Assemble(Role& role, bool makeMissingMeshes,
                                                std::string_view operation) {
    GameObject& hips = *role.Hips();
    // The bone list is taken once and reused for each part, since the skeleton does not change
    // during assembly.
    std::vector<Transform*> skeleton = ActiveTransformsUnder(hips);
    Assembly assembly;
    std::vector<CombineInstance> pieces;
    std::vector<Handle<Transform>> bones;
    for (const auto& [part, mesh] : _currentParts) {
        auto* meshes = _meshElementData.Find(part);
        // Without the flag, rows are searched only when the part has no table at all. With it, a
        // single missing mesh is enough: after a part was dressed in mesh A, its table exists
        // without B, and a change to B through ReplaceMesh needs this second test.
        if (meshes == nullptr || (makeMissingMeshes && !meshes->Contains(mesh))) {
            SetMeshData(part, mesh);
        }
        MeshElement& element = PartElement(part, mesh, operation);
        SkinnedMeshRenderer* smr = element._smr.TryGet();
        if (smr == nullptr) {
            throw InvalidOperationError(Format("DressupSystem.{}: mesh \"{}\" of part \"{}\" has "
                                               "no skinned renderer",
                                               operation, mesh, part));
        }
        Mesh* shared = smr->sharedMesh();
        if (shared == nullptr) {
            throw InvalidOperationError(Format("DressupSystem.{}: the renderer of mesh \"{}\" has "
                                               "no mesh",
                                               operation, mesh));
        }
        assembly.renderers.emplace_back(smr);
        for (const Ref<Material>& material : smr->sharedMaterials()) {
            assembly.materials.push_back(material);
        }
        // Each submesh becomes a piece of its own with an identity matrix, so the vertices stay in
        // the space of their mesh.
        for (int i = 0; i < shared->subMeshCount(); ++i) {
            pieces.push_back({Ref<Mesh>(shared), i, Matrix4x4::identity});
        }
        // Bones are appended mesh after mesh, without merging duplicates, because the combined
        // mesh expects them that way: after a mesh with 30 bones, bone 0 of the next mesh is entry
        // 30.
        for (const Handle<Transform>& bone : smr->bones) {
            Transform* own = bone.TryGet();
            std::string boneName = own ? own->gameObject()->name : std::string();
            Transform* match = own ? FirstNamed(skeleton, boneName) : nullptr;
            if (match == nullptr) {
                // Every later bone index would move by one: the root stands in instead.
                Logger::LogWarning(Format("[DressupSystem] bone \"{}\" of mesh \"{}\" is not on "
                                          "the skeleton \"{}\"; the skeleton's root stands in",
                                          boneName, mesh, hips.name));
                match = hips.transform();
            }
            bones.emplace_back(match);
        }
        // The texture table is keyed by mesh name, so two parts wearing the same mesh could not be
        // told apart in it.
        if (assembly.textures.Contains(mesh)) {
            throw ArgumentError(
                Format("DressupSystem.{}: mesh \"{}\" is worn twice", operation, mesh));
        }
        // Only the first material counts here. ReplaceTexture later finds the material to change
        // by this name.
        assembly.textures.Set(mesh, MainTextureName(smr->sharedMaterials().empty()
                                                        ? nullptr
                                                        : smr->sharedMaterials()[0].Get()));
    }

    auto* target = hips.GetComponent<SkinnedMeshRenderer>();
    if (target == nullptr) {
        throw InvalidOperationError(Format(
            "DressupSystem.{}: skeleton \"{}\" has no skinned renderer", operation, hips.name));
    }
    target->receiveShadows = false;
    // A new mesh is made on each assembly, so the coordinates written below never reach the shared
    // meshes of the parts.
    auto combined = MakeRef<Mesh>();
    combined->name = role._name;
    // Without combining, each piece stays a submesh of its own, and the material list was gathered
    // in the same part order so that the two line up. With combining, the pieces merge into one
    // submesh that takes the single atlas material.
    combined->CombineMeshes(pieces, _isCombine, false);
    target->SetSharedMesh(combined.Get());
    target->bones = std::move(bones);
    target->shadowCastingMode = ShadowCastingMode::On;
    if (!_isCombine) {
        target->SetMaterials(assembly.materials);
    } else {
        std::vector<Vector2> uvs;
        Ref<Material> atlas = MergeMaterials(assembly.materials, assembly.renderers, uvs);
        target->SetSharedMaterial(atlas.Get());
        // The original coordinates would stretch each part over the whole atlas, so the remapped
        // ones must replace them.
        combined->SetUV(0, uvs);
    }
    return assembly;
}

// Replaces the whole outfit and records its parts and textures as the role's defaults. It then
// samples the first mesh to find out whether the outfit starts on the larger or the smaller
// textures, which UseHighQualityTexture relies on.
void DressupSystem::InitializeRole(Role* role, const DressupRows& parts, bool combine) {
    Role& own = RequireRole(role, "InitializeRole");
    _isCombine = combine;
    own._defaultParts = parts;
    OrderedMap<std::string, std::string> partMap;
    for (const std::vector<std::string>& row : parts) {
        const std::string& part = Entry(row, 0, "InitializeRole", "part");
        const std::string& mesh = Entry(row, 1, "InitializeRole", "part");
        // A repeated part is refused while the map is still local, so the parts worn so far are
        // not replaced by a half-read list.
        if (partMap.Contains(part)) {
            throw ArgumentError(
                Format("DressupSystem.InitializeRole: part \"{}\" is given twice", part));
        }
        partMap.Set(part, mesh);
    }
    _currentParts = std::move(partMap);
    Assembly assembly = Assemble(own, false, "InitializeRole");
    // The defaults are a copy: replacing a texture later changes the current ones only.
    own._defaultTex = assembly.textures;
    _currentTexes = std::move(assembly.textures);

    // With no parts there is no texture to compare, and the quality flag keeps its value.
    if (_currentTexes.empty()) {
        return;
    }
    // The first mesh stands for the whole outfit; the textures of the others are not compared.
    const std::string mesh = _currentTexes.KeyAt(0);
    const std::string texture = _currentTexes.ValueAt(0);
    auto* textures = _texElementData.Find(mesh);
    if (textures == nullptr || !textures->Contains(texture)) {
        SetTexData(mesh, texture);
    }
    TexElement& current = TextureElement(mesh, texture, "InitializeRole");
    if (!current._twinName) {
        throw InvalidOperationError(Format("DressupSystem.InitializeRole: texture \"{}\" of mesh "
                                           "\"{}\" names no twin",
                                           texture, mesh));
    }
    const std::string twinName = *current._twinName;
    // The table is looked up again because the earlier search may have found none, in which case
    // SetTexData has created it since.
    textures = _texElementData.Find(mesh);
    if (textures == nullptr || !textures->Contains(twinName)) {
        SetTexData(mesh, twinName);
    }
    TexElement& twin = TextureElement(mesh, twinName, "InitializeRole");
    // An equal size counts as the higher one: 1024 against a twin of 512 or 1024 gives true, 512
    // against 1024 gives false.
    _isUsedHigherTex = TextureElement(mesh, texture, "InitializeRole")._size >= twin._size;
}

void DressupSystem::RevertRole(Role* role, const DressupRows& parts) {
    // Dressing again reads the textures that the materials wear now; the defaults held
    // before are the ones to go back to, and to keep.
    OrderedMap<std::string, std::string> defaults;
    if (_currentRole) {
        defaults = _currentRole->_defaultTex;
    }
    // Passing false turns combining off, so the ReplaceTexture calls below search the renderers
    // under the current skeleton and build no atlas.
    InitializeRole(role, parts, false);
    if (!_currentRole) {
        return;
    }
    _currentRole->_defaultTex = defaults;
    // The loop runs over the local copy, while ReplaceTexture writes the current table. Textures
    // already worn return false there, which needs no handling.
    for (const auto& [mesh, texture] : defaults) {
        ReplaceTexture(mesh, texture);
    }
}

// Changes the mesh of a part that is already worn and assembles the role again; it cannot add a
// part. The camera is adjusted first, so asking for the mesh already worn still sets the view for
// that part.
void DressupSystem::ReplaceMesh(Role* role, const std::string& partName,
                                const std::string& meshName, bool combine) {
    _isCombine = combine;
    if (Camera* own = camera.TryGet()) {
        // A part listed in whichPartNear gets fov2 and any other part gets fov1; without a list
        // fov1 applies.
        bool near = whichPartNear && std::find(whichPartNear->begin(), whichPartNear->end(),
                                               partName) != whichPartNear->end();
        float fov = near ? fov2 : fov1;
        // A field of view of zero or less leaves the camera as it is.
        if (fov > 1e-8f) {
            own->SetFieldOfView(fov);
        }
    }
    std::string* worn = _currentParts.Find(partName);
    if (worn == nullptr) {
        throw KeyError(Format("DressupSystem.ReplaceMesh: part \"{}\" is not worn", partName));
    }
    if (*worn == meshName) {
        return;
    }
    *worn = meshName;
    Role& own = RequireRole(role, "ReplaceMesh");
    // Assemble reads the part map, so the new mesh name has to be written there first. All parts
    // are combined again, not just the changed one, since they share one mesh and one bone list.
    Assembly assembly = Assemble(own, true, "ReplaceMesh");
    _currentTexes = std::move(assembly.textures);
}

// Puts another texture on a worn mesh and returns true only if a material was changed. A mesh that
// is not worn, a texture that is already on, an element without a texture and a missing material
// all return false.
bool DressupSystem::ReplaceTexture(const std::string& meshName, const std::string& texName) {
    bool worn = false;
    for (const auto& [part, mesh] : _currentParts) {
        worn = worn || mesh == meshName;
    }
    const std::string* current = _currentTexes.Find(meshName);
    if (!worn || (current && *current == texName)) {
        return false;
    }
    // The texture is looked up only after a material to change has been found, so a call that
    // matches nothing neither searches the info rows nor throws for an unknown texture.
    auto textureFor = [&]() -> Texture2D* {
        auto* textures = _texElementData.Find(meshName);
        if (textures == nullptr || !textures->Contains(texName)) {
            SetTexData(meshName, texName);
        }
        return TextureElement(meshName, texName, "ReplaceTexture")._tex2d.Get();
    };

    // In combined mode the skeleton's renderer wears an atlas, in which single textures can no
    // longer be exchanged. The part's own material is changed instead and the atlas is built again
    // from all parts.
    if (_isCombine) {
        std::vector<Ref<SkinnedMeshRenderer>> renderers;
        std::vector<Ref<Material>> materials;
        for (const auto& [part, mesh] : _currentParts) {
            if (!_meshElementData.Contains(part)) {
                SetMeshData(part, mesh);
            }
            SkinnedMeshRenderer* smr = PartElement(part, mesh, "ReplaceTexture")._smr.TryGet();
            if (smr == nullptr) {
                throw InvalidOperationError(Format("DressupSystem.ReplaceTexture: mesh \"{}\" of "
                                                   "part \"{}\" has no skinned renderer",
                                                   mesh, part));
            }
            renderers.emplace_back(smr);
            // A renderer without materials still adds a null entry, which keeps both lists at the
            // same index for each part.
            materials.push_back(smr->sharedMaterials().empty() ? Ref<Material>()
                                                               : smr->sharedMaterials()[0]);
        }
        const std::string& wearing = _currentTexes.At(meshName);
        bool replaced = false;
        for (const Ref<Material>& material : materials) {
            // The material is recognised by the name of its main texture, and the first one that
            // matches ends the search.
            if (material && MainTextureName(material.Get()) == wearing) {
                Texture2D* texture = textureFor();
                if (texture == nullptr) {
                    return false;
                }
                material->SetMainTexture(texture);
                _currentTexes.Set(meshName, texName);
                replaced = true;
                break;
            }
        }
        GameObject* skeleton = _currentSkeleton.TryGet();
        auto* target = skeleton ? skeleton->GetComponent<SkinnedMeshRenderer>() : nullptr;
        if (target != nullptr) {
            std::vector<Vector2> uvs;
            // A texture of another size can move the rectangles of all parts, so the coordinates
            // on the mesh are rewritten together with the atlas.
            Ref<Material> atlas = MergeMaterials(materials, renderers, uvs);
            target->SetSharedMaterial(atlas.Get());
            if (Mesh* mesh = target->sharedMesh()) {
                mesh->SetUV(0, uvs);
            }
        }
        return replaced;
    }

    GameObject* skeleton = _currentSkeleton.TryGet();
    if (skeleton == nullptr) {
        return false;
    }
    std::vector<Component*> found;
    skeleton->GetComponentsInChildren(TypeOf<SkinnedMeshRenderer>(), false, found);
    bool replaced = false;
    for (Component* component : found) {
        auto* renderer = static_cast<SkinnedMeshRenderer*>(component);
        for (const Ref<Material>& material : renderer->sharedMaterials()) {
            // The table entry is read afresh for each material, so after a replacement the
            // remaining renderers are compared with the new name.
            if (!material || MainTextureName(material.Get()) != _currentTexes.At(meshName)) {
                continue;
            }
            Texture2D* texture = textureFor();
            if (texture == nullptr) {
                return false;
            }
            material->SetMainTexture(texture);
            _currentTexes.Set(meshName, texName);
            replaced = true;
            // This leaves only the material list of the current renderer; the search goes on with
            // the next renderer.
            break;
        }
    }
    return replaced;
}

// Moves each worn mesh to the larger or the smaller of its texture and that texture's twin. A
// request that matches the current flag does nothing.
void DressupSystem::UseHighQualityTexture(bool higher) {
    if (_isUsedHigherTex == higher) {
        return;
    }
    // The mesh names are copied first because ReplaceTexture writes to the current texture table
    // during the loop below.
    std::vector<std::string> meshes;
    for (const auto& [mesh, texture] : _currentTexes) {
        meshes.push_back(mesh);
    }
    for (const std::string& mesh : meshes) {
        // This is a copy for the same reason: the wanted name may refer to it while ReplaceTexture
        // overwrites the table entry.
        const std::string current = _currentTexes.At(mesh);
        if (!_texElementData.Contains(mesh)) {
            SetTexData(mesh, current);
        }
        TexElement& own = TextureElement(mesh, current, "UseHighQualityTexture");
        // A mesh without a twin keeps its texture and the others are still switched, whereas
        // InitializeRole treats a missing twin on its sample mesh as an error.
        if (!own._twinName) {
            Logger::Log(mesh + " twin_name is null");
            continue;
        }
        const std::string twinName = *own._twinName;
        if (!_texElementData.At(mesh).Contains(twinName)) {
            SetTexData(mesh, twinName);
        }
        int ownSize = TextureElement(mesh, current, "UseHighQualityTexture")._size;
        int twinSize = TextureElement(mesh, twinName, "UseHighQualityTexture")._size;
        // With 1024 worn and a twin of 512, higher keeps the worn texture and lower takes the
        // twin; with 512 worn and a twin of 1024 it is the other way round. For equal sizes higher
        // takes the twin and lower keeps the worn one.
        bool twinSmaller = twinSize < ownSize;
        const std::string& wanted =
            higher ? (twinSmaller ? current : twinName) : (twinSmaller ? twinName : current);
        ReplaceTexture(mesh, wanted);
    }
    // The flag changes only after the loop, so a call that throws midway can be repeated and is
    // not taken for done.
    _isUsedHigherTex = higher;
}

void DressupSystem::UseSpecular(bool use) {
    if (_isUseSpecular == use) {
        return;
    }
    _isUseSpecular = use;
    // The specular and normal-specular keywords exclude each other, so switching one on first
    // switches the other off. Keywords are set on the Shader class and not on a material, so the
    // effect is not limited to this role.
    if (use) {
        Shader::DisableKeyword(kNormalSpecularKeyword);
        Shader::EnableKeyword(kSpecularKeyword);
    } else {
        Shader::DisableKeyword(kSpecularKeyword);
    }
}

void DressupSystem::UseNormalSpec(bool use) {
    if (_isUseNormalSpecular == use) {
        return;
    }
    _isUseNormalSpecular = use;
    // The mirror image of UseSpecular: this keyword goes on only after the plain specular one is
    // off.
    if (use) {
        Shader::DisableKeyword(kSpecularKeyword);
        Shader::EnableKeyword(kNormalSpecularKeyword);
    } else {
        Shader::DisableKeyword(kNormalSpecularKeyword);
    }
}

void DressupSystem::UseAlphaBlend(bool use) {
    // No state is remembered for blending, so each call sets the keyword, even to the value it
    // already has.
    if (use) {
        Shader::EnableKeyword(kAlphaBlendKeyword);
    } else {
        Shader::DisableKeyword(kAlphaBlendKeyword);
    }
}

// Finds the mesh's root bone by name on the current role's skeleton and gives that bone an
// animator with the controller stored for this mesh and animation.
void DressupSystem::SetAnimation(const std::string& partName, const std::string& meshName,
                                 const std::string& animName) {
    if (!_meshElementData.Contains(partName)) {
        SetMeshData(partName, meshName);
    }
    SkinnedMeshRenderer* smr = PartElement(partName, meshName, "SetAnimation")._smr.TryGet();
    if (smr == nullptr) {
        throw InvalidOperationError(Format("DressupSystem.SetAnimation: mesh \"{}\" of part \"{}\" "
                                           "has no skinned renderer",
                                           meshName, partName));
    }
    GameObject* hips = _currentRole ? _currentRole->Hips() : nullptr;
    if (hips == nullptr) {
        throw InvalidOperationError("DressupSystem.SetAnimation: there is no current role");
    }
    Transform* root = smr->rootBone.TryGet();
    Transform* bone =
        root ? FirstNamed(ActiveTransformsUnder(*hips), root->gameObject()->name) : nullptr;
    // A mesh without a root bone, or one whose root bone is not on the skeleton, is skipped
    // quietly, while a missing renderer, role or controller throws.
    if (bone == nullptr) {
        return;
    }
    auto* animator = bone->gameObject()->GetComponent<Animator>();
    if (animator == nullptr) {
        animator = bone->gameObject()->AddComponent<Animator>();
    }
    auto* byAnimation = _animCtrlData.Find(meshName);
    Ref<RuntimeAnimatorController>* controller =
        byAnimation ? byAnimation->Find(animName) : nullptr;
    if (controller == nullptr) {
        throw KeyError(Format("DressupSystem.SetAnimation: no controller for mesh \"{}\" and "
                              "animation \"{}\"",
                              meshName, animName));
    }
    animator->SetRuntimeAnimatorController(controller->Get());
    auto* rootAnimator = hips->GetComponent<Animator>();
    // The avatar comes from the animator on the skeleton's root object; if that object has none,
    // the avatar is cleared.
    animator->SetAvatar(rootAnimator ? rootAnimator->avatar() : nullptr);
}

// Makes one renderer show another's mesh and materials, with the bones exchanged for those of the
// same name under the object tagged "Player".
void DressupSystem::ReplaceSkinnedMeshNonOptimized(SkinnedMeshRenderer* source,
                                                   SkinnedMeshRenderer* destination,
                                                   const std::string& selector) {
    if (!Vantor::IsAlive(source) || !Vantor::IsAlive(destination)) {
        throw ArgumentNullError(
            "DressupSystem.ReplaceSkinnedMeshNonOptimized: both renderers are needed");
    }
    GameObject* player = GameObject::FindWithTag("Player");
    Transform* root = player ? player->transform()->Find("Root") : nullptr;
    Transform* weapons = player ? player->transform()->Find("weapon_point") : nullptr;
    if (root == nullptr || weapons == nullptr) {
        throw InvalidOperationError("DressupSystem.ReplaceSkinnedMeshNonOptimized: no \"Player\" "
                                    "with \"Root\" and \"weapon_point\" children");
    }
    OrderedMap<std::string, Transform*> byName;
    // Only the exact selector "weaponTrans" picks the bones under the weapon point; any other
    // value uses those under "Root". Both children must exist in either case.
    for (Transform* transform :
         ActiveTransformsUnder(*(selector == "weaponTrans" ? weapons : root)->gameObject())) {
        // A repeated name overwrites the earlier entry, so the last bone of that name wins here,
        // whereas FirstNamed takes the first.
        byName.Set(transform->gameObject()->name, transform);
    }
    auto mapped = [&](const Handle<Transform>& bone) {
        Transform* own = bone.TryGet();
        std::string boneName = own ? own->gameObject()->name : std::string();
        Transform** match = byName.Find(boneName);
        // No bone stands in for a missing one here, unlike in Assemble: an unknown name ends the
        // call with an error.
        if (match == nullptr) {
            throw KeyError(Format("DressupSystem.ReplaceSkinnedMeshNonOptimized: bone \"{}\" is "
                                  "not on the player",
                                  boneName));
        }
        return *match;
    };
    destination->SetSharedMaterials(source->sharedMaterials());
    destination->SetSharedMesh(source->sharedMesh());
    std::vector<Handle<Transform>> bones;
    // The new list keeps the source's order and length because the mesh's skin weights refer to
    // bones by index.
    for (const Handle<Transform>& bone : source->bones) {
        bones.emplace_back(mapped(bone));
    }
    destination->bones = std::move(bones);
    destination->rootBone = mapped(source->rootBone);
    destination->SetLocalBounds(source->localBounds());
}

void DressupSystem::SaveToText(const std::string& path, const std::string& text) {
    // Removing fails harmlessly when there is no old file, so that error is dropped; a path that
    // cannot be written shows up when the file is opened.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // Binary mode writes the text byte for byte, without translating line ends, and truncation
    // empties a file that could not be removed.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw IOError(Format("DressupSystem.SaveToText: cannot create \"{}\"", path));
    }
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) {
        throw IOError(Format("DressupSystem.SaveToText: cannot write \"{}\"", path));
    }
}

void DressupSystem::OnDestroyObject() {
    // Lets go of the camera, role, skeleton, elements and controllers held here. The part,
    // texture-name and info tables hold only strings and are left alone.
    camera = nullptr;
    _currentRole = nullptr;
    _currentSkeleton = nullptr;
    _meshElementData = {};
    _texElementData = {};
    _animCtrlData = {};
}

} // namespace Vantor
