#pragma once

#include <string>

#include "engine/reflect/Object.h"

namespace Vantor {

class RenderTexture;
class Texture2D;

/// Pictures of what the frame drew. A capture asked for during a frame is taken at its end, after
/// every camera drew.
class ScreenCapture {
public:
    /// Writes a PNG of the screen at the end of this frame; `superSize` scales it up (1 .. 8).
    /// The file is written beside its name first and then renamed over it.
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
    /// The screen as it is now, as a new texture (empty when nothing can be read).
    static Ref<Texture2D> CaptureScreenshotAsTexture(int superSize = 1);
    /// Copies the screen into a render texture at the end of this frame.
    static void CaptureScreenshotIntoRenderTexture(RenderTexture* target);
    /// Captures that wait for the end of the frame.
    static int pendingCount();
    /// Takes the waiting captures; the frame's end-of-frame stage calls it.
    static void TakePending();
    /// Writes the screen as a PNG now; false, logged, when it cannot.
    static bool WritePng(const std::string& path, int superSize = 1);
};

} // namespace Vantor
