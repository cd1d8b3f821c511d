// Effects and interface clips: frames of playing tween groups, of reset roots over material,
// sprite, Bezier, weapon-trail and particle tracks, of looping curve clips with timed callbacks
// and of interface curve sequences, and the allocations of those frames (the goal is none),
// counted by the replaced operator new of Allocations.cpp.

#include <benchmark/benchmark.h>

#include <vector>

#include "Allocations.h"
#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/CustomAnimController.h"
#include "anim/custom/UITransCurveSequence.h"
#include "anim/tween/BezierTracks.h"
#include "anim/tween/MaterialTracks.h"
#include "anim/tween/TransformTracks.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenReset.h"
#include "anim/tween/WeaponTrail.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Shader.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"

namespace Vantor {
namespace {

using namespace CustomAnim;

enum class Kind { TweenGroups, Clips, ResetRoots, Sequences };

/// The engine on a manual clock with `count` effects or clips that play for ever.
class EffectWorld {
public:
    EffectWorld(Kind kind, int count) {
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        TweenManager::Instance();
        Application::SetIsPlaying(true);
        m_Clip = MakeClip();
        m_Material = MakeRef<Material>();
        m_Material->SetColor(Shader::PropertyToID("_Color"), Color(1, 1, 1, 1));
        for (int i = 0; i < count; ++i) {
            if (kind == Kind::TweenGroups) {
                MakeEffect(i);
            } else if (kind == Kind::Clips) {
                MakeController(i);
            } else if (kind == Kind::ResetRoots) {
                MakeResetEffect(i);
            } else {
                MakeSequence(i);
            }
        }
        Steps(1); // The players take their poses on their first frame.
        for (UIGameObjectTransController* sequence : m_Sequences) {
            sequence->Play();
        }
        Steps(10);
    }
    ~EffectWorld() {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }

