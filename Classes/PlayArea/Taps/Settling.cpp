// How a left-page animal comes to rest on the right page, by settle type. Points are in the window unless said.
#include "Animation/Burst.h"
#include "PlayArea/Taps/Finales.h"

namespace book {
namespace {

// Made by `changeParent` once the animal hangs on its new leaf, since `landing` reads that leaf
// from the animal's parent. It is gone when the settle function returns, so an action that runs
// later must capture the area or a copy, not the `Settler`.
struct Settler {
    PlayArea& area;
    Skeleton* animal;

    // On a leaf that is being lifted, the animal lands further out.
    Vec2 landing(Vec2 point) const {
        // On a flat leaf the y rotation is 0 and nothing is added; at -20 the point moves 60 along
        // x.
        const Node* leaf = animal->parent();
        return leaf->toNodeSpace(point) - Vec2(3 * leaf->rotation3D().y, 0);
    }
    Action* play(const char* animation) const { return SetAnimation::create(animal, animation, true); }
    Action* queue(const char* animation) const { return AddAnimation::create(animal, animation, false); }
    // Global z goes back to 0 from the 1 that `changeParent` set, so that the animal is drawn in
    // its leaf's order again.
    Action* rest(const char* animation = "Idle_EB") const { return sequence(play(animation), ZorderGlobal::create(0)); }
    // A high jump towards the child, then `after`.
    void leap(const char* animation, Vec2 to, float growth, Action* after) const {
        animal->run(sequence(queue(animation), jumpTo(2, to, 400, 1), after));
        // On a leaf that is being lifted it is folded, which is no size to come back to.
        if (area.TurningLeaf != kNoLeaf) animal->setScale(kPoppedUp);
        animal->run(swell(animal, growth, 1));
    }
};

// x is that of `point`, and `pageY` is in the page's own space.
struct MixedPoint {
    Vec2 point;
    float pageY;

