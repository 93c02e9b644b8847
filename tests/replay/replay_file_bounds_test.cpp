// Replay files are outside input: reading one takes memory in proportion to the largest recording the
// format allows, whatever the file holds or claims to unpack to.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "ReplayFixtures.h"
#include "e2e/NewProcess.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "replay/ReplayXml.h"
#include "support/TestSupport.h"

namespace {

constexpr std::size_t kBound = K4RReplayCookie::MAX_XML_BYTES;

// The process's address space now (VmSize).
std::size_t addressSpace() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// The file's bytes read as a replay in a process that may take no more than budget bytes of address
// space beyond what it held at its start: what came of it, or how the process failed.
std::string readWithin(const std::string& bytes, std::size_t budget) {
    return inNewProcess([&]() -> std::string {
        platform::test::LogCapture log;
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = addressSpace() + budget;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) return "no limit";
        std::optional<FullReplayData> replay = K4RReplayCookie::fromFileBytes(bytes, "under test");
        if (replay) return "read " + std::to_string(replay->data->frameCount()) + " frames";
        return log.lines().empty() ? "refused" : "refused: " + log.lines().back();
    });
}

// Under the race detector a quarter of a gigabyte of text takes minutes, and its memory is no measure.
#if defined(__SANITIZE_THREAD__)
constexpr bool kRaceDetector = true;
#elif defined(__has_feature)
constexpr bool kRaceDetector = __has_feature(thread_sanitizer);
#else
constexpr bool kRaceDetector = false;
#endif

TEST(ReplayFileBounds, TheLargestRecordingTheFormatAllowsIsTheBoundAndReadsWithinThreeTimesIt) {
    if (kRaceDetector) GTEST_SKIP() << "no measure under the race detector";
    FullReplayData full;
    full.name = full.desc = full.title = std::string(ReplayXml::MAX_TEXT, '&');
    full.data = replay_test::largestLegal();
    const std::string xml = ReplayXml::write(full);
    EXPECT_LE(xml.size(), kBound);
    EXPECT_GT(xml.size(), kBound - (1u << 20)) << "the bound is that recording's size, not more";
    const std::string file = *GZip::Compress(xml);
    EXPECT_EQ(readWithin(file, 3 * kBound), "read " + std::to_string(ReplayXml::MAX_FRAMES) + " frames");
}

TEST(ReplayFileBounds, ABombOfTinyElementsIsRefusedForWhatItHoldsWithinFourHundredMegabytes) {
    const std::string bomb =
        platform::test::readFile(std::string(K4R_SOURCE_DIR) + "/fuzz/corpus/replay_file/tiny_elements_bomb");
    ASSERT_GT(bomb.size(), 200000u);
    const std::string outcome = readWithin(bomb, 400u << 20);
    EXPECT_NE(outcome.find("refused: replay under test is no replay: unexpected a in frames"),
              std::string::npos)
        << outcome;
}

}  // namespace