    void Step() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    size_t AllocationsIn(int frames) {
        Bench::AllocationCounter counter;
        Steps(frames);
        return counter.Count();
    }
    int callbacks = 0;

private:
    /// A group of three looping tracks on the effect and its children; its timer ends and
    /// leaves the effect standing while the tracks go on.
    void MakeEffect(int index) {
        Ref<GameObject> effect = GameObject::Create("effect");
        effect->SetActive(false);
        for (int part = 0; part < 3; ++part) {
            Ref<GameObject> child = GameObject::Create("part");
            child->transform()->SetParent(effect->transform(), false);
            auto* track = child->AddComponent<TweenTransformEX>();
            track->playMode = TweenBase::PlayMode::PingPong;
            track->duration = 0.5f + 0.1f * static_cast<float>((index + part) % 7);
            track->enablePosition = track->enablePositionX = track->enablePositionY = true;
            track->enableScale = track->enableScaleZ = true;
            track->endPosition = Vector3(1, 2, 0);
            track->endScale = Vector3(1, 1, 2);
        }
        auto* group = effect->AddComponent<TweenGroup>();
        group->endAction = EndAction::NONE;
        effect->SetActive(true);
    }
    /// A reset root over a material track, a sprite sheet, a particle system, and a blade that
    /// a Bezier track swings and whose weapon trail follows it, all looping.
    void MakeResetEffect(int index) {
        Ref<GameObject> effect = GameObject::Create("slash");
        effect->SetActive(false);
        auto* renderer = effect->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(m_Material.Get());
        const float length = 0.5f + 0.1f * static_cast<float>(index % 7);
        auto loop = [length](TweenBase& track) {
            track.playMode = TweenBase::PlayMode::PingPong;
            track.duration = length;
        };
        auto* material = effect->AddComponent<TweenMaterial>();
        material->ChangeProperty("_Color", TweenMaterial::PropertyTypes::Color, Vector4(1, 0, 0, 1),
                                 Vector4(0, 0, 1, 1));
        loop(*material);
        auto* sprite = effect->AddComponent<TweenSprite>();
        sprite->cols = 4;
        sprite->rows = 2;
        sprite->totalFrames = 8;
        loop(*sprite);
        Ref<GameObject> blade = GameObject::Create("blade");
        blade->transform()->SetParent(effect->transform(), false);
        blade->AddComponent<MeshFilter>();
        auto* trail = blade->AddComponent<TweenWeaponTrailController>();
        trail->weaponTrail()->desiredTime = 0.3f;
        loop(*trail);
        auto* path = effect->AddComponent<TweenBezier>();
        path->targetObj = blade->transform();
        loop(*path);
        Ref<GameObject> sparks = GameObject::Create("sparks");
        sparks->transform()->SetParent(effect->transform(), false);
        auto* particles = sparks->AddComponent<ParticleSystem>();
        particles->main()->SetMaxParticles(50);
        auto* root = effect->AddComponent<TweenReset>();
        root->effects = {Handle<TweenBase>(material), Handle<TweenBase>(sprite),
                         Handle<TweenBase>(trail), Handle<TweenBase>(path)};
        root->particleSystems = {Handle<ParticleSystem>(particles)};
        effect->SetActive(true);
    }
    /// A sequence of three curve players on its clock and a looping one on its own, with a
    /// callback far ahead that keeps the sequence going.
    void MakeSequence(int index) {
        if (!m_Slide) {
            m_Slide = MakeRef<UITransCurveAsset>();
            m_Slide->curvePositionX = AnimationCurve::EaseInOut(0, 0, 1, 40);
            m_Slide->curveAlpha = AnimationCurve::Linear(0, 0, 1, 1);
            m_Slide->SetMaxTime();
        }
        Ref<GameObject> panel = GameObject::Create("panel");
        panel->AddComponent<RectTransform>();
        auto* sequence = panel->AddComponent<UIGameObjectTransController>();
        for (int part = 0; part < 4; ++part) {
            Ref<GameObject> card = GameObject::Create("card");
            card->AddComponent<RectTransform>();
            card->AddComponent<CanvasGroup>();
            card->transform()->SetParent(panel->transform(), false);
            auto* player = card->AddComponent<UIGameObjectTrans>();
            player->SetCurveAsset(m_Slide.Get());
            player->totalTime = 0.5f + 0.1f * static_cast<float>((index + part) % 5);
            player->endAction =
                part == 3 ? UIGameObjectTrans::ENDACTION::LOOP : UIGameObjectTrans::ENDACTION::HOLD;
            sequence->AddGameObjectTrans(player, 0.2f * static_cast<float>(part));
        }
        sequence->AddAction(1.0e6f, [this] { ++callbacks; });
        m_Sequences.push_back(sequence);
    }
    static Ref<AnimAsset> MakeClip() {
        auto asset = MakeRef<AnimAsset>();
        const AnimType types[] = {AnimType::PositionX, AnimType::ScaleY, AnimType::RotateZ};
        for (int i = 0; i < 3; ++i) {
            auto entry = MakeRef<AnimCurve>();
            entry->type = types[i];
            entry->defaultActTime = 0.5f + 0.25f * static_cast<float>(i);
            entry->defaultDelayTime = 0.1f * static_cast<float>(i);
            entry->curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
            entry->SetMaxTime();
            asset->curves.push_back(entry);
        }
        return asset;
    }
    /// A looping clip of three entries and two timed callbacks.
    void MakeController(int index) {
        Ref<GameObject> panel = GameObject::Create("panel");
        panel->SetActive(false);
        auto* controller = panel->AddComponent<CustomAnimController>();
        controller->endAction = AnimEndAction::Loop;
        controller->SetAssetMode_SingleAsset(m_Clip.Get());
        controller->SetTarget_SingleAsset("", panel.Get());
        controller->AddAction(0.3f, [this] { ++callbacks; });
        controller->AddAction(
            0.6f, [this] { ++callbacks; }, true);
        controller->playOnAwake = true;
        controller->SetSpeed(1.0f + 0.05f * static_cast<float>(index % 9));
        panel->SetActive(true);
    }

    ManualClock m_Clock;
    Ref<AnimAsset> m_Clip;
    Ref<Material> m_Material;
    Ref<UITransCurveAsset> m_Slide;
    std::vector<UIGameObjectTransController*> m_Sequences;
};

void BM_EffectFrame(benchmark::State& state) {
    EffectWorld world(static_cast<Kind>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        world.Step();
    }
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
    state.counters["goal"] = 0;
    // Clips that really loop call back on every repetition; groups raise none.
    state.counters["callbacks"] = world.callbacks;
}
BENCHMARK(BM_EffectFrame)
    ->ArgNames({"kind", "count"})
    ->Args({static_cast<int>(Kind::TweenGroups), 300})
    ->Args({static_cast<int>(Kind::Clips), 300})
    ->Args({static_cast<int>(Kind::ResetRoots), 300})
    ->Args({static_cast<int>(Kind::Sequences), 300});

} // namespace
} // namespace Vantor
