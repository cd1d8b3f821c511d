#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Vantor {
class UIRawImage;
} // namespace Vantor

namespace Vantor::QKToolKit {

/// One hand-drawn mark on a screenshot.
struct DrawData {
    static void Describe(TypeBuilder<DrawData>& type);
    int32_t shape = 0; ///< 0 rectangle, 1 ring, 2 arrow.
    Color color = Color::red;
    Vector2 initPos; ///< Where the drag began.
    Vector2 aimPos;  ///< Where it ended.
    Rect m_rect;     ///< A rectangle mark's rectangle, once drawn.

    bool operator==(const DrawData&) const = default;
};

/// Lets the tester mark a checker's screenshot by hand: the screenshot fills the screen in a raw
/// image, a mouse drag draws a rectangle, a ring or an arrow, the last mark can be taken back,
/// and the marked picture is saved over the file.
class RunTimeTextSetting : public Behaviour {
public:
    static void Describe(TypeBuilder<RunTimeTextSetting>& type);

    std::string m_path;
    Handle<UIRawImage> m_img;
    bool m_enable = true;
    Ref<Texture2D> m_tex;    ///< The screenshot without marks.
    Ref<Texture2D> m_newTex; ///< The marked copy, made again at every redraw.
    std::vector<DrawData> m_drawDatas;
    Vector2 m_curPos; ///< The press point of the drag under way; zero when none.
    Color m_drawColor = Color::red;
    int32_t m_drawShape = 0;

    /// Shows a screenshot over the raw image's parent; a new picture replaces the one shown
    /// and its marks.
    void SetData(UIRawImage* rawImg, const std::string& path);
    void Enable(bool canControl) { m_enable = canControl; }
    /// Takes back the last mark.
    void ReBack();
    /// Writes the marked picture over the file; false without marks or file.
    bool Save();

private:
    void Update() override;
    void OnDestroy() override;
    void StartDraw();
    Routine Draw();

    RoutineHandle m_drawing;
};

} // namespace Vantor::QKToolKit
