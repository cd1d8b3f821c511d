#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/pipeline/RenderPass.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;
class GameObject;

/// Whether a camera wants a texture: no, yes, or as the pipeline asset says.
enum class CameraOverrideOption { Off = 0, On = 1, UsePipelineSettings = 2 };

/// How the main light's shadows are fitted: to the camera's view, or around a followed target.
enum class RenderShadowCasterType { RSCT_CameraDistance = 0, RSCT_FollowTarget = 1 };

/// The pipeline's settings for one camera, on the camera's object: which renderer draws it,
/// whether it is a base camera or an overlay stacked on one, what textures it asks for, and the
/// shadow and format switches that renderers read.
class CameraPipelineData final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraPipelineData>& type);

    bool renderShadows = true;
    CameraOverrideOption requiresDepthOption = CameraOverrideOption::UsePipelineSettings;
    CameraOverrideOption requiresColorOption = CameraOverrideOption::UsePipelineSettings;
    CameraRenderType renderType = CameraRenderType::Base;
    /// Overlay cameras drawn over this base camera, in order.
    std::vector<Handle<Camera>> cameraStack;
    /// Index into the pipeline asset's renderer list; -1 for its default renderer.
    int rendererIndex = -1;
    int antialiasing = 0;
    bool stopNaN = false;
    bool dithering = false;

    /// The colour target follows the format of the texture it renders into.
    bool m_KeepUpWithRTFormat = false;
    /// An HDR colour target keeps an alpha channel.
    bool m_HDRNeedAlphaRTFormat = false;
    RenderShadowCasterType renderShadowCasterType = RenderShadowCasterType::RSCT_CameraDistance;
    bool enableRuntimeMaxShadowDistance = false;
    float runtimeMaxShadowDistance = 50.0f;
    Handle<GameObject> renderShadowTarget;
    float renderShadowTargetRange = 10.0f;
    float renderShadowTargetOffsetX = 0.0f;
    float renderShadowTargetOffsetY = 0.0f;
    float renderShadowTargetOffsetZ = 0.0f;
    float shadowTargetNearFarPlaneScale = 1.0f;
    /// Written each frame by whoever follows the target.
    Vector3 renderShadowTargetPosition;
    float shadowDepthBias = 1.0f;
    float shadowNormalBias = 1.0f;
    /// The camera's runtime data component, or none.
    Handle<Component> cameraRuntimeDataBase;

    // Carried for the pipeline's anti-aliasing and post-processing.
    float contrastThreshold = 0.0312f;
    float relativeThreshold = 0.063f;
    float subpixelBlending = 0.75f;
    float neigbhorOffset = 1.0f;
    float blurDist1 = 0.0f;
    float blurDist2 = 0.0f;
    float blurReduce = 0.0f;
    float innerSampleParam = 0.0f;
    float outerSampleParam1 = 0.0f;
    float outerSampleParam2 = 0.0f;
    float varianceScale1 = 0.0f;
    float varianceScale2 = 0.0f;
    int PPParam = 0;

    /// At least 0.1.
    float GetRenderShadowTargetRange() const;
    /// At least 1.
    float GetRenderShadowTargetNearFarPlaneScale() const;
    /// The squared distance from the camera to the followed position, plus twice the range.
    float GetRenderShadowTargetCasterDistance(const Camera* camera) const;

    bool keepUpWithRTFormat() const noexcept { return m_KeepUpWithRTFormat; }
    void SetKeepUpWithRTFormat(bool value) noexcept { m_KeepUpWithRTFormat = value; }
    bool hdrNeedAlphaRTFormat() const noexcept { return m_HDRNeedAlphaRTFormat; }
    void SetHdrNeedAlphaRTFormat(bool value) noexcept { m_HDRNeedAlphaRTFormat = value; }
};

} // namespace Vantor
