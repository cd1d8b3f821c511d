#pragma once

#include <string>
#include <string_view>

namespace Vantor {

template <class T>
class TypeBuilder;

/// Where the clipboard's text really lives: the window layer plugs in the desktop's clipboard
/// once it has a window.
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(std::string_view text) = 0;
};

/// The system clipboard's text. Without a backend (no display, as in tests) it is kept in
/// memory, so copy and paste still work within the program.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);

    /// Installs the backend, which the caller keeps alive while it is installed; null goes back
    /// to memory. The text held in memory is handed over to a new backend.
    static void SetBackend(ClipboardBackend* backend);
};

/// The clipboard as scripts see it: `GUIUtility.systemCopyBuffer`.
class GUIUtility {
public:
    static void Describe(TypeBuilder<GUIUtility>& type);

    static std::string systemCopyBuffer() { return Clipboard::GetText(); }
    static void SetSystemCopyBuffer(const std::string& text) { Clipboard::SetText(text); }
};

} // namespace Vantor
