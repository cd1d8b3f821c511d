#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Paints with a brush material into two screen-sized render textures used in turn: each stamp
/// draws the last picture into the other texture through the brush, and the canvas shows the
/// newer one. A release hands the picture to `targetRT` and reports the stroke as long enough
/// or not.
class PaintView final : public Behaviour {
public:
    static void Describe(TypeBuilder<PaintView>& type);

    /// Stamps the brush "_Size" pixels across at "_UV", the point in the texture from 0 to 1.
    Ref<Material> _paintBrushMat;
    /// Draws a texture empty.
    Ref<Material> _clearBrushMat;
    Ref<RenderTexture> _renderTex1;
    Ref<RenderTexture> _renderTex2;
    /// Whether the first texture is the next stamp's source.
    bool isTex1 = true;
    Handle<RawImage> _paintCanvas;
    /// Receives the finished painting.
    Handle<RawImage> targetRT;
    float _brushSize = 300.0f;
    Handle<Camera> paintCamera;
    Handle<RectTransform> paintArea;
    Vector2 viewPort1;
    Vector2 viewPort2;
    int _screenWidth = 0;
    int _screenHeight = 0;
    /// Pixels between stamps along a segment.
    float _brushLerpSize = 0.0f;
    /// The last stamped point in pixels; zero means none.
    Vector2 _lastPoint;
    bool isComplete = false;
    Callback<void()> onStart;
    Callback<void()> onComplete;
    Callback<void()> onError;
    float distanceThreshold = 0.0f;
    /// Length of the current stroke, in pixels.
    float _distance = 0.0f;

    /// `ArgumentError` without a paint area.
    void StartPaint(Callback<void()> start, Callback<void()> complete, Camera* camera,
                    Callback<void()> error, float threshold);
    /// The brush's size; the spacing of stamps stays as it was at the start.
    void SetBrushSize(float size);

private:
    /// Stamps from the last point to `point` (pixels).
    void PaintAlong(Vector2 point);
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Stamp(Vector2 point);
    void Release();
};

} // namespace Vantor
