/*
 * Turns glTF models, text or binary, into trees of GameObjects with meshes, materials and
 * textures, or into lists of animation curves. Both ways start in Parse, where tinygltf fills a
 * model in memory; then Builder makes the objects, or AnimationReader the curves. Both fetch
 * numbers through Reader, which throws FormatError on data it refuses. The x axis is mirrored on
 * the way, with matching signs for vertices, nodes, bind poses and curves. Node names, shape names
 * and the weight scale of 100 must also stay the same in Builder and AnimationReader, since curves
 * find their targets by them.
 */
#include "engine/gfx/GltfImporter.h"

#include <tiny_gltf.h>

#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// ---- Reading files and pictures safely -------------------------------------------------------

struct Folder {
    std::filesystem::path root; ///< Empty: no files at all.
};

/// The file a model refers to, if it stays inside the model's folder.
std::optional<std::filesystem::path> Inside(const Folder& folder, const std::string& reference) {
    if (folder.root.empty() || reference.empty()) {
        return std::nullopt;
    }
    std::filesystem::path relative(reference);
    // Joining an absolute path with operator/ would drop the root altogether, so such paths are
    // refused first. The colon test also catches drive-relative names such as "C:a.png", which
    // is_absolute does not report, and references that carry a scheme.
    if (relative.is_absolute() || reference.find(':') != std::string::npos) {
        return std::nullopt;
    }
    // Compares whole path parts, so a file named "a..b.png" passes while "../a.png" does not. A
    // reference such as "x/../a.png" is refused too, although it would end up back inside the
    // folder.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return folder.root / relative;
}

// tinygltf hands back the user pointer given to SetFsCallbacks, here the Folder made in Parse. The
// error_code overload reports a failing lookup as "no such file" instead of throwing through the
// library.
bool FileExists(const std::string& path, void* user) {
    auto inside = Inside(*static_cast<Folder*>(user), path);
    std::error_code error;
    return inside && std::filesystem::is_regular_file(*inside, error);
}

std::string ExpandFilePath(const std::string& path, void*) {
    return path; // Kept relative: reads are resolved against the folder, or refused.
}

// Resolves the path again rather than relying on an earlier FileExists call, so a read is held to
// the same rule however tinygltf reaches it. On failure the reason goes into error and the output
// is left as it was.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* error, const std::string& path,
                   void* user) {
    auto inside = Inside(*static_cast<Folder*>(user), path);
    if (!inside) {
        *error = Format("\"{}\" is outside the model's folder and is not read", path);
        return false;
    }
    std::ifstream file(*inside, std::ios::binary);
    if (!file) {
        *error = Format("\"{}\" cannot be read", path);
        return false;
    }
    out->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// Fills the write slot of the callback set. It refuses whatever it is asked, so loading a model
// cannot change the disk.
bool WriteWholeFile(std::string* error, const std::string&, const std::vector<unsigned char>&,
                    void*) {
    *error = "models are only read";
    return false;
}

// Replaces tinygltf's own picture decoder. Whatever the source format, the result is described as
// four 8-bit channels, which is the layout TextureFor checks for before it copies the pixels. The
// size hints and the user pointer are not used.
bool DecodePicture(tinygltf::Image* image, const int, std::string* error, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
    try {
        // DecodeImage reports bad data by throwing Error; the handler below turns that into the
        // false return and message tinygltf expects, so the exception does not travel through the
        // library.
        RgbaImage decoded = DecodeImage(std::span<const uint8_t>(bytes, static_cast<size_t>(size)));
        image->width = decoded.width;
        image->height = decoded.height;
        image->component = 4;
        image->bits = 8;
        image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        image->image = std::move(decoded.pixels); // Rows from the bottom, as textures keep them.
        return true;
    } catch (const Error& failure) {
        *error = failure.Message();
        return false;
    }
}

// ---- Accessors ---------------------------------------------------------------------------------

class Reader {
public:
    // Keeps a reference to the model, so the model must outlive the reader. The name is stored by
    // value and put in front of error messages.
    Reader(const tinygltf::Model& model, std::string name)
        : m_Model(model)
        , m_Name(std::move(name)) {}

    // Marked noreturn, so callers can index or return straight after a failed check without a
    // further branch.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw FormatError(Format("{}: {}", m_Name, problem));
    }

    // Indices come from the file and are signed, with -1 often meaning "none". The negative test
    // must come before the cast, since -1 as size_t would be a huge number.
    const tinygltf::Accessor& Accessor(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= m_Model.accessors.size()) {
            Fail(Format("accessor {} does not exist", index));
        }
        return m_Model.accessors[static_cast<size_t>(index)];
    }

    /// Each element as up to four floats, normalised integers scaled to 0..1 (or -1..1).
    std::vector<Vector4> Floats(int index) const {
        const tinygltf::Accessor& accessor = Accessor(index);
        int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        // A Vector4 has room for four components, so matrix types are refused here and go through
        // Matrices instead. For accessors with fewer than four components, the remaining ones keep
        // what Vector4's default construction gives, so callers must not read them as file data.
        if (components < 1 || components > 4) {
            Fail(Format("accessor {} is not a scalar or vector", index));
        }
        std::vector<Vector4> values(accessor.count);
        ReadInto(accessor, components, [&](size_t element, int component, double value) {
            values[element][component] = static_cast<float>(value);
        });
        return values;
    }

    // The 16 numbers are stored by flat index in file order, the same way Place fills a node's
    // matrix. No mirroring happens here; Build does that for the bind poses.
    std::vector<Matrix4x4> Matrices(int index) const {
        const tinygltf::Accessor& accessor = Accessor(index);
        if (accessor.type != TINYGLTF_TYPE_MAT4) {
            Fail(Format("accessor {} is not a 4x4 matrix", index));
        }
        std::vector<Matrix4x4> values(accessor.count);
        ReadInto(accessor, 16, [&](size_t element, int component, double value) {
            values[element][component] = static_cast<float>(value);
        });
        return values;
    }

    // Takes the first component of each element, which suits index lists. Raw reading matters:
    // with the normalised flag honoured, an index of 255 stored in a byte would come back as 1.
    std::vector<uint32_t> Integers(int index) const {
        const tinygltf::Accessor& accessor = Accessor(index);
        std::vector<uint32_t> values(accessor.count);
        ReadInto(
            accessor, 1,
            [&](size_t element, int, double value) {
                values[element] = static_cast<uint32_t>(value);
            },
            true);
        return values;
    }

    // Joint numbers are read raw for the same reason as indices. Elements start as four zeros, so
    // an accessor with fewer than four components leaves the other joints at 0.
    std::vector<std::array<int, 4>> Joints(int index) const {
        const tinygltf::Accessor& accessor = Accessor(index);
        std::vector<std::array<int, 4>> values(accessor.count, {0, 0, 0, 0});
        int components =
            std::min(4, tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type)));
        ReadInto(
            accessor, components,
            [&](size_t element, int component, double value) {
                values[element][static_cast<size_t>(component)] = static_cast<int>(value);
            },
            true);
        return values;
    }

