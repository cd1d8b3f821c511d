#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {

class PlayableDirector;
class TrackAsset;

/// Plays its object's director with the track binding of the playable manager, from a data
/// object of every registered scene object; a director set to play on awake plays on the
/// component's first frame instead.
class BindPlayableDirectorPlay final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindPlayableDirectorPlay>& type);
    void Play();

protected:
    void Awake() override;
    void Start() override;

private:
    Handle<PlayableDirector> m_Director;
    bool m_AutoPlay = false;
};

/// Binds registered scene objects to the director's tracks each time it is enabled.
class GameObjectBindToPlayableDirector final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectBindToPlayableDirector>& type);

    enum class BindType : int32_t { Animation = 0 };

    /// A track, by part of its name, and the key of the scene object bound to it.
    struct BindItem {
        static void Describe(TypeBuilder<BindItem>& type);
        BindType type = BindType::Animation;
        std::string sourceKey;
        std::string gameObjectKey;
        bool operator==(const BindItem&) const = default;
    };

    std::vector<BindItem> m_BindItems;

    void Bind();
    /// The first output track of the class whose name contains key; none for an empty key.
    TrackAsset* FindTrack(const TypeInfo* trackType, const std::string& key) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Handle<PlayableDirector> m_Director;
};

void Describe(TypeBuilder<GameObjectBindToPlayableDirector::BindType>& type);

/// Calls designer-set event lists when its object's director plays and stops.
class PlayableDirectorEventTrigger final : public Behaviour {
public:
    static void Describe(TypeBuilder<PlayableDirectorEventTrigger>& type);

    StoredEvent onStartEvent;
    StoredEvent onStopEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayed(PlayableDirector* director);
    void OnStopped(PlayableDirector* director);

    Handle<PlayableDirector> m_Director;
};

/// Destroys its object when its director stops.
class DestroyOnDirectorStop final : public Behaviour {
public:
    static void Describe(TypeBuilder<DestroyOnDirectorStop>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStopped(PlayableDirector* director);

    Handle<PlayableDirector> m_Director;
};

} // namespace Vantor
