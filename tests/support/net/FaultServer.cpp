/*
 * Decides for each request that reaches a LocalServer whether its answer is to go wrong. The
 * constructors install Choose as the server's fault chooser, and Script, When, OnRange and Always
 * all add to the one rule list that it searches. A mutex guards that list, so a test can add or
 * clear rules while requests are being answered.
 */
#include "support/net/FaultServer.h"

#include <utility>

namespace Vantor {

FaultServer::FaultServer(std::filesystem::path root, bool https) : m_Https(https) {
    m_Owned = std::make_unique<LocalServer>(
        LocalServer::Options{.root = std::move(root), .https = https});
    m_Server = m_Owned.get();
    // Installed before the server starts, so that even the first request passes through the rules.
    m_Server->SetFaultChooser([this](const ServerRequest& request) { return Choose(request); });
    m_Server->Start();
}

FaultServer::FaultServer(LocalServer& server) : m_Server(&server) {
    m_Server->SetFaultChooser([this](const ServerRequest& request) { return Choose(request); });
}

FaultServer::~FaultServer() {
    // The chooser captures this object, so it has to go first. A borrowed server is left running.
    m_Server->SetFaultChooser(nullptr);
    if (m_Owned) {
        m_Owned->Stop();
    }
}

std::string FaultServer::Url(std::string_view path) const {
    return m_Https ? m_Server->HttpsUrl(path) : m_Server->HttpUrl(path);
}

void FaultServer::Script(std::string path, std::vector<std::optional<ServerFault>> faults) {
    std::lock_guard lock(m_Mutex);
    // One rule per request, each used once: the first rule that still applies is the next one.
    for (std::optional<ServerFault>& fault : faults) {
        // An empty fault still makes a rule that uses up one request. With {fault, none, fault},
        // the second request is answered normally and the third fails.
        m_Rules.push_back({path, nullptr, std::move(fault), 1});
    }
}

void FaultServer::When(std::string path, Match match, ServerFault fault) {
    std::lock_guard lock(m_Mutex);
    int times = fault.times;
    m_Rules.push_back({std::move(path), std::move(match), fault, times});
}

void FaultServer::OnRange(std::string path, int64_t firstByte, ServerFault fault) {
    // The closing dash keeps longer numbers out: "bytes=100-" does not match a range that starts
    // at 1000.
    std::string prefix = "bytes=" + std::to_string(firstByte) + "-";
    When(
        std::move(path),
        [prefix](const ServerRequest& request) {
            std::optional<std::string> range = request.Header("Range");
            return range && range->rfind(prefix, 0) == 0;
        },
        fault);
}

void FaultServer::Always(std::string path, ServerFault fault) {
    // Without a match function the path alone decides; the count still comes from the fault's
    // `times`.
    When(std::move(path), nullptr, fault);
}

void FaultServer::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Rules.clear();
}

std::optional<ServerFault> FaultServer::Choose(const ServerRequest& request) {
    std::lock_guard lock(m_Mutex);
    for (Rule& rule : m_Rules) {
        // A count of 0 marks a used-up rule, which stays in the list. A negative count is never
        // lowered, so that rule has no limit. The match function runs with the mutex held, so it
        // must not call back into this object's rule methods.
        if (rule.times == 0 || (!rule.path.empty() && rule.path != request.path) ||
            (rule.match && !rule.match(request))) {
            continue;
        }
        if (rule.times > 0) {
            --rule.times;
        }
        return rule.fault;
    }
    return std::nullopt;
}

size_t FaultServer::Count(std::string_view path) const {
    return m_Server->RequestCount(path);
}

std::vector<std::string> FaultServer::Ranges(std::string_view path) const {
    std::vector<std::string> ranges;
    for (const ServerRequest& request : m_Server->Requests()) {
        if (request.path == path) {
            // Requests without the header give "", so the entries line up one to one with the
            // requests of this path.
            ranges.push_back(request.Header("Range").value_or(""));
        }
    }
    return ranges;
}

} // namespace Vantor
