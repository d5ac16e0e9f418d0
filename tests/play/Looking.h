// Questions about the running book that the players and the checks share.
#pragma once

#include "App/Play.h"
#include "PlayArea/PlayArea.h"

namespace play {

using namespace book;

// Null while another scene runs.
inline PlayArea* openBook() {
    return runningScreen<PlayArea>();
}

inline bool isOpenAt(int view) {
    return openBook() && openBook()->CurrentView == view;
}

// Those of the open spread that a child is asked to count, or may take for them.
inline std::vector<Skeleton*> animalsOf(PlayArea& area) {
    const int view = area.CurrentView;
    std::vector<Skeleton*> found;
    for (const Side side : kSides) {
        const Page page = area.openPage(side);
        if (!page.exists()) continue;
        for (Skeleton* animal : area.characters(page).from(page.firstAnimal())) {
            if (!isNumberView(view) || animal->name().starts_with(AnimalSkeletonNames[view - 1]))
                found.push_back(animal);
        }
    }
    return found;
}

}  // namespace play
