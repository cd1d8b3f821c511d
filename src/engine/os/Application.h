#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

template <class T>
class TypeBuilder;

/// The kind of build that is running. The values are fixed: scripts and stored settings use
/// them.
enum class RuntimePlatform : int32_t {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4,
};

/// How the internet can be reached, as far as the device can tell without trying.
enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// What reachability is judged from: one network interface as the system lists it.
struct NetworkInterfaceFacts {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    /// An IPv4 address, or an IPv6 address beyond the link.
    bool routableAddress = false;
};

/// What the running application knows about itself: its version, the platform, its folders,
/// the frame rate it asks for; and the few things it asks of the system (opening an address,
/// quitting). The facts are settable so that the player can apply its options and tests can
/// stand in for another platform.
///
/// Folders have no trailing slash. Unless set one by one, they lie under a data root, which
/// the player takes from `--data-dir` and which is otherwise `$XDG_DATA_HOME/vantor` (or
/// `~/.local/share/vantor`):
///
///     <root>/persistent                 persistentDataPath, kept between runs
///     <root>/cache                      temporaryCachePath, which may be cleared at any time
///     <root>/data                       dataPath, the application's installed content
///     <dataPath>/StreamingAssets        streamingAssetsPath
///
/// The persistent and cache folders are made when first asked for.
class Application {
public:
    static void Describe(TypeBuilder<Application>& type);

    /// The application's version text; by default the build's project version.
    static const std::string& version();
    static void SetVersion(std::string version);

    static RuntimePlatform platform();
    /// Also sets `isMobilePlatform` to whether the platform is a phone's.
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static void SetIsMobilePlatform(bool mobile);

    /// The application's reverse-domain identifier ("com.vantor.player"), under which its
    /// credentials and settings are kept.
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& productName();
    static void SetProductName(std::string name);
    static const std::string& companyName();
    static void SetCompanyName(std::string name);

    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string dataPath();
    static std::string streamingAssetsPath();
    /// The folder that the others lie under unless set one by one.
    static std::string dataRoot();
    /// Each setter takes an empty path as a return to the default.
    static void SetDataRoot(std::string path);
    /// Points the installed content elsewhere (the folder that the packer wrote); the streaming
    /// assets follow it.
    static void SetDataPath(std::string path);
    static void SetPersistentDataPath(std::string path);
    static void SetTemporaryCachePath(std::string path);

    /// Opens an address with the desktop's handler (`xdg-open`), passed as one argument and
    /// never through a shell; on a phone through the native layer. Returns false, with a log
    /// line, when the address is refused or the handler cannot be started. An address that
    /// begins with "-" is refused, since a handler would read it as an option.
    static bool OpenURL(std::string_view address);
    /// Asks the frame loop to end after the current frame.
    static void Quit(int exitCode = 0);

    /// Judged from the network interfaces, unless set.
    static NetworkReachability internetReachability();
    /// Overrides the reading of the interfaces; absent goes back to reading them.
    static void SetInternetReachability(std::optional<NetworkReachability> reachability);
    /// Reachability from a list of interfaces: only loopback ones mean not reachable.
    static NetworkReachability ReachabilityOf(std::span<const NetworkInterfaceFacts> interfaces);

    /// The frame rate that the loop aims for; -1 for the platform's default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int frameRate);
    /// Whether the application runs without a window or graphics (a headless or tool run).
    static bool isBatchMode();
    static void SetBatchMode(bool batchMode);
    /// Whether the game is being played, as in the player, rather than edited or previewed by a
    /// tool. Effects branch on it: off, they work on clones and shared materials and destroy at
    /// once. False until the player (or a test) sets it.
    static bool isPlaying();
    static void SetIsPlaying(bool playing);
    /// The process's command-line arguments, its program name first; set by the program at
    /// start.
    static const std::vector<std::string>& commandLineArgs();
    static void SetCommandLineArgs(std::vector<std::string> arguments);
    /// Whether the loop keeps running while the window is in the background.
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    /// Every setting back as at program start (see `ClassState`).
    static void ResetClassState();
};

} // namespace Vantor
