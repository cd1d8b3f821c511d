/*
 * Registers the reflected types of the stage code and names the mutable static state those types
 * share. RegisterStageTypes does its work on the first call only: it registers the types this
 * module builds on, then its own classes with their nested records, and finishes by calling
 * KeepStageClassState. That second function passes counters, pools and the configuration path to
 * ClassState, so a new static of this kind has to be added there as well.
 */
#include "stage/StageTypes.h"

#include "binding/data/BindingDataTypes.h"
#include "content/lua/ContentLuaTypes.h"
#include "content/resources/ResourceTypes.h"
#include "engine/core/ClassState.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "stage/GameObjectComp.h"
#include "stage/GameObjectManager.h"
#include "stage/PointList.h"
#include "stage/StageConfigData.h"
#include "stage/StageManager.h"

namespace Vantor {

void RegisterStageTypes() {
    // The function's own address is the key, so a repeated call, for instance from another module
    // that depends on this one, returns before registering anything twice.
    if (!FirstRegistration(&RegisterStageTypes)) {
        return;
    }
    // Prerequisites come first; each of these calls covers another module's types.
    RegisterResourceTypes();
    RegisterBindingDataTypes();
    RegisterGfxTypes();
    RegisterContentLuaTypes();
    Registry& registry = Registry::Instance();
    registry.Register<GameObjectManager>();
    registry.Register<GameObjectManager::Request>();
    registry.Register<GameObjectManager::Instance>();
    registry.Register<GameObjectManager::BindInstance>();
    registry.Register<GameObjectManager::LifeInstance>();
    registry.Register<GameObjectManager::Group>();
    registry.Register<GameObjectComp>();
    registry.Register<GameObjectComps::Item>();
    registry.Register<GameObjectComps>();
    registry.Register<GameObjectGroupComp>();
    registry.Register<StageConfigData::Item>();
    registry.Register<StageConfigData::BoolProperty>();
    registry.Register<StageConfigData::IntProperty>();
    registry.Register<StageConfigData::FloatProperty>();
    registry.Register<StageConfigData::StringProperty>();
    registry.Register<StageConfigData::VectorProperty>();
    registry.Register<StageConfigData>();
    registry.Register<StageDatabase>();
    // The manager's nested records each have their own Describe and so their own Register line; a
    // new record class needs one too.
    registry.Register<StageManager>();
    registry.Register<StageManager::InstanceCreateItem>();
    registry.Register<StageManager::InstanceAddItem>();
    registry.Register<StageManager::Instance>();
    registry.Register<StageManager::Photo>();
    registry.Register<PointList::Item>();
    registry.Register<PointList>();
    registry.Register<LoadAssetOperationAutoRelease>();
    KeepStageClassState();
}

/// The id counters, the key registry and the record pools (see `ClassState`).
void KeepStageClassState() {
    using M = GameObjectManager;
    ClassState::Keep(M::m_UniqueKeyIndex);
    ClassState::Keep(M::m_NextID);
    ClassState::Keep(M::m_ActionID);
    ClassState::Keep(M::m_GameObjects);
    // The two events are handled by a reset action that calls Clear on them, keyed by the event's
    // address, instead of by Keep.
    ClassState::AddReset(&M::onAddEvent, [] { M::onAddEvent.Clear(); });
    ClassState::AddReset(&M::onRemoveEvent, [] { M::onRemoveEvent.Clear(); });
    ClassState::Keep(M::Request::m_Pools);
    ClassState::Keep(M::Instance::m_Pools);
    ClassState::Keep(M::BindInstance::m_Pools);
    ClassState::Keep(M::LifeInstance::m_Pools);
    // This counter and the four pools after it are private statics. They can be named here because
    // StageManager and its records declare this function a friend; a new pooled record needs that
    // friend line as well as a Keep.
    ClassState::Keep(StageManager::m_PhotoNextID);
    ClassState::Keep(StageManager::InstanceCreateItem::m_Pools);
    ClassState::Keep(StageManager::InstanceAddItem::m_Pools);
    ClassState::Keep(StageManager::Instance::m_Pools);
    ClassState::Keep(StageManager::Photo::m_Pools);
    ClassState::Keep(StageManager::configPath);
}

} // namespace Vantor
