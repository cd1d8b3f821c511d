#include "engine/audio/AudioTypes.h"

#include "engine/asset/AssetImporters.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void RegisterAudioTypes() {
    if (!FirstRegistration(&RegisterAudioTypes)) {
        return;
    }
    auto& registry = Registry::Instance();
    registry.Register<AudioClip>();
    registry.Register<AudioSource>();
    registry.Register<AudioListener>();
    registry.Finish();
    AudioSystem::Install();

    // Sound files are stored as they were written and decoded when loaded; the decoder tells
    // the two formats apart by their first bytes.
    AssetImporters::Register("AudioClip", [](const AssetSource& source) -> Ref<Object> {
        return AudioClip::Decode(source.bytes, source.name);
    });
    for (const char* ending : {".wav", ".ogg"}) {
        AssetImporters::RegisterExtension(ending, "AudioClip");
    }
}

} // namespace Vantor
