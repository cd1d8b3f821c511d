/*
 * Turns a camera's view of the scene into draw requests. Cull gathers visible renderers and lights
 * into a CullingResults, which SetupLights, DrawMainLightShadows and DrawRenderers read, while
 * camera and light values reach the shaders as global properties. SetupCameraProperties must come
 * before DrawRenderers, whose sorting uses the stored camera position and forward; SetupLights
 * must too if objects are to get their own light lists. Temporary textures, the shadow map and
 * combined framebuffers belong to the context until EndFrame, which the destructor also runs.
 */
#include "engine/gfx/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/LODGroup.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/ReflectionProbe.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// The ids of the values that the engine's shaders read.
struct Ids {
    // The strings are a contract with the shader sources: renaming a member is free, renaming a
    // string is not.
    int matrixV = Shader::PropertyToID("vantor_MatrixV");
    int matrixP = Shader::PropertyToID("vantor_MatrixP");
    int matrixVP = Shader::PropertyToID("vantor_MatrixVP");
    int matrixInvV = Shader::PropertyToID("vantor_MatrixInvV");
    int matrixInvVP = Shader::PropertyToID("vantor_MatrixInvVP");
    int cameraPosition = Shader::PropertyToID("_WorldSpaceCameraPos");
    int projectionParams = Shader::PropertyToID("_ProjectionParams");
    int screenParams = Shader::PropertyToID("_ScreenParams");
    int time = Shader::PropertyToID("_Time");
    int mainLightPosition = Shader::PropertyToID("_MainLightPosition");
    int mainLightColor = Shader::PropertyToID("_MainLightColor");
    int additionalCount = Shader::PropertyToID("_AdditionalLightsCount");
    int additionalPosition = Shader::PropertyToID("_AdditionalLightsPosition");
    int additionalColor = Shader::PropertyToID("_AdditionalLightsColor");
    int additionalAttenuation = Shader::PropertyToID("_AdditionalLightsAttenuation");
    int additionalSpotDir = Shader::PropertyToID("_AdditionalLightsSpotDir");
    int shadowMap = Shader::PropertyToID("_MainLightShadowmapTexture");
    int worldToShadow = Shader::PropertyToID("_MainLightWorldToShadow");
    int shadowParams = Shader::PropertyToID("_MainLightShadowParams");
    int shadowBias = Shader::PropertyToID("_ShadowBias");
    int lightDirection = Shader::PropertyToID("_LightDirection");
    int ambientSky = Shader::PropertyToID("vantor_AmbientSky");
    int ambientEquator = Shader::PropertyToID("vantor_AmbientEquator");
    int ambientGround = Shader::PropertyToID("vantor_AmbientGround");
    int fogColor = Shader::PropertyToID("vantor_FogColor");
    int fogParams = Shader::PropertyToID("vantor_FogParams");
    int mainTex = Shader::PropertyToID("_MainTex");
};

// A function-local static, so the ids are looked up at the first call and not during static
// initialisation, whose order across source files is undefined.
const Ids& Id() {
    static const Ids ids;
    return ids;
}

// SetupLights fills arrays of this length and DrawRenderers stores indices into them in each
// item's list of kMaxObjectLights, so the two sizes must agree.
constexpr int kMaxAdditionalLights = 8;
static_assert(kMaxAdditionalLights == kMaxObjectLights);

/// Counts the set-ups of the shaders' additional lights, by any render context.
uint32_t g_LightSetups = 0;

// Scales after the conversion to linear and leaves alpha alone: opaque white at 0.5 gives (0.5,
// 0.5, 0.5, 1).
Vector4 LinearVector(Color color, float scale = 1.0f) {
    Color c = color.linear();
    return {c.r * scale, c.g * scale, c.b * scale, c.a};
}

bool HasFlag(SortingCriteria criteria, SortingCriteria flag) {
    return (static_cast<int>(criteria) & static_cast<int>(flag)) != 0;
}

/// One pass of one submesh of one renderer, as a draw of many renderers sorts it.
struct DrawItem {
    Renderer* renderer = nullptr;
    Mesh* mesh = nullptr;
    Matrix4x4 matrix;
    // Borrowed from the renderer or the queued draw. An item with a block is never joined to an
    // instanced run.
    const PropertySheet* block = nullptr;
    /// The stencil test of a renderer that sprite masks show or hide.
    const RenderStateBlock* maskState = nullptr;
    Material* material = nullptr;
    int submesh = 0;
    int pass = 0;
    // Index into the drawing settings' shaderPassNames.
    int tag = 0;
    int queue = 2000;
    // Signed depth along the camera's forward, negative behind the camera.
    float distance = 0.0f;
    int layer = 0;
    int order = 0;
    // Compared after layer and order, to arrange renderers that tie on both.
    int innerLayer = 0;
    int innerOrder = 0;
    int priority = 0;
    size_t sequence = 0;
    // -1 means that the item has no light list of its own; 0 means that it has one and no light
    // reaches it.
    int lightCount = -1;
    std::array<int, kMaxObjectLights> lights{};
    const ReflectionProbe* probe = nullptr;
};

/// The probe whose box holds a point: of several, the smallest box, then the first enabled.
/// Only probes with a cube texture reflect anything.
const ReflectionProbe* ProbeAt(Vector3 point) {
    const ReflectionProbe* best = nullptr;
    float bestVolume = 0.0f;
    for (const ReflectionProbe* probe : ReflectionProbe::All()) {
        Texture* cube = probe->texture();
        if (!cube || cube->IsDestroyed() || cube->dimension() != TextureDimension::Cube ||
            !probe->Contains(point)) {
            continue;
        }
        // With boxes of 10 x 10 x 10 and 4 x 4 x 4 around the point, 64 beats 1000 and the inner
        // probe wins.
        float volume = std::abs(probe->size.x * probe->size.y * probe->size.z);
        // Strictly less, so an equal volume leaves the earlier probe in place.
        if (!best || volume < bestVolume) {
            best = probe;
            bestVolume = volume;
        }
    }
    return best;
}

// Made at the first call and held by a static reference, so all contexts share one material.
Material* BlitMaterial() {
    static Ref<Material> material = [] {
        auto made = MakeRef<Material>(Shader::Find("Hidden/Blit"));
        made->name = "Blit";
        made->hideFlags = HideFlags::HideAndDontSave;
        return made;
    }();
    return material.Get();
}

} // namespace

RenderContext::RenderContext() = default;

RenderContext::~RenderContext() {
    EndFrame();
}

// Besides sending the matrices, this derives the position and forward that DrawRenderers sorts by.
// DrawMainLightShadows calls it with the light's matrices and then again with the saved ones, so
// everything that depends on the view must be recomputed here.
void RenderContext::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
    const Ids& ids = Id();
    m_View = view;
    m_Projection = projection;
    Matrix4x4 viewProjection = projection * view;
    Matrix4x4 inverseView = view.inverse();
    Shader::SetGlobalMatrix(ids.matrixV, view);
    Shader::SetGlobalMatrix(ids.matrixP, projection);
    Shader::SetGlobalMatrix(ids.matrixVP, viewProjection);
    Shader::SetGlobalMatrix(ids.matrixInvV, inverseView);
    Shader::SetGlobalMatrix(ids.matrixInvVP, viewProjection.inverse());
    // The inverse view maps camera space to world space, so its translation is where the camera
    // stands.
    m_CameraPosition = inverseView.GetPosition();
    // Camera space looks down -Z.
    m_CameraForward = (-Vector3(inverseView.m02, inverseView.m12, inverseView.m22)).normalized();
    Shader::SetGlobalVector(ids.cameraPosition, Vector4(m_CameraPosition, 1.0f));
}