private:
    // The shared loop behind the typed readers: it checks the range, decodes each component to
    // double and hands it to put with its element and component number. A double holds each 32-bit
    // integer exactly, so one path serves indices and floats alike. With raw set, the normalised
    // flag is ignored.
    template <class Put>
    void ReadInto(const tinygltf::Accessor& accessor, int components, Put&& put,
                  bool raw = false) const {
        size_t count = accessor.count;
        int componentSize =
            tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        if (componentSize <= 0) {
            Fail("an accessor has an unknown component type");
        }
        size_t elementSize = static_cast<size_t>(componentSize) * static_cast<size_t>(components);
        if (accessor.bufferView >= 0) {
            const tinygltf::BufferView& view = View(accessor.bufferView);
            const tinygltf::Buffer& buffer = Buffer(view.buffer);
            // A stride of 0 in the view means the elements are tightly packed, so the step is the
            // element's own size. Interleaved data has a larger stride: a position of 12 bytes
            // next to a normal of 12 gives 24.
            size_t stride = view.byteStride ? view.byteStride : elementSize;
            size_t start = view.byteOffset + accessor.byteOffset;
            // Every element must lie inside both the view and the buffer.
            bool inside = stride >= elementSize && view.byteOffset <= buffer.data.size() &&
                          view.byteLength <= buffer.data.size() - view.byteOffset &&
                          accessor.byteOffset <= view.byteLength;
            if (inside && count > 0) {
                // Written with subtraction and division so that a huge count cannot overflow a
                // product. With a view of 100 bytes, offset 4, elements of 12 and stride 16,
                // available is 96 and (96 - 12) / 16 = 5, so count may be at most 6: the sixth
                // element ends at 92, a seventh would end at 108.
                size_t available = view.byteLength - accessor.byteOffset;
                inside =
                    available >= elementSize && count - 1 <= (available - elementSize) / stride;
            }
            // The base pointer is formed after this check, so nothing is read from a view that
            // failed it.
            if (!inside) {
                Fail("an accessor reaches past its buffer");
            }
            const unsigned char* base = buffer.data.data() + start;
            for (size_t e = 0; e < count; ++e) {
                for (int c = 0; c < components; ++c) {
                    put(e, c,
                        Component(base + e * stride + static_cast<size_t>(c) * componentSize,
                                  accessor.componentType, accessor.normalized && !raw));
                }
            }
        } else {
            // An accessor without a buffer view stands for zeros in glTF. They are put explicitly,
            // and sparse values may then replace some of them.
            for (size_t e = 0; e < count; ++e) {
                for (int c = 0; c < components; ++c) {
                    put(e, c, 0.0);
                }
            }
        }
        // Must follow the dense pass: the sparse values overwrite single elements, and in the
        // other order the dense data would wipe them out again.
        if (accessor.sparse.isSparse) {
            ReadSparse(accessor, components, componentSize, put, raw);
        }
    }

    // Reads two parallel lists, element numbers and their new values, and sends the values through
    // the same put as the dense pass. Entry i of one list belongs to entry i of the other; both
    // are read tightly packed, without a stride.
    template <class Put>
    void ReadSparse(const tinygltf::Accessor& accessor, int components, int componentSize, Put& put,
                    bool raw) const {
        const auto& sparse = accessor.sparse;
        // A negative count is taken as 0, which makes the loop below do nothing.
        size_t count = static_cast<size_t>(std::max(sparse.count, 0));
        const tinygltf::BufferView& indexView = View(sparse.indices.bufferView);
        const tinygltf::Buffer& indexBuffer = Buffer(indexView.buffer);
        const tinygltf::BufferView& valueView = View(sparse.values.bufferView);
        const tinygltf::Buffer& valueBuffer = Buffer(valueView.buffer);
        int indexSize =
            tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(sparse.indices.componentType));
        size_t elementSize = static_cast<size_t>(componentSize) * components;
        size_t indexStart = indexView.byteOffset + static_cast<size_t>(sparse.indices.byteOffset);
        size_t valueStart = valueView.byteOffset + static_cast<size_t>(sparse.values.byteOffset);
        if (indexSize <= 0 ||
            indexStart + count * static_cast<size_t>(indexSize) > indexBuffer.data.size() ||
            valueStart + count * elementSize > valueBuffer.data.size()) {
            Fail("a sparse accessor reaches past its buffer");
        }
        for (size_t i = 0; i < count; ++i) {
            auto element = static_cast<size_t>(
                Component(indexBuffer.data.data() + indexStart + i * static_cast<size_t>(indexSize),
                          sparse.indices.componentType, false));
            // The element number comes from the file and put indexes its vector with it unchecked,
            // so a number at or past the accessor's count has to be stopped here.
            if (element >= accessor.count) {
                Fail("a sparse accessor names an element past its end");
            }
            for (int c = 0; c < components; ++c) {
                put(element, c,
                    Component(valueBuffer.data.data() + valueStart + i * elementSize +
                                  static_cast<size_t>(c) * componentSize,
                              accessor.componentType, accessor.normalized && !raw));
            }
        }
    }

    // Decodes one number at a byte address. The wider types are copied with memcpy because the
    // address need not be aligned for them. A component type without a case here reads as 0.
    static double Component(const unsigned char* at, int type, bool normalized) {
        switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value;
            std::memcpy(&value, at, 4);
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? at[0] / 255.0 : at[0];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto value = static_cast<int8_t>(at[0]);
            // The signed range has one more negative step than positive ones: -128 / 127 is about
            // -1.008, so it is clamped to -1. Shorts are treated the same way below.
            return normalized ? std::max(value / 127.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t value;
            std::memcpy(&value, at, 2);
            return normalized ? value / 65535.0 : value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t value;
            std::memcpy(&value, at, 2);
            return normalized ? std::max(value / 32767.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t value;
            std::memcpy(&value, at, 4);
            return value;
        }
        default:
            return 0.0;
        }
    }

    const tinygltf::BufferView& View(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= m_Model.bufferViews.size()) {
            Fail(Format("buffer view {} does not exist", index));
        }
        return m_Model.bufferViews[static_cast<size_t>(index)];
    }
    const tinygltf::Buffer& Buffer(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= m_Model.buffers.size()) {
            Fail(Format("buffer {} does not exist", index));
        }
        return m_Model.buffers[static_cast<size_t>(index)];
    }

    const tinygltf::Model& m_Model;
    std::string m_Name;
};

// ---- glTF's space into this one ----------------------------------------------------------------

Vector3 Mirror(Vector3 v) {
    return {-v.x, v.y, v.z};
}

// Under an x mirror a turn about x stays as it is, while turns about y and z reverse. A quarter
// turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Quaternion Mirror(Quaternion q) {
    return {q.x, -q.y, -q.z, q.w};
}

// Flipping on both sides converts the input and the output space. Entries with x as exactly one of
// row and column change sign: a translation of (2, 3, 4) becomes (-2, 3, 4), while the x scale
// keeps its sign.
Matrix4x4 Mirror(const Matrix4x4& m) {
    Matrix4x4 flip = Matrix4x4::Scale({-1.0f, 1.0f, 1.0f});
    return flip * m * flip;
}

