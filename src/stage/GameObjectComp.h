#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Registers its own object in the scene object manager's key registry under `key` while it
/// exists.
class GameObjectComp final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectComp>& type);

    std::string key;

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// Registers several objects of a template in the key registry while it exists, each under the
/// key its item names.
class GameObjectComps final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectComps>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string desc; ///< A note for designers.
        std::string key;
        Handle<GameObject> gameObject;

        /// The item has an object and a key.
        bool valid() const noexcept { return gameObject && !key.empty(); }
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> m_Items;

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// Keeps its own object in the scene object manager's group `key` while it exists.
class GameObjectGroupComp final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectGroupComp>& type);

    std::string key; ///< The group's name.

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vantor
