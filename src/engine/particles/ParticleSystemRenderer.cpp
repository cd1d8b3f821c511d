/*
 * Builds the meshes that draw particles and the trails of moving objects. For a particle system,
 * MeshForDraw turns each live particle into a four-vertex quad, facing the camera or stretched
 * along its velocity, and appends particle trails to the same vertex arrays as a second submesh.
 * For an object trail, a late-update stage handler records the object's positions, and MeshForDraw
 * later joins them into one strip. Each renderer keeps its mesh and scratch buffers between calls,
 * so a returned mesh is overwritten by the next call. The default material and the list of enabled
 * trails are shared through function-local statics.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// A soft white disc: full in the middle, fading to nothing at the rim.
Ref<Texture2D> MakeDiscTexture() {
    constexpr int size = 64;
    auto texture = MakeRef<Texture2D>(size, size);
    texture->name = "Default-Particle";
    std::vector<Color> pixels(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Half a texel is added to sample at texel centres, which keeps the disc symmetric: x
            // = 0 gives -0.984 and x = 63 gives 0.984.
            float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = Mathf::Clamp01(1.0f - d);
            // This polynomial has zero slope at both ends, so neither the centre nor the rim shows
            // a crease. At half the radius a = 0.5 stays 0.5, while a = 0.25 drops to about 0.16.
            pixels[static_cast<size_t>(y * size + x)] =
                Color(1.0f, 1.0f, 1.0f, a * a * (3 - 2 * a));
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

struct Defaults {
    Ref<Texture2D> disc;
    Ref<Material> material;
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of globals.
Defaults& Shared() {
    static Defaults defaults;
    return defaults;
}

/// The trail list of `TrailRenderer`s that sample each frame.
struct TrailList {
    // Raw pointers indexed by each renderer's m_Slot. A freed place is set to null rather than
    // erased, because erasing would shift the slots of the others.
    std::vector<TrailRenderer*> items;
    bool stageAdded = false;
};

TrailList& Trails() {
    static TrailList list;
    return list;
}

} // namespace

ParticleSystemRenderer::ParticleSystemRenderer() {
    SetSharedMaterial(DefaultMaterial());
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

Material* ParticleSystemRenderer::DefaultMaterial() {
    Defaults& shared = Shared();
    // A Ref can still be set after its material was destroyed, so both states lead to a rebuild.
    // The disc is remade along with the material.
    if (!shared.material || shared.material->IsDestroyed()) {
        shared.disc = MakeDiscTexture();
        shared.material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        shared.material->name = "Default-Particle";
        shared.material->SetMainTexture(shared.disc.Get());
        shared.material->SetFloat(Shader::PropertyToID("_SrcBlend"), 5.0f);  // Source alpha.
        shared.material->SetFloat(Shader::PropertyToID("_DstBlend"), 10.0f); // One minus it.
        shared.material->SetFloat(Shader::PropertyToID("_ZWrite"), 0.0f);
        shared.material->SetFloat(Shader::PropertyToID("_Cull"), 0.0f);
        shared.material->SetRenderQueue(3000);
    }
    return shared.material.Get();
}

// Material 1 belongs to the trails and material 0 to the quads, matching the submesh order. A null
// result makes MeshForDraw leave the trails out.
Material* ParticleSystemRenderer::trailMaterial() const {
    return sharedMaterials().size() > 1 ? sharedMaterials()[1].Get() : nullptr;
}

// Works on a copy of the material list and hands it back whole. Null cuts the list to the quad
// material; otherwise the list ends up with exactly two entries, and any beyond the second are
// dropped.
void ParticleSystemRenderer::SetTrailMaterial(Material* material) {
    std::vector<Ref<Material>> materials = sharedMaterials();
    // Slot 0 has to be filled first, or the trail material would have no quad material in front of
    // it.
    if (materials.empty()) {
        materials.emplace_back(DefaultMaterial());
    }
    if (material == nullptr) {
        materials.resize(1);
    } else {
        materials.resize(2);
        materials[1] = material;
    }
    SetSharedMaterials(materials);
}

ParticleSystem* ParticleSystemRenderer::System() const {
    // The lookup is cached in a handle that can come back empty, in which case the component is
    // searched for again on the game object.
    ParticleSystem* system = m_System.TryGet();
    if (system == nullptr && gameObject()) {
        system = gameObject()->GetComponent<ParticleSystem>();
        m_System = system;
    }
    return system;
}

Matrix4x4 ParticleSystemRenderer::DrawMatrix() const {
    ParticleSystem* system = System();
    // World-space particles already hold world positions, so applying the object's matrix would
    // move them twice. MeshForDraw inverts this same matrix to bring the camera into the space of
    // the vertices.
    if (system == nullptr || system->worldSpace()) {
        return Matrix4x4::identity;
    }
    return Renderer::DrawMatrix();
}

Bounds ParticleSystemRenderer::localBounds() const {
    ParticleSystem* system = System();
    if (system == nullptr || system->particleCount() == 0) {
        return Bounds();
    }
    ParticleSystem::Arrays particles = system->arrays();
    size_t count = static_cast<size_t>(system->particleCount());
    // Starting from the first particle rather than an empty box keeps the origin out of the bounds
    // when the particles are far from it.
    Bounds bounds(particles.position[0], Vector3::zero);
    float largest = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        bounds.Encapsulate(particles.position[i]);
        Vector3 size = system->CurrentSize(i);
        largest = std::max({largest, Mathf::Abs(size.x), Mathf::Abs(size.y)});
    }
    if (renderMode == ParticleSystemRenderMode::Stretch) {
        largest *= std::max(lengthScale, 1.0f);
    }
    if (system->trails()->enabled) {
        for (size_t i = 0; i < count; ++i) {
            const Vector3* points = nullptr;
            const float* birth = nullptr;
            int start = 0;
            int length = system->TrailOf(i, points, birth, start);
            for (int k = 0; k < length; ++k) {
                // Trail points lie in a ring: when start is the last index, k = 1 wraps round to
                // index 0.
                bounds.Encapsulate(points[(start + k) % ParticleTrailModule::kMaxPoints]);
            }
        }
    }
    bounds.Expand(largest);
    return bounds;
}

// Refills the one mesh owned by this renderer and returns null when there is nothing to draw.
// Positions, colours and bounds are written on each call that gets that far, but indices and
// texture corners are uploaded only when the layout changed.
Mesh* ParticleSystemRenderer::MeshForDraw(const Camera* camera) {
    ParticleSystem* system = System();
    if (system == nullptr || system->particleCount() == 0) {
        return nullptr;
    }
    if (!m_Mesh) {
        m_Mesh = MakeRef<Mesh>();
        m_Mesh->name = "Particles";
        m_Mesh->MarkDynamic();
    }
    size_t count = static_cast<size_t>(system->particleCount());
    size_t capacity = static_cast<size_t>(system->main()->maxParticles());
    if (m_Reserved != capacity) {
        // Sized with the system, so that particle counts that come and go never grow them.
        m_Reserved = capacity;
        // Zero forces ReserveTrails to run its reservations again, since those include the quad
        // space for the capacity.
        m_TrailPointsReserved = 0;
        m_Order.reserve(capacity);
        m_Keys.reserve(capacity);
        m_UVs.reserve(capacity * 4);
        m_Quads.reserve(capacity * 6);
        m_Mesh->Reserve(capacity * 4, capacity * 6);
    }
    ParticleSystem::Arrays particles = system->arrays();
    // The camera is moved into vertex space here. Its axes are normalised after the transform, so
    // the quads are built in local units and the object's scale is applied once, by the draw
    // matrix.
    Matrix4x4 toLocal = DrawMatrix().inverse();
    Transform* eyeTransform = camera ? camera->transform() : nullptr;
    Vector3 eye = eyeTransform ? toLocal.MultiplyPoint3x4(eyeTransform->position())
                               : Vector3(0.0f, 0.0f, -10.0f);
    Vector3 right =
        eyeTransform ? toLocal.MultiplyVector(eyeTransform->right()).normalized() : Vector3::right;
    Vector3 up =
        eyeTransform ? toLocal.MultiplyVector(eyeTransform->up()).normalized() : Vector3::up;
    Vector3 forward = eyeTransform ? toLocal.MultiplyVector(eyeTransform->forward()).normalized()
                                   : Vector3::forward;

    // The order of drawing, back to front.
    bool sorted = sortMode != ParticleSystemSortMode::None;
    if (sorted) {
        m_Order.resize(count);
        for (size_t i = 0; i < count; ++i) {
            m_Order[i] = static_cast<uint32_t>(i);
        }
        m_Keys.resize(count);
        for (size_t i = 0; i < count; ++i) {
            float age = particles.startLifetime[i] - particles.remainingLifetime[i];
            switch (sortMode) {
            case ParticleSystemSortMode::Distance:
                // Keys sort in ascending order, so the negated squared distance puts the farthest
                // first: distances 3 and 5 give -9 and -25, and the particle at 5 is drawn before
                // the one at 3.
                m_Keys[i] = -(particles.position[i] - eye).sqrMagnitude();
                break;
            case ParticleSystemSortMode::OldestInFront:
                // The youngest is drawn first and the oldest last, which leaves the oldest on top.
                // The default case negates the age to reverse this.
                m_Keys[i] = age;
                break;
            default:
                m_Keys[i] = -age;
                break;
            }
        }
        // std::sort does not keep equal elements in order, so ties fall back to the particle
        // index. Otherwise particles with equal keys could swap places between frames and flicker.
        std::sort(m_Order.begin(), m_Order.end(), [this](uint32_t a, uint32_t b) {
            return m_Keys[a] != m_Keys[b] ? m_Keys[a] < m_Keys[b] : a < b;
        });
    }

    // Texture corners and quad indices are the same for every particle slot: only slots not
    // filled before are written.
    size_t valid = std::min(m_QuadsFilled, count);
    // Resizing also cuts off the trail coordinates that AddTrails appended last time. If the count
    // has grown, leftovers can remain past the old quads, but the loop below starts at the old
    // count and overwrites them.
    m_UVs.resize(count * 4);
    m_Quads.resize(count * 6);
    static const Vector4 corners[4] = {{0.0f, 0.0f, 0.0f, 0.0f},
                                       {1.0f, 0.0f, 0.0f, 0.0f},
                                       {1.0f, 1.0f, 0.0f, 0.0f},
                                       {0.0f, 1.0f, 0.0f, 0.0f}};
    for (size_t n = valid; n < count; ++n) {
        int base = static_cast<int>(n * 4);
        for (size_t k = 0; k < 4; ++k) {
            m_UVs[n * 4 + k] = corners[k];
        }
        int* q = m_Quads.data() + n * 6;
        // Two triangles share the diagonal from corner 0 to corner 2. For slot 1 the base is 4,
        // giving 4, 6, 5 and 4, 7, 6.
        q[0] = base;
        q[1] = base + 2;
        q[2] = base + 1;
        q[3] = base;
        q[4] = base + 3;
        q[5] = base + 2;
    }
    // True whenever the count differs from the last call, whether it grew or shrank. It has to be
    // worked out before m_QuadsFilled takes the new count.
    bool quadsChanged = valid != count || count != m_QuadsFilled;
    m_QuadsFilled = count;
    // Trails follow the particles in the same vertex arrays, as a second submesh.
    m_TrailIndices.clear();
    m_Strip.Clear();
    bool trails = system->trails()->enabled && trailMaterial() != nullptr;
    if (trails) {
        // Reserving comes before filling, so that the strip buffers need not grow while trails are
        // being added.
        ReserveTrails(count, capacity);
        LineStrip::Style style;
        style.eye = eye;
        AddTrails(*system, style, static_cast<int>(count * 4));
        // Enabled trails may still yield no triangles, for example before any points are recorded.
        // The mesh then keeps a single submesh.
        trails = !m_TrailIndices.empty();
    }
    size_t vertexCount = count * 4 + (trails ? m_Strip.vertices.size() : 0);
    // The same quads as last time keep their indices and texture corners: only where they are
    // and their colours change.
    bool rebuild = trails || m_MeshHadTrails || quadsChanged ||
                   static_cast<size_t>(m_Mesh->vertexCount()) != vertexCount;
    if (rebuild) {
        m_Mesh->Clear();
    }
    // Written straight into the mesh's own arrays.
    Mesh::VertexArrays out = m_Mesh->WriteVertices(vertexCount);
    Vector3* vertices = out.vertices.data();
    Color* vertexColors = out.colors.data();

    bool stretch = renderMode == ParticleSystemRenderMode::Stretch;
    // Inverted infinite bounds let the first point set both ends. The early return for zero
    // particles means at least one point follows.
    Vector3 low(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    Vector3 high = -low;
    float half = 0.0f;
    bool turned = false;
    // Sizes and colours come a batch at a time, in drawing order; each mode then has a loop
    // of its own.
    constexpr size_t kBatch = 256;
    Vector3 sizes[kBatch];
    Color colors[kBatch];
    // The batch size bounds the stack arrays: 600 particles run as 256, 256 and 88.
    for (size_t begin = 0; begin < count; begin += kBatch) {
        size_t batch = std::min(kBatch, count - begin);
        if (sorted) {
            for (size_t k = 0; k < batch; ++k) {
                system->CurrentLook(m_Order[begin + k], sizes[k], colors[k]);
            }
        } else {
            // Straight into the corners' colours.
            system->CurrentLooks(begin, batch, sizes, vertexColors + begin * 4, 4);
        }
        for (size_t k = 0; k < batch; ++k) {
            size_t n = begin + k;
            // Here n is the place in drawing order and i the particle. Sorting moves particles
            // between vertex slots and leaves the indices alone, which is why the quad indices can
            // be reused between frames.
            size_t i = sorted ? m_Order[n] : n;
            Vector3 p = particles.position[i];
            Vector3 size = sizes[k];
            Vector3* v = vertices + n * 4;
            if (stretch) {
                Vector3 velocity = particles.velocity[i];
                float speed = velocity.magnitude();
                // A particle almost at rest has no usable direction, and dividing by its speed
                // could divide by zero, so it stretches along the camera's up axis.
                Vector3 axis = speed > 1e-6f ? velocity / speed : up;
                // The side is perpendicular to both the axis and the line to the eye, so the quad
                // turns about its own axis to face the camera.
                Vector3 side = Vector3::Cross(axis, eye - p).normalized() * (size.x * 0.5f);
                // With size.y 0.5, lengthScale 2, speed 10 and velocityScale 0.1 the length is 1 +
                // 1 = 2. The particle sits at the head and the quad trails behind it.
                float length = size.y * lengthScale + speed * velocityScale;
                Vector3 tail = p - axis * length;
                v[0] = tail - side;
                v[1] = tail + side;
                v[2] = p + side;
                v[3] = p - side;
                for (int corner = 0; corner < 4; ++corner) {
                    // The quad is not centred on the particle, so the centre-plus-half-size
                    // shortcut used for the other modes would not cover it.
                    low = Vector3::Min(low, v[corner]);
                    high = Vector3::Max(high, v[corner]);
                }
                continue;
            }
            Vector3 r = right * (size.x * 0.5f);
            Vector3 u = up * (size.y * 0.5f);
            float degrees = particles.rotation[i].z;
            // Unrotated particles skip the sine and cosine. A positive angle turns right towards
            // up: at 90 degrees r points along up and u along minus right.
            if (degrees != 0.0f) {
                float angle = degrees * Mathf::Deg2Rad;
                float cs = std::cos(angle);
                float sn = std::sin(angle);
                r = (right * cs + up * sn) * (size.x * 0.5f);
                u = (up * cs - right * sn) * (size.y * 0.5f);
            }
            v[0] = p - r - u;
            v[1] = p + r - u;
            v[2] = p + r + u;
            v[3] = p - r + u;
            // The bounds take the centres and the largest half size, widened once below.
            low = Vector3::Min(low, p);
            high = Vector3::Max(high, p);
            half = std::max(half, std::max(Mathf::Abs(size.x), Mathf::Abs(size.y)) * 0.5f);
            turned = turned || degrees != 0.0f;
        }
        Color* c = vertexColors + begin * 4;
        // Only the sorted path needs this copy, because colors holds one entry per particle there.
        // The unsorted path has already written to the vertex colours through CurrentLooks.
        for (size_t k = 0; sorted && k < batch; ++k) {
            const Color color = colors[k]; // Read once: the stores may alias it otherwise.
            c[k * 4] = color;
            c[k * 4 + 1] = color;
            c[k * 4 + 2] = color;
            c[k * 4 + 3] = color;
        }
    }
    (void)forward;
    if (!stretch && count > 0) {
        // A corner lies within |right| h + |up| h of its centre along each axis for a quad of
        // half size h at most, and within sqrt(2) times that once the quad is turned in its
        // plane.
        Vector3 axes(Mathf::Abs(right.x) + Mathf::Abs(up.x), Mathf::Abs(right.y) + Mathf::Abs(up.y),
                     Mathf::Abs(right.z) + Mathf::Abs(up.z));
        // With axis-aligned right and up and a half size of 0.5, the reach is 0.5 in x and y, or
        // about 0.71 if any quad is turned.
        Vector3 reach = axes * (half * (turned ? 1.4142136f : 1.0f));
        low -= reach;
        high += reach;
    }

    if (trails) {
        // Trail vertices start right after the quads, at the same offset AddTrails added to their
        // indices. They already include the strip's width, so their bounds need no widening.
        std::copy(m_Strip.vertices.begin(), m_Strip.vertices.end(), vertices + count * 4);
        std::copy(m_Strip.colors.begin(), m_Strip.colors.end(), vertexColors + count * 4);
        for (const Vector3& point : m_Strip.vertices) {
            low = Vector3::Min(low, point);
            high = Vector3::Max(high, point);
        }
    }
    Bounds bounds;
    bounds.SetMinMax(low, high);
    m_Mesh->SetBounds(bounds);
    // The bounds are set before this return because the particles move even when the layout stays
    // the same.
    if (!rebuild) {
        return m_Mesh.Get();
    }
    // Remembered so that the first call without trails rebuilds and drops the second submesh. The
    // early return cannot leave it stale, as it is taken only when both flags are false.
    m_MeshHadTrails = trails;
    // 16383 quads make 65532 vertices and keep 16-bit indices; 16384 make 65536 and switch to
    // 32-bit ones.
    m_Mesh->SetIndexFormat(vertexCount > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    m_Mesh->SetUVs(0, m_UVs);
    // The quads and trail strips are built here from the vertex count, so their indices are
    // not checked again.
    m_Mesh->SetSubMeshCount(trails ? 2 : 1);
    m_Mesh->SetBuiltTriangles(m_Quads, 0);
    if (trails) {
        m_Mesh->SetBuiltTriangles(m_TrailIndices, 1);
    }
    return m_Mesh.Get();
}

// Grows the trail buffers by half as much again as needed, capped at the full capacity. The extra
// point per trail is the particle's current position, which leads the recorded ones. Each point
// takes two vertices and at most six indices.
void ParticleSystemRenderer::ReserveTrails(size_t count, size_t capacity) {
    // Every trail can hold its whole length, so the buffers follow the particle count alone, with
    // room to spare and never past what the largest count could need.
    constexpr size_t kPoints = ParticleTrailModule::kMaxPoints + 1;
    size_t points = count * kPoints;
    if (points <= m_TrailPointsReserved) {
        return;
    }
    points = std::min(points + points / 2, capacity * kPoints);
    m_TrailPointsReserved = points;
    m_Strip.vertices.reserve(points * 2);
    m_Strip.uvs.reserve(points * 2);
    m_Strip.colors.reserve(points * 2);
    m_Strip.indices.reserve(points * 6);
    m_TrailIndices.reserve(points * 6);
    m_UVs.reserve(capacity * 4 + points * 2);
    m_Mesh->Reserve(capacity * 4 + points * 2, capacity * 6 + points * 6);
}

// Adds one strip per particle that has recorded points, then appends the texture coordinates to
// m_UVs and the shifted indices to m_TrailIndices. On entry m_UVs must hold exactly the quad
// corners, or the trail coordinates would not line up with their vertices.
void ParticleSystemRenderer::AddTrails(const ParticleSystem& system, const LineStrip::Style& base,
                                       int offset) {
    const ParticleTrailModule& module = *system.trails();
    size_t count = static_cast<size_t>(system.particleCount());
    ParticleSystem::Arrays particles = system.arrays();
    float now = static_cast<float>(system.simulationTime());
    for (size_t i = 0; i < count; ++i) {
        const Vector3* points = nullptr;
        const float* birth = nullptr;
        int start = 0;
        int length = system.TrailOf(i, points, birth, start);
        if (length == 0) {
            continue;
        }
        // The floor keeps the division below from dividing by zero.
        float lifetime = std::max(system.TrailLifetime(i), 1e-6f);
        // From the particle back to the oldest point.
        m_TrailPoints.clear();
        m_TrailAlong.clear();
        m_TrailPoints.push_back(particles.position[i]);
        m_TrailAlong.push_back(0.0f);
        for (int k = length - 1; k >= 0; --k) {
            size_t at = static_cast<size_t>((start + k) % ParticleTrailModule::kMaxPoints);
            m_TrailPoints.push_back(points[at]);
            // Position along the trail is measured by age, not distance: with a lifetime of 2 and
            // now at 10, a point born at 9 lies at 0.5, and one born at 7 is clamped to 1.
            m_TrailAlong.push_back(Mathf::Clamp01((now - birth[at]) / lifetime));
        }
        LineStrip::Style style = base;
        float size = system.CurrentSize(i).x;
        const MinMaxCurve& width = module.widthOverTrail;
        // A curve is handed to the strip, which applies it along the trail. Other modes are
        // evaluated once here and give the whole trail one width, and both are scaled by the
        // particle's current size.
        if (width.mode == ParticleSystemCurveMode::Curve ||
            width.mode == ParticleSystemCurveMode::TwoCurves) {
            style.width = &width.curveMax;
            style.widthMultiplier = width.curveMultiplier * size;
            if (width.mode == ParticleSystemCurveMode::Curve) {
                style.width = &width.curve;
            }
        } else {
            style.widthMultiplier =
                width.Evaluate(0.0f, ParticleRandom(particles.seed[i], 7)) * size;
        }
        const MinMaxGradient& color = module.colorOverTrail;
        Color particleColor = system.CurrentColor(i);
        // A gradient varies along the trail and is tinted by the particle's colour. Any other mode
        // gives one colour, multiplied by the particle's colour up front.
        if (color.mode == ParticleSystemGradientMode::Gradient) {
            style.color = &color.gradient;
            style.tint = particleColor;
        } else {
            style.tint = color.Evaluate(0.0f, ParticleRandom(particles.seed[i], 8)) * particleColor;
        }
        m_Strip.Add(m_TrailPoints, m_TrailAlong, style);
    }
    m_UVs.insert(m_UVs.end(), m_Strip.uvs.begin(), m_Strip.uvs.end());
    for (int index : m_Strip.indices) {
        // With 10 particles the offset is 40, so strip index 3 becomes 43.
        m_TrailIndices.push_back(index + offset);
    }
}

// Trails of objects.

TrailRenderer::TrailRenderer() : widthCurve({Keyframe(0.0f, 1.0f)}) {
    SetSharedMaterial(ParticleSystemRenderer::DefaultMaterial());
    shadowCastingMode = ShadowCastingMode::Off;
}

// Covers destruction while still registered, where SampleAll would otherwise follow a dangling
// pointer.
TrailRenderer::~TrailRenderer() {
    if (m_Slot >= 0) {
        Trails().items[static_cast<size_t>(m_Slot)] = nullptr;
    }
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    TrailList& list = Trails();
    // One handler serves the whole list, so it is added by the first trail ever enabled and not
    // again.
    if (!list.stageAdded) {
        list.stageAdded = true;
        Engine::AddStageHandler(FrameStage::LateUpdates, &TrailRenderer::SampleAll);
    }
    if (m_Slot < 0) {
        // A free place first, so that switching trails on and off does not grow the list.
        auto hole = std::find(list.items.begin(), list.items.end(), nullptr);
        if (hole != list.items.end()) {
            m_Slot = static_cast<int>(hole - list.items.begin());
            *hole = this;
        } else {
            m_Slot = static_cast<int>(list.items.size());
            list.items.push_back(this);
        }
    }
}

void TrailRenderer::OnDisable() {
    if (m_Slot >= 0) {
        // Clearing the place instead of erasing it also lets a trail be disabled while SampleAll
        // is walking the list.
        Trails().items[static_cast<size_t>(m_Slot)] = nullptr;
        m_Slot = -1;
    }
    Renderer::OnDisable();
}

void TrailRenderer::SampleAll() {
    TrailList& list = Trails();
    float now = Time::time();
    // Indexing and reading the size on each pass tolerates a list that grows during the loop,
    // where iterators could be invalidated. The Ref keeps the trail alive until its Sample
    // returns.
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (TrailRenderer* trail = list.items[i]) {
            Ref<TrailRenderer> keep(trail);
            trail->Sample(now);
        }
    }
}

// m_First must be reset with the arrays, since it would otherwise point past their end.
void TrailRenderer::Clear() {
    m_Points.clear();
    m_Times.clear();
    m_First = 0;
}

// Index 0 is the oldest point still alive; expired points in front of m_First are not counted.
Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw IndexError(
            Format("trail point {} is out of range (the trail has {})", index, positionCount()));
    }
    return m_Points[m_First + static_cast<size_t>(index)];
}

// Points are stored oldest first, so the scan stops at the first one young enough. Expired points
// are first skipped by moving m_First and erased later in bulk.
void TrailRenderer::DropExpired(float now) {
    // Not-a-number never expires anything, and a time of infinity keeps every point.
    while (m_First < m_Points.size() && now - m_Times[m_First] > time) {
        ++m_First;
    }
    // Erasing waits until at least half the array is expired, which keeps the cost of shifting
    // low: of 10 points, 4 expired ones stay and 5 are removed. Both arrays are cut alike so that
    // their indices keep matching.
    if (m_First > 0 && m_First * 2 >= m_Points.size()) {
        m_Points.erase(m_Points.begin(), m_Points.begin() + static_cast<ptrdiff_t>(m_First));
        m_Times.erase(m_Times.begin(), m_Times.begin() + static_cast<ptrdiff_t>(m_First));
        m_First = 0;
    }
}

// Expiry runs before the emitting check, so a trail that has stopped emitting still fades away.
void TrailRenderer::Sample(float now) {
    DropExpired(now);
    if (!emitting || transform() == nullptr) {
        return;
    }
    Vector3 position = transform()->position();
    // The count is tested first because back() needs a point. A minimum distance of zero or less
    // records a point on each call, even at rest.
    if (positionCount() == 0 ||
        Vector3::Distance(m_Points.back(), position) >= std::max(minVertexDistance, 0.0f)) {
        m_Points.push_back(position);
        m_Times.push_back(now);
    }
}

Bounds TrailRenderer::localBounds() const {
    if (positionCount() == 0) {
        return Bounds();
    }
    Bounds bounds(m_Points[m_First], Vector3::zero);
    for (size_t i = m_First; i < m_Points.size(); ++i) {
        bounds.Encapsulate(m_Points[i]);
    }
    float widest = 0.0f;
    for (const Keyframe& key : widthCurve.keys()) {
        widest = std::max(widest, Mathf::Abs(key.value));
    }
    // The largest key value is scaled by the multiplier: keys of 1 and 0.5 with a multiplier of 2
    // grow the box by 2. A result that is not finite is replaced by zero below, so it cannot spoil
    // the bounds.
    float grow = widest * Mathf::Abs(widthMultiplier);
    bounds.Expand(std::isfinite(grow) ? grow : 0.0f);
    return bounds;
}

Mesh* TrailRenderer::MeshForDraw(const Camera* camera) {
    // Written as a negation so that a time that is not a number is rejected too.
    if (!(time > 0.0f) || positionCount() == 0) {
        return nullptr;
    }
    float now = Time::time();
    m_Draw.clear();
    m_Along.clear();
    // From the object back to the oldest point; the object's place now leads when it has moved.
    Vector3 head = transform() ? transform()->position() : m_Points.back();
    // Recorded points lag behind by up to minVertexDistance, so the current position closes the
    // gap. The small threshold avoids a segment of no length when the object has not moved.
    if (emitting && Vector3::Distance(head, m_Points.back()) > 1e-5f) {
        m_Draw.push_back(head);
        m_Along.push_back(0.0f);
    }
    // The decrement inside the test lets an unsigned index count down to m_First inclusive: with 5
    // points and m_First at 2 it visits 4, 3 and 2.
    for (size_t i = m_Points.size(); i-- > m_First;) {
        m_Draw.push_back(m_Points[i]);
        float share = (now - m_Times[i]) / time;
        m_Along.push_back(std::isfinite(share) ? Mathf::Clamp01(share) : 0.0f);
    }
    // A strip needs two points to form a segment.
    if (m_Draw.size() < 2) {
        return nullptr;
    }
    if (!m_Mesh) {
        m_Mesh = MakeRef<Mesh>();
        m_Mesh->name = "Trail";
        m_Mesh->MarkDynamic();
    }
    LineStrip::Style style;
    style.width = &widthCurve;
    style.widthMultiplier = widthMultiplier;
    style.color = &colorGradient;
    style.alignment = alignment;
    style.textureMode = textureMode;
    if (camera && camera->transform()) {
        style.eye = camera->transform()->position();
    }
    if (alignment == LineAlignment::TransformZ && transform()) {
        style.facing = transform()->forward();
    }
    // Add appends to the strip, as AddTrails relies on, so the previous frame's geometry has to be
    // cleared first.
    m_Strip.Clear();
    m_Strip.Add(m_Draw, m_Along, style);
    m_Strip.ApplyTo(*m_Mesh);
    return m_Mesh.Get();
}

} // namespace Vantor
