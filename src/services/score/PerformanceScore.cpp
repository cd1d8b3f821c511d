#include "services/score/PerformanceScore.h"

#include <cmath>

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetPaths.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/gfx/Screen.h"
#include "engine/os/NativeBridge.h"
#include "engine/os/Regex.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/core/Logger.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor {
namespace {

/// The graphics device name with "(TM)" and the blank runs around it as one blank, then every
/// blank run as one blank.
std::string CollapseBlanks(std::string_view text) {
    return Regex::Replace(Regex::Replace(text, R"(\s*\(TM\)\s*)", " "), R"(\s+)", " ");
}

/// The first "digits.digits" of the text, or 0.
float FirstVersionNumber(std::string_view text) {
    std::optional<RegexMatch> match = Regex(R"(\d+\.\d+)").Match(text);
    return match ? TryParseFloat(match->Value()).value_or(0.0f) : 0.0f;
}

int Truncate(float value) {
    return Mathf::FloatToInt(value);
}

float ScoreOfText(std::string_view text) {
    return PerformanceScore::GetPerformanceScore(PerformanceInfo(text));
}

/// A text asset through the resource system's forced synchronous load; empty when missing.
std::string ReadPackedText(std::string_view path) {
    // A table travels in the bundle of its folder, under its own path; a path that names no
    // folder's bundle is taken as the name of a bundle.
    std::string bundle = AssetPaths::BundleNameForPath(path);
    Ref<LoadAssetOperation> load =
        bundle.empty() ? ResourceManager::LoadAssetForceSync(path, &TypeOf<TextAsset>())
                       : ResourceManager::LoadAssetForceSync(bundle, path, &TypeOf<TextAsset>());
    std::string text;
    if (load) {
        if (auto* asset = dynamic_cast<TextAsset*>(load->GetAsset())) {
            text = asset->text();
        }
        ResourceManager::ReleaseOperation(load.Get());
    }
    return text;
}

} // namespace

void PerformanceInfo::Describe(TypeBuilder<PerformanceInfo>& type) {
    type.Constructor<>(Script)
        .Constructor<std::string_view>(Script)
        .Field("version", &PerformanceInfo::version, Script)
        .Field("score", &PerformanceInfo::score, Script)
        .Method("Parse", &PerformanceInfo::Parse, Script);
}

void PerformanceInfo::Parse(std::string_view text) {
    enum class Section { None, FileInfo, ModelScore };
    Section section = Section::None;
    static constexpr std::string_view kBreaks[] = {"\n", "\r"};
    for (const std::string& line : Split(text, std::span<const std::string_view>(kBreaks),
                                         SplitOptions::RemoveEmptyEntries)) {
        if (Trim(line).empty()) {
            continue;
        }
        if (Contains(line, "[")) {
            if (Contains(line, "[FileInfo]")) {
                section = Section::FileInfo;
            } else if (Contains(line, "[ModelScore]")) {
                section = Section::ModelScore;
            }
            continue;
        }
        std::vector<std::string> parts = Split(line, '=');
        if (parts.size() != 2) {
            Logger::LogError("Parse : " + line);
            Logger::LogError("Parse deviceScoreMap Error!");
            return;
        }
        std::string name = Trim(parts[0]);
        std::string value = Trim(parts[1]);
        if (section == Section::ModelScore) {
            std::optional<float> number = TryParseFloat(value);
            if (!number) {
                throw FormatError(
                    Format("score table: \"{}\" is not a number in \"{}\"", value, line));
            }
            if (!score.Find(name)) {
                score.Set(name, *number);
            }
        } else if (section == Section::FileInfo) {
            version = value;
        }
    }
}

