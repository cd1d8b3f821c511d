/*
 * Plays curve assets on interface objects and runs several such players as a timed sequence. A
 * player captures its pose, then on each step adds the curve offsets to that pose and writes the
 * alpha. Its clock is normalised, while the controller counts in seconds and starts a player when
 * its clock enters that player's window. The players then advance by themselves and report their
 * end through a callback. Callbacks may destroy objects or start new plays, so state is settled
 * and callbacks are copied before they run.
 */
#include "anim/custom/TransCurvePlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vantor {

// A curve without keys means no offset, so an asset needs to fill in just the axes it moves.
float GameObjectTrans::GetOffsetValue(const AnimationCurve& curve, float time) {
    return curve.length() == 0 ? 0.0f : curve.Evaluate(time);
}

// The z offset is 0, so the object keeps its own depth; without an asset the whole offset is zero.
Vector3 GameObjectTrans::GetOffsetPosition(float time) const {
    const TransCurveAsset* asset = m_transCurveAsset.Get();
    return asset ? Vector3(GetOffsetValue(asset->curvePositionX, time),
                           GetOffsetValue(asset->curvePositionY, time), 0.0f)
                 : Vector3();
}

Vector3 GameObjectTrans::GetOffsetRotation(float time) const {
    const TransCurveAsset* asset = m_transCurveAsset.Get();
    return asset ? Vector3(GetOffsetValue(asset->curveRotationX, time),
                           GetOffsetValue(asset->curveRotationY, time), 0.0f)
                 : Vector3();
}

// These values are added to the captured scale, not multiplied: a scale of 1 with a curve value of
// 0.5 gives 1.5, and a curve value of 0 leaves the size alone.
Vector3 GameObjectTrans::GetOffsetScale(float time) const {
    const TransCurveAsset* asset = m_transCurveAsset.Get();
    return asset ? Vector3(GetOffsetValue(asset->curveScaleX, time),
                           GetOffsetValue(asset->curveScaleY, time), 0.0f)
                 : Vector3();
}

float GameObjectTrans::GetOffsetAlpha(float time) const {
    // An alpha curve without keys gives 0: stored assets rely on it to start transparent.
    const TransCurveAsset* asset = m_transCurveAsset.Get();
    return asset ? GetOffsetValue(asset->curveAlpha, time) : 0.0f;
}

// Taken again whenever a play starts, so the offsets build on where the object stands at that
// moment: one resting at x 120 plays from 120.
void GameObjectTrans::CapturePose() {
    const Transform* own = transform();
    m_defaultPosition = own->localPosition();
    m_defaultRotation = own->localEulerAngles();
    m_defaultScale = own->localScale();
}

void GameObjectTrans::Awake() {
    m_canvasGroup = gameObject()->GetComponent<CanvasGroup>();
    m_rectTransform = gameObject()->GetComponent<RectTransform>();
    CapturePose();
    m_counterTime = 0.0f;
    // The asset's length in seconds is read once here. Step divides by it, and the controller uses
    // it through duration() to work out windows.
    m_velocity = m_transCurveAsset ? m_transCurveAsset->totleTime : 0.0f;
}

// Offsets are added to the captured pose, not to the current one, so repeated calls do not add up:
// with a captured x of 100, offsets of 20 and then 30 give 120 and then 130. Alpha is written as
// it stands in the curve, and skipped without a canvas group.
void GameObjectTrans::Apply(float time) {
    Transform* own = transform();
    own->SetLocalPosition(m_defaultPosition + GetOffsetPosition(time));
    own->SetLocalEulerAngles(m_defaultRotation + GetOffsetRotation(time));
    own->SetLocalScale(m_defaultScale + GetOffsetScale(time));
    if (CanvasGroup* group = m_canvasGroup.TryGet(); Vantor::IsAlive(group)) {
        group->SetAlpha(GetOffsetAlpha(time));
    }
}

void GameObjectTrans::Play(Callback<void(Object*)> completeCallback, bool isController) {
    // Set before the early return, so a call on a player that is already running still changes who
    // drives its clock. The callback of such a call is dropped and the earlier one stays.
    m_isController = isController;
    if (!m_transCurveAsset || m_playing) {
        return;
    }
    // The pose must be captured before Apply moves the object, or the first offset would become
    // part of the base pose. Applying time 0 shows the first frame at once instead of at the next
    // update.
    CapturePose();
    Apply(0.0f);
    m_counterTime = 0.0f;
    m_playing = true;
    m_callbackComplete = std::move(completeCallback);
}

void GameObjectTrans::Reset() {
    if (CanvasGroup* group = m_canvasGroup.TryGet(); Vantor::IsAlive(group)) {
        group->SetAlpha(GetOffsetAlpha(0.0f));
    }
    m_counterTime = 0.0f;
    m_playing = false;
}

