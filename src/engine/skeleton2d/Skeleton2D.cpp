/*
 * Plays keyframed 2D skeleton animations and turns the resulting pose into a mesh for the object's
 * renderer. Each frame advances the animation state, rebuilds the pose from the setup pose plus
 * the tracks, derives a world matrix for each bone, and then writes vertices, triangles and
 * materials. Posing and mesh building are separate steps that share the bone matrices and slot
 * poses, so the mesh shows whatever was posed last. The mesh and its renderer must exist before
 * mesh building has any effect, which is why waking up creates them first. Bone queries read the
 * same matrices and therefore also reflect the last pose.
 */
#include "engine/skeleton2d/Skeleton2D.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {
namespace {

// Multiplying by this turns degrees into radians, and dividing turns radians back into degrees.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

/// The value of a timeline at a time: held before the first and after the last key, linear
/// between keys.
void Sample(const Skeleton2DData::Timeline& timeline, float time, float out[4], int& attachment) {
    const auto& keys = timeline.keys;
    size_t next = 0;
    // A key whose time equals `time` counts as passed, so `next` is the first key strictly later.
    while (next < keys.size() && keys[next].time <= time) {
        ++next;
    }
    if (next == 0 || next == keys.size()) {
        const auto& key = keys[next == 0 ? 0 : keys.size() - 1];
        std::copy(key.value, key.value + 4, out);
        attachment = key.attachment;
        return;
    }
    const auto& a = keys[next - 1];
    const auto& b = keys[next];
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    for (int i = 0; i < 4; ++i) {
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
    }
    // An attachment is an index and cannot be interpolated, so the earlier key's holds until the
    // next key is reached.
    attachment = a.attachment;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

// The order matters for stored components. SetAnimationName starts the animation with the value
// `loop` has at that moment, so `loop` is listed before it, and the data comes before both.
void Skeleton2D::Describe(TypeBuilder<Skeleton2D>& type) {
    using S = Skeleton2D;
    type.Base<Behaviour>()
        .Property("skeletonData", &S::skeletonData, &S::SetSkeletonData, Stored | Script)
        .Field("loop", &S::loop, Stored | Script)
        .Property("AnimationName", &S::AnimationName, &S::SetAnimationName, Stored | Script)
        .Field("timeScale", &S::timeScale, Stored | Script)
        .Property("color", &S::color, &S::SetColor, Stored | Script)
        .Property("maskInteraction", &S::maskInteraction, &S::SetMaskInteraction, Stored | Script)
        .Property("state", &S::state, Script)
        .Method("SetMaterialOverride", &S::SetMaterialOverride, Script)
        .Method("RemoveMaterialOverride", &S::RemoveMaterialOverride, Script)
        .Method("ClearMaterialOverrides", &S::ClearMaterialOverrides, Script)
        .Method("GetMaterialOverride", &S::GetMaterialOverride, Script)
        .Property("materialOverrideCount", &S::materialOverrideCount, Script)
        .Method("Update", static_cast<void (S::*)(float)>(&S::Update), Script)
        .Method("RefreshMesh", &S::RefreshMesh, Script)
        .Method("GetBonePosition", &S::GetBonePosition, Script)
        .Method("GetBoneRotation", &S::GetBoneRotation, Script);
}

Skeleton2D::~Skeleton2D() = default;

// Replaces the playback state along with the data, so running tracks are lost. The remembered
// animation name is started again on the new data if it exists there. Null data drops the state,
// and m_State is set exactly when m_Data is.
void Skeleton2D::SetSkeletonData(Skeleton2DData* data) {
    m_Data = Ref<Skeleton2DData>(data);
    m_State = data ? MakeRef<Skeleton2DState>(data) : nullptr;
    m_Locals.clear();
    ResetPose();
    if (m_Data && !m_AnimationName.empty()) {
        if (m_Data->FindAnimation(m_AnimationName)) {
            m_State->SetAnimation(0, m_AnimationName, loop);
        } else {
            Log::Warning(Format("skeleton \"{}\" has no animation \"{}\" to start", m_Data->name,
                                m_AnimationName),
                         this);
        }
    }
    // Before Awake there is no need to build anything, since Awake poses and builds the mesh
    // itself.
    if (HasAwoken()) {
        Pose();
        RefreshMesh();
    }
}

// Reports what track 0 is playing, which may differ from the remembered name when the state was
// driven directly. With data but an empty track the result is empty; without data it is the name
// waiting to be started.
std::string Skeleton2D::AnimationName() const {
    if (m_State) {
        if (Skeleton2DTrackEntry* entry = m_State->GetCurrent(0)) {
            return entry->animationName();
        }
    }
    return m_Data ? std::string() : m_AnimationName;
}

void Skeleton2D::SetAnimationName(const std::string& name) {
    if (!m_State) {
        // Before the data is set (a stored component loads its fields in order), keep the name.
        m_AnimationName = name;
        return;
    }
    // Setting the name that is already playing does not restart it, so a script may assign it
    // every frame.
    if (AnimationName() == name) {
        return;
    }
    // Remembered as well as played, so that SetSkeletonData can start it on other data.
    m_AnimationName = name;
    if (name.empty()) {
        m_State->ClearTrack(0);
    } else {
        m_State->SetAnimation(0, name, loop);
    }
}

void Skeleton2D::SetColor(Color color) {
    // Takes effect at the next RefreshMesh, which multiplies it into the vertex colours.
    m_Color = color;
}

// The value lives on the MeshRenderer, not in this component, so it reads as None while there is
// no renderer. The setter creates one if needed and throws when the object is gone.
SpriteMaskInteraction Skeleton2D::maskInteraction() const {
    const MeshRenderer* renderer =
        gameObject() ? gameObject()->GetComponent<MeshRenderer>() : nullptr;
    return renderer ? renderer->maskInteraction : SpriteMaskInteraction::None;
}

void Skeleton2D::SetMaskInteraction(SpriteMaskInteraction interaction) {
    EnsureRenderer()->maskInteraction = interaction;
}

// Each original has at most one entry, found by pointer identity. A null replacement is stored
// too, but RefreshMesh then draws with the original. Changes become visible at the next
// RefreshMesh.
void Skeleton2D::SetMaterialOverride(Material* original, Material* replacement) {
    if (original == nullptr) {
        throw ArgumentNullError("SetMaterialOverride needs the original material");
    }
    for (auto& [from, to] : m_Overrides) {
        if (from.Get() == original) {
            to = Ref<Material>(replacement);
            return;
        }
    }
    m_Overrides.emplace_back(Ref<Material>(original), Ref<Material>(replacement));
}

void Skeleton2D::RemoveMaterialOverride(Material* original) {
    std::erase_if(m_Overrides, [&](const auto& entry) { return entry.first.Get() == original; });
}

void Skeleton2D::ClearMaterialOverrides() {
    m_Overrides.clear();
}

Material* Skeleton2D::GetMaterialOverride(Material* original) const {
    for (const auto& [from, to] : m_Overrides) {
        if (from.Get() == original) {
            return to.Get();
        }
    }
    return nullptr;
}

void Skeleton2D::Awake() {
    // Must come first, because RefreshMesh returns without doing anything while m_Mesh is null.
    EnsureRenderer();
    Pose();
    RefreshMesh();
}

void Skeleton2D::OnEnable() {
    EnsureRenderer();
}

void Skeleton2D::Update() {
    Update(Time::deltaTime());
    RefreshMesh();
}

// Advances and poses but leaves the mesh alone. A script that calls this itself has to call
// RefreshMesh to see the result.
void Skeleton2D::Update(float delta) {
    if (!m_State) {
        return;
    }
    m_State->Update(delta * timeScale);
    Pose();
}

// Can be called repeatedly: it adds only the components that are missing and points the filter
// back at this component's own mesh if something else was assigned. m_Mesh is created once and
// kept by this component.
MeshRenderer* Skeleton2D::EnsureRenderer() {
    GameObject* go = gameObject();
    if (go == nullptr) {
        throw InvalidOperationError("the skeleton's object is gone");
    }
    auto* filter = go->GetComponent<MeshFilter>();
    if (filter == nullptr) {
        filter = go->AddComponent<MeshFilter>();
    }
    if (!m_Mesh) {
        m_Mesh = MakeRef<Mesh>();
        m_Mesh->name = go->name;
        m_Mesh->MarkDynamic();
    }
    if (filter->sharedMesh() != m_Mesh.Get()) {
        filter->SetSharedMesh(m_Mesh.Get());
    }
    auto* renderer = go->GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        renderer = go->AddComponent<MeshRenderer>();
    }
    return renderer;
}

// Writes the setup pose into the locals and slots. The mix buffers and m_World are only sized
// here; Pose fills them. Without data the pose is emptied.
void Skeleton2D::ResetPose() {
    if (!m_Data) {
        m_Locals.clear();
        m_World.clear();
        m_Slots.clear();
        return;
    }
    const auto& bones = m_Data->bones();
    m_Locals.resize(bones.size());
    m_MixLocals.resize(bones.size());
    m_World.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const auto& bone = bones[i];
        m_Locals[i] = {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY};
    }
    const auto& slots = m_Data->slots();
    m_Slots.resize(slots.size());
    m_MixSlots.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        m_Slots[i] = {slots[i].color, slots[i].attachment};
    }
}

