/*
 * Turns a held pointer into brush stamps and judges the stroke on release. Start prepares two
 * cleared textures, and StartPaint supplies the camera, bounds, callbacks and threshold. While the
 * button is held, Update measures the path and PaintAlong fills the gaps between frames with Stamp
 * calls, which swap the textures' roles each time. Positions and lengths are in screen pixels,
 * while the area test uses viewport units. On release the picture is handed over before onComplete
 * or onError runs.
 */
#include "character/paint/PaintView.h"

#include "character/paint/PaintArea.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

constexpr int kMouseButton = 0;
/// The brush spacing is this many pixels divided by the brush size.
constexpr float kLerpScale = 256.0f;

} // namespace

void PaintView::Describe(TypeBuilder<PaintView>& type) {
    using P = PaintView;
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("_paintBrushMat", &P::_paintBrushMat, f)
        .Field("_clearBrushMat", &P::_clearBrushMat, f)
        .Field("_renderTex1", &P::_renderTex1, Script)
        .Field("_renderTex2", &P::_renderTex2, Script)
        .Field("isTex1", &P::isTex1, Script)
        .Field("_paintCanvas", &P::_paintCanvas, f)
        .Field("targetRT", &P::targetRT, f)
        .Field("_brushSize", &P::_brushSize, f)
        .Field("paintCamera", &P::paintCamera, f)
        .Field("paintArea", &P::paintArea, f)
        .Field("viewPort1", &P::viewPort1, Script)
        .Field("viewPort2", &P::viewPort2, Script)
        .Field("_screenWidth", &P::_screenWidth, Script)
        .Field("_screenHeight", &P::_screenHeight, Script)
        .Field("_brushLerpSize", &P::_brushLerpSize, Script)
        .Field("_lastPoint", &P::_lastPoint, Script)
        .Field("isComplete", &P::isComplete, Script)
        .Field("onStart", &P::onStart, Script)
        .Field("onComplete", &P::onComplete, Script)
        .Field("onError", &P::onError, Script)
        .Field("distanceThreshold", &P::distanceThreshold, f)
        .Field("_distance", &P::_distance, Script)
        .Method("StartPaint", &P::StartPaint, Script)
        .Method("SetBrushSize", &P::SetBrushSize, Script);
}

void PaintView::Start() {
    // A larger brush is stamped more densely: size 300 gives a spacing of about 0.85 pixels. The
    // size must not be zero here.
    _brushLerpSize = kLerpScale / _brushSize;
    _lastPoint = Vector2::zero;
    // The lower bound of 1 also protects the divisions in Stamp.
    _screenWidth = Mathf::Max(Screen::width(), 1);
    _screenHeight = Mathf::Max(Screen::height(), 1);
    // Temporary textures may arrive with old contents, hence the clearing below, and they have to
    // be handed back in Release. Their size stays that of the screen at this moment.
    _renderTex1 = RenderTexture::GetTemporary(_screenWidth, _screenHeight, 24);
    _renderTex2 = RenderTexture::GetTemporary(_screenWidth, _screenHeight, 24);
    // Matches the initial isTex1: the first texture is shown and is the first stamp's source.
    if (RawImage* canvasImage = _paintCanvas.TryGet()) {
        canvasImage->SetTexture(_renderTex1.Get());
    }
    // Without a clear material the clear texture is copied in, which clears as well.
    Graphics::Blit(Texture2D::clearTexture(), _renderTex1.Get(), _clearBrushMat.Get());
    Graphics::Blit(Texture2D::clearTexture(), _renderTex2.Get(), _clearBrushMat.Get());
}

void PaintView::OnDestroy() {
    Release();
}

void PaintView::Release() {
    RenderTexture::ReleaseTemporary(_renderTex1.Get());
    RenderTexture::ReleaseTemporary(_renderTex2.Get());
    // With the references dropped, a later Stamp reports the missing textures instead of drawing
    // into ones already given back.
    _renderTex1 = nullptr;
    _renderTex2 = nullptr;
}

void PaintView::StartPaint(Callback<void()> start, Callback<void()> complete, Camera* camera,
                           Callback<void()> error, float threshold) {
    // Both checks come before the first assignment, so a throw leaves the previous setup whole.
    if (camera == nullptr) {
        throw ArgumentNullError("[PaintView] StartPaint needs a camera");
    }
    RectTransform* area = paintArea.TryGet();
    if (area == nullptr) {
        throw ArgumentError("[PaintView] StartPaint needs the paint area (paintArea)");
    }
    onStart = std::move(start);
    onComplete = std::move(complete);
    paintCamera = camera;
    onError = std::move(error);
    distanceThreshold = threshold;
    // The bounds are computed once; a camera or area that moves later is not followed until the
    // next StartPaint.
    PaintArea viewport = PaintArea::Of(*camera, area);
    viewPort1 = viewport.lower;
    viewPort2 = viewport.upper;
}

