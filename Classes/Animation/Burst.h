#pragma once

#include "App/Engine.h"

namespace book {

// A particle system that emits once, and leaves the scene when its particles are long gone.
inline ParticleSystem* createBurst(std::string_view file) {
    ParticleSystem* burst = ParticleSystem::create(file);
    burst->run(sequence(delay(3), call([burst] { burst->removeFromParent(); })));
    return burst;
}

}  // namespace book
