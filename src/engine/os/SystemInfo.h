#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

template <class T>
class TypeBuilder;

/// The values are fixed: scripts use them.
enum class OperatingSystemFamily : int32_t { Other = 0, MacOSX = 1, Windows = 2, Linux = 3 };
enum class DeviceType : int32_t { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

/// What the graphics layer reports once its context exists; empty until then.
struct GraphicsFacts {
    std::string deviceName;
    std::string deviceVendor;
    std::string deviceVersion; ///< Such as "OpenGL ES 3.2 Mesa 22.3.6".
    int memorySize = 0;        ///< Megabytes.
    int renderTargetCount = 0; ///< Colour targets that one pass can write.
    /// Whether one draw can place a mesh many times; the context's OpenGL ES 3.0 always can.
    bool supportsInstancing = true;
};

/// Everything that `SystemInfo` answers.
struct SystemFacts {
    int systemMemorySize = 0; ///< Megabytes.
    int processorCount = 0;
    std::string processorType;
    int processorFrequency = 0; ///< Megahertz; 0 when unknown.
    std::string deviceModel;
    std::string deviceName;
    /// The name of the user whom the process runs as (`deviceName` is the machine's).
    std::string userName;
    /// Stable across runs and reinstalls, derived from the machine's id by a keyed hash, so
    /// that the id itself is never handed out.
    std::string deviceUniqueIdentifier;
    std::string operatingSystem;
    OperatingSystemFamily operatingSystemFamily = OperatingSystemFamily::Linux;
    DeviceType deviceType = DeviceType::Desktop;
    GraphicsFacts graphics;
};

/// The texts that the facts of a Linux machine are read from: files under /proc, /sys and
/// /etc, and what uname and sysconf tell.
struct LinuxFactSources {
    std::string meminfo;         ///< /proc/meminfo
    std::string cpuinfo;         ///< /proc/cpuinfo
    std::string maxFrequencyKHz; ///< /sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq
    std::string machineId;       ///< /etc/machine-id, or D-Bus's copy of it
    std::string osRelease;       ///< /etc/os-release
    std::string productName;     ///< /sys/devices/virtual/dmi/id/product_name
    std::string productVendor;   ///< /sys/devices/virtual/dmi/id/sys_vendor
    std::string kernelName;      ///< uname: "Linux"
    std::string kernelRelease;   ///< uname: "6.1.0-18-amd64"
    std::string machine;         ///< uname: "x86_64"
    std::string hostName;        ///< uname
    std::string userName;        ///< the password database's entry of the effective user
    int onlineProcessors = 0;    ///< sysconf; 0 to count the processors in cpuinfo

    /// The sources of the running machine; a file that cannot be read is left empty.
    static LinuxFactSources Read();
};

/// The facts that the sources give. Without a machine id the unique identifier stays empty.
SystemFacts ReadLinuxFacts(const LinuxFactSources& sources);

/// The device: memory, processor, model, name, a unique identifier, the operating system and
/// the graphics device. Read from the system on first use; settable, for the native layer of a
/// phone and for tests.
class SystemInfo {
public:
    static void Describe(TypeBuilder<SystemInfo>& type);

    static int systemMemorySize();
    static int processorCount();
    static const std::string& processorType();
    static int processorFrequency();
    static const std::string& deviceModel();
    static const std::string& deviceName();
    static const std::string& userName();
    static const std::string& deviceUniqueIdentifier();
    static const std::string& operatingSystem();
    static OperatingSystemFamily operatingSystemFamily();
    static DeviceType deviceType();
    static const std::string& graphicsDeviceName();
    static const std::string& graphicsDeviceVendor();
    static const std::string& graphicsDeviceVersion();
    static int graphicsMemorySize();
    static int supportedRenderTargetCount();
    static bool supportsInstancing();

    /// Read from the running machine on first use.
    static const SystemFacts& Facts();
    /// Reads the facts again from `sources`. Without a machine id, the identifier is a random
    /// one kept in the persistent data folder.
    static void Refresh(const LinuxFactSources& sources);
    static void SetFacts(SystemFacts facts);
    /// For the graphics layer, once its context exists.
    static void SetGraphicsFacts(GraphicsFacts graphics);
    /// Forgets the facts, which are read again on next use.
    static void ResetClassState();
};

} // namespace Vantor
