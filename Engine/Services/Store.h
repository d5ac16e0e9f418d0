// Numbers and switches that outlive the process, in one JSON file of the writable folder.
//
// A flush is atomic and durable: whenever the process or the machine stops, the file holds the old content or the new.
// A file that cannot be understood is moved aside, never overwritten. Failures are logged and the values live on in
// memory.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Store {
public:
    static constexpr const char* kFileName = "progress.json";

    explicit Store(const std::filesystem::path& folder);
    Store(const Store&) = delete;
    ~Store() { flush(); }

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool getBool(std::string_view key, bool fallback = false) const { return getInt(key, fallback) != 0; }
    void setBool(std::string_view key, bool value) { setInt(key, value); }

    // Costs nothing when no value has changed.
    void flush();

private:
    bool load();
    void moveAside();

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    bool hasChanged_ = false;
    bool mayWrite_ = true;
    bool hasReportedFailure_ = false;
};

Store& store();

}  // namespace engine
