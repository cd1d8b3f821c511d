// vantor-serve: serves a content tree on loopback over HTTP and HTTPS, with byte ranges, as a
// local stand-in for the configuration and content servers; with --sdk, also the standalone SDK's
// account, order and pay services, whose phone is played through /phone/scan, /phone/pay,
// /phone/fail and /phone/expire (each with an optional ?order=); with --qr, also the QR login
// service, whose phone scans through /phone/scan-login?payload= and expires the code through
// /phone/expire-login, and the beacon collector; with --translation, also the text collector's
// translation server; with --usage, also the tool-usage collector at /log.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/net/server/LocalServer.h"
#include "tools/serve/BeaconCollector.h"
#include "tools/serve/QrLoginStandIn.h"
#include "tools/serve/SdkStandIns.h"
#include "tools/serve/TranslationServerStandIn.h"
#include "tools/serve/UsageCollector.h"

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
    bool sdk = false;
    // Most SDK options are bound directly to fields of this struct. Client kinds and accounts are
    // collected as plain strings first, because each needs a secret from the environment added to
    // it.
    Vantor::SdkServeSettings sdkSettings;
    std::vector<std::string> channels;
    std::vector<std::string> accounts;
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
    app.add_flag("--sdk", sdk,
                 "Also answer as the standalone SDK's account, order and pay services");
    app.add_option("--sdk-product", sdkSettings.productCode, "Product code of the REST paths")
        ->capture_default_str();
    app.add_option("--sdk-channel-code", sdkSettings.sdkChannelCode,
                   "Channel segment of the client configuration path")
        ->capture_default_str();
    app.add_option("--sdk-kind", channels,
                   "A client kind as channelCode,platformFlag,appID (repeatable); its app key "
                   "comes from VANTOR_SDK_APP_KEY_<appID>");
    app.add_option("--sdk-phone-channel", sdkSettings.phoneChannels,
                   "App channels of the paying phones (repeatable)");
    app.add_option("--sdk-phone-app", sdkSettings.phoneAppID, "The phone app's id")
        ->capture_default_str();
    app.add_option("--sdk-account", accounts,
                   "A passport that can log in (repeatable); its password comes from "
                   "VANTOR_SDK_PASSWORD_<passport>");
    app.add_option("--sdk-latest", sdkSettings.latestVersion,
                   "Application version that the version check wants; empty: never an update");
    app.add_option("--sdk-update", sdkSettings.forceUpdate,
                   "How the version check asks: 1 forced, 2 offered")
        ->capture_default_str();
    // The QR options cover only what is particular to QR login; the product code and the phone
    // app's id are copied from the SDK settings further down.
    bool qr = false;
    Vantor::QrServeSettings qrSettings;
    bool iosPhone = false;
    app.add_flag("--qr", qr, "Also answer as the QR login service and the beacon collector");
    app.add_option("--qr-platform", qrSettings.platformID, "platformid of QR login requests")
        ->capture_default_str();
    app.add_option("--qr-phone-channel", qrSettings.phoneChannel,
                   "App channel of the phone that logs in by QR code")
        ->capture_default_str();
    app.add_flag("--qr-ios-phone", iosPhone, "The phone that logs in is not an Android phone");
    bool usage = false;
    app.add_flag("--usage", usage, "Also answer as the tool-usage collector at /log");
    bool translation = false;
    app.add_flag("--translation", translation,
                 "Also answer as the text collector's translation server, whose queries are "
                 "signed with VANTOR_TRANSLATION_SECRET");
    CLI11_PARSE(app, argc, argv);

    // The signals that end the run are taken by sigwait below; the server's threads inherit the
    // mask, so none of them is interrupted instead.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // This has to come before the server is made, since a thread takes its mask from the thread
    // that creates it. A blocked signal stays pending, so a Ctrl-C during start-up is not lost: it
    // ends the run as soon as sigwait is reached.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    Vantor::LocalServer::Options options;
    options.root = folder;
    options.httpPort = httpPort;
    options.httpsPort = httpsPort;
    options.https = !noHttps;
    // With --quiet the callback stays unset; the start-up lines at the end are printed all the
    // same.
    if (!quiet) {
        options.onRequest = [](const Vantor::ServerRequest& request, int status) {
            // A status of 0 is no HTTP status; here it marks a request that was refused, so the
            // word is printed in place of a number.
            if (status == 0) {
                fmt::print("{} {} refused\n", request.method, request.target);
            } else {
                fmt::print("{} {} {}\n", request.method, request.target, status);
            }
            // Flushed per request, so that a log read through a pipe or from a file shows each
            // line as it happens.
            std::fflush(stdout);
        };
    }
    // The options are moved from here, so every field has to be set above this line.
    Vantor::LocalServer server(std::move(options));
    // The sign keys and passwords are the service operator's secrets: they come from the
    // environment, never from the command line, where every user of the machine could read them.
    auto secret = [](const std::string& name) {
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        // Unset and empty variables therefore both come out as an empty string.
        const char* value = std::getenv(name.c_str());
        return std::string(value ? value : "");
    };
    sdkSettings.sdkKey = secret("VANTOR_SDK_KEY");
    sdkSettings.vqKey = secret("VANTOR_SDK_VQ_KEY");
    sdkSettings.phoneAppKey = secret("VANTOR_SDK_PHONE_APP_KEY");
    for (const std::string& kind : channels) {
        Vantor::SdkServeSettings::Channel channel;
        std::vector<std::string> parts;
        size_t start = 0;
        // Cuts at each comma and moves past it. For "a,b,7" the commas at 1 and 3 give "a" and "b"
        // and leave the start at 4.
        for (size_t comma; (comma = kind.find(',', start)) != std::string::npos;
             start = comma + 1) {
            parts.push_back(kind.substr(start, comma - start));
        }
        // The text after the last comma has no comma to end it, so the loop leaves it for this
        // line: "7" in the example, or the whole string when there is no comma.
        parts.push_back(kind.substr(start));
        // Two parts, as from "a,b", or four, as from "a,b,7,x", end the program before the server
        // starts. The check also makes the three indexed reads below valid.
        if (parts.size() != 3) {
            fmt::print(stderr, "vantor-serve: --sdk-kind wants channelCode,platformFlag,appID\n");
            return 1;
        }
        channel.channelCode = parts[0];
        channel.platformFlag = parts[1];
        channel.appID = parts[2];
        // The app id is part of the variable's name, so each client kind has its own key: id 7
        // reads VANTOR_SDK_APP_KEY_7.
        channel.appKey = secret("VANTOR_SDK_APP_KEY_" + parts[2]);
        sdkSettings.channels.push_back(channel);
    }
    // Made only now because the constructor takes the settings, and the loop above has just
    // completed their channel list.
    Vantor::SdkStandIns standIns(sdkSettings);
    // Both services act for the same product and phone app, so --sdk-product and --sdk-phone-app
    // also apply to a run with --qr alone. The SDK key and the phone app's key likewise come from
    // the same variables as above.
    qrSettings.productCode = sdkSettings.productCode;
    qrSettings.phoneAppID = sdkSettings.phoneAppID;
    // The option is a negative one, so that without it the phone counts as an Android phone.
    qrSettings.android = !iosPhone;
    qrSettings.sdkKey = secret("VANTOR_SDK_KEY");
    qrSettings.qrKey = secret("VANTOR_SDK_QR_KEY");
    qrSettings.scrambleKey = secret("VANTOR_SDK_QR_SCRAMBLE_KEY");
    qrSettings.phoneAppKey = secret("VANTOR_SDK_PHONE_APP_KEY");
    Vantor::QrLoginStandIn qrStandIn(qrSettings);
    Vantor::BeaconCollector collector;
    Vantor::UsageCollector usageCollector;
    Vantor::TranslationServerStandIn translationStandIn(secret("VANTOR_TRANSLATION_SECRET"));
    for (const std::string& passport : accounts) {
        // The passport completes the variable's name: for "ann" the password is read from
        // VANTOR_SDK_PASSWORD_ann.
        standIns.AddAccount(passport, secret("VANTOR_SDK_PASSWORD_" + passport));
    }
    // A Vantor::Error from the start, from an installation or from writing the authority file ends
    // the run with status 1.
    try {
        server.Start();
        if (sdk) {
            standIns.Install(server);
        }
        // One flag installs two services, the QR login and the beacon collector.
        if (qr) {
            qrStandIn.Install(server);
            collector.Install(server);
        }
        if (translation) {
            translationStandIn.Install(server);
        }
        if (usage) {
            usageCollector.Install(server);
        }
        if (!authorityCopy.empty()) {
            std::ofstream out(authorityCopy, std::ios::binary);
            out << server.AuthorityPem();
            // One check covers opening, writing and flushing, because a stream that failed earlier
            // stays in its failed state. Without the flush, an error could show up only in the
            // destructor, where nothing reports it.
            if (!out.flush()) {
                throw Vantor::IOError(fmt::format("Could not write {}", authorityCopy));
            }
        }
    } catch (const Vantor::Error& error) {
        fmt::print(stderr, "vantor-serve: {}\n", error.Message());
        return 1;
    }
    // Printed ahead of the address lines, so the PEM text comes first on standard output.
    if (printAuthority) {
        fmt::print("{}", server.AuthorityPem());
    }
    // The folder is shown as an absolute path, so the line is clear even when a relative one was
    // given.
    fmt::print("Serving {}\n  {}\n", std::filesystem::absolute(folder).string(), server.HttpUrl());
    if (!noHttps) {
        fmt::print("  {}\n  authority: {}\n", server.HttpsUrl(), server.AuthorityFile().string());
    }
    // The main thread blocks next, so unflushed lines would stay in the buffer, and a script
    // reading the addresses through a pipe would wait for them.
    std::fflush(stdout);

    int received = 0;
    // Takes a pending signal or waits for one. No signal handler is involved, so the shutdown
    // below is ordinary code, free of the limits on what a handler may call.
    sigwait(&endSignals, &received);
    server.Stop();
    return 0;
}
