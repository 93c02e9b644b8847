/*
 * Turns a replay into XML text and back. Writer appends to one buffer sized ahead by expectedSize;
 * its methods mirror the nesting of the data, from replay() down to single numbers. Reader walks
 * the same tree through an XmlScanner, picks fields by element name and builds the structs from
 * the inside out; a fault is recorded in the scanner, and read() then drops the whole tree and
 * returns the reason. Both sides spell out the element names and share the two enum tables, so a
 * new field needs a line in Writer and one in Reader.
 */
#include "replay/ReplayXml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "replay/XmlScanner.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// The position of a name is its CamType value: Writer indexes the table with the enum and Reader
// casts the found index back, so LEFT_SIDE stands for 3. The order must follow the enum, and a
// value without an entry here would index past the end.
constexpr std::array<const char*, 9> kCamTypes = {"FORWARD",           "LEFT_CORNOR",    "RIGHT_CORNOR",
                                                  "LEFT_SIDE",         "RIGHT_SIDE",     "LEFT_SIDE_CORNOR",
                                                  "RIGHT_SIDE_CORNOR", "LEFT_SIDE_PASS", "RIGHT_SIDE_PASS"};
// Ordered by KickGameMode in the same way. These words are stored in the files, so renaming one
// makes files that hold the old word unreadable.
constexpr std::array<const char*, 10> kModes = {"TUTO",      "LEAGUE",    "TEST_LEAGUE", "REPLAY",
                                                "DART_KICK", "COIN_KICK", "EVENTS",      "FIRST_KICK",
                                                "FREE_KICK", "TRAINING"};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// ---- writing ----------------------------------------------------------------

// The text straight into one buffer, as the XML serializer of the format writes it: no indentation,
// items named by their type, a list without items as an empty element.
class Writer {
public:
    // Starts from an empty string, so this first grow() is what makes at_ and end_ valid; it
    // leaves 4096 bytes beyond the estimate.
    explicit Writer(std::size_t expected) { grow(expected); }

    // Cuts off the unused tail and moves the buffer out. at_ and end_ still refer to the old
    // storage, so nothing may be written after this call.
    std::string take() {
        out_.resize(size());
        return std::move(out_);
    }

