/*
 * Holds a parsed element as a table from string keys to texts, flags or child lists, and answers
 * path queries over it. GetObject walks a path by turns of name steps and index steps; the typed
 * getters run it and keep the result only when it has the wanted kind. Lists own their nodes, so a
 * pointer from a query lasts no longer than the tree it points into.
 */
#include "career/config/XMLNode.h"

#include <charconv>

// These are defined here because the header sees XMLNode only as a forward declaration at that
// point, and destroying a unique_ptr needs the complete type.
XMLNodeList::XMLNodeList() = default;
XMLNodeList::XMLNodeList(XMLNodeList&&) noexcept = default;
XMLNodeList& XMLNodeList::operator=(XMLNodeList&&) noexcept = default;
XMLNodeList::~XMLNodeList() = default;

std::size_t XMLNodeList::Push(std::unique_ptr<XMLNode> node) {
    nodes_.push_back(std::move(node));
    return nodes_.size();
}

std::unique_ptr<XMLNode> XMLNodeList::Pop() {
    if (nodes_.empty()) return nullptr;
    std::unique_ptr<XMLNode> last = std::move(nodes_.back());
    nodes_.pop_back();
    return last;
}

// Unclosed elements nest as deep as the text is long: tear the tree down without recursion.
XMLNode::~XMLNode() {
    std::vector<std::unique_ptr<XMLNode>> pending;
    auto takeChildren = [&pending](XMLNode& node) {
        for (auto& [key, value] : node.table_) {
            if (auto* list = std::get_if<XMLNodeList>(&value)) {
                for (auto& child : list->nodes_)
                    pending.push_back(std::move(child));
                list->nodes_.clear();
            }
        }
    };
    takeChildren(*this);
    while (!pending.empty()) {
        std::unique_ptr<XMLNode> node = std::move(pending.back());
        pending.pop_back();
        // The node's children now wait in pending, so its own destructor, run at the end of this
        // pass, finds empty lists and goes no deeper.
        takeChildren(*node);
    }
}

const XMLValue* XMLNode::find(std::string_view key) const {
    auto it = table_.find(key);
    return it == table_.end() ? nullptr : &it->second;
}

XMLValue* XMLNode::find(std::string_view key) {
    auto it = table_.find(key);
    return it == table_.end() ? nullptr : &it->second;
}

void XMLNode::set(std::string_view key, XMLValue value) {
    auto it = table_.find(key);
    if (it == table_.end()) {
        table_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

namespace {

// The whole step must be a number that fits: "12" gives 12, while "1a", "-1" and an empty step
// fail.
bool parseIndex(std::string_view step, std::size_t& index) {
    if (step.empty()) return false;
    auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
    return ec == std::errc() && end == step.data() + step.size();
}

}  // namespace

XMLObject XMLNode::GetObject(std::string_view path) const {
    const XMLNode* node = this;
    const XMLNodeList* list = nullptr;  // the list of the last name step, until an index step takes from it
    std::size_t start = 0;
    bool nameStep = true;
    while (true) {
        // "Teams>0>Team" takes the list Teams, then its first node, then that node's list Team. A
        // trailing ">" leaves an empty index step, which leads nowhere.
        std::size_t cut = path.find('>', start);
        std::string_view step =
            path.substr(start, cut == std::string_view::npos ? path.size() - start : cut - start);
        if (nameStep) {
            const XMLValue* value = node->find(step);
            if (!value) return {};
            // A text or a flag ends the query at once, whatever steps remain.
            if (auto* text = std::get_if<std::string>(value)) return text;
            if (auto* flag = std::get_if<bool>(value)) return *flag;
            list = &std::get<XMLNodeList>(*value);
        } else {
            std::size_t index = 0;
            if (!parseIndex(step, index)) return {};
            node = list->at(index);
            if (!node) return {};
            list = nullptr;
        }
        if (cut == std::string_view::npos) break;
        start = cut + 1;
        nameStep = !nameStep;
    }
    // A path that ends on a name gives the list, one that ends on an index gives the node.
    if (list) return list;
    return node;
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    XMLObject object = GetObject(path);
    auto* node = std::get_if<const XMLNode*>(&object);
    return node ? *node : nullptr;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    XMLObject object = GetObject(path);
    auto* list = std::get_if<const XMLNodeList*>(&object);
    return list ? *list : nullptr;
}

const std::string* XMLNode::GetValue(std::string_view path) const {
    XMLObject object = GetObject(path);
    auto* text = std::get_if<const std::string*>(&object);
    return text ? *text : nullptr;
}