void PerformanceScore::Describe(TypeBuilder<PerformanceScore>& type) {
    using P = PerformanceScore;
    type.Field("weight_android_cpu", &P::weight_android_cpu, Script)
        .Field("weight_android_gpu", &P::weight_android_gpu, Script)
        .Field("weight_android_memory", &P::weight_android_memory, Script)
        .Field("weight_android_resolution", &P::weight_android_resolution, Script)
        .Field("weight_core_count", &P::weight_core_count, Script)
        .Field("weight_max_frequency", &P::weight_max_frequency, Script)
        .Field("weight_cpu_architecture", &P::weight_cpu_architecture, Script)
        .Field("weight_gpu_render_count", &P::weight_gpu_render_count, Script)
        .Field("weight_gpu_memorysize", &P::weight_gpu_memorysize, Script)
        .Field("weight_gpu_device_version", &P::weight_gpu_device_version, Script)
        .Field("cpuScore", &P::cpuScore, Script)
        .Field("gpuScore", &P::gpuScore, Script)
        .Field("memScore", &P::memScore, Script)
        .Field("resoScore", &P::resoScore, Script)
        .Property(
            "PluginVersion", +[] { return std::string(PluginVersion); }, Script)
        .Property(
            "ComputeVersion", +[] { return std::string(ComputeVersion); }, Script)
        .Method("GetPerformanceScoreFromCustomMap", &P::GetPerformanceScoreFromCustomMap, Script)
        .Method("GetPerformanceScoreFromResource", &P::GetPerformanceScoreFromResource, Script)
        .Method("GetPerformanceScoreFromAssetBundle", &P::GetPerformanceScoreFromAssetBundle,
                Script)
        .Method("GetPerformanceScoreFromAssetBundleByPath",
                &P::GetPerformanceScoreFromAssetBundleByPath, Script)
        .Method("GetPerformanceScore", &P::GetPerformanceScore, Script)
        .Method("GetScoreFromMap", &P::GetScoreFromMap, Script)
        .Method("GetPerformanceScoreByHW", &P::GetPerformanceScoreByHW, Script)
        .Method("GetModel", &P::GetModel, Script)
        .Method("GetGPUModel", &P::GetGPUModel, Script)
        .Method("ParseModelInfo", &P::ParseModelInfo, Script)
        .Method("GetCPUScore", &P::GetCPUScore, Script)
        .Method("GetGPUScore", &P::GetGPUScore, Script)
        .Method("GetMemoryScore", &P::GetMemoryScore, Script)
        .Method("GetResolutionScore", &P::GetResolutionScore, Script)
        .Method("GetCoreCountBaseScore", &P::GetCoreCountBaseScore, Script)
        .Method("GetMaxFreqBaseScore", &P::GetMaxFreqBaseScore, Script)
        .Method("GetCPUArchBaseScore", &P::GetCPUArchBaseScore, Script)
        .Method("GetGPURenderCountBaseScore", &P::GetGPURenderCountBaseScore, Script)
        .Method("GetGPUMemoryBaseScore", &P::GetGPUMemoryBaseScore, Script)
        .Method("GetGPUDeviceVersionBaseScore", &P::GetGPUDeviceVersionBaseScore, Script)
        .Method("GetMemorySizeBaseScore", &P::GetMemorySizeBaseScore, Script);
}

float PerformanceScore::GetPerformanceScoreFromCustomMap(std::string_view text) {
    return ScoreOfText(text);
}

float PerformanceScore::GetPerformanceScoreFromResource() {
    std::string text;
    try {
        Ref<Object> asset = Resources::Load(RESOURCE_PATH, &TypeOf<TextAsset>());
        auto* table = dynamic_cast<TextAsset*>(asset.Get());
        if (!table) {
            throw IOError(Format("there is no built-in \"{}\"", RESOURCE_PATH));
        }
        text = table->text();
    } catch (const Error& error) {
        Logger::LogError("ReadDeviceScoreConfigByResource Error : " + error.Message());
    }
    return ScoreOfText(text);
}

float PerformanceScore::GetPerformanceScoreFromAssetBundle() {
    return GetPerformanceScoreFromAssetBundleByPath(BUNDLE_PATH);
}

float PerformanceScore::GetPerformanceScoreFromAssetBundleByPath(std::string_view path) {
    std::string text;
    try {
        text = ReadPackedText(path);
    } catch (const Error& error) {
        Logger::LogError("ReadDeviceScoreConfigByAB Error : " + error.Message());
        text.clear();
    }
    return ScoreOfText(text);
}

float PerformanceScore::GetPerformanceScore(const PerformanceInfo& info) {
    float fromMap = GetScoreFromMap(info);
    return fromMap > 0.0f ? fromMap : GetPerformanceScoreByHW();
}

