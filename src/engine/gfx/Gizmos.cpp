/*
 * Collects the lines that drawers add during onDrawGizmos and draws them in one go over the
 * picture of the camera that has just rendered. SetEnabled hangs DrawFor on Camera::onPostRender;
 * DrawFor empties the lists, raises the event, then uploads what DrawLine gathered into one reused
 * line mesh. Everything lives in a single shared GizmoState, whose drawing flag is true just while
 * the event runs.
 */
#include "engine/gfx/Gizmos.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

// Lines per circle, so a wire sphere costs 3 * 24 = 72 lines.
constexpr int kCircleSegments = 24;

struct GizmoState {
    bool enabled = false;
    bool drawing = false;
    Color color = Color::white;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> indices;
    size_t lastLines = 0;
    Ref<Mesh> mesh;
    Ref<Material> material;
};

// Created on first use and not deleted, so it stays usable while other statics are destroyed at
// exit.
GizmoState& State() {
    static auto* state = new GizmoState();
    return *state;
}

// One shared hook, so that Remove is handed the same callback that Add was given.
const Callback<void(Camera*)>& AfterRender() {
    static const Callback<void(Camera*)> hook(&Gizmos::DrawFor);
    return hook;
}

} // namespace

void Gizmos::Describe(TypeBuilder<Gizmos>& type) {
    type.Property("enabled", &Gizmos::enabled, &Gizmos::SetEnabled, Script)
        .Property("color", &Gizmos::color, &Gizmos::SetColor, Script)
        .Method("DrawLine", &Gizmos::DrawLine, Script)
        .Method("DrawWireSphere", &Gizmos::DrawWireSphere, Script)
        .Method("DrawSphere", &Gizmos::DrawSphere, Script)
        .Field("onDrawGizmos", &Gizmos::onDrawGizmos, Script);
}

bool Gizmos::enabled() noexcept {
    return State().enabled;
}

void Gizmos::SetEnabled(bool enabled) {
    GizmoState& state = State();
    // Without this check, enabling twice would add the hook twice and draw the lines twice per
    // camera.
    if (state.enabled == enabled) {
        return;
    }
    state.enabled = enabled;
    if (enabled) {
        Camera::onPostRender.Add(AfterRender());
    } else {
        Camera::onPostRender.Remove(AfterRender());
    }
}

Color Gizmos::color() noexcept {
    return State().color;
}

void Gizmos::SetColor(Color color) noexcept {
    State().color = color;
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    GizmoState& state = State();
    if (!state.drawing) {
        return;
    }
    int first = static_cast<int>(state.vertices.size());
    state.vertices.push_back(from);
    state.vertices.push_back(to);
    state.colors.push_back(state.color);
    state.colors.push_back(state.color);
    state.indices.push_back(first);
    state.indices.push_back(first + 1);
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 previous;
        // Runs to 24 inclusive: 25 points make 24 lines, and the last point closes the circle.
        for (int i = 0; i <= kCircleSegments; ++i) {
            float angle = Mathf::PI * 2.0f * static_cast<float>(i) / kCircleSegments;
            float c = std::cos(angle) * radius;
            float s = std::sin(angle) * radius;
            Vector3 point = axis == 0   ? center + Vector3(0.0f, c, s)
                            : axis == 1 ? center + Vector3(c, 0.0f, s)
                                        : center + Vector3(c, s, 0.0f);
            if (i > 0) {
                DrawLine(previous, point);
            }
            previous = point;
        }
    }
}

size_t Gizmos::LastLineCount() noexcept {
    return State().lastLines;
}

void Gizmos::DrawFor(Camera* camera) {
    GizmoState& state = State();
    // The drawing test stops re-entry: a drawer that renders a camera would otherwise clear the
    // lists being filled.
    if (!state.enabled || camera == nullptr || state.drawing) {
        return;
    }
    state.vertices.clear();
    state.colors.clear();
    state.indices.clear();
    state.color = Color::white;
    state.drawing = true;
    try {
        onDrawGizmos();
    } catch (...) {
        // Left set, the flag would make later DrawFor calls return early and let DrawLine collect
        // outside the event.
        state.drawing = false;
        throw;
    }
    state.drawing = false;
    // Two indices per line. Stored before the early return, so a camera without gizmos reports 0.
    state.lastLines = state.indices.size() / 2;
    if (state.indices.empty()) {
        return;
    }
    if (!state.mesh) {
        state.mesh = MakeRef<Mesh>();
        state.mesh->name = "Gizmos";
        state.mesh->MarkDynamic();
        state.mesh->SetIndexFormat(IndexFormat::UInt32);
        state.material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        state.material->name = "Gizmos";
    }
    Mesh& mesh = *state.mesh;
    mesh.Clear(true);
    mesh.SetVertices(state.vertices);
    mesh.SetColors(state.colors);
    mesh.SetIndices(state.indices, MeshTopology::Lines, 0, false);
    Graphics::DrawMeshNow(&mesh, Matrix4x4::identity, state.material.Get());
}

// Unhooks from the cameras first, then empties the state. The mesh and material are kept for
// reuse.
void Gizmos::ResetClassState() {
    SetEnabled(false);
    GizmoState& state = State();
    state.color = Color::white;
    state.vertices.clear();
    state.colors.clear();
    state.indices.clear();
    state.lastLines = 0;
    state.drawing = false;
    onDrawGizmos.Clear();
}

} // namespace Vantor