// Makes the camera current until EndCamera. ResolveTexture and the end of DrawMainLightShadows
// fall back on its target, so passes that name no target of their own depend on this call.
void RenderContext::SetupCameraProperties(Camera& camera) {
    const Ids& ids = Id();
    m_Camera = &camera;
    Camera::SetCurrent(&camera);
    SetViewProjection(camera.worldToCameraMatrix(), camera.projectionMatrix());
    float nearPlane = camera.nearClipPlane();
    float farPlane = camera.farClipPlane();
    // A far plane of 1000 gives 0.001 in the last component; a far plane of 0 gives 0 instead of a
    // division by zero.
    Shader::SetGlobalVector(ids.projectionParams,
                            {1.0f, nearPlane, farPlane, farPlane != 0.0f ? 1.0f / farPlane : 0.0f});
    float width = static_cast<float>(camera.pixelWidth());
    float height = static_cast<float>(camera.pixelHeight());
    // For 800 x 600 this is (800, 600, 1.00125, 1.00167): taking 1 from the last two leaves the
    // size of a pixel in 0..1 coordinates.
    Shader::SetGlobalVector(ids.screenParams,
                            {width, height, 1.0f + 1.0f / width, 1.0f + 1.0f / height});
    float t = Time::time();
    // Ready-made speeds: at 10 seconds the shaders read (0.5, 10, 20, 30).
    Shader::SetGlobalVector(ids.time, {t / 20.0f, t, t * 2.0f, t * 3.0f});
    // The target goes first: BindTarget resets the viewport to the whole target and stores the
    // size that SetViewport compares with.
    BindTarget(camera.targetTexture(), camera.targetTexture());
    SetViewport(camera.pixelRect());
}

// The scissor may still be on from a camera that drew into part of its target, and would clip what
// comes next.
void RenderContext::EndCamera() {
    m_Camera = nullptr;
    Camera::SetCurrent(nullptr);
    SetScissor(false);
}

// A convenience for one-off culls. Passing a kept result to the other overload reuses its vectors.
CullingResults RenderContext::Cull(Camera& camera) {
    CullingResults result;
    Cull(camera, result);
    return result;
}

namespace {

/// The renderers that level-of-detail groups leave out of this cull, in address order: those
/// of every level that the camera does not pick, less those of the picked levels. Reused, so a
/// steady frame allocates nothing.
const std::vector<Renderer*>& HiddenByLevels(const Camera& camera) {
    // Both lists are static, so the returned reference is valid only until the next call, and
    // calls must not overlap.
    static std::vector<Renderer*> hidden;
    static std::vector<Renderer*> shown;
    hidden.clear();
    shown.clear();
    for (LODGroup* group : LODGroup::All()) {
        // A pick that matches no index hides every level of the group.
        int picked = group->LevelFor(camera);
        const std::vector<LOD>& levels = group->Levels();
        for (size_t i = 0; i < levels.size(); ++i) {
            auto& into = static_cast<int>(i) == picked ? shown : hidden;
            for (const Handle<Renderer>& renderer : levels[i].renderers) {
                if (Renderer* alive = renderer.TryGet()) {
                    into.push_back(alive);
                }
            }
        }
    }
    // Cull searches the hidden list by bisection and the step below does so with the shown one, so
    // both need sorting. A renderer listed in a picked and an unpicked level is in both lists:
    // hidden {A, B} and shown {B} leave {A}, and B is drawn.
    if (!hidden.empty()) {
        std::sort(hidden.begin(), hidden.end());
        std::sort(shown.begin(), shown.end());
        std::erase_if(hidden, [](Renderer* renderer) {
            return std::binary_search(shown.begin(), shown.end(), renderer);
        });
    }
    return hidden;
}

} // namespace

// Refills a result in place. It keeps raw pointers to the camera, renderers and lights, so it must
// not outlive them; DrawRenderers checks the renderers again, but the lights are used as they are.
void RenderContext::Cull(Camera& camera, CullingResults& result) {
    result.camera = &camera;
    result.visibleRenderers.clear();
    result.visibleLights.clear();
    result.mainLightIndex = -1;
    GeometryUtility::CalculateFrustumPlanes(camera.ViewProjection(), result.frustumPlanes);
    CullingGroup::CullFor(camera, result.frustumPlanes);
    // A camera without a transform measures distances from the origin.
    Vector3 position = camera.transform() ? camera.transform()->position() : Vector3::zero;
    // Cameras of other types cull in the same way but leave no visible mark on the renderers.
    bool counts = camera.cameraType == CameraType::Game;
    const std::vector<Renderer*>& hidden = HiddenByLevels(camera);
    for (Renderer* renderer : Renderer::All()) {
        // Renderers that only cast shadows are left out here and still cast, because
        // DrawMainLightShadows walks all renderers itself.
        if (!renderer->IsEnabledInHierarchy() || renderer->forceRenderingOff ||
            (!hidden.empty() && std::binary_search(hidden.begin(), hidden.end(), renderer)) ||
            renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) {
            continue;
        }
        int layer = renderer->gameObject()->layer();
        // One bit per layer: layer 5 is tested with 1 << 5, which is 32.
        if ((camera.cullingMask & (1 << layer)) == 0) {
            continue;
        }
        Bounds bounds = renderer->bounds();
        if (!GeometryUtility::TestPlanesAABB(result.frustumPlanes, bounds)) {
            continue;
        }
        // The list may be shorter than the number of layers. A layer past its end, or with a limit
        // of 0 or less, has no distance limit. Squares are compared to avoid a root: a limit of 50
        // is tested as 2500.
        if (static_cast<size_t>(layer) < camera.layerCullDistances.size()) {
            float limit = camera.layerCullDistances[static_cast<size_t>(layer)];
            if (limit > 0.0f && bounds.SqrDistance(position) > limit * limit) {
                continue;
            }
        }
        result.visibleRenderers.push_back(renderer);
        if (counts) {
            renderer->MarkVisible();
        }
    }
    Light* sun = RenderSettings::sun();
    for (Light* light : Light::All()) {
        if (!light->IsEnabledInHierarchy() || light->intensity <= 0.0f) {
            continue;
        }
        Transform* t = light->transform();
        // A directional light reaches everywhere, so it skips the frustum test.
        if (light->type != LightType::Directional) {
            // The box spans the range on both sides of the light, so a range of 5 makes it 10
            // wide. A spot light gets the same box, which holds more than its cone but never less.
            Bounds reach(t->position(), Vector3::one * (light->range * 2.0f));
            if (!GeometryUtility::TestPlanesAABB(result.frustumPlanes, reach)) {
                continue;
            }
        }
        VisibleLight visible;
        visible.light = light;
        visible.lightType = light->type;
        visible.finalColor = light->finalColor();
        visible.localToWorldMatrix = t->localToWorldMatrix();
        visible.range = light->range;
        visible.spotAngle = light->spotAngle;
        // Taken before the light is appended, when the list's size is the index that the light is
        // about to get.
        if (light == sun && light->type == LightType::Directional) {
            result.mainLightIndex = static_cast<int>(result.visibleLights.size());
        }
        result.visibleLights.push_back(visible);
    }
    // Without a usable sun the brightest directional light takes its place. The first of equals is
    // kept: intensities 0.5, 1.2 and 1.2 pick index 1. With no directional light the index stays
    // -1.
    if (result.mainLightIndex < 0) {
        float best = -1.0f;
        for (size_t i = 0; i < result.visibleLights.size(); ++i) {
            const VisibleLight& light = result.visibleLights[i];
            if (light.lightType == LightType::Directional && light.light->intensity > best) {
                best = light.light->intensity;
                result.mainLightIndex = static_cast<int>(i);
            }
        }
    }
}

