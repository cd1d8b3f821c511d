/*
 * Registers the sound library's types with the reflection registry and names its static state as
 * class state. The audio, resource, Lua content and custom animation types are registered first,
 * then this library's own up to Finish, and the two managers' KeepClassState calls come last.
 */
#include "dialogue/sound/DialogueSoundTypes.h"

#include "anim/custom/AnimCustomTypes.h"
#include "content/lua/ContentLuaTypes.h"
#include "content/resources/ResourceTypes.h"
#include "dialogue/sound/AudioPlayManager.h"
#include "dialogue/sound/InnerAudioManager.h"
#include "dialogue/sound/TextureUVRectDatabase.h"
#include "dialogue/sound/UISFXPlayer.h"
#include "engine/audio/AudioTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void RegisterDialogueSoundTypes() {
    // FirstRegistration is keyed by this function's address, so a second call returns here and
    // registers nothing twice. Any library that depends on these types can therefore call this
    // function itself.
    if (!FirstRegistration(&RegisterDialogueSoundTypes)) {
        return;
    }
    RegisterAudioTypes();
    RegisterResourceTypes();
    RegisterContentLuaTypes();
    RegisterAnimCustomTypes();
    Registry& registry = Registry::Instance();
    registry.Register<InnerAudioManager>();
    registry.Register<InnerAudioManager::InnerAudioContextOptions>();
    registry.Register<InnerAudioManager::InnerAudioContext>();
    registry.Register<InnerAudioManager::InnerAudioBehaviour>();
    registry.Register<AudioPlayType>();
    registry.Register<AudioConfig>();
    registry.Register<AudioConfigs>();
    registry.Register<AudioHash>();
    registry.Register<AudioHashs>();
    registry.Register<AudioPlayManager>();
    registry.Register<AudioPlayManager::AudioPlayInstance>();
    registry.Register<UISFXPlayer::PlayEvent>();
    registry.Register<UISFXPlayer>();
    registry.Register<TextureUVRectDatabase::Item>();
    registry.Register<TextureUVRectDatabase::Group>();
    registry.Register<TextureUVRectDatabase>();
    registry.Finish();
    InnerAudioManager::KeepClassState();
    AudioPlayManager::KeepClassState();
}

} // namespace Vantor
