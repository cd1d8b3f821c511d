/*
 * Reads back the drawn screen and turns it into a PNG file, a new texture or a copy in a render
 * texture. Deferred requests go into one static queue, which TakePending empties at the end of the
 * frame; WritePng and CaptureScreenshotAsTexture read the screen at once instead. The PNG and
 * texture paths share ReadScreen, while a render texture is filled by a framebuffer blit. The
 * queue has no lock, so its users must stay on one thread.
 */
#include "engine/gfx/ScreenCapture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

namespace {

// A set target marks a render texture capture, which leaves path and superSize unused; a null
// target marks a PNG.
struct Pending {
    std::string path;
    int superSize = 1;
    Ref<RenderTexture> target;
};

std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}

/// The screen's pixels, scaled up by a whole factor (nearest).
RgbaImage ReadScreen(int superSize) {
    RgbaImage image;
    GLuint screen = Display::ScreenFramebuffer();
    if (screen == 0) {
        return image;
    }
    int width = Screen::width();
    int height = Screen::height();
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // The caller's binding is saved here and put back after the read, so a capture in mid-frame
    // does not redirect later drawing.
    GLuint previous = GL::BoundFramebuffer();
    GL::BindFramebuffer(screen);
    // The buffer holds exactly width * height * 4 bytes, so rows must come without padding; an
    // alignment of 8 left set earlier would pad odd widths.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    GL::BindFramebuffer(previous);
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255; // The screen is opaque whatever alpha the frame left.
    }
    int scale = std::clamp(superSize, 1, 8);
    image.width = width * scale;
    image.height = height * scale;
    if (scale == 1) {
        image.pixels = std::move(pixels);
        return image;
    }
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Integer division picks the source pixel: at scale 2, output pixel (5, 3) copies
            // source pixel (2, 1).
            std::memcpy(&image.pixels[(static_cast<size_t>(y) * image.width + x) * 4],
                        &pixels[(static_cast<size_t>(y / scale) * width + x / scale) * 4], 4);
        }
    }
    return image;
}

// Writes to the path plus ".partial" and renames that over the target, so the old file stays whole
// until the new bytes are written. The inner scope closes the stream before the rename.
bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path target(path);
    std::filesystem::path temporary = target;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    if (path.empty()) {
        throw ArgumentError("a screenshot needs a file name");
    }
    Queue().push_back({path, superSize, nullptr});
}

Ref<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
    if (!Display::EnsureContext()) {
        return MakeRef<Texture2D>(1, 1, TextureFormat::RGB24, false);
    }
    RgbaImage image = ReadScreen(superSize);
    auto texture = MakeRef<Texture2D>(image.width, image.height, TextureFormat::RGB24, false);
    texture->name = "Screenshot";
    std::vector<Color32> texels(static_cast<size_t>(image.width) * image.height);
    // Relies on Color32 being four bytes in the same RGBA order as the image.
    std::memcpy(texels.data(), image.pixels.data(), image.pixels.size());
    texture->SetPixels32(texels);
    texture->Apply(false, false);
    return texture;
}

void ScreenCapture::CaptureScreenshotIntoRenderTexture(RenderTexture* target) {
    if (!target) {
        throw ArgumentNullError("a screenshot into a render texture needs the texture");
    }
    Queue().push_back({"", 1, target});
}

int ScreenCapture::pendingCount() {
    return static_cast<int>(Queue().size());
}

bool ScreenCapture::WritePng(const std::string& path, int superSize) {
    if (!Display::EnsureContext()) {
        Log::Error(Format("screenshot {}: no drawing context: {}", path, Display::FailureReason()));
        return false;
    }
    RgbaImage image = ReadScreen(superSize);
    if (image.pixels.empty() || !WriteAtomically(path, EncodePng(image, false))) {
        Log::Error(Format("screenshot {} could not be written", path));
        return false;
    }
    return true;
}

void ScreenCapture::TakePending() {
    std::vector<Pending> pending;
    // The queue is emptied before any capture runs, so a request made meanwhile waits for the next
    // call and cannot disturb this loop. A capture that fails is dropped, not queued again.
    pending.swap(Queue());
    for (const Pending& capture : pending) {
        if (capture.target) {
            // The context must exist before Create is called. Targets with a depth format are
            // skipped, since the screen's colour is what gets copied.
            if (Display::EnsureContext() && capture.target->Create() &&
                !capture.target->IsDepthFormat()) {
                GL::BlitFramebuffer(Display::ScreenFramebuffer(), capture.target->DrawFramebuffer(),
                                    Screen::width(), Screen::height(), false,
                                    capture.target->width(), capture.target->height());
                capture.target->IncrementUpdateCount();
            }
        } else {
            WritePng(capture.path, capture.superSize);
        }
    }
}

} // namespace Vantor
