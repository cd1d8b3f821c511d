// "zlib": deflate compression in the raw, zlib and gzip framings, whole or streamed, and the two
// checksums.

#include <zlib.h>

#include "engine/script/modules/ModuleSupport.h"

namespace Vantor::LuaModules {

namespace {

// Deflater and inflater objects both hold the same C++ type, Stream, so this name is what tells
// them apart when a method checks its receiver.
constexpr const char* kDeflaterClass = "Vantor.zlib.deflater";
constexpr const char* kInflaterClass = "Vantor.zlib.inflater";

/// The framings: a raw deflate stream, one with the zlib header and Adler-32, or a gzip member.
/// Decompression also takes "auto", which tells zlib from gzip by the header.
constexpr const char* kFormats[] = {"zlib", "raw", "gzip", "auto"};
// The values are indexes into kFormats, because CheckOption's result is compared with them
// directly. The order of the two lists must stay the same.
enum Format { Zlib, Raw, Gzip, Auto };

// Folds the framing into the window bits argument of zlib, with MAX_WBITS being 15: raw gives -15,
// gzip 31, auto 47 and zlib 15. The sign and the added 16 or 32 are zlib's own convention for
// choosing the header and trailer.
int WindowBits(int format) {
    switch (format) {
    case Raw:
        return -MAX_WBITS;
    case Gzip:
        return MAX_WBITS + 16;
    case Auto:
        return MAX_WBITS + 32;
    default:
        return MAX_WBITS;
    }
}

// The default is -1, which the range check admits and zlib maps to its own default level. The
// check runs on the full lua_Integer, so a huge value raises an error instead of wrapping into the
// range during the cast.
int CheckLevel(lua_State* L, int index) {
    lua_Integer level = luaL_optinteger(L, index, Z_DEFAULT_COMPRESSION);
    luaL_argcheck(L, level >= -1 && level <= 9, index, "level -1 to 9 expected");
    return static_cast<int>(level);
}

/// An optional limit on the size of the output, which guards against inputs that expand to more
/// memory than the caller meant to spend.
size_t CheckLimit(lua_State* L, int index) {
    // No limit is expressed as SIZE_MAX, so Pump needs no separate case for it. A limit of 0 is
    // valid and admits only empty output.
    if (lua_isnoneornil(L, index)) {
        return SIZE_MAX;
    }
    lua_Integer limit = luaL_checkinteger(L, index);
    // This has to come before the cast, since -1 would turn into SIZE_MAX and mean no limit.
    luaL_argcheck(L, limit >= 0, index, "limit must not be negative");
    return static_cast<size_t>(limit);
}

// Prefers zlib's own message and falls back on one chosen by status. luaL_error does not return,
// so the terminate call is there to satisfy [[noreturn]].
[[noreturn]] void Fail(lua_State* L, const char* function, const z_stream& stream, int status) {
    const char* message = stream.msg              ? stream.msg
                          : status == Z_MEM_ERROR ? "not enough memory"
                          : status == Z_NEED_DICT ? "the data needs a preset dictionary"
                          : status == Z_BUF_ERROR ? "the data is truncated"
                                                  : "the data is corrupt";
    luaL_error(L, "%s: %s", function, message);
    std::terminate();
}

/// A deflate or inflate stream, ended when the object goes.
struct Stream {
    // While the stream is open, zlib's internal state points back at this z_stream, so a Stream
    // has to stay at its address and must not be copied.
    z_stream z{};
    bool deflating = false;
    // Set only after the init call succeeded. End then releases zlib's state exactly once, and a
    // stream whose init failed is not ended at all.
    bool open = false;
    bool finished = false;
    int format = Zlib;

