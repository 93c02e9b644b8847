#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A saved replay as the list knows it: everything read from its file name alone,
// "R_" ver "_" sec "_" time "_" team1 "_" team2 "_" slot ".k4r".
class SimpleReplayData {
public:
    // Seconds from 1970-01-01 to 2019-01-01, the origin of sec.
    static constexpr std::int64_t EPOCH_2019 = 1546300800;

    std::uint32_t sec = 0;  // local seconds since 2019-01-01 when the file was named
    std::string name;       // the file name, unchanged
    int time = 0;
    int team1 = 0;
    int team2 = 0;
    int ver = 0;
    int slot = 0;

    SimpleReplayData() = default;
    // A name off the grammar keeps its name and zeros; wellFormed() tells.
    explicit SimpleReplayData(std::string fileName);
    // Null for a name off the grammar: fewer than seven parts, a part that is not a number, a number out
    // of its range (sec unsigned 32-bit, slot 0 to 2).
    static std::optional<SimpleReplayData> parse(std::string_view fileName);

    bool wellFormed() const { return _wellFormed; }
    // "MM/yyyy/dd   HH:mm:ss" of 2019-01-01 00:00:00 plus sec.
    std::string date() const;
    // Made by this game's replay version.
    bool avialiable() const;

    // sec of a local time counted in seconds since 1970: cut towards zero, 0 before 2019.
    static std::uint32_t secOf(double localSeconds);

private:
    bool _wellFormed = false;
};
