// XML property lists of dictionaries, arrays, strings, integers, reals and booleans. Looking up what is not there
// gives an absent property, never an error, so look-ups can be chained: `dictionary["cats"].at(13).text`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/Ref.h"

namespace engine {

struct Property {
    enum class Kind { Absent, Boolean, Number, String, Array, Dictionary };

    Kind kind = Kind::Absent;
    std::string key;  // under which a dictionary holds it
    std::string text;
    double number = 0;  // a boolean is 0 or 1
    std::vector<Property> items;

    bool exists() const { return kind != Kind::Absent; }
    const Property& operator[](std::string_view wanted) const;
    const Property& at(std::size_t index) const;
};

class Dictionary : public Counted {
public:
    // A missing or broken file is reported and gives a dictionary without entries.
    static Dictionary* create(std::string_view file);

    const Property& operator[](std::string_view key) const { return root_[key]; }
    std::size_t size() const { return root_.items.size(); }

private:
    Property root_;
};

}  // namespace engine
