/*
 * Collects facts about a Linux machine from system files and calls, and answers queries from one
 * cached copy. The work has two steps: `LinuxFactSources::Read` gathers raw texts, and
 * `ReadLinuxFacts` turns such texts into facts without touching the system, so prepared texts give
 * the same result on any machine. `SystemInfo::Refresh` runs the second step, fills in a stored
 * identifier where the machine has none, and replaces the cache. The getters go through `Facts`,
 * which fills an empty cache first, so the earliest query pays for the file reads. Graphics values
 * do not come from these sources: they hold their defaults until `SetGraphicsFacts` is called.
 */
#include "engine/os/SystemInfo.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <openssl/rand.h>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <string_view>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

/// What the machine's id is hashed with, so that the identifier handed out cannot be matched
/// with the id that other programs see.
constexpr std::string_view IdentifierPurpose = "vantor device identifier";

/// Calls `line` with each "key: value" pair of a /proc file, trimmed.
template <class Line>
void ForEachField(std::string_view text, Line&& line) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // The last row may lack a line break; the rest then becomes empty, which ends the loop
        // after this row.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        size_t colon = row.find(':');
        // Rows without a colon are passed over, such as the blank lines between processors in
        // cpuinfo. Only the first colon splits, so a value may contain more of them.
        if (colon != std::string_view::npos) {
            // The trimmed strings are temporaries that live until the call returns, so a callback
            // must copy what it wants to keep.
            line(Trim(row.substr(0, colon)), Trim(row.substr(colon + 1)));
        }
    }
}

/// The number at the start of a field, such as "16303764" of "16303764 kB".
std::optional<double> LeadingNumber(std::string_view text) {
    std::string trimmed = Trim(text);
    // Without a blank, `find` gives `npos` and the whole text is parsed, which is how a bare
    // "3600000" from the frequency file gets through.
    return TryParseDouble(std::string_view(trimmed).substr(0, trimmed.find(' ')));
}

/// A value of /etc/os-release: plain, or quoted with backslash escapes.
std::string OsReleaseValue(std::string_view text, std::string_view key) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string row = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The character right after the key must be '=', so looking for "VERSION" passes over a
        // row such as VERSION_ID="12". The size test comes first because it keeps that index
        // inside the row.
        if (!row.starts_with(key) || row.size() <= key.size() || row[key.size()] != '=') {
            continue;
        }
        std::string_view value = std::string_view(row).substr(key.size() + 1);
        // An unquoted value is returned as it stands, backslashes included.
        if (value.empty() || (value.front() != '"' && value.front() != '\'')) {
            return std::string(value);
        }
        char quote = value.front();
        std::string out;
        for (size_t i = 1; i < value.size() && value[i] != quote; ++i) {
            // A backslash escapes the next character only between double quotes, as in shell
            // syntax: "a\"b" reads as a"b, while between single quotes the backslash itself is
            // kept. Skipping it here also stops an escaped quote from ending the value.
            if (value[i] == '\\' && quote == '"' && i + 1 < value.size()) {
                ++i;
            }
            out.push_back(value[i]);
        }
        return out;
    }
    return {};
}

/// Firmware fills unset model fields with words like these.
bool IsPlaceholder(std::string_view text) {
    std::string lower = ToLower(text);
    for (std::string_view placeholder :
         {"to be filled by o.e.m.", "system product name", "system manufacturer", "default string",
          "not specified", "not applicable", "none", "unknown", "o.e.m."}) {
        // The whole text has to match, so a real model name that merely contains "unknown" is
        // kept. Callers trim beforehand, because surrounding blanks would defeat the comparison.
        if (lower == placeholder) {
            return true;
        }
    }
    // An empty field counts as unset too, which covers machines where the file could not be read.
    return lower.empty();
}

std::string ReadSmallFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    std::ostringstream text;
    // Reads until the stream ends instead of asking for the size first, since files under /proc
    // report a size of 0 although they have content.
    text << file.rdbuf();
    return text.str();
}

