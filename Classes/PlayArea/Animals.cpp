/*
 * Puts together the file names of the numbered sounds and pictures.
 */
#include "PlayArea/Animals.h"

#include <fmt/core.h>

#include "Services/Random.h"

namespace book {

std::string tapSoundOf(int kind) {
    // Adding 1 turns the random 0 to 2 into the variants 1 to 3.
    return fmt::format("Char_Tap_Sound_{}_{}.mp3", kind, 1 + engine::randomBelow(3));
}

std::string animalVoice(int page) {
    return fmt::format("Number_{}_Animal.mp3", page);
}

std::string pluralVoice(int kind) {
    // Kinds count one behind pages: kind 4 uses page 5's voice. The cat has a file of its own.
    return kind == KIND_CAT ? "Cats.mp3" : animalVoice(kind + 1);
}

std::string numberVoice(int number) {
    return fmt::format("Number_{}.mp3", number);
}

std::string numberPicture(int number) {
    return fmt::format("PA_Numbers_{}.png", number);
}

}  // namespace book
