/*
 * Plays particle systems described by small property lists and checks the quads and counts they
 * give after a set time. The fixture writes the picture first, then add() wraps the entries in a
 * list, saves it and puts a system made from it into the scene. Tests let time pass with wait() or
 * tick() before they read lastDrawn() or particleCount(). Where a list gives no life, the expected
 * counts rest on particles that last one second.
 */
#include "Render/Png.h"
#include "Scene/ParticleSystem.h"
#include "Services/Random.h"
#include "support/EngineTest.h"
#include "support/LastDrawn.h"
#include "support/Near.h"

using namespace engine;
using namespace testing;

namespace {

std::string number(const std::string& key, double value) {
    return fmt::format("<key>{}</key><real>{}</real>", key, value);
}

// Serves both for vectors such as gravity and for ranges such as x, where the lower bound comes
// first.
std::string pair(const std::string& key, double first, double second) {
    return fmt::format("<key>{}</key><array><real>{}</real><real>{}</real></array>", key, first, second);
}

class Particles : public EngineTest {
protected:
    // Twice as tall as wide, so a particle's up edge is twice as long as its across edge.
    Particles() { savePng(Image(2, 4), folder.path() / "dot.png"); }

    ParticleSystem* add(const std::string& entries, const std::string& file = "list.plist") {
        folder.write(file, "<plist><dict><key>picture</key><string>dot.png</string>" + entries + "</dict></plist>");
        return scene->addChild(ParticleSystem::create(file));
    }
    static Vec2 centre(const Quad& quad) { return quad.origin + (quad.across + quad.up) / 2.f; }
};

TEST_F(Particles, AParticleFliesGrowsAndFadesInItsNodesSpace) {
    ParticleSystem* system =
        add(number("burst", 1) + number("angle", 0) + number("speed", 100) + pair("gravity", 0, -80) +
            number("size", 10) + number("growth", 3) + number("fadeOut", 1));
    system->setPosition({300, 200});
    system->setScale(2);
    // After half its life the particle has flown 100 * 0.5 = 50 across and 80 * 0.5 * 0.5 / 2 = 10
    // down, which the node's scale doubles to reach (400, 180). Its size is halfway from 10 to 30,
    // and 20 doubled is 40.
    wait(0.5);
    const Quad quad = lastDrawn().at(0);
    EXPECT_THAT(centre(quad), IsNear(400, 180, 1e-2));
    EXPECT_THAT(Vec2(quad.across), IsNear(40, 0, 1e-2));
    EXPECT_THAT(Vec2(quad.up), IsNear(0, 80, 1e-2));
    EXPECT_EQ(quad.color.a, 127);
}

TEST_F(Particles, AFiniteSystemEndsByItselfAndCanStartAgain) {
    ParticleSystem* system = add(number("burst", 5) + number("rate", 20) + number("duration", 0.5));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(system->isActive());
        // The burst gives 5 and the rate 20 * 0.5 = 10, and at 0.75 seconds none of the 15 has
        // lived out its second.
        wait(0.75);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->particleCount(), 15);
        wait(0.8);
        EXPECT_THAT(lastDrawn(), IsEmpty());
        system->resetSystem();
    }
}

TEST_F(Particles, AnEndlessSystemStopsGentlyAndBearsAResetEveryTick) {
    ParticleSystem* system = add(number("rate", 30));
    system->stopSystem();
    wait(0.5);
    EXPECT_EQ(system->particleCount(), 0);

    // At half a particle a tick, a reset that dropped the fraction owed would keep the system
    // empty for good. Kept, the count settles at 30.
    for (int i = 0; i < 121; ++i) {
        system->resetSystem();
        tick();
    }
    EXPECT_EQ(system->particleCount(), 30);
    system->stopSystem();
    wait(0.5);
    system->stopSystem();
    EXPECT_EQ(system->particleCount(), 15);
    wait(0.5);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, TheListChoosesWhetherParticlesFollowTheEmitter) {
    for (const auto& [choice, oldestX] : {std::pair{"<true/>", 100}, {"<false/>", 400}}) {
        ParticleSystem* system = add(number("rate", 30) + "<key>staysBehind</key>" + choice);
        system->setScale(2);
        system->setPosition({100, 0});
        wait(2.5);
        system->setPosition({400, 0});
        // The oldest particle is now almost a second old and was born before the move, the newest
        // after it.
        wait(0.9);
        EXPECT_THAT(centre(lastDrawn().front()), IsNear(oldestX, 0, 1e-2));
        EXPECT_THAT(centre(lastDrawn().back()), IsNear(400, 0, 1e-2));

        system->stopSystem();
        wait(1.1);
        EXPECT_THAT(lastDrawn(), IsEmpty());
    }
}

TEST_F(Particles, EachDrawsItsOwnValuesWithoutTouchingTheRandomSource) {
    add(number("burst", 200) + pair("x", -50, 50));
    seedRandom(7);
    const std::uint32_t next = random32();
    // Seeded alike, the source returns the same number again at the end unless the particles drew
    // from it meanwhile.
    seedRandom(7);
    wait(0.5);
    std::vector<Vec2> places;
    for (const Quad& quad : lastDrawn()) places.push_back(centre(quad));
    EXPECT_THAT(Rect::around(places).x, AllOf(Ge(-50), Lt(-45)));
    EXPECT_THAT(Rect::around(places).width, AllOf(Gt(90), Le(100)));
    EXPECT_EQ(random32(), next);
}

TEST_F(Particles, ABrokenListIsNamedOnceAndEmitsNothing) {
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", "<key>life"},
        {"no-life", number("life", 0)},
        {"negative", number("burst", -1)},
        {"backwards", pair("size", 9, 3)},
        {"half-a-vector", number("gravity", 3)},
        {"flood", number("life", 9000)},
        {"no-colours", "<key>colors</key><array/>"},
        {"bad-colour", "<key>colors</key><array><string>red</string></array>"},
    };
    for (const auto& [file, entry] : cases) {
        ParticleSystem* system = add(number("rate", 30) + entry, file);
        wait(0.5);
        EXPECT_EQ(system->particleCount(), 0) << file;
        // Emptying the log here lets the next case count its own lines from zero.
        EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre(HasSubstr(file)));
    }
    EXPECT_THAT(lastDrawn(), IsEmpty());
}

}  // namespace
