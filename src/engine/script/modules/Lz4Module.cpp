// "lz4": LZ4 blocks, bare or behind their stored size, and the LZ4 frame format.

#include <lz4.h>
#include <lz4frame.h>
#include <lz4hc.h>

#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::LuaModules {

namespace {

/// LZ4 cannot expand a block by more than 255 times; a size claiming more is corrupt, and is
/// refused before anything is allocated for it.
constexpr uint64_t kMaxRatio = 255;

/// 0 (the default) is the fast compressor; 1 to 12 the high-compression one at that level.
int CheckLevel(lua_State* L, int index) {
    // An absent or nil argument gives level 0. The range is checked while the number is still a
    // lua_Integer, so the narrowing to int below cannot turn a huge number into a valid level.
    lua_Integer level = luaL_optinteger(L, index, 0);
    luaL_argcheck(L, level >= 0 && level <= LZ4HC_CLEVEL_MAX, index, "level 0 to 12 expected");
    return static_cast<int>(level);
}

// Block functions of LZ4 take their sizes as int. LZ4_MAX_INPUT_SIZE is below the largest int, so
// input that passes here can be cast by CompressBlock without loss, and its size also fits the
// four bytes that Compress writes.
std::string_view CheckBlockInput(lua_State* L, int index) {
    std::string_view input = CheckBytes(L, index);
    luaL_argcheck(L, input.size() <= LZ4_MAX_INPUT_SIZE, index, "data too large for an LZ4 block");
    return input;
}

/// Appends the block of `input` to `out`.
void CompressBlock(std::string_view input, int level, std::string& out) {
    // Whatever `out` already holds is kept: Compress has put its four size bytes there,
    // BlockCompress nothing.
    size_t start = out.size();
    // The bound is the worst case for incompressible data, so either compressor has enough room.
    // LZ4_compressBound gives 0 for input that is too large, which is why callers go through
    // CheckBlockInput first.
    int bound = LZ4_compressBound(static_cast<int>(input.size()));
    out.resize(start + static_cast<size_t>(bound));
    int size = level == 0 ? LZ4_compress_default(input.data(), out.data() + start,
                                                 static_cast<int>(input.size()), bound)
                          : LZ4_compress_HC(input.data(), out.data() + start,
                                            static_cast<int>(input.size()), bound, level);
    // Cuts the worst-case room down to the bytes really written, after the kept prefix.
    out.resize(start + static_cast<size_t>(size));
}

/// Pushes the block `block` decompressed to exactly `size` bytes.
int DecompressBlock(lua_State* L, const char* function, std::string_view block, uint64_t size) {
    // The 16 leaves room for tiny blocks: 10 bytes may claim up to 255 * 10 + 16 = 2566. The
    // second test matters for large blocks, since it keeps the size within the int that LZ4 takes.
    if (size > kMaxRatio * block.size() + 16 || size > LZ4_MAX_INPUT_SIZE) {
        return luaL_error(L, "%s: the size %I does not fit the data", function,
                          static_cast<lua_Integer>(size));
    }
    std::string out(static_cast<size_t>(size), '\0');
    int produced = LZ4_decompress_safe(block.data(), out.data(), static_cast<int>(block.size()),
                                       static_cast<int>(size));
    // A negative result means a malformed block or one that needs more room than `size`. A block
    // that ends early is refused too: 90 bytes where 100 were promised is an error, not a short
    // result.
    if (produced < 0 || static_cast<uint64_t>(produced) != size) {
        return luaL_error(L, "%s: the data is corrupt", function);
    }
    PushBytes(L, out);
    return 1;
}

int Compress(lua_State* L) {
    std::string_view input = CheckBlockInput(L, 1);
    int level = CheckLevel(L, 2);
    // The block follows a four-byte length, least significant byte first on any machine: 300 bytes
    // of input are stored as 2C 01 00 00. Decompress reads the same layout.
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) {
        out[static_cast<size_t>(i)] = static_cast<char>(input.size() >> (8 * i));
    }
    CompressBlock(input, level, out);
    PushBytes(L, out);
    return 1;
}

int Decompress(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    if (input.size() < 4) {
        return luaL_error(L, "lz4.decompress: the data is too short to hold its size");
    }
    uint64_t size = 0;
    for (int i = 0; i < 4; ++i) {
        // The inner cast to uint8_t stops a byte of 0x80 or more from being sign-extended and
        // setting all the bits above it.
        size |= static_cast<uint64_t>(static_cast<uint8_t>(input[static_cast<size_t>(i)]))
                << (8 * i);
    }
    // With exactly four bytes the block is empty, which LZ4 does not accept even for size 0: the
    // block of an empty string is one byte long.
    return DecompressBlock(L, "lz4.decompress", input.substr(4), size);
}

int BlockCompress(lua_State* L) {
    std::string_view input = CheckBlockInput(L, 1);
    std::string out;
    CompressBlock(input, CheckLevel(L, 2), out);
    PushBytes(L, out);
    return 1;
}