    ~Stream() { End(); }
    void End() {
        if (open) {
            // The two kinds of state have different release functions, so `deflating` must be set
            // before `open` and left unchanged afterwards.
            deflating ? deflateEnd(&z) : inflateEnd(&z);
            open = false;
        }
    }
};

/// What `Pump` returns when the output would pass the caller's limit.
constexpr int kPastLimit = Z_DATA_ERROR - 100;
/// zlib counts input in 32 bits; larger strings go in pieces.
constexpr size_t kPiece = size_t(1) << 30;

/// Runs `stream` over `input` with `flush`, appending what comes out to `out`; stops at the end
/// of the data (inflating) or when the output is complete.
int Pump(Stream& stream, std::string_view input, int flush, std::string& out, size_t limit) {
    // zlib declares next_in without const but only reads from it. The size cast below relies on
    // the caller passing no more than 32 bits can count.
    stream.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.z.avail_in = static_cast<uInt>(input.size());
    char chunk[16384];
    while (true) {
        // Each round offers a fresh 16 KiB chunk, so 40000 bytes of output arrive as 16384, 16384
        // and 7232.
        stream.z.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.z.avail_out = sizeof(chunk);
        int status = stream.deflating ? deflate(&stream.z, flush) : inflate(&stream.z, flush);
        size_t produced = sizeof(chunk) - stream.z.avail_out;
        // Tested before the append, so `out` never grows past the limit. Output of exactly `limit`
        // bytes still passes.
        if (out.size() + produced > limit) {
            return kPastLimit;
        }
        out.append(chunk, produced);
        if (status == Z_STREAM_END) {
            stream.finished = true;
            return status;
        }
        // Z_BUF_ERROR means that zlib could make no progress, which is not fatal. With room left
        // in the chunk the cause is missing input, as when an empty piece is written.
        if (status == Z_BUF_ERROR && stream.z.avail_out != 0) {
            return Z_OK; // Needs more input.
        }
        if (status != Z_OK && status != Z_BUF_ERROR) {
            return status;
        }
        // Room left in the chunk shows that zlib holds no more output for now. A completely full
        // chunk proves nothing, so the loop goes round again even when the input is used up.
        if (stream.z.avail_in == 0 && stream.z.avail_out != 0) {
            return Z_OK;
        }
    }
}

int Compress(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    int level = CheckLevel(L, 2);
    int format = CheckOption(L, 3, "zlib", kFormats);
    luaL_argcheck(L, format != Auto, 3, "'auto' is for decompression");
    Stream stream;
    stream.deflating = true;
    if (deflateInit2(&stream.z, level, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return luaL_error(L, "zlib.compress: not enough memory");
    }
    stream.open = true;
    std::string out;
    // deflateBound depends on the level and framing, so it can only be asked after the init call.
    out.reserve(deflateBound(&stream.z, static_cast<uLong>(input.size())));
    int status = Z_OK;
    do {
        // substr clamps to what is left, so 2.5 GiB goes in as 1, 1 and 0.5 GiB. Only the last
        // piece gets Z_FINISH, which writes the trailer. Empty input still makes one pass and
        // yields a valid empty stream, which is why the loop tests at the end.
        std::string_view piece = input.substr(0, kPiece);
        input.remove_prefix(piece.size());
        status = Pump(stream, piece, input.empty() ? Z_FINISH : Z_NO_FLUSH, out, SIZE_MAX);
    } while (!input.empty() && status == Z_OK);
    if (status != Z_STREAM_END) {
        Fail(L, "zlib.compress", stream.z, status);
    }
    PushBytes(L, out);
    return 1;
}

int Decompress(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    int format = CheckOption(L, 2, "zlib", kFormats);
    size_t limit = CheckLimit(L, 3);
    Stream stream;
    if (inflateInit2(&stream.z, WindowBits(format)) != Z_OK) {
        return luaL_error(L, "zlib.decompress: not enough memory");
    }
    stream.open = true;
    std::string out;
    while (true) {
        std::string_view piece = input.substr(0, kPiece);
        int status = Pump(stream, piece, Z_NO_FLUSH, out, limit);
        // Drops only what inflate consumed. When the stream ends inside the piece, avail_in counts
        // the bytes behind it, and they stay in `input` for the check below.
        input.remove_prefix(piece.size() - stream.z.avail_in);
        if (status == kPastLimit) {
            return luaL_error(L, "zlib.decompress: the output would pass the limit of %I bytes",
                              static_cast<lua_Integer>(limit));
        }
        if (status == Z_STREAM_END) {
            if (input.empty()) {
                break;
            }
            // Concatenated gzip members make one file; anything else after the end is an error.
            bool member = (format == Gzip || format == Auto) && input.size() >= 2 &&
                          static_cast<uint8_t>(input[0]) == 0x1f &&
                          static_cast<uint8_t>(input[1]) == 0x8b;
            if (!member) {
                return luaL_error(L, "zlib.decompress: data after the end of the stream");
            }
            // Keeps the allocated state and the framing, and expects a new header next. `out` is
            // not cleared, so the limit covers all members together.
            inflateReset(&stream.z);
            stream.finished = false;
        } else if (status != Z_OK) {
            Fail(L, "zlib.decompress", stream.z, status);
        } else if (input.empty()) {
            return luaL_error(L, "zlib.decompress: the data is truncated");
        }
    }
    PushBytes(L, out);
    return 1;
}

int Crc32(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    // The second argument continues an earlier checksum: the CRC of "ab" equals the CRC of "b"
    // seeded with the CRC of "a". The mask keeps the low 32 bits, so a seed of -1 becomes
    // 0xffffffff.
    auto crc = static_cast<uLong>(luaL_optinteger(L, 2, 0) & 0xffffffff);
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(input.data()), input.size());
    lua_pushinteger(L, static_cast<lua_Integer>(crc));
    return 1;
}

int Adler32(lua_State* L) {
    std::string_view input = CheckBytes(L, 1);
    // Adler-32 starts from 1 rather than 0. Passing an earlier result continues it, as in Crc32.
    auto adler = static_cast<uLong>(luaL_optinteger(L, 2, 1) & 0xffffffff);
    adler = adler32_z(adler, reinterpret_cast<const Bytef*>(input.data()), input.size());
    lua_pushinteger(L, static_cast<lua_Integer>(adler));
    return 1;
}

// --- Streams -------------------------------------------------------------------------------------

int NewDeflater(lua_State* L) {
    int level = CheckLevel(L, 1);
    int format = CheckOption(L, 2, "zlib", kFormats);
    luaL_argcheck(L, format != Auto, 2, "'auto' is for decompression");
    // The object exists before zlib is initialised. If the init call fails, it is left with `open`
    // false and its destructor has nothing to end.
    Stream& stream = *NewObject<Stream>(L, kDeflaterClass, 0);
    stream.deflating = true;
    stream.format = format;
    if (deflateInit2(&stream.z, level, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return luaL_error(L, "zlib.deflater: not enough memory");
    }
    stream.open = true;
    return 1;
}

int NewInflater(lua_State* L) {
    int format = CheckOption(L, 1, "zlib", kFormats);
    Stream& stream = *NewObject<Stream>(L, kInflaterClass, 0);
    stream.format = format;
    if (inflateInit2(&stream.z, WindowBits(format)) != Z_OK) {
        return luaL_error(L, "zlib.inflater: not enough memory");
    }
    stream.open = true;
    return 1;
}

Stream& CheckStream(lua_State* L, const char* className) {
    Stream& stream = CheckObject<Stream>(L, 1, className);
    // `finish` closes the stream, so any later write or finish on the object ends here.
    if (!stream.open) {
        luaL_error(L, "the stream is finished");
    }
    return stream;
}

/// Feeds a piece of input and returns the output that it produced.
int StreamWrite(lua_State* L, const char* className, bool finish) {
    Stream& stream = CheckStream(L, className);
    std::string_view input = lua_isnoneornil(L, 2) ? std::string_view() : CheckBytes(L, 2);
    // Unlike Compress, this passes the piece to Pump in one go, so its size has to fit the 32-bit
    // avail_in.
    luaL_argcheck(L, input.size() <= UINT32_MAX, 2, "piece larger than 4 GiB");
    std::string out;
    const char* function = stream.deflating ? "zlib.deflater" : "zlib.inflater";
    // Only an inflater gets here, once its data has ended. An empty piece is accepted so that
    // `finish` can follow the write that reached the end.
    if (stream.finished) {
        if (!input.empty()) {
            return luaL_error(L, "%s: data after the end of the stream", function);
        }
    } else {
        int flush = finish && stream.deflating ? Z_FINISH : Z_NO_FLUSH;
        int status = Pump(stream, input, flush, out, SIZE_MAX);
        if (status != Z_OK && status != Z_STREAM_END) {
            Fail(L, function, stream.z, status);
        }
        // Bytes left behind the end are an error here even when they start another gzip member,
        // which Decompress would accept.
        if (stream.finished && stream.z.avail_in != 0) {
            return luaL_error(L, "%s: data after the end of the stream", function);
        }
    }
    if (finish) {
        // A deflater has just ended through Z_FINISH. An inflater has no such flush, so an
        // unfinished one means that input is missing.
        if (!stream.finished) {
            return luaL_error(L, "%s: the data is truncated", function);
        }
        stream.End();
    }
    PushBytes(L, out);
    return 1;
}

int DeflaterWrite(lua_State* L) {
    return StreamWrite(L, kDeflaterClass, false);
}
int DeflaterFinish(lua_State* L) {
    return StreamWrite(L, kDeflaterClass, true);
}
int InflaterWrite(lua_State* L) {
    return StreamWrite(L, kInflaterClass, false);
}
int InflaterFinish(lua_State* L) {
    return StreamWrite(L, kInflaterClass, true);
}

int InflaterDone(lua_State* L) {
    // Uses CheckObject instead of CheckStream, so that the question can still be asked after
    // `finish` has closed the stream.
    lua_pushboolean(L, CheckObject<Stream>(L, 1, kInflaterClass).finished);
    return 1;
}

} // namespace

int OpenZlib(lua_State* L) {
    static constexpr Function kDeflater[] = {
        {"write", &Guarded<DeflaterWrite>},
        {"finish", &Guarded<DeflaterFinish>},
    };
    // The classes are defined before the module table exists, so no script can call a constructor
    // whose class is unknown. The pop after each definition keeps the stack level.
    DefineClass<Stream>(L, kDeflaterClass, kDeflater);
    lua_pop(L, 1);
    static constexpr Function kInflater[] = {
        {"write", &Guarded<InflaterWrite>},
        {"finish", &Guarded<InflaterFinish>},
        {"done", &InflaterDone},
    };
    DefineClass<Stream>(L, kInflaterClass, kInflater);
    lua_pop(L, 1);
    static constexpr Function kFunctions[] = {
        {"compress", &Guarded<Compress>},
        {"decompress", &Guarded<Decompress>},
        {"crc32", &Crc32},
        {"adler32", &Adler32},
        {"deflater", &Guarded<NewDeflater>},
        {"inflater", &Guarded<NewInflater>},
    };
    NewModule(L, kFunctions);
    return 1;
}

} // namespace Vantor::LuaModules
