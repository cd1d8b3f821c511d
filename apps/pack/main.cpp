// vantor-pack: checks a source folder and writes the application folder and the content server's
// tree from it.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "shell/alltypes/AllTypes.h"
#include "shell/config/AppConfigManager.h"
#include "tools/pack/Packer.h"

namespace {

/// Writes a new key pair; the private key is made readable by its owner alone before it holds
/// anything.
int MakeKey(const std::string& path) {
    // Key generation and the write of the public key can throw Vantor::Error, which ends in the
    // handler below; the plain system calls report through their return values instead.
    try {
        Vantor::Digest::SigningKey key = Vantor::Digest::NewSigningKey();
        // O_EXCL makes the call fail when the path already exists, so a second run with the same
        // name cannot overwrite an earlier key. The mode goes in with the creation, so the file
        // never exists with wider permissions.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            fmt::print(stderr, "vantor-pack: cannot create {}: {}\n", path, std::strerror(errno));
            return 1;
        }
        // A short write counts as a failure too: the returned byte count must equal the whole PEM
        // size, and the -1 of an error does not match it either.
        bool written = ::write(fd, key.privateKeyPem.data(), key.privateKeyPem.size()) ==
                       static_cast<ssize_t>(key.privateKeyPem.size());
        // The close stands first in the condition so that it runs even after a failed write; with
        // the operands swapped, && would skip it and leave the descriptor open. A failed close
        // also counts as a failed write.
        written = ::close(fd) == 0 && written;
        if (!written) {
            fmt::print(stderr, "vantor-pack: cannot write {}\n", path);
            return 1;
        }
        // The public half follows only once the private key is written and closed. For the path
        // "k.pem" it goes to "k.pem.pub".
        Vantor::File::WriteAllText(path + ".pub", key.publicKeyPem);
        fmt::print("{}\n{}.pub\n", path, path);
        return 0;
    } catch (const Vantor::Error& error) {
        fmt::print(stderr, "vantor-pack: {}\n", error.Message());
        return 1;
    }
}

} // namespace