// Sends the main light, the additional lights, ambient light and fog as global values. It also
// fills m_LightReach in step with the additional lights, so that an index into one is an index
// into the other, which DrawRenderers relies on.
void RenderContext::SetupLights(const CullingResults& culling) {
    const Ids& ids = Id();
    // Without a main light the direction points straight up, so that shaders still get a unit
    // vector.
    Vector4 mainDirection(0.0f, 1.0f, 0.0f, 0.0f);
    Vector4 mainColor;
    if (culling.mainLightIndex >= 0) {
        const VisibleLight& main =
            culling.visibleLights[static_cast<size_t>(culling.mainLightIndex)];
        Vector3 forward = main.light->transform()->forward();
        // Negated to point toward the light. A w of 0 marks a direction, where the positions below
        // have 1.
        mainDirection = Vector4(-forward, 0.0f);
        mainColor = static_cast<Vector4>(main.finalColor);
    }
    Shader::SetGlobalVector(ids.mainLightPosition, mainDirection);
    Shader::SetGlobalVector(ids.mainLightColor, mainColor);

    // Sent at full length however few are used, so values from an earlier set-up do not linger
    // past the count.
    std::array<Vector4, kMaxAdditionalLights> positions{};
    std::array<Vector4, kMaxAdditionalLights> colors{};
    std::array<Vector4, kMaxAdditionalLights> attenuations{};
    std::array<Vector4, kMaxAdditionalLights> spotDirections{};
    int count = 0;
    // The quality setting can lower the number but not raise it past the arrays' length; 0 or less
    // sends no additional lights.
    int limit = std::min(kMaxAdditionalLights, QualitySettings::pixelLightCount());
    // Lights are taken in the order in which Cull listed them until the limit is reached.
    for (size_t i = 0; i < culling.visibleLights.size() && count < limit; ++i) {
        const VisibleLight& light = culling.visibleLights[i];
        if (static_cast<int>(i) == culling.mainLightIndex) {
            continue;
        }
        Transform* t = light.light->transform();
        // x is one over the squared range, 0.01 for a range of 10, and the floor keeps a range of
        // 0 from dividing by zero. The y of 0 and z of 1 make a cone factor of cosine * y + z come
        // out as 1 for lights without a cone.
        Vector4 attenuation(1.0f / std::max(light.range * light.range, 1e-4f), 0.0f, 1.0f, 0.0f);
        Vector4 spot(0.0f, 0.0f, 1.0f, 0.0f);
        if (light.lightType == LightType::Directional) {
            // A second directional light: a light very far away along its direction.
            positions[static_cast<size_t>(count)] =
                Vector4(t->position() - t->forward() * 1e5f, 1.0f);
            // No falloff with distance, since the made-up position is so far off.
            attenuation.x = 0.0f;
        } else {
            positions[static_cast<size_t>(count)] = Vector4(t->position(), 1.0f);
        }
        if (light.lightType == LightType::Spot) {
            // The cone fades from the inner angle to the outer one.
            float outer = std::cos(Mathf::Deg2Rad * light.spotAngle * 0.5f);
            // The inner angle is capped at the outer one, so that the difference below is never
            // negative.
            float inner = std::cos(Mathf::Deg2Rad *
                                   std::min(light.light->innerSpotAngle, light.spotAngle) * 0.5f);
            // Scale and offset map the cosine to 0 at the outer angle and 1 at the inner one.
            // Angles of 90 and 60 give cosines 0.707 and 0.866, a scale of 6.29 and an offset of
            // -4.45. With equal angles the floor allows a scale of 1000, a nearly hard edge, in
            // place of a division by zero.
            float scale = 1.0f / std::max(inner - outer, 0.001f);
            attenuation.y = scale;
            attenuation.z = -outer * scale;
            spot = Vector4(-t->forward(), 0.0f);
        }
        colors[static_cast<size_t>(count)] = static_cast<Vector4>(light.finalColor);
        // A little beyond the range, so that rounding never drops a light that still adds to
        // an object's edge.
        float reach = light.range * 1.01f + 0.01f;
        // w is the squared reach: a range of 10 gives 10.11, stored as about 102.2. No square is
        // negative, so -1 can mark a directional light, which DrawRenderers gives to every object.
        m_LightReach[static_cast<size_t>(count)] = Vector4(
            positions[static_cast<size_t>(count)].x, positions[static_cast<size_t>(count)].y,
            positions[static_cast<size_t>(count)].z,
            light.lightType == LightType::Directional ? -1.0f : reach * reach);
        attenuations[static_cast<size_t>(count)] = attenuation;
        spotDirections[static_cast<size_t>(count)] = spot;
        ++count;
    }
    m_LightReachCount = count;
    // The stamp tells DrawRenderers whether the shaders still hold this context's lights. Another
    // context's set-up raises the shared counter, and the indices kept here would then point at
    // its lights.
    m_LightSetup = ++g_LightSetups;
    Shader::SetGlobalFloat(ids.additionalCount, static_cast<float>(count));
    Shader::SetGlobalVectorArray(ids.additionalPosition, std::span<const Vector4>(positions));
    Shader::SetGlobalVectorArray(ids.additionalColor, std::span<const Vector4>(colors));
    Shader::SetGlobalVectorArray(ids.additionalAttenuation, std::span<const Vector4>(attenuations));
    Shader::SetGlobalVectorArray(ids.additionalSpotDir, std::span<const Vector4>(spotDirections));

    float intensity = RenderSettings::ambientIntensity();
    // A flat colour fills all three bands, so shaders can blend sky, equator and ground without a
    // case for it.
    if (RenderSettings::ambientMode() == AmbientMode::Flat) {
        Vector4 flat = LinearVector(RenderSettings::ambientLight(), intensity);
        Shader::SetGlobalVector(ids.ambientSky, flat);
        Shader::SetGlobalVector(ids.ambientEquator, flat);
        Shader::SetGlobalVector(ids.ambientGround, flat);
    } else {
        Shader::SetGlobalVector(ids.ambientSky,
                                LinearVector(RenderSettings::ambientSkyColor(), intensity));
        Shader::SetGlobalVector(ids.ambientEquator,
                                LinearVector(RenderSettings::ambientEquatorColor(), intensity));
        Shader::SetGlobalVector(ids.ambientGround,
                                LinearVector(RenderSettings::ambientGroundColor(), intensity));
    }
    Shader::SetGlobalVector(ids.fogColor, LinearVector(RenderSettings::fogColor()));
    // The mode doubles as a switch: it is 0 while fog is off.
    float mode = RenderSettings::fog() ? static_cast<float>(RenderSettings::fogMode()) : 0.0f;
    Shader::SetGlobalVector(ids.fogParams,
                            {RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                             RenderSettings::fogEndDistance(), mode});
    // Set both ways, because a global keyword stays as it was until something changes it.
    if (RenderSettings::fog()) {
        Shader::EnableKeyword("_FOG");
    } else {
        Shader::DisableKeyword("_FOG");
    }
}