    void replay(const FullReplayData& r) {
        raw(R"(<?xml version="1.0" encoding="utf-8"?>)");
        raw(R"(<FullReplayData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
            R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema">)");
        // Taken after the root's start tag, attributes included; if no field follows, close()
        // turns that tag into an empty element.
        const std::size_t start = size();
        // An unset optional leaves its element out. One that is set but empty still gets a start
        // and an end tag, because text() finishes with end() and not close().
        if (r.name) text("name", *r.name);
        if (r.data) data(*r.data);
        if (r.desc) text("desc", *r.desc);
        if (r.title) text("title", *r.title);
        close("FullReplayData", start);
    }

private:
    // Room for n more bytes.
    void need(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) grow(n);
    }
    // At least doubles the buffer, so repeated growth costs little per byte: with 10,000 bytes
    // full and 50 more wanted, max(20,000, 14,146) gives 20,000. resize() may move the characters,
    // hence the offset saved first and both pointers set anew.
    void grow(std::size_t n) {
        const std::size_t used = size();
        out_.resize(std::max(out_.size() * 2, used + n + 4096));
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }
    // Before the first grow() at_ is null, so the empty case is answered without pointer
    // arithmetic.
    std::size_t size() const { return out_.empty() ? 0 : static_cast<std::size_t>(at_ - out_.data()); }
    // Copies without a check; the caller has reserved the room through need() or open().
    void put(std::string_view s) {
        std::memcpy(at_, s.data(), s.size());
        at_ += s.size();
    }
    void raw(std::string_view s) {
        need(s.size());
        put(s);
    }
    // "<name>", with room for a value and its end tag after it.
    void open(std::string_view name, std::size_t room = 0) {
        // Start tag and end tag together take twice the name plus 5 characters. For the name x and
        // a room of 32 that is 39: 3 for the start tag, 4 for the end tag and 32 for the value, so
        // code between open() and end() can write through at_ unchecked.
        need(name.size() * 2 + 5 + room);
        *at_++ = '<';
        put(name);
        *at_++ = '>';
    }
    void end(std::string_view name) {
        need(name.size() + 3);
        *at_++ = '<';
        *at_++ = '/';
        put(name);
        *at_++ = '>';
    }
    // The end of an element opened at start; "<name/>" when nothing was written in it.
    void close(std::string_view name, std::size_t start) {
        // start is an offset and not a pointer because the buffer may have moved since it was
        // taken.
        if (size() != start) {
            end(name);
            return;
        }
        // Reserved before at_ is used, since growing may move the buffer. The last character is
        // still the closing bracket of the start tag; the slash overwrites it and a new bracket
        // follows.
        need(2);
        at_[-1] = '/';
        *at_++ = '>';
    }

    // The element's text as the serializer escapes it: markup characters and control characters as
    // references, and nothing from the first NUL on.
    void text(std::string_view name, std::string_view value) {
        value = value.substr(0, value.find('\0'));
        // Five bytes is the longest a single character can become (an ampersand or a control
        // character), so the loop writes without checking for room.
        open(name, value.size() * 5);
        for (char c : value) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '&') {
                put("&amp;");
            } else if (c == '<') {
                put("&lt;");
            } else if (c == '>') {
                put("&gt;");
            } else if (u < 32 && c != '\t' && c != '\n' && c != '\r') {
                // Two decimal digits are enough below 32: for 27, u / 10 gives 2 and u % 10 gives
                // 7.
                const char ref[5] = {'&', '#', static_cast<char>('0' + u / 10),
                                     static_cast<char>('0' + u % 10), ';'};
                put({ref, sizeof ref});
            } else {
                *at_++ = c;
            }
        }
        end(name);
    }
    void integer(std::string_view name, int value) {
        open(name, 16);
        at_ = std::to_chars(at_, end_, value).ptr;
        end(name);
    }
    void real(std::string_view name, float value) {
        // to_chars without a precision writes the shortest text that parses back to the same
        // float, such as 0.1 for 0.1f. 32 characters hold the longest of these, so the error code
        // is not looked at.
        open(name, 32);
        at_ = std::to_chars(at_, end_, value).ptr;
        end(name);
    }
    void boolean(std::string_view name, bool value) {
        open(name, 5);
        put(value ? "true" : "false");
        end(name);
    }
    void word(std::string_view name, const char* value) {
        const std::string_view v(value);
        open(name, v.size());
        put(v);
        end(name);
    }
    void vector(std::string_view name, Vector3 v) {
        open(name);
        real("x", v.x);
        real("y", v.y);
        real("z", v.z);
        end(name);
    }
    void rotation(std::string_view name, Quaternion q) {
        open(name);
        real("x", q.x);
        real("y", q.y);
        real("z", q.z);
        real("w", q.w);
        end(name);
    }
    void ints(std::string_view name, const std::vector<int>& list) {
        open(name);
        const std::size_t start = size();
        for (int v : list)
            integer("int", v);
        close(name, start);
    }

    void object(std::string_view name, const K4RReplayObjectData& o) {
        open(name);
        rotation("rotation", o.rotation);
        vector("pos", o.pos);
        // Unset and empty differ here: an unset list writes no element, while a set list of no
        // bones writes an empty one, which Reader refuses for its count.
        if (o.bonesPosArr) {
            open("bonesPosArr");
            const std::size_t start = size();
            for (const Vector3& v : *o.bonesPosArr)
                vector("Vector3", v);
            close("bonesPosArr", start);
        }
        if (o.bonesRotArr) {
            open("bonesRotArr");
            const std::size_t start = size();
            for (const Quaternion& q : *o.bonesRotArr)
                rotation("Quaternion", q);
            close("bonesRotArr", start);
        }
        real("scaleX", o.scaleX);
        end(name);
    }
    void objects(std::string_view name, const std::pmr::vector<K4RReplayObjectData>& list) {
        open(name);
        const std::size_t start = size();
        for (const K4RReplayObjectData& o : list)
            object("K4RReplayObjectData", o);
        close(name, start);
    }

    void frame(const K4RReaplayFrameData& f) {
        open("K4RReaplayFrameData");
        // Ball and keeper are optional and leave no element when unset; the three lists after them
        // are written even when empty.
        if (f.ballData) object("ballData", *f.ballData);
        if (f.keeperData) object("keeperData", *f.keeperData);
        objects("friendsData", f.friendsData);
        objects("enemeysData", f.enemeysData);
        objects("wallsData", f.wallsData);
        integer("frameInteval", f.frameInteval);
        end("K4RReaplayFrameData");
    }

    void event(const K4RReplayEventData& e) {
        open("K4RReplayEventData");
        integer("frame", e.frame);
        if (e.sound) text("sound", *e.sound);
        real("soundVol", e.soundVol);
        integer("type", e.type);
        integer("goalPlayer", e.goalPlayer);
        integer("goalNetDex", e.goalNetDex);
        vector("ballVel", e.ballVel);
        vector("ballPos", e.ballPos);
        end("K4RReplayEventData");
    }

    void data(const K4RReplayData& d) {
        open("data");
        boolean("haveKeepr", d.haveKeepr);
        integer("team1", d.team1);
        integer("team2", d.team2);
        integer("kit1", d.kit1);
        integer("kit2", d.kit2);
        integer("slot", d.slot);
        word("camType", kCamTypes[static_cast<std::size_t>(d.camType)]);
        vector("camPos", d.camPos);
        rotation("camRot", d.camRot);
        word("mode", kModes[static_cast<std::size_t>(d.mode)]);
        integer("goalFrame", d.goalFrame);
        open("frames");
        std::size_t start = size();
        // Null entries are left out without a placeholder, so the frames after one move up by one
        // place in the file.
        for (const auto& f : d.frames)
            if (f) frame(*f);
        close("frames", start);
        ints("skinsFriend", d.skinsFriend);
        ints("numbersFriend", d.numbersFriend);
        ints("skinsEnemey", d.skinsEnemey);
        ints("numbersEnemey", d.numbersEnemey);
        ints("hairsEnemey", d.hairsEnemey);
        ints("hairsFriend", d.hairsFriend);
        ints("hairsColorEnemey", d.hairsColorEnemey);
        ints("hairsColorFriend", d.hairsColorFriend);
        ints("beardEnemey", d.beardEnemey);
        ints("beardFriend", d.beardFriend);
        ints("shoesColorEnemey", d.shoesColorEnemey);
        ints("shoesColorFriend", d.shoesColorFriend);
        integer("keeperSkin", d.keeperSkin);
        integer("keeperHairStyle", d.keeperHairStyle);
        integer("keeperHairColor", d.keeperHairColor);
        integer("keeperBeardStyle", d.keeperBeardStyle);
        integer("goalMan", d.goalMan);
        integer("time", d.time);
        integer("groundID", d.groundID);
        open("events");
        start = size();
        for (const auto& e : d.events)
            if (e) event(*e);
        close("events", start);
        // The flag tells what the game did with this recording in memory; a file is never "saved".
        boolean("saved", false);
        vector("bullEyePos", d.bullEyePos);
        integer("myNumber", d.myNumber);
        real("whRatio", d.whRatio);
        integer("preferCam", d.preferCam);
        end("data");
    }

    std::string out_;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

