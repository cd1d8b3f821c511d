#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Writes a texture's pixels (a render texture's, typically) to a TGA file at the end of the
/// current frame, through a short-lived component on a scene object of its own. The file holds
/// TGA data whatever extension the path has. A failed write still releases the temporary target
/// and restores the active one before the error is logged with the path.
class RendererTextureSave final : public Behaviour {
public:
    static void Describe(TypeBuilder<RendererTextureSave>& type);

    /// Saves `texture` to `path` at the end of this frame; a missing texture or an empty path
    /// does nothing. Each save makes its own "RendererTextureSave" object, which stays in the
    /// scene once the component has gone.
    static void Save(Texture* texture, const std::string& path);

    /// Takes the texture and path and starts the end-of-frame save.
    void SaveRTT(Texture* texture, const std::string& path);

    Ref<Texture> rtt;
    std::string path;

private:
    Routine SaveRoutine();
    /// Blits, reads back and encodes; the TGA bytes.
    Bytes Capture(Texture& source);
};

/// A development aid: renders `cropCamera` into a target of its own, made at start with the
/// screen's size (it does not follow later resizes), and writes it as "Screenshot.png" in the
/// application's data folder when the space key goes down.
class ScreenShotRTT final : public Behaviour {
public:
    static void Describe(TypeBuilder<ScreenShotRTT>& type);

    /// The file the capture goes to.
    static std::string ScreenshotPath();

    Handle<Camera> cropCamera;
    Ref<RenderTexture> renderTexture;
    Ref<Texture2D> texture2D;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Vantor
