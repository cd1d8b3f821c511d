/*
 * Fills the reflection registry with the interface kit's classes and enums through one function
 * that can be called repeatedly. Control first passes a once-only guard, then runs the
 * registration functions of the modules beneath the kit, and then walks a flat list of Register
 * calls on the shared Registry. Between those calls it hands ClassState the reset functions of
 * classes that keep class-wide state. The order matters: lower modules come before the kit, a
 * nested type before the class that encloses it, and Finish after the last type.
 */
#include "ui/UITypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

#include "content/remote/RemoteTypes.h"
#include "content/resources/ResourceTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/pool/PoolTypes.h"
#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/native/ShellNativeTypes.h"
#include "shell/text/ShellTextTypes.h"
#include "stage/input/StageInputTypes.h"
#include "ui/Atlas.h"
#include "ui/Cell.h"
#include "ui/CoverFlow.h"
#include "ui/DynamicFontTextureRebuildTracker.h"
#include "ui/EffectLoader.h"
#include "ui/FXRectMask.h"
#include "ui/ItemPosMgr.h"
#include "ui/LayoutHelpers.h"
#include "ui/ListScroller.h"
#include "ui/LoopFixTop.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListItemWithAnim.h"
#include "ui/LoopListView2.h"
#include "ui/LoopScrollRect.h"
#include "ui/MeshEffects.h"
#include "ui/MeshMask.h"
#include "ui/NumberSelector.h"
#include "ui/PieGraph.h"
#include "ui/RTBackground.h"
#include "ui/RectMasks.h"
#include "ui/RichText.h"
#include "ui/SafeArea.h"
#include "ui/ScreenMaskBlur.h"
#include "ui/ScrollController.h"
#include "ui/ScrollPaging.h"
#include "ui/SpecialImages.h"
#include "ui/StaticBlur.h"
#include "ui/TextAdaption.h"
#include "ui/TextEffects.h"
#include "ui/UIButton.h"
#include "ui/UIControls.h"
#include "ui/UIImage.h"
#include "ui/UIInputField.h"
#include "ui/UIPage.h"
#include "ui/UIPie.h"
#include "ui/UIRadarImage.h"
#include "ui/UIRawImage.h"
#include "ui/UIRichText.h"
#include "ui/UIScrollList.h"
#include "ui/UIText.h"
#include "ui/UIToggle.h"
#include "ui/UITrend.h"

