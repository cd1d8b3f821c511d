#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
class Camera;
class GameObject;
class Graphic;
class Regex;
class RegexMatch;
class Texture2D;
class Transform;
class UIText;
} // namespace Vantor

namespace Vantor::QKToolKit {

/// What a check found wrong with a text.
enum class ExType : int32_t {
    None = -1,
    Translation = 0,
    NoShow = 1,
    WordEx = 2,
    NoEnough = 3,
    VerticalText = 4,
    SuperUIBox = 5,
    TextRectOverride = 6,
    Unknown = 7,
};
void Describe(TypeBuilder<ExType>& type);

/// One finding: the text, where it sits and the screenshot that shows it.
class ExTextClass final : public Object {
public:
    static void Describe(TypeBuilder<ExTextClass>& type);

    std::string key;
    std::string str;
    Handle<UIText> uiText; ///< In memory only; the text may be gone by the time it is read.
    std::string path;
    std::string screen;
    std::string imgPath;
    int32_t exType = static_cast<int32_t>(ExType::None);
    Rect rect;
    std::string time;
};

/// A text that may be checked, with its screen rectangle clipped by its mask.
struct OverrideData {
    Handle<UIText> text;
    Rect rect;
};

/// The run-time text checker. A tester's tool sets the switches and calls `CheckScreen` with a
/// screen's object: every text under it that is untranslated for the locale, shows nothing,
/// lacks a glyph, does not fit, runs wrongly in a tall box or bursts out of the image behind it
/// becomes a record; the screen is captured with the findings framed in red, and the records
/// go into an XML file beside the screenshots, under the persistent data folder.
///
/// The drawing works in pixel coordinates from the bottom left (fractions dropped) and never
/// writes outside the texture.
class RunTimeTextExceptionTool {
public:
    static void Describe(TypeBuilder<RunTimeTextExceptionTool>& type);
    static void ResetClassState();

    // Switches, set by the tester's tool before a check.
    static bool gCollect();
    static void SetGCollect(bool value);
    static bool gTranslation();
    static void SetGTranslation(bool value);
    static bool gVertical();
    static void SetGVertical(bool value);
    static bool gSuperUI();
    static void SetGSuperUI(bool value);

    static const std::vector<Ref<ExTextClass>>& m_exData();
    static const std::vector<Ref<ExTextClass>>& m_exTempData();
    static const std::vector<std::string>& m_checkedScreens();
    static const std::string& rootPath();
    static const std::string& photoPath();
    static const std::string& xmlPath();
    static Camera* uicamera();

    /// 1 when a new screenshot was taken (`t2d`, saved at `outPath`), 2 when an earlier one of
    /// the screen was loaded into `t2d` instead, 0 otherwise. `force` captures even with
    /// nothing new to record, and then records none of the screen's own texts.
    static int32_t CheckScreen(GameObject* obj, std::string_view uiName, bool force,
                               Ref<Texture2D>& t2d, std::string& outPath);
    /// For scripts: (result, texture, file).
    static std::tuple<int32_t, Ref<Texture2D>, std::string>
    CheckScreenForScript(GameObject* obj, std::string_view uiName, bool force);

    static void Init();
    static void CheckObjText(GameObject* obj, std::string_view path,
                             std::vector<std::string>& screenList,
                             std::vector<Ref<ExTextClass>>& exData, bool force);
    static void PrepareUIRect(UIText* text);
    static ExType CheckExceptionText(UIText* text);
    static ExType CheckSuperUI(UIText* text, std::string_view realText);
    static ExType CheckTextRectOverride(UIText* text);
    static void CollectExText(UIText* text, ExType exType, std::string_view screenPath,
                              std::string_view textPath, std::vector<Ref<ExTextClass>>& exData,
                              bool force = false);
    static Ref<Texture2D> CaptureCurScreen(std::string_view screen, std::string& outPath,
                                           bool force);
    static bool ExportReference();
    static Ref<Texture2D> LoadCurScreen(std::string_view screen, std::string_view oldPath);

