/*
 * Keeps typed settings in memory under string keys and stores them in one text file. Open reads
 * that file and parses it into the map; the getters and setters then touch only the map, and a
 * changed flag records whether it differs from what was last loaded or saved. Saving turns the
 * whole map into text and swaps it in through a temporary file, so a failed write leaves the old
 * file in place. Open must come before Save, which needs the path. Read problems are logged and
 * leave the store empty, while save problems are thrown.
 */
#include "engine/core/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vantor {
namespace {

// The first line of a file must equal this exactly, or the whole file is refused as damaged.
constexpr std::string_view Header = "vantor-settings 1";

// Tabs separate fields and newlines end entries, so neither may appear raw in a key or string. The
// backslash is escaped too, or a text holding a backslash and a t would come back as a tab.
void Escape(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            out += c;
        }
    }
}

// Reverses Escape. An unknown escape or a lone backslash at the end gives nullopt, so damage is
// reported rather than read as some other text.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case '0':
            out += '\0';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" parses as 12 but stops early and is refused, as
    // are an empty text and a value out of range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// Splits off the text up to the next tab; false when there is none.
bool TakeField(std::string_view& line, std::string_view& field) {
    // With "i", "volume" and "7" parted by tabs, two calls yield the first two and leave "7" in
    // line as the value. When no tab is found, both arguments stay unchanged.
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return false;
    }
    field = line.substr(0, tab);
    line.remove_prefix(tab + 1);
    return true;
}

struct ParseFailure {
    size_t line;
    std::string reason;
};

// Entries go into values as they are read, so after a failure it may hold those before the bad
// line and the caller must clear it. An empty text is accepted as no settings.
template <class Values>
std::optional<ParseFailure> Parse(std::string_view text, Values& values) {
    if (text.empty()) {
        return std::nullopt;
    }
    size_t lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Serialise ends each line with a newline, so a last line without one means that part of
        // the file is lost. A shortened number such as 12 from 123 would otherwise pass as valid.
        if (end == std::string_view::npos) {
            return ParseFailure{lineNumber + 1, "the last line is cut short"};
        }
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNumber;
        // Tolerates a hand edit that saved CRLF line ends; written CRs are always escaped.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (lineNumber == 1) {
            if (line != Header) {
                return ParseFailure{lineNumber, Format("the header is not \"{}\"", Header)};
            }
            continue;
        }
        std::string_view kind, escapedKey;
        if (!TakeField(line, kind) || !TakeField(line, escapedKey)) {
            return ParseFailure{lineNumber, "an entry needs a kind, a key and a value"};
        }
        std::optional<std::string> key = Unescape(escapedKey);
        if (!key) {
            return ParseFailure{lineNumber, "the key has a broken escape"};
        }
        typename Values::mapped_type value;
        if (kind == "i") {
            std::optional<int> number = ParseNumber<int>(line);
            if (!number) {
                return ParseFailure{lineNumber, "the value is not an int"};
            }
            value = *number;
        } else if (kind == "f") {
            std::optional<float> number = ParseNumber<float>(line);
            if (!number) {
                return ParseFailure{lineNumber, "the value is not a float"};
            }
            value = *number;
        } else if (kind == "s") {
            std::optional<std::string> string = Unescape(line);
            if (!string) {
                return ParseFailure{lineNumber, "the value has a broken escape"};
            }
            value = std::move(*string);
        } else {
            return ParseFailure{lineNumber, Format("unknown kind \"{}\"", kind)};
        }
        // emplace leaves an existing entry alone and reports false, which exposes a repeated key.
        if (!values.emplace(std::move(*key), std::move(value)).second) {
            return ParseFailure{lineNumber, "the key appears twice"};
        }
    }
    return std::nullopt;
}

// Writes the format that Parse reads: the header, then one line per entry with kind, key and value
// parted by tabs. An empty map gives the header alone.
template <class Values>
std::string Serialise(const Values& values) {
    std::string text(Header);
    text += '\n';
    for (const auto& [key, value] : values) {
        // The variant's index picks the kind letter, so its alternatives must stay in the order
        // int, float, string: index 1 gives "f".
        text += "ifs"[value.index()];
        text += '\t';
        Escape(text, key);
        text += '\t';
        if (const int* number = std::get_if<int>(&value)) {
            text += Format("{}", *number);
        } else if (const float* number = std::get_if<float>(&value)) {
            text += Format("{}", *number);
        } else {
            Escape(text, std::get<std::string>(value));
        }
        text += '\n';
    }
    return text;
}

// Owns one descriptor and closes it on every way out, including a throw. It accepts the negative
// result of a failed open, which the caller checks through Get.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_Fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
    }
    int Get() const { return m_Fd; }
    /// Closes now, reporting the error that a delayed write may only show here.
    bool Close() { return ::close(std::exchange(m_Fd, -1)) == 0; }

private:
    // Close sets this to -1 first, so the destructor does not close the same number again.
    int m_Fd;
};

