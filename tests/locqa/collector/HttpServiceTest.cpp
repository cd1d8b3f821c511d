/*
 * Runs the collector's HTTP services one by one against a local server, without the controller.
 * Each request has a context that carries its input and receives the outcome: HTTP status, the
 * reply's code and message, the attempts made and, for a version check, the result. A screenshot
 * passes through three services in a fixed order, since CheckImage fills in the addresses that
 * UploadImage and UploadText then use. The tests compare the context with what the server recorded
 * and with the notices and log lines that came out.
 */
#include "locqa/collector/HttpService.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "locqa/collector/LocqaCollectorTypes.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "tools/serve/TranslationServerStandIn.h"

namespace Vantor::QKTranslationCollector {
namespace {

using testing::HasSubstr;
using testing::Not;
using U = TranslationCollectUtils;

// Shared by the server's check and the signing side. One test replaces the signing side's value to
// provoke a refusal.
constexpr std::string_view kSecret = "s3cr3t!Key#16chr";

/// Records the notices that the collector shows.
class NoticeBridge : public Object, public ITranslationCollectBridge {
public:
    std::vector<std::string> tips;
    // The same product code that the tests pass to their contexts.
    std::string ProductCode() const override { return "qeb"; }
    std::string SettingsFilePath() const override { return ""; }
    CodeResult PostStartUp() override { return {0, ""}; }
    CodeResult PreShutDown() override { return {0, ""}; }
    Ref<Object> LoadAsset(std::string_view, const TypeInfo*, Object*) override { return {}; }
    // Hands the key back as the text, so a notice looked up by key lands in tips as that key.
    std::string GetString(std::string_view key) override { return std::string(key); }
    bool IsCulled(Component*) override { return false; }
    std::string GetTextContent(Component*) override { return {}; }
    std::string CleanTextContent(std::string_view text) override { return std::string(text); }
    std::string GetTextKey(Component*) override { return {}; }
    // The question is dropped and the callback is not called.
    void ShowNotifyBox(std::string_view, const Callback<void(bool)>&) override {}
    void ShowNotifyTips(std::string_view text) override { tips.emplace_back(text); }
    bool CameraSelector(Camera*) override { return true; }
};

// The fixture owns the bridge through a Ref, while the collector is given the plain pointer, so
// every SetUp has to register the new one. standIn is declared before server and so outlives it.
class HttpServiceTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterLocqaCollectorTypes();
        Log::SetOutput([this](LogType, std::string_view text) { logged.emplace_back(text); });
        Application::SetPersistentDataPath(
            std::string(std::getenv("VANTOR_TEST_DIR")) + "/" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
        server = std::make_unique<LocalServer>(LocalServer::Options{});
        standIn.Install(*server);
        server->Start();
        WebRequest::SetExtraCertificateAuthority(server->AuthorityFile());
        TranslationServer::SetBaseUrl(server->HttpUrl(""));
        TranslationServer::SetSecretKey(std::string(kSecret));
        U::SetCollectBridge(bridge.Get());
        // Without the controller's StartUp, nobody else sets the bridge and the version, so it is
        // done by hand here.
        U::SetCollectVersion("1.0.0");
    }
    void TearDown() override {
        WebRequest::SetExtraCertificateAuthority({});
        server->Stop();
        Log::SetOutput(nullptr);
    }

    // Fills in the item only; a test that uploads must write the file itself. The name contains a
    // space, so requests that carry it have to escape it.
    Ref<ImageDataItem> Screenshot(std::string module = "UI/Bag") {
        auto image = MakeRef<ImageDataItem>();
        image->version = "1.0.0";
        image->modulePath = std::move(module);
        image->name = "shot 1.jpg";
        image->screenshotType = ScreenshotType::Manual;
        return image;
    }

