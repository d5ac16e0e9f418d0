/*
 * Checks the home screen from its timed entry to the way its farm, clouds and switches answer a
 * finger. The entry tests count time from the start of the app; the Farm tests begin when the
 * entry is over and the clouds are out of the way. A thing that reacts shows OPACITY_BUSY until it
 * is done, a carried cloud shows in DragMode, and a switch in the music or effects setting. Sounds
 * and Java calls are emptied as they are read, so the order of the reads decides what each check
 * covers.
 */
#include "App/Opacity.h"
#include "App/Sounds.h"
#include "support/BookTest.h"
#include "support/Near.h"
#include "support/Seen.h"

namespace book {
namespace {

using namespace testing;
using enum Main_Screen::Button;

using HomeEntry = BookTest;

TEST_F(HomeEntry, FollowsItsTimeline) {
    // What happens before the timeline's zero is let by, and its sounds and Java calls are thrown
    // away.
    wait(1.5);
    java.take();
    takeSounds();
    const Main_Screen& screen = *home();
    // Takes times counted from the timeline's zero, which must not go backwards, and ticks only
    // the difference to the last one. Rounding the whole time instead of each wait keeps errors
    // from adding up: 0.48 is tick 29 and 0.5 is tick 30, so the second call ticks once.
    auto waitTill = [this, now = 0L](double seconds) mutable {
        const long then = std::lround(seconds * 60);
        tick(then - std::exchange(now, then));
    };

    waitTill(0.48);
    EXPECT_EQ(audio().musicVolume(), 0);
    waitTill(0.5);
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_THAT(java.take(), ElementsAre("mainScreenTrue"));
    waitTill(1);
    EXPECT_THAT(java.take(), ElementsAre("showMore"));

    waitTill(1.95);
    EXPECT_THAT(screen.Bush1->position(), IsNear(373, -40, 0.1));
    EXPECT_THAT(screen.Bush2->scale(), IsNear(1.4, 1.4, 0.001));
    EXPECT_THAT(screen.CowSkeleton->position(), IsNear(178, 248, 0.1));
    EXPECT_THAT(screen.SheepSkeleton->position(), IsNear(336, 50, 0.1));
    EXPECT_THAT(screen.Book->position(), IsNear(752, 252, 0.1));
    EXPECT_THAT(screen.Title->position(), IsNear(327, 579, 0.1));
    EXPECT_TRUE(sees("6_Duck"));
    EXPECT_FALSE(sees("Main_Button_1.png"));
    EXPECT_THAT(takeSounds(), IsEmpty());
    waitTill(2);
    EXPECT_THAT(takeSounds(), ElementsAre("PEBBLEWICK.mp3"));

    waitTill(2.98);
    // 2.98 seconds round to tick 179, the last one before touch comes back at 180.
    EXPECT_FALSE(status().touch);
    waitTill(3);
    EXPECT_TRUE(status().touch);
    // Touch is back before the buttons have finished fading in.
    EXPECT_LT(screen.Buttons[kPopupButton]->opacity(), OPACITY_IDLE);
    waitTill(3.35);
    EXPECT_EQ(screen.Buttons[kPopupButton]->opacity(), OPACITY_IDLE);
    EXPECT_NEAR(middleOf(screen.Buttons[kMusicButton]).x, 960.8, 0.1);
    EXPECT_NEAR(middleOf(screen.Buttons[kEffectsButton]).x, 858, 0.1);
    EXPECT_FALSE(sees("Main_Button_3.png"));
    EXPECT_THAT(screen.Bush2->scale(), IsNear(1.355, 1.4, 0.001)) << "it breathes";

    waitTill(4.95);
    // The title stays busy long after touch is back and goes idle between ticks 297 and 303.
    EXPECT_EQ(screen.Title->opacity(), OPACITY_BUSY);
    waitTill(5.05);
    EXPECT_EQ(screen.Title->opacity(), OPACITY_IDLE);
}

TEST_F(HomeEntry, ATapBeforeTheEndOfItIsRefused) {
    // This is 2.5 seconds into the timeline, half a second before touch is given.
    wait(1.5 + 2.5);
    takeSounds();
    tap(home()->CowSkeleton);
    EXPECT_THAT(takeSounds(), IsEmpty());
    // Lifting a finger that was accepted logs such a line, so its absence shows that the release
    // was ignored as well.
    EXPECT_THAT(log.lines, Not(Contains(StartsWith("End :"))));
}

class Farm : public BookTest {
protected:
    // The clouds wait out of the way, so that a tap finds only what it aims at.
    Farm() {
        reachHome();
        for (Sprite* cloud : home()->CloudSprites) {
            // A cloud that kept its actions could drift on from the place it is given next.
            cloud->stopAllActions();
            cloud->setPosition({0, 2000});
        }
    }

