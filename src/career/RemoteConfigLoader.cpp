/*
 * Downloads a small XML configuration and answers lookups from it for the rest of the run. The
 * values sit in one static store shared by all loaders, so they outlive the loader that fetched
 * them. awake picks the address, start sends the request, and onAnswer either fills the store and
 * removes the loader or leaves both as they were. The static getters work at any time and find no
 * keys before the first success.
 */
#include "career/RemoteConfigLoader.h"

#include <charconv>
#include <memory>
#include <optional>
#include <unordered_map>

#include "career/config/XMLParser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "platform/SettingsStore.h"
#include "services/AM.h"
#include "services/HttpService.h"

namespace {

struct Values {
    bool loaded = false;
    std::unordered_map<std::string, std::string> dic;
};

Values& values() {
    static Values v;
    return v;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// The keys of the file, or none when the answer is not a configuration.
std::optional<std::unordered_map<std::string, std::string>> parse(const platform::HttpResponse& response) {
    // The size is checked before parsing, so an oversized body never reaches the XML parser.
    if (response.status != 200 || response.body.size() > RemoteConfigLoader::MAX_BYTES) return std::nullopt;
    std::unique_ptr<XMLNode> root = XMLParser().Parse(response.body);
    if (!root || !root->GetNode("Configs>0")) return std::nullopt;
    std::unordered_map<std::string, std::string> dic;
    for (const char* key : RemoteConfigLoader::KEYS) {
        const XMLNode* node = root->GetNode(std::string("Configs>0>") + key + ">0");
        // A missing key stays out of the map, so intOr falls back to its default. A key present
        // without text is stored as "" and reads as 0 instead.
        if (!node) continue;
        const std::string* text = node->GetValue("_text");
        dic[key] = text ? *text : "";
        engine::Log::debug(std::string(key) + " ----- " + dic[key]);
    }
    return dic;
}

}  // namespace

bool RemoteConfigLoader::loaded() {
    return values().loaded;
}

bool RemoteConfigLoader::haveValue(std::string_view key) {
    return values().dic.count(std::string(key)) > 0;
}

int RemoteConfigLoader::getIntValue(std::string_view key) {
    auto it = values().dic.find(std::string(key));
    if (it == values().dic.end()) return 0;
    std::string_view text = trimmed(it->second);
    // std::from_chars accepts a minus sign but no plus sign, so "+5" needs its sign removed to
    // read as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text and fit an int: " 12 " gives 12, while "12a" and
    // an overflowing number give 0.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

float RemoteConfigLoader::getRatio(std::string_view key) {
    // A stored 25 becomes 0.25.
    return static_cast<float>(getIntValue(key)) / 100.0f;
}

int RemoteConfigLoader::intOr(std::string_view key, int absent) {
    return haveValue(key) ? getIntValue(key) : absent;
}

float RemoteConfigLoader::ratioOr(std::string_view key, float absent) {
    return haveValue(key) ? getRatio(key) : absent;
}

void RemoteConfigLoader::reset() {
    values() = Values{};
}

void RemoteConfigLoader::awake() {
    url = platform::SettingsStore::shared().getString(URL_SETTING, DEFAULT_URL);
}

void RemoteConfigLoader::start() {
    if (loaded()) {
        world().destroy(gameObject());
        return;
    }
    // A new number on every try, so that no cache between us and the host answers for it.
    const std::string ran = std::to_string(engine::Random::Range(0, 99999999));
    // This joined form is only for the log; the request takes the bare url and carries ran as a
    // query parameter.
    const std::string address = url + "?ran=" + ran;
    platform::HttpRequest request{url, {{"ran", ran}}, {}, timeoutSeconds};
    // The answer can arrive after the loader is gone, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<RemoteConfigLoader> self(this);
    request_ = HttpService::http(world()).get(request, [self, address](const platform::HttpResponse& r) {
        if (RemoteConfigLoader* loader = self.get()) loader->onAnswer(address, r);
    });
}

void RemoteConfigLoader::onDestroy() {
    if (request_ != 0) HttpService::http(world()).cancel(request_);
}

void RemoteConfigLoader::onAnswer(const std::string& address, const platform::HttpResponse& response) {
    // Zero means no request is pending, which keeps onDestroy from cancelling one that has already
    // been answered.
    request_ = 0;
    std::optional<std::unordered_map<std::string, std::string>> dic = parse(response);
    if (!dic) {
        engine::Log::debug("can't load " + address + " (status " + std::to_string(response.status) +
                           (response.error.empty() ? "" : ", " + response.error) + ")");
        AM::instance().logEvent("LOAD_REMOTE_CONFIG_FAIL");
        return;
    }
    values().dic = std::move(*dic);
    values().loaded = true;
    AM::instance().logEvent("LOAD_REMOTE_CONFIG_OK");
    world().destroy(gameObject());
}
