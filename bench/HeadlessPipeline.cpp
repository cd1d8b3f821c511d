/*
 * Sets up process-wide engine state in the constructor, types first, then clock, display, graphics
 * and pipeline, and takes pipeline, engine and clock down in the destructor. As that state is
 * reached through static calls, a second live instance would replace the first one's clock and
 * pipeline asset.
 */
#include "HeadlessPipeline.h"

#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/pipeline/QKRendererData.h"
#include "render/pipeline/RenderPipelineTypes.h"

namespace Vantor::Bench {

HeadlessPipeline::HeadlessPipeline() {
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterGfxTypes();
    RegisterRenderPipelineTypes();
    Clock::Set(&m_Clock);
    Time::Reset();
    DisplaySettings settings;
    settings.mode = DisplayMode::Headless;
    settings.width = 360;
    settings.height = 640;
    Display::Configure(settings);
    Graphics::Install();
    m_Asset = MakeRef<PipelineAsset>();
    m_Asset->SetRendererDataList({MakeRef<QKSceneForwardRendererData>(),
                                  MakeRef<QKRTSceneForwardRendererData>(),
                                  MakeRef<QKUIForwardRendererData>()});
    GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
    QKCameraRenderManager::Initialize();
}

HeadlessPipeline::~HeadlessPipeline() {
    GraphicsSettings::SetRenderPipelineAsset(nullptr);
    Engine::Shutdown();
    // The clock set here is a member of this object, so it is unset before the member dies, but
    // after the shutdown, which still runs under it.
    Clock::Set(nullptr);
}

} // namespace Vantor::Bench
