#include "content/BodyShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "content/KitLayout.h"

using engine::Color;
using engine::Vector3;

namespace {

// What a piece of the body wears, and where in its part's kit texture that is.
enum class Region { Shirt, Shorts, Sleeve, LegShorts, Sock, Skin, Glove };

constexpr Color kGloveColor{0.95f, 0.95f, 0.95f, 1};
constexpr Color kSoleShade{0.32f, 0.32f, 0.32f, 1};

// Skin and gloves read the white corner; cloth keeps off the edges of its place.
RingCloth clothOf(Region r) {
    switch (r) {
        case Region::Shirt:
            return {KitLayout::inset(KitLayout::SHIRT)};
        case Region::Shorts:  // clear of the white corner
            return {{0.03f, 0.06f, 0.94f, 0.42f}};
        case Region::Sleeve:
            return {KitLayout::inset(KitLayout::SLEEVE)};
        case Region::LegShorts:
            return {KitLayout::inset(KitLayout::LEG_SHORTS)};
        case Region::Sock:
            return {KitLayout::inset(KitLayout::SOCK)};
        case Region::Skin:
            return {{KitLayout::WHITE_U, KitLayout::WHITE_V, 0, 0}, {1, 1, 1, 0}};
        case Region::Glove:
            return {{KitLayout::WHITE_U, KitLayout::WHITE_V, 0, 0}, kGloveColor};
    }
    return {};
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// From bone a toward bone b as t goes from 0 to 1, at most as far as most.
RingBones blend(std::uint16_t a, std::uint16_t b, float t, float most = 1) {
    const float w = smooth(t) * most;
    if (w <= 0) return {a, a, 0};
    if (w >= 1) return {b, b, 0};
    return {a, b, w};
}

// One cross-section of a part's profile: s along the part, the ring's half width and its depths.
// A fold leaves the section before at the same s and turns to this one's size: a hem, a sock's top.
struct Section {
    float s;
    float width, front, back;
    Region region;
    bool fold = false;
};

struct Profile {
    std::function<Vector3(float)> centre;   // along the part
    std::function<RingBones(float)> bones;  // which bones follow at s
    Vector3 side{1, 0, 0}, front{0, 0, 1};
    float power = 2.2f, backPower = 2.2f;
};

LoftRing ringAt(const Profile& p, const Section& s) {
    LoftRing r;
    r.centre = p.centre(s.s);
    r.side = p.side;
    r.front = p.front;
    r.halfWidth = s.width;
    r.frontDepth = s.front;
    r.backDepth = s.back;
    r.power = p.power;
    r.backPower = p.backPower;
    r.cloth = clothOf(s.region);
    r.bones = p.bones(s.s);
    return r;
}

// The sections in order; a fold is a band between the two sizes, in the cloth of the outer one, with
// creases at both of its edges.
void addSections(Loft& loft, const Profile& p, const std::vector<Section>& sections) {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        LoftRing r = ringAt(p, sections[i]);
        if (!sections[i].fold || i == 0) {
            loft.add(r);
            continue;
        }
        LoftRing before = loft.rings().back();
        const bool outward = r.halfWidth > before.halfWidth;
        const RingCloth band = outward ? r.cloth : before.cloth;
        before.cloth = band;
        before.crease = true;
        loft.add(before);
        LoftRing edge = r;
        edge.cloth = band;
        loft.add(edge);
        r.crease = true;
        loft.add(r);
    }
}

// Along a bone chain from joint to joint: s is the distance from the first joint.
std::function<Vector3(float)> along(std::vector<Vector3> joints) {
    return [joints = std::move(joints)](float s) {
        for (std::size_t k = 0; k + 1 < joints.size(); ++k) {
            const Vector3 d = joints[k + 1] - joints[k];
            const float length = d.magnitude();
            if (s <= length || k + 2 == joints.size()) return joints[k] + d.normalized() * s;
            s -= length;
        }
        return joints.front();
    };
}

std::string suffix(BodySide side) {
    return side == BodySide::Left ? ".L" : ".R";
}
// The outward sign of x on that side: the wearer's left is -x.
float outwardX(BodySide side) {
    return side == BodySide::Left ? -1.0f : 1.0f;
}

// The number reads from behind, planar across the back. The front is lifted far above it: front and back
// meet only at the sides, and round the collar, where the back is already off the number, so no triangle
// that reaches the front reaches the number.
void numberOnBack(PartGeometry& g, std::size_t from, const engine::Rect& place) {
    for (std::size_t i = from; i < g.vertices.size(); ++i) {
        const Vector3 p = g.vertices[i];
        const float lift = p.z > 0 ? 20.0f : 0.0f;
        g.uv2[i] = {(p.x - place.x) / place.width, (p.y - place.y) / place.height + lift};
    }
}

void trunk(PartGeometry& g, const Joints& j) {
    const Vector3 hips = j("body.down"), spine = j("spine"), chest = j("chest");
    // Bones 0 to 4: body.down, spine, chest, neck, head.
    Profile body;
    body.centre = [hips](float y) { return Vector3{hips.x, hips.y + y, hips.z}; };
    // Each joint of the back bends the rings about it, from 7 cm below to 7 cm above.
    body.bones = [lo = spine.y - hips.y, hi = chest.y - hips.y](float y) {
        if (y < (lo + hi) * 0.5f) return blend(0, 1, (y - (lo - 0.07f)) / 0.14f);
        return blend(1, 2, (y - (hi - 0.07f)) / 0.14f);
    };
    body.power = 2.5f;
    body.backPower = 2.4f;

    // The shorts, closed between the legs, their top under the shirt.
    Loft shorts(36, 0.125f, false);
    addSections(shorts, body,
                {{-0.12f, 0.15f, 0.095f, 0.102f, Region::Shorts},
                 {-0.08f, 0.165f, 0.103f, 0.108f, Region::Shorts},
                 {-0.02f, 0.175f, 0.105f, 0.114f, Region::Shorts},
                 {0.03f, 0.168f, 0.102f, 0.11f, Region::Shorts},
                 {0.06f, 0.162f, 0.1f, 0.104f, Region::Shorts}});
    shorts.closeStart(0.05f, 6);
    shorts.appendTo(g);

    // The shirt from its hem over the shorts, the chest and shoulders, in to the collar.
    Loft shirt(36, 0.125f, false);
    addSections(shirt, body,
                {{0.02f, 0.16f, 0.098f, 0.106f, Region::Shirt},
                 {0.02f, 0.178f, 0.112f, 0.119f, Region::Shirt, true},
                 {0.06f, 0.172f, 0.11f, 0.112f, Region::Shirt},
                 {0.1f, 0.169f, 0.108f, 0.108f, Region::Shirt},
                 {0.16f, 0.168f, 0.108f, 0.104f, Region::Shirt},
                 {0.23f, 0.175f, 0.115f, 0.106f, Region::Shirt},
                 {0.3f, 0.187f, 0.124f, 0.109f, Region::Shirt},
                 {0.35f, 0.194f, 0.127f, 0.112f, Region::Shirt},
                 {0.39f, 0.198f, 0.128f, 0.114f, Region::Shirt},
                 {0.45f, 0.203f, 0.12f, 0.114f, Region::Shirt},
                 {0.49f, 0.2f, 0.108f, 0.104f, Region::Shirt},
                 {0.503f, 0.196f, 0.101f, 0.098f, Region::Shirt},
                 {0.515f, 0.188f, 0.094f, 0.092f, Region::Shirt},
                 {0.535f, 0.16f, 0.082f, 0.08f, Region::Shirt},
                 {0.552f, 0.118f, 0.072f, 0.07f, Region::Shirt},
                 {0.565f, 0.078f, 0.064f, 0.062f, Region::Shirt},
                 {0.555f, 0.06f, 0.056f, 0.054f, Region::Shirt, true}});
    const std::size_t shirtFrom = g.vertices.size();
    shirt.appendTo(g);
    const engine::Rect n = BackNumber::PLACE;
    numberOnBack(g, shirtFrom, {chest.x + n.x, chest.y + n.y, n.width, n.height});

    // The neck, from inside the collar up into the head, turning with both.
    const Vector3 neck = j("neck"), head = j("head");
    Profile throat;
    throat.centre = along({neck + Vector3{0, -0.04f, 0}, head + Vector3{0, 0.05f, 0}});
    const float neckLength = (head - neck).magnitude() + 0.09f;
    throat.bones = [neckLength](float s) {
        if (s < neckLength * 0.5f) return blend(2, 3, (s - 0.02f) / 0.05f);
        return blend(3, 4, (s - (neckLength - 0.06f)) / 0.05f);
    };
    Loft skin(20, 0.0f, true);
    addSections(skin, throat,
                {{0.0f, 0.058f, 0.056f, 0.056f, Region::Skin},
                 {0.05f, 0.056f, 0.054f, 0.056f, Region::Skin},
                 {0.09f, 0.053f, 0.051f, 0.054f, Region::Skin},
                 {0.13f, 0.051f, 0.049f, 0.052f, Region::Skin},
                 {neckLength, 0.048f, 0.046f, 0.05f, Region::Skin}});
    skin.closeStart(0.02f, 6).closeEnd(0.03f, 6);
    skin.appendTo(g);
}

}  // namespace