// Restores the transform alone; alpha, clock and play flag stay as they are.
void GameObjectTrans::ResetState() {
    Transform* own = transform();
    own->SetLocalPosition(m_defaultPosition);
    own->SetLocalEulerAngles(m_defaultRotation);
    own->SetLocalScale(m_defaultScale);
}

// Takes normalised time, so 0.5 is halfway whatever the length in seconds. The play flag is left
// alone: a running player carries on from here, and a stopped one just shows this pose.
void GameObjectTrans::MoveToTime(float time) {
    m_counterTime = time;
    Apply(time);
}

void GameObjectTrans::SetCurrentCurveAsset(int32_t index) {
    // An index outside the list keeps the current asset.
    if (index >= 0 && index < static_cast<int32_t>(m_multiCurveAsset.size())) {
        m_transCurveAsset = m_multiCurveAsset[static_cast<size_t>(index)];
    }
}

void GameObjectTrans::SetCustomDefaultPosition(float x, float y, float z) {
    m_customDefaultPosition = Vector3(x, y, z);
}

// Update and ControllerUpdate test the same flag in opposite ways, so one of them moves the clock
// and a driven player does not advance twice in a frame.
void GameObjectTrans::Update() {
    if (!m_isController) {
        Step();
    }
}

void GameObjectTrans::ControllerUpdate() {
    if (m_isController) {
        Step();
    }
}

void GameObjectTrans::Step() {
    if (!m_playing) {
        return;
    }
    // The end is handled one step after the clock reaches the total. With a length of 2 seconds
    // and frames of 0.5, the clock goes 0.25, 0.5, 0.75, 1.0; the fifth step runs the end action,
    // so the last pose is shown for a frame.
    if (m_counterTime < m_totalTime) {
        // A duration of 0 gives an infinite step: the curves' end at once.
        m_counterTime += Time::deltaTime() / m_velocity;
        Apply(m_counterTime);
        return;
    }
    switch (endAction) {
    case ENDACTION::DESTROY:
        Object::Destroy(gameObject());
        break;
    case ENDACTION::HOLD:
        m_playing = false;
        break;
    case ENDACTION::HIDE:
        // The pose is restored before the object is deactivated, because OnDisable may then
        // replace the position with the custom one. The other order would lose that position.
        ResetState();
        m_playing = false;
        gameObject()->SetActive(false);
        break;
    }
    // Copied first: either may replace the callbacks or play again.
    if (GOTransCompleteCallBack complete = onComplete) {
        complete();
    }
    if (Callback<void(Object*)> callback = m_callbackComplete) {
        // The argument is null; the controller's callback ignores it and uses the object it
        // captured itself.
        callback(nullptr);
    }
}

void GameObjectTrans::OnDisable() {
    // Without auto reset, a disabled player keeps its pose, clock and play flag.
    if (!m_bAutoResetTransform) {
        return;
    }
    m_playing = false;
    Transform* own = transform();
    // Position comes from the custom default, while rotation and scale return to the captured
    // pose.
    own->SetLocalPosition(m_customDefaultPosition);
    own->SetLocalEulerAngles(m_defaultRotation);
    own->SetLocalScale(m_defaultScale);
}

// The latest end counts, not the sum: a delay of 0.5 with a length of 1 and a delay of 0 with a
// length of 2 give 2. Players that are gone are skipped, and an empty list gives 0.
float GameObjectTransController::FindTotalTime() const {
    float total = 0.0f;
    for (const Variable& item : variables) {
        if (const GameObjectTrans* player = item.value.TryGet(); Vantor::IsAlive(player)) {
            total = std::max(total, player->duration() + item.delayTime);
        }
    }
    return total;
}

void GameObjectTransController::Play() {
    // Measured once per play, so entries added while the sequence runs do not extend it.
    m_totalTime = FindTotalTime();
    m_playing = true;
    m_countTime = 0.0f;
}

void GameObjectTransController::Pause() {
    m_playing = false;
    for (size_t i = 0; i < variables.size(); ++i) {
        if (GameObjectTrans* player = variables[i].value.TryGet(); Vantor::IsAlive(player)) {
            player->Pause();
        }
    }
}

void GameObjectTransController::Resume() {
    m_playing = true;
    for (size_t i = 0; i < variables.size(); ++i) {
        const Variable item = variables[i];
        GameObjectTrans* player = item.value.TryGet();
        // Wakes just the players whose window contains the current time: with delay 1 and length
        // 2, those between 1 and 3 seconds. Later ones are left for Update to start, and finished
        // ones stay stopped.
        if (Vantor::IsAlive(player) && m_countTime > item.delayTime &&
            m_countTime < item.delayTime + player->duration()) {
            player->Resume();
        }
    }
}