float PerformanceScore::GetScoreFromMap(const PerformanceInfo& info) {
    try {
        if (info.score.empty()) {
            return 0.0f;
        }
        const float* value = info.score.Find(GetModel());
        return value ? *value : 0.0f;
    } catch (const Error& error) {
        Logger::LogError("GetScoreFromMap Error : " + error.Message());
        return 0.0f;
    }
}

float PerformanceScore::GetPerformanceScoreByHW() {
    if (cpuScore == 0 || gpuScore == 0 || memScore == 0 || resoScore == 0) {
        cpuScore = GetCPUScore();
        gpuScore = GetGPUScore();
        memScore = GetMemoryScore();
        resoScore = GetResolutionScore();
    }
    float sum = 0.0f;
    float weights = 0.0f;
    const std::pair<int, float> parts[] = {{cpuScore, weight_android_cpu},
                                           {gpuScore, weight_android_gpu},
                                           {memScore, weight_android_memory},
                                           {resoScore, weight_android_resolution}};
    for (const auto& [score, weight] : parts) {
        if (score > 0) {
            sum += weight * static_cast<float>(score);
            weights += weight;
        }
    }
    return weights > 0.0f ? sum / weights : 0.0f;
}

std::string PerformanceScore::GetModel() {
    return ToUpper(Facts().model);
}

std::string PerformanceScore::GetGPUModel() {
    return ToUpper(ParseModelInfo(CollapseBlanks(SystemInfo::graphicsDeviceName())));
}

std::string PerformanceScore::ParseModelInfo(std::string_view name) {
    std::vector<std::string> words = Split(name, ' ', SplitOptions::RemoveEmptyEntries);
    if (words.size() <= 1) {
        return std::string(name);
    }
    std::string first = ToLower(words[0]);
    if (first == "adreno" || first == "intel" || first == "nvidia") {
        return std::string(name);
    }
    if (first.starts_with("mali")) {
        return words[0];
    }
    if (first == "qualcomm") {
        return words.size() > 2 ? words[1] + " " + words[2] : words[1];
    }
    if (first == "powervr") {
        return words.size() > 2 ? words[2] : words[1];
    }
    return words[1];
}

float PerformanceScore::GetCoreCountBaseScore() {
    int count = SystemInfo::processorCount();
    return count < 4 ? 0.0f : std::sqrt(static_cast<float>(count) / 4.0f);
}

float PerformanceScore::GetMaxFreqBaseScore() {
    std::optional<std::vector<float>> frequencies = Facts().validMaxFreq;
    float value = 0.0f;
    if (frequencies) {
        for (float frequency : *frequencies) {
            value = std::max(value, frequency);
        }
    } else {
        value = static_cast<float>(SystemInfo::processorFrequency());
    }
    return value < 1200.0f ? 0.0f : (value - 1200.0f) / 1800.0f;
}

float PerformanceScore::GetCPUArchBaseScore() {
    std::string arch = ToLower(Facts().cpuArch);
    if (arch == "arm64-v8a") {
        return 1.0f;
    }
    if (arch == "x86_64" || arch == "mips64") {
        return 0.8f;
    }
    if (arch == "x86" || arch == "mips") {
        return -1.0f;
    }
    if (arch == "armeabi-v7a") {
        return -2.0f;
    }
    if (arch == "armeabi") {
        return -3.0f;
    }
    return 0.0f;
}

int PerformanceScore::GetCPUScore() {
    float base = GetCoreCountBaseScore() * weight_core_count +
                 GetMaxFreqBaseScore() * weight_max_frequency +
                 GetCPUArchBaseScore() * weight_cpu_architecture;
    std::string vendor = Facts().cpuVendor;
    std::string lower = ToLower(vendor);
    if (Contains(lower, "mt")) {
        base *= 0.8f;
    }
    if (Contains(lower, "qualcomm")) {
        // "630&" is the table's own spelling.
        if (Contains(vendor, "660")) {
            base *= 0.85f;
        } else if (Contains(vendor, "630&")) {
            base *= 0.7f;
        } else if (Contains(vendor, "8953")) {
            base *= 0.5f;
        }
    }
    float weights = weight_core_count + weight_max_frequency + weight_cpu_architecture;
    return weights > 0.0f ? Truncate(base / weights * 100.0f) : 0;
}

float PerformanceScore::GetGPURenderCountBaseScore() {
    int count = SystemInfo::supportedRenderTargetCount();
    return count < 9 ? static_cast<float>(count) * 0.125f : 1.0f;
}