// Channels past count or missing from the list stay at 1, so an emissive colour read with count 3
// gets alpha 1, and an empty list gives white.
Color ToDesignerColor(const std::vector<double>& factor, size_t count) {
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < count && i < factor.size() && i < 4; ++i) {
        c[i] = static_cast<float>(factor[i]);
    }
    // glTF factors are linear; materials keep colours as designers pick them.
    return Color(c[0], c[1], c[2], c[3]).gamma();
}

// ---- The model
// -----------------------------------------------------------------------------------

class Builder {
public:
    // Holds a reference to the model, which must live until Build has returned. One Builder serves
    // one import: its caches and node list are filled as Build runs and are not reset.
    Builder(const tinygltf::Model& model, std::string name, bool detached)
        : m_Model(model)
        , m_Read(model, name)
        , m_Name(std::move(name))
        , m_Detached(detached) {}

    Ref<GameObject> Build();

private:
    // Root and nodes are both made here, so a single import does not mix detached objects with
    // ones made through GameObject::Create.
    Ref<GameObject> MakeObject(const std::string& objectName) {
        if (m_Detached) {
            auto object = MakeRef<GameObject>();
            object->name = objectName;
            return object;
        }
        return GameObject::Create(objectName);
    }

    Texture2D* TextureFor(int textureIndex, bool linear);
    Ref<Material> MaterialFor(int materialIndex, bool hasTangents);
    Ref<Mesh> MeshFor(int meshIndex, std::vector<Ref<Material>>& materials);
    void Place(Transform& transform, const tinygltf::Node& node);

    const tinygltf::Model& m_Model;
    // Must stay declared before m_Name. Members are initialised in declaration order, and the
    // constructor copies the name into the reader before moving it into m_Name; the other way
    // round the reader could be left with an emptied name for its messages.
    Reader m_Read;
    std::string m_Name;
    bool m_Detached;
    // Keyed by texture index and colour space together, see TextureFor.
    std::unordered_map<int, Ref<Texture2D>> m_Textures;
    std::unordered_map<int, Ref<Mesh>> m_Meshes;
    // Kept in step with m_Meshes, so that a mesh found in the cache comes with the material list
    // of its submeshes.
    std::unordered_map<int, std::vector<Ref<Material>>> m_MeshMaterials;
    // Indexed exactly like the model's nodes, so parents, children and skin joints can be looked
    // up by their glTF number.
    std::vector<Ref<GameObject>> m_Nodes;
};

// Returns null for a missing or unreadable picture, which callers take as "leave this map out".
// The cache owns the texture; the caller gets a plain pointer.
Texture2D* Builder::TextureFor(int textureIndex, bool linear) {
    if (textureIndex < 0 || static_cast<size_t>(textureIndex) >= m_Model.textures.size()) {
        return nullptr;
    }
    // One picture may be wanted both as colour and as plain data, which need different textures.
    // Texture 3 gets key 6 as colour and key 7 as linear, so the two cannot collide.
    int key = textureIndex * 2 + (linear ? 1 : 0);
    auto found = m_Textures.find(key);
    if (found != m_Textures.end()) {
        return found->second.Get();
    }
    const tinygltf::Texture& texture = m_Model.textures[static_cast<size_t>(textureIndex)];
    if (texture.source < 0 || static_cast<size_t>(texture.source) >= m_Model.images.size()) {
        return nullptr;
    }
    const tinygltf::Image& image = m_Model.images[static_cast<size_t>(texture.source)];
    // Guards the memcpy below: the pixel bytes must be exactly width * height * 4 to fill the
    // texel list. A picture that was not decoded to four channels is skipped with a warning, and
    // the model still loads.
    if (image.width <= 0 || image.height <= 0 || image.component != 4 ||
        image.image.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Warning(
            Format("{}: picture {} could not be read and is left out", m_Name, texture.source));
        return nullptr;
    }
    auto made = MakeRef<Texture2D>(image.width, image.height, TextureFormat::RGBA32, true, linear);
    made->name = image.name.empty() ? Format("{} texture {}", m_Name, texture.source) : image.name;
    std::vector<Color32> texels(static_cast<size_t>(image.width) * image.height);
    std::memcpy(texels.data(), image.image.data(), image.image.size());
    made->SetPixels32(texels);
    if (texture.sampler >= 0 && static_cast<size_t>(texture.sampler) < m_Model.samplers.size()) {
        const tinygltf::Sampler& sampler = m_Model.samplers[static_cast<size_t>(texture.sampler)];
        auto wrap = [](int mode) {
            // Wrap modes other than clamp and mirror fall back to Repeat, which is also glTF's
            // default.
            return mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrapMode::Clamp
                   : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrapMode::Mirror
                                                                   : TextureWrapMode::Repeat;
        };
        made->SetWrapModeU(wrap(sampler.wrapS));
        made->SetWrapModeV(wrap(sampler.wrapT));
        // The magnifying filter alone decides between point sampling and the texture's own
        // default; the sampler's minifying filter is not looked at.
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
            made->SetFilterMode(FilterMode::Point);
        }
    }
    made->Apply();
    m_Textures[key] = made;
    return made.Get();
}

// Makes a new material on each call, so two primitives that name the same glTF material get
// separate copies; their textures are still shared through TextureFor. An index that is missing or
// out of range gives a plain lit material named "Default".
Ref<Material> Builder::MaterialFor(int materialIndex, bool hasTangents) {
    auto material = MakeRef<Material>(Shader::Find("Vantor/Lit"));
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= m_Model.materials.size()) {
        material->name = "Default";
        return material;
    }
    const tinygltf::Material& source = m_Model.materials[static_cast<size_t>(materialIndex)];
    material->name = source.name.empty() ? Format("Material {}", materialIndex) : source.name;
    const auto& pbr = source.pbrMetallicRoughness;
    material->SetColor(ToDesignerColor(pbr.baseColorFactor, 4));
    if (Texture2D* texture = TextureFor(pbr.baseColorTexture.index, false)) {
        material->SetMainTexture(texture);
    }
    // The shader takes smoothness, the opposite of glTF's roughness: a roughness of 0.3 becomes
    // 0.7. The clamp covers factors outside 0 to 1.
    material->SetFloat(Shader::PropertyToID("_Glossiness"),
                       Mathf::Clamp01(1.0f - static_cast<float>(pbr.roughnessFactor)));
    // Normal maps hold directions, not colours, so they are asked for as linear. Without tangents
    // the map cannot be oriented on the surface, so it is left off and the keyword stays disabled.
    if (Texture2D* normal = TextureFor(source.normalTexture.index, true); normal && hasTangents) {
        material->SetTexture(Shader::PropertyToID("_BumpMap"), normal);
        material->EnableKeyword("_NORMALMAP");
    }
    Color emission = ToDesignerColor(source.emissiveFactor, 3);
    // An empty factor would come out of ToDesignerColor as white and make the surface glow, so it
    // is turned into black here.
    material->SetColor(Shader::PropertyToID("_EmissionColor"),
                       source.emissiveFactor.empty() ? Color::black : emission);
    // MASK cuts pixels away by alpha and keeps writing depth. BLEND mixes with what is already
    // drawn, so it turns depth writing off and gets a higher queue number than MASK. Any other
    // mode, such as OPAQUE, leaves the shader's defaults alone.
    if (source.alphaMode == "MASK") {
        material->EnableKeyword("_ALPHATEST_ON");
        material->SetFloat(Shader::PropertyToID("_Cutoff"), static_cast<float>(source.alphaCutoff));
        material->SetRenderQueue(2450);
    } else if (source.alphaMode == "BLEND") {
        material->SetFloat(Shader::PropertyToID("_SrcBlend"),
                           static_cast<float>(BlendMode::SrcAlpha));
        material->SetFloat(Shader::PropertyToID("_DstBlend"),
                           static_cast<float>(BlendMode::OneMinusSrcAlpha));
        material->SetFloat(Shader::PropertyToID("_ZWrite"), 0.0f);
        material->SetRenderQueue(3000);
    }
    if (source.doubleSided) {
        material->SetFloat(Shader::PropertyToID("_Cull"), static_cast<float>(CullMode::Off));
    }
    return material;
}

