#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/Component.h"
#include "engine/script/LuaState.h"

namespace Vantor {

class AnimationClip;
class AnimatorOverrideController;
class Camera;
class GameObject;
class TextAsset;
class Texture;
class Transform;
class Tweener;

/// Script helpers around the environment: null tests, texture loads onto renderers, value tweens
/// that call a script function, and the Lua root.
class LuaUtil {
public:
    static void Describe(TypeBuilder<LuaUtil>& type);

    /// A flag that only scripts read and write.
    static inline bool isOpenLog = false;
    static constexpr std::string_view LUA_GAME_BP_ROOT = "assets/game/lua/";

    /// True for nil and for an engine object that has been destroyed.
    static bool IsNull(const ScriptValue& value);
    /// A synchronous load of a text asset through the resource manager, which refuses it.
    static Ref<TextAsset> LoadTextAsset(std::string_view path);
    /// Loads a texture and hands it to `action` (none when the asset is no texture); a load that
    /// produced nothing calls nothing.
    static void LoadTexture(std::string_view path, Callback<void(Texture*)> action);
    /// The texture becomes the main texture of the transform's renderer's own material.
    static void LoadTextureSetMaterial(std::string_view path, Transform* transform);
    /// The same with the transform's particle-system renderer.
    static void LoadParticalTextureSetMaterial(std::string_view path, Transform* transform);
    /// Tweens from `start` (fixed at the call) to `end`, calling `action` with every value.
    static Ref<Tweener> GlideWithFloat(float start, Callback<void(float)> action, float end,
                                       float duration);
    static Ref<Tweener> GlideWithVector2(Vector2 start, Callback<void(Vector2)> action, Vector2 end,
                                         float duration);
    static Ref<Tweener> GlideWithVector3(Vector3 start, Callback<void(Vector3)> action, Vector3 end,
                                         float duration);
    static std::string GetLuaRoot() { return std::string(LUA_GAME_BP_ROOT); }
};

/// Text assets as Lua chunks and strings without a copy, an engine-aware null test and a
/// wait-then-call routine.
class LuaExtension {
public:
    static void Describe(TypeBuilder<LuaExtension>& type);

    /// The address and byte length of the asset's bytes in the engine's memory; always true.
    static bool GetTextAssetData(TextAsset* asset, int64_t& address, int32_t& length);
    /// Loads the asset's bytes in place as a chunk onto the stack; Lua's load status.
    static int RawLoadTextAsset(lua_State* L, const TextAsset& asset, std::string_view chunkName);
    static int RawLoadBytes(lua_State* L, const Bytes& bytes, std::string_view chunkName);
    /// The script forms, on the running environment's state: a script holds no other. What the
    /// load pushed comes back after the status: the chunk's function, or the message.
    static int32_t RawLoadTextAssetInScript(TextAsset* asset, std::string_view chunkName,
                                            ScriptValue& loaded);
    static int32_t RawLoadBytesInScript(const Bytes& bytes, std::string_view chunkName,
                                        ScriptValue& loaded);
    /// A retired read of a virtual-file-system file: it logs and gives none.
    static std::optional<Bytes> LoadFileFromVFS(const std::optional<std::string>& path);
    /// Compiles the asset's bytes in place into a chunk that loads fresh closures.
    static CompiledChunk LoadTextAsset(const TextAsset& asset, std::string_view chunkName);
    /// The script form: a function of the chunk, with `environment` as its globals if given.
    static ScriptValue LoadTextAssetFunction(TextAsset* asset, std::string_view chunkName,
                                             const ScriptValue& environment);
    /// True for none and for a destroyed object; scripts call it as a method of any object.
    static bool IsNull(const Object* object);
    /// Waits for `to_yield` on `component` (a routine, an operation, a number of seconds, or a
    /// frame when nil), then calls `callback`.
    static void YieldAndCallback(Component* component, const ScriptValue& to_yield,
                                 Callback<void()> callback);
};

/// Functions that scripts call as methods of engine objects.
class GameLuaExtension {
public:
    static void Describe(TypeBuilder<GameLuaExtension>& type);

    /// Sets the object's own active flag only when its state in the hierarchy differs.
    static void ActiveTrans(GameObject* object, bool isActive);
    /// `maskIndex` 0 and above shows that layer, with the default layer or with `maskIndex2`
    /// (-1: none); -2 shows none; any other negative value is the mask itself (-1: all).
    static void SetCameraCullingMask(Camera* camera, int32_t maskIndex, bool renderDefaultLayer,
                                     int32_t maskIndex2);
    /// Sets or clears one layer of the mask.
    static void SingleMaskSwitch(Camera* camera, int32_t maskIndex, bool isOpen);
    /// The clip that overrides the clip named `name`; none when it is not overridden. (The
    /// dictionary form is a method of every map that scripts see.)
    static AnimationClip* LuaIndexGet(AnimatorOverrideController* controller,
                                      const std::string& name);
    /// Overrides the clip named `name` with `clip` (none: back to the original).
    static void LuaIndexSet(AnimatorOverrideController* controller, const std::string& name,
                            AnimationClip* clip);
};

/// A component that carries one integer for scripts.
class BindDataToLua : public Component {
public:
    static void Describe(TypeBuilder<BindDataToLua>& type);

    int32_t m_Int = 0;
    int32_t GetInt() const noexcept { return m_Int; }
};

/// The lists of classes and callback types that the script binding covers, grouped as the
/// content tools read them. Nothing reads them while the game runs.
struct LuaBindingList {
    std::string_view name;
    std::span<const std::string_view> classes;
    std::span<const std::string_view> callbacks;
    /// Whether the public nested types of the listed classes (delegates left out) are covered.
    bool nestedTypes = false;
};

class UtilLuaConfig {
public:
    static const LuaBindingList& List();
};
class ControlLuaConfigs {
public:
    static const LuaBindingList& List();
};
class DressupLuaConfig {
public:
    static const LuaBindingList& List();
};
class InputLuaConfig {
public:
    static const LuaBindingList& List();
};

} // namespace Vantor
