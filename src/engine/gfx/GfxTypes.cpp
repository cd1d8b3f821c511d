#include "engine/gfx/GfxTypes.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Object>();
}
void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Base<Texture>();
}
void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>();
}
void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Base<Object>();
}
void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Object>();
}
void MaterialPropertyBlock::Describe(TypeBuilder<MaterialPropertyBlock>& type) {
    type.Base<Object>();
}
void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Base<Object>();
}
void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Behaviour>();
}
void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Base<Component>();
}
void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
}
void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
    type.Base<Behaviour>();
}
void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Behaviour>();
}
void Light::Describe(TypeBuilder<Light>& type) {
    type.Base<Behaviour>();
}
void CommandBuffer::Describe(TypeBuilder<CommandBuffer>& type) {
    type.Base<Object>();
}

void RegisterGfxTypes() {
    RegisterInputTypes();
    auto& registry = Registry::Instance();
    registry.Register<Texture>();
    registry.Register<Texture2D>();
    registry.Register<RenderTexture>();
    registry.Register<Shader>();
    registry.Register<Material>();
    registry.Register<MaterialPropertyBlock>();
    registry.Register<Mesh>();
    registry.Register<Renderer>();
    registry.Register<MeshFilter>();
    registry.Register<MeshRenderer>();
    registry.Register<SortingGroup>();
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<CommandBuffer>();
    registry.Register<RenderPipelineAsset>();
    registry.Finish();
}

} // namespace Vantor