Vector3 Joints::operator()(std::string_view bone) const {
    auto found = at.find(bone);
    return found == at.end() ? Vector3::zero : found->second;
}

ShapedPart trunkShape(const Joints& joints) {
    ShapedPart part{{}, {"body.down", "spine", "chest", "neck", "head"}};
    trunk(part.geometry, joints);
    return part;
}

ShapedPart armShape(const Joints& joints, BodySide side, bool longSleeves) {
    const std::string s = suffix(side);
    const Vector3 shoulder = joints("upperarm" + s), elbow = joints("forearm" + s),
                  wrist = joints("hand" + s);
    const float upper = (elbow - shoulder).magnitude();
    Profile arm;
    arm.centre = along({shoulder, elbow, wrist});
    // Bones 0 to 2: upper arm, forearm, hand; the elbow and the wrist bend smoothly.
    arm.bones = [upper](float at) {
        if (at < upper + 0.1f) return blend(0, 1, (at - (upper - 0.06f)) / 0.12f);
        return blend(1, 2, (at - (upper + 0.19f)) / 0.06f, 0.5f);
    };
    const float e = upper;  // the elbow
    const float loose = longSleeves ? 0.006f : 0.0f;
    const Region below = longSleeves ? Region::Sleeve : Region::Skin;
    std::vector<Section> sections = {
        {0.0f, 0.062f, 0.06f, 0.06f, Region::Sleeve},
        {0.06f, 0.059f, 0.058f, 0.057f, Region::Sleeve},
        {0.12f, 0.057f, 0.056f, 0.055f, Region::Sleeve},
    };
    if (!longSleeves) {
        sections.push_back({0.16f, 0.058f, 0.057f, 0.056f, Region::Sleeve});
        sections.push_back({0.16f, 0.049f, 0.049f, 0.047f, Region::Skin, true});
    }
    for (const Section& k : std::vector<Section>{{0.21f, 0.047f, 0.047f, 0.045f, below},
                                                 {e - 0.03f, 0.042f, 0.042f, 0.041f, below},
                                                 {e, 0.037f, 0.039f, 0.041f, below},
                                                 {e + 0.03f, 0.04f, 0.043f, 0.04f, below},
                                                 {e + 0.08f, 0.041f, 0.041f, 0.037f, below},
                                                 {e + 0.16f, 0.034f, 0.032f, 0.03f, below},
                                                 {e + 0.22f, 0.028f, 0.024f, 0.024f, below},
                                                 {e + 0.25f, 0.026f, 0.022f, 0.022f, below}}) {
        Section grown = k;
        if (k.s > 0.16f) grown.width += loose, grown.front += loose, grown.back += loose;
        sections.push_back(grown);
    }
    // u from under the arm, the front a quarter round.
    Loft loft(20, 0.25f, side == BodySide::Right);
    addSections(loft, arm, sections);
    loft.closeStart(0.04f, 6).closeEnd(0.015f, 6);
    ShapedPart part{{}, {"upperarm" + s, "forearm" + s, "hand" + s}};
    loft.appendTo(part.geometry);
    return part;
}

