#include "services/score/ServicesScoreTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "services/score/PerformanceScore.h"
#include "shell/helpers/ShellHelpersTypes.h"

namespace Vantor {

void RegisterServicesScoreTypes() {
    if (!FirstRegistration(&RegisterServicesScoreTypes)) {
        return;
    }
    RegisterShellHelpersTypes();
    auto& registry = Registry::Instance();
    registry.Register<PerformanceInfo>();
    registry.Register<PerformanceScore>();
    registry.Finish();
    for (float* weight :
         {&PerformanceScore::weight_android_cpu, &PerformanceScore::weight_android_gpu,
          &PerformanceScore::weight_android_memory, &PerformanceScore::weight_android_resolution,
          &PerformanceScore::weight_core_count, &PerformanceScore::weight_max_frequency,
          &PerformanceScore::weight_cpu_architecture, &PerformanceScore::weight_gpu_render_count,
          &PerformanceScore::weight_gpu_memorysize, &PerformanceScore::weight_gpu_device_version}) {
        ClassState::Keep(*weight);
    }
    for (int* score : {&PerformanceScore::cpuScore, &PerformanceScore::gpuScore,
                       &PerformanceScore::memScore, &PerformanceScore::resoScore}) {
        ClassState::Keep(*score);
    }
}

} // namespace Vantor
