/*
 * Keeps the application's settings in one process-wide `ApplicationState` and answers queries from
 * it. Folder getters use a set path or build one under `dataRoot`, which itself falls back to the
 * environment, and two of them also create the folder. Reachability comes from a forced value or a
 * fresh look at the network interfaces. `OpenURL` goes through the native bridge on a phone, or
 * else starts `xdg-open` and leaves its process id in the state for a frame handler to reap.
 * `Describe` exposes a chosen part of this to scripts.
 */
#include "engine/os/Application.h"

#include <cstdlib>
#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "engine/os/NativeBridge.h"
#include "engine/os/Process.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"

#ifndef VANTOR_VERSION
#error "VANTOR_VERSION comes from the build"
#endif

namespace Vantor {

namespace {

/// The native activity that opens addresses on a phone.
constexpr std::string_view ActivityClass = "com.vantor.core.MainActivity";

bool IsPhone(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

// A build for anything but Android reports `LinuxPlayer`; `IPhonePlayer` can only come from
// `SetPlatform`.
RuntimePlatform BuiltPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

// Tries `HOME`, then the user database, then "/tmp". An empty `HOME` counts as unset.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // `getpwuid_r` also returns 0 when the user has no entry, leaving `found` null, so both are
    // checked. `pw_dir` points into `buffer` and is copied into the returned string before the
    // buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        return found->pw_dir;
    }
    return "/tmp";
}

/// `$XDG_DATA_HOME/vantor`, or `~/.local/share/vantor`; a relative setting is ignored, as the
/// base-directory rules ask.
std::string DefaultDataRoot() {
    // With "/srv/data" the result is "/srv/data/vantor"; with "data" the setting is skipped and
    // the home folder is used.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        return std::string(xdg) + "/vantor";
    }
    return HomeFolder() + "/.local/share/vantor";
}

/// A folder as set: without trailing slashes, and absent when empty, which means the default.
std::optional<std::string> Folder(std::string path) {
    // Stopping at one character keeps the root folder: "/srv/a//" becomes "/srv/a", and "//"
    // becomes "/".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

// The initial values here are also what `ResetClassState` restores, apart from `openers` and
// `reaper`.
struct ApplicationState {
    std::string version = VANTOR_VERSION;
    RuntimePlatform platform = BuiltPlatform();
    bool mobile = IsPhone(BuiltPlatform());
    std::string identifier = "com.vantor.player";
    std::string productName = "Vantor";
    std::string companyName = "Vantor";
    // An absent folder is worked out again at each call, so it follows later changes of the data
    // root or the environment.
    std::optional<std::string> dataRoot;
    std::optional<std::string> dataPath;
    std::optional<std::string> persistentDataPath;
    std::optional<std::string> temporaryCachePath;
    // When present, replaces the reading of the interfaces.
    std::optional<NetworkReachability> reachability;
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool batchMode = false;
    bool playing = false;
    std::vector<std::string> commandLineArgs;
    // Paths `Made` has already tried, including those it failed to create.
    std::unordered_set<std::string> madeFolders;
    std::vector<int> openers; ///< Handlers started by `OpenURL` that have not been reaped.
    // Id of the frame handler that runs `ReapOpeners`; 0 until the first handler process is
    // started.
    int reaper = 0;
};

// Declared early because `ResetClassState` uses it before its definition below.
ApplicationState& State();

} // namespace

// Returns the settings to their defaults but carries over the started processes and the reaper's
// id. Losing `openers` would leave those children unreaped, and a zero `reaper` would make
// `OpenURL` register a second frame handler. `madeFolders` is emptied, so folders are created
// again when next asked for.
void Application::ResetClassState() {
    ApplicationState& state = State();
    std::vector<int> openers = std::move(state.openers);
    int reaper = state.reaper;
    state = ApplicationState();
    state.openers = std::move(openers);
    state.reaper = reaper;
}

namespace {

// Built on the first call, so it is ready even for code that runs during static initialization.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

/// Makes a folder that the application promises to exist, once per path.
std::string Made(std::string path) {
    auto& made = State().madeFolders;
    // `insert` reports true only for a new path, so later calls skip the disk, and a failed
    // creation is logged once rather than at each query.
    if (made.insert(path).second) {
        try {
            Directory::Create(path);
        } catch (const std::exception& error) {
            Log::Error(Format("[Application] {}", error.what()));
        }
    }
    return path;
}

// Drops the processes that have ended and keeps those still running, without waiting for any. Runs
// both as a frame handler and at the start of each desktop `OpenURL`.
void ReapOpeners() {
    auto& openers = State().openers;
    std::erase_if(openers, [](int id) {
        try {
            return Process::TryWait(id).has_value();
        } catch (const ArgumentError&) {
            return true; // Reaped elsewhere.
        }
    });
}

bool ValidAddress(std::string_view address) {
    if (address.empty()) {
        Log::Error("[Application] OpenURL: the address is empty");
        return false;
    }
    // `xdg-open` would take a leading '-' as an option instead of an address.
    if (address.front() == '-') {
        Log::Error(Format("[Application] OpenURL refused '{}': an address cannot begin with '-'",
                          address));
        return false;
    }
    for (char c : address) {
        // The cast keeps UTF-8 text valid: where `char` is signed, the byte 0xC3 is -61 and would
        // otherwise pass for a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // Unlike the message above, this one leaves the address out, so its control characters
            // do not reach the log.
            Log::Error("[Application] OpenURL refused an address with control characters");
            return false;
        }
    }
    return true;
}

