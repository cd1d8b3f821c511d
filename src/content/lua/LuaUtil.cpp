/*
 * Gives Lua scripts native helpers for loading assets and chunks, testing objects for null,
 * tweening, waiting, and switching cameras and objects. Each `Describe` registers the functions
 * scripts may call, and the lists at the end name classes and callbacks for the binding. Asset
 * loads go through `HostServices`; textures arrive later in a callback, which puts them on a
 * renderer's material. Chunk loads that take no `lua_State` use the environment held by
 * `LuaManager`, so they throw before `LuaManager::Initialize` and after `Deinitialize`. Waits run
 * as routines started on a component supplied by the script.
 */
#include "content/lua/LuaUtil.h"

#include <lua.hpp>

#include "content/lua/HostServices.h"
#include "content/lua/LuaManager.h"
#include "content/lua/ResourceDebugHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

/// The renderer of `transform`'s object whose class is named `typeName`, or any renderer.
Renderer* RendererOf(Transform* transform, std::string_view typeName) {
    // A null transform is expected here: the texture callbacks resolve a handle after the load,
    // and by then its target may be gone.
    if (transform == nullptr || transform->IsDestroyed() || transform->gameObject() == nullptr) {
        return nullptr;
    }
    GameObject* object = transform->gameObject();
    if (typeName.empty()) {
        return dynamic_cast<Renderer*>(object->GetComponent(TypeOf<Renderer>()));
    }
    // An unregistered name gives null, and so does a registered class that is not a renderer,
    // because the cast then fails. Neither case raises an error.
    const TypeInfo* type = Registry::Instance().FindByName(typeName);
    return type ? dynamic_cast<Renderer*>(object->GetComponent(*type)) : nullptr;
}

// Does nothing when the renderer or its material is missing, so a late texture for a vanished
// object is dropped quietly.
void SetMainTexture(Transform* transform, std::string_view rendererType, Texture* texture) {
    if (Renderer* renderer = RendererOf(transform, rendererType)) {
        if (Material* material = renderer->material()) {
            material->SetMainTexture(texture);
        }
    }
}

/// Waits for what a script handed over, then calls it back.
Routine WaitThenCall(Component* host, ScriptValue toYield, Callback<void()> callback) {
    // The kind of value picks the wait: nil waits one frame, a number waits that many seconds (1.5
    // waits a second and a half), and anything else must convert to a routine or an asynchronous
    // operation. The parameters are taken by value because the coroutine outlives the call that
    // started it, and references to the caller's arguments would dangle after the first
    // suspension.
    if (toYield.IsNil()) {
        co_await NextFrame();
    } else if (toYield.Type() == ScriptType::Number) {
        co_await Seconds(ScriptCast<float>(toYield));
    } else {
        // The language forbids `co_await` inside a catch handler, so the conversions only fill
        // these two locals and the waiting is done below, outside the try block.
        std::optional<RoutineHandle> routine;
        Ref<AsyncOperation> operation;
        try {
            routine = ScriptCast<RoutineHandle>(toYield);
        } catch (const Error&) {
            // Tried only after the routine conversion has thrown. If this one throws too, the
            // error leaves the coroutine and the callback is not run.
            operation = ScriptCast<Ref<AsyncOperation>>(toYield);
        }
        if (routine) {
            co_await *routine;
        } else if (operation) {
            co_await operation;
        } else {
            // Reached when the value converted to an operation that is null: it waits a frame, as
            // nil does.
            co_await NextFrame();
        }
    }
    (void)host;
    callback();
}

} // namespace

// --- LuaUtil -------------------------------------------------------------------------------------

