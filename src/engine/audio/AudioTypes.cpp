#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void RegisterAudioTypes() {
    auto& registry = Registry::Instance();
    registry.Register<AudioClip>();
    registry.Register<AudioSource>();
    registry.Register<AudioListener>();
    registry.Finish();
    AudioSystem::Install();
}

} // namespace Vantor
