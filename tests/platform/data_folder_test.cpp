/*
 * Exercises the folder that holds the game's files: how its root is chosen from the environment,
 * how relative paths are mapped below it, and how files there are listed, removed, renamed and
 * cleaned up. The root is process-wide state, so the fixture points it at a fresh temporary folder
 * before each test, and the test of the default root resets it instead. Expected results are full
 * paths, and an empty path stands for a refused one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

using test::TempDir;

// Sets or clears an environment variable and puts the old value back.
class EnvVar {
public:
    // Keeps the name as a bare pointer, so the text must outlive this object; the uses here pass
    // string literals. A value of nullopt clears the variable, which is not the same as setting it
    // to an empty text.
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct DefaultCase {
    std::optional<std::string> xdg;
    std::string expected;
};

TEST(DataFolderDefault, FollowsXdgThenHome) {
    // A trailing slash on XDG_DATA_HOME must not double the separator, and an empty value counts
    // the same as an unset one: both fall back to HOME.
    const DefaultCase cases[] = {
        {"/x/data", "/x/data/striker-career"},
        {"/x/data/", "/x/data/striker-career"},
        {"", "/home/u/.local/share/striker-career"},
        {std::nullopt, "/home/u/.local/share/striker-career"},
        {"relative/data", "/home/u/.local/share/striker-career"},  // XDG: a relative value is ignored
    };
    EnvVar home("HOME", "/home/u");
    for (const DefaultCase& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        // Must come after both variables are set, so that root() works out the default again
        // instead of keeping the root of the previous case.
        DataFolder::resetRoot();
        EXPECT_EQ(DataFolder::root(), c.expected) << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)");
    }
}

class DataFolderTest : public ::testing::Test {
protected:
    // The trailing slash is deliberate: the expected paths are built from dir_.path() without it,
    // so a root that kept it would show up as a double slash.
    void SetUp() override { DataFolder::setRoot(dir_.path() + "/"); }

    std::string under(const std::string& rest) const { return dir_.path() + rest; }

    TempDir dir_;
};

TEST_F(DataFolderTest, PathsStayUnderTheRoot) {
    struct Case {
        std::string relative;
        std::string expected;  // empty: refused
    };
    // Empty and "." parts are dropped, so "a/./b//c" becomes "/a/b/c", while a final slash after a
    // name is kept. A ".." part is refused even where the result would stay inside, as in "a/..",
    // yet "..." is an ordinary name. The last case gives its length of 10 explicitly, since the
    // text would otherwise end at the NUL and lose the ".." parts behind it.
    const Case cases[] = {
        {"/leaguedata/NEW_DATA1", under("/leaguedata/NEW_DATA1")},
        {"leaguedata/NEW_DATA1", under("/leaguedata/NEW_DATA1")},
        {"/replays/", under("/replays/")},
        {"", under("")},
        {"/", under("")},
        {"a/./b//c", under("/a/b/c")},
        {"...", under("/...")},
        {"/etc/passwd", under("/etc/passwd")},  // a leading '/' is the root, not the disk's
        {"../outside", ""},
        {"/leaguedata/../../outside", ""},
        {"a/..", ""},
        {"..", ""},
        {std::string("a\0/../../b", 10), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::path(c.relative), c.expected) << "path(\"" << c.relative << "\")";
    }
}

TEST_F(DataFolderTest, RelativeRootIsMadeAbsolute) {
    DataFolder::setRoot("some/dir/");
    EXPECT_EQ(DataFolder::root(), (std::filesystem::current_path() / "some/dir").string());
}

TEST_F(DataFolderTest, ListsMatchingFilesByNameOnly) {
    ASSERT_TRUE(DataFolder::ensureFolder("/replays/"));
    ASSERT_TRUE(DataFolder::exists("/replays/"));
    for (const char* name : {"R_2_c.k4r", "R_1_b.k4r", "R_1_a.k4r", "notes.txt", "x.k4r.tmp-1-1"}) {
        test::writeFile(DataFolder::path(std::string("/replays/") + name), "x");
    }
    // Its name matches "*.k4r" and "*", so its absence from the results shows that folders are
    // left out.
    std::filesystem::create_directory(DataFolder::path("/replays/folder.k4r"));

    using Names = std::vector<std::string>;
    struct Case {
        const char* pattern;
        Names expected;
    };
    // The names come back sorted, though the files were created in another order. '*' matches a
    // run of characters, including an empty one, '?' matches exactly one, letter case counts, and
    // an empty pattern matches nothing.
    const Case cases[] = {
        {"*.k4r", {"R_1_a.k4r", "R_1_b.k4r", "R_2_c.k4r"}},
        {"R_1_*", {"R_1_a.k4r", "R_1_b.k4r"}},
        {"R_?_c.k4r", {"R_2_c.k4r"}},
        {"*a*k4r", {"R_1_a.k4r"}},
        {"**.txt", {"notes.txt"}},
        {"*", {"R_1_a.k4r", "R_1_b.k4r", "R_2_c.k4r", "notes.txt", "x.k4r.tmp-1-1"}},
        {"*.K4R", {}},
        {"?", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::list("/replays/", c.pattern), c.expected) << "pattern " << c.pattern;
    }
    EXPECT_TRUE(DataFolder::list("/missing/", "*").empty());
}

TEST_F(DataFolderTest, RemoveDeletesOnlyWhatIsThere) {
    ASSERT_TRUE(DataFolder::ensureFolder("/leaguedata"));
    test::writeFile(DataFolder::path("/leaguedata/NEW_DATA3"), "x");
    TempDir outside;
    test::writeFile(outside.file("keep"), "x");
    // Leads from the root up to its parent and down into the second temporary folder, so it names
    // a real file when the two folders are siblings. A refusal therefore cannot be put down to a
    // missing file alone.
    std::string escape = "../" + std::filesystem::path(outside.path()).filename().string() + "/keep";

    EXPECT_TRUE(DataFolder::remove("/leaguedata/NEW_DATA3"));
    EXPECT_FALSE(DataFolder::exists("/leaguedata/NEW_DATA3"));
    EXPECT_FALSE(DataFolder::remove("/leaguedata/NEW_DATA3"));
    EXPECT_FALSE(DataFolder::remove(escape));
    EXPECT_TRUE(std::filesystem::exists(outside.file("keep")));
}

TEST_F(DataFolderTest, RenameToFreeNeverReplacesAFile) {
    ASSERT_TRUE(DataFolder::ensureFolder("/leaguedata"));
    test::writeFile(DataFolder::path("/leaguedata/NEW_DATA2"), "bad");
    test::writeFile(DataFolder::path("/leaguedata/NEW_DATA2.bad-1"), "older");

    // The target name is taken, so the call must fail and leave both files as they were; the next
    // free number then works with the same source.
    EXPECT_FALSE(DataFolder::renameToFree("/leaguedata/NEW_DATA2", "/leaguedata/NEW_DATA2.bad-1"));
    EXPECT_EQ(test::readFile(DataFolder::path("/leaguedata/NEW_DATA2.bad-1")), "older");
    EXPECT_TRUE(DataFolder::renameToFree("/leaguedata/NEW_DATA2", "/leaguedata/NEW_DATA2.bad-2"));
    EXPECT_FALSE(DataFolder::exists("/leaguedata/NEW_DATA2"));
    EXPECT_EQ(test::readFile(DataFolder::path("/leaguedata/NEW_DATA2.bad-2")), "bad");
    EXPECT_FALSE(DataFolder::renameToFree("/leaguedata/missing", "/leaguedata/other"));
    EXPECT_FALSE(DataFolder::renameToFree("/leaguedata/NEW_DATA2.bad-2", "../escaped"));
}

TEST_F(DataFolderTest, StaleTemporariesGoFromTheRootAndItsFolders) {
    ASSERT_TRUE(DataFolder::ensureFolder("/leaguedata/"));
    ASSERT_TRUE(DataFolder::ensureFolder("/replays/"));
    for (const char* name : {"/leaguedata/NEW_DATA1", "/leaguedata/NEW_DATA1.tmp-7-3",
                             "/replays/R_1_100_0_0_0_2.k4r.tmp-00ff", "/x.tmp-1"}) {
        test::writeFile(DataFolder::path(name), "x");
    }
    // Three of the four files carry ".tmp-" in their names: one in the root and one in each
    // folder. NEW_DATA1 has no such part and must survive.
    EXPECT_EQ(DataFolder::removeStaleTemporaries(), 3);
    EXPECT_EQ(DataFolder::list("/leaguedata/", "*"), std::vector<std::string>{"NEW_DATA1"});
    EXPECT_TRUE(DataFolder::list("/replays/", "*").empty());
    EXPECT_TRUE(DataFolder::list("/", "*").empty());
}

}  // namespace
}  // namespace platform