[[noreturn]] void ThrowSaveError(const std::filesystem::path& path, std::string_view step,
                                 int error) {
    throw IOError(Format("cannot save the settings to {}: {} failed: {}", path.string(), step,
                         std::generic_category().message(error)));
}

// write may take only part of the data, so the loop drops what was written and goes on with the
// rest. A call interrupted by a signal is repeated; after another error errno is left for the
// caller.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes and syncs a temporary file, then renames it over the target, so a reader sees either the
// old content or the whole new one.
void WriteAtomically(const std::filesystem::path& path, std::string_view data) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent path, so the current folder stands in for it.
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        ThrowSaveError(path, "creating its folder", error.value());
    }

    // The temporary file lies in the target's folder because rename cannot cross file systems.
    // mkstemp replaces the X characters in this string, so the later unlink and rename use the
    // real name.
    std::string temporary = (folder / (path.filename().string() + ".tmp-XXXXXX")).string();
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) {
        ThrowSaveError(path, "creating a temporary file", errno);
    }
    auto fail = [&](std::string_view step) {
        // unlink may overwrite errno, so the cause is saved before the clean-up.
        int saved = errno;
        ::unlink(temporary.c_str());
        ThrowSaveError(path, step, saved);
    };
    if (!WriteAll(file.Get(), data)) {
        fail("writing");
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(file.Get()) != 0) {
        fail("syncing");
    }
    if (!file.Close()) {
        fail("closing");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        fail("renaming");
    }
    // The rename itself lasts only once the folder is synced. The file is already whole, so a
    // failure here is no reason to report the save as failed.
    FileDescriptor folderHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.Get() >= 0) {
        ::fsync(folderHandle.Get());
    }
}

/// Reads the whole file; returns 0 or the errno of the failure.
int ReadFile(const std::filesystem::path& path, std::string& text) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        return errno;
    }
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The return value is taken before the destructor closes the file, so close cannot
            // change the reported error. Text read so far stays in the output.
            return errno;
        }
        if (count == 0) {
            return 0;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
}

} // namespace

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

// Drops unsaved changes and forgets the path, so Save throws until Open is called again.
void SettingsStore::ResetClassState() {
    SettingsStore& store = Instance();
    store.m_Path.clear();
    store.m_Values.clear();
    store.m_Changed = false;
}

// Replaces whatever was held, unsaved changes included. The path stays set even when reading
// fails, so a later Save writes to it.
void SettingsStore::Open(std::filesystem::path path) {
    m_Path = std::move(path);
    m_Values.clear();
    m_Changed = false;

    std::string text;
    int error = ReadFile(m_Path, text);
    // A file that does not exist yet just means no settings, so nothing is logged.
    if (error == ENOENT) {
        return;
    }
    if (error != 0) {
        Log::Error(Format("cannot read the settings file {} ({}); starting without settings",
                          m_Path.string(), std::generic_category().message(error)));
        return;
    }
    if (std::optional<ParseFailure> failure = Parse(text, m_Values)) {
        // Removes the entries read before the damaged line, so that no partial set is used.
        m_Values.clear();
        Log::Error(Format("the settings file {} is damaged ({}{}); starting without settings, and "
                          "the file is kept until the next save",
                          m_Path.string(),
                          failure->line ? Format("line {}: ", failure->line) : std::string(),
                          failure->reason));
    }
}

// The default is returned both for an absent key and for one holding another type: a stored float
// 2.0 is not converted.
int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : defaultValue;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const std::string* string = value ? std::get_if<std::string>(value) : nullptr;
    return string ? *string : std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// True whatever the type, so a getter of another type may still return its default for this key.
bool SettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// Only a real removal marks the store as changed; deleting an absent key causes no later write.
void SettingsStore::DeleteKey(std::string_view key) {
    auto found = m_Values.find(key);
    if (found != m_Values.end()) {
        m_Values.erase(found);
        m_Changed = true;
    }
}

void SettingsStore::DeleteAll() {
    if (!m_Values.empty()) {
        m_Values.clear();
        m_Changed = true;
    }
}

// Writes even when nothing has changed. The flag is cleared last, so when writing throws, the
// changes still count as unsaved and SaveIfChanged will try again.
void SettingsStore::Save() {
    if (m_Path.empty()) {
        throw InvalidOperationError("the settings cannot be saved before a file is opened");
    }
    WriteAtomically(m_Path, Serialise(m_Values));
    m_Changed = false;
}

// Returns whether a write took place; a failure in Save passes through as its exception.
bool SettingsStore::SaveIfChanged() {
    if (!m_Changed) {
        return false;
    }
    Save();
    return true;
}

// Storing an equal value of the same type leaves the flag alone and so avoids a needless write. A
// value of another type counts as different and replaces the old one, so a key can change type.
void SettingsStore::Set(std::string_view key, Value value) {
    auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        m_Values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    m_Changed = true;
}

// Returns null for an absent key. The pointer leads into the map, so it must not be kept across a
// change to the store.
const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

} // namespace Vantor
