/*
 * Describes the graphics types to the reflection registry, by the names that scripts and stored
 * data use, and sets up how picture and document files become graphics objects. `RegisterGfxTypes`
 * is the way in: it registers the types, closes the registry and then adds the importers. The
 * `Describe` functions list each type's values, members and constructors, with flags for who may
 * use an entry: `Script` for scripts, `Stored` for saved data. The small free functions ahead of
 * them adapt C++ signatures, turn property names into ids and check pointers. The order of entries
 * matters where a stored value is checked against an earlier one.
 */
#include "engine/gfx/GfxTypes.h"

#include "engine/asset/AssetImporters.h"

#include "engine/core/ClassState.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/Cubemap.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/gfx/Gizmos.h"
#include "engine/gfx/GltfImporter.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ImmediateQuads.h"
#include "engine/gfx/LODGroup.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/ReflectionProbe.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/ShaderVariantCollection.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SphericalHarmonics.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/Texture3D.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// The one step that the by-name calls add to the by-id ones. It runs on each call, so a script
// that sets the same property often can ask `Shader.PropertyToID` once and use the overloads that
// take an id.
int Id(std::string_view name) {
    return Shader::PropertyToID(name);
}

// Materials, property blocks and the global state take a property by name or by id; scripts
// call either with the same method name.
template <class Target>
struct PropertyCalls {
    /// Sets the float property of that name.
    static void SetFloatByName(Target* target, std::string_view name, float value) {
        target->SetFloat(Id(name), value);
    }
    /// Sets the float property of that id.
    static void SetFloatById(Target* target, int id, float value) { target->SetFloat(id, value); }
    /// Sets the integer property of that name.
    static void SetIntByName(Target* target, std::string_view name, int value) {
        target->SetInt(Id(name), value);
    }
    /// Sets the integer property of that id.
    static void SetIntById(Target* target, int id, int value) { target->SetInt(id, value); }
    /// Sets the colour property of that name.
    static void SetColorByName(Target* target, std::string_view name, Color value) {
        target->SetColor(Id(name), value);
    }
    /// Sets the colour property of that id.
    static void SetColorById(Target* target, int id, Color value) { target->SetColor(id, value); }
    /// Sets the vector property of that name.
    static void SetVectorByName(Target* target, std::string_view name, Vector4 value) {
        target->SetVector(Id(name), value);
    }
    /// Sets the vector property of that id.
    static void SetVectorById(Target* target, int id, Vector4 value) {
        target->SetVector(id, value);
    }
    /// Sets the matrix property of that name.
    static void SetMatrixByName(Target* target, std::string_view name, const Matrix4x4& value) {
        target->SetMatrix(Id(name), value);
    }
    /// Sets the matrix property of that id.
    static void SetMatrixById(Target* target, int id, const Matrix4x4& value) {
        target->SetMatrix(id, value);
    }
    /// Sets the texture property of that name.
    static void SetTextureByName(Target* target, std::string_view name, Texture* value) {
        target->SetTexture(Id(name), value);
    }
    /// Sets the texture property of that id.
    static void SetTextureById(Target* target, int id, Texture* value) {
        target->SetTexture(id, value);
    }
    /// Sets the float array property of that name.
    static void SetFloatArrayByName(Target* target, std::string_view name,
                                    std::vector<float> value) {
        // The array arrives by value and is moved on, so this adapter makes no further copy of it.
        // The same holds for the other array setters here.
        target->SetFloatArray(Id(name), std::move(value));
    }
    /// Sets the float array property of that id.
    static void SetFloatArrayById(Target* target, int id, std::vector<float> value) {
        target->SetFloatArray(id, std::move(value));
    }
    /// Sets the vector array property of that name.
    static void SetVectorArrayByName(Target* target, std::string_view name,
                                     std::vector<Vector4> value) {
        target->SetVectorArray(Id(name), std::move(value));
    }
    /// Sets the vector array property of that id.
    static void SetVectorArrayById(Target* target, int id, std::vector<Vector4> value) {
        target->SetVectorArray(id, std::move(value));
    }
    /// The float property of that name.
    static float GetFloatByName(const Target* target, std::string_view name) {
        return target->GetFloat(Id(name));
    }
    /// The float property of that id.
    static float GetFloatById(const Target* target, int id) { return target->GetFloat(id); }
    /// The integer property of that name.
    static int GetIntByName(const Target* target, std::string_view name) {
        return target->GetInt(Id(name));
    }
    /// The integer property of that id.
    static int GetIntById(const Target* target, int id) { return target->GetInt(id); }
    /// The colour property of that name.
    static Color GetColorByName(const Target* target, std::string_view name) {
        return target->GetColor(Id(name));
    }
    /// The colour property of that id.
    static Color GetColorById(const Target* target, int id) { return target->GetColor(id); }
    /// The vector property of that name.
    static Vector4 GetVectorByName(const Target* target, std::string_view name) {
        return target->GetVector(Id(name));
    }
    /// The vector property of that id.
    static Vector4 GetVectorById(const Target* target, int id) { return target->GetVector(id); }
    /// The matrix property of that name.
    static Matrix4x4 GetMatrixByName(const Target* target, std::string_view name) {
        return target->GetMatrix(Id(name));
    }
    /// The matrix property of that id.
    static Matrix4x4 GetMatrixById(const Target* target, int id) { return target->GetMatrix(id); }
    /// The texture property of that name.
    static Texture* GetTextureByName(const Target* target, std::string_view name) {
        return target->GetTexture(Id(name));
    }
    /// The texture property of that id.
    static Texture* GetTextureById(const Target* target, int id) { return target->GetTexture(id); }
    /// Whether the target has a property of that name.
    static bool HasPropertyByName(const Target* target, std::string_view name) {
        return target->HasProperty(Id(name));
    }
    /// Whether the target has a property of that id.
    static bool HasPropertyById(const Target* target, int id) { return target->HasProperty(id); }

    // Adds the calls above to the type that is being described. `T` is the class behind the
    // builder and `Target` the one the functions take; both uses pass the same class. A target
    // must have all the setters and getters named above, since taking the functions' addresses
    // makes the compiler build each of them. Float and vector arrays can be set this way but not
    // read back.
    template <class T>
    static void Describe(TypeBuilder<T>& type) {
        // `Extension` goes with free functions whose first parameter is the object that the script
        // calls the method on.
        const uint32_t f = Script | Extension;
        // Each name is entered twice, first for a property name and then for an id. The two differ
        // only in that parameter, a string or an integer, so that is what an overload is chosen
        // by.
        type.Method("SetFloat", &SetFloatByName, f)
            .Method("SetFloat", &SetFloatById, f)
            .Method("SetInt", &SetIntByName, f)
            .Method("SetInt", &SetIntById, f)
            .Method("SetColor", &SetColorByName, f)
            .Method("SetColor", &SetColorById, f)
            .Method("SetVector", &SetVectorByName, f)
            .Method("SetVector", &SetVectorById, f)
            .Method("SetMatrix", &SetMatrixByName, f)
            .Method("SetMatrix", &SetMatrixById, f)
            .Method("SetTexture", &SetTextureByName, f)
            .Method("SetTexture", &SetTextureById, f)
            .Method("SetFloatArray", &SetFloatArrayByName, f)
            .Method("SetFloatArray", &SetFloatArrayById, f)
            .Method("SetVectorArray", &SetVectorArrayByName, f)
            .Method("SetVectorArray", &SetVectorArrayById, f)
            .Method("GetFloat", &GetFloatByName, f)
            .Method("GetFloat", &GetFloatById, f)
            .Method("GetInt", &GetIntByName, f)
            .Method("GetInt", &GetIntById, f)
            .Method("GetColor", &GetColorByName, f)
            .Method("GetColor", &GetColorById, f)
            .Method("GetVector", &GetVectorByName, f)
            .Method("GetVector", &GetVectorById, f)
            .Method("GetMatrix", &GetMatrixByName, f)
            .Method("GetMatrix", &GetMatrixById, f)
            .Method("GetTexture", &GetTextureByName, f)
            .Method("GetTexture", &GetTextureById, f)
            .Method("HasProperty", &HasPropertyByName, f)
            .Method("HasProperty", &HasPropertyById, f);
    }
};

// Scale and offset belong to a material's textures and not to property blocks, so these stand
// outside `PropertyCalls` and are added to `Material` alone.
void SetTextureScaleByName(Material* material, std::string_view name, Vector2 value) {
    material->SetTextureScale(Id(name), value);
}
void SetTextureScaleById(Material* material, int id, Vector2 value) {
    material->SetTextureScale(id, value);
}
void SetTextureOffsetByName(Material* material, std::string_view name, Vector2 value) {
    material->SetTextureOffset(Id(name), value);
}
void SetTextureOffsetById(Material* material, int id, Vector2 value) {
    material->SetTextureOffset(id, value);
}
// Reading goes through the same id as writing, so a value set by name can be read by id and the
// other way round.
Vector2 GetTextureScaleByName(const Material* material, std::string_view name) {
    return material->GetTextureScale(Id(name));
}
Vector2 GetTextureScaleById(const Material* material, int id) {
    return material->GetTextureScale(id);
}
Vector2 GetTextureOffsetByName(const Material* material, std::string_view name) {
    return material->GetTextureOffset(Id(name));
}
Vector2 GetTextureOffsetById(const Material* material, int id) {
    return material->GetTextureOffset(id);
}

// Global shader values, by name or id.
void GlobalFloatByName(std::string_view n, float v) {
    // The global setters have no target object, so they are registered without `Extension`. Only
    // the by-name forms need an adapter; the by-id overloads are registered straight from
    // `Shader`.
    Shader::SetGlobalFloat(Id(n), v);
}
void GlobalIntByName(std::string_view n, int v) {
    Shader::SetGlobalInt(Id(n), v);
}
void GlobalVectorByName(std::string_view n, Vector4 v) {
    Shader::SetGlobalVector(Id(n), v);
}
void GlobalColorByName(std::string_view n, Color v) {
    Shader::SetGlobalColor(Id(n), v);
}
void GlobalMatrixByName(std::string_view n, const Matrix4x4& v) {
    Shader::SetGlobalMatrix(Id(n), v);
}
// Hands the pointer on as it is, null included; the adapter takes no reference of its own.
void GlobalTextureByName(std::string_view n, Texture* v) {
    Shader::SetGlobalTexture(Id(n), v);
}
// Global arrays are registered by name alone, for setting and for reading; there is no overload
// with an id for them.
void GlobalFloatArrayByName(std::string_view n, std::vector<float> v) {
    Shader::SetGlobalFloatArray(Id(n), std::move(v));
}
void GlobalVectorArrayByName(std::string_view n, std::vector<Vector4> v) {
    Shader::SetGlobalVectorArray(Id(n), std::move(v));
}
// The global getters mirror the setters: they resolve the name to the same id and read what was
// set under it, whether that was done by name or by id.
float GetGlobalFloatByName(std::string_view n) {
    return Shader::GetGlobalFloat(Id(n));
}
int GetGlobalIntByName(std::string_view n) {
    return Shader::GetGlobalInt(Id(n));
}
Vector4 GetGlobalVectorByName(std::string_view n) {
    return Shader::GetGlobalVector(Id(n));
}
Color GetGlobalColorByName(std::string_view n) {
    return Shader::GetGlobalColor(Id(n));
}
Matrix4x4 GetGlobalMatrixByName(std::string_view n) {
    return Shader::GetGlobalMatrix(Id(n));
}
Texture* GetGlobalTextureByName(std::string_view n) {
    return Shader::GetGlobalTexture(Id(n));
}
// Gives the script a vector of its own. Changing an element of it does not change the global value
// until the array is set again.
std::vector<float> GetGlobalFloatArrayByName(std::string_view n) {
    return Shader::GetGlobalFloatArray(Id(n));
}
std::vector<Vector4> GetGlobalVectorArrayByName(std::string_view n) {
    return Shader::GetGlobalVectorArray(Id(n));
}

