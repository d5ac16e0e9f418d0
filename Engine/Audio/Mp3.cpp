#include "Audio/Mp3.h"

#include <fstream>
#include <string>

namespace engine {

// The first frame holds "Info" and then big-endian words: flags, the number of frames, the number of bytes.
bool isCutShort(const std::filesystem::path& path) {
    constexpr std::uintmax_t kHasBothNumbers = 3;
    std::string head(64, '\0');
    if (!std::ifstream(path, std::ios::binary).read(head.data(), std::ssize(head))) return true;
    const std::size_t tag = head.find("Info");
    if (tag > head.size() - 16) return false;

    const auto word = [&](std::size_t index) {
        std::uintmax_t value = 0;
        for (const unsigned char byte : head.substr(tag + 4 * index, 4)) value = value << 8 | byte;
        return value;
    };
    std::error_code error;
    return (word(1) & kHasBothNumbers) == kHasBothNumbers && std::filesystem::file_size(path, error) < word(3);
}

}  // namespace engine
