/*
 * Turns logged errors into annotated on-screen text and uploads that text on demand. `OnEnable`
 * hooks the log and the immediate-mode drawing; `OnLogMessage` then builds an entry, appends the
 * hint that `HintFor` picks by substring search, and joins the kept entries into `errorlogStr`.
 * `Draw` shows that text in the view selected by `dialogState`, whose buttons change the state,
 * empty the text or start `UploadRoutine`. An empty `errorlogStr` draws nothing, so clearing it
 * closes the console until the next error. `OnDisable` undoes both hooks and discards the entries.
 */
#include "shell/console/ErrorLogDialog.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Hash.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/Clipboard.h"
#include "engine/os/Regex.h"
#include "engine/overlay/GUI.h"
#include "engine/overlay/GUILayout.h"
#include "engine/overlay/GUIStyle.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "shell/config/EngineWebRequestUtil.h"

namespace Vantor {

namespace {

// This header is part of the text that `HintFor` searches. A word such as "battle" added here
// would match in every entry and distort the hints.
constexpr std::string_view kEntryStart = "<color=#60FF00>------------------------- bug "
                                         "start------------------------------------------------"
                                         "</color>\n";

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// True when each part occurs somewhere, in any order and case-sensitively. The fold stops at the
// first part that is missing.
template <class... Parts>
bool HasAll(std::string_view text, Parts... parts) {
    return (Has(text, parts) && ...);
}

/// The people named for an area, one or two joined by "或".
std::string Contact(std::string_view area) {
    // The table is open to scripts, so it is consulted anew for each hint. An unknown area or an
    // empty list falls back to "客户端", which also keeps the `[0]` below valid.
    auto found = ErrorLogDialog::contacts.find(std::string(area));
    if (found == ErrorLogDialog::contacts.end() || found->second.empty()) {
        return "客户端";
    }
    std::string joined = found->second[0];
    for (size_t i = 1; i < found->second.size(); ++i) {
        joined += "或" + found->second[i];
    }
    return joined;
}

/// One green hint line.
std::string Green(std::string_view text) {
    return Format("\n<color=#60FF00>{}</color>", text);
}

std::string AskScreenshot(std::string_view what, std::string_view area) {
    return Green(Format("{}，请截图联系{}", what, Contact(area)));
}

std::string ImageHint(const std::string& entry) {
    std::string hint;
    // This test stands outside the chain below, so one entry can collect two lines. With no match
    // at all the result is empty and the entry gets no hint.
    if (Has(entry, "/newheroicon")) {
        hint += AskScreenshot("newheroicon路径下缺少NPC头像或立绘", "art");
    }
    // The first match wins: a path such as "ui/img/dress/item_3.png" contains "/item" too, but
    // gets the costume line because that is tested first.
    if (Has(entry, "ui/img/dress")) {
        hint += AskScreenshot("ui/img/dress路径下缺少服装图标", "art");
    } else if (Has(entry, "/item")) {
        hint += AskScreenshot("缺少道具图标", "art");
    } else if (Has(entry, "/equipicon")) {
        hint += AskScreenshot("缺少装备图标", "art");
    } else if (Has(entry, "/makeup") || Has(entry, "/pinchrole")) {
        hint += AskScreenshot("该路径下缺少妆容图标", "art");
    }
    return hint;
}

// Reached when no branch of `HintFor` applies. Tests run from specific messages to loose keywords
// and the first match returns, so moving one can change the hint of entries that match several.
std::string OtherHint(const std::string& entry) {
    if (Has(entry, "Vantor.Audio.AudioManager.UpdateAudioSources")) {
        return Green("音频引擎异常，请尝试重启游戏");
    }
    if (HasAll(entry, "file not exists", "arts/effects/")) {
        return AskScreenshot("缺少特效资源", Has(entry, "/ui/") ? "uiEffect" : "effect");
    }
    if (HasAll(entry, "PostEvent(", "failed.")) {
        return AskScreenshot("剧情缺少音效", "sound");
    }
    // The colon after "Wwise" is the full-width character here, while the "File not found" test
    // further down has the ASCII one. Matching is literal, so the two are not interchangeable.
    if (Has(entry, "Wwise：Event ID not found:")) {
        return "\n<color=#60FF00>缺失音效，请截图联系客户端</color>";
    }
    if (HasAll(entry, "AnimationEvent", "on animation", "missing a com")) {
        return AskScreenshot("动画事件没有接收的函数", "animation");
    }
    // Must stay ahead of the "anim" test: "asset file not exists" contains "file not exists", so a
    // face path with "anim" in it would otherwise be reported as a missing animation.
    if (HasAll(entry, "/rolepartprofiles", "asset file not exists")) {
        return AskScreenshot("捏脸缺少资源", "face");
    }
    if (HasAll(entry, "anim", "file not exists")) {
        // "female" contains "male", so it has to be tested first; in the other order every female
        // animation would be sent to the male animation contact.
        if (Has(entry, "female")) {
            return AskScreenshot("缺少女性动作资源", "femaleAnimation");
        }
        if (Has(entry, "male")) {
            return AskScreenshot("缺少男性动作资源", "maleAnimation");
        }
        return AskScreenshot("缺少动作资源", "animation");
    }
    if (Has(entry, "RiggingTimeExtension Error")) {
        return AskScreenshot("IK功能出错", "rigging");
    }
    if (HasAll(entry, "Wwise: File not found:", "Plot")) {
        return AskScreenshot("剧情缺少音效", "storySound");
    }
    if (Has(entry, "AnimationEvent has no function name specified!")) {
        return AskScreenshot("动画中有空的动画事件", "animation");
    }
    // The path has nothing between the last slash and ".png", meaning the icon name was empty.
    // That is why the hint points at the configuration and not at missing art.
    if (Has(entry, "ui/img/goicon/.png")) {
        return AskScreenshot("功能开启图标配置错误", "config");
    }
    if (Has(entry, "dramaLoad has no dramaId")) {
        return AskScreenshot("dramaload表缺少该剧情id", "config");
    }
    // Returns before the module guesses below, so a socket error whose trace mentions "battle" is
    // not attributed to the battle module.
    if (Has(entry, "socket")) {
        return "\n<color=#60FF00>未定义错误信息，请截图联系客户端</color>";
    }
    // From here on hints are joined rather than chosen: the nil-call text, if it applies, is
    // followed on the same line by exactly one module text.
    std::string hint = "\n";
    if (HasAll(entry, "attempt to call method", "a nil value")) {
        hint += "<color=#60FF00>调用的函数不存在</color>";
    }
    // Unlike `Green`, this adds no leading line break, because `hint` already starts with one.
    auto module = [](std::string_view what, std::string_view area) {
        return Format("<color=#60FF00>{}，请截图联系{}</color>", what, Contact(area));
    };
    // These keywords may come from the stack trace as well as the message, hence the cautious
    // wording of the hints. An entry with both "plot" and "battle" counts as plot.
    if (Has(entry, "plot")) {
        hint += module("可能涉及剧情模块", "story");
    } else if (Has(entry, "battle")) {
        hint += module("可能涉及战斗模块", "battle");
    } else if (Has(entry, "guide")) {
        hint += module("可能涉及引导模块", "guide");
    } else if (Has(entry, "pinch")) {
        hint += "<color=#60FF00>可能涉及捏脸模块，请截图联系客户端</color>";
    } else {
        hint += "<color=#60FF00>未定义错误信息，请截图联系客户端</color>";
    }
    return hint;
}

} // namespace

std::string ErrorLogDialog::server_url = "https://127.0.0.1:8088/BugReceiver";
std::map<std::string, std::vector<std::string>> ErrorLogDialog::contacts = {
    {"guide", {"引导策划", "客户端"}},
    {"story", {"剧情策划"}},
    {"art", {"美术"}},
    {"config", {"数值策划"}},
    {"effect", {"特效美术"}},
    {"uiEffect", {"界面特效美术"}},
    {"sound", {"音频"}},
    {"storySound", {"音频", "剧情策划"}},
    {"animation", {"动作美术"}},
    {"femaleAnimation", {"女性动作美术"}},
    {"maleAnimation", {"男性动作美术"}},
    {"face", {"捏脸策划", "角色美术"}},
    {"rigging", {"技术美术"}},
    {"battle", {"战斗策划", "客户端"}},
};
Ref<GUIStyle> ErrorLogDialog::s_ScrollBackground;

void Describe(TypeBuilder<ErrorLogDialog::DialogState>& type) {
    using D = ErrorLogDialog::DialogState;
    type.Value("HIDE", D::HIDE).Value("TIP", D::TIP).Value("DETAIL", D::DETAIL);
}

void ErrorLogDialog::Describe(TypeBuilder<ErrorLogDialog>& type) {
    using Self = ErrorLogDialog;
    // `maxCacheLog` is the only field marked `Stored`; the others are exposed to scripts only,
    // including the two static ones.
    type.Base<Behaviour>()
        .Field("errorlogStr", &Self::errorlogStr, Script)
        .Field("stringLogList", &Self::stringLogList, Script)
        .Field("dialogState", &Self::dialogState, Script)
        .Field("maxCacheLog", &Self::maxCacheLog, Stored | Script)
        .Field("luaTrackAction", &Self::luaTrackAction, Script)
        .Field("luaFileNameAction", &Self::luaFileNameAction, Script)
        .Field("luaExtContentAction", &Self::luaExtContentAction, Script)
        .Field("luaUploadAction", &Self::luaUploadAction, Script)
        .Field("startPos", &Self::startPos, Script)
        .Field("server_url", &Self::server_url, Script)
        .Field("contacts", &Self::contacts, Script)
        .Method("SearchStr", &Self::SearchStr, Script)
        .Method("MidStrEx_New", &Self::MidStrEx_New, Script)
        .Method("Upload", &Self::Upload, Script);
}

std::string ErrorLogDialog::SearchStr(std::string_view s1, std::string_view s2,
                                      std::string_view s3) {
    size_t start = s1.find(s2);
    if (start == std::string_view::npos) {
        return {};
    }
    // The search for `s3` begins after `s2`, so the two cannot overlap. For
    // "data/cfgproxy/itemcfgproxy.txt" with "data/cfgproxy/" and "cfgproxy.txt" the result is
    // "item".
    start += s2.size();
    size_t end = s1.find(s3, start);
    if (end == std::string_view::npos) {
        return {};
    }
    return std::string(s1.substr(start, end - start));
}

std::string ErrorLogDialog::MidStrEx_New(std::string_view source, std::string_view startstr,
                                         std::string_view endstr) {
    // The fragments are pattern text as they stand; one that does not compile matches nothing.
    try {
        // Both fragments sit in lookarounds, so the match value excludes them, and the lazy
        // quantifier stops at the nearest end. `[.\s\S]` also accepts line breaks, so a match may
        // span lines. With "'Get" and "CfgVo'", the text "'GetItemCfgVo'" yields "Item".
        Regex regex(Format(R"((?<=({}))[.\s\S]*?(?=({})))", startstr, endstr),
                    RegexOptions::IgnoreCase | RegexOptions::Multiline |
                        RegexOptions::ExplicitCapture);
        std::optional<RegexMatch> match = regex.Match(source);
        return match ? match->Value() : std::string();
    } catch (const std::exception& error) {
        // Logged as a warning, a level that `OnLogMessage` ignores. An error logged here could
        // re-enter it while it is still building an entry.
        Log::Warning(
            Format("no hint text from \"{}\" to \"{}\": {}", startstr, endstr, error.what()));
        return {};
    }
}

std::string ErrorLogDialog::HintFor(const std::string& entry) {
    if (Has(entry, "Vantor Log Error")) {
        std::string hint;
        // "faied" is the literal text searched for, so it must match the logged message letter by
        // letter. This line is added on top of exactly one of the three below.
        if (Has(entry, "guide faied") || Has(entry, "Guide faied")) {
            hint += AskScreenshot("引导找不到点击的目标", "guide");
        }
        if (Has(entry, "close loading exption error")) {
            hint += "\n<color=#60FF00>关闭loading界面存在异常，请截图联系客户端</color>";
        } else if (HasAll(entry, "asset instances is nil", "plot", "drama")) {
            hint += AskScreenshot("剧情缺少资源", "story");
        } else {
            hint += "\n<color=#60FF00>客户端主动打印错误信息,逻辑可能存在异常，请截图联系客户端"
                    "</color>";
        }
        return hint;
    }
    if (HasAll(entry, "attempt to call local", "fun", "a nil value")) {
        return "\n<color=#60FF00>客户端代码异常，找不到函数</color>";
    }
    // "ync" is the part that "Sync", "sync" and "Async" share, so one test covers all these
    // spellings.
    if (Has(entry, "ync load image failed")) {
        return ImageHint(entry);
    }
    // The table name comes from the script path and the field from the getter's name. With
    // "data/cfgproxy/itemcfgproxy.txt" and "in function 'GetPrice'" in the entry, the hint names
    // table "item" and field "Price".
    if (HasAll(entry, "data/cfgproxy", "attempt to index field '", "a nil value")) {
        return Format("\n<color=#60FF00>{}表缺少{}字段，请截图联系{}</color>",
                      SearchStr(entry, "data/cfgproxy/", "cfgproxy.txt"),
                      MidStrEx_New(entry, "in function 'Get", "'"), Contact("config"));
    }
    if (HasAll(entry, "'Get", "CfgVo'", "attempt to call field", "a nil value")) {
        return Format("\n<color=#60FF00>缺少配置表{},请截图联系{}</color>",
                      MidStrEx_New(entry, "'Get", "CfgVo'"), Contact("config"));
    }
    return OtherHint(entry);
}

void ErrorLogDialog::OnEnable() {
    std::string configured = SettingsStore::Instance().GetString("ErrorLogReceiver");
    // An empty setting keeps the current address. The address is static, so a configured one
    // applies to every console and stays after this one is gone.
    if (!configured.empty()) {
        server_url = configured;
    }
    // Zero stands for "not registered". Dropping an earlier listener first keeps one log message
    // from being recorded twice.
    if (m_LogListener != 0) {
        Log::RemoveListener(m_LogListener);
    }
    // The log keeps the lambda, so it captures a handle: a message that arrives after the console
    // is gone finds null and is ignored.
    Handle<ErrorLogDialog> self(this);
    m_LogListener =
        Log::AddListener([self](std::string_view condition, std::string_view trace, LogType type) {
            if (ErrorLogDialog* console = self.TryGet()) {
                console->OnLogMessage(condition, trace, type);
            }
        });
    // Removing before adding leaves exactly one registration, so the console is not drawn twice
    // per pass.
    GUI::drawing.Remove(Callback<void()>(this, &ErrorLogDialog::Draw));
    GUI::drawing.Add(Callback<void()>(this, &ErrorLogDialog::Draw));
}

void ErrorLogDialog::OnDisable() {
    if (m_LogListener != 0) {
        Log::RemoveListener(m_LogListener);
        m_LogListener = 0;
    }
    GUI::drawing.Remove(Callback<void()>(this, &ErrorLogDialog::Draw));
    stringLogList.clear();
    errorlogStr.clear();
}

void ErrorLogDialog::OnLogMessage(std::string_view condition, std::string_view stackTrace,
                                  LogType type) {
    // Errors, assertion failures and exceptions pass. The object test rejects messages that arrive
    // when destruction has begun but the listener is still registered.
    if (type == LogType::Warning || type == LogType::Log || !gameObject() ||
        gameObject()->IsDestroyed()) {
        return;
    }
    std::string trace(stackTrace);
    // A script-supplied trace replaces the engine's completely, and the hint search below then
    // sees that one.
    if (luaTrackAction) {
        trace = luaTrackAction();
    }
    std::string entry = Format("{}{}\n{}", kEntryStart, trace, condition);
    entry += HintFor(entry);
    stringLogList.push_back(std::move(entry));
    // The oldest entries go first. The clamp makes a negative `maxCacheLog` act like 0; compared
    // directly, -1 would keep the loop running on an empty list.
    while (static_cast<int>(stringLogList.size()) > std::max(maxCacheLog, 0)) {
        stringLogList.erase(stringLogList.begin());
    }
    // Rebuilt from the list instead of appended to, since old entries may just have been dropped.
    // This also brings back listed entries whose text had been cleared by a button.
    errorlogStr.clear();
    for (size_t i = 0; i < stringLogList.size(); ++i) {
        errorlogStr += (i ? "\n" : "") + stringLogList[i];
    }
    // An offset far beyond the text's height puts the scroll view at its end, where the newest
    // entry is. Setting `TIP` also reopens a hidden console and folds an enlarged one.
    startPos = {0.0f, 1000000.0f};
    dialogState = DialogState::TIP;
}

GUIStyle* ErrorLogDialog::BoxStyle() {
    if (!m_BoxStyle) {
        // The style is copied because alignment and wrapping are changed next; on the skin's own
        // box they would affect everything else drawn with it. The copy is made once per console
        // and reused.
        m_BoxStyle = GUIStyle::Copy(*GUI::skin()->box);
        m_BoxStyle->alignment = TextAnchor::LowerLeft;
        m_BoxStyle->wordWrap = true;
    }
    return m_BoxStyle.Get();
}

GUIStyle* ErrorLogDialog::ScrollBackground() {
    // Built on first use and static, so all consoles share one style and one texture. A single
    // pixel is enough for a uniform black backdrop at 80 percent opacity.
    if (!s_ScrollBackground) {
        s_ScrollBackground = GUIStyle::Copy(*GUI::skin()->scrollView);
        auto black = MakeRef<Texture2D>(1, 1, TextureFormat::RGBA32, false);
        black->SetPixel(0, 0, Color(0.0f, 0.0f, 0.0f, 0.8f));
        black->Apply(false, false);
        s_ScrollBackground->normal = MakeRef<GUIStyleState>();
        s_ScrollBackground->normal->background = black;
    }
    return s_ScrollBackground.Get();
}

void ErrorLogDialog::DestroyConsole() {
    // Destroys the whole game object, so any other component on it goes too.
    Object::Destroy(gameObject());
}

void ErrorLogDialog::Draw() {
    if (errorlogStr.empty() || !isActiveAndEnabled()) {
        return;
    }
    switch (dialogState) {
    case DialogState::HIDE:
        DrawHidden();
        break;
    case DialogState::TIP:
        DrawTip();
        break;
    case DialogState::DETAIL:
        DrawDetail();
        break;
    }
}

void ErrorLogDialog::DrawHidden() {
    Vector2 screen = GUI::screenSize();
    const GUILayoutOption size[] = {GUILayout::MaxWidth(screen.x * 0.07f),
                                    GUILayout::MaxHeight(screen.y * 0.07f)};
    GUILayout::BeginHorizontal();
    if (GUILayout::Button("显示", nullptr, size)) {
        dialogState = DialogState::TIP;
    }
    if (GUILayout::Button("销毁", nullptr, size)) {
        DestroyConsole();
    }
    GUILayout::EndHorizontal();
}

void ErrorLogDialog::DrawTip() {
    Vector2 screen = GUI::screenSize();
    const GUILayoutOption view[] = {GUILayout::MaxWidth(screen.x * 0.95f),
                                    GUILayout::MaxHeight(screen.y * 0.9f)};
    const GUILayoutOption text[] = {GUILayout::MaxWidth(screen.x * 0.95f)};
    const GUILayoutOption button[] = {GUILayout::MaxWidth(screen.x * 0.08f),
                                      GUILayout::MaxHeight(screen.y * 0.05f)};
    GUILayout::BeginHorizontal();
    // The returned position must be stored back, or the view would lose the user's scrolling at
    // the next draw.
    startPos = GUILayout::BeginScrollView(startPos, ScrollBackground(), view);
    GUILayout::Label(Format("<color=red><size=18> {}</size></color>", errorlogStr), BoxStyle(),
                     text);
    GUILayout::EndScrollView();
    GUILayout::BeginVertical();
    // Clicks are only noted here and acted on after the groups are closed, so every Begin call has
    // met its End call before the state or the text changes.
    bool destroy = GUILayout::Button("销毁", nullptr, button);
    bool upload = GUILayout::Button("上传", nullptr, button);
    bool hide = GUILayout::Button("隐藏", nullptr, button);
    bool enlarge = GUILayout::Button("放大", nullptr, button);
    bool close = GUILayout::Button("关闭", nullptr, button);
    GUILayout::EndVertical();
    GUILayout::EndHorizontal();
    if (destroy) {
        DestroyConsole();
    } else if (upload) {
        Upload();
    } else if (hide) {
        dialogState = DialogState::HIDE;
    } else if (enlarge) {
        dialogState = DialogState::DETAIL;
    } else if (close) {
        errorlogStr.clear();
    }
}

void ErrorLogDialog::DrawDetail() {
    Vector2 screen = GUI::screenSize();
    // At most the screen: a view fixed at the screen's size would push the buttons off it, and
    // nothing would lead out of this view.
    const GUILayoutOption view[] = {GUILayout::MaxWidth(screen.x), GUILayout::MaxHeight(screen.y)};
    const GUILayoutOption text[] = {GUILayout::MaxWidth(screen.x * 0.27f)};
    const GUILayoutOption button[] = {GUILayout::MaxWidth(screen.x * 0.08f),
                                      GUILayout::MaxHeight(screen.y * 0.05f)};
    GUILayout::BeginHorizontal();
    startPos = GUILayout::BeginScrollView(startPos, ScrollBackground(), view);
    // The font size follows the screen width and is cut to a whole number: at 1920 wide, 24.96
    // becomes 24.
    GUILayout::Label(Format("<color=red><size={}> {}</size></color>",
                            static_cast<int>(screen.x * 0.013f), errorlogStr),
                     BoxStyle(), text);
    GUILayout::EndScrollView();
    GUILayout::BeginVertical();
    bool upload = GUILayout::Button("上传", nullptr, button);
    bool hide = GUILayout::Button("影藏", nullptr, button);
    bool fold = GUILayout::Button("折叠", nullptr, button);
    bool close = GUILayout::Button("关闭", nullptr, button);
    bool copy = GUILayout::Button("拷贝", nullptr, button);
    GUILayout::EndVertical();
    GUILayout::EndHorizontal();
    if (upload) {
        Upload();
    } else if (hide) {
        dialogState = DialogState::HIDE;
    } else if (fold) {
        dialogState = DialogState::TIP;
    } else if (close) {
        errorlogStr.clear();
    } else if (copy) {
        Clipboard::SetText(errorlogStr);
    }
}

void ErrorLogDialog::Upload() {
    StartRoutine(UploadRoutine());
}

Routine ErrorLogDialog::UploadRoutine() {
    // Names, paths and log text are fixed before the first suspension, so all three requests refer
    // to the same files even if errors arrive meanwhile. The frame count separates default names
    // made within the same second.
    DateTime now = DateTime::Now();
    std::string name = luaFileNameAction
                           ? luaFileNameAction()
                           : Format("{}-{}", now.ToString("hh-mm-ss"), Time::frameCount());
    std::string date = now.ToString("yyyy-MM-dd");
    std::string imageName = Format("{}/{}.jpg", date, name);
    std::string logName = Format("{}/{}.txt", date, name);
    std::string log = luaExtContentAction ? luaExtContentAction() + errorlogStr : errorlogStr;
    // The id is the low 32 bits of the name's hash, so equal names give equal ids.
    std::string id = Format("{}", static_cast<uint32_t>(Hash64(name)));

    // The capture has to wait until the frame is completely rendered. Without a texture the upload
    // continues with an empty image body.
    co_await EndOfFrame();
    Ref<Texture2D> screen = ScreenCapture::CaptureScreenshotAsTexture();
    Bytes jpeg = screen ? screen->EncodeToJPG() : Bytes();
    if (screen) {
        // The texture is released before the network waits, since only the encoded bytes are
        // needed from here on.
        Object::Destroy(screen.Get());
    }
    screen = nullptr;

    std::string receiver = EngineWebRequestUtil::ReportUrl(server_url);
    // Logs the error and tells the routine to stop. The requests run strictly one after another,
    // so the report is sent only once both files it names have been accepted; after a failure
    // `errorlogStr` is kept and can be uploaded again.
    auto failed = [](const Ref<WebRequest>& request) {
        if (request->result() == WebRequestResult::Success) {
            return false;
        }
        Log::Error(Format("error {}", request->error()));
        return true;
    };
    Ref<WebRequest> image =
        WebRequest::Put(receiver, std::string_view(reinterpret_cast<const char*>(jpeg.data.data()),
                                                   jpeg.data.size()));
    image->SetRequestHeader("fileName", imageName);
    co_await image->SendWebRequest();
    if (failed(image)) {
        co_return;
    }
    Ref<WebRequest> text = WebRequest::Put(receiver, log);
    text->SetRequestHeader("fileName", logName);
    co_await text->SendWebRequest();
    if (failed(text)) {
        co_return;
    }
    std::string trimmed = errorlogStr;
    // Text of nothing but white space is handled too: the first erase empties it, then `npos + 1`
    // wraps to 0 and the second erase has nothing to remove.
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    WebForm form;
    form.AddField("ID", id);
    form.AddField("Version", Application::version());
    // The platform is sent by its registered enum name; a value without one gives an empty field.
    const EnumMember* platform =
        TypeOf<RuntimePlatform>().FindEnumValue(static_cast<int64_t>(Application::platform()));
    form.AddField("Platform", platform ? platform->name : std::string());
    // The length counts UTF-16 units rather than bytes, so a Chinese character is not cut inside
    // its UTF-8 sequence.
    form.AddField("ShortDesc", Utf16Substring(trimmed, 0, 10));
    form.AddField("DetailDesc", logName);
    form.AddField("ImagePath", imageName);
    Ref<WebRequest> report = WebRequest::Post(receiver, form);
    co_await report->SendWebRequest();
    if (failed(report)) {
        co_return;
    }
    // Scripts receive the id only after all three requests have succeeded, and before the text is
    // cleared, which closes the console.
    if (luaUploadAction) {
        luaUploadAction(id);
    }
    errorlogStr.clear();
}

} // namespace Vantor
