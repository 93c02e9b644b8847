/*
 * Parses the level asset into a map from level number to kick data and answers lookups from it.
 * The constructor loads the table, so the first call to instance() pays for the parsing and later
 * calls reuse the result. Each node passes through readLevel, which falls back to defaults for bad
 * enumeration values and logs bad vectors instead of rejecting the level. Only a node without a
 * readable level number is left out.
 */
#include "levelgen/LevelConfProxy.h"

#include <optional>
#include <string>

#include "career/config/ConfReader.h"
#include "career/config/XMLNode.h"
#include "career/config/XMLParser.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* ASSET = "leveldata";

// An enumeration column: a value outside first..last keeps the default.
template <class E>
E enumColumn(const ConfRow& row, std::string_view column, E fallback, int last) {
    // The cast relies on enumerators numbered from 0 without gaps, and last must follow when one
    // is added. With last 8, a camType of 9 gives FORWARD.
    const int value = row.getInt(column, static_cast<int>(fallback));
    return value >= 0 && value <= last ? static_cast<E>(value) : fallback;
}

engine::Vector3 vectorColumn(const ConfRow& row, std::string_view column, const std::string& text) {
    bool ok = true;
    // A bad vector is logged but still used: "0.5|x|0.2" comes back as (0.5, 0, 0.2).
    const engine::Vector3 v = LevelConfProxy::stringToVec3(text, &ok);
    if (!ok) row.logError("bad " + std::string(column) + " '" + text + "'");
    return v;
}

// Every repeated child of that name, in document order.
void readPositions(const XMLNode& node, const ConfRow& row, std::string_view name,
                   std::vector<engine::Vector3>& out) {
    const XMLNodeList* list = node.GetNodeList(name);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // An element without text becomes an empty string, which is logged and still adds a player
        // at the origin, so the list has one entry per element.
        const std::string* text = (*list)[i].GetValue("_text");
        out.push_back(vectorColumn(row, name, text ? *text : std::string()));
    }
}

KickLevelData readLevel(const XMLNode& node, const ConfRow& row, int level) {
    KickLevelData d;
    d.level = level;
    d.haveKeeper = row.getInt("haveKeeper") == 1;
    if (row.has("ballPos")) {
        d.ballPos = vectorColumn(row, "ballPos", *row.text("ballPos"));
    } else {
        row.logError("missing ballPos");
    }
    d.camType = enumColumn(row, "camType", CamType::FORWARD, 8);
    d.forwardCamType = enumColumn(row, "forwardCamType", ForwardCamType::MIDDLE, 2);
    d.playerWallNum = row.getInt("playerWallNum", d.playerWallNum);
    d.keeperDis = row.getFloat("keeperDis", d.keeperDis);
    d.useModel = row.optInt("useModel", 0) == 1;
    // The fallback here is 1, unlike useModel above, so a level has to switch this off explicitly.
    d.canHaveBullEye = row.optInt("canHaveBullEye", 1) == 1;
    d.shootType = enumColumn(row, "shootType", ShootType::FREE_KICK, 6);
    d.kickType = enumColumn(row, "kickType", KickType::CORNOR, 11);
    d.tuto = row.getInt("tuto", d.tuto);
    readPositions(node, row, "enemey", d.enemeys);
    readPositions(node, row, "friend", d.friends);
    // The asset has no ground: scripted kicks all use the same pitch.
    d.groundID = 3;
    return d;
}

}  // namespace

std::unique_ptr<LevelConfProxy>& LevelConfProxy::slot() {
    static std::unique_ptr<LevelConfProxy> proxy;
    return proxy;
}

LevelConfProxy& LevelConfProxy::instance() {
    // The private constructor rules out make_unique, hence the plain new. A failed load still
    // fills the slot with an empty table, so the asset is not tried again until reset() or
    // setSource().
    if (!slot()) slot().reset(new LevelConfProxy());
    return *slot();
}

void LevelConfProxy::reset() {
    // References from instance() and pointers from getDataByLevel() are invalid after this.
    slot().reset();
}

const KickLevelData* LevelConfProxy::getDataByLevel(int level) const {
    auto it = dic_.find(level);
    return it == dic_.end() ? nullptr : &it->second;
}

void LevelConfProxy::setSource() {
    // Cleared before loading, so a failed reload leaves an empty table and not the old levels.
    maxLevels_ = 0;
    dic_.clear();
    const std::optional<std::string> text = engine::Assets::loadText(ASSET);
    if (!text) return;  // the asset loader has logged the path
    const std::unique_ptr<XMLNode> root = XMLParser().Parse(*text);
    const XMLNodeList* nodes = root ? root->GetNodeList("LevelData>0>LevelDataNode") : nullptr;
    if (!nodes) {
        engine::Log::error(std::string(ASSET) + ": no LevelDataNode");
        return;
    }
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        const XMLNode& node = (*nodes)[i];
        const ConfRow row(node, ASSET, i);
        // Counts nodes, including those skipped below and repeated level numbers, so it can be
        // larger than the map.
        ++maxLevels_;
        int level = 0;
        if (!row.has("level") || !parseConfInt(*row.text("level"), level)) {
            // Without its number a level cannot be asked for; keep it out rather than file it under 0.
            row.logError("no level number");
            continue;
        }
        // When two nodes carry the same level number, the later one wins.
        dic_.insert_or_assign(level, readLevel(node, row, level));
    }
}

engine::Vector3 LevelConfProxy::stringToVec3(std::string_view text, bool* ok) {
    const std::vector<std::string_view> parts = splitConf(text, '|');
    float v[3] = {0, 0, 0};
    // Parts after the third are ignored: "1|2|3|4" gives (1, 2, 3) and still counts as good.
    bool all = parts.size() >= 3;
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
        if (!parseConfFloat(parts[i], v[i])) all = false;
    if (ok) *ok = all;
    return {v[0], v[1], v[2]};
}