// The id's text is the HMAC key and the fixed purpose is the message, so the same machine id gives
// the same result on every run. Changing the purpose, the roles of the two or the length kept
// would change the identifier of every machine.
std::string DeviceIdentifier(std::string_view machineId) {
    std::string id = Trim(machineId);
    // systemd writes "uninitialized" into the file until a real id is set. Hashing that word would
    // give all such machines the same identifier, so the result is empty and `Refresh` turns to
    // the stored one.
    if (id.empty() || id == "uninitialized") {
        return {};
    }
    auto key = std::span(reinterpret_cast<const uint8_t*>(id.data()), id.size());
    auto message = std::span(reinterpret_cast<const uint8_t*>(IdentifierPurpose.data()),
                             IdentifierPurpose.size());
    Digest::Sha256Value mac = Digest::HmacSha256(key, message);
    // The first 16 of the 32 hash bytes are kept, which gives 32 hexadecimal digits, the same
    // length as a stored identifier.
    return Digest::Hex(std::span<const uint8_t>(mac).first(16));
}

/// The 16 bytes written as 32 lower-case hexadecimal digits by `StoredIdentifier`.
std::optional<std::array<uint8_t, 16>> ParseStoredIdentifier(std::string_view text) {
    auto digit = [](char c) -> int {
        // Upper-case letters count as invalid, as does any other character: the result is then -1.
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::array<uint8_t, 16> bytes{};
    // The length must be exactly 32, so even a trailing line break makes the text invalid.
    if (text.size() != 2 * bytes.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        int high = digit(text[2 * i]);
        int low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // Two digits make one byte, high digit first: "7f" gives 7 * 16 + 15 = 127.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return bytes;
}

/// Without a machine id: a random identifier, made once and kept in the persistent folder.
std::string StoredIdentifier() {
    std::string path = Application::persistentDataPath() + "/device-id";
    try {
        if (File::Exists(path)) {
            // A file with unusable content is not an error: control falls through, and a new
            // identifier replaces it.
            if (auto stored = ParseStoredIdentifier(File::ReadAllText(path))) {
                return Digest::Hex(*stored);
            }
        }
        uint8_t random[16];
        // OpenSSL returns 1 only on success. Otherwise the buffer must not be used, so no
        // identifier is made.
        if (RAND_bytes(random, sizeof random) != 1) {
            return {};
        }
        std::string made = Digest::Hex(std::span<const uint8_t>(random));
        // Written before it is returned: if the write throws, the caller gets an empty text
        // instead of an identifier that would be different on the next run.
        File::WriteAllTextAtomic(path, made);
        return made;
    } catch (const std::exception& error) {
        Log::Error(Format("[SystemInfo] cannot keep the device identifier: {}", error.what()));
        return {};
    }
}

struct InfoState {
    // Empty means not read yet, or forgotten by `ResetClassState`; `Facts` fills it again.
    std::optional<SystemFacts> facts;
};

InfoState& State() {
    // Built on the first call, so it can be used even while other static objects are still being
    // initialised.
    static InfoState state;
    return state;
}

} // namespace

LinuxFactSources LinuxFactSources::Read() {
    LinuxFactSources sources;
    sources.meminfo = ReadSmallFile("/proc/meminfo");
    sources.cpuinfo = ReadSmallFile("/proc/cpuinfo");
    // The first core stands for the whole processor. The file is missing where the kernel offers
    // no frequency scaling, and the text is then empty.
    sources.maxFrequencyKHz =
        ReadSmallFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    sources.machineId = ReadSmallFile("/etc/machine-id");
    // Trimmed for the test because a file holding only a line break is as good as none.
    if (Trim(sources.machineId).empty()) {
        sources.machineId = ReadSmallFile("/var/lib/dbus/machine-id");
    }
    sources.osRelease = ReadSmallFile("/etc/os-release");
    if (sources.osRelease.empty()) {
        sources.osRelease = ReadSmallFile("/usr/lib/os-release");
    }
    sources.productName = ReadSmallFile("/sys/devices/virtual/dmi/id/product_name");
    sources.productVendor = ReadSmallFile("/sys/devices/virtual/dmi/id/sys_vendor");
    utsname names{};
    if (::uname(&names) == 0) {
        sources.kernelName = names.sysname;
        sources.kernelRelease = names.release;
        sources.machine = names.machine;
        sources.hostName = names.nodename;
    }
    // `getpwuid` returns null when the user has no entry, which happens in containers that run
    // under a bare number; USER is then the fallback. Its result lies in storage that a later call
    // may overwrite, so the name is copied at once.
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name) {
        sources.userName = user->pw_name;
    } else if (const char* name = std::getenv("USER")) {
        sources.userName = name;
    }
    long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    // `sysconf` reports failure as -1. That becomes 0, which tells `ReadLinuxFacts` to count the
    // cores in cpuinfo.
    sources.onlineProcessors = online > 0 ? static_cast<int>(online) : 0;
    return sources;
}

