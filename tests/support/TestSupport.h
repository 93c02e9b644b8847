/*
 * Gives tests a scratch folder, whole-file reading and writing, and a record of what the engine
 * logs. TempDir and LogCapture are scope guards: the constructor makes the folder or installs the
 * listener, and the destructor removes the folder or restores the earlier listener.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace platform::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    // mkdtemp replaces the X's in pattern in place and returns null on failure; path_ then stays
    // empty and the running test is marked failed, but goes on.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform_test_XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
        EXPECT_FALSE(path_.empty()) << "cannot create a temporary folder";
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            out.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order, so sorting lets tests compare the result with a
        // literal list.
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::string path_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces existing content; the temporary stream closes at the end of the statement, so the bytes
// can be read back at once.
inline void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Collects the log's errors and warnings while alive.
class LogCapture {
public:
    LogCapture() {
        old_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Debug) lines_.emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::setListener(old_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    engine::Log::Listener old_;
    std::vector<std::string> lines_;
};

}  // namespace platform::test
