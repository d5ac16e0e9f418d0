// What a child should see and hear on each of the ten number pages, and the means of playing one.
#pragma once

#include <fmt/core.h>

#include "Animation/Track.h"
#include "support/PlayTest.h"

struct NumberPage {
    int number;
    const char* name;
    std::string_view skeleton;       // of the animals that count
    const char* call;                // of a counted animal, as a pattern
    const char* firstTap = nullptr;  // otherwise the call
    float narrationAfter;            // seconds from the last tap
    float arrowAfter = narrationAfter;
    int crossing = 0;  // how many of the left page's characters end on the right page
    // Where the counted animals end. x is from the spine, and below 0 on the left page.
    engine::Rect goal;
    std::string_view lastAnimation = "Idle_EB";
    std::vector<std::pair<std::string, int>> noises{};  // of the finale, and how often each is heard
};

inline void PrintTo(const NumberPage& page, std::ostream* out) {
    *out << page.name;
}

// clang-format off
inline const NumberPage kNumberPages[] = {
    {.number = 1, .name = "Cat", .skeleton = "8_Cat copy", .call = "Cat tap.mp3", .narrationAfter = 11,
     .crossing = 2, .goal = {140, 500, 60, 140}, .noises = {{"Dog sound.mp3", 1}}},
    {.number = 2, .name = "Cows", .skeleton = "Cow", .call = "Char_Tap_Sound_1_[123].mp3", .narrationAfter = 10,
     .crossing = 2, .goal = {90, 90, 230, 200}, .noises = {{"Cow jump.mp3", 2}}},
    {.number = 3, .name = "Dogs", .skeleton = "5_Dog", .call = "Char_Tap_Sound_2_[123].mp3", .narrationAfter = 17,
     .crossing = 4, .goal = {90, 110, 240, 150}, .noises = {{"Cat tap.mp3", 1}, {"Dog tap.mp3", 3}}},
    {.number = 4, .name = "Ducks", .skeleton = "6_Duck", .call = "Char_Tap_Sound_3_[123].mp3", .narrationAfter = 15,
     .crossing = 4, .goal = {90, 110, 220, 160}, .lastAnimation = "Swim_EB", .noises = {{"water splash.mp3", 4}}},
    {.number = 5, .name = "Eggs", .skeleton = "9_Egg", .call = "Egg tap.mp3", .narrationAfter = 5,
     .goal = {-300, 50, 600, 200}, .lastAnimation = "Egg_Half_Idle_EB", .noises = {{"Egg Crack.mp3", 5}}},
    {.number = 6, .name = "Hens", .skeleton = "10_Hen", .call = "Char_Tap_Sound_5_[123].mp3", .firstTap = "Hen tap.mp3",
     .narrationAfter = 10, .goal = {-300, 20, 600, 200}, .noises = {{"All Hen Move.mp3", 1}}},
    {.number = 7, .name = "Horses", .skeleton = "Horse", .call = "Char_Tap_Sound_6_[123].mp3", .narrationAfter = 18,
     .goal = {-300, 10, 600, 230}, .noises = {{"horse move.mp3", 2}}},
    {.number = 8, .name = "Pigs", .skeleton = "4_pig", .call = "Char_Tap_Sound_7_[123].mp3", .narrationAfter = 15,
     .crossing = 7, .goal = {-130, 60, 465, 225}, .noises = {{"Pig put.mp3", 8}}},
    {.number = 9, .name = "Rabbits", .skeleton = "7_Rabbit", .call = "Char_Tap_Sound_8_[123].mp3", .narrationAfter = 20,
     .crossing = 5, .goal = {110, 240, 25, 25}, .lastAnimation = {},
     .noises = {{"rabbit put in.mp3", 9}, {"carrot pull down.mp3", 9}}},
    {.number = 10, .name = "Sheep", .skeleton = "3_Sheep", .call = "Char_Tap_Sound_9_[123].mp3", .narrationAfter = 17,
     .arrowAfter = 20, .crossing = 10, .goal = {60, 10, 270, 200}, .noises = {{"jump on trampoline.mp3", 10}}},
};
// clang-format on

class NumberPageTest : public PlayTest {
protected:
    // Also waits for the page's own narration to end.
    void open(int number) {
        openAt(number);
        wait(4);
        takeSounds();
    }

    // Without the bystanders, and with one of the page `last` at the end.
    static std::vector<engine::Skeleton*> herd(book::Side last = book::Side::Right) {
        auto found = animals();
        std::erase_if(found, [](const auto* animal) { return animal->name() != kNumberPages[view() - 1].skeleton; });
        if (last == book::Side::Left) std::ranges::reverse(found);
        return found;
    }
    // Forgets the sounds of all taps but the last.
    void countAll(book::Side last = book::Side::Right) {
        for (const engine::Skeleton* animal : herd(last)) {
            takeSounds();
            tapOn(animal);
        }
        ASSERT_EQ(area().CountedItems, view());
    }

    static bool isOnRightPage(const engine::Node* node) {
        return node->parent() == area().LeafSprites[area().openPage(book::Side::Right).leaf];
    }
    // x is from the spine, and below 0 on the left page.
    static engine::Vec2 placeOf(const engine::Node* node) {
        return node->position() * engine::Vec2(isOnRightPage(node) ? 1 : -1, 1);
    }
    static std::string numberSound(int number) { return fmt::format("Number_{}.mp3", number); }
    // A number or an animal's name, in the Farmer's voice or the child's count.
    static bool isVoice(std::string_view sound) { return sound.starts_with("Number_") || sound == "CHICKS.mp3"; }
};

class EveryNumberPage : public NumberPageTest, public testing::WithParamInterface<NumberPage> {
protected:
    void SetUp() override { open(page.number); }

    const NumberPage& page = GetParam();
};