// Meshes: channels as properties, and the overloads scripts know.
std::vector<Vector2> MeshUV0(const Mesh* m) {
    // Channels count from 0 here, but scripts see them as `uv`, `uv2`, `uv3` and `uv4`. So `uv2`
    // is channel 1 and `uv4` is channel 3; mixing the two counts up shifts the coordinates by one
    // set.
    return m->GetUV(0);
}
// Replaces the whole channel. The property has to take and return the same vector type, which is
// why the setters for the four channels mirror their getters.
void SetMeshUV0(Mesh* m, const std::vector<Vector2>& uvs) {
    m->SetUV(0, uvs);
}
std::vector<Vector2> MeshUV1(const Mesh* m) {
    return m->GetUV(1);
}
void SetMeshUV1(Mesh* m, const std::vector<Vector2>& uvs) {
    m->SetUV(1, uvs);
}
std::vector<Vector2> MeshUV2(const Mesh* m) {
    return m->GetUV(2);
}
void SetMeshUV2(Mesh* m, const std::vector<Vector2>& uvs) {
    m->SetUV(2, uvs);
}
std::vector<Vector2> MeshUV3(const Mesh* m) {
    return m->GetUV(3);
}
void SetMeshUV3(Mesh* m, const std::vector<Vector2>& uvs) {
    m->SetUV(3, uvs);
}
// Returned by value, as the other channel getters are. A script that changes one vertex of the
// result has changed its own copy and must assign the array back for the mesh to see it.
std::vector<Vector3> MeshVertices(const Mesh* m) {
    return m->vertices();
}
// The setters take the whole channel at once; there is no adapter for changing a single element in
// place.
void SetMeshVertices(Mesh* m, const std::vector<Vector3>& v) {
    m->SetVertices(v);
}
std::vector<Vector3> MeshNormals(const Mesh* m) {
    return m->normals();
}
void SetMeshNormals(Mesh* m, const std::vector<Vector3>& v) {
    m->SetNormals(v);
}
std::vector<Vector4> MeshTangents(const Mesh* m) {
    return m->tangents();
}
void SetMeshTangents(Mesh* m, const std::vector<Vector4>& v) {
    m->SetTangents(v);
}
std::vector<Color> MeshColors(const Mesh* m) {
    return m->colors();
}
void SetMeshColors(Mesh* m, const std::vector<Color>& v) {
    m->SetColors(v);
}
// One `BoneWeight` holds four weights with their four bone indices, so a vertex follows at most
// four bones.
std::vector<BoneWeight> MeshBoneWeights(const Mesh* m) {
    return m->boneWeights();
}
void SetMeshBoneWeights(Mesh* m, const std::vector<BoneWeight>& v) {
    m->SetBoneWeights(v);
}
// The matrices are exchanged as a list; a bone index in the weights picks its place by position,
// so reordering the list means changing the indices too.
std::vector<Matrix4x4> MeshBindposes(const Mesh* m) {
    return m->bindposes();
}
void SetMeshBindposes(Mesh* m, const std::vector<Matrix4x4>& v) {
    m->SetBindposes(v);
}
// The setter behind the `triangles` property, which can pass nothing but the list. The submesh,
// bounds and base vertex are left to the defaults of `Mesh::SetTriangles`; scripts that need to
// choose them call the method `SetTriangles`, which goes through the function below.
void SetMeshTriangles(Mesh* m, const std::vector<int>& t) {
    m->SetTriangles(t);
}
// The form with all arguments, registered with defaults for the last two: a script may leave out
// `bounds` (true) and `baseVertex` (0) but has to name the submesh.
void SetSubmeshTriangles(Mesh* m, const std::vector<int>& t, int submesh, bool bounds,
                         int baseVertex) {
    m->SetTriangles(t, submesh, bounds, baseVertex);
}
// Like the triangle form, but the topology says how the indices are grouped: six indices make two
// triangles or three lines. The topology and the submesh have no defaults.
void SetMeshIndices(Mesh* m, const std::vector<int>& indices, MeshTopology topology, int submesh,
                    bool bounds, int baseVertex) {
    m->SetIndices(indices, topology, submesh, bounds, baseVertex);
}
// Used for the stored `blendShapes` property, which sets all shapes at once. Scripts that build a
// shape step by step use `AddBlendShapeFrame` instead.
void SetMeshBlendShapes(Mesh* m, const std::vector<MeshBlendShape>& shapes) {
    m->SetBlendShapes(shapes);
}
// Adds one frame to the shape called `n`. The three lists are the frame's changes to positions,
// normals and tangents, handed over in that order; since they share one type, the compiler won't
// notice when two are swapped.
void MeshAddBlendShapeFrame(Mesh* m, const std::string& n, float weight,
                            const std::vector<Vector3>& dv, const std::vector<Vector3>& dn,
                            const std::vector<Vector3>& dt) {
    m->AddBlendShapeFrame(n, weight, dv, dn, dt);
}
// Four components per vertex and any channel number, where the `uv` properties give two components
// and a fixed channel. The channel counts from 0, so channel 1 here is what the property `uv2`
// reads.
std::vector<Vector4> GetMeshUVs(const Mesh* m, int channel) {
    return m->GetUVs(channel);
}
void SetMeshUVs(Mesh* m, int channel, const std::vector<Vector4>& uvs) {
    m->SetUVs(channel, uvs);
}

// Takes the whole picture as one list and no rectangle or mip level. `Texture2D` describes `Apply`
// as a separate call for after the pixels are set.
void SetTexturePixels(Texture2D* t, const std::vector<Color>& colors) {
    t->SetPixels(colors);
}
// The same for colours of the `Color32` type. It has a name of its own, so a script picks the
// colour type by the method and not by overload.
void SetTexturePixels32(Texture2D* t, const std::vector<Color32>& colors) {
    t->SetPixels32(colors);
}
bool ReinitializeTexture(Texture2D* t, int w, int h) {
    return t->Reinitialize(w, h);
}

// Fixes the one form of `GetTemporary` that scripts get. Width and height are required; the four
// defaults at its registration fill the rest, with a depth of 0 and an `aa` of 1. It is registered
// without `Extension`, as it has no object to work on.
Ref<RenderTexture> TemporaryBySize(int w, int h, int depth, RenderTextureFormat format,
                                   RenderTextureReadWrite readWrite, int aa) {
    return RenderTexture::GetTemporary(w, h, depth, format, readWrite, aa);
}
// The factory behind `new RenderTexture` in scripts. The depth must be given, as the two defaults
// cover only the format and the read-write mode. Antialiasing is not a parameter here, unlike for
// temporary textures; it is set through its property.
Ref<RenderTexture> MakeRenderTexture(int w, int h, int depth, RenderTextureFormat format,
                                     RenderTextureReadWrite readWrite) {
    return MakeRef<RenderTexture>(w, h, depth, format, readWrite);
}

bool RendererHasBlock(const Renderer* r) {
    return r->HasPropertyBlock();
}
// Takes a pointer and passes it on unchecked, so null reaches the renderer's own setter. Reading a
// block is different and refuses null.
void RendererSetBlock(Renderer* r, MaterialPropertyBlock* block) {
    r->SetPropertyBlock(block);
}
// Fills a block that the caller made instead of returning a new one, so one block can be reused
// for many renderers. The check comes first because the block is passed on by reference, and a
// null pointer must not be dereferenced.
void RendererGetBlock(const Renderer* r, MaterialPropertyBlock* block) {
    if (!block) {
        throw ArgumentNullError("GetPropertyBlock needs a block to fill");
    }
    r->GetPropertyBlock(*block);
}

bool ShaderKeywordOn(std::string_view keyword) {
    return Shader::IsKeywordEnabled(keyword);
}
// An extension, so the shader comes first. The result of the search is returned unchanged,
// including whatever it gives for a name that isn't there.
int ShaderFindPropertyIndex(const Shader* s, std::string_view n) {
    return s->FindPropertyIndex(n);
}

// The name becomes an id here, when the command is added, and not when the buffer is executed.
// Command buffers offer these global setters by name only, and only for floats, vectors, colours
// and matrices.
void CommandGlobalFloat(CommandBuffer* c, std::string_view n, float v) {
    c->SetGlobalFloat(Id(n), v);
}
void CommandGlobalVector(CommandBuffer* c, std::string_view n, Vector4 v) {
    c->SetGlobalVector(Id(n), v);
}
void CommandGlobalColor(CommandBuffer* c, std::string_view n, Color v) {
    c->SetGlobalColor(Id(n), v);
}
void CommandGlobalMatrix(CommandBuffer* c, std::string_view n, const Matrix4x4& v) {
    c->SetGlobalMatrix(Id(n), v);
}
// Null stands for the camera's own target. So a script that drew into a texture can go back with
// `SetRenderTarget(null)` and needs no identifier type for it.
void CommandTarget(CommandBuffer* c, RenderTexture* target) {
    c->SetRenderTarget(target ? RenderTargetIdentifier(target)
                              : RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));
}
// Depth comes before colour. Both are plain flags, so a swapped pair compiles and clears the wrong
// buffer.
void CommandClear(CommandBuffer* c, bool depth, bool color, Color background) {
    c->ClearRenderTarget(depth, color, background);
}
void CommandBlit(CommandBuffer* c, Texture* source, RenderTexture* dest, Material* material,
                 int pass) {
    c->Blit(RenderTargetIdentifier(source),
            dest ? RenderTargetIdentifier(dest)
                 : RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget),
            material, pass);
}
// Here the texture is known by a name instead of an object. `ReleaseTemporaryRT` turns its name
// into an id in the same way, so both calls must use the same spelling. The depth may be left out
// and is then 0.
void CommandTemporary(CommandBuffer* c, std::string_view n, int w, int h, int depth) {
    c->GetTemporaryRT(Id(n), w, h, depth);
}
void CommandRelease(CommandBuffer* c, std::string_view n) {
    c->ReleaseTemporaryRT(Id(n));
}
// Submesh and pass have the defaults 0 and -1 where this is registered, so the shortest call gives
// the mesh, the matrix and the material.
void CommandDrawMesh(CommandBuffer* c, Mesh* mesh, const Matrix4x4& matrix, Material* material,
                     int submesh, int pass) {
    c->DrawMesh(mesh, matrix, material, submesh, pass);
}
// Takes no matrix, since the renderer brings its own place in the scene. The material is given
// with the call and the defaults are the same as for `DrawMesh`.
void CommandDrawRenderer(CommandBuffer* c, Renderer* renderer, Material* material, int submesh,
                         int pass) {
    c->DrawRenderer(renderer, material, submesh, pass);
}
// Opens a named section that `EndSample` closes. The two are separate commands, so a script has to
// add them in pairs with the same name.
void CommandBegin(CommandBuffer* c, const std::string& n) {
    c->BeginSample(n);
}
void CommandEnd(CommandBuffer* c, const std::string& n) {
    c->EndSample(n);
}
// Adds the switch to the buffer as a command, so it takes its place among the draws: those added
// before it are not affected. Changing a keyword at once is what `Shader.EnableKeyword` is for.
void CommandKeywordOn(CommandBuffer* c, const std::string& k) {
    c->EnableShaderKeyword(k);
}
void CommandKeywordOff(CommandBuffer* c, const std::string& k) {
    c->DisableShaderKeyword(k);
}

// Scripts can pass null where the C++ method wants a reference, so the pointer is checked before
// it is dereferenced and the script gets an argument error that names the call. `LerpMaterial` and
// `CopyBlock` do the same.
void CopyMaterialProperties(Material* m, Material* other) {
    if (!other) {
        throw ArgumentNullError("CopyPropertiesFromMaterial needs a material");
    }
    m->CopyPropertiesFromMaterial(*other);
}
// Writes the blend into `m` and leaves `start` and `end` as inputs. Both are checked before
// anything is written, so a missing one leaves `m` as it was.
void LerpMaterial(Material* m, Material* start, Material* end, float t) {
    if (!start || !end) {
        throw ArgumentNullError("Lerp needs two materials");
    }
    m->Lerp(*start, *end, t);
}
// The check stands before the copy, so a call with null leaves the block's contents alone.
void CopyBlock(MaterialPropertyBlock* block, MaterialPropertyBlock* other) {
    if (!other) {
        throw ArgumentNullError("CopyFrom needs a block");
    }
    block->CopyFrom(*other);
}

