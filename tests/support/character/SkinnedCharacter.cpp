/*
 * Builds a small skinned glTF model in memory and imports it as a posable character. Gltf()
 * appends vertex, skin, morph and animation data to one byte buffer, noting where each block
 * starts, then writes those offsets and the Base64 data into a JSON template. Create() passes the
 * same text to the model importer and to the clip loader, so the clips' targets match the imported
 * nodes. TopCorner() then gives tests one point in which bones and blend shape both show.
 */
#include "support/character/SkinnedCharacter.h"

#include <cstring>

#include "engine/core/Base64.h"
#include "engine/gfx/GltfImporter.h"
#include "engine/gfx/Mesh.h"

namespace Vantor {

namespace {

// Copies the value's bytes as they lie in memory, so T has to be a plain type without padding.
// glTF data is little-endian, which is the order a little-endian host writes here.
template <class T>
void Append(std::vector<uint8_t>& bytes, const T& value) {
    const auto* at = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), at, at + sizeof(T));
}

} // namespace

// Only the offsets and the total size are filled in; the block lengths, counts and bounds in the
// JSON are literals. Changing the number of rings, corners or keys means changing those too. The
// blocks take 192, 64, 256, 144, 128, 192, 8, 32, 8 and 24 bytes, 1048 in all, and each starts at
// a multiple of four, which keeps the floats aligned.
std::string SkinnedCharacter::Gltf() {
    // Four rings of four vertices, one unit apart; the top two follow the head.
    std::vector<uint8_t> buffer;
    const float half = 0.25f;
    // The corners go around the square, so neighbours in this list share a side. A vertex's index
    // is ring * 4 + corner.
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int ring = 0; ring < 4; ++ring) {
        for (const auto& c : corners) {
            Append(buffer, c[0]);
            Append(buffer, static_cast<float>(ring));
            Append(buffer, c[1]);
        }
    }
    size_t jointsAt = buffer.size();
    for (int ring = 0; ring < 4; ++ring) {
        for (int v = 0; v < 4; ++v) {
            // These number the skin's own joint list, not the nodes: 0 is "Hips" and 1 is "Head".
            // The strip between rings 1 and 2 is therefore the part that bends.
            const uint8_t joints[4] = {static_cast<uint8_t>(ring >= 2 ? 1 : 0), 0, 0, 0};
            buffer.insert(buffer.end(), joints, joints + 4);
        }
    }
    size_t weightsAt = buffer.size();
    for (int v = 0; v < 16; ++v) {
        // Each vertex follows its first joint fully; the other three slots are unused but must be
        // present in a four-part attribute.
        for (float w : {1.0f, 0.0f, 0.0f, 0.0f}) {
            Append(buffer, w);
        }
    }
    size_t indicesAt = buffer.size();
    for (int ring = 0; ring < 3; ++ring) {
        for (int side = 0; side < 4; ++side) {
            auto a = static_cast<uint16_t>(ring * 4 + side);
            // The remainder closes the ring: for ring 0 and side 3, a is 3 and b is 0, giving the
            // triangles 3, 0, 4 and 3, 4, 7. Three bands of four sides with six indices make the
            // 72 that the accessor states. The top and bottom stay open.
            auto b = static_cast<uint16_t>(ring * 4 + (side + 1) % 4);
            for (uint16_t index : {a, b, static_cast<uint16_t>(b + 4), a,
                                   static_cast<uint16_t>(b + 4), static_cast<uint16_t>(a + 4)}) {
                Append(buffer, index);
            }
        }
    }
    size_t matricesAt = buffer.size();
    for (int joint = 0; joint < 2; ++joint) {
        for (int i = 0; i < 16; ++i) {
            // Every fifth element is the diagonal of a 4 x 4 matrix. glTF stores matrices by
            // column, so element 13 is the Y translation.
            float value = (i % 5 == 0) ? 1.0f : 0.0f;
            if (joint == 1 && i == 13) {
                value = -2.0f; // The inverse of the head joint two units up.
            }
            Append(buffer, value);
        }
    }
    size_t morphAt = buffer.size();
    for (int v = 0; v < 16; ++v) {
        // Vertices 12 to 15 are the top ring. The values are offsets from the base position, so
        // the other vertices get zeros.
        Append(buffer, v >= 12 ? 1.0f : 0.0f); // glTF's +X, this space's -X.
        Append(buffer, 0.0f);
        Append(buffer, 0.0f);
    }
    // The animations: times, then the head's turns, the weights and the hips' positions.
    size_t timesAt = buffer.size();
    Append(buffer, 0.0f);
    Append(buffer, 1.0f);
    size_t turnsAt = buffer.size();
    const float s = 0.70710678f;
    // Two quaternions in x, y, z, w order: no turn, then (0, 0, s, s). As s is the sine and cosine
    // of 45 degrees, that is a turn of 90 degrees about Z in glTF's space, which becomes -90 once
    // X is mirrored on import.
    for (float v : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, s, s}) {
        Append(buffer, v);
    }
    size_t smileAt = buffer.size();
    // One weight per key, since the mesh has a single morph target. glTF counts from 0 to 1 where
    // the imported clip goes from 0 to 100.
    Append(buffer, 0.0f);
    Append(buffer, 1.0f);
    size_t riseAt = buffer.size();
    for (float v : {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) {
        Append(buffer, v);
    }
    // Accessors and buffer views are listed in the order the blocks were appended, and the numbers
    // used by the mesh, skin and samplers are positions in those lists. "Body" and "Hips" are
    // separate roots of the scene, with "Head" below "Hips"; Create() looks them up by these
    // paths.
    std::string json = R"({
      "asset": {"version": "2.0"},
      "scene": 0,
      "scenes": [{"nodes": [0, 1]}],
      "nodes": [
        {"name": "Body", "mesh": 0, "skin": 0},
        {"name": "Hips", "children": [2]},
        {"name": "Head", "translation": [0, 2, 0]}
      ],
      "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
      "materials": [{"name": "Clay", "doubleSided": true,
                     "pbrMetallicRoughness": {"baseColorFactor": [0.6, 0.1, 0.05, 1],
                                              "roughnessFactor": 0.8}}],
      "meshes": [{"name": "Body", "extras": {"targetNames": ["Smile"]},
                  "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2},
                                  "indices": 3, "material": 0,
                                  "targets": [{"POSITION": 5}]}]}],
      "animations": [
        {"name": "Nod", "samplers": [{"input": 6, "output": 7}],
         "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]},
        {"name": "Smile", "samplers": [{"input": 6, "output": 8}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "weights"}}]},
        {"name": "Rise", "samplers": [{"input": 6, "output": 9, "interpolation": "LINEAR"}],
         "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}
      ],
      "buffers": [{"byteLength": @BYTES@, "uri": "data:application/octet-stream;base64,@DATA@"}],
      "bufferViews": [
        {"buffer": 0, "byteOffset": 0, "byteLength": 192},
        {"buffer": 0, "byteOffset": @JOINTS@, "byteLength": 64},
        {"buffer": 0, "byteOffset": @WEIGHTS@, "byteLength": 256},
        {"buffer": 0, "byteOffset": @INDICES@, "byteLength": 144},
        {"buffer": 0, "byteOffset": @MATRICES@, "byteLength": 128},
        {"buffer": 0, "byteOffset": @MORPH@, "byteLength": 192},
        {"buffer": 0, "byteOffset": @TIMES@, "byteLength": 8},
        {"buffer": 0, "byteOffset": @TURNS@, "byteLength": 32},
        {"buffer": 0, "byteOffset": @SMILE@, "byteLength": 8},
        {"buffer": 0, "byteOffset": @RISE@, "byteLength": 24}
      ],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 16, "type": "VEC3",
         "min": [-0.25, 0, -0.25], "max": [0.25, 3, 0.25]},
        {"bufferView": 1, "componentType": 5121, "count": 16, "type": "VEC4"},
        {"bufferView": 2, "componentType": 5126, "count": 16, "type": "VEC4"},
        {"bufferView": 3, "componentType": 5123, "count": 72, "type": "SCALAR"},
        {"bufferView": 4, "componentType": 5126, "count": 2, "type": "MAT4"},
        {"bufferView": 5, "componentType": 5126, "count": 16, "type": "VEC3",
         "min": [0, 0, 0], "max": [1, 0, 0]},
        {"bufferView": 6, "componentType": 5126, "count": 2, "type": "SCALAR",
         "min": [0], "max": [1]},
        {"bufferView": 7, "componentType": 5126, "count": 2, "type": "VEC4"},
        {"bufferView": 8, "componentType": 5126, "count": 2, "type": "SCALAR"},
        {"bufferView": 9, "componentType": 5126, "count": 2, "type": "VEC3"}
      ]
    })";
    // Replaces the first occurrence of the key, which has to be present: otherwise find() gives
    // npos and replace() throws. Base64 text has no @, so the data put in early cannot hide a
    // later key.
    auto put = [&json](const std::string& key, const std::string& value) {
        json.replace(json.find(key), key.size(), value);
    };
    put("@BYTES@", std::to_string(buffer.size()));
    put("@DATA@", Base64::Encode(buffer));
    put("@JOINTS@", std::to_string(jointsAt));
    put("@WEIGHTS@", std::to_string(weightsAt));
    put("@INDICES@", std::to_string(indicesAt));
    put("@MATRICES@", std::to_string(matricesAt));
    put("@MORPH@", std::to_string(morphAt));
    put("@TIMES@", std::to_string(timesAt));
    put("@TURNS@", std::to_string(turnsAt));
    put("@SMILE@", std::to_string(smileAt));
    put("@RISE@", std::to_string(riseAt));
    return json;
}

