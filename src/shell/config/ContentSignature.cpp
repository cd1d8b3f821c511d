/*
 * Decides whether downloaded bytes may be used, by checking them against a separate signature or
 * against a digest from a list that was itself signed. Configure sets the process-wide key and
 * policy, which the other calls read each time they run. A caller starts the signature's request
 * with Send beside its own download, waits for it in Receive, then hands both sets of bytes to
 * Check; Fetch joins the two halves for callers that need no overlap. A signature that cannot be
 * fetched is only logged and left empty, and Check turns that into a refusal.
 */
#include "shell/config/ContentSignature.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Digest.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

struct State {
    std::string publicKeyPem;
    bool acceptUnsigned = false;
};

// Built on first use with no key and nothing unsigned accepted, so content is refused until
// Configure says otherwise.
State& Current() {
    static State state;
    return state;
}

// A signature is 64 bytes; anything much longer is not one.
constexpr size_t kMaxSignatureSize = 4096;

/// Each PEM block of a text that may hold several keys; the whole text when it holds no block.
std::vector<std::string> PublicKeys(const std::string& text) {
    constexpr std::string_view begin = "-----BEGIN ";
    std::vector<std::string> keys;
    size_t at = text.find(begin);
    while (at != std::string::npos) {
        // Searching from past the marker just found is what moves the loop on; from `at` itself it
        // would find the same block forever.
        size_t next = text.find(begin, at + begin.size());
        keys.push_back(text.substr(at, next == std::string::npos ? next : next - at));
        at = next;
    }
    if (keys.empty()) {
        keys.push_back(text);
    }
    return keys;
}

/// The body of a finished signature request, or nothing (logged) when there is none.
void TakeSignature(WebRequest& request, std::vector<uint8_t>& signature) {
    auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request.downloadHandler());
    if (request.result() != WebRequestResult::Success || request.responseCode() >= 400 ||
        buffer == nullptr || buffer->data().data.size() > kMaxSignatureSize) {
        Logger::LogWarning(Format("[ContentSignature] no signature from {}: {} {}", request.url(),
                                  request.responseCode(), request.error()));
    } else {
        signature = buffer->data().data;
    }
    request.Dispose();
}

} // namespace

void ContentSignature::Configure(std::string publicKeyPem, bool acceptUnsigned) {
    Current() = State{std::move(publicKeyPem), acceptUnsigned};
}

void ContentSignature::Reset() {
    Current() = State{};
}

bool ContentSignature::Enabled() {
    return !Current().publicKeyPem.empty() || !Current().acceptUnsigned;
}

const std::string& ContentSignature::PublicKeyPem() {
    return Current().publicKeyPem;
}

std::string ContentSignature::SignatureUrl(std::string_view url) {
    // The suffix belongs to the path, so "a/Patches.json?v=3" becomes "a/Patches.json.sig?v=3"; a
    // fragment after "#" is kept behind it in the same way.
    size_t query = url.find_first_of("?#");
    if (query == std::string_view::npos) {
        return std::string(url) + std::string(kSuffix);
    }
    return std::string(url.substr(0, query)) + std::string(kSuffix) +
           std::string(url.substr(query));
}

Routine ContentSignature::Fetch(std::string url, std::vector<uint8_t>& signature,
                                int timeoutSeconds) {
    // `url` is taken by value so that the coroutine owns it, but `signature` is a reference and
    // must outlive the routine.
    co_await Receive(Send(url, timeoutSeconds), signature);
}

Ref<WebRequestAsyncOperation> ContentSignature::Send(std::string_view url, int timeoutSeconds) {
    if (!Enabled()) {
        return nullptr;
    }
    Ref<WebRequest> request = WebRequest::Get(SignatureUrl(url));
    EngineWebRequestUtil::BasicSetup(*request);
    request->SetTimeout(timeoutSeconds);
    return request->SendWebRequest();
}

Routine ContentSignature::Receive(Ref<WebRequestAsyncOperation> sent,
                                  std::vector<uint8_t>& signature) {
    // TakeSignature leaves the vector untouched on failure, so clearing it here keeps an earlier
    // file's signature from being checked against this one.
    signature.clear();
    if (!sent) {
        co_return;
    }
    co_await sent;
    TakeSignature(*sent->webRequest(), signature);
}

void ContentSignature::Discard(const Ref<WebRequestAsyncOperation>& sent) {
    if (sent) {
        sent->webRequest()->Dispose();
    }
}

std::optional<std::string> ContentSignature::Check(std::string_view file,
                                                   std::span<const uint8_t> bytes,
                                                   std::span<const uint8_t> signature) {
    if (!Enabled()) {
        return std::nullopt;
    }
    const std::string& key = Current().publicKeyPem;
    if (key.empty()) {
        return Format("{}: refused, the application carries no content key to check it with", file);
    }
    if (signature.empty()) {
        return Format("{}: refused, it has no signature", file);
    }
    // Several keys may be trusted at once while the publisher's key is rotated.
    try {
        // The first key that verifies accepts the file. An Error thrown for one block ends the
        // loop with a refusal, so every block ahead of the matching one has to be readable.
        for (const std::string& one : PublicKeys(key)) {
            if (Digest::VerifySignature(one, bytes, signature)) {
                return std::nullopt;
            }
        }
    } catch (const Error& error) {
        return Format("{}: refused, the content key does not read ({})", file, error.Message());
    }
    return Format("{}: refused, its signature does not hold", file);
}

std::optional<std::string> ContentSignature::CheckDigest(std::string_view file,
                                                         std::span<const uint8_t, 32> actual,
                                                         std::string_view expected) {
    if (!Enabled()) {
        return std::nullopt;
    }
    // Only the digest is compared here, so the list that supplied `expected` must already have
    // passed Check.
    if (expected.empty()) {
        return Format("{}: refused, the signed list gives no SHA-256 for it", file);
    }
    // Only the expected side is lower-cased: a list may write "AB" or "ab", while the match relies
    // on Digest::Hex giving lower case.
    if (ToLower(expected) != Digest::Hex(std::span<const uint8_t>(actual))) {
        return Format("{}: refused, its SHA-256 is not the one that the signed list gives", file);
    }
    return std::nullopt;
}

} // namespace Vantor
