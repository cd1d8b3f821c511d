#pragma once

#include <optional>
#include <string>

#include "anim/custom/CustomAnimController.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Plays one interface sound effect when it starts, whenever it is enabled, or when a curve
/// animation controller's play time passes a mark; optionally after a delay.
class UISFXPlayer final : public Behaviour {
public:
    static void Describe(TypeBuilder<UISFXPlayer>& type);

    enum class PlayEvent : int32_t { OnStart = 0, OnEnable = 1, OnCustomAnimTime = 2 };

    PlayEvent playEvent = PlayEvent::OnStart;
    std::string sfxName; ///< The audio event.
    float delayTime = 0.0f;
    Handle<CustomAnim::CustomAnimController> customAnimController;
    float customAnimTime = 0.0f; ///< Seconds of the controller's play time.

    /// Plays the sound now, or after the delay.
    void OnPlay();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Routine PlayLater();
    static void PlayNow(const std::string& sfxName);

    std::optional<float> m_Wait; ///< The delay of the first delayed play, kept for the others.
    float m_LastAnimTime = -1.0f;
};
void Describe(TypeBuilder<UISFXPlayer::PlayEvent>& type);

} // namespace Vantor
