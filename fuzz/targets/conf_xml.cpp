// The configuration XML reader and its path queries. The first line of an input is a path, the rest the
// text; the rows the path leads to are read as the tables read theirs.
#include <algorithm>

#include "FuzzSupport.h"
#include "career/config/ConfReader.h"
#include "career/config/XMLParser.h"

namespace fuzz {

void fuzzConfXml(Bytes bytes) {
    quietLog();
    std::string_view input = asText(bytes);
    const std::size_t cut = input.find('\n');
    const std::string_view path = cut == std::string_view::npos ? std::string_view() : input.substr(0, cut);
    const std::string_view text = cut == std::string_view::npos ? input : input.substr(cut + 1);
    std::unique_ptr<XMLNode> root = XMLParser().Parse(text);
    if (!root) return;
    root->GetObject(path);
    root->GetNode(path);
    root->GetValue(path);
    const XMLNodeList* rows = root->GetNodeList(path);
    if (!rows) return;
    for (std::size_t i = 0; i < std::min<std::size_t>(rows->size(), 64); ++i) {
        const ConfRow row((*rows)[i], "fuzz", i);
        row.getInt("id");
        row.getFloat("ability");
        row.getText("name");
        row.optInt("kit2", 1);
        row.flag("penalty");
        for (std::string_view part : splitConf(row.getText("leagueIndex"), '_')) {
            int number = 0;
            parseConfInt(part, number);
        }
    }
}

}  // namespace fuzz