// Blends one animation over the pose already in `bones` and `slots`, with `alpha` as its share.
// Channels that the animation does not key stay untouched. The timeline targets index bones or
// slots depending on the channel, and both vectors must already have the size of the data.
void Skeleton2D::ApplyAnimation(const Skeleton2DTrackEntry& entry, float alpha,
                                std::vector<Local>& bones, std::vector<SlotPose>& slots) const {
    const auto& setup = m_Data->bones();
    float time = entry.AnimationTime();
    float value[4];
    int attachment = -1;
    for (const auto& timeline : entry.animation().timelines) {
        Sample(timeline, time, value, attachment);
        auto target = static_cast<size_t>(timeline.target);
        switch (timeline.channel) {
        case Skeleton2DData::Channel::Rotate:
            // Rotation and translation keys are offsets from the setup pose. With a setup rotation
            // of 30, a current rotation of 30 and a key of 20, alpha 0.5 gives 40.
            bones[target].rotation =
                Lerp(bones[target].rotation, setup[target].rotation + value[0], alpha);
            break;
        case Skeleton2DData::Channel::Translate:
            bones[target].x = Lerp(bones[target].x, setup[target].x + value[0], alpha);
            bones[target].y = Lerp(bones[target].y, setup[target].y + value[1], alpha);
            break;
        case Skeleton2DData::Channel::Scale:
            // Scale keys are factors on the setup scale, so a key of 1 means the setup scale.
            bones[target].scaleX =
                Lerp(bones[target].scaleX, setup[target].scaleX * value[0], alpha);
            bones[target].scaleY =
                Lerp(bones[target].scaleY, setup[target].scaleY * value[1], alpha);
            break;
        case Skeleton2DData::Channel::Color: {
            // Colour keys are absolute and replace the setup colour instead of being applied on
            // top of it.
            Color& c = slots[target].color;
            c = Color(Lerp(c.r, value[0], alpha), Lerp(c.g, value[1], alpha),
                      Lerp(c.b, value[2], alpha), Lerp(c.a, value[3], alpha));
            break;
        }
        case Skeleton2DData::Channel::Attachment:
            // Attachments cannot blend: the newer animation's shows from halfway through a mix.
            if (alpha >= 0.5f) {
                slots[target].attachment = attachment;
            }
            break;
        }
    }
}

