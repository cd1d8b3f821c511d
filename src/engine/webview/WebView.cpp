/*
 * Fetches a page as text through a web request and advances a timed show or hide transition. Load
 * starts the request, Update polls it once per call, and Finish takes a completed one, stores its
 * body or error and raises the matching event. Handlers and completions are called from inside
 * these methods and may call back into the view, so the members are updated first, and a finished
 * request or completion is moved out of its member. The transition shares only Update with the
 * loading and runs independently of it.
 */
#include "engine/webview/WebView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

namespace Vantor {

namespace {

// Compares byte by byte without regard to case. The casts matter because std::tolower is undefined
// for negative char values, which bytes above 127 can be.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// Calls out to handlers; a failure in one is logged and the view goes on.
template <class F>
void Guarded(const WebView* view, F&& call) {
    // Only exceptions derived from std::exception stop here; anything else thrown passes on to the
    // caller.
    try {
        call();
    } catch (const std::exception& error) {
        Log::WriteException(error, view);
    }
}

} // namespace

// Returns the text after the first '=' of the first matching pair, with no percent-decoding. For
// "a=1&b&c=x=y", "a" gives "1", "c" gives "x=y", and "b" gives "", just as a missing key does.
// Keys are case-sensitive.
std::string WebViewMessage::GetArg(std::string_view key) const {
    for (const std::string& pair : Split(query, U'&')) {
        size_t equals = pair.find('=');
        std::string_view name = std::string_view(pair).substr(0, equals);
        if (name == key) {
            return equals == std::string::npos ? std::string() : pair.substr(equals + 1);
        }
    }
    return {};
}

WebView::WebView() = default;

WebView::~WebView() {
    // OnDestroy has normally emptied m_Request through Stop, so this covers a view destroyed while
    // a request is still held.
    if (m_Request) {
        m_Request->Abort();
    }
}

void WebView::Load(std::string_view url) {
    // Comes before the scheme test, so a message address also ends the load in flight, while m_Url
    // keeps the page's address.
    Stop();
    std::string address(url);
    size_t colon = address.find("://");
    if (colon != std::string::npos && !messageScheme.empty() &&
        SameText(std::string_view(address).substr(0, colon), messageScheme)) {
        WebViewMessage message;
        message.rawMessage = address;
        message.scheme = address.substr(0, colon);
        std::string rest = address.substr(colon + 3);
        size_t question = rest.find('?');
        message.path = rest.substr(0, question);
        message.query = question == std::string::npos ? std::string() : rest.substr(question + 1);
        Guarded(this, [&] { onMessageReceived(this, message); });
        return;
    }

    m_Url = address;
    m_Progress = 0.0f;
    m_Loading = true;
    Guarded(this, [&] { onPageStarted(this, m_Url); });
    if (!m_Loading || m_Url != address) {
        return; // A handler stopped or replaced the load.
    }
    try {
        m_Request = WebRequest::Get(address);
        // A negative timeout becomes 0, the setting's value for no limit.
        m_Request->SetTimeout(std::max(0, timeout));
        for (const auto& [key, value] : m_Headers) {
            m_Request->SetRequestHeader(key, value);
        }
        m_Request->SendWebRequest();
    } catch (const std::exception& error) {
        // An address that the request refuses fails like one that cannot be reached.
        m_Request = nullptr;
        m_Loading = false;
        std::string reason = error.what();
        Guarded(this, [&] { onPageErrorReceived(this, -1, reason); });
    }
}

void WebView::Reload() {
    if (!m_Url.empty()) {
        Load(m_Url);
    }
}

void WebView::Stop() {
    if (m_Request) {
        // The member is emptied before Abort, so code that runs during the abort finds no request
        // in the view.
        Ref<WebRequest> request = std::move(m_Request);
        request->Abort();
    }
    m_Loading = false;
}

void WebView::Update() {
    if (m_Request) {
        m_Progress = std::clamp(m_Request->downloadProgress(), 0.0f, 1.0f);
        if (m_Request->isDone()) {
            Finish();
        }
    }
    if (m_Transition.running) {
        // Unscaled time keeps a transition moving while the game's time scale is 0.
        m_Transition.elapsed += Time::unscaledDeltaTime();
        float t = m_Transition.duration > 0.0f
                      ? std::min(1.0f, m_Transition.elapsed / m_Transition.duration)
                      : 1.0f;
        // With a duration of 0.5 and 0.125 seconds elapsed, t is 0.25: a fade in has alpha 0.25, a
        // fade out 0.75.
        if (m_Transition.fade) {
            m_Alpha = m_Transition.show ? t : 1.0f - t;
        }
        if (t >= 1.0f) {
            m_Transition.running = false;
            m_Showing = m_Transition.show;
            m_Alpha = m_Showing ? 1.0f : 0.0f;
            // Moved out first because the completion may call Show or Hide, which overwrites
            // m_Transition and would destroy the callback while it runs.
            Callback<void()> completion = std::move(m_Transition.completion);
            if (completion) {
                Guarded(this, [&] { completion(); });
            }
        }
    }
}

void WebView::Finish() {
    // Taking the request out leaves m_Request free for a handler that calls Load, and keeps the
    // finished one alive until this method returns. The address is copied for the same reason:
    // such a Load changes m_Url.
    Ref<WebRequest> request = std::move(m_Request);
    m_Loading = false;
    std::string address = m_Url;
    long status = request->responseCode();
    switch (request->result()) {
    case WebRequestResult::Success: {
        m_Progress = 1.0f;
        auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request->downloadHandler());
        // Text comes only from a buffer handler; with another kind the page counts as loaded with
        // empty text. A failed load leaves the previous page's text in place.
        m_PageText = buffer ? MakeValidUtf8(buffer->text()) : std::string();
        // Recorded before the event is raised, so onPageFinished handlers already find the script
        // in evaluatedScripts.
        if (!pageFinishedScript.empty()) {
            EvaluateJavaScript(pageFinishedScript);
        }
        Guarded(this, [&] { onPageFinished(this, static_cast<int>(status), address); });
        break;
    }
    case WebRequestResult::ProtocolError: {
        std::string reason = request->error();
        Guarded(this, [&] { onPageErrorReceived(this, static_cast<int>(status), reason); });
        break;
    }
    default: {
        std::string reason = request->error();
        Guarded(this, [&] { onPageErrorReceived(this, -1, reason); });
        break;
    }
    }
}

