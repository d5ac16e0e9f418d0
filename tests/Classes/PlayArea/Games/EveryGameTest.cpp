/*
 * Plays seven number games under one set of rules, with one row of expectations per game. The
 * fixture reads its row and checks a freshly built round against it: the count asked, the kinds
 * drawn, the size of the herd and the words of the question. Around that check the tests win
 * rounds, collect the stars that appear, lift and turn pages at awkward moments and rebuild rounds
 * out of turn. Progress lives in the store under the game's number, so a test picks easy or hard
 * rounds by the number of wins it starts with. A second suite, on a shorter slice of the same
 * table, gives wrong answers.
 */
#include <set>

#include "support/GamePlayTest.h"

using namespace book;
using namespace testing;

namespace {

// A row names just the fields that matter to its game; a zero or null left standing switches the
// matching check off or changes its branch. Designated initialisers must keep the order of
// declaration, so a new field has to go at the same place in the rows that use it.
struct Expected {
    const char* verb;
    int number;
    Game::Range early;
    Game::Range late;
    // Holds for the whole herd and not just for the animals asked for, and its size also tells how
    // many kinds must turn up over many draws.
    std::set<int> neverAsked;
    Game::Range others{};  // in a late round
    // With a herd of 10 and a count of 8, for example, two others must stand among the asked.
    int lateHerd = 0;      // or else as many as make up this herd
    // Non-zero where the animals come out by turns: then two of the herd are of the asked kind
    // whatever the count is, so a 12 leaves ten others.
    int hiddenAnimals = 0;
    int bushRows = 0;
    const char* wrongSound = nullptr;  // a pattern
    // The opacity of the wrongly chosen animal right after the answer, before it recovers.
    int wrongOpacity = OPACITY_IDLE;
};

// Any of the five recordings will do, but the test of wrong answers wants exactly one match among
// the sounds of a mistake.
constexpr const char* kKindWord = "^(A AA |A AW|AWW|NO |OOPS).mp3";

// clang-format off
const Expected kExpected[] = {
    {.verb = "count", .number = GAME_COUNTING, .early = {2, 10}, .late = {2, 8}, .neverAsked = {KIND_COW, KIND_DOG},
     .lateHerd = 10, .wrongSound = kKindWord, .wrongOpacity = OPACITY_BUSY},
    {.verb = "catch", .number = GAME_CATCH, .early = {2, 10}, .late = {2, 7},
     .neverAsked = {KIND_COW, KIND_DOG, KIND_EGG, KIND_HEN},
     .lateHerd = 10, .wrongSound = kKindWord, .wrongOpacity = OPACITY_BUSY},
    {.verb = "find", .number = GAME_FIND, .early = {2, 6}, .late = {2, 4}, .neverAsked = {KIND_COW, KIND_DOG, KIND_EGG},
     .lateHerd = 6, .bushRows = 6},
    {.verb = "move", .number = GAME_MOVE, .early = {2, 7}, .late = {2, 6},
     .neverAsked = {KIND_COW, KIND_DOG, KIND_EGG, KIND_HEN},
     .others = {3, 5}, .wrongSound = "wrong tap.mp3", .wrongOpacity = OPACITY_HELD},
    {.verb = "pat", .number = GAME_PAT, .early = {2, 6}, .late = {2, 6}, .neverAsked = {KIND_COW, KIND_DOG, KIND_EGG},
     .hiddenAnimals = 12, .bushRows = 3, .wrongSound = "wrong tap.mp3", .wrongOpacity = OPACITY_COUNTED},
    {.verb = "spot", .number = GAME_SPOT, .early = {2, 6}, .late = {2, 6}, .neverAsked = {KIND_COW, KIND_DOG, KIND_EGG},
     .hiddenAnimals = 12, .bushRows = 6, .wrongSound = "wrong tap.mp3", .wrongOpacity = OPACITY_WRONG},
    {.verb = "clean", .number = GAME_CLEAN, .early = {7, 8}, .late = {7, 8}, .neverAsked = {KIND_COW, KIND_EGG}},
};
// clang-format on

void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.verb;
}

// Both ends belong to the range: {7, 8} accepts 7 and 8.
auto isWithin(Game::Range range) {
    return AllOf(Ge(range.low), Le(range.high));
}

