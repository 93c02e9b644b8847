// Reading of animator controller files; the format is described in AnimatorController.h.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/animation/AnimationXml.h"
#include "engine/animation/AnimatorController.h"

namespace engine {
namespace {

// The file's spellings of the parameter types. They are compared exactly, case included, so
// "Float" is refused.
constexpr std::array<std::pair<std::string_view, ParameterType>, 4> kTypes{{
    {"float", ParameterType::Float},
    {"int", ParameterType::Int},
    {"bool", ParameterType::Bool},
    {"trigger", ParameterType::Trigger},
}};

// Being listed here is not enough for a condition's mode: modeFits then decides whether it suits
// the parameter's type.
constexpr std::array<std::pair<std::string_view, ConditionMode>, 6> kModes{{
    {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},
    {"equals", ConditionMode::Equals},
    {"notEquals", ConditionMode::NotEquals},
    {"if", ConditionMode::If},
    {"ifNot", ConditionMode::IfNot},
}};

// Scans for an exact match. A missing attribute reads as an empty string in pugixml and matches no
// entry, so callers report it just like a misspelt word.
template <class T, std::size_t N>
std::optional<T> lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view key) {
    for (const auto& [k, v] : table) {
        if (k == key) return v;
    }
    return std::nullopt;
}

// Far beyond any state's play rate; larger ones only make a clip loop thousands of times a frame.
constexpr float kMaxSpeed = 100;

// A float parameter gets ordering tests only, so no transition hinges on exact equality of
// fractional values. A trigger gets only If, because its value is cleared when a transition that
// tests it fires.
bool modeFits(ParameterType type, ConditionMode mode) {
    switch (type) {
        case ParameterType::Float:
            return mode == ConditionMode::Greater || mode == ConditionMode::Less;
        case ParameterType::Int:
            return mode != ConditionMode::If && mode != ConditionMode::IfNot;
        case ParameterType::Bool:
            return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case ParameterType::Trigger:
            return mode == ConditionMode::If;
    }
    return false;
}

}  // namespace

// Fills a controller from the XML tree, turning names into indices on the way. An error is
// recorded in r_ and reading carries on with the next element, so one run can report several. The
// controller's clips_ must be set beforehand, as states look their clips up there.
class AnimatorControllerReader {
public:
    AnimatorControllerReader(std::string_view path, AnimatorController& out) : r_(path), c_(out) {}

    // The order matters: blend states look up parameters, and transitions look up states and
    // parameters.
    bool read(const pugi::xml_node& root) {
        for (pugi::xml_node p : root.children("parameter"))
            readParameter(p);
        for (pugi::xml_node s : root.children("state"))
            readState(s);
        if (c_.states_.empty()) r_.error(root, "no states");
        // Refused states are not stored, so going on to the transitions would add misleading
        // "unknown state" errors.
        if (!r_.ok()) return false;
        if (pugi::xml_attribute d = root.attribute("default")) {
            c_.defaultState_ = c_.findState(d.as_string());
            if (c_.defaultState_ < 0) r_.error(root, std::string("unknown default state ") + d.as_string());
        }
        // One pass in file order. The state machine tries each transition list from the front, so
        // of two transitions in the same list the earlier one wins.
        for (pugi::xml_node t : root.children()) {
            std::string_view kind = t.name();
            if (kind == "transition" || kind == "anyStateTransition")
                readTransition(t, kind == "anyStateTransition");
        }
        return r_.ok();
    }

    AnimationXmlReader& reader() { return r_; }

private:
    void readParameter(const pugi::xml_node& node) {
        AnimatorParameter p;
        p.name = r_.name(node, "name");
        std::optional<ParameterType> type = lookup(kTypes, node.attribute("type").as_string());
        if (!type) return r_.error(node, "type must be float, int, bool or trigger");
        p.type = *type;
        if (p.type == ParameterType::Bool) {
            // Values of every type are kept as floats; a bool becomes 1 or 0, which If and IfNot
            // compare with zero.
            p.defaultValue = r_.flag(node, "default").value_or(false) ? 1.0f : 0.0f;
        } else if (p.type != ParameterType::Trigger) {
            p.defaultValue = r_.number(node, "default", 0);
        }
        // The size before the push is the index the parameter is about to get, so the name is
        // registered first.
        if (!c_.parameterIndex_.add(p.name, static_cast<int>(c_.parameters_.size())))
            return r_.error(node, "parameter named twice");
        c_.parameters_.push_back(std::move(p));
    }

    // Returns null after recording an error, so the result must not be followed until r_.ok() has
    // been checked.
    const AnimationClip* clip(const pugi::xml_node& node) {
        const AnimationClip* c = c_.clips_->findClip(node.attribute("clip").as_string());
        if (!c) r_.error(node, std::string("unknown clip ") + node.attribute("clip").as_string());
        return c;
    }

