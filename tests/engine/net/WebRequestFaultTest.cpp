/*
 * Puts WebRequest up against a server that misbehaves on order, and against certificates,
 * addresses and files that it has to turn down. The usual path is to queue a fault or a handler on
 * the loopback server, send a request, step frames with RunUntilDone and compare the result,
 * status, error text and bytes with what was arranged. Faults and the request log belong to the
 * fixture's server, which is new for each test. The extra certificate authority is a static
 * setting of WebRequest, so a change to it reaches the requests that follow, whichever server they
 * go to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetFixture.h"

namespace Vantor::NetTesting {
namespace {

using testing::HasSubstr;

TEST_F(NetTest, EachInjectedFaultEndsCleanly) {
    // A status of 0 stands for a request that ended before any status line came; 200 beside
    // ConnectionError means that the headers had arrived and the body then broke off.
    struct Case {
        const char* name;
        ServerFault fault;
        int timeout;
        WebRequestResult result;
        long status;
        const char* errorPart;
    };
    const Case cases[] = {
        {"refused", ServerFault::Refuse(), 0, WebRequestResult::ConnectionError, 0, "Server"},
        {"cut", ServerFault::Cut(100000), 0, WebRequestResult::ConnectionError, 200, "transfer"},
        {"stalled past the time-out", ServerFault::Stall(-1), 1, WebRequestResult::ConnectionError,
         0, "Timeout"},
        {"stalled mid-body past the time-out", ServerFault::Stall(-1, 5000), 1,
         WebRequestResult::ConnectionError, 200, "Timeout"},
        {"error page", ServerFault::ErrorPage(503), 0, WebRequestResult::ProtocolError, 503,
         "HTTP/1.1 503 Service Unavailable"},
        {"short stall", ServerFault::Stall(100), 5, WebRequestResult::Success, 200, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's fault, so that a row meets just its own.
        server->ClearFaults();
        server->AddFault("/big.bin", row.fault);
        Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin"), "GET");
        Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(64 * 1024);
        request->SetDownloadHandler(handler.Get());
        request->SetTimeout(row.timeout);
        request->SendWebRequest();
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_EQ(request->result(), row.result) << request->error();
        EXPECT_EQ(request->responseCode(), row.status);
        EXPECT_THAT(request->error(), HasSubstr(row.errorPart));
        // What did arrive is the start of the file, unchanged; an error page reaches no
        // handler.
        EXPECT_EQ(handler->received, big.substr(0, handler->received.size()));
        // The comparison above also holds when nothing was received, so it cannot show by itself
        // whether the error page's body was kept from the handler.
        if (row.result == WebRequestResult::ProtocolError) {
            EXPECT_TRUE(handler->received.empty());
        }
    }
}

TEST_F(NetTest, DamageAndIgnoredRangesReachTheCallerAsSent) {
    // Changes bytes 10 and 11 and keeps the length, so the checks below find the full size, a
    // difference in those two bytes and a match from byte 12 on. Times(1) uses the fault up before
    // the second request.
    server->AddFault("/big.bin", ServerFault::Corrupt(10, 2).Times(1));
    Ref<WebRequest> damaged = WebRequest::Get(server->HttpUrl("/big.bin"));
    damaged->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*damaged));
    std::string body = BodyOf(*damaged);
    ASSERT_EQ(body.size(), BigSize);
    EXPECT_NE(body.substr(10, 2), big.substr(10, 2));
    EXPECT_EQ(body.substr(12), big.substr(12));

    server->AddFault("/big.bin", ServerFault::IgnoreRange());
    Ref<WebRequest> ranged = WebRequest::Get(server->HttpUrl("/big.bin"));
    ranged->SetRequestHeader("Range", "bytes=100-199");
    ranged->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*ranged));
    // The answer says what it is: a whole file, not the range.
    EXPECT_EQ(ranged->responseCode(), 200);
    // Status 200 without Content-Range is how a caller that asked for 100 bytes can tell that the
    // body starts at byte 0. One that went by its own Range header would put the data in the wrong
    // place.
    EXPECT_EQ(ranged->GetResponseHeader("Content-Range"), std::nullopt);
    EXPECT_EQ(BodyOf(*ranged).size(), BigSize);
}

// The faults are used up in the order they were added. Attempt 1 asks from 0 and is cut after
// 1500000 bytes, attempt 2 is refused and adds nothing, and attempt 3 asks from 1500000 again and
// brings the remaining 2694304.
TEST_F(NetTest, ACutDownloadResumesFromWhereItStopped) {
    server->AddFault("/big.bin", ServerFault::Cut(1500000).Times(1));
    server->AddFault("/big.bin", ServerFault::Refuse().Times(1));
    // One handler serves all the attempts, so its received bytes pile up across requests and their
    // count is the offset to ask for next.
    Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(1024 * 1024);
    int attempts = 0;
    // The cap of five ends the loop even if no attempt makes progress.
    while (handler->received.size() < BigSize && attempts < 5) {
        ++attempts;
        Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin?v=7"), "GET");
        request->SetRequestHeader("Range", Format("bytes={}-", handler->received.size()));
        request->SetRequestHeader("Accept-Encoding", "");
        request->SetDownloadHandler(handler.Get());
        request->SendWebRequest();
        ASSERT_TRUE(RunUntilDone(*request));
    }
    EXPECT_EQ(attempts, 3);
    // Comparing inside EXPECT_TRUE keeps two 4 MiB strings out of the test output when they
    // differ.
    EXPECT_TRUE(handler->received == big);
    std::vector<ServerRequest> seen = server->Requests();
    // The refused attempt is in the log as well, Range header included, which is why three
    // requests are expected and not two.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Header("Range"), "bytes=0-");
    EXPECT_EQ(seen[1].Header("Range"), "bytes=1500000-");
    EXPECT_EQ(seen[2].Header("Range"), "bytes=1500000-");
}

TEST_F(NetTest, CertificatesAreAlwaysChecked) {
    // Uses EXPECT_TRUE because gtest's ASSERT macros return without a value and so cannot stand in
    // a lambda that returns one.
    auto fetch = [&] {
        Ref<WebRequest> request = WebRequest::Get(server->HttpsUrl("/hello.txt"));
        request->SendWebRequest();
        EXPECT_TRUE(RunUntilDone(*request));
        return request;
    };
    // No authority has been added yet, so nothing vouches for the server's certificate and the
    // connection fails.
    Ref<WebRequest> untrusted = fetch();
    EXPECT_EQ(untrusted->result(), WebRequestResult::ConnectionError);
    EXPECT_THAT(untrusted->error(), HasSubstr("certificate"));

    WebRequest::SetExtraCertificateAuthority(server->AuthorityFile());
    Ref<WebRequest> trusted = fetch();
    EXPECT_EQ(trusted->result(), WebRequestResult::Success) << trusted->error();
    EXPECT_EQ(BodyOf(*trusted), "hello");

    // Taking the authority away again applies to the next request, however the connection
    // before was made.
    WebRequest::SetExtraCertificateAuthority("");
    EXPECT_EQ(fetch()->result(), WebRequestResult::ConnectionError);

    // Another run's authority is no good for this server.
    LocalServer other(LocalServer::Options{.root = folder});
    // Serves the same folder but has an authority of its own. The fetch below still goes to the
    // first server, whose certificate this authority did not sign.
    other.Start();
    WebRequest::SetExtraCertificateAuthority(other.AuthorityFile());
    EXPECT_EQ(fetch()->result(), WebRequestResult::ConnectionError);
}

// Trust read ahead on its own thread is used only while it is still the trust in force.
TEST_F(NetTest, TrustPreparedAheadGivesWayToTrustSetAfterIt) {
    LocalServer other(LocalServer::Options{.root = folder});
    other.Start();
    auto fetch = [&](const LocalServer& from) {
        Ref<WebRequest> request = WebRequest::Get(from.HttpsUrl("/hello.txt"));
        request->SendWebRequest();
        EXPECT_TRUE(RunUntilDone(*request));
        return request->result();
    };
    WebRequest::SetExtraCertificateAuthority(server->AuthorityFile());
    WebRequest::PrepareTrust();
    EXPECT_EQ(fetch(*server), WebRequestResult::Success);

    // This preparation starts while the first server's authority is in force, and the next line
    // replaces that authority. If the prepared trust were used regardless, the two fetches below
    // would come out the other way round.
    WebRequest::PrepareTrust();
    WebRequest::SetExtraCertificateAuthority(other.AuthorityFile());
    EXPECT_EQ(fetch(*server), WebRequestResult::ConnectionError);
    EXPECT_EQ(fetch(other), WebRequestResult::Success);

    // Prepared and never used before the trust changes again: nothing is left over.
    WebRequest::PrepareTrust();
    // The unused preparation was made for the other server's authority, so a leftover would show
    // as a success in the fetch below.
    WebRequest::SetExtraCertificateAuthority("");
    EXPECT_EQ(fetch(other), WebRequestResult::ConnectionError);
}

// A certificate that names its server only in its common name is refused: names are checked
// against the subject-alternative names alone.
TEST_F(NetTest, ACertificateWithoutAlternativeNamesIsRefused) {
    LocalServer old(LocalServer::Options{.root = folder, .certificateAltNames = false});
    old.Start();
    // The signing authority is trusted here, which leaves the missing alternative names as the
    // reason for the refusal.
    WebRequest::SetExtraCertificateAuthority(old.AuthorityFile());
    Ref<WebRequest> request = WebRequest::Get(old.HttpsUrl("/hello.txt"));
    request->SendWebRequest();
    EXPECT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // The connection is given up during the handshake, before the HTTP request is sent, so the
    // server has nothing to count.
    EXPECT_EQ(old.RequestCount("/hello.txt"), 0u);
    WebRequest::SetExtraCertificateAuthority("");
}

// Both mistakes surface at the call that sets the authority and not in a later request: a missing
// file as IOError, a readable file without a certificate as FormatError.
TEST_F(NetTest, AnAuthorityFileMustHoldACertificate) {
    WriteFile(root / "not-pem.txt", "hello");
    EXPECT_THROW(WebRequest::SetExtraCertificateAuthority(root / "missing.pem"), IOError);
    EXPECT_THROW(WebRequest::SetExtraCertificateAuthority(root / "not-pem.txt"), FormatError);
}

TEST_F(NetTest, LocalFilesOnlyWhenAskedAndNeverThroughARedirect) {
    fs::path local = root / "local.txt";
    WriteFile(local, "local bytes");
    std::string fileUrl = "file://" + local.string();
    server->Handle("/to-file", [&](const ServerRequest&) {
        return ServerResponse{302, {{"Location", fileUrl}}, ""};
    });
    // The Location has no host, so following it relies on resolving it against the address of the
    // request.
    server->Handle("/to-hello", [](const ServerRequest&) {
        return ServerResponse{302, {{"Location", "/hello.txt"}}, "moved"};
    });
    struct Case {
        const char* name;
        std::string url;
        bool allowLocalFiles;
        int redirectLimit;
        WebRequestResult result;
        long status;
        std::string body;
    };
    // A file has no HTTP status, hence 0 even on success. Allowing local files covers the address
    // the request starts with and not one it is sent on to: the third row fails although the flag
    // is set, and keeps the 302 of the redirect. With a limit of 0 the 302 is itself the answer, a
    // success with its own body.
    const Case cases[] = {
        {"file refused", fileUrl, false, 32, WebRequestResult::ConnectionError, 0, ""},
        {"file asked for", fileUrl, true, 32, WebRequestResult::Success, 0, "local bytes"},
        {"redirect to a file", server->HttpUrl("/to-file"), true, 32,
         WebRequestResult::ConnectionError, 302, ""},
        {"redirect followed", server->HttpUrl("/to-hello"), false, 32, WebRequestResult::Success,
         200, "hello"},
        {"redirect not followed", server->HttpUrl("/to-hello"), false, 0, WebRequestResult::Success,
         302, "moved"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Ref<WebRequest> request = WebRequest::Get(row.url);
        request->SetAllowLocalFiles(row.allowLocalFiles);
        request->SetRedirectLimit(row.redirectLimit);
        request->SendWebRequest();
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_EQ(request->result(), row.result) << request->error();
        EXPECT_EQ(request->responseCode(), row.status);
        EXPECT_EQ(BodyOf(*request), row.body);
    }
}

// A bad address raises no exception from Get or SendWebRequest. It ends the request with an error
// and raises completed once, so code that waits for the completion is released in the usual way.
TEST_F(NetTest, MalformedAddressesFailAsRequests) {
    const char* addresses[] = {
        "",
        "http://",
        "http:///path/only",
        "not an address",
        "ftp://127.0.0.1/file",
        "http://127.0.0.1:99999/",
        "http://exa mple.com/",
        "http://127.0.0.1/\r\nX-Injected: 1",
    };
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        Ref<WebRequest> request = WebRequest::Get(address);
        int completions = 0;
        request->SendWebRequest()->completed.Add([&](AsyncOperation*) { ++completions; });
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(server->Requests().size(), 0u);
}

TEST_F(NetTest, QuitAbortsWhatIsInFlight) {
    // A stall of -1 does not end by itself, so the request is sure to be unfinished when the
    // engine shuts down.
    server->AddFault("/big.bin", ServerFault::Stall(-1));
    Ref<WebRequest> request = WebRequest::Get(server->HttpUrl("/big.bin"));
    int completions = 0;
    request->SendWebRequest()->completed.Add([&](AsyncOperation*) { ++completions; });
    Engine::Step();
    // No frame runs after this, so Shutdown itself has to end the request and raise its
    // completion; the checks follow without another Step.
    Engine::Shutdown();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

} // namespace
} // namespace Vantor::NetTesting
