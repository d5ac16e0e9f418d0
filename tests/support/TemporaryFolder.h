/*
 * Adds byte-exact file writing, without newline translation, to a scratch folder.
 */
#pragma once

#include <fstream>
#include <string_view>

#include "Services/ScratchFolder.h"

struct TemporaryFolder : engine::ScratchFolder {
    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream(path() / name, std::ios::binary) << bytes;
    }
};
