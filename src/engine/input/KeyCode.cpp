/*
 * Translates between key codes and the lower-case names used in text, such as "left shift" or
 * "f5". Both directions read one table, indexed by key code and built on first use. A slot left
 * empty means that the code has no name.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <string>

namespace Vantor {

namespace {

struct NamedKey {
    KeyCode key;
    std::string_view name;
};

// Keys whose name is not the single character they type.
constexpr NamedKey kNamedKeys[] = {
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Clear, "clear"},
    {KeyCode::Return, "return"},
    {KeyCode::Pause, "pause"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"},
    {KeyCode::Delete, "delete"},
    {KeyCode::KeypadPeriod, "[.]"},
    {KeyCode::KeypadDivide, "[/]"},
    {KeyCode::KeypadMultiply, "[*]"},
    {KeyCode::KeypadMinus, "[-]"},
    {KeyCode::KeypadPlus, "[+]"},
    {KeyCode::KeypadEnter, "enter"},
    {KeyCode::KeypadEquals, "equals"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::Insert, "insert"},
    {KeyCode::Home, "home"},
    {KeyCode::End, "end"},
    {KeyCode::PageUp, "page up"},
    {KeyCode::PageDown, "page down"},
    {KeyCode::Numlock, "numlock"},
    {KeyCode::CapsLock, "caps lock"},
    {KeyCode::ScrollLock, "scroll lock"},
    {KeyCode::RightShift, "right shift"},
    {KeyCode::LeftShift, "left shift"},
    {KeyCode::RightControl, "right ctrl"},
    {KeyCode::LeftControl, "left ctrl"},
    {KeyCode::RightAlt, "right alt"},
    {KeyCode::LeftAlt, "left alt"},
    {KeyCode::RightCommand, "right cmd"},
    {KeyCode::LeftCommand, "left cmd"},
    {KeyCode::LeftWindows, "left windows"},
    {KeyCode::RightWindows, "right windows"},
    {KeyCode::AltGr, "alt gr"},
    {KeyCode::Help, "help"},
    {KeyCode::Print, "print screen"},
    {KeyCode::SysReq, "sys req"},
    {KeyCode::Break, "break"},
    {KeyCode::Menu, "menu"},
};

// The static local is filled once, by the lambda, on the first call; later calls return the same
// array. Each code written below must be less than kKeyCodeLimit, as the indexing is unchecked.
const std::array<std::string, kKeyCodeLimit>& NameTable() {
    static const auto table = [] {
        std::array<std::string, kKeyCodeLimit> names;
        for (int code = 33; code < 127; ++code) {
            // Printable keys are named by the character they type (letters in lower case).
            if (code < 65 || code > 90) {
                names[static_cast<size_t>(code)] = std::string(1, static_cast<char>(code));
            }
        }
        for (int digit = 0; digit <= 9; ++digit) {
            names[static_cast<size_t>(KeyCode::Keypad0) + static_cast<size_t>(digit)] =
                "[" + std::to_string(digit) + "]";
        }
        // The names count from 1 and the offsets from 0: offset 0 gives "f1" and offset 14 gives
        // "f15".
        for (int f = 0; f < 15; ++f) {
            names[static_cast<size_t>(KeyCode::F1) + static_cast<size_t>(f)] =
                "f" + std::to_string(f + 1);
        }
        for (int button = 0; button <= 6; ++button) {
            names[static_cast<size_t>(KeyCode::Mouse0) + static_cast<size_t>(button)] =
                "mouse " + std::to_string(button);
        }
        // Runs last, so an entry of the list would replace a name set by the loops above.
        for (const NamedKey& named : kNamedKeys) {
            names[static_cast<size_t>(named.key)] = std::string(named.name);
        }
        return names;
    }();
    return table;
}

} // namespace

// The view points into the static table and stays valid after the call. It is empty for a code
// outside the table and for one without a name.
std::string_view KeyName(KeyCode key) noexcept {
    auto code = static_cast<int>(key);
    if (code <= 0 || code >= kKeyCodeLimit) {
        return {};
    }
    return NameTable()[static_cast<size_t>(code)];
}

std::optional<KeyCode> KeyFromName(std::string_view name) noexcept {
    // Unnamed codes hold empty strings, so an empty name would otherwise match the first gap in
    // the table.
    if (name.empty()) {
        return std::nullopt;
    }
    std::string lower(name);
    // Lowers ASCII letters only, whatever the locale: "Page Up" becomes "page up".
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    const auto& table = NameTable();
    // A linear search from code 1, as KeyName gives code 0 no name; the lowest matching code wins.
    for (size_t code = 1; code < table.size(); ++code) {
        if (table[code] == lower) {
            return static_cast<KeyCode>(code);
        }
    }
    return std::nullopt;
}

} // namespace Vantor
