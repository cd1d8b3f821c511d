// The camera-brain stage's costs: frames of a brain in the middle of a blend, between a camera
// that looks at a moving target group and a mixing camera, or between two overlapping timeline
// shots; and the allocations of those frames (the goal is none).

#include <benchmark/benchmark.h>

#include <vector>

#include "Allocations.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/timeline/VirtualCameraTrack.h"

namespace Vantor {
namespace {

// The values double as the benchmark's argument: the run labelled timeline:0 uses Priorities and
// timeline:1 uses Timeline.
enum class Driver { Priorities, Timeline };

/// A brain that blends for as long as the benchmark runs.
class CameraWorld {
public:
    // Builds the same brain, group and cameras for both drivers, starts a blend in the way the
    // driver asks for, and warms it up, so that a caller's first Step is already in the middle of
    // the blend.
    explicit CameraWorld(Driver driver) {
        RegisterTimelineTypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        Ref<GameObject> main = GameObject::Create("Main Camera");
        main->AddComponent<Camera>();
        m_Brain = main->AddComponent<CameraBrain>();
        // A blend of a billion seconds cannot finish within a run, so each measured frame still
        // has two cameras to mix.
        m_Brain->defaultBlend = CameraBlendDefinition(CameraBlendStyle::EaseInOut, 1e9f);

        // A camera that follows and faces a group of three moving members.
        auto* group = GameObject::Create("group")->AddComponent<CameraTargetGroup>();
        for (int i = 0; i < 3; ++i) {
            m_Members.push_back(GameObject::Create("member")->transform());
            group->AddMember(m_Members.back(), 1.0f + static_cast<float>(i), 0.5f);
        }
        auto* watcher = GameObject::Create("watcher")->AddComponent<VirtualCamera>();
        watcher->follow = group->transform();
        watcher->lookAt = group->transform();
        watcher->priority = 1;
        // A mixing camera over two children.
        auto* mixer = GameObject::Create("mixer")->AddComponent<MixingCamera>();
        // Above the watcher's 1, so the mixer is the camera that wins at first.
        mixer->priority = 2;
        for (int i = 0; i < 2; ++i) {
            auto* child = GameObject::Create("child")->AddComponent<VirtualCamera>();
            child->transform()->SetParent(mixer->transform());
            child->transform()->SetPosition({static_cast<float>(i) * 4.0f, 1.0f, -5.0f});
        }

        if (driver == Driver::Priorities) {
            // The brain needs frames with the mixer live before the priorities change; otherwise
            // there would be no earlier camera to blend from.
            Steps(2);
            watcher->priority = 3; // From the mixer to the watcher: a blend that never ends.
        } else {
            m_Timeline = MakeRef<TimelineAsset>();
            auto* track = static_cast<VirtualCameraTrack*>(
                m_Timeline->CreateTrack(&TypeOf<VirtualCameraTrack>(), nullptr, "shots"));
            auto first = MakeRef<VirtualCameraShot>();
            first->virtualCamera.exposedName = "first";
            auto second = MakeRef<VirtualCameraShot>();
            second->virtualCamera.exposedName = "second";
            // The first shot covers 0 to 1,000,000 s and eases out over its last 999,999 s, so
            // from second 1. The second starts at second 1 and eases in over the same stretch.
            // From second 1 on the two overlap and neither has full weight.
            track->CreateClip(first.Get(), 0.0, 1e6)->SetEaseOutDuration(1e6 - 1.0);
            track->CreateClip(second.Get(), 1.0, 1e6)->SetEaseInDuration(1e6 - 1.0);
            m_Shots = {first, second};
            Ref<GameObject> directorObject = GameObject::Create("director");
            auto* director = directorObject->AddComponent<PlayableDirector>();
            // Play is called by hand below, once the asset, the binding and both references are in
            // place.
            director->playOnAwake = false;
            director->SetPlayableAsset(m_Timeline.Get());
            director->SetGenericBinding(track, main.Get());
            // These names must equal the exposedName of each shot, since that is how a shot in the
            // asset finds a camera in the scene.
            director->SetReferenceValue("first", watcher);
            director->SetReferenceValue("second", mixer);
            director->Play();
        }
        // Two seconds of frames, which carries the timeline past second 1, where the overlap
        // starts, and leaves first-time work out of the measurements.
        Steps(120);
        m_Blending = m_Brain->IsBlending();
    }
    ~CameraWorld() {
        // The engine shuts down while the manual clock still exists; only then is the global
        // pointer to that member cleared.
        Engine::Shutdown();
        Clock::Set(nullptr);
    }

    void Step() {
        ++m_Frame;
        // Runs from 0 to 5.99 over 600 frames and then jumps back to 0. At frame 300 it is 3,
        // which puts member 2 at (6, 1, 7), while member 0 moves only in depth. The positions are
        // set before Engine::Step, so the frame sees the group already moved.
        float wave = static_cast<float>(m_Frame % 600) * 0.01f;
        for (size_t i = 0; i < m_Members.size(); ++i) {
            m_Members[i]->SetPosition({wave * static_cast<float>(i), 1.0f, 10.0f - wave});
        }
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    // The count includes the moving of the members, as Steps does both.
    size_t AllocationsIn(int frames) {
        Bench::AllocationCounter counter;
        Steps(frames);
        return counter.Count();
    }
    // True only if the brain was blending after the warm-up and still is. A "blending" of 0 in the
    // results means the figures do not describe a blend.
    bool Blending() const { return m_Blending && m_Brain->IsBlending(); }

private:
    ManualClock m_Clock;
    CameraBrain* m_Brain = nullptr;
    std::vector<Transform*> m_Members;
    Ref<TimelineAsset> m_Timeline;
    std::vector<Ref<VirtualCameraShot>> m_Shots;
    int m_Frame = 0;
    bool m_Blending = false;
};

void BM_BlendingBrainFrame(benchmark::State& state) {
    CameraWorld world(static_cast<Driver>(state.range(0)));
    for (auto _ : state) {
        world.Step();
    }
    // The 600 frames are a whole cycle of the members' movement, its jump back included.
    state.counters["allocations_per_frame"] = static_cast<double>(world.AllocationsIn(600)) / 600.0;
    state.counters["goal"] = 0;
    state.counters["blending"] = world.Blending() ? 1 : 0;
}
BENCHMARK(BM_BlendingBrainFrame)
    ->ArgNames({"timeline"})
    ->Arg(static_cast<int>(Driver::Priorities))
    ->Arg(static_cast<int>(Driver::Timeline));

} // namespace
} // namespace Vantor