// Parses the options, then either makes a key pair and stops, or loads the signing key and runs
// the packer. Status 0 for a pack run comes only from the end of the last try block.
int main(int argc, char** argv) {
    CLI::App app("Checks a source folder (holding \"assets\") and writes <out>/app/main.pkg and "
                 "the content server's tree under <out>/server.",
                 "vantor-pack");
    Vantor::PackOptions options;
    std::string source;
    std::string output;
    bool quiet = false;
    // Not marked as required, because --make-key runs without a source folder; the test for an
    // empty value after parsing does that work for a pack run.
    app.add_option("source", source, "The source folder")->check(CLI::ExistingDirectory);
    app.add_option("-o,--out", output, "The output folder");
    app.add_option("--app-version", options.appVersion, "The application version (V)")
        ->capture_default_str();
    app.add_option("--resource-version", options.resourceVersion, "The resource version (R)")
        ->capture_default_str();
    app.add_flag("--patch", options.patch,
                 "Publish the content as the next patch of the application in <out>/app; the "
                 "resource version is the patch's number");
    app.add_option("--patch-locale", options.patchLocale,
                   "The locale folder of the update tree, <out>/server/V/<locale>/")
        ->capture_default_str();
    std::string product = "vt";
    std::string projectId;
    app.add_option("--product", product, "The product code, which begins the remote key")
        ->capture_default_str();
    app.add_option("--project-id", projectId,
                   "The project identifier that the SDK reports, in the remote key");
    // This option and the next write straight into AppConfigManager's own variables, so a given
    // value holds for the rest of the process, and the help shows the values set there as
    // defaults.
    app.add_option("--key-separator", Vantor::AppConfigManager::SecretKeySeparator,
                   "The remote key's separator")
        ->capture_default_str();
    app.add_option("--key-suffix", Vantor::AppConfigManager::SecretKeySuffix,
                   "The remote key's suffix")
        ->capture_default_str();
    std::string signKeyFile;
    std::string makeKey;
    app.add_option("--sign-key", signKeyFile,
                   "The publisher's Ed25519 private key (PEM) that signs the output; without it "
                   "the key comes from the environment variable VANTOR_SIGN_KEY (the PEM text), "
                   "and without that the output is unsigned")
        ->check(CLI::ExistingFile);
    app.add_option("--make-key", makeKey,
                   "Write a new Ed25519 key pair: the private key to FILE (readable by its owner "
                   "only) and the public key to FILE.pub; then stop");
    app.add_flag("-q,--quiet", quiet, "Print only errors and the summary");
    // On a parse error or a help request this macro returns from main, so the code below sees only
    // checked values.
    CLI11_PARSE(app, argc, argv);
    if (!makeKey.empty()) {
        return MakeKey(makeKey);
    }
    if (source.empty()) {
        fmt::print(stderr, "vantor-pack: the source folder is required\n");
        return 1;
    }
    if (output.empty()) {
        fmt::print(stderr, "vantor-pack: --out is required\n");
        return 1;
    }
    // The signing key has its own try block so that a bad key is reported as such, before any
    // packing starts.
    try {
        if (!signKeyFile.empty()) {
            options.signingKeyPem = Vantor::File::ReadAllText(signKeyFile);
        } else if (const char* key = std::getenv("VANTOR_SIGN_KEY"); key && *key) {
            options.signingKeyPem = key;
        }
        if (!options.signingKeyPem.empty()) {
            Vantor::Digest::PublicKeyOf(options.signingKeyPem); // Fails early on a bad key.
        }
    } catch (const Vantor::Error& error) {
        fmt::print(stderr, "vantor-pack: the signing key: {}\n", error.Message());
        return 1;
    }
    options.source = source;
    options.output = output;
    // Joined after parsing because options can change all four parts. With product "ab", separator
    // "-", project "7" and suffix ".x" the key is "ab-7.x".
    options.remoteKey = product + Vantor::AppConfigManager::SecretKeySeparator + projectId +
                        Vantor::AppConfigManager::SecretKeySuffix;

    // A terminal gets one line that counts up; a log gets a line per step.
    bool terminal = isatty(STDOUT_FILENO) == 1;
    if (!quiet) {
        // The flag is captured by value, and an empty progress function is what --quiet leaves
        // behind.
        options.progress = [terminal](size_t step, size_t count, std::string_view what) {
            if (terminal) {
                // The carriage return goes back to the start of the line and the escape sequence
                // clears it, so a short step name leaves no tail of a longer one before it.
                fmt::print("\r\033[K[{}/{}] {}", step, count, what);
                // The last step ends the line, so that the summary starts on a fresh one.
                if (step == count) {
                    fmt::print("\n");
                }
            } else {
                fmt::print("[{}/{}] {}\n", step, count, what);
            }
            // The terminal line has no newline, so without a flush it could stay in the buffer
            // until a later step.
            std::fflush(stdout);
        };
    }

    try {
        // Content is checked against every type that the player can load.
        Vantor::RegisterAllTypes();
        Vantor::PackResult result = Vantor::Packer(options).Run();
        size_t written = 0;
        for (const Vantor::PackedBundle& bundle : result.bundles) {
            // Only bundles flagged as written are counted; the rest are reported as unchanged. Ten
            // bundles with three flagged print 10, 3 and 7.
            written += bundle.written ? 1 : 0;
        }
        fmt::print("{} bundles, {} written, {} unchanged\n{}\n", result.bundles.size(), written,
                   result.bundles.size() - written, result.manifestPath.string());
        if (!result.packagePath.empty()) {
            fmt::print("{}\n", result.packagePath.string());
        }
        for (const auto& update : result.updates) {
            fmt::print("{}\n", update.string());
        }
        return 0;
    } catch (const Vantor::Error& error) {
        // The progress line may still be open when a step throws; the newline keeps the error from
        // being appended to it.
        if (terminal && !quiet) {
            fmt::print("\n");
        }
        fmt::print(stderr, "vantor-pack: {}\n", error.Message());
    } catch (const std::exception& error) {
        if (terminal && !quiet) {
            fmt::print("\n");
        }
        fmt::print(stderr, "vantor-pack: {}\n", error.what());
    }
    // Reached only through one of the handlers above.
    return 1;
}
