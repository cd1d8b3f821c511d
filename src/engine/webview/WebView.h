#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"

namespace Vantor {

class WebRequest;

/// The side a web view slides in from, or none.
enum class WebViewTransitionEdge { None = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };

/// A message that a page sent by navigating to the web view's message scheme:
/// "scheme://path?query".
struct WebViewMessage {
    static void Describe(TypeBuilder<WebViewMessage>& type);

    std::string rawMessage;
    std::string scheme;
    std::string path;
    std::string query;
    /// The query's value for `key` ("" when it has none).
    std::string GetArg(std::string_view key) const;

    bool operator==(const WebViewMessage&) const = default;
};

/// The answer to a script evaluated in the page.
struct WebViewResult {
    static void Describe(TypeBuilder<WebViewResult>& type);

    std::string identifier;
    /// "0" when the script ran.
    std::string resultCode;
    std::string data;

    bool operator==(const WebViewResult&) const = default;
};

/// A browser panel over the game. It keeps the state that its callers set and read (address,
/// loading, progress, visibility and its transitions, margins, settings, request headers),
/// fetches each page through a web request as the frames go by, and reports the start, the
/// completion and the failure of each load.
///
/// It draws no HTML and runs no page scripts: a page is fetched and kept as text, the script
/// evaluated after each finished load (`pageFinishedScript`) and those asked for with
/// `EvaluateJavaScript` are recorded in `evaluatedScripts`, and an address in the message scheme
/// is reported through `onMessageReceived` instead of being fetched.
class WebView final : public Component {
public:
    static void Describe(TypeBuilder<WebView>& type);

    WebView();
    ~WebView() override;

    /// Raised when a load starts, with its address.
    Event<void(WebView*, std::string)> onPageStarted;
    /// Raised when a page has loaded, with its HTTP status and address.
    Event<void(WebView*, int, std::string)> onPageFinished;
    /// Raised when a load fails: the HTTP status of an error answer, or -1 when the server could
    /// not be reached, and the reason.
    Event<void(WebView*, int, std::string)> onPageErrorReceived;
    /// Raised for each address in the message scheme.
    Event<void(WebView*, WebViewMessage)> onMessageReceived;

    // Settings.
    /// The scheme whose addresses are messages to the game, not pages.
    std::string messageScheme = "vantorwebview";
    /// The script evaluated in every page that has finished loading; empty: none.
    std::string pageFinishedScript;
    Color backgroundColor = Color::white;
    bool openLinksInExternalBrowser = false;
    bool backButtonEnabled = true;
    bool zoomEnabled = false;
    bool toolbarShown = false;
    /// Seconds a load may take; 0: no limit.
    int timeout = 30;

    /// Starts loading an address; a load in flight is dropped without a report.
    void Load(std::string_view url);
    void Reload();
    /// Stops the load in flight; it reports nothing.
    void Stop();
    /// Shows the view; with a fade or an edge the transition lasts `duration` seconds and the
    /// completion runs at its end (at once without either). False when it is already showing.
    bool Show(bool fade, WebViewTransitionEdge edge, float duration,
              Callback<void()> completion = {});
    bool Hide(bool fade, WebViewTransitionEdge edge, float duration,
              Callback<void()> completion = {});
    /// Records the script for the page; the completion hears that no page script runs here.
    void EvaluateJavaScript(std::string_view script, Callback<void(WebViewResult)> completion = {});

    /// Sends a header with every load; an empty value removes it.
    void SetHeaderField(std::string_view key, std::string_view value);
    std::string GetHeaderField(std::string_view key) const;
    /// Room left free at each side of the screen, in pixels.
    void UpdateFrame(int left, int top, int right, int bottom);

    const std::string& url() const noexcept { return m_Url; }
    bool isLoading() const noexcept { return m_Loading; }
    /// 0 .. 1 of the page being loaded; 1 once loaded.
    float progress() const noexcept { return m_Progress; }
    bool isShowing() const noexcept { return m_Showing; }
    /// 0 .. 1 while a fade runs.
    float alpha() const noexcept { return m_Alpha; }
    /// The last page's body.
    const std::string& pageText() const noexcept { return m_PageText; }
    const std::vector<std::string>& evaluatedScripts() const noexcept { return m_Evaluated; }
    int marginLeft() const noexcept { return m_Margins[0]; }
    int marginTop() const noexcept { return m_Margins[1]; }
    int marginRight() const noexcept { return m_Margins[2]; }
    int marginBottom() const noexcept { return m_Margins[3]; }
    /// Where the view is on the screen, in pixels from the bottom left.
    Rect frame() const;
    /// The size of the screen that the view measures itself against, in pixels.
    static Vector2 screenSize();

private:
    void Update() override;
    void OnDestroy() override;
    void Finish();
    void StartTransition(bool show, bool fade, WebViewTransitionEdge edge, float duration,
                         Callback<void()> completion);

    std::string m_Url;
    bool m_Loading = false;
    float m_Progress = 0.0f;
    bool m_Showing = false;
    float m_Alpha = 0.0f;
    std::string m_PageText;
    std::vector<std::string> m_Evaluated;
    std::vector<std::pair<std::string, std::string>> m_Headers;
    int m_Margins[4] = {0, 0, 0, 0};
    Ref<WebRequest> m_Request;

    struct Transition {
        bool running = false;
        bool show = false;
        bool fade = false;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Callback<void()> completion;
    } m_Transition;
};

} // namespace Vantor
