/*
 * Loads the gem packs into a vector, in file order, when instance() finds the slot empty. reset()
 * empties the slot and destroys the table, so references taken from it must not outlive that call.
 */
#include "career/config/GemConfProxy.h"

#include "career/config/ConfReader.h"

std::unique_ptr<GemConfProxy>& GemConfProxy::slot() {
    static std::unique_ptr<GemConfProxy> proxy;
    return proxy;
}

GemConfProxy& GemConfProxy::instance() {
    if (!slot()) slot().reset(new GemConfProxy());
    return *slot();
}

void GemConfProxy::reset() {
    slot().reset();
}

GemConfProxy::GemConfProxy() {
    ConfTable table("conf/gems", "Gems>0>Gem");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConfRow row = table.row(i);
        // The vector may move its rows as it grows, so this reference holds just until the next
        // emplace_back.
        GemVO& vo = list_.emplace_back();
        vo.id = row.getInt("id");
        vo.productID = row.getText("productID");
        vo.gems = row.getInt("gems");
        vo.realGems = row.getInt("realGems");
    }
}
