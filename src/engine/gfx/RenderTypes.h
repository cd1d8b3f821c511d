#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"

namespace Vantor {

class Camera;
class Light;
class Material;
class Renderer;

/// A range of render queues, both ends included.
struct RenderQueueRange {
    int lowerBound = 0;
    int upperBound = 5000;

    static constexpr int kOpaqueLast = 2500;
    static RenderQueueRange all() { return {0, 5000}; }
    static RenderQueueRange opaque() { return {0, kOpaqueLast}; }
    static RenderQueueRange transparent() { return {kOpaqueLast + 1, 5000}; }
    bool Contains(int queue) const noexcept { return queue >= lowerBound && queue <= upperBound; }
    bool operator==(const RenderQueueRange&) const = default;
};

/// How the renderers of one draw are ordered; flags combine.
enum class SortingCriteria {
    None = 0,
    SortingLayer = 1,
    RenderQueue = 2,
    BackToFront = 4,
    QuantizedFrontToBack = 8,
    OptimizeStateChanges = 16,
    CanvasOrder = 32,
    RendererPriority = 64,
    CommonOpaque = 59,
    CommonTransparent = 23,
};

/// What one draw of many renderers draws with: the shader pass tags (LightMode values) in the
/// order in which each renderer's passes are drawn, and the order of the renderers.
struct DrawingSettings {
    std::vector<std::string> shaderPassNames;
    SortingCriteria sortingCriteria = SortingCriteria::CommonOpaque;
    bool enableInstancing = true;
    /// Draws every renderer with this material's pass instead of its own.
    Material* overrideMaterial = nullptr;
    int overrideMaterialPassIndex = 0;
    /// Sends no per-object lighting data (the depth passes).
    bool noPerObjectData = false;
};

/// Which renderers one draw takes.
struct FilteringSettings {
    RenderQueueRange renderQueueRange = RenderQueueRange::all();
    int layerMask = -1;
    uint32_t renderingLayerMask = 0xFFFFFFFFu;
    /// Sorting layer values, both ends included.
    int16_t sortingLayerLowerBound = INT16_MIN;
    int16_t sortingLayerUpperBound = INT16_MAX;

    static FilteringSettings defaultValue() { return {}; }
};

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

/// A light that touches what a camera sees.
struct VisibleLight {
    Light* light = nullptr;
    LightType lightType = LightType::Directional;
    /// Linear colour times intensity.
    Color finalColor;
    Matrix4x4 localToWorldMatrix;
    float range = 10.0f;
    float spotAngle = 30.0f;
};

/// What a camera sees: the renderers inside its frustum and culling mask, and the lights.
struct CullingResults {
    std::vector<Renderer*> visibleRenderers;
    std::vector<VisibleLight> visibleLights;
    /// The main directional light among the visible lights, or -1.
    int mainLightIndex = -1;
    Camera* camera = nullptr;
    std::vector<Plane> frustumPlanes;
};

} // namespace Vantor
