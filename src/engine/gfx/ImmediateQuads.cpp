/*
 * Gathers vertices between Begin and End in one shared state and draws them as indexed triangles
 * through a single reused mesh. Begin fixes the material and pass and empties the batch, Vertex3
 * stamps each vertex with the current colour, and End builds the mesh, draws it and lets go of the
 * material. The orthographic flag and the colour outlive a batch. The state has no lock and holds
 * one batch, so batches can neither nest nor be built from several threads.
 */
#include "engine/gfx/ImmediateQuads.h"

#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Matrix4x4.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Shader.h"

namespace Vantor {

namespace {

struct QuadState {
    bool ortho = false;
    std::vector<bool> pushed;
    Ref<Material> material;
    int pass = 0;
    Color color = Color::white;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> indices;
    Ref<Mesh> mesh;
};

QuadState& State() {
    // Never deleted, so the references it holds are not released by a static destructor at program
    // exit.
    static auto* state = new QuadState();
    return *state;
}

} // namespace

void ImmediateQuads::PushMatrix() {
    State().pushed.push_back(State().ortho);
}

void ImmediateQuads::PopMatrix() {
    QuadState& state = State();
    // A pop without a matching push is not an error: it falls back to world space.
    if (!state.pushed.empty()) {
        state.ortho = state.pushed.back();
        state.pushed.pop_back();
    } else {
        state.ortho = false;
    }
}

void ImmediateQuads::LoadOrtho() {
    State().ortho = true;
}

void ImmediateQuads::Begin(Material* material, int pass) {
    if (material == nullptr) {
        throw ArgumentNullError("ImmediateQuads.Begin needs a material");
    }
    QuadState& state = State();
    state.material = material;
    state.pass = pass;
    // Clearing keeps the capacity, so batches of similar size do not allocate again.
    state.vertices.clear();
    state.colors.clear();
}

void ImmediateQuads::SetColor(Color color) {
    State().color = color;
}

void ImmediateQuads::Vertex3(float x, float y, float z) {
    QuadState& state = State();
    state.vertices.emplace_back(x, y, z);
    state.colors.push_back(state.color);
}

void ImmediateQuads::End() {
    QuadState& state = State();
    // Taken out of the state, so a second End without a Begin draws nothing, while this local
    // reference keeps the material alive through the draw.
    Ref<Material> material = std::move(state.material);
    state.material = nullptr;
    // Integer division rounds down to whole quads: 10 vertices give 10 / 4 * 4 = 8.
    size_t whole = state.vertices.size() / 4 * 4;
    if (!material || whole == 0) {
        return;
    }
    state.vertices.resize(whole);
    state.colors.resize(whole);
    state.indices.clear();
    for (int i = 0; i < static_cast<int>(whole); i += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4, 5, 6
        // and 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            state.indices.push_back(i + k);
        }
    }
    if (!state.mesh) {
        state.mesh = MakeRef<Mesh>();
        state.mesh->name = "Immediate quads";
        state.mesh->MarkDynamic();
        state.mesh->SetIndexFormat(IndexFormat::UInt32);
    }
    Mesh& mesh = *state.mesh;
    mesh.Clear(true);
    mesh.SetVertices(state.vertices);
    mesh.SetColors(state.colors);
    mesh.SetTriangles(state.indices, 0, false);
    if (!state.ortho) {
        Graphics::DrawMeshNow(&mesh, Matrix4x4::identity, material.Get(), state.pass);
        return;
    }
    // The camera's matrices are globals: the normalised space stands in for this draw only.
    static const int viewId = Shader::PropertyToID("vantor_MatrixV");
    static const int projectionId = Shader::PropertyToID("vantor_MatrixP");
    static const int viewProjectionId = Shader::PropertyToID("vantor_MatrixVP");
    Matrix4x4 view = Shader::GetGlobalMatrix(viewId);
    Matrix4x4 projection = Shader::GetGlobalMatrix(projectionId);
    Matrix4x4 viewProjection = Shader::GetGlobalMatrix(viewProjectionId);
    Matrix4x4 ortho = Matrix4x4::Ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f);
    // Vertices are already in the target's space, so the view is the identity and the combined
    // matrix equals the projection.
    Shader::SetGlobalMatrix(viewId, Matrix4x4::identity);
    Shader::SetGlobalMatrix(projectionId, ortho);
    Shader::SetGlobalMatrix(viewProjectionId, ortho);
    Graphics::DrawMeshNow(&mesh, Matrix4x4::identity, material.Get(), state.pass);
    Shader::SetGlobalMatrix(viewId, view);
    Shader::SetGlobalMatrix(projectionId, projection);
    Shader::SetGlobalMatrix(viewProjectionId, viewProjection);
}

// The mesh and index list stay, because End refills both before it draws.
void ImmediateQuads::ResetClassState() {
    QuadState& state = State();
    state.ortho = false;
    state.pushed.clear();
    state.material = nullptr;
    state.color = Color::white;
    state.vertices.clear();
    state.colors.clear();
}

} // namespace Vantor
