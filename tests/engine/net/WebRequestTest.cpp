/*
 * Covers what a request does when the server behaves: how verbs, forms and headers go out, how
 * download handlers get their bytes, and when a request starts, moves on, completes and is let go.
 * Most tests send one request, step frames until it has ended and compare what arrived with the
 * served file or the echo. The tests on timing instead pump the network between frames or replace
 * the engine clock. The clock, the time slice and the extra authority are process-wide, so a test
 * that changes the first two puts them back itself.
 */
#include "engine/net/WebRequest.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "engine/core/Clock.h"
#include "engine/reflect/Handle.h"

namespace Vantor::NetTesting {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A relative path would read as a host name: a file address is always absolute and escaped.
TEST(FileUrl, IsAbsoluteAndEscaped) {
    // A space becomes %20 and the percent sign %25, while the slashes stay as separators.
    EXPECT_EQ(FileUrl("/x/a b%.bundle"), "file:///x/a%20b%25.bundle");
    EXPECT_EQ(FileUrl("cache/a.bundle"),
              "file://" + (std::filesystem::current_path() / "cache/a.bundle").string());
}

TEST_F(NetTest, EachVerbReachesTheServerAsBuilt) {
    Ref<WebForm> form = MakeRef<WebForm>();
    form->AddField("name", "Ada Lovelace");
    form->AddField("tags", "a&b=c");
    // A repeated name adds a second field and does not overwrite the first; the encoded body below
    // holds both, in the order they were added.
    form->AddField("name", "again");
    Ref<WebForm> withFile = MakeRef<WebForm>();
    withFile->AddField("title", "cover");
    // The length is given because the data holds a NUL: counted up to that, only 4 of the 6 bytes
    // would be taken.
    withFile->AddBinaryData("picture", std::string_view("\x89PNG\0\1", 6), "cover.png",
                            "image/png");
    // The content type and body parts are matched as pieces of the echo and not as a whole, since
    // a multipart body carries a boundary that the table cannot know beforehand.
    struct Case {
        const char* name;
        std::function<Ref<WebRequest>(const std::string&)> make;
        std::string method;
        std::string contentType;
        std::vector<std::string> bodyParts;
    };
    const Case cases[] = {
        {"get", [](const std::string& url) { return WebRequest::Get(url); }, "GET", "(none)", {}},
        {"put",
         [](const std::string& url) { return WebRequest::Put(url, std::string("\0raw", 4)); },
         "PUT",
         "application/octet-stream",
         {std::string("\0raw", 4)}},
        {"form in order",
         [&](const std::string& url) { return WebRequest::Post(url, *form); },
         "POST",
         "application/x-www-form-urlencoded",
         {"name=Ada+Lovelace&tags=a%26b%3Dc&name=again"}},
        {"form with a file becomes multipart",
         [&](const std::string& url) { return WebRequest::Post(url, *withFile); },
         "POST",
         "multipart/form-data; boundary=",
         {"Content-Disposition: form-data; name=\"title\"\r\n\r\ncover\r\n",
          "Content-Disposition: form-data; name=\"picture\"; filename=\"cover.png\"\r\n"
          "Content-Type: image/png\r\n\r\n" +
              std::string("\x89PNG\0\1", 6)}},
        {"multipart of text fields",
         [&](const std::string& url) { return WebRequest::PostMultipart(url, *form); },
         "POST",
         "multipart/form-data; boundary=",
         {"name=\"name\"\r\n\r\nAda Lovelace\r\n", "name=\"tags\"\r\n\r\na&b=c\r\n"}},
        {"raw post",
         [](const std::string& url) {
             return WebRequest::Post(url, "{\"a\":1}", "application/json");
         },
         "POST",
         "application/json",
         {"{\"a\":1}"}},
        {"other method",
         [](const std::string& url) {
             Ref<WebRequest> request = WebRequest::Get(url);
             // Changes only the verb: the request keeps the buffer handler that Get gave it, so
             // the echo can still be read through BodyOf.
             request->SetMethod("DELETE");
             return request;
         },
         "DELETE",
         "(none)",
         {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Ref<WebRequest> request = row.make(server->HttpUrl("/echo"));
        request->SendWebRequest();
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_EQ(request->GetResponseHeader("x-method"), row.method);
        std::string body = BodyOf(*request);
        // The echo is the method, the content type and the body, parted by line breaks, so the
        // text before the first break is the verb the server saw.
        EXPECT_EQ(body.substr(0, body.find('\n')), row.method);
        // The leading line break ties the match to the start of a line, and the open end lets any
        // boundary follow "boundary=".
        EXPECT_THAT(body, HasSubstr("\n" + row.contentType));
        for (const std::string& part : row.bodyParts) {
            EXPECT_THAT(body, HasSubstr(part));
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(NetTest, HeadGivesStatusAndHeadersWithoutBody) {
    Ref<WebRequest> request = WebRequest::Head(server->HttpUrl("/big.bin"));
    Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(1024);
    request->SetDownloadHandler(handler.Get());
    request->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    // The length announced is that of the file, 4194304, although no byte of it follows; a caller
    // can learn the size without the download.
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), std::to_string(BigSize));
    EXPECT_EQ(request->downloadedBytes(), 0u);
    EXPECT_TRUE(handler->pieces.empty());
}

TEST_F(NetTest, RequestHeadersAreSentAsSet) {
    Ref<WebRequest> request = WebRequest::Get(server->HttpUrl("/hello.txt"));
    request->SetRequestHeader("X-ZQ-Locale", "tw");
    request->SetRequestHeader("Accept-Encoding", "");
    request->SetRequestHeader("x-zq-locale", "cn"); // Replaces, whatever the case.
    request->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*request));
    // Taken from the server's log, so the checks are on what went over the wire and not on what
    // the request has stored.
    ServerRequest seen = server->Requests().back();
    EXPECT_EQ(seen.Header("X-ZQ-Locale"), "cn");
    EXPECT_EQ(seen.Header("Accept-Encoding"), "");
    // The client adds no Expect header of its own.
    EXPECT_EQ(seen.Header("Expect"), std::nullopt);
}

TEST_F(NetTest, BadRequestSettingsAreRefused) {
    struct Case {
        const char* name;
        std::function<void(WebRequest&)> call;
    };
    // A colon would move the end of the header's name, a line break would begin another header,
    // and a space in the method would run into the address that follows it in the request line.
    // The setters refuse such values at once, before anything is sent.
    const Case cases[] = {
        {"header name with a colon", [](WebRequest& r) { r.SetRequestHeader("X-A:b", "v"); }},
        {"empty header name", [](WebRequest& r) { r.SetRequestHeader("", "v"); }},
        {"line break in a value",
         [](WebRequest& r) { r.SetRequestHeader("X-A", "v\r\nX-Injected: 1"); }},
        {"NUL in a value",
         [](WebRequest& r) { r.SetRequestHeader("X-A", std::string_view("v\0w", 3)); }},
        {"method with a space", [](WebRequest& r) { r.SetMethod("GET /x"); }},
        {"negative time-out", [](WebRequest& r) { r.SetTimeout(-1); }},
        {"negative rate limit", [](WebRequest& r) { r.downloadHandler()->SetRateLimitKB(-5); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Ref<WebRequest> request = WebRequest::Get(server->HttpUrl("/hello.txt"));
        EXPECT_THROW(row.call(*request), ArgumentError);
    }
    // From SendWebRequest on the settings are fixed, even though no frame has run yet. The two
    // refused calls leave the request as it was, and it still runs to its end.
    Ref<WebRequest> sent = WebRequest::Get(server->HttpUrl("/hello.txt"));
    sent->SendWebRequest();
    EXPECT_THROW(sent->SetRequestHeader("X-Late", "1"), InvalidOperationError);
    EXPECT_THROW(sent->SendWebRequest(), InvalidOperationError);
    EXPECT_TRUE(RunUntilDone(*sent));
}

TEST_F(NetTest, StatusAndHeadersAreReadableAtTheFirstPiece) {
    Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin"), "GET");
    request->SetRequestHeader("Range", "bytes=100-");
    Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(16);
    long statusAtFirst = 0;
    std::optional<std::string> lengthAtFirst;
    // Reads the request from inside the handler's callback, which needs the status and headers to
    // be in place before the first byte is handed over.
    handler->onFirstPiece = [&] {
        statusAtFirst = request->responseCode();
        lengthAtFirst = request->GetResponseHeader("Content-Length");
    };
    // Like a length probe: the first piece is enough.
    handler->stopAfter = 1;
    request->SetDownloadHandler(handler.Get());
    request->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*request));

    EXPECT_EQ(statusAtFirst, 206);
    // The range from 100 to the end leaves 4194304 - 100 = 4194204 bytes.
    EXPECT_EQ(lengthAtFirst, std::to_string(BigSize - 100));
    // The handler's buffer holds 16 bytes. After the first piece 16 bytes have been received,
    // which is not below stopAfter = 1, so ReceiveData returns false and no second piece is
    // delivered.
    EXPECT_EQ(handler->pieces, std::vector<int>{16});
    EXPECT_EQ(handler->received, big.substr(100, 16));
    // A handler that stops early ends the request as a failure, even if it got what it wanted; a
    // caller that probes like this has to go by what the handler holds and not by the result.
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(request->error().empty());
    EXPECT_LT(request->downloadedBytes(), BigSize);
}

TEST_F(NetTest, ScriptHandlerSeesPiecesOfItsBufferSize) {
    Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin"), "GET");
    Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(1000);
    uint64_t announced = 0;
    bool completed = false;
    handler->receiveContentLength = [&](uint64_t length) { announced = length; };
    handler->completeContent = [&] { completed = true; };
    request->SetDownloadHandler(handler.Get());
    // Keeps the operation so that its state can be read after the request has ended.
    Ref<WebRequestAsyncOperation> operation = request->SendWebRequest();
    int completions = 0;
    operation->completed.Add([&](AsyncOperation* done) {
        ++completions;
        EXPECT_EQ(done, operation.Get());
    });
    ASSERT_TRUE(RunUntilDone(*request));

    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_EQ(handler->received, big);
    EXPECT_EQ(announced, BigSize);
    EXPECT_TRUE(completed);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(operation->webRequest(), request.Get());
    // Pieces may be shorter than the buffer but not longer, so a handler can size its own storage
    // by it. The ASSERT stops at the first piece that is too long, as there are over four thousand
    // to look at.
    for (int piece : handler->pieces) {
        ASSERT_LE(piece, 1000);
    }
    EXPECT_EQ(request->downloadedBytes(), BigSize);
    EXPECT_TRUE(handler->isDone());
}

TEST_F(NetTest, RateLimitCanChangeWhileTheDownloadRuns) {
    ManualClock clock(100.0);
    // The rate limit is reckoned on the engine clock, so with this one in place the allowance
    // grows only when the test moves it. The sockets still need real time, which is why the
    // waiting below goes by steady_clock.
    Clock::Set(&clock);
    Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin"), "GET");
    Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(64 * 1024);
    handler->SetRateLimitKB(64);
    request->SetDownloadHandler(handler.Get());
    request->SendWebRequest();

    // Moves the clock on and lets the transfer take what it may: frames run until the byte count
    // has stood still for a while.
    auto advance = [&](double seconds) {
        clock.Advance(seconds);
        uint64_t last = request->downloadedBytes();
        auto still = std::chrono::steady_clock::now();
        // Ends once no byte has come for 50 ms of real time; each new count starts that wait
        // again.
        RunUntil(
            [&] {
                if (request->downloadedBytes() != last) {
                    last = request->downloadedBytes();
                    still = std::chrono::steady_clock::now();
                }
                return std::chrono::steady_clock::now() - still > std::chrono::milliseconds(50);
            },
            5.0);
    };
    // At most one receive buffer beyond the allowance, which a limit may run into debt by.
    constexpr double slack = 128 * 1024 + 16 * 1024;
    // Eight half seconds at 64 KiB/s allow 4 * 65536 = 262144 bytes. With a slack of 147456 either
    // way, the count has to lie between 114688 and 409600.
    for (int i = 0; i < 8; ++i) {
        advance(0.5);
    }
    double slow = static_cast<double>(request->downloadedBytes());
    EXPECT_LE(slow, 4 * 64 * 1024 + slack);
    EXPECT_GE(slow, 4 * 64 * 1024 - slack);

    // Applies to the transfer already running. Four half seconds at 512 KiB/s allow 1048576 more
    // bytes, counted from where the slow stretch ended.
    handler->SetRateLimitKB(512);
    for (int i = 0; i < 4; ++i) {
        advance(0.5);
    }
    double faster = static_cast<double>(request->downloadedBytes()) - slow;
    EXPECT_LE(faster, 2 * 512 * 1024 + slack);
    EXPECT_GE(faster, 2 * 512 * 1024 - slack);
    // Even at both upper bounds no more than 1605632 of the 4194304 bytes are in, so the new limit
    // was measured on a live transfer and not on one that had run out of data.
    EXPECT_FALSE(request->isDone());

    // Zero lifts the limit. The manual clock no longer moves from here on, so the rest can arrive
    // only if no allowance is asked for.
    handler->SetRateLimitKB(0);
    // Uses EXPECT and not ASSERT, because a return here would skip the next line and leave the
    // engine clock pointing at a local object that is gone.
    EXPECT_TRUE(RunUntilDone(*request));
    Clock::Set(nullptr);
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_EQ(handler->received, big);
}

TEST_F(NetTest, RequestOutlivesItsOwner) {
    bool handlerFreed = false;
    int completions = 0;
    Handle<WebRequest> watch;
    {
        Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin"), "GET");
        Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(4096);
        // The handler's destructor sets this flag, which shows when the last reference to it has
        // been dropped.
        handler->destroyed = &handlerFreed;
        request->SetDownloadHandler(handler.Get());
        request->SendWebRequest()->completed.Add([&](AsyncOperation*) { ++completions; });
        watch = request.Get();
    }
    // The test's own references ended with the block, so the request is now kept alive by the
    // running transfer alone.
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    EXPECT_TRUE(RunUntil([&] { return completions > 0; }));
    // Gives the engine one more frame after the completion to let go of the request.
    Engine::Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    // Once it has ended and been reported, nothing holds it any more.
    EXPECT_TRUE(handlerFreed);
}

// Between frames a request goes through its round trips (here a TLS handshake) as answers
// arrive, yet its completion waits for the next frame's network stage; a request whose handler
// calls code as it receives, or that is held to a rate, moves on in frames only. Each case has a
// server of its own, so that no connection is left open from the last.
TEST_F(NetTest, RequestsMoveOnBetweenFramesAndCompleteInTheNextOne) {
    struct Case {
        const char* name;
        bool scriptHandler;
        int rateLimitKB;
        bool movesOn;
    };
    for (const Case& row : {Case{"buffer", false, 0, true}, Case{"script handler", true, 0, false},
                            Case{"held to a rate", false, 1000, false}}) {
        SCOPED_TRACE(row.name);
        LocalServer own(LocalServer::Options{.root = folder});
        own.Start();
        WebRequest::SetExtraCertificateAuthority(own.AuthorityFile());
        Ref<WebRequest> request = WebRequest::Get(own.HttpsUrl("/hello.txt"));
        Ref<RecordingHandler> recording;
        if (row.scriptHandler) {
            recording = MakeRef<RecordingHandler>(64);
            request->SetDownloadHandler(recording.Get());
        }
        // For the rows without a script handler this is the buffer handler that Get supplied, so
        // the last row differs from the first in the limit alone.
        request->downloadHandler()->SetRateLimitKB(row.rateLimitKB);
        int completions = 0;
        request->SendWebRequest()->completed.Add([&](AsyncOperation*) { ++completions; });
        // Sends it with no time slice, so that the frame's network stage reads once: with one,
        // it goes on reading while answers are in, and a loopback server that answers quickly
        // enough lets the whole exchange end in this one frame.
        WebRequest::SetTimeSlice(0.0);
        Engine::Step();
        WebRequest::SetTimeSlice(0.004); // The loop's own.
        // The rest of the case needs a request that is under way: had it ended in that frame, the
        // pump below would have nothing to move on.
        ASSERT_FALSE(request->isDone()) << "the handshake has only begun";

        // The five seconds are an upper bound on real time, enough for the handshake and the
        // answer over loopback.
        WebRequest::PumpBetweenFrames(std::chrono::steady_clock::now() + std::chrono::seconds(5));
        EXPECT_EQ(request->isDone(), row.movesOn);
        // A request can be done without its completion having been raised. Callbacks therefore run
        // inside a frame, even when the last byte came between two of them.
        EXPECT_EQ(completions, 0);
        // The handler's code must not run between frames either, so it has seen no byte yet.
        if (recording) {
            EXPECT_THAT(recording->received, IsEmpty());
        }

        ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
        if (recording) {
            EXPECT_EQ(recording->received, "hello");
        } else {
            auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request->downloadHandler());
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(buffer->text(), "hello");
        }
    }
}

// A request sent during a frame, after its network stage, starts in the wait before the next
// frame instead of at that frame's network stage; one whose handler calls code as it receives,
// or that is held to a rate, still waits for the network stage.
TEST_F(NetTest, ARequestSentDuringAFrameStartsInTheWaitAfterIt) {
    struct Case {
        const char* name;
        bool scriptHandler;
        int rateLimitKB;
        bool startsBetweenFrames;
    };
    for (const Case& row : {Case{"buffer", false, 0, true}, Case{"script handler", true, 0, false},
                            Case{"held to a rate", false, 1000, false}}) {
        SCOPED_TRACE(row.name);
        LocalServer own(LocalServer::Options{.root = folder});
        own.Start();
        WebRequest::SetExtraCertificateAuthority(own.AuthorityFile());
        Engine::Step(); // The frame whose network stage has passed.
        Ref<WebRequest> request = WebRequest::Get(own.HttpsUrl("/hello.txt"));
        if (row.scriptHandler) {
            // The Ref made here ends with the statement, so the request has to hold its handler
            // itself.
            request->SetDownloadHandler(MakeRef<RecordingHandler>(64).Get());
        }
        request->downloadHandler()->SetRateLimitKB(row.rateLimitKB);
        int completions = 0;
        request->SendWebRequest()->completed.Add([&](AsyncOperation*) { ++completions; });

        WebRequest::PumpBetweenFrames(std::chrono::steady_clock::now() + std::chrono::seconds(5));
        EXPECT_EQ(request->isDone(), row.startsBetweenFrames);
        EXPECT_EQ(completions, 0) << "completions wait for the network stage";
        // Just the request that has already ended is sure to complete in a single frame; the
        // others have yet to connect and are waited for below.
        if (row.startsBetweenFrames) {
            Engine::Step();
            EXPECT_EQ(completions, 1) << "the next frame's network stage completes it";
        }
        ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
        // Counts again after the wait, so that a completion raised a second time by a later frame
        // would show.
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    }
}

TEST_F(NetTest, AbortEndsTheRequestFromAnywhere) {
    struct Case {
        const char* name;
        // Called after SendWebRequest and before the first frame. It either ends the request there
        // and then or arms the handler to do so from its first piece, in the middle of a transfer.
        std::function<void(WebRequest&, RecordingHandler&)> arrange;
    };
    const Case cases[] = {
        {"before the first frame", [](WebRequest& r, RecordingHandler&) { r.Abort(); }},
        {"from the handler",
         [](WebRequest& r, RecordingHandler& h) { h.onFirstPiece = [&r] { r.Abort(); }; }},
        {"disposed from the handler",
         [](WebRequest& r, RecordingHandler& h) { h.onFirstPiece = [&r] { r.Dispose(); }; }},
        {"destroyed from the handler",
         [](WebRequest& r, RecordingHandler& h) {
             // Destroys the request while its own transfer is calling into the handler. The test's
             // Ref keeps the object readable, so the result and error can still be checked
             // afterwards.
             h.onFirstPiece = [&r] { Object::DestroyImmediate(&r); };
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin"), "GET");
        Ref<RecordingHandler> handler = MakeRef<RecordingHandler>(1024);
        request->SetDownloadHandler(handler.Get());
        int completions = 0;
        request->SendWebRequest()->completed.Add([&](AsyncOperation*) { ++completions; });
        row.arrange(*request, *handler);
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->error(), "Request aborted");
        EXPECT_LT(handler->received.size(), BigSize);
        EXPECT_EQ(completions, 1);
        // The handler is told of the end on an abort too, so code that waits on the handler alone
        // does not hang.
        EXPECT_TRUE(handler->isDone());
    }
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST_F(NetTest, FileHandlerReplacesTheTargetOnlyWhenWhole) {
    fs::path target = root / "download.bin";
    // An earlier file at the target shows the difference between leaving it alone and replacing
    // it: after a failure "old" must still be there in full.
    WriteFile(target, "old");
    struct Case {
        const char* name;
        std::optional<ServerFault> fault;
        WebRequestResult result;
        std::string content;
    };
    const Case cases[] = {
        {"cut", ServerFault::Cut(1000), WebRequestResult::ConnectionError, "old"},
        {"error page", ServerFault::ErrorPage(503), WebRequestResult::ProtocolError, "old"},
        {"whole", std::nullopt, WebRequestResult::Success, big},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The last row adds no fault and needs a server without the 503 of the row before.
        server->ClearFaults();
        if (row.fault) {
            server->AddFault("/big.bin", *row.fault);
        }
        Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/big.bin"), "GET");
        request->SetDownloadHandler(MakeRef<DownloadHandlerFile>(target).Get());
        request->SendWebRequest();
        ASSERT_TRUE(RunUntilDone(*request));
        EXPECT_EQ(request->result(), row.result) << request->error();
        EXPECT_TRUE(ReadFile(target) == row.content);
        // The partial data goes to a file beside the target, named with ".part", and has to be
        // gone after success and failure alike.
        EXPECT_FALSE(fs::exists(root / "download.bin.part"));
    }
}

TEST_F(NetTest, FileHandlerReportsAFolderItCannotWrite) {
    Ref<WebRequest> request = MakeRef<WebRequest>(server->HttpUrl("/hello.txt"), "GET");
    // The folders in this path do not exist and the handler does not create them. The failure
    // comes out as the request's result, not as an exception.
    request->SetDownloadHandler(MakeRef<DownloadHandlerFile>(root / "no" / "such" / "x").Get());
    request->SendWebRequest();
    ASSERT_TRUE(RunUntilDone(*request));
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_THAT(request->error(), HasSubstr("Cannot write"));
}

// No test step calls Engine::Step here: the blocking calls drive the transfer themselves and
// return when it has ended.
TEST_F(NetTest, BlockingFormsNeedNoFrames) {
    HttpResponse hello = HttpClient::Get(server->HttpUrl("/hello.txt"));
    EXPECT_TRUE(hello.Succeeded());
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello");
    EXPECT_EQ(*hello.headers.Find("Content-Length"), "5");

    HttpResponse missing = HttpClient::Get(server->HttpUrl("/missing"));
    // A 404 is an answer and not a broken connection, so the status is filled in. The error holds
    // the whole status line, the reason only the words after the number.
    EXPECT_EQ(missing.result, WebRequestResult::ProtocolError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing.reason, "Not Found");
    EXPECT_EQ(hello.reason, "OK");

    HttpResponse posted = HttpClient::Post(server->HttpUrl("/echo"), "x=1", "text/plain");
    EXPECT_EQ(posted.body, "POST\ntext/plain\nx=1");

    Ref<WebRequest> request = WebRequest::Get("http://");
    // A request that fails at its address ends within the call as well, and does not stay among
    // the active ones.
    request->SendBlocking();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

} // namespace
} // namespace Vantor::NetTesting