ShapedPart legShape(const Joints& joints, BodySide side) {
    const std::string s = suffix(side);
    const Vector3 hip = joints("thigh" + s), knee = joints("shin" + s), ankle = joints("foot" + s);
    const float k = (knee - hip).magnitude(), a = k + (ankle - knee).magnitude();
    Profile leg;
    leg.centre = along({hip, knee, ankle});
    // Bones 0 to 2: thigh, shin, foot; the knee and the ankle bend smoothly.
    leg.bones = [k, a](float at) {
        if (at < k + 0.1f) return blend(0, 1, (at - (k - 0.07f)) / 0.14f);
        return blend(1, 2, (at - (a - 0.05f)) / 0.05f, 0.6f);
    };
    Loft loft(24, 0.5f, side == BodySide::Right);  // the outer side at u 0.75, the kit's stripe
    addSections(loft, leg,
                {{0.0f, 0.078f, 0.08f, 0.085f, Region::LegShorts},
                 {0.07f, 0.09f, 0.092f, 0.098f, Region::LegShorts},
                 {0.15f, 0.097f, 0.097f, 0.101f, Region::LegShorts},
                 {0.15f, 0.082f, 0.083f, 0.081f, Region::Skin, true},
                 {0.21f, 0.077f, 0.079f, 0.075f, Region::Skin},
                 {0.28f, 0.068f, 0.071f, 0.064f, Region::Skin},
                 {k - 0.07f, 0.059f, 0.062f, 0.055f, Region::Skin},
                 {k - 0.02f, 0.052f, 0.056f, 0.05f, Region::Skin},
                 {k + 0.01f, 0.05f, 0.054f, 0.05f, Region::Skin},
                 {k + 0.04f, 0.05f, 0.05f, 0.053f, Region::Skin},
                 {k + 0.06f, 0.05f, 0.049f, 0.055f, Region::Skin},
                 {k + 0.06f, 0.056f, 0.054f, 0.061f, Region::Sock, true},
                 {k + 0.11f, 0.058f, 0.05f, 0.066f, Region::Sock},
                 {k + 0.17f, 0.057f, 0.048f, 0.066f, Region::Sock},
                 {k + 0.24f, 0.05f, 0.045f, 0.055f, Region::Sock},
                 {a - 0.1f, 0.041f, 0.04f, 0.043f, Region::Sock},
                 {a - 0.04f, 0.035f, 0.037f, 0.036f, Region::Sock},
                 {a, 0.034f, 0.038f, 0.04f, Region::Sock},
                 {a + 0.03f, 0.034f, 0.04f, 0.042f, Region::Sock}});
    loft.closeStart(0.07f, 6).closeEnd(0.02f, 6);
    ShapedPart part{{}, {"thigh" + s, "shin" + s, "foot" + s}};
    loft.appendTo(part.geometry);
    return part;
}

