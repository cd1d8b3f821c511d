#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/components/BindTargets.h"
#include "binding/listeners/BindValueListener.h"
#include "engine/camera/CameraState.h"
#include "engine/gfx/Material.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {

class CameraBrain;
class Graphic;
class Renderer;
class Selectable;
class VirtualCameraBase;

/// Activates its scene object for the listed values; otherwise deactivates it, or, without
/// `defaultDeactive`, only for the values listed to deactivate.
class BindIntToGameObjectActive : public BindIntListener {
public:
    static void Describe(TypeBuilder<BindIntToGameObjectActive>& type);

    std::vector<int32_t> activeValues;
    std::vector<int32_t> deactiveValues;
    bool defaultDeactive = true;

protected:
    void OnUpdate(int32_t value, int32_t oldValue) override;
};

/// Shows the scene objects of the item whose target is the value and hides those of the others.
class BindIntToGameObjectActives : public BindIntListener {
public:
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string desc;
        int32_t target = 0;
        std::vector<Handle<GameObject>> gameObjects;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindIntToGameObjectActives>& type);

    std::vector<Item> items;
    int32_t startValue = 0; ///< Shown before the first frame unless a value came first.

    /// Deactivates the objects of every item with another target, then activates those of the
    /// last item with this one (earlier items of the same target keep their state).
    void SetValue(int32_t value);

protected:
    void OnUpdate(int32_t value, int32_t) override { SetValue(value); }
    void Start() override;

private:
    bool m_ValueSet = false;
};

/// Gives the interface graphic the material of the first item whose target is the value.
class BindIntToGraphicMaterial : public BindIntListener {
public:
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string desc;
        int32_t target = 0;
        Ref<Material> material;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindIntToGraphicMaterial>& type);

    std::vector<Item> items;

protected:
    void OnUpdate(int32_t value, int32_t) override;

private:
    OwnComponent<Graphic> m_Graphic;
};

/// Puts the materials of the items whose target is the value into the renderer's material slots.
class BindIntToRendererMaterial : public BindIntListener {
public:
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string desc;
        int32_t target = 0;
        int32_t matIndex = 0;
        Ref<Material> material;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindIntToRendererMaterial>& type);

    std::vector<Item> items;
    bool changeSharedMaterial = true;
    int32_t startValue = 0;

    void Apply(int32_t value);

protected:
    void OnUpdate(int32_t value, int32_t) override { Apply(value); }
    void Start() override;

private:
    OwnComponent<Renderer> m_Renderer;
};

/// Passes every value to a stored event.
class BindIntToEngineEvent : public BindIntListener {
public:
    static void Describe(TypeBuilder<BindIntToEngineEvent>& type);

    StoredEvent onValueChanged; ///< Takes the value.

protected:
    void OnUpdate(int32_t value, int32_t) override { onValueChanged.Invoke(value); }
};

/// Invokes the stored event of every item whose target is the value, and whose `from` is the
/// old value when it asks for one.
class BindIntToEngineEvents : public BindIntListener {
public:
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string desc;
        int32_t target = 0;
        bool requireFrom = false;
        int32_t from = 0;
        StoredEvent onEvent;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindIntToEngineEvents>& type);

    std::vector<Item> items;

protected:
    void OnUpdate(int32_t value, int32_t oldValue) override;
};

/// Makes the item's virtual camera live with the item's blend, and sends the item's event on the
/// bound data once the camera is live and no blend runs.
class BindIntToVirtualCameraActive : public BindIntListener {
public:
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string desc;
        int32_t value = 0;
        Handle<VirtualCameraBase> camera;
        CameraBlendDefinition blend;
        std::string activeEvent;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindIntToVirtualCameraActive>& type);

    Handle<CameraBrain> targetBrain;
    std::vector<Item> m_Items;
    int32_t startValue = 0;

    void SetActive(int32_t value);

protected:
    void OnUpdate(int32_t value, int32_t) override { SetActive(value); }
    void Start() override;
    void Update() override;

private:
    CameraBrain* Brain();

    Handle<CameraBrain> m_Brain;
    bool m_WaitingActive = false;
    Item m_ActiveItem;
};

/// Copies the blend of the first item with the value into the brain's default blend.
class BindIntToVirtualCameraBlend : public BindIntListener {
public:
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        int32_t value = 0;
        CameraBlendDefinition blend;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindIntToVirtualCameraBlend>& type);

    Handle<CameraBrain> targetBrain;
    std::vector<Item> m_Items;

protected:
    void OnUpdate(int32_t value, int32_t) override;

private:
    Handle<CameraBrain> m_Brain;
    CameraBlendDefinition m_Blend{CameraBlendStyle::Cut, 0.0f};
};

/// Sets the priority of the virtual camera on its scene object to the value.
class BindIntToVirtualCameraPriority : public BindIntListener {
public:
    static void Describe(TypeBuilder<BindIntToVirtualCameraPriority>& type);

protected:
    void OnUpdate(int32_t value, int32_t) override;

private:
    OwnComponent<VirtualCameraBase> m_Camera;
};

/// Activates (true) or deactivates (false) its scene object.
class BindBoolToGameObjectActive : public BindBoolListener {
public:
    static void Describe(TypeBuilder<BindBoolToGameObjectActive>& type);

protected:
    void OnUpdate(bool value, bool) override;
};

/// Makes the selectable control of its scene object interactable or not.
class BindBoolToSelectableInteractable : public BindBoolListener {
public:
    static void Describe(TypeBuilder<BindBoolToSelectableInteractable>& type);

protected:
    void OnUpdate(bool value, bool) override;

private:
    OwnComponent<Selectable> m_Selectable;
};

/// Passes the value to a stored event, then invokes the true or the false event.
class BindBoolToEngineEvent : public BindBoolListener {
public:
    static void Describe(TypeBuilder<BindBoolToEngineEvent>& type);

    StoredEvent onValueChanged; ///< Takes the value.
    StoredEvent onTrueEvent;
    StoredEvent onFalseEvent;

protected:
    void OnUpdate(bool value, bool) override;
};

} // namespace Vantor