// Fits a box around the part of the view that gets shadows, seen from the light, draws the
// casters' depth into a map and publishes the map with its matrix. Returns false if no map was
// drawn. It changes the target, viewport and view matrices on the way, and puts the matrices back
// at the end.
bool RenderContext::DrawMainLightShadows(const CullingResults& culling,
                                         const ShadowDrawingSettings& settings) {
    const Ids& ids = Id();
    // Zeroed before the checks, so every early return leaves a shadow strength of 0 and not the
    // values of the last camera.
    Shader::SetGlobalVector(ids.shadowParams, Vector4::zero);
    // An index in the settings wins over the main light that Cull chose.
    int index = settings.lightIndex >= 0 ? settings.lightIndex : culling.mainLightIndex;
    if (index < 0 || static_cast<size_t>(index) >= culling.visibleLights.size() ||
        !culling.camera) {
        return false;
    }
    Light& light = *culling.visibleLights[static_cast<size_t>(index)].light;
    if (light.shadows == LightShadows::None || light.shadowStrength <= 0.0f ||
        light.type != LightType::Directional || !Display::HasContext()) {
        return false;
    }
    Camera& camera = *culling.camera;
    float distance =
        settings.maxDistance > 0.0f ? settings.maxDistance : QualitySettings::shadowDistance();
    // With a far plane of 1000 and a shadow distance of 50, the map covers 50 units and its texels
    // stay small.
    float farPlane = std::min(camera.farClipPlane(), distance);
    // The shadow distance ends before the view begins, so there is nothing to cover.
    if (farPlane <= camera.nearClipPlane()) {
        return false;
    }
    // The light looks along its forward; its space is a camera's, looking down -Z.
    Transform* lightTransform = light.transform();
    // Only the rotation counts, since a directional light shines alike from any position. The
    // scale of -1 turns the forward axis from +Z to -Z.
    Matrix4x4 lightView =
        Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
        Matrix4x4::TRS(Vector3::zero, lightTransform->rotation(), Vector3::one).inverse();
    // Starts inside out, so that the first point sets both ends.
    Vector3 low(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 high = -low;
    for (float depth : {camera.nearClipPlane(), farPlane}) {
        for (int corner = 0; corner < 4; ++corner) {
            // The two bits of the corner number give (0,0), (1,0), (0,1) and (1,1): with two
            // depths, the eight corners of the view volume.
            Vector3 viewport(static_cast<float>(corner & 1), static_cast<float>(corner >> 1),
                             depth);
            Vector3 p = lightView.MultiplyPoint3x4(camera.ViewportToWorldPoint(viewport));
            low = Vector3::Min(low, p);
            high = Vector3::Max(high, p);
        }
    }
    std::vector<Renderer*> casters;
    // Walks all renderers and not the visible ones, because an object out of view can still throw
    // its shadow into it.
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsEnabledInHierarchy() ||
            renderer->shadowCastingMode == ShadowCastingMode::Off ||
            (light.cullingMask & (1 << renderer->gameObject()->layer())) == 0) {
            continue;
        }
        Bounds bounds = renderer->bounds();
        Vector3 boxLow(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
        Vector3 boxHigh = -boxLow;
        // Each bit of the corner number picks a side on one axis: 5 is binary 101, so +x, -y, +z.
        // All eight are needed, as any of them can become an extreme once rotated into the light's
        // space.
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 p =
                bounds.center + Vector3((corner & 1) ? bounds.extents.x : -bounds.extents.x,
                                        (corner & 2) ? bounds.extents.y : -bounds.extents.y,
                                        (corner & 4) ? bounds.extents.z : -bounds.extents.z);
            p = lightView.MultiplyPoint3x4(p);
            boxLow = Vector3::Min(boxLow, p);
            boxHigh = Vector3::Max(boxHigh, p);
        }
        // Only x and y are compared. Along the light's direction a caster may lie outside the
        // view's box and still shade it.
        if (boxHigh.x < low.x || boxLow.x > high.x || boxHigh.y < low.y || boxLow.y > high.y) {
            continue;
        }
        // A caster between the light and the view casts into it: reach toward the light.
        high.z = std::max(high.z, boxHigh.z);
        casters.push_back(renderer);
    }
    if (casters.empty()) {
        return false;
    }
    int resolution =
        settings.resolution > 0 ? settings.resolution : QualitySettings::shadowMapResolution();
    float margin = 0.5f;
    // The view looks down -Z, so distances ahead are negated z values. For z from -40 to 10 the
    // planes are -10.5 and 40.5; the margin keeps surfaces at either end from being clipped.
    Matrix4x4 lightProjection =
        Matrix4x4::Ortho(low.x, high.x, low.y, high.y, -high.z - margin, -low.z + margin);
    // A map from an earlier call is given back before the next is asked for. The new one stays
    // held after this method returns, because later draws sample it.
    if (m_ShadowMap) {
        RenderTexture::ReleaseTemporary(m_ShadowMap.Get());
    }
    RenderTextureDescriptor descriptor(resolution, resolution, RenderTextureFormat::Shadowmap, 24);
    // Cleared whole below, before the casters draw.
    m_ShadowMap =
        RenderTexture::GetTemporary(descriptor, RenderTexture::TemporaryStart::Overwritten);
    m_ShadowMap->SetFilterMode(FilterMode::Bilinear);
    m_ShadowMap->SetWrapMode(TextureWrapMode::Clamp);

    BeginSample("Render Main Shadowmap");
    // Saved because the light's matrices are about to replace the camera's, both here and in the
    // shaders.
    Matrix4x4 savedView = m_View;
    Matrix4x4 savedProjection = m_Projection;
    // Must come before the viewport and the clear, which act on whatever is bound.
    BindTarget(m_ShadowMap.Get(), m_ShadowMap.Get());
    SetViewport(Rect(0.0f, 0.0f, static_cast<float>(resolution), static_cast<float>(resolution)));
    // A depth of 1 is the farthest, so texels that no caster covers count as lit.
    ClearRenderTarget(true, false, Color::clear, 1.0f);
    SetViewProjection(lightView, lightProjection);
    // The size of one map texel in world units, by the longer side: 40 units over 2048 texels is
    // about 0.0195. Both biases grow with it, since a coarser map needs a larger offset to keep
    // surfaces from shading themselves.
    float texel = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(resolution);
    Shader::SetGlobalVector(ids.shadowBias,
                            {std::max(light.shadowBias, 0.0f) + texel,
                             std::max(light.shadowNormalBias, 0.0f) * texel * 2.0f, 0.0f, 0.0f});
    Shader::SetGlobalVector(ids.lightDirection, Vector4(-lightTransform->forward(), 0.0f));
    // A stand-alone result that lists the casters, so DrawRenderers can be reused although many of
    // them may be out of the camera's view.
    CullingResults casting;
    casting.camera = culling.camera;
    casting.visibleRenderers = casters;
    DrawingSettings drawing;
    drawing.shaderPassNames = {"ShadowCaster"};
    drawing.sortingCriteria = SortingCriteria::CommonOpaque;
    // A depth map has no use for reflections, so the search for probes is skipped.
    drawing.noPerObjectData = true;
    FilteringSettings filtering;
    DrawRenderers(casting, drawing, filtering);
    EndSample("Render Main Shadowmap");

    // From world space to the map's 0..1 coordinates and depth.
    Matrix4x4 toTexture =
        Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    // Read from right to left: world to light space, to -1..1, then to 0..1, where -1 * 0.5 + 0.5
    // is 0 and 1 * 0.5 + 0.5 is 1.
    Shader::SetGlobalMatrix(ids.worldToShadow, toTexture * lightProjection * lightView);
    Shader::SetGlobalTexture(ids.shadowMap, m_ShadowMap.Get());
    // Set last, once the map and matrix are in place, as a strength above 0 turns shadows on. The
    // third component is the step from one texel to the next.
    Shader::SetGlobalVector(ids.shadowParams, {Mathf::Clamp01(light.shadowStrength), 1.0f,
                                               1.0f / static_cast<float>(resolution), 0.0f});
    // Also restores the camera position and forward that later sorting needs.
    SetViewProjection(savedView, savedProjection);
    // With no current camera, the shadow map stays bound until the caller binds something else.
    if (m_Camera) {
        BindTarget(m_Camera->targetTexture(), m_Camera->targetTexture());
        SetViewport(m_Camera->pixelRect());
    }
    return true;
}