ShapedPart handShape(const Joints& joints, BodySide side, bool glove) {
    const std::string s = suffix(side);
    const Vector3 wrist = joints("hand" + s);
    const Vector3 down = (wrist - joints("forearm" + s)).normalized();
    const float out = outwardX(side);
    // A hand hangs with the palm to the thigh and the thumb forward; a glove shows the keeper's palm
    // forward, the thumb out.
    const Vector3 width = glove ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
    const Vector3 palm = glove ? Vector3{0, 0, 1} : Vector3{-out, 0, 0};
    const float thumbSide = glove ? out : 1.0f;
    const float grow = glove ? 1.2f : 1.0f;
    const Region cover = glove ? Region::Glove : Region::Skin;

    ShapedPart part{{}, {"hand" + s}};
    auto ring = [&](Vector3 centre, Vector3 axis, float w, float f, float b) {
        LoftRing r;
        r.centre = centre;
        r.side = width;
        r.front = Vector3::Cross(axis, width).normalized();
        if (Vector3::Dot(r.front, palm) < 0) r.front = r.front * -1.0f;
        r.halfWidth = w * grow;
        r.frontDepth = f * grow;
        r.backDepth = b * grow;
        r.cloth = clothOf(cover);
        return r;
    };
    // The palm down from the wrist, then the fingers curling toward it.
    Loft hand(12, 0.25f, true);
    const float palmRings[][4] = {{0.0f, 0.022f, 0.016f, 0.016f},
                                  {0.02f, 0.029f, 0.016f, 0.017f},
                                  {0.05f, 0.038f, 0.016f, 0.016f},
                                  {0.08f, 0.042f, 0.015f, 0.015f},
                                  {0.1f, 0.043f, 0.013f, 0.014f}};
    for (const auto& r : palmRings)
        hand.add(ring(wrist + down * (r[0] * grow), down, r[1], r[2], r[3]));
    Vector3 at = wrist + down * (0.1f * grow);
    const float fingers[][4] = {{12, 0.042f, 0.012f, 0.012f},
                                {28, 0.04f, 0.011f, 0.012f},
                                {45, 0.038f, 0.01f, 0.011f},
                                {60, 0.035f, 0.01f, 0.01f}};
    Vector3 axis = down;
    for (const auto& f : fingers) {
        const float curl = f[0] * std::numbers::pi_v<float> / 180.0f;
        axis = (down * std::cos(curl) + palm * std::sin(curl)).normalized();
        at = at + axis * (0.022f * grow);
        hand.add(ring(at, axis, f[1], f[2], f[3]));
    }
    hand.closeStart(0.01f, 2).closeEnd(0.012f * grow, 3);
    hand.appendTo(part.geometry);

    // The thumb, from the heel of the palm outward and down.
    const Vector3 dir = (down * 0.85f + width * (thumbSide * 0.2f) + palm * 0.45f).normalized();
    const Vector3 base = wrist + (down * 0.03f + width * (thumbSide * 0.03f) + palm * 0.006f) * grow;
    Loft thumb(8, 0.0f, true);
    const Vector3 across = (width - dir * Vector3::Dot(width, dir)).normalized();
    const std::pair<float, float> thumbRings[] = {{0.0f, 0.014f}, {0.03f, 0.013f}, {0.055f, 0.011f}};
    for (const auto& [t, radius] : thumbRings) {
        LoftRing r;
        r.centre = base + dir * (t * grow);
        r.side = across;
        r.front = Vector3::Cross(dir, across).normalized();
        r.halfWidth = r.frontDepth = r.backDepth = radius * grow;
        r.cloth = clothOf(cover);
        thumb.add(r);
    }
    thumb.closeStart(0.008f, 2).closeEnd(0.01f * grow, 2);
    thumb.appendTo(part.geometry);
    return part;
}

