#pragma once

#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;

/// One object that a `Delay` switches, and when.
struct DelayVariable {
    static void Describe(TypeBuilder<DelayVariable>& type);

    float delayTime = 0.0f; ///< Seconds after the component was enabled.
    Handle<GameObject> value;
    bool operate = false; ///< Already switched.

    bool operator==(const DelayVariable&) const = default;
};

/// Switches listed scene objects on (or off) after per-object delays, counted again each time
/// the component is enabled. Placed on templates.
class Delay final : public Component {
public:
    static void Describe(TypeBuilder<Delay>& type);

    std::vector<DelayVariable> delayVariables;
    bool m_delayShow = true; ///< The state that the objects are switched to.
    float m_startTime = 0.0f;
    float m_overTime = 0.0f;

private:
    void Awake() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnEnable() override;
    void Update() override;
    /// Puts every object in the state opposite to the one it will be switched to.
    void Reset();
};

} // namespace Vantor
