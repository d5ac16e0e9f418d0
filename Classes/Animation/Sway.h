// Scenery is never quite still. Each of these starts from the scale `rest` and comes back to it.
#pragma once

#include "Actions/Actions.h"

namespace book {

// Four steps: narrower by `squeeze`, then taller, then wide again, then at rest.
engine::Action* sway(engine::Vec2 rest, float stepSeconds, float squeeze);
// A slow, slight sway without end.
engine::Action* breathing(engine::Vec2 rest);

}  // namespace book
