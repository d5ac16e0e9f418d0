// Emits small pictures in its own space, as a particle list says.
//
// Particles are not stored: each one's look and place follow from its number, its age and the system's seed. So a tick
// only moves a clock, a system that is not drawn costs nothing more, and drawing takes nothing from the random source.
#pragma once

#include "Render/Texture.h"
#include "Scene/Node.h"
#include "Scene/ParticleList.h"

namespace engine {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    // It emits from its first tick. A missing or broken file gives a system that emits nothing.
    static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }

    // Ends the emission; the particles live out their lives.
    void stopSystem();
    // Starts afresh, without the old particles. An endless system that is emitting just goes on.
    void resetSystem();
    // Whether it is emitting.
    bool isActive() const;
    int particleCount() const;

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Mat4& toWorld) const override;

private:
    // How many particles were born in the first `seconds`.
    long emittedBy(double seconds) const;
    template <class Function>
    void forEachParticle(Function function) const;

    ParticleList list_;
    Ref<Texture> texture_;
    std::uint32_t seed_;
    double time_ = 0;
    std::optional<double> stoppedAt_;
    // For particles that stay behind: a ring of the emitter's positions, by particle number. Freed when all are gone.
    std::vector<Vec2> birthplaces_;
};

}  // namespace engine