    static Rect GetUITextRect(UIText* text);
    static Rect GetUIMaskRect(Transform* tran);
    static Rect Intersect(Rect a, Rect b);
    static bool GetIsTranslateForLocal(UIText* uitext, std::string_view text);
    static void SetRunTimeTranslateFlag();
    static std::string GetExString(int32_t exType);
    /// The screenshot's file for a screen name at a local time "yyyy-MM-dd-HHmmss".
    static std::string ScreenshotFile(std::string_view screen, std::string_view time);

    /// The top panel above `tran` (the ancestor whose parent is absent or is "UIRoot"), and
    /// whether an ancestor below it carries a scroll view.
    static std::tuple<Transform*, bool> GetParent(Transform* tran);
    static std::string GetParentPath(Transform* parent, Transform* tran);
    static GameObject* GetParentCanvas(GameObject* go);
    static GameObject* GetParentMask(GameObject* go);
    /// Matches are kept with their starts and lengths in UTF-16 units, as layouts count.
    static bool MatchSpecil(std::string_view str, std::vector<RegexMatch>& searchList);
    static bool MatchCommon(std::string_view str, std::vector<RegexMatch>& searchList);
    static bool GetMatchPos(std::string_view str, const Regex& regex,
                            std::vector<RegexMatch>& searchList);
    static bool GetIsSpecial(int64_t index, const std::vector<RegexMatch>& searchList);
    static std::string RemoveAllRichText(std::string_view str);
    static bool CheckChineseString(std::string_view str);
    static bool checkString(std::string_view str);
    static bool isChinese(char32_t c);
    static bool isJapan(char32_t c);
    static bool isSouthKorea(char32_t c);

    // Geometry of the box-burst check.
    static bool GetTextData(UIText* text, std::string_view realValue, Vector2& leftDown,
                            Vector2& rightUp);
    static void GetRectPos(Vector2& leftDown, Vector2& rightUp, float angleZ, Vector2 pos,
                           Vector2& leftUp, Vector2& rightDown);
    static Vector2 GetRotateVector2(Vector2 v, Vector2 origin, float a);
    static bool RectCompare(bool& inside, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3,
                            Vector2 ld, Vector2 lu, Vector2 ru, Vector2 rd);
    static bool IsNeighbor(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 ld, Vector2 lu,
                           Vector2 ru, Vector2 rd);
    static bool CheckProInLine(Vector2 a, Vector2 b, Vector2 q0, Vector2 q1, Vector2 q2,
                               Vector2 q3);
    static bool ProInLine(Vector2 a, Vector2 b, Vector2 q, Vector2 r);
    static bool PointInLine(Vector2 a, Vector2 b, Vector2 q, Vector2 r);
    static bool PointInRect(Vector2 ld, Vector2 lu, Vector2 ru, Vector2 rd, Vector2 p);
    static float GetDot(Vector2 a, Vector2 b, Vector2 p);

    /// Whether a text of this font that spans lines passes: the body fonts "font" and "font2"
    /// set multi-line paragraphs on purpose; "font3", title fonts ("biaoti" in the name) and
    /// every other font are checked.
    static bool FontAllowsLines(std::string_view fontName);

    /// A line from (x0, y0) to (x1, y1), both ends included, `thickness` pixels thick along the
    /// diagonal: at each point (x, y), the pixels (x + k, y + k) and (x - k, y - k) for k below
    /// the thickness. The minus side leaves row and column 0 alone, as records have always been
    /// drawn.
    static void DrawLine(Texture2D* tex, int x0, int y0, int x1, int y1, int thickness,
                         Color color);
    /// Four lines of thickness 2 round the rectangle; then applied.
    static void DrawRect(Texture2D* tex, Rect rect, Color color);
    /// A line of thickness 2 and a head at the end; then applied.
    static void DrawArrow(Texture2D* tex, Vector2 start, Vector2 end, Color color);
    /// Two strokes of 15 pixels back from the end, 30 degrees either side of the line.
    static void DrawArrowHead(Texture2D* tex, int x, int y, int xEnd, int yEnd, int thickness,
                              Color color);
    /// The ring centred between the points through both of them; then applied.
    static void DrawCircle(Texture2D* tex, Vector2 p1, Vector2 p2, Color color);
    static bool IsOnEllipse(Vector2 centre, float x, float y, float radiusX, float radiusY);
};

} // namespace Vantor::QKToolKit
