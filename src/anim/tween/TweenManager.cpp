/*
 * Keeps the shared effect clock as static state with two modes: the engine's frame time, or a
 * fixed step set by a caller. The setters pick the mode and keep the frame rate in line with the
 * step, except that a zero step leaves the rate as it was. A quality change is stored first and
 * then raised on the lazily made instance.
 */
#include "anim/tween/TweenManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

EffectQuality TweenManager::effectQuality = EffectQuality::High;
float TweenManager::m_globalDelta = 0.033f;
bool TweenManager::m_ignoreTimeScale = false;
float TweenManager::m_frameRate = 30.0f;
bool TweenManager::m_useDefault = true;
Ref<TweenManager> TweenManager::m_Instance;

void TweenManager::KeepClassState() {
    ClassState::Keep(effectQuality);
    ClassState::Keep(m_globalDelta);
    ClassState::Keep(m_ignoreTimeScale);
    ClassState::Keep(m_frameRate);
    ClassState::Keep(m_useDefault);
    ClassState::Keep(m_Instance);
}

float TweenManager::timeDelta() {
    if (m_useDefault) {
        return m_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    }
    return m_globalDelta;
}

// An engine step of 0 is not a pause here; only the fixed mode can pause.
bool TweenManager::isPause() {
    return !m_useDefault && m_globalDelta == 0.0f;
}

float TweenManager::frameRate() {
    return m_frameRate;
}

TweenManager* TweenManager::Instance() {
    if (!m_Instance) {
        m_Instance = MakeRef<TweenManager>();
        // A fixed step set before the first call is dropped here, as this puts the clock back in
        // default mode.
        SetDefaultDelta();
    }
    return m_Instance.Get();
}

void TweenManager::SetDefaultDelta() {
    // The mode is switched first, since timeDelta reads it. A step of 0.02 gives a rate of 50.
    m_useDefault = true;
    // The engine's step is 0 in a frame that does not advance (the first one, or a paused
    // game); the rate keeps its last value then instead of becoming infinite.
    const float delta = timeDelta();
    if (delta > 0.0f) {
        m_frameRate = 1.0f / delta;
    }
}

void TweenManager::SetGlobalDelta(float delta) {
    m_useDefault = false;
    m_globalDelta = delta;
    // isPause reads both values just written. A step of 0.05 gives a rate of 20, while 0 skips the
    // division and keeps the last rate.
    if (!isPause()) {
        m_frameRate = 1.0f / delta;
    }
}

void TweenManager::SetFrameRate(float frameRate) {
    m_useDefault = false;
    m_frameRate = frameRate;
    m_globalDelta = 1.0f / frameRate;
}

void TweenManager::GlobalPause() {
    SetGlobalDelta(0.0f);
}

void TweenManager::SetGlobalEffectQuality(EffectQuality quality) {
    // Written before the event, so a handler that reads the static gets the new quality.
    effectQuality = quality;
    TweenManager* manager = Instance();
    if (!manager->onGlobalEffectQualityChanged.Empty()) {
        manager->onGlobalEffectQualityChanged(quality);
    }
}

void Describe(TypeBuilder<EffectQuality>& type) {
    type.Value("Low", EffectQuality::Low)
        .Value("Midium", EffectQuality::Midium)
        .Value("High", EffectQuality::High);
}

void TweenManager::Describe(TypeBuilder<TweenManager>& type) {
    using M = TweenManager;
    type.Base<Object>()
        .Property("timeDelta", &M::timeDelta, Script)
        .Property("isPause", &M::isPause, Script)
        .Property("frameRate", &M::frameRate, Script)
        .Property("Instance", &M::Instance, Script)
        .Field("effectQuality", &M::effectQuality, Script)
        .Field("onGlobalEffectQualityChanged", &M::onGlobalEffectQualityChanged, Script)
        .Method("SetDefaultDelta", &M::SetDefaultDelta, Script)
        .Method("SetGlobalDelta", &M::SetGlobalDelta, Script)
        .Method("SetFrameRate", &M::SetFrameRate, Script)
        .Method("GlobalPause", &M::GlobalPause, Script)
        .Method("SetGlobalEffectQuality", &M::SetGlobalEffectQuality, Script);
}

} // namespace Vantor