PartGeometry bootShape() {
    // Heel to toe along z; the sole flat on the ground (0.08 below the ankle), the collar high at the heel.
    constexpr float kSole = -0.08f;
    struct Cut {
        float z, width, top, centre;
    };
    const Cut cuts[] = {{-0.082f, 0.032f, 0.0f, -0.045f},   {-0.065f, 0.038f, 0.018f, -0.035f},
                        {-0.035f, 0.042f, 0.022f, -0.03f},  {0.0f, 0.044f, 0.01f, -0.035f},
                        {0.035f, 0.046f, -0.015f, -0.045f}, {0.075f, 0.049f, -0.032f, -0.052f},
                        {0.115f, 0.049f, -0.04f, -0.058f},  {0.15f, 0.044f, -0.046f, -0.062f},
                        {0.178f, 0.034f, -0.052f, -0.065f}};
    Loft boot(16, 0.0f, true);
    for (const Cut& c : cuts) {
        LoftRing r;
        r.centre = {0, c.centre, c.z};
        r.side = {1, 0, 0};
        r.front = {0, 1, 0};
        r.halfWidth = c.width;
        r.frontDepth = c.top - c.centre;
        r.backDepth = c.centre - kSole;
        r.power = 2.2f;
        r.backPower = 4.0f;
        boot.add(r);
    }
    boot.closeStart(0.012f, 3).closeEnd(0.022f, 4);
    PartGeometry g;
    boot.appendTo(g);
    g.bones.clear();  // drawn on its bone, not skinned
    g.second.clear();
    for (std::size_t i = 0; i < g.vertices.size(); ++i)
        if (g.vertices[i].y < kSole + 0.008f) g.colors[i] = kSoleShade;
    return g;
}
