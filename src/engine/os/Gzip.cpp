/*
 * Packs and unpacks gzip data in memory with zlib, into either a byte vector or a string. Both
 * directions run the same kind of loop: offer zlib a piece of input and the free end of the
 * output, then work out from its remaining counts how much was consumed and written. The output is
 * kept larger than its content and cut to size at the end. Decompression goes on through further
 * members and enforces a size limit as it goes.
 */
#include "engine/os/Gzip.h"

#include <algorithm>
#include <limits>
#include <zlib.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

/// zlib's window bits plus 16 select the gzip wrapper.
constexpr int GzipWindow = 15 + 16;
constexpr size_t Block = 65536;

/// zlib counts in `uInt`; larger inputs are fed in pieces.
constexpr size_t MaxPiece = 1u << 30;

template <class Out>
Out CompressInto(std::span<const uint8_t> bytes, int level) {
    if (level < -1 || level > 9) {
        throw ArgumentError(Format("the compression level {} is not between -1 and 9", level));
    }
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw InvalidOperationError("the compressor could not be started");
    }
    Out out;
    // The first guess covers one piece of at most MaxPiece bytes; for longer input the loop
    // enlarges the output.
    out.resize(deflateBound(&stream, static_cast<uLong>(std::min(bytes.size(), MaxPiece))) + 64);
    size_t consumed = 0;
    size_t written = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        size_t piece = std::min(bytes.size() - consumed, MaxPiece);
        stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
        stream.avail_in = static_cast<uInt>(piece);
        // Z_FINISH may be given only with the final piece. Once true, this stays true, as zlib
        // requires the same flush value until the stream ends. Empty input is its own last piece
        // and still gives a valid member.
        bool last = consumed + piece == bytes.size();
        if (out.size() - written < Block) {
            out.resize(out.size() + std::max(out.size() / 2, Block));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = static_cast<uInt>(std::min(out.size() - written, MaxPiece));
        uInt before = stream.avail_out;
        status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        written += before - stream.avail_out;
        consumed += piece - stream.avail_in;
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw InvalidOperationError("the compressor failed");
        }
    }
    deflateEnd(&stream);
    out.resize(written);
    return out;
}

template <class Out>
Out DecompressInto(std::span<const uint8_t> bytes, size_t maxSize) {
    if (bytes.empty()) {
        throw FormatError("the gzip stream is empty");
    }
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) {
        throw InvalidOperationError("the decompressor could not be started");
    }
    // Frees zlib's state on return and on each throw below, so the error paths need no call of
    // their own.
    struct Ender {
        z_stream* stream;
        ~Ender() { inflateEnd(stream); }
    } ender{&stream};

    // One byte beyond the limit tells a stream of exactly `maxSize` bytes from a longer one.
    size_t room = maxSize == std::numeric_limits<size_t>::max() ? maxSize : maxSize + 1;
    Out out;
    // Starts at four times the input but at least one block, and not beyond the limit: 100 bytes
    // get 65536, or 1001 when maxSize is 1000.
    out.resize(std::min(room, std::max(bytes.size() * 4, Block)));
    size_t consumed = 0;
    size_t written = 0;
    while (true) {
        size_t piece = std::min(bytes.size() - consumed, MaxPiece);
        stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
        stream.avail_in = static_cast<uInt>(piece);
        if (written > maxSize) {
            throw FormatError(
                Format("the gzip stream holds more than the allowed {} bytes", maxSize));
        }
        if (written == out.size()) {
            // Doubles the output, up to `room`. At `room` bytes the limit is already passed and
            // the check above has thrown, so a full buffer can grow here.
            out.resize(std::min(room, out.size() + std::max(out.size(), Block)));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = static_cast<uInt>(std::min(out.size() - written, MaxPiece));
        uInt before = stream.avail_out;
        int status = inflate(&stream, Z_NO_FLUSH);
        written += before - stream.avail_out;
        consumed += piece - stream.avail_in;
        if (status == Z_STREAM_END) {
            // Another member may follow, as in concatenated gzip files.
            if (consumed == bytes.size()) {
                // The member may end exactly on the one extra byte, and the check at the top of
                // the loop would not run again.
                if (written > maxSize) {
                    throw FormatError(
                        Format("the gzip stream holds more than the allowed {} bytes", maxSize));
                }
                break;
            }
            // zlib stops at the end of a member, so `consumed` points at the byte after it.
            // Padding or other trailing data is refused here.
            if (!Gzip::HasHeader(bytes.subspan(consumed))) {
                throw FormatError(
                    Format("{} bytes after the end of the gzip stream are not gzip data",
                           bytes.size() - consumed));
            }
            inflateReset(&stream);
            continue;
        }
        if (status == Z_BUF_ERROR) {
            // No progress despite free output and no input left means that the end of the member
            // is missing. If the output was full instead, the next pass enlarges it.
            if (stream.avail_out > 0 && consumed == bytes.size()) {
                throw FormatError("the gzip stream is truncated");
            }
            continue; // More room is needed, or more input.
        }
        if (status != Z_OK) {
            throw FormatError(Format("the gzip stream is corrupt: {}",
                                     stream.msg ? stream.msg : "unknown error"));
        }
    }
    out.resize(written);
    return out;
}

} // namespace

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> bytes, int level) {
    return CompressInto<std::vector<uint8_t>>(bytes, level);
}

std::vector<uint8_t> Gzip::Compress(std::string_view text, int level) {
    return Compress(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), level);
}

std::vector<uint8_t> Gzip::Decompress(std::span<const uint8_t> bytes, size_t maxSize) {
    return DecompressInto<std::vector<uint8_t>>(bytes, maxSize);
}

std::string Gzip::DecompressToString(std::span<const uint8_t> bytes, size_t maxSize) {
    return DecompressInto<std::string>(bytes, maxSize);
}

// Checks the two magic bytes and the deflate method, 8; fewer than three bytes give false.
bool Gzip::HasHeader(std::span<const uint8_t> bytes) noexcept {
    return bytes.size() >= 3 && bytes[0] == 0x1F && bytes[1] == 0x8B && bytes[2] == 8;
}

} // namespace Vantor
