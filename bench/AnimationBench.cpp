// Animation's costs: the allocations of whole frames while animators cross-fade between states
// and call events, and while a director plays an animation track on an animator (the goal of
// both is none), counted through Allocations.h.

#include <benchmark/benchmark.h>

#include "Allocations.h"

#include <cstdlib>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTypes.h"

namespace Vantor {
namespace {

/// What a clip's events call.
class StepCounter : public Behaviour {
public:
    // The name registered here is the one ArmClip's event carries; the two must stay equal for the
    // event to reach Step.
    static void Describe(TypeBuilder<StepCounter>& type) {
        type.Base<Behaviour>().Method("Step", &StepCounter::Step, Script);
    }
    int steps = 0;
    void Step(int) { ++steps; }
};

/// A clip that turns, moves and scales the three bones of a little arm, with an event.
Ref<AnimationClip> ArmClip(float reach) {
    auto clip = MakeRef<AnimationClip>();
    clip->wrapMode = WrapMode::Loop;
    // Paths run from the object that holds the Animator, so they must match the nesting that Arm
    // builds.
    for (const char* bone : {"Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand"}) {
        // Each curve spans one second. With a reach of 0.5 the bone turns from 0 to 45 degrees,
        // with 1 to 90, so the two clips give different poses to blend.
        clip->SetCurve(bone, "Transform", "localEulerAngles.z",
                       AnimationCurve::EaseInOut(0, 0, 1, 90 * reach));
        clip->SetCurve(bone, "Transform", "localPosition.y",
                       AnimationCurve::Linear(0, 1, 1, reach));
        clip->SetCurve(bone, "Transform", "localScale.x", AnimationCurve::Linear(0, 1, 1, 2));
    }
    // Half a second in lies inside the one-second loop, so the event comes round again with each
    // pass of the clip.
    clip->AddEvent({0.5f, "Step", "", 0.0f, 1, {}});
    return clip;
}

// Builds a root with a chain of three bones under it. Each bone becomes the parent of the next,
// which yields the path Shoulder/Elbow/Hand that the curves name.
Ref<GameObject> Arm(const std::string& name) {
    Ref<GameObject> root = GameObject::Create(name);
    Transform* parent = root->transform();
    for (const char* bone : {"Shoulder", "Elbow", "Hand"}) {
        Ref<GameObject> child = GameObject::Create(bone);
        child->transform()->SetParent(parent, false);
        parent = child->transform();
    }
    root->AddComponent<StepCounter>();
    return root;
}

// Owns the clock, assets and objects of one benchmark run. Call AddAnimators or AddDirector first,
// then Step for each frame; AllocationsIn aborts in a world with no arm, since no event is ever
// heard there.
class AnimationWorld {
public:
    AnimationWorld() {
        RegisterTimelineTypes();
        // StepCounter is this benchmark's own type, so it is registered by hand, before Finish
        // closes the registration.
        Registry::Instance().Register<StepCounter>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        m_Reach = ArmClip(1.0f);
        m_Wave = ArmClip(0.5f);
    }
    ~AnimationWorld() {
        for (const Ref<GameObject>& object : m_Objects) {
            Object::DestroyImmediate(object.Get());
        }
        // One more frame runs after the objects are destroyed, while the manual clock is still
        // installed. The clock is a member of this object, so the global pointer to it is cleared
        // before it goes away.
        Engine::Step();
        Clock::Set(nullptr);
    }

    /// Animators that cross-fade between two states every half second.
    void AddAnimators(int count) {
        m_Controller = MakeRef<AnimatorController>();
        AnimatorControllerLayer& layer = m_Controller->layers.emplace_back();
        // Step cross-fades to these states by name, so a renamed state must be renamed there too.
        layer.states.push_back({"Reach", m_Reach, 1.0f, ""});
        layer.states.push_back({"Wave", m_Wave, 1.5f, ""});
        for (int i = 0; i < count; ++i) {
            m_Objects.push_back(Arm("Arm"));
            auto* animator = m_Objects.back()->AddComponent<Animator>();
            animator->SetRuntimeAnimatorController(m_Controller.Get());
            m_Animators.push_back(animator);
        }
    }