// The colours of all slices come as one list, unlike for a cubemap, where a face is chosen.
void SetVolumePixels(Texture3D* volume, const std::vector<Color>& colors) {
    volume->SetPixels(colors);
}
// Sets one face. Filling a whole cubemap takes six calls, one for each value of `CubemapFace`; the
// face has no default.
void SetCubemapPixels(Cubemap* cube, const std::vector<Color>& colors, CubemapFace face) {
    cube->SetPixels(colors, face);
}
// Pins down the form with all five arguments. Scripts may leave out the last two, which are then
// 100 pixels per unit and a border of zero: a region 200 pixels wide becomes a sprite 2 units
// wide.
Ref<Sprite> MakeSprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                       Vector4 border) {
    return Sprite::Create(texture, rect, pivot, pixelsPerUnit, border);
}
// The name and the pictures are required; padding and the largest size default to 2 and 2048. The
// references in the list keep the source textures alive during the packing.
Ref<SpriteAtlas> PackAtlas(const std::string& name, const std::vector<Ref<Texture2D>>& textures,
                           int padding, int maxSize) {
    return SpriteAtlas::Pack(name, textures, padding, maxSize);
}
// Serves twice: as the method `GetPositions` for scripts and as the getter of the stored property
// `positions`. The result is a copy, so moving a point in it needs `SetPositions` or `SetPosition`
// to take effect.
std::vector<Vector3> LinePositions(const LineRenderer* line) {
    return line->GetPositions();
}
// Also the setter that loading uses for the stored `positions`, so a change here affects both
// scripts and saved lines.
void SetLinePositions(LineRenderer* line, const std::vector<Vector3>& positions) {
    line->SetPositions(positions);
}
// Gives the registry one function with one argument and returns an owning reference: the caller
// holds the loaded object from the start.
Ref<GameObject> LoadModel(const std::string& path) {
    return GltfImporter::LoadFile(path);
}

// The function that `Primitives` is described with. It has no target object and is registered
// without `Extension`.
Ref<GameObject> CreatePrimitive(PrimitiveType type) {
    return Primitives::CreatePrimitive(type);
}

} // namespace

// The strings are the names that reflection knows the values by, and they are kept apart from the
// C++ names. Renaming an enumerator in C++ leaves scripts and saved data working as long as the
// string stays; changing a string does not. This goes for the other enums in this file too.
void Describe(TypeBuilder<FilterMode>& type) {
    type.Value("Point", FilterMode::Point)
        .Value("Bilinear", FilterMode::Bilinear)
        .Value("Trilinear", FilterMode::Trilinear);
}

// `Texture` uses this one enum for its three axes and for the combined `wrapMode`, so a value
// added here can be chosen for each of them.
void Describe(TypeBuilder<TextureWrapMode>& type) {
    type.Value("Repeat", TextureWrapMode::Repeat)
        .Value("Clamp", TextureWrapMode::Clamp)
        .Value("Mirror", TextureWrapMode::Mirror)
        .Value("MirrorOnce", TextureWrapMode::MirrorOnce);
}

// Besides real shapes the list has `Unknown`, `None` and `Any`, so code that switches on a
// dimension has to allow for values that no texture can be made with.
void Describe(TypeBuilder<TextureDimension>& type) {
    type.Value("Unknown", TextureDimension::Unknown)
        .Value("None", TextureDimension::None)
        .Value("Any", TextureDimension::Any)
        .Value("Tex2D", TextureDimension::Tex2D)
        .Value("Tex3D", TextureDimension::Tex3D)
        .Value("Cube", TextureDimension::Cube)
        .Value("Tex2DArray", TextureDimension::Tex2DArray);
}

// The formats that pixel data on the CPU side can have. Render targets have an enum of their own
// below.
void Describe(TypeBuilder<TextureFormat>& type) {
    type.Value("Alpha8", TextureFormat::Alpha8)
        .Value("RGB24", TextureFormat::RGB24)
        .Value("RGBA32", TextureFormat::RGBA32)
        .Value("ARGB32", TextureFormat::ARGB32)
        .Value("BGRA32", TextureFormat::BGRA32)
        .Value("RGBAHalf", TextureFormat::RGBAHalf)
        .Value("RFloat", TextureFormat::RFloat)
        .Value("RGBAFloat", TextureFormat::RGBAFloat)
        .Value("RG16", TextureFormat::RG16)
        .Value("R8", TextureFormat::R8);
}

// `ARGB32`, `BGRA32`, `RFloat`, `R8` and `RG16` are also names in `TextureFormat`, but of another
// enum: a name means something only together with its type, and the two can't be exchanged.
void Describe(TypeBuilder<RenderTextureFormat>& type) {
    type.Value("ARGB32", RenderTextureFormat::ARGB32)
        .Value("Depth", RenderTextureFormat::Depth)
        .Value("ARGBHalf", RenderTextureFormat::ARGBHalf)
        .Value("Shadowmap", RenderTextureFormat::Shadowmap)
        .Value("Default", RenderTextureFormat::Default)
        .Value("DefaultHDR", RenderTextureFormat::DefaultHDR)
        .Value("ARGBFloat", RenderTextureFormat::ARGBFloat)
        .Value("RGFloat", RenderTextureFormat::RGFloat)
        .Value("RGHalf", RenderTextureFormat::RGHalf)
        .Value("RFloat", RenderTextureFormat::RFloat)
        .Value("RHalf", RenderTextureFormat::RHalf)
        .Value("R8", RenderTextureFormat::R8)
        .Value("BGRA32", RenderTextureFormat::BGRA32)
        .Value("RG16", RenderTextureFormat::RG16);
}

void Describe(TypeBuilder<RenderTextureReadWrite>& type) {
    type.Value("Default", RenderTextureReadWrite::Default)
        .Value("Linear", RenderTextureReadWrite::Linear)
        .Value("sRGB", RenderTextureReadWrite::sRGB);
}

// The constructor with arguments takes width, height, format and depth bits; the other settings
// keep their initial values and are set as fields. Every field is stored, because `RenderTexture`
// saves its set-up as one descriptor: a setting without `Stored` here would be lost when a render
// texture is saved.
void Describe(TypeBuilder<RenderTextureDescriptor>& type) {
    type.Field("width", &RenderTextureDescriptor::width, Stored | Script)
        .Field("height", &RenderTextureDescriptor::height, Stored | Script)
        .Field("msaaSamples", &RenderTextureDescriptor::msaaSamples, Stored | Script)
        .Field("colorFormat", &RenderTextureDescriptor::colorFormat, Stored | Script)
        .Field("depthBufferBits", &RenderTextureDescriptor::depthBufferBits, Stored | Script)
        .Field("sRGB", &RenderTextureDescriptor::sRGB, Stored | Script)
        .Field("useMipMap", &RenderTextureDescriptor::useMipMap, Stored | Script)
        .Field("autoGenerateMips", &RenderTextureDescriptor::autoGenerateMips, Stored | Script)
        .Field("dimension", &RenderTextureDescriptor::dimension, Stored | Script)
        .Constructor<>()
        .Constructor<int, int, RenderTextureFormat, int>();
}

// What `Shader.GetPropertyType` answers with, for a script that lists a shader's properties by
// index.
void Describe(TypeBuilder<ShaderPropertyType>& type) {
    type.Value("Color", ShaderPropertyType::Color)
        .Value("Vector", ShaderPropertyType::Vector)
        .Value("Float", ShaderPropertyType::Float)
        .Value("Range", ShaderPropertyType::Range)
        .Value("Texture", ShaderPropertyType::Texture)
        .Value("Int", ShaderPropertyType::Int);
}

void Describe(TypeBuilder<BlendMode>& type) {
    type.Value("Zero", BlendMode::Zero)
        .Value("One", BlendMode::One)
        .Value("DstColor", BlendMode::DstColor)
        .Value("SrcColor", BlendMode::SrcColor)
        .Value("OneMinusDstColor", BlendMode::OneMinusDstColor)
        .Value("SrcAlpha", BlendMode::SrcAlpha)
        .Value("OneMinusSrcColor", BlendMode::OneMinusSrcColor)
        .Value("DstAlpha", BlendMode::DstAlpha)
        .Value("OneMinusDstAlpha", BlendMode::OneMinusDstAlpha)
        .Value("SrcAlphaSaturate", BlendMode::SrcAlphaSaturate)
        .Value("OneMinusSrcAlpha", BlendMode::OneMinusSrcAlpha);
}

void Describe(TypeBuilder<BlendOp>& type) {
    type.Value("Add", BlendOp::Add)
        .Value("Subtract", BlendOp::Subtract)
        .Value("ReverseSubtract", BlendOp::ReverseSubtract)
        .Value("Min", BlendOp::Min)
        .Value("Max", BlendOp::Max);
}

void Describe(TypeBuilder<CullMode>& type) {
    type.Value("Off", CullMode::Off).Value("Front", CullMode::Front).Value("Back", CullMode::Back);
}

// `Disabled` is a value of its own next to `Always`: one says that there is no test, the other
// that the test passes each time.
void Describe(TypeBuilder<CompareFunction>& type) {
    type.Value("Disabled", CompareFunction::Disabled)
        .Value("Never", CompareFunction::Never)
        .Value("Less", CompareFunction::Less)
        .Value("Equal", CompareFunction::Equal)
        .Value("LessEqual", CompareFunction::LessEqual)
        .Value("Greater", CompareFunction::Greater)
        .Value("NotEqual", CompareFunction::NotEqual)
        .Value("GreaterEqual", CompareFunction::GreaterEqual)
        .Value("Always", CompareFunction::Always);
}

// Each counting operation comes in two forms that differ at the ends of the range. In an eight-bit
// buffer, adding to 255 stays at 255 when it saturates and goes to 0 when it wraps.
void Describe(TypeBuilder<StencilOp>& type) {
    type.Value("Keep", StencilOp::Keep)
        .Value("Zero", StencilOp::Zero)
        .Value("Replace", StencilOp::Replace)
        .Value("IncrementSaturate", StencilOp::IncrementSaturate)
        .Value("DecrementSaturate", StencilOp::DecrementSaturate)
        .Value("Invert", StencilOp::Invert)
        .Value("IncrementWrap", StencilOp::IncrementWrap)
        .Value("DecrementWrap", StencilOp::DecrementWrap);
}

// `All` is an entry next to the single channels, so the full mask can be written as one name
// instead of a combination.
void Describe(TypeBuilder<ColorWriteMask>& type) {
    type.Value("Alpha", ColorWriteMask::Alpha)
        .Value("Blue", ColorWriteMask::Blue)
        .Value("Green", ColorWriteMask::Green)
        .Value("Red", ColorWriteMask::Red)
        .Value("All", ColorWriteMask::All);
}

// One comparison and three outcomes: the stencil test fails, it passes but the depth test fails,
// or both pass. All the fields are stored, so a type that has a `StencilState` can save it as a
// whole.
void Describe(TypeBuilder<StencilState>& type) {
    type.Field("enabled", &StencilState::enabled, Stored | Script)
        .Field("readMask", &StencilState::readMask, Stored | Script)
        .Field("writeMask", &StencilState::writeMask, Stored | Script)
        .Field("compareFunction", &StencilState::compareFunction, Stored | Script)
        .Field("passOperation", &StencilState::passOperation, Stored | Script)
        .Field("failOperation", &StencilState::failOperation, Stored | Script)
        .Field("zFailOperation", &StencilState::zFailOperation, Stored | Script)
        .Constructor<>();
}

// The topology belongs to a submesh and not to the mesh, so one mesh can mix triangles with lines.
// `SetIndices` takes it with the list that it describes.
void Describe(TypeBuilder<MeshTopology>& type) {
    type.Value("Triangles", MeshTopology::Triangles)
        .Value("Quads", MeshTopology::Quads)
        .Value("Lines", MeshTopology::Lines)
        .Value("LineStrip", MeshTopology::LineStrip)
        .Value("Points", MeshTopology::Points);
}