    std::vector<std::string> logged;
    Ref<NoticeBridge> bridge = MakeRef<NoticeBridge>();
    TranslationServerStandIn standIn{std::string(kSecret)};
    std::unique_ptr<LocalServer> server;
};

TEST_F(HttpServiceTest, VerifiesAVersionWithASignedQuery) {
    auto context = MakeRef<VerifyVersionContext>("qeb", "1.0.0");
    MakeRef<VerifyVersion>()->Run(context.Get());
    EXPECT_TRUE(context->succeed()) << context->errorInfo() << standIn.LastRefusal();
    // Counts attempts, not repeats: a request that succeeds at once has 1.
    EXPECT_EQ(context->retriedCount, 1);
    ASSERT_TRUE(context->result);
    EXPECT_EQ(context->result->version, "1.0.0");
    EXPECT_EQ(context->result->productTag, "qeb");
    for (const ServerRequest& request : server->Requests()) {
        // Looks for the secret's leading letters and digits only, because escaping leaves those
        // unchanged and they would show up in a query that contained it.
        EXPECT_THAT(request.target, Not(HasSubstr("s3cr3t")));
    }
    // The wrong secret is refused by the server's own check.
    TranslationServer::SetSecretKey("other");
    auto refused = MakeRef<VerifyVersionContext>("qeb", "1.0.0");
    MakeRef<VerifyVersion>()->Run(refused.Get());
    // The refusal stands in the reply's body, so the HTTP status is still OK and just the code and
    // message tell of it.
    EXPECT_EQ(refused->returnCode, 1);
    EXPECT_EQ(refused->errorMessage, "verifyKey does not match");
    EXPECT_FALSE(refused->result);
    // The name given here is the one in square brackets in the log line below.
    EXPECT_TRUE(refused->FailedProcess("VerifyVersion"));
    EXPECT_THAT(bridge->tips, testing::ElementsAre("verifyKey does not match"));
    EXPECT_THAT(logged, testing::Contains(HasSubstr(
                            "[Translation] [VerifyVersion] httpCode = OK, httpMessage = OK, "
                            "errorCode = 1, errorMessage = verifyKey does not match")));
}

TEST_F(HttpServiceTest, ChecksPutsAndReportsAScreenshot) {
    // Characters that would change an unescaped query.
    auto image = Screenshot("UI/Bag&x=1 #%+中");
    std::filesystem::create_directories(U::GetCacheDBRoot("1.0.0"));
    // The zero in the middle and the bytes that are not valid UTF-8 show whether the upload treats
    // the file as raw data.
    File::WriteAllBytes(*image->filePath(), std::vector<uint8_t>{0xFF, 0xD8, 0x00, 0xFF, 0xD9});
    auto check = MakeRef<CheckImageContext>("qeb", "1.0.0");
    check->imageDataItem = image;
    // Has to run before the other two services: it writes uploadUrl and downloadUrl into the
    // shared image item.
    MakeRef<CheckImage>()->Run(check.Get());
    ASSERT_TRUE(check->succeed()) << check->errorInfo() << standIn.LastRefusal();
    EXPECT_THAT(image->uploadUrl, testing::StartsWith("https://127.0.0.1:"));
    EXPECT_THAT(image->uploadUrl, HasSubstr("?X-Signature="));
    // The signature is needed for the upload alone, so the download address is the same one cut
    // off at the question mark.
    EXPECT_EQ(image->downloadUrl, image->uploadUrl.substr(0, image->uploadUrl.find('?')));

    auto put = MakeRef<UploadImageContext>("qeb", "1.0.0");
    put->imageDataItem = image;
    MakeRef<UploadImage>()->Run(put.Get());
    ASSERT_TRUE(put->succeed()) << put->errorInfo();
    // The length is given because the literal contains a zero byte; without it the string would
    // end after two of the five bytes.
    EXPECT_EQ(standIn.Files()[image->downloadUrl], std::string("\xFF\xD8\x00\xFF\xD9", 5));

    auto report = MakeRef<UploadTextContext>("qeb", "1.0.0");
    report->imageDataItem = image;
    auto text = MakeRef<TextDataItem>();
    text->textContent = "你好";
    // One fractional and one whole number: the report writes them as "412.5*88", with no trailing
    // zeros.
    text->textPosition = Vector2(412.5f, 88);
    report->textDataItems = {text};
    MakeRef<UploadText>()->Run(report.Get());
    ASSERT_TRUE(report->succeed()) << report->errorInfo() << standIn.LastRefusal();
    ASSERT_EQ(standIn.Reports().size(), 1u);
    JsonValue packet = standIn.Reports()[0];
    EXPECT_EQ(packet["path"].AsString(), "UI/Bag&x=1 #%+中");
    EXPECT_EQ(packet["url"].AsString(), image->downloadUrl);
    EXPECT_EQ(packet["textInfo"][0]["text"].AsString(), "你好");
    EXPECT_EQ(packet["textInfo"][0]["position"].AsString(), "412.5*88");
    // 0xE4 is the first UTF-8 byte of both 中 and 你, so its absence shows that the JSON body was
    // sent with these characters escaped.
    EXPECT_EQ(server->Requests().back().body.find("\xE4"), std::string::npos); // Escaped.
    EXPECT_THAT(logged, testing::Contains(HasSubstr("jsonData = {\"areaAlias\":\"qeb\"")));

    report->textDataItems.clear();
    report->imageDataItem = nullptr;
    // Without an image its fields stay in the packet as null and the text list as an empty array,
    // while areaAlias and version come from the context.
    EXPECT_EQ(UploadText::MakePacket(report.Get()),
              R"({"areaAlias":"qeb","version":"1.0.0","path":null,"type":null,"name":null,)"
              R"("screenshotDate":null,"url":null,"textInfo":[]})");
}

TEST_F(HttpServiceTest, ReadsTheReplysCode) {
    struct Case {
        const char* body;
        int32_t code;
        const char* message;
    };
    // The code may be a string or a number. A missing code and an empty body both count as 0, and
    // with code 0 the message is dropped, as the first row shows.
    const Case cases[] = {
        {R"({"code":"0","msg":"ignored"})", 0, ""},
        {R"({"code":"5","msg":"no"})", 5, "no"},
        {R"({"code":5,"msg":"as a number"})", 5, "as a number"},
        {R"({"msg":"no code"})", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        std::string body = c.body;
        // The handler takes its own copy of the body, since it stays on the server after this pass
        // of the loop has ended.
        server->Handle("/tr/interface/game/screenshot/versionCheck", [body](const ServerRequest&) {
            return ServerResponse{200, {}, body};
        });
        auto context = MakeRef<VerifyVersionContext>("qeb", "1.0.0");
        MakeRef<VerifyVersion>()->Run(context.Get());
        EXPECT_EQ(context->returnCode, c.code) << c.body;
        EXPECT_EQ(context->errorMessage, c.message) << c.body;
        // A result is present whenever the code is 0, even for the empty body, and absent for the
        // two replies with code 5.
        EXPECT_EQ(bool(context->result), c.code == 0) << c.body;
        EXPECT_EQ(context->retriedCount, 1);
    }
}

TEST_F(HttpServiceTest, RetriesFailuresThreeTimesInAll) {
    const std::string path = "/tr/interface/game/screenshot/versionCheck";
    // A server error that lasts is raised after the third attempt.
    server->AddFault(path, ServerFault::ErrorPage(503).Times(3));
    auto context = MakeRef<VerifyVersionContext>("qeb", "1.0.0");
    EXPECT_THROW(MakeRef<VerifyVersion>()->Run(context.Get()), HttpServerException);
    // The context is filled in although Run threw, so a caller can still report what happened.
    EXPECT_EQ(context->retriedCount, 3);
    EXPECT_EQ(context->statusCode, 503);
    EXPECT_THAT(context->errorInfo(), HasSubstr("httpCode = ServiceUnavailable"));
    EXPECT_EQ(server->RequestCount(path), 3u);

    // Two cut answers, then one that comes through.
    server->ClearFaults();
    // The first two attempts are cut off and the third gets through, so the count ends at 3 and
    // nothing is thrown.
    server->AddFault(path, ServerFault::Cut(0).Times(2));
    auto recovered = MakeRef<VerifyVersionContext>("qeb", "1.0.0");
    MakeRef<VerifyVersion>()->Run(recovered.Get());
    EXPECT_TRUE(recovered->succeed());
    EXPECT_EQ(recovered->retriedCount, 3);

    // Refused connections: three attempts, one red line, one network notice, a failed context.
    server->ClearFaults();
    server->AddFault(path, ServerFault::Refuse());
    // Empties the log, so that the count below covers this run alone.
    logged.clear();
    auto refused = MakeRef<VerifyVersionContext>("qeb", "1.0.0");
    MakeRef<VerifyVersion>()->Run(refused.Get());
    EXPECT_EQ(refused->retriedCount, 3);
    EXPECT_TRUE(refused->failed());
    // No HTTP reply arrived, so there is no real status, and unlike the lasting 503 this ends
    // without an exception.
    EXPECT_EQ(refused->statusCode, -1);
    EXPECT_FALSE(refused->result);
    // tips was not cleared, so this also shows that the 503 and the cut answers above raised no
    // notice.
    EXPECT_THAT(bridge->tips, testing::ElementsAre("网络异常"));
    // One line for the whole run, not one for each of the three attempts.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                return line.find("errorMsg = ") != std::string::npos;
                            }),
              1);

    // A status below 500 is not retried.
    server->ClearFaults();
    server->AddFault(path, ServerFault::ErrorPage(404));
    auto missing = MakeRef<VerifyVersionContext>("qeb", "1.0.0");
    MakeRef<VerifyVersion>()->Run(missing.Get());
    EXPECT_EQ(missing->retriedCount, 1);
    EXPECT_EQ(missing->statusCode, 404);
    EXPECT_EQ(missing->statusDescription, "Not Found");
    EXPECT_TRUE(missing->failed());
}

