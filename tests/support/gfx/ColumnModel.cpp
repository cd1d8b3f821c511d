/*
 * Builds a small skinned and morphed glTF model in memory, so that tests of model loading need no
 * asset on disk. ColumnModel appends six blocks to one byte buffer in a fixed order: positions,
 * joint indices, weights, triangle indices, inverse bind matrices and morph offsets. It notes
 * where each block starts, then writes those offsets and the Base64 of the buffer into a JSON
 * template. The byte lengths and counts in the template are literals, so a change to a loop needs
 * the matching change there.
 */
#include "support/gfx/ColumnModel.h"

#include <cstdint>
#include <vector>

#include "engine/core/Base64.h"

namespace Vantor {

namespace {

template <class T>
void Append(std::vector<uint8_t>& bytes, const T& value) {
    // Copies the value's bytes as they lie in memory, so T must be a plain type without padding.
    // glTF buffers are little-endian, so the host has to be as well.
    const auto* at = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), at, at + sizeof(T));
}

} // namespace

/// A square column two units tall in three rings of four vertices, skinned to two joints (the
/// top ring to the second, one unit up), with one blend shape that pushes the top ring along
/// glTF's +X.
std::string ColumnModel() {
    std::vector<uint8_t> buffer;
    const float half = 0.25f;
    // The x and z of each corner, listed around the square, so that neighbours in the list share a
    // side. The index loop relies on this order.
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int ring = 0; ring < 3; ++ring) {
        for (const auto& c : corners) {
            Append(buffer, c[0]);
            Append(buffer, static_cast<float>(ring));
            Append(buffer, c[1]);
        }
    }
    size_t jointsAt = buffer.size();
    for (int ring = 0; ring < 3; ++ring) {
        for (int v = 0; v < 4; ++v) {
            // The values index the skin's "joints" list, not the nodes: 1 picks the second entry,
            // which is node 2, "Top".
            const uint8_t joints[4] = {static_cast<uint8_t>(ring == 2 ? 1 : 0), 0, 0, 0};
            buffer.insert(buffer.end(), joints, joints + 4);
        }
    }
    size_t weightsAt = buffer.size();
    for (int v = 0; v < 12; ++v) {
        // One joint carries the whole weight, so the weights of each vertex add up to 1 and a ring
        // follows its joint rigidly.
        const float weights[4] = {1.0f, 0.0f, 0.0f, 0.0f};
        for (float w : weights) {
            Append(buffer, w);
        }
    }
    size_t indicesAt = buffer.size();
    for (int ring = 0; ring < 2; ++ring) {
        for (int side = 0; side < 4; ++side) {
            uint16_t a = static_cast<uint16_t>(ring * 4 + side);
            // The modulo closes the ring: for ring 0, side 3, a is 3 and b is 0, which gives the
            // triangles 3, 0, 4 and 3, 4, 7.
            uint16_t b = static_cast<uint16_t>(ring * 4 + (side + 1) % 4);
            const uint16_t quad[6] = {a,
                                      b,
                                      static_cast<uint16_t>(b + 4),
                                      a,
                                      static_cast<uint16_t>(b + 4),
                                      static_cast<uint16_t>(a + 4)};
            for (uint16_t index : quad) {
                Append(buffer, index);
            }
        }
    }
    size_t matricesAt = buffer.size();
    for (int joint = 0; joint < 2; ++joint) {
        for (int i = 0; i < 16; ++i) {
            // Every fifth element is the diagonal of a 4x4 matrix. glTF stores matrices by column,
            // so element 13 is row 1 of the last column.
            float value = (i % 5 == 0) ? 1.0f : 0.0f;
            if (joint == 1 && i == 13) {
                value = -1.0f; // Translation y: the inverse of the joint one unit up.
            }
            Append(buffer, value);
        }
    }
    size_t morphAt = buffer.size();
    for (int v = 0; v < 12; ++v) {
        // Morph targets hold offsets from the base position, not positions. Vertices 8 to 11 are
        // the top ring.
        Append(buffer, v >= 8 ? 0.5f : 0.0f);
        Append(buffer, 0.0f);
        Append(buffer, 0.0f);
    }
    std::string json = R"({
      "asset": {"version": "2.0"},
      "scene": 0,
      "scenes": [{"nodes": [0, 1]}],
      "nodes": [
        {"name": "Column", "mesh": 0, "skin": 0},
        {"name": "Base", "children": [2]},
        {"name": "Top", "translation": [0, 1, 0]}
      ],
      "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
      "materials": [{"name": "Clay", "doubleSided": true,
                     "pbrMetallicRoughness": {"baseColorFactor": [0.6, 0.1, 0.05, 1],
                                              "roughnessFactor": 0.8}}],
      "meshes": [{"name": "Column", "extras": {"targetNames": ["Lean"]},
                  "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2},
                                  "indices": 3, "material": 0,
                                  "targets": [{"POSITION": 5}]}]}],
      "buffers": [{"byteLength": @BYTES@, "uri": "data:application/octet-stream;base64,@DATA@"}],
      "bufferViews": [
        {"buffer": 0, "byteOffset": 0, "byteLength": 144},
        {"buffer": 0, "byteOffset": @JOINTS@, "byteLength": 48},
        {"buffer": 0, "byteOffset": @WEIGHTS@, "byteLength": 192},
        {"buffer": 0, "byteOffset": @INDICES@, "byteLength": 96},
        {"buffer": 0, "byteOffset": @MATRICES@, "byteLength": 128},
        {"buffer": 0, "byteOffset": @MORPH@, "byteLength": 144}
      ],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 12, "type": "VEC3",
         "min": [-0.25, 0, -0.25], "max": [0.25, 2, 0.25]},
        {"bufferView": 1, "componentType": 5121, "count": 12, "type": "VEC4"},
        {"bufferView": 2, "componentType": 5126, "count": 12, "type": "VEC4"},
        {"bufferView": 3, "componentType": 5123, "count": 48, "type": "SCALAR"},
        {"bufferView": 4, "componentType": 5126, "count": 2, "type": "MAT4"},
        {"bufferView": 5, "componentType": 5126, "count": 12, "type": "VEC3",
         "min": [0, 0, 0], "max": [0.5, 0, 0]}
      ]
    })";
    // Replaces the first occurrence only, which is enough because each placeholder stands once in
    // the template. A key that is not found makes replace throw std::out_of_range. Base64 text has
    // no "@", so the inserted data cannot be taken for a later key.
    auto put = [&json](const std::string& key, const std::string& value) {
        json.replace(json.find(key), key.size(), value);
    };
    put("@BYTES@", std::to_string(buffer.size()));
    put("@DATA@", Base64::Encode(buffer));
    // With the present loops the offsets come out as 144, 192, 384, 480 and 608, in a buffer of
    // 752 bytes.
    put("@JOINTS@", std::to_string(jointsAt));
    put("@WEIGHTS@", std::to_string(weightsAt));
    put("@INDICES@", std::to_string(indicesAt));
    put("@MATRICES@", std::to_string(matricesAt));
    put("@MORPH@", std::to_string(morphAt));
    return json;
}

// The span borrows the string's memory: the string must outlive it and stay unchanged, so a
// temporary must not be passed if the span is kept.
std::span<const uint8_t> TextBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace Vantor