// 16-bit indices can tell 65536 vertices apart; a mesh with more of them needs `UInt32`.
void Describe(TypeBuilder<IndexFormat>& type) {
    type.Value("UInt16", IndexFormat::UInt16).Value("UInt32", IndexFormat::UInt32);
}

// The four weights and the four indices belong together by number: `weight2` is the share of the
// bone at `boneIndex2`. They are eight plain fields instead of arrays, so each has its own stored
// name.
void Describe(TypeBuilder<BoneWeight>& type) {
    type.Field("weight0", &BoneWeight::weight0, Stored | Script)
        .Field("weight1", &BoneWeight::weight1, Stored | Script)
        .Field("weight2", &BoneWeight::weight2, Stored | Script)
        .Field("weight3", &BoneWeight::weight3, Stored | Script)
        .Field("boneIndex0", &BoneWeight::boneIndex0, Stored | Script)
        .Field("boneIndex1", &BoneWeight::boneIndex1, Stored | Script)
        .Field("boneIndex2", &BoneWeight::boneIndex2, Stored | Script)
        .Field("boneIndex3", &BoneWeight::boneIndex3, Stored | Script)
        .Constructor<>();
}

// The default constructor lets a loader make an empty frame and then fill its fields. The lists
// hold changes and not finished positions; `weight` is the shape weight at which this frame
// applies in full.
void Describe(TypeBuilder<MeshBlendShapeFrame>& type) {
    type.Constructor<>()
        .Field("weight", &MeshBlendShapeFrame::weight, Stored | Script)
        .Field("vertices", &MeshBlendShapeFrame::vertices, Stored | Script)
        .Field("normals", &MeshBlendShapeFrame::normals, Stored | Script)
        .Field("tangents", &MeshBlendShapeFrame::tangents, Stored | Script);
}

// Holds its frames by value, which makes a shape one nested piece of data in a stored mesh.
// `MeshBlendShapeFrame` is registered before it for that reason.
void Describe(TypeBuilder<MeshBlendShape>& type) {
    type.Constructor<>()
        .Field("name", &MeshBlendShape::name, Stored | Script)
        .Field("frames", &MeshBlendShape::frames, Stored | Script);
}

// For reading by scripts, with nothing stored and no constructor: a mesh saves its `triangles` and
// not these descriptions of them.
void Describe(TypeBuilder<SubMeshDescriptor>& type) {
    type.Field("indexStart", &SubMeshDescriptor::indexStart, Script)
        .Field("indexCount", &SubMeshDescriptor::indexCount, Script)
        .Field("topology", &SubMeshDescriptor::topology, Script)
        .Field("baseVertex", &SubMeshDescriptor::baseVertex, Script)
        .Field("bounds", &SubMeshDescriptor::bounds, Script);
}

// `SolidColor` and `Color` are two names for one value. Scripts can use either; going from the
// value back to a name can't tell which of them was written.
void Describe(TypeBuilder<CameraClearFlags>& type) {
    type.Value("Skybox", CameraClearFlags::Skybox)
        .Value("SolidColor", CameraClearFlags::SolidColor)
        .Value("Color", CameraClearFlags::SolidColor)
        .Value("Depth", CameraClearFlags::Depth)
        .Value("Nothing", CameraClearFlags::Nothing);
}

void Describe(TypeBuilder<CameraType>& type) {
    type.Value("Game", CameraType::Game)
        .Value("SceneView", CameraType::SceneView)
        .Value("Preview", CameraType::Preview)
        .Value("VR", CameraType::VR)
        .Value("Reflection", CameraType::Reflection);
}

void Describe(TypeBuilder<TransparencySortMode>& type) {
    type.Value("Default", TransparencySortMode::Default)
        .Value("Perspective", TransparencySortMode::Perspective)
        .Value("Orthographic", TransparencySortMode::Orthographic);
}

void Describe(TypeBuilder<ShadowCastingMode>& type) {
    type.Value("Off", ShadowCastingMode::Off)
        .Value("On", ShadowCastingMode::On)
        .Value("TwoSided", ShadowCastingMode::TwoSided)
        .Value("ShadowsOnly", ShadowCastingMode::ShadowsOnly);
}

void Describe(TypeBuilder<LightType>& type) {
    type.Value("Spot", LightType::Spot)
        .Value("Directional", LightType::Directional)
        .Value("Point", LightType::Point);
}

void Describe(TypeBuilder<LightShadows>& type) {
    type.Value("None", LightShadows::None)
        .Value("Hard", LightShadows::Hard)
        .Value("Soft", LightShadows::Soft);
}

void Describe(TypeBuilder<LightRenderMode>& type) {
    type.Value("Auto", LightRenderMode::Auto)
        .Value("ForcePixel", LightRenderMode::ForcePixel)
        .Value("ForceVertex", LightRenderMode::ForceVertex);
}

void Describe(TypeBuilder<AmbientMode>& type) {
    type.Value("Skybox", AmbientMode::Skybox)
        .Value("Trilight", AmbientMode::Trilight)
        .Value("Flat", AmbientMode::Flat);
}

void Describe(TypeBuilder<FogMode>& type) {
    type.Value("Linear", FogMode::Linear)
        .Value("Exponential", FogMode::Exponential)
        .Value("ExponentialSquared", FogMode::ExponentialSquared);
}

// `Linear` is a name in this enum, in `FogMode` and in `RenderTextureReadWrite`, three unrelated
// types. Only the type of the member tells which is meant.
void Describe(TypeBuilder<ColorSpace>& type) {
    type.Value("Uninitialized", ColorSpace::Uninitialized)
        .Value("Gamma", ColorSpace::Gamma)
        .Value("Linear", ColorSpace::Linear);
}

// `AutoRotation` is not a position of the screen but leaves the choice open. `Screen` has a switch
// for each of the four real orientations to go with it.
void Describe(TypeBuilder<ScreenOrientation>& type) {
    type.Value("Portrait", ScreenOrientation::Portrait)
        .Value("PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown)
        .Value("LandscapeLeft", ScreenOrientation::LandscapeLeft)
        .Value("LandscapeRight", ScreenOrientation::LandscapeRight)
        .Value("AutoRotation", ScreenOrientation::AutoRotation);
}

void Describe(TypeBuilder<Resolution>& type) {
    type.Field("width", &Resolution::width, Script)
        .Field("height", &Resolution::height, Script)
        .Field("refreshRate", &Resolution::refreshRate, Script);
}

void Describe(TypeBuilder<PrimitiveType>& type) {
    type.Value("Sphere", PrimitiveType::Sphere)
        .Value("Capsule", PrimitiveType::Capsule)
        .Value("Cylinder", PrimitiveType::Cylinder)
        .Value("Cube", PrimitiveType::Cube)
        .Value("Plane", PrimitiveType::Plane)
        .Value("Quad", PrimitiveType::Quad);
}

// The fields of one layer are read-only and `layers` has no setter; the list changes through
// `SetLayers` as a whole. The other calls translate between id, name and value. The id says which
// layer it is and the value where it comes in the order, so the two must not be mixed up.
void Describe(TypeBuilder<SortingLayer>& type) {
    type.Field("id", &SortingLayer::id, Script | ReadOnly)
        .Field("name", &SortingLayer::name, Script | ReadOnly)
        .Field("value", &SortingLayer::value, Script | ReadOnly)
        .Property("layers", &SortingLayer::layers, Script)
        .Method("SetLayers", &SortingLayer::SetLayers, Script)
        .Method("NameToID", &SortingLayer::NameToID, Script)
        .Method("IDToName", &SortingLayer::IDToName, Script)
        .Method("GetLayerValueFromID", &SortingLayer::GetLayerValueFromID, Script)
        .Method("GetLayerValueFromName", &SortingLayer::GetLayerValueFromName, Script)
        .Method("IsValid", &SortingLayer::IsValid, Script);
}

// What the texture classes below have in common. `wrapMode` is for scripts only, while the modes
// for U, V and W are stored: saving the combined one as well would write the same setting twice
// and let the two disagree on loading. Size, dimension and mip count have no setter here, because
// they follow from how a texture is made.
void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Object>()
        .Property("width", &Texture::width, Script)
        .Property("height", &Texture::height, Script)
        .Property("texelSize", &Texture::texelSize, Script)
        .Property("dimension", &Texture::dimension, Script)
        .Property("mipmapCount", &Texture::mipmapCount, Script)
        .Property("isReadable", &Texture::isReadable, Script)
        .Property("filterMode", &Texture::filterMode, &Texture::SetFilterMode, Stored | Script)
        .Property("wrapMode", &Texture::wrapMode, &Texture::SetWrapMode, Script)
        .Property("wrapModeU", &Texture::wrapModeU, &Texture::SetWrapModeU, Stored | Script)
        .Property("wrapModeV", &Texture::wrapModeV, &Texture::SetWrapModeV, Stored | Script)
        .Property("wrapModeW", &Texture::wrapModeW, &Texture::SetWrapModeW, Stored | Script)
        .Property("anisoLevel", &Texture::anisoLevel, &Texture::SetAnisoLevel, Stored | Script)
        .Property("mipMapBias", &Texture::mipMapBias, &Texture::SetMipMapBias, Stored | Script)
        .Property("updateCount", &Texture::updateCount, Script)
        .Method("IncrementUpdateCount", &Texture::IncrementUpdateCount, Script);
}

// `Defaults` belongs to the entry right before it and fills the last arguments. After the factory
// it makes format, mipmaps and colour space optional; after `GetPixel` its single 0 is the mip
// level. When an entry is inserted, it must not come between a method and its defaults.
// `SetPixels` and its siblings go through the adapters above and carry `Extension` for that.
void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Base<Texture>()
        .Factory(&Texture2D::Create)
        .Defaults(TextureFormat::RGBA32, true, false)
        .Property("format", &Texture2D::format, Script)
        .Property("isLinear", &Texture2D::isLinear, Script)
        .Method("GetPixel", &Texture2D::GetPixel, Script)
        .Defaults(0)
        .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear, Script)
        .Defaults(0)
        .Method("GetPixels", &Texture2D::GetPixels, Script)
        .Defaults(0)
        .Method("GetPixels32", &Texture2D::GetPixels32, Script)
        .Defaults(0)
        .Method("SetPixel", &Texture2D::SetPixel, Script)
        .Method("SetPixels", &SetTexturePixels, Script | Extension)
        .Method("SetPixels32", &SetTexturePixels32, Script | Extension)
        .Method("Apply", &Texture2D::Apply, Script)
        .Defaults(true, false)
        .Method("Reinitialize", &ReinitializeTexture, Script | Extension)
        .Method("ReadPixels", &Texture2D::ReadPixels, Script)
        .Defaults(true)
        .Method("LoadImage", &Texture2D::LoadImage, Script)
        .Defaults(false)
        .Method("EncodeToPNG", &Texture2D::EncodeToPNG, Script)
        .Method("EncodeToJPG", &Texture2D::EncodeToJPG, Script)
        .Defaults(75)
        .Method("EncodeToTGA", &Texture2D::EncodeToTGA, Script)
        .Method("GetRawTextureData", &Texture2D::GetRawTextureData, Script)
        .Method("LoadRawTextureData", &Texture2D::LoadRawTextureData, Script)
        .Property("whiteTexture", &Texture2D::whiteTexture, Script)
        .Property("blackTexture", &Texture2D::blackTexture, Script)
        .Property("grayTexture", &Texture2D::grayTexture, Script)
        .Property("redTexture", &Texture2D::redTexture, Script)
        .Property("normalTexture", &Texture2D::normalTexture, Script);
}