    void readState(const pugi::xml_node& node) {
        AnimatorState s;
        s.name = r_.name(node, "name");
        if (c_.findState(s.name) >= 0) r_.error(node, "state named twice");
        s.speed = r_.number(node, "speed", 1);
        if (std::fabs(s.speed) > kMaxSpeed) r_.error(node, "speed must be within -100 and 100");
        // The blend attribute decides the kind of state; with it, a clip attribute on the state
        // itself is not read.
        if (pugi::xml_attribute blend = node.attribute("blend")) {
            s.blendParameter = c_.findParameter(blend.as_string());
            if (s.blendParameter < 0 ||
                c_.parameters_[static_cast<std::size_t>(s.blendParameter)].type != ParameterType::Float)
                r_.error(node, std::string("blend needs a float parameter: ") + blend.as_string());
            for (pugi::xml_node m : node.children("motion"))
                s.blend.push_back({clip(m), r_.number(m, "threshold", 0)});
            if (s.blend.empty()) r_.error(node, "a blend without motions");
            // AnimatorStateMachine::pick needs ascending thresholds: 4, 0, 2 in the file become 0,
            // 2, 4 here. Motions with equal thresholds keep their file order.
            std::stable_sort(s.blend.begin(), s.blend.end(), [](const BlendMotion& a, const BlendMotion& b) {
                return a.threshold < b.threshold;
            });
        } else {
            s.clip = clip(node);
        }
        // Must come before the next line: after an error the clip may be null or the blend empty.
        if (!r_.ok()) return;
        const AnimationClip* first = s.clip ? s.clip : s.blend.front().clip;
        // Without its own loop attribute the state follows its clip; a blend follows the motion
        // with the lowest threshold, since the list is sorted by now.
        s.loop = r_.flag(node, "loop").value_or(first->loop());
        c_.stateIndex_.add(s.name, static_cast<int>(c_.states_.size()));
        c_.states_.push_back(std::move(s));
    }

    void readCondition(const pugi::xml_node& node, AnimatorTransition& t) {
        AnimatorCondition c;
        c.parameter = c_.findParameter(node.attribute("parameter").as_string());
        if (c.parameter < 0)
            return r_.error(node,
                            std::string("unknown parameter ") + node.attribute("parameter").as_string());
        std::optional<ConditionMode> mode = lookup(kModes, node.attribute("mode").as_string());
        ParameterType type = c_.parameters_[static_cast<std::size_t>(c.parameter)].type;
        if (!mode || !modeFits(type, *mode)) return r_.error(node, "a mode that does not fit the parameter");
        c.mode = *mode;
        // If and IfNot test against zero, so they need no threshold and one in the file is not
        // read.
        if (c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot) {
            // Read without a fallback value, so that a missing threshold can be told from a
            // threshold of 0.
            std::optional<float> threshold = r_.number(node, "threshold");
            if (!threshold) return r_.error(node, "missing threshold");
            c.threshold = *threshold;
        }
        t.conditions.push_back(c);
    }

    void readTransition(const pugi::xml_node& node, bool anyState) {
        AnimatorTransition t;
        if (!anyState) {
            t.from = c_.findState(node.attribute("from").as_string());
            if (t.from < 0)
                return r_.error(node, std::string("unknown state ") + node.attribute("from").as_string());
        }
        t.to = c_.findState(node.attribute("to").as_string());
        if (t.to < 0) return r_.error(node, std::string("unknown state ") + node.attribute("to").as_string());
        t.exitTime = r_.number(node, "exitTime");
        std::optional<float> seconds = r_.number(node, "seconds");
        std::optional<float> fraction = r_.number(node, "fraction");
        if (seconds && fraction) r_.error(node, "seconds and fraction together");
        // Duration is in seconds unless a fraction is given; fraction 0.25 means a quarter of the
        // length of the state being left. With neither, the duration is 0 and the switch is
        // immediate. Negative values also become 0.
        t.fixedDuration = !fraction;
        t.duration = std::max(0.0f, fraction.value_or(seconds.value_or(0)));
        for (pugi::xml_node c : node.children("condition"))
            readCondition(c, t);
        // An empty condition list holds and a missing exit time counts as reached, so such a
        // transition would fire as soon as it was tried.
        if (t.conditions.empty() && !t.exitTime)
            r_.error(node, "a transition needs conditions or an exit time");
        if (!r_.ok()) return;
        // The lists hold indices into transitions_, which stay valid when that vector grows.
        int index = static_cast<int>(c_.transitions_.size());
        if (anyState) {
            c_.anyState_.push_back(index);
        } else {
            c_.states_[static_cast<std::size_t>(t.from)].transitions.push_back(index);
        }
        c_.transitions_.push_back(std::move(t));
    }

    AnimationXmlReader r_;
    AnimatorController& c_;
};

// Every failure returns null, so a partly read controller does not get out. The clip set is loaded
// before the states that refer to it.
std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view xml, std::string_view path,
                                                              const SetLoader& loadSet) {
    std::shared_ptr<AnimatorController> c(new AnimatorController());
    c->path_ = std::string(path);
    AnimatorControllerReader reader(path, *c);
    pugi::xml_document doc;
    if (!reader.reader().open(doc, xml, "animatorController")) return nullptr;
    pugi::xml_node root = doc.document_element();
    std::string clipsPath = reader.reader().name(root, "clips");
    if (!reader.reader().ok()) return nullptr;
    c->clips_ = loadSet(clipsPath);
    if (!c->clips_) {
        reader.reader().error(root, "cannot load the clips " + clipsPath);
        return nullptr;
    }
    if (!reader.read(root)) return nullptr;
    // Both steps run only once all states and transitions have been read without error.
    c->findAnimatedChannels();
    c->assignHints();
    return c;
}

}  // namespace engine
