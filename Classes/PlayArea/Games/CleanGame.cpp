// Muddy animals are rubbed clean with the finger or rained clean with a cloud. The mud's opacity is how much is left.
#include "Animation/SkeletonSprite.h"
#include "PlayArea/Games/Round.h"
#include "PlayArea/Overlays/Widgets.h"
#include "PlayArea/Taps/HitAreas.h"

namespace book {
namespace {

constexpr Vec2 kPlaces[] = {{200, 250}, {130, 100}, {280, 90}, {170, 20}};
constexpr int OPACITY_DIRT_STEP = 4;
// From here down, the next rub takes off all that is left.
constexpr int OPACITY_DIRT_CLEAN_MAX = 49;
constexpr int OPACITY_DIRT_CLEAN_MIN = 40;

void muddy(Skeleton* animal, int kind) {
    SkeletonSprite* dirt = SkeletonSprite::create(fmt::format("Char_Dirt_{}.png", kind).c_str(), animal);
    // Without its picture the mud is unseen, but can still be rubbed off.
    if (!dirt) return animal->addChild(make<Node>())->setTag(TAG_DIRT);
    dirt->setTag(TAG_DIRT);
    dirt->SetTrack(kTrack);
    dirt->AttachBone("Shadow", 0, 0);
    dirt->CanUpdateRotation(false);
    dirt->setAnchor(kOnItsBase);
}

void buildPage(const Round& round, Page page) {
    for (int place = 0; place < round.share(page.side); ++place) {
        Skeleton* animal =
            round.addAnimal(page, {.kind = round.kind, .position = kPlaces[place], .localZ = 5 + 5 * place});
        round.bringIn(animal, spawn(scaleTo(2, 1), fadeIn(1)));
        muddy(animal, round.kind);
    }
}

void leave(PlayArea& area, Side /*lastAnswer*/) {
    clearSpread(area, 0.2f, 0.5f);
}

// In the scene layer's space, with the perspective.
Vec2 drawnMiddle(const PlayArea& area, const Skeleton* animal) {
    return area.toNodeSpace(animal->drawnAt(animal->bounds().centre()).value_or(Vec2()));
}

// At most five times a second on each page.
void foam(PlayArea& area, Side side, Vec2 point) {
    if (std::exchange(bySide(side, area.Clean_isLeftBubbleRecent, area.Clean_isRightBubbleRecent), true)) return;
    area.scheduleOnce(bySide(side, &PlayArea::Reset_Clean_Particle, &PlayArea::Reset_Clean_Particle_R), 0.2f);
    ParticleSystem* bubbles = area.addChild(ParticleSystem::create("particle_BubbleWash.plist"));
    bubbles->setGlobalZ(20);
    bubbles->setTag(++area.Clean_NextBubbleTag);
    bubbles->setPosition(point);
    // Keeps them from being swept away.
    bubbles->run(delay(1));
}

void comeClean(PlayArea& area, Node* dirt, Side side) {
    dirt->setOpacity(OPACITY_HIDDEN);
    area.stopRubSound();
    area.countOne();
    audio().playEffect(numberVoice(area.CountedItems));
    if (area.CountedItems == area.Clean_TargetCount) area.endRound(game(GAME_CLEAN), side);
}

bool hasMudLeft(const Node* node) {
    const Node* dirt = node->childByTag(TAG_DIRT);
    return dirt && dirt->opacity() >= OPACITY_DIRT_CLEAN_MIN;
}

// True if it took some mud off and left some on.
bool rubAnimal(PlayArea& area, Page page, int row, std::optional<PageObject> drawn) {
    const Skeleton* animal = area.characters(page)[row];
    if (!hasMudLeft(animal)) return false;
    Node* dirt = animal->childByTag(TAG_DIRT);
    const Vec2 middle = drawnMiddle(area, animal);
    const Rect shower = area.Clean_CloudTouchSprite->boundingBox();
    const bool isRainedOn = shower.contains(middle) || shower.contains(leafPoint(area, page, animal));
    if (!isRainedOn && drawn != PageObject{page, true, row}) return false;

    if (dirt->opacity() <= OPACITY_DIRT_CLEAN_MAX) {
        comeClean(area, dirt, page.side);
        return false;
    }
    dirt->setOpacity(dirt->opacity() - OPACITY_DIRT_STEP);
    foam(area, page.side, area.DragMode == DRAG_CLOUD ? middle : area.TouchPoint);
    return true;
}

}  // namespace

const GameRules kCleanRules{.buildPage = buildPage, .leave = leave};

void PlayArea::GenerateNew_CleanGame() {
    Clean_NextBubbleTag = TAG_BUBBLE_FIRST;
    generateRound(game(GAME_CLEAN));
}

void PlayArea::rub() {
    // Only mud is rubbed off, and only where it is seen.
    auto rubbable = tappables();
    for (Tappable& tappable : rubbable) tappable.answers = hasMudLeft(tappable.node);
    const auto drawn = pageObjectOf(nodeUnderFinger(rubbable));
    bool hasRubbed = false;
    for (const Side side : kSides) {
        const Page page = openPage(side);
        for (int row = 0; row < characters(page).size(); ++row) hasRubbed |= rubAnimal(*this, page, row, drawn);
    }
    if (!hasRubbed) {
        stopRubSound();
    } else if (!std::exchange(Clean_isRubSoundPlaying, true)) {
        Clean_RubSoundId = audio().playEffect("cleaning tap.mp3", true);
    }
}

void PlayArea::stopRubSound() {
    if (std::exchange(Clean_isRubSoundPlaying, false)) audio().stopEffect(Clean_RubSoundId);
}

void PlayArea::Remove_Exra_Buble_Particle() {
    for (const auto& child : std::vector(children())) {
        const bool isOlderBubble = child->tag() >= TAG_BUBBLE_FIRST && child->tag() < Clean_NextBubbleTag;
        if (isOlderBubble && child->runningActionCount() == 0) child->removeFromParent();
    }
}

}  // namespace book