// Merges the primitives of one glTF mesh into a single Mesh with one submesh per primitive, and
// appends the matching materials. The materials list must be empty on entry, because it is cached
// as it stands at the end. The mesh index must already have been checked, as Build does.
Ref<Mesh> Builder::MeshFor(int meshIndex, std::vector<Ref<Material>>& materials) {
    auto found = m_Meshes.find(meshIndex);
    if (found != m_Meshes.end()) {
        // Nodes that share a mesh share its materials as well, not just the vertices.
        materials = m_MeshMaterials[meshIndex];
        return found->second;
    }
    const tinygltf::Mesh& source = m_Model.meshes[static_cast<size_t>(meshIndex)];
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector4> uvs[4];
    std::vector<BoneWeight> weights;
    struct Part {
        std::vector<int> indices;
        MeshTopology topology;
        int baseVertex;
    };
    std::vector<Part> parts;
    bool anyNormals = false, anyTangents = false, anyColors = false, anyWeights = false;
    bool anyUV[4] = {};
    size_t shapeCount = 0;
    // Primitives may differ in how many morph targets they have. The largest count sets the number
    // of shapes; a primitive with fewer contributes zero offsets to the rest.
    for (const tinygltf::Primitive& primitive : source.primitives) {
        shapeCount = std::max(shapeCount, primitive.targets.size());
    }
    std::vector<std::vector<Vector3>> shapeVertices(shapeCount);
    std::vector<std::vector<Vector3>> shapeNormals(shapeCount);
    std::vector<std::vector<Vector3>> shapeTangents(shapeCount);
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // Gives the accessor index of a named attribute, or -1 if the primitive lacks it. The fill
        // helper below relies on that -1.
        auto attribute = [&](const char* key) {
            auto at = primitive.attributes.find(key);
            return at == primitive.attributes.end() ? -1 : at->second;
        };
        // Without positions there is nothing to draw. Skipping before anything is appended keeps
        // the vertex lists, parts and materials in step.
        int positionIndex = attribute("POSITION");
        if (positionIndex < 0) {
            continue;
        }
        MeshTopology topology;
        switch (primitive.mode) {
        case TINYGLTF_MODE_POINTS:
            topology = MeshTopology::Points;
            break;
        case TINYGLTF_MODE_LINE:
            topology = MeshTopology::Lines;
            break;
        case TINYGLTF_MODE_LINE_STRIP:
            topology = MeshTopology::LineStrip;
            break;
        case TINYGLTF_MODE_TRIANGLES:
        // A mode of -1 means the file named none, and glTF's default is triangles.
        case -1:
            topology = MeshTopology::Triangles;
            break;
        default:
            Log::Warning(Format("{}: a primitive of mode {} is left out", m_Name, primitive.mode));
            // This continue acts on the loop over primitives, not on the switch. Triangle strips
            // and fans end up here, and they add neither vertices nor a submesh nor a material.
            continue;
        }
        std::vector<Vector4> p = m_Read.Floats(positionIndex);
        // Where this primitive's vertices begin in the merged lists. If the first primitive had 4
        // vertices, the second has base 4 and its index 0 becomes 4.
        size_t base = positions.size();
        size_t count = p.size();
        for (const Vector4& v : p) {
            positions.push_back(Mirror(Vector3(v)));
        }
        // Brings one vertex channel to exactly base + count entries, from the file or with a
        // default value. With 4 vertices lacking normals followed by 3 that have them, the list
        // holds 4 defaults and then 3 read values. Every channel must stay as long as positions,
        // or later primitives would attach their data to the wrong vertices. The any flag records
        // whether the file supplied the channel at all.
        auto fill = [&](auto& channel, auto value, bool& any, int index, auto convert) {
            channel.resize(base, value);
            if (index >= 0) {
                std::vector<Vector4> read = m_Read.Floats(index);
                if (read.size() != count) {
                    m_Read.Fail("an attribute has another count than the positions");
                }
                for (const Vector4& v : read) {
                    channel.push_back(convert(v));
                }
                any = true;
            } else {
                channel.resize(base + count, value);
            }
        };
        fill(normals, Vector3(0.0f, 0.0f, -1.0f), anyNormals, attribute("NORMAL"),
             [](Vector4 v) { return Mirror(Vector3(v)); });
        // A cross product changes sign under a mirror, so w, which gives the side of the
        // bitangent, is negated along with x.
        fill(tangents, Vector4(1.0f, 0.0f, 0.0f, 1.0f), anyTangents, attribute("TANGENT"),
             [](Vector4 v) { return Vector4(-v.x, v.y, v.z, -v.w); });
        int colorIndex = attribute("COLOR_0");
        // Colours may have three or four components. With three, the w read by Floats is not file
        // data, so alpha is set to 1.
        bool rgb = colorIndex >= 0 && m_Read.Accessor(colorIndex).type == TINYGLTF_TYPE_VEC3;
        fill(colors, Color::white, anyColors, colorIndex,
             [rgb](Vector4 v) { return Color(v.x, v.y, v.z, rgb ? 1.0f : v.w).gamma(); });
        for (int c = 0; c < 4; ++c) {
            // glTF pictures start at the top; these textures start at the bottom.
            fill(uvs[c], Vector4(0.0f, 0.0f, 0.0f, 0.0f), anyUV[c],
                 attribute(Format("TEXCOORD_{}", c).c_str()),
                 [](Vector4 v) { return Vector4(v.x, 1.0f - v.y, 0.0f, 0.0f); });
        }
        weights.resize(base);
        int jointIndex = attribute("JOINTS_0");
        int weightIndex = attribute("WEIGHTS_0");
        // Joints and weights are useful just as a pair; if either is missing, the vertices get
        // default bone weights to keep the list in step with positions.
        if (jointIndex >= 0 && weightIndex >= 0) {
            auto joints = m_Read.Joints(jointIndex);
            auto amounts = m_Read.Floats(weightIndex);
            if (joints.size() != count || amounts.size() != count) {
                m_Read.Fail("skin attributes have another count than the positions");
            }
            for (size_t v = 0; v < count; ++v) {
                BoneWeight w;
                // Joint numbers count within the skin's joint list, not among the model's nodes.
                // Build fills the renderer's bones in that same order, which is what makes these
                // indices fit.
                w.boneIndex0 = joints[v][0];
                w.boneIndex1 = joints[v][1];
                w.boneIndex2 = joints[v][2];
                w.boneIndex3 = joints[v][3];
                w.weight0 = amounts[v].x;
                w.weight1 = amounts[v].y;
                w.weight2 = amounts[v].z;
                w.weight3 = amounts[v].w;
                weights.push_back(w);
            }
            anyWeights = true;
        } else {
            weights.resize(base + count);
        }
        for (size_t s = 0; s < shapeCount; ++s) {
            auto& dv = shapeVertices[s];
            auto& dn = shapeNormals[s];
            auto& dt = shapeTangents[s];
            // Zero offsets are laid down for this primitive first, so that a shape it does not
            // have, or a target without normals or tangents, leaves its vertices unmoved.
            dv.resize(base + count, Vector3::zero);
            dn.resize(base + count, Vector3::zero);
            dt.resize(base + count, Vector3::zero);
            if (s >= primitive.targets.size()) {
                continue;
            }
            const auto& target = primitive.targets[s];
            auto read = [&](const char* key, std::vector<Vector3>& into) {
                auto at = target.find(key);
                if (at == target.end()) {
                    return;
                }
                std::vector<Vector4> deltas = m_Read.Floats(at->second);
                // Unlike the base attributes, offsets of another length are not an error: surplus
                // ones are ignored and missing ones stay zero. Offsets are directions, so they are
                // mirrored like positions.
                for (size_t v = 0; v < deltas.size() && v < count; ++v) {
                    into[base + v] = Mirror(Vector3(deltas[v]));
                }
            };
            read("POSITION", dv);
            read("NORMAL", dn);
            read("TANGENT", dt);
        }
        Part part{{}, topology, 0};
        if (primitive.indices >= 0) {
            for (uint32_t index : m_Read.Integers(primitive.indices)) {
                // Checked before base is added. Afterwards an index that is too large could land
                // on another primitive's vertices and go unnoticed.
                if (index >= count) {
                    m_Read.Fail("an index is past the primitive's vertices");
                }
                // The order of the indices is kept. Mirroring the positions already reverses the
                // way each triangle winds as seen from its front.
                part.indices.push_back(static_cast<int>(index + base));
            }
        } else {
            // A primitive without indices uses its vertices in order, so a plain 0, 1, 2 sequence
            // shifted by base is written out.
            for (size_t i = 0; i < count; ++i) {
                part.indices.push_back(static_cast<int>(base + i));
            }
        }
        size_t multiple = topology == MeshTopology::Triangles ? 3
                          : topology == MeshTopology::Lines   ? 2
                                                              : 1;
        // Drops a trailing incomplete triangle or line: 8 triangle indices become 8 - 8 % 3 = 6.
        // Points and line strips have a multiple of 1 and lose nothing.
        part.indices.resize(part.indices.size() - part.indices.size() % multiple);
        parts.push_back(std::move(part));
        // Appended in the same pass as the part, so material i belongs to submesh i.
        materials.push_back(
            MaterialFor(primitive.material, anyTangents || attribute("NORMAL") >= 0));
    }
    auto mesh = MakeRef<Mesh>();
    mesh->name = source.name.empty() ? Format("{} mesh {}", m_Name, meshIndex) : source.name;
    // 16-bit indices cannot number that many vertices. The format is chosen before SetIndices
    // hands over any index.
    if (positions.size() > 65535) {
        mesh->SetIndexFormat(IndexFormat::UInt32);
    }
    mesh->SetVertices(positions);
    // Channels no primitive supplied are not set, rather than stored as a list of defaults. If at
    // least one primitive had normals, the others keep the filler value and nothing is
    // recalculated.
    if (anyNormals) {
        mesh->SetNormals(normals);
    }
    if (anyTangents) {
        mesh->SetTangents(tangents);
    }
    if (anyColors) {
        mesh->SetColors(colors);
    }
    for (int c = 0; c < 4; ++c) {
        if (anyUV[c]) {
            mesh->SetUVs(c, uvs[c]);
        }
    }
    if (anyWeights) {
        mesh->SetBoneWeights(weights);
    }
    // The submeshes must exist before SetIndices addresses them by number.
    mesh->SetSubMeshCount(static_cast<int>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        mesh->SetIndices(parts[i].indices, parts[i].topology, static_cast<int>(i), false);
    }
    mesh->RecalculateBounds();
    if (!anyNormals && !parts.empty()) {
        mesh->RecalculateNormals();
    }
    // Tangents follow the first texture coordinates, so without those none are calculated.
    if (!anyTangents && anyUV[0]) {
        mesh->RecalculateTangents();
    }
    std::vector<std::string> targetNames;
    // glTF has no field for the names of morph targets; by convention they sit in the mesh's
    // extras. The list may be absent, too short or hold values that are not strings, and the
    // affected shapes are then called "shape 0", "shape 1" and so on. ShapeNames builds the same
    // names for animation curves, so both must follow one rule.
    auto extras = source.extras.Get("targetNames");
    if (extras.IsArray()) {
        for (size_t i = 0; i < extras.ArrayLen(); ++i) {
            targetNames.push_back(extras.Get(static_cast<int>(i)).IsString()
                                      ? extras.Get(static_cast<int>(i)).Get<std::string>()
                                      : std::string());
        }
    }
    for (size_t s = 0; s < shapeCount; ++s) {
        std::string shapeName = s < targetNames.size() && !targetNames[s].empty()
                                    ? targetNames[s]
                                    : Format("shape {}", s);
        // A weight of 100 means the shape is fully applied, while glTF counts from 0 to 1. Build
        // and AnimationReader::Channel multiply weights by 100 to match this frame.
        mesh->AddBlendShapeFrame(shapeName, 100.0f, shapeVertices[s], shapeNormals[s],
                                 shapeTangents[s]);
    }
    m_Meshes[meshIndex] = mesh;
    m_MeshMaterials[meshIndex] = materials;
    return mesh;
}