class EveryGame : public GamePlayTest, public WithParamInterface<Expected> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so a member initialiser may
    // already read it.
    const Expected& expected = GetParam();

    // Call it before the first answer of a round: it wants a count of zero and the full herd still
    // on the pages.
    void expectAFairRound() {
        // Six wins make the next round a late one. With 5 won the sixth round still keeps to the
        // early range; with 6 won the seventh has to keep to the late one.
        const bool isLate = roundsWon(expected.number) > 5;
        const int count = status().target;
        EXPECT_THAT(count, isWithin(isLate ? expected.late : expected.early));
        EXPECT_EQ(status().counted, 0);
        EXPECT_TRUE(sees(numberPicture(count)));
        // Compares just the beginning, because some games add closing words after the plural.
        EXPECT_THAT((area().*shownGame().members.label)->string(),
                    StartsWith(fmt::format("Can you {} {} {}", expected.verb, count, AnimalPluralNames[askedKind()])));

        const auto herd = animals();
        const int asked = std::ranges::count_if(herd, isAsked);
        const int others = std::ssize(herd) - asked;
        EXPECT_EQ(asked, expected.hiddenAnimals ? 2 : count);
        if (expected.hiddenAnimals || (isLate && expected.lateHerd)) {
            // No row sets both numbers, so the sum is simply the one that applies: 12 + 0 for pat,
            // 0 + 6 for a late round of find.
            EXPECT_EQ(asked + others, expected.hiddenAnimals + expected.lateHerd);
        } else {
            EXPECT_THAT(others, isWithin(isLate ? expected.others : Game::Range{}));
        }
        for (const Skeleton* animal : herd) {
            // The place of a name in the table is its kind, so the order of that table matters
            // here.
            const int kind = std::ranges::find(AnimalSkeletonNames, animal->name()) - AnimalSkeletonNames;
            EXPECT_TRUE(kind < KIND_SHEEP && !expected.neverAsked.contains(kind)) << animal->name();
        }
    }

    // Scenery rows, and the leaves' children beyond the round's animals.
    static std::array<int, 3> fixtures() {
        // Starts below zero by the size of the herd, so that the animals cancel out: 5 animals
        // among 20 children leave 15. What an old round forgets to remove raises the number, and
        // the comparison between rounds shows it.
        int children = -std::ssize(animals());
        for (const Side side : kSides) children += area().LeafSprites[area().openPage(side).leaf]->children().size();
        return {scenery(Side::Left).size(), scenery(Side::Right).size(), children};
    }

    // The big stars drawn from now until the next round is built.
    std::set<std::string> starsAwarded() {
        std::set<std::string> stars;
        // The reference keeps the old animal alive after its round is cleared away. Its missing
        // parent is then the sign that the next round has been built.
        const engine::Ref<Skeleton> old = animals().front();
        // Looks about once a second and gives up after 17 looks, so a round that doesn't come
        // can't hang the test. The set keeps a star seen in several looks as one.
        for (int second = 0; second < 17 && old->parent(); ++second) {
            for (const auto& thing : player->things()) {
                if (thing.name.starts_with("Big_Mini_Level_Star")) stars.insert(thing.name);
            }
            waitUntil([&] { return !old->parent(); }, 1);
        }
        return stars;
    }

    // How far the farthest of the game's five stars is from its slot on the board. All must be drawn.
    float starsFromTheirSlot() {
        // Games count from 1 and the rows from 0. Within a row, entry 0 is the slot and entries 1
        // to 5 are the stars.
        const auto& stars = area().MiniStarSprites[expected.number - 1];
        float farthest = 0;
        for (int star = 1; star <= kStarsPerGame; ++star) {
            EXPECT_TRUE(sees(smallStarPicture(star))) << star;
            farthest = std::max(farthest, glm::distance(stars[star]->position(), stars[0]->position()));
        }
        return farthest;
    }
};

// Sixteen rounds reach one past the fifth star, which comes with round 15, so the last round must
// bring nothing.
TEST_P(EveryGame, SixteenRoundsEarnFiveStarsThatFlyToTheBoardAndSurviveARestart) {
    openGame(expected.number);
    const auto atFirst = fixtures();
    if (expected.bushRows) {
        EXPECT_THAT(atFirst, ElementsAre(1 + expected.bushRows, 1 + expected.bushRows, _));
    }
    for (int round = 1; round <= 16; ++round) {
        SCOPED_TRACE(round);
        expectAFairRound();
        EXPECT_EQ(fixtures(), atFirst);
        winRound();
        ASSERT_EQ(roundsWon(expected.number), round);
        // Touch stays off after a win, so that no answer can reach a round that is already over.
        EXPECT_FALSE(status().touch);
        std::set<std::string> due;
        // Round 6 is due star 2, round 7 none.
        if (round % 3 == 0) due = {fmt::format("Big_Mini_Level_Star_{}.png", round / 3)};
        // Needed in rounds without a star too, as this call also carries the game on to the next
        // round.
        EXPECT_EQ(starsAwarded(), due);
    }

    waitForTouch();
    tap(area().HomeButton);
    ASSERT_TRUE(waitUntil([] { return view() == VIEW_GAME_MENU; }, 15));
    // The new stars set out from far away, and two seconds later all five must be near their slot.
    EXPECT_GT(starsFromTheirSlot(), 150);
    wait(2);
    EXPECT_LT(starsFromTheirSlot(), 55);

    launch();
    openBook(START_GAMES);
    ASSERT_TRUE(waitUntil([] { return view() == VIEW_GAME_MENU; }, 30));
    // After a restart they stand there as soon as the menu opens, without a second flight.
    EXPECT_LT(starsFromTheirSlot(), 55);
    EXPECT_EQ(roundsWon(expected.number), 16);
}

