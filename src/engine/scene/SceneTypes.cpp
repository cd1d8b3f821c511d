/*
 * Registers the scene library's types with the reflection registry, which is what lets scripts and
 * stored data reach their members by name. Each `Describe` overload here lists one type's members
 * or enumeration values on a `TypeBuilder`, and small free functions stand in where a plain member
 * or a static function has to look like a property or a method. `RegisterSceneTypes` ties it
 * together: it passes a once-only guard, registers the core types, then the scene types one by
 * one, and closes with `Finish`.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StoredEvent.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

std::string ObjectName(const Object* object) {
    return object->name;
}

void SetObjectName(Object* object, const std::string& name) {
    object->name = name;
}

// Takes the object as its first parameter, so that the static `Object::Destroy` can be described
// as a method of the object.
void DestroyLater(Object* object, float delay) {
    Object::Destroy(object, delay);
}

void DestroyNow(Object* object) {
    Object::DestroyImmediate(object);
}

} // namespace

// The casts each pick one overload of `Instantiate`, whose bare name would be ambiguous; all of
// them share one script name and differ by parameters. `Defaults(0.0f)` belongs to the `Destroy`
// just before it and restores the delay's default, since a function pointer carries no default
// arguments. `name` is stored, while `hideFlags` is for scripts only.
void Describe(TypeBuilder<Object>& type) {
    type.Property("name", &ObjectName, &SetObjectName, Stored | Script)
        .Field("hideFlags", &Object::hideFlags, Script)
        .Method("GetInstanceID", &Object::GetInstanceID, Script)
        .Method("ToString", &Object::ToString, Script)
        .Method("Destroy", &DestroyLater, Script)
        .Defaults(0.0f)
        .Method("DestroyImmediate", &DestroyNow, Script)
        .Method("Instantiate", static_cast<Ref<Object> (*)(Object*)>(&Instantiate), Script)
        .Method("Instantiate", static_cast<Ref<Object> (*)(Object*, Transform*)>(&Instantiate),
                Script)
        .Method("Instantiate",
                static_cast<Ref<Object> (*)(Object*, Transform*, bool)>(&Instantiate), Script)
        .Method(
            "Instantiate",
            static_cast<Ref<Object> (*)(Object*, const Vector3&, const Quaternion&)>(&Instantiate),
            Script)
        .Method(
            "Instantiate",
            static_cast<Ref<Object> (*)(Object*, const Vector3&, const Quaternion&, Transform*)>(
                &Instantiate),
            Script);
}

void Describe(TypeBuilder<HideFlags>& type) {
    type.Value("None", HideFlags::None)
        .Value("HideInHierarchy", HideFlags::HideInHierarchy)
        .Value("HideInInspector", HideFlags::HideInInspector)
        .Value("DontSaveInEditor", HideFlags::DontSaveInEditor)
        .Value("NotEditable", HideFlags::NotEditable)
        .Value("DontSaveInBuild", HideFlags::DontSaveInBuild)
        .Value("DontUnloadUnusedAsset", HideFlags::DontUnloadUnusedAsset)
        .Value("DontSave", HideFlags::DontSave)
        .Value("HideAndDontSave", HideFlags::HideAndDontSave);
}

void Describe(TypeBuilder<LoadSceneMode>& type) {
    type.Value("Single", LoadSceneMode::Single).Value("Additive", LoadSceneMode::Additive);
}

void Describe(TypeBuilder<LayerMask>& type) {
    type.Method("LayerToName", &LayerMask::LayerToName, Script)
        .Method("NameToLayer", &LayerMask::NameToLayer, Script)
        .Method("GetMask", &LayerMask::GetMask, Script);
}

// The function's own address serves as the key for the guard, so a repeated call returns before it
// adds a second reset or registers anything again.
void RegisterSceneTypes() {
    if (!FirstRegistration(&RegisterSceneTypes)) {
        return;
    }
    RegisterCoreTypes(); // Stored fields of the scene's types are vectors and rotations.
    // The reset puts the direct copying of engine fields back to on, whatever it was switched to
    // in between.
    ClassState::AddReset([] { CopyEngineFieldsDirectly(true); });
    auto& registry = Registry::Instance();
    registry.Register<Object>();
    registry.Register<HideFlags>();
    registry.Register<Component>();
    registry.Register<Behaviour>();
    registry.Register<RoutineHandle>();
    registry.Register<GameObject>();
    registry.Register<Transform>();
    registry.Register<Scene>();
    registry.Register<LoadSceneMode>();
    registry.Register<AsyncOperation>();
    registry.Register<SceneManager>();
    registry.Register<LayerMask>();
    registry.Register<DataAsset>();
    registry.Register<StoredArgumentMode>();
    registry.Register<StoredCall>();
    registry.Register<StoredEvent>();
    // Closes the batch, so a new scene type has to be registered above this line.
    registry.Finish();
}

} // namespace Vantor