SystemFacts ReadLinuxFacts(const LinuxFactSources& sources) {
    SystemFacts facts;
    facts.operatingSystemFamily = OperatingSystemFamily::Linux;
    facts.deviceType = DeviceType::Desktop;

    ForEachField(sources.meminfo, [&](std::string_view key, std::string_view value) {
        if (key == "MemTotal") {
            // The kernel gives kibibytes, and the fraction is cut off: 16303764 / 1024 = 15921.6
            // becomes 15921. An unreadable number gives 0.
            facts.systemMemorySize = static_cast<int>(LeadingNumber(value).value_or(0) / 1024);
        }
    });

    int listed = 0;
    std::string modelName, hardware, processor;
    std::optional<double> megahertz;
    ForEachField(sources.cpuinfo, [&](std::string_view key, std::string_view value) {
        if (key == "processor") {
            ++listed;
            // On ARM, "Processor" names the chip, while "processor" numbers the cores.
        } else if (key == "model name" && modelName.empty()) {
            modelName = value;
        } else if (key == "Hardware" && hardware.empty()) {
            hardware = value;
        } else if (key == "Processor" && processor.empty()) {
            processor = value;
        } else if (key == "cpu MHz" && !megahertz) {
            megahertz = LeadingNumber(value);
        }
    });
    facts.processorCount = sources.onlineProcessors > 0 ? sources.onlineProcessors : listed;
    // From the most to the least specific: the model name, the two ARM fields, and at last the
    // bare architecture such as "x86_64".
    facts.processorType = !modelName.empty()   ? modelName
                          : !hardware.empty()  ? hardware
                          : !processor.empty() ? processor
                                               : Trim(sources.machine);
    // The rated maximum is preferred because "cpu MHz" is a momentary value that moves with the
    // load. Kilohertz become megahertz: 3600000 / 1000 = 3600. With neither source the frequency
    // stays 0.
    if (auto kilohertz = LeadingNumber(sources.maxFrequencyKHz); kilohertz && *kilohertz > 0) {
        facts.processorFrequency = static_cast<int>(std::lround(*kilohertz / 1000));
    } else if (megahertz) {
        facts.processorFrequency = static_cast<int>(std::lround(*megahertz));
    }

    std::string product = Trim(sources.productName);
    std::string vendor = Trim(sources.productVendor);
    if (IsPlaceholder(product)) {
        facts.deviceModel = Trim(sources.machine);
    } else if (!IsPlaceholder(vendor) && !product.starts_with(vendor)) {
        facts.deviceModel = Format("{} {}", vendor, product);
    } else {
        facts.deviceModel = product;
    }

    facts.deviceName = Trim(sources.hostName);
    facts.userName = Trim(sources.userName);
    facts.deviceUniqueIdentifier = DeviceIdentifier(sources.machineId);

    std::string distribution = OsReleaseValue(sources.osRelease, "PRETTY_NAME");
    if (distribution.empty()) {
        // Trimming removes the joining blank when the name or the version is missing, and leaves
        // an empty text when both are, which the choice below relies on.
        distribution = Trim(Format("{} {}", OsReleaseValue(sources.osRelease, "NAME"),
                                   OsReleaseValue(sources.osRelease, "VERSION")));
    }
    std::string kernel = Trim(Format("{} {}", sources.kernelName, sources.kernelRelease));
    if (distribution.empty()) {
        facts.operatingSystem = kernel;
    } else if (kernel.empty()) {
        facts.operatingSystem = distribution;
    } else {
        // With both parts known the result looks like "Example 12 (Linux 6.1.0-18-amd64)"; the
        // branches above avoid empty brackets or a leading blank.
        facts.operatingSystem = Format("{} ({})", distribution, kernel);
    }
    return facts;
}

// The reference points into the cache. A later `Refresh` or `SetFacts` changes what it shows, and
// `ResetClassState` destroys the object behind it, so copy whatever has to last longer.
const SystemFacts& SystemInfo::Facts() {
    if (!State().facts) {
        Refresh(LinuxFactSources::Read());
    }
    return *State().facts;
}

void SystemInfo::ResetClassState() {
    // The graphics facts go as well, and reading the machine again does not bring them back: they
    // have to be set anew.
    State().facts.reset();
}

