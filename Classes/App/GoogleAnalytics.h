// Reports that a screen was opened: one app-view hit of the Measurement Protocol, whose reply is only logged. Nothing
// is stored or retried, and nothing in the hit tells one device from another.
#pragma once

#include <string>

#include "Scene/Scene.h"
#include "Services/Http.h"

namespace book {

struct AnalyticsSettings {
    std::string endpoint;  // scheme and host; while it is empty, nothing is sent
    std::string property;
};

// Starts as the build was configured.
extern AnalyticsSettings analyticsSettings;

// A screen adds one as its child. It outlives the screen for as long as its reply is outstanding.
class GoogleAnalytics : public engine::Layer {
public:
    static GoogleAnalytics* create() { return engine::makeLayer<GoogleAnalytics>(); }

    void call_google_analytics(const char* screenName);

private:
    void onHttpRequestCompleted(const engine::HttpResponse& response);
};

}  // namespace book