// Starts from the setup pose each time, so nothing accumulates between frames. Tracks are applied
// in ascending order, so a higher track goes over the lower ones. Without data the function leaves
// everything as it is.
void Skeleton2D::Pose() {
    if (!m_Data) {
        return;
    }
    ResetPose();
    for (int track = 0; m_State && track < m_State->trackCount(); ++track) {
        const Skeleton2DTrackEntry* entry = m_State->GetCurrent(track);
        if (entry == nullptr) {
            continue;
        }
        const Skeleton2DTrackEntry* from = entry->mixingFrom();
        if (from != nullptr && track == 0) {
            // Both animations over the setup pose, then blended: a bone that only the outgoing
            // animation keys returns to its setup pose as the new one comes in.
            ApplyAnimation(*from, 1.0f, m_Locals, m_Slots);
            std::copy(m_Locals.begin(), m_Locals.end(), m_MixLocals.begin());
            std::copy(m_Slots.begin(), m_Slots.end(), m_MixSlots.begin());
            // Clears the whole pose, which works only because track 0 comes first. On a higher
            // track it would wipe out what the tracks below had applied.
            ResetPose();
            ApplyAnimation(*entry, 1.0f, m_Locals, m_Slots);
            float alpha = entry->MixAlpha();
            for (size_t i = 0; i < m_Locals.size(); ++i) {
                Local& to = m_Locals[i];
                const Local& out = m_MixLocals[i];
                // `out` is the outgoing pose and `to` the incoming one. An outgoing rotation of 40
                // and an incoming one of 0 give 30 at alpha 0.25.
                to = {Lerp(out.x, to.x, alpha), Lerp(out.y, to.y, alpha),
                      Lerp(out.rotation, to.rotation, alpha), Lerp(out.scaleX, to.scaleX, alpha),
                      Lerp(out.scaleY, to.scaleY, alpha)};
            }
            for (size_t i = 0; i < m_Slots.size(); ++i) {
                SlotPose& to = m_Slots[i];
                const SlotPose& out = m_MixSlots[i];
                to.color = Color(
                    Lerp(out.color.r, to.color.r, alpha), Lerp(out.color.g, to.color.g, alpha),
                    Lerp(out.color.b, to.color.b, alpha), Lerp(out.color.a, to.color.a, alpha));
                // The same halfway rule as in ApplyAnimation: at exactly 0.5 the incoming
                // attachment already shows.
                if (alpha < 0.5f) {
                    to.attachment = out.attachment;
                }
            }
        } else {
            // Track 0 without a mix applies in full. Higher tracks fade in over the pose below by
            // their own mix alpha.
            ApplyAnimation(*entry, track == 0 ? 1.0f : entry->MixAlpha(), m_Locals, m_Slots);
        }
    }
    const auto& bones = m_Data->bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const Local& l = m_Locals[i];
        float r = l.rotation * kDegrees;
        float cs = std::cos(r);
        float sn = std::sin(r);
        // The matrix is a, b over c, d, followed by the translation. Rotation 90 with scale 2 and
        // 1 gives a = 0, b = -1, c = 2, d = 0, so the point (1, 0) lands at (0, 2) from the bone's
        // origin.
        World local{cs * l.scaleX, -sn * l.scaleY, sn * l.scaleX, cs * l.scaleY, l.x, l.y};
        if (bones[i].parent < 0) {
            m_World[i] = local;
            continue;
        }
        // Reads a matrix computed earlier in this same loop, so the data must list each parent
        // before its children.
        const World& p = m_World[static_cast<size_t>(bones[i].parent)];
        // The parent's matrix times the local one. The bone's position goes through the parent's
        // rotation and scale before the parent's own position is added.
        m_World[i] = {p.a * local.a + p.b * local.c,       p.a * local.b + p.b * local.d,
                      p.c * local.a + p.d * local.c,       p.c * local.b + p.d * local.d,
                      p.a * local.x + p.b * local.y + p.x, p.c * local.x + p.d * local.y + p.y};
    }
}