    Vec2 resolve(const Settler& settler) const { return {settler.landing(point).x, pageY}; }
};

// Both actions start together. The first hop on the spot comes after 3 s, 2 s after the cat has
// landed, and then every 3.5 s.
void catOnTheHay(const Settler& s, int /*index*/) {
    s.animal->run(sequence(jumpTo(1, s.landing({668, 622}), 150, 1), s.rest()));
    s.animal->run(repeatForever(sequence(delay(3), jumpBy(0.5f, {0, 0}, 90, 1))));
}

void dogWalk(const Settler& s, int /*index*/) {
    s.animal->run(sequence(moveTo(2, s.landing({600, 130})), s.rest("Idle")));
}

void cowJump(const Settler& s, int index) {
    struct CowJump {
        Vec2 landing;
        float spread;
        unsigned localZ;
    };
    constexpr CowJump kJumps[] = {{{711, 270}, 69, 4}, {{600, 10}, 30, 5}};
    const auto [point, spread, localZ] = kJumps[index];
    const Vec2 landing = s.landing(point + Vec2(randomBetween(0, spread), 0));
    s.animal->run(sequence(SetAnimation::create(s.animal, "Jump_Demo4", false), ZorderLocal::create(localZ),
                           spawn(sound("Cow jump.mp3", 1), jumpTo(2, landing, 50, 1)), s.rest()));
}

void dogRun(const Settler& s, int index) {
    constexpr Vec2 kLandings[] = {{790, 220}, {680, 180}, {600, 50}};
    s.animal->run(
        sequence(s.play("Jump_Run"), ZorderLocal::create(3 + index), moveTo(2, s.landing(kLandings[index])), s.rest()));
}

void duckDive(const Settler& s, int index) {
    struct DuckDive {
        Vec2 landing;
        int localZ;
        const char* jump;
        Vec2 splash;
        float swell;
    };
    constexpr DuckDive kDives[] = {
        {.landing = {721, 242}, .localZ = 5, .jump = "Jump2", .splash = {756, 328}, .swell = 0.5f},
        {.landing = {772, 100}, .localZ = 6, .jump = "Jump3", .splash = {851, 241}, .swell = 0.5f},
        {.landing = {603, 120}, .localZ = 7, .jump = "Jump4", .splash = {633, 251}, .swell = 0.5f},
        {.landing = {680, 60}, .localZ = 8, .jump = "Jump5", .splash = {737, 185}, .swell = 0.6f},
    };
    const DuckDive dive = kDives[index];
    s.animal->setLocalZ(dive.localZ);
    // The dive is captured by value because the splash comes 2 s later, when this function has
    // long returned.
    s.leap(dive.jump, s.landing(dive.landing), dive.swell,
           sequence(s.rest("Swim_EB"), call([&area = s.area, dive] { area.Duck_Water_Particle(dive.splash); })));
}

void catEscape(const Settler& s, int /*index*/) {
    const Vec2 end(s.landing({800, 50}).x, s.landing({800, 30}).y);
    // Global z is given back halfway, while the cat waits, so that the second run of 3 s is drawn
    // by local z 5. That is why it ends with `play` and not with `rest`.
    s.animal->run(sequence(s.play("Jump_Run"), sound("Cat tap.mp3", 1), moveTo(3, s.landing({691, 369})),
                           ZorderLocal::create(5), delay(2), ZorderGlobal::create(0), moveTo(3, end),
                           s.play("Idle_EB")));
}

void pigSplash(const Settler& s, int index) {
    struct PigSplash {
        MixedPoint landing;
        Vec2 splash;
    };
    constexpr PigSplash kSplashes[] = {
        {{{793, 205}, 280}, {837, 304}}, {{{600, 110}, 250}, {600, 281}}, {{{696, 50}, 230}, {722, 286}},
        {{{615, -10}, 210}, {654, 265}}, {{{783, -10}, 120}, {844, 242}}, {{{797, -60}, 80}, {886, 223}},
        {{{700, -100}, 65}, {827, 224}},
    };
    const PigSplash pig = kSplashes[index];
    // Later pigs lie lower on the page and get a higher local z, so they are drawn in front: type
    // 15 has index 2 and gets 15.
    s.leap("Jump4", pig.landing.resolve(s), 0.6f,
           sequence(s.rest(), ZorderLocal::create(13 + index),
                    call([&area = s.area, pig] { area.Pig_Water_Particle(pig.splash); })));
}

// No idle animation follows: at the hole the rabbit is squeezed to height 0 and faded out within
// 0.1 s.
void rabbitDrop(const Settler& s, int /*index*/) {
    s.leap("Jump4", s.landing(kRabbitHole), 0.6f,
           sequence(spawn(scaleTo(0.1f, s.animal->scale().x, 0), fadeOut(0.1f)), sound("rabbit put in.mp3", 1),
                    ZorderGlobal::create(0)));
}

void sheepLineUp(const Settler& s, int index) {
    constexpr Vec2 kTrampoline{618, 320};
    constexpr MixedPoint kPlaces[] = {
        {{781, 221}, 200}, {{726, 200}, 150}, {{573, 113}, 175}, {{650, 100}, 185}, {{788, 35}, 120},
        {{657, 10}, 110},  {{587, -20}, 100}, {{720, -10}, 75},  {{640, -40}, 20},  {{751, -80}, 15},
    };
    // Two jumps of 2 s each. Both targets are worked out now, with the leaf at its present angle.
    s.leap("Jump4", s.landing(kTrampoline), 0.6f,
           sequence(s.queue("Jump"), jumpTo(2, kPlaces[index].resolve(s), 200, 1), s.rest()));
}

struct Family {
    int firstType;
    int lastType;
    void (*settle)(const Settler&, int indexInFamily);
};

// The index passed on is the type less `firstType`, so a table above needs an entry for each type
// of its family: pigs 13 to 19 need seven, and type 15 uses `kSplashes[2]`.
constexpr Family kFamilies[] = {
    {1, 1, catOnTheHay}, {2, 2, dogWalk},     {3, 4, cowJump},      {5, 7, dogRun},        {8, 11, duckDive},
    {12, 12, catEscape}, {13, 19, pigSplash}, {20, 20, rabbitDrop}, {21, 30, sheepLineUp},
};

void splash(PlayArea& area, const char* noise, const char* drops, Vec2 point) {
    audio().playEffect(noise);
    // The burst hangs on the layer and not on the leaf, so `point` is a window point, and global z
    // 10 puts it over the animals, which fly at 1.
    ParticleSystem* particles = area.addChild(createBurst(drops));
    particles->setPosition(point);
    particles->setGlobalZ(10);
}

}  // namespace

void PlayArea::changeParent(Skeleton* animal, Node* newParent, int settleType) {
    newParent->addChild(animal);
    // Both pages count x from the spine, so this is the very spot on which the animal stood.
    animal->setPosition(animal->position() * Vec2(-1, 1));
    animal->setGlobalZ(1);
    animal->setRotation3D(characterRotation(Side::Right));
    for (const auto [firstType, lastType, settle] : kFamilies) {
        // A type outside 1 to 30 matches no family, and the animal stays on the mirrored spot with
        // global z 1.
        if (settleType >= firstType && settleType <= lastType) settle({*this, animal}, settleType - firstType);
    }
}

void PlayArea::Duck_Water_Particle(Vec2 point) {
    splash(*this, "water splash.mp3", "Duck_Water_Particle.plist", point);
}

void PlayArea::Pig_Water_Particle(Vec2 point) {
    splash(*this, "Pig put.mp3", "Pig_Water_Particle.plist", point);
}

// The burst is the egg's child, so it goes along with the egg, 50 above its origin.
void PlayArea::Particle_Egg_Crack(Node* egg) {
    egg->addChild(createBurst("Egg_Crack_particle.plist"))->setPosition({0, 50});
}

}  // namespace book
