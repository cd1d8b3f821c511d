/*
 * Feeds the playable library's enums and classes to the reflection registry. The `Describe`
 * overloads pair each enumerator with its text name, and one entry function registers the enums
 * first, then the classes. A guard at its top lets a repeated call return without registering
 * again.
 */
#include "engine/playable/PlayableTypes.h"

#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableAsset.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor {

// The names are written by hand and tied to enumerators, not to their numbers: renumbering keeps
// the pairs, but a new enumerator needs its own entry.
void Describe(TypeBuilder<PlayState>& type) {
    type.Value("Paused", PlayState::Paused).Value("Playing", PlayState::Playing);
}

void Describe(TypeBuilder<PlayableTraversalMode>& type) {
    type.Value("Mix", PlayableTraversalMode::Mix)
        .Value("Passthrough", PlayableTraversalMode::Passthrough);
}

void Describe(TypeBuilder<EvaluationType>& type) {
    type.Value("Evaluate", EvaluationType::Evaluate).Value("Playback", EvaluationType::Playback);
}

void Describe(TypeBuilder<DirectorUpdateMode>& type) {
    type.Value("GameTime", DirectorUpdateMode::GameTime)
        .Value("UnscaledGameTime", DirectorUpdateMode::UnscaledGameTime)
        .Value("Manual", DirectorUpdateMode::Manual);
}

void RegisterPlayableTypes() {
    if (!FirstRegistration(&RegisterPlayableTypes)) {
        return;
    }
    RegisterSceneTypes();
    auto& registry = Registry::Instance();
    registry.Register<PlayState>();
    registry.Register<PlayableTraversalMode>();
    registry.Register<EvaluationType>();
    registry.Register<DirectorUpdateMode>();
    registry.Register<FrameData>();
    registry.Register<Playable>();
    registry.Register<PlayableOutput>();
    registry.Register<PlayableGraph>();
    registry.Register<PlayableBehaviour>();
    registry.Register<IExposedPropertyTable>();
    registry.Register<ExposedReference>();
    registry.Register<PlayableBinding>();
    registry.Register<PlayableAsset>();
    // Called once, after the whole batch, so a new type's `Register` belongs above this line.
    registry.Finish();
}

} // namespace Vantor