// Bytes a recording's text takes, give or take: a buffer this large is written without growing.
std::size_t expectedSize(const FullReplayData& r) {
    constexpr std::size_t kBones = 3500;  // a body with its skeleton (about 2.9 kB in a kick)
    constexpr std::size_t kPose = 320;    // a body without one
    // The estimate sets just the first buffer; Writer still checks for room as it goes, so a low
    // guess costs a regrowth and nothing more. A frame with one plain pose and eleven skeletons
    // counts 128 + 320 + 11 * 3500 = 38,948 bytes.
    std::size_t n = 8192;
    if (!r.data) return n;
    for (const auto& f : r.data->frames) {
        if (!f) continue;
        n += 128;
        auto add = [&n](const K4RReplayObjectData& o) {
            n += o.bonesPosArr || o.bonesRotArr ? kBones : kPose;
        };
        if (f->ballData) add(*f->ballData);
        if (f->keeperData) add(*f->keeperData);
        for (const auto* list : {&f->friendsData, &f->enemeysData, &f->wallsData})
            for (const K4RReplayObjectData& o : *list)
                add(o);
    }
    return n + r.data->events.size() * 512;
}

// ---- reading ----------------------------------------------------------------

// Reads one record tree from the text as it goes; the first fault stops it with its reason, and a list
// is refused at the first item beyond its bound, before more is kept.
class Reader {
public:
    explicit Reader(std::string_view text) : xml_(text) {}