void LuaUtil::Describe(TypeBuilder<LuaUtil>& type) {
    type.Method("IsNull", &LuaUtil::IsNull, Script)
        .Method("LoadTextAsset", &LuaUtil::LoadTextAsset, Script)
        .Method("LoadTexture", &LuaUtil::LoadTexture, Script)
        .Method("LoadTextureSetMaterial", &LuaUtil::LoadTextureSetMaterial, Script)
        .Method("LoadParticalTextureSetMaterial", &LuaUtil::LoadParticalTextureSetMaterial, Script)
        .Method("GlideWithFloat", &LuaUtil::GlideWithFloat, Script)
        .Method("GlideWithVector2", &LuaUtil::GlideWithVector2, Script)
        .Method("GlideWithVector3", &LuaUtil::GlideWithVector3, Script)
        .Method("GetLuaRoot", &LuaUtil::GetLuaRoot, Script)
        .Field("isOpenLog", &LuaUtil::isOpenLog, Script);
}

// Tells a script whether a value is unusable as an object. Nil and references to destroyed objects
// count as null; numbers, strings, tables and other non-object values do not, so 0 and an empty
// string give false.
bool LuaUtil::IsNull(const ScriptValue& value) {
    if (value.IsNil()) {
        return true;
    }
    if (value.Type() != ScriptType::Object) {
        return false;
    }
    try {
        // A destroyed object can still be referenced from Lua, where it is not nil, so a
        // comparison with nil in the script would miss it.
        Ref<Object> object = ScriptCast<Ref<Object>>(value);
        return object == nullptr || object->IsDestroyed();
    } catch (const Error&) {
        return false; // A value such as a vector: never null.
    }
}

// Loads at once and returns the asset, or null when there is none or it is not a text asset. The
// path is lowered first, so "Data/Item" is requested as "data/item"; `LoadTexture` passes its path
// on unchanged.
Ref<TextAsset> LuaUtil::LoadTextAsset(std::string_view path) {
    Ref<Object> asset = HostServices::LoadAssetSync(ToLower(path), TypeOf<TextAsset>());
    return Ref<TextAsset>(dynamic_cast<TextAsset*>(asset.Get()));
}

void LuaUtil::LoadTexture(std::string_view path, Callback<void(Texture*)> action) {
    HostServices::LoadAssetAsync(std::string(path), TypeOf<Texture>(), [action](Object* loaded) {
        // A failed load ends here without calling `action`, so a script gets no signal of failure
        // through this callback.
        if (loaded == nullptr || loaded->IsDestroyed()) {
            return;
        }
        if (action) {
            action(dynamic_cast<Texture*>(loaded));
        }
    });
}

void LuaUtil::LoadTextureSetMaterial(std::string_view path, Transform* transform) {
    // The load may finish after the transform is destroyed, so the callback keeps a handle and
    // resolves it only when the texture arrives. The empty type name accepts any renderer on the
    // object.
    Handle<Transform> target(transform);
    LoadTexture(path, [target](Texture* texture) { SetMainTexture(target.TryGet(), {}, texture); });
}

void LuaUtil::LoadParticalTextureSetMaterial(std::string_view path, Transform* transform) {
    Handle<Transform> target(transform);
    LoadTexture(path, [target](Texture* texture) {
        // The renderer class is looked up by name, so an object that only has another kind of
        // renderer is left unchanged.
        SetMainTexture(target.TryGet(), "ParticleSystemRenderer", texture);
    });
}

Ref<Tweener> LuaUtil::GlideWithFloat(float start, Callback<void(float)> action, float end,
                                     float duration) {
    // The getter returns the captured `start`, not a live value, so the tween begins from the
    // number given here. Values on the way to `end` go to `action`, which decides what to do with
    // them. The two vector forms below work the same way.
    return Tweens::To([start] { return start; }, std::move(action), end, duration);
}

Ref<Tweener> LuaUtil::GlideWithVector2(Vector2 start, Callback<void(Vector2)> action, Vector2 end,
                                       float duration) {
    return Tweens::To([start] { return start; }, std::move(action), end, duration);
}

Ref<Tweener> LuaUtil::GlideWithVector3(Vector3 start, Callback<void(Vector3)> action, Vector3 end,
                                       float duration) {
    return Tweens::To([start] { return start; }, std::move(action), end, duration);
}

// --- LuaExtension --------------------------------------------------------------------------------