// Works in three steps: collect one item for each matching pass of each submesh, from culled
// renderers and from queued meshes; sort the items by the criteria; then send them, joining equal
// neighbours into instanced draws.
void RenderContext::DrawRenderers(const CullingResults& culling, const DrawingSettings& drawing,
                                  const FilteringSettings& filtering,
                                  const RenderStateBlock* stateBlock) {
    if (!Display::HasContext()) {
        return;
    }
    const Camera* camera = culling.camera ? culling.camera : m_Camera;
    // The draw lists of the last call are reused, so that a steady frame allocates nothing; a
    // draw made from inside one (none is today) would use lists of its own.
    static std::vector<DrawItem> s_Items;
    static std::vector<Matrix4x4> s_Instances;
    static int s_Depth = 0;
    std::vector<DrawItem> ownItems;
    std::vector<Matrix4x4> ownInstances;
    std::vector<DrawItem>& items = s_Depth == 0 ? s_Items : ownItems;
    std::vector<Matrix4x4>& instances = s_Depth == 0 ? s_Instances : ownInstances;
    // Entry is counted after the lists are chosen, so a nested call sees a depth above 0 and takes
    // its own lists. The destructor lowers the count on every way out.
    struct Depth {
        Depth() { ++s_Depth; }
        ~Depth() { --s_Depth; }
    } depth;
    items.clear();
    instances.clear();
    size_t sequence = 0;
    // Each renderer gets the additional lights that reach its bounds, while the shaders hold
    // the lights that this context set up.
    bool lightsPerObject = m_LightSetup != 0 && m_LightSetup == g_LightSetups;
    bool anyProbe = !ReflectionProbe::All().empty() && !drawing.noPerObjectData;
    // Takes the item by value, so the queue and material written here do not carry over to the
    // next submesh.
    auto addPasses = [&](DrawItem base, Material* material) {
        if (!material || material->IsDestroyed()) {
            // A destroyed material counts as none, but the object can still be drawn if there is
            // an override.
            material = nullptr;
        }
        Material* drawn = drawing.overrideMaterial ? drawing.overrideMaterial : material;
        if (!drawn) {
            return;
        }
        // The queue comes from the object's own material even under an override, so that the same
        // objects pass the filter as would without one.
        int queue = (material ? material : drawn)->renderQueue();
        if (!filtering.renderQueueRange.Contains(queue)) {
            return;
        }
        base.queue = queue;
        base.material = drawn;
        Shader* shader = (material ? material : drawn)->shader();
        for (size_t tag = 0; tag < drawing.shaderPassNames.size(); ++tag) {
            const std::string& lightMode = drawing.shaderPassNames[tag];
            int pass = -1;
            if (drawing.overrideMaterial) {
                // The override draws in place of every pass that the renderer's own material
                // has for this tag.
                if (!shader || shader->FindPassByLightMode(lightMode) < 0) {
                    continue;
                }
                pass = drawing.overrideMaterialPassIndex;
            } else {
                if (!drawn->GetShaderPassEnabled(lightMode)) {
                    continue;
                }
                pass = shader ? shader->FindPassByLightMode(lightMode) : -1;
            }
            // The shader has no pass for this tag, or the override's pass index is negative.
            if (pass < 0) {
                continue;
            }
            DrawItem item = base;
            item.pass = pass;
            item.tag = static_cast<int>(tag);
            item.sequence = sequence++;
            items.push_back(item);
        }
    };
    for (Renderer* renderer : culling.visibleRenderers) {
        // A renderer may have been switched off or destroyed since the cull.
        if (!renderer->IsAlive() || !renderer->IsEnabledInHierarchy()) {
            continue;
        }
        int layer = renderer->gameObject()->layer();
        if ((filtering.layerMask & (1 << layer)) == 0 ||
            (filtering.renderingLayerMask & renderer->renderingLayerMask) == 0) {
            continue;
        }
        DrawItem base;
        base.renderer = renderer;
        renderer->SortingKey(base.layer, base.order, base.innerLayer, base.innerOrder);
        // Both bounds are inclusive.
        if (base.layer < filtering.sortingLayerLowerBound ||
            base.layer > filtering.sortingLayerUpperBound) {
            continue;
        }
        Mesh* mesh = renderer->MeshForDraw(camera);
        if (!mesh || mesh->IsDestroyed()) {
            continue;
        }
        base.mesh = mesh;
        base.matrix = renderer->DrawMatrix();
        base.block = renderer->PropertyBlock();
        base.maskState = renderer->MaskState();
        base.priority = renderer->rendererPriority;
        Bounds bounds = renderer->bounds();
        // Depth along the view direction, not straight-line distance: for a camera at the origin
        // looking down -Z, a centre at (3, 0, -4) is at 4, not 5.
        base.distance = Vector3::Dot(bounds.center - m_CameraPosition, m_CameraForward);
        base.probe = anyProbe ? ProbeAt(bounds.center) : nullptr;
        if (lightsPerObject) {
            // From -1 to 0: the item now has a list, even if it stays empty. The list cannot
            // overflow, as SetupLights stores no more than kMaxAdditionalLights lights.
            base.lightCount = 0;
            for (int k = 0; k < m_LightReachCount; ++k) {
                const Vector4& reach = m_LightReach[static_cast<size_t>(k)];
                if (reach.w < 0.0f ||
                    bounds.SqrDistance(Vector3(reach.x, reach.y, reach.z)) < reach.w) {
                    // Stores the light's index in the arrays that SetupLights sent, not its place
                    // among the visible lights.
                    base.lights[static_cast<size_t>(base.lightCount++)] = k;
                }
            }
        }
        for (int submesh = 0; submesh < mesh->subMeshCount(); ++submesh) {
            base.submesh = submesh;
            addPasses(base, renderer->MaterialForSubMesh(submesh));
        }
    }
    // Queued meshes skip the cull, so they are drawn even when outside the frustum. They keep
    // sorting layer 0 and a light count of -1.
    for (const Graphics::QueuedDraw& queued : Graphics::QueuedDraws()) {
        // A mesh queued for one camera is left out for the others.
        if (!queued.mesh || !queued.material || queued.mesh->IsDestroyed() ||
            (filtering.layerMask & (1 << queued.layer)) == 0 ||
            (camera && (camera->cullingMask & (1 << queued.layer)) == 0) ||
            (queued.camera && queued.camera.TryGet() != camera)) {
            continue;
        }
        DrawItem base;
        base.mesh = queued.mesh.Get();
        base.matrix = queued.matrix;
        // An empty block becomes null, so that the mesh can still join an instanced run. Otherwise
        // the pointer leads into the queue, which must not change until the draws are sent.
        base.block = queued.block.Empty() ? nullptr : &queued.block;
        base.submesh = queued.submesh;
        base.distance =
            Vector3::Dot(queued.matrix.GetPosition() - m_CameraPosition, m_CameraForward);
        base.probe = anyProbe ? ProbeAt(queued.matrix.GetPosition()) : nullptr;
        addPasses(base, queued.material.Get());
    }

    SortingCriteria criteria = drawing.sortingCriteria;
    bool byLayer = HasFlag(criteria, SortingCriteria::SortingLayer);
    bool byQueue = HasFlag(criteria, SortingCriteria::RenderQueue);
    bool byPriority = HasFlag(criteria, SortingCriteria::RendererPriority);
    bool backToFront = HasFlag(criteria, SortingCriteria::BackToFront);
    bool frontToBack = HasFlag(criteria, SortingCriteria::QuantizedFrontToBack);
    bool byState = HasFlag(criteria, SortingCriteria::OptimizeStateChanges);
    // The sequence ends every tie, so the order is total and a plain sort is stable enough.
    std::sort(items.begin(), items.end(), [&](const DrawItem& a, const DrawItem& b) {
        // Layers outrank everything after them: order 9 in layer 0 is drawn before order 0 in
        // layer 1.
        if (byLayer) {
            if (a.layer != b.layer) {
                return a.layer < b.layer;
            }
            if (a.order != b.order) {
                return a.order < b.order;
            }
            if (a.innerLayer != b.innerLayer) {
                return a.innerLayer < b.innerLayer;
            }
            if (a.innerOrder != b.innerOrder) {
                return a.innerOrder < b.innerOrder;
            }
        }
        // Queue 2000 goes before queue 3000 at any distance; the distance decides only within a
        // queue.
        if (byQueue && a.queue != b.queue) {
            return a.queue < b.queue;
        }
        if (byPriority && a.priority != b.priority) {
            return a.priority < b.priority;
        }
        // Far first, so that blended surfaces are laid over what is behind them.
        if (backToFront && a.distance != b.distance) {
            return a.distance > b.distance;
        }
        // Near first, so that the depth test can reject hidden pixels early.
        if (frontToBack && a.distance != b.distance) {
            return a.distance < b.distance;
        }
        // Comparing addresses only brings equal materials together. Which material comes first has
        // no meaning and can differ between runs of the program.
        if (byState && a.material != b.material) {
            return a.material < b.material;
        }
        if (a.renderer == b.renderer && a.submesh == b.submesh && a.tag != b.tag) {
            return a.tag < b.tag;
        }
        return a.sequence < b.sequence;
    });

    // Moves on by whole runs, so an item that joined an instanced draw is not drawn again.
    for (size_t i = 0; i < items.size();) {
        const DrawItem& item = items[i];
        size_t run = 1;
        // Instances share one set of values, so an item with its own block has to be drawn alone.
        if (drawing.enableInstancing && item.material->enableInstancing && !item.block) {
            while (i + run < items.size()) {
                const DrawItem& next = items[i + run];
                // Only neighbours join, so the sorting decides how large the runs get: materials A
                // A B A make runs of 2, 1 and 1. Light lists are not compared, which is why a run
                // gives up its own below.
                if (next.mesh != item.mesh || next.material != item.material ||
                    next.pass != item.pass || next.submesh != item.submesh || next.block ||
                    next.probe != item.probe || next.maskState != item.maskState) {
                    break;
                }
                ++run;
            }
        }
        DrawRequest request;
        request.mesh = item.mesh;
        request.submesh = item.submesh;
        request.material = item.material;
        request.pass = item.pass;
        request.objectToWorld = item.matrix;
        request.block = item.block;
        request.stateOverride = stateBlock;
        // Declared outside the condition because the request keeps a pointer to it until the draw.
        RenderStateBlock masked;
        if (item.maskState && !(stateBlock && stateBlock->Has(RenderStateMask::Stencil))) {
            // A pass's own forced state wins; the mask's stencil test is added to the rest.
            masked = stateBlock ? *stateBlock : RenderStateBlock();
            // Added to the mask, so that other states the pass forces stay in effect.
            masked.mask |= static_cast<int>(RenderStateMask::Stencil);
            masked.stencilState = item.maskState->stencilState;
            masked.stencilReference = item.maskState->stencilReference;
            request.stateOverride = &masked;
        }
        request.lightCount = item.lightCount;
        request.lights = item.lights;
        if (item.probe) {
            request.reflection = item.probe->texture();
            request.reflectionIntensity = item.probe->intensity;
        }
        if (run > 1) {
            request.lightCount = -1; // The instances' lights together.
            instances.clear();
            for (size_t k = 0; k < run; ++k) {
                instances.push_back(items[i + k].matrix);
            }
            request.instances = instances;
        }
        GraphicsDevice::Draw(request);
        i += run;
    }
}

