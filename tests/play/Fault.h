#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace play {

// Ends the play with a fault, unless `holds`.
template <class... Arguments>
void require(bool holds, fmt::format_string<Arguments...> fault, Arguments&&... arguments) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Arguments>(arguments)...));
}

}  // namespace play
