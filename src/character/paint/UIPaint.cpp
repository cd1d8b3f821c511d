/*
 * Collects a stroke as viewport points while the button is held, and on release either draws it
 * into a texture or discards it. StartPaint sets the camera, bounds and callbacks and makes an
 * empty texture; without a camera Update does nothing. During the stroke DrawPreview, hooked to
 * the cameras' post-render event while the component is enabled, draws the points as thin bands.
 * Rasterise then makes the picture permanent, and clearing the points ends the preview. Distance
 * and threshold are in viewport units, not pixels.
 */
#include "character/paint/UIPaint.h"

#include "character/paint/PaintArea.h"
#include "engine/core/ClassState.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/ImmediateQuads.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

// Shared by the instances, built on first use by LineMaterial.
Ref<Material> UIPaint::lineMaterial;

namespace {

constexpr int kMouseButton = 0;
/// Samples stamped along each segment of a stroke.
constexpr int kStepsPerSegment = 100;
/// Half the width of a preview band, in viewport units.
constexpr float kPreviewHalfWidth = 0.005f;

} // namespace

void UIPaint::Describe(TypeBuilder<UIPaint>& type) {
    using P = UIPaint;
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("painterWide", &P::painterWide, f)
        .Field("painterColor", &P::painterColor, f)
        .Field("mousePoints", &P::mousePoints, Script)
        .Field("frontPoint", &P::frontPoint, Script)
        .Field("backPoint", &P::backPoint, Script)
        .Field("image", &P::image, f)
        .Field("texture", &P::texture, Script)
        .Field("onStart", &P::onStart, Script)
        .Field("onComplete", &P::onComplete, Script)
        .Field("onError", &P::onError, Script)
        .Field("paintCamera", &P::paintCamera, f)
        .Field("viewPort1", &P::viewPort1, Script)
        .Field("viewPort2", &P::viewPort2, Script)
        .Field("paintArea", &P::paintArea, f)
        .Field("distance", &P::distance, Script)
        .Field("distanceThreshold", &P::distanceThreshold, f)
        .Field("isComplete", &P::isComplete, Script)
        .Field("lineMaterial", &P::lineMaterial, Script)
        .Method("StartPaint", &P::StartPaint, Script);
}

void UIPaint::ResetClassState() {
    // The next LineMaterial call builds a new one.
    lineMaterial = nullptr;
}

Material* UIPaint::LineMaterial() {
    if (!lineMaterial) {
        Shader* shader = Shader::Find("Hidden/Internal-Colored");
        lineMaterial = MakeRef<Material>(shader);
        lineMaterial->hideFlags = HideFlags::HideAndDontSave;
        lineMaterial->SetFloat(Shader::PropertyToID("_SrcBlend"), 5.0f);  // SrcAlpha
        lineMaterial->SetFloat(Shader::PropertyToID("_DstBlend"), 10.0f); // OneMinusSrcAlpha
        // Culling is off because a band's winding flips with the stroke's direction; with culling
        // on, bands running one way would vanish.
        lineMaterial->SetFloat(Shader::PropertyToID("_Cull"), 0.0f);
        lineMaterial->SetFloat(Shader::PropertyToID("_ZWrite"), 0.0f);
    }
    return lineMaterial.Get();
}

void UIPaint::StartPaint(Camera* camera, float threshold, Callback<void()> start,
                         Callback<void()> complete, Callback<void()> error) {
    mousePoints.clear();
    isComplete = false;
    paintCamera = camera;
    distanceThreshold = threshold;
    onStart = std::move(start);
    onComplete = std::move(complete);
    onError = std::move(error);
    // Without a camera the old bounds stay, which does no harm while Update is idle. Without a
    // paint area the bounds are the whole viewport.
    if (camera != nullptr) {
        PaintArea area = PaintArea::Of(*camera, paintArea.TryGet());
        viewPort1 = area.lower;
        viewPort2 = area.upper;
    }
    // Each start replaces the texture, so an earlier picture disappears from the image.
    MakeTexture();
}

void UIPaint::MakeTexture() {
    texture = MakeRef<Texture2D>(Mathf::Max(Screen::width(), 1), Mathf::Max(Screen::height(), 1),
                                 TextureFormat::ARGB32, false);
    // Filled with transparent colour because a new texture's contents are not defined. The cast
    // makes the product a size_t before it can overflow an int.
    std::vector<Color> clear(static_cast<size_t>(texture->width()) * texture->height(),
                             Color(0.0f, 0.0f, 0.0f, 0.0f));
    texture->SetPixels(clear);
    // SetPixels changes only the copy in main memory; Apply uploads it.
    texture->Apply(false);
    if (RawImage* shown = image.TryGet()) {
        shown->SetTexture(texture.Get());
    }
}

bool UIPaint::InArea(Vector2 point) const {
    return PaintArea{viewPort1, viewPort2}.Contains(point);
}

