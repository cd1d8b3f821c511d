/*
 * Builds the reflection descriptions of the web view types and puts them in the shared registry.
 * Each Describe function feeds a TypeBuilder with names and member pointers, and
 * RegisterWebViewTypes names those types to Registry::Instance(). Flags on each entry keep plain
 * settings, marked Stored and Script, apart from callbacks and live state, marked Script alone.
 * The net and graphics types are registered first, and Finish closes the sequence.
 */
#include "engine/webview/WebViewTypes.h"

#include "engine/gfx/GfxTypes.h"
#include "engine/net/NetTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/webview/WebView.h"

namespace Vantor {

// The strings are the names the registry holds for the edges, so renaming an enumerator in C++
// leaves them as they are until the string is changed too.
void Describe(TypeBuilder<WebViewTransitionEdge>& type) {
    type.Value("None", WebViewTransitionEdge::None)
        .Value("Top", WebViewTransitionEdge::Top)
        .Value("Left", WebViewTransitionEdge::Left)
        .Value("Bottom", WebViewTransitionEdge::Bottom)
        .Value("Right", WebViewTransitionEdge::Right);
}

void WebViewMessage::Describe(TypeBuilder<WebViewMessage>& type) {
    type.Field("rawMessage", &WebViewMessage::rawMessage, Stored | Script)
        .Field("scheme", &WebViewMessage::scheme, Stored | Script)
        .Field("path", &WebViewMessage::path, Stored | Script)
        .Field("query", &WebViewMessage::query, Stored | Script)
        .Method("GetArg", &WebViewMessage::GetArg, Script);
}

void WebViewResult::Describe(TypeBuilder<WebViewResult>& type) {
    type.Field("identifier", &WebViewResult::identifier, Stored | Script)
        .Field("resultCode", &WebViewResult::resultCode, Stored | Script)
        .Field("data", &WebViewResult::data, Stored | Script);
}

// The four callbacks carry Script without Stored, unlike the settings after them. Defaults belongs
// to the method named just before it, so Show, Hide and EvaluateJavaScript get an empty callback
// as their default; moving a Method line without its Defaults line would give the default to
// another method. The properties name one accessor and no setter.
void WebView::Describe(TypeBuilder<WebView>& type) {
    type.Base<Component>()
        .Field("onPageStarted", &WebView::onPageStarted, Script)
        .Field("onPageFinished", &WebView::onPageFinished, Script)
        .Field("onPageErrorReceived", &WebView::onPageErrorReceived, Script)
        .Field("onMessageReceived", &WebView::onMessageReceived, Script)
        .Field("messageScheme", &WebView::messageScheme, Stored | Script)
        .Field("pageFinishedScript", &WebView::pageFinishedScript, Stored | Script)
        .Field("backgroundColor", &WebView::backgroundColor, Stored | Script)
        .Field("openLinksInExternalBrowser", &WebView::openLinksInExternalBrowser, Stored | Script)
        .Field("backButtonEnabled", &WebView::backButtonEnabled, Stored | Script)
        .Field("zoomEnabled", &WebView::zoomEnabled, Stored | Script)
        .Field("toolbarShown", &WebView::toolbarShown, Stored | Script)
        .Field("timeout", &WebView::timeout, Stored | Script)
        .Method("Load", &WebView::Load, Script)
        .Method("Reload", &WebView::Reload, Script)
        .Method("Stop", &WebView::Stop, Script)
        .Method("Show", &WebView::Show, Script)
        .Defaults(Callback<void()>())
        .Method("Hide", &WebView::Hide, Script)
        .Defaults(Callback<void()>())
        .Method("EvaluateJavaScript", &WebView::EvaluateJavaScript, Script)
        .Defaults(Callback<void(WebViewResult)>())
        .Method("SetHeaderField", &WebView::SetHeaderField, Script)
        .Method("GetHeaderField", &WebView::GetHeaderField, Script)
        .Method("UpdateFrame", &WebView::UpdateFrame, Script)
        .Property("url", &WebView::url, Script)
        .Property("isLoading", &WebView::isLoading, Script)
        .Property("progress", &WebView::progress, Script)
        .Property("isShowing", &WebView::isShowing, Script)
        .Property("alpha", &WebView::alpha, Script)
        .Property("pageText", &WebView::pageText, Script)
        .Property("evaluatedScripts", &WebView::evaluatedScripts, Script)
        .Property("marginLeft", &WebView::marginLeft, Script)
        .Property("marginTop", &WebView::marginTop, Script)
        .Property("marginRight", &WebView::marginRight, Script)
        .Property("marginBottom", &WebView::marginBottom, Script)
        .Property("frame", &WebView::frame, Script)
        .Property("screenSize", &WebView::screenSize, Script);
}

void RegisterWebViewTypes() {
    // The function's own address is the key of the guard, so a repeated call returns before it
    // registers anything a second time.
    if (!FirstRegistration(&RegisterWebViewTypes)) {
        return;
    }
    // These two calls stand ahead of the web view's own types, so the net and graphics types are
    // already registered when those are described.
    RegisterNetTypes();
    RegisterGfxTypes();
    auto& registry = Registry::Instance();
    registry.Register<WebViewTransitionEdge>();
    registry.Register<WebViewMessage>();
    registry.Register<WebViewResult>();
    registry.Register<WebView>();
    registry.Finish();
}

} // namespace Vantor