// Rebuilds the whole mesh from the last pose. Vertices stay in the skeleton's own space, as root
// bones have no further transform applied.
void Skeleton2D::RefreshMesh() {
    if (!m_Mesh || !gameObject()) {
        return;
    }
    if (!m_Data || m_World.size() != m_Data->bones().size()) {
        Pose();
    }
    MeshRenderer* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!m_Data) {
        m_Mesh->Clear();
        return;
    }
    const auto& slots = m_Data->slots();
    const auto& pages = m_Data->atlas()->pages();
    size_t vertexCount = 0;
    // Counts first, because the vertex arrays are requested at their final size. This pass has to
    // skip the same slots as the one below, or the writes would not match the count.
    for (size_t s = 0; s < slots.size(); ++s) {
        int shown = m_Slots[s].attachment;
        if (shown >= 0) {
            const auto& attachment = slots[s].attachments[static_cast<size_t>(shown)];
            vertexCount += attachment.isMesh ? attachment.uvs.size() : 4;
        }
    }
    Mesh::VertexArrays arrays = m_Mesh->WriteVertices(vertexCount);
    m_UVs.resize(vertexCount);
    m_Triangles.clear();
    m_SubmeshEnds.clear();
    m_Materials.clear();
    int currentPage = -1;
    size_t v = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    auto put = [&](float x, float y, Vector2 uv, Color color) {
        // The first vertex starts the box. Starting from the zeros instead would stretch the
        // bounds to include the origin.
        if (v == 0) {
            minX = maxX = x;
            minY = maxY = y;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        arrays.vertices[v] = Vector3(x, y, 0);
        arrays.colors[v] = color;
        m_UVs[v] = Vector4(uv.x, uv.y, 0, 0);
        ++v;
    };
    for (size_t s = 0; s < slots.size(); ++s) {
        int shown = m_Slots[s].attachment;
        if (shown < 0) {
            continue;
        }
        const auto& attachment = slots[s].attachments[static_cast<size_t>(shown)];
        // Slots are drawn in order, so a submesh covers a run of neighbouring slots on the same
        // page. Pages 0, 0, 1, 0 give three submeshes, with the material of page 0 listed twice.
        // Merging both runs of page 0 would change the drawing order.
        if (attachment.page != currentPage) {
            if (currentPage >= 0) {
                m_SubmeshEnds.push_back(static_cast<int>(m_Triangles.size()));
            }
            currentPage = attachment.page;
            Material* material = pages[static_cast<size_t>(currentPage)].material.Get();
            Material* replaced = GetMaterialOverride(material);
            m_Materials.emplace_back(replaced ? replaced : material);
        }
        Color c = m_Slots[s].color;
        Color color(c.r * m_Color.r, c.g * m_Color.g, c.b * m_Color.b, c.a * m_Color.a);
        const Vector4& uv = attachment.uv;
        // Attachment triangles count from their own first vertex, so this offset is added to every
        // index.
        int first = static_cast<int>(v);
        if (!attachment.isMesh) {
            const World& w = m_World[static_cast<size_t>(slots[s].bone)];
            float r = attachment.rotation * kDegrees;
            float cs = std::cos(r);
            float sn = std::sin(r);
            float hw = attachment.width * 0.5f;
            float hh = attachment.height * 0.5f;
            // The corners run from low x, low y through low x, high y, and the uvs below follow
            // the same order. The triangles 0, 1, 2 and 0, 2, 3 share the diagonal between corners
            // 0 and 2.
            const float corners[4][2] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
            const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
            for (int k = 0; k < 4; ++k) {
                // The corner is turned around the attachment's centre and then moved by its
                // offset, both in the bone's space. The bone's matrix comes last.
                float lx = attachment.x + cs * corners[k][0] - sn * corners[k][1];
                float ly = attachment.y + sn * corners[k][0] + cs * corners[k][1];
                put(w.a * lx + w.b * ly + w.x, w.c * lx + w.d * ly + w.y, uvs[k], color);
            }
            for (int index : {0, 1, 2, 0, 2, 3}) {
                m_Triangles.push_back(first + index);
            }
            continue;
        }
        for (size_t k = 0; k < attachment.uvs.size(); ++k) {
            float x = 0, y = 0;
            // influenceStart needs one entry more than there are vertices, since the influences of
            // vertex k end where those of k + 1 begin. Each influence holds the vertex position in
            // its own bone's space. The weights are used as they are, without being normalised.
            for (int i = attachment.influenceStart[k]; i < attachment.influenceStart[k + 1]; ++i) {
                const auto& influence = attachment.influences[static_cast<size_t>(i)];
                const World& w = m_World[static_cast<size_t>(influence.bone)];
                x += (w.a * influence.x + w.b * influence.y + w.x) * influence.weight;
                y += (w.c * influence.x + w.d * influence.y + w.y) * influence.weight;
            }
            Vector2 local = attachment.uvs[k];
            // The mesh's uvs are relative to the attachment's rectangle on the page. With the
            // rectangle spanning 0.25 to 0.75 in x, a local 0.5 maps to 0.5 and a local 1 to 0.75.
            put(x, y, {Lerp(uv.x, uv.z, local.x), Lerp(uv.y, uv.w, local.y)}, color);
        }
        for (int index : attachment.triangles) {
            m_Triangles.push_back(first + index);
        }
    }
    // Closes the last run, which no page change has ended. If no slot shows anything there is no
    // run, and the mesh gets zero submeshes.
    if (currentPage >= 0) {
        m_SubmeshEnds.push_back(static_cast<int>(m_Triangles.size()));
    }
    m_Mesh->SetUVs(0, m_UVs);
    if (m_Mesh->subMeshCount() != static_cast<int>(m_SubmeshEnds.size())) {
        m_Mesh->SetSubMeshCount(static_cast<int>(m_SubmeshEnds.size()));
    }
    int start = 0;
    for (size_t i = 0; i < m_SubmeshEnds.size(); ++i) {
        // The ends are cumulative, so 12 and 18 mean indices 0 to 11 for the first submesh and 12
        // to 17 for the second.
        int end = m_SubmeshEnds[i];
        m_Mesh->SetBuiltTriangles(
            std::span<const int>(m_Triangles.data() + start, static_cast<size_t>(end - start)),
            static_cast<int>(i));
        start = end;
    }
    // With no vertices the four limits are still 0, which gives an empty box at the origin.
    m_Mesh->SetBounds(Bounds(Vector3((minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0),
                             Vector3(maxX - minX, maxY - minY, 0)));
    // The materials are assigned only when the list differs, for example after an override or a
    // change in the order of pages.
    if (renderer != nullptr && renderer->sharedMaterials() != m_Materials) {
        renderer->SetSharedMaterials(m_Materials);
    }
}

int Skeleton2D::FindBoneOrThrow(const std::string& bone) const {
    int index = m_Data ? m_Data->FindBone(bone) : -1;
    // The comparison with m_World also guards the callers, which index it with the result without
    // another check. Without data any name throws.
    if (index < 0 || static_cast<size_t>(index) >= m_World.size()) {
        throw KeyError(Format("the skeleton has no bone \"{}\"", bone));
    }
    return index;
}

Vector2 Skeleton2D::GetBonePosition(const std::string& bone) const {
    const World& w = m_World[static_cast<size_t>(FindBoneOrThrow(bone))];
    return {w.x, w.y};
}

float Skeleton2D::GetBoneRotation(const std::string& bone) const {
    const World& w = m_World[static_cast<size_t>(FindBoneOrThrow(bone))];
    // The direction of the bone's x axis, including the rotation of its parents. atan2 keeps the
    // result between -180 and 180, so a bone turned by 270 reports -90.
    return std::atan2(w.c, w.a) / kDegrees;
}

} // namespace Vantor
