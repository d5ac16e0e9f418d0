// HTTP and HTTPS requests, each on a thread of its own, with certificates verified and a time limit. A reply is
// delivered on the render thread, at the start of a tick. Requests still under way when the runtime ends are dropped
// at once, and their callbacks are not called.
#pragma once

#include <functional>
#include <future>
#include <list>
#include <string>
#include <thread>

namespace engine {

struct HttpResponse {
    std::string tag;
    int statusCode = 0;      // 0 if no reply came
    bool succeeded = false;  // a whole reply came, with a 2xx code
    std::string body;
    std::string error;
};

class Http {
public:
    // Stays on the render thread, so it may hold a `Ref`.
    using Callback = std::function<void(const HttpResponse&)>;

    void get(std::string url, std::string tag, Callback callback);
    bool isIdle() const { return requests_.empty(); }

    void deliverReplies();
    void dropAll() { requests_.clear(); }

private:
    struct Request {
        Callback callback;
        std::future<HttpResponse> response;
        std::jthread worker;
    };

    std::list<Request> requests_;
};

Http& http();

}  // namespace engine