TEST_P(EveryGame, NoStarComesAfterTheFifthAndNoRoundBreaksTheRules) {
    // 17 wins and one more make 18, a multiple of three that would be due a sixth star.
    openGame(expected.number, 17);
    winRound();
    EXPECT_THAT(starsAwarded(), IsEmpty());

    for (const auto& [won, range] : {std::pair(5, expected.early), std::pair(6, expected.late)}) {
        // Writing the number of wins straight to the store moves the game to the last early round
        // or the first late one without playing up to it.
        store().setInt(fmt::format("MINI_LV_{}_Complete", expected.number), won);
        std::set<int> counts, kinds;
        for (int draw = 0; draw < 80; ++draw) {
            (area().*shownGame().members.generate)();
            expectAFairRound();
            counts.insert(status().target);
            kinds.insert(askedKind());
        }
        // The fair-round check keeps the counts inside the range, so the right number of different
        // ones means that all came up: {2, 10} must give 9. The same reasoning holds for the kinds
        // below, and 80 draws leave room for the rare ones.
        EXPECT_THAT(counts, SizeIs(range.high - range.low + 1));
        EXPECT_THAT(kinds, SizeIs(KIND_SHEEP - expected.neverAsked.size()));
    }
}

TEST_P(EveryGame, ARestlessChildCanStillWin) {
    const auto liftAndLetGo = [this](Side side) {
        waitForTouch();
        const Vec2 from = grab(side);
        // Pulled this far and released, the page falls back. The test below that turns a page by
        // hand pulls 450 and 620 instead.
        const Vec2 to = from + Vec2(bySide(side, 200, -300), 0);
        slide(from, to, 5);
        player->up(to);
    };
    openGame(expected.number, 7);
    // One right answer can't win the round, since no range starts below 2, so there is a count to
    // lose while the pages are lifted.
    answerWith(waitToSee());
    for (const Side side : kSides) liftAndLetGo(side);
    waitForTouch();
    EXPECT_EQ(status().counted, 1);
    winRound();

    // While the next round is still coming in.
    waitForTouch();
    liftAndLetGo(Side::Right);
    winRound();

    // Away and back between a star and the round that follows it.
    waitForTouch();
    turn(Side::Right);
    turn(Side::Left);
    wait(2);
    winRound();
    // 7 wins at the start and three here. The second of them is the ninth, which brings the star
    // that the last part needs.
    EXPECT_EQ(roundsWon(expected.number), 10);
}

TEST_P(EveryGame, ARoundBuiltWhileItsPageIsTurningAwayOrFaceDownShowsNowhere) {
    const Game& late = game(GameNumber(expected.number));
    // Climbs from each drawn item to the root, so a picture nested deep inside an animal or a bush
    // is found as well. A failed assertion leaves just this lambda and the test goes on.
    const auto expectUnseen = [&] {
        EXPECT_FALSE((area().*late.members.popup)->isVisible());
        for (const auto& item : director().drawList().items()) {
            for (const Node* node = item.node; node; node = node->parent()) {
                for (const Side side : kSides) {
                    ASSERT_THAT(area().characters(late.page(side)).from(0), Not(Contains(node))) << node->name();
                    ASSERT_THAT(area().scenery(late.page(side)).from(0), Not(Contains(node))) << node->name();
                }
            }
        }
    };
    openGame(expected.number);
    for (const Side side : kSides) {
        const Vec2 from = grab(side);
        const Vec2 to = from + Vec2(bySide(side, 450, -620), 0);
        // The page is still in the air when the round is built, and the release below then turns
        // it over.
        slide(from, to);
        (area().*late.members.generateAfterStar)();
        EXPECT_FALSE((area().*late.members.popup)->isVisible());
        player->up(to);
        waitForTouch();
        expectUnseen();

        (area().*late.members.generateAfterStar)();
        wait(3);
        expectUnseen();
        // Back to the game, so that the next pass can grab its other page.
        turn(bySide(side, Side::Right, Side::Left));
    }
}

