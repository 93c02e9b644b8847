// Replay files are gzip: ours read with the system's gzip and the other way round.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "replay/GZip.h"
#include "support/TestSupport.h"

namespace {

// About one byte in seven can be any value and the rest are one of four letters, so the data
// shrinks but still holds bytes that do not repeat. The same seed gives the same bytes on each
// run.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string out(n, '\0');
    for (char& c : out)
        c = static_cast<char>(random() % 7 == 0 ? random() : 'a' + random() % 4);
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// command reads it.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(GZip, BytesComeBackUnchanged) {
    // Zero covers empty input, and the three sizes around 4096 cover data that ends just before,
    // on and just after a block of that size.
    for (std::size_t n : {0u, 1u, 4095u, 4096u, 4097u, 200000u}) {
        const std::string bytes = randomBytes(n, static_cast<unsigned>(n));
        std::optional<std::string> packed = GZip::Compress(bytes);
        ASSERT_TRUE(packed);
        // The bound equals the real size, so it must be inclusive.
        EXPECT_EQ(GZip::Decompress(*packed, n), bytes) << n;
    }
}

// Needs a gzip command on the path; a failing command ends the test before its output is compared.
TEST(GZip, SharesItsFormatWithTheSystemGzip) {
    platform::test::TempDir dir;
    const std::string bytes = randomBytes(100000, 7);
    writeFile(dir.file("ours.gz"), *GZip::Compress(bytes));
    ASSERT_EQ(std::system(("gzip -dc " + dir.file("ours.gz") + " > " + dir.file("ours")).c_str()), 0);
    EXPECT_EQ(readFile(dir.file("ours")), bytes);

    writeFile(dir.file("theirs"), bytes);
    ASSERT_EQ(std::system(("gzip -6 -c " + dir.file("theirs") + " > " + dir.file("theirs.gz")).c_str()), 0);
    EXPECT_EQ(GZip::Decompress(readFile(dir.file("theirs.gz")), bytes.size()), bytes);
}

TEST(GZip, RefusesWhatIsNotOneWholeMemberWithinItsBound) {
    const std::string bytes = randomBytes(50000, 3);
    const std::string packed = *GZip::Compress(bytes);
    // A gzip member ends in eight bytes of checksum and length, so cutting nine also takes the
    // last byte of the packed data.
    EXPECT_FALSE(GZip::Decompress(packed.substr(0, packed.size() - 9), bytes.size())) << "cut short";
    // Five bytes end inside gzip's ten-byte header.
    EXPECT_FALSE(GZip::Decompress(packed.substr(0, 5), bytes.size())) << "header only";
    EXPECT_FALSE(GZip::Decompress("", 10)) << "empty";
    EXPECT_FALSE(GZip::Decompress(bytes, bytes.size())) << "not gzip";
    EXPECT_FALSE(GZip::Decompress(packed + "trailing", bytes.size())) << "something after the member";
    std::string corrupt = packed;
    // The mask flips four bits, so the byte is sure to change whatever it was.
    corrupt[corrupt.size() / 2] ^= 0x55;
    EXPECT_FALSE(GZip::Decompress(corrupt, bytes.size())) << "a damaged body fails its check";
    EXPECT_FALSE(GZip::Decompress(packed, bytes.size() - 1)) << "more than the bound";
    // A small member that unpacks to a lot stops at the bound, not at the end of memory.
    const std::string bomb = *GZip::Compress(std::string(64u << 20, '\0'));
    // 64 MiB of zeros packs to well under 100,000 bytes, and the bound below allows 1 MiB of it.
    EXPECT_LT(bomb.size(), 100000u);
    EXPECT_FALSE(GZip::Decompress(bomb, 1u << 20));
}

}  // namespace
