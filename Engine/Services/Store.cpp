/*
 * Keeps integers in a map, loaded once at construction and written back whole by `flush`. `setInt`
 * changes memory alone and notes whether anything differs. Saving writes a draft and renames it
 * over the old file. If an existing file neither loads nor can be moved aside, `mayWrite_` stays
 * false and blocks saving for good.
 */
#include "Services/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "Services/Files.h"
#include "Services/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Turns the negative result of a failed system call into an exception that carries `errno`.
template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

struct Descriptor {
    Descriptor(const fs::path& path, int flags) : number(checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    int number;
};

void replaceDurably(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Closing this descriptor also releases the lock, on return or on an exception. It is declared
    // before the draft, so it closes last.
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    // Two copies of the program must not write the same draft. A file system without locks is still worth saving to.
    flock(folder.number, LOCK_EX);

    const fs::path draftPath = fs::path(file) += ".new";
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) bytes.remove_prefix(checked(write(draft.number, bytes.data(), bytes.size())));
    // The draft must reach the disk before the rename, or a power cut could leave the file's name
    // on incomplete content. Syncing the folder afterwards makes the rename itself last.
    checked(fsync(draft.number));
    fs::rename(draftPath, file);
    checked(fsync(folder.number));
}

// Comparing with the converted value catches overflow: 3000000000 does not survive the conversion
// and is refused. So is 2.0, being a float.
bool fitsAnInt(const nlohmann::json& value) {
    return value.is_boolean() || (value.is_number_integer() && value == value.get<int>());
}

}  // namespace

Store::Store(const fs::path& folder) : file_((folder.empty() ? "." : folder) / kFileName) {
    std::error_code error;
    if (fs::exists(file_, error) && !load()) moveAside();
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Store::setInt(std::string_view key, int value) {
    // `emplace` leaves an existing entry as it was, so the old value can still be compared. A new
    // key counts as a change even when its value is 0.
    const auto [entry, isNew] = values_.emplace(key, value);
    hasChanged_ |= isNew || entry->second != value;
    entry->second = value;
}

void Store::flush() {
    if (!hasChanged_ || !mayWrite_) return;
    try {
        replaceDurably(file_, nlohmann::json(values_).dump(2) + '\n');
        // Reached when the save succeeded. After a failure `hasChanged_` stays set, so the next
        // flush tries again, but a run of failures is logged once.
        hasChanged_ = hasReportedFailure_ = false;
    } catch (const std::system_error& error) {
        if (!hasReportedFailure_) logError("{}: cannot be saved: {}", file_.string(), error.code().message());
        hasReportedFailure_ = true;
    }
}

bool Store::load() {
    // An unreadable file counts as empty text, which is not valid JSON. With exceptions off, the
    // parser then gives a discarded value, which is no object.
    const auto content = nlohmann::json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!content.is_object() || !std::all_of(content.begin(), content.end(), fitsAnInt)) return false;
    for (const auto& [key, value] : content.items()) values_.emplace(key, value.get<int>());
    return true;
}

void Store::moveAside() {
    std::error_code error;
    fs::path aside;
    // Takes the first free number: if "unreadable-1" exists, the file becomes "unreadable-2".
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", file_.string(), number);
    }
    fs::rename(file_, aside, error);
    mayWrite_ = !error;
    if (mayWrite_) {
        logError("{}: cannot be read, and is kept as {}", file_.string(), aside.filename().string());
    } else {
        logError("{}: cannot be read or moved aside, so nothing will be saved: {}", file_.string(), error.message());
    }
}

}  // namespace engine
