// The book as the engine sees it. It keeps nothing of its own: a launch starts afresh from the store.
#pragma once

#include "Application.h"

namespace book {

class GameApplication : public engine::Application {
public:
    // The application that the host made, which must be one of these.
    static GameApplication& instance() { return static_cast<GameApplication&>(*Application::instance()); }

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    engine::GlAttributes glAttributes() const override;

    // The number of the device's language.
    virtual int getCurrentLanguageID() const;
    virtual int getCurrentLanguage() const { return getCurrentLanguageID(); }
    // The stored choice, or else the device's.
    int languageInUse() const;
};

}  // namespace book