// Saves the `descriptor` alone; depth, format, antialiasing and mipmaps are views of parts of it
// for scripts and are not stored again. `active`, `GetTemporary` and `ReleaseTemporary` concern
// the class and not one texture. A texture from `GetTemporary` is to be given back with
// `ReleaseTemporary`.
void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>()
        .Factory(&MakeRenderTexture)
        .Defaults(RenderTextureFormat::Default, RenderTextureReadWrite::Default)
        .Property("descriptor", &RenderTexture::descriptor, &RenderTexture::SetDescriptor,
                  Stored | Script)
        .Property("depth", &RenderTexture::depth, &RenderTexture::SetDepth, Script)
        .Property("format", &RenderTexture::format, &RenderTexture::SetFormat, Script)
        .Property("antiAliasing", &RenderTexture::antiAliasing, &RenderTexture::SetAntiAliasing,
                  Script)
        .Property("useMipMap", &RenderTexture::useMipMap, &RenderTexture::SetUseMipMap, Script)
        .Property("sRGB", &RenderTexture::sRGB, Script)
        .Method("Create", &RenderTexture::Create, Script)
        .Method("Release", &RenderTexture::Release, Script)
        .Method("IsCreated", &RenderTexture::IsCreated, Script)
        .Method("DiscardContents", &RenderTexture::DiscardContents, Script)
        .Method("GenerateMips", &RenderTexture::GenerateMips, Script)
        .Method("ResolveAntiAliasedSurface", &RenderTexture::ResolveAntiAliasedSurface, Script)
        .Property("active", &RenderTexture::active, &RenderTexture::SetActive, Script)
        .Method("GetTemporary", &TemporaryBySize, Script)
        .Defaults(0, RenderTextureFormat::Default, RenderTextureReadWrite::Default, 1)
        .Method("ReleaseTemporary", &RenderTexture::ReleaseTemporary, Script);
}

// No constructor and no factory: scripts get a shader through `Find`. The global values stand in
// pairs, an adapter for the name and the method of `Shader` itself for the id; the arrays have the
// first form only. Nothing is stored, since a material refers to its shader by name.
void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Base<Object>()
        .Method("Find", &Shader::Find, Script)
        .Method("PropertyToID", &Shader::PropertyToID, Script)
        .Property("isSupported", &Shader::isSupported, Script)
        .Property("maximumLOD", &Shader::maximumLOD, &Shader::SetMaximumLOD, Script)
        .Property("globalMaximumLOD", &Shader::globalMaximumLOD, &Shader::SetGlobalMaximumLOD,
                  Script)
        .Property("renderQueue", &Shader::renderQueue, Script)
        .Property("passCount", &Shader::passCount, Script)
        .Property("subshaderCount", &Shader::subshaderCount, Script)
        .Method("FindPassTagValue", &Shader::FindPassTagValue, Script)
        .Method("GetPropertyCount", &Shader::GetPropertyCount, Script)
        .Method("FindPropertyIndex", &ShaderFindPropertyIndex, Script | Extension)
        .Method("GetPropertyName", &Shader::GetPropertyName, Script)
        .Method("GetPropertyType", &Shader::GetPropertyType, Script)
        .Method("SetGlobalFloat", &GlobalFloatByName, Script)
        .Method("SetGlobalFloat", &Shader::SetGlobalFloat, Script)
        .Method("SetGlobalInt", &GlobalIntByName, Script)
        .Method("SetGlobalInt", &Shader::SetGlobalInt, Script)
        .Method("SetGlobalVector", &GlobalVectorByName, Script)
        .Method("SetGlobalVector", &Shader::SetGlobalVector, Script)
        .Method("SetGlobalColor", &GlobalColorByName, Script)
        .Method("SetGlobalColor", &Shader::SetGlobalColor, Script)
        .Method("SetGlobalMatrix", &GlobalMatrixByName, Script)
        .Method("SetGlobalMatrix", &Shader::SetGlobalMatrix, Script)
        .Method("SetGlobalTexture", &GlobalTextureByName, Script)
        .Method("SetGlobalTexture", &Shader::SetGlobalTexture, Script)
        .Method("SetGlobalFloatArray", &GlobalFloatArrayByName, Script)
        .Method("SetGlobalVectorArray", &GlobalVectorArrayByName, Script)
        .Method("GetGlobalFloat", &GetGlobalFloatByName, Script)
        .Method("GetGlobalFloat", &Shader::GetGlobalFloat, Script)
        .Method("GetGlobalInt", &GetGlobalIntByName, Script)
        .Method("GetGlobalInt", &Shader::GetGlobalInt, Script)
        .Method("GetGlobalVector", &GetGlobalVectorByName, Script)
        .Method("GetGlobalVector", &Shader::GetGlobalVector, Script)
        .Method("GetGlobalColor", &GetGlobalColorByName, Script)
        .Method("GetGlobalColor", &Shader::GetGlobalColor, Script)
        .Method("GetGlobalMatrix", &GetGlobalMatrixByName, Script)
        .Method("GetGlobalMatrix", &Shader::GetGlobalMatrix, Script)
        .Method("GetGlobalTexture", &GetGlobalTextureByName, Script)
        .Method("GetGlobalTexture", &Shader::GetGlobalTexture, Script)
        .Method("GetGlobalFloatArray", &GetGlobalFloatArrayByName, Script)
        .Method("GetGlobalVectorArray", &GetGlobalVectorArrayByName, Script)
        .Method("EnableKeyword", &Shader::EnableKeyword, Script)
        .Method("DisableKeyword", &Shader::DisableKeyword, Script)
        .Method("IsKeywordEnabled", &ShaderKeywordOn, Script)
        .Property("enabledGlobalKeywords", &Shader::enabledGlobalKeywords, Script);
}

// Each setting has one form that is saved and may have others that are convenient in scripts. The
// colours, floats, vectors and textures that scripts reach by property name are saved as whole
// tables.
void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Object>().Factory(&Material::Make);
    // Ends the chain above, because this call returns nothing to go on with; the next statement
    // takes up the same builder again.
    PropertyCalls<Material>::Describe(type);
    // Stored entries keep the order of this chain. The shader's name comes before the keywords and
    // the value tables, so the shader is set when they are read. `renderQueue` is for scripts and
    // `rawRenderQueue` is what is saved, with one setter for both. The casts on `color` pick one
    // signature each, since `SetColor` also has a form that takes a property id.
    type.Property("shader", &Material::shader, &Material::SetShader, Script)
        .Property("shaderName", &Material::shaderName, &Material::SetShaderName, Stored)
        .Property("renderQueue", &Material::renderQueue, &Material::SetRenderQueue, Script)
        .Property("rawRenderQueue", &Material::rawRenderQueue, &Material::SetRenderQueue, Stored)
        .Field("enableInstancing", &Material::enableInstancing, Stored | Script)
        .Property("color", static_cast<Color (Material::*)() const>(&Material::color),
                  static_cast<void (Material::*)(Color)>(&Material::SetColor), Script)
        .Property("mainTexture", &Material::mainTexture, &Material::SetMainTexture, Script)
        .Property("mainTextureScale", &Material::mainTextureScale, &Material::SetMainTextureScale,
                  Script)
        .Property("mainTextureOffset", &Material::mainTextureOffset,
                  &Material::SetMainTextureOffset, Script)
        .Property("shaderKeywords", &Material::shaderKeywords, &Material::SetShaderKeywords,
                  Stored | Script)
        .Method("EnableKeyword", &Material::EnableKeyword, Script)
        .Method("DisableKeyword", &Material::DisableKeyword, Script)
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled, Script)
        .Method("SetTextureScale", &SetTextureScaleByName, Script | Extension)
        .Method("SetTextureScale", &SetTextureScaleById, Script | Extension)
        .Method("SetTextureOffset", &SetTextureOffsetByName, Script | Extension)
        .Method("SetTextureOffset", &SetTextureOffsetById, Script | Extension)
        .Method("GetTextureScale", &GetTextureScaleByName, Script | Extension)
        .Method("GetTextureScale", &GetTextureScaleById, Script | Extension)
        .Method("GetTextureOffset", &GetTextureOffsetByName, Script | Extension)
        .Method("GetTextureOffset", &GetTextureOffsetById, Script | Extension)
        .Method("GetTexturePropertyNames", &Material::GetTexturePropertyNames, Script)
        .Property("passCount", &Material::passCount, Script)
        .Method("GetPassName", &Material::GetPassName, Script)
        .Method("FindPass", &Material::FindPass, Script)
        .Method("SetShaderPassEnabled", &Material::SetShaderPassEnabled, Script)
        .Method("GetShaderPassEnabled", &Material::GetShaderPassEnabled, Script)
        .Method("GetTag", &Material::GetTag, Script)
        .Defaults(std::string_view())
        .Method("SetOverrideTag", &Material::SetOverrideTag, Script)
        .Method("CopyPropertiesFromMaterial", &CopyMaterialProperties, Script | Extension)
        .Method("Lerp", &LerpMaterial, Script | Extension)
        .Property("floats", &Material::StoredFloats, &Material::SetStoredFloats, Stored)
        .Property("colors", &Material::StoredColors, &Material::SetStoredColors, Stored)
        .Property("vectors", &Material::StoredVectors, &Material::SetStoredVectors, Stored)
        .Property("textures", &Material::StoredTextures, &Material::SetStoredTextures, Stored)
        .Property("textureScaleOffsets", &Material::StoredTextureScaleOffsets,
                  &Material::SetStoredTextureScaleOffsets, Stored);
}

// Shares the property calls with `Material` but has no shader, no keywords and no texture scale.
// Nothing is stored: a block lives for as long as the program uses it, and a renderer does not
// save the one it was given.
void MaterialPropertyBlock::Describe(TypeBuilder<MaterialPropertyBlock>& type) {
    type.Base<Object>().Constructor<>();
    PropertyCalls<MaterialPropertyBlock>::Describe(type);
    type.Method("Clear", &MaterialPropertyBlock::Clear, Script)
        .Property("isEmpty", &MaterialPropertyBlock::isEmpty, Script)
        .Method("CopyFrom", &CopyBlock, Script | Extension);
}

// The channels are saved one property at a time. Bounds, vertex count and submesh count are not
// stored, so saved data holds the triangles as one list. A stored channel with one value per
// vertex belongs after `vertices`. `SetTriangles` and `SetIndices` both default to `bounds` true
// and `baseVertex` 0. After `UploadMeshData` a script should ask `isReadable` before it reads
// channels.
void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Base<Object>()
        .Constructor<>()
        .Property("vertexCount", &Mesh::vertexCount, Script)
        .Property("vertices", &MeshVertices, &SetMeshVertices, Stored | Script)
        .Property("normals", &MeshNormals, &SetMeshNormals, Stored | Script)
        .Property("tangents", &MeshTangents, &SetMeshTangents, Stored | Script)
        .Property("colors", &MeshColors, &SetMeshColors, Stored | Script)
        .Property("uv", &MeshUV0, &SetMeshUV0, Stored | Script)
        .Property("uv2", &MeshUV1, &SetMeshUV1, Stored | Script)
        .Property("uv3", &MeshUV2, &SetMeshUV2, Stored | Script)
        .Property("uv4", &MeshUV3, &SetMeshUV3, Stored | Script)
        .Property("boneWeights", &MeshBoneWeights, &SetMeshBoneWeights, Stored | Script)
        .Property("bindposes", &MeshBindposes, &SetMeshBindposes, Stored | Script)
        .Property("indexFormat", &Mesh::indexFormat, &Mesh::SetIndexFormat, Stored | Script)
        .Property("subMeshCount", &Mesh::subMeshCount, &Mesh::SetSubMeshCount, Script)
        // Stored after the vertices, which the indices are checked against.
        .Property("triangles", &Mesh::triangles, &SetMeshTriangles, Stored | Script)
        .Property("blendShapes", &Mesh::GetBlendShapes, &SetMeshBlendShapes, Stored | Script)
        .Method("GetTriangles", &Mesh::GetTriangles, Script)
        .Method("SetTriangles", &SetSubmeshTriangles, Script | Extension)
        .Defaults(true, 0)
        .Method("GetIndices", &Mesh::GetIndices, Script)
        .Method("SetIndices", &SetMeshIndices, Script | Extension)
        .Defaults(true, 0)
        .Method("GetTopology", &Mesh::GetTopology, Script)
        .Method("GetSubMesh", &Mesh::GetSubMesh, Script)
        .Method("GetUVs", &GetMeshUVs, Script | Extension)
        .Method("SetUVs", &SetMeshUVs, Script | Extension)
        .Property("bounds", &Mesh::bounds, &Mesh::SetBounds, Script)
        .Method("RecalculateBounds", &Mesh::RecalculateBounds, Script)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals, Script)
        .Method("RecalculateTangents", &Mesh::RecalculateTangents, Script)
        .Method("Clear", &Mesh::Clear, Script)
        .Defaults(true)
        .Method("MarkDynamic", &Mesh::MarkDynamic, Script)
        .Property("isReadable", &Mesh::isReadable, Script)
        .Method("UploadMeshData", &Mesh::UploadMeshData, Script)
        .Property("blendShapeCount", &Mesh::blendShapeCount, Script)
        .Method("AddBlendShapeFrame", &MeshAddBlendShapeFrame, Script | Extension)
        .Method("GetBlendShapeName", &Mesh::GetBlendShapeName, Script)
        .Method("GetBlendShapeIndex", &Mesh::GetBlendShapeIndex, Script)
        .Method("GetBlendShapeFrameCount", &Mesh::GetBlendShapeFrameCount, Script)
        .Method("GetBlendShapeFrameWeight", &Mesh::GetBlendShapeFrameWeight, Script)
        .Method("ClearBlendShapes", &Mesh::ClearBlendShapes, Script);
}

