/*
 * Checks the analytics requests against a real HTTP server that runs on its own thread in the test
 * process. A handler blocks until `answer` is called, so a test can look at the state while a
 * request is still open. `awaitReplies` then releases the handlers and hands the replies over on
 * the test's thread until the client is idle.
 */
#include <httplib.h>

#include <atomic>
#include <mutex>

#include "support/BookTest.h"
#include "support/Eventually.h"

namespace book {
namespace {

using namespace testing;

// Holds every reply back until `awaitReplies`.
class Analytics : public BookTest {
protected:
    Analytics() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            isAnswering.wait(false);
            // Handlers run on the server's threads while the test reads the hits on its own.
            const std::lock_guard lock(mutex);
            hits.push_back(request.target);
            response.status = statusCode;
            // The explicit length keeps the zero byte, at which a plain C string would end.
            response.set_content(std::string("GIF\0!", 5), "image/gif");
        });
        // The system picks a free port, so the fixture does not depend on a fixed one being
        // available.
        const int port = server.bind_to_any_port("127.0.0.1");
        analyticsSettings = {fmt::format("http://127.0.0.1:{}", port), "AB-12345678-9"};
        listener = std::jthread([this] { server.listen_after_bind(); });
        // Waits until the server runs, so that no test sends to it or stops it too early.
        EXPECT_TRUE(eventually([this] { return server.is_running(); }));
    }
    ~Analytics() override { stopServer(); }

    void answer() {
        isAnswering = true;
        isAnswering.notify_all();
    }
    void stopServer() {
        // Handlers still held back would keep the server from finishing, so they are released
        // before it is stopped.
        answer();
        server.stop();
        // Assigning an empty thread joins the old one. A second call, as from the destructor after
        // a test has stopped the server, finds nothing left to join.
        listener = {};
    }

    // Returns what went to standard output, and leaves only the replies' lines in the log.
    std::string awaitReplies() {
        log.lines.clear();
        internal::CaptureStdout();
        answer();
        EXPECT_TRUE(eventually([] {
            http().deliverReplies();
            return http().isIdle();
        }));
        return internal::GetCapturedStdout();
    }

    std::vector<std::string> hitsSoFar() {
        const std::lock_guard lock(mutex);
        return hits;
    }

    std::atomic<int> statusCode = 200;
    std::atomic<bool> isAnswering = false;
    std::mutex mutex;
    std::vector<std::string> hits;
    httplib::Server server;
    std::jthread listener;
};

TEST_F(Analytics, TheHomeScreenSendsOneExactHitAndLogsItsReply) {
    reachHome();
    // The lead-in has 22 characters, the body 5 with its zero byte, and the newline makes 28.
    EXPECT_EQ(awaitReplies(), std::string("Http Test, dump data: GIF\0!\n", 28));
    EXPECT_THAT(hitsSoFar(),
                ElementsAre("/collect?v=1&ul=en-us&t=appview&sr=1024x768&an=Pebblewick&a=448166238&tid=AB-12345678-9"
                            "&aid=com.quillow.pebblewick&cid=PebblewickAB-12345678-9&_u=.sB&av=1.0.0&_v=ma1b3"
                            "&cd=PBWK%20%3A%20MainScreen&qt=2500&z=185"));
    EXPECT_THAT(log.lines, ElementsAre("POST test1 completed", "response code: 200",
                                       "response code: HTTP Status Code: 200, tag = POST test1", "Success. Thank You"));
}

TEST_F(Analytics, BytesOutsideAsciiAreEncodedOneByOne) {
    // "é" is the two UTF-8 bytes C3 and A9 and becomes %C3%A9. The characters &, = and / are
    // encoded too, while ~ goes through as it is.
    GoogleAnalytics::create()->call_google_analytics("é&=/~");
    awaitReplies();
    EXPECT_THAT(hitsSoFar(), ElementsAre(HasSubstr("&cd=%C3%A9%26%3D%2F~&")));
}

TEST_F(Analytics, AnErrorReplyIsLoggedAndNotDumped) {
    statusCode = 503;
    reachHome();
    EXPECT_EQ(awaitReplies(), "");
    EXPECT_THAT(log.lines, ElementsAre(_, "response code: 503", _, "response failed", StartsWith("error buffer: ")));
}

TEST_F(Analytics, ARefusedConnectionIsLogged) {
    // With the server gone, the request gets no HTTP status at all, which is logged as code 0 with
    // an error text.
    stopServer();
    GoogleAnalytics::create()->call_google_analytics("Anywhere");
    EXPECT_EQ(awaitReplies(), "");
    EXPECT_THAT(log.lines, ElementsAre(_, "response code: 0", _, "response failed", MatchesRegex("error buffer: .+")));
}

TEST_F(Analytics, AReplyThatOutlivesItsScreenStillFindsItsReporter) {
    reachHome();
    home()->Multi_Open();
    // This reference keeps the reporter readable after its screen has closed. It also adds one to
    // the count: 2 while the request is open, 1 after the reply.
    const engine::Ref<Node> reporter = home()->childByTag(TAG_HOME_OVERLAY)->children().front();
    player->back();
    EXPECT_EQ(reporter->parent(), nullptr);
    EXPECT_EQ(reporter->referenceCount(), 2) << "held here and by its request";

    awaitReplies();
    // The two requests may reach the server in either order.
    EXPECT_THAT(hitsSoFar(), UnorderedElementsAre(HasSubstr("MainScreen"), HasSubstr("=PBWK%20%3A%20MultiLanguage&")));
    EXPECT_THAT(log.lines, Contains("Success. Thank You").Times(2));
    EXPECT_EQ(reporter->referenceCount(), 1);
}

TEST_F(Analytics, WithoutAnEndpointNothingIsSent) {
    analyticsSettings.endpoint.clear();
    GoogleAnalytics::create()->call_google_analytics("Anywhere");
    EXPECT_TRUE(http().isIdle());
}

}  // namespace
}  // namespace book
