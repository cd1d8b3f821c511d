/*
 * Routes clipboard text to the installed backend or, without one, to a string in memory, and
 * carries the text across when the backend changes.
 */
#include "engine/os/Clipboard.h"

#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

struct ClipboardState {
    ClipboardBackend* backend = nullptr;
    std::string text; ///< The clipboard while there is no backend.
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

} // namespace

std::string Clipboard::GetText() {
    auto& state = State();
    return state.backend ? state.backend->GetText() : state.text;
}

void Clipboard::SetText(std::string_view text) {
    auto& state = State();
    if (state.backend) {
        state.backend->SetText(text);
    } else {
        state.text.assign(text);
    }
}

void Clipboard::SetBackend(ClipboardBackend* backend) {
    auto& state = State();
    if (backend == state.backend) {
        return;
    }
    // Read before the switch, while the old backend is still in place; it must therefore be alive
    // until this call returns.
    std::string current = GetText();
    state.backend = backend;
    if (backend) {
        // Empty text is not handed over, so installing a backend does not blank what the desktop's
        // clipboard already holds.
        if (!current.empty()) {
            backend->SetText(current);
        }
        state.text.clear();
    } else {
        state.text = std::move(current);
    }
}

void GUIUtility::Describe(TypeBuilder<GUIUtility>& type) {
    type.Property("systemCopyBuffer", &GUIUtility::systemCopyBuffer,
                  &GUIUtility::SetSystemCopyBuffer, Script);
}

} // namespace Vantor
