// The ten kinds of animal. Number page n shows kind n - 1.
#pragma once

#include <string>

namespace book {

enum AnimalKind {
    KIND_CAT,
    KIND_COW,
    KIND_DOG,
    KIND_DUCK,
    KIND_EGG,
    KIND_HEN,
    KIND_HORSE,
    KIND_PIG,
    KIND_RABBIT,
    KIND_SHEEP,
};

constexpr const char* AnimalSkeletonNames[] = {"8_Cat",  "Cow",   "5_Dog", "6_Duck",   "9_Egg",
                                               "10_Hen", "Horse", "4_pig", "7_Rabbit", "3_Sheep"};
// Keys of the phrase table.
constexpr const char* AnimalPluralNames[] = {"cats", "cows",   "dogs", "ducks",   "eggs",
                                             "hens", "horses", "pigs", "rabbits", "sheeps"};

// One of the kind's three calls, at random.
std::string tapSoundOf(int kind);
// What the narrator calls the animals of a number page: "cat", "cows" and so on.
std::string animalVoice(int page);
// What he calls several of a kind.
std::string pluralVoice(int kind);
std::string numberVoice(int number);
std::string numberPicture(int number);

}  // namespace book
