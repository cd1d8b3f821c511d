#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/NetTypes.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "support/RunUntil.h"

namespace Vantor::NetTesting {

namespace fs = std::filesystem;

/// Bytes that differ from one position to the next, so that a shifted or damaged piece shows.
inline std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A loopback server over a folder with a small text file and a 4 MiB binary one, an echo of
/// every request at "/echo", and the errors that the log received.
class NetTest : public testing::Test {
protected:
    static constexpr size_t BigSize = 4 * 1024 * 1024;

    void SetUp() override {
        RegisterSceneTypes();
        RegisterNetTypes();
        root = fs::path(std::getenv("VANTOR_TEST_DIR"));
        folder = root / "served";
        fs::create_directories(folder);
        big = Pattern(BigSize);
        WriteFile(folder / "hello.txt", "hello");
        WriteFile(folder / "big.bin", big);
        server = std::make_unique<LocalServer>(LocalServer::Options{.root = folder});
        server->Handle("/echo", [](const ServerRequest& request) {
            ServerResponse response;
            response.headers.emplace_back("X-Method", request.method);
            response.body = request.method + "\n" +
                            request.Header("Content-Type").value_or("(none)") + "\n" + request.body;
            return response;
        });
        server->Start();
        Log::SetOutput([this](LogType type, std::string_view text) {
            if (type == LogType::Error || type == LogType::Exception) {
                errors.emplace_back(text);
            }
        });
    }

    void TearDown() override {
        WebRequest::AbortAll();
        WebRequest::SetExtraCertificateAuthority("");
        server->Stop();
        Log::SetOutput(nullptr);
    }

    /// Steps real frames until the request has ended and one more, so that its completion has
    /// been raised; network needs real time, so the wait is bounded, never a blind sleep.
    static bool RunUntilDone(const WebRequest& request, double seconds = 10.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            Engine::Step();
        }
        Engine::Step();
        return request.isDone();
    }

    static std::string BodyOf(const WebRequest& request) {
        auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request.downloadHandler());
        return buffer ? buffer->text() : std::string();
    }

    fs::path root;
    fs::path folder;
    std::string big;
    std::unique_ptr<LocalServer> server;
    std::vector<std::string> errors;
};

/// A receiver that keeps what it gets and can stop after a number of bytes.
class RecordingHandler : public DownloadHandlerScript {
public:
    explicit RecordingHandler(size_t bufferSize) : DownloadHandlerScript(bufferSize) {}
    ~RecordingHandler() override {
        if (destroyed) {
            *destroyed = true;
        }
    }

    std::string received;
    std::vector<int> pieces;
    /// Stops the transfer once this many bytes have arrived; negative: never.
    int64_t stopAfter = -1;
    std::function<void()> onFirstPiece;
    bool* destroyed = nullptr;

protected:
    bool ReceiveData(const Bytes& buffer, int length) override {
        if (pieces.empty() && onFirstPiece) {
            onFirstPiece();
        }
        pieces.push_back(length);
        received.append(reinterpret_cast<const char*>(buffer.data.data()),
                        static_cast<size_t>(length));
        return stopAfter < 0 || static_cast<int64_t>(received.size()) < stopAfter;
    }
};

} // namespace Vantor::NetTesting
