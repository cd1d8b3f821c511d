/*
 * Turns PNG, JPEG and TGA bytes into RGBA pixels, four bytes each with the bottom row first, and
 * writes such pixels back out in the same three formats. DecodeImage picks the decoder from the
 * leading bytes, and each decoder bounds the picture's size before it allocates the pixels. The
 * encoders first check that the pixel buffer matches the stated size, then reverse the row order
 * for the formats they write top first. libjpeg reports errors by longjmp, so its calls sit in
 * ReadJpeg and WriteJpeg, which return false, and their callers turn that into a FormatError.
 */
#include "engine/gfx/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

// Throws unless both sides are at least 1 and within the limits. The sides are tested before the
// product, which is taken in 64 bits, so a large header value cannot wrap round to a small pixel
// count.
void CheckSize(int64_t width, int64_t height, const char* kind) {
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide ||
        width * height > kMaxImagePixels) {
        throw FormatError(
            Format("{} picture of {}x{} pixels is empty or too large", kind, width, height));
    }
}

// Reverses the row order in place by swapping rows from the two ends inward. With five rows it
// swaps 0 with 4 and 1 with 3; the middle row stays where it is.
void FlipRows(std::vector<uint8_t>& pixels, int width, int height, int channels) {
    size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + static_cast<size_t>(y) * stride;
        uint8_t* b = pixels.data() + static_cast<size_t>(height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// Uses libpng's simplified API in two steps: the first call reads the header, the second converts
// and reads the pixels. The png_image has no destructor, so the failure paths before the second
// call release it by hand.
RgbaImage DecodePng(std::span<const uint8_t> bytes) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        std::string problem = png.message;
        png_image_free(&png);
        throw FormatError("damaged PNG picture: " + problem);
    }
    RgbaImage image;
    // Must be read before the format is overwritten below; after that the field describes the
    // wanted output, not the source.
    image.hadAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    try {
        CheckSize(png.width, png.height, "PNG");
    } catch (...) {
        png_image_free(&png);
        throw;
    }
    // Asks libpng to convert whatever the source holds to 8-bit RGBA. PNG_IMAGE_SIZE depends on
    // this field, so it has to be set before the buffer is sized.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        std::string problem = png.message;
        png_image_free(&png);
        throw FormatError("damaged PNG picture: " + problem);
    }
    FlipRows(image.pixels, image.width, image.height, 4);
    return image;
}

// The manager has to stay the first member: libjpeg hands back only a pointer to it, and JpegFail
// casts that to the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Stands in for libjpeg's default error_exit, which would end the process. It must not return, so
// it saves the message and jumps back to the setjmp in ReadJpeg or WriteJpeg.
void JpegFail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Drops warnings and trace messages, which libjpeg would otherwise print to stderr; decoding
// carries on after them.
void JpegWarn(j_common_ptr, int) {}