// Nothing here passes the view on to the draw, so the sky's shader has to take it from the global
// matrices that SetupCameraProperties sent.
void RenderContext::DrawSkybox(Camera& camera) {
    Material* sky = RenderSettings::skybox();
    if (!sky || !Display::HasContext()) {
        return;
    }
    (void)camera;
    GraphicsDevice::DrawFullscreen(*sky, 0);
}

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& commands) {
    commands.Execute(*this);
}

// Draws are issued as the methods are called, so nothing is queued here. The flush hands them to
// the driver without waiting for them to finish.
void RenderContext::Submit() {
    if (Display::HasContext()) {
        glFlush();
    }
}

// Tries an explicit texture, then a name, then a built-in target. Null makes BindTarget choose the
// screen; it also results when the identifier names a texture that cannot be rendered into.
RenderTexture* RenderContext::ResolveTexture(const RenderTargetIdentifier& identifier) const {
    if (identifier.texture) {
        return dynamic_cast<RenderTexture*>(identifier.texture.Get());
    }
    if (identifier.nameID != 0) {
        // This context's temporaries come first; a name not found among them may still be a global
        // texture set elsewhere.
        for (const Temporary& temporary : m_Temporaries) {
            if (temporary.nameID == identifier.nameID) {
                return temporary.texture.Get();
            }
        }
        return dynamic_cast<RenderTexture*>(Shader::GetGlobalTexture(identifier.nameID));
    }
    if (identifier.type == BuiltinRenderTextureType::CurrentActive) {
        return RenderTexture::active();
    }
    return m_Camera ? m_Camera->targetTexture() : nullptr;
}