void PaintView::SetBrushSize(float size) {
    _brushSize = size;
    // The material gets its size only here; Start uses _brushSize for the spacing alone.
    if (_paintBrushMat) {
        _paintBrushMat->SetFloat(Shader::PropertyToID("_Size"), size);
    }
}

void PaintView::Update() {
    if (isComplete) {
        return;
    }
    Ref<PaintView> self(this); // The callbacks may destroy it.
    // A press anywhere starts the stroke, even outside the paint area.
    if (Input::GetMouseButtonDown(kMouseButton)) {
        onStart();
        if (IsDestroyed()) {
            return;
        }
    }
    // Read after onStart, which may have set another camera through StartPaint.
    Camera* camera = paintCamera.TryGet();
    if (camera != nullptr && Input::GetMouseButton(kMouseButton)) {
        Vector3 pointer = Input::mousePosition();
        Vector3 viewport = camera->ScreenToViewportPoint(pointer);
        if (PaintArea{viewPort1, viewPort2}.Contains({viewport.x, viewport.y})) {
            Vector2 point(pointer.x, pointer.y);
            // Has to run before PaintAlong, which moves _lastPoint on. Points outside the area are
            // skipped without ending the stroke, so coming back in joins the two ends with a
            // straight segment that counts towards the length.
            if (_lastPoint != Vector2::zero) {
                _distance += Vector2::Distance(_lastPoint, point);
            }
            PaintAlong(point);
        }
    }
    if (Input::GetMouseButtonUp(kMouseButton)) {
        _lastPoint = Vector2::zero;
        // Done for short strokes too, and before the callbacks, so they find the picture in the
        // target. The emptied canvas gets a texture again at the next stamp.
        if (RawImage* canvasImage = _paintCanvas.TryGet()) {
            if (RawImage* target = targetRT.TryGet()) {
                target->SetTexture(canvasImage->texture());
            }
            canvasImage->SetTexture(nullptr);
        }
        // A length equal to the threshold is accepted, so a threshold of 0 accepts a plain click.
        bool accepted = !(distanceThreshold > _distance);
        _distance = 0.0f;
        if (accepted) {
            isComplete = true; // Before the callback, which may start painting again.
            onComplete();
        } else {
            onError();
        }
    }
}

void PaintView::PaintAlong(Vector2 point) {
    Stamp(point);
    if (_lastPoint != Vector2::zero) {
        float length = Vector2::Distance(_lastPoint, point);
        if (length > _brushLerpSize) {
            Vector2 direction = (point - _lastPoint).normalized();
            // Rounded down: 10 pixels at a spacing of 0.853 give 11 stamps, the last at about 9.4.
            // The end point was already stamped above, and a segment no longer than the spacing
            // needs nothing more.
            int steps = Mathf::FloatToInt(length / _brushLerpSize);
            for (int i = 1; i <= steps; ++i) {
                Stamp(_lastPoint + direction * (static_cast<float>(i) * _brushLerpSize));
            }
        }
    }
    _lastPoint = point;
}

void PaintView::Stamp(Vector2 point) {
    // Tested before the material and textures, so a point off the screen is dropped quietly even
    // when those are missing.
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(_screenWidth) ||
        point.y > static_cast<float>(_screenHeight)) {
        return;
    }
    if (!_paintBrushMat) {
        throw InvalidOperationError("[PaintView] no brush material (_paintBrushMat)");
    }
    if (!_renderTex1 || !_renderTex2) {
        throw InvalidOperationError("[PaintView] the render textures are gone");
    }
    static const int uvId = Shader::PropertyToID("_UV");
    _paintBrushMat->SetVector(uvId, {point.x / static_cast<float>(_screenWidth),
                                     point.y / static_cast<float>(_screenHeight), 0.0f, 0.0f});
    RawImage* canvasImage = _paintCanvas.TryGet();
    // A texture can't be read and drawn into in the same pass, so the roles swap with each stamp.
    // The canvas is pointed at the destination, and the flag then names it as the next source.
    if (isTex1) {
        isTex1 = false;
        if (canvasImage != nullptr) {
            canvasImage->SetTexture(_renderTex2.Get());
        }
        Graphics::Blit(_renderTex1.Get(), _renderTex2.Get(), _paintBrushMat.Get());
    } else {
        isTex1 = true;
        if (canvasImage != nullptr) {
            canvasImage->SetTexture(_renderTex1.Get());
        }
        Graphics::Blit(_renderTex2.Get(), _renderTex1.Get(), _paintBrushMat.Get());
    }
}

} // namespace Vantor