// A bare block does not record its size, so the script has to pass the exact one, not an upper
// bound.
int BlockDecompress(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    lua_Integer size = luaL_checkinteger(L, 2);
    luaL_argcheck(L, size >= 0, 2, "size must not be negative");
    return DecompressBlock(L, "lz4.block_decompress", input, static_cast<uint64_t>(size));
}

// A frame splits its data into blocks itself, so the input needs no block size limit here.
int FrameCompress(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    LZ4F_preferences_t preferences{};
    preferences.compressionLevel = CheckLevel(L, 2);
    // The size goes into the frame header, where a reader can check the output against it. For
    // LZ4F a 0 means unknown, so an empty input's frame carries no size.
    preferences.frameInfo.contentSize = input.size();
    preferences.frameInfo.contentChecksumFlag = LZ4F_contentChecksumEnabled;
    std::string out(LZ4F_compressFrameBound(input.size(), &preferences), '\0');
    size_t size =
        LZ4F_compressFrame(out.data(), out.size(), input.data(), input.size(), &preferences);
    if (LZ4F_isError(size)) {
        return luaL_error(L, "lz4.frame_compress: %s", LZ4F_getErrorName(size));
    }
    out.resize(size);
    PushBytes(L, out);
    return 1;
}

// Owns the decompression context for the length of one call. LZ4F accepts null when freeing, so it
// may be destroyed before a context was created.
struct FrameReader {
    LZ4F_dctx* context = nullptr;
    ~FrameReader() { LZ4F_freeDecompressionContext(context); }
};

/// Decompresses one or more frames, which must end with the data. `limit` bounds the output.
int FrameDecompress(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    size_t limit = SIZE_MAX;
    if (!lua_isnoneornil(L, 2)) {
        lua_Integer given = luaL_checkinteger(L, 2);
        luaL_argcheck(L, given >= 0, 2, "limit must not be negative");
        limit = static_cast<size_t>(given);
    }
    FrameReader reader;
    if (LZ4F_isError(LZ4F_createDecompressionContext(&reader.context, LZ4F_VERSION))) {
        return luaL_error(L, "lz4.frame_decompress: not enough memory");
    }
    std::string out;
    char chunk[65536];
    // Holds what LZ4F_decompress last returned: 0 once a frame is complete, otherwise a hint of
    // the input still wanted. Starting at 1 makes empty input end as truncated instead of as an
    // empty result.
    size_t hint = 1;
    while (!input.empty()) {
        size_t outSize = sizeof(chunk);
        size_t inSize = input.size();
        // Both sizes go in as room and come back as bytes produced and consumed. After a complete
        // frame the context is ready for another, so the following bytes are read as a new frame,
        // and bytes that do not start one raise an error.
        hint = LZ4F_decompress(reader.context, chunk, &outSize, input.data(), &inSize, nullptr);
        if (LZ4F_isError(hint)) {
            return luaL_error(L, "lz4.frame_decompress: %s", LZ4F_getErrorName(hint));
        }
        // Checked before appending, so `out` does not grow past the limit; at most one chunk is
        // decoded beyond it.
        if (out.size() + outSize > limit) {
            return luaL_error(L,
                              "lz4.frame_decompress: the output would pass the limit of %I bytes",
                              static_cast<lua_Integer>(limit));
        }
        out.append(chunk, outSize);
        input.remove_prefix(inSize);
        // A call that neither consumes nor produces anything would repeat forever.
        if (inSize == 0 && outSize == 0) {
            break;
        }
    }
    // Output may still be pending in the context after the last input.
    while (hint != 0) {
        size_t outSize = sizeof(chunk);
        size_t inSize = 0;
        hint = LZ4F_decompress(reader.context, chunk, &outSize, nullptr, &inSize, nullptr);
        if (LZ4F_isError(hint)) {
            return luaL_error(L, "lz4.frame_decompress: %s", LZ4F_getErrorName(hint));
        }
        if (outSize == 0) {
            break;
        }
        if (out.size() + outSize > limit) {
            return luaL_error(L,
                              "lz4.frame_decompress: the output would pass the limit of %I bytes",
                              static_cast<lua_Integer>(limit));
        }
        out.append(chunk, outSize);
    }
    // The data ended inside a frame, or there was none.
    if (hint != 0) {
        return luaL_error(L, "lz4.frame_decompress: the data is truncated");
    }
    PushBytes(L, out);
    return 1;
}

} // namespace

// The compress and decompress pair carries the size in the data, while the block_ pair leaves it
// to the script, so their outputs cannot be exchanged.
int OpenLz4(lua_State* L) {
    static constexpr Function kFunctions[] = {
        {"compress", &Guarded<Compress>},
        {"decompress", &Guarded<Decompress>},
        {"block_compress", &Guarded<BlockCompress>},
        {"block_decompress", &Guarded<BlockDecompress>},
        {"frame_compress", &Guarded<FrameCompress>},
        {"frame_decompress", &Guarded<FrameDecompress>},
    };
    NewModule(L, kFunctions);
    return 1;
}

} // namespace Vantor::LuaModules
