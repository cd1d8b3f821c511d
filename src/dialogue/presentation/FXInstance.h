#pragma once

#include <string>

#include "engine/playable/Playable.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class PlayableDirector;
class TweenGroup;

/// Moves an effect's tween group and its director to the playable's time at each evaluation.
class FxPlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<FxPlayableBehaviour>& type);

    double duration = 0.0;

    /// Takes the effect's tween group and first director; the longer of the two is the length.
    void Create(GameObject* root);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;

private:
    Handle<TweenGroup> m_TweenController;
    Handle<PlayableDirector> m_TargetDirector;
};

/// Plays one effect template outside any timeline, on a graph of its own that the owner steps:
/// time, speed, pause and looping are the owner's.
class FXInstance final : public Object {
public:
    static void Describe(TypeBuilder<FXInstance>& type);

    bool created = false;
    Handle<GameObject> gameObject;

    void Create(GameObject* prefab);
    void Replace(GameObject* prefab);
    void Destroy();
    /// Evaluates by `delta`; once the time reaches the length it starts again at 0.
    void Update(float delta);
    void Pause();
    void Resume();
    bool paused() const;
    float time() const;
    void SetTime(float value);
    float duration() const;
    std::string name() const;

private:
    void BuildGraph();

    Ref<PlayableGraph> m_Graph;
    Playable m_Playable;
};

} // namespace Vantor
