/*
 * Checks that a career record and a history survive being written and read back, and that whatever
 * cannot be read gives no record or an empty history. FieldTexts turns a record into text field by
 * field, and expectEveryFieldSet uses it to prove that the sample records leave no field at its
 * default before they make the round trip. Small byte builders assemble slot files by hand with a
 * true length and checksum, so that damage in the body gets past the header checks and reaches the
 * field reader. The limit cases then tie both sides together: what the writer accepts has to come
 * back equal, and the rest is refused with an error.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "career/K4RGlobalCookie.h"
#include "career/K4RHistoryCookie.h"
#include "career/RecordFields.h"
#include "career/RecordLimits.h"
#include "career/SeralizeUtil.h"
#include "engine/core/Log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every field of a record as text, nested records and lists included, in field order.
class FieldTexts {
public:
    // Filled in step, so one index gives a field's name and its value.
    std::vector<std::string> names, values;

    template <FieldRecord R>
    static std::string of(const R& record) {
        FieldTexts texts;
        // The record hands its fields over one by one, each to the overload of field() that fits
        // its type.
        R::fields(texts, record);
        std::string all;
        for (const std::string& v : texts.values)
            all += v + ";";
        return all;
    }
    // The tag is ignored in these overloads: only the name and the value matter for a comparison.
    void field(int, const char* name, const int& v) { add(name, std::to_string(v)); }
    void field(int, const char* name, const bool& v) { add(name, v ? "true" : "false"); }
    void field(int, const char* name, const double& v) {
        std::ostringstream s;
        // 17 significant digits tell any two doubles apart. With the six decimals of
        // std::to_string a value such as -1.0e-300 would look like zero.
        s.precision(17);
        s << v;
        add(name, s.str());
    }
    void field(int, const char* name, const std::string& v) { add(name, "'" + v + "'"); }
    template <FieldRecord R>
    void field(int, const char* name, const R& r) {
        // Goes back through of(), so a record inside a record is written out to any depth.
        add(name, "{" + of(r) + "}");
    }
    template <class T>
    void field(int tag, const char* name, const std::optional<T>& v) {
        if (v) {
            // A value that is present is written like a plain field, so only an absent one reads
            // null.
            field(tag, name, *v);
        } else {
            add(name, "null");
        }
    }
    template <class T>
    void field(int, const char* name, const std::vector<T>& list) {
        std::string all = "[";
        // Each item ends in a comma, so a list of one empty text gives [,] and differs from the
        // empty list [].
        for (const T& item : list)
            all += text(item) + ",";
        add(name, all + "]");
    }

private:
    static std::string text(int v) { return std::to_string(v); }
    static std::string text(const std::string& v) { return v; }
    template <FieldRecord R>
    static std::string text(const R& r) {
        return of(r);
    }
    void add(const char* name, std::string value) {
        names.emplace_back(name);
        values.push_back(std::move(value));
    }
};

// Fails for every field, at any depth, that still holds its default: a round trip of such a record
// proves that every field is written and read back.
template <FieldRecord R>
void expectEveryFieldSet(const R& record, const std::string& path) {
    FieldTexts set, unset;
    // The defaults come from a freshly built record, so they need not be repeated here and follow
    // any change to the type.
    const R fresh{};
    R::fields(set, record);
    R::fields(unset, fresh);
    // Both runs visit the same fields in the same order, which lets one index serve both.
    for (std::size_t i = 0; i < set.values.size(); ++i) {
        EXPECT_NE(set.values[i], unset.values[i]) << path << "." << set.names[i] << " holds its default";
    }
}

K4RRoundsVO rounds(int base) {
    // Another base gives other numbers, so two entries of a list can be told apart and a swap or a
    // repeat would show.
    return {base + 1, base + 2, 3, base + 4, base + 5, base + 6};
}
K4RTeamStatusVO row(int team) {
    return {team, 5, 6, 7, 8, 9, 10};
}

K4RCupStatus cup(int id) {
    // Sets every field away from its default, with different numbers for neighbouring ones, so a
    // value read into the wrong field shows.
    K4RCupStatus c;
    c.cupID = id;
    K4RAgainstVO fixture;
    fixture.team1 = 11;
    fixture.team2 = 12;
    fixture.leagueIndex = "10000_1";
    fixture.eventMatchVO = K4REventMatchVO{1, 2, 3, 4, 5, 6, 7, 8, true, 9};
    fixture.cupID = id;
    fixture.group = 2;
    fixture.cupRound = 3;
    c.againstList = {fixture, fixture};
    c.round = 4;
    c.myTeam = 13;
    c.goals = 14;
    c.assists = 15;
    c.chances = 16;
    c.groundTeams = {row(1), row(2), row(3), row(4)};
    c.knokoutTeam16 = row(16);
    c.knokoutTeam8 = row(8);
    c.knokoutTeam4 = row(4);
    c.knokoutTeam2 = row(2);
    c.roundRecords = {rounds(0), rounds(10)};
    return c;
}

K4RGlobalStatusVO fullRecord() {
    // A field added to the record also needs a value here, or the round trip test reports that it
    // holds its default.
    K4RGlobalStatusVO r;
    r.saveSlotID = 2;
    // Quotes, markup characters and letters of two and three bytes, to show that the text is kept
    // byte for byte.
    r.playerName = "Ann \"Ace\" <M\xc3\xbcller> & \xe6\x9d\x8e";
    r.leagueIndex = "10015_1";
    r.myClub = 28;
    r.playerNation = 10046;
    r.mySkinColor = 2;
    r.myShoes = 3;
    r.myHairStyle = 4;
    r.myHairColor = 5;
    r.myKit = 6;
    r.myBeardStyle = 7;
    r.energy = 11;
    r.energyBeginTime = 1766707200.25;
    r.coin = 123456;
    r.gem = 789;
    r.starPoints = 5999;
    r.myNumber = 10;
    r.season = 9;
    r.myNationalTeam = 10046;
    r.nextSeasonClub = 29;
    r.acceptedTeamOffer = 30;
    r.nextLeagueCup = 5;
    r.round = 38;
    // Negative on purpose, so the sign has to survive as well.
    r.goals = -3;
    r.assists = 17;
    r.chances = 80;
    r.maxReplaySlots = 50;
    r.roundRecords = {rounds(0), rounds(20)};
    r.leagueTeamsStatus = {row(28), row(29)};
    r.leagueCupStatus = cup(5);
    r.nationalCupStatus = cup(1);
    r.contract = K4RContractVO{1, 2, 3, 4, 5, 6, 7, 8, 9};
    r.items = {{1, 3}, {8, 2}};
    r.isContractDone = r.shownLeagueResult = r.shownLeagueCupResult = r.shownNationCupResult = true;
    r.shownContractResult = r.givenFreeGems = r.freeRefillEnergy = r.shownTransferWindowHint = true;
    r.startYear = 2031;
    r.energyAdRound = 12;
    r.dailyAwardTime = 1766793600.5;
    r.unlimitedEnergyTime = -1.0e-300;
    r.gemAdRound = 13;
    r.playedTotalLeagueMatchs = 345;
    r.events.matchDex = 300;
    r.events.list = {K4REventMatchVO{1, 2, 3, 4, 5, 6, 7, 8, true, 9}};
    r.events.lastRefreshTime = 1766800000;
    r.skill = K4RSkillVO{1, 2, 3000, 2999, 5};
    r.lastDartKickRound = 14;
    r.lastTrainRound = 15;
    r.trainNum = 2;
    r.freeKickLevel = 20;
    // Holds the smallest and the largest int. The smallest is written as a subtraction because
    // 2147483648 by itself does not fit an int.
    r.traningList = {3, 2, 1, -2147483647 - 1, 2147483647};
    r.offerList = {K4ROfferVO{31, 40, true, 5, true, true, 1, 2, 3, true}};
    // The empty text in the middle has to keep its place in the list.
    r.shownNewsList = {"news_a", "", "news_\xe2\x82\xac"};
    r.talents = {{6, true}, {7, true}};
    r.ver = 59;
    r.loginDays = 6;
    r.trainingExp = 40;
    return r;
}

TEST(CareerRecordFormat, EveryFieldRoundTrips) {
    const K4RGlobalStatusVO record = fullRecord();
    // A nested record counts as one text, which differs from its default as soon as one of its
    // fields does. Each kind of record therefore gets a call of its own.
    expectEveryFieldSet(record, "record");
    expectEveryFieldSet(*record.leagueCupStatus, "cup");
    expectEveryFieldSet(record.leagueCupStatus->againstList[0], "fixture");
    expectEveryFieldSet(*record.leagueCupStatus->againstList[0].eventMatchVO, "event match");
    expectEveryFieldSet(record.leagueCupStatus->groundTeams[0], "table row");
    expectEveryFieldSet(record.roundRecords[0], "round");
    expectEveryFieldSet(*record.contract, "contract");
    expectEveryFieldSet(record.items[0], "item");
    expectEveryFieldSet(record.events, "events");
    expectEveryFieldSet(record.skill, "skill");
    expectEveryFieldSet(record.offerList[0], "offer");
    expectEveryFieldSet(record.talents[0], "talent");

    const Bytes bytes = SeralizeUtil::SerializeObject(record);
    std::optional<K4RGlobalStatusVO> back = SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(bytes);
    ASSERT_TRUE(back);
    // Compared as text first: a failure then shows the values, and a field that the equality
    // operator left out would still be noticed.
    EXPECT_EQ(FieldTexts::of(*back), FieldTexts::of(record));
    EXPECT_EQ(*back, record);

    const K4RGlobalStatusVO fresh;
    // The opposite extreme: absent optionals and empty lists must come back as such.
    EXPECT_EQ(SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(SeralizeUtil::SerializeObject(fresh)),
              fresh);
}

TEST(CareerRecordFormat, ChallengeRecordOfAFixtureIsNotStored) {
    K4RGlobalStatusVO record;
    record.leagueCupStatus = K4RCupStatus{};
    // Builds the fixture from a challenge record, the one part of it that is dropped on the way.
    record.leagueCupStatus->againstList.emplace_back(K4RFreeKickMatchVO{});
    auto back = SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(SeralizeUtil::SerializeObject(record));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->leagueCupStatus->againstList[0].freeKickVO);
}

TEST(CareerRecordFormat, TruncatedOrDamagedBytesAreNoRecord) {
    const Bytes bytes = SeralizeUtil::SerializeObject(fullRecord());
    // Tries every shorter length, from no bytes at all to one byte missing.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        ASSERT_FALSE(SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(std::span(bytes.data(), n))) << n;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        Bytes damaged = bytes;
        // Flips a single bit. In the body the checksum catches it, as CRC-32 detects every
        // single-bit error; in the header the changed value itself has to be refused.
        damaged[i] ^= 0x10;
        ASSERT_FALSE(SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(damaged)) << i;
    }
}

void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    // Lowest byte first: 0x01020304 becomes 04 03 02 01. The four bytes must already be there, as
    // nothing is appended.
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A slot file around the body, with a true length and checksum, so that the body itself is what is read.
Bytes slotFile(const Bytes& body, std::uint16_t version = 1, std::uint16_t type = 1) {
    // The header takes 16 bytes: four letters, version and type of two bytes each, then the body's
    // length at 8 and its checksum at 12, both filled in below.
    Bytes file = {'K',
                  '4',
                  'R',
                  'S',
                  static_cast<std::uint8_t>(version),
                  static_cast<std::uint8_t>(version >> 8),
                  static_cast<std::uint8_t>(type),
                  static_cast<std::uint8_t>(type >> 8),
                  0,
                  0,
                  0,
                  0,
                  0,
                  0,
                  0,
                  0};
    putU32(file, 8, static_cast<std::uint32_t>(body.size()));
    // Covers the body alone, so a test can change the version or the type and still have a
    // matching checksum.
    putU32(file, 12, static_cast<std::uint32_t>(crc32(0L, body.data(), static_cast<uInt>(body.size()))));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A field key as the format writes it (a varint of tag << 3 | wire type), followed by payload bytes.
Bytes key(int tag, int wire, Bytes payload = {}) {
    Bytes out;
    // Writes seven bits at a time, lowest first, with the top bit set while more follow. Tag 1
    // with wire type 0 is the single byte 08; tag 201 with wire type 2 is 1610 and becomes CA 0C.
    for (std::uint32_t v = static_cast<std::uint32_t>(tag << 3 | wire);; v >>= 7) {
        out.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v >= 0x80 ? 0x80 : 0)));
        if (v < 0x80) break;
    }
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// The left side is taken by value, so the appended bytes never end up in the caller's array.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes u32(std::size_t v) {
    Bytes out(4);
    putU32(out, 0, static_cast<std::uint32_t>(v));
    return out;
}

// A list field of `count` records that hold no field at all, four bytes each.
Bytes bareRecords(int tag, std::uint32_t count) {
    Bytes items;
    // The count is a varint in front of the items, built as in key().
    for (std::uint32_t v = count;; v >>= 7) {
        items.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v >= 0x80 ? 0x80 : 0)));
        if (v < 0x80) break;
    }
    // A record without fields is just its own length of 0 in four bytes. Five of them with their
    // count make a block of 21 bytes.
    items.resize(items.size() + 4 * std::size_t{count}, 0);
    return key(tag, 2, u32(items.size()) + items);
}

// Within every limit as it stands, but the next save writes each record's fields in full: 8 MB.
Bytes savedPastASlot() {
    const std::uint32_t n = RecordLimits::MAX_LIST_COUNT;
    // These lists sit inside the nested record of tag 30, so the reader has to add up the saved
    // size across levels and not only at the top.
    const Bytes cupLists = bareRecords(2, n) + bareRecords(8, n) + bareRecords(13, n);
    return slotFile(bareRecords(28, n) + bareRecords(29, n) + bareRecords(54, n) +
                    key(30, 2, u32(cupLists.size()) + cupLists));
}

TEST(CareerRecordFormat, ForeignNewerAndHostileFilesAreNoRecord) {
    const Bytes good = SeralizeUtil::SerializeObject(K4RGlobalStatusVO{});
    // The body alone, without the 16 bytes of header, so that slotFile can put another version or
    // type in front of it.
    Bytes body(good.begin() + 16, good.end());
    Bytes trailing = good;
    // The header's length no longer matches the file, though the checksum still fits the body.
    trailing.push_back(0);
    Bytes magic = good;
    magic[0] = 'X';
    struct Case {
        const char* what;
        Bytes file;
    };
    // Some of the numbers: in the 2^32 case the last byte 0x10 is shifted by 28, and cut to 32
    // bits the count would be 0 and pass for an empty list. The list counting past its block says
    // 5 but has one byte left for items, and the one with bytes left over says 1 and is followed
    // by two.
    const Case cases[] = {
        {"empty", {}},
        {"header only, zeros", Bytes(16, 0)},
        {"another magic", magic},
        {"a newer format", slotFile(body, 2)},
        {"format 0", slotFile(body, 0)},
        {"another record type", slotFile(body, 1, 2)},
        {"a byte after the body", trailing},
        {"larger than a slot file", Bytes(SeralizeUtil::MAX_SLOT_BYTES + 1, 0)},
        {"tag 0", slotFile({0x00})},
        {"an unknown wire type", slotFile(key(1, 3))},
        {"a number as a block", slotFile(key(1, 2, {0, 0, 0, 0}))},
        {"a number past 32 bits", slotFile(key(1, 0, {0x80, 0x80, 0x80, 0x80, 0x20}))},
        {"an endless varint",
         slotFile(key(1, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}))},
        {"a flag of 2", slotFile(key(34, 0, {2}))},
        {"a text longer than the file", slotFile(key(2, 2, {0xFF, 0xFF, 0xFF, 0xFF, 'a'}))},
        {"a short double", slotFile(key(13, 1, {1, 2, 3}))},
        {"a list counting past its block", slotFile(key(53, 2, {2, 0, 0, 0, 5, 2}))},
        {"a list with bytes left over", slotFile(key(53, 2, {3, 0, 0, 0, 1, 2, 0}))},
        {"a list of records counting 2^32", slotFile(key(28, 2, {5, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x10}))},
        {"a nested record holding garbage", slotFile(key(30, 2, {2, 0, 0, 0, 0x00, 0x00}))},
        {"an unknown block past the end", slotFile(key(201, 2, {9, 0, 0, 0}))},
        {"bare records a save would write past a slot's size", savedPastASlot()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(c.file)) << c.what;
    }
}

TEST(CareerRecordFormat, OlderRecordsReadWithDefaultsAndUnknownFieldsAreSkipped) {
    // Written by a build that knew slot and name, and by one that had two fields this one does not know.
    const Bytes body = key(1, 0, {4}) + key(200, 0, {5}) + key(2, 2, {3, 0, 0, 0, 'A', 'n', 'n'}) +
                       key(201, 2, {2, 0, 0, 0, 'x', 'y'}) + key(202, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    std::optional<K4RGlobalStatusVO> record =
        SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(slotFile(body));
    // The three unknown fields have different wire types, so the reader must know how to step over
    // a varint, a block with a length and eight fixed bytes without knowing the tags.
    ASSERT_TRUE(record);
    // The body holds 4 for this field: numbers are stored in zigzag form, where 2 is written as 4.
    EXPECT_EQ(record->saveSlotID, 2);
    EXPECT_EQ(record->playerName, "Ann");
    // From here on the fields are absent from the body and keep the defaults of a new record.
    EXPECT_EQ(record->myShoes, 1);
    EXPECT_EQ(record->round, 1);
    EXPECT_EQ(record->events.matchDex, -100);
    EXPECT_EQ(record->startYear, 2020);
    EXPECT_FALSE(record->contract);
    EXPECT_TRUE(record->offerList.empty());
}

TEST(CareerRecordFormat, SeededGarbageNeverBreaksTheReader) {
    const Bytes good = SeralizeUtil::SerializeObject(fullRecord());
    const Bytes body(good.begin() + 16, good.end());
    // A fixed seed, so a failing run can be repeated exactly.
    std::mt19937 rng(11);
    int decoded = 0;
    for (int i = 0; i < 3000; ++i) {
        // Between 0 and 95 bytes, the empty body included.
        Bytes noise(rng() % 96);
        for (auto& b : noise)
            b = static_cast<std::uint8_t>(rng());
        // The checksum is made for the noise itself, which takes it past the header checks and
        // into the field reader.
        decoded += SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(slotFile(noise)).has_value();
        Bytes mutated = body;
        // Changes at most three bytes of a valid body, which gets much deeper into the record than
        // pure noise does.
        for (int k = 0; k < 3; ++k)
            mutated[rng() % mutated.size()] = static_cast<std::uint8_t>(rng());
        decoded += SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(slotFile(mutated)).has_value();
    }
    // Two tries in each of 3000 passes make 6000, so at least one has to be refused. Beyond that
    // the point is that the reader returns at all.
    EXPECT_LT(decoded, 6000);
}

// A record holding a list, a text or a whole file at a limit, or one past it.
struct LimitCase {
    const char* what;
    // Changes a record that is already full. A plain function pointer is enough because the
    // lambdas below capture nothing.
    void (*fill)(K4RGlobalStatusVO& r);
    bool fits;
};

// Four texts, the last sized so that the whole slot file is `total` bytes.
void slotOfSize(K4RGlobalStatusVO& r, std::size_t total) {
    const std::string mib(RecordLimits::MAX_TEXT_BYTES, 'm');
    // Several texts are needed because a single one may not be longer than MAX_TEXT_BYTES.
    r.shownNewsList = {mib, mib, mib, ""};
    // Measured with the last text empty. Its length field has a fixed size, so each character
    // added afterwards makes the file exactly one byte longer.
    const std::size_t without = SeralizeUtil::SerializeObject(r).size();
    // The total must not be below the size just measured, or the unsigned subtraction would wrap
    // around.
    r.shownNewsList[3].assign(total - without, 'x');
}

// The limits are tested in pairs, the last value that fits and the first that does not, so a
// comparison that is off by one fails on one side.
const LimitCase kLimitCases[] = {
    {"a list at the limit",
     [](K4RGlobalStatusVO& r) { r.traningList.assign(RecordLimits::MAX_LIST_COUNT, 3); }, true},
    {"a list past it",
     [](K4RGlobalStatusVO& r) { r.traningList.assign(RecordLimits::MAX_LIST_COUNT + 1, 3); }, false},
    {"a list of records past it, deep in a cup",
     [](K4RGlobalStatusVO& r) {
         // Replaces the cup of the full record with a new one, so the list of rows is the only
         // thing in it past a limit.
         r.leagueCupStatus.emplace().groundTeams.resize(RecordLimits::MAX_LIST_COUNT + 1);
     },
     false},
    {"a text at the limit",
     [](K4RGlobalStatusVO& r) { r.playerName.assign(RecordLimits::MAX_TEXT_BYTES, 'a'); }, true},
    {"a text past it",
     [](K4RGlobalStatusVO& r) { r.playerName.assign(RecordLimits::MAX_TEXT_BYTES + 1, 'a'); }, false},
    {"a text of a list past it",
     [](K4RGlobalStatusVO& r) {
         // The first text is fine, so the check has to look at every item and not just at the
         // first.
         r.shownNewsList = {"news_1", std::string(RecordLimits::MAX_TEXT_BYTES + 1, 'n')};
     },
     false},
    {"a file at the limit", [](K4RGlobalStatusVO& r) { slotOfSize(r, RecordLimits::MAX_SLOT_BYTES); }, true},
    {"a file past it", [](K4RGlobalStatusVO& r) { slotOfSize(r, RecordLimits::MAX_SLOT_BYTES + 1); }, false},
};

TEST(CareerRecordFormat, WhatTheWriterAcceptsTheReaderGivesBackAndTheRestIsRefused) {
    for (const LimitCase& c : kLimitCases) {
        // A new record for each case, so no case inherits what an earlier one filled in.
        K4RGlobalStatusVO record = fullRecord();
        c.fill(record);
        std::vector<std::string> errors;
        // Collects the errors of this save only; the list is local to the pass and the listener
        // holds a reference to it.
        auto old = engine::Log::setListener([&](engine::LogLevel level, std::string_view t) {
            if (level == engine::LogLevel::Error) errors.emplace_back(t);
        });
        const Bytes bytes = SeralizeUtil::SerializeObject(record);
        // Put back before the checks, so that the listener is gone by the time its list is.
        engine::Log::setListener(old);
        if (c.fits) {
            EXPECT_EQ(SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(bytes), record) << c.what;
            EXPECT_TRUE(errors.empty()) << c.what;
        } else {
            // A refused record gives no bytes at all and one logged error, never a shortened file.
            EXPECT_TRUE(bytes.empty()) << c.what;
            EXPECT_EQ(errors.size(), 1u) << c.what;
        }
    }
}

TEST(CareerRecord, SlotNamesAndHistoryKeys) {
    // Slots count from 0 and their names from 1; an index outside 0 to 2 has an empty name.
    EXPECT_EQ(K4RGlobalCookie::getNameBySlotIndex(0), "NEW_DATA1");
    EXPECT_EQ(K4RGlobalCookie::getNameBySlotIndex(2), "NEW_DATA3");
    EXPECT_EQ(K4RGlobalCookie::getNameBySlotIndex(3), "");
    EXPECT_EQ(K4RGlobalCookie::getNameBySlotIndex(-1), "");
    // The history key takes the index as it is, so slot 1 pairs NEW_DATA2 with K4R_HISTORY_1.
    EXPECT_EQ(K4RHistoryCookie::keyOf(1), "K4R_HISTORY_1");
}

std::vector<K4RHistroyVO> twoSeasons() {
    // The first season sets every field, while the second stays almost at its defaults and has a
    // negative number, so both extremes go through one text.
    K4RHistroyVO first;
    first.team = 28;
    first.playerName = "Ann \"Ace\" <M\xc3\xbcller> & 'co' \xe6\x9d\x8e";
    first.season = 4;
    first.teamOrder = 1;
    first.diffculty = 3;
    first.goals = 31;
    first.assists = 9;
    first.matches = 38;
    first.chances = 120;
    first.points = 88;
    first.leagueIndex = "10015_1";
    first.isFinishContract = true;
    first.cupRecords = {K4RCupHistoryVO{5, 1, 7, 3, 28, 4}, K4RCupHistoryVO{1, 16, 2, 1, 10046, 5}};
    K4RHistroyVO second;
    second.season = 5;
    second.goals = -2;
    return {first, second};
}

TEST(CareerHistoryText, EveryFieldRoundTrips) {
    const std::vector<K4RHistroyVO> history = twoSeasons();
    expectEveryFieldSet(history[0], "season");
    expectEveryFieldSet(history[0].cupRecords[0], "cup");
    const std::string text = K4RHistoryCookie::formatHistory(history);
    EXPECT_EQ(K4RHistoryCookie::parseHistory(text), history);
    // An empty history has a text of its own that reads back as no seasons.
    EXPECT_EQ(K4RHistoryCookie::parseHistory(K4RHistoryCookie::formatHistory({})),
              std::vector<K4RHistroyVO>{});
}

TEST(CareerHistoryText, EveryCharacterOfATextComesBack) {
    // These are the texts that XML tends to change: a reader may turn CR LF into LF or drop
    // blanks, and control characters or ]]> need escaping. The literal &#13; must come back as
    // those five characters and not as a carriage return.
    const char* texts[] = {
        "a\r\nb",
        "\r",
        "\r\r\n",
        "   ",
        "\n",
        "\t",
        " lead and trail ",
        "\x01\x1f\x7f",
        "]]> & < > \" ' &#13;",
        "M\xc3\xbcller \xe6\x9d\x8e",
    };
    for (const char* text : texts) {
        std::vector<K4RHistroyVO> history = twoSeasons();
        // Placed in two different fields of two seasons, so the handling cannot depend on one
        // field.
        history[0].playerName = text;
        history[1].leagueIndex = text;
        const std::string xml = K4RHistoryCookie::formatHistory(history);
        EXPECT_EQ(xml.find('\r'), std::string::npos) << "a bare carriage return is not XML's: " << text;
        EXPECT_EQ(K4RHistoryCookie::parseHistory(xml), history) << text;
    }
    // Texts an older build wrote raw read back whole too.
    const std::string older =
        "<ArrayOfK4RHistroyVO><K4RHistroyVO><playerName>a\r\nb</playerName><leagueIndex>  </leagueIndex>"
        "</K4RHistroyVO></ArrayOfK4RHistroyVO>";
    const std::vector<K4RHistroyVO> back = K4RHistoryCookie::parseHistory(older);
    ASSERT_EQ(back.size(), 1u);
    // The raw carriage return is kept, so the reader must not turn line ends into a single LF.
    EXPECT_EQ(back[0].playerName, "a\r\nb");
    EXPECT_EQ(back[0].leagueIndex, "  ");
}

TEST(CareerHistoryText, AHistoryTheTextCannotCarryIsRefused) {
    std::vector<K4RHistroyVO> withNul = twoSeasons();
    // The length is given because a plain literal would end at the zero byte.
    withNul[1].playerName = std::string("An\0n", 4);
    std::vector<K4RHistroyVO> tooLarge(1);
    // Even at only 100 bytes of text for each cup the records would fill the limit, and their tags
    // take more than that.
    tooLarge[0].cupRecords.resize(SeralizeUtil::MAX_HISTORY_BYTES / 100);
    for (const auto* history : {&withNul, &tooLarge}) {
        // An empty text is the sign of refusal, as an empty history still gives a text.
        EXPECT_EQ(K4RHistoryCookie::formatHistory(*history), "");
    }
}

// Seasons that hold no field: each is written in full by the next save.
std::string bareSeasons(int count) {
    std::string text = "<ArrayOfK4RHistroyVO>";
    for (int i = 0; i < count; ++i)
        text += "<K4RHistroyVO/>";
    // A season costs few bytes here but many once all its fields are written, so a short text can
    // stand for a history too large to save.
    return text + "</ArrayOfK4RHistroyVO>";
}

TEST(CareerHistoryText, UnreadableTextsAreAnEmptyHistory) {
    std::vector<std::string> warnings;
    auto old = engine::Log::setListener([&](engine::LogLevel level, std::string_view t) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(t);
    });
    const std::string good = K4RHistoryCookie::formatHistory(twoSeasons());
    std::string badNumber = good;
    // The 17 is the length of the piece being replaced. The new one is still well-formed XML, so
    // only the number itself can be at fault.
    badNumber.replace(badNumber.find("<goals>31</goals>"), 17, "<goals>3x</goals>");
    struct Case {
        const char* what;
        std::string text;
        bool warns;
    };
    // A missing text is the normal state of a slot without history and gives no warning; each
    // other case has to warn once.
    const Case cases[] = {
        {"no text", "", false},
        {"not XML", "garbage", true},
        {"another type", "<ArrayOfK4RReplayVO><K4RHistroyVO/></ArrayOfK4RReplayVO>", true},
        {"cut in half", good.substr(0, good.size() / 2), true},
        {"a field that is no number", badNumber, true},
        {"larger than a history can be", std::string(SeralizeUtil::MAX_HISTORY_BYTES + 1, ' '), true},
        {"bare seasons a save would write past its size", bareSeasons(20000), true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below belongs to that case alone.
        warnings.clear();
        EXPECT_TRUE(K4RHistoryCookie::parseHistory(c.text).empty()) << c.what;
        EXPECT_EQ(warnings.size(), c.warns ? 1u : 0u) << c.what;
    }
    // The listener refers to the local list of warnings, so it has to go before the test ends.
    engine::Log::setListener(old);
}

}  // namespace
