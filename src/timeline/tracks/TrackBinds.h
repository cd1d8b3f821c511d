#pragma once

#include <string>

namespace Vantor {

class BindableObject;
class GameObject;
class Object;
class PlayableDirector;
class TrackAsset;

/// What every bind handler of the track library shares: the track name rule and the look-ups of
/// a play's data object. A track whose name contains "Track" keeps the binding that its timeline
/// gives it; any other is bound to the data's scene object under its whole name. Clips are found
/// in the data by their display names, with suffixes such as "_start" and "_duration".
class TrackBinds {
public:
    /// Whether the track takes its binding from the data: its name lacks "Track" (case counts).
    static bool BindsFromData(const Object* track);
    /// The data's live scene object under `key`, or null (also for null data).
    static GameObject* DataObject(const BindableObject* data, const std::string& key);
    /// Whether the data holds the key as a scene object at all; `value` gets what it holds.
    static bool DataHolds(const BindableObject* data, const std::string& key, GameObject*& value);
    /// The scene object under `key`: the data's, else the scene object registry's.
    static GameObject* DataOrRegistryObject(const BindableObject* data, const std::string& key);
    /// The float under `key`, when the data holds one.
    static bool DataFloat(const BindableObject* data, const std::string& key, float& value);
    /// The data object attached to the director's scene object, or null.
    static BindableObject* DirectorData(const PlayableDirector* director);
    /// The director that plays a graph, from a behaviour's playable.
    static PlayableDirector* DirectorOf(Object* resolver);

    /// Registers every bind handler of the library (its `InitPlayable` hooks) as start-up hooks
    /// that run after the first scene has loaded.
    static void AddStartupHooks();
    /// Runs the library's `InitPlayable` hooks now.
    static void InitPlayables();
};

} // namespace Vantor