void UIPaint::Update() {
    Camera* camera = paintCamera.TryGet();
    if (camera == nullptr || isComplete) {
        return;
    }
    Ref<UIPaint> self(this); // The callbacks may destroy it.
    if (Input::GetMouseButtonDown(kMouseButton)) {
        onStart();
        // The callback may have destroyed this component or removed its camera, and the pointer
        // fetched above may be stale, so it is read again below.
        if (IsDestroyed() || !paintCamera) {
            return;
        }
        camera = paintCamera.Get();
    }
    if (Input::GetMouseButton(kMouseButton)) {
        Vector3 viewport = camera->ScreenToViewportPoint(Input::mousePosition());
        Vector2 point(viewport.x, viewport.y);
        if (InArea(point)) {
            // Points outside the area are left out, so a stroke that leaves and returns is joined
            // by a straight line, which counts towards the distance.
            if (!mousePoints.empty()) {
                distance += Vector2::Distance(mousePoints.back(), point);
            }
            mousePoints.push_back(point);
        }
    }
    // A release that collected no point calls neither callback.
    if (Input::GetMouseButtonUp(kMouseButton) && !mousePoints.empty()) {
        if (distance < distanceThreshold) {
            // The stroke is cleared before the callback so that whatever the callback sets up is
            // not wiped afterwards.
            mousePoints.clear();
            distance = 0.0f;
            onError();
        } else {
            // Must precede the clearing, since it reads mousePoints.
            Rasterise();
            mousePoints.clear();
            distance = 0.0f;
            isComplete = true; // Before the callback, which may start painting again.
            onComplete();
        }
    }
}

void UIPaint::Rasterise() {
    // Covers a stroke painted without a StartPaint call, for instance with a stored camera.
    if (!texture) {
        MakeTexture();
    }
    Texture2D& target = *texture;
    const int width = target.width();
    const int height = target.height();
    const int wide = painterWide;
    for (size_t i = 1; i < mousePoints.size(); ++i) {
        frontPoint = mousePoints[i - 1];
        backPoint = mousePoints[i];
        // Samples run from 0 to 0.99 of the segment; its end is the first sample of the next one.
        // Their number is fixed, so they lie further apart on longer segments.
        for (int j = 0; j < kStepsPerSegment; ++j) {
            Vector2 at =
                Vector2::Lerp(frontPoint, backPoint, static_cast<float>(j) / kStepsPerSegment);
            // Viewport to pixels: 0.5 on a width of 1920 is column 960. With painterWide 10 the
            // square covers columns 950 to 969, so each segment costs 100 * 20 * 20 = 40,000 pixel
            // writes.
            int x = Mathf::FloatToInt(at.x * static_cast<float>(width));
            int y = Mathf::FloatToInt(at.y * static_cast<float>(height));
            // Pixels beyond the texture are left out by SetPixel.
            for (int k = x - wide; k < x + wide; ++k) {
                for (int l = y - wide; l < y + wide; ++l) {
                    target.SetPixel(k, l, painterColor);
                }
            }
        }
    }
    // One upload after all the segments, as uploading per pixel or segment would be far slower.
    target.Apply(false);
    if (RawImage* shown = image.TryGet()) {
        shown->SetTexture(texture.Get());
    }
}

void UIPaint::OnEnable() {
    Camera::onPostRender.Add(Callback<void(Camera*)>(this, &UIPaint::DrawPreview));
}

void UIPaint::OnDisable() {
    // Removal relies on an equal callback, so the object and method have to match those given in
    // OnEnable.
    Camera::onPostRender.Remove(Callback<void(Camera*)>(this, &UIPaint::DrawPreview));
}

void UIPaint::DrawPreview(Camera* camera) {
    // The points are in the paint camera's viewport: the lines go over its picture only.
    if (camera == nullptr || camera != paintCamera.TryGet() || mousePoints.size() < 2) {
        return;
    }
    // Scaled by the aspect ratio so both bands are equally thick in pixels: at 1920 x 1080, a is
    // 0.005 * 1920 = 9.6 and b is 0.00889 * 1080 = 9.6.
    const float b = static_cast<float>(Screen::width()) * kPreviewHalfWidth /
                    static_cast<float>(Mathf::Max(Screen::height(), 1));
    const float a = kPreviewHalfWidth;
    ImmediateQuads::PushMatrix();
    // Maps 0 to 1 onto the picture, so the viewport points serve as vertices unchanged.
    ImmediateQuads::LoadOrtho();
    ImmediateQuads::Begin(LineMaterial());
    ImmediateQuads::SetColor(painterColor);
    for (size_t i = 1; i < mousePoints.size(); ++i) {
        Vector2 front = mousePoints[i - 1];
        Vector2 back = mousePoints[i];
        // Two quads per segment: this one is widened sideways and would shrink to nothing on a
        // level stroke.
        ImmediateQuads::Vertex3(front.x - a, front.y, 0.0f);
        ImmediateQuads::Vertex3(front.x + a, front.y, 0.0f);
        ImmediateQuads::Vertex3(back.x + a, back.y, 0.0f);
        ImmediateQuads::Vertex3(back.x - a, back.y, 0.0f);
        // The second is widened vertically and covers that case; it is the one that collapses on
        // an upright stroke.
        ImmediateQuads::Vertex3(front.x, front.y - b, 0.0f);
        ImmediateQuads::Vertex3(front.x, front.y + b, 0.0f);
        ImmediateQuads::Vertex3(back.x, back.y + b, 0.0f);
        ImmediateQuads::Vertex3(back.x, back.y - b, 0.0f);
    }
    ImmediateQuads::End();
    // Restores the matrix saved above, so later drawing is not left in the 0 to 1 space.
    ImmediateQuads::PopMatrix();
}

} // namespace Vantor
