#pragma once

#include <string>

namespace engine {

// A two-letter code such as "en", as the host gave it to the runtime.
const std::string& deviceLanguage();

}  // namespace engine
