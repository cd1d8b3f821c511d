#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/overlay/GUIStyle.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// An on-screen error console for test builds. While enabled it keeps the last errors,
/// assertion failures and exceptions of the engine's log, each with a hint that tells testers
/// what kind of problem it is and whom to show it to, and draws them over the game. Testers can
/// hide, enlarge, fold, copy, clear or destroy it, or upload the errors with a screenshot to the
/// development team's error receiver.
class ErrorLogDialog final : public Behaviour {
public:
    static void Describe(TypeBuilder<ErrorLogDialog>& type);

    enum class DialogState { HIDE = 0, TIP = 1, DETAIL = 2 };

    /// The text of `s1` between the first `s2` and the first `s3` after it; empty when either
    /// is missing.
    static std::string SearchStr(std::string_view s1, std::string_view s2, std::string_view s3);
    /// The first shortest text of `source` after `startstr` and before `endstr`, which are
    /// pattern fragments, ignoring case; empty when nothing matches.
    static std::string MidStrEx_New(std::string_view source, std::string_view startstr,
                                    std::string_view endstr);
    /// The hint appended to an entry.
    static std::string HintFor(const std::string& entry);

    /// The engine's log hook while enabled.
    void OnLogMessage(std::string_view condition, std::string_view stackTrace, LogType type);
    /// Draws the console; runs whenever the immediate-mode interface draws.
    void Draw();
    /// Sends the screenshot, the log and the report to the receiver.
    void Upload();

    std::string errorlogStr;
    std::vector<std::string> stringLogList;
    DialogState dialogState = DialogState::HIDE;
    int maxCacheLog = 50;
    Callback<std::string()> luaTrackAction;
    Callback<std::string()> luaFileNameAction;
    Callback<std::string()> luaExtContentAction;
    Callback<void(std::string)> luaUploadAction;
    Vector2 startPos{0.0f, 1000000.0f};

    /// Where uploads go; loopback by default, "ErrorLogReceiver" in the settings store wins.
    static std::string server_url;
    /// Who testers are sent to, by area; two names are joined with "或".
    static std::map<std::string, std::vector<std::string>> contacts;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine UploadRoutine();
    void DrawHidden();
    void DrawTip();
    void DrawDetail();
    GUIStyle* BoxStyle();
    GUIStyle* ScrollBackground();
    void DestroyConsole();

    int m_LogListener = 0;
    int m_DrawHandler = 0;
    Ref<GUIStyle> m_BoxStyle;
    static Ref<GUIStyle> s_ScrollBackground;
};

void Describe(TypeBuilder<ErrorLogDialog::DialogState>& type);

} // namespace Vantor