// A node gives either a full matrix or separate parts. The matrix wins if it has its 16 numbers;
// otherwise each part that is present is applied and the others leave the transform as it was
// created.
void Builder::Place(Transform& transform, const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4x4 m;
        for (int i = 0; i < 16; ++i) {
            m[i] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
        }
        // Mirrored before it is taken apart, so that position, rotation and scale are all read
        // from the converted matrix.
        m = Mirror(m);
        transform.SetLocalPosition(m.GetPosition());
        transform.SetLocalRotation(m.rotation());
        transform.SetLocalScale(m.lossyScale());
        return;
    }
    if (node.translation.size() == 3) {
        transform.SetLocalPosition(Mirror(Vector3(static_cast<float>(node.translation[0]),
                                                  static_cast<float>(node.translation[1]),
                                                  static_cast<float>(node.translation[2]))));
    }
    if (node.rotation.size() == 4) {
        transform.SetLocalRotation(Mirror(Quaternion(static_cast<float>(node.rotation[0]),
                                                     static_cast<float>(node.rotation[1]),
                                                     static_cast<float>(node.rotation[2]),
                                                     static_cast<float>(node.rotation[3])))
                                       .normalized());
    }
    // Scale needs no mirroring: flipping x on both sides of a diagonal matrix gives the same
    // matrix back.
    if (node.scale.size() == 3) {
        transform.SetLocalScale({static_cast<float>(node.scale[0]),
                                 static_cast<float>(node.scale[1]),
                                 static_cast<float>(node.scale[2])});
    }
}