// `sharedMaterials` is the one form of the material list that is stored; `sharedMaterial`,
// `material` and `materials` are other ways in for scripts. The sorting layer is stored by its id
// and not by its name, so renaming a layer leaves saved renderers in place. `forceRenderingOff` is
// not stored and so lasts no longer than the object.
void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Behaviour>()
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials,
                  Stored | Script)
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial, Script)
        .Property("material", &Renderer::material, &Renderer::SetMaterial, Script)
        .Property("materials", &Renderer::materials, &Renderer::SetMaterials, Script)
        .Method("SetPropertyBlock", &RendererSetBlock, Script | Extension)
        .Method("GetPropertyBlock", &RendererGetBlock, Script | Extension)
        .Method("HasPropertyBlock", &RendererHasBlock, Script | Extension)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode, Stored | Script)
        .Field("receiveShadows", &Renderer::receiveShadows, Stored | Script)
        .Field("rendererPriority", &Renderer::rendererPriority, Stored | Script)
        .Field("renderingLayerMask", &Renderer::renderingLayerMask, Stored | Script)
        .Field("forceRenderingOff", &Renderer::forceRenderingOff, Script)
        .Field("allowOcclusionWhenDynamic", &Renderer::allowOcclusionWhenDynamic, Stored | Script)
        .Property("sortingLayerID", &Renderer::sortingLayerID, &Renderer::SetSortingLayerID,
                  Stored | Script)
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName,
                  Script)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder,
                  Stored | Script)
        .Property("bounds", &Renderer::bounds, Script)
        .Property("localBounds", &Renderer::localBounds, Script)
        .Property("isVisible", &Renderer::isVisible, Script);
}

// The stored `sharedMesh` refers to the mesh that others may use too, while `mesh` is a separate
// pair of getter and setter for scripts. Saving `mesh` as well would store the same thing under
// two names.
void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Base<Component>()
        .Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh,
                  Stored | Script)
        .Property("mesh", &MeshFilter::mesh, &MeshFilter::SetMesh, Script);
}

// Adds nothing to `Renderer`, but has to be described so that the type can be found under its own
// name.
void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
}

// Stores the layer by id and offers the name to scripts alone, as `Renderer` does, so that both
// survive a renamed layer in the same way.
void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
    type.Base<Behaviour>()
        .Field("sortingLayerID", &SortingGroup::sortingLayerID, Stored | Script)
        .Property("sortingLayerName", &SortingGroup::sortingLayerName,
                  &SortingGroup::SetSortingLayerName, Script)
        .Field("sortingOrder", &SortingGroup::sortingOrder, Stored | Script);
}

// What the user sets is stored; what follows from it is for scripts only. `rect` is saved and
// `pixelRect` is not, since pixels depend on the target's size: a `rect` half as wide as the
// target is 360 pixels on a screen 720 wide. `aspect`, the view matrix and the projection can be
// overridden by a script, and each has a `Reset` method that ends this. `main`, `current` and the
// list of cameras concern the class.
void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Behaviour>()
        .Field("depth", &Camera::depth, Stored | Script)
        .Field("clearFlags", &Camera::clearFlags, Stored | Script)
        .Field("backgroundColor", &Camera::backgroundColor, Stored | Script)
        .Field("cullingMask", &Camera::cullingMask, Stored | Script)
        .Field("eventMask", &Camera::eventMask, Stored | Script)
        .Field("cameraType", &Camera::cameraType, Script)
        .Field("transparencySortMode", &Camera::transparencySortMode, Stored | Script)
        .Field("allowHDR", &Camera::allowHDR, Stored | Script)
        .Field("allowMSAA", &Camera::allowMSAA, Stored | Script)
        .Field("useOcclusionCulling", &Camera::useOcclusionCulling, Stored | Script)
        .Field("layerCullDistances", &Camera::layerCullDistances, Stored | Script)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView, Stored | Script)
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic, Stored | Script)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize,
                  Stored | Script)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane,
                  Stored | Script)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane, Stored | Script)
        .Property("rect", &Camera::rect, &Camera::SetRect, Stored | Script)
        .Property("pixelRect", &Camera::pixelRect, &Camera::SetPixelRect, Script)
        .Property("pixelWidth", &Camera::pixelWidth, Script)
        .Property("pixelHeight", &Camera::pixelHeight, Script)
        .Property("scaledPixelWidth", &Camera::scaledPixelWidth, Script)
        .Property("scaledPixelHeight", &Camera::scaledPixelHeight, Script)
        .Property("aspect", &Camera::aspect, &Camera::SetAspect, Script)
        .Method("ResetAspect", &Camera::ResetAspect, Script)
        .Property("targetTexture", &Camera::targetTexture, &Camera::SetTargetTexture,
                  Stored | Script)
        .Property("worldToCameraMatrix", &Camera::worldToCameraMatrix,
                  &Camera::SetWorldToCameraMatrix, Script)
        .Method("ResetWorldToCameraMatrix", &Camera::ResetWorldToCameraMatrix, Script)
        .Property("cameraToWorldMatrix", &Camera::cameraToWorldMatrix, Script)
        .Property("projectionMatrix", &Camera::projectionMatrix, &Camera::SetProjectionMatrix,
                  Script)
        .Method("ResetProjectionMatrix", &Camera::ResetProjectionMatrix, Script)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, Script)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint, Script)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint, Script)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, Script)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint, Script)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint, Script)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay, Script)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay, Script)
        .Method("CalculateFrustumCorners", &Camera::CalculateFrustumCorners, Script)
        .Method("Render", &Camera::Render, Script)
        .Property("main", &Camera::main, Script)
        .Property("current", &Camera::current, Script)
        .Property("allCameras", &Camera::allCameras, Script)
        .Property("allCamerasCount", &Camera::allCamerasCount, Script)
        .Field("onPreCull", &Camera::onPreCull, Script)
        .Field("onPreRender", &Camera::onPreRender, Script)
        .Field("onPostRender", &Camera::onPostRender, Script);
}

// Plain fields without setters, so a change takes effect with no check or notice, and a value out
// of range is stored as it is. Whoever reads a light has to cope with that.
void Light::Describe(TypeBuilder<Light>& type) {
    type.Base<Behaviour>()
        .Field("type", &Light::type, Stored | Script)
        .Field("color", &Light::color, Stored | Script)
        .Field("intensity", &Light::intensity, Stored | Script)
        .Field("range", &Light::range, Stored | Script)
        .Field("spotAngle", &Light::spotAngle, Stored | Script)
        .Field("innerSpotAngle", &Light::innerSpotAngle, Stored | Script)
        .Field("shadows", &Light::shadows, Stored | Script)
        .Field("shadowStrength", &Light::shadowStrength, Stored | Script)
        .Field("shadowBias", &Light::shadowBias, Stored | Script)
        .Field("shadowNormalBias", &Light::shadowNormalBias, Stored | Script)
        .Field("shadowNearPlane", &Light::shadowNearPlane, Stored | Script)
        .Field("cullingMask", &Light::cullingMask, Stored | Script)
        .Field("renderMode", &Light::renderMode, Stored | Script)
        .Field("bounceIntensity", &Light::bounceIntensity, Stored | Script);
}

// One set of values for the whole program, with getter and setter pairs and no object behind them.
// None is marked `Stored`, so the registry does not save them. `ambientLight` and
// `ambientSkyColor` are separate entries with setters of their own.
void Describe(TypeBuilder<RenderSettings>& type) {
    type.Property("ambientMode", &RenderSettings::ambientMode, &RenderSettings::SetAmbientMode,
                  Script)
        .Property("ambientSkyColor", &RenderSettings::ambientSkyColor,
                  &RenderSettings::SetAmbientSkyColor, Script)
        .Property("ambientEquatorColor", &RenderSettings::ambientEquatorColor,
                  &RenderSettings::SetAmbientEquatorColor, Script)
        .Property("ambientGroundColor", &RenderSettings::ambientGroundColor,
                  &RenderSettings::SetAmbientGroundColor, Script)
        .Property("ambientLight", &RenderSettings::ambientLight, &RenderSettings::SetAmbientLight,
                  Script)
        .Property("ambientIntensity", &RenderSettings::ambientIntensity,
                  &RenderSettings::SetAmbientIntensity, Script)
        .Property("skybox", &RenderSettings::skybox, &RenderSettings::SetSkybox, Script)
        .Property("sun", &RenderSettings::sun, &RenderSettings::SetSun, Script)
        .Property("fog", &RenderSettings::fog, &RenderSettings::SetFog, Script)
        .Property("fogColor", &RenderSettings::fogColor, &RenderSettings::SetFogColor, Script)
        .Property("fogMode", &RenderSettings::fogMode, &RenderSettings::SetFogMode, Script)
        .Property("fogDensity", &RenderSettings::fogDensity, &RenderSettings::SetFogDensity, Script)
        .Property("fogStartDistance", &RenderSettings::fogStartDistance,
                  &RenderSettings::SetFogStartDistance, Script)
        .Property("fogEndDistance", &RenderSettings::fogEndDistance,
                  &RenderSettings::SetFogEndDistance, Script);
}

// Settings of the whole program again, for scripts and not stored. `activeColorSpace` has no
// setter: a script can ask for it but not change it.
void Describe(TypeBuilder<QualitySettings>& type) {
    type.Property("shadowDistance", &QualitySettings::shadowDistance,
                  &QualitySettings::SetShadowDistance, Script)
        .Property("shadowMapResolution", &QualitySettings::shadowMapResolution,
                  &QualitySettings::SetShadowMapResolution, Script)
        .Property("pixelLightCount", &QualitySettings::pixelLightCount,
                  &QualitySettings::SetPixelLightCount, Script)
        .Property("antiAliasing", &QualitySettings::antiAliasing, &QualitySettings::SetAntiAliasing,
                  Script)
        .Property("activeColorSpace", &QualitySettings::activeColorSpace, Script);
}

