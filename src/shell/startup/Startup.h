#pragma once

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// The very start of the application's life: the hook that the engine runs before the first
/// scene loads, and the in-process restart of the whole game. Once the hook has run, the crash
/// reporter is on, the SDK bridge exists, the product's configuration and its locale are loaded,
/// a pending repair is done and the configuration manager has its object and storage paths.
class Startup final : public Component {
public:
    static void Describe(TypeBuilder<Startup>& type);

    /// The nine start-up steps, in order.
    static void BeforeSceneLoad();
    /// Makes the engine run `BeforeSceneLoad` before it loads the first scene.
    static void InstallHook();
    /// Restarts the game in-process: scene 1, the kept managers torn down, the hook again and
    /// scene 0. A restart that is already running makes this do nothing.
    static void Restart();
    /// Whether a restart is running.
    static bool IsRestarting() { return static_cast<bool>(m_GameObject); }

private:
    void Start() override;
    Routine RunRestart();

    static Handle<GameObject> m_GameObject;
};

/// Turns the engine's focus, pause and low-memory notifications into handlers that the scripts
/// set. It lives under the persistent root, so a restart takes it and its handlers away.
class AppRuntime final : public Component {
public:
    static void Describe(TypeBuilder<AppRuntime>& type);

    using ApplicationFocusHandler = Callback<void(bool)>;
    using ApplicationPauseHandler = Callback<void(bool)>;

    /// Makes another forwarding object "AppRuntime" under the persistent root; each object
    /// forwards every notification once.
    static void Initialize();

    static ApplicationFocusHandler On_ApplicationFocus;
    static ApplicationPauseHandler On_ApplicationPause;
    static Callback<void()> On_ApplicationLowMemory;

private:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnLowMemory() override;
    void OnDestroy() override;

    static Handle<GameObject> m_GameObject;
};

} // namespace Vantor
