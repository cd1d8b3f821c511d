// vantor-serve: serves a content tree on loopback over HTTP and HTTPS, with byte ranges, as a
// local stand-in for the configuration and content servers.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/net/server/LocalServer.h"

int main(int argc, char** argv) {
    CLI::App app("Serves a folder on 127.0.0.1 over HTTP and HTTPS, with byte ranges.\n"
                 "HTTPS uses a certificate authority made for this run only.",
                 "vantor-serve");
    std::string folder;
    uint16_t httpPort = 8080;
    uint16_t httpsPort = 8443;
    bool noHttps = false;
    bool printAuthority = false;
    std::string authorityCopy;
    bool quiet = false;
    app.add_option("folder", folder, "The folder to serve")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--port", httpPort, "HTTP port; 0 picks a free one")->capture_default_str();
    app.add_option("--https-port", httpsPort, "HTTPS port; 0 picks a free one")
        ->capture_default_str();
    app.add_flag("--no-https", noHttps, "Serve HTTP only");
    app.add_flag("--print-ca", printAuthority,
                 "Print the certificate authority (PEM) on standard output at start");
    app.add_option(
        "--write-ca", authorityCopy,
        "Also write the certificate authority (PEM) to this file, for clients' --ca-file");
    app.add_flag("-q,--quiet", quiet, "Do not print a line per request");
    CLI11_PARSE(app, argc, argv);

    // The signals that end the run are taken by sigwait below; the server's threads inherit the
    // mask, so none of them is interrupted instead.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    Vantor::LocalServer::Options options;
    options.root = folder;
    options.httpPort = httpPort;
    options.httpsPort = httpsPort;
    options.https = !noHttps;
    if (!quiet) {
        options.onRequest = [](const Vantor::ServerRequest& request, int status) {
            if (status == 0) {
                fmt::print("{} {} refused\n", request.method, request.target);
            } else {
                fmt::print("{} {} {}\n", request.method, request.target, status);
            }
            std::fflush(stdout);
        };
    }
    Vantor::LocalServer server(std::move(options));
    try {
        server.Start();
        if (!authorityCopy.empty()) {
            std::ofstream out(authorityCopy, std::ios::binary);
            out << server.AuthorityPem();
            if (!out.flush()) {
                throw Vantor::IOError(fmt::format("Could not write {}", authorityCopy));
            }
        }
    } catch (const Vantor::Error& error) {
        fmt::print(stderr, "vantor-serve: {}\n", error.Message());
        return 1;
    }
    if (printAuthority) {
        fmt::print("{}", server.AuthorityPem());
    }
    fmt::print("Serving {}\n  {}\n", std::filesystem::absolute(folder).string(), server.HttpUrl());
    if (!noHttps) {
        fmt::print("  {}\n  authority: {}\n", server.HttpsUrl(), server.AuthorityFile().string());
    }
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
    server.Stop();
    return 0;
}