// Works in three passes: create the objects, link them, then add meshes. Children and skin joints
// may have higher numbers than the node that names them, so the objects must all exist before any
// are linked or used as bones. Nodes are built whether or not a scene in the file lists them, and
// those without a parent go under a root named after the model.
Ref<GameObject> Builder::Build() {
    Ref<GameObject> root = MakeObject(m_Name);
    size_t nodeCount = m_Model.nodes.size();
    m_Nodes.resize(nodeCount);
    std::vector<int> parent(nodeCount, -1);
    for (size_t i = 0; i < nodeCount; ++i) {
        const tinygltf::Node& node = m_Model.nodes[i];
        m_Nodes[i] = MakeObject(node.name.empty() ? Format("Node {}", i) : node.name);
        Place(*m_Nodes[i]->transform(), node);
        for (int child : node.children) {
            // A node may have one parent. A second claim is refused instead of silently moving the
            // child, and so is a node that lists itself.
            if (child < 0 || static_cast<size_t>(child) >= nodeCount ||
                parent[static_cast<size_t>(child)] >= 0 || static_cast<size_t>(child) == i) {
                m_Read.Fail(Format("node {} has a child that is missing or taken twice", i));
            }
            parent[static_cast<size_t>(child)] = static_cast<int>(i);
        }
    }
    for (size_t i = 0; i < nodeCount; ++i) {
        Transform* under = parent[i] >= 0 ? m_Nodes[static_cast<size_t>(parent[i])]->transform()
                                          : root->transform();
        // A cycle of children would make a transform its own ancestor: the parenting refuses it.
        m_Nodes[i]->transform()->SetParent(under, false);
        // Detects a refused SetParent by asking for the parent afterwards. Two nodes that name
        // each other pass the check above, since each is taken once, and are caught here.
        if (m_Nodes[i]->transform()->parent() != under) {
            m_Read.Fail(Format("node {} is its own ancestor", i));
        }
    }
    for (size_t i = 0; i < nodeCount; ++i) {
        const tinygltf::Node& node = m_Model.nodes[i];
        if (node.mesh < 0) {
            continue;
        }
        // MeshFor indexes the model's meshes without a check of its own, so this test has to come
        // first.
        if (static_cast<size_t>(node.mesh) >= m_Model.meshes.size()) {
            m_Read.Fail(Format("node {} names mesh {}, which does not exist", i, node.mesh));
        }
        std::vector<Ref<Material>> materials;
        Ref<Mesh> mesh = MeshFor(node.mesh, materials);
        GameObject& object = *m_Nodes[i];
        const tinygltf::Mesh& source = m_Model.meshes[static_cast<size_t>(node.mesh)];
        // Morph targets need the skinned renderer even without a skin, because that is where blend
        // shape weights are set. Animated weights are written for the component
        // "SkinnedMeshRenderer" and rely on this choice.
        bool skinned = node.skin >= 0 || mesh->blendShapeCount() > 0;
        if (!skinned) {
            object.AddComponent<MeshFilter>()->SetSharedMesh(mesh.Get());
            object.AddComponent<MeshRenderer>()->SetSharedMaterials(materials);
            continue;
        }
        auto* renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh.Get());
        renderer->SetSharedMaterials(materials);
        // These are the mesh's starting weights, scaled to the 0 to 100 range of the frames: 0.25
        // becomes 25. Surplus weights in the file are ignored.
        for (size_t w = 0;
             w < source.weights.size() && w < static_cast<size_t>(mesh->blendShapeCount()); ++w) {
            renderer->SetBlendShapeWeight(static_cast<int>(w),
                                          static_cast<float>(source.weights[w]) * 100.0f);
        }
        if (node.skin >= 0) {
            if (static_cast<size_t>(node.skin) >= m_Model.skins.size()) {
                m_Read.Fail(Format("node {} names skin {}, which does not exist", i, node.skin));
            }
            const tinygltf::Skin& skin = m_Model.skins[static_cast<size_t>(node.skin)];
            std::vector<Matrix4x4> bindposes;
            if (skin.inverseBindMatrices >= 0) {
                for (const Matrix4x4& m : m_Read.Matrices(skin.inverseBindMatrices)) {
                    bindposes.push_back(Mirror(m));
                }
            }
            // Gives one bind pose per joint: missing ones become identity, surplus ones are cut
            // off. Without inverse bind matrices the list is identity throughout, as glTF
            // prescribes.
            bindposes.resize(skin.joints.size(), Matrix4x4::identity);
            // The order of the joints must be kept, as the bone indices of the vertices and the
            // bind poses both refer to positions in this list.
            for (int joint : skin.joints) {
                if (joint < 0 || static_cast<size_t>(joint) >= nodeCount) {
                    m_Read.Fail(Format("skin {} names a joint that does not exist", node.skin));
                }
                renderer->bones.emplace_back(m_Nodes[static_cast<size_t>(joint)]->transform());
            }
            // Prefers the skeleton node the skin names, then the first joint. With neither,
            // rootBone is left alone.
            int top = skin.skeleton >= 0 && static_cast<size_t>(skin.skeleton) < nodeCount
                          ? skin.skeleton
                          : (skin.joints.empty() ? -1 : skin.joints.front());
            if (top >= 0) {
                renderer->rootBone = m_Nodes[static_cast<size_t>(top)]->transform();
            }
            // The mesh may be shared; its bind poses come from the skin that uses it.
            mesh->SetBindposes(bindposes);
        }
    }
    return root;
}

// ---- Animations --------------------------------------------------------------------------------

class AnimationReader {
public:
    // Inverts the child lists into a parent per node, which PathOf climbs. Child numbers out of
    // range are passed over here, whereas Build refuses such a model. The model is held by
    // reference and must outlive the reader.
    AnimationReader(const tinygltf::Model& model, std::string name)
        : m_Model(model)
        , m_Read(model, name) {
        size_t nodeCount = model.nodes.size();
        m_Parent.assign(nodeCount, -1);
        for (size_t i = 0; i < nodeCount; ++i) {
            for (int child : model.nodes[i].children) {
                if (child >= 0 && static_cast<size_t>(child) < nodeCount) {
                    m_Parent[static_cast<size_t>(child)] = static_cast<int>(i);
                }
            }
        }
    }

    // Gives one entry per animation in the file, in file order. An animation whose channels are
    // all skipped still appears, with an empty curve list.
    std::vector<ImportedAnimation> Read() {
        std::vector<ImportedAnimation> animations;
        for (size_t a = 0; a < m_Model.animations.size(); ++a) {
            const tinygltf::Animation& source = m_Model.animations[a];
            ImportedAnimation& animation = animations.emplace_back();
            animation.name = source.name.empty() ? Format("Animation {}", a) : source.name;
            for (const tinygltf::AnimationChannel& channel : source.channels) {
                if (channel.sampler < 0 ||
                    static_cast<size_t>(channel.sampler) >= source.samplers.size()) {
                    m_Read.Fail(Format("animation {} names a sampler that does not exist", a));
                }
                if (channel.target_node < 0 ||
                    static_cast<size_t>(channel.target_node) >= m_Model.nodes.size()) {
                    continue; // glTF allows channels without a node, for extensions.
                }
                Channel(source.samplers[static_cast<size_t>(channel.sampler)], channel,
                        animation.curves);
            }
        }
        return animations;
    }

private:
    // Must name nodes just as Build does, including "Node 5" for an unnamed node 5. Otherwise the
    // curve paths would not match the objects.
    std::string NodeName(size_t index) const {
        const std::string& name = m_Model.nodes[index].name;
        return name.empty() ? Format("Node {}", index) : name;
    }

