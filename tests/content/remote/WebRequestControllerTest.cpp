#include "content/remote/WebRequestController.h"
#include "RemoteFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor::RemoteTests {
namespace {

using DovuDurizuvizu::WebRequestController;

TEST(WebRequestController, BuildsTheQueryInTheMapsOrderWithoutEscaping) {
    struct Case {
        OrderedMap<std::string, std::string> params;
        const char* address;
    };
    const Case cases[] = {
        {{}, "http://h/p"},
        {{{"a", "1"}, {"b", "2"}}, "http://h/p?a=1&b=2"},
        {{{"z", "x y"}, {"a", "1&c=3"}}, "http://h/p?z=x y&a=1&c=3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebRequestController::GetURLFromParams("http://h/p", c.params), c.address);
    }
}

class WebRequestControllerTest : public RemoteTest {};

TEST_F(WebRequestControllerTest, GetsPostsAndCallsBackAfterAFailure) {
    WebRequestController* controller = WebRequestController::current();
    EXPECT_EQ(WebRequestController::current(), controller);
    EXPECT_EQ(controller->gameObject()->name, "WebRequestController");
    EXPECT_EQ(controller->transform()->parent(), nullptr);

    Publish("/hello.txt", "hello");
    std::vector<std::string> bodies;
    WebRequestController::Get(Url("/hello.txt"), Callback<void(std::string)>([&](std::string body) {
                                  bodies.push_back("ok:" + body);
                              }));
    WebRequestController::Get(
        "http://127.0.0.1:1/nothing",
        Callback<void(std::string)>([&](std::string body) { bodies.push_back("down:" + body); }));
    server->Handle("/form", [](const ServerRequest&) { return ServerResponse{200, {}, "done"}; });
    WebRequestController::Post(Url("/form"), {{"name", "a b"}, {"id", "7"}});
    ASSERT_TRUE(StepUntil([&] { return bodies.size() == 2 && server->RequestCount("/form"); }));

    EXPECT_THAT(bodies, testing::UnorderedElementsAre("ok:hello", "down:"));
    EXPECT_EQ(std::count(types.begin(), types.end(), LogType::Error), 1);
    for (const ServerRequest& request : server->Requests()) {
        EXPECT_FALSE(request.Header("X-ZQ-Locale"));
        if (request.path == "/form") {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.body, "name=a+b&id=7");
        }
    }
}

} // namespace
} // namespace Vantor::RemoteTests