void SystemInfo::Refresh(const LinuxFactSources& sources) {
    // Built completely before the cache is touched, so an exception leaves the earlier facts in
    // place.
    SystemFacts facts = ReadLinuxFacts(sources);
    if (facts.deviceUniqueIdentifier.empty()) {
        // May still come back empty, when neither a random identifier could be made nor the file
        // kept.
        facts.deviceUniqueIdentifier = StoredIdentifier();
    }
    State().facts = std::move(facts);
}

void SystemInfo::SetFacts(SystemFacts facts) {
    // Replaces everything at once, identifier and graphics included. If this runs before the first
    // query, the machine is not read at all.
    State().facts = std::move(facts);
}

void SystemInfo::SetGraphicsFacts(GraphicsFacts graphics) {
    // Called for its effect: it makes sure that the cache holds a value, as going through an empty
    // optional on the next line would be undefined.
    Facts();
    State().facts->graphics = std::move(graphics);
}

int SystemInfo::systemMemorySize() {
    return Facts().systemMemorySize;
}

int SystemInfo::processorCount() {
    return Facts().processorCount;
}

const std::string& SystemInfo::processorType() {
    return Facts().processorType;
}

int SystemInfo::processorFrequency() {
    return Facts().processorFrequency;
}

const std::string& SystemInfo::deviceModel() {
    return Facts().deviceModel;
}

const std::string& SystemInfo::deviceName() {
    return Facts().deviceName;
}

const std::string& SystemInfo::userName() {
    return Facts().userName;
}

const std::string& SystemInfo::deviceUniqueIdentifier() {
    return Facts().deviceUniqueIdentifier;
}

const std::string& SystemInfo::operatingSystem() {
    return Facts().operatingSystem;
}

OperatingSystemFamily SystemInfo::operatingSystemFamily() {
    return Facts().operatingSystemFamily;
}

DeviceType SystemInfo::deviceType() {
    return Facts().deviceType;
}

const std::string& SystemInfo::graphicsDeviceName() {
    return Facts().graphics.deviceName;
}

const std::string& SystemInfo::graphicsDeviceVendor() {
    return Facts().graphics.deviceVendor;
}

const std::string& SystemInfo::graphicsDeviceVersion() {
    return Facts().graphics.deviceVersion;
}

int SystemInfo::graphicsMemorySize() {
    return Facts().graphics.memorySize;
}

int SystemInfo::supportedRenderTargetCount() {
    return Facts().graphics.renderTargetCount;
}

// True until graphics facts are set, because that is the field's default.
bool SystemInfo::supportsInstancing() {
    return Facts().graphics.supportsInstancing;
}

void SystemInfo::Describe(TypeBuilder<SystemInfo>& type) {
    // Each entry pairs a name with the address of a getter, not with a value, so a script reads
    // the facts through the same cache. The names in quotes are separate from the C++ names:
    // renaming a method does not rename its property.
    type.Property("systemMemorySize", &SystemInfo::systemMemorySize, Script)
        .Property("processorCount", &SystemInfo::processorCount, Script)
        .Property("processorType", &SystemInfo::processorType, Script)
        .Property("processorFrequency", &SystemInfo::processorFrequency, Script)
        .Property("deviceModel", &SystemInfo::deviceModel, Script)
        .Property("deviceName", &SystemInfo::deviceName, Script)
        .Property("userName", &SystemInfo::userName, Script)
        .Property("deviceUniqueIdentifier", &SystemInfo::deviceUniqueIdentifier, Script)
        .Property("operatingSystem", &SystemInfo::operatingSystem, Script)
        .Property("operatingSystemFamily", &SystemInfo::operatingSystemFamily, Script)
        .Property("deviceType", &SystemInfo::deviceType, Script)
        .Property("graphicsDeviceName", &SystemInfo::graphicsDeviceName, Script)
        .Property("graphicsDeviceVendor", &SystemInfo::graphicsDeviceVendor, Script)
        .Property("graphicsDeviceVersion", &SystemInfo::graphicsDeviceVersion, Script)
        .Property("graphicsMemorySize", &SystemInfo::graphicsMemorySize, Script)
        .Property("supportedRenderTargetCount", &SystemInfo::supportedRenderTargetCount, Script)
        .Property("supportsInstancing", &SystemInfo::supportsInstancing, Script);
}

} // namespace Vantor
