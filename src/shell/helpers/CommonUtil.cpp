#include "shell/helpers/CommonUtil.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Toggle.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/SpawnPool.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void CommonUtil::Describe(TypeBuilder<CommonUtil>& type) {
    using Self = CommonUtil;
    // Lua data, text and gzip.
    type.Method("ChangeLuatableIntoVector3Array", &Self::ChangeLuatableIntoVector3Array, Script)
        .Method("ChangeLuatableIntoFloat", &Self::ChangeLuatableIntoFloat, Script)
        .Method("ChangeLuatableIntoFloat2", &Self::ChangeLuatableIntoFloat2, Script)
        .Method("ParseLuaTable", &Self::ParseLuaTable, Script)
        .Method("ChangeLuatableIntoStringList", &Self::ChangeLuatableIntoStringList, Script)
        .Method("HostList2LuaTable", &Self::HostList2LuaTable, Script)
        .Method("HostArray2LuaTable", &Self::HostArray2LuaTable, Script)
        .Method("GetCharUnicode", &Self::GetCharUnicode, Script)
        .Method("HexToColor", &Self::HexToColor, Script)
        .Method("IntToColor", &Self::IntToColor, Script)
        .Method("GetNoBreakSpace", &Self::GetNoBreakSpace, Script)
        .Method("UnicodeToString", &Self::UnicodeToString, Script)
        .Method("StringShuffle", &Self::StringShuffle, Script)
        .Defaults(0)
        .Method("GetNumber", &Self::GetNumber, Script)
        .Method("GetStrLength", &Self::GetStrLength, Script)
        .Method("GetStrBtLength", &Self::GetStrBtLength, Script)
        .Method("StrTrim", &Self::StrTrim, Script)
        .Method("GetDirectoryFolderName", &Self::GetDirectoryFolderName, Script)
        .Method("GetDirectoryName", &Self::GetDirectoryName, Script)
        .Method("WriteGZip", &Self::WriteGZip, Script)
        .Method("ReadGZip", &Self::ReadGZip, Script);
    // Captures and textures.
    type.Property(
            "COMPRESS_TEXTURE_DEF_WIDTH", +[] { return COMPRESS_TEXTURE_DEF_WIDTH; }, Script)
        .Property("saveFolder", &Self::SaveFolder, &Self::SetSaveFolder, Script)
        .Method("CaptureBySceneCamera", &Self::CaptureBySceneCamera, Script)
        .Defaults(24, TextureFormat::RGB24)
        .Method("CaptureByCamera", &Self::CaptureByCamera, Script)
        .Defaults(false, 24, TextureFormat::RGB24, 1.0f)
        .Method("CaptureByCamera2", &Self::CaptureByCamera2, Script)
        .Defaults(false, 24, TextureFormat::RGB24)
        .Method("ScreenCaptureByCamera", &Self::ScreenCaptureByCamera, Script)
        .Defaults(false, 24, 1.0f)
        .Method("SaveRT2Texture", &Self::SaveRT2Texture, Script)
        .Defaults(TextureFormat::RGB24)
        .Method("MergeRT2Texture", &Self::MergeRT2Texture, Script)
        .Method("CopyTexture", &Self::CopyTexture, Script)
        .Method("CompressTex2Tex", &Self::CompressTex2Tex, Script)
        .Defaults(1.0f)
        .Method("CompressTex2byte", &Self::CompressTex2byte, Script)
        .Defaults(1.0f, true)
        .Method("getScalePhotoToJPG", &Self::getScalePhotoToJPG, Script)
        .Defaults(FilterMode::Trilinear)
        .Method("ReadLocalImgToTexture2D", &Self::ReadLocalImgToTexture2D, Script)
        .Method("LoadExternalImage", &Self::LoadExternalImage, Script)
        .Method("LocalSaveTexture2D", &Self::LocalSaveTexture2D, Script)
        .Defaults(true, Callback<void()>())
        .Method("LocalAlbumSave", &Self::LocalAlbumSave, Script)
        .Method("GetLocalAlbumDirectory", &Self::GetLocalAlbumDirectory, Script)
        .Method("GetRenderTexture", &Self::GetRenderTexture, Script);
    // Cameras, touches, motion and geometry.
    type.Method("CameraRaycastHit", &Self::CameraRaycastHit, Script)
        .Defaults(1000.0f)
        .Method("RayCastHit", &Self::RayCastHit, Script)
        .Method("GetTouchXY", &Self::GetTouchXY, Script)
        .Method("GetUIByPosition", &Self::GetUIByPosition, Script)
        .Method("IsClik", &Self::IsClik, Script)
        .Method("GetClickPosition", &Self::GetClickPosition, Script)
        .Method("FixUIPosition", &Self::FixUIPosition, Script)
        .Method("FixUIPositionByScenePoistion", &Self::FixUIPositionByScenePoistion, Script)
        .Defaults(0.0f, 0.0f, 0.0f)
        .Method("FixUIPositionByScenePoistion2", &Self::FixUIPositionByScenePoistion2, Script)
        .Defaults(0.0f, 0.0f, 0.0f)
        .Method("SetLeftBottom", &Self::SetLeftBottom, Script)
        .Method("SetLeftTop", &Self::SetLeftTop, Script)
        .Method("SetRightBottom", &Self::SetRightBottom, Script)
        .Method("SetRightTop", &Self::SetRightTop, Script)
        .Method("GetBoderLengthByPivot", &Self::GetBoderLengthByPivot, Script)
        .Method("GetLocalPosByPivot", &Self::GetLocalPosByPivot, Script)
        .Method("SetRelativePosByTarget", &Self::SetRelativePosByTarget, Script)
        .Method("GetTransRect", &Self::GetTransRect, Script)
        .Method("GetUIProjectPos", &Self::GetUIProjectPos, Script)
        .Method("CameraCloseLayer", &Self::CameraCloseLayer, Script)
        .Method("CameraOpenLayer", &Self::CameraOpenLayer, Script)
        .Method("GetLayerMask", &Self::GetLayerMask, Script)
        .Method("CheckUIGoInViewPort", &Self::CheckUIGoInViewPort, Script)
        .Method("RotateToTarget", &Self::RotateToTarget, Script)
        .Defaults(false)
        .Method("MoveToTarget", &Self::MoveToTarget, Script)
        .Method("CameraRotate", &Self::CameraRotate, Script)
        .Method("CameraFovAnimation", &Self::CameraFovAnimation, Script)
        .Method("CalculateCameraSize", &Self::CalculateCameraSize, Script)
        .Method("CalculateDeltaAngle", &Self::CalculateDeltaAngle, Script)
        .Method("GetR2dPosition", &Self::GetR2dPosition, Script)
        .Method("SetR2dPosition", &Self::SetR2dPosition, Script)
        .Method("PolygonIsContainPoint", &Self::PolygonIsContainPoint, Script)
        .Method("GetRangdomPosByLine", &Self::GetRangdomPosByLine, Script);
    // Scene objects, animators, pools and the device.
    type.Field("use_log", &CommonUtil::use_log, Script)
        .Field("use_logi", &CommonUtil::use_logi, Script)
        .Field("use_logw", &CommonUtil::use_logw, Script)
        .Field("use_loge", &CommonUtil::use_loge, Script)
        .Field("os_id", &CommonUtil::os_id, Script)
        .Field("screenWidth", &CommonUtil::screenWidth, Script)
        .Field("screenHeight", &CommonUtil::screenHeight, Script)
        .Method("SetTargetLayer", &Self::SetTargetLayer, Script)
        .Method("UpdateTargetBounds", &Self::UpdateTargetBounds, Script)
        .Method("SetTargetOutLine", &Self::SetTargetOutLine, Script)
        .Method("SetTargetNotReceiveShadow", &Self::SetTargetNotReceiveShadow, Script)
        .Method("CopyComponent",
                static_cast<Component* (*)(Component*, GameObject*)>(&Self::CopyComponent), Script)
        .Method("GetActiveToggleByToggleGroup", &Self::GetActiveToggleByToggleGroup, Script)
        .Method("LoadClipToAnimator", &Self::LoadClipToAnimator, Script)
        .Method("ResetToOriginalAnimator", &Self::ResetToOriginalAnimator, Script)
        .Method("GetAnimatorClipLength", &Self::GetAnimatorClipLength, Script)
        .Defaults(30)
        .Method("GetAnimatorClipIsLoop", &Self::GetAnimatorClipIsLoop, Script)
        .Method("GetPool", &Self::GetPool, Script)
        .Method("CreatePool", &Self::CreatePool, Script)
        .Method("DestroyPool", &Self::DestroyPool, Script)
        .Method("InitResoultion", &Self::InitResoultion, Script)
        .Method("SetResoultionHeight", &Self::SetResoultionHeight, Script)
        .Method("SetApplicationBrightnessTo", &Self::SetApplicationBrightnessTo, Script)
        .Method("Vibrate", &Self::Vibrate, Script)
        .Method("RefreshPerformanceScore", &Self::RefreshPerformanceScore, Script)
        .Method("GetDeviceScore", &Self::GetDeviceScore, Script)
        .Method("IsDxPlatform", &Self::IsDxPlatform, Script)
        .Method("GetIsSimulator", &Self::GetIsSimulator, Script)
        .Method("IsInternetNotReachable", &Self::IsInternetNotReachable, Script)
        .Method("SetGLDirectToFrameBuffer", &Self::SetGLDirectToFrameBuffer, Script)
        .Method("GetGraphicsDeviceName", &Self::GetGraphicsDeviceName, Script);
}

void tailor::Describe(TypeBuilder<tailor>& type) {
    type.Base<Component>();
}

} // namespace Vantor
