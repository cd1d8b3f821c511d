#pragma once

// The application's render pipeline on a headless 360 x 640 display, under a manual clock: the
// set-up of every benchmark that draws a frame through the scene, texture and interface
// renderers.

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/pipeline/PipelineAsset.h"

namespace Vantor::Bench {

/// Registers the core, scene, graphics and pipeline types, installs the pipeline and, when it
/// goes, shuts the engine down.
class HeadlessPipeline {
public:
    HeadlessPipeline();
    ~HeadlessPipeline();
    HeadlessPipeline(const HeadlessPipeline&) = delete;
    HeadlessPipeline& operator=(const HeadlessPipeline&) = delete;

    /// Moves the clock on by one frame at 60 per second.
    void AdvanceFrame() { m_Clock.Advance(1.0 / 60); }

private:
    ManualClock m_Clock;
    Ref<PipelineAsset> m_Asset;
};

} // namespace Vantor::Bench
