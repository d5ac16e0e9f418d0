/*
 * Runs `fetch` for each request on a thread of its own and passes the replies to callbacks on the
 * thread that calls `deliverReplies`. A request keeps its callback, future and thread together;
 * polling the future never waits. Destroying a request makes its jthread ask for a stop and join,
 * and the stop token then cuts the transfer short.
 */
#include "Services/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;
constexpr std::size_t kLargestBody = 1 << 20;

std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // A body of exactly 1,048,576 bytes still passes; one byte more makes curl end the transfer
    // with a write error.
    if (body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

// Like `curl_easy_perform`, but gives up the moment that it is asked to.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
    // Declared after `loop` so that it is destroyed first: its destructor waits for a running
    // callback, which therefore cannot wake a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), transfer);
    int count = 0;
    while (curl_multi_perform(loop.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
        // Sleeps for up to a second. A wake-up that comes just before the poll is not lost, but
        // makes it return at once.
        curl_multi_poll(loop.get(), nullptr, 0, 1000, nullptr);
    }
    const CURLMsg* done = curl_multi_info_read(loop.get(), &count);
    // No message means that the transfer was given up before it ended.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), transfer);
    return result;
}

HttpResponse fetch(const std::stop_token& stop, const std::string& url, const std::string& tag) {
    HttpResponse response{.tag = tag};
    char error[CURL_ERROR_SIZE] = "";
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, kTotalSeconds);
    // Keeps curl from using signals for its timeouts, which would be unsuitable with several
    // threads.
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name look-up that hangs.
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = perform(transfer.get(), stop);
    long code = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &code);
    response.statusCode = static_cast<int>(code);
    if (result != CURLE_OK) {
        response.error = *error ? error : curl_easy_strerror(result);
    } else if (code / 100 != 2) {
        // The division keeps the hundreds: 204 gives 2 and succeeds, 404 gives 4 and is an error,
        // though its body is kept.
        response.error = fmt::format("the server answered {}", code);
    }
    response.succeeded = response.error.empty();
    return response;
}

}  // namespace

void Http::get(std::string url, std::string tag, Callback callback) {
    // A static local is initialised once, here before the first worker starts.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::packaged_task task(fetch);
    auto response = task.get_future();
    // The jthread puts its own stop token in front of `url` and `tag`, which is why `fetch` takes
    // it first.
    requests_.push_back({std::move(callback), std::move(response), std::jthread(std::move(task), url, tag)});
}

void Http::deliverReplies() {
    for (auto request = requests_.begin(); request != requests_.end();) {
        if (request->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // The callback may call `get`: appending to a list leaves `request` valid.
            if (request->callback) request->callback(request->response.get());
            request = requests_.erase(request);
        } else {
            ++request;
        }
    }
}

}  // namespace engine
