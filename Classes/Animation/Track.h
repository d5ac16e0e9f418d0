#pragma once

namespace book {

// Every skeleton of the book plays on this one track.
constexpr int kTrack = 1;

}  // namespace book
