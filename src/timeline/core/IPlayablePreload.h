#pragma once

#include <cstdint>

#include "engine/reflect/Registry.h"

namespace Vantor {

class Behaviour;
class BindableObject;
class PlayableManager;

/// A component on a timeline template's root that must be ready before the timeline plays: it
/// starts its work when the play is made, is asked each frame whether it is ready, ends once it
/// is, and cleans up when the play is deleted.
class IPlayablePreload {
public:
    static void Describe(TypeBuilder<IPlayablePreload>& type);
    virtual ~IPlayablePreload() = default;

    /// Added at run time for one play, and destroyed when that play is deleted.
    virtual bool isRuntimeTemp() const = 0;
    virtual void SetRuntimeTemp(bool value) = 0;
    virtual Behaviour* GetBehaviour() = 0;
    virtual bool isValid() const = 0;
    virtual bool GetIsReady(PlayableManager* manager) = 0;
    virtual void OnBegin(PlayableManager* manager, int32_t id, BindableObject* data) = 0;
    virtual void OnEnd(PlayableManager* manager, int32_t id, BindableObject* data) = 0;
    virtual void OnDelete(PlayableManager* manager) = 0;
};

} // namespace Vantor