SkinnedCharacter SkinnedCharacter::Create(const std::string& name) {
    std::string json = Gltf();
    // A view into `json`, which has to stay alive and unchanged until both loaders have run.
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(json.data()), json.size());
    SkinnedCharacter character;
    character.root = GltfImporter::LoadMemory(bytes, name);
    character.animator = character.root->AddComponent<Animator>();
    // These pointers do not own what they point at; they are of use while the imported hierarchy
    // under `root` exists.
    character.hips = character.root->transform()->Find("Hips");
    character.head = character.root->transform()->Find("Hips/Head");
    character.body = character.root->transform()
                         ->Find("Body")
                         ->gameObject()
                         ->GetComponent<SkinnedMeshRenderer>();
    character.clips = AnimationClip::LoadGltfMemory(bytes, name);
    return character;
}

// A linear search that gives the first match. The clip stays owned by `clips`.
AnimationClip* SkinnedCharacter::Clip(const std::string& clipName) const {
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip->name == clipName) {
            return clip.Get();
        }
    }
    return nullptr;
}

Vector3 SkinnedCharacter::TopCorner() const {
    auto baked = MakeRef<Mesh>();
    body->BakeMesh(baked.Get());
    // Vertex 12 is corner 0 of ring 3 (3 * 4 + 0), so this relies on the importer keeping the
    // vertex order. Its height is 3 at rest and 4 at the end of "Rise", because the head moves
    // with the hips.
    return body->transform()->TransformPoint(baked->vertices()[12]);
}

} // namespace Vantor
