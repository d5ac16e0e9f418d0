/*
 * Sends real requests to servers on the loopback address and checks what the callback receives. A
 * Listening runs a server on its own thread, while fetch() ticks the runtime on the test's thread
 * until the client is idle. Replies arrive during those ticks, which is why nothing may come back
 * before the first one.
 */
#include "Services/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <optional>

#include "Runtime.h"
#include "support/Eventually.h"
#include "support/Shell.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Listens on loopback for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")), thread_([&] { server.listen_after_bind(); }) {
        eventually([&] { return server.is_running(); });
    }
    // Must stop the server here, because the thread member joins right after this body and would
    // otherwise wait for a loop that does not end.
    ~Listening() { server_.stop(); }

    std::string url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // Keeps a proxy set in the environment from taking the loopback requests.
        setenv("no_proxy", "*", true);
        runtime.emplace(Runtime::Options{.assetFolder = folder.path(), .writableFolder = folder.path()});
    }

    HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> reply;
        // The thread's id is taken now, when the lambda is made, and compared when it runs. The
        // check on reply catches a second call.
        http().get(url, "tag", [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_FALSE(reply);
            reply = response;
        });
        EXPECT_FALSE(reply);
        eventually([&] {
            runtime->tick();
            return http().isIdle();
        });
        return reply.value();
    }

    TemporaryFolder folder;
    std::optional<Runtime> runtime;
    httplib::Server server;
};

TEST_F(HttpTest, DeliversRepliesInATick) {
    // The explicit length keeps the zero byte and what follows it.
    const std::string body("a\0b", 3);
    server.Get("/hit", [&](const auto& request, auto& response) { response.body = request.target + body; });
    const Listening listening(server);

    const auto found = fetch(listening.url("/hit?cd=a%20b"));
    EXPECT_TRUE(found.succeeded);
    EXPECT_EQ(found.statusCode, 200);
    EXPECT_EQ(found.tag, "tag");
    EXPECT_EQ(found.body, "/hit?cd=a%20b" + body);

    const auto missing = fetch(listening.url("/elsewhere"));
    EXPECT_FALSE(missing.succeeded);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_THAT(missing.error, HasSubstr("404"));
}

TEST_F(HttpTest, FailsWithAReasonWhenNoServerAnswers) {
    folder.write("secret", "not for a URL to read");
    // The temporary stops its server at the end of this statement, so the address is real but
    // nobody listens there any more.
    const std::string refused = Listening(server).url("/");
    // The file named by the second address does exist, so a reply with its text would show up in
    // the body.
    for (const std::string& url : {refused, "file://" + (folder.path() / "secret").string(), std::string("http://[")}) {
        const auto reply = fetch(url);
        EXPECT_FALSE(reply.succeeded) << url;
        EXPECT_EQ(reply.statusCode, 0) << url;
        EXPECT_NE(reply.error, "") << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    // The certificate names the address it is served from, which leaves the missing trust as the
    // reason to refuse it.
    const auto made = runShell(folder,
                               "openssl req -x509 -newkey ed25519 -nodes -keyout key -out certificate "
                               "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    ASSERT_EQ(made.exitCode, 0);
    httplib::SSLServer impostor((folder.path() / "certificate").c_str(), (folder.path() / "key").c_str());
    // This Listening lives until the whole statement is done, so it serves during the fetch.
    const auto reply = fetch(Listening(impostor).url("/", "https"));
    EXPECT_EQ(reply.statusCode, 0);
    EXPECT_THAT(reply.error, HasSubstr("certificate"));
}

TEST_F(HttpTest, AServerThatHangsDoesNotHoldUpExit) {
    // Declared before the Listening so that they outlive the server thread that uses them.
    std::atomic<bool> isAsked = false, mayAnswer = false;
    server.Get("/", [&](const auto&, auto&) {
        isAsked = true;
        eventually([&] { return mayAnswer.load(); });
    });
    const Listening listening(server);
    http().get(listening.url("/"), "", [](const HttpResponse&) { ADD_FAILURE() << "called back after the end"; });
    // Without this wait the runtime could end before the request reached the server, and the test
    // would prove nothing.
    ASSERT_TRUE(eventually([&] { return isAsked.load(); }));
    runtime->tick();

    const auto start = std::chrono::steady_clock::now();
    runtime.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Lets the handler return, so that the server can stop when the test ends.
    mayAnswer = true;
}

}  // namespace