void LuaExtension::Describe(TypeBuilder<LuaExtension>& type) {
    // Some script names lead to a differently named function: `RawLoadTextAsset`, `RawLoadBytes`
    // and `LoadTextAsset` are bound to forms without a `lua_State` parameter, which find the
    // environment themselves.
    type.Method("GetTextAssetData", &LuaExtension::GetTextAssetData, Script)
        .Method("RawLoadTextAsset", &LuaExtension::RawLoadTextAssetInScript, Script)
        .Method("RawLoadBytes", &LuaExtension::RawLoadBytesInScript, Script)
        .Method("LoadFileFromVFS", &LuaExtension::LoadFileFromVFS, Script)
        .Method("LoadTextAsset", &LuaExtension::LoadTextAssetFunction, Script)
        .Method("IsNull", &LuaExtension::IsNull, Script | Extension)
        .Method("YieldAndCallback", &LuaExtension::YieldAndCallback, Script | Extension);
}

bool LuaExtension::GetTextAssetData(TextAsset* asset, int64_t& address, int32_t& length) {
    if (asset == nullptr) {
        throw ArgumentNullError("GetTextAssetData: the text asset is none");
    }
    // The address points at the asset's own bytes, not a copy, and nothing here keeps the asset
    // alive. The caller must hold the asset for as long as it uses the address.
    address = static_cast<int64_t>(reinterpret_cast<uintptr_t>(asset->bytes().data()));
    length = static_cast<int32_t>(asset->bytes().size());
    return true;
}

// For native callers that already have a Lua stack: the chunk, or the message if loading failed,
// stays on `L`, and the result is the Lua status. The script form below takes it off the stack
// instead.
int LuaExtension::RawLoadTextAsset(lua_State* L, const TextAsset& asset,
                                   std::string_view chunkName) {
    return LuaState::LoadChunk(L, asset.bytes(), chunkName);
}

int LuaExtension::RawLoadBytes(lua_State* L, const Bytes& bytes, std::string_view chunkName) {
    return LuaState::LoadChunk(L, bytes.data, chunkName);
}

namespace {

/// Loads `source` onto the running environment's stack and takes back what the load pushed.
int32_t LoadInScript(std::span<const uint8_t> source, std::string_view chunkName,
                     ScriptValue& loaded) {
    LuaState* lua = LuaManager::LuaEnv();
    if (lua == nullptr || lua->Raw() == nullptr) {
        throw InvalidOperationError("[LuaExtension] the Lua environment is not running");
    }
    lua_State* L = lua->Raw();
    int top = lua_gettop(L);
    int status = LuaState::LoadChunk(L, source, chunkName);
    // On success this is the chunk as a function, otherwise the error message; the returned
    // status, `LUA_OK` or not, tells which. It must be read before the stack is cut back, since
    // that removes it.
    loaded = LuaState::Read<ScriptValue>(L, -1);
    // Restores the height found on entry, so repeated loads leave nothing behind on the shared
    // stack.
    lua_settop(L, top);
    return status;
}

} // namespace

int32_t LuaExtension::RawLoadTextAssetInScript(TextAsset* asset, std::string_view chunkName,
                                               ScriptValue& loaded) {
    if (asset == nullptr) {
        throw ArgumentNullError("RawLoadTextAsset: the text asset is none");
    }
    return LoadInScript(asset->bytes(), chunkName, loaded);
}

int32_t LuaExtension::RawLoadBytesInScript(const Bytes& bytes, std::string_view chunkName,
                                           ScriptValue& loaded) {
    return LoadInScript(bytes.data, chunkName, loaded);
}

std::optional<Bytes> LuaExtension::LoadFileFromVFS(const std::optional<std::string>& path) {
    if (!path) {
        ZQ_LOG_ERROR_CALL(Logger::LogError("LoadFileFromVFS filePath is null"));
        return std::nullopt;
    }
    if (ResourceDebugHelper::DebugVFS()) {
        ResourceDebugHelper::SyncVFS(*path);
    }
    ZQ_LOG_ERROR_CALL(Logger::LogError("LoadFileFromVFS filePath is not support"));
    return std::nullopt;
}

