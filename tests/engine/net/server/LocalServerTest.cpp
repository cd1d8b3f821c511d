/*
 * Runs real libcurl transfers against a LocalServer and compares the curl result, status, headers
 * and body with what each case expects. The fixture writes a small folder and starts a server over
 * it, and the Fetch helpers turn one set of options into one transfer. Faults are put on the
 * server before a request and show up in that request's outcome, so the order of AddFault, Fetch
 * and ClearFaults matters within a test. The HTTPS cases also hand curl the server's own authority
 * file. The last test goes through FaultServer, which scripts faults by request order and by range
 * start.
 */
#include "engine/net/server/LocalServer.h"
#include "support/net/FaultServer.h"

#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// What a plain libcurl transfer got back.
struct Fetched {
    CURLcode result = CURLE_OK;
    // Stays 0 when no response arrived at all, as in the "refuse" row below.
    long status = 0;
    std::string body;
    // The raw header lines with their "\r\n" endings, status line included, which lets a test
    // match a header up to its end.
    std::string headers;
    // Connections that curl had to open for this transfer: 0 means that it reused one.
    long newConnections = 0;
};

// An empty field leaves curl's own behaviour in place, so a default object is a plain GET.
struct FetchOptions {
    std::vector<std::string> headers;
    std::string method;
    std::string body;
    // Path of a PEM file with the authority to trust. Empty keeps curl's default trust store.
    std::string authority;
    // Bounds the whole transfer, so a stalled server fails a test instead of hanging it.
    long timeoutMs = 5000;
};

// Curl's callback for both body and headers. The data has no terminating NUL, hence the explicit
// length, and returning anything but the full byte count would make curl abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Runs one transfer on a handle that the caller owns and cleans up. Authority, method and body are
// set only when given, so on a reused handle they persist from an earlier call. The handle also
// keeps pointers to this call's buffers and header list, which the next Fetch replaces before it
// transfers.
Fetched Fetch(CURL* curl, const std::string& url, const FetchOptions& options = {}) {
    Fetched fetched;
    curl_slist* headers = nullptr;
    for (const std::string& header : options.headers) {
        headers = curl_slist_append(headers, header.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &fetched.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &fetched.headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    if (!options.authority.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.authority.c_str());
    }
    if (!options.method.empty()) {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, options.method.c_str());
    }
    // An empty POST needs this branch too: CUSTOMREQUEST alone only changes the verb, and curl
    // would send no body length. With a body, the custom verb still wins, so PUT goes out as PUT.
    if (!options.body.empty() || options.method == "POST") {
        // Curl does not copy this buffer, so the options must outlive the transfer below.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body.size()));
    }
    fetched.result = curl_easy_perform(curl);
    // Read even after a failure: a body that is cut short still has its status, such as 200
    // together with CURLE_PARTIAL_FILE.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &fetched.status);
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &fetched.newConnections);
    // Curl uses the list during the transfer without copying it, so it can be freed only now.
    curl_slist_free_all(headers);
    return fetched;
}

// Uses a fresh handle for each call, so neither options nor an open connection carry over from an
// earlier one.
Fetched Fetch(const std::string& url, const FetchOptions& options = {}) {
    CURL* curl = curl_easy_init();
    Fetched fetched = Fetch(curl, url, options);
    curl_easy_cleanup(curl);
    return fetched;
}

