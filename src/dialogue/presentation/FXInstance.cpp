/*
 * Plays an effect prefab under manual time control. FXInstance instantiates the prefab and builds
 * a playable graph with one scripted playable, whose behaviour finds the tweens and director on
 * the instance and poses them from the playable's clock. The owner must call Update, as nothing
 * here advances by itself, and Destroy when finished. Pausing, seeking and looping all act on that
 * one clock, which keeps tweens and director in step.
 */
#include "dialogue/presentation/FXInstance.h"

#include "anim/tween/TweenGroup.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/timeline/PlayableDirector.h"

namespace Vantor {

void FxPlayableBehaviour::Describe(TypeBuilder<FxPlayableBehaviour>& type) {
    type.Base<PlayableBehaviour>().Field("duration", &FxPlayableBehaviour::duration, Script);
}

// The duration becomes the longer of the two sources: tweens of 1.5 seconds and a director of 2
// give 2. Tweens are looked for on the root only, the director in its children as well.
void FxPlayableBehaviour::Create(GameObject* root) {
    if (root == nullptr) {
        return;
    }
    if (auto* tweens = root->GetComponent<TweenGroup>()) {
        m_TweenController = tweens;
        duration = tweens->duration;
    }
    if (auto* director = static_cast<PlayableDirector*>(
            root->GetComponentInChildren(TypeOf<PlayableDirector>(), true))) {
        m_TargetDirector = director;
        // In manual mode the director does not run on its own clock, which would compete with the
        // times set in ProcessFrame.
        director->timeUpdateMode = DirectorUpdateMode::Manual;
        duration = std::max(duration, director->duration());
    }
}

void FxPlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&, Object*) {
    // Passes on absolute time and not a step, so a seek or a loop back to zero needs no special
    // handling.
    double t = playable.GetTime();
    if (TweenGroup* tweens = m_TweenController.TryGet()) {
        tweens->StepPlay(static_cast<float>(t));
    }
    if (PlayableDirector* director = m_TargetDirector.TryGet()) {
        director->SetTime(t);
        // Setting the time alone does not pose anything; Evaluate applies it.
        director->Evaluate();
    }
}

// Not for scripts: the effect is driven from code.
void FXInstance::Describe(TypeBuilder<FXInstance>& type) {
    using F = FXInstance;
    type.Field("created", &F::created, 0)
        .Field("gameObject", &F::gameObject, 0)
        .Constructor<>(0)
        .Method("Create", &F::Create, 0)
        .Method("Replace", &F::Replace, 0)
        .Method("Destroy", &F::Destroy, 0)
        .Method("Update", &F::Update, 0)
        .Method("Pause", &F::Pause, 0)
        .Method("Resume", &F::Resume, 0)
        .Property("paused", &F::paused, 0)
        .Property("time", &F::time, &F::SetTime, 0)
        .Property("duration", &F::duration, 0)
        .Property("name", &F::name, 0);
}

void FXInstance::Create(GameObject* prefab) {
    if (prefab == nullptr) {
        return;
    }
    Ref<Object> made = Vantor::Instantiate(prefab);
    gameObject = dynamic_cast<GameObject*>(made.Get());
    // False if no game object came out. The graph is still built then, with a behaviour that has
    // nothing to drive.
    created = static_cast<bool>(gameObject);
    BuildGraph();
}

void FXInstance::Replace(GameObject* prefab) {
    // Runs even for a null prefab, so replacing with null just clears the effect.
    Destroy();
    Create(prefab);
}

void FXInstance::Destroy() {
    if (m_Graph && m_Graph->IsValid()) {
        m_Graph->Stop();
        // Nothing uses a stopped graph again.
        m_Graph->Destroy();
    }
    m_Graph.Reset();
    // An empty playable makes the accessors below fall back to false or zero.
    m_Playable = Playable();
    if (created) {
        if (GameObject* object = gameObject.TryGet()) {
            Object::Destroy(object);
        }
        gameObject = nullptr;
        created = false;
    }
}

void FXInstance::BuildGraph() {
    if (m_Graph && m_Graph->IsValid()) {
        m_Graph->Stop();
        m_Graph->Destroy();
    }
    m_Graph = PlayableGraph::Create("FXInstance");
    // The graph moves only when Update evaluates it.
    m_Graph->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    PlayableOutput output = PlayableOutput::Create(*m_Graph, "Custom");
    auto playable = ScriptPlayable<FxPlayableBehaviour>::Create(*m_Graph);
    playable.GetBehaviour()->Create(gameObject.TryGet());
    // Must follow the behaviour's Create, which works out the duration from the instance.
    playable.SetDuration(playable.GetBehaviour()->duration);
    output.SetSourcePlayable(playable, 0);
    output.SetWeight(1.0f);
    playable.SetSpeed(1.0);
    m_Playable = playable;
    m_Graph->Play();
}

void FXInstance::Update(float delta) {
    if (!m_Graph || !m_Graph->IsValid() || !m_Playable.IsValid()) {
        return;
    }
    m_Graph->Evaluate(delta);
    // Loops by restarting at zero, and the overshoot is dropped: at 1.9 of 2 seconds, a delta of
    // 0.3 reaches 2.2 and goes back to 0, not 0.2. The first pose shows at the next evaluation.
    if (m_Playable.GetTime() >= m_Playable.GetDuration()) {
        m_Playable.SetTime(0.0);
    }
}

void FXInstance::Pause() {
    if (m_Playable.IsValid()) {
        // Speed zero holds the clock while Update keeps evaluating, so a SetTime during a pause
        // still shows.
        m_Playable.SetSpeed(0.0);
    }
}

void FXInstance::Resume() {
    if (m_Playable.IsValid()) {
        m_Playable.SetSpeed(1.0);
    }
}

bool FXInstance::paused() const {
    // Exact comparison works because Pause stores a literal zero. Without a playable the answer is
    // false.
    return m_Playable.IsValid() && m_Playable.GetSpeed() == 0.0;
}

float FXInstance::time() const {
    return m_Playable.IsValid() ? static_cast<float>(m_Playable.GetTime()) : 0.0f;
}

void FXInstance::SetTime(float value) {
    if (m_Playable.IsValid()) {
        // Moves the clock only; the pose follows at the next Update.
        m_Playable.SetTime(value);
    }
}

float FXInstance::duration() const {
    return m_Playable.IsValid() ? static_cast<float>(m_Playable.GetDuration()) : 0.0f;
}

std::string FXInstance::name() const {
    GameObject* object = gameObject.TryGet();
    return object ? object->name : std::string();
}

} // namespace Vantor
