// Writes the league world of the game: nations, clubs and national teams, leagues, cups and one
// encounters pattern per league size, into assets/conf/league/ (or the folder given). The output is
// committed; run this again only to change the world. Seeded, so the same build writes the same files.
//
//   confgen [assets-dir]

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// leagueSizes runs from the top league down, and its length sets how many leagues the nation gets.
// Three is the limit: the league names, relegation counts and ability bands are tables of three.
struct Nation {
    int id;
    const char* name;
    int zone;
    float ability;  // of its national team
    std::vector<int> leagueSizes;
    int topDown;     // relegated from the top league
    int middleDown;  // relegated from the second league
};

// The five nations with the strongest leagues (their first leagues are the top leagues of the game),
// then the rest of the first zone, then the second zone; 929 clubs in all, with ids 1 to 929.
const std::vector<Nation> kNations = {
    {10000, "Aldoria", 1, 94, {20, 18, 16}, 3, 3},  {10001, "Brevania", 1, 85, {16, 16, 12}, 3, 2},
    {10002, "Caskland", 1, 83, {14, 12, 12}, 2, 2}, {10003, "Dornmark", 1, 81, {14, 12, 12}, 2, 2},
    {10004, "Elvaria", 1, 79, {14, 12, 12}, 2, 2},  {10005, "Fennrick", 1, 91, {20, 18, 16}, 3, 3},
    {10006, "Galdor", 1, 77, {14, 12, 12}, 2, 2},   {10007, "Hessaly", 1, 75, {14, 12, 12}, 2, 2},
    {10008, "Istravia", 1, 92, {20, 18, 16}, 3, 3}, {10009, "Jorvany", 1, 73, {14, 12, 12}, 2, 2},
    {10010, "Kelmar", 1, 71, {14, 12, 12}, 2, 2},   {10011, "Lunaris", 1, 69, {14, 12, 12}, 2, 2},
    {10012, "Morvath", 1, 67, {14, 12, 12}, 2, 2},  {10013, "Norvesse", 1, 89, {20, 18, 16}, 3, 3},
    {10014, "Ostrel", 1, 87, {14, 12, 12}, 2, 2},   {10015, "Pellavia", 1, 95, {20, 18, 16}, 3, 3},
    {10037, "Qasara", 2, 86, {16, 16, 13}, 3, 2},   {10038, "Ruvenda", 2, 80, {14, 12, 12}, 2, 2},
    {10040, "Sahelim", 2, 76, {14, 12, 12}, 2, 2},  {10046, "Tavoria", 2, 72, {14, 12, 12}, 2, 2},
    {10048, "Umbaru", 2, 68, {14, 12, 12}, 2, 2},   {10059, "Vessal Isles", 2, 62, {14, 12, 12}, 2, 2},
};
// These nations take fixed club ability bands in abilityRange. clubEntries lists the same ids by
// hand, so the two must change together.
const std::set<int> kTopNations = {10000, 10005, 10008, 10013, 10015};

// clubTown draws from this table and the next two with the literal counts 32, 16 and 10, so adding
// or removing an entry means changing the count there as well.
const char* kTownStarts[] = {"Zor",   "Quel", "Vask", "Thren", "Ombr", "Kadr", "Ryl",  "Fyr",
                             "Gloam", "Ixt",  "Brav", "Cend",  "Dusk", "Elv",  "Grim", "Hask",
                             "Jov",   "Krel", "Lum",  "Mord",  "Nyx",  "Ost",  "Pell", "Quar",
                             "Rov",   "Syl",  "Tarn", "Umb",   "Vel",  "Wyr",  "Yst",  "Zeph"};
const char* kTownEnds[] = {"vik",  "mere", "holt",  "dale",  "wick",  "stead", "brook", "moor",
                           "ford", "gate", "haven", "ridge", "crest", "marsh", "fell",  "thorpe"};
const char* kClubKinds[] = {"Rovers", "Athletic", "City",    "Town",     "Wanderers",
                            "United", "Albion",   "Rangers", "Sporting", "Dynamo"};
const char* kLeagueNames[] = {"Crown League", "Silver League", "Bronze League"};

// One stream feeds names, abilities and kits, so one extra or moved draw changes everything
// generated after it. The raw output of mt19937 is fixed by the standard, while the library
// distributions may differ between implementations.
std::mt19937 rng(20240917);