TEST_F(HttpServiceTest, SignsAndEscapesQueries) {
    // Set out of order on purpose. The key is computed over the names in sorted order, areaAlias,
    // name, version, each as name=value with nothing between them, followed by the secret.
    OrderedMap<std::string, std::string> parameters;
    parameters.Set("version", "1.0");
    parameters.Set("areaAlias", "qeb");
    parameters.Set("name", "a&b");
    // The ampersand in "a&b" goes into the hash as it is; escaping belongs to the query and not to
    // the signature.
    EXPECT_EQ(HttpService::ComputeVerifyKey(parameters, "k"),
              U::GetMD5("areaAlias=qebname=a&bversion=1.0k"));
    // With no parameters the secret alone is hashed.
    EXPECT_EQ(HttpService::ComputeVerifyKey({}, "k"), U::GetMD5("k"));
    // The slash stays, a space becomes %20 rather than a plus sign, and each byte of a UTF-8
    // character is escaped separately.
    EXPECT_EQ(HttpService::EncodeQueryValue("UI/a b&c=d+e#f%g\xE4\xB8\xAD"),
              "UI/a%20b%26c%3Dd%2Be%23f%25g%E4%B8%AD");
    // Without an address there is nothing to send.
    auto put = MakeRef<UploadImageContext>("qeb", "1.0.0");
    put->imageDataItem = Screenshot();
    MakeRef<UploadImage>()->Run(put.Get());
    // The image was not checked first and has no upload address, so Run returns before its first
    // attempt.
    EXPECT_EQ(put->retriedCount, 0);
    // Each service expects its own kind of context: CheckImage throws when it is given the one for
    // an upload.
    EXPECT_THROW(MakeRef<CheckImage>()->Run(put.Get()), ArgumentError);
}

} // namespace
} // namespace Vantor::QKTranslationCollector