// Size, density, safe area and current resolution can be read but not assigned; a script changes
// the size through `SetResolution`. `resized` is a field, so scripts reach it directly and not
// through a getter.
void Describe(TypeBuilder<Screen>& type) {
    type.Property("width", &Screen::width, Script)
        .Property("height", &Screen::height, Script)
        .Property("dpi", &Screen::dpi, Script)
        .Property("orientation", &Screen::orientation, &Screen::SetOrientation, Script)
        .Property("autorotateToPortrait", &Screen::autorotateToPortrait,
                  &Screen::SetAutorotateToPortrait, Script)
        .Property("autorotateToPortraitUpsideDown", &Screen::autorotateToPortraitUpsideDown,
                  &Screen::SetAutorotateToPortraitUpsideDown, Script)
        .Property("autorotateToLandscapeLeft", &Screen::autorotateToLandscapeLeft,
                  &Screen::SetAutorotateToLandscapeLeft, Script)
        .Property("autorotateToLandscapeRight", &Screen::autorotateToLandscapeRight,
                  &Screen::SetAutorotateToLandscapeRight, Script)
        .Property("safeArea", &Screen::safeArea, Script)
        .Property("fullScreen", &Screen::fullScreen, &Screen::SetFullScreen, Script)
        .Property("currentResolution", &Screen::currentResolution, Script)
        .Method("SetResolution", &Screen::SetResolution, Script)
        .Field("resized", &Screen::resized, Script);
}

// The null defaults are cast to the pointer type that the parameter has, because a bare `nullptr`
// has a type of its own and would not say which. `DrawMesh` may be called without camera, submesh
// and property block, `Blit` without material and pass.
void Describe(TypeBuilder<Graphics>& type) {
    type.Method("Blit", &Graphics::Blit, Script)
        .Defaults(static_cast<Material*>(nullptr), -1)
        .Method("DrawMesh", &Graphics::DrawMesh, Script)
        .Defaults(static_cast<Camera*>(nullptr), 0, static_cast<MaterialPropertyBlock*>(nullptr))
        .Method("DrawMeshNow", &Graphics::DrawMeshNow, Script)
        .Defaults(0, 0)
        .Method("DrawMeshInstanced", &Graphics::DrawMeshInstanced, Script)
        .Defaults(static_cast<MaterialPropertyBlock*>(nullptr))
        .Method("ExecuteCommandBuffer", &Graphics::ExecuteCommandBuffer, Script)
        .Method("SetRenderTarget", &Graphics::SetRenderTarget, Script)
        .Property("drawCalls", &Graphics::drawCalls, Script);
}

// `CaptureScreenshot` carries `Unsafe` on top of `Script`, and the two calls that hand the picture
// over as a texture do not. Keep the flag with the function when entries are moved. The default of
// 1 belongs to the first two; the third has none.
void Describe(TypeBuilder<ScreenCapture>& type) {
    type.Method("CaptureScreenshot", &ScreenCapture::CaptureScreenshot, Script | Unsafe)
        .Defaults(1)
        .Method("CaptureScreenshotAsTexture", &ScreenCapture::CaptureScreenshotAsTexture, Script)
        .Defaults(1)
        .Method("CaptureScreenshotIntoRenderTexture",
                &ScreenCapture::CaptureScreenshotIntoRenderTexture, Script);
}

// Registers the local adapter and not the method of `Primitives`, so the script call has exactly
// one argument.
void Describe(TypeBuilder<Primitives>& type) {
    type.Method("CreatePrimitive", &CreatePrimitive, Script);
}

void Describe(TypeBuilder<CubemapFace>& type) {
    type.Value("PositiveX", CubemapFace::PositiveX)
        .Value("NegativeX", CubemapFace::NegativeX)
        .Value("PositiveY", CubemapFace::PositiveY)
        .Value("NegativeY", CubemapFace::NegativeY)
        .Value("PositiveZ", CubemapFace::PositiveZ)
        .Value("NegativeZ", CubemapFace::NegativeZ);
}

// The two defaults after the factory are its last arguments, and the one after `Apply` belongs to
// that method. Only `SetPixels` needs an adapter and with it `Extension`. The pixels are not
// stored.
void Cubemap::Describe(TypeBuilder<Cubemap>& type) {
    type.Base<Texture>()
        .Factory(&Cubemap::Create)
        .Defaults(false, false)
        .Method("GetPixel", &Cubemap::GetPixel, Script)
        .Method("SetPixel", &Cubemap::SetPixel, Script)
        .Method("GetPixels", &Cubemap::GetPixels, Script)
        .Method("SetPixels", &SetCubemapPixels, Script | Extension)
        .Method("Apply", &Cubemap::Apply, Script)
        .Defaults(true);
}

// The mipmap default is false here, while `Texture2D` has true in the same place, so a script that
// wants mipmaps in a volume has to ask for them. `FromSlices` is the other way to get a volume,
// from one picture that holds the slices side by side, and is what the importer below uses.
void Texture3D::Describe(TypeBuilder<Texture3D>& type) {
    type.Base<Texture>()
        .Factory(&Texture3D::Create)
        .Defaults(TextureFormat::RGBA32, false, false)
        .Property("depth", &Texture3D::depth, Script)
        .Property("format", &Texture3D::format, Script)
        .Method("GetPixel", &Texture3D::GetPixel, Script)
        .Method("SetPixel", &Texture3D::SetPixel, Script)
        .Method("GetPixels", &Texture3D::GetPixels, Script)
        .Method("SetPixels", &SetVolumePixels, Script | Extension)
        .Method("Apply", &Texture3D::Apply, Script)
        .Defaults(true)
        .Method("FromSlices", &Texture3D::FromSlices, Script);
}

// The empty constructor is for loading, which makes a sprite and then sets the stored properties
// one by one; scripts would rather use `Create`. The pivot is stored in its normalized form, and
// `pivot` has no setter. The geometry, from `vertices` to the UVs, is worked out from the stored
// values and can only be read.
void Sprite::Describe(TypeBuilder<Sprite>& type) {
    // Stored in this order, which the setters' checks rely on: the texture comes first.
    type.Base<Object>()
        .Constructor<>()
        .Method("Create", &MakeSprite, Script)
        .Defaults(100.0f, Vector4::zero)
        .Property("texture", &Sprite::texture, &Sprite::SetTexture, Stored | Script)
        .Property("rect", &Sprite::rect, &Sprite::SetRect, Stored | Script)
        .Property("pivot", &Sprite::pivot, Script)
        .Property("normalizedPivot", &Sprite::normalizedPivot, &Sprite::SetNormalizedPivot,
                  Stored | Script)
        .Property("pixelsPerUnit", &Sprite::pixelsPerUnit, &Sprite::SetPixelsPerUnit,
                  Stored | Script)
        .Property("border", &Sprite::border, &Sprite::SetBorder, Stored | Script)
        .Property("packed", &Sprite::packed, Script)
        .Property("textureRect", &Sprite::textureRect, Script)
        .Property("textureRectOffset", &Sprite::textureRectOffset, Script)
        .Property("padding", &Sprite::padding, Script)
        .Property("outerUV", &Sprite::outerUV, Script)
        .Property("innerUV", &Sprite::innerUV, Script)
        .Property("bounds", &Sprite::bounds, Script)
        .Property("vertices", &Sprite::vertices, Script)
        .Property("uv", &Sprite::uv, Script)
        .Property("triangles", &Sprite::triangles, Script);
}

// There is no constructor, so a script gets an atlas from `Pack`. Nothing is stored either: the
// atlas exists in memory, and what it holds is read through `GetSprite` and `GetSprites`.
void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Base<Object>()
        .Method("Pack", &PackAtlas, Script)
        .Defaults(2, 2048)
        .Property("texture", &SpriteAtlas::texture, Script)
        .Property("spriteCount", &SpriteAtlas::spriteCount, Script)
        .Method("GetSprite", &SpriteAtlas::GetSprite, Script)
        .Method("GetSprites", &SpriteAtlas::GetSprites, Script)
        .Method("CanBindTo", &SpriteAtlas::CanBindTo, Script);
}

void Describe(TypeBuilder<SpriteDrawMode>& type) {
    type.Value("Simple", SpriteDrawMode::Simple)
        .Value("Sliced", SpriteDrawMode::Sliced)
        .Value("Tiled", SpriteDrawMode::Tiled);
}

void Describe(TypeBuilder<SpriteMaskInteraction>& type) {
    type.Value("None", SpriteMaskInteraction::None)
        .Value("VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask)
        .Value("VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask);
}

// `maskInteraction` is a plain field while the rest go through setters, so it alone changes
// without the renderer's code being run. The layer and order of sprites come from `Renderer`.
void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite, Stored | Script)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor, Stored | Script)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX, Stored | Script)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY, Stored | Script)
        .Property("drawMode", &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode,
                  Stored | Script)
        .Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize, Stored | Script)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction, Stored | Script);
}

void Describe(TypeBuilder<LineAlignment>& type) {
    type.Value("View", LineAlignment::View).Value("TransformZ", LineAlignment::TransformZ);
}

void Describe(TypeBuilder<LineTextureMode>& type) {
    type.Value("Stretch", LineTextureMode::Stretch).Value("Tile", LineTextureMode::Tile);
}

// Points are saved as the one property `positions`, which scripts don't see; they have the methods
// and `positionCount`. Start and end values are stored ahead of the full curve and gradient, so
// that on loading the detailed form is set last and is the one that stays.
void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Property("positionCount", &LineRenderer::positionCount, &LineRenderer::SetPositionCount,
                  Script)
        .Method("GetPosition", &LineRenderer::GetPosition, Script)
        .Method("SetPosition", &LineRenderer::SetPosition, Script)
        .Method("GetPositions", &LinePositions, Script | Extension)
        .Method("SetPositions", &SetLinePositions, Script | Extension)
        .Property("positions", &LinePositions, &SetLinePositions, Stored)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace, Stored | Script)
        .Field("loop", &LineRenderer::loop, Stored | Script)
        .Field("alignment", &LineRenderer::alignment, Stored | Script)
        .Field("textureMode", &LineRenderer::textureMode, Stored | Script)
        .Property("startWidth", &LineRenderer::startWidth, &LineRenderer::SetStartWidth,
                  Stored | Script)
        .Property("endWidth", &LineRenderer::endWidth, &LineRenderer::SetEndWidth, Stored | Script)
        .Property("startColor", &LineRenderer::startColor, &LineRenderer::SetStartColor,
                  Stored | Script)
        .Property("endColor", &LineRenderer::endColor, &LineRenderer::SetEndColor, Stored | Script)
        .Field("widthCurve", &LineRenderer::widthCurve, Stored | Script)
        .Field("colorGradient", &LineRenderer::colorGradient, Stored | Script)
        // After the start and end widths, whose setters reset it.
        .Field("widthMultiplier", &LineRenderer::widthMultiplier, Stored | Script)
        .Method("Simplify", &LineRenderer::Simplify, Script);
}

void Describe(TypeBuilder<SkinQuality>& type) {
    type.Value("Auto", SkinQuality::Auto)
        .Value("Bone1", SkinQuality::Bone1)
        .Value("Bone2", SkinQuality::Bone2)
        .Value("Bone4", SkinQuality::Bone4);
}

// Describes `localBounds` a second time, now with a setter, where `Renderer` only lets it be read.
// The blend shape weights are reached by index through methods and are not among the stored
// entries. `bones` is stored as a list whose places are what the mesh's bone indices refer to.
void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh,
                  &SkinnedMeshRenderer::SetSharedMesh, Stored | Script)
        .Field("bones", &SkinnedMeshRenderer::bones, Stored | Script)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone, Stored | Script)
        .Field("quality", &SkinnedMeshRenderer::quality, Stored | Script)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen, Stored | Script)
        .Method("GetBlendShapeWeight", &SkinnedMeshRenderer::GetBlendShapeWeight, Script)
        .Method("SetBlendShapeWeight", &SkinnedMeshRenderer::SetBlendShapeWeight, Script)
        .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh, Script)
        .Property("localBounds", &SkinnedMeshRenderer::localBounds,
                  &SkinnedMeshRenderer::SetLocalBounds, Script);
}

// Marked `Unsafe` as well as `Script`, because the argument is a path that a script chooses.
void Describe(TypeBuilder<GltfImporter>& type) {
    type.Method("LoadFile", &LoadModel, Script | Unsafe);
}

