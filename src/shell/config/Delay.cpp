/*
 * Switches each listed object once its delay has passed. Reset puts the objects in the opposite
 * state, OnEnable restarts the clock, and Update compares the elapsed time with each entry that is
 * still waiting.
 */
#include "shell/config/Delay.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void DelayVariable::Describe(TypeBuilder<DelayVariable>& type) {
    type.Constructor<>()
        .Field("delayTime", &DelayVariable::delayTime, Stored | Script)
        .Field("value", &DelayVariable::value, Stored | Script)
        .Field("operate", &DelayVariable::operate, Stored | Script);
}

void Delay::Describe(TypeBuilder<Delay>& type) {
    type.Base<Component>()
        .Field("delayVariables", &Delay::delayVariables, Stored | Script)
        .Field("m_delayShow", &Delay::m_delayShow, Stored | Script)
        .Field("m_startTime", &Delay::m_startTime, Script)
        .Field("m_overTime", &Delay::m_overTime, Script);
}

void Delay::Reset() {
    for (DelayVariable& variable : delayVariables) {
        if (GameObject* object = variable.value.TryGet()) {
            object->SetActive(!m_delayShow);
            variable.operate = false;
        }
    }
}

void Delay::OnEnable() {
    // Equal values make the elapsed time zero; from here Update adds frame times, so with frames
    // of 0.2 s a delay of 0.5 is met on the third, at about 0.6.
    m_startTime = m_overTime = Time::realtimeSinceStartup();
}

void Delay::Update() {
    m_overTime += Time::deltaTime();
    float elapsed = m_overTime - m_startTime;
    // An object switched here may run code that changes the list: walk by index, checking the
    // bounds each time.
    size_t count = delayVariables.size();
    // Entries added during the walk wait for the next frame, because `count` is fixed beforehand.
    for (size_t i = 0; i < count && i < delayVariables.size(); ++i) {
        DelayVariable& variable = delayVariables[i];
        GameObject* object = variable.value.TryGet();
        if (variable.operate || !object || object->activeSelf() == m_delayShow ||
            variable.delayTime > elapsed) {
            continue;
        }
        // Marked before the switch, since SetActive may change the list and leave `variable`
        // dangling.
        variable.operate = true;
        object->SetActive(m_delayShow);
    }
}

} // namespace Vantor
