#include "shell/alltypes/AllServices.h"

#include <fstream>
#include <sstream>
#include <string>

#include "character/CharacterTypes.h"
#include "dialogue/dialogue/DialogueTypes.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetImporters.h"
#include "engine/asset/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/gfx/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Scene.h"
#include "services/score/PerformanceScore.h"
#include "services/sdk/SimpleSDK.h"
#include "shell/analytics/Collections.h"
#include "stage/input/InputManager.h"
#include "stage/input/PointerReceiver.h"
#include "timeline/tracks/StandardTrackServices.h"

namespace Vantor {

namespace {

/// A scene that no loaded bundle holds, from the built-in resources: the start-up screen is
/// build scene 0, and an empty scene is 1.
void LoadBuiltInScene(Scene& scene, std::string_view path) {
    std::string file = Resources::root() + "/" + std::string(path) + ".scene.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw IOError(Format("cannot read {}", file));
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    const SceneImporter* importer = AssetImporters::FindSceneImporter();
    if (importer == nullptr) {
        throw NotSupportedError("nothing imports scenes");
    }
    AssetSource source{
        file,    path,
        "Scene", std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
        nullptr, nullptr};
    (*importer)(scene, source);
}

/// The triangles of a mesh, for a mesh collider; its first texture coordinates when it has one
/// for each vertex.
PhysicsMesh ReadMeshTriangles(const Object& object) {
    const auto* mesh = dynamic_cast<const Mesh*>(&object);
    if (mesh == nullptr) {
        throw ArgumentError(
            Format("a mesh collider reads a Mesh, not a {}", object.GetType().Name()));
    }
    PhysicsMesh triangles;
    triangles.vertices = mesh->vertices();
    triangles.triangles = mesh->triangles();
    std::vector<Vector2> uv = mesh->GetUV(0);
    if (uv.size() == triangles.vertices.size()) {
        triangles.uv = std::move(uv);
    }
    return triangles;
}

} // namespace

void InstallAllServices() {
    // Engine: scenes load from the bundles, else from the built-in resources
    // (SceneManager.sceneLoader); mesh colliders read the mesh layer's meshes
    // (MeshCollider.meshReader).
    AssetBundle::InstallSceneLoader(&LoadBuiltInScene);
    MeshCollider::SetMeshReader(&ReadMeshTriangles);

    // Shell: the standalone SDK for a machine without the native one
    // (SDKProxyManager.standaloneProxyLoader), the collections for the configuration's reports
    // (IConfigServices.services), the device score (CommonUtil.scoreSource) and one-off clips
    // (CommonUtil.clipPlayback) for the script helpers.
    SimpleSDKConfig::InstallAsStandalone();
    CollectionManager::InstallConfigServices();
    PerformanceScore::InstallAsDeviceScore();
    InstallCharacterClipPlayback();
    // The script helpers read the touches of the input service's active virtual input
    // (ITouchSource.source).
    InputManager::InstallAsTouchSource();
    // Components on collider objects hear a press and release over them (PointerReceiver).
    PointerClicks::Install();

    // Timeline: the tracks' event bus, plays and cameras (TrackServices.bus, .plays, .cameras)
    // and the animation clip query of playback (PlaybackServices.animation); the dialogue's
    // skip times and role character (PlaybackServices.dialogue).
    InstallStandardTrackServices();
    InstallDialoguePlaybackServices();
}

} // namespace Vantor