    /// A director that loops over an animation track of ten back-to-back clips.
    void AddDirector() {
        m_Timeline = MakeRef<TimelineAsset>();
        TrackAsset* track = m_Timeline->CreateTrack(&TypeOf<AnimationTrack>(), nullptr, "arm");
        // Clip i starts at second i and lasts one second, with Reach on even and Wave on odd
        // seconds. The whole timeline is ten seconds, or 600 frames of Step, before it loops.
        for (int i = 0; i < 10; ++i) {
            auto asset = MakeRef<AnimationPlayableAsset>();
            asset->clip = i % 2 ? m_Wave : m_Reach;
            track->CreateClip(asset.Get(), i, 1.0);
        }
        m_Objects.push_back(Arm("Actor"));
        auto* animator = m_Objects.back()->AddComponent<Animator>();
        m_Objects.push_back(GameObject::Create("Director"));
        m_Director = m_Objects.back()->AddComponent<PlayableDirector>();
        m_Director->extrapolationMode = DirectorWrapMode::Loop;
        m_Director->SetPlayableAsset(m_Timeline.Get());
        // The track finds the animator it drives through this binding, which is made before Play.
        m_Director->SetGenericBinding(track, animator);
        m_Director->Play();
    }

    void Step() {
        m_Clock.Advance(1.0 / 60.0);
        // Thirty frames of 1/60 second make the half second. Frame 30 fades to Wave, frame 60 back
        // to Reach, frame 90 to Wave again. In a director world the list of animators is empty and
        // this does nothing.
        if (++m_Frame % 30 == 0) {
            for (Animator* animator : m_Animators) {
                animator->CrossFade(m_Frame % 60 == 0 ? "Reach" : "Wave", 0.25f);
            }
        }
        Engine::Step();
    }

    size_t AllocationsIn(int frames) {
        for (int i = 0; i < 120; ++i) {
            Step(); // Past binding, the first cross-fades and the first events.
        }
        Bench::AllocationCounter counter;
        for (int i = 0; i < frames; ++i) {
            Step();
        }
        // The count is taken before the check below, so that nothing the component lookups do can
        // enter it.
        size_t counted = counter.Count();
        int steps = 0;
        for (const Ref<GameObject>& object : m_Objects) {
            // The director's object carries no StepCounter, hence the null test.
            if (auto* counter = object->GetComponent<StepCounter>()) {
                steps += counter->steps;
            }
        }
        // The sum covers every frame since the world was built, warm-up included, not just the
        // counted ones.
        if (steps == 0) {
            std::abort(); // Measuring animation that calls nothing would measure too little.
        }
        return counted;
    }

private:
    ManualClock m_Clock;
    Ref<AnimationClip> m_Reach;
    Ref<AnimationClip> m_Wave;
    Ref<AnimatorController> m_Controller;
    Ref<TimelineAsset> m_Timeline;
    PlayableDirector* m_Director = nullptr;
    std::vector<Ref<GameObject>> m_Objects;
    // Plain pointers to components of the objects in m_Objects, which keeps those objects
    // referenced.
    std::vector<Animator*> m_Animators;
    int m_Frame = 0;
};

void BM_AnimatorsFrame(benchmark::State& state) {
    AnimationWorld world;
    world.AddAnimators(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.Step();
    }
    // Counted after the timed loop, so the counting does not weigh on the measured time. The 600
    // frames hold 20 cross-fades, and a single stray allocation would still show, as about 0.0017.
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
    state.counters["goal"] = 0.0;
}
BENCHMARK(BM_AnimatorsFrame)->ArgName("animators")->Arg(100);

void BM_DirectorAnimationTrackFrame(benchmark::State& state) {
    AnimationWorld world;
    world.AddDirector();
    for (auto _ : state) {
        world.Step();
    }
    // These 600 frames are one full pass of the ten-second timeline, so they take in each change
    // of clip and the wrap back to the start.
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
    state.counters["goal"] = 0.0;
}
BENCHMARK(BM_DirectorAnimationTrackFrame);

} // namespace
} // namespace Vantor