// Matches fe80::/10. The mask keeps the top two bits of the second byte, so fe80 to febf match and
// fec0 does not.
bool IsLinkLocal(const in6_addr& address) {
    return address.s6_addr[0] == 0xFE && (address.s6_addr[1] & 0xC0) == 0x80;
}

/// Names of interfaces that reach the internet through a phone network.
bool IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"wwan", "rmnet", "ccmni", "pdp", "ppp"}) {
        // Comparing prefixes covers numbered names such as "rmnet0" and "rmnet1".
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// `getifaddrs` lists one entry per address, so an interface with several addresses appears several
// times, each with its own `routableAddress`.
std::vector<NetworkInterfaceFacts> ReadInterfaces() {
    std::vector<NetworkInterfaceFacts> interfaces;
    ifaddrs* list = nullptr;
    // A failed call gives an empty list, which `ReachabilityOf` turns into `NotReachable`.
    if (::getifaddrs(&list) != 0) {
        return interfaces;
    }
    for (ifaddrs* at = list; at; at = at->ifa_next) {
        if (!at->ifa_name) {
            continue;
        }
        NetworkInterfaceFacts facts;
        facts.name = at->ifa_name;
        facts.up = (at->ifa_flags & IFF_UP) != 0;
        facts.running = (at->ifa_flags & IFF_RUNNING) != 0;
        facts.loopback = (at->ifa_flags & IFF_LOOPBACK) != 0;
        // `ifa_addr` may be null, and entries of other families leave `routableAddress` at its
        // default.
        if (at->ifa_addr && at->ifa_addr->sa_family == AF_INET) {
            facts.routableAddress = true;
        } else if (at->ifa_addr && at->ifa_addr->sa_family == AF_INET6) {
            facts.routableAddress =
                !IsLinkLocal(reinterpret_cast<const sockaddr_in6*>(at->ifa_addr)->sin6_addr);
        }
        interfaces.push_back(std::move(facts));
    }
    ::freeifaddrs(list);
    return interfaces;
}

} // namespace

const std::string& Application::version() {
    return State().version;
}

void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

RuntimePlatform Application::platform() {
    return State().platform;
}

// Also resets the mobile flag, so an override through `SetIsMobilePlatform` must come after this
// call to last.
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
    State().mobile = IsPhone(platform);
}

bool Application::isMobilePlatform() {
    return State().mobile;
}

void Application::SetIsMobilePlatform(bool mobile) {
    State().mobile = mobile;
}

const std::string& Application::identifier() {
    return State().identifier;
}

void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

const std::string& Application::productName() {
    return State().productName;
}

void Application::SetProductName(std::string name) {
    State().productName = std::move(name);
}

const std::string& Application::companyName() {
    return State().companyName;
}

void Application::SetCompanyName(std::string name) {
    State().companyName = std::move(name);
}

std::string Application::dataRoot() {
    const auto& root = State().dataRoot;
    return root ? *root : DefaultDataRoot();
}

void Application::SetDataRoot(std::string path) {
    // Made absolute once, so that no path or file address built from it depends on the
    // working folder.
    if (!path.empty()) {
        // For example "/srv/./a/../b/" becomes "/srv/b/", and `Folder` then drops the slash. An
        // empty path skips this step, so that `Folder` can turn it into the default.
        path = std::filesystem::absolute(path).lexically_normal().string();
    }
    State().dataRoot = Folder(std::move(path));
}

// Not a plain getter: the first call for a given path creates the folder.
std::string Application::persistentDataPath() {
    const auto& set = State().persistentDataPath;
    return Made(set ? *set : dataRoot() + "/persistent");
}

std::string Application::temporaryCachePath() {
    const auto& set = State().temporaryCachePath;
    return Made(set ? *set : dataRoot() + "/cache");
}

// Only names the folder; unlike the persistent and cache paths, it is not created here.
std::string Application::dataPath() {
    const auto& set = State().dataPath;
    return set ? *set : dataRoot() + "/data";
}

std::string Application::streamingAssetsPath() {
    return dataPath() + "/StreamingAssets";
}

// Only trailing slashes are removed: unlike `SetDataRoot`, a relative path stays relative. An
// empty path brings back the default.
void Application::SetDataPath(std::string path) {
    State().dataPath = Folder(std::move(path));
}

void Application::SetPersistentDataPath(std::string path) {
    State().persistentDataPath = Folder(std::move(path));
}

void Application::SetTemporaryCachePath(std::string path) {
    State().temporaryCachePath = Folder(std::move(path));
}