// Mixes two kinds of entries: methods of the class, with `Script`, and the adapters above, with
// `f`. An adapter registered without `Extension` would have its buffer taken for an ordinary
// argument. As elsewhere, `Defaults` completes the entry before it: 0 is the depth of
// `GetTemporaryRT`, and 0 and -1 are submesh and pass.
void CommandBuffer::Describe(TypeBuilder<CommandBuffer>& type) {
    const uint32_t f = Script | Extension;
    type.Base<Object>()
        .Constructor<>()
        .Method("Clear", &CommandBuffer::Clear, Script)
        .Property("commandCount", &CommandBuffer::commandCount, Script)
        .Method("SetRenderTarget", &CommandTarget, f)
        .Method("ClearRenderTarget", &CommandClear, f)
        .Method("SetViewport", &CommandBuffer::SetViewport, Script)
        .Method("EnableScissorRect", &CommandBuffer::EnableScissorRect, Script)
        .Method("DisableScissorRect", &CommandBuffer::DisableScissorRect, Script)
        .Method("SetViewProjectionMatrices", &CommandBuffer::SetViewProjectionMatrices, Script)
        .Method("SetInvertCulling", &CommandBuffer::SetInvertCulling, Script)
        .Method("SetGlobalFloat", &CommandGlobalFloat, f)
        .Method("SetGlobalVector", &CommandGlobalVector, f)
        .Method("SetGlobalColor", &CommandGlobalColor, f)
        .Method("SetGlobalMatrix", &CommandGlobalMatrix, f)
        .Method("EnableShaderKeyword", &CommandKeywordOn, f)
        .Method("DisableShaderKeyword", &CommandKeywordOff, f)
        .Method("GetTemporaryRT", &CommandTemporary, f)
        .Defaults(0)
        .Method("ReleaseTemporaryRT", &CommandRelease, f)
        .Method("Blit", &CommandBlit, f)
        .Defaults(static_cast<Material*>(nullptr), -1)
        .Method("DrawMesh", &CommandDrawMesh, f)
        .Defaults(0, -1)
        .Method("DrawRenderer", &CommandDrawRenderer, f)
        .Defaults(0, -1)
        .Method("BeginSample", &CommandBegin, f)
        .Method("EndSample", &CommandEnd, f);
}

namespace {

/// PNG and JPEG files by their first bytes.
bool IsPicture(std::span<const uint8_t> bytes) {
    static constexpr uint8_t png[] = {0x89, 'P', 'N', 'G'};
    static constexpr uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    // The sizes are checked before the bytes are compared, since `std::equal` reads as many bytes
    // as the signature has. An empty or very short input is therefore no picture. A match says
    // nothing about the rest of the data, which may still fail to decode.
    return (bytes.size() >= 4 && std::equal(std::begin(png), std::end(png), bytes.begin())) ||
           (bytes.size() >= 3 && std::equal(std::begin(jpeg), std::end(jpeg), bytes.begin()));
}

// Used by all three importers below. Reports a failure by throwing and not by returning null, so a
// caller can use the result without a check.
Ref<Texture2D> ImportPicture(const AssetSource& source) {
    // The size of 1 by 1 is only a start; `LoadImage` gives the texture the size of the picture.
    auto texture = MakeRef<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    texture->name = std::string(source.name);
    // The source only lends its bytes, so they are copied into a buffer that `LoadImage` can be
    // given. A false result becomes an error that says which asset it was.
    if (!texture->LoadImage(
            Bytes{std::vector<uint8_t>(source.bytes.begin(), source.bytes.end())})) {
        throw FormatError(Format("{} is not a PNG or JPEG picture", source.Describe()));
    }
    return texture;
}

} // namespace

// Can be called from any place that needs these types. The work is done once, and later calls
// return at the check. Types have to be registered before `Finish`, whereas the importers refer to
// them by name and are added after it.
void RegisterGfxTypes() {
    // The function's own address is the key, so each registering function is counted separately.
    if (!FirstRegistration(&RegisterGfxTypes)) {
        return;
    }
    // The input types come first, ahead of the graphics types that are added to the same registry.
    // It is inside the guard, so it is not repeated from here.
    RegisterInputTypes();
    auto& registry = Registry::Instance();
    // Enums and small value types stand ahead of the classes whose members use them, such as
    // `FilterMode` before `Texture` and `CompareFunction` before `StencilState`. Keep a new type
    // in that order.
    registry.Register<FilterMode>();
    registry.Register<TextureWrapMode>();
    registry.Register<TextureDimension>();
    registry.Register<TextureFormat>();
    registry.Register<RenderTextureFormat>();
    registry.Register<RenderTextureReadWrite>();
    registry.Register<RenderTextureDescriptor>();
    registry.Register<ShaderPropertyType>();
    registry.Register<BlendMode>();
    registry.Register<BlendOp>();
    registry.Register<CullMode>();
    registry.Register<CompareFunction>();
    registry.Register<StencilOp>();
    registry.Register<ColorWriteMask>();
    registry.Register<StencilState>();
    registry.Register<MeshTopology>();
    registry.Register<IndexFormat>();
    registry.Register<BoneWeight>();
    registry.Register<SubMeshDescriptor>();
    // The frame goes first, because a blend shape has a list of them.
    registry.Register<MeshBlendShapeFrame>();
    registry.Register<MeshBlendShape>();
    registry.Register<CameraClearFlags>();
    registry.Register<CameraType>();
    registry.Register<TransparencySortMode>();
    registry.Register<ShadowCastingMode>();
    registry.Register<LightType>();
    registry.Register<LightShadows>();
    registry.Register<LightRenderMode>();
    registry.Register<AmbientMode>();
    registry.Register<FogMode>();
    registry.Register<ColorSpace>();
    registry.Register<ScreenOrientation>();
    registry.Register<Resolution>();
    registry.Register<PrimitiveType>();
    registry.Register<SortingLayer>();
    // A base goes before the classes that name it in `Base`: `Texture` before `Texture2D`,
    // `RenderTexture`, `Cubemap` and `Texture3D`.
    registry.Register<Texture>();
    registry.Register<Texture2D>();
    registry.Register<RenderTexture>();
    registry.Register<Shader>();
    registry.Register<ShaderVariantCollection::ShaderVariant>();
    registry.Register<ShaderVariantCollection>();
    registry.Register<Material>();
    registry.Register<MaterialPropertyBlock>();
    registry.Register<Mesh>();
    // Likewise ahead of the mesh, sprite, line and skinned renderers, which are described on top
    // of it.
    registry.Register<Renderer>();
    registry.Register<MeshFilter>();
    registry.Register<MeshRenderer>();
    registry.Register<SortingGroup>();
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<RenderSettings>();
    registry.Register<QualitySettings>();
    registry.Register<Screen>();
    registry.Register<Graphics>();
    registry.Register<Gizmos>();
    // These hooks let the state that classes keep in statics be put back. They are added behind
    // the check at the top, so each is there once however often the function is called.
    // `ImmediateQuads` has such state too, though it is not registered as a type.
    ClassState::AddReset(&Gizmos::ResetClassState);
    ClassState::AddReset(&ImmediateQuads::ResetClassState);
    registry.Register<ScreenCapture>();
    registry.Register<Primitives>();
    registry.Register<CubemapFace>();
    registry.Register<Cubemap>();
    registry.Register<Texture3D>();
    registry.Register<SphericalHarmonicsL2>();
    registry.Register<LOD>();
    registry.Register<LODGroup>();
    registry.Register<BoundingSphere>();
    registry.Register<CullingGroup>();
    registry.Register<ReflectionProbeMode>();
    registry.Register<ReflectionProbe>();
    registry.Register<Sprite>();
    registry.Register<SpriteAtlas>();
    registry.Register<SpriteDrawMode>();
    registry.Register<SpriteMaskInteraction>();
    registry.Register<SpriteRenderer>();
    registry.Register<SpriteMask>();
    registry.Register<LineAlignment>();
    registry.Register<LineTextureMode>();
    registry.Register<LineRenderer>();
    registry.Register<SkinQuality>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<GltfImporter>();
    registry.Register<CommandBuffer>();
    registry.Register<RenderPipelineAsset>();
    // Ends the registration; a new `Register` call belongs above this line.
    registry.Finish();

    // Pictures stored in bundles as their PNG or JPEG bytes, under the type that is asked for:
    // a texture, or a sprite over the whole picture with its pivot in the centre; an entry of
    // the type "Sprite" that holds no picture is a sprite document.
    // Material documents name their shader and keywords; mesh documents hold the vertices with
    // their channels and the triangles, shared by the renderers that refer to them.
    AssetImporters::RegisterExtension(".mat.json", "Material");
    // Materials and meshes get an ending and a type name here but no importer function, as they
    // are documents; only the types that can come from a picture have one below.
    AssetImporters::RegisterExtension(".mesh.json", "Mesh");
    // A picture file is a texture; a sprite document names a region of one, with its pivot and
    // border (the pictures of an atlas are such regions of one texture).
    for (const char* ending : {".png", ".jpg", ".jpeg"}) {
        // The three endings lead to the one importer for `Texture2D`, which goes by the content: a
        // JPEG that is called `.png` is still read.
        AssetImporters::RegisterExtension(ending, "Texture2D");
    }
    // Sprites can come from such a document or from a picture's bytes, and the importer for
    // `Sprite` below tells the two apart.
    AssetImporters::RegisterExtension(".sprite.json", "Sprite");
    // A lookup table is stored as a picture of its slices side by side.
    AssetImporters::RegisterExtension(".lut3d.png", "Texture3D");
    // Reads the strip as an ordinary picture first and then cuts it into slices. The result has
    // the asset's name, not that of the strip, which is only held for the length of this call.
    AssetImporters::Register("Texture3D", [](const AssetSource& source) -> Ref<Object> {
        // Outside the `try`, since a failure here is already a `FormatError` that names the asset.
        Ref<Texture2D> strip = ImportPicture(source);
        try {
            Ref<Texture3D> volume = Texture3D::FromSlices(strip.Get());
            volume->name = std::string(source.name);
            return volume;
        } catch (const ArgumentError& error) {
            // The picture could be read but does not divide into slices. `FromSlices` knows
            // nothing of files and complains about its argument; this turns that into an error
            // about the asset and puts the asset's name in front.
            throw FormatError(Format("{}: {}", source.Describe(), error.Message()));
        }
    });
    AssetImporters::Register("Texture2D", [](const AssetSource& source) -> Ref<Object> {
        return ImportPicture(source);
    });
    // Looks at the bytes to decide what the entry is, because a picture and a document can both be
    // asked for as a sprite.
    AssetImporters::Register("Sprite", [](const AssetSource& source) -> Ref<Object> {
        if (!IsPicture(source.bytes)) {
            // Without a document importer the bytes go on to `ImportPicture`, which throws when
            // they can't be read as a picture. So the caller gets an error and not a null sprite.
            if (const AssetImporter* documents = AssetImporters::FindDocumentImporter()) {
                return (*documents)(source);
            }
        }
        Ref<Texture2D> texture = ImportPicture(source);
        // The rectangle is in pixels and covers the picture from corner to corner: one of 200 by
        // 100 gives (0, 0, 200, 100).
        Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height()));
        // The pivot is a fraction of the rectangle, so 0.5 and 0.5 is the centre, pixel (100, 50)
        // in a picture of 200 by 100.
        Ref<Sprite> sprite = Sprite::Create(texture.Get(), whole, {0.5f, 0.5f});
        sprite->name = std::string(source.name);
        return sprite;
    });
    // A picture listed as a texture, asked for as a sprite: the whole picture over that same
    // texture, pivot in the centre.
    AssetImporters::RegisterView("Texture2D", "Sprite", [](Object& stored) -> Ref<Object> {
        // The view is handed a plain `Object`, so the type is checked at run time. Anything other
        // than a `Texture2D` gives null, which says that there is no such view, instead of an
        // error.
        auto* texture = dynamic_cast<Texture2D*>(&stored);
        if (texture == nullptr) {
            return nullptr;
        }
        Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height()));
        // No picture is decoded here: the sprite refers to the texture that was passed in, so a
        // change to that texture shows in the sprite too.
        return Sprite::Create(texture, whole, {0.5f, 0.5f});
    });
}

} // namespace Vantor
