#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// A parsed score table: sections "[FileInfo]" (its version) and "[ModelScore]" (model name "="
/// score, the first entry of a name winning).
class PerformanceInfo {
public:
    static void Describe(TypeBuilder<PerformanceInfo>& type);

    PerformanceInfo() = default;
    /// Parses the text; a line that is no "name = value" ends the parse with two error lines,
    /// keeping what was read. A score that is not a number is a `FormatError`.
    explicit PerformanceInfo(std::string_view text) { Parse(text); }

    std::string version;
    OrderedMap<std::string, float> score;

    void Parse(std::string_view text);
};

/// The hardware facts that the phone's native class `com.vantor.core.PerformanceScore` gives.
/// Where there is no such class they are all missing: the empty text, 0 and no array.
struct PerformanceFacts {
    std::string model;
    int totalMemoryMB = 0;
    std::string cpuVendor;
    std::string cpuArch;
    /// The highest frequency of each processor, in MHz; absent when it cannot be read.
    std::optional<std::vector<float>> validMaxFreq;
};

/// The device score, between about 0 and 100, that the game picks its quality settings by:
/// the score table's value for the device's model, else a weighted score of its processor,
/// graphics, memory and screen.
class PerformanceScore {
public:
    static void Describe(TypeBuilder<PerformanceScore>& type);

    static constexpr std::string_view NATIVE_CLASS = "com.vantor.core.PerformanceScore";
    static constexpr std::string_view RESOURCE_PATH = "Performance/config";
    static constexpr std::string_view BUNDLE_PATH =
        "assets/nugetpackages/vantor_performancescore/performance/config.txt";

    static inline float weight_android_cpu = 0.5f;
    static inline float weight_android_gpu = 0.2f;
    static inline float weight_android_memory = 0.2f;
    static inline float weight_android_resolution = 0.1f;
    static inline float weight_core_count = 0.15f;
    static inline float weight_max_frequency = 0.7f;
    static inline float weight_cpu_architecture = 0.15f;
    static inline float weight_gpu_render_count = 0.2f;
    static inline float weight_gpu_memorysize = 0.2f;
    static inline float weight_gpu_device_version = 0.6f;
    static inline int cpuScore = 0;
    static inline int gpuScore = 0;
    static inline int memScore = 0;
    static inline int resoScore = 0;
    static constexpr std::string_view PluginVersion = "3.0.0";
    static constexpr std::string_view ComputeVersion = "1.0.4";

    static float GetPerformanceScoreFromCustomMap(std::string_view text);
    /// With the built-in text asset "Performance/config".
    static float GetPerformanceScoreFromResource();
    /// With the packed text asset at the content path, read by the forced synchronous load.
    static float GetPerformanceScoreFromAssetBundle();
    static float GetPerformanceScoreFromAssetBundleByPath(std::string_view path);
    static float GetPerformanceScore(const PerformanceInfo& info);
    static float GetScoreFromMap(const PerformanceInfo& info);
    static float GetPerformanceScoreByHW();

    static std::string GetModel();
    static std::string GetGPUModel();
    static std::string ParseModelInfo(std::string_view name);

    static int GetCPUScore();
    static int GetGPUScore();
    static int GetMemoryScore();
    static int GetResolutionScore();
    static float GetCoreCountBaseScore();
    static float GetMaxFreqBaseScore();
    static float GetCPUArchBaseScore();
    static float GetGPURenderCountBaseScore();
    static float GetGPUMemoryBaseScore();
    static float GetGPUDeviceVersionBaseScore();
    static float GetMemorySizeBaseScore();

    /// The native facts, from the phone's class. A native call that fails (no native layer, no
    /// such class, an exception) counts as a missing fact.
    static PerformanceFacts Facts();
    /// Makes `CommonUtil`'s device score come from here.
    static void InstallAsDeviceScore();
};

} // namespace Vantor
