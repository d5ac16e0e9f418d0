#pragma once

namespace desktop {

// Pictures come and go by the megabyte, and touching fresh memory a small page at a time costs more than decoding
// them. This has the heap keep what is freed, and grow in large pages where the system has them. Call it first of all.
void prepareHeap();

}  // namespace desktop
