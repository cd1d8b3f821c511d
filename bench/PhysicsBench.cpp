// What physics queries and fixed steps cost as a scene grows, in one run: a ray among 1,000
// colliders should cost about what it costs among 10, since nothing is brought up to date when
// nothing moved and the broadphase visits only what lies along the ray. A frame with ten resting
// trigger contacts is measured beside the same frame with a thousand more colliders that touch
// nothing: the contacts themselves are tested by GJK alone, without a depth search.

#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

/// A square grid of unit boxes one apart in x and y, at z = 10.
class BoxGrid {
public:
    explicit BoxGrid(int count) {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterPhysicsTypes();
        int side = 1;
        while (side * side < count) {
            ++side;
        }
        for (int i = 0; i < count; ++i) {
            auto object = GameObject::Create("box");
            object->transform()->SetPosition(Vector3(2.0f * (i % side), 2.0f * (i / side), 10));
            object->AddComponent<BoxCollider>();
        }
    }
    ~BoxGrid() { Engine::Shutdown(); }
};

void RaycastAmong(benchmark::State& state) {
    BoxGrid grid(static_cast<int>(state.range(0)));
    Ray ray(Vector3(0, 0, 0), Vector3(0, 0, 1));
    RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
    }
}
BENCHMARK(RaycastAmong)->Arg(10)->Arg(1000);

/// A fixed step with `range(0)` colliders, of which ten rest inside triggers.
void FixedStepWithRestingContacts(benchmark::State& state) {
    BoxGrid grid(static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) {
        auto object = GameObject::Create("probe");
        object->transform()->SetPosition(Vector3(2.0f * static_cast<float>(i), 0, 10));
        object->AddComponent<SphereCollider>()->SetIsTrigger(true);
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    for (auto _ : state) {
        clock.Advance(Time::fixedDeltaTime() * 1.001);
        Engine::Step();
    }
    Clock::Set(nullptr);
}
BENCHMARK(FixedStepWithRestingContacts)->Arg(10)->Arg(1000);

} // namespace
} // namespace Vantor
