/*
 * Builds the address of a screen-view hit, sends it and logs the reply. `call_google_analytics`
 * gets the address from `hitUrl`, which encodes each value with `percentEncoded`; the reply comes
 * back later to `onHttpRequestCompleted`. The settings are read at each call, so a change to them
 * applies from the next hit.
 */
#include "App/GoogleAnalytics.h"

#include <iostream>

#include "Services/Log.h"

namespace book {

using namespace engine;

AnalyticsSettings analyticsSettings{ANALYTICS_ENDPOINT, ANALYTICS_PROPERTY};

namespace {

constexpr const char* kAppTitle = "Pebblewick";

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two
            // such groups. The cast keeps bytes from 0x80 up from being taken as negative.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

// `screenName` must not be null, since a string is built from it.
std::string hitUrl(const char* screenName) {
    const std::pair<const char*, std::string> fields[] = {
        {"v", "1"},
        {"ul", "en-us"},
        {"t", "appview"},
        {"sr", fmt::format("{}x{}", static_cast<int>(kWindowSize.width), static_cast<int>(kWindowSize.height))},
        {"an", kAppTitle},
        {"a", "448166238"},
        {"tid", analyticsSettings.property},
        {"aid", "com.quillow.pebblewick"},
        {"cid", kAppTitle + analyticsSettings.property},
        {"_u", ".sB"},
        {"av", "1.0.0"},
        {"_v", "ma1b3"},
        {"cd", screenName},
        {"qt", "2500"},
        {"z", "185"},
    };
    std::string url = analyticsSettings.endpoint + "/collect";
    for (char separator = '?'; const auto& [key, value] : fields) {
        // `exchange` hands out the old separator and leaves '&' behind, so the query starts
        // "?v=1&ul=en-us". Keys go in unencoded and must therefore need no encoding.
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, percentEncoded(value));
    }
    return url;
}

}  // namespace

void GoogleAnalytics::call_google_analytics(const char* screenName) {
    if (analyticsSettings.endpoint.empty()) return;
    // The `Ref` in the callback keeps this layer alive until the reply arrives; with a bare
    // `this`, a screen closed in the meantime would leave the callback a dead object.
    http().get(hitUrl(screenName), "POST test1",
               [reporter = Ref(this)](const HttpResponse& response) { reporter->onHttpRequestCompleted(response); });
}

void GoogleAnalytics::onHttpRequestCompleted(const HttpResponse& response) {
    logInfo("{} completed", response.tag);
    logInfo("response code: {}", response.statusCode);
    logInfo("response code: HTTP Status Code: {}, tag = {}", response.statusCode, response.tag);
    if (response.statusCode == 200) logInfo("Success. Thank You");
    // A failed request has its error logged and returns here, so its body is not printed.
    if (!response.succeeded) {
        logInfo("response failed");
        logInfo("error buffer: {}", response.error);
        return;
    }
    std::cout << "Http Test, dump data: " << response.body << std::endl;
}

}  // namespace book
