/*
 * Finds texts on a screen that are cut off, invisible, untranslated or outside their background,
 * and keeps a record and a screenshot of them. CheckScreen drives the work: Init prepares paths,
 * camera and the XML document, CheckObjText gathers text rectangles and classifies each text,
 * CaptureCurScreen stamps the new records with a picture, and ExportReference writes them to the
 * XML file. These steps share one static CheckerState and depend on that order, since each reads
 * what the one before left there. The geometry helpers serve the overlap tests, and the drawing
 * helpers mark textures such as the screenshot.
 */
#include "locqa/checker/RunTimeTextExceptionTool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/os/Regex.h"
#include "engine/os/Xml.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "shell/config/AppConfig.h"
#include "shell/core/Logger.h"
#include "shell/helpers/CommonUtil.h"
#include "ui/TextAdaption.h"
#include "ui/UIRichText.h"
#include "ui/UIText.h"
#include "ui/UIToggle.h"

namespace Vantor::QKToolKit {

namespace {

// Rounds toward zero, so 3.7 gives 3 and -3.7 gives -3.
int Truncated(float value) {
    return Mathf::FloatToInt(std::trunc(value));
}

/// Everything the checker keeps between checks, until the application ends.
struct CheckerState {
    // When on, screens may be checked repeatedly, texts in layout-driven parents are checked too,
    // and records keep the text's rectangle so that it can be framed in the screenshot.
    bool gCollect = false;
    // SetRunTimeTranslateFlag overwrites this for the locales it knows each time a text reaches
    // the translation test.
    bool gTranslation = false;
    bool gVertical = false;
    bool gSuperUI = false;
    std::vector<std::string> m_checkedScreens;
    // Every record known: those read from the XML file and those found since. CheckObjText
    // searches it to avoid duplicates.
    std::vector<Ref<ExTextClass>> m_exData;
    // Only the records stamped by the latest capture, which are the ones ExportReference has to
    // write.
    std::vector<Ref<ExTextClass>> m_exTempData;
    Handle<Camera> uicamera;
    std::string rootPath;
    std::string photoPath;
    std::string xmlPath;
    // The first picture that still exists among the already known errors met in the current check.
    // CheckScreen falls back on it when nothing new is captured.
    std::string oldPath;
    std::vector<Handle<Image>> uImages;
    Handle<GameObject> curObj;
    // The visible texts of the screen under check with their clipped screen rectangles. It stays
    // filled after the check, and CheckTextRectOverride compares against it.
    std::vector<OverrideData> uiRectList;
    std::vector<std::pair<Handle<Transform>, Rect>> uiMaskList;
    std::unique_ptr<XmlDocument> xml;
    // Does not own the node: it points into the document, or at detachedRoot until the root is
    // attached.
    XmlNode* xmlRoot = nullptr;
    /// The new root, held here until the first save attaches it to the document.
    std::unique_ptr<XmlNode> detachedRoot;
    bool xmlRootAttached = false;
};

// The state is built on the first call, so no code depends on the order in which static objects
// start up.
CheckerState& State() {
    static CheckerState state;
    return state;
}

const Regex& TagPattern() {
    static const Regex pattern("<.*?>");
    return pattern;
}

// Compiled once, on first use. The patterns overlap on purpose of matching different shapes, so
// one piece of markup can be found by several. The first one is greedy in its body: in
// "<color=red>a</color>b<color=blue>c</color>" it yields a single match from the first tag to the
// last, with the plain "b" in it.
const std::vector<Regex>& RichPatterns() {
    static const std::vector<Regex> patterns = [] {
        std::vector<Regex> list;
        for (const char* pattern : {
                 R"(<color=[\s\S]+?>[\s\S]+</color>)",
                 R"(<icon name=[\s\S]+?/>)",
                 R"(<material=[\s\S]+?>[\s\S]+?</material>)",
                 R"(<size=[0-9]+>[0-9]+</size>)",
                 R"(<size=[0-9]+>[\s\S]+? </size>)",
                 R"(<color=[\s\S]+?><size=[0-9]+>[\s\S]+?</size></color>)",
                 R"(<icon name=[\s\S]+? type=[\s\S]+? size=[0-9]+ />)",
                 R"(<icon name=[\s\S]+? type=[\s\S]+? size=[0-9]+ event=[\s\S]+? args=[\s\S]+?/>)",
                 R"(<icon name=[\s\S]+? type=[\s\S]+? width=[0-9]+ height=[0-9]+/>)",
             }) {
            list.emplace_back(pattern);
        }
        return list;
    }();
    return patterns;
}

std::string Slashed(std::string path) {
    return Replace(path, "\\", "/");
}

// Without a configuration the result is empty, which equals none of the locale codes compared
// here, so the callers take their fallback.
std::string LowerLocale() {
    AppConfig* config = AppConfig::Instance();
    return config ? ToLower(config->Locale()) : std::string();
}

// The text goes into file names, so it has no colons, which some file systems refuse.
std::string NowText() {
    return DateTime::Now().ToString("yyyy-MM-dd-HHmmss");
}

// A zero rectangle stands for "no place known": records made outside collect mode keep it, and
// CaptureCurScreen then draws no frame.
bool IsZero(const Rect& rect) {
    return rect.x == 0 && rect.y == 0 && rect.width == 0 && rect.height == 0;
}

// The loop ends because DecodeUtf8 moves offset past the character it returns. An empty text gives
// false, so a negated call such as the one for "jp" gives true for it.
template <class Predicate>
bool AnyCharacter(std::string_view text, Predicate predicate) {
    size_t offset = 0;
    while (offset < text.size()) {
        if (predicate(DecodeUtf8(text, offset))) {
            return true;
        }
    }
    return false;
}

/// The names of the ancestors of `tran`, its parent first, joined with "/".
std::string AncestorNames(Transform* tran) {
    std::string names;
    for (Transform* node = tran ? tran->parent() : nullptr; node != nullptr;
         node = node->parent()) {
        names += (names.empty() ? "" : "/") + node->gameObject()->name;
    }
    return names;
}

// Gives the depth in the hierarchy: 0 for a root object, 1 for its child.
size_t AncestorCount(Transform* tran) {
    size_t count = 0;
    for (Transform* node = tran ? tran->parent() : nullptr; node != nullptr;
         node = node->parent()) {
        ++count;
    }
    return count;
}

/// Without an interface camera a point is on an overlay canvas, whose world space is the screen.
Vector2 ScreenPoint(Camera* camera, const Vector3& world) {
    if (camera == nullptr) {
        return Vector2(world.x, world.y);
    }
    Vector3 point = camera->WorldToScreenPoint(world);
    return Vector2(point.x, point.y);
}

/// Whether the checker can place `rect` on the screen: through the interface camera, or, when
/// there is none, because its canvas is drawn over the screen without a camera. Otherwise its
/// rectangles are the zero rectangle.
bool Placeable(Camera* camera, RectTransform* rect) {
    if (rect == nullptr) {
        return false;
    }
    if (camera != nullptr) {
        return true;
    }
    auto* canvas =
        dynamic_cast<Canvas*>(rect->gameObject()->GetComponentInParent(TypeOf<Canvas>(), false));
    Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    return root != nullptr && root->renderMode() == RenderMode::ScreenSpaceOverlay;
}

Vector2 Planar(const Vector3& v) {
    return Vector2(v.x, v.y);
}

Vector2 Minus(Vector2 a, Vector2 b) {
    return Vector2(a.x - b.x, a.y - b.y);
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

/// The rectangle transform's own rectangle as the interface camera sees it: its pivot's screen
/// point less the pivot's share of its size.
Rect ScreenCorner(Camera* camera, RectTransform* rect, Vector2& size) {
    // With a pivot point at (500, 300), a size of 200 by 50 and a pivot of (0.5, 0.5), the corner
    // is (400, 275). The size is handed back as well, because GetUITextRect lays the text out
    // within it.
    Rect own = rect->rect();
    size = Vector2(own.width, own.height);
    Vector2 point = ScreenPoint(camera, rect->position());
    Vector2 pivot = rect->pivot();
    return Rect(point.x - size.x * pivot.x, point.y - size.y * pivot.y, size.x, size.y);
}

/// The text's layout as it is drawn now.
TextGenerator* Layout(UIText* text) {
    return text ? text->cachedTextGenerator() : nullptr;
}

// The kind is written twice: "desc" is the readable wording, while "type" is the number Init
// parses when it reads the file back. Renaming an attribute here needs the same change in Init, or
// old and new records come back with empty fields.
void AddRecordElement(XmlDocument& xml, XmlNode& root, const ExTextClass& record) {
    std::unique_ptr<XmlNode> element = xml.CreateElement("String");
    element->SetAttribute("path", record.path);
    element->SetAttribute("desc", RunTimeTextExceptionTool::GetExString(record.exType));
    element->SetAttribute("key", record.key);
    element->SetAttribute("content", record.str);
    element->SetAttribute("imgpath", record.imgPath);
    element->SetAttribute("type", std::to_string(record.exType));
    element->SetAttribute("screen", record.screen);
    element->SetAttribute("time", record.time);
    root.AppendChild(std::move(element));
}

// Declared ahead because CheckObjText calls it, while its body stands further down in the same
// unnamed namespace.
void TidyMasks();

} // namespace

void Describe(TypeBuilder<ExType>& type) {
    type.Value("None", ExType::None)
        .Value("Translation", ExType::Translation)
        .Value("NoShow", ExType::NoShow)
        .Value("WordEx", ExType::WordEx)
        .Value("NoEnough", ExType::NoEnough)
        .Value("VerticalText", ExType::VerticalText)
        .Value("SuperUIBox", ExType::SuperUIBox)
        .Value("TextRectOverride", ExType::TextRectOverride)
        .Value("Unknown", ExType::Unknown);
}

// The uiText member that CollectExText fills is not described, so scripts do not see it through
// this description.
void ExTextClass::Describe(TypeBuilder<ExTextClass>& type) {
    type.Base<Object>()
        .Constructor<>(Script)
        .Field("key", &ExTextClass::key, Script)
        .Field("str", &ExTextClass::str, Script)
        .Field("path", &ExTextClass::path, Script)
        .Field("screen", &ExTextClass::screen, Script)
        .Field("imgPath", &ExTextClass::imgPath, Script)
        .Field("exType", &ExTextClass::exType, Script)
        .Field("rect", &ExTextClass::rect, Script)
        .Field("time", &ExTextClass::time, Script);
}

// The four flags have a setter; the lists and paths are readable only. "CheckScreen" is bound to
// the variant that returns a tuple, since the C++ one hands back its picture and path through
// references.
void RunTimeTextExceptionTool::Describe(TypeBuilder<RunTimeTextExceptionTool>& type) {
    using T = RunTimeTextExceptionTool;
    type.Property("gCollect", &T::gCollect, &T::SetGCollect, Script)
        .Property("gTranslation", &T::gTranslation, &T::SetGTranslation, Script)
        .Property("gVertical", &T::gVertical, &T::SetGVertical, Script)
        .Property("gSuperUI", &T::gSuperUI, &T::SetGSuperUI, Script)
        .Property("m_exData", &T::m_exData, Script)
        .Property("m_checkedScreens", &T::m_checkedScreens, Script)
        .Property("rootPath", &T::rootPath, Script)
        .Property("photoPath", &T::photoPath, Script)
        .Property("xmlPath", &T::xmlPath, Script)
        .Method("CheckScreen", &T::CheckScreenForScript, Script)
        .Method("GetExString", &T::GetExString, Script)
        .Method("ScreenshotFile", &T::ScreenshotFile, Script)
        .Method("CheckTextRectOverride", &T::CheckTextRectOverride, Script)
        .Method("GetUITextRect", &T::GetUITextRect, Script)
        .Method("Intersect", &T::Intersect, Script)
        .Method("GetIsTranslateForLocal", &T::GetIsTranslateForLocal, Script)
        .Method("SetRunTimeTranslateFlag", &T::SetRunTimeTranslateFlag, Script)
        .Method("RemoveAllRichText", &T::RemoveAllRichText, Script)
        .Method("CheckChineseString", &T::CheckChineseString, Script)
        .Method("checkString", &T::checkString, Script)
        .Method("ExportReference", &T::ExportReference, Script)
        .Method("LoadCurScreen", &T::LoadCurScreen, Script)
        .Method("DrawLine", &T::DrawLine, Script)
        .Method("DrawRect", &T::DrawRect, Script)
        .Method("DrawArrow", &T::DrawArrow, Script)
        .Method("DrawArrowHead", &T::DrawArrowHead, Script)
        .Method("DrawCircle", &T::DrawCircle, Script)
        .Method("IsOnEllipse", &T::IsOnEllipse, Script);
}

// Replaces every field at once, the XML document included. The next Init therefore finds no
// document and reads the record file again.
void RunTimeTextExceptionTool::ResetClassState() {
    State() = CheckerState();
}

bool RunTimeTextExceptionTool::gCollect() {
    return State().gCollect;
}
void RunTimeTextExceptionTool::SetGCollect(bool value) {
    State().gCollect = value;
}
bool RunTimeTextExceptionTool::gTranslation() {
    return State().gTranslation;
}
void RunTimeTextExceptionTool::SetGTranslation(bool value) {
    State().gTranslation = value;
}
bool RunTimeTextExceptionTool::gVertical() {
    return State().gVertical;
}
void RunTimeTextExceptionTool::SetGVertical(bool value) {
    State().gVertical = value;
}
bool RunTimeTextExceptionTool::gSuperUI() {
    return State().gSuperUI;
}
void RunTimeTextExceptionTool::SetGSuperUI(bool value) {
    State().gSuperUI = value;
}
const std::vector<Ref<ExTextClass>>& RunTimeTextExceptionTool::m_exData() {
    return State().m_exData;
}
const std::vector<Ref<ExTextClass>>& RunTimeTextExceptionTool::m_exTempData() {
    return State().m_exTempData;
}
const std::vector<std::string>& RunTimeTextExceptionTool::m_checkedScreens() {
    return State().m_checkedScreens;
}
const std::string& RunTimeTextExceptionTool::rootPath() {
    return State().rootPath;
}
const std::string& RunTimeTextExceptionTool::photoPath() {
    return State().photoPath;
}
const std::string& RunTimeTextExceptionTool::xmlPath() {
    return State().xmlPath;
}
// Null when no tagged camera was found or when it is gone. The rectangle functions accept that and
// then place only texts on overlay canvases.
Camera* RunTimeTextExceptionTool::uicamera() {
    return State().uicamera.TryGet();
}

// Returns 1 with a new picture and its path, 2 with an earlier picture read from disk, in which
// case outPath stays empty, or 0 with no picture.
int32_t RunTimeTextExceptionTool::CheckScreen(GameObject* obj, std::string_view uiName, bool force,
                                              Ref<Texture2D>& t2d, std::string& outPath) {
    t2d = nullptr;
    outPath.clear();
    Init();
    CheckerState& state = State();
    // Must be emptied before CheckObjText, which sets it only while it is empty; a path left from
    // another screen would otherwise be shown for this one.
    state.oldPath.clear();
    CheckObjText(obj, uiName, state.m_checkedScreens, state.m_exData, force);
    t2d = CaptureCurScreen(uiName, outPath, force);
    // Needs no test of the capture: CaptureCurScreen empties the batch first, so without a capture
    // there is nothing to write and the call returns false.
    ExportReference();
    if (t2d) {
        return 1;
    }
    t2d = LoadCurScreen(uiName, state.oldPath);
    return t2d ? 2 : 0;
}

std::tuple<int32_t, Ref<Texture2D>, std::string>
RunTimeTextExceptionTool::CheckScreenForScript(GameObject* obj, std::string_view uiName,
                                               bool force) {
    Ref<Texture2D> t2d;
    std::string outPath;
    int32_t result = CheckScreen(obj, uiName, force, t2d, outPath);
    return {result, t2d, outPath};
}

// Runs at the start of every check. Paths and document are set up once, while the picture folder
// and the camera are verified each time, since both can disappear between checks.
void RunTimeTextExceptionTool::Init() {
    CheckerState& state = State();
    if (state.rootPath.empty()) {
        AppConfig* config = AppConfig::Instance();
        state.rootPath = Slashed(Application::persistentDataPath() + "/OverFlowRecords_" +
                                 (config ? config->ProductCode() : std::string()));
        state.photoPath = state.rootPath + "/Photo";
    }
    if (!Directory::Exists(state.photoPath)) {
        Directory::Create(state.photoPath);
    }
    // Looked up again once the handle no longer resolves, for instance after the camera's object
    // was destroyed.
    if (state.uicamera.TryGet() == nullptr) {
        GameObject* tagged = GameObject::FindWithTag("MainUICamera");
        state.uicamera = tagged ? tagged->GetComponent<Camera>() : nullptr;
    }
    if (state.xmlPath.empty()) {
        state.xmlPath = Slashed(state.rootPath + "/A_OverFlowRecords(runTime).xml");
    }
    // A document in hand means the records were already loaded; reading on would add them all to
    // m_exData again.
    if (state.xml) {
        return;
    }
    if (File::Exists(state.xmlPath)) {
        std::unique_ptr<XmlDocument> xml = XmlDocument::Load(state.xmlPath);
        XmlNode* root = xml->DocumentElement();
        if (root == nullptr) {
            throw ParseError("the record file " + state.xmlPath + " has no root element");
        }
        // Records are gathered in a local list and the shared state is changed only after the
        // whole file was read. If a record throws, m_exData and xml are as before, and the next
        // check tries the file again.
        std::vector<Ref<ExTextClass>> records;
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            XmlNode& child = root->ChildAt(i);
            // Comments and other nodes that are not elements carry no record.
            if (child.Type() != XmlNodeType::Element) {
                continue;
            }
            // A missing attribute reads as an empty string, so only the type is strictly required.
            auto attribute = [&](std::string_view name) {
                const std::string* value = child.GetAttribute(name);
                return value ? *value : std::string();
            };
            std::string type = attribute("type");
            std::optional<int32_t> parsed = TryParseInt32(type);
            if (!parsed) {
                throw ParseError("the record file " + state.xmlPath + " has a record of type \"" +
                                 type + "\", which is not an integer");
            }
            auto record = MakeRef<ExTextClass>();
            record->path = attribute("path");
            record->exType = static_cast<int32_t>(*parsed);
            record->key = attribute("key");
            record->str = attribute("content");
            record->imgPath = attribute("imgpath");
            record->screen = attribute("screen");
            records.push_back(record);
        }
        // Appended and not assigned, so records already in memory survive.
        state.m_exData.insert(state.m_exData.end(), records.begin(), records.end());
        state.xmlRoot = root;
        state.xmlRootAttached = true;
        state.xml = std::move(xml);
        return;
    }
    auto xml = std::make_unique<XmlDocument>();
    xml->AppendChild(xml->CreateXmlDeclaration("1.0", "utf-8", "yes"));
    state.detachedRoot = xml->CreateElement("ExTextList");
    // The raw pointer stays valid when ExportReference moves detachedRoot into the document,
    // because moving a unique_ptr does not move the node. Records can thus be added before and
    // after the attachment in the same way.
    state.xmlRoot = state.detachedRoot.get();
    state.xmlRootAttached = false;
    state.xml = std::move(xml);
}

// Works in passes: gather the enabled texts, compute their clipped rectangles, drop those off the
// screen or hidden by masks, then classify what is left and add new errors to exData. A null
// object or an empty path does nothing.
void RunTimeTextExceptionTool::CheckObjText(GameObject* obj, std::string_view path,
                                            std::vector<std::string>& screenList,
                                            std::vector<Ref<ExTextClass>>& exData, bool force) {
    if (obj == nullptr || path.empty()) {
        return;
    }
    CheckerState& state = State();
    state.curObj = obj;
    state.uImages.clear();
    bool includeInactive = !state.gCollect;
    // Outside collect mode a screen is checked once per name. A second visit returns here, before
    // any rectangle is rebuilt, so uiRectList still describes the screen checked last.
    if (!state.gCollect) {
        if (std::find(screenList.begin(), screenList.end(), path) != screenList.end()) {
            return;
        }
        screenList.emplace_back(path);
    }
    std::vector<Component*> found;
    obj->GetComponentsInChildren(TypeOf<UIText>(), includeInactive, found);
    std::vector<Handle<UIText>> texts;
    for (Component* component : found) {
        auto* text = dynamic_cast<UIText*>(component);
        if (text != nullptr && text->enabled()) {
            texts.emplace_back(text);
        }
    }
    state.uiRectList.clear();
    state.uiMaskList.clear();
    for (const Handle<UIText>& text : texts) {
        PrepareUIRect(text.TryGet());
    }
    float screenWidth = static_cast<float>(Screen::width());
    float screenHeight = static_cast<float>(Screen::height());
    // Goes backwards so that erasing an entry does not shift those still to be visited. The bounds
    // are inclusive and apply to the rectangle's x and y: on a screen 1920 wide, x = 1920 stays
    // and x = -1 goes.
    for (size_t i = state.uiRectList.size(); i-- > 0;) {
        const Rect& rect = state.uiRectList[i].rect;
        if (rect.x < 0 || rect.x > screenWidth || rect.y < 0 || rect.y > screenHeight) {
            state.uiRectList.erase(state.uiRectList.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    // Has to follow the loop over PrepareUIRect, which fills both the text list and the mask list
    // that this compares.
    TidyMasks();
    // The images are needed by CheckSuperUI alone, so the search is spared when that test is off.
    // With an empty list CheckSuperUI reports nothing.
    if (state.gSuperUI) {
        found.clear();
        obj->GetComponentsInChildren(TypeOf<Image>(), false, found);
        for (Component* component : found) {
            auto* image = dynamic_cast<Image*>(component);
            if (image != nullptr && image->isActiveAndEnabled()) {
                state.uImages.emplace_back(image);
            }
        }
    }
    // The loop walks a copy, so it holds even if uiRectList changes while texts are being checked.
    std::vector<OverrideData> candidates = state.uiRectList;
    for (const OverrideData& candidate : candidates) {
        UIText* text = candidate.text.TryGet();
        if (text == nullptr) {
            continue;
        }
        // Outside collect mode, texts with a ContentSizeFitter or TextAdaption, or directly under
        // a layout group or layout element, are left out. Only the direct parent is looked at, not
        // higher ancestors.
        if (!state.gCollect) {
            GameObject* go = text->gameObject();
            Transform* parent = text->transform()->parent();
            GameObject* parentObject = parent ? parent->gameObject() : nullptr;
            if (go->GetComponent<ContentSizeFitter>() != nullptr ||
                go->GetComponent<TextAdaption>() != nullptr ||
                (parentObject != nullptr &&
                 (parentObject->GetComponent<HorizontalOrVerticalLayoutGroup>() != nullptr ||
                  parentObject->GetComponent<LayoutElement>() != nullptr))) {
                continue;
            }
            // Comes before the classification, which reads the text afresh, so the check sees
            // whatever this update leaves in place.
            if (!Trim(text->TextKey()).empty()) {
                text->UpdateTextKey(false);
            }
        }
        ExType exType = CheckExceptionText(text);
        // A forced check records no single text here; CaptureCurScreen then adds one record of
        // kind Unknown for the whole screen if nothing else is waiting for a picture.
        if (force || exType == ExType::None) {
            continue;
        }
        std::string textPath = GetParentPath(obj->transform(), text->transform());
        const std::string& shown = text->text();
        // A record is the same when path, shown string and kind all agree. A counter that is cut
        // off at "1000" and later at "1001" therefore makes two records, while the same fault seen
        // again makes none.
        auto same = std::find_if(exData.begin(), exData.end(), [&](const Ref<ExTextClass>& r) {
            return r->path == textPath && r->str == shown &&
                   r->exType == static_cast<int32_t>(exType);
        });
        if (same != exData.end()) {
            // The first known picture that still exists on disk wins, and later ones do not
            // replace it.
            if (state.oldPath.empty() && !(*same)->imgPath.empty() &&
                File::Exists((*same)->imgPath)) {
                state.oldPath = (*same)->imgPath;
            }
            continue;
        }
        CollectExText(text, exType, path, textPath, exData);
    }
}

// Decides whether a text takes part in the check and stores its visible rectangle. Texts that are
// inactive, belong to a toggle's mark, sit under a disabled canvas or lie wholly outside their
// mask are left out.
void RunTimeTextExceptionTool::PrepareUIRect(UIText* text) {
    if (text == nullptr || !text->isActiveAndEnabled() || text->rectTransform() == nullptr) {
        return;
    }
    // A toggle's check mark shows and hides with the toggle: its texts are not the screen's.
    if (auto* toggle = dynamic_cast<Toggle*>(
            text->gameObject()->GetComponentInParent(TypeOf<Toggle>(), true))) {
        if (Graphic* mark = toggle->graphic()) {
            // Starts at the text itself, so a text that is the mark and a text anywhere below the
            // mark are both caught.
            for (Transform* node = text->transform(); node != nullptr; node = node->parent()) {
                if (node == mark->transform()) {
                    return;
                }
            }
        }
    }
    // Only the nearest canvas above counts, and a text with none above it passes.
    if (GameObject* canvasObject = GetParentCanvas(text->gameObject())) {
        auto* canvas = canvasObject->GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->isActiveAndEnabled()) {
            return;
        }
    }
    Rect rect = GetUITextRect(text);
    // GetUIMaskRect also enters the mask in uiMaskList, which TidyMasks reads later. That happens
    // even when the text itself is then dropped for lying outside the mask.
    if (GameObject* mask = GetParentMask(text->gameObject())) {
        Rect maskRect = GetUIMaskRect(mask->transform());
        if (!rect.Overlaps(maskRect)) {
            return;
        }
        rect = Intersect(rect, maskRect);
    }
    State().uiRectList.push_back(OverrideData{Handle<UIText>(text), rect});
}

// Measures the text's preferred size, limits it to the box where the text may not overflow, and
// shifts it by the alignment. A box of 200 by 50 with its corner at (400, 275) and a centred text
// of 120 by 30 leaves 80 by 20 free, so the result is (440, 285, 120, 30).
Rect RunTimeTextExceptionTool::GetUITextRect(UIText* text) {
    Camera* camera = uicamera();
    RectTransform* rectTransform = text ? text->rectTransform() : nullptr;
    if (!Placeable(camera, rectTransform)) {
        return Rect();
    }
    Vector2 size;
    Rect corner = ScreenCorner(camera, rectTransform, size);
    std::string shown = text->text();
    std::vector<RegexMatch> matches;
    // Tags draw nothing but would add to the measured width, so they are removed first. The
    // matches themselves are not used here, only the fact that there is markup.
    if (text->supportRichText() && MatchSpecil(shown, matches)) {
        shown = RemoveAllRichText(shown);
    }
    float width = 0;
    float height = 0;
    if (!shown.empty()) {
        TextGenerator generator;
        TextGenerationSettings settings = text->GetGenerationSettings(size);
        float perUnit = text->pixelsPerUnit();
        // The generator measures in pixels; dividing by pixelsPerUnit brings the result to the
        // units of the box it is compared with.
        width = generator.GetPreferredWidth(shown, settings) / perUnit;
        height = generator.GetPreferredHeight(shown, settings) / perUnit;
    }
    if (text->horizontalOverflow() != HorizontalWrapMode::Overflow) {
        width = std::min(width, size.x);
    }
    if (text->verticalOverflow() != VerticalWrapMode::Overflow) {
        height = std::min(height, size.y);
    }
    // The free space is negative for a text that overflows. Centred text 260 wide in a box of 200
    // gives -60, so it starts 30 left of the box and sticks out equally on both sides.
    float freeX = size.x - width;
    float freeY = size.y - height;
    float dx = 0;
    float dy = 0;
    // The y axis points up: the upper anchors add the whole free height and the lower ones add
    // none.
    switch (text->alignment()) {
    case TextAnchor::UpperLeft:
        dy = freeY;
        break;
    case TextAnchor::UpperCenter:
        dx = freeX / 2;
        dy = freeY;
        break;
    case TextAnchor::UpperRight:
        dx = freeX;
        dy = freeY;
        break;
    case TextAnchor::MiddleLeft:
        dy = freeY / 2;
        break;
    case TextAnchor::MiddleCenter:
        dx = freeX / 2;
        dy = freeY / 2;
        break;
    case TextAnchor::MiddleRight:
        dx = freeX;
        dy = freeY / 2;
        break;
    case TextAnchor::LowerLeft:
        break;
    case TextAnchor::LowerCenter:
        dx = freeX / 2;
        break;
    case TextAnchor::LowerRight:
        dx = freeX;
        break;
    }
    return Rect(corner.x + dx, corner.y + dy, width, height);
}

// Returns the mask's rectangle as it is now, but enters each mask in the list only once, with the
// rectangle of the first call, since many texts share one mask.
Rect RunTimeTextExceptionTool::GetUIMaskRect(Transform* tran) {
    Camera* camera = uicamera();
    auto* rectTransform = dynamic_cast<RectTransform*>(tran);
    if (!Placeable(camera, rectTransform)) {
        return Rect();
    }
    Vector2 size;
    Rect rect = ScreenCorner(camera, rectTransform, size);
    auto& masks = State().uiMaskList;
    bool known = std::any_of(masks.begin(), masks.end(),
                             [&](const auto& entry) { return entry.first.TryGet() == tran; });
    if (!known) {
        masks.emplace_back(Handle<Transform>(tran), rect);
    }
    return rect;
}

// For (0, 0, 100, 50) and (60, 20, 100, 100) the result is (60, 20, 40, 30). Rectangles that are
// apart or merely touch give the zero rectangle, never a negative size.
Rect RunTimeTextExceptionTool::Intersect(Rect a, Rect b) {
    float xMin = std::max(a.xMin(), b.xMin());
    float yMin = std::max(a.yMin(), b.yMin());
    float xMax = std::min(a.xMax(), b.xMax());
    float yMax = std::min(a.yMax(), b.yMax());
    if (xMin >= xMax || yMin >= yMax) {
        return Rect();
    }
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

namespace {

// First reduces the list of masks, then removes texts that lie where a mask is but belong to
// another branch of the hierarchy. It changes both uiMaskList and uiRectList.
void TidyMasks() {
    using T = RunTimeTextExceptionTool;
    CheckerState& state = State();
    Camera* camera = T::uicamera();
    struct Entry {
        Transform* mask;
        Rect rect;
        size_t depth;
    };
    std::vector<Entry> masks;
    for (const auto& [handle, rect] : state.uiMaskList) {
        if (Transform* mask = handle.TryGet()) {
            masks.push_back(Entry{mask, rect, AncestorCount(mask)});
        }
    }
    // Ordered from the shallowest mask to the deepest. The sort is stable, so masks of equal depth
    // keep the order in which they were met.
    std::stable_sort(masks.begin(), masks.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // A mask wholly inside another is dropped: the outer one decides what shows.
    for (size_t i = masks.size(); i-- > 1;) {
        for (size_t j = i; j-- > 0;) {
            auto* inner = dynamic_cast<RectTransform*>(masks[j].mask);
            if (masks[i].mask == masks[j].mask || !Placeable(camera, inner)) {
                continue;
            }
            bool within = true;
            for (const Vector3& corner : inner->WorldCorners()) {
                Vector2 point = ScreenPoint(camera, corner);
                within = within && masks[i].rect.Contains(point);
            }
            if (within) {
                // Erasing below i moves the mask at i down to i - 1, which is where the outer loop
                // goes next. The same mask is thus compared again with those that remain, and
                // leaving the inner loop here skips none.
                masks.erase(masks.begin() + static_cast<ptrdiff_t>(j));
                break;
            }
        }
    }
    state.uiMaskList.clear();
    for (const Entry& entry : masks) {
        state.uiMaskList.emplace_back(Handle<Transform>(entry.mask), entry.rect);
    }
    for (size_t m = masks.size(); m-- > 0;) {
        std::string maskNames = AncestorNames(masks[m].mask);
        for (size_t c = state.uiRectList.size(); c-- > 0;) {
            UIText* text = state.uiRectList[c].text.TryGet();
            if (text == nullptr || !masks[m].rect.Overlaps(state.uiRectList[c].rect)) {
                continue;
            }
            // Names run from the parent up, so a mask at Root/Panel/M has "Panel/Root". A text at
            // Root/Panel/M/T has "M/Panel/Root", which contains it, and stays; one at Root/Other/T
            // has "Other/Root" and goes. The test is thus for the mask's parent, so siblings of
            // the mask stay too. A mask without ancestors has an empty name chain, which is found
            // everywhere, and removes nothing.
            if (AncestorNames(text->transform()).find(maskNames) == std::string::npos) {
                state.uiRectList.erase(state.uiRectList.begin() + static_cast<ptrdiff_t>(c));
            }
        }
    }
}

} // namespace

// The comparison ignores case and wants the whole name: "Font2" passes and "font3" does not. For
// these fonts CheckExceptionText accepts more than one line without looking further.
bool RunTimeTextExceptionTool::FontAllowsLines(std::string_view fontName) {
    std::string name = ToLower(fontName);
    if (name.find("biaoti") != std::string::npos) {
        return false;
    }
    return name == "font" || name == "font2";
}

// Returns the first problem found, so the order of the tests ranks them: translation, nothing
// visible, missing glyph, cut off, vertical, outside the background. Moving a test changes the
// kind that is recorded, and thereby which records count as duplicates.
ExType RunTimeTextExceptionTool::CheckExceptionText(UIText* text) {
    CheckerState& state = State();
    RectTransform* rectTransform = text ? text->rectTransform() : nullptr;
    if (rectTransform == nullptr) {
        return ExType::None;
    }
    // 1-3: texts that cannot be judged, and the shared rule panels.
    Rect own = rectTransform->rect();
    Vector2 size(own.width, own.height);
    Canvas* canvas = text->canvas();
    // A box under 2 units in either direction is taken as having no usable size.
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || size.x < 2 || size.y < 2) {
        return ExType::None;
    }
    Font* font = text->font();
    if (font == nullptr || text->fontSize() <= 0) {
        return ExType::None;
    }
    std::string shown = text->text();
    auto [top, scrolled] = GetParent(text->transform());
    if (top != nullptr && (top->gameObject()->name == "CommonRuleUI" ||
                           top->gameObject()->name == "CommonConfirmScreen")) {
        return ExType::None;
    }
    // Outside collect mode a text with neither a key nor anything but blanks is simply empty and
    // no error.
    if (!state.gCollect && Trim(text->TextKey()).empty() && Trim(shown).empty()) {
        return ExType::None;
    }
    // A rich text may show nothing through text() and still hold its content in text2(), which is
    // then the string all later tests use.
    if (shown.empty()) {
        if (auto* rich = dynamic_cast<UIRichTextBase*>(text)) {
            shown = rich->text2();
        }
    }
    if (shown.empty()) {
        return ExType::None;
    }
    // 5: the locale's script.
    SetRunTimeTranslateFlag();
    if (state.gTranslation && GetIsTranslateForLocal(text, shown)) {
        return ExType::Translation;
    }
    TextGenerator* layout = Layout(text);
    if (layout == nullptr || layout->characterCount() == 0) {
        return ExType::None;
    }
    int visible = layout->characterCountVisible();
    // A vertical text is one in a box taller than it is wide, and only while gVertical is on. It
    // escapes the shortcut for several lines below, since its breaks are what is looked for.
    bool vertical = state.gVertical && size.y > size.x;
    if (!vertical && layout->lineCount() > 1 && FontAllowsLines(font->name)) {
        return ExType::None;
    }
    // The layout has characters, as tested above, yet none of them is drawn.
    if (visible <= 0) {
        return ExType::NoShow;
    }
    std::vector<RegexMatch> matches;
    // Both calls append to the same list, and each is made in its own statement so that line
    // breaks are collected even when markup was found.
    bool rich = text->supportRichText() && MatchSpecil(shown, matches);
    bool breaks = MatchCommon(shown, matches);
    // 10: glyphs that are missing, and texts that run over several rows.
    const std::vector<UICharInfo>& characters = layout->characters();
    bool spansRows = false;
    bool haveRow = false;
    int firstRow = 0;
    for (int i = 0; i < layout->characterCount() && i < visible; ++i) {
        const UICharInfo& info = characters[static_cast<size_t>(i)];
        // min() is the smallest positive normal float, so this catches widths of zero and, through
        // the negation, also NaN. Such a character is accepted within markup or at a line break,
        // which draw nothing; anywhere else its glyph is missing.
        if (!(info.charWidth > std::numeric_limits<float>::min())) {
            if (!((rich || breaks) && GetIsSpecial(i, matches))) {
                return ExType::WordEx;
            }
            continue;
        }
        if ((state.gSuperUI || vertical) && !spansRows) {
            // A cursor more than 10 away from the first drawn character's row counts as another
            // row: with a first row at 100, 92 is still the same and 88 is not. Smaller
            // differences are tolerated.
            int row = Truncated(info.cursorPos.y);
            if (!haveRow) {
                haveRow = true;
                firstRow = row;
            } else if (std::abs(row - firstRow) > 10) {
                spansRows = true;
            }
        }
    }
    // 11-12: all of the text must show, less the longest markup that draws no characters.
    int64_t length = Utf16Length(shown);
    if ((rich || breaks) && text->supportRichText()) {
        const RegexMatch* longest = nullptr;
        for (const RegexMatch& match : matches) {
            if (longest == nullptr || match.Length() > longest->Length()) {
                longest = &match;
            }
        }
        // The longest match goes out together with the text it encloses, and the rest is laid out
        // again. "ab<color=red>cd</color>ef" has 25 units, of which few are drawn; without its
        // match it is "abef", and 4 visible characters are enough. Comparing the full string
        // instead would report nearly every coloured text as cut off.
        if (longest != nullptr && !longest->Value().empty()) {
            std::string rest = Replace(shown, longest->Value(), "");
            // A generator of its own leaves the text's cached layout untouched.
            TextGenerator generator;
            generator.Populate(rest, text->GetGenerationSettings(size));
            visible = generator.characterCountVisible();
            length = Utf16Length(rest);
        }
    }
    if (visible < length) {
        return ExType::NoEnough;
    }
    if (vertical && (layout->lineCount() > 1 || spansRows)) {
        return ExType::VerticalText;
    }
    (void)scrolled;
    return CheckSuperUI(text, shown);
}

// Compares the drawn text with every image of the screen in the coordinates of the top panel. A
// text that crosses an image's border by a notable share is reported, but an image that encloses
// it and fits it well clears it at once, even after an earlier image was crossed.
ExType RunTimeTextExceptionTool::CheckSuperUI(UIText* text, std::string_view realText) {
    CheckerState& state = State();
    if (!state.gSuperUI || state.uImages.empty() || text == nullptr) {
        return ExType::None;
    }
    Transform* transform = text->transform();
    float angle = transform->eulerAngles().z;
    Vector2 pos = Planar(transform->position());
    auto [top, scrollText] = GetParent(transform);
    Vector2 scale(1, 1);
    if (top != nullptr) {
        // Position and scale go into the space of the top panel, so that texts and images with
        // different parents can be compared. Without a panel the world position and a scale of 1
        // are used.
        pos = Planar(top->InverseTransformPoint(transform->position()));
        scale = Planar(top->InverseTransformVector(transform->lossyScale()));
    }
    Vector2 leftDown;
    Vector2 rightUp;
    if (!GetTextData(text, realText, leftDown, rightUp)) {
        return ExType::None;
    }
    leftDown = Vector2(leftDown.x * scale.x, leftDown.y * scale.y);
    rightUp = Vector2(rightUp.x * scale.x, rightUp.y * scale.y);
    // W and H are the text's own size, taken before GetRectPos turns the corners. textW and textH
    // below are measured after the turn and differ from them for rotated text.
    float W = std::abs(rightUp.x - leftDown.x);
    float H = std::abs(rightUp.y - leftDown.y);
    Vector2 leftUp;
    Vector2 rightDown;
    GetRectPos(leftDown, rightUp, angle, pos, leftUp, rightDown);
    float textW = std::abs(leftDown.x - rightDown.x);
    float textH = std::abs(leftDown.y - leftUp.y);
    float best = -1;
    ExType result = ExType::None;
    Transform* reference = top;
    for (const Handle<Image>& handle : state.uImages) {
        Image* g = handle.TryGet();
        // Images without a sprite, hidden ones and those with "reddot" in their name are no
        // background for a text and are passed over.
        if (g == nullptr || !g->enabled() || !g->gameObject()->activeInHierarchy() ||
            !g->isActiveAndEnabled() || g->sprite() == nullptr ||
            ToLower(g->gameObject()->name).find("reddot") != std::string::npos) {
            continue;
        }
        Rect own = g->rectTransform()->rect();
        Vector3 lossy = g->transform()->lossyScale();
        Vector2 imgScale = reference ? Planar(reference->InverseTransformVector(lossy))
                                     : Vector2(lossy.x, lossy.y);
        Vector2 imgSize(own.width * imgScale.x, own.height * imgScale.y);
        auto [top2, scrollImg] = GetParent(g->transform());
        reference = top2;
        // A text inside a scroll view is compared only with images inside one, and a text outside
        // only with images outside.
        if (scrollImg != scrollText) {
            continue;
        }
        Vector2 p;
        if (top2 != nullptr) {
            p = Planar(top2->InverseTransformPoint(g->transform()->position()));
        } else {
            p = Planar(g->transform()->position());
            Logger::LogWarning("the image " + g->gameObject()->name + " is under no panel");
        }
        Vector2 pivot = g->rectTransform()->pivot();
        // Corners relative to the pivot: an image of 100 by 40 with pivot (0.5, 0.5) runs from
        // (-50, -20) to (50, 20). GetRectPos then moves and turns them.
        Vector2 ld(-imgSize.x * pivot.x, -imgSize.y * pivot.y);
        Vector2 ru(ld.x + imgSize.x, ld.y + imgSize.y);
        Vector2 lu;
        Vector2 rd;
        GetRectPos(ld, ru, g->transform()->eulerAngles().z, p, lu, rd);
        bool inside = false;
        bool crosses = RectCompare(inside, leftDown, leftUp, rightUp, rightDown, ld, lu, ru, rd);
        if (crosses) {
            // The smallest of both widths and the two distances between opposite edges is the
            // shared width. A text from 0 to 100 and an image from 80 to 200 give 100, 120, 200
            // and 20, so 20.
            float overlapW = std::min({textW, std::abs(ld.x - rd.x), std::abs(leftDown.x - rd.x),
                                       std::abs(ld.x - rightDown.x)});
            float overlapH = std::min({textH, std::abs(ld.y - lu.y), std::abs(leftDown.y - lu.y),
                                       std::abs(ld.y - leftUp.y)});
            // Overlaps under 2 units both ways are mere contact, and overlaps within 2 units of
            // the whole text mean that it practically lies on the image. Neither is an error.
            if ((overlapW < 2 && overlapH < 2) ||
                (std::abs(overlapW - W) < 2 && std::abs(overlapH - H) < 2)) {
                continue;
            }
            // The product of the shared part's shares in the image and in the text. For an image
            // of 200 by 50, a text of 100 by 40 and 80 by 40 in common it is 0.8 * 0.4 * 0.8 * 1 =
            // 0.256, which reaches 0.22 and is reported.
            float score =
                (overlapH / imgSize.y) * (overlapW / imgSize.x) * (overlapW / W) * (overlapH / H);
            if (score > best && score >= 0.22f) {
                best = score;
                result = ExType::SuperUIBox;
            }
        } else if (inside && (W / imgSize.x) * (H / imgSize.y) > 0.22f) {
            return ExType::None;
        }
    }
    return result;
}

// Compares one text with the rectangles left by the latest CheckObjText, so that has to run first.
// The text's own entry, texts that are gone, rectangles without area and those exactly equal to
// this one do not count as an overlap.
ExType RunTimeTextExceptionTool::CheckTextRectOverride(UIText* text) {
    if (text == nullptr) {
        return ExType::None;
    }
    Rect rect = GetUITextRect(text);
    if (GameObject* mask = GetParentMask(text->gameObject())) {
        Rect maskRect = GetUIMaskRect(mask->transform());
        if (!rect.Overlaps(maskRect)) {
            return ExType::None;
        }
        rect = Intersect(rect, maskRect);
    }
    for (const OverrideData& other : State().uiRectList) {
        if (other.text.TryGet() != text && other.text.TryGet() != nullptr && other.rect != rect &&
            other.rect.Overlaps(rect) && other.rect.width != 0 && other.rect.height != 0) {
            return ExType::TextRectOverride;
        }
    }
    return ExType::None;
}

// Builds the record but leaves imgPath empty, which marks it as waiting for CaptureCurScreen. The
// text may be null, as for a forced capture; key and string then stay empty.
void RunTimeTextExceptionTool::CollectExText(UIText* text, ExType exType,
                                             std::string_view screenPath, std::string_view textPath,
                                             std::vector<Ref<ExTextClass>>& exData, bool) {
    if (exType == ExType::None) {
        return;
    }
    auto record = MakeRef<ExTextClass>();
    record->path = std::string(textPath);
    record->screen = std::string(screenPath);
    record->exType = static_cast<int32_t>(exType);
    if (text != nullptr) {
        record->key = text->TextKey();
        record->str = text->text();
        record->uiText = text;
        // Only collect mode measures the text, so only its records get a frame in the screenshot.
        if (State().gCollect) {
            record->rect = GetUITextRect(text);
        }
    }
    exData.push_back(record);
}

std::string RunTimeTextExceptionTool::ScreenshotFile(std::string_view screen,
                                                     std::string_view time) {
    // A screen name may be a path, and its slashes would be taken for folders: "Main/Shop" becomes
    // "Main-Shop", followed directly by the time.
    std::string name = Replace(Replace(std::string(screen), "\"", "-"), "/", "-");
    return photoPath() + "/" + name + std::string(time) + ".png";
}

// Takes a picture only if a record of this screen still lacks one, or if forced. It then stamps
// the waiting records, draws their frames, saves the file and leaves the stamped records as the
// batch for ExportReference.
Ref<Texture2D> RunTimeTextExceptionTool::CaptureCurScreen(std::string_view screen,
                                                          std::string& outPath, bool force) {
    CheckerState& state = State();
    // Emptied before any return, so that ExportReference does not write the previous batch a
    // second time.
    state.m_exTempData.clear();
    outPath.clear();
    bool waiting = std::any_of(state.m_exData.begin(), state.m_exData.end(),
                               [&](const Ref<ExTextClass>& record) {
                                   return record->imgPath.empty() && record->screen == screen;
                               });
    if (!waiting && !force) {
        return nullptr;
    }
    std::string now = NowText();
    std::string file = ScreenshotFile(screen, now);
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::allCameras()) {
        // Cameras with "RT" in their object's name, in capitals, do not contribute to the picture.
        if (camera != nullptr && camera->gameObject()->name.find("RT") == std::string::npos) {
            cameras.push_back(camera);
        }
    }
    Ref<Texture2D> capture = CommonUtil::CaptureByCamera2(Rect(0, 0, width, height), cameras, false,
                                                          24, TextureFormat::RGB24);
    // The records keep their empty imgPath after a failed capture, so the next check of the screen
    // tries again.
    if (!capture) {
        return nullptr;
    }
    for (const Ref<ExTextClass>& record : state.m_exData) {
        if (!record->imgPath.empty()) {
            continue;
        }
        record->imgPath = file;
        record->time = now;
        if (!IsZero(record->rect)) {
            // Drawn before the file is saved below, so the frames are part of the stored picture
            // as well as of the returned one.
            DrawRect(capture.Get(), record->rect, Color::red);
        }
        state.m_exTempData.push_back(record);
    }
    // Gives a forced picture a record to belong to. Its path is the screen name itself, which is
    // what LoadCurScreen searches for, and the batch and m_exData share the one object.
    if (force && state.m_exTempData.empty()) {
        CollectExText(nullptr, ExType::Unknown, screen, screen, state.m_exTempData);
        state.m_exTempData.back()->imgPath = file;
        state.m_exTempData.back()->time = now;
        state.m_exData.push_back(state.m_exTempData.back());
    }
    CommonUtil::LocalSaveTexture2D(capture.Get(), file, false);
    outPath = file;
    return capture;
}

// Appends the batch to the document and rewrites the whole file. The batch stays in m_exTempData
// until the next capture clears it, so call this once per capture.
bool RunTimeTextExceptionTool::ExportReference() {
    CheckerState& state = State();
    if (state.m_exTempData.empty() || !state.xml || state.xmlRoot == nullptr) {
        return false;
    }
    for (const Ref<ExTextClass>& record : state.m_exTempData) {
        AddRecordElement(*state.xml, *state.xmlRoot, *record);
    }
    // The first save attaches the root with the records already in it. The flag keeps later calls
    // from moving the by then empty detachedRoot.
    if (!state.xmlRootAttached) {
        state.xml->AppendChild(std::move(state.detachedRoot));
        state.xmlRootAttached = true;
    }
    try {
        state.xml->Save(state.xmlPath);
    } catch (const std::exception& error) {
        // A failed save does not stop the check. The elements remain in the document and reach the
        // disk with the next save that succeeds.
        Logger::LogWarning(std::string(error.what()));
        return false;
    }
    return true;
}

// The path given comes first. Without one, the first record whose path equals the screen name and
// whose picture still exists is used; null means that there is none.
Ref<Texture2D> RunTimeTextExceptionTool::LoadCurScreen(std::string_view screen,
                                                       std::string_view oldPath) {
    if (!oldPath.empty()) {
        return CommonUtil::ReadLocalImgToTexture2D(oldPath);
    }
    for (const Ref<ExTextClass>& record : State().m_exData) {
        if (record->path == screen && !record->imgPath.empty() && File::Exists(record->imgPath)) {
            return CommonUtil::ReadLocalImgToTexture2D(record->imgPath);
        }
    }
    return nullptr;
}

// Returns true when the text looks untranslated. For "jp" that means no character in isJapan's
// range, so "Lv.5" counts too; for "kr" and "en" it means at least one Chinese character.
bool RunTimeTextExceptionTool::GetIsTranslateForLocal(UIText* uitext, std::string_view text) {
    std::string locale = LowerLocale();
    if (locale == "jp") {
        return !AnyCharacter(text, [](char32_t c) { return isJapan(c); });
    }
    if (locale == "kr") {
        std::string name = uitext ? ToLower(uitext->gameObject()->name) : std::string();
        // For "kr", objects named after a name, an info or a description may hold Chinese
        // characters without being reported.
        bool exempt = name.find("name") != std::string::npos ||
                      name.find("info") != std::string::npos ||
                      name.find("desc") != std::string::npos;
        return !exempt && CheckChineseString(text);
    }
    if (locale == "en") {
        return CheckChineseString(text);
    }
    return false;
}

// For these five locales the locale decides and overrides what SetGTranslation set; for others the
// flag keeps its value. As "jp" turns the flag off, CheckExceptionText does not reach the "jp"
// case of GetIsTranslateForLocal.
void RunTimeTextExceptionTool::SetRunTimeTranslateFlag() {
    std::string locale = LowerLocale();
    if (locale == "cn" || locale == "tw" || locale == "jp") {
        State().gTranslation = false;
    } else if (locale == "kr" || locale == "en") {
        State().gTranslation = true;
    }
}

// Takes the plain number because records and scripts hold it as such. None and numbers outside the
// enumeration give an empty string.
std::string RunTimeTextExceptionTool::GetExString(int32_t exType) {
    switch (static_cast<ExType>(exType)) {
    case ExType::Translation:
        return "未翻译";
    case ExType::NoShow:
        return "文本框过小、字体过大、文本不显示";
    case ExType::WordEx:
        return "神奇字不存在、个别不显示";
    case ExType::NoEnough:
        return "显示不全、框长度高度不够";
    case ExType::VerticalText:
        return "竖排文本";
    case ExType::SuperUIBox:
        return "爆框(超ui范围)";
    case ExType::TextRectOverride:
        return "文本重叠";
    case ExType::Unknown:
        return "未知情况，请单独检查";
    default:
        return {};
    }
}

// Climbs to the ancestor directly below "UIRoot", or to the topmost one if there is no such
// object. For UIRoot/Shop/List/Item/Text it returns Shop, and the flag tells whether Item or List
// has a ScrollRect. The returned object's own ScrollRect is not counted.
std::tuple<Transform*, bool> RunTimeTextExceptionTool::GetParent(Transform* tran) {
    if (tran == nullptr || tran->parent() == nullptr) {
        return {nullptr, false};
    }
    bool scroll = false;
    for (Transform* node = tran->parent(); node != nullptr; node = node->parent()) {
        Transform* above = node->parent();
        if (above == nullptr || above->gameObject()->name == "UIRoot") {
            return {node, scroll};
        }
        scroll = scroll || node->gameObject()->GetComponent<ScrollRect>() != nullptr;
    }
    return {nullptr, scroll};
}

// Joins the names from parent down to tran, both included, as in "Shop/List/Text". If parent is
// not above tran, the path starts at the topmost ancestor.
std::string RunTimeTextExceptionTool::GetParentPath(Transform* parent, Transform* tran) {
    std::vector<std::string> names;
    for (Transform* node = tran; node != nullptr; node = node->parent()) {
        names.push_back(node->gameObject()->name);
        if (node == parent) {
            break;
        }
    }
    std::string path;
    for (size_t i = names.size(); i-- > 0;) {
        path += names[i] + (i == 0 ? "" : "/");
    }
    return path;
}

GameObject* RunTimeTextExceptionTool::GetParentCanvas(GameObject* go) {
    for (Transform* node = go ? go->transform()->parent() : nullptr; node != nullptr;
         node = node->parent()) {
        if (node->gameObject()->GetComponent<Canvas>() != nullptr) {
            return node->gameObject();
        }
    }
    return nullptr;
}

// The nearest ancestor with an enabled Mask or RectMask2D. Disabled ones are passed over, and a
// mask on the object itself is not considered.
GameObject* RunTimeTextExceptionTool::GetParentMask(GameObject* go) {
    for (Transform* node = go ? go->transform()->parent() : nullptr; node != nullptr;
         node = node->parent()) {
        auto* mask = node->gameObject()->GetComponent<Mask>();
        auto* clip = node->gameObject()->GetComponent<RectMask2D>();
        if ((mask != nullptr && mask->enabled()) || (clip != nullptr && clip->enabled())) {
            return node->gameObject();
        }
    }
    return nullptr;
}

bool RunTimeTextExceptionTool::MatchSpecil(std::string_view str,
                                           std::vector<RegexMatch>& searchList) {
    bool any = false;
    for (const Regex& pattern : RichPatterns()) {
        // The call stands before the "||" so that it is made for each pattern. The other way
        // round, the first hit would keep later patterns from adding their matches.
        any = GetMatchPos(str, pattern, searchList) || any;
    }
    return any;
}

bool RunTimeTextExceptionTool::MatchCommon(std::string_view str,
                                           std::vector<RegexMatch>& searchList) {
    static const Regex returnsThenNewline("\\r*\\n");
    static const Regex newlinesThenReturn("\\n*\\r");
    // Two statements keep both searches running, as an "||" between the calls would skip the
    // second. For "a\r\nb" the first finds the pair and the second the "\r" alone.
    bool first = GetMatchPos(str, returnsThenNewline, searchList);
    bool second = GetMatchPos(str, newlinesThenReturn, searchList);
    return first || second;
}

// Appends to searchList without clearing it, so the callers can collect the matches of several
// patterns in one list.
bool RunTimeTextExceptionTool::GetMatchPos(std::string_view str, const Regex& regex,
                                           std::vector<RegexMatch>& searchList) {
    std::vector<RegexMatch> matches = regex.Matches(str);
    searchList.insert(searchList.end(), matches.begin(), matches.end());
    return !matches.empty();
}

// The range is inclusive and reaches past the match: one at index 3 with length 4 covers 3 to 8.
bool RunTimeTextExceptionTool::GetIsSpecial(int64_t index,
                                            const std::vector<RegexMatch>& searchList) {
    return std::any_of(searchList.begin(), searchList.end(), [&](const RegexMatch& match) {
        return match.Index() <= index && index <= match.Index() + match.Length() + 1;
    });
}

// Removes whatever stands between angle brackets and keeps the text around it: "<b>Hi</b>" gives
// "Hi", and "a<b and c>d" gives "ad".
std::string RunTimeTextExceptionTool::RemoveAllRichText(std::string_view str) {
    if (str.empty()) {
        return std::string(str);
    }
    return TagPattern().Replace(str, "");
}

bool RunTimeTextExceptionTool::CheckChineseString(std::string_view str) {
    return AnyCharacter(str, [](char32_t c) { return isChinese(c); });
}

// Only "jp" is really tested, and there the result is true when no character falls in isJapan's
// range. Every other locale gives true for any text.
bool RunTimeTextExceptionTool::checkString(std::string_view str) {
    if (LowerLocale() == "jp") {
        return !AnyCharacter(str, [](char32_t c) { return isJapan(c); });
    }
    return true;
}

// The basic block of the CJK unified ideographs, both ends included. Kanji share it, so Japanese
// text can contain characters that pass here.
bool RunTimeTextExceptionTool::isChinese(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FA5;
}

// Includes the kana, such as U+3042, but of the ideographs only U+4E00, which isChinese accepts as
// well. A text written in other kanji alone has no character in this range.
bool RunTimeTextExceptionTool::isJapan(char32_t c) {
    return c >= 0x0800 && c <= 0x4E00;
}

bool RunTimeTextExceptionTool::isSouthKorea(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7FF;
}

// Finds the bounds of the drawn glyphs in the text's own units, taking four vertices for each
// UTF-16 unit. Returns false and leaves both corners alone when there is not a single quad.
bool RunTimeTextExceptionTool::GetTextData(UIText* text, std::string_view realValue,
                                           Vector2& leftDown, Vector2& rightUp) {
    TextGenerator* layout = Layout(text);
    if (layout == nullptr || layout->vertexCount() < 4) {
        return false;
    }
    const std::vector<UIVertex>& verts = layout->verts();
    float minX = verts[0].position.x;
    float maxX = minX;
    float minY = verts[0].position.y;
    float maxY = minY;
    std::u16string units = ToUtf16(realValue);
    for (size_t i = 0; 4 * i < verts.size() && i < units.size(); ++i) {
        // Spaces would widen the bounds without showing anything. The second half keeps the index
        // 4 * i + 2 below within the list when the last quad is incomplete.
        if (units[i] == u' ' || 4 * i + 2 >= verts.size()) {
            continue;
        }
        const Vector3& a = verts[4 * i + 1].position;
        const Vector3& b = verts[4 * i + 2].position;
        // A quad whose two corners are level has no height and draws nothing, as for markup, so it
        // must not stretch the bounds.
        if (a.y != b.y) {
            minX = std::min({minX, a.x, b.x});
            maxX = std::max({maxX, a.x, b.x});
            minY = std::min({minY, a.y, b.y});
            maxY = std::max({maxY, a.y, b.y});
        }
    }
    float perUnit = text->pixelsPerUnit();
    leftDown = Vector2(minX / perUnit, minY / perUnit);
    rightUp = Vector2(maxX / perUnit, maxY / perUnit);
    return true;
}

// Takes two corners relative to pos and returns all four in the space of pos, overwriting the
// first two. For corners (-50, -20) and (50, 20) at (100, 100), leftDown is first (50, 80) and
// after a turn of 90 degrees (120, 50).
void RunTimeTextExceptionTool::GetRectPos(Vector2& leftDown, Vector2& rightUp, float angleZ,
                                          Vector2 pos, Vector2& leftUp, Vector2& rightDown) {
    leftDown = Vector2(leftDown.x + pos.x, leftDown.y + pos.y);
    rightUp = Vector2(rightUp.x + pos.x, rightUp.y + pos.y);
    // Derived while the rectangle is still upright; once the first two corners are turned, their
    // coordinates no longer combine to the other two.
    leftUp = Vector2(leftDown.x, rightUp.y);
    rightDown = Vector2(rightUp.x, leftDown.y);
    // Turns of up to 1 degree are treated as none. The factor below converts degrees to radians.
    if (std::abs(angleZ) > 1) {
        float a = angleZ * 0.017453292f;
        leftDown = GetRotateVector2(leftDown, pos, a);
        rightUp = GetRotateVector2(rightUp, pos, a);
        leftUp = GetRotateVector2(leftUp, pos, a);
        rightDown = GetRotateVector2(rightDown, pos, a);
    }
}

// Turns v around origin by a radians, counterclockwise with y up: (1, 0) around (0, 0) by a
// quarter turn gives (0, 1).
Vector2 RunTimeTextExceptionTool::GetRotateVector2(Vector2 v, Vector2 origin, float a) {
    float x = v.x - origin.x;
    float y = v.y - origin.y;
    return Vector2(origin.x + x * std::cos(a) - y * std::sin(a),
                   origin.y + x * std::sin(a) + y * std::cos(a));
}

// Has three outcomes. Rectangles that are apart give false with inside false; a first rectangle
// wholly within the second gives false with inside true; true means they meet and at least one
// corner sticks out. Callers need both values to tell the cases apart.
bool RunTimeTextExceptionTool::RectCompare(bool& inside, Vector2 p0, Vector2 p1, Vector2 p2,
                                           Vector2 p3, Vector2 ld, Vector2 lu, Vector2 ru,
                                           Vector2 rd) {
    inside = false;
    if (!IsNeighbor(p0, p1, p2, p3, ld, lu, ru, rd)) {
        return false;
    }
    for (Vector2 p : {p0, p1, p2, p3}) {
        if (!PointInRect(ld, lu, ru, rd, p)) {
            return true;
        }
    }
    inside = true;
    return false;
}

// The corners of each rectangle must be passed in order around it, since neighbouring arguments
// are taken as edges. A single edge of the first without any overlap along its direction is enough
// to call the two apart.
bool RunTimeTextExceptionTool::IsNeighbor(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3,
                                          Vector2 ld, Vector2 lu, Vector2 ru, Vector2 rd) {
    return CheckProInLine(p0, p1, ld, lu, ru, rd) && CheckProInLine(p1, p2, ld, lu, ru, rd) &&
           CheckProInLine(p2, p3, ld, lu, ru, rd) && CheckProInLine(p3, p0, ld, lu, ru, rd);
}

bool RunTimeTextExceptionTool::CheckProInLine(Vector2 a, Vector2 b, Vector2 q0, Vector2 q1,
                                              Vector2 q2, Vector2 q3) {
    return ProInLine(a, b, q0, q1) || ProInLine(a, b, q1, q2) || ProInLine(a, b, q2, q3) ||
           ProInLine(a, b, q3, q0);
}

bool RunTimeTextExceptionTool::ProInLine(Vector2 a, Vector2 b, Vector2 q, Vector2 r) {
    Vector2 direction = Minus(b, a);
    float lengthSquared = direction.x * direction.x + direction.y * direction.y;
    // An edge without length has no direction to project on and would divide by zero. It counts as
    // no overlap, so IsNeighbor is false for a text without width or height.
    if (lengthSquared == 0) {
        return false;
    }
    auto project = [&](Vector2 point) {
        Vector2 offset = Minus(point, a);
        float t = (offset.x * direction.x + offset.y * direction.y) / lengthSquared;
        return Vector2(a.x + direction.x * t, a.y + direction.y * t);
    };
    return PointInLine(a, b, project(q), project(r));
}

// Two stretches of one line overlap when their middles are no further apart than half the sum of
// their lengths; both sides are doubled here. 0 to 10 and 8 to 14 give 12 against 16 and overlap,
// 0 to 10 and 12 to 14 give 16 against 12 and do not. The small addition lets touching ends pass
// despite rounding.
bool RunTimeTextExceptionTool::PointInLine(Vector2 a, Vector2 b, Vector2 q, Vector2 r) {
    Vector2 middle((q.x + r.x) / 2, (q.y + r.y) / 2);
    Vector2 centre((a.x + b.x) / 2, (a.y + b.y) / 2);
    return 2 * Length(Minus(middle, centre)) <= Length(Minus(b, a)) + Length(Minus(r, q)) + 0.001f;
}

// Each edge's dot product rules out the points behind its start, and the four together leave just
// the rectangle, border included. This also holds for turned rectangles, but it relies on right
// angles and on corners given in order around the shape.
bool RunTimeTextExceptionTool::PointInRect(Vector2 ld, Vector2 lu, Vector2 ru, Vector2 rd,
                                           Vector2 p) {
    return GetDot(ld, lu, p) >= 0 && GetDot(lu, ru, p) >= 0 && GetDot(ru, rd, p) >= 0 &&
           GetDot(rd, ld, p) >= 0;
}

float RunTimeTextExceptionTool::GetDot(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 edge = Minus(b, a);
    Vector2 offset = Minus(p, a);
    return edge.x * offset.x + edge.y * offset.y;
}

// Steps from pixel to pixel with the integer error of Bresenham's method, both ends included: (0,
// 0) to (3, 1) gives (0, 0), (1, 0), (2, 1), (3, 1). It leaves Apply to the caller, so that
// several lines need only one.
void RunTimeTextExceptionTool::DrawLine(Texture2D* tex, int x0, int y0, int x1, int y1,
                                        int thickness, Color color) {
    if (tex == nullptr) {
        return;
    }
    int width = tex->width();
    int height = tex->height();
    auto plot = [&](int x, int y) {
        // Thickness grows along the diagonal in both directions: 2 at (10, 10) sets (10, 10), (11,
        // 11) and (9, 9). A thickness of 0 draws nothing.
        for (int k = 0; k < thickness; ++k) {
            // Both sides are kept inside the texture: a rectangle partly off the screen must
            // not write past its edges.
            if (x + k >= 0 && y + k >= 0 && x + k < width && y + k < height) {
                tex->SetPixel(x + k, y + k, color);
            }
            if (x - k > 0 && y - k > 0 && x - k < width && y - k < height) {
                tex->SetPixel(x - k, y - k, color);
            }
        }
    };
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Both tests use the error from before this step, so x and y can advance together on a
        // diagonal.
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Takes pixel coordinates of the texture. Records fit directly, since their rectangles are in
// screen points and the capture has the size of the screen.
void RunTimeTextExceptionTool::DrawRect(Texture2D* tex, Rect rect, Color color) {
    if (tex == nullptr) {
        return;
    }
    int xMin = Truncated(rect.xMin());
    int yMin = Truncated(rect.yMin());
    int xMax = Truncated(rect.xMax());
    int yMax = Truncated(rect.yMax());
    DrawLine(tex, xMin, yMin, xMax, yMin, 2, color);
    DrawLine(tex, xMax, yMin, xMax, yMax, 2, color);
    DrawLine(tex, xMin, yMax, xMax, yMax, 2, color);
    DrawLine(tex, xMin, yMin, xMin, yMax, 2, color);
    tex->Apply();
}

void RunTimeTextExceptionTool::DrawArrow(Texture2D* tex, Vector2 start, Vector2 end, Color color) {
    if (tex == nullptr) {
        return;
    }
    int x0 = Truncated(start.x);
    int y0 = Truncated(start.y);
    int x1 = Truncated(end.x);
    int y1 = Truncated(end.y);
    DrawLine(tex, x0, y0, x1, y1, 2, color);
    DrawArrowHead(tex, x0, y0, x1, y1, 2, color);
    tex->Apply();
}

void RunTimeTextExceptionTool::DrawArrowHead(Texture2D* tex, int x, int y, int xEnd, int yEnd,
                                             int thickness, Color color) {
    // The angle of the shaft in degrees; the two strokes lie 30 degrees to each side and run 15
    // pixels back from the tip. For a shaft from (0, 0) to (100, 0) they end at (87, 7) and (87,
    // -7). Start and end at one point give angle 0, so the head points right.
    float angle =
        std::atan2(static_cast<float>(yEnd - y), static_cast<float>(xEnd - x)) * Mathf::Rad2Deg;
    for (float side : {angle - 30.0f, angle + 30.0f}) {
        float radians = side * Mathf::Deg2Rad;
        int tipX = Truncated(static_cast<float>(xEnd) - 15.0f * std::cos(radians));
        int tipY = Truncated(static_cast<float>(yEnd) - 15.0f * std::sin(radians));
        DrawLine(tex, xEnd, yEnd, tipX, tipY, thickness, color);
    }
}

// The two points are the ends of a diameter, so both radii come out as half their distance: (0, 0)
// and (6, 8) give the centre (3, 4) and the radius 5. Each pixel of the texture is tested, so the
// cost grows with the texture and not with the circle.
void RunTimeTextExceptionTool::DrawCircle(Texture2D* tex, Vector2 p1, Vector2 p2, Color color) {
    if (tex == nullptr) {
        return;
    }
    Vector2 centre((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    float radiusX =
        std::sqrt((p1.x - centre.x) * (p1.x - centre.x) + (p1.y - centre.y) * (p1.y - centre.y));
    float radiusY =
        std::sqrt((p2.x - centre.x) * (p2.x - centre.x) + (p2.y - centre.y) * (p2.y - centre.y));
    int width = tex->width();
    int height = tex->height();
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            if (IsOnEllipse(centre, static_cast<float>(i), static_cast<float>(j), radiusX,
                            radiusY)) {
                tex->SetPixel(i, j, color);
            }
        }
    }
    tex->Apply();
}

// Accepts a thin band just inside the outline: with a radius of 100, distances from about 97.5 to
// 100 pass, so the line gets thicker as the radius grows. A radius of zero leads to infinity or
// NaN, and neither passes the comparison.
bool RunTimeTextExceptionTool::IsOnEllipse(Vector2 centre, float x, float y, float radiusX,
                                           float radiusY) {
    float a = (x - centre.x) / radiusX;
    float b = (y - centre.y) / radiusY;
    float value = a * a + b * b;
    return value >= 0.95f && value <= 1.0f;
}

} // namespace Vantor::QKToolKit
