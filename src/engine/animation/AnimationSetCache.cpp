/*
 * Turns an animation set into one flat byte string and back, accepting the bytes only for the XML
 * text they were made from. encode writes a header, the skeleton and the clips through Writer;
 * decode reads the same fields in the same order through Reader, so a write function and its read
 * counterpart must change together, along with kVersion. Reader's failure flag is sticky: after a
 * bad value its reads give zeros and its counts 0, which lets the read functions run on and test
 * ok() at a few points. Values travel in the machine's own byte order.
 */
#include "engine/animation/AnimationSetCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

namespace engine {
namespace {

constexpr std::array<char, 8> kMagic = {'K', '4', 'R', 'A', 'N', 'I', 'M', 'S'};
// Bumped whenever the layout below changes; a cache of another version is not used.
constexpr std::uint32_t kVersion = 1;
// 8 bytes of magic, 4 of version and two 8-byte words for the source's length and hash: 8 + 4 + 16
// = 28.
static_assert(AnimationSetCache::kHeaderSize == sizeof kMagic + sizeof kVersion + 2 * sizeof(std::uint64_t));

// One lane of the source hash.
std::uint64_t step(std::uint64_t h, std::uint64_t word) {
    // Unsigned arithmetic wraps modulo 2^64, and both the odd factor and the rotation by 31 bits
    // are reversible, so two different states fed the same word stay different.
    h = (h + word) * 0x9e3779b97f4a7c15ULL;
    return (h << 31) | (h >> 33);
}

std::uint64_t word(const char* at) {
    std::uint64_t w;
    // memcpy because the text has no promised alignment; at must have 8 readable bytes.
    std::memcpy(&w, at, sizeof w);
    return w;
}

class Writer {
public:
    template <class T>
    void put(const T& v) {
        // Raw bytes go out as they lie in memory, so a std::string is refused here and has to go
        // through text().
        static_assert(std::is_trivially_copyable_v<T>);
        out_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void count(std::size_t n) { put(static_cast<std::uint32_t>(n)); }
    void bytes(const void* data, std::size_t size) { out_.append(static_cast<const char*>(data), size); }
    void text(std::string_view s) {
        count(s.size());
        out_.append(s);
    }
    void rotation(const Quaternion& q) {
        for (float f : {q.x, q.y, q.z, q.w})
            put(f);
    }
    void vector(const Vector3& v) {
        for (float f : {v.x, v.y, v.z})
            put(f);
    }
    // Moves the buffer out, so a Writer is finished after this call.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads what Writer wrote; the first read past the end or of a bad value fails it for good.
class Reader {
public:
    explicit Reader(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == end_; }
    void fail() { ok_ = false; }

    template <class T>
    T get() {
        T v{};
        // The size is tested before the copy and a failed read leaves at_ in place, so at_ never
        // passes end_ and end_ - at_ cannot turn negative.
        if (!ok_ || static_cast<std::size_t>(end_ - at_) < sizeof v) {
            ok_ = false;
            return v;
        }
        std::memcpy(&v, at_, sizeof v);
        at_ += sizeof v;
        return v;
    }
    // A count of elements of at least minBytes each: no more than the bytes left could hold.
    std::size_t count(std::size_t minBytes) {
        auto n = static_cast<std::size_t>(get<std::uint32_t>());
        // Dividing the bytes left avoids the overflow n * minBytes could have, and the bound holds
        // before a caller allocates: with 100 bytes left and minBytes 13, at most 7 elements pass.
        if (n > static_cast<std::size_t>(end_ - at_) / minBytes) ok_ = false;
        return ok_ ? n : 0;
    }
    // A flat array as writeArray wrote it; its values are checked by the caller.
    template <class T>
    void array(std::vector<T>& out) {
        static_assert(std::is_trivially_copyable_v<T>);
        out.resize(count(sizeof(T)));
        if (out.empty()) return;
        std::memcpy(out.data(), at_, out.size() * sizeof(T));
        at_ += out.size() * sizeof(T);
    }
    std::string text() {
        std::size_t n = count(1);
        std::string s(at_, ok_ ? n : 0);
        at_ += s.size();
        return s;
    }
    float number() {
        auto v = get<float>();
        // Bytes can form any float, so NaN is stopped here, before a comparison such as e.time <
        // previous lets it through by being false.
        if (!std::isfinite(v)) ok_ = false;
        return v;
    }
    Vector3 vector() {
        Vector3 v;
        v.x = number();
        v.y = number();
        v.z = number();
        return v;
    }
    Quaternion rotation() {
        Quaternion q;
        q.x = number();
        q.y = number();
        q.z = number();
        q.w = number();
        // A squared length below 1e-6 is a length below 0.001, too short to give a dependable
        // direction when normalised.
        if (Quaternion::Dot(q, q) < 1e-6f) ok_ = false;
        return q;
    }
    // An index into a list of count, or -1 where allowed.
    int index(std::size_t count, bool orNone = false) {
        auto v = get<std::int32_t>();
        // With a count of 5, the values 0 to 4 pass, and -1 only with orNone. A bad value is still
        // returned, so callers must check ok() before indexing with it.
        if (!(orNone && v == -1) && (v < 0 || static_cast<std::size_t>(v) >= count)) ok_ = false;
        return v;
    }

private:
    // Both point into the caller's bytes, which must outlive the Reader; the values it returns are
    // copies.
    const char* at_;
    const char* end_;
    bool ok_ = true;
};

void writeSkeleton(Writer& w, const Skeleton& s) {
    w.text(s.rootPath());
    w.count(s.bones().size());
    for (const Bone& b : s.bones()) {
        w.text(b.name);
        w.put(static_cast<std::int32_t>(b.parent));
        w.vector(b.position);
        w.rotation(b.rotation);
    }
    w.count(s.markers().size());
    for (const Marker& m : s.markers()) {
        w.text(m.name);
        w.put(static_cast<std::int32_t>(m.bone));
        w.vector(m.position);
        w.rotation(m.rotation);
    }
}

// Flat arrays go as they lie in memory: a count, then the elements.
template <class T>
void writeArray(Writer& w, const std::vector<T>& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    w.count(v.size());
    // The elements' memory layout becomes the file format here: changing the members of Vector3,
    // Quaternion or AnimationTimeline, or renumbering Ease, needs a new kVersion too.
    w.bytes(v.data(), v.size() * sizeof(T));
}

void writeClip(Writer& w, const AnimationClip& c) {
    w.text(c.name());
    w.put(c.length());
    w.put(static_cast<std::uint8_t>(c.loop()));
    w.count(c.events().size());
    for (const AnimationEvent& e : c.events()) {
        w.put(e.time);
        w.text(e.name);
    }
    const AnimationClip::Keys& k = c.keys();
    writeArray(w, k.times);
    writeArray(w, k.eases);
    writeArray(w, k.timelines);
    w.count(k.channels.size());  // one by one: a bool has no byte of its own to spare
    for (const AnimationChannel& ch : k.channels) {
        w.put(static_cast<std::int32_t>(ch.bone));
        w.put(static_cast<std::uint8_t>(ch.rotation));
        w.put(static_cast<std::int32_t>(ch.timeline));
        w.put(static_cast<std::int32_t>(ch.first));
    }
    writeArray(w, k.positions);
    writeArray(w, k.rotations);
}

std::optional<Skeleton> readSkeleton(Reader& r) {
    std::string root = r.text();
    std::vector<Bone> bones(r.count(sizeof(std::uint32_t) + 11 * sizeof(float)));
    NameIndex names;
    for (std::size_t i = 0; i < bones.size() && r.ok(); ++i) {
        Bone& b = bones[i];
        b.name = r.text();
        // Only bones already read are valid parents, so the first bone must have -1, parents come
        // before their children and no cycle can form.
        b.parent = r.index(i, true);
        b.position = r.vector();
        b.rotation = r.rotation();
        if (b.name.empty() || !names.add(b.name, static_cast<int>(i))) r.fail();
    }
    std::vector<Marker> markers(r.count(sizeof(std::uint32_t) + 11 * sizeof(float)));
    for (Marker& m : markers) {
        m.name = r.text();
        m.bone = r.index(bones.size());
        m.position = r.vector();
        m.rotation = r.rotation();
        if (m.name.empty()) r.fail();
    }
    if (!r.ok() || bones.empty()) return std::nullopt;
    return Skeleton(std::move(root), std::move(bones), std::move(markers));
}

std::optional<AnimationClip> readClip(Reader& r, const Skeleton& skeleton) {
    std::string name = r.text();
    float length = r.number();
    auto loop = r.get<std::uint8_t>();
    if (name.empty() || !(length > 0) || loop > 1) r.fail();
    // An event takes at least 8 bytes: its time and the length of its name.
    std::vector<AnimationEvent> events(r.count(2 * sizeof(std::uint32_t)));
    float previous = 0;
    for (AnimationEvent& e : events) {
        e.time = r.number();
        e.name = r.text();
        // Times may repeat but not fall, and previous starting at 0 refuses negative ones: 0.3,
        // 0.3, 0.5 passes, 0.3, 0.2 does not.
        if (e.name.empty() || e.time < previous || e.time > length) r.fail();
        previous = e.time;
    }
    AnimationClip::Keys keys;
    r.array(keys.times);
    r.array(keys.eases);
    r.array(keys.timelines);
    keys.channels.resize(r.count(3 * sizeof(std::int32_t) + 1));
    for (AnimationChannel& ch : keys.channels) {
        ch.bone = r.get<std::int32_t>();
        auto rotation = r.get<std::uint8_t>();
        ch.timeline = r.get<std::int32_t>();
        ch.first = r.get<std::int32_t>();
        if (rotation > 1) r.fail();
        ch.rotation = rotation == 1;
    }
    r.array(keys.positions);
    r.array(keys.rotations);
    // The reads above bound the sizes, but not how channels, timelines and keys refer to each
    // other; sound checks that, and the constructor taking Keys requires it. ok() goes first so
    // that half-read keys are never examined.
    if (!r.ok() || !AnimationClip::sound(keys, length, skeleton.boneCount())) return std::nullopt;
    return AnimationClip(std::move(name), length, loop == 1, std::move(keys), std::move(events));
}

}  // namespace

std::string AnimationSetCache::fileFor(std::string_view assetPath) {
    constexpr std::string_view xml = ".xml";
    // "anim/run.xml" gives "anim/run.bin". The strict > leaves a bare ".xml" whole, and the match
    // is case-sensitive.
    if (assetPath.size() > xml.size() && assetPath.substr(assetPath.size() - xml.size()) == xml)
        assetPath.remove_suffix(xml.size());
    return std::string(assetPath) + ".bin";
}

// Four lanes of multiply-and-rotate over the 8-byte words, folded at the end; the tail is zero-padded and
// the length mixed in, so texts of different lengths differ too.
std::uint64_t AnimationSetCache::hash(std::string_view text) {
    // A text of 45 bytes goes through the lanes once for its first 32; the tail loop then takes
    // bytes 32 to 39 and 40 to 44, the last word filled up with three zero bytes. Any change to
    // this function makes decode refuse the caches baked before it.
    std::uint64_t a = 0x243f6a8885a308d3ULL, b = 0x13198a2e03707344ULL, c = 0xa4093822299f31d0ULL,
                  d = 0x082efa98ec4e6c89ULL;
    const char* at = text.data();
    std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        a = step(a, word(at + i));
        b = step(b, word(at + i + 8));
        c = step(c, word(at + i + 16));
        d = step(d, word(at + i + 24));
    }
    std::uint64_t h = step(step(step(step(n, a), b), c), d);
    for (; i < n; i += 8) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, at + i, std::min<std::size_t>(8, n - i));
        h = step(h, tail);
    }
    // The shifts bring high bits down into the low ones, which multiplication alone never does.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

std::string AnimationSetCache::encode(const AnimationSet& set, std::string_view sourceXml) {
    Writer w;
    w.put(kMagic);
    w.put(kVersion);
    w.put(static_cast<std::uint64_t>(sourceXml.size()));
    w.put(hash(sourceXml));
    writeSkeleton(w, set.skeleton());
    w.count(set.clips().size());
    for (const AnimationClip& c : set.clips())
        writeClip(w, c);
    return w.take();
}

std::shared_ptr<AnimationSet> AnimationSetCache::decode(std::string_view bytes, std::string_view sourceXml,
                                                        std::string_view path) {
    Reader r(bytes);
    // The || chain reads the header in file order and stops at the first mismatch; the text is
    // hashed only once its length already agrees.
    if (r.get<std::array<char, 8>>() != kMagic || r.get<std::uint32_t>() != kVersion ||
        r.get<std::uint64_t>() != sourceXml.size() || r.get<std::uint64_t>() != hash(sourceXml))
        return nullptr;
    std::optional<Skeleton> skeleton = readSkeleton(r);
    if (!skeleton) return nullptr;
    // A clip always takes more than these 16 bytes (name length, clip length, loop byte, seven
    // more counts), so the bound is loose but still limits the reserve.
    std::size_t count = r.count(4 * sizeof(std::uint32_t));
    std::vector<AnimationClip> clips;
    clips.reserve(count);
    NameIndex names;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<AnimationClip> clip = readClip(r, *skeleton);
        if (!clip || !names.add(clip->name(), static_cast<int>(i))) return nullptr;
        clips.push_back(std::move(*clip));
    }
    // A failed count gives 0 and skips the loop, so ok() has to be tested again here; leftover
    // bytes refuse the file as well.
    if (!r.ok() || !r.atEnd()) return nullptr;
    return std::make_shared<AnimationSet>(std::string(path), std::move(*skeleton), std::move(clips));
}

}  // namespace engine