// Gives 0 to n - 1; n must be positive, as zero would divide by zero.
int below(int n) {
    return static_cast<int>(rng() % static_cast<std::uint32_t>(n));
}
// The draw 0 to 2000 maps to -1 to 1 in steps of a thousandth, then scales: 1500 with a spread of
// 0.8 gives 0.4.
float jitter(float spread) {
    return (static_cast<float>(rng() % 2001) / 1000.0f - 1.0f) * spread;
}
std::string oneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}
// Makes the flag key: "Vessal Isles" becomes "vessalisles". The cast to unsigned char is needed
// because tolower is undefined for negative values.
std::string lowerNoSpace(std::string s) {
    std::string out;
    for (char c : s) {
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Holds clubs and national teams alike. leagueIndex tells them apart: a club has nation and level,
// as in "10015_1", a national team the bare nation id.
struct Team {
    int id;
    std::string nick;
    std::string name;
    int star;
    float ability;
    int kit;
    int kit2;
    std::string leagueIndex;
};

// up and down count the clubs that change level. At either end of the pyramid, upIndex or
// downIndex names the league itself, so neither is ever empty.
struct League {
    std::string index;
    std::string name;
    int up;
    int down;
    int teamNum;
    std::string upIndex;
    std::string downIndex;
    int difficulty;
};

// One star per five points above 45, rounded and held to 1 to 10: 72 gives 5.4 and so 5 stars, 94
// gives 9.8 and so 10.
int starOf(float ability) {
    return std::clamp(static_cast<int>(std::lround((ability - 45) / 5)), 1, 10);
}

void kitsOf(Team& team) {
    team.kit = 1 + below(30);
    // The home kit has zero-based number kit - 1, and this lands 1 to 29 places after it on a ring
    // of 30, so it cannot come round to the same one. Kit 30 with a draw of 0 gives 1, with a draw
    // of 28 gives 29.
    team.kit2 = 1 + (team.kit + below(29)) % 30;  // never the home kit
}

// Strongest to weakest across the league, with a little noise so that no two leagues look alike.
std::pair<float, float> abilityRange(const Nation& nation, int level) {
    if (kTopNations.count(nation.id)) {
        const std::pair<float, float> top[] = {{96, 74}, {80, 64}, {70, 56}};
        return top[level];
    }
    // Scales the bands by the national team: 0 at ability 60, 1 at 95. For 81, s is 0.6 and the
    // first league runs from 79.2 down to 65.6.
    const float s = (nation.ability - 60) / 35;
    const std::pair<float, float> other[] = {
        {72 + 12 * s, 62 + 6 * s}, {66 + 6 * s, 56 + 4 * s}, {60 + 4 * s, 50 + 2 * s}};
    return other[level];
}

// Draws until town and kind together are new, and hands the kind back through the reference. Two
// clubs may share a town, so the nick is unique but the full name need not be. The loop relies on
// the 5120 combinations far outnumbering the clubs.
std::string clubTown(std::set<std::string>& used, std::string& kind) {
    while (true) {
        std::string town = std::string(kTownStarts[below(32)]) + kTownEnds[below(16)];
        kind = kClubKinds[below(10)];
        if (used.insert(town + " " + kind).second) return town;
    }
}

// Appends the clubs nation by nation and level by level, roughly strongest first, then the
// national teams. Ids follow that order, so inserting a nation or resizing a league renumbers the
// clubs after it.
void buildWorld(std::vector<Team>& teams, std::vector<League>& leagues) {
    std::set<std::string> usedNames;
    int nextClub = 1;
    for (const Nation& nation : kNations) {
        const int levels = static_cast<int>(nation.leagueSizes.size());
        for (int level = 0; level < levels; ++level) {
            League league;
            league.index = std::to_string(nation.id) + "_" + std::to_string(level + 1);
            league.name = std::string(nation.name) + " " + kLeagueNames[level];
            league.teamNum = nation.leagueSizes[level];
            league.difficulty = 3 - level;
            // Each league promotes as many as the one above relegates, which keeps the sizes
            // constant. Brevania's second league sends 3 up and 2 down, and its third sends 2 up
            // and none down.
            const int downs[] = {nation.topDown, nation.middleDown, 0};
            league.down = downs[level];
            league.up = level == 0 ? 0 : downs[level - 1];
            // level counts from 0 but the index from 1, so level itself is already the number of
            // the league above, and level + 2 that of the league below. Level 1 points up to "_1"
            // and down to "_3".
            league.upIndex = std::to_string(nation.id) + "_" + std::to_string(level == 0 ? 1 : level);
            league.downIndex =
                std::to_string(nation.id) + "_" + std::to_string(level == levels - 1 ? levels : level + 2);
            leagues.push_back(league);

            auto [high, low] = abilityRange(nation, level);
            for (int i = 0; i < league.teamNum; ++i) {
                Team team;
                team.id = nextClub++;
                std::string kind;
                std::string town = clubTown(usedNames, kind);
                team.nick = town + " " + kind;
                team.name = town + " Football Club";
                // Runs from 0 for the first club to 1 for the last, so a league needs at least two
                // clubs.
                const float t = static_cast<float>(i) / static_cast<float>(league.teamNum - 1);
                // Rounded to the one decimal that teams.xml shows, so the star comes from the same
                // value the file holds. In a league of 20 from 96 to 74 clubs lie about 1.16
                // apart, so noise of up to 0.8 can swap neighbours.
                team.ability = std::round((high + (low - high) * t + jitter(0.8f)) * 10) / 10;
                team.star = starOf(team.ability);
                kitsOf(team);
                team.leagueIndex = league.index;
                teams.push_back(team);
            }
        }
    }
    // National teams use the nation id as team id, so club ids must stay below 10000. They come in
    // a second pass, which keeps their kit draws behind those of the clubs.
    for (const Nation& nation : kNations) {
        Team team;
        team.id = nation.id;
        team.nick = nation.name;
        team.name = nation.name;
        team.ability = nation.ability;
        team.star = starOf(nation.ability);
        kitsOf(team);
        team.leagueIndex = std::to_string(nation.id);
        teams.push_back(team);
    }
}

// Rounds of a single round robin by the circle method, as 1-based table positions, home first.
// An odd size plays with a bye each round: n rounds of n / 2 pairs.
std::vector<std::vector<std::pair<int, int>>> roundRobin(int n) {
    // An odd size gets one extra slot, numbered n, and whoever meets it sits the round out.
    const int slots = n % 2 == 0 ? n : n + 1;
    std::vector<int> order(static_cast<std::size_t>(slots));
    for (int i = 0; i < slots; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::vector<std::vector<std::pair<int, int>>> rounds;
    for (int r = 0; r < slots - 1; ++r) {
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < slots / 2; ++i) {
            int a = order[static_cast<std::size_t>(i)];
            int b = order[static_cast<std::size_t>(slots - 1 - i)];
            if (a >= n || b >= n) continue;  // the bye
            // Alternates home and away. Slot 0 never moves, so its pair flips by round alone;
            // otherwise the first team would be at home every time. Size 4 starts with 1-4 and
            // 3-2, then 3-1 and 4-2.
            if ((i == 0 && r % 2 == 1) || (i > 0 && (r + i) % 2 == 1)) std::swap(a, b);
            pairs.push_back({a + 1, b + 1});
        }
        rounds.push_back(pairs);
        // Keeps the first slot and moves the last into second place: 0 1 2 3 becomes 0 3 1 2.
        // After slots - 1 rounds everyone has met once.
        std::rotate(order.begin() + 1, order.end() - 1, order.end());
    }
    return rounds;
}

// A failed stream ends the whole run with status 1, leaving the files written before it in place.
// Binary mode keeps line ends the same on every platform.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "confgen: cannot write %s\n", file.string().c_str());
        std::exit(1);
    }
    std::printf("wrote %s\n", file.string().c_str());
}