    // Returns the replay, or nullopt with the reason in error; on success error is left as it was.
    // The parse methods below return plain values even after a fault, so what they built counts
    // just when the final ok() here passes.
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
        // Must come before the next check, which looks into data: once this one has failed, ok()
        // is false there and the null pointer is not followed.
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
        // from_chars skips no leading blanks, hence the trimming, and takes no plus sign. It stops
        // at the first character that does not fit, so 12a would pass as 12 if end were not
        // compared with the end of the text; 3000000000 comes back as out of range.
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        // ok() is asked first so that a fault the scanner met while fetching the text is reported,
        // and not a bad integer that merely follows from it.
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
        // The index found is the enum value: FREE_KICK in kModes gives 8. The comparison is exact,
        // and after an unknown word the 0 returned is dropped with the replay.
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
        // w starts at 0 too, so an element without children gives four zeros and not the identity
        // rotation.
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
        // False stands for both the list's end and a refusal, so a caller that must tell them
        // apart asks ok(), as bones() does.
        std::string_view c;
        if (!xml_.nextChild(c)) return false;
        if (c != itemName) {
            fail("unexpected " + std::string(c) + " in " + std::string(list));
            return false;
        }
        // count is the number already kept, so exactly max items pass and the next one is refused
        // before it is parsed.
        if (count >= static_cast<std::size_t>(max)) {
            fail("too many items in " + std::string(list));
            return false;
        }
        return true;
    }

    std::vector<int> ints(std::string_view name) {
        // Built apart and then assigned by field(), so a second element of the same name replaces
        // the first list instead of extending it.
        std::vector<int> out;
        while (nextItem(name, "int", out.size(), ReplayXml::MAX_LOOKS))
            out.push_back(integer("int"));
        return out;
    }

    template <class T>
    std::pmr::vector<T> bones(std::string_view name, std::string_view itemName) {
        constexpr auto kBones = static_cast<std::size_t>(K4RReplayObjectData::BONE_NUM);
        std::pmr::vector<T> out;
        out.reserve(kBones);
        while (nextItem(name, itemName, out.size(), K4RReplayObjectData::BONE_NUM)) {
            if constexpr (std::is_same_v<T, Vector3>)
                out.push_back(vector());
            else
                out.push_back(rotation());
        }
        // nextItem() has already refused a surplus bone, so this catches a list that is too short.
        // ok() keeps a list that failed for another reason from being reported by its count.
        if (ok() && out.size() != kBones) fail("a skeleton of " + std::to_string(out.size()) + " bones");
        return out;
    }

    K4RReplayObjectData object() {
        // Fields whose element is absent keep the struct's own defaults.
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
    std::pmr::vector<K4RReplayObjectData> objects(std::string_view name, std::size_t& bodies) {
        std::pmr::vector<K4RReplayObjectData> out;
        // Passes the frame's running count and not out.size(), so MAX_BODIES bounds the three
        // lists together: after 8 friends the first enemey is checked with a count of 8. Ball and
        // keeper are not counted.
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
        // Cleared so that a repeated element replaces the first list, and so that the size passed
        // below counts this element's items alone.
        d.frames.clear();
        // The items are stored as pointers to const: a frame is complete before it is shared and
        // cannot be changed through the list.
        while (nextItem(name, "K4RReaplayFrameData", d.frames.size(), ReplayXml::MAX_FRAMES))
            d.frames.push_back(std::make_shared<const K4RReaplayFrameData>(frame()));
    }

    void events(K4RReplayData& d, std::string_view name) {
        d.events.clear();
        while (nextItem(name, "K4RReplayEventData", d.events.size(), ReplayXml::MAX_EVENTS))
            d.events.push_back(std::make_shared<const K4RReplayEventData>(event()));
    }

    std::shared_ptr<K4RReplayData> data() {
        // Starts from K4RReplayData's own defaults, which stay for elements the text does not
        // have. No field is checked for being present, apart from the frames that read() asks for.
        auto d = std::make_shared<K4RReplayData>();
        std::string_view c;
        while (xml_.nextChild(c))
            field(*d, c);
        return d;
    }

    // Has a branch for each element that Writer::data() writes, matched by name, so their order in
    // the text does not matter. A name without a branch ends in skip() and raises no error: a
    // field added to Writer alone would be dropped on reading without notice.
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

// Same form as Writer::real(): the shortest text that parseFloat() turns back into the same finite
// value, so 0.5f gives 0.5.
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
    // from_chars also accepts inf and nan, so isfinite() rules them out. Leftover characters and
    // values beyond the float range are refused too, such as 1.5m or 1e60.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ReplayXml::write(const FullReplayData& replay) {
    // Writes what is set, without the checks Reader makes: a replay without data or without frames
    // becomes text that read() refuses.
    Writer out(expectedSize(replay));
    out.replay(replay);
    return out.take();
}

std::optional<FullReplayData> ReplayXml::read(std::string_view text, std::string& error) {
    return Reader(text).read(error);
}
