#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class UIImage;

/// A fogged glass that the finger wipes away: while mouse button 0 is held, the image's own
/// texture loses its alpha in a disc under the pointer (half of it at the disc's top and bottom
/// edges), and once most of what was visible is wiped the image fades out.
class wipeglass final : public Behaviour {
public:
    static void Describe(TypeBuilder<wipeglass>& type);

    Handle<RectTransform> recttransform;
    Handle<Canvas> canvas;
    /// Shows the fog; its texture must be readable, and is changed in place.
    Handle<UIImage> uiTex;
    /// Wipe radius, in texture pixels.
    int radius = 20;
    /// Seconds of the fade-out.
    float ftime = 1.0f;
    Ref<Texture2D> tex;
    Color col;
    Vector2 localpos;
    int w = 0;
    int h = 0;
    /// Pixels not fully transparent at the start.
    int Leftcount = 0;
    /// Pixels wiped so far.
    int count = 0;
    /// Whether wiping is enabled.
    bool IsMouseBtn = true;

private:
    /// Wipes at a screen point (pixels).
    void Wipe(Vector2 screenPoint);
    void Start() override;
    void Update() override;
    void FadeOut();
};

} // namespace Vantor