/// The libjpeg part, in a function whose locals are all plain, because its errors leave by
/// longjmp. Returns false with the message in `error` on failure.
bool ReadJpeg(const uint8_t* data, size_t size, RgbaImage& image, JpegError& error) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegFail;
    error.manager.emit_message = JpegWarn;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Set after jpeg_read_header, which fills in a default output colour space, and before
    // decompression starts. The extended RGBA format lets the rows land directly in the image
    // buffer.
    info.out_color_space = JCS_EXT_RGBA;
    // Repeats the limits of CheckSize without calling it, because an exception thrown here would
    // skip jpeg_destroy_decompress. The message goes into `error`, as for libjpeg's own failures.
    if (info.image_width < 1 || info.image_height < 1 ||
        info.image_width > static_cast<unsigned>(kMaxImageSide) ||
        info.image_height > static_cast<unsigned>(kMaxImageSide) ||
        static_cast<int64_t>(info.image_width) * info.image_height > kMaxImagePixels) {
        std::snprintf(error.message, sizeof(error.message),
                      "JPEG picture of %ux%u pixels is empty or too large", info.image_width,
                      info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    size_t stride = static_cast<size_t>(image.width) * 4;
    image.pixels.resize(stride * static_cast<size_t>(image.height));
    // jpeg_read_scanlines advances output_scanline, which drives the loop. In a picture of four
    // rows, scanline 0 goes to row 3 and scanline 3 to row 0.
    while (info.output_scanline < info.output_height) {
        // Rows come top first; textures keep them bottom first.
        JSAMPROW row =
            image.pixels.data() +
            static_cast<size_t>(image.height - 1 - static_cast<int>(info.output_scanline)) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

RgbaImage DecodeJpeg(std::span<const uint8_t> bytes) {
    RgbaImage image;
    JpegError error;
    std::memset(&error, 0, sizeof(error));
    if (!ReadJpeg(bytes.data(), bytes.size(), image, error)) {
        throw FormatError(Format("damaged JPEG picture: {}", error.message));
    }
    return image;
}

// Reads a little-endian 16-bit value: the bytes 0x80 0x02 give 128 + 512 = 640.
uint16_t Read16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

// Reads uncompressed or run-length-encoded pixels, either 8-bit grey or 24/32-bit colour.
// Colour-mapped pictures are refused with an error that names the type.
RgbaImage DecodeTga(std::span<const uint8_t> bytes) {
    if (bytes.size() < 18) {
        throw FormatError("damaged TGA picture: the header is cut short");
    }
    const uint8_t* header = bytes.data();
    int idLength = header[0];
    int colorMapType = header[1];
    int type = header[2];
    int width = Read16(header + 12);
    int height = Read16(header + 14);
    int bits = header[16];
    bool topFirst = (header[17] & 0x20) != 0;
    bool rle = type == 10 || type == 11;
    bool grey = type == 3 || type == 11;
    if (colorMapType != 0 || !(type == 2 || type == 3 || type == 10 || type == 11)) {
        throw FormatError(Format("TGA picture of type {} is not supported (true colour and grey "
                                 "only)",
                                 type));
    }
    if ((grey && bits != 8) || (!grey && bits != 24 && bits != 32)) {
        throw FormatError(Format("TGA picture of {} bits per pixel is not supported", bits));
    }
    CheckSize(width, height, "TGA");
    size_t channels = static_cast<size_t>(bits / 8);
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The pixels follow the 18-byte header and an optional ID field of up to 255 bytes. No colour
    // map has to be skipped, since a non-zero map type was refused above.
    size_t at = 18 + static_cast<size_t>(idLength);
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.hadAlpha = bits == 32;
    image.pixels.resize(count * 4);
    // Writes one source pixel as RGBA. TGA stores colour as blue, green, red, so the outer two are
    // swapped; grey is copied to all three, and pixels without alpha become opaque.
    auto put = [&](size_t index, const uint8_t* pixel) {
        uint8_t* out = image.pixels.data() + index * 4;
        if (grey) {
            out[0] = out[1] = out[2] = pixel[0];
            out[3] = 255;
        } else {
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
            out[3] = channels == 4 ? pixel[3] : 255;
        }
    };
    // Checks that `length` bytes remain at the read position. The first test matters because a
    // long ID field can put `at` past the end, where the subtraction would wrap to a huge number.
    auto need = [&](size_t length) {
        if (at > bytes.size() || bytes.size() - at < length) {
            throw FormatError("damaged TGA picture: the pixels are cut short");
        }
    };
    size_t done = 0;
    while (done < count) {
        if (!rle) {
            need(channels);
            put(done++, bytes.data() + at);
            at += channels;
            continue;
        }
        need(1);
        uint8_t packet = bytes[at++];
        // The low seven bits hold the run length less one, the top bit the kind of packet. 0x83
        // repeats the next pixel four times; 0x03 is followed by four separate pixels.
        size_t run = static_cast<size_t>(packet & 0x7F) + 1;
        // Keeps `put` inside the pixel buffer. Runs are counted over the whole picture, so one may
        // cross from one row into the next.
        if (run > count - done) {
            throw FormatError("damaged TGA picture: a run goes past the last pixel");
        }
        if (packet & 0x80) {
            need(channels);
            for (size_t i = 0; i < run; ++i) {
                put(done++, bytes.data() + at);
            }
            at += channels;
        } else {
            need(channels * run);
            for (size_t i = 0; i < run; ++i) {
                put(done++, bytes.data() + at);
                at += channels;
            }
        }
    }
    if (topFirst) {
        FlipRows(image.pixels, width, height, 4);
    }
    return image;
}

// TGA has no leading signature, so this only tests whether the header is plausible. It lets
// through colour-mapped types 1 and 9, which DecodeTga then rejects with a more exact message than
// "not a PNG, JPEG or TGA picture".
bool LooksLikeTga(std::span<const uint8_t> bytes) {
    if (bytes.size() < 18) {
        return false;
    }
    int type = bytes[2];
    return bytes[1] <= 1 &&
           (type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11);
}

// The encoders compute offsets from the width and height alone, so a pixel buffer of another
// length would be read out of bounds.
void CheckImage(const RgbaImage& image) {
    CheckSize(image.width, image.height, "a");
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        throw ArgumentError("the picture's pixels do not match its size");
    }
}

// Holds the memory that libjpeg allocates for the compressed bytes. It belongs to EncodeJpeg,
// which copies the bytes out and frees the buffer with std::free.
struct JpegOut {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool WriteJpeg(const RgbaImage& image, int quality, JpegOut& out, JpegError& error) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegFail;
    error.manager.emit_message = JpegWarn;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out.buffer, &out.size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Needs in_color_space to be set already, since the defaults are derived from it. The quality
    // comes afterwards because the defaults set one of their own.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    size_t stride = static_cast<size_t>(image.width) * 4;
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(
            image.pixels.data() +
            static_cast<size_t>(image.height - 1 - static_cast<int>(info.next_scanline)) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

// The exact PNG and JPEG signatures are tried first, and the loose TGA test last.
RgbaImage DecodeImage(std::span<const uint8_t> bytes) {
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0) {
        return DecodePng(bytes);
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return DecodeJpeg(bytes);
    }
    if (LooksLikeTga(bytes)) {
        return DecodeTga(bytes);
    }
    throw FormatError("the bytes are not a PNG, JPEG or TGA picture");
}

std::vector<uint8_t> EncodePng(const RgbaImage& image, bool withAlpha) {
    CheckImage(image);
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // A negative stride writes the bottom-first rows top first.
    png_int_32 stride = -static_cast<png_int_32>(image.width * 4);
    std::vector<uint8_t> pixels;
    const void* source = image.pixels.data();
    // Packs the first three bytes of each pixel into a separate buffer, so pixel 2 moves from
    // offset 8 to offset 6. `pixels` is declared outside this block because `source` points into
    // it until the encoding is done.
    if (!withAlpha) {
        png.format = PNG_FORMAT_RGB;
        pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
        for (size_t i = 0, n = pixels.size() / 3; i < n; ++i) {
            std::memcpy(&pixels[i * 3], &image.pixels[i * 4], 3);
        }
        source = pixels.data();
        stride = -static_cast<png_int_32>(image.width * 3);
    }
    // Encodes twice: with a null buffer the first call only reports the size needed, and the
    // second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, source, stride, nullptr)) {
        throw FormatError(Format("PNG encoding failed: {}", png.message));
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, source, stride, nullptr)) {
        throw FormatError(Format("PNG encoding failed: {}", png.message));
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality) {
    CheckImage(image);
    quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    JpegOut out;
    JpegError error;
    std::memset(&error, 0, sizeof(error));
    bool written = WriteJpeg(image, quality, out, error);
    std::vector<uint8_t> bytes;
    if (written) {
        bytes.assign(out.buffer, out.buffer + out.size);
    }
    // Freed before the throw below, so that success and failure both pass through here.
    std::free(out.buffer);
    if (!written) {
        throw FormatError(Format("JPEG encoding failed: {}", error.message));
    }
    return bytes;
}

// Writes uncompressed 32-bit colour, alpha included. The vector starts zeroed, which leaves the ID
// length and colour map type at 0, and the rows keep their bottom-first order, so DecodeTga reads
// the result back without a flip.
std::vector<uint8_t> EncodeTga(const RgbaImage& image) {
    CheckImage(image);
    std::vector<uint8_t> out(18 + image.pixels.size());
    out[2] = 2;
    out[12] = static_cast<uint8_t>(image.width & 0xFF);
    out[13] = static_cast<uint8_t>(image.width >> 8);
    out[14] = static_cast<uint8_t>(image.height & 0xFF);
    out[15] = static_cast<uint8_t>(image.height >> 8);
    out[16] = 32;
    out[17] = 8; // Eight alpha bits, rows bottom first.
    for (size_t i = 0, n = image.pixels.size() / 4; i < n; ++i) {
        out[18 + i * 4 + 0] = image.pixels[i * 4 + 2];
        out[18 + i * 4 + 1] = image.pixels[i * 4 + 1];
        out[18 + i * 4 + 2] = image.pixels[i * 4 + 0];
        out[18 + i * 4 + 3] = image.pixels[i * 4 + 3];
    }
    return out;
}

} // namespace Vantor