    // Climbs from the node to its topmost ancestor, putting names in front, which gives for
    // example "Hips/Spine/Head". The root object that Build adds is not part of the path, so paths
    // are relative to it.
    std::string PathOf(int node) const {
        std::string path;
        // Bounded by the node count, so that a cycle of children cannot loop forever.
        for (size_t steps = 0; node >= 0 && steps <= m_Model.nodes.size(); ++steps) {
            std::string name = NodeName(static_cast<size_t>(node));
            path = path.empty() ? name : name + "/" + path;
            node = m_Parent[static_cast<size_t>(node)];
        }
        return path;
    }

    // Repeats the naming of MeshFor: the largest target count over the primitives, names from
    // extras, and "shape N" where a name is missing or empty. A node without a valid mesh gives an
    // empty list, and Channel then drops the weights.
    std::vector<std::string> ShapeNames(int node) const {
        std::vector<std::string> names;
        int meshIndex = m_Model.nodes[static_cast<size_t>(node)].mesh;
        if (meshIndex < 0 || static_cast<size_t>(meshIndex) >= m_Model.meshes.size()) {
            return names;
        }
        const tinygltf::Mesh& mesh = m_Model.meshes[static_cast<size_t>(meshIndex)];
        size_t count = 0;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            count = std::max(count, primitive.targets.size());
        }
        auto extras = mesh.extras.Get("targetNames");
        for (size_t s = 0; s < count; ++s) {
            std::string name;
            if (extras.IsArray() && s < extras.ArrayLen() &&
                extras.Get(static_cast<int>(s)).IsString()) {
                name = extras.Get(static_cast<int>(s)).Get<std::string>();
            }
            names.push_back(name.empty() ? Format("shape {}", s) : name);
        }
        return names;
    }

    // Turns one glTF channel into one curve per component: three for a translation or scale, four
    // for a rotation, one per shape for weights. Values are first sorted into columns, then each
    // column is multiplied by its sign or scale and written out as keys.
    void Channel(const tinygltf::AnimationSampler& sampler,
                 const tinygltf::AnimationChannel& channel, std::vector<ImportedCurve>& curves) {
        std::vector<Vector4> input = m_Read.Floats(sampler.input);
        const std::string& target = channel.target_path;
        int wanted = target == "translation" || target == "scale" ? TINYGLTF_TYPE_VEC3
                     : target == "rotation"                       ? TINYGLTF_TYPE_VEC4
                                                                  : TINYGLTF_TYPE_SCALAR;
        // The output type decides how the numbers are grouped, so it is checked before anything is
        // split. Weights are stored as single scalars, however many shapes there are.
        if (m_Read.Accessor(sampler.input).type != TINYGLTF_TYPE_SCALAR ||
            m_Read.Accessor(sampler.output).type != wanted) {
            m_Read.Fail(Format("the keys of node {}'s {} are not of the right type",
                               channel.target_node, target));
        }
        bool cubic = sampler.interpolation == "CUBICSPLINE";
        bool step = sampler.interpolation == "STEP";
        size_t keys = input.size();
        std::string path = PathOf(channel.target_node);

        // Each key's values, one list per component, with the tangents of cubic splines.
        std::vector<std::vector<float>> values, inTangents, outTangents;
        std::vector<std::string> properties;
        std::string component = "Transform";
        std::vector<float> sign; // Mirrors glTF's space into this one.
        if (target == "translation" || target == "scale" || target == "rotation") {
            bool rotation = target == "rotation";
            int width = rotation ? 4 : 3;
            std::vector<Vector4> raw = m_Read.Floats(sampler.output);
            std::string base = target == "translation"
                                   ? "localPosition"
                                   : (rotation ? "localRotation" : "localScale");
            const char* axes[] = {"x", "y", "z", "w"};
            for (int c = 0; c < width; ++c) {
                properties.push_back(base + "." + axes[c]);
            }
            // The same mirror as for the nodes: translation negates x, rotation negates y and z,
            // scale is unchanged. If these differed from the Mirror functions, an animated node
            // would jump away from its resting pose.
            sign = target == "translation" ? std::vector<float>{-1, 1, 1}
                   : rotation              ? std::vector<float>{1, -1, -1, 1}
                                           : std::vector<float>{1, 1, 1};
            Split(raw, width, cubic, keys, values, inTangents, outTangents);
        } else if (target == "weights") {
            component = "SkinnedMeshRenderer";
            std::vector<std::string> shapes = ShapeNames(channel.target_node);
            if (shapes.empty()) {
                return;
            }
            std::vector<Vector4> raw = m_Read.Floats(sampler.output);
            size_t width = shapes.size();
            // The output holds every shape's weight for each key, in a run.
            for (const std::string& shape : shapes) {
                properties.push_back("blendShape." + shape);
                // Here the factor is a scale, not a sign: it lifts glTF's 0 to 1 weights to the 0
                // to 100 range of the blend shape frames.
                sign.push_back(100.0f);
            }
            // With 10 keys and 2 shapes, 20 numbers are expected, or 60 for a cubic spline. The
            // loops below index raw without further checks.
            if (raw.size() != keys * width * (cubic ? 3 : 1)) {
                m_Read.Fail(
                    Format("the weights of node {} do not match their keys", channel.target_node));
            }
            values.assign(width, std::vector<float>(keys));
            inTangents.assign(width, std::vector<float>(keys));
            outTangents.assign(width, std::vector<float>(keys));
            for (size_t k = 0; k < keys; ++k) {
                for (size_t s = 0; s < width; ++s) {
                    size_t stride = cubic ? 3 : 1;
                    // A cubic key holds a run of in-tangents, then values, then out-tangents. With
                    // 2 shapes, key 1 starts at 1 * 3 * 2 = 6: in-tangents at 6 and 7, values at 8
                    // and 9, out-tangents at 10 and 11.
                    size_t at = (k * stride) * width;
                    values[s][k] = raw[at + (cubic ? width : 0) + s].x;
                    if (cubic) {
                        inTangents[s][k] = raw[at + s].x;
                        outTangents[s][k] = raw[at + 2 * width + s].x;
                    }
                }
            }
        } else {
            return; // Pointer targets of extensions are not read.
        }
        if (target == "rotation") {
            KeepQuaternionsNear(values, keys);
        }
        for (size_t c = 0; c < properties.size(); ++c) {
            ImportedCurve& curve = curves.emplace_back();
            curve.path = path;
            curve.component = component;
            curve.property = properties[c];
            curve.keys.resize(keys);
            for (size_t k = 0; k < keys; ++k) {
                Keyframe& key = curve.keys[k];
                key.time = input[k].x;
                key.value = values[c][k] * sign[c];
                if (cubic) {
                    // A tangent is a slope of the value, so it takes the same sign or scale.
                    key.inTangent = inTangents[c][k] * sign[c];
                    key.outTangent = outTangents[c][k] * sign[c];
                }
            }
            if (step) {
                for (Keyframe& key : curve.keys) {
                    // Stepped keys carry infinite tangents in place of a slope, marking that the
                    // value is held and not blended towards the next key.
                    key.inTangent = key.outTangent = std::numeric_limits<float>::infinity();
                }
            } else if (!cubic) {
                // Linear keys have no tangents in the file, so they are worked out from the
                // neighbouring keys.
                LinearTangents(curve.keys);
            }
        }
    }

    // Sorts whole vectors into one list per component. A cubic spline has three vectors per key,
    // in-tangent, value and out-tangent, so key 2 is found at 6, 7 and 8. The count is checked
    // first because the loops index raw directly. For other modes the tangent lists stay at zero.
    void Split(const std::vector<Vector4>& raw, int width, bool cubic, size_t keys,
               std::vector<std::vector<float>>& values, std::vector<std::vector<float>>& inTangents,
               std::vector<std::vector<float>>& outTangents) const {
        if (raw.size() != keys * (cubic ? 3 : 1)) {
            m_Read.Fail("an animation's values do not match its keys");
        }
        values.assign(static_cast<size_t>(width), std::vector<float>(keys));
        inTangents.assign(static_cast<size_t>(width), std::vector<float>(keys));
        outTangents.assign(static_cast<size_t>(width), std::vector<float>(keys));
        for (size_t k = 0; k < keys; ++k) {
            for (int c = 0; c < width; ++c) {
                auto column = static_cast<size_t>(c);
                if (cubic) {
                    inTangents[column][k] = raw[3 * k][c];
                    values[column][k] = raw[3 * k + 1][c];
                    outTangents[column][k] = raw[3 * k + 2][c];
                } else {
                    values[column][k] = raw[k][c];
                }
            }
        }
    }

    /// q and -q are one rotation: each key takes the sign nearer the one before, so that the
    /// curves between them take the short way.
    static void KeepQuaternionsNear(std::vector<std::vector<float>>& values, size_t keys) {
        // Goes forward in time and compares with the key before it after that one may have been
        // flipped, so a change of sign carries on along the curve. For example, w going from 1 to
        // -0.9 with the rest near 0 gives a negative dot product, and the second key becomes 0.9.
        for (size_t k = 1; k < keys; ++k) {
            float dot = 0.0f;
            for (size_t c = 0; c < 4; ++c) {
                dot += values[c][k] * values[c][k - 1];
            }
            if (dot < 0.0f) {
                for (size_t c = 0; c < 4; ++c) {
                    values[c][k] = -values[c][k];
                }
            }
        }
    }

    // Sets both tangents of a stretch to its slope, which makes the curve straight between the two
    // keys: from value 2 at time 1 to value 6 at time 3 the slope is 2. Keys at the same time get
    // 0 instead of a division by zero. The first in-tangent and the last out-tangent are left
    // untouched.
    static void LinearTangents(std::vector<Keyframe>& keys) {
        // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty list.
        for (size_t k = 0; k + 1 < keys.size(); ++k) {
            float span = keys[k + 1].time - keys[k].time;
            float slope = span > 0.0f ? (keys[k + 1].value - keys[k].value) / span : 0.0f;
            keys[k].outTangent = slope;
            keys[k + 1].inTangent = slope;
        }
    }

    const tinygltf::Model& m_Model;
    Reader m_Read;
    std::vector<int> m_Parent;
};

