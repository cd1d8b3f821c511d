// Instantiating and destroying a template of 20 scene objects, against building the same
// hierarchy by hand: the copy should cost about what the hand-built objects do, near 18 us.
#include <benchmark/benchmark.h>

#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

/// A typical small component: a number, and a reference to another object of the template.
class Blinker final : public Behaviour {
public:
    static void Describe(TypeBuilder<Blinker>& type) {
        type.Base<Behaviour>()
            .Field("period", &Blinker::period, Stored)
            .Field("partner", &Blinker::partner, Stored);
    }
    float period = 1.0f;
    Handle<GameObject> partner;
};

constexpr int ObjectCount = 20;

/// One scene object of the template: a transform, and a Blinker that points at its parent.
std::string Entry(int id, int parent, const std::string& children) {
    std::string partner = parent ? Format(R"({{"$ref": {}}})", parent) : "null";
    return Format(R"({{"$type": "GameObject", "$id": {0}, "name": "object{0}",
        "components": [{{"$type": "Transform", "localPosition": [{0}, 0, 0]}},
                       {{"$type": "Blinker", "period": 0.5, "partner": {1}}}],
        "children": [{2}]}})",
                  id, partner, children);
}

/// A root with four branches of three leaves and three loose children: 20 objects, ids given
/// depth first.
std::string TemplateText() {
    int next = 2;
    std::string children;
    for (int branch = 0; branch < 4; ++branch) {
        int id = next++;
        std::string leaves;
        for (int leaf = 0; leaf < 3; ++leaf) {
            leaves += (leaf ? "," : "") + Entry(next++, id, "");
        }
        children += (branch ? "," : "") + Entry(id, 1, leaves);
    }
    for (int loose = 0; loose < 3; ++loose) {
        children += "," + Entry(next++, 1, "");
    }
    return Entry(1, 0, children);
}

struct Setup {
    Setup() {
        RegisterSceneTypes();
        Registry::Instance().Register<Blinker>();
        Registry::Instance().Finish();
        prefab = ObjectJson::Load<GameObject>(TemplateText(), "bench.json");
    }
    Ref<GameObject> prefab;
};

/// The template, loaded again when another benchmark of the run has shut the engine down and
/// destroyed it.
Setup& Shared() {
    static Setup setup;
    if (!setup.prefab || setup.prefab->IsDestroyed()) {
        setup.prefab = ObjectJson::Load<GameObject>(TemplateText(), "bench.json");
    }
    return setup;
}

int CountObjects(const GameObject& object) {
    int count = 1;
    for (const Ref<Transform>& child : object.transform()->Children()) {
        count += CountObjects(*child->gameObject());
    }
    return count;
}

/// What the frame's end does with destroyed objects: every destroy keeps its object until then,
/// and only then can the graveyard free it.
void EndOfFrame() {
    Object::RunDeferredDestroys();
    GameObject::CollectDestroyed();
}

void InstantiateAndDestroy(benchmark::State& state) {
    GameObject& prefab = *Shared().prefab;
    if (CountObjects(prefab) != ObjectCount) {
        state.SkipWithError("the template does not have 20 objects");
        return;
    }
    for (auto _ : state) {
        Ref<GameObject> copy = Instantiate(&prefab);
        benchmark::DoNotOptimize(copy.Get());
        Object::DestroyImmediate(copy.Get());
        copy.Reset();
        EndOfFrame();
    }
    state.counters["objects"] = ObjectCount;
}
BENCHMARK(InstantiateAndDestroy);

/// The same hierarchy made with the engine's own calls, field by field.
Ref<GameObject> Build(const GameObject& source, GameObject* parent) {
    Ref<GameObject> object = GameObject::Create(source.name);
    if (parent) {
        object->transform()->SetParent(parent->transform(), false);
    }
    object->transform()->SetLocalPosition(source.transform()->localPosition());
    auto* blinker = object->AddComponent<Blinker>();
    blinker->period = 0.5f;
    blinker->partner = parent;
    for (const Ref<Transform>& child : source.transform()->Children()) {
        Build(*child->gameObject(), object.Get());
    }
    return object;
}

void BuildByHandAndDestroy(benchmark::State& state) {
    GameObject& prefab = *Shared().prefab;
    for (auto _ : state) {
        Ref<GameObject> copy = Build(prefab, nullptr);
        benchmark::DoNotOptimize(copy.Get());
        Object::DestroyImmediate(copy.Get());
        copy.Reset();
        EndOfFrame();
    }
    state.counters["objects"] = ObjectCount;
}
BENCHMARK(BuildByHandAndDestroy);

} // namespace
} // namespace Vantor