// Joins the colour of one texture with the depth of another, so that a pass can test against depth
// drawn earlier. Returns 0 if the driver refuses the pair.
uint32_t RenderContext::CombinedFramebuffer(RenderTexture& color, RenderTexture& depth) {
    // Framebuffer names belong to one GL context. After a new one is made the old names mean
    // nothing, so they are forgotten and not deleted.
    if (m_CombinedGeneration != Display::ContextGeneration()) {
        m_Combined.clear();
        m_CombinedGeneration = Display::ContextGeneration();
    }
    uint32_t colorName = color.GetNativeTexturePtr();
    uint32_t depthName = depth.DepthTexture();
    // Colour in the upper 32 bits and depth in the lower: names 5 and 7 give 21474836487, and no
    // other pair gives the same key.
    uint64_t key = (static_cast<uint64_t>(colorName) << 32) | depthName;
    for (const auto& [combined, framebuffer] : m_Combined) {
        if (combined == key) {
            return framebuffer;
        }
    }
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    GL::BindFramebuffer(framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorName, 0);
    // A 16-bit depth texture has no stencil part and must be attached as depth alone.
    GLenum attachment = depth.depth() == 16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, depthName, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(Format("\"{}\" and the depth of \"{}\" cannot be drawn into together",
                          color.name, depth.name));
        // A refused pair is not cached, so it is tried and reported again at the next request.
        glDeleteFramebuffers(1, &framebuffer);
        return 0;
    }
    m_Combined.emplace_back(key, framebuffer);
    return framebuffer;
}

// A null colour means the screen. Leaves the viewport at the full size of the target and stores
// that size, so callers that want a smaller area set it afterwards.
void RenderContext::BindTarget(RenderTexture* color, RenderTexture* depth) {
    if (!Display::EnsureContext()) {
        return;
    }
    // A scissor left from the last target would clip draws and clears in this one.
    SetScissor(false);
    if (!color && depth && depth->IsDepthFormat()) {
        color = depth; // A depth-only target, such as a shadow map.
    }
    if (!color) {
        GL::BindFramebuffer(Display::ScreenFramebuffer());
        m_TargetWidth = Screen::width();
        m_TargetHeight = Screen::height();
    } else if (depth && depth != color && !color->IsDepthFormat() && depth->antiAliasing() == 1 &&
               color->antiAliasing() == 1 && color->Create() && depth->Create()) {
        uint32_t framebuffer = CombinedFramebuffer(*color, *depth);
        if (framebuffer == 0) {
            // Falls back on the colour texture with its own depth, so the pass still draws
            // somewhere.
            color->BindAsTarget();
        } else {
            GL::BindFramebuffer(framebuffer);
            color->BindAsTarget();
            // BindAsTarget puts the colour texture's own framebuffer in place, so the combined one
            // has to be bound again after it.
            GL::BindFramebuffer(framebuffer);
        }
        m_TargetWidth = color->width();
        m_TargetHeight = color->height();
    } else {
        if (!color->BindAsTarget()) {
            // The texture could not be bound: draw to the screen and keep the stored size in step
            // with it.
            GL::BindFramebuffer(Display::ScreenFramebuffer());
            m_TargetWidth = Screen::width();
            m_TargetHeight = Screen::height();
            return;
        }
        m_TargetWidth = color->width();
        m_TargetHeight = color->height();
    }
    GL::Viewport(0, 0, m_TargetWidth, m_TargetHeight);
}

void RenderContext::SetRenderTarget(const RenderTargetIdentifier& color,
                                    const RenderTargetIdentifier& depth) {
    RenderTexture* colorTexture = ResolveTexture(color);
    // A depth left at the camera target beside some other colour means the colour texture's own
    // depth, not the camera's, whose size may differ.
    RenderTexture* depthTexture =
        depth.IsCameraTarget() && !color.IsCameraTarget() ? colorTexture : ResolveTexture(depth);
    BindTarget(colorTexture, depthTexture);
}

void RenderContext::ClearScreen(Color color) {
    BindTarget(nullptr, nullptr);
    // Uses the size that BindTarget has just stored, so the clear covers the whole screen and no
    // scissor is left on.
    SetViewport(
        Rect(0.0f, 0.0f, static_cast<float>(m_TargetWidth), static_cast<float>(m_TargetHeight)));
    ClearRenderTarget(true, true, color);
}

void RenderContext::ClearRenderTarget(bool clearDepth, bool clearColor, Color color, float depth) {
    if (!Display::HasContext()) {
        return;
    }
    // Clear values are taken as linear, so the sRGB colour is converted here.
    Color linear = color.linear();
    GL::Clear(clearColor, linear.r, linear.g, linear.b, linear.a, clearDepth, depth, clearDepth, 0);
}

void RenderContext::SetViewport(Rect pixelRect) {
    if (!Display::HasContext()) {
        return;
    }
    int x = Mathf::RoundToInt(pixelRect.x);
    int y = Mathf::RoundToInt(pixelRect.y);
    // OpenGL rejects a negative width or height, so such a size becomes 0.
    int w = std::max(0, Mathf::RoundToInt(pixelRect.width));
    int h = std::max(0, Mathf::RoundToInt(pixelRect.height));
    GL::Viewport(x, y, w, h);
    // Clears keep to the viewport, as a camera that draws a part of its target expects.
    bool whole = x == 0 && y == 0 && w == m_TargetWidth && h == m_TargetHeight;
    // OpenGL clears ignore the viewport but obey the scissor. In an 800 x 600 target, a rect of
    // 400 x 600 turns it on and the full rect turns it off.
    SetScissor(!whole, pixelRect);
}

void RenderContext::SetScissor(bool enabled, Rect pixelRect) {
    if (!Display::HasContext()) {
        return;
    }
    // Rounded as in SetViewport, so that both cover the same pixels.
    GL::Scissor(enabled, Mathf::RoundToInt(pixelRect.x), Mathf::RoundToInt(pixelRect.y),
                std::max(0, Mathf::RoundToInt(pixelRect.width)),
                std::max(0, Mathf::RoundToInt(pixelRect.height)));
}

RenderTexture* RenderContext::GetTemporaryRT(int nameID, const RenderTextureDescriptor& descriptor,
                                             FilterMode filter,
                                             RenderTexture::TemporaryStart start) {
    // One texture per name: the earlier one is given back first, since lookups stop at the first
    // match. The returned pointer is valid until the name is released or asked for again, or the
    // frame ends.
    ReleaseTemporaryRT(nameID);
    Ref<RenderTexture> texture = RenderTexture::GetTemporary(descriptor, start);
    texture->SetFilterMode(filter);
    m_Temporaries.push_back({nameID, texture});
    Shader::SetGlobalTexture(nameID, texture.Get());
    return texture.Get();
}

