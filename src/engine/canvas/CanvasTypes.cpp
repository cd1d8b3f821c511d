/*
 * Describes the canvas types to the reflection registry: their bases, interfaces, constructors,
 * members and enum names, under the strings that scripts use. RegisterCanvasTypes is the way in;
 * it registers the types these descriptions belong to in a fixed order, finishes the registry and
 * then installs the update registry and the event system. Each description is one chain on a
 * TypeBuilder, in which Defaults belongs to the method named just before it. Members carry Script,
 * and some carry Stored as well. Small functions in unnamed namespaces stand in where a C++
 * signature is overloaded or does not suit a script call.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/ArcCanvasSettings.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/text/TextTypes.h"
#include "engine/tween/TweenTypes.h"

namespace Vantor {

// --- Rectangles ------------------------------------------------------------------------------

void Describe(TypeBuilder<RectTransform::Axis>& type) {
    // An enum cannot have a static Describe of its own, so it gets a free overload that is told
    // apart by the TypeBuilder argument. The strings are separate from the C++ names: renaming an
    // enumerator leaves the script name as it was.
    type.Value("Horizontal", RectTransform::Axis::Horizontal)
        .Value("Vertical", RectTransform::Axis::Vertical);
}

// Edge values are named here for scripts; SetInsetAndSizeFromParentEdge is the method of
// RectTransform that goes with them.
void Describe(TypeBuilder<RectTransform::Edge>& type) {
    type.Value("Left", RectTransform::Edge::Left)
        .Value("Right", RectTransform::Edge::Right)
        .Value("Top", RectTransform::Edge::Top)
        .Value("Bottom", RectTransform::Edge::Bottom);
}

// Five properties carry Stored: the two anchors, the pivot, the size delta and the 2D anchored
// position. The offsets and the 3D position can be set too but carry Script alone, and rect has no
// setter at all.
void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    using Self = RectTransform;
    // Properties are given as getter and setter pairs, so an assignment from a script runs the
    // same setter as C++ code. CanvasTweens passes several of these pairs to its tweens as well.
    type.Base<Transform>()
        .Property("anchorMin", &Self::anchorMin, &Self::SetAnchorMin, Stored | Script)
        .Property("anchorMax", &Self::anchorMax, &Self::SetAnchorMax, Stored | Script)
        .Property("pivot", &Self::pivot, &Self::SetPivot, Stored | Script)
        .Property("sizeDelta", &Self::sizeDelta, &Self::SetSizeDelta, Stored | Script)
        .Property("anchoredPosition", &Self::anchoredPosition, &Self::SetAnchoredPosition,
                  Stored | Script)
        .Property("anchoredPosition3D", &Self::anchoredPosition3D, &Self::SetAnchoredPosition3D,
                  Script)
        .Property("offsetMin", &Self::offsetMin, &Self::SetOffsetMin, Script)
        .Property("offsetMax", &Self::offsetMax, &Self::SetOffsetMax, Script)
        .Property("rect", &Self::rect, Script)
        .Method("GetLocalCorners", &Self::GetLocalCorners, Script)
        .Method("GetWorldCorners", &Self::GetWorldCorners, Script)
        .Method("SetSizeWithCurrentAnchors", &Self::SetSizeWithCurrentAnchors, Script)
        .Method("SetInsetAndSizeFromParentEdge", &Self::SetInsetAndSizeFromParentEdge, Script)
        .Method("ForceUpdateRectTransforms", &Self::ForceUpdateRectTransforms, Script);
}

// A set of functions with no base and no constructor described, so scripts call them on the type
// itself.
void RectTransformUtility::Describe(TypeBuilder<RectTransformUtility>& type) {
    using Self = RectTransformUtility;
    // The null default is cast to Camera* because a bare nullptr would be deduced as
    // std::nullptr_t. It belongs to RectangleContainsScreenPoint alone; the two ScreenPointTo
    // methods below it are given no default.
    type.Method("RectangleContainsScreenPoint", &Self::RectangleContainsScreenPoint, Script)
        .Defaults(static_cast<Camera*>(nullptr))
        .Method("ScreenPointToWorldPointInRectangle", &Self::ScreenPointToWorldPointInRectangle,
                Script)
        .Method("ScreenPointToLocalPointInRectangle", &Self::ScreenPointToLocalPointInRectangle,
                Script)
        .Method("WorldToScreenPoint", &Self::WorldToScreenPoint, Script)
        .Method("PixelAdjustPoint", &Self::PixelAdjustPoint, Script)
        .Method("PixelAdjustRect", &Self::PixelAdjustRect, Script)
        .Method("FlipLayoutOnAxis", &Self::FlipLayoutOnAxis, Script)
        .Method("FlipLayoutAxes", &Self::FlipLayoutAxes, Script);
}

// Base description for the components further down that name UIBehaviour as their base. Neither
// member carries Stored, and rectTransform is read-only here; DropdownItem describes a property of
// the same name with a setter.
void UIBehaviour::Describe(TypeBuilder<UIBehaviour>& type) {
    type.Base<Behaviour>()
        .Method("IsActive", &UIBehaviour::IsActive, Script)
        .Property("rectTransform", &UIBehaviour::rectTransform, Script);
}

// Interfaces are described with methods but without a Base; a class joins them through Implements,
// as Graphic and ScrollRect do with this one.
void ICanvasElement::Describe(TypeBuilder<ICanvasElement>& type) {
    type.Method("Rebuild", &ICanvasElement::Rebuild, Script)
        .Method("LayoutComplete", &ICanvasElement::LayoutComplete, Script)
        .Method("GraphicUpdateComplete", &ICanvasElement::GraphicUpdateComplete, Script);
}

// MaxUpdateValue is described like the phases, so scripts see it as an ordinary value of the enum
// too.
void Describe(TypeBuilder<CanvasUpdate>& type) {
    type.Value("Prelayout", CanvasUpdate::Prelayout)
        .Value("Layout", CanvasUpdate::Layout)
        .Value("PostLayout", CanvasUpdate::PostLayout)
        .Value("PreRender", CanvasUpdate::PreRender)
        .Value("LatePreRender", CanvasUpdate::LatePreRender)
        .Value("MaxUpdateValue", CanvasUpdate::MaxUpdateValue);
}

// Exposes two queries and the call that performs an update. Install, which RegisterCanvasTypes
// calls at its end, is left out of the script view.
void CanvasUpdateRegistry::Describe(TypeBuilder<CanvasUpdateRegistry>& type) {
    using Self = CanvasUpdateRegistry;
    type.Method("IsRebuildingLayout", &Self::IsRebuildingLayout, Script)
        .Method("IsRebuildingGraphics", &Self::IsRebuildingGraphics, Script)
        .Method("PerformUpdate", &Self::PerformUpdate, Script);
}

// --- Canvases --------------------------------------------------------------------------------

void Describe(TypeBuilder<RenderMode>& type) {
    // The numbers behind these names are set in Canvas.h: 0, 1 and 2 in this order.
    type.Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .Value("WorldSpace", RenderMode::WorldSpace);
}

namespace {

// Gives scripts a way to the static event, which the description of Canvas does not expose as a
// member. The handler arrives by value and is moved on into the event, so it is not copied a
// second time here.
void AddWillRender(Callback<void()> handler) {
    Canvas::willRenderCanvases().Add(std::move(handler));
}

// Counterpart of AddWillRender. The handler to drop is found by the argument, so the caller has to
// pass the one it added.
void RemoveWillRender(Callback<void()> handler) {
    Canvas::willRenderCanvases().Remove(handler);
}

} // namespace

// The eight properties with setters carry Stored; what is computed or counted, such as rootCanvas,
// pixelRect, renderOrder and batchCount, is read-only and carries Script alone. BatchRebuilds,
// Graphics and the dirty calls stay on the C++ side.
void Canvas::Describe(TypeBuilder<Canvas>& type) {
    using Self = Canvas;
    // The last two methods are free functions but lack the Extension flag: their only parameter is
    // the handler, with no canvas in front, so they belong to the type and not to one canvas.
    type.Base<Renderer>()
        .Property("renderMode", &Self::renderMode, &Self::SetRenderMode, Stored | Script)
        .Property("worldCamera", &Self::worldCamera, &Self::SetWorldCamera, Stored | Script)
        .Property("planeDistance", &Self::planeDistance, &Self::SetPlaneDistance, Stored | Script)
        .Property("overrideSorting", &Self::overrideSorting, &Self::SetOverrideSorting,
                  Stored | Script)
        .Property("pixelPerfect", &Self::pixelPerfect, &Self::SetPixelPerfect, Stored | Script)
        .Property("scaleFactor", &Self::scaleFactor, &Self::SetScaleFactor, Stored | Script)
        .Property("referencePixelsPerUnit", &Self::referencePixelsPerUnit,
                  &Self::SetReferencePixelsPerUnit, Stored | Script)
        .Property("targetDisplay", &Self::targetDisplay, &Self::SetTargetDisplay, Stored | Script)
        .Property("isRootCanvas", &Self::isRootCanvas, Script)
        .Property("rootCanvas", &Self::rootCanvas, Script)
        .Property("pixelRect", &Self::pixelRect, Script)
        .Property("renderingDisplaySize", &Self::renderingDisplaySize, Script)
        .Property("renderOrder", &Self::renderOrder, Script)
        .Property("batchCount", &Self::batchCount, Script)
        .Method("ForceUpdateCanvases", &Self::ForceUpdateCanvases, Script)
        .Method("GetDefaultCanvasMaterial", &Self::GetDefaultCanvasMaterial, Script)
        .Method("AddWillRenderCanvases", &AddWillRender, Script)
        .Method("RemoveWillRenderCanvases", &RemoveWillRender, Script);
}

// The four settings are private in the class and are reached through their accessors. The static
// helpers Changes, AlphaAbove and InteractableAbove are not described, so scripts see the settings
// of one group but not the combined result of the groups above an object.
void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    using Self = CanvasGroup;
    // Implements names the raycast filter so that the group can be found as one through
    // reflection; the registration list puts that interface ahead of this class.
    type.Base<UIBehaviour>()
        .Implements<ICanvasRaycastFilter>()
        .Property("alpha", &Self::alpha, &Self::SetAlpha, Stored | Script)
        .Property("interactable", &Self::interactable, &Self::SetInteractable, Stored | Script)
        .Property("blocksRaycasts", &Self::blocksRaycasts, &Self::SetBlocksRaycasts,
                  Stored | Script)
        .Property("ignoreParentGroups", &Self::ignoreParentGroups, &Self::SetIgnoreParentGroups,
                  Stored | Script)
        .Method("IsRaycastLocationValid", &Self::IsRaycastLocationValid, Script);
}

// Values 0, 1 and 2, as declared in Canvas.h. CanvasScaler holds one of them in uiScaleMode, with
// ConstantPixelSize as its initial value.
void Describe(TypeBuilder<ScaleMode>& type) {
    type.Value("ConstantPixelSize", ScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize)
        .Value("ConstantPhysicalSize", ScaleMode::ConstantPhysicalSize);
}

// Belongs to screenMatchMode of CanvasScaler, which starts as MatchWidthOrHeight; under that name
// the class also has a float that runs from 0 for the width to 1 for the height.
void Describe(TypeBuilder<ScreenMatchMode>& type) {
    type.Value("MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight)
        .Value("Expand", ScreenMatchMode::Expand)
        .Value("Shrink", ScreenMatchMode::Shrink);
}

// Belongs to physicalUnit of CanvasScaler, which starts as Points, the value 3.
void Describe(TypeBuilder<Unit>& type) {
    type.Value("Centimeters", Unit::Centimeters)
        .Value("Millimeters", Unit::Millimeters)
        .Value("Inches", Unit::Inches)
        .Value("Points", Unit::Points)
        .Value("Picas", Unit::Picas);
}

// Uses Field where Canvas uses Property: these are plain public members, so a write from a script
// changes the value directly and no setter runs. Code that has to react to a change must read the
// fields again.
void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    using Self = CanvasScaler;
    // ScaleFactorFor takes the screen size and the density as arguments, so a script can ask for
    // the factor of a screen other than the present one.
    type.Base<UIBehaviour>()
        .Field("uiScaleMode", &Self::uiScaleMode, Stored | Script)
        .Field("referencePixelsPerUnit", &Self::referencePixelsPerUnit, Stored | Script)
        .Field("scaleFactor", &Self::scaleFactor, Stored | Script)
        .Field("referenceResolution", &Self::referenceResolution, Stored | Script)
        .Field("screenMatchMode", &Self::screenMatchMode, Stored | Script)
        .Field("matchWidthOrHeight", &Self::matchWidthOrHeight, Stored | Script)
        .Field("physicalUnit", &Self::physicalUnit, Stored | Script)
        .Field("fallbackScreenDPI", &Self::fallbackScreenDPI, Stored | Script)
        .Field("defaultSpriteDPI", &Self::defaultSpriteDPI, Stored | Script)
        .Field("dynamicPixelsPerUnit", &Self::dynamicPixelsPerUnit, Stored | Script)
        .Method("ScaleFactorFor", &Self::ScaleFactorFor, Script);
}

// --- Graphics --------------------------------------------------------------------------------

namespace {

// First of five adapters for VertexHelper. The helper comes first because an Extension method
// passes its object there, and it is used without a check, so it must not be null. The list is
// taken by value and lives until the call returns.
void AddQuadList(VertexHelper* helper, std::vector<UIVertex> vertices) {
    helper->AddUIVertexQuad(vertices);
}

// Both lists belong to the call; the helper is handed them in the order vertices, then indices.
void AddStream(VertexHelper* helper, std::vector<UIVertex> vertices, std::vector<int> indices) {
    helper->AddUIVertexStream(vertices, indices);
}

// Differs from AddStream in that it takes vertices only, with no index list.
void AddTriangleStream(VertexHelper* helper, std::vector<UIVertex> vertices) {
    helper->AddUIVertexTriangleStream(vertices);
}

// Selects the AddVert overload that takes a position, a colour and one set of texture coordinates.
// The adapter has a name of its own, so its address is not ambiguous.
void AddVertSimple(VertexHelper* helper, Vector3 position, Color32 color, Vector4 uv0) {
    helper->AddVert(position, color, uv0);
}

// Selects the AddVert overload that takes a complete vertex.
void AddVertStruct(VertexHelper* helper, UIVertex vertex) {
    helper->AddVert(vertex);
}

} // namespace

// Combines members of the class with the adapters above. Entries that point at an adapter need the
// Extension flag, and entries that point at a member must not have it.
void VertexHelper::Describe(TypeBuilder<VertexHelper>& type) {
    using Self = VertexHelper;
    // Scripts can create a helper with no argument or from a mesh. AddVert is entered twice under
    // one name with different parameters, three values or one vertex, so the arguments decide
    // which is meant. GetUIVertexStream is the script name of the C++ member UIVertexStream.
    type.Constructor()
        .Constructor<Mesh*>()
        .Property("currentVertCount", &Self::currentVertCount, Script)
        .Property("currentIndexCount", &Self::currentIndexCount, Script)
        .Method("Clear", &Self::Clear, Script)
        .Method("AddVert", &AddVertSimple, Script | Extension)
        .Method("AddVert", &AddVertStruct, Script | Extension)
        .Method("AddVertFull", &Self::AddVertFull, Script)
        .Method("AddTriangle", &Self::AddTriangle, Script)
        .Method("AddUIVertexQuad", &AddQuadList, Script | Extension)
        .Method("AddUIVertexStream", &AddStream, Script | Extension)
        .Method("AddUIVertexTriangleStream", &AddTriangleStream, Script | Extension)
        .Method("PopulateUIVertex", &Self::PopulateUIVertex, Script)
        .Method("SetUIVertex", &Self::SetUIVertex, Script)
        .Method("GetUIVertexStream", &Self::UIVertexStream, Script)
        .Method("FillMesh", &Self::FillMesh, Script);
}

// Single-method interface for components that change a mesh; BaseMeshEffect below implements it.
void IMeshModifier::Describe(TypeBuilder<IMeshModifier>& type) {
    type.Method("ModifyMesh", &IMeshModifier::ModifyMesh, Script);
}

// Adds only the read-only graphic. ModifyMesh is described on the interface and not repeated here.
void BaseMeshEffect::Describe(TypeBuilder<BaseMeshEffect>& type) {
    type.Base<UIBehaviour>().Implements<IMeshModifier>().Property("graphic",
                                                                  &BaseMeshEffect::graphic, Script);
}

// Single-method interface. MaskableGraphic and Mask both implement it, but only Mask repeats
// GetModifiedMaterial in its own description.
void IMaterialModifier::Describe(TypeBuilder<IMaterialModifier>& type) {
    type.Method("GetModifiedMaterial", &IMaterialModifier::GetModifiedMaterial, Script);
}

// CanvasGroup, Image, Mask and RectMask2D implement this filter. The call is virtual, as the
// override in CanvasGroup shows, so the pointer taken here reaches the version of the actual
// object.
void ICanvasRaycastFilter::Describe(TypeBuilder<ICanvasRaycastFilter>& type) {
    type.Method("IsRaycastLocationValid", &ICanvasRaycastFilter::IsRaycastLocationValid, Script);
}

// MaskableGraphic implements this interface and repeats only RecalculateClipping in its own chain;
// Cull and the two clip setters are described here alone.
void IClippable::Describe(TypeBuilder<IClippable>& type) {
    type.Method("RecalculateClipping", &IClippable::RecalculateClipping, Script)
        .Method("Cull", &IClippable::Cull, Script)
        .Method("SetClipRect", &IClippable::SetClipRect, Script)
        .Method("SetClipSoftness", &IClippable::SetClipSoftness, Script);
}

// Four properties carry Stored: color, raycastTarget, raycastPadding and material. The material in
// use, the main texture, the canvas and the depth are read-only for scripts.
void Graphic::Describe(TypeBuilder<Graphic>& type) {
    using Self = Graphic;
    // Defaults(true) belongs to CrossFadeColor; CrossFadeAlpha after it has no default, so a
    // script passes each of its arguments. The three onDirty fields are callbacks and carry Script
    // without Stored.
    type.Base<UIBehaviour>()
        .Implements<ICanvasElement>()
        .Property("color", &Self::color, &Self::SetColor, Stored | Script)
        .Property("raycastTarget", &Self::raycastTarget, &Self::SetRaycastTarget, Stored | Script)
        .Property("raycastPadding", &Self::raycastPadding, &Self::SetRaycastPadding,
                  Stored | Script)
        .Property("material", &Self::material, &Self::SetMaterial, Stored | Script)
        .Property("defaultMaterial", &Self::defaultMaterial, Script)
        .Property("materialForRendering", &Self::materialForRendering, Script)
        .Property("mainTexture", &Self::mainTexture, Script)
        .Property("canvas", &Self::canvas, Script)
        .Property("depth", &Self::depth, Script)
        .Property("defaultGraphicMaterial", &Self::defaultGraphicMaterial, Script)
        .Method("SetAllDirty", &Self::SetAllDirty, Script)
        .Method("SetLayoutDirty", &Self::SetLayoutDirty, Script)
        .Method("SetVerticesDirty", &Self::SetVerticesDirty, Script)
        .Method("SetMaterialDirty", &Self::SetMaterialDirty, Script)
        .Method("SetNativeSize", &Self::SetNativeSize, Script)
        .Method("Raycast", &Self::Raycast, Script)
        .Method("GetPixelAdjustedRect", &Self::GetPixelAdjustedRect, Script)
        .Method("PixelAdjustPoint", &Self::PixelAdjustPoint, Script)
        .Method("CrossFadeColor", &Self::CrossFadeColor, Script)
        .Defaults(true)
        .Method("CrossFadeAlpha", &Self::CrossFadeAlpha, Script)
        .Method("Rebuild", &Self::Rebuild, Script)
        .Field("onDirtyLayout", &Self::onDirtyLayout, Script)
        .Field("onDirtyVertices", &Self::onDirtyVertices, Script)
        .Field("onDirtyMaterial", &Self::onDirtyMaterial, Script);
}

// isMaskingGraphic has a setter but no Stored flag, unlike maskable. Of the members of IClippable
// only RecalculateClipping is repeated here, and RecalculateMasking is new to this class.
void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type) {
    using Self = MaskableGraphic;
    type.Base<Graphic>()
        .Implements<IMaterialModifier>()
        .Implements<IClippable>()
        .Property("maskable", &Self::maskable, &Self::SetMaskable, Stored | Script)
        .Property("isMaskingGraphic", &Self::isMaskingGraphic, &Self::SetIsMaskingGraphic, Script)
        .Field("onCullStateChanged", &Self::onCullStateChanged, Script)
        .Method("RecalculateClipping", &Self::RecalculateClipping, Script)
        .Method("RecalculateMasking", &Self::RecalculateMasking, Script);
}

// Names the drawing types of Image. The enum is nested, but its description has to be a free
// overload like those of the other enums.
void Describe(TypeBuilder<Image::Type>& type) {
    type.Value("Simple", Image::Type::Simple)
        .Value("Sliced", Image::Type::Sliced)
        .Value("Tiled", Image::Type::Tiled)
        .Value("Filled", Image::Type::Filled);
}

// Filled images choose among these. Origin enums follow for the horizontal, vertical and three
// radial methods, one for each.
void Describe(TypeBuilder<Image::FillMethod>& type) {
    type.Value("Horizontal", Image::FillMethod::Horizontal)
        .Value("Vertical", Image::FillMethod::Vertical)
        .Value("Radial90", Image::FillMethod::Radial90)
        .Value("Radial180", Image::FillMethod::Radial180)
        .Value("Radial360", Image::FillMethod::Radial360);
}

// The strings Left and Right occur in other enums as well; they do not clash because each enum is
// described by its own builder.
void Describe(TypeBuilder<Image::OriginHorizontal>& type) {
    type.Value("Left", Image::OriginHorizontal::Left)
        .Value("Right", Image::OriginHorizontal::Right);
}

// Listed from the bottom up: Bottom, then Top.
void Describe(TypeBuilder<Image::OriginVertical>& type) {
    type.Value("Bottom", Image::OriginVertical::Bottom).Value("Top", Image::OriginVertical::Top);
}

// The corners are listed clockwise from the lower left: BottomLeft, TopLeft, TopRight,
// BottomRight.
void Describe(TypeBuilder<Image::Origin90>& type) {
    type.Value("BottomLeft", Image::Origin90::BottomLeft)
        .Value("TopLeft", Image::Origin90::TopLeft)
        .Value("TopRight", Image::Origin90::TopRight)
        .Value("BottomRight", Image::Origin90::BottomRight);
}

// Has the same four names as Origin360 but in another order: here Left comes second and Right
// last. A position in one list must not be reused for the other.
void Describe(TypeBuilder<Image::Origin180>& type) {
    type.Value("Bottom", Image::Origin180::Bottom)
        .Value("Left", Image::Origin180::Left)
        .Value("Top", Image::Origin180::Top)
        .Value("Right", Image::Origin180::Right);
}

// Runs Bottom, Right, Top, Left, the opposite way round to Origin180.
void Describe(TypeBuilder<Image::Origin360>& type) {
    type.Value("Bottom", Image::Origin360::Bottom)
        .Value("Right", Image::Origin360::Right)
        .Value("Top", Image::Origin360::Top)
        .Value("Left", Image::Origin360::Left);
}

// One fillOrigin property serves the five origin enums above. The sprite set as an override can be
// written by scripts but carries no Stored flag, while sprite does; activeSprite is the read-only
// view.
void Image::Describe(TypeBuilder<Image>& type) {
    using Self = Image;
    // The layout and raycast members come with the two interfaces and are not repeated here.
    // fillAmount uses the same accessor pair that CanvasTweens::DOFillAmount passes to its tween,
    // so a tween and a script assignment go through one setter.
    type.Base<MaskableGraphic>()
        .Implements<ILayoutElement>()
        .Implements<ICanvasRaycastFilter>()
        .Property("sprite", &Self::sprite, &Self::SetSprite, Stored | Script)
        .Property("overrideSprite", &Self::overrideSprite, &Self::SetOverrideSprite, Script)
        .Property("activeSprite", &Self::activeSprite, Script)
        .Property("type", &Self::type, &Self::SetType, Stored | Script)
        .Property("preserveAspect", &Self::preserveAspect, &Self::SetPreserveAspect,
                  Stored | Script)
        .Property("fillCenter", &Self::fillCenter, &Self::SetFillCenter, Stored | Script)
        .Property("fillMethod", &Self::fillMethod, &Self::SetFillMethod, Stored | Script)
        .Property("fillAmount", &Self::fillAmount, &Self::SetFillAmount, Stored | Script)
        .Property("fillClockwise", &Self::fillClockwise, &Self::SetFillClockwise, Stored | Script)
        .Property("fillOrigin", &Self::fillOrigin, &Self::SetFillOrigin, Stored | Script)
        .Property("alphaHitTestMinimumThreshold", &Self::alphaHitTestMinimumThreshold,
                  &Self::SetAlphaHitTestMinimumThreshold, Stored | Script)
        .Property("pixelsPerUnitMultiplier", &Self::pixelsPerUnitMultiplier,
                  &Self::SetPixelsPerUnitMultiplier, Stored | Script)
        .Property("useSpriteMesh", &Self::useSpriteMesh, &Self::SetUseSpriteMesh, Stored | Script)
        .Property("hasBorder", &Self::hasBorder, Script)
        .Property("pixelsPerUnit", &Self::pixelsPerUnit, Script)
        .Property("multipliedPixelsPerUnit", &Self::multipliedPixelsPerUnit, Script);
}

// Shows a texture instead of a sprite. Unlike Image it names no interfaces of its own; those of
// MaskableGraphic belong to its base.
void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<MaskableGraphic>()
        .Property("texture", &RawImage::texture, &RawImage::SetTexture, Stored | Script)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUVRect, Stored | Script);
}

// Thirteen properties carry Stored, from font to resizeTextMaxSize. The two cached generators and
// pixelsPerUnit are read-only.
void Text::Describe(TypeBuilder<Text>& type) {
    using Self = Text;
    // Assigning text runs LoadText, whereas the other setters in this chain are named after their
    // property with Set in front. Look there when a write to text behaves differently from the
    // rest.
    type.Base<MaskableGraphic>()
        .Implements<ILayoutElement>()
        .Property("font", &Self::font, &Self::SetFont, Stored | Script)
        .Property("text", &Self::text, &Self::LoadText, Stored | Script)
        .Property("supportRichText", &Self::supportRichText, &Self::SetSupportRichText,
                  Stored | Script)
        .Property("fontSize", &Self::fontSize, &Self::SetFontSize, Stored | Script)
        .Property("fontStyle", &Self::fontStyle, &Self::SetFontStyle, Stored | Script)
        .Property("lineSpacing", &Self::lineSpacing, &Self::SetLineSpacing, Stored | Script)
        .Property("alignment", &Self::alignment, &Self::SetAlignment, Stored | Script)
        .Property("alignByGeometry", &Self::alignByGeometry, &Self::SetAlignByGeometry,
                  Stored | Script)
        .Property("horizontalOverflow", &Self::horizontalOverflow, &Self::SetHorizontalOverflow,
                  Stored | Script)
        .Property("verticalOverflow", &Self::verticalOverflow, &Self::SetVerticalOverflow,
                  Stored | Script)
        .Property("resizeTextForBestFit", &Self::resizeTextForBestFit,
                  &Self::SetResizeTextForBestFit, Stored | Script)
        .Property("resizeTextMinSize", &Self::resizeTextMinSize, &Self::SetResizeTextMinSize,
                  Stored | Script)
        .Property("resizeTextMaxSize", &Self::resizeTextMaxSize, &Self::SetResizeTextMaxSize,
                  Stored | Script)
        .Property("cachedTextGenerator", &Self::cachedTextGenerator, Script)
        .Property("cachedTextGeneratorForLayout", &Self::cachedTextGeneratorForLayout, Script)
        .Property("pixelsPerUnit", &Self::pixelsPerUnit, Script)
        .Method("GetGenerationSettings", &Self::GetGenerationSettings, Script)
        .Method("GetTextAnchorPivot", &Self::GetTextAnchorPivot, Script)
        .Method("FontTextureChanged", &Self::FontTextureChanged, Script);
}

// --- Masks -----------------------------------------------------------------------------------

void StencilMaterial::Describe(TypeBuilder<StencilMaterial>& type) {
    // The two defaults belong to Add, so a script may leave out its last two arguments. Remove and
    // ClearAll take no defaults.
    type.Method("Add", &StencilMaterial::Add, Script)
        .Defaults(255, 255)
        .Method("Remove", &StencilMaterial::Remove, Script)
        .Method("ClearAll", &StencilMaterial::ClearAll, Script);
}

// Only showMaskGraphic can be set, and it carries Stored. The mask acts on both sides: as a
// material modifier for drawing and as a raycast filter for hits.
void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Base<UIBehaviour>()
        .Implements<IMaterialModifier>()
        .Implements<ICanvasRaycastFilter>()
        .Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic,
                  Stored | Script)
        .Property("graphic", &Mask::graphic, Script)
        .Method("MaskEnabled", &Mask::MaskEnabled, Script)
        .Method("GetModifiedMaterial", &Mask::GetModifiedMaterial, Script)
        .Method("IsRaycastLocationValid", &Mask::IsRaycastLocationValid, Script);
}

// RectMask2D is the class below that implements this interface.
void IClipper::Describe(TypeBuilder<IClipper>& type) {
    type.Method("PerformClipping", &IClipper::PerformClipping, Script);
}

// Only Cull is exposed; scripts get no call here to add a clipper to the registry or to take one
// out.
void ClipperRegistry::Describe(TypeBuilder<ClipperRegistry>& type) {
    type.Method("Cull", &ClipperRegistry::Cull, Script);
}

// Implements IClipper where Mask implements IMaterialModifier: it clips by a rectangle and does
// not describe a modified material. Padding and softness carry Stored; canvasRect and canvas are
// read-only.
void RectMask2D::Describe(TypeBuilder<RectMask2D>& type) {
    using Self = RectMask2D;
    type.Base<UIBehaviour>()
        .Implements<IClipper>()
        .Implements<ICanvasRaycastFilter>()
        .Property("padding", &Self::padding, &Self::SetPadding, Stored | Script)
        .Property("softness", &Self::softness, &Self::SetSoftness, Stored | Script)
        .Property("canvasRect", &Self::canvasRect, Script)
        .Property("canvas", &Self::canvas, Script)
        .Method("PerformClipping", &Self::PerformClipping, Script)
        .Method("UpdateClipSoftness", &Self::UpdateClipSoftness, Script)
        .Method("IsRaycastLocationValid", &Self::IsRaycastLocationValid, Script);
}

// --- Layout ----------------------------------------------------------------------------------

void ILayoutElement::Describe(TypeBuilder<ILayoutElement>& type) {
    using Self = ILayoutElement;
    // The seven properties are read-only on the interface, because an implementer may calculate
    // them. LayoutElement describes the same names again with setters.
    type.Method("CalculateLayoutInputHorizontal", &Self::CalculateLayoutInputHorizontal, Script)
        .Method("CalculateLayoutInputVertical", &Self::CalculateLayoutInputVertical, Script)
        .Property("minWidth", &Self::minWidth, Script)
        .Property("preferredWidth", &Self::preferredWidth, Script)
        .Property("flexibleWidth", &Self::flexibleWidth, Script)
        .Property("minHeight", &Self::minHeight, Script)
        .Property("preferredHeight", &Self::preferredHeight, Script)
        .Property("flexibleHeight", &Self::flexibleHeight, Script)
        .Property("layoutPriority", &Self::layoutPriority, Script);
}

// One method for each axis. ILayoutGroup and ILayoutSelfController both build on this interface.
void ILayoutController::Describe(TypeBuilder<ILayoutController>& type) {
    type.Method("SetLayoutHorizontal", &ILayoutController::SetLayoutHorizontal, Script)
        .Method("SetLayoutVertical", &ILayoutController::SetLayoutVertical, Script);
}

// Adds no member of its own. The separate type is what lets a group such as LayoutGroup or
// ScrollRect be told from a self controller.
void ILayoutGroup::Describe(TypeBuilder<ILayoutGroup>& type) {
    type.Implements<ILayoutController>();
}

// Also without members of its own; ContentSizeFitter is the class below that implements it.
void ILayoutSelfController::Describe(TypeBuilder<ILayoutSelfController>& type) {
    type.Implements<ILayoutController>();
}

// Read-only here. LayoutElement implements the interface and describes ignoreLayout again with a
// setter.
void ILayoutIgnorer::Describe(TypeBuilder<ILayoutIgnorer>& type) {
    type.Property("ignoreLayout", &ILayoutIgnorer::ignoreLayout, Script);
}

// Offers two ways to ask for a rebuild: mark the layout for one, or force it at once. Neither has
// defaults.
void LayoutRebuilder::Describe(TypeBuilder<LayoutRebuilder>& type) {
    type.Method("MarkLayoutForRebuild", &LayoutRebuilder::MarkLayoutForRebuild, Script)
        .Method("ForceRebuildLayoutImmediate", &LayoutRebuilder::ForceRebuildLayoutImmediate,
                Script);
}

// Nine queries: minimum, preferred and flexible, each as Size, Width and Height. None of them has
// a setter, since they only read what layout elements report.
void LayoutUtility::Describe(TypeBuilder<LayoutUtility>& type) {
    using Self = LayoutUtility;
    type.Method("GetMinSize", &Self::GetMinSize, Script)
        .Method("GetPreferredSize", &Self::GetPreferredSize, Script)
        .Method("GetFlexibleSize", &Self::GetFlexibleSize, Script)
        .Method("GetMinWidth", &Self::GetMinWidth, Script)
        .Method("GetPreferredWidth", &Self::GetPreferredWidth, Script)
        .Method("GetFlexibleWidth", &Self::GetFlexibleWidth, Script)
        .Method("GetMinHeight", &Self::GetMinHeight, Script)
        .Method("GetPreferredHeight", &Self::GetPreferredHeight, Script)
        .Method("GetFlexibleHeight", &Self::GetFlexibleHeight, Script);
}

// Makes the values of ILayoutElement and ILayoutIgnorer settable. The names match those of the
// interfaces exactly, so reading minWidth means the same thing through either description.
void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    using Self = LayoutElement;
    // Eight properties, each with Stored: ignoreLayout and the seven values of ILayoutElement,
    // layoutPriority included. The two CalculateLayoutInput methods are left to the interface
    // description.
    type.Base<UIBehaviour>()
        .Implements<ILayoutElement>()
        .Implements<ILayoutIgnorer>()
        .Property("ignoreLayout", &Self::ignoreLayout, &Self::SetIgnoreLayout, Stored | Script)
        .Property("minWidth", &Self::minWidth, &Self::SetMinWidth, Stored | Script)
        .Property("minHeight", &Self::minHeight, &Self::SetMinHeight, Stored | Script)
        .Property("preferredWidth", &Self::preferredWidth, &Self::SetPreferredWidth,
                  Stored | Script)
        .Property("preferredHeight", &Self::preferredHeight, &Self::SetPreferredHeight,
                  Stored | Script)
        .Property("flexibleWidth", &Self::flexibleWidth, &Self::SetFlexibleWidth, Stored | Script)
        .Property("flexibleHeight", &Self::flexibleHeight, &Self::SetFlexibleHeight,
                  Stored | Script)
        .Property("layoutPriority", &Self::layoutPriority, &Self::SetLayoutPriority,
                  Stored | Script);
}

// Used once for each axis by ContentSizeFitter, so the width can follow one mode and the height
// another.
void Describe(TypeBuilder<ContentSizeFitter::FitMode>& type) {
    type.Value("Unconstrained", ContentSizeFitter::FitMode::Unconstrained)
        .Value("MinSize", ContentSizeFitter::FitMode::MinSize)
        .Value("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);
}

// Implements the self controller, not ILayoutGroup, and repeats the two layout methods so that
// they are described on the class itself. The two fit modes go through setters and carry Stored.
void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    using Self = ContentSizeFitter;
    type.Base<UIBehaviour>()
        .Implements<ILayoutSelfController>()
        .Property("horizontalFit", &Self::horizontalFit, &Self::SetHorizontalFit, Stored | Script)
        .Property("verticalFit", &Self::verticalFit, &Self::SetVerticalFit, Stored | Script)
        .Method("SetLayoutHorizontal", &Self::SetLayoutHorizontal, Script)
        .Method("SetLayoutVertical", &Self::SetLayoutVertical, Script);
}

// Can be created empty or from four integers. The four sides are plain fields, so writing one runs
// no setter; a layout group that uses the offset learns of a new padding through its own
// SetPadding.
void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Constructor()
        .Constructor<int, int, int, int>()
        .Field("left", &RectOffset::left, Stored | Script)
        .Field("right", &RectOffset::right, Stored | Script)
        .Field("top", &RectOffset::top, Stored | Script)
        .Field("bottom", &RectOffset::bottom, Stored | Script)
        .Property("horizontal", &RectOffset::horizontal, Script)
        .Property("vertical", &RectOffset::vertical, Script);
}

// Common base of the linear groups and the grid below. It describes what they share, padding and
// child alignment, together with SetDirty for scripts that need the layout looked at again.
void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    using Self = LayoutGroup;
    type.Base<UIBehaviour>()
        .Implements<ILayoutElement>()
        .Implements<ILayoutGroup>()
        .Property("padding", &Self::padding, &Self::SetPadding, Stored | Script)
        .Property("childAlignment", &Self::childAlignment, &Self::SetChildAlignment,
                  Stored | Script)
        .Method("SetDirty", &Self::SetDirty, Script);
}

// Holds the settings of both linear groups, so that each of those needs only a Base entry. The
// options come in pairs for width and height: force expand, control and scale; spacing and
// reverseArrangement stand alone. The eight properties all carry Stored.
void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    using Self = HorizontalOrVerticalLayoutGroup;
    type.Base<LayoutGroup>()
        .Property("spacing", &Self::spacing, &Self::SetSpacing, Stored | Script)
        .Property("childForceExpandWidth", &Self::childForceExpandWidth,
                  &Self::SetChildForceExpandWidth, Stored | Script)
        .Property("childForceExpandHeight", &Self::childForceExpandHeight,
                  &Self::SetChildForceExpandHeight, Stored | Script)
        .Property("childControlWidth", &Self::childControlWidth, &Self::SetChildControlWidth,
                  Stored | Script)
        .Property("childControlHeight", &Self::childControlHeight, &Self::SetChildControlHeight,
                  Stored | Script)
        .Property("childScaleWidth", &Self::childScaleWidth, &Self::SetChildScaleWidth,
                  Stored | Script)
        .Property("childScaleHeight", &Self::childScaleHeight, &Self::SetChildScaleHeight,
                  Stored | Script)
        .Property("reverseArrangement", &Self::reverseArrangement, &Self::SetReverseArrangement,
                  Stored | Script);
}

// Adds nothing to the shared base, yet needs its own description so that it is a type of its own
// in the registry.
void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

// Like the horizontal group: the difference between the two lies in their behaviour, not in the
// members they describe.
void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

// Names the corner that startCorner of the grid refers to; the upper pair is listed before the
// lower one.
void Describe(TypeBuilder<GridLayoutGroup::Corner>& type) {
    using C = GridLayoutGroup::Corner;
    type.Value("UpperLeft", C::UpperLeft)
        .Value("UpperRight", C::UpperRight)
        .Value("LowerLeft", C::LowerLeft)
        .Value("LowerRight", C::LowerRight);
}

// Distinct from RectTransform::Axis although both use the names Horizontal and Vertical. They are
// registered as two types, so the enum has to match the member it is passed to.
void Describe(TypeBuilder<GridLayoutGroup::Axis>& type) {
    type.Value("Horizontal", GridLayoutGroup::Axis::Horizontal)
        .Value("Vertical", GridLayoutGroup::Axis::Vertical);
}

// Goes together with constraintCount of the grid: two of the modes fix a count, of columns or of
// rows.
void Describe(TypeBuilder<GridLayoutGroup::Constraint>& type) {
    using C = GridLayoutGroup::Constraint;
    type.Value("Flexible", C::Flexible)
        .Value("FixedColumnCount", C::FixedColumnCount)
        .Value("FixedRowCount", C::FixedRowCount);
}

// Derives from LayoutGroup directly, beside the linear groups and not below them. It therefore
// describes a spacing property of its own.
void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    using Self = GridLayoutGroup;
    type.Base<LayoutGroup>()
        .Property("startCorner", &Self::startCorner, &Self::SetStartCorner, Stored | Script)
        .Property("startAxis", &Self::startAxis, &Self::SetStartAxis, Stored | Script)
        .Property("cellSize", &Self::cellSize, &Self::SetCellSize, Stored | Script)
        .Property("spacing", &Self::spacing, &Self::SetSpacing, Stored | Script)
        .Property("constraint", &Self::constraint, &Self::SetConstraint, Stored | Script)
        .Property("constraintCount", &Self::constraintCount, &Self::SetConstraintCount,
                  Stored | Script);
}

// --- Events ----------------------------------------------------------------------------------

void RaycastResult::Describe(TypeBuilder<RaycastResult>& type) {
    // Plain data with public fields; none carries Stored, since a result describes one raycast.
    // Only isValid is worked out by a function and read-only. No constructor is described, so
    // scripts receive results, for example from Raycast or RaycastAll.
    type.Field("gameObject", &RaycastResult::gameObject, Script)
        .Field("module", &RaycastResult::module, Script)
        .Field("distance", &RaycastResult::distance, Script)
        .Field("index", &RaycastResult::index, Script)
        .Field("depth", &RaycastResult::depth, Script)
        .Field("sortingLayer", &RaycastResult::sortingLayer, Script)
        .Field("sortingOrder", &RaycastResult::sortingOrder, Script)
        .Field("worldPosition", &RaycastResult::worldPosition, Script)
        .Field("worldNormal", &RaycastResult::worldNormal, Script)
        .Field("screenPosition", &RaycastResult::screenPosition, Script)
        .Field("displayIndex", &RaycastResult::displayIndex, Script)
        .Property("isValid", &RaycastResult::isValid, Script);
}

// Can be created with or without an event system. selectedObject is the only property with a
// setter; used is read-only and is changed through Use and Reset.
void BaseEventData::Describe(TypeBuilder<BaseEventData>& type) {
    type.Constructor()
        .Constructor<EventSystem*>()
        .Property("used", &BaseEventData::used, Script)
        .Method("Use", &BaseEventData::Use, Script)
        .Method("Reset", &BaseEventData::Reset, Script)
        .Property("currentInputModule", &BaseEventData::currentInputModule, Script)
        .Property("selectedObject", &BaseEventData::selectedObject,
                  &BaseEventData::SetSelectedObject, Script);
}

// Type of the button field in PointerEventData.
void Describe(TypeBuilder<PointerEventData::InputButton>& type) {
    using B = PointerEventData::InputButton;
    type.Value("Left", B::Left).Value("Right", B::Right).Value("Middle", B::Middle);
}

// PressedAndReleased has a name of its own, apart from Pressed and Released, so a test for Pressed
// alone does not name that case.
void Describe(TypeBuilder<PointerEventData::FramePressState>& type) {
    using S = PointerEventData::FramePressState;
    type.Value("Pressed", S::Pressed)
        .Value("Released", S::Released)
        .Value("PressedAndReleased", S::PressedAndReleased)
        .Value("NotChanged", S::NotChanged);
}

// Repeats the two constructors of BaseEventData, because a script that wants pointer data has to
// create this type and not its base.
void PointerEventData::Describe(TypeBuilder<PointerEventData>& type) {
    using Self = PointerEventData;
    // Plain values are fields; the objects involved, such as pointerEnter, pointerPress and
    // pointerDrag, go through accessors. lastPress has no setter and is read-only. The script name
    // hovered stands for hoveredObjects in C++. Nothing in the chain carries Stored.
    type.Base<BaseEventData>()
        .Constructor()
        .Constructor<EventSystem*>()
        .Field("pointerId", &Self::pointerId, Script)
        .Field("position", &Self::position, Script)
        .Field("delta", &Self::delta, Script)
        .Field("pressPosition", &Self::pressPosition, Script)
        .Field("clickTime", &Self::clickTime, Script)
        .Field("clickCount", &Self::clickCount, Script)
        .Field("scrollDelta", &Self::scrollDelta, Script)
        .Field("useDragThreshold", &Self::useDragThreshold, Script)
        .Field("dragging", &Self::dragging, Script)
        .Field("eligibleForClick", &Self::eligibleForClick, Script)
        .Field("button", &Self::button, Script)
        .Field("pointerCurrentRaycast", &Self::pointerCurrentRaycast, Script)
        .Field("pointerPressRaycast", &Self::pointerPressRaycast, Script)
        .Property("hovered", &Self::hoveredObjects, Script)
        .Property("pointerEnter", &Self::pointerEnter, &Self::SetPointerEnter, Script)
        .Property("pointerPress", &Self::pointerPress, &Self::SetPointerPress, Script)
        .Property("lastPress", &Self::lastPress, Script)
        .Property("rawPointerPress", &Self::rawPointerPress, &Self::SetRawPointerPress, Script)
        .Property("pointerDrag", &Self::pointerDrag, &Self::SetPointerDrag, Script)
        .Property("pointerClick", &Self::pointerClick, &Self::SetPointerClick, Script)
        .Property("enterEventCamera", &Self::enterEventCamera, Script)
        .Property("pressEventCamera", &Self::pressEventCamera, Script)
        .Method("IsPointerMoving", &Self::IsPointerMoving, Script)
        .Method("IsScrolling", &Self::IsScrolling, Script);
}

// None is listed last, after the four directions, which run clockwise from Left.
void Describe(TypeBuilder<MoveDirection>& type) {
    type.Value("Left", MoveDirection::Left)
        .Value("Up", MoveDirection::Up)
        .Value("Right", MoveDirection::Right)
        .Value("Down", MoveDirection::Down)
        .Value("None", MoveDirection::None);
}

// Carries a move both as a vector and as a direction. They are two separate fields, so writing one
// does not change the other; a script that builds such data sets both.
void AxisEventData::Describe(TypeBuilder<AxisEventData>& type) {
    using Self = AxisEventData;
    type.Base<BaseEventData>()
        .Constructor()
        .Constructor<EventSystem*>()
        .Field("moveVector", &Self::moveVector, Script)
        .Field("moveDir", &Self::moveDir, Script);
}

// Has no members to describe, and the parameter is left unnamed because it is not used. The empty
// function is still needed: the type is registered, and the handler interfaces name it in
// Implements.
void IEventSystemHandler::Describe(TypeBuilder<IEventSystemHandler>&) {}

// Writes the whole Describe of a handler interface with one method. The # operator turns the
// function name into its script string, so the two cannot differ; renaming the C++ method renames
// it for scripts as well.
#define VANTOR_DESCRIBE_HANDLER(Interface, Function)                                               \
    void Interface::Describe(TypeBuilder<Interface>& type) {                                       \
        type.Implements<IEventSystemHandler>().Method(#Function, &Interface::Function, Script);    \
    }

// Seventeen interfaces, in the order of the ExecuteEvents handlers below. There is no semicolon
// after a line, since each expands to a complete function definition. A new event needs a line
// here, a value and a property in ExecuteEvents, and a place in the registration list.
VANTOR_DESCRIBE_HANDLER(IPointerEnterHandler, OnPointerEnter)
VANTOR_DESCRIBE_HANDLER(IPointerExitHandler, OnPointerExit)
VANTOR_DESCRIBE_HANDLER(IPointerDownHandler, OnPointerDown)
VANTOR_DESCRIBE_HANDLER(IPointerUpHandler, OnPointerUp)
VANTOR_DESCRIBE_HANDLER(IPointerClickHandler, OnPointerClick)
VANTOR_DESCRIBE_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
VANTOR_DESCRIBE_HANDLER(IBeginDragHandler, OnBeginDrag)
VANTOR_DESCRIBE_HANDLER(IDragHandler, OnDrag)
VANTOR_DESCRIBE_HANDLER(IEndDragHandler, OnEndDrag)
VANTOR_DESCRIBE_HANDLER(IDropHandler, OnDrop)
VANTOR_DESCRIBE_HANDLER(IScrollHandler, OnScroll)
VANTOR_DESCRIBE_HANDLER(IUpdateSelectedHandler, OnUpdateSelected)
VANTOR_DESCRIBE_HANDLER(ISelectHandler, OnSelect)
VANTOR_DESCRIBE_HANDLER(IDeselectHandler, OnDeselect)
VANTOR_DESCRIBE_HANDLER(ISubmitHandler, OnSubmit)
VANTOR_DESCRIBE_HANDLER(ICancelHandler, OnCancel)
VANTOR_DESCRIBE_HANDLER(IMoveHandler, OnMove)

#undef VANTOR_DESCRIBE_HANDLER

void Describe(TypeBuilder<ExecuteEvents::Handler>& type) {
    using H = ExecuteEvents::Handler;
    // Seventeen names, one for each handler interface above. They end in Handler with one
    // exception, initializePotentialDrag, which scripts have to write without the suffix.
    type.Value("pointerEnterHandler", H::pointerEnterHandler)
        .Value("pointerExitHandler", H::pointerExitHandler)
        .Value("pointerDownHandler", H::pointerDownHandler)
        .Value("pointerUpHandler", H::pointerUpHandler)
        .Value("pointerClickHandler", H::pointerClickHandler)
        .Value("initializePotentialDrag", H::initializePotentialDrag)
        .Value("beginDragHandler", H::beginDragHandler)
        .Value("dragHandler", H::dragHandler)
        .Value("endDragHandler", H::endDragHandler)
        .Value("dropHandler", H::dropHandler)
        .Value("scrollHandler", H::scrollHandler)
        .Value("updateSelectedHandler", H::updateSelectedHandler)
        .Value("selectHandler", H::selectHandler)
        .Value("deselectHandler", H::deselectHandler)
        .Value("submitHandler", H::submitHandler)
        .Value("cancelHandler", H::cancelHandler)
        .Value("moveHandler", H::moveHandler);
}

namespace {

// Turns an enum constant into a function without parameters, which can be passed as a property
// getter. Each K makes a separate function, so the getter needs no object and no stored value:
// Kind<H::dragHandler> just returns H::dragHandler.
template <ExecuteEvents::Handler K>
ExecuteEvents::Handler Kind() {
    return K;
}

} // namespace

// Lets scripts send events by kind. The four functions have a C++ name that ends in Kind, while
// the script name lacks that ending: Execute stands for ExecuteKind.
void ExecuteEvents::Describe(TypeBuilder<ExecuteEvents>& type) {
    using H = Handler;
    // The handler kinds appear twice for scripts: as values of the enum and as read-only
    // properties of this type, under the same names. A call such as Execute can thus be given
    // ExecuteEvents.dragHandler. Both lists have to be extended together.
    type.Method("Execute", &ExecuteEvents::ExecuteKind, Script)
        .Method("ExecuteHierarchy", &ExecuteEvents::ExecuteHierarchyKind, Script)
        .Method("GetEventHandler", &ExecuteEvents::GetEventHandlerKind, Script)
        .Method("CanHandleEvent", &ExecuteEvents::CanHandleEventKind, Script)
        .Property("pointerEnterHandler", &Kind<H::pointerEnterHandler>, Script)
        .Property("pointerExitHandler", &Kind<H::pointerExitHandler>, Script)
        .Property("pointerDownHandler", &Kind<H::pointerDownHandler>, Script)
        .Property("pointerUpHandler", &Kind<H::pointerUpHandler>, Script)
        .Property("pointerClickHandler", &Kind<H::pointerClickHandler>, Script)
        .Property("initializePotentialDrag", &Kind<H::initializePotentialDrag>, Script)
        .Property("beginDragHandler", &Kind<H::beginDragHandler>, Script)
        .Property("dragHandler", &Kind<H::dragHandler>, Script)
        .Property("endDragHandler", &Kind<H::endDragHandler>, Script)
        .Property("dropHandler", &Kind<H::dropHandler>, Script)
        .Property("scrollHandler", &Kind<H::scrollHandler>, Script)
        .Property("updateSelectedHandler", &Kind<H::updateSelectedHandler>, Script)
        .Property("selectHandler", &Kind<H::selectHandler>, Script)
        .Property("deselectHandler", &Kind<H::deselectHandler>, Script)
        .Property("submitHandler", &Kind<H::submitHandler>, Script)
        .Property("cancelHandler", &Kind<H::cancelHandler>, Script)
        .Property("moveHandler", &Kind<H::moveHandler>, Script);
}

namespace {

// Adapts a C++ call that fills a list passed by reference into one that returns the list, which
// suits a script. The raycaster is the receiver of the call and is used unchecked, so it must not
// be null.
std::vector<RaycastResult> RaycastOf(BaseRaycaster* raycaster, PointerEventData* data) {
    // The data comes as a pointer from the script but is passed on as a reference. A null pointer
    // has to be stopped before it is dereferenced, and the script gets an error that names the
    // argument.
    if (!data) {
        throw ArgumentNullError("eventData");
    }
    // A new list for each call, so results of an earlier raycast are not mixed in. If nothing is
    // hit and nothing added, the script gets an empty list and not null.
    std::vector<RaycastResult> results;
    raycaster->Raycast(*data, results);
    return results;
}

} // namespace

// Raycast points at the adapter above and therefore has the Extension flag. The priorities, the
// camera and the root raycaster are read-only.
void BaseRaycaster::Describe(TypeBuilder<BaseRaycaster>& type) {
    type.Base<UIBehaviour>()
        .Method("Raycast", &RaycastOf, Script | Extension)
        .Property("eventCamera", &BaseRaycaster::eventCamera, Script)
        .Property("sortOrderPriority", &BaseRaycaster::sortOrderPriority, Script)
        .Property("renderOrderPriority", &BaseRaycaster::renderOrderPriority, Script)
        .Property("rootRaycaster", &BaseRaycaster::rootRaycaster, Script);
}

// The names TwoD and ThreeD spell out the digits because a C++ identifier cannot begin with one;
// scripts use the same spelling.
void Describe(TypeBuilder<GraphicRaycaster::BlockingObjects>& type) {
    using B = GraphicRaycaster::BlockingObjects;
    type.Value("None", B::None)
        .Value("TwoD", B::TwoD)
        .Value("ThreeD", B::ThreeD)
        .Value("All", B::All);
}

// Three plain fields with Stored, written without a setter. Raycast is not repeated: the adapter
// on BaseRaycaster takes a pointer to the base and so accepts this class too.
void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Base<BaseRaycaster>()
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics, Stored | Script)
        .Field("blockingObjects", &GraphicRaycaster::blockingObjects, Stored | Script)
        .Field("blockingMask", &GraphicRaycaster::blockingMask, Stored | Script);
}

namespace {

// The form with one argument: it passes null as the event data. Together with the next function it
// gives scripts two calls under one name.
void SelectObject(EventSystem* system, GameObject* selected) {
    system->SetSelectedGameObject(selected, nullptr);
}

// The form in which the script supplies its own event data. Both forms end in the same C++ method.
void SelectObjectWith(EventSystem* system, GameObject* selected, BaseEventData* data) {
    system->SetSelectedGameObject(selected, data);
}

} // namespace

// Three members carry Stored: sendNavigationEvents, pixelDragThreshold and
// firstSelectedGameObject. The current selection is read-only as a property and is changed through
// SetSelectedGameObject.
void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    using Self = EventSystem;
    // SetSelectedGameObject is entered twice, and the number of arguments tells the two adapters
    // apart. RaycastAll maps to the C++ member RaycastAllResults. The default at the end belongs
    // to IsPointerOverGameObject, so a script may call that without a pointer id.
    type.Base<UIBehaviour>()
        .Property("current", &Self::current, &Self::SetCurrent, Script)
        .Field("sendNavigationEvents", &Self::sendNavigationEvents, Stored | Script)
        .Property("pixelDragThreshold", &Self::pixelDragThreshold, &Self::SetPixelDragThreshold,
                  Stored | Script)
        .Property("firstSelectedGameObject", &Self::firstSelectedGameObject,
                  &Self::SetFirstSelectedGameObject, Stored | Script)
        .Property("currentSelectedGameObject", &Self::currentSelectedGameObject, Script)
        .Property("currentInputModule", &Self::currentInputModule, Script)
        .Property("alreadySelecting", &Self::alreadySelecting, Script)
        .Property("isFocused", &Self::isFocused, Script)
        .Method("SetSelectedGameObject", &SelectObject, Script | Extension)
        .Method("SetSelectedGameObject", &SelectObjectWith, Script | Extension)
        .Method("RaycastAll", &Self::RaycastAllResults, Script)
        .Method("IsPointerOverGameObject", &Self::IsPointerOverGameObject, Script)
        .Defaults(-1);
}

// Defaults(0.6f) follows DetermineMoveDirection and belongs to it. Moving the line below another
// method would give the default to that method instead; GetAxisEventData has none.
void BaseInputModule::Describe(TypeBuilder<BaseInputModule>& type) {
    type.Base<UIBehaviour>()
        .Method("Process", &BaseInputModule::Process, Script)
        .Method("IsPointerOverGameObject", &BaseInputModule::IsPointerOverGameObject, Script)
        .Method("GetAxisEventData", &BaseInputModule::GetAxisEventData, Script)
        .Method("DetermineMoveDirection", &BaseInputModule::DetermineMoveDirection, Script)
        .Defaults(0.6f)
        .Property("eventSystem", &BaseInputModule::eventSystem, Script);
}

// The settings are plain fields with Stored, so a new axis name or repeat delay is picked up
// whenever the module next reads it. The two Send methods let scripts drive the selected object
// themselves.
void StandaloneInputModule::Describe(TypeBuilder<StandaloneInputModule>& type) {
    type.Base<BaseInputModule>()
        .Field("doubleClickTime", &StandaloneInputModule::doubleClickTime, Stored | Script)
        .Field("horizontalAxis", &StandaloneInputModule::horizontalAxis, Stored | Script)
        .Field("verticalAxis", &StandaloneInputModule::verticalAxis, Stored | Script)
        .Field("submitButton", &StandaloneInputModule::submitButton, Stored | Script)
        .Field("cancelButton", &StandaloneInputModule::cancelButton, Stored | Script)
        .Field("inputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond,
               Stored | Script)
        .Field("repeatDelay", &StandaloneInputModule::repeatDelay, Stored | Script)
        .Method("GetPointerData", &StandaloneInputModule::GetPointerData, Script)
        .Method("SendMoveEventToSelectedObject",
                &StandaloneInputModule::SendMoveEventToSelectedObject, Script)
        .Method("SendSubmitEventToSelectedObject",
                &StandaloneInputModule::SendSubmitEventToSelectedObject, Script);
}

// --- Tweens ----------------------------------------------------------------------------------

void CanvasTweens::Describe(TypeBuilder<CanvasTweens>& type) {
    using Self = CanvasTweens;
    // One set of flags for the whole chain. Extension makes the first parameter, the target, the
    // object on which a script calls the method.
    constexpr uint32_t flags = Script | Extension;
    // A script call rect:DOAnchorPos(Vector2(0, 10), 0.3) arrives with target = rect, end = (0,
    // 10), duration = 0.3 and, from Defaults, snapping = false. The defaults in the header do not
    // travel with a function pointer, so they are stated again for the seven methods that snap.
    // DOFade has two overloads; the casts name the signature wanted, since &Self::DOFade alone
    // would be ambiguous.
    type.Method("DOAnchorPos", &Self::DOAnchorPos, flags)
        .Defaults(false)
        .Method("DOAnchorPosX", &Self::DOAnchorPosX, flags)
        .Defaults(false)
        .Method("DOAnchorPosY", &Self::DOAnchorPosY, flags)
        .Defaults(false)
        .Method("DOAnchorPos3D", &Self::DOAnchorPos3D, flags)
        .Defaults(false)
        .Method("DOAnchorMin", &Self::DOAnchorMin, flags)
        .Defaults(false)
        .Method("DOAnchorMax", &Self::DOAnchorMax, flags)
        .Defaults(false)
        .Method("DOSizeDelta", &Self::DOSizeDelta, flags)
        .Defaults(false)
        .Method("DOPivot", &Self::DOPivot, flags)
        .Method("DOFade", static_cast<Ref<Tweener> (*)(CanvasGroup*, float, float)>(&Self::DOFade),
                flags)
        .Method("DOFade", static_cast<Ref<Tweener> (*)(Graphic*, float, float)>(&Self::DOFade),
                flags)
        .Method("DOColor", &Self::DOColor, flags)
        .Method("DOFillAmount", &Self::DOFillAmount, flags);
}

// --- Controls --------------------------------------------------------------------------------

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
    using Self = ColorBlock;
    // A value type of fields with Stored. defaultColorBlock is described as a method, so scripts
    // call it to get a block to start from.
    type.Field("normalColor", &Self::normalColor, Stored | Script)
        .Field("highlightedColor", &Self::highlightedColor, Stored | Script)
        .Field("pressedColor", &Self::pressedColor, Stored | Script)
        .Field("selectedColor", &Self::selectedColor, Stored | Script)
        .Field("disabledColor", &Self::disabledColor, Stored | Script)
        .Field("colorMultiplier", &Self::colorMultiplier, Stored | Script)
        .Field("fadeDuration", &Self::fadeDuration, Stored | Script)
        .Method("defaultColorBlock", &Self::defaultColorBlock, Script);
}

// Holds a sprite for each state but the normal one; there is no field for that.
void SpriteState::Describe(TypeBuilder<SpriteState>& type) {
    using Self = SpriteState;
    type.Field("highlightedSprite", &Self::highlightedSprite, Stored | Script)
        .Field("pressedSprite", &Self::pressedSprite, Stored | Script)
        .Field("selectedSprite", &Self::selectedSprite, Stored | Script)
        .Field("disabledSprite", &Self::disabledSprite, Stored | Script);
}

// Explicit is the mode that goes with the four selectOn fields of Navigation, in which the
// neighbours are named one by one.
void Describe(TypeBuilder<Navigation::Mode>& type) {
    using M = Navigation::Mode;
    type.Value("None", M::None)
        .Value("Horizontal", M::Horizontal)
        .Value("Vertical", M::Vertical)
        .Value("Automatic", M::Automatic)
        .Value("Explicit", M::Explicit);
}

// The four neighbours and the mode are independent fields: setting selectOnUp does not change the
// mode. defaultNavigation is a method that gives a value to start from.
void Navigation::Describe(TypeBuilder<Navigation>& type) {
    using Self = Navigation;
    type.Field("mode", &Self::mode, Stored | Script)
        .Field("selectOnUp", &Self::selectOnUp, Stored | Script)
        .Field("selectOnDown", &Self::selectOnDown, Stored | Script)
        .Field("selectOnLeft", &Self::selectOnLeft, Stored | Script)
        .Field("selectOnRight", &Self::selectOnRight, Stored | Script)
        .Method("defaultNavigation", &Self::defaultNavigation, Script);
}

// ColorTint corresponds to the colors property of Selectable, and SpriteSwap to its spriteState.
void Describe(TypeBuilder<Selectable::Transition>& type) {
    using T = Selectable::Transition;
    type.Value("None", T::None).Value("ColorTint", T::ColorTint).Value("SpriteSwap", T::SpriteSwap);
}

// The names for what currentSelectionState of Selectable returns. ColorBlock has one colour for
// each of the five.
void Describe(TypeBuilder<Selectable::SelectionState>& type) {
    using S = Selectable::SelectionState;
    type.Value("Normal", S::Normal)
        .Value("Highlighted", S::Highlighted)
        .Value("Pressed", S::Pressed)
        .Value("Selected", S::Selected)
        .Value("Disabled", S::Disabled);
}

namespace {

// Returns the list by value, so a script works on a list of its own; changing that list leaves the
// one in the engine as it is.
std::vector<Selectable*> AllSelectables() {
    return Selectable::allSelectablesArray();
}

} // namespace

// Base of the controls Button, Toggle, Slider, InputField, Scrollbar and Dropdown, which name only
// what they add. It handles pointer down, up, enter and exit, selection and moves; clicks and
// submits are left to the derived controls.
void Selectable::Describe(TypeBuilder<Selectable>& type) {
    using Self = Selectable;
    // interactable is the setting and carries Stored, whereas IsInteractable is a method that asks
    // for the result. ColorBlock, SpriteState and Navigation pass through setters as whole values:
    // a script that changes one colour assigns the block back so that SetColors runs. image can be
    // set but carries Script alone, unlike targetGraphic.
    type.Base<UIBehaviour>()
        .Implements<IPointerDownHandler>()
        .Implements<IPointerUpHandler>()
        .Implements<IPointerEnterHandler>()
        .Implements<IPointerExitHandler>()
        .Implements<ISelectHandler>()
        .Implements<IDeselectHandler>()
        .Implements<IMoveHandler>()
        .Property("navigation", &Self::navigation, &Self::SetNavigation, Stored | Script)
        .Property("transition", &Self::transition, &Self::SetTransition, Stored | Script)
        .Property("colors", &Self::colors, &Self::SetColors, Stored | Script)
        .Property("spriteState", &Self::spriteState, &Self::SetSpriteState, Stored | Script)
        .Property("targetGraphic", &Self::targetGraphic, &Self::SetTargetGraphic, Stored | Script)
        .Property("image", &Self::image, &Self::SetImage, Script)
        .Property("interactable", &Self::interactable, &Self::SetInteractable, Stored | Script)
        .Property("currentSelectionState", &Self::currentSelectionState, Script)
        .Method("IsInteractable", &Self::IsInteractable, Script)
        .Method("allSelectablesArray", &AllSelectables, Script)
        .Method("allSelectableCount", &Self::allSelectableCount, Script)
        .Method("FindSelectable", &Self::FindSelectable, Script)
        .Method("FindSelectableOnLeft", &Self::FindSelectableOnLeft, Script)
        .Method("FindSelectableOnRight", &Self::FindSelectableOnRight, Script)
        .Method("FindSelectableOnUp", &Self::FindSelectableOnUp, Script)
        .Method("FindSelectableOnDown", &Self::FindSelectableOnDown, Script)
        .Method("Select", &Self::Select, Script)
        .Method("OnPointerDown", &Self::OnPointerDown, Script)
        .Method("OnPointerUp", &Self::OnPointerUp, Script)
        .Method("OnPointerEnter", &Self::OnPointerEnter, Script)
        .Method("OnPointerExit", &Self::OnPointerExit, Script)
        .Method("OnSelect", &Self::OnSelect, Script)
        .Method("OnDeselect", &Self::OnDeselect, Script)
        .Method("OnMove", &Self::OnMove, Script);
}

// Adds the click and submit handlers that Selectable lacks. onClick is a field for listeners and
// carries no Stored flag.
void Button::Describe(TypeBuilder<Button>& type) {
    using Self = Button;
    type.Base<Selectable>()
        .Implements<IPointerClickHandler>()
        .Implements<ISubmitHandler>()
        .Field("onClick", &Self::onClick, Script)
        .Method("OnPointerClick", &Self::OnPointerClick, Script)
        .Method("OnSubmit", &Self::OnSubmit, Script);
}

// Type of the toggleTransition field, a separate setting from the transition that Toggle has as a
// Selectable.
void Describe(TypeBuilder<Toggle::ToggleTransition>& type) {
    using T = Toggle::ToggleTransition;
    type.Value("None", T::None).Value("Fade", T::Fade);
}

// isOn goes through SetIsOn; SetIsOnWithoutNotify is the second way to write the value, for code
// that must not set off onValueChanged. toggleTransition is a plain field, so no setter runs when
// it changes.
void Toggle::Describe(TypeBuilder<Toggle>& type) {
    using Self = Toggle;
    type.Base<Selectable>()
        .Implements<IPointerClickHandler>()
        .Implements<ISubmitHandler>()
        .Property("isOn", &Self::isOn, &Self::SetIsOn, Stored | Script)
        .Property("group", &Self::group, &Self::SetGroup, Stored | Script)
        .Property("graphic", &Self::graphic, &Self::SetGraphic, Stored | Script)
        .Field("toggleTransition", &Self::toggleTransition, Stored | Script)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Method("SetIsOnWithoutNotify", &Self::SetIsOnWithoutNotify, Script)
        .Method("OnPointerClick", &Self::OnPointerClick, Script)
        .Method("OnSubmit", &Self::OnSubmit, Script);
}

// Derives from UIBehaviour and not from Selectable: it coordinates toggles and is not a control
// itself. allowSwitchOff is its one setting.
void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    using Self = ToggleGroup;
    // Defaults(true) appears twice, for NotifyToggleOn and for SetAllTogglesOff. RegisterToggle,
    // UnregisterToggle and the methods between them and the end have no defaults.
    type.Base<UIBehaviour>()
        .Property("allowSwitchOff", &Self::allowSwitchOff, &Self::SetAllowSwitchOff,
                  Stored | Script)
        .Method("NotifyToggleOn", &Self::NotifyToggleOn, Script)
        .Defaults(true)
        .Method("RegisterToggle", &Self::RegisterToggle, Script)
        .Method("UnregisterToggle", &Self::UnregisterToggle, Script)
        .Method("EnsureValidState", &Self::EnsureValidState, Script)
        .Method("AnyTogglesOn", &Self::AnyTogglesOn, Script)
        .Method("ActiveToggles", &Self::ActiveToggles, Script)
        .Method("GetFirstActiveToggle", &Self::GetFirstActiveToggle, Script)
        .Method("SetAllTogglesOff", &Self::SetAllTogglesOff, Script)
        .Defaults(true);
}

// Scrollbar has an enum with the same four names. The two are separate types, so a value of one is
// not a value of the other.
void Describe(TypeBuilder<Slider::Direction>& type) {
    using D = Slider::Direction;
    type.Value("LeftToRight", D::LeftToRight)
        .Value("RightToLeft", D::RightToLeft)
        .Value("BottomToTop", D::BottomToTop)
        .Value("TopToBottom", D::TopToBottom);
}

// The value can be written in two ways, value and normalizedValue, but only value carries Stored.
// The normalized form has no flag but Script, so the same state is not marked twice.
void Slider::Describe(TypeBuilder<Slider>& type) {
    using Self = Slider;
    // Adds dragging to what Selectable handles. OnPointerDown is described again because the
    // slider has its own address for it here, next to OnDrag and OnInitializePotentialDrag.
    type.Base<Selectable>()
        .Implements<IDragHandler>()
        .Implements<IInitializePotentialDragHandler>()
        .Property("fillRect", &Self::fillRect, &Self::SetFillRect, Stored | Script)
        .Property("handleRect", &Self::handleRect, &Self::SetHandleRect, Stored | Script)
        .Property("direction", &Self::direction, &Self::SetDirection, Stored | Script)
        .Property("minValue", &Self::minValue, &Self::SetMinValue, Stored | Script)
        .Property("maxValue", &Self::maxValue, &Self::SetMaxValue, Stored | Script)
        .Property("wholeNumbers", &Self::wholeNumbers, &Self::SetWholeNumbers, Stored | Script)
        .Property("value", &Self::value, &Self::SetValue, Stored | Script)
        .Property("normalizedValue", &Self::normalizedValue, &Self::SetNormalizedValue, Script)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Method("SetValueWithoutNotify", &Self::SetValueWithoutNotify, Script)
        .Method("OnPointerDown", &Self::OnPointerDown, Script)
        .Method("OnDrag", &Self::OnDrag, Script)
        .Method("OnInitializePotentialDrag", &Self::OnInitializePotentialDrag, Script);
}

// Kinds of text that a field accepts or shows; Password goes together with the asteriskChar
// property of InputField.
void Describe(TypeBuilder<InputField::ContentType>& type) {
    using C = InputField::ContentType;
    type.Value("Standard", C::Standard)
        .Value("IntegerNumber", C::IntegerNumber)
        .Value("DecimalNumber", C::DecimalNumber)
        .Value("Alphanumeric", C::Alphanumeric)
        .Value("Password", C::Password)
        .Value("Pin", C::Pin);
}

// Two multi-line modes are told apart by name, one for submitting and one for a new line.
// InputField reports the outcome in its read-only multiLine.
void Describe(TypeBuilder<InputField::LineType>& type) {
    using L = InputField::LineType;
    type.Value("SingleLine", L::SingleLine)
        .Value("MultiLineSubmit", L::MultiLineSubmit)
        .Value("MultiLineNewline", L::MultiLineNewline);
}

// Three groups of members: settings with Stored, the state of the present edit with Script alone,
// and calls that steer the edit. Caret and selection positions belong to the second group; scripts
// can set them, but they are not marked Stored.
void InputField::Describe(TypeBuilder<InputField>& type) {
    using Self = InputField;
    // text goes through SetText, while SetTextWithoutNotify is the way to write without telling
    // the listeners. readOnly and the caret and selection looks are plain fields, so no setter
    // runs for them. The field onSubmit and the method OnSubmit differ only in the first letter:
    // one holds listeners, the other handles the event.
    type.Base<Selectable>()
        .Implements<IUpdateSelectedHandler>()
        .Implements<IPointerClickHandler>()
        .Implements<ISubmitHandler>()
        .Property("text", &Self::text, &Self::SetText, Stored | Script)
        .Property("textComponent", &Self::textComponent, &Self::SetTextComponent, Stored | Script)
        .Property("placeholder", &Self::placeholder, &Self::SetPlaceholder, Stored | Script)
        .Property("characterLimit", &Self::characterLimit, &Self::SetCharacterLimit,
                  Stored | Script)
        .Property("contentType", &Self::contentType, &Self::SetContentType, Stored | Script)
        .Property("lineType", &Self::lineType, &Self::SetLineType, Stored | Script)
        .Property("multiLine", &Self::multiLine, Script)
        .Property("asteriskChar", &Self::asteriskChar, &Self::SetAsteriskChar, Stored | Script)
        .Field("readOnly", &Self::readOnly, Stored | Script)
        .Field("caretBlinkRate", &Self::caretBlinkRate, Stored | Script)
        .Field("caretWidth", &Self::caretWidth, Stored | Script)
        .Field("customCaretColor", &Self::customCaretColor, Stored | Script)
        .Field("caretColor", &Self::caretColor, Stored | Script)
        .Field("selectionColor", &Self::selectionColor, Stored | Script)
        .Property("caretGraphic", &Self::caretGraphic, Script)
        .Property("caretVisible", &Self::caretVisible, Script)
        .Property("isFocused", &Self::isFocused, Script)
        .Property("caretPosition", &Self::caretPosition, &Self::SetCaretPosition, Script)
        .Property("selectionAnchorPosition", &Self::selectionAnchorPosition,
                  &Self::SetSelectionAnchorPosition, Script)
        .Property("selectionFocusPosition", &Self::selectionFocusPosition,
                  &Self::SetSelectionFocusPosition, Script)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Field("onEndEdit", &Self::onEndEdit, Script)
        .Field("onSubmit", &Self::onSubmit, Script)
        .Method("SetTextWithoutNotify", &Self::SetTextWithoutNotify, Script)
        .Method("ActivateInputField", &Self::ActivateInputField, Script)
        .Method("DeactivateInputField", &Self::DeactivateInputField, Script)
        .Method("MoveTextStart", &Self::MoveTextStart, Script)
        .Method("MoveTextEnd", &Self::MoveTextEnd, Script)
        .Method("SelectAll", &Self::SelectAll, Script)
        .Method("Append", &Self::Append, Script)
        .Method("OnPointerClick", &Self::OnPointerClick, Script)
        .Method("OnUpdateSelected", &Self::OnUpdateSelected, Script)
        .Method("OnSubmit", &Self::OnSubmit, Script);
}

// A graphic that belongs to an input field; owner is read-only for scripts, and the field offers
// the way back through caretGraphic.
void InputFieldCaret::Describe(TypeBuilder<InputFieldCaret>& type) {
    type.Base<MaskableGraphic>().Property("owner", &InputFieldCaret::owner, Script);
}

// Same names and order as Slider::Direction, but a type of its own that belongs to Scrollbar.
void Describe(TypeBuilder<Scrollbar::Direction>& type) {
    using D = Scrollbar::Direction;
    type.Value("LeftToRight", D::LeftToRight)
        .Value("RightToLeft", D::RightToLeft)
        .Value("BottomToTop", D::BottomToTop)
        .Value("TopToBottom", D::TopToBottom);
}

// Resembles Slider but has no range properties: besides value it has a size and a number of steps.
// Listeners are in onValueChanged, and SetValueWithoutNotify writes past them.
void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    using Self = Scrollbar;
    type.Base<Selectable>()
        .Implements<IDragHandler>()
        .Implements<IInitializePotentialDragHandler>()
        .Property("handleRect", &Self::handleRect, &Self::SetHandleRect, Stored | Script)
        .Property("direction", &Self::direction, &Self::SetDirection, Stored | Script)
        .Property("value", &Self::value, &Self::SetValue, Stored | Script)
        .Property("size", &Self::size, &Self::SetSize, Stored | Script)
        .Property("numberOfSteps", &Self::numberOfSteps, &Self::SetNumberOfSteps, Stored | Script)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Method("SetValueWithoutNotify", &Self::SetValueWithoutNotify, Script)
        .Method("OnPointerDown", &Self::OnPointerDown, Script)
        .Method("OnDrag", &Self::OnDrag, Script)
        .Method("OnInitializePotentialDrag", &Self::OnInitializePotentialDrag, Script);
}

// Elastic is the mode that the elasticity field of ScrollRect is named for.
void Describe(TypeBuilder<ScrollRect::MovementType>& type) {
    using M = ScrollRect::MovementType;
    type.Value("Unrestricted", M::Unrestricted)
        .Value("Elastic", M::Elastic)
        .Value("Clamped", M::Clamped);
}

// Used twice by ScrollRect, once for each scrollbar, so the two bars can follow different rules.
void Describe(TypeBuilder<ScrollRect::ScrollbarVisibility>& type) {
    using V = ScrollRect::ScrollbarVisibility;
    type.Value("Permanent", V::Permanent)
        .Value("AutoHide", V::AutoHide)
        .Value("AutoHideAndExpandViewport", V::AutoHideAndExpandViewport);
}

// Implements eight interfaces: five for dragging and scrolling, one for canvas rebuilds and two
// for layout. ILayoutGroup brings in ILayoutController, whose two methods are repeated here. It
// derives from UIBehaviour, so it has none of the selection members of a control.
void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    using Self = ScrollRect;
    // The seven movement settings are plain fields that the component reads as it goes; content,
    // viewport and the scrollbars are properties, so replacing one runs a setter. Velocity and the
    // normalized positions can be set by scripts but carry no Stored flag, as they describe where
    // the scroll is at present.
    type.Base<UIBehaviour>()
        .Implements<IInitializePotentialDragHandler>()
        .Implements<IBeginDragHandler>()
        .Implements<IEndDragHandler>()
        .Implements<IDragHandler>()
        .Implements<IScrollHandler>()
        .Implements<ICanvasElement>()
        .Implements<ILayoutElement>()
        .Implements<ILayoutGroup>()
        .Property("content", &Self::content, &Self::SetContent, Stored | Script)
        .Field("horizontal", &Self::horizontal, Stored | Script)
        .Field("vertical", &Self::vertical, Stored | Script)
        .Field("movementType", &Self::movementType, Stored | Script)
        .Field("elasticity", &Self::elasticity, Stored | Script)
        .Field("inertia", &Self::inertia, Stored | Script)
        .Field("decelerationRate", &Self::decelerationRate, Stored | Script)
        .Field("scrollSensitivity", &Self::scrollSensitivity, Stored | Script)
        .Property("viewport", &Self::viewport, &Self::SetViewport, Stored | Script)
        .Property("horizontalScrollbar", &Self::horizontalScrollbar, &Self::SetHorizontalScrollbar,
                  Stored | Script)
        .Property("verticalScrollbar", &Self::verticalScrollbar, &Self::SetVerticalScrollbar,
                  Stored | Script)
        .Property("horizontalScrollbarVisibility", &Self::horizontalScrollbarVisibility,
                  &Self::SetHorizontalScrollbarVisibility, Stored | Script)
        .Property("verticalScrollbarVisibility", &Self::verticalScrollbarVisibility,
                  &Self::SetVerticalScrollbarVisibility, Stored | Script)
        .Property("horizontalScrollbarSpacing", &Self::horizontalScrollbarSpacing,
                  &Self::SetHorizontalScrollbarSpacing, Stored | Script)
        .Property("verticalScrollbarSpacing", &Self::verticalScrollbarSpacing,
                  &Self::SetVerticalScrollbarSpacing, Stored | Script)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Property("velocity", &Self::velocity, &Self::SetVelocity, Script)
        .Property("normalizedPosition", &Self::normalizedPosition, &Self::SetNormalizedPosition,
                  Script)
        .Property("horizontalNormalizedPosition", &Self::horizontalNormalizedPosition,
                  &Self::SetHorizontalNormalizedPosition, Script)
        .Property("verticalNormalizedPosition", &Self::verticalNormalizedPosition,
                  &Self::SetVerticalNormalizedPosition, Script)
        .Property("viewRect", &Self::viewRect, Script)
        .Property("isDragging", &Self::isDragging, Script)
        .Method("StopMovement", &Self::StopMovement, Script)
        .Method("RubberDelta", &Self::RubberDelta, Script)
        .Method("OnInitializePotentialDrag", &Self::OnInitializePotentialDrag, Script)
        .Method("OnBeginDrag", &Self::OnBeginDrag, Script)
        .Method("OnDrag", &Self::OnDrag, Script)
        .Method("OnEndDrag", &Self::OnEndDrag, Script)
        .Method("OnScroll", &Self::OnScroll, Script)
        .Method("Rebuild", &Self::Rebuild, Script)
        .Method("SetLayoutHorizontal", &Self::SetLayoutHorizontal, Script)
        .Method("SetLayoutVertical", &Self::SetLayoutVertical, Script);
}

// Four constructors cover an option with nothing, a text, a sprite, or both, in that order of
// parameters. Both members are plain fields with Stored.
void Dropdown::OptionData::Describe(TypeBuilder<OptionData>& type) {
    type.Constructor()
        .Constructor<std::string>()
        .Constructor<Ref<Sprite>>()
        .Constructor<std::string, Ref<Sprite>>()
        .Field("text", &OptionData::text, Stored | Script)
        .Field("image", &OptionData::image, Stored | Script);
}

// Reads like a set of references: the text, image, rectangle and toggle of one entry in the list.
// It handles pointer enter and cancel itself.
void DropdownItem::Describe(TypeBuilder<DropdownItem>& type) {
    using Self = DropdownItem;
    // rectTransform has the name of the read-only property on UIBehaviour but leads to
    // itemRectTransform, which has a setter and carries Stored. Through this type the name
    // therefore means the assigned rectangle.
    type.Base<UIBehaviour>()
        .Implements<IPointerEnterHandler>()
        .Implements<ICancelHandler>()
        .Property("text", &Self::text, &Self::SetText, Stored | Script)
        .Property("image", &Self::image, &Self::SetImage, Stored | Script)
        .Property("rectTransform", &Self::itemRectTransform, &Self::SetItemRectTransform,
                  Stored | Script)
        .Property("toggle", &Self::toggle, &Self::SetToggle, Stored | Script)
        .Method("OnPointerEnter", &Self::OnPointerEnter, Script)
        .Method("OnCancel", &Self::OnCancel, Script);
}

// The script name template cannot be a C++ identifier because it is a keyword, so the accessors
// are templateRect and SetTemplate.
void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    using Self = Dropdown;
    // AddOptions is overloaded, and the cast picks the version that takes a list of OptionData;
    // without it the address would be ambiguous. IsExpanded is a property despite its capital
    // letter, so scripts read it without a call. options and value both pass through setters,
    // while SetValueWithoutNotify writes the value past the listeners.
    type.Base<Selectable>()
        .Implements<IPointerClickHandler>()
        .Implements<ISubmitHandler>()
        .Implements<ICancelHandler>()
        .Property("template", &Self::templateRect, &Self::SetTemplate, Stored | Script)
        .Property("captionText", &Self::captionText, &Self::SetCaptionText, Stored | Script)
        .Property("captionImage", &Self::captionImage, &Self::SetCaptionImage, Stored | Script)
        .Property("itemText", &Self::itemText, &Self::SetItemText, Stored | Script)
        .Property("itemImage", &Self::itemImage, &Self::SetItemImage, Stored | Script)
        .Property("options", &Self::options, &Self::SetOptions, Stored | Script)
        .Property("value", &Self::value, &Self::SetValue, Stored | Script)
        .Field("alphaFadeSpeed", &Self::alphaFadeSpeed, Stored | Script)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Method("SetValueWithoutNotify", &Self::SetValueWithoutNotify, Script)
        .Method("AddOptions",
                static_cast<void (Self::*)(const std::vector<OptionData>&)>(&Self::AddOptions),
                Script)
        .Method("ClearOptions", &Self::ClearOptions, Script)
        .Method("RefreshShownValue", &Self::RefreshShownValue, Script)
        .Method("Show", &Self::Show, Script)
        .Method("Hide", &Self::Hide, Script)
        .Property("IsExpanded", &Self::IsExpanded, Script)
        .Method("OnPointerClick", &Self::OnPointerClick, Script)
        .Method("OnSubmit", &Self::OnSubmit, Script)
        .Method("OnCancel", &Self::OnCancel, Script);
}

// Call this before canvas types are used through the registry. The order of the list matters to a
// reader and should be kept: bases and interfaces stand ahead of the types that name them, and
// nested enums ahead of their class.
void RegisterCanvasTypes() {
    // The function passes its own address as the key, so a repeated call leaves here. Without the
    // guard a second call would register the types again and run both Install calls once more.
    if (!FirstRegistration(&RegisterCanvasTypes)) {
        return;
    }
    // The types that this list builds on come first. Graphics types such as the mesh and the
    // material, the tweener returned by CanvasTweens, and the text types appear in the
    // descriptions above.
    RegisterGfxTypes();
    RegisterTweenTypes();
    RegisterTextTypes();
    auto& registry = Registry::Instance();
    registry.Register<ArcCanvasSettings>();
    // Axis and Edge stand ahead of RectTransform, the class they are nested in. The same pattern
    // is followed for the other nested enums below.
    registry.Register<RectTransform::Axis>();
    registry.Register<RectTransform::Edge>();
    registry.Register<RectTransform>();
    registry.Register<RectTransformUtility>();
    // Stands early because many of the components below have UIBehaviour as their base.
    registry.Register<UIBehaviour>();
    // Ahead of Graphic and ScrollRect, which implement it.
    registry.Register<ICanvasElement>();
    registry.Register<CanvasUpdate>();
    registry.Register<CanvasUpdateRegistry>();
    registry.Register<RenderMode>();
    registry.Register<Canvas>();
    // Moved up to the canvases, away from the other graphic interfaces, because CanvasGroup on the
    // next line implements it.
    registry.Register<ICanvasRaycastFilter>();
    registry.Register<CanvasGroup>();
    // The three enums are the types of fields in CanvasScaler and so come before it.
    registry.Register<ScaleMode>();
    registry.Register<ScreenMatchMode>();
    registry.Register<Unit>();
    registry.Register<CanvasScaler>();
    registry.Register<VertexHelper>();
    registry.Register<IMeshModifier>();
    // Its graphic property refers to Graphic, which is registered three lines later. The order
    // thus covers bases and interfaces, but not the types that members merely mention.
    registry.Register<BaseMeshEffect>();
    // This interface and IClippable have to precede MaskableGraphic, which implements both.
    registry.Register<IMaterialModifier>();
    registry.Register<IClippable>();
    registry.Register<Graphic>();
    registry.Register<MaskableGraphic>();
    registry.Register<Image::Type>();
    registry.Register<Image::FillMethod>();
    registry.Register<Image::OriginHorizontal>();
    registry.Register<Image::OriginVertical>();
    registry.Register<Image::Origin90>();
    registry.Register<Image::Origin180>();
    registry.Register<Image::Origin360>();
    // The layout interfaces stand here and not with the layout classes, since Image and Text just
    // below implement ILayoutElement. ILayoutController comes before the two interfaces that
    // extend it.
    registry.Register<ILayoutElement>();
    registry.Register<ILayoutController>();
    registry.Register<ILayoutGroup>();
    registry.Register<ILayoutSelfController>();
    registry.Register<ILayoutIgnorer>();
    registry.Register<Image>();
    registry.Register<RawImage>();
    registry.Register<Text>();
    registry.Register<StencilMaterial>();
    registry.Register<Mask>();
    // Ahead of RectMask2D, which implements it.
    registry.Register<IClipper>();
    registry.Register<ClipperRegistry>();
    registry.Register<RectMask2D>();
    registry.Register<LayoutRebuilder>();
    registry.Register<LayoutUtility>();
    registry.Register<LayoutElement>();
    registry.Register<ContentSizeFitter::FitMode>();
    registry.Register<ContentSizeFitter>();
    registry.Register<RectOffset>();
    // The layout groups go from the general to the particular: LayoutGroup, the shared linear
    // base, then the horizontal and vertical groups.
    registry.Register<LayoutGroup>();
    registry.Register<HorizontalOrVerticalLayoutGroup>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<GridLayoutGroup::Corner>();
    registry.Register<GridLayoutGroup::Axis>();
    registry.Register<GridLayoutGroup::Constraint>();
    registry.Register<GridLayoutGroup>();
    registry.Register<RaycastResult>();
    // One of its constructors takes an EventSystem pointer although EventSystem is registered much
    // later. PointerEventData and AxisEventData, which derive from this type, follow it.
    registry.Register<BaseEventData>();
    registry.Register<PointerEventData::InputButton>();
    registry.Register<PointerEventData::FramePressState>();
    registry.Register<PointerEventData>();
    registry.Register<MoveDirection>();
    registry.Register<AxisEventData>();
    // Root of the seventeen handler interfaces that follow. They all come before Selectable and
    // the other controls, which name them in Implements.
    registry.Register<IEventSystemHandler>();
    registry.Register<IPointerEnterHandler>();
    registry.Register<IPointerExitHandler>();
    registry.Register<IPointerDownHandler>();
    registry.Register<IPointerUpHandler>();
    registry.Register<IPointerClickHandler>();
    registry.Register<IInitializePotentialDragHandler>();
    registry.Register<IBeginDragHandler>();
    registry.Register<IDragHandler>();
    registry.Register<IEndDragHandler>();
    registry.Register<IDropHandler>();
    registry.Register<IScrollHandler>();
    registry.Register<IUpdateSelectedHandler>();
    registry.Register<ISelectHandler>();
    registry.Register<IDeselectHandler>();
    registry.Register<ISubmitHandler>();
    registry.Register<ICancelHandler>();
    registry.Register<IMoveHandler>();
    registry.Register<ExecuteEvents::Handler>();
    registry.Register<ExecuteEvents>();
    // Raycasters and input modules follow the same rule: the base first, then the class that
    // derives from it.
    registry.Register<BaseRaycaster>();
    registry.Register<GraphicRaycaster::BlockingObjects>();
    registry.Register<GraphicRaycaster>();
    registry.Register<EventSystem>();
    registry.Register<BaseInputModule>();
    registry.Register<StandaloneInputModule>();
    // After RectTransform, CanvasGroup, Graphic and Image, the types on which its extension
    // methods are called.
    registry.Register<CanvasTweens>();
    registry.Register<ColorBlock>();
    registry.Register<SpriteState>();
    // Value types and enums used by the properties of Selectable come first, then Selectable, then
    // the controls derived from it.
    registry.Register<Navigation::Mode>();
    registry.Register<Navigation>();
    registry.Register<Selectable::Transition>();
    registry.Register<Selectable::SelectionState>();
    registry.Register<Selectable>();
    registry.Register<Button>();
    registry.Register<Toggle::ToggleTransition>();
    // Its group property refers to ToggleGroup on the next line, another member type that is
    // registered after its user.
    registry.Register<Toggle>();
    registry.Register<ToggleGroup>();
    registry.Register<Slider::Direction>();
    registry.Register<Slider>();
    registry.Register<Scrollbar::Direction>();
    registry.Register<Scrollbar>();
    registry.Register<InputField::ContentType>();
    registry.Register<InputField::LineType>();
    registry.Register<InputField>();
    registry.Register<InputFieldCaret>();
    registry.Register<ScrollRect::MovementType>();
    registry.Register<ScrollRect::ScrollbarVisibility>();
    registry.Register<ScrollRect>();
    // Options and items precede Dropdown, whose options property holds the former.
    registry.Register<Dropdown::OptionData>();
    registry.Register<DropdownItem>();
    registry.Register<Dropdown>();
    // Comes after the last Register call; a type added to the list belongs above this line.
    registry.Finish();
    // The two Install calls run after the registry is finished, and because of the guard at the
    // top they run only on the first call.
    CanvasUpdateRegistry::Install();
    EventSystem::Install();
}

} // namespace Vantor
