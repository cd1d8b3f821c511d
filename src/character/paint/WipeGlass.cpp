/*
 * Rubs the alpha out of an image's texture under the pressed pointer and fades the image once
 * enough has gone. Start checks the texture and counts its visible pixels; Update passes the
 * pointer to Wipe while the button is down. Wipe maps the point to texels, lowers their alpha and
 * adds to count, which it compares with the Leftcount that Start took. At the threshold it clears
 * IsMouseBtn, which stops Update, and calls FadeOut.
 */
#include "character/paint/WipeGlass.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "ui/UIImage.h"

namespace Vantor {

namespace {

constexpr int kMouseButton = 0;
/// Rows at the top and bottom of the brush that only half-wipe.
constexpr int kEdgeRows = 10;
/// The wiped share of the visible pixels that ends wiping.
constexpr float kWipedShare = 0.8f;

/// Alpha that a half-wiped pixel holds, as its 8-bit texel gives it back.
bool IsHalfWiped(float alpha) {
    // Half alpha does not survive 8 bits exactly: it comes back as 127/255 (0.498) or 128/255
    // (0.502), so the test allows almost one step of 1/255 either side.
    return Mathf::Abs(alpha - 0.5f) < 1.0f / 255.0f;
}

} // namespace

void wipeglass::Describe(TypeBuilder<wipeglass>& type) {
    using W = wipeglass;
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("recttransform", &W::recttransform, f)
        .Field("canvas", &W::canvas, f)
        .Field("uiTex", &W::uiTex, f)
        .Field("radius", &W::radius, f)
        .Field("ftime", &W::ftime, f)
        .Field("tex", &W::tex, Script)
        .Field("col", &W::col, Script)
        .Field("localpos", &W::localpos, Script)
        .Field("w", &W::w, Script)
        .Field("h", &W::h, Script)
        .Field("Leftcount", &W::Leftcount, Script)
        .Field("count", &W::count, Script)
        .Field("IsMouseBtn", &W::IsMouseBtn, f);
}

void wipeglass::Start() {
    UIImage* image = uiTex.TryGet();
    if (image == nullptr) {
        throw InvalidOperationError("[wipeglass] no image (uiTex)");
    }
    // Without a sprite the image draws the shared white texture, which is not the image's own.
    auto* texture =
        image->sprite() != nullptr ? dynamic_cast<Texture2D*>(image->mainTexture()) : nullptr;
    if (texture == nullptr || !texture->isReadable()) {
        throw InvalidOperationError(Format(
            "[wipeglass] the image of {} needs a readable 2D texture", image->gameObject()->name));
    }
    // Set only after both checks: a Start that throws does not get here, and Update does nothing
    // while tex is null.
    tex = texture;
    w = tex->width();
    h = tex->height();
    int transparent = 0;
    for (const Color32& pixel : tex->GetPixels32()) {
        transparent += pixel.a == 0 ? 1 : 0;
    }
    // Fully transparent pixels are left out, so a 100 by 50 texture with 1000 of them gives 4000,
    // and wiping ends at 3200.
    Leftcount = w * h - transparent;
}

void wipeglass::Update() {
    if (tex && IsMouseBtn && Input::GetMouseButton(kMouseButton)) {
        Vector3 pointer = Input::mousePosition();
        Wipe({pointer.x, pointer.y});
    }
}

void wipeglass::Wipe(Vector2 screenPoint) {
    RectTransform* rect = recttransform.TryGet();
    if (rect == nullptr) {
        return;
    }
    Canvas* owner = canvas.TryGet();
    Camera* eye = owner != nullptr ? owner->worldCamera() : nullptr;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eye,
                                                                  localpos)) {
        return;
    }
    const float x = localpos.x;
    const float y = localpos.y;
    const int halfW = w / 2;
    const int halfH = h / 2;
    // The local point is taken as a texel offset from the texture's centre, so the rectangle needs
    // a central pivot and one unit per texel. For a 200 by 100 texture, (-30, 10) becomes texel
    // (70, 60).
    if (!(-halfW < x && x < halfW && -halfH < y && y < halfH)) {
        return;
    }
    const int X = Mathf::FloatToInt(x);
    const int Y = Mathf::FloatToInt(y);
    const float reach = static_cast<float>(radius) * static_cast<float>(radius);
    Texture2D& texture = *tex;
    for (int i = X - radius; i < X + radius; ++i) {
        for (int j = Y - radius; j < Y + radius; ++j) {
            const float dx = static_cast<float>(i) - x;
            const float dy = static_cast<float>(j) - y;
            if (dx * dx + dy * dy > reach) {
                continue;
            }
            const int px = i + halfW;
            const int py = j + halfH;
            // Beyond the texture there is nothing to wipe: reading there would wrap around to
            // the other side and count its pixels.
            if (px < 0 || py < 0 || px >= w || py >= h) {
                continue;
            }
            col = texture.GetPixel(px, py);
            // With radius 20 and Y at 100, the edge rows are 81 to 89 and 111 to 119.
            const bool edge = (Y - radius < j && j < Y - radius + kEdgeRows) ||
                              (Y + radius - kEdgeRows < j && j < Y + radius);
            if (edge) {
                // A half-wiped pixel reads back as at most 0.502, so passing over it again neither
                // changes nor counts it.
                if (col.a > 0.51f) {
                    col.a = 0.5f;
                    ++count;
                }
            } else if (col.a > 0.1f) {
                // A half-wiped pixel is taken as already counted; counting it twice would end
                // wiping early.
                if (!IsHalfWiped(col.a)) {
                    ++count;
                }
                col.a = 0.0f;
            }
            texture.SetPixel(px, py, col);
        }
    }
    texture.Apply(false);
    // With no visible pixels at the start both sides are 0, and the first wipe starts the fade.
    if (static_cast<float>(count) >= kWipedShare * static_cast<float>(Leftcount)) {
        IsMouseBtn = false;
        FadeOut();
    }
}

void wipeglass::FadeOut() {
    UIImage* image = uiTex.TryGet();
    if (image == nullptr) {
        return;
    }
    GameObject* object = image->gameObject();
    auto* group = object->GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = object->AddComponent<CanvasGroup>();
    }
    CanvasTweens::DOFade(group, 0.0f, ftime);
}

} // namespace Vantor