// Only compiles: nothing runs, and the chunk is not yet tied to an environment table.
// `LoadTextAssetFunction` does both steps and returns a value a script can call.
CompiledChunk LuaExtension::LoadTextAsset(const TextAsset& asset, std::string_view chunkName) {
    LuaState* lua = LuaManager::LuaEnv();
    if (lua == nullptr) {
        throw InvalidOperationError("[LuaExtension] the Lua environment is not running");
    }
    return lua->Compile(asset.view(), chunkName);
}

ScriptValue LuaExtension::LoadTextAssetFunction(TextAsset* asset, std::string_view chunkName,
                                                const ScriptValue& environment) {
    if (asset == nullptr) {
        throw ArgumentNullError("LoadTextAsset: the text asset is none");
    }
    LuaState* lua = LuaManager::LuaEnv();
    if (lua == nullptr) {
        throw InvalidOperationError("[LuaExtension] the Lua environment is not running");
    }
    // The chunk is loaded with the given table as its environment, so its global names resolve
    // there.
    return lua->Load(lua->Compile(asset->view(), chunkName), LuaTable(environment));
}

bool LuaExtension::IsNull(const Object* object) {
    return object == nullptr || object->IsDestroyed();
}

void LuaExtension::YieldAndCallback(Component* component, const ScriptValue& to_yield,
                                    Callback<void()> callback) {
    // A dead component raises an error in place of a silent skip, since the callback would
    // otherwise never come and the script would not know why.
    if (component == nullptr || component->IsDestroyed()) {
        throw ArgumentError("YieldAndCallback: the component is none or destroyed");
    }
    component->StartRoutine(WaitThenCall(component, to_yield, std::move(callback)));
}

// --- GameLuaExtension ----------------------------------------------------------------------------

void GameLuaExtension::Describe(TypeBuilder<GameLuaExtension>& type) {
    type.Method("ActiveTrans", &GameLuaExtension::ActiveTrans, Script | Extension)
        .Method("SetCameraCullingMask", &GameLuaExtension::SetCameraCullingMask, Script | Extension)
        .Method("SingleMaskSwitch", &GameLuaExtension::SingleMaskSwitch, Script | Extension)
        .Method("LuaIndexGet", &GameLuaExtension::LuaIndexGet, Script | Extension)
        .Method("LuaIndexSet", &GameLuaExtension::LuaIndexSet, Script | Extension);
}

AnimationClip* GameLuaExtension::LuaIndexGet(AnimatorOverrideController* controller,
                                             const std::string& name) {
    // Null raises an error here and in `LuaIndexSet`, unlike the camera and activity functions
    // below, which return without throwing.
    if (controller == nullptr) {
        throw ArgumentNullError("LuaIndexGet: the controller is none");
    }
    return controller->GetOverride(name);
}

void GameLuaExtension::LuaIndexSet(AnimatorOverrideController* controller, const std::string& name,
                                   AnimationClip* clip) {
    if (controller == nullptr) {
        throw ArgumentNullError("LuaIndexSet: the controller is none");
    }
    controller->SetOverride(name, clip);
}

void GameLuaExtension::ActiveTrans(GameObject* object, bool isActive) {
    // Compares with the state in the hierarchy, not the object's own flag: under an inactive
    // parent, a request for false makes no call, while a request for true does.
    if (object != nullptr && object->activeInHierarchy() != isActive) {
        object->SetActive(isActive);
    }
}

