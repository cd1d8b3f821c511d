#pragma once

#include <span>
#include <string_view>

namespace Vantor {

/// A file of resources/shaders, compiled into the library.
struct EmbeddedFile {
    std::string_view name;
    std::string_view text;
};

/// Every built-in shader and include file, by file name.
std::span<const EmbeddedFile> BuiltinShaderFiles();

} // namespace Vantor