// Runs tinygltf with this importer's own file and picture callbacks. Warnings are logged and
// loading goes on; a failed load throws FormatError with the library's message. An empty folder
// means the model can use no outside files, only data it carries itself.
tinygltf::Model Parse(bool binary, std::span<const uint8_t> bytes, const std::string& name,
                      const std::string& folder) {
    // tinygltf takes the length as an unsigned int, so a larger size would be cut off by the casts
    // below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        throw FormatError(Format("{}: the model is too large", name));
    }
    tinygltf::TinyGLTF loader;
    Folder root{folder};
    // The callbacks keep the address of root, so it must stay alive until the load call has
    // returned. The base folder passed to the loader is empty, which leaves references relative
    // for Inside to resolve against root.
    loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &root});
    loader.SetImageLoader(&DecodePicture, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    bool loaded = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                                       static_cast<unsigned int>(bytes.size()), "")
                         : loader.LoadASCIIFromString(&model, &error, &warning,
                                                      reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<unsigned int>(bytes.size()), "");
    if (!warning.empty()) {
        Log::Warning(Format("{}: {}", name, warning));
    }
    if (!loaded) {
        throw FormatError(Format("{}: {}", name, error.empty() ? "not a glTF model" : error));
    }
    return model;
}

Ref<GameObject> Load(bool binary, std::span<const uint8_t> bytes, const std::string& name,
                     const std::string& folder, bool detached) {
    tinygltf::Model model = Parse(binary, bytes, name, folder);
    // The model is a local that Builder refers to. That works because Build finishes within this
    // statement, before the model is destroyed.
    return Builder(model, name, detached).Build();
}

// Opened in binary mode, since text mode would translate line ends on Windows and damage binary
// models. An unreadable file throws IOError, unlike bad content, which gives FormatError.
std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw IOError(Format("cannot read {}", path));
    }
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
}

// For a bare "fox.glb" the parent path is empty, and an empty folder would forbid outside files.
// "." is given instead, so buffers and pictures next to the model can still be read.
std::string FolderOf(const std::string& path) {
    std::filesystem::path where(path);
    return (where.has_parent_path() ? where.parent_path() : std::filesystem::path(".")).string();
}

} // namespace

Ref<GameObject> GltfImporter::LoadMemory(std::span<const uint8_t> bytes, const std::string& name,
                                         const std::string& folder, bool detached) {
    // Binary models start with the four letters "glTF"; anything else is parsed as JSON text. The
    // length is tested first so that memcmp does not read past a shorter input.
    bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    return Load(binary, bytes, name, folder, detached);
}

// The file's stem names the root object and appears in messages: "models/fox.glb" gives the name
// "fox" and the folder "models".
Ref<GameObject> GltfImporter::LoadFile(const std::string& path, bool detached) {
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    return LoadMemory(bytes, std::filesystem::path(path).stem().string(), FolderOf(path), detached);
}

// Parses the model afresh and builds no GameObjects, so it can be called without loading the
// scene. Pictures in the file are still decoded, as Parse installs the same callbacks for both
// uses.
std::vector<ImportedAnimation> GltfImporter::LoadAnimations(std::span<const uint8_t> bytes,
                                                            const std::string& name,
                                                            const std::string& folder) {
    bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    tinygltf::Model model = Parse(binary, bytes, name, folder);
    return AnimationReader(model, name).Read();
}

std::vector<ImportedAnimation> GltfImporter::LoadAnimationsFile(const std::string& path) {
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    return LoadAnimations(bytes, std::filesystem::path(path).stem().string(), FolderOf(path));
}

} // namespace Vantor
