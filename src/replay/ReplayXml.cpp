#include "replay/ReplayXml.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <system_error>

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr std::array<const char*, 9> kCamTypes = {"FORWARD",           "LEFT_CORNOR",    "RIGHT_CORNOR",
                                                  "LEFT_SIDE",         "RIGHT_SIDE",     "LEFT_SIDE_CORNOR",
                                                  "RIGHT_SIDE_CORNOR", "LEFT_SIDE_PASS", "RIGHT_SIDE_PASS"};
constexpr std::array<const char*, 10> kModes = {"TUTO",      "LEAGUE",    "TEST_LEAGUE", "REPLAY",
                                                "DART_KICK", "COIN_KICK", "EVENTS",      "FIRST_KICK",
                                                "FREE_KICK", "TRAINING"};

std::string_view trimmed(std::string_view s) {
    const char* blanks = " \t\r\n";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// ---- writing ----------------------------------------------------------------

struct Writer {
    static void text(pugi::xml_node parent, const char* name, const char* value) {
        parent.append_child(name).text().set(value);
    }
    static void integer(pugi::xml_node parent, const char* name, int value) {
        parent.append_child(name).text().set(value);
    }
    static void real(pugi::xml_node parent, const char* name, float value) {
        text(parent, name, ReplayXml::floatText(value).c_str());
    }
    static void boolean(pugi::xml_node parent, const char* name, bool value) {
        text(parent, name, value ? "true" : "false");
    }
    static void vector(pugi::xml_node parent, const char* name, Vector3 v) {
        pugi::xml_node n = parent.append_child(name);
        real(n, "x", v.x);
        real(n, "y", v.y);
        real(n, "z", v.z);
    }
    static void rotation(pugi::xml_node parent, const char* name, Quaternion q) {
        pugi::xml_node n = parent.append_child(name);
        real(n, "x", q.x);
        real(n, "y", q.y);
        real(n, "z", q.z);
        real(n, "w", q.w);
    }
    static void ints(pugi::xml_node parent, const char* name, const std::vector<int>& list) {
        pugi::xml_node n = parent.append_child(name);
        for (int v : list)
            integer(n, "int", v);
    }

    static void object(pugi::xml_node parent, const char* name, const K4RReplayObjectData& o) {
        pugi::xml_node n = parent.append_child(name);
        rotation(n, "rotation", o.rotation);
        vector(n, "pos", o.pos);
        if (o.bonesPosArr) {
            pugi::xml_node list = n.append_child("bonesPosArr");
            for (const Vector3& v : *o.bonesPosArr)
                vector(list, "Vector3", v);
        }
        if (o.bonesRotArr) {
            pugi::xml_node list = n.append_child("bonesRotArr");
            for (const Quaternion& q : *o.bonesRotArr)
                rotation(list, "Quaternion", q);
        }
        real(n, "scaleX", o.scaleX);
    }
    static void objects(pugi::xml_node parent, const char* name,
                        const std::pmr::vector<K4RReplayObjectData>& list) {
        pugi::xml_node n = parent.append_child(name);
        for (const K4RReplayObjectData& o : list)
            object(n, "K4RReplayObjectData", o);
    }

    static void frame(pugi::xml_node parent, const K4RReaplayFrameData& f) {
        pugi::xml_node n = parent.append_child("K4RReaplayFrameData");
        if (f.ballData) object(n, "ballData", *f.ballData);
        if (f.keeperData) object(n, "keeperData", *f.keeperData);
        objects(n, "friendsData", f.friendsData);
        objects(n, "enemeysData", f.enemeysData);
        objects(n, "wallsData", f.wallsData);
        integer(n, "frameInteval", f.frameInteval);
    }

    static void event(pugi::xml_node parent, const K4RReplayEventData& e) {
        pugi::xml_node n = parent.append_child("K4RReplayEventData");
        integer(n, "frame", e.frame);
        if (e.sound) text(n, "sound", e.sound->c_str());
        real(n, "soundVol", e.soundVol);
        integer(n, "type", e.type);
        integer(n, "goalPlayer", e.goalPlayer);
        integer(n, "goalNetDex", e.goalNetDex);
        vector(n, "ballVel", e.ballVel);
        vector(n, "ballPos", e.ballPos);
    }

    static void data(pugi::xml_node parent, const K4RReplayData& d) {
        pugi::xml_node n = parent.append_child("data");
        boolean(n, "haveKeepr", d.haveKeepr);
        integer(n, "team1", d.team1);
        integer(n, "team2", d.team2);
        integer(n, "kit1", d.kit1);
        integer(n, "kit2", d.kit2);
        integer(n, "slot", d.slot);
        text(n, "camType", kCamTypes[static_cast<std::size_t>(d.camType)]);
        vector(n, "camPos", d.camPos);
        rotation(n, "camRot", d.camRot);
        text(n, "mode", kModes[static_cast<std::size_t>(d.mode)]);
        integer(n, "goalFrame", d.goalFrame);
        pugi::xml_node frames = n.append_child("frames");
        for (const auto& f : d.frames)
            if (f) frame(frames, *f);
        ints(n, "skinsFriend", d.skinsFriend);
        ints(n, "numbersFriend", d.numbersFriend);
        ints(n, "skinsEnemey", d.skinsEnemey);
        ints(n, "numbersEnemey", d.numbersEnemey);
        ints(n, "hairsEnemey", d.hairsEnemey);
        ints(n, "hairsFriend", d.hairsFriend);
        ints(n, "hairsColorEnemey", d.hairsColorEnemey);
        ints(n, "hairsColorFriend", d.hairsColorFriend);
        ints(n, "beardEnemey", d.beardEnemey);
        ints(n, "beardFriend", d.beardFriend);
        ints(n, "shoesColorEnemey", d.shoesColorEnemey);
        ints(n, "shoesColorFriend", d.shoesColorFriend);
        integer(n, "keeperSkin", d.keeperSkin);
        integer(n, "keeperHairStyle", d.keeperHairStyle);
        integer(n, "keeperHairColor", d.keeperHairColor);
        integer(n, "keeperBeardStyle", d.keeperBeardStyle);
        integer(n, "goalMan", d.goalMan);
        integer(n, "time", d.time);
        integer(n, "groundID", d.groundID);
        pugi::xml_node events = n.append_child("events");
        for (const auto& e : d.events)
            if (e) event(events, *e);
        // The flag tells what the game did with this recording in memory; a file is never "saved".
        boolean(n, "saved", false);
        vector(n, "bullEyePos", d.bullEyePos);
        integer(n, "myNumber", d.myNumber);
        real(n, "whRatio", d.whRatio);
        integer(n, "preferCam", d.preferCam);
    }
};

class StringWriter : public pugi::xml_writer {
public:
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// ---- reading ----------------------------------------------------------------

// Reads one record tree; the first fault stops it with its reason.
class Reader {
public:
    std::string error;

    bool ok() const { return error.empty(); }
    void fail(std::string why) {
        if (error.empty()) error = std::move(why);
    }

    int integer(pugi::xml_node n) {
        const std::string_view t = trimmed(n.child_value());
        int value = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (t.empty() || ec != std::errc() || end != t.data() + t.size())
            fail(std::string("bad integer in ") + n.name());
        return value;
    }
    float real(pugi::xml_node n) {
        auto v = ReplayXml::parseFloat(n.child_value());
        if (!v) fail(std::string("bad number in ") + n.name());
        return v.value_or(0.0f);
    }
    bool boolean(pugi::xml_node n) {
        const std::string_view t = trimmed(n.child_value());
        if (t == "true" || t == "1") return true;
        if (t != "false" && t != "0") fail(std::string("bad boolean in ") + n.name());
        return false;
    }
    template <std::size_t N>
    int name(pugi::xml_node n, const std::array<const char*, N>& names) {
        const std::string_view t = trimmed(n.child_value());
        for (std::size_t i = 0; i < N; ++i)
            if (t == names[i]) return static_cast<int>(i);
        fail(std::string("unknown value in ") + n.name());
        return 0;
    }
    Vector3 vector(pugi::xml_node n) {
        Vector3 v{0.0f, 0.0f, 0.0f};
        for (pugi::xml_node c : n.children()) {
            if (is(c, "x"))
                v.x = real(c);
            else if (is(c, "y"))
                v.y = real(c);
            else if (is(c, "z"))
                v.z = real(c);
        }
        return v;
    }
    Quaternion rotation(pugi::xml_node n) {
        Quaternion q{0.0f, 0.0f, 0.0f, 0.0f};
        for (pugi::xml_node c : n.children()) {
            if (is(c, "x"))
                q.x = real(c);
            else if (is(c, "y"))
                q.y = real(c);
            else if (is(c, "z"))
                q.z = real(c);
            else if (is(c, "w"))
                q.w = real(c);
        }
        return q;
    }
    std::vector<int> ints(pugi::xml_node n) {
        std::vector<int> out;
        for (pugi::xml_node c : items(n, "int", ReplayXml::MAX_LOOKS))
            out.push_back(integer(c));
        return out;
    }

    K4RReplayObjectData object(pugi::xml_node n) {
        K4RReplayObjectData o;
        for (pugi::xml_node c : n.children()) {
            if (is(c, "rotation"))
                o.rotation = rotation(c);
            else if (is(c, "pos"))
                o.pos = vector(c);
            else if (is(c, "bonesPosArr"))
                o.bonesPosArr = bones<Vector3>(c, "Vector3");
            else if (is(c, "bonesRotArr"))
                o.bonesRotArr = bones<Quaternion>(c, "Quaternion");
            else if (is(c, "scaleX"))
                o.scaleX = real(c);
        }
        return o;
    }
    std::pmr::vector<K4RReplayObjectData> objects(pugi::xml_node n) {
        std::pmr::vector<K4RReplayObjectData> out;
        for (pugi::xml_node c : items(n, "K4RReplayObjectData", ReplayXml::MAX_BODIES))
            out.push_back(object(c));
        return out;
    }

    K4RReaplayFrameData frame(pugi::xml_node n) {
        K4RReaplayFrameData f;
        for (pugi::xml_node c : n.children()) {
            if (is(c, "ballData"))
                f.ballData = object(c);
            else if (is(c, "keeperData"))
                f.keeperData = object(c);
            else if (is(c, "friendsData"))
                f.friendsData = objects(c);
            else if (is(c, "enemeysData"))
                f.enemeysData = objects(c);
            else if (is(c, "wallsData"))
                f.wallsData = objects(c);
            else if (is(c, "frameInteval"))
                f.frameInteval = integer(c);
        }
        return f;
    }

    K4RReplayEventData event(pugi::xml_node n) {
        K4RReplayEventData e;
        for (pugi::xml_node c : n.children()) {
            if (is(c, "frame"))
                e.frame = integer(c);
            else if (is(c, "sound"))
                e.sound = std::string(c.child_value());
            else if (is(c, "soundVol"))
                e.soundVol = real(c);
            else if (is(c, "type"))
                e.type = integer(c);
            else if (is(c, "goalPlayer"))
                e.goalPlayer = integer(c);
            else if (is(c, "goalNetDex"))
                e.goalNetDex = integer(c);
            else if (is(c, "ballVel"))
                e.ballVel = vector(c);
            else if (is(c, "ballPos"))
                e.ballPos = vector(c);
        }
        return e;
    }

    std::shared_ptr<K4RReplayData> data(pugi::xml_node n) {
        auto d = std::make_shared<K4RReplayData>();
        for (pugi::xml_node c : n.children()) {
            if (!ok()) break;
            field(*d, c);
        }
        return d;
    }

private:
    static bool is(pugi::xml_node n, const char* name) { return std::strcmp(n.name(), name) == 0; }

    // The elements of a list, all named after the item type and no more than max of them.
    std::vector<pugi::xml_node> items(pugi::xml_node list, const char* itemName, int max) {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node c : list.children()) {
            if (c.type() != pugi::node_element) continue;
            if (!is(c, itemName)) {
                fail(std::string("unexpected ") + c.name() + " in " + list.name());
                break;
            }
            if (static_cast<int>(out.size()) >= max) {
                fail(std::string("too many items in ") + list.name());
                break;
            }
            out.push_back(c);
        }
        return out;
    }

    template <class T>
    std::pmr::vector<T> bones(pugi::xml_node n, const char* itemName) {
        std::pmr::vector<T> out;
        for (pugi::xml_node c : items(n, itemName, K4RReplayObjectData::BONE_NUM)) {
            if constexpr (std::is_same_v<T, Vector3>)
                out.push_back(vector(c));
            else
                out.push_back(rotation(c));
        }
        if (ok() && static_cast<int>(out.size()) != K4RReplayObjectData::BONE_NUM)
            fail(std::string("a skeleton of ") + std::to_string(out.size()) + " bones");
        return out;
    }

    void field(K4RReplayData& d, pugi::xml_node c) {
        if (is(c, "haveKeepr"))
            d.haveKeepr = boolean(c);
        else if (is(c, "team1"))
            d.team1 = integer(c);
        else if (is(c, "team2"))
            d.team2 = integer(c);
        else if (is(c, "kit1"))
            d.kit1 = integer(c);
        else if (is(c, "kit2"))
            d.kit2 = integer(c);
        else if (is(c, "slot"))
            d.slot = integer(c);
        else if (is(c, "camType"))
            d.camType = static_cast<CamType>(name(c, kCamTypes));
        else if (is(c, "camPos"))
            d.camPos = vector(c);
        else if (is(c, "camRot"))
            d.camRot = rotation(c);
        else if (is(c, "mode"))
            d.mode = static_cast<KickGameMode>(name(c, kModes));
        else if (is(c, "goalFrame"))
            d.goalFrame = integer(c);
        else if (is(c, "frames"))
            frames(d, c);
        else if (is(c, "skinsFriend"))
            d.skinsFriend = ints(c);
        else if (is(c, "numbersFriend"))
            d.numbersFriend = ints(c);
        else if (is(c, "skinsEnemey"))
            d.skinsEnemey = ints(c);
        else if (is(c, "numbersEnemey"))
            d.numbersEnemey = ints(c);
        else if (is(c, "hairsEnemey"))
            d.hairsEnemey = ints(c);
        else if (is(c, "hairsFriend"))
            d.hairsFriend = ints(c);
        else if (is(c, "hairsColorEnemey"))
            d.hairsColorEnemey = ints(c);
        else if (is(c, "hairsColorFriend"))
            d.hairsColorFriend = ints(c);
        else if (is(c, "beardEnemey"))
            d.beardEnemey = ints(c);
        else if (is(c, "beardFriend"))
            d.beardFriend = ints(c);
        else if (is(c, "shoesColorEnemey"))
            d.shoesColorEnemey = ints(c);
        else if (is(c, "shoesColorFriend"))
            d.shoesColorFriend = ints(c);
        else if (is(c, "keeperSkin"))
            d.keeperSkin = integer(c);
        else if (is(c, "keeperHairStyle"))
            d.keeperHairStyle = integer(c);
        else if (is(c, "keeperHairColor"))
            d.keeperHairColor = integer(c);
        else if (is(c, "keeperBeardStyle"))
            d.keeperBeardStyle = integer(c);
        else if (is(c, "goalMan"))
            d.goalMan = integer(c);
        else if (is(c, "time"))
            d.time = integer(c);
        else if (is(c, "groundID"))
            d.groundID = integer(c);
        else if (is(c, "events"))
            events(d, c);
        else if (is(c, "saved"))
            d.saved = boolean(c);
        else if (is(c, "bullEyePos"))
            d.bullEyePos = vector(c);
        else if (is(c, "myNumber"))
            d.myNumber = integer(c);
        else if (is(c, "whRatio"))
            d.whRatio = real(c);
        else if (is(c, "preferCam"))
            d.preferCam = integer(c);
    }

    void frames(K4RReplayData& d, pugi::xml_node n) {
        d.frames.clear();
        for (pugi::xml_node c : items(n, "K4RReaplayFrameData", ReplayXml::MAX_FRAMES)) {
            if (!ok()) return;
            d.frames.push_back(std::make_shared<const K4RReaplayFrameData>(frame(c)));
        }
    }

    void events(K4RReplayData& d, pugi::xml_node n) {
        d.events.clear();
        for (pugi::xml_node c : items(n, "K4RReplayEventData", ReplayXml::MAX_EVENTS))
            d.events.push_back(std::make_shared<const K4RReplayEventData>(event(c)));
    }
};

}  // namespace

