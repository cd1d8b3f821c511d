#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/skeleton2d/Skeleton2DData.h"

namespace Vantor {

/// A small 2D skeleton for tests and benchmarks, in the engine's skeleton format:
///
/// - bones "root" at the origin and its child "arm" one unit up;
/// - slot "body" on "root": a red region attachment two units square about the origin;
/// - slot "arm": a white mesh strip from x 1.2 to 1.8 whose bottom (y -1) follows "root" and
///   whose top (y 1 in the setup pose) follows "arm";
/// - animations "idle" (one second, nothing moves), "raise" ("arm" rises 0.8 over one second)
///   and "turn" ("root" turns 90 degrees over one second); mixes default to 0.
///
/// It draws with the built-in "Rig2D/Skeleton"; controllers fade it with the built-in
/// "Shader Graphs/Sprite-PosY-LerpAlpha".
struct Skeleton2DFixture {
    static constexpr const char* kAtlas = R"({
  "pages": [{"texture": "rig/atlas.png", "material": "rig/skeleton.mat.json",
             "regions": {"body": {"x": 0, "y": 0, "width": 32, "height": 32},
                         "arm": {"x": 32, "y": 0, "width": 32, "height": 32}}}]
})";

    static constexpr const char* kSkeleton = R"({
  "atlas": "rig/hero.atlas2d.json",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 1}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body",
     "attachments": {"body": {"width": 2, "height": 2}}},
    {"name": "arm", "bone": "root", "attachment": "arm",
     "attachments": {"arm": {"type": "mesh", "triangles": [0, 1, 2, 0, 2, 3], "vertices": [
       {"uv": [0, 0], "weights": [{"bone": "root", "x": 1.2, "y": -1}]},
       {"uv": [0, 1], "weights": [{"bone": "arm", "x": 1.2, "y": 0}]},
       {"uv": [1, 1], "weights": [{"bone": "arm", "x": 1.8, "y": 0}]},
       {"uv": [1, 0], "weights": [{"bone": "root", "x": 1.8, "y": -1}]}]}}}
  ],
  "animations": {
    "idle": {"bones": {"arm": {"translate": [{"time": 0}, {"time": 1}]}}},
    "raise": {"bones": {"arm": {"translate": [{"time": 0}, {"time": 1, "y": 0.8}]}}},
    "turn": {"bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}
  },
  "mixes": {"default": 0}
})";

    Ref<Shader> skeletonShader;
    Ref<Shader> heightAlphaShader;
    Ref<Texture2D> texture;
    Ref<Material> material;
    Ref<Skeleton2DAtlas> atlas;
    Ref<Skeleton2DData> data;

    /// Finds the shaders, makes the atlas picture and reads both documents.
    static Skeleton2DFixture Make() {
        Skeleton2DFixture f;
        f.skeletonShader = Shader::Find("Rig2D/Skeleton");
        f.heightAlphaShader = Shader::Find("Shader Graphs/Sprite-PosY-LerpAlpha");
        f.texture = MakeRef<Texture2D>(64, 32, TextureFormat::RGBA32, false);
        f.texture->name = "atlas";
        std::vector<Color> pixels(64 * 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                pixels[static_cast<size_t>(y * 64 + x)] = x < 32 ? Color::red : Color::white;
            }
        }
        f.texture->SetPixels(pixels);
        f.texture->Apply();
        f.material = MakeRef<Material>(f.skeletonShader.Get());
        f.material->name = "skeleton";
        f.atlas =
            Skeleton2DAtlas::FromJson(kAtlas, "hero.atlas2d.json", [&](std::string_view path) {
                return path == "rig/atlas.png" ? Ref<Object>(f.texture.Get())
                                               : Ref<Object>(f.material.Get());
            });
        f.data = Skeleton2DData::FromJson(kSkeleton, "hero.skel2d.json", [&](std::string_view) {
            return Ref<Object>(f.atlas.Get());
        });
        return f;
    }
};

} // namespace Vantor
