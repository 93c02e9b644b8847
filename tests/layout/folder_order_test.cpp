// The game's folders under src/ form layers: no two include each other, directly or through others, and
// the engine and the platform layer include no game code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// The build must define K4R_SOURCE_DIR as a string: the tests read the real sources from disk when
// they run.
const fs::path kSrc = fs::path(K4R_SOURCE_DIR) / "src";

// These two may include each other's headers as far as the game-code check goes, and each counts
// as a namespace of its own in the class-name check.
bool isLowLayer(const std::string& folder) {
    return folder == "engine" || folder == "platform";
}

// src/ai/field/X.h belongs to "ai", src/career/config/X.h to "career".
std::string folderOf(const fs::path& file) {
    // The first part of the path below src. A file lying directly in src would count as a folder
    // under its own file name.
    return fs::relative(file, kSrc).begin()->string();
}

// An edge runs from the folder that includes to the folder included, and many includes between the
// same two folders make one edge.
Graph includeGraph() {
    // Matches only quoted paths that start with a lower-case folder: "engine/core/Time.h" yields
    // engine, while <string> and "KickFlowTest.h" yield nothing.
    static const std::regex include(R"(^\s*#\s*include\s+"([a-z_]+)/)");
    Graph graph;
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string from = folderOf(entry.path());
        // Creates the entry even for a folder that includes no other, since the ordering needs
        // such folders to start from.
        graph[from];
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = m[1];
            if (to != from && fs::is_directory(kSrc / to)) graph[from].insert(to);
        }
    }
    return graph;
}

// Kahn's order from the lowest folder up; what is left over lies on or above a circle.
std::vector<std::string> layerOrder(const Graph& graph, std::set<std::string>& leftOver) {
    // For each folder, how many of the folders it includes are not yet placed; -1 marks a folder
    // that is placed itself.
    std::map<std::string, int> pending;
    for (const auto& [from, tos] : graph)
        pending[from] = static_cast<int>(tos.size());
    std::vector<std::string> order;
    // Passes repeat until one places nothing. If a includes b, the first pass skips a (1), places
    // b (0) and lowers a to 0; the second places a, and the third ends the loop. Lowering counts
    // inside the loop is sound because every key already exists, so the map doesn't grow.
    for (bool progressed = true; progressed;) {
        progressed = false;
        for (auto& [folder, count] : pending) {
            if (count != 0) continue;
            order.push_back(folder);
            count = -1;
            progressed = true;
            for (const auto& [from, tos] : graph)
                if (tos.count(folder)) --pending[from];
        }
    }
    for (const auto& [folder, count] : pending)
        if (count >= 0) leftOver.insert(folder);
    return order;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : " < ") + n;
    return out;
}

}  // namespace

TEST(FolderOrder, GameFoldersFormLayersWithoutCircles) {
    Graph graph = includeGraph();
    // A scan that found nothing would give an empty graph and pass every check, so a known folder
    // must be present.
    ASSERT_TRUE(graph.count("core")) << "no sources found under " << kSrc;
    std::set<std::string> leftOver;
    const std::vector<std::string> order = layerOrder(graph, leftOver);
    std::string circle;
    for (const auto& f : leftOver) {
        // Lists only edges with both ends left over, since an edge to a placed folder can't be
        // part of a circle.
        for (const auto& to : graph[f])
            if (leftOver.count(to)) circle += "\n  " + f + " -> " + to;
    }
    EXPECT_TRUE(leftOver.empty()) << "folders that include each other (edges among them):" << circle;
    std::cout << "folder order, lowest first: " << joined(order) << "\n";
}

TEST(FolderOrder, EngineAndPlatformIncludeNoGameCode) {
    for (const auto& [from, tos] : includeGraph()) {
        if (!isLowLayer(from)) continue;
        for (const auto& to : tos) {
            EXPECT_TRUE(isLowLayer(to)) << from << " includes " << to;
        }
    }
}

// Engineers add classes side by side; two definitions of one name in one namespace would break the
// one-definition rule without a word from the linker.
TEST(FolderOrder, EveryClassNameIsDefinedOnce) {
    // The line must start with class or struct and hold the opening brace, so forward declarations
    // and indented, nested types are passed over.
    static const std::regex definition(R"(^(class|struct) ([A-Za-z_][A-Za-z_0-9]*)( final)?\s*(:[^;]*)?\{)");
    std::map<std::string, std::string> seen;  // namespace::name -> header
    std::string twice;
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string folder = folderOf(entry.path());
        // Game folders share one key space: the same name in ai and kick clashes, but one in
        // engine and one in kick do not.
        const std::string space = isLowLayer(folder) ? folder : "";
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, definition)) continue;
            const std::string key = space + "::" + m[2].str();
            const std::string file = fs::relative(entry.path(), kSrc).string();
            auto [it, added] = seen.emplace(key, file);
            // A repeat within the same header is let through; only a second file counts.
            if (!added && it->second != file) twice += "\n  " + key + ": " + it->second + " and " + file;
        }
    }
    EXPECT_TRUE(twice.empty()) << "defined twice:" << twice;
}