void WebView::OnDestroy() {
    Stop();
}

void WebView::StartTransition(bool show, bool fade, WebViewTransitionEdge edge, float duration,
                              Callback<void()> completion) {
    bool animated = fade || edge != WebViewTransitionEdge::None;
    // Replaces a transition still running; its completion is dropped without being called.
    m_Transition = Transition{};
    if (!animated) {
        m_Showing = show;
        m_Alpha = show ? 1.0f : 0.0f;
        if (completion) {
            Guarded(this, [&] { completion(); });
        }
        return;
    }
    // Shown from the transition's start, hidden at its end.
    m_Showing = true;
    m_Transition.running = true;
    m_Transition.show = show;
    m_Transition.fade = fade;
    // NaN and negative durations become 0, which makes the next Update finish the transition.
    m_Transition.duration = std::isnan(duration) ? 0.0f : std::max(0.0f, duration);
    m_Transition.completion = std::move(completion);
}

bool WebView::Show(bool fade, WebViewTransitionEdge edge, float duration,
                   Callback<void()> completion) {
    // m_Showing is true during a hide as well, so the running transition must be checked too: Show
    // may interrupt a hide, but is refused when the view is shown or being shown. A refused call
    // never runs its completion.
    if (m_Showing && !(m_Transition.running && !m_Transition.show)) {
        return false;
    }
    StartTransition(true, fade, edge, duration, std::move(completion));
    return true;
}

bool WebView::Hide(bool fade, WebViewTransitionEdge edge, float duration,
                   Callback<void()> completion) {
    // The mirror of Show: a running show can be interrupted, a hidden view or a running hide
    // cannot be hidden again.
    if (!m_Showing || (m_Transition.running && !m_Transition.show)) {
        return false;
    }
    StartTransition(false, fade, edge, duration, std::move(completion));
    return true;
}

void WebView::EvaluateJavaScript(std::string_view script,
                                 Callback<void(WebViewResult)> completion) {
    m_Evaluated.emplace_back(script);
    if (completion) {
        WebViewResult result;
        // The identifier is the script's position in the record, counted from 1, and page-finished
        // scripts count too. The completion runs before this method returns.
        result.identifier = std::to_string(m_Evaluated.size());
        result.resultCode = "-1";
        result.data = "this web view runs no page scripts";
        Guarded(this, [&] { completion(result); });
    }
}

void WebView::SetHeaderField(std::string_view key, std::string_view value) {
    auto found = std::find_if(m_Headers.begin(), m_Headers.end(),
                              [&](const auto& header) { return SameText(header.first, key); });
    // Handled before the checks below, so removing a header never throws, even for a malformed
    // key.
    if (value.empty()) {
        if (found != m_Headers.end()) {
            m_Headers.erase(found);
        }
        return;
    }
    // Checked now, so that a bad header fails where it is set, not at the next load.
    if (key.empty() || key.find_first_of(" :\r\n") != std::string_view::npos ||
        value.find_first_of("\r\n") != std::string_view::npos ||
        value.find('\0') != std::string_view::npos) {
        throw ArgumentError(Format("WebView.SetHeaderField: \"{}\" is not a header that can be "
                                   "sent",
                                   key));
    }
    // Names match without regard to case, so setting "accept" after "Accept" replaces the value
    // and keeps the first spelling.
    if (found != m_Headers.end()) {
        found->second = std::string(value);
    } else {
        m_Headers.emplace_back(std::string(key), std::string(value));
    }
}

std::string WebView::GetHeaderField(std::string_view key) const {
    for (const auto& [name, value] : m_Headers) {
        if (SameText(name, key)) {
            return value;
        }
    }
    return {};
}

void WebView::UpdateFrame(int left, int top, int right, int bottom) {
    m_Margins[0] = std::max(0, left);
    m_Margins[1] = std::max(0, top);
    m_Margins[2] = std::max(0, right);
    m_Margins[3] = std::max(0, bottom);
}

// The bottom margin becomes y because y counts upwards. On a 1080 by 1920 screen, margins of 10,
// 100, 20 and 50 (left, top, right, bottom) give x 10, y 50, width 1050 and height 1770. Margins
// larger than the screen give a size of 0, not a negative one.
Rect WebView::frame() const {
    Vector2 screen = screenSize();
    float width = std::max(0.0f, screen.x - static_cast<float>(m_Margins[0] + m_Margins[2]));
    float height = std::max(0.0f, screen.y - static_cast<float>(m_Margins[1] + m_Margins[3]));
    return Rect(static_cast<float>(m_Margins[0]), static_cast<float>(m_Margins[3]), width, height);
}

Vector2 WebView::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

} // namespace Vantor