float PerformanceScore::GetGPUMemoryBaseScore() {
    int memory = SystemInfo::graphicsMemorySize();
    return memory <= 2048 ? static_cast<float>(memory) / 2048.0f : 1.0f;
}

float PerformanceScore::GetGPUDeviceVersionBaseScore() {
    const std::string& version = SystemInfo::graphicsDeviceVersion();
    if (!Contains(ToLower(version), "opengl")) {
        return 0.0f;
    }
    float v = FirstVersionNumber(version);
    if (v < 3.0f) {
        return 0.3f;
    }
    if (v < 3.1f) {
        return 0.5f;
    }
    if (v < 3.2f) {
        return 0.8f;
    }
    return 0.9f;
}

int PerformanceScore::GetGPUScore() {
    float sum = 0.0f;
    float weights = 0.0f;
    const std::pair<float, float> parts[] = {
        {GetGPURenderCountBaseScore(), weight_gpu_render_count},
        {GetGPUMemoryBaseScore(), weight_gpu_memorysize},
        {GetGPUDeviceVersionBaseScore(), weight_gpu_device_version}};
    for (const auto& [value, weight] : parts) {
        if (value > 0.0f) {
            sum += weight * value;
            weights += weight;
        }
    }
    if (weights <= 0.0f) {
        return 0;
    }
    if (Contains(ToLower(SystemInfo::graphicsDeviceName()), "mali")) {
        sum *= 0.8f;
    }
    return Truncate(sum / weights * 100.0f);
}

float PerformanceScore::GetMemorySizeBaseScore() {
    float gigabytes = static_cast<float>(Facts().totalMemoryMB) / 1024.0f;
    if (gigabytes < 2.0f) {
        return (gigabytes - 1.0f) / 1.5f;
    }
    return std::sqrt((gigabytes - 2.0f) / 6.0f) / 3.0f + 0.6666667f;
}

int PerformanceScore::GetMemoryScore() {
    return Truncate(GetMemorySizeBaseScore() * 100.0f);
}

int PerformanceScore::GetResolutionScore() {
    Resolution display = Screen::currentResolution();
    int64_t pixels = static_cast<int64_t>(display.width) * display.height;
    if (display.width <= 0 || display.height <= 0 || pixels <= 921599) {
        return 0;
    }
    return Truncate(std::sqrt(307200.0f / static_cast<float>(display.width) /
                              static_cast<float>(display.height)) *
                    100.0f);
}

PerformanceFacts PerformanceScore::Facts() {
    NativeBridge& bridge = NativeBridge::Current();
    // Without the class (a desktop has no native layer) every call fails, and each fact is
    // missing: the score then rests on what the engine itself knows.
    NativeCallResult model = bridge.CallStatic(NATIVE_CLASS, "getModel");
    PerformanceFacts facts;
    facts.model = model.Succeeded() ? model.value.AsString() : std::string();
    NativeCallResult memory = bridge.CallStatic(NATIVE_CLASS, "getTotalMemory");
    facts.totalMemoryMB = memory.Succeeded() ? static_cast<int>(memory.value.AsInteger()) : 0;
    NativeCallResult vendor = bridge.CallStatic(NATIVE_CLASS, "getCPUVendor");
    facts.cpuVendor = vendor.Succeeded() ? vendor.value.AsString() : std::string();
    NativeCallResult arch = bridge.CallStatic(NATIVE_CLASS, "getCPUArch");
    facts.cpuArch = arch.Succeeded() ? arch.value.AsString() : std::string();
    NativeCallResult frequencies = bridge.CallStatic(NATIVE_CLASS, "getValidMaxFreq");
    if (frequencies.Succeeded() && frequencies.value.kind() == NativeValue::Kind::Array) {
        std::vector<float> values;
        for (const NativeValue& item : frequencies.value.Items()) {
            values.push_back(static_cast<float>(item.AsNumber()));
        }
        facts.validMaxFreq = std::move(values);
    }
    return facts;
}

void PerformanceScore::InstallAsDeviceScore() {
    CommonUtil::SetScoreSource({
        .fromTable = [](std::string_view text) { return GetPerformanceScoreFromCustomMap(text); },
        .fromBuiltIn = [] { return GetPerformanceScoreFromResource(); },
    });
}

} // namespace Vantor