namespace Vantor {

// A new class in the kit needs its header included above and a Register line in this list, with
// its nested enums or records just ahead of it. If it keeps class-wide state, it also needs its
// own AddReset line, since registering a type does not by itself hand over a reset.
void RegisterUITypes() {
    // The guard is keyed by this function's own address, so each registration function has its own
    // entry. On a repeated call the function returns here, which keeps the types below from being
    // registered twice and the resets from being added twice.
    if (!FirstRegistration(&RegisterUITypes)) {
        return;
    }
    // These run before the kit's own list because its classes are built on types from elsewhere.
    // UITrend, for example, derives from Behaviour and holds handles to RectTransform and Text,
    // none of which is registered in the list below.
    RegisterCanvasTypes();
    RegisterPoolTypes();
    RegisterPhysicsTypes();
    RegisterCameraTypes();
    RegisterResourceTypes();
    RegisterRemoteTypes();
    RegisterShellConfigTypes();
    RegisterShellTextTypes();
    RegisterShellNativeTypes();
    RegisterStageInputTypes();
    RegisterRenderPipelineTypes();
    Registry& registry = Registry::Instance();
    registry.Register<Atlas>();
    // Nested enums are registered as types of their own, ahead of the class that encloses them;
    // here both enums of UIImage come before UIImage. The same order holds for the nested types
    // further down, so keep it when adding one.
    registry.Register<UIImage::MirrorType>();
    registry.Register<UIImage::LoadStatus>();
    registry.Register<UIImage>();
    registry.Register<UIRawImage>();
    registry.Register<FXRectMask>();
    registry.Register<UIEffectLoader>();
    registry.Register<UIRendererSorting>();
    registry.Register<RectSoftMask2D>();
    registry.Register<SwitchMask2D>();
    registry.Register<ImageUtil>();
    registry.Register<EdgeUtil>();
    registry.Register<Triangulator>();
    registry.Register<UIMeshMask>();
    registry.Register<UIMeshModifierBase>();
    registry.Register<UIMeshImage>();
    registry.Register<UIMeshRawImage>();
    registry.Register<UIHoleImage>();
    registry.Register<UIPolygonImage>();
    registry.Register<Empty4Raycast>();
    registry.Register<ICell>();
    registry.Register<CellPoolService>();
    registry.Register<ILayout>();
    registry.Register<CoverFlowLayout>();
    registry.Register<DragState>();
    registry.Register<CoverFlowView>();
    // Records nested in a class follow the same rule as nested enums: the cell's data type goes in
    // before the cell.
    registry.Register<UIImageCell::QuadCellData>();
    registry.Register<UIImageCell>();
    registry.Register<CoverFlowRoot>();
    registry.Register<UITextStyle>();
    registry.Register<UITextBase::OutLineColor>();
    registry.Register<UITextBase>();
    registry.Register<UIText>();
    registry.Register<UIMeshEffect>();
    registry.Register<QEBSkewEffect::SkewMode>();
    registry.Register<QEBSkewEffect>();
    registry.Register<GradientText>();
    registry.Register<UIFourSidedGradient>();
    registry.Register<GradientColor>();
    registry.Register<GradientAlpha>();
    registry.Register<ColorPallete>();
    registry.Register<UIGrayHelper>();
    registry.Register<SobelEdgeDetection>();
    registry.Register<SafeAreaHelper>();
    registry.Register<UISafeAreaManager>();
    registry.Register<UISafeArea>();
    registry.Register<UISafeAreaBefo>();
    registry.Register<UIRoundCorner>();
    registry.Register<CameraFovAdjust>();
    // Only the function's address is passed, so nothing is reset at this point; ClassState keeps
    // the function for when class-wide state has to be put back. Without this line the manager's
    // static state would be left out of that reset.
    ClassState::AddReset(&UISafeAreaManager::ResetClassState);
    registry.Register<IUIStaticBlur>();
    registry.Register<UIStaticBlurManager>();
    registry.Register<UIStaticBlurMask>();
    registry.Register<UIStaticBlurWin>();
    ClassState::AddReset(&UIStaticBlurManager::ResetClassState);
    // The nested Instance is registered before ScreenMaskBlur, and it is also the type whose reset
    // is handed over below, not the enclosing class.
    registry.Register<ScreenMaskBlur::Instance>();
    registry.Register<ScreenMaskBlur>();
    ClassState::AddReset(&ScreenMaskBlur::Instance::ResetClassState);
    registry.Register<RTBackGroundAlignment::RotType>();
    registry.Register<RTBackGroundAlignment>();
    registry.Register<RTBackGroundAlignmentSetup::RotType>();
    registry.Register<RTBackGroundAlignmentSetup>();
    registry.Register<UIRichTextBase>();
    registry.Register<UIRichText>();
    registry.Register<RichText>();
    registry.Register<TextAdaptionIns>();
    registry.Register<TextAdaption::CharType>();
    registry.Register<TextAdaption>();
    registry.Register<TextVertical>();
    registry.Register<TextSpacing::HorizontalAligmentType>();
    registry.Register<TextSpacing>();
    registry.Register<TextOmit>();
    registry.Register<TextShow>();
    registry.Register<TextLimit>();
    registry.Register<DynamicFontTextureRebuildTracker>();
    registry.Register<UIButton>();
    registry.Register<UIButtonTextChange>();
    registry.Register<UIAutoScale>();
    registry.Register<UIToggle>();
    registry.Register<UIToggleGroup>();
    registry.Register<UIToggleCheckMarkChange>();
    registry.Register<UIToggleScaleChange>();
    registry.Register<UIToggleTextChange>();
    registry.Register<UISlider>();
    registry.Register<UIScrollbar>();
    registry.Register<UIDropdown>();
    registry.Register<Dropdown_override>();
    registry.Register<NumberSelector>();
    registry.Register<UIInputField>();
    registry.Register<UIKeyboardMover>();
    registry.Register<ListScroller>();
    // These enums stand at namespace level rather than inside a class, so they are registered by
    // their bare names, before the list item and list view classes that follow.
    registry.Register<SetAsSiblingType>();
    registry.Register<ListItemArrangeType>();
    registry.Register<ChildAlignment>();
    registry.Register<LoopListElemType>();
    registry.Register<ItemCornerEnum>();
    registry.Register<SnapStepType>();
    registry.Register<SnapStatus>();
    registry.Register<ItemSizeGroup>();
    registry.Register<ItemPosMgr>();
    registry.Register<LoopListViewItem2>();
    registry.Register<LoopListSelectItem>();
    registry.Register<LoopListViewItem2WithAnim::ItemAnimType>();
    registry.Register<LoopListViewItem2WithAnim>();
    registry.Register<ItemPrefabConfData>();
    registry.Register<LoopListViewInitParam>();
    registry.Register<ItemPool>();
    registry.Register<ClickEventListener>();
    registry.Register<LoopListView2>();
    registry.Register<LoopScrollRect>();
    registry.Register<LoopHorizontalScrollRect>();
    registry.Register<LoopVerticalScrollRect>();
    registry.Register<ScrollController>();
    registry.Register<LoopFixItem>();
    registry.Register<LoopFixTop>();
    registry.Register<ScrollLoopPage::GuestureType>();
    registry.Register<ScrollLoopPage::MoveType>();
    registry.Register<ScrollLoopPage>();
    registry.Register<ScrollPageHelper>();
    registry.Register<ScrollExtend>();
    registry.Register<ScrollPos>();
    registry.Register<EScrollType>();
    registry.Register<UIScrollListItemData>();
    registry.Register<UIScrollList>();
    registry.Register<UIPage>();
    registry.Register<UIPaginationButton>();
    registry.Register<LayoutControl>();
    registry.Register<LayoutGroupInScreen>();
    registry.Register<UIRadarImage>();
    registry.Register<UIRadarImages>();
    registry.Register<UIRadarChart>();
    registry.Register<PieData>();
    registry.Register<Pies>();
    registry.Register<PieContentInfo>();
    registry.Register<PieText>();
    registry.Register<PieGraph>();
    registry.Register<UIPie>();
    // The chart holds its values as a vector of references to TrendInfo, so the element type goes
    // in ahead of UITrend.
    registry.Register<TrendInfo>();
    // UITrend stores its alignment as a plain int whose default, 3, matches none of the enum's
    // values. The enum is therefore a type of its own here, which gives charts and scripts its
    // names.
    registry.Register<UITrend::Alignment>();
    registry.Register<UITrend>();
    // This reset belongs to LoopFixTop, registered further up, and not to the chart classes just
    // above.
    ClassState::AddReset(&LoopFixTop::ResetClassState);
    // Must stay last: every Register call above has been made by the time the registry is
    // finished, so a new type belongs above this line.
    registry.Finish();
}

} // namespace Vantor