// The value goes in unescaped, so names in the tables must not contain & or <.
std::string element(const char* name, const std::string& value) {
    return std::string("<") + name + ">" + value + "</" + name + ">";
}

std::string teamsXml(const std::vector<Team>& teams) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Teams>\n";
    for (const Team& t : teams) {
        out << "  <Team>" << element("id", std::to_string(t.id)) << element("name", t.name)
            << element("nick", t.nick) << element("star", std::to_string(t.star))
            << element("ability", oneDecimal(t.ability)) << element("kit", std::to_string(t.kit))
            << element("kit2", std::to_string(t.kit2)) << element("leagueIndex", t.leagueIndex)
            << "</Team>\n";
    }
    out << "</Teams>\n";
    return out.str();
}

std::string nationsXml() {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Nations>\n";
    // The order is the place in kNations, starting at 1, so rearranging that table changes it.
    int order = 1;
    for (const Nation& n : kNations) {
        out << "  <Nation>" << element("id", std::to_string(n.id)) << element("name", n.name)
            << element("nick", n.name) << element("zone", std::to_string(n.zone))
            << element("flag", lowerNoSpace(n.name)) << element("order", std::to_string(order++))
            << "</Nation>\n";
    }
    out << "</Nations>\n";
    return out.str();
}

std::string leaguesXml(const std::vector<League>& leagues) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Leagues>\n";
    for (const League& l : leagues) {
        const int meetings = 2;
        // With an odd size each round has a bye, so it takes as many rounds as teams per meeting:
        // 13 teams need 26 rounds for 24 matches each, 20 teams need 38. This must agree with the
        // number of rounds roundRobin gives.
        const int rounds = l.teamNum % 2 == 1 ? l.teamNum * meetings : meetings * (l.teamNum - 1);
        out << "  <league>" << element("index", l.index) << element("name", l.name)
            << element("upTeamNum", std::to_string(l.up)) << element("downTeamNum", std::to_string(l.down))
            << element("teamNum", std::to_string(l.teamNum)) << element("downLeagueIndex", l.downIndex)
            << element("upLeagueIndex", l.upIndex) << element("totalRounds", std::to_string(rounds))
            << element("difficulty", std::to_string(l.difficulty))
            << element("counterNum", std::to_string(meetings)) << "</league>\n";
    }
    out << "</Leagues>\n";
    return out.str();
}

