#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Records one stroke of the pointer (mouse button 0) inside an area and, when it is long
/// enough, stamps it into a screen-sized texture that a raw image shows. While the button is
/// held the stroke is previewed as lines drawn after the paint camera renders.
class UIPaint final : public Behaviour {
public:
    static void Describe(TypeBuilder<UIPaint>& type);

    /// Half the side, in pixels, of the square stamped per sample.
    int painterWide = 1;
    Color painterColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// The stroke, in the paint camera's viewport coordinates, from 0 to 1.
    std::vector<Vector2> mousePoints;
    /// The two ends of the segment being drawn.
    Vector2 frontPoint;
    Vector2 backPoint;
    Handle<RawImage> image;
    /// The result, as large as the screen was at `StartPaint`.
    Ref<Texture2D> texture;
    Callback<void()> onStart;
    Callback<void()> onComplete;
    Callback<void()> onError;
    Handle<Camera> paintCamera;
    /// Lower left and upper right of the paint area, in viewport coordinates.
    Vector2 viewPort1;
    Vector2 viewPort2;
    /// The area that accepts points; without one, the whole viewport.
    Handle<RectTransform> paintArea;
    /// Length of the current stroke, in viewport units.
    float distance = 0.0f;
    /// The shortest stroke accepted.
    float distanceThreshold = 0.0f;
    /// Set by an accepted stroke: painting has ended until the next `StartPaint`.
    bool isComplete = false;
    /// The preview lines' material, made on first use.
    static Ref<Material> lineMaterial;

    void StartPaint(Camera* camera, float threshold, Callback<void()> start,
                    Callback<void()> complete, Callback<void()> error);

    static Material* LineMaterial();
    static void ResetClassState();

private:
    void Rasterise();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DrawPreview(Camera* camera);
    void MakeTexture();
    bool InArea(Vector2 point) const;
};

} // namespace Vantor