// An unknown name does nothing, which lets GetTemporaryRT call this without checking.
void RenderContext::ReleaseTemporaryRT(int nameID) {
    for (size_t i = 0; i < m_Temporaries.size(); ++i) {
        if (m_Temporaries[i].nameID == nameID) {
            RenderTexture::ReleaseTemporary(m_Temporaries[i].texture.Get());
            m_Temporaries.erase(m_Temporaries.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

bool RenderContext::HasTemporaryRT(int nameID) const noexcept {
    for (const Temporary& temporary : m_Temporaries) {
        if (temporary.nameID == nameID) {
            return true;
        }
    }
    return false;
}

// Returns a copy, so a caller can release names while walking it.
std::vector<int> RenderContext::TemporaryNames() const {
    std::vector<int> names;
    for (const Temporary& temporary : m_Temporaries) {
        names.push_back(temporary.nameID);
    }
    return names;
}

void RenderContext::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest,
                         Material* material, int pass) {
    if (!Display::EnsureContext()) {
        return;
    }
    // Read directly first, because ResolveTexture returns only render textures and would turn a
    // plain texture into null.
    Texture* sourceTexture = source.texture.Get();
    if (!sourceTexture) {
        sourceTexture = ResolveTexture(source);
    }
    RenderTexture* destTexture = ResolveTexture(dest);
    Ref<RenderTexture> copy;
    if (sourceTexture && sourceTexture == destTexture) {
        // Reading and writing one texture at once is undefined: read from a copy.
        copy = RenderTexture::GetTemporary(destTexture->descriptor());
        // The copy is drawn with the built-in material, so that the caller's material runs once,
        // on the way back.
        BindTarget(copy.Get(), nullptr);
        m_BlitSheet.Clear();
        m_BlitSheet.SetTexture(Id().mainTex, sourceTexture);
        GraphicsDevice::DrawFullscreen(*BlitMaterial(), 0, &m_BlitSheet);
        sourceTexture = copy.Get();
    }
    // A source that leads nowhere reads as black, so the material does not sample whatever was
    // bound before.
    if (!sourceTexture && !source.IsCameraTarget()) {
        sourceTexture = Texture2D::blackTexture();
    }
    // Bound after the copy, which changed the target. With no depth given, a colour texture is
    // bound with its own.
    BindTarget(destTexture, nullptr);
    Material* drawn = material ? material : BlitMaterial();
    PropertySheet& block = m_BlitSheet;
    block.Clear();
    if (sourceTexture) {
        block.SetTexture(Id().mainTex, sourceTexture);
    } else if (source.IsCameraTarget()) {
        block.SetTexture(Id().mainTex, Texture2D::blackTexture());
    }
    // A negative pass draws all of the material's passes in order, each reading the same source.
    if (pass >= 0) {
        GraphicsDevice::DrawFullscreen(*drawn, pass, &block);
    } else {
        for (int p = 0; p < drawn->passCount(); ++p) {
            GraphicsDevice::DrawFullscreen(*drawn, p, &block);
        }
    }
    // The sheet outlives this call; clearing it drops its reference to the source texture.
    block.Clear();
    if (copy) {
        RenderTexture::ReleaseTemporary(copy.Get());
    }
}

// Records the name for the whole frame and notes its index as open. EndSample removes only the
// index, so the list of names stays complete.
void RenderContext::BeginSample(const std::string& name) {
    // Last frame's strings are reused, so that a steady frame's scopes allocate nothing.
    std::string text;
    if (!m_SpareSamples.empty()) {
        text = std::move(m_SpareSamples.back());
        m_SpareSamples.pop_back();
    }
    text.assign(name);
    m_OpenSamples.push_back(m_Samples.size());
    m_Samples.push_back(std::move(text));
}

void RenderContext::EndSample(const std::string& name) {
    // Searches from the innermost scope, so with A, B, A open, ending A closes the last one.
    // Scopes may also end out of order, as an entry can be taken from the middle.
    for (size_t i = m_OpenSamples.size(); i-- > 0;) {
        if (m_Samples[m_OpenSamples[i]] == name) {
            m_OpenSamples.erase(m_OpenSamples.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
    Log::Warning(Format("profiling scope \"{}\" ended without beginning", name));
}

// One saved state per name: saving again under the same name overwrites the first.
void RenderContext::SaveSRGBWrite(int nameID) {
    for (auto& [name, enabled] : m_SavedSRGB) {
        if (name == nameID) {
            enabled = GL::SRGBWrite();
            return;
        }
    }
    m_SavedSRGB.emplace_back(nameID, GL::SRGBWrite());
}

void RenderContext::SetSRGBWrite(bool enabled) {
    if (Display::HasContext()) {
        GL::SetSRGBWrite(enabled);
    }
}

// Support can be asked about only with a context in place, so this tries to get one first.
bool RenderContext::SupportsSRGBWriteControl() {
    return Display::EnsureContext() && GL::HasSRGBWriteControl();
}

void RenderContext::RestoreSRGBWrite(int nameID) {
    auto found = std::find_if(m_SavedSRGB.begin(), m_SavedSRGB.end(),
                              [nameID](const auto& saved) { return saved.first == nameID; });
    if (found != m_SavedSRGB.end()) {
        GL::SetSRGBWrite(found->second);
        // Each save is good for one restore; a second restore, or an unknown name, changes
        // nothing.
        m_SavedSRGB.erase(found);
    }
}

// Gives back what the frame borrowed and resets the state that passes may have changed. Calling it
// twice is harmless, since each list is empty the second time.
void RenderContext::EndFrame() {
    for (const Temporary& temporary : m_Temporaries) {
        RenderTexture::ReleaseTemporary(temporary.texture.Get());
    }
    m_Temporaries.clear();
    if (m_ShadowMap) {
        RenderTexture::ReleaseTemporary(m_ShadowMap.Get());
        m_ShadowMap.Reset();
    }
    // The names are deleted only in the context that made them; in a newer one the same numbers
    // could belong to other framebuffers.
    if (Display::HasContext() && m_CombinedGeneration == Display::ContextGeneration()) {
        for (const auto& [key, framebuffer] : m_Combined) {
            GLuint name = framebuffer;
            // Unbound through GL first, so that BoundFramebuffer does not go on reporting a
            // deleted name.
            if (GL::BoundFramebuffer() == name) {
                GL::BindFramebuffer(0);
            }
            glDeleteFramebuffers(1, &name);
        }
    }
    m_Combined.clear();
    // Names the innermost open scope. The names themselves are kept until BeginFrame, so they can
    // still be read after the frame ends.
    if (!m_OpenSamples.empty()) {
        Log::Warning(
            Format("profiling scope \"{}\" was not ended", m_Samples[m_OpenSamples.back()]));
        m_OpenSamples.clear();
    }
    m_SavedSRGB.clear();
    if (Display::HasContext()) {
        // The next frame starts with sRGB writes on, whatever the last pass left.
        GL::SetSRGBWrite(true);
    }
}

// Moves last frame's names to the spare list, from which BeginSample takes their storage. The open
// indices go too, because they would point into a list that is now empty.
void RenderContext::BeginFrame() {
    for (std::string& sample : m_Samples) {
        m_SpareSamples.push_back(std::move(sample));
    }
    m_Samples.clear();
    m_OpenSamples.clear();
}

} // namespace Vantor