// True means that the address was handed to the native layer or to a started `xdg-open`, not that
// anything was shown.
bool Application::OpenURL(std::string_view address) {
    if (!ValidAddress(address)) {
        return false;
    }
    // Both conditions count: with the mobile flag set but no native layer present, the call goes
    // on to `xdg-open`.
    if (isMobilePlatform() && NativeBridge::Current().IsPresent()) {
        NativeCallResult result =
            NativeBridge::Current().CallStatic(ActivityClass, "openURL", {NativeValue(address)});
        if (result.status != NativeCallStatus::Done) {
            Log::Error(Format("[Application] OpenURL: the native layer could not open it: {}",
                              result.error));
            return false;
        }
        return true;
    }
    ReapOpeners();
    std::string argument(address);
    try {
        // The process needs a `std::string`, so the view is copied into `argument` and passed as a
        // span of one element.
        State().openers.push_back(Process::Spawn("xdg-open", {&argument, 1}));
    } catch (const Error& error) {
        Log::Error(Format("[Application] OpenURL: {}", error.Message()));
        return false;
    }
    // The handler is reaped by a later frame, so that no finished child lingers. The reaper
    // stays registered: it costs nothing while no handler runs.
    if (State().reaper == 0) {
        State().reaper = Engine::AddStageHandler(FrameStage::Input, &ReapOpeners);
    }
    return true;
}

void Application::Quit(int exitCode) {
    Engine::Quit(exitCode);
}

// A forced value wins; without one the interfaces are read anew at each call, so a change of
// network shows at once.
NetworkReachability Application::internetReachability() {
    if (State().reachability) {
        return *State().reachability;
    }
    std::vector<NetworkInterfaceFacts> interfaces = ReadInterfaces();
    return ReachabilityOf(interfaces);
}

// `std::nullopt` goes back to reading the interfaces.
void Application::SetInternetReachability(std::optional<NetworkReachability> reachability) {
    State().reachability = reachability;
}

// Judges only the facts passed in, so it gives the same answer for the same list on any machine.
NetworkReachability Application::ReachabilityOf(std::span<const NetworkInterfaceFacts> interfaces) {
    bool carrier = false;
    for (const NetworkInterfaceFacts& facts : interfaces) {
        // An interface counts only when it passes all four tests; a cable port that is up but not
        // running is skipped.
        if (facts.loopback || !facts.up || !facts.running || !facts.routableAddress) {
            continue;
        }
        // The first usable interface that is not a carrier's settles the answer, whatever the
        // order. Usable "rmnet0" and "wlan0" give the local network, "rmnet0" alone gives the
        // carrier network, and "lo" alone gives `NotReachable`.
        if (!IsCarrierInterface(facts.name)) {
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        }
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork
                   : NetworkReachability::NotReachable;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int frameRate) {
    // Zero and negative rates share one stored form: 0 and -30 both become -1, while 60 stays 60.
    State().targetFrameRate = frameRate <= 0 ? -1 : frameRate;
}

bool Application::isBatchMode() {
    return State().batchMode;
}

void Application::SetBatchMode(bool batchMode) {
    State().batchMode = batchMode;
}

bool Application::isPlaying() {
    return State().playing;
}

void Application::SetIsPlaying(bool playing) {
    State().playing = playing;
}

// The reference is to the stored list, so `SetCommandLineArgs` and `ResetClassState` change what
// it shows.
const std::vector<std::string>& Application::commandLineArgs() {
    return State().commandLineArgs;
}

void Application::SetCommandLineArgs(std::vector<std::string> arguments) {
    State().commandLineArgs = std::move(arguments);
}

bool Application::runInBackground() {
    return State().runInBackground;
}

void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

// Scripts can write only `targetFrameRate` and `runInBackground`; the other properties have no
// setter here. `dataRoot`, `isBatchMode` and `commandLineArgs` are not registered. Reading
// `persistentDataPath` or `temporaryCachePath` from a script can create the folder, as it does
// from C++.
void Application::Describe(TypeBuilder<Application>& type) {
    type.Property("version", &Application::version, Script)
        .Property("platform", &Application::platform, Script)
        .Property("isMobilePlatform", &Application::isMobilePlatform, Script)
        .Property("identifier", &Application::identifier, Script)
        .Property("productName", &Application::productName, Script)
        .Property("companyName", &Application::companyName, Script)
        .Property("persistentDataPath", &Application::persistentDataPath, Script)
        .Property("temporaryCachePath", &Application::temporaryCachePath, Script)
        .Property("dataPath", &Application::dataPath, Script)
        .Property("streamingAssetsPath", &Application::streamingAssetsPath, Script)
        .Property("internetReachability", &Application::internetReachability, Script)
        .Property("isPlaying", &Application::isPlaying, Script)
        .Property("targetFrameRate", &Application::targetFrameRate,
                  &Application::SetTargetFrameRate, Script)
        .Property("runInBackground", &Application::runInBackground,
                  &Application::SetRunInBackground, Script)
        .Method("OpenURL", &Application::OpenURL, Script | Unsafe)
        .Method("Quit", &Application::Quit, Script | Unsafe)
        .Defaults(0);
}

} // namespace Vantor