// Negative indexes are special: -2 shows no layer, and any other negative value is stored as the
// whole mask, so -1 sets every bit. From 0 up, the index names one layer, with a second one
// optional.
void GameLuaExtension::SetCameraCullingMask(Camera* camera, int32_t maskIndex,
                                            bool renderDefaultLayer, int32_t maskIndex2) {
    if (camera == nullptr || camera->IsDestroyed()) {
        return;
    }
    if (maskIndex >= 0) {
        // Layers are bits 0 to 31, and the `& 31` keeps the shift in range: 33 wraps to layer 1.
        // The shift is unsigned so that layer 31 can be built.
        uint32_t mask = 1u << (maskIndex & 31);
        // The default layer takes precedence over `maskIndex2`. With index 5 the mask is 32 + 1 =
        // 33; without the default layer and with `maskIndex2` 8, it is 32 + 256 = 288.
        if (renderDefaultLayer) {
            mask |= 1u; // The default layer's bit, once: an index of 0 is that layer alone.
        } else if (maskIndex2 != -1) {
            mask |= 1u << (maskIndex2 & 31);
        }
        camera->cullingMask = static_cast<int32_t>(mask);
    } else if (maskIndex == -2) {
        camera->cullingMask = 0;
    } else {
        camera->cullingMask = maskIndex;
    }
}

void GameLuaExtension::SingleMaskSwitch(Camera* camera, int32_t maskIndex, bool isOpen) {
    if (camera == nullptr || camera->IsDestroyed()) {
        Log::Error("Camera is null !");
        return;
    }
    uint32_t bit = 1u << (maskIndex & 31);
    uint32_t mask = static_cast<uint32_t>(camera->cullingMask);
    // Changes one layer and leaves the others as they were. From mask 33, opening layer 3 gives
    // 41, and closing layer 5 gives 1.
    camera->cullingMask = static_cast<int32_t>(isOpen ? mask | bit : mask & ~bit);
}

// --- BindDataToLua and the binding lists ---------------------------------------------------------

void BindDataToLua::Describe(TypeBuilder<BindDataToLua>& type) {
    type.Base<Component>()
        .Field("m_Int", &BindDataToLua::m_Int, Stored)
        .Method("GetInt", &BindDataToLua::GetInt, Script);
}

namespace {

constexpr std::string_view kUtilClasses[] = {"CommonUtil", "GameObjectUtil", "TransformUtil",
                                             "FileUtil"};
constexpr std::string_view kControlClasses[] = {"SceneTimerControl", "AnimationEventControl",
                                                "NumberSelector"};
constexpr std::string_view kInputClasses[] = {"ScreenTouch"};
// Each entry is a class name and a member joined by a dot; the class is the one listed in
// `kInputClasses`.
constexpr std::string_view kInputCallbacks[] = {
    "ScreenTouch.ClickHandler",        "ScreenTouch.DisableHandler",
    "ScreenTouch.DragEndHandler",      "ScreenTouch.DragHandler",
    "ScreenTouch.DragStartHandler",    "ScreenTouch.KeepLastHandler",
    "ScreenTouch.LongTapEndHandler",   "ScreenTouch.LongTapHandler",
    "ScreenTouch.LongTapStartHandler", "ScreenTouch.PinchEndHandler",
    "ScreenTouch.PinchHandler",        "ScreenTouch.PinchInHandler",
    "ScreenTouch.PinchOutHandler",     "ScreenTouch.TouchOnScreenHandler",
    "ScreenTouch.TouchStartHandler"};

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The other three lists work the same way.
const LuaBindingList& UtilLuaConfig::List() {
    static const LuaBindingList list{"UtilLuaConfig", kUtilClasses, {}, true};
    return list;
}

const LuaBindingList& ControlLuaConfigs::List() {
    static const LuaBindingList list{"ControlLuaConfigs", kControlClasses, {}, true};
    return list;
}

// Names no classes or callbacks, yet still returns a valid list, so a caller can walk it like the
// others.
const LuaBindingList& DressupLuaConfig::List() {
    static const LuaBindingList list{"DressupLuaConfig", {}, {}, true};
    return list;
}

const LuaBindingList& InputLuaConfig::List() {
    // The only list here with callbacks, and the only one whose last flag is false.
    static const LuaBindingList list{"InputLuaConfig", kInputClasses, kInputCallbacks, false};
    return list;
}

} // namespace Vantor
