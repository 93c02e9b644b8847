#include "replay/ReplayXml.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <system_error>

#include "replay/XmlScanner.h"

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
                        const std::vector<K4RReplayObjectData>& list) {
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

// Reads one record tree from the text as it goes; the first fault stops it with its reason, and a list
// is refused at the first item beyond its bound, before more is kept.
class Reader {
public:
    explicit Reader(std::string_view text) : xml_(text) {}

    std::optional<FullReplayData> read(std::string& error) {
        FullReplayData replay;
        std::string_view root;
        if (xml_.openRoot(root)) {
            if (root != "FullReplayData") fail("root element " + std::string(root));
            std::string_view c;
            while (xml_.nextChild(c)) {
                if (c == "name")
                    replay.name = text(c);
                else if (c == "data")
                    replay.data = data();
                else if (c == "desc")
                    replay.desc = text(c);
                else if (c == "title")
                    replay.title = text(c);
                else
                    xml_.skip();
            }
            xml_.finish();
        }
        if (ok() && !replay.data) fail("no recording");
        if (ok() && replay.data->frames.empty()) fail("a recording without frames");
        if (!ok()) {
            error = xml_.error();
            return std::nullopt;
        }
        return replay;
    }

private:
    bool ok() const { return !xml_.failed(); }
    void fail(const std::string& why) { xml_.fail(why); }

    int integer(std::string_view name) {
        const std::string_view t = trimmed(xml_.text());
        int value = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        if (ok() && (t.empty() || ec != std::errc() || end != t.data() + t.size()))
            fail("bad integer in " + std::string(name));
        return value;
    }
    float real(std::string_view name) {
        auto v = ReplayXml::parseFloat(xml_.text());
        if (ok() && !v) fail("bad number in " + std::string(name));
        return v.value_or(0.0f);
    }
    bool boolean(std::string_view name) {
        const std::string_view t = trimmed(xml_.text());
        if (t == "true" || t == "1") return true;
        if (ok() && t != "false" && t != "0") fail("bad boolean in " + std::string(name));
        return false;
    }
    std::string text(std::string_view name) {
        const std::string_view t = xml_.text();
        if (t.size() > static_cast<std::size_t>(ReplayXml::MAX_TEXT))
            fail("a text of more than " + std::to_string(ReplayXml::MAX_TEXT) + " bytes in " +
                 std::string(name));
        return std::string(t);
    }
    template <std::size_t N>
    int named(std::string_view name, const std::array<const char*, N>& names) {
        const std::string_view t = trimmed(xml_.text());
        for (std::size_t i = 0; i < N; ++i)
            if (t == names[i]) return static_cast<int>(i);
        if (ok()) fail("unknown value in " + std::string(name));
        return 0;
    }
    Vector3 vector() {
        Vector3 v{0.0f, 0.0f, 0.0f};
        std::string_view c;
        while (xml_.nextChild(c)) {
            if (c == "x")
                v.x = real(c);
            else if (c == "y")
                v.y = real(c);
            else if (c == "z")
                v.z = real(c);
            else
                xml_.skip();
        }
        return v;
    }
    Quaternion rotation() {
        Quaternion q{0.0f, 0.0f, 0.0f, 0.0f};
        std::string_view c;
        while (xml_.nextChild(c)) {
            if (c == "x")
                q.x = real(c);
            else if (c == "y")
                q.y = real(c);
            else if (c == "z")
                q.z = real(c);
            else if (c == "w")
                q.w = real(c);
            else
                xml_.skip();
        }
        return q;
    }

    // The next item of the list open now; false at the list's end, and (refused) at an element of
    // another name or one beyond max.
    bool nextItem(std::string_view list, std::string_view itemName, std::size_t count, int max) {
        std::string_view c;
        if (!xml_.nextChild(c)) return false;
        if (c != itemName) {
            fail("unexpected " + std::string(c) + " in " + std::string(list));
            return false;
        }
        if (count >= static_cast<std::size_t>(max)) {
            fail("too many items in " + std::string(list));
            return false;
        }
        return true;
    }

    std::vector<int> ints(std::string_view name) {
        std::vector<int> out;
        while (nextItem(name, "int", out.size(), ReplayXml::MAX_LOOKS))
            out.push_back(integer("int"));
        return out;
    }

    template <class T>
    std::vector<T> bones(std::string_view name, std::string_view itemName) {
        constexpr auto kBones = static_cast<std::size_t>(K4RReplayObjectData::BONE_NUM);
        std::vector<T> out;
        out.reserve(kBones);
        while (nextItem(name, itemName, out.size(), K4RReplayObjectData::BONE_NUM)) {
            if constexpr (std::is_same_v<T, Vector3>)
                out.push_back(vector());
            else
                out.push_back(rotation());
        }
        if (ok() && out.size() != kBones) fail("a skeleton of " + std::to_string(out.size()) + " bones");
        return out;
    }

    K4RReplayObjectData object() {
        K4RReplayObjectData o;
        std::string_view c;
        while (xml_.nextChild(c)) {
            if (c == "rotation")
                o.rotation = rotation();
            else if (c == "pos")
                o.pos = vector();
            else if (c == "bonesPosArr")
                o.bonesPosArr = bones<Vector3>(c, "Vector3");
            else if (c == "bonesRotArr")
                o.bonesRotArr = bones<Quaternion>(c, "Quaternion");
            else if (c == "scaleX")
                o.scaleX = real(c);
            else
                xml_.skip();
        }
        return o;
    }
    // bodies: the frame's count so far, over all its lists.
    std::vector<K4RReplayObjectData> objects(std::string_view name, std::size_t& bodies) {
        std::vector<K4RReplayObjectData> out;
        while (nextItem(name, "K4RReplayObjectData", bodies, ReplayXml::MAX_BODIES)) {
            ++bodies;
            out.push_back(object());
        }
        return out;
    }

    K4RReaplayFrameData frame() {
        K4RReaplayFrameData f;
        std::size_t bodies = 0;
        std::string_view c;
        while (xml_.nextChild(c)) {
            if (c == "ballData")
                f.ballData = object();
            else if (c == "keeperData")
                f.keeperData = object();
            else if (c == "friendsData")
                f.friendsData = objects(c, bodies);
            else if (c == "enemeysData")
                f.enemeysData = objects(c, bodies);
            else if (c == "wallsData")
                f.wallsData = objects(c, bodies);
            else if (c == "frameInteval")
                f.frameInteval = integer(c);
            else
                xml_.skip();
        }
        return f;
    }

    K4RReplayEventData event() {
        K4RReplayEventData e;
        std::string_view c;
        while (xml_.nextChild(c)) {
            if (c == "frame")
                e.frame = integer(c);
            else if (c == "sound")
                e.sound = text(c);
            else if (c == "soundVol")
                e.soundVol = real(c);
            else if (c == "type")
                e.type = integer(c);
            else if (c == "goalPlayer")
                e.goalPlayer = integer(c);
            else if (c == "goalNetDex")
                e.goalNetDex = integer(c);
            else if (c == "ballVel")
                e.ballVel = vector();
            else if (c == "ballPos")
                e.ballPos = vector();
            else
                xml_.skip();
        }
        return e;
    }

    void frames(K4RReplayData& d, std::string_view name) {
        d.frames.clear();
        while (nextItem(name, "K4RReaplayFrameData", d.frames.size(), ReplayXml::MAX_FRAMES))
            d.frames.push_back(std::make_shared<const K4RReaplayFrameData>(frame()));
    }

    void events(K4RReplayData& d, std::string_view name) {
        d.events.clear();
        while (nextItem(name, "K4RReplayEventData", d.events.size(), ReplayXml::MAX_EVENTS))
            d.events.push_back(std::make_shared<const K4RReplayEventData>(event()));
    }

    std::shared_ptr<K4RReplayData> data() {
        auto d = std::make_shared<K4RReplayData>();
        std::string_view c;
        while (xml_.nextChild(c))
            field(*d, c);
        return d;
    }

    void field(K4RReplayData& d, std::string_view c) {
        if (c == "haveKeepr")
            d.haveKeepr = boolean(c);
        else if (c == "team1")
            d.team1 = integer(c);
        else if (c == "team2")
            d.team2 = integer(c);
        else if (c == "kit1")
            d.kit1 = integer(c);
        else if (c == "kit2")
            d.kit2 = integer(c);
        else if (c == "slot")
            d.slot = integer(c);
        else if (c == "camType")
            d.camType = static_cast<CamType>(named(c, kCamTypes));
        else if (c == "camPos")
            d.camPos = vector();
        else if (c == "camRot")
            d.camRot = rotation();
        else if (c == "mode")
            d.mode = static_cast<KickGameMode>(named(c, kModes));
        else if (c == "goalFrame")
            d.goalFrame = integer(c);
        else if (c == "frames")
            frames(d, c);
        else if (c == "skinsFriend")
            d.skinsFriend = ints(c);
        else if (c == "numbersFriend")
            d.numbersFriend = ints(c);
        else if (c == "skinsEnemey")
            d.skinsEnemey = ints(c);
        else if (c == "numbersEnemey")
            d.numbersEnemey = ints(c);
        else if (c == "hairsEnemey")
            d.hairsEnemey = ints(c);
        else if (c == "hairsFriend")
            d.hairsFriend = ints(c);
        else if (c == "hairsColorEnemey")
            d.hairsColorEnemey = ints(c);
        else if (c == "hairsColorFriend")
            d.hairsColorFriend = ints(c);
        else if (c == "beardEnemey")
            d.beardEnemey = ints(c);
        else if (c == "beardFriend")
            d.beardFriend = ints(c);
        else if (c == "shoesColorEnemey")
            d.shoesColorEnemey = ints(c);
        else if (c == "shoesColorFriend")
            d.shoesColorFriend = ints(c);
        else if (c == "keeperSkin")
            d.keeperSkin = integer(c);
        else if (c == "keeperHairStyle")
            d.keeperHairStyle = integer(c);
        else if (c == "keeperHairColor")
            d.keeperHairColor = integer(c);
        else if (c == "keeperBeardStyle")
            d.keeperBeardStyle = integer(c);
        else if (c == "goalMan")
            d.goalMan = integer(c);
        else if (c == "time")
            d.time = integer(c);
        else if (c == "groundID")
            d.groundID = integer(c);
        else if (c == "events")
            events(d, c);
        else if (c == "saved")
            d.saved = boolean(c);
        else if (c == "bullEyePos")
            d.bullEyePos = vector();
        else if (c == "myNumber")
            d.myNumber = integer(c);
        else if (c == "whRatio")
            d.whRatio = real(c);
        else if (c == "preferCam")
            d.preferCam = integer(c);
        else
            xml_.skip();
    }

    XmlScanner xml_;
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
    return Reader(text).read(error);
}