    // Brings a cloud to a point of the window and puts a finger on it.
    Sprite* holdCloudAt(Vec2 point) {
        // The point is turned from window to screen coordinates, and the cloud is set 10 below it,
        // so the finger lands a little above the cloud's position. The finger stays down; the
        // caller moves or lifts it.
        Sprite* cloud = home()->CloudSprites[1];
        cloud->setPosition(home()->toNodeSpace(point) - Vec2(0, 10));
        player->down(point);
        return cloud;
    }
};

TEST_F(Farm, EachThingReactsOnceAtATimeAndEndsWhereItWas) {
    struct Reaction {
        Node* node;
        // How long the thing stays busy after the tap.
        double seconds;
        const char* sound;  // a pattern
        const char* animation;
    };
    const Reaction reactions[] = {
        {home()->Title, 3.6, "PEBBLEWICK.mp3"},
        {home()->Book, 1.1},
        {home()->Bush1, 3},
        {home()->Bush2, 3},
        {home()->CowSkeleton, 2, "Char_Tap_Sound_1_1.mp3", "Touch_Count"},
        {home()->SheepSkeleton, 2, "Char_Tap_Sound_9_[123].mp3", "Touch_Count"},
    };
    for (const auto& [node, seconds, sound, animation] : reactions) {
        SCOPED_TRACE(node->name());
        // Null for anything that is not a skeleton, which picks the checks on movement below
        // instead of those on the animation.
        const auto* animal = dynamic_cast<Skeleton*>(node);
        const Vec2 place = node->position();
        const Vec2 scale = node->scale();
        // The lower bush's middle may lie below the window, and the bushes take a tap before the animals.
        const Rect box = node->bounds();
        const Vec2 point = node->drawnAt({box.centre().x, box.y + box.height * 0.55f}).value();

        tap(point);
        wait(0.4);
        if (animal) {
            EXPECT_EQ(animal->currentAnimation(1), animation);
        } else {
            // Some things shift and others are squeezed, so either change counts as a reaction.
            EXPECT_TRUE(distance(node->position(), place) > 10 || scale.x - node->scale().x > 0.1);
        }
        // The second tap falls into the reaction and must do nothing: the list below allows one
        // sound for both taps.
        tap(point);
        // For a thing without a pattern nothing is taken here, so a sound it did make would turn
        // up in the last check of the round.
        if (sound) {
            EXPECT_THAT(takeSounds(), ElementsAre(MatchesRegex(sound)));
        }
        // Leaving out the taps, 0.4 + (seconds - 0.5) is 0.1 short of the full time: the title
        // must still be busy after 3.5 seconds and idle after 3.6.
        wait(seconds - 0.5);
        EXPECT_EQ(node->opacity(), OPACITY_BUSY);
        wait(0.1);
        EXPECT_EQ(node->opacity(), OPACITY_IDLE);
        EXPECT_THAT(node->position(), IsNear(place.x, place.y, 0.01));
        EXPECT_THAT(node->rotationSkew(), IsNear(0, 0, 0.01));

        wait(4);
        if (animal) {
            EXPECT_EQ(animal->currentAnimation(1), "Idle_EB");
        }
        EXPECT_THAT(takeSounds(), IsEmpty());
    }
}

TEST_F(Farm, TheShadowWobblesWithTheBook) {
    tap(home()->Book);
    wait(0.4);
    EXPECT_GT(home()->BookShadow->position().y, 270);
    EXPECT_EQ(home()->BookShadow->rotationSkew(), home()->Book->rotationSkew());
}

TEST_F(Farm, ACarriedCloudRainsAndDriftsBackWhenDropped) {
    const Sprite* cloud = holdCloudAt({700, 560});
    EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3", "Rain.mp3"));
    player->move({172, 300});
    wait(1);
    // The window's x of 172 is 112 on the screen node, 60 less. The drops hang 40 above the
    // cloud's position, at 340.
    EXPECT_THAT(cloud->position(), IsNear(112, 300, 0.01)) << "under the finger in spite of the squeeze";
    EXPECT_THAT(home()->CloudDrops->position(), IsNear(112, 340, 0.01));
    EXPECT_GT(home()->CloudDrops->particleCount(), 0);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Rain.mp3"));
    EXPECT_EQ(cloud->localZ(), 200);

    player->up({172, 300});
    // The rain stops as soon as the finger lifts, while the cloud takes up to 3.1 seconds to drift
    // back and return from layer 200 to 1.
    EXPECT_THAT(log.lines, Contains("End : Vec2(POSX*112,POSY*300)"));
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    EXPECT_FALSE(home()->CloudDrops->isActive());
    wait(3.1);
    EXPECT_GE(cloud->position().y, 500);
    EXPECT_EQ(cloud->localZ(), 1);
}

TEST_F(Farm, ACloudBehindTheTitleLeavesTheTapToIt) {
    holdCloudAt(middleOf(home()->Title));
    EXPECT_THAT(takeSounds(), ElementsAre("PEBBLEWICK.mp3"));
    EXPECT_EQ(home()->DragMode, DRAG_NONE);
}

// Where two things overlap, the one seen at the finger answers alone, and a cloud drifts behind the title and the
// switches.
TEST_F(Farm, OfTwoThingsThatOverlapOnlyTheOneSeenAnswers) {
    Main_Screen& farm = *home();
    Sprite* cloud = farm.CloudSprites[1];
    const std::vector<Node*> reacting{farm.Title,
                                      farm.Book,
                                      farm.Bush1,
                                      farm.Bush2,
                                      farm.CowSkeleton,
                                      farm.SheepSkeleton,
                                      farm.Buttons[kMusicButton],
                                      farm.Buttons[kEffectsButton]};
    // Reads the answer from the state each touch leaves behind. It works only if music and effects
    // are on beforehand, since a switch counts as having answered when its setting is 0.
    const auto whoAnswered = [&] {
        std::set<const Node*> who;
        if (farm.DragMode == DRAG_CLOUD) who.insert(farm.CloudSprites[farm.DraggedCloudIndex]);
        if (music == 0) who.insert(farm.Buttons[kMusicButton]);
        if (effects == 0) who.insert(farm.Buttons[kEffectsButton]);
        for (const Node* node : reacting) {
            if (node->opacity() == OPACITY_BUSY) who.insert(node);
        }
        return who;
    };
    struct Pair {
        Node* front;
        Node* back;
    };
    const Pair pairs[] = {{farm.Title, cloud},
                          {farm.Buttons[kEffectsButton], cloud},
                          {farm.Buttons[kMusicButton], cloud},
                          {farm.Bush2, farm.SheepSkeleton}};
    for (const auto& [front, back] : pairs) {
        SCOPED_TRACE(front->name());
        const Rect box = front->boundingBox();
        // Four fifths of the way across and up the front thing's box, the cloud is partly covered
        // and partly in view. The bush and the sheep overlap where they stand.
        if (back == cloud) cloud->setPosition({box.x + box.width * 0.8f, box.y + box.height * 0.8f});
        // An answer moves, scales or turns things, which would change what is seen at the next
        // point, so the poses are kept and put back after each touch.
        std::vector<std::tuple<Node*, Vec3, Vec2, Vec3, int>> poses;
        for (Node* node : reacting) {
            poses.emplace_back(node, node->position3D(), node->scale(), node->rotation3D(), node->localZ());
        }
        poses.emplace_back(cloud, cloud->position3D(), cloud->scale(), cloud->rotation3D(), cloud->localZ());
        std::map<const Node*, int> seen;
        const Node* const both[] = {front, back};
        for (const Vec2 point : gridOver({front, back}, 12)) {
            const Node* onTop = seenAt(point, both);
            if (!onTop) continue;
            ++seen[onTop];
            takeSounds();
            player->down(point);
            // Read while the finger is still down, because lifting it ends the drag that shows a
            // cloud's answer.
            EXPECT_EQ(whoAnswered(), std::set{onTop}) << onTop->name() << " is seen at " << point.x << ", " << point.y;
            player->up(point);
            // A switch left off would be counted as an answer at each later point.
            if (music == 0) toggleMusic();
            if (effects == 0) toggleEffects(*farm.Buttons[Main_Screen::kEffectsButton]);
            for (const auto& [node, position, scale, rotation, localZ] : poses) {
                // The actions must stop first, or they would go on changing the pose that is put
                // back.
                node->stopAllActions();
                node->setPosition3D(position);
                node->setScale(scale.x, scale.y);
                node->setRotation3D(rotation);
                node->setLocalZ(localZ);
                node->setOpacity(OPACITY_IDLE);
            }
        }
        // Without enough points on each of the two, the loop could pass with no overlap tried.
        EXPECT_GE(seen[front], 3);
        EXPECT_GE(seen[back], 3);
        cloud->setPosition({0, 2000});
    }
}

TEST_F(Farm, ASecondFingerIsIgnoredAndTheBackgroundEndsTheRain) {
    holdCloudAt({700, 560});
    takeSounds();
    // The first finger still holds the cloud, so the cow must stay silent.
    player->down(middleOf(home()->CowSkeleton));
    EXPECT_THAT(takeSounds(), IsEmpty());

    // No finger is lifted here: going to the background has to end the drag by itself.
    player->background();
    player->foreground();
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    EXPECT_EQ(home()->DragMode, DRAG_NONE);
}

TEST_F(Farm, EachSwitchSilencesItsOwnSoundAndANewHomeScreenKeepsItOff) {
    struct Switch {
        Main_Screen::Button button;
        const char* on;
        const char* off;
        Vec2 volumesWhileOff;  // music, effects
    };
    const Switch switches[] = {{kMusicButton, "Main_Button_4.png", "Main_Button_4_1.png", {0, 1}},
                               {kEffectsButton, "Main_Button_5.png", "Main_Button_5_1.png", {1, 0}}};
    // Packs both volumes into one value, music as x and effects as y, to compare them at once.
    const auto volumes = [] { return Vec2(audio().musicVolume(), audio().effectsVolume()); };
    for (const auto& [button, on, off, volumesWhileOff] : switches) {
        SCOPED_TRACE(on);
        takeSounds();
        tap(home()->Buttons[button]);
        EXPECT_THAT(takeSounds(), Contains("otherbutton.mp3"));
        EXPECT_TRUE(sees(off));
        if (button == kEffectsButton) {
            // The click that turns the effects off is heard to its end.
            wait(0.2);
            EXPECT_EQ(volumes(), Vec2(1, 1));
            wait(0.1);
        }
        EXPECT_EQ(volumes(), volumesWhileOff);

        director().replaceScene(Main_Screen::createScene());
        // Longer than the 3 seconds after which the entry gives touch back, so the tap on the new
        // screen counts.
        wait(4);
        EXPECT_TRUE(sees(off));
        EXPECT_EQ(volumes(), volumesWhileOff);
        // The music goes on playing at volume 0, so turning the switch on only has to raise the
        // volume.
        EXPECT_EQ(audio().music(), "MAIN SCREEN.mp3");

        takeSounds();
        tap(home()->Buttons[button]);
        EXPECT_TRUE(sees(on));
        // Both volumes are back at 1, which the next round relies on.
        EXPECT_EQ(volumes(), Vec2(1, 1));
        // Turned on, the effects were off for the click.
        EXPECT_THAT(takeSounds(), Contains("otherbutton.mp3").Times(button == kMusicButton));
    }
}

}  // namespace
}  // namespace book