std::string ReplayXml::floatText(float value) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

std::optional<float> ReplayXml::parseFloat(std::string_view text) {
    const std::string_view t = trimmed(text);
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ReplayXml::write(const FullReplayData& replay) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("FullReplayData");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    if (replay.name) Writer::text(root, "name", replay.name->c_str());
    if (replay.data) Writer::data(root, *replay.data);
    if (replay.desc) Writer::text(root, "desc", replay.desc->c_str());
    if (replay.title) Writer::text(root, "title", replay.title->c_str());
    StringWriter out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(out.out);
}

std::optional<FullReplayData> ReplayXml::read(std::string_view text, std::string& error) {
    pugi::xml_document doc;
    const unsigned flags = pugi::parse_default | pugi::parse_embed_pcdata;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_auto);
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "FullReplayData") != 0) {
        error = std::string("root element ") + root.name();
        return std::nullopt;
    }
    Reader reader;
    FullReplayData replay;
    for (pugi::xml_node c : root.children()) {
        if (!reader.ok()) break;
        if (std::strcmp(c.name(), "name") == 0)
            replay.name = std::string(c.child_value());
        else if (std::strcmp(c.name(), "data") == 0)
            replay.data = reader.data(c);
        else if (std::strcmp(c.name(), "desc") == 0)
            replay.desc = std::string(c.child_value());
        else if (std::strcmp(c.name(), "title") == 0)
            replay.title = std::string(c.child_value());
    }
    if (reader.ok() && !replay.data) reader.fail("no recording");
    if (reader.ok() && replay.data->frames.empty()) reader.fail("a recording without frames");
    if (!reader.ok()) {
        error = reader.error;
        return std::nullopt;
    }
    return replay;
}
