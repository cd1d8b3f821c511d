#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// The rule that downloaded content is used only when its publisher's signature holds.
///
/// `vantor-pack` signs each file that it publishes whose bytes decide what runs (the patch list,
/// the manifest and the remote configuration packages) with an Ed25519 key and writes the
/// signature beside it as "<file>.sig"; the list and the manifest carry a SHA-256 of every file
/// that they name. The client fetches the signature with the file and refuses the file, naming
/// it, when the signature does not hold for the key that the application carries.
///
/// With no key the rule refuses everything downloaded, unless the build configuration accepts
/// unsigned content (tests, and a developer's own unsigned content); with a key, every file is
/// checked.
class ContentSignature {
public:
    /// The ending of a signature's file name: "Patches.json.sig".
    static constexpr std::string_view kSuffix = ".sig";
    /// The application package's entry that holds the publisher's public key.
    static constexpr std::string_view kKeyEntry = "content-key.pem";

    /// Installed by the start-up from the build configuration and the application's package: the
    /// publisher's public key in PEM (empty for none; several PEM blocks trust each of them, for
    /// a change of key), and whether content without a signature is used when there is no key.
    static void Configure(std::string publicKeyPem, bool acceptUnsigned);
    /// Back to the state before `Configure`: no key, nothing unsigned accepted.
    static void Reset();

    /// Whether downloads are checked: false only without a key when unsigned content is accepted.
    static bool Enabled();
    static const std::string& PublicKeyPem();

    /// Where the signature of the file at `url` lies: ".sig" after the path, before any query.
    static std::string SignatureUrl(std::string_view url);

    /// Fetches the signature of the file at `url` into `signature` (left empty when there is
    /// none to be had; the next check then refuses the file). Does nothing when the rule is off.
    static Routine Fetch(std::string url, std::vector<uint8_t>& signature, int timeoutSeconds);
    /// The same in two halves, so that the signature travels beside the file's own request
    /// instead of after it: `Send` starts the signature's request (null when the rule is off),
    /// `Receive` waits for it and takes its body. A request that will not be received is
    /// disposed by its owner (`Discard`).
    static Ref<WebRequestAsyncOperation> Send(std::string_view url, int timeoutSeconds);
    static Routine Receive(Ref<WebRequestAsyncOperation> sent, std::vector<uint8_t>& signature);
    static void Discard(const Ref<WebRequestAsyncOperation>& sent);

    /// Null when the bytes of `file` may be used; otherwise why not, naming `file`.
    static std::optional<std::string> Check(std::string_view file, std::span<const uint8_t> bytes,
                                            std::span<const uint8_t> signature);
    /// The same for a file that a signed list names with its SHA-256 in hexadecimal (`expected`,
    /// empty when the list gave none); `actual` is the digest of the bytes in hand.
    static std::optional<std::string> CheckDigest(std::string_view file,
                                                  std::span<const uint8_t, 32> actual,
                                                  std::string_view expected);
};

} // namespace Vantor