void GameObjectTransController::ResetState() {
    for (size_t i = 0; i < variables.size(); ++i) {
        if (GameObjectTrans* player = variables[i].value.TryGet(); Vantor::IsAlive(player)) {
            player->ResetState();
        }
    }
}

void GameObjectTransController::Update() {
    if (!m_playing) {
        return;
    }
    if (m_countTime >= m_totalTime) {
        // Cleared before the callback runs, so the callback can call Play again and the new
        // sequence keeps running.
        m_playing = false;
        if (GOTransCompleteCallBack complete = onComplete) {
            complete();
        }
        return;
    }
    m_countTime += Time::deltaTime();
    // Callbacks may change the list or destroy players: walk by index and hold each player.
    for (size_t i = 0; i < variables.size(); ++i) {
        const Variable item = variables[i];
        GameObjectTrans* player = item.value.TryGet();
        if (!Vantor::IsAlive(player) || player->isPlaying()) {
            continue;
        }
        // With delay 1 and length 2, the player can start while the clock reads from 1 to 3.
        if (m_countTime < item.delayTime || m_countTime > item.delayTime + player->duration()) {
            continue; // Not yet, or its window has passed.
        }
        // Holds the player while the begin callback runs, so the check after it can still read the
        // pointer even if the callback destroyed the object.
        Ref<GameObjectTrans> keep(player);
        Handle<GameObject> object = player->gameObject();
        if (GOTransItemBeginCallBack begin = onTransItemBegin) {
            begin(object.TryGet());
        }
        // The begin callback may have destroyed the player or this controller. Returning ends the
        // whole walk; if the controller lives on, the remaining entries get their turn at the next
        // update.
        if (!Vantor::IsAlive(player) || !IsAlive()) {
            return;
        }
        // The player may finish after the controller has gone, so the callback holds handles to
        // the controller and the object instead of `this` and raw pointers.
        Handle<GameObjectTransController> self(this);
        player->Play(Callback<void(Object*)>([self, object](Object*) {
                         GameObjectTransController* controller = self.TryGet();
                         if (!Vantor::IsAlive(controller)) {
                             return;
                         }
                         if (GOTransItemCompleteCallBack done = controller->onTransItemComplete) {
                             done(object.TryGet());
                         }
                     }),
                     false);
    }
}

void Describe(TypeBuilder<GameObjectTrans::ENDACTION>& type) {
    using E = GameObjectTrans::ENDACTION;
    type.Value("DESTROY", E::DESTROY).Value("HIDE", E::HIDE).Value("HOLD", E::HOLD);
}

void TransCurveAsset::Describe(TypeBuilder<TransCurveAsset>& type) {
    using A = TransCurveAsset;
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("curvePositionX", &A::curvePositionX, Stored | Script)
        .Field("curvePositionY", &A::curvePositionY, Stored | Script)
        .Field("curveScaleX", &A::curveScaleX, Stored | Script)
        .Field("curveScaleY", &A::curveScaleY, Stored | Script)
        .Field("curveRotationX", &A::curveRotationX, Stored | Script)
        .Field("curveRotationY", &A::curveRotationY, Stored | Script)
        .Field("curveAlpha", &A::curveAlpha, Stored | Script)
        .Field("totleTime", &A::totleTime, Stored | Script);
}

void GameObjectTrans::Describe(TypeBuilder<GameObjectTrans>& type) {
    using G = GameObjectTrans;
    // The length in seconds is not stored, since Awake takes it from the asset. `m_totalTime` is
    // stored and sets how far along the curves a play runs.
    type.Base<Behaviour>()
        .Field("endAction", &G::endAction, Stored)
        .Field("m_transCurveAsset", &G::m_transCurveAsset, Stored)
        .Field("m_multiCurveAsset", &G::m_multiCurveAsset, Stored)
        .Field("m_playing", &G::m_playing, Stored)
        .Field("m_totalTime", &G::m_totalTime, Stored)
        .Field("m_customDefaultPosition", &G::m_customDefaultPosition, Stored)
        .Field("m_bAutoResetTransform", &G::m_bAutoResetTransform, Stored);
}

void GameObjectTransController::Variable::Describe(TypeBuilder<Variable>& type) {
    type.Constructor<>()
        .Field("delayTime", &Variable::delayTime, Stored)
        .Field("value", &Variable::value, Stored);
}

void GameObjectTransController::Describe(TypeBuilder<GameObjectTransController>& type) {
    using C = GameObjectTransController;
    type.Base<Behaviour>()
        .Field("variables", &C::variables, Stored)
        .Field("m_totalTime", &C::m_totalTime, Stored)
        .Field("m_countTime", &C::m_countTime, Stored)
        .Field("m_playing", &C::m_playing, Stored);
}

} // namespace Vantor
