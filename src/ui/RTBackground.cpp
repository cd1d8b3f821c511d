/*
 * Fits a background picture to a raw image by computing material inputs on the CPU.
 * RTBackGroundAlignmentSetup holds one raw image and two backgrounds: Config stores them, DoSetup
 * copies them to two RTBackGroundAlignment components, and DoAdjust on each of those writes the
 * projected corners, texture placement and rotation to its material. The setup class does not call
 * DoAdjust itself, so callers run it after DoSetup and again when the layout changes. Its Update
 * switches the scene object off once the raw image has no texture.
 */
#include "ui/RTBackground.h"

#include "engine/reflect/Registry.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "ui/UIImage.h"
#include "ui/UIRawImage.h"

namespace Vantor {

namespace {

// Null for a missing component and for one whose transform is not a RectTransform, so DoAdjust can
// check both cases at once.
RectTransform* RectOf(Component* component) {
    return component ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

/// 2 (p - lo) / (hi - lo) - 1, each axis; a background without extent gives 0 there.
float Normalised(float p, float lo, float hi) {
    float range = hi - lo;
    return range != 0.0f ? 2.0f * (p - lo) / range - 1.0f : 0.0f;
}

} // namespace

std::array<Vector4, 4> RTBackGroundAlignment::ProjectCorners(RectTransform* rect, Camera* camera) {
    std::array<Vector3, 4> world = rect->WorldCorners();
    // The view matrix is applied first, then the projection. The results are clip coordinates with
    // w still in place.
    Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    std::array<Vector4, 4> out{};
    for (size_t i = 0; i < 4; ++i) {
        out[i] = clip * Vector4(world[i].x, world[i].y, world[i].z, 1.0f);
    }
    // After the swap, indices 0 and 3 are opposite corners, which DoAdjust relies on for the low
    // and high ends of each axis.
    std::swap(out[2], out[3]); // Bottom left, top left, bottom right, top right.
    return out;
}

void RTBackGroundAlignment::DoAdjust() {
    Camera* camera = uiCamera.TryGet();
    UIRawImage* raw = uiShowRawImage.TryGet();
    UIImage* background = uiImageBG.TryGet();
    Material* material = rtMatSceneBG.Get();
    RectTransform* rawRect = RectOf(raw);
    RectTransform* bgRect = RectOf(background);
    // One missing piece stops the whole adjustment before anything is written to the material.
    if (!camera || !rawRect || !bgRect || !material || !material->IsAlive()) {
        return;
    }
    std::array<Vector4, 4> p = ProjectCorners(rawRect, camera);
    std::array<Vector4, 4> b = ProjectCorners(bgRect, camera);
    // Places the raw image within the background's extent, with -1 and 1 at the background's
    // edges. If the background runs from 0 to 8 and the image from 2 to 6, the results are -0.5
    // and 0.5. Values outside -1 to 1 mean that the image reaches beyond the background.
    Vector2 qlo(Normalised(p[0].x, b[0].x, b[3].x), Normalised(p[0].y, b[0].y, b[3].y));
    Vector2 qhi(Normalised(p[3].x, b[0].x, b[3].x), Normalised(p[3].y, b[0].y, b[3].y));
    // The corners are composed from the two opposite ones, so the result is an upright rectangle;
    // z and w stay as projected.
    p[0].x = qlo.x;
    p[0].y = qlo.y;
    p[1].x = qlo.x;
    p[1].y = qhi.y;
    p[2].x = qhi.x;
    p[2].y = qlo.y;
    p[3].x = qhi.x;
    p[3].y = qhi.y;
    projectPos = p;
    material->SetVectorArray(Shader::PropertyToID("_ProjectPos"),
                             std::vector<Vector4>(p.begin(), p.end()));

    // Null when the background's texture is not a Texture2D; the material's main texture is then
    // set to null.
    auto* texture = dynamic_cast<Texture2D*>(background->mainTexture());
    material->SetMainTexture(texture);
    if (Sprite* sprite = background->sprite();
        sprite && texture && texture->width() > 0 && texture->height() > 0) {
        auto w = static_cast<float>(texture->width());
        auto h = static_cast<float>(texture->height());
        Rect area = sprite->textureRect();
        // The sprite's place in its texture, as tiling and offset.
        material->SetMainTextureScale({area.width / w, area.height / h});
        material->SetMainTextureOffset({area.x / w, area.y / h});
    }

    Vector4 flip;
    switch (rotType) {
    case RotType::RT_Right90:
        flip = Vector4(-1.0f, 1.0f, 1.0f, 0.0f);
        break;
    case RotType::RT_Left90:
        flip = Vector4(1.0f, -1.0f, 0.0f, 1.0f);
        break;
    case RotType::RT_None:
        // The keyword is turned off explicitly because the material keeps it from an earlier
        // rotated setup. rotInfo and uvFlipInfo keep their former values.
        material->DisableKeyword("ENABLE_ROT");
        return;
    }
    material->EnableKeyword("ENABLE_ROT");
    // Degrees to radians with the sign reversed: a background turned by 90 degrees gives -pi/2,
    // hence a sine of -1 and a cosine of about 0.
    float a = bgRect->eulerAngles().z / -180.0f * Mathf::PI;
    rotInfo = Vector4(0.5f, 0.5f, std::sin(a), std::cos(a));
    uvFlipInfo = flip;
    material->SetVector(Shader::PropertyToID("_RotInfo"), rotInfo);
    material->SetVector(Shader::PropertyToID("_uvFlipInfo"), uvFlipInfo);
}

// --- RTBackGroundAlignmentSetup --------------------------------------------------------------

void RTBackGroundAlignmentSetup::DoSetup() {
    UIRawImage* raw = uIRawImage.TryGet();
    RTBackGroundAlignment* first = bgAlignment1.TryGet();
    RTBackGroundAlignment* second = bgAlignment2.TryGet();
    // Both backgrounds and both alignments are needed; otherwise neither alignment is changed.
    if (!raw || !uiImageBG1 || !uiImageBG2 || !first || !second) {
        return;
    }
    first->uiShowRawImage = raw;
    first->uiImageBG = uiImageBG1;
    // The two classes have separate RotType enums and the cast carries the number across, so their
    // values must stay the same. The alignments' camera and material are not set here and must
    // already be in place.
    first->rotType = static_cast<RTBackGroundAlignment::RotType>(bg1RotType);
    second->uiShowRawImage = raw;
    second->uiImageBG = uiImageBG2;
    second->rotType = static_cast<RTBackGroundAlignment::RotType>(bg2RotType);
}

void RTBackGroundAlignmentSetup::Update() {
    GameObject* scene = rtBgGo.TryGet();
    if (!scene) {
        return;
    }
    UIRawImage* raw = uIRawImage.TryGet();
    // Polled on each update, so the object also goes off when the raw image is destroyed or loses
    // its texture later on.
    if (!raw || !raw->texture()) {
        DeactiveRTGo();
    }
}

void RTBackGroundAlignmentSetup::DeactiveRTGo() {
    if (GameObject* scene = rtBgGo.TryGet(); scene && scene->activeSelf()) {
        scene->SetActive(false);
    }
}

// Stores the inputs and switches the scene object on; the alignments see the new values once
// DoSetup runs. A null raw image is accepted, but the next Update then switches the object off
// again.
void RTBackGroundAlignmentSetup::Config(UIRawImage* rawImage, UIImage* bg1, UIImage* bg2,
                                        int bg1Rot, int bg2Rot, float edgeFade) {
    auto rot = [](int value) {
        // The rotations arrive as plain ints, so they are checked before the cast; 3 or -1 becomes
        // RT_None.
        return value >= 0 && value <= 2 ? static_cast<RotType>(value) : RotType::RT_None;
    };
    if (GameObject* scene = rtBgGo.TryGet()) {
        scene->SetActive(true);
    }
    uIRawImage = rawImage;
    uiImageBG1 = bg1;
    uiImageBG2 = bg2;
    bg1RotType = rot(bg1Rot);
    bg2RotType = rot(bg2Rot);
    if (rawImage) {
        if (Material* material = rawImage->material()) {
            material->SetFloat(Shader::PropertyToID("_EdgeFade"), edgeFade);
        }
    }
}

// --- Descriptions ----------------------------------------------------------------------------

void Describe(TypeBuilder<RTBackGroundAlignment::RotType>& type) {
    using R = RTBackGroundAlignment::RotType;
    type.Value("RT_None", R::RT_None)
        .Value("RT_Right90", R::RT_Right90)
        .Value("RT_Left90", R::RT_Left90);
}

void Describe(TypeBuilder<RTBackGroundAlignmentSetup::RotType>& type) {
    using R = RTBackGroundAlignmentSetup::RotType;
    type.Value("RT_None", R::RT_None)
        .Value("RT_Right90", R::RT_Right90)
        .Value("RT_Left90", R::RT_Left90);
}

void RTBackGroundAlignment::Describe(TypeBuilder<RTBackGroundAlignment>& type) {
    using Self = RTBackGroundAlignment;
    // rotInfo and uvFlipInfo are results that DoAdjust computes, so they are registered without
    // Stored, unlike the inputs.
    type.Base<Component>()
        .Field("rotType", &Self::rotType, Stored | Script)
        .Field("uiCamera", &Self::uiCamera, Stored | Script)
        .Field("uiShowRawImage", &Self::uiShowRawImage, Stored | Script)
        .Field("uiImageBG", &Self::uiImageBG, Stored | Script)
        .Field("rtMatSceneBG", &Self::rtMatSceneBG, Stored | Script)
        .Field("rotInfo", &Self::rotInfo, Script)
        .Field("uvFlipInfo", &Self::uvFlipInfo, Script)
        .Method("DoAdjust", &Self::DoAdjust, Script);
}

void RTBackGroundAlignmentSetup::Describe(TypeBuilder<RTBackGroundAlignmentSetup>& type) {
    using Self = RTBackGroundAlignmentSetup;
    type.Base<Component>()
        .Field("uIRawImage", &Self::uIRawImage, Stored | Script)
        .Field("uiImageBG1", &Self::uiImageBG1, Stored | Script)
        .Field("uiImageBG2", &Self::uiImageBG2, Stored | Script)
        .Field("bg1RotType", &Self::bg1RotType, Stored | Script)
        .Field("bg2RotType", &Self::bg2RotType, Stored | Script)
        .Field("bgAlignment1", &Self::bgAlignment1, Stored | Script)
        .Field("bgAlignment2", &Self::bgAlignment2, Stored | Script)
        .Field("rtBgGo", &Self::rtBgGo, Stored | Script)
        .Method("DoSetup", &Self::DoSetup, Script)
        .Method("Config", &Self::Config, Script)
        .Method("DeactiveRTGo", &Self::DeactiveRTGo, Script);
}

} // namespace Vantor
