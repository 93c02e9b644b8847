// The XML form of a replay file: what is written, element for element, and what a reader refuses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "ReplayFixtures.h"
#include "replay/ReplayXml.h"
#include "replay/XmlScanner.h"

namespace {

using replay_test::recording;

// A recording small enough to spell out in full, with values picked for the writer's rules: an
// enum, a negative zero, very small and very large floats, a sound that is there and one that is
// not, lists with and without items. Desc and title stay unset, so their elements must be missing.
FullReplayData small() {
    FullReplayData f;
    f.name = "R_1_5_0_0_0_1.k4r";
    f.data = std::make_shared<K4RReplayData>();
    K4RReplayData& d = *f.data;
    d.haveKeepr = false;
    d.kit1 = 16;
    d.camType = CamType::RIGHT_SIDE_CORNOR;
    d.camPos = {-12.5f, 1e-07f, 3.4028235e38f};
    d.camRot = {-0.0f, 0.25f, 0, 1};
    d.mode = KickGameMode::FIRST_KICK;
    auto fr = std::make_shared<K4RReaplayFrameData>();
    fr->ballData = replay_test::pose(0.5f, 0.11f, 20);
    K4RReplayObjectData mate = replay_test::pose(1, 0, 2);
    // The writer puts down whatever bones it is given, even a single one. The reader wants the
    // full set, so this recording is for writing and not for reading back.
    mate.bonesPosArr = std::pmr::vector<engine::Vector3>{{0, 0.95f, 0}};
    mate.bonesRotArr = std::pmr::vector<engine::Quaternion>{{0, 0, 0, 1}};
    fr->friendsData.push_back(mate);
    fr->frameInteval = 16;
    d.frames.push_back(fr);
    d.skinsFriend = {3};
    // The arguments are type, frame, sound and volume. The second event gives only the first two,
    // so it is written without a sound element and with a volume of 1.
    d.events.push_back(std::make_shared<const K4RReplayEventData>(3, 0, "bodyHitBallSound", 1e-05f));
    d.events.push_back(std::make_shared<const K4RReplayEventData>(1, 1));
    // Written as false all the same: the expected text below has saved as false although it is
    // true here.
    d.saved = true;
    d.whRatio = 16.0f / 9.0f;
    return f;
}

TEST(ReplayXml, WritesEveryFieldInOrderLeavingNullsOut) {
    // The exact text, without blanks between elements. Null values have no element at all, as with
    // the keeper and the ball's bones, while an empty list still gets one, such as wallsData.
    // Floats take the shortest form that reads back the same, so 16/9 becomes 1.7777778.
    const std::string expected =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<FullReplayData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema">)"
        R"(<name>R_1_5_0_0_0_1.k4r</name><data>)"
        R"(<haveKeepr>false</haveKeepr><team1>0</team1><team2>0</team2><kit1>16</kit1><kit2>2</kit2>)"
        R"(<slot>0</slot><camType>RIGHT_SIDE_CORNOR</camType>)"
        R"(<camPos><x>-12.5</x><y>1e-07</y><z>3.4028235e+38</z></camPos>)"
        R"(<camRot><x>-0</x><y>0.25</y><z>0</z><w>1</w></camRot>)"
        R"(<mode>FIRST_KICK</mode><goalFrame>-1</goalFrame>)"
        R"(<frames><K4RReaplayFrameData>)"
        R"(<ballData><rotation><x>0</x><y>0</y><z>0</z><w>1</w></rotation>)"
        R"(<pos><x>0.5</x><y>0.11</y><z>20</z></pos><scaleX>1</scaleX></ballData>)"
        R"(<friendsData><K4RReplayObjectData><rotation><x>0</x><y>0</y><z>0</z><w>1</w></rotation>)"
        R"(<pos><x>1</x><y>0</y><z>2</z></pos>)"
        R"(<bonesPosArr><Vector3><x>0</x><y>0.95</y><z>0</z></Vector3></bonesPosArr>)"
        R"(<bonesRotArr><Quaternion><x>0</x><y>0</y><z>0</z><w>1</w></Quaternion></bonesRotArr>)"
        R"(<scaleX>1</scaleX></K4RReplayObjectData></friendsData>)"
        R"(<enemeysData/><wallsData/><frameInteval>16</frameInteval>)"
        R"(</K4RReaplayFrameData></frames>)"
        R"(<skinsFriend><int>3</int></skinsFriend><numbersFriend/><skinsEnemey/><numbersEnemey/>)"
        R"(<hairsEnemey/><hairsFriend/><hairsColorEnemey/><hairsColorFriend/><beardEnemey/><beardFriend/>)"
        R"(<shoesColorEnemey/><shoesColorFriend/>)"
        R"(<keeperSkin>0</keeperSkin><keeperHairStyle>0</keeperHairStyle><keeperHairColor>0</keeperHairColor>)"
        R"(<keeperBeardStyle>0</keeperBeardStyle><goalMan>-1</goalMan><time>0</time><groundID>1</groundID>)"
        R"(<events><K4RReplayEventData><frame>0</frame><sound>bodyHitBallSound</sound>)"
        R"(<soundVol>1e-05</soundVol><type>3</type><goalPlayer>0</goalPlayer><goalNetDex>0</goalNetDex>)"
        R"(<ballVel><x>0</x><y>0</y><z>0</z></ballVel><ballPos><x>0</x><y>0</y><z>0</z></ballPos>)"
        R"(</K4RReplayEventData>)"
        R"(<K4RReplayEventData><frame>1</frame><soundVol>1</soundVol><type>1</type><goalPlayer>0</goalPlayer>)"
        R"(<goalNetDex>0</goalNetDex><ballVel><x>0</x><y>0</y><z>0</z></ballVel>)"
        R"(<ballPos><x>0</x><y>0</y><z>0</z></ballPos></K4RReplayEventData></events>)"
        R"(<saved>false</saved><bullEyePos><x>0</x><y>0</y><z>0</z></bullEyePos><myNumber>0</myNumber>)"
        R"(<whRatio>1.7777778</whRatio><preferCam>0</preferCam>)"
        R"(</data></FullReplayData>)";
    EXPECT_EQ(ReplayXml::write(small()), expected);
}

TEST(ReplayXml, AWrittenRecordingReadsBackWhole) {
    for (bool keeper : {true, false}) {
        FullReplayData f;
        f.name = "R_1_9_0_0_0_1.k4r";
        f.data = recording(4, keeper);
        const std::string xml = ReplayXml::write(f);
        // The element is there exactly when the recording has a keeper; the other keeper fields
        // have different names and do not match this search.
        EXPECT_EQ(xml.find("keeperData") != std::string::npos, keeper);
        std::string error;
        std::optional<FullReplayData> back = ReplayXml::read(xml, error);
        ASSERT_TRUE(back) << error;
        // Comparing the two texts covers all the fields the writer puts out at once, so a field
        // the reader forgets shows up here without a check of its own.
        EXPECT_EQ(ReplayXml::write(*back), xml) << "a field is lost or changed on the way";
        EXPECT_EQ(back->data->haveKeepr, keeper);
        EXPECT_FALSE(back->desc || back->title);
        const K4RReaplayFrameData& first = *back->data->frames[0];
        // Bodies without bones must come back with null lists and not with empty ones, or writing
        // them again would add elements.
        EXPECT_FALSE(first.ballData->bonesPosArr || first.wallsData[0].bonesRotArr);
        EXPECT_EQ(first.friendsData[0].bonesRotArr->size(),
                  static_cast<std::size_t>(K4RReplayObjectData::BONE_NUM));
        if (keeper) {
            EXPECT_EQ(first.keeperData->scaleX, -1);
        }
        EXPECT_EQ(*back->data->events[1]->sound, "groundHitBallSound");
        // The same holds for a sound: a missing element reads as null and not as an empty string.
        EXPECT_FALSE(back->data->events[0]->sound);
    }
}

TEST(ReplayXml, FloatsReadBackBitForBit) {
    // The ends of the float range, a negative zero and values whose shortest text is easily got
    // wrong. A product such as 0.3f * 3 is not the float nearest to 0.9 and needs its extra
    // digits.
    const float cases[] = {
        std::numeric_limits<float>::denorm_min(),  // the smallest subnormal
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        -0.0f,
        0.1f,
        0.3f * 3,  // 0.90000004
        16.0f / 9.0f,
        1.00031965e-08f,  // needs nine digits
        123456792.0f,
        -2.5e-12f,
    };
    for (float v : cases) {
        const std::string text = ReplayXml::floatText(v);
        std::optional<float> back = ReplayXml::parseFloat(text);
        ASSERT_TRUE(back) << text;
        // Compares the bits, since -0.0f == 0.0f holds and a lost sign would otherwise go unseen.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v)) << text;
        // The decimal sign has to be a point whatever the locale, because the reader refuses a
        // comma.
        EXPECT_EQ(text.find(','), std::string::npos);
    }
    // Other writers' forms read too; what is no finite number does not.
    EXPECT_EQ(ReplayXml::parseFloat(" 1E-05 "), 1e-05f);
    EXPECT_EQ(ReplayXml::parseFloat("3.4028235E+38"), std::numeric_limits<float>::max());
    // Refused are empty text, a decimal comma, infinities and NaN in any case, 1e39 as beyond the
    // float range, hexadecimal, a trailing f, and a blank between sign and digits.
    for (const char* bad : {"", "1,5", "inf", "-INF", "NaN", "1e39", "0x10", "1.5f", "- 1"})
        EXPECT_FALSE(ReplayXml::parseFloat(bad)) << bad;
}

TEST(ReplayXml, AReaderTakesMissingUnknownAndReorderedElements) {
    // The ball has only a z coordinate, the lists are missing and an unknown element with a child
    // of its own stands at the end. The reader must skip that element whole and fill in what is
    // missing.
    const std::string frame =
        "<K4RReaplayFrameData><frameInteval>16</frameInteval><ballData><pos><z>3</z></pos></ballData>"
        "<extra><deep/></extra></K4RReaplayFrameData>";
    // Starts with the UTF-8 byte order mark. The name comes after the data, the enum has blanks
    // around it and the boolean is written as 0, which a reader has to take as false.
    const std::string xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<FullReplayData><future>1</future><data><kit2>7</kit2><frames>" +
        frame +
        "</frames><camType> LEFT_SIDE </camType><haveKeepr>0</haveKeepr></data>"
        "<name>x</name></FullReplayData>";
    std::string error;
    std::optional<FullReplayData> back = ReplayXml::read(xml, error);
    ASSERT_TRUE(back) << error;
    const K4RReplayData& d = *back->data;
    EXPECT_EQ(d.kit2, 7);
    // From here on most fields were not in the text and must hold the values of a fresh recording,
    // some of which are not zero: kit1, groundID and whRatio are 1 and goalFrame is -1.
    EXPECT_EQ(d.kit1, 1);
    EXPECT_EQ(d.camType, CamType::LEFT_SIDE);
    EXPECT_FALSE(d.haveKeepr);
    EXPECT_EQ(d.goalFrame, -1);
    EXPECT_EQ(d.groundID, 1);
    EXPECT_EQ(d.whRatio, 1);
    EXPECT_TRUE(d.beardFriend.empty() && d.beardEnemey.empty());
    EXPECT_EQ(d.frames[0]->ballData->pos.z, 3);
    EXPECT_EQ(d.frames[0]->ballData->scaleX, 1);
    EXPECT_EQ(*back->name, "x");
}

// What any XML writer may put around the same records: blanks and line breaks between elements,
// comments, instructions, a doctype, attributes, CDATA and entity references.
TEST(ReplayXml, AReaderTakesTheSameRecordsInAnyWellFormedDress) {
    FullReplayData f;
    f.name = "R_1_9_0_0_0_1.k4r";
    f.data = recording(3);
    const std::string plain = ReplayXml::write(f);
    // Replaces every occurrence and goes on searching behind the inserted text, so a replacement
    // that contains the searched text would not make it loop.
    auto replaced = [](std::string xml, const std::string& from, const std::string& to) {
        for (std::size_t at = xml.find(from); at != std::string::npos; at = xml.find(from, at + to.size()))
            xml.replace(at, from.size(), to);
        return xml;
    };
    // Must come first: the next step looks for the line break that this one puts behind the XML
    // declaration.
    std::string dressed = replaced(plain, "><", ">\r\n  <");
    dressed = replaced(dressed, "?>\r\n",
                       "?><!DOCTYPE FullReplayData [<!ENTITY big \"<x>\">]><!-- made by hand -->");
    // The > inside the quoted attribute must not end the tag; the doctype above holds the same
    // trap in its entity's value.
    dressed = replaced(dressed, "<frames>", "<frames note='a > b'><?tool pass?>");
    // The text arrives in pieces that the reader must join: ground, Hit, Ball from the CDATA
    // section, then &#83; for S, and ound. The comment between them adds nothing.
    dressed = replaced(dressed, "<sound>groundHitBallSound</sound>",
                       "<sound>ground<!-- -->Hit<![CDATA[Ball]]>&#83;ound</sound>");
    dressed = replaced(dressed, "<y>0.95</y>", "<y> 0.95\t</y>");
    std::string error;
    std::optional<FullReplayData> back = ReplayXml::read(dressed, error);
    ASSERT_TRUE(back) << error;
    // Writing what was read gives the plain text again, so none of the dressing has leaked into a
    // value.
    EXPECT_EQ(ReplayXml::write(*back), plain);

    // The last three bytes are U+263A in UTF-8, which the text below gives as a hexadecimal
    // reference. Named and numbered references must both be resolved.
    f.name = "a < b & \"c\" \xE2\x98\xBA";
    std::optional<FullReplayData> named =
        ReplayXml::read(replaced(plain, "R_1_9_0_0_0_1.k4r", "a &lt; b &amp; &quot;c&quot; &#x263A;"), error);
    ASSERT_TRUE(named) << error;
    EXPECT_EQ(named->name, f.name);
}

// Each of these makes the document no replay file: a reader stops at once, with its reason.
TEST(ReplayXml, AReaderRefusesWhatIsNoReplayOrBeyondItsBounds) {
    // Builds a new recording for each case, changes one thing and writes it. The writer sets no
    // bounds, so it can produce files that the reader has to refuse.
    auto written = [](const std::function<void(K4RReplayData&)>& change) {
        FullReplayData f;
        f.data = recording(3);
        change(*f.data);
        return ReplayXml::write(f);
    };
    // Replaces the first occurrence only. If the searched text is not there, replace throws
    // std::out_of_range, so a case whose pattern no longer matches the written form fails loudly
    // instead of testing an unchanged file.
    auto replaced = [](std::string xml, const std::string& from, const std::string& to) {
        xml.replace(xml.find(from), from.size(), to);
        return xml;
    };
    const std::string good = written([](K4RReplayData&) {});
    std::string deep;  // under the root and its data: 64 open, and one more
    // Starts at 2 because the root and data are already open where the text goes in, just before
    // kit1. With a depth of 64 that makes 62 elements, and kit1 is then the 65th.
    for (std::size_t i = 2; i < XmlScanner::MAX_DEPTH; ++i)
        deep += "<a>";
    struct Case {
        const char* what;
        std::string xml;
    };
    // Counts lie one past a limit, and the text changes touch one spot of a good file. The
    // prefixed root has both its tags renamed, so that they still match and only the prefix is
    // wrong.
    const Case cases[] = {
        {"not XML", "this is no XML"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"another root", "<K4RReplayData><frames/></K4RReplayData>"},
        {"a prefixed root", replaced(replaced(good, "<FullReplayData", "<a:FullReplayData"),
                                     "</FullReplayData", "</a:FullReplayData")},
        {"no recording", "<FullReplayData><name>R_1_1_0_0_0_0.k4r</name></FullReplayData>"},
        {"no frames", written([](K4RReplayData& d) { d.frames.clear(); })},
        {"902 frames", written([](K4RReplayData& d) { d.frames.resize(902, d.frames[0]); })},
        {"101 events", written([](K4RReplayData& d) { d.events.resize(101, d.events[0]); })},
        {"65 opponents", written([](K4RReplayData& d) {
             // Copies a frame, lengthens one list and puts the copy in place of another frame,
             // which leaves the rest of the recording valid.
             auto f = std::make_shared<K4RReaplayFrameData>(*d.frames[0]);
             f->enemeysData.resize(65, f->enemeysData[0]);
             d.frames[1] = f;
         })},
        {"21 bones", written([](K4RReplayData& d) {
             auto f = std::make_shared<K4RReaplayFrameData>(*d.frames[0]);
             f->friendsData[0].bonesPosArr->pop_back();
             d.frames[2] = f;
         })},
        {"23 keeper bones", written([](K4RReplayData& d) {
             auto f = std::make_shared<K4RReaplayFrameData>(*d.frames[0]);
             f->keeperData->bonesRotArr->push_back({0, 0, 0, 1});
             d.frames[0] = f;
         })},
        {"65 bodies in one frame", written([](K4RReplayData& d) {
             // Neither list reaches 65 by itself. Together they make 64, and the frame's other
             // bodies take the sum over the bound, so the limit is on the frame as well as on each
             // list.
             auto f = std::make_shared<K4RReaplayFrameData>(*d.frames[0]);
             f->friendsData.resize(33, f->friendsData[0]);
             f->enemeysData.resize(31, f->enemeysData[0]);
             d.frames[1] = f;
         })},
        {"65 looks", written([](K4RReplayData& d) { d.hairsColorEnemey.assign(65, 1); })},
        {"a sound of 257 bytes", written([](K4RReplayData& d) {
             // Events are shared as const, so the case swaps in a new one. Only the length of its
             // sound, 257 bytes, is out of bounds.
             d.events[0] = std::make_shared<const K4RReplayEventData>(3, 1, std::string(257, 's'));
         })},
        {"an end tag of another element", replaced(good, "</kit1>", "</kit2>")},
        {"elements nested 65 deep", replaced(good, "<kit1>", deep + "<kit1>")},
        {"something after the root", good + "<FullReplayData/>"},
        {"an unknown camera", replaced(good, "LEFT_SIDE_PASS", "BEHIND")},
        {"an unknown mode", replaced(good, "<mode>LEAGUE", "<mode>League")},
        {"an integer too large", replaced(good, "<kit1>16", "<kit1>99999999999")},
        {"a number that is none", replaced(good, "<whRatio>1.7777778", "<whRatio>1,78")},
        {"a float beyond range", replaced(good, "<x>-12.5</x>", "<x>1e40</x>")},
        {"a foreign list item", replaced(good, "<skinsFriend><int>", "<skinsFriend><long>0</long><int>")},
        {"a bad boolean", replaced(good, "<haveKeepr>true", "<haveKeepr>yes")},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayXml::read(c.xml, error)) << c.what;
        // A refusal has to come with a reason, since callers put that text in front of the user or
        // the log.
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // The counterpart to the cases: the unchanged file is accepted, so each refusal comes from its
    // change. 901 frames are still accepted, which places the limit exactly between this and the
    // 902 refused above.
    EXPECT_TRUE(ReplayXml::read(good, error)) << error;
    EXPECT_TRUE(ReplayXml::read(written([](K4RReplayData& d) { d.frames.resize(901, d.frames[0]); }), error))
        << error;
}

}  // namespace
