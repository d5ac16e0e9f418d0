#include "Base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const Counted>> pool;

}  // namespace

void autorelease(const Counted* object) {
    pool.emplace_back(object);
}

void releaseAutoreleased() {
    // A destructor may autorelease further objects.
    while (!pool.empty()) std::exchange(pool, {}).clear();
}

}  // namespace engine
