/*
 * Opens the decoding libraries at run time and fills a table of function pointers from them. Load
 * and Failure share one result, which the first call of either computes through Once and LoadAll.
 * A failed attempt is kept and not repeated.
 */
#include "engine/video/FFmpegLibrary.h"

#include <dlfcn.h>

#include <libavutil/macros.h>
#include <libavutil/version.h>

#include "engine/core/Format.h"

namespace Vantor {

namespace {

// After a failure `functions` may be partly filled, so Load checks `ok` before it hands the table
// out.
struct Loaded {
    FFmpegLibrary functions;
    std::string failure;
    bool ok = false;
};

// The file names of the versions whose headers the build used, so that the structures that the
// decoder reads have the layout that it was compiled for.
struct Sonames {
    // AV_STRINGIFY expands the version macro before quoting it: a major version of 59 gives
    // "libavutil.so.59".
    const char* avutil = "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
    const char* swresample = "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR);
    const char* swscale = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);
    const char* avcodec = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
    const char* avformat = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
};

struct Handles {
    void* avutil = nullptr;
    void* swresample = nullptr;
    void* swscale = nullptr;
    void* avcodec = nullptr;
    void* avformat = nullptr;
};

Loaded LoadAll() {
    Loaded loaded;
    Sonames names;
    Handles handles;
    // In dependency order, so that each finds what it needs already open.
    for (auto [handle, name] : {std::pair{&handles.avutil, names.avutil},
                                {&handles.swresample, names.swresample},
                                {&handles.swscale, names.swscale},
                                {&handles.avcodec, names.avcodec},
                                {&handles.avformat, names.avformat}}) {
        *handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (*handle == nullptr) {
            // dlerror clears the message as it returns it, so it is called once and the result
            // kept.
            const char* reason = dlerror();
            loaded.failure = Format("the video library {} cannot be opened: {}", name,
                                    reason ? reason : "unknown reason");
            return loaded;
        }
    }
// The entry (swscale, sws_scale) looks up "sws_scale" in handles.swscale and stores it in
// functions.sws_scale. `decltype` takes only the declared type, so no link to the function arises.
// The `return` leaves LoadAll at the first missing name.
#define VANTOR_FFMPEG_RESOLVE(library, name)                                                       \
    loaded.functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handles.library, #name));    \
    if (loaded.functions.name == nullptr) {                                                        \
        loaded.failure = Format("the video library {} has no function {}", names.library, #name);  \
        return loaded;                                                                             \
    }
    VANTOR_FFMPEG_FUNCTIONS(VANTOR_FFMPEG_RESOLVE)
#undef VANTOR_FFMPEG_RESOLVE
    loaded.ok = true;
    return loaded;
}

const Loaded& Once() {
    // Initialised once even when threads race here, and never moved, so callers may keep pointers
    // into it.
    static const Loaded loaded = LoadAll();
    return loaded;
}

} // namespace

const FFmpegLibrary* FFmpegLibrary::Load() {
    const Loaded& loaded = Once();
    return loaded.ok ? &loaded.functions : nullptr;
}

const std::string& FFmpegLibrary::Failure() {
    return Once().failure;
}

} // namespace Vantor