// teams stays empty for the national cups; the club cups fill it from clubEntries. rounds is a
// list joined by "|", written out as it stands.
struct Cup {
    int id;
    const char* name;
    int maxTeams;
    bool homeAway;
    bool national;
    int intervalYear;
    int startYear;
    int difficulty;
    int zone;
    bool thirdPlace;
    int awardGems;
    std::string teams;
    std::string rounds;
};

// The club cups take the top leagues' places 1 to 7 and 8 to 14 (above the relegation places) and the
// second leagues' places 4 to 7 (below the promotion places).
std::string clubEntries(int level, int first, int last) {
    // Joins one entry per nation, each with nation, level and range of places: (1, 1, 7) starts
    // "10015_1#1_7|10000_1#1_7".
    std::string entries;
    for (int nation : {10015, 10000, 10008, 10005, 10013}) {
        if (!entries.empty()) entries += "|";
        entries += std::to_string(nation) + "_" + std::to_string(level) + "#" + std::to_string(first) + "_" +
                   std::to_string(last);
    }
    return entries;
}

std::string cupsXml() {
    const std::vector<Cup> cups = {
        {1, "World Nations Trophy", 32, false, true, 4, 2022, 3, 0, true, 20, "", "2|4|6|8|10|12|14"},
        {2, "Continental Nations Cup", 16, false, true, 4, 2024, 3, 1, false, 12, "", "3|5|7|9|11|13"},
        {5, "Grand Continental Club Cup", 32, true, false, 1, 2020, 3, 0, false, 15, clubEntries(1, 1, 7),
         "3|5|7|9|11|13|15|17|19|21|23|25|27"},
        {6, "Continental Shield", 32, false, false, 1, 2020, 3, 0, true, 10, clubEntries(1, 8, 14),
         "4|8|12|16|20|24|28"},
        {7, "Rising Clubs Cup", 16, false, false, 1, 2020, 2, 0, true, 6, clubEntries(2, 4, 7),
         "4|8|12|16|20|24"},
    };
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Cups>\n";
    for (const Cup& c : cups) {
        out << "  <cup>" << element("id", std::to_string(c.id)) << element("name", c.name)
            << element("maxTeams", std::to_string(c.maxTeams))
            << element("homeAwayRound", c.homeAway ? "1" : "0")
            << element("nationalMatch", c.national ? "1" : "0")
            << element("intervalYear", std::to_string(c.intervalYear))
            << element("startYear", std::to_string(c.startYear))
            << element("difficulty", std::to_string(c.difficulty)) << element("zone", std::to_string(c.zone))
            << element("have3rdMatch", c.thirdPlace ? "1" : "0")
            << element("awardGems", std::to_string(c.awardGems)) << element("teams", c.teams)
            << element("roundsArr", c.rounds) << "</cup>\n";
    }
    out << "</Cups>\n";
    return out.str();
}

// Holds table positions, not club ids, so all leagues of one size can share the file. It covers a
// single meeting of each pair, half of the totalRounds in leagues.xml.
std::string encountersXml(int n) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Rounds>\n";
    for (const auto& pairs : roundRobin(n)) {
        out << "  <R>";
        // Numbering restarts in each round, so the tags run t1, t2 and on without a gap even when
        // a bye is skipped.
        int k = 1;
        for (auto [home, away] : pairs) {
            const std::string name = "t" + std::to_string(k++);
            out << element(name.c_str(), std::to_string(home) + "#" + std::to_string(away));
        }
        out << "</R>\n";
    }
    out << "</Rounds>\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    // Without an argument the folder comes from K4R_ASSETS_DIR, which the build has to define.
    const std::filesystem::path assets = argc > 1 ? argv[1] : K4R_ASSETS_DIR;
    const std::filesystem::path dir = assets / "conf" / "league";
    // Does nothing when the folder exists and throws if it cannot be made.
    std::filesystem::create_directories(dir);

    std::vector<Team> teams;
    std::vector<League> leagues;
    buildWorld(teams, leagues);
    writeFile(dir / "teams.xml", teamsXml(teams));
    writeFile(dir / "nations.xml", nationsXml());
    writeFile(dir / "leagues.xml", leaguesXml(leagues));
    writeFile(dir / "cups.xml", cupsXml());
    // The set drops repeated sizes, so each pattern is written once: 12, 13, 14, 16, 18 and 20 for
    // the present nations. A new league size gets its file without further changes.
    std::set<int> sizes;
    for (const League& l : leagues)
        sizes.insert(l.teamNum);
    for (int n : sizes)
        writeFile(dir / ("encounters_" + std::to_string(n) + ".xml"), encountersXml(n));
    return 0;
}
