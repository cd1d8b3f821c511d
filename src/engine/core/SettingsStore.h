#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Vantor {

/// The player's settings: a key-value store kept in one file, for small values that outlive the
/// process (volume, language, the last chapter read).
///
/// A key holds an int, a float or a string; reading it as another kind gives the default. Keys and
/// values are any bytes, newlines and NULs included.
///
/// The file is text, one entry a line after a header line:
///
///     vantor-settings 1
///     <kind> TAB <key> TAB <value> LF
///
/// where kind is `i`, `f` or `s`, numbers are written in the C locale (floats as the shortest text
/// that reads back to the same value) and, in keys and strings, backslash, tab, line feed, carriage
/// return and NUL are written `\\`, `\t`, `\n`, `\r` and `\0`. Entries are sorted by key.
///
/// Saving writes a temporary file beside the real one, syncs it and renames it over, so the file is
/// always either the old or the new one. A file that cannot be read is logged and the store starts
/// empty, but the file is left alone until the next save.
class SettingsStore {
public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The process-wide store that the engine opens at start and saves at quit.
    static SettingsStore& Instance();
    /// Puts the process-wide store back as it is at program start: not open, empty, unchanged.
    static void ResetClassState();

    /// Loads the settings from `path` and saves to it from now on. What this store held before,
    /// saved or not, is dropped.
    void Open(std::filesystem::path path);
    /// The backing file; empty until `Open`.
    const std::filesystem::path& Path() const { return m_Path; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file now; `IOError` if it cannot, `InvalidOperationError` before `Open`.
    void Save();
    /// Saves when something changed since the last load or save; returns whether it wrote.
    bool SaveIfChanged();
    bool HasChanges() const { return m_Changed; }

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    std::filesystem::path m_Path;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_Changed = false;
};

} // namespace Vantor
