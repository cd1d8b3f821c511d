// A face posed by emotion rules: with 1,000 rules for other shapes, `Adjust` costs about what
// it costs with none, since each shape's rules are found once; once warm it allocates nothing.

#include <benchmark/benchmark.h>

#include <chrono>

#include "Allocations.h"
#include "character/CharacterTypes.h"
#include "character/EmotionAdjustData.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {
namespace {

/// A face of eight long-named shapes driven by four slots, with rules among them.
struct Face {
    // Builds one whole face: eight blend shapes, a value for each, a rule for each, then
    // `otherRules` more rules. Only that last number differs between two faces, so a difference in
    // their `Adjust` times comes from the extra rules.
    explicit Face(int otherRules) {
        root = GameObject::Create("face");
        auto* renderer = root->AddComponent<SkinnedMeshRenderer>();
        auto mesh = MakeRef<Mesh>();
        std::vector<Vector3> vertices(64, Vector3::zero);
        mesh->SetVertices(vertices);
        for (int s = 0; s < 8; ++s) {
            mesh->AddBlendShapeFrame(ShapeName(s), 100.0f, std::vector<Vector3>(64, Vector3::one),
                                     {}, {});
        }
        renderer->SetSharedMesh(mesh.Get());
        data = MakeRef<EmotionAdjustData>();
        // Eight values share the four slots: shapes 1 and 5 both have index 1 and differ only in
        // their offsets, 1 and 5.
        for (int s = 0; s < 8; ++s) {
            EmotionAdjustValue value;
            value.name = ShapeName(s);
            value.index = s % 4;
            value.scale = 1;
            value.offset = s;
            data->AddEmotionAdjustValue(value);
        }
        // The conditions form a ring: the rule for shape 2 looks at shape 3, and the rule for
        // shape 7 wraps round to shape 0. Smooth and immediate rules alternate, so both kinds are
        // exercised.
        for (int s = 0; s < 8; ++s) {
            EmotionAdjustRules rule;
            rule.dstBoneId = ShapeName(s);
            rule.isSmooth = s % 2 == 0;
            rule.dstValue = 30.0f;
            rule.conditions.push_back(
                {ShapeName((s + 1) % 8), false, EmotionAdjustRuleMethod::GreatEqual, 40.0f});
            data->emotionRules.push_back(rule);
        }
        // No shape of the mesh has these destination names, but the conditions do name real
        // shapes: rule 9 tests shape 1.
        for (int r = 0; r < otherRules; ++r) {
            EmotionAdjustRules rule;
            rule.dstBoneId = "some_other_face_shape_" + std::to_string(r);
            rule.conditions.push_back(
                {ShapeName(r % 8), false, EmotionAdjustRuleMethod::Less, 50.0f});
            data->emotionRules.push_back(rule);
        }
    }
    // At 25 characters the names outgrow the inline buffer of the common `std::string`
    // implementations, so a copied name would show up in the allocation count.
    static std::string ShapeName(int s) { return "expression_shape_number_" + std::to_string(s); }
    // Frame 130 gives wave 30 and so slots of 30, 70, 15 and 20. The moving slots sweep their
    // values across the rules' thresholds, and writing into the same vector each time adds no
    // allocation of the bench's own.
    void Adjust(int frame) {
        float wave = static_cast<float>(frame % 100);
        slots[0] = wave;
        slots[1] = 100.0f - wave;
        slots[2] = wave * 0.5f;
        slots[3] = 20.0f;
        data->Adjust(root.Get(), slots);
    }

    Ref<GameObject> root;
    Ref<EmotionAdjustData> data;
    std::vector<float> slots = std::vector<float>(4, 0.0f);
};

void BM_EmotionAdjustAmongOtherRules(benchmark::State& state) {
    RegisterCharacterTypes();
    Face bare(0);
    Face crowded(1000);
    std::chrono::steady_clock::duration bareTime{};
    std::chrono::steady_clock::duration crowdedTime{};
    int frame = 0;
    // 200 calls cover the 100-frame wave exactly twice, so each timed run does the same mix of
    // work.
    auto run = [&](Face& face, std::chrono::steady_clock::duration& total) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            face.Adjust(frame + i);
        }
        total += std::chrono::steady_clock::now() - start;
    };
    for (int i = 0; i < 10; ++i) { // Warm: rules found, names mapped.
        bare.Adjust(i);
        crowded.Adjust(i);
    }
    // Both faces run in every iteration over the same frame numbers, so drift in the machine's
    // speed falls on both totals alike. `frame` moves on only after the second run.
    for (auto _ : state) {
        run(bare, bareTime);
        run(crowded, crowdedTime);
        frame += 200;
    }
    size_t allocations = 0;
    {
        // Counted apart from the timed loop, and read while the counter is still alive.
        Bench::AllocationCounter counter;
        for (int i = 0; i < 200; ++i) {
            crowded.Adjust(i);
        }
        allocations = counter.Count();
    }
    double bareSeconds = std::chrono::duration<double>(bareTime).count();
    double crowdedSeconds = std::chrono::duration<double>(crowdedTime).count();
    state.counters["crowded_over_bare"] = bareSeconds > 0.0 ? crowdedSeconds / bareSeconds : 0.0;
    state.counters["goal_at_most"] = 1.1;
    state.counters["allocations_per_adjust"] = static_cast<double>(allocations) / 200.0;
    // Both faces live until the function returns, which is after the shutdown, so their objects
    // are let go here first.
    bare.root = nullptr;
    crowded.root = nullptr;
    Engine::Shutdown();
}
// The library may call the function several times to reach the minimum time, so setup and shutdown
// must be repeatable. One reported iteration is 400 adjustments, 200 for each face.
BENCHMARK(BM_EmotionAdjustAmongOtherRules)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
} // namespace Vantor
