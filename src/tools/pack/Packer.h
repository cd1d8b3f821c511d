#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Hash128.h"
#include "engine/core/Error.h"

namespace Vantor {

/// Bad source content: names the file, and its message the place in it.
class PackError : public Error {
public:
    PackError(std::string file, std::string message);
    const std::string& File() const noexcept { return m_File; }

private:
    std::string m_File;
};

/// Turns a source folder into what the client reads: bundles, the manifest and the application's
/// "main.pkg" (see docs/pack.md for the layout and the grouping rule).
///
///     PackOptions options;
///     options.source = "sample";
///     options.output = "out";
///     options.appVersion = "1.0.0";
///     options.resourceVersion = "7";
///     PackResult result = Packer(options).Run();
///
/// Files are checked against the registry as it stands (see `RegisterPackTypes`). Every file is
/// checked before anything is written: an unknown type or field, a dangling
/// reference or a Lua syntax error raises `PackError` naming the file and the place.
struct PackOptions {
    std::filesystem::path source; ///< Holds the folder "assets".
    std::filesystem::path output; ///< Gets "app" and "server".
    std::string appVersion = "1.0.0";
    std::string resourceVersion = "1";
    /// Publishes the content as the next patch of the application already in <output>/app
    /// (whose package stays as it is) instead of writing a new application package. The
    /// resource version is then the patch's number.
    bool patch = false;
    /// The patch locale: the update tree is <output>/server/<appVersion>/<patchLocale>/.
    std::string patchLocale = "cn";
    /// The key that scrambles the remote configuration "cc.json" under <source>/remote: the
    /// product code, the separator, the project identifier and the suffix, as the client builds
    /// it.
    std::string remoteKey;
    /// The publisher's Ed25519 private key in PEM. When set, the patch list, the manifest and
    /// the remote packages get their signatures beside them ("<file>.sig"), and the
    /// application's package carries the public key as its entry "content-key.pem". Empty
    /// publishes unsigned content, which only a client set to accept it uses.
    std::string signingKeyPem;
    /// Called before each step: the step's number from 1, their count, and what it works on.
    std::function<void(size_t step, size_t count, std::string_view what)> progress;
};

/// A bundle as packed.
struct PackedBundle {
    std::string name;     ///< "assets/game/luabasic.bundle"
    std::string fileName; ///< Its name on the content server: "assets/game/luabasic_<H>.bundle".
    Hash128 hash;
    std::vector<std::string> assets; ///< Lower-cased paths.
    std::vector<std::string> dependencies;
    bool written = false; ///< False when the previous output already held these bytes.
};

struct PackResult {
    std::vector<PackedBundle> bundles; ///< Sorted by name.
    std::filesystem::path manifestPath;
    std::filesystem::path packagePath; ///< "main.pkg"; empty for a patch.
    /// The files of the update tree written in this run: patches, packages, "Patches.json".
    std::vector<std::filesystem::path> updates;
};

/// Describes the types that content may name. A library whose types appear in content adds its
/// `RegisterTypes` here.
void RegisterPackTypes();

class Packer {
public:
    explicit Packer(PackOptions options);

    /// Raises `PackError` for bad content and `IOError` when the output cannot be written.
    PackResult Run();

    /// The bundle that a source path (relative, "assets/...") goes into, by the rule that the
    /// client finds it by (`AssetPaths::BundleNameForPath`); empty when the path is in none.
    static std::string BundleNameForPath(std::string_view path);
    /// A file's bare name: its file name up to the first dot.
    static std::string_view BareName(std::string_view path);
    /// The content server's name of a bundle version: "_<H>" before the last ending of its file
    /// name ("assets/game/luabasic.bundle" -> "assets/game/luabasic_<H>.bundle").
    static std::string HashedFileName(std::string_view bundleName, const Hash128& hash);
    /// The manifest's file name: "main_<V>_<R>".
    static std::string ManifestFileName(std::string_view appVersion,
                                        std::string_view resourceVersion);

private:
    PackOptions m_Options;
};

} // namespace Vantor
