#pragma once

#include <array>

#include "engine/core/Vector4.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"

namespace Vantor {

class UIImage;
class UIRawImage;
class RectTransform;

/// Lines background artwork up with a scene drawn into a texture: where the raw image that
/// shows the texture lies inside the background image, in the interface camera's clip space,
/// goes to the scene's material with the background's texture, atlas placement and rotation,
/// so that the scene draws the matching part of the background behind itself.
class RTBackGroundAlignment : public Component {
public:
    static void Describe(TypeBuilder<RTBackGroundAlignment>& type);

    enum class RotType { RT_None = 0, RT_Right90 = 1, RT_Left90 = 2 };

    RotType rotType = RotType::RT_None;
    Handle<Camera> uiCamera;
    Handle<UIRawImage> uiShowRawImage;
    Handle<UIImage> uiImageBG;
    Ref<Material> rtMatSceneBG;
    std::array<Vector4, 4> projectPos{};
    Vector4 rotInfo;
    Vector4 uvFlipInfo;

    /// Recomputes and uploads; nothing unless camera, raw image, background and material are
    /// all set.
    void DoAdjust();
    /// A rectangle's corners in the camera's clip space: bottom left, top left, bottom right,
    /// top right.
    static std::array<Vector4, 4> ProjectCorners(RectTransform* rect, Camera* camera);

protected:
    void OnEnable() override { DoAdjust(); }
};

void Describe(TypeBuilder<RTBackGroundAlignment::RotType>& type);

/// Wires one raw image to two background aligners and hides the render-texture scene while the
/// raw image has nothing to show.
class RTBackGroundAlignmentSetup : public Component {
public:
    static void Describe(TypeBuilder<RTBackGroundAlignmentSetup>& type);

    enum class RotType { RT_None = 0, RT_Right90 = 1, RT_Left90 = 2 };

    Handle<UIRawImage> uIRawImage;
    Handle<UIImage> uiImageBG1;
    Handle<UIImage> uiImageBG2;
    RotType bg1RotType = RotType::RT_None;
    RotType bg2RotType = RotType::RT_None;
    Handle<RTBackGroundAlignment> bgAlignment1;
    Handle<RTBackGroundAlignment> bgAlignment2;
    Handle<GameObject> rtBgGo;

    void DoSetup();
    void Config(UIRawImage* rawImage, UIImage* bg1, UIImage* bg2, int bg1Rot, int bg2Rot,
                float edgeFade);
    void DeactiveRTGo();

protected:
    void OnEnable() override { DoSetup(); }
    void Update() override;
};

void Describe(TypeBuilder<RTBackGroundAlignmentSetup::RotType>& type);

} // namespace Vantor