/// A served folder with a ten-byte file, and the server over it.
class LocalServerTest : public testing::Test {
protected:
    // Needs VANTOR_TEST_DIR in the environment. The secret file lies beside the served folder, one
    // level up, where a path that climbs out would find it.
    void SetUp() override {
        folder = fs::path(std::getenv("VANTOR_TEST_DIR")) / "served";
        fs::create_directories(folder / "sub");
        Write(folder / "ten.bin", "0123456789");
        Write(folder / "sub" / "page.html", "<p>hi</p>");
        Write(fs::path(std::getenv("VANTOR_TEST_DIR")) / "secret.txt", "secret");
        server = std::make_unique<LocalServer>(LocalServer::Options{.root = folder});
        server->Start();
    }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // request can read it.
    static void Write(const fs::path& path, std::string_view text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path folder;
    // Built anew for each test, so faults, handlers and request counts do not leak between tests.
    std::unique_ptr<LocalServer> server;
};

TEST_F(LocalServerTest, AnswersRangesAsAsked) {
    // A null range sends no header, a null body is not compared, and a null contentRange means
    // that the header must be absent.
    struct Case {
        const char* range;
        long status;
        const char* body;
        const char* contentRange;
    };
    // With ten bytes, "bytes=-3" starts at 10 - 3 = 7 and gives 7-9, while "-20" is clamped to the
    // whole file yet stays a 206. A start of 10 is already past the last byte, 9, so it gets 416
    // with only the size.
    const Case cases[] = {
        {nullptr, 200, "0123456789", nullptr},
        {"bytes=2-5", 206, "2345", "bytes 2-5/10"},
        {"bytes=7-", 206, "789", "bytes 7-9/10"},
        {"bytes=-3", 206, "789", "bytes 7-9/10"},
        {"bytes=8-100", 206, "89", "bytes 8-9/10"},
        {"bytes=-20", 206, "0123456789", "bytes 0-9/10"},
        {"bytes=10-", 416, nullptr, "bytes */10"},
        {"bytes=-0", 416, nullptr, "bytes */10"},
        {"bytes=5-2", 200, "0123456789", nullptr},     // Not a valid range: ignored.
        {"bytes=0-1,4-5", 200, "0123456789", nullptr}, // Several: the whole file.
        {"lines=1-2", 200, "0123456789", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.range ? row.range : "no range");
        FetchOptions options;
        if (row.range) {
            options.headers.push_back(std::string("Range: ") + row.range);
        }
        Fetched fetched = Fetch(server->HttpUrl("/ten.bin"), options);
        ASSERT_EQ(fetched.result, CURLE_OK);
        EXPECT_EQ(fetched.status, row.status);
        if (row.body) {
            EXPECT_EQ(fetched.body, row.body);
        }
        if (row.contentRange) {
            // The line ending pins the total: without it, "/10" would also match "/100".
            EXPECT_THAT(fetched.headers,
                        HasSubstr(std::string("Content-Range: ") + row.contentRange + "\r\n"));
        } else {
            EXPECT_THAT(fetched.headers, Not(HasSubstr("Content-Range")));
        }
    }
}

TEST_F(LocalServerTest, FindsFilesOnlyInsideItsFolder) {
    // The link itself is inside the folder and only its target is outside, so checking the text of
    // the path would not be enough.
    fs::create_symlink(folder.parent_path() / "secret.txt", folder / "link.txt");
    struct Case {
        const char* path;
        long status;
    };
    // Escapes are decoded before the lookup, so "%2F" separates folders and "%2e%2e" climbs like
    // "..". Leaving the folder answers 404, just like a missing file, while a broken escape or an
    // encoded NUL is a bad request.
    const Case cases[] = {
        {"/ten.bin?v=1700000000000", 200},
        {"/sub/page.html", 200},
        {"/sub/./page.html", 200},
        {"/sub%2Fpage.html", 200},
        {"/missing.bin", 404},
        {"/sub", 404},
        {"/../secret.txt", 404},
        {"/sub/%2e%2e/%2e%2e/secret.txt", 404},
        {"/link.txt", 404},
        {"/bad%2", 400},
        {"/nul%00.bin", 400},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        CURL* curl = curl_easy_init();
        // Sent as written: the server, not the client, must deal with the dots.
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        Fetched fetched = Fetch(curl, server->HttpUrl(row.path));
        curl_easy_cleanup(curl);
        EXPECT_EQ(fetched.result, CURLE_OK);
        EXPECT_EQ(fetched.status, row.status);
        // Some of the paths contain this word themselves, so an error page that quoted the path
        // would fail here as well.
        EXPECT_THAT(fetched.body, Not(HasSubstr("secret")));
    }
    // Requests are counted by path without the query: the one hit is the first row,
    // "/ten.bin?v=...".
    EXPECT_EQ(server->RequestCount("/ten.bin"), 1u);
}

TEST_F(LocalServerTest, InjectsEachFault) {
    struct Case {
        const char* name;
        ServerFault fault;
        std::vector<std::string> headers;
        CURLcode result;
        long status;
        std::string body;
    };
    // Cut promises the full length and stops early, which curl reports as a partial file, while
    // Short ends in a way that curl accepts. Corrupt inverts the bits of each byte, and its offset
    // counts from the start of the body sent: with "bytes=5-", offset 0 hits '5'.
    const Case cases[] = {
        {"refuse", ServerFault::Refuse(), {}, CURLE_GOT_NOTHING, 0, ""},
        {"cut", ServerFault::Cut(4), {}, CURLE_PARTIAL_FILE, 200, "0123"},
        {"cut at once", ServerFault::Cut(0), {}, CURLE_PARTIAL_FILE, 200, ""},
        {"corrupt",
         ServerFault::Corrupt(2, 3),
         {},
         CURLE_OK,
         200,
         std::string("01") + char(~'2') + char(~'3') + char(~'4') + "56789"},
        {"corrupt within a range",
         ServerFault::Corrupt(0),
         {"Range: bytes=5-"},
         CURLE_OK,
         206,
         std::string(1, char(~'5')) + "6789"},
        {"ignore range",
         ServerFault::IgnoreRange(),
         {"Range: bytes=5-"},
         CURLE_OK,
         200,
         "0123456789"},
        {"short stall", ServerFault::Stall(30), {}, CURLE_OK, 200, "0123456789"},
        {"stall mid-body", ServerFault::Stall(30, 5), {}, CURLE_OK, 200, "0123456789"},
        {"short", ServerFault::Short(3), {}, CURLE_OK, 200, "012"},
        {"short range", ServerFault::Short(2), {"Range: bytes=5-"}, CURLE_OK, 206, "56"},
        {"empty 200", ServerFault::EmptyOk(), {"Range: bytes=5-"}, CURLE_OK, 200, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's fault, which would otherwise still be waiting for the same
        // path.
        server->ClearFaults();
        server->AddFault("/ten.bin", row.fault);
        FetchOptions options;
        options.headers = row.headers;
        Fetched fetched = Fetch(server->HttpUrl("/ten.bin"), options);
        EXPECT_EQ(fetched.result, row.result);
        EXPECT_EQ(fetched.status, row.status);
        EXPECT_EQ(fetched.body, row.body);
    }
}

TEST_F(LocalServerTest, ErrorPageFaultAnswersWithHtml) {
    // An empty path makes the fault apply to every path.
    server->AddFault("", ServerFault::ErrorPage(503));
    Fetched fetched = Fetch(server->HttpUrl("/ten.bin"));
    EXPECT_EQ(fetched.status, 503);
    EXPECT_THAT(fetched.body, HasSubstr("<h1>503 Service Unavailable</h1>"));
    EXPECT_THAT(fetched.headers, HasSubstr("Content-Type: text/html"));
}

TEST_F(LocalServerTest, FaultsOfAPathComeFirstAndRunOut) {
    server->AddFault("", ServerFault::ErrorPage(500));
    server->AddFault("/ten.bin", ServerFault::Cut(3).Times(2));

    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin")).body, "012");
    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin")).body, "012");
    // The path's fault is used up; the one for every path applies.
    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin")).status, 500);
    EXPECT_EQ(Fetch(server->HttpUrl("/sub/page.html")).status, 500);
    // The fault without Times has now answered twice and is still in force, so it has to be
    // cleared to get the file back.
    server->ClearFaults();
    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin")).body, "0123456789");
}

TEST_F(LocalServerTest, AChosenFaultComesBeforeThoseOfAPath) {
    server->AddFault("/ten.bin", ServerFault::Cut(3));
    // The chooser is asked first, and nullopt passes the request on to the faults added by path.
    server->SetFaultChooser([](const ServerRequest& request) -> std::optional<ServerFault> {
        if (request.Header("Range")) {
            return ServerFault::ErrorPage(500);
        }
        return std::nullopt;
    });
    FetchOptions ranged;
    ranged.headers = {"Range: bytes=5-"};
    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin"), ranged).status, 500);
    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin")).body, "012");
}

TEST_F(LocalServerTest, StopEndsAStallThatNeverEnds) {
    server->AddFault("/ten.bin", ServerFault::Stall(-1));
    FetchOptions options;
    options.timeoutMs = 200;
    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin"), options).result, CURLE_OPERATION_TIMEDOUT);
    // The client gave up after 200 ms, but the stall itself has no end, so Stop has to break it
    // off rather than wait for it.
    server->Stop();
    EXPECT_FALSE(server->IsRunning());
    EXPECT_EQ(Fetch(server->HttpUrl("/ten.bin")).result, CURLE_COULDNT_CONNECT);
}

TEST_F(LocalServerTest, KeepsTheConnectionBetweenRequests) {
    // Both requests share one handle, because curl keeps its open connections there. The second
    // can reuse the connection only if the first response was ended properly.
    CURL* curl = curl_easy_init();
    EXPECT_EQ(Fetch(curl, server->HttpUrl("/ten.bin")).newConnections, 1);
    Fetched second = Fetch(curl, server->HttpUrl("/sub/page.html"));
    curl_easy_cleanup(curl);
    EXPECT_EQ(second.newConnections, 0);
    EXPECT_EQ(second.body, "<p>hi</p>");
}

TEST_F(LocalServerTest, HandlersSeeTheRequest) {
    // The query arrives without its "?", and headers are found whatever their case: the client
    // sends "X-Tag" and the handler asks for "x-TAG".
    server->Handle("/echo", [](const ServerRequest& request) {
        ServerResponse response;
        response.status = 201;
        response.headers.emplace_back("X-Method", request.method);
        response.body =
            request.body + "|" + request.query + "|" + request.Header("x-TAG").value_or("none");
        return response;
    });
    struct Case {
        const char* method;
        std::string body;
        std::vector<std::string> headers;
        std::string expected;
    };
    // At 204800 bytes, this body checks that the handler runs only once everything has been
    // received.
    const std::string big(200 * 1024, 'b');
    // With "Expect: 100-continue" the client holds the body back for an interim answer, and with
    // chunked encoding the handler must see the body without the chunk framing.
    const Case cases[] = {
        {"POST", "a=1&b=2", {"X-Tag: t1"}, "a=1&b=2|q=1|t1"},
        {"PUT", "payload", {}, "payload|q=1|none"},
        {"POST", big, {"Expect: 100-continue"}, big + "|q=1|none"},
        {"POST", "chunked body", {"Transfer-Encoding: chunked"}, "chunked body|q=1|none"},
        {"DELETE", "", {}, "|q=1|none"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.method);
        FetchOptions options;
        options.method = row.method;
        options.body = row.body;
        options.headers = row.headers;
        Fetched fetched = Fetch(server->HttpUrl("/echo?q=1"), options);
        EXPECT_EQ(fetched.status, 201);
        EXPECT_THAT(fetched.headers, HasSubstr(std::string("X-Method: ") + row.method));
        EXPECT_EQ(fetched.body, row.expected);
    }
    EXPECT_EQ(server->Requests().back().method, "DELETE");
}

TEST_F(LocalServerTest, FilesRefuseOtherMethods) {
    FetchOptions options;
    options.method = "POST";
    Fetched fetched = Fetch(server->HttpUrl("/ten.bin"), options);
    EXPECT_EQ(fetched.status, 405);
    EXPECT_THAT(fetched.headers, HasSubstr("Allow: GET, HEAD"));
}

TEST_F(LocalServerTest, HttpsIsTrustedOnlyThroughItsAuthority) {
    // Taken before Stop, which deletes the file.
    const fs::path authority = server->AuthorityFile();
    ASSERT_TRUE(fs::exists(authority));
    std::ifstream in(authority);
    std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(pem, HasSubstr("BEGIN CERTIFICATE"));
    EXPECT_THAT(pem, Not(HasSubstr("PRIVATE KEY")));
    EXPECT_EQ(pem, server->AuthorityPem());

    // No authority is passed, so curl falls back on its default store, which does not know this
    // one.
    EXPECT_EQ(Fetch(server->HttpsUrl("/ten.bin")).result, CURLE_PEER_FAILED_VERIFICATION);
    FetchOptions trusted;
    trusted.authority = authority.string();
    Fetched fetched = Fetch(server->HttpsUrl("/ten.bin"), trusted);
    EXPECT_EQ(fetched.result, CURLE_OK);
    EXPECT_EQ(fetched.body, "0123456789");
    // The name "localhost" is in the certificate too.
    Fetched byName = Fetch(Format("https://localhost:{}/ten.bin", server->HttpsPort()), trusted);
    EXPECT_EQ(byName.result, CURLE_OK);

    server->Stop();
    EXPECT_FALSE(fs::exists(authority));
}

TEST_F(LocalServerTest, EachRunHasItsOwnAuthority) {
    // Both servers serve the same folder, so the authority is what tells them apart.
    LocalServer other(LocalServer::Options{.root = folder});
    other.Start();
    EXPECT_NE(other.AuthorityPem(), server->AuthorityPem());
    FetchOptions wrongAuthority;
    wrongAuthority.authority = other.AuthorityFile().string();
    EXPECT_EQ(Fetch(server->HttpsUrl("/ten.bin"), wrongAuthority).result,
              CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(LocalServerTest, FaultsApplyOverHttpsToo) {
    server->AddFault("/ten.bin", ServerFault::Cut(6));
    FetchOptions trusted;
    trusted.authority = server->AuthorityFile().string();
    Fetched fetched = Fetch(server->HttpsUrl("/ten.bin"), trusted);
    // The exact code is left open, because curl's TLS libraries can report a connection cut
    // mid-body differently.
    EXPECT_NE(fetched.result, CURLE_OK);
    EXPECT_EQ(fetched.body, "012345");
}

TEST(LocalServer, RefusesAFolderThatIsNotThere) {
    // Construction accepts the missing folder, and the error comes from Start, which must leave
    // the server not running.
    LocalServer server(LocalServer::Options{.root = "/nonexistent/folder"});
    EXPECT_THROW(server.Start(), IOError);
    EXPECT_FALSE(server.IsRunning());
}

TEST_F(LocalServerTest, FaultServerScriptsEachRequest) {
    FaultServer faulty(folder, true);
    // Entries are used up one per request, and nullopt stands for a normal answer. Once the list
    // is spent, the path answers normally again.
    faulty.Script("/ten.bin", {ServerFault::ErrorPage(503), std::nullopt, ServerFault::Cut(2)});
    // Matched by where the range starts and not used up: both "bytes=5-" requests below get only
    // the first byte, "5".
    faulty.OnRange("/ten.bin", 5, ServerFault::Short(1));
    EXPECT_THAT(faulty.Url("/ten.bin"), testing::StartsWith("https://127.0.0.1:"));
    auto fetch = [&](std::vector<std::string> headers = {}) {
        FetchOptions options;
        options.headers = std::move(headers);
        options.authority = faulty.Server().AuthorityFile().string();
        return Fetch(faulty.Url("/ten.bin"), options);
    };

    EXPECT_EQ(fetch().status, 503);
    EXPECT_EQ(fetch().body, "0123456789");
    EXPECT_EQ(fetch().body, "01");
    EXPECT_EQ(fetch({"Range: bytes=5-"}).body, "5");
    EXPECT_EQ(fetch({"Range: bytes=5-"}).body, "5");
    EXPECT_EQ(fetch().body, "0123456789");
    EXPECT_EQ(faulty.Count("/ten.bin"), 6u);
    // Requests without a Range header are recorded as empty strings, so the list stays in step
    // with the count of six.
    EXPECT_THAT(faulty.Ranges("/ten.bin"),
                testing::ElementsAre("", "", "", "bytes=5-", "bytes=5-", ""));
}

} // namespace
} // namespace Vantor