TEST_P(EveryGame, AQuestionAboutCatsEndsInThePluralOnArrivalAndInPlay) {
    const Game& played = game(GameNumber(expected.number));
    const auto buildUntilCats = [&] {
        do {
            // A draw without cats is thrown away, and stopping the actions keeps its question from
            // being spoken over the next one. No row bars cats, so the loop can reach them.
            area().stopAllActions();
            (area().*played.members.generate)();
        } while (area().*played.members.targetKind != KIND_CAT);
        takeSounds();
    };
    const auto expectTheQuestion = [&] {
        wait(4);
        auto words = takeSounds();
        // Animals that pop up may sound between the words and would break the order looked for.
        std::erase(words, "character pop up beside tree.mp3");
        const auto question = std::ranges::find(words, played.question.voice);
        // Also catches a question that wasn't spoken: the search then ends at the end and the
        // distance is 0. Without this stop the next line would read past the list.
        ASSERT_GE(words.end() - question, 3);
        EXPECT_THAT(std::vector(question + 1, question + 3), ElementsAre(numberVoice(status().target), "Cats.mp3"));
    };
    openGame(expected.number);
    buildUntilCats();
    expectTheQuestion();

    turn(Side::Left);
    buildUntilCats();
    turn(Side::Right);
    expectTheQuestion();
}

TEST_P(EveryGame, ARoundThatComesWhileItsPageIsLiftedAsksOnceThePageFallsBack) {
    const Game& played = game(GameNumber(expected.number));
    openGame(expected.number);
    wait(5);
    const Vec2 from = grab(Side::Right);
    slide(from, from + Vec2(-200, 0), 5);
    // As the round after a star comes.
    (area().*played.members.generateAfterStar)();
    // Drops what was heard while the page was up, so the list below has to come from the fall back
    // alone.
    takeSounds();
    player->up(from + Vec2(-200, 0));
    wait(5);

    auto words = takeSounds();
    std::erase(words, "character pop up beside tree.mp3");
    std::vector<std::string> question{played.question.voice, numberVoice(status().target), pluralVoice(askedKind())};
    if (played.question.closingVoice) question.emplace_back(played.question.closingVoice);
    // Compares the whole list, so a question asked twice fails as well as one cut short.
    EXPECT_EQ(words, question);
    EXPECT_TRUE((area().*played.members.popup)->isVisible());
}

class GameWithOtherKinds : public EveryGame {};

TEST_P(GameWithOtherKinds, AWrongAnswerGetsItsOwnFeedbackAndNeverCounts) {
    // Six wins give a late round, where other kinds stand among the asked.
    openGame(expected.number, 6);
    wait(5);
    for (int mistake = 0; mistake < 3; ++mistake) {
        const Sighting wrong = waitToSee(false);
        // Empties the list after the wait for an animal, so that just the sounds of the mistake
        // are judged.
        takeSounds();
        answerWith(wrong);
        auto sounds = takeSounds();
        std::erase(sounds, "character pop up beside tree.mp3");
        if (expected.wrongSound) {
            EXPECT_THAT(sounds, Contains(ContainsRegex(expected.wrongSound)).Times(1));
        } else {
            EXPECT_THAT(sounds, IsEmpty());
        }
        // The cross and the sound go together: a game without a sound for mistakes shows no cross
        // either.
        EXPECT_EQ(sees("img_Common_Wrong.png"), expected.wrongSound != nullptr);
        // One that is out for a moment only may have begun to fade.
        const int faded = expected.hiddenAnimals ? 30 : 0;
        EXPECT_THAT(wrong.animal->opacity(), isWithin({expected.wrongOpacity - faded, expected.wrongOpacity}));
        EXPECT_EQ(status().counted, 0);
        wait(2.5);
        if (!expected.hiddenAnimals) {
            EXPECT_EQ(wrong.animal->opacity(), OPACITY_IDLE);
        }
    }

    answerWith(waitToSee());
    EXPECT_EQ(status().counted, 1);
    const std::string call = fmt::format("Char_Tap_Sound_{}_", askedKind());
    // Counting speaks the number itself; the other games let the animal call.
    EXPECT_THAT(takeSounds(), Contains(StartsWith(expected.number == GAME_COUNTING ? "Number_1.mp3" : call)));
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, ValuesIn(kExpected), PrintToStringParamName());
// Takes the first GAME_SPOT rows of the table, so the order of the rows decides which games run
// here.
INSTANTIATE_TEST_SUITE_P(, GameWithOtherKinds, ValuesIn(kExpected, kExpected + GAME_SPOT), PrintToStringParamName());

}  // namespace
