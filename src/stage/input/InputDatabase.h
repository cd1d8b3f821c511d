#pragma once

#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class InputComponent;
class InputController;

/// A small input layer of its own: a data asset holding input components, run each frame by a
/// driver, that turn mouse or touch input into scroll, move, normalised move, click and double
/// click events for the interaction cameras and pointer components.
class InputDatabase final : public DataAsset {
public:
    static void Describe(TypeBuilder<InputDatabase>& type);

    static inline std::string assetPath = "Assets/Game/Configs/Input/inputdatabase.asset";

    std::vector<Ref<InputComponent>> m_Components;
    Event<void(float)> onScrollChanged;
    Event<void(Vector2, Vector2)> onMoveChanged;
    Event<void(Vector2, Vector2)> onNormalizeMoveChanged;
    Event<void(Vector2)> onClickEvent;
    Event<void(Vector2)> onDoubleClickEvent;

    /// The loaded database, or an empty one when none is found; its driver is made once.
    static InputDatabase* current();

    void Start();
    void Update();
    void TriggerScroll(float value);
    void TriggerMove(Vector2 move, Vector2 mousePosition);
    static Vector2 ConvertToScreenNormalVector(Vector2 move);
    void TriggerClick(Vector2 position);
    void TriggerDoubleClick(Vector2 position);
    bool CheckIsPointerOverGameObject() const;
    static bool IsPointOverGameObject(int32_t pointerId);
    /// Forgets the loaded database and its driver, as at program start.
    static void ResetClassState();

private:
    static inline Handle<InputController> m_Controller;
    static inline Ref<InputDatabase> m_Current;
};

/// Runs its database: `Start` on its first frame, `Update` every frame.
class InputController final : public Behaviour {
public:
    static void Describe(TypeBuilder<InputController>& type);

    Ref<InputDatabase> database;

protected:
    void Start() override;
    void Update() override;
};

/// One input reader of a database.
class InputComponent : public DataAsset {
public:
    static void Describe(TypeBuilder<InputComponent>& type);

    virtual void OnStart(InputDatabase* database);
    virtual void OnUpdate(InputDatabase* database);
};

/// Reads the mouse, on the desktop only: the wheel scrolls, a right-button drag moves, left
/// releases click and double-click.
class InputDesktopComp final : public InputComponent {
public:
    static void Describe(TypeBuilder<InputDesktopComp>& type);

    float moveXScale = -1.0f;
    float moveYScale = 1.0f;
    float doubleClickTimeThreshold = 0.2f;
    Vector2 m_LastMousePosition;
    float m_LastClickTime = 0.0f;

    void OnStart(InputDatabase* database) override;
    void OnUpdate(InputDatabase* database) override;
};

/// Reads touches, on a phone only: a tap clicks or double-clicks, one moving finger moves, two
/// fingers scroll by spreading or closing.
class InputMobileComp final : public InputComponent {
public:
    static void Describe(TypeBuilder<InputMobileComp>& type);

    float moveXScale = -1.0f;
    float moveYScale = 1.0f;
    float clickMaxDistance = 200.0f;
    Vector2 m_FingerPosition1;
    Vector2 m_FingerPosition2;
    Vector2 m_LastTouchBeganPosition;
    float m_LastTouchBeganTime = 0.0f;

    void OnStart(InputDatabase* database) override;
    void OnUpdate(InputDatabase* database) override;
};

/// The shared part of the gyroscope binds: the device gyroscope is on while any bind is
/// enabled, and each frame the value read is written as a vector into the data object bound to
/// `dataProvider`.
class InputGyroBind : public Behaviour {
public:
    static void Describe(TypeBuilder<InputGyroBind>& type);

    Handle<GameObject> dataProvider;
    std::string propName;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    /// Reads the gyroscope, stores the value and returns it as published.
    virtual Vector4 Read() = 0;

    Ref<BindableObject> m_Data;

private:
    static inline int s_Enabled = 0;
};

class InputGyroAttitudeBind final : public InputGyroBind {
public:
    static void Describe(TypeBuilder<InputGyroAttitudeBind>& type);
    Quaternion m_Attitude;

protected:
    Vector4 Read() override;
};

class InputGyroGravityBind final : public InputGyroBind {
public:
    static void Describe(TypeBuilder<InputGyroGravityBind>& type);
    Vector3 m_Gravity;

protected:
    Vector4 Read() override;
};

class InputGyroRotRateBind final : public InputGyroBind {
public:
    static void Describe(TypeBuilder<InputGyroRotRateBind>& type);
    Vector3 m_RotRate;

protected:
    Vector4 Read() override;
};

} // namespace Vantor
