#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

class XMLNode;

// The children of one name, in document order.
class XMLNodeList {
public:
    XMLNodeList();
    XMLNodeList(XMLNodeList&&) noexcept;
    XMLNodeList& operator=(XMLNodeList&&) noexcept;
    ~XMLNodeList();

    // Returns the new count.
    std::size_t Push(std::unique_ptr<XMLNode> node);
    // The last node, or null for an empty list.
    std::unique_ptr<XMLNode> Pop();

    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    const XMLNode& operator[](std::size_t i) const { return *nodes_[i]; }
    // Null outside the list.
    const XMLNode* at(std::size_t i) const { return i < nodes_.size() ? nodes_[i].get() : nullptr; }

private:
    friend class XMLNode;
    std::vector<std::unique_ptr<XMLNode>> nodes_;
};

// "_text" and "_name" and "@attr" hold strings (an attribute may hold true), every other key a child list.
using XMLValue = std::variant<std::string, bool, XMLNodeList>;

// What a path leads to: nothing, a node, a list, a text, or the true of an attribute without a value.
using XMLObject = std::variant<std::monostate, const XMLNode*, const XMLNodeList*, const std::string*, bool>;

// One element of a parsed text: a table from keys to values, queried by paths such as "Teams>0>Team".
class XMLNode {
public:
    XMLNode() = default;
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;
    ~XMLNode();

    // Null when the path leads nowhere (a missing name, an index that is not a number or is outside its
    // list).
    XMLObject GetObject(std::string_view path) const;
    const XMLNode* GetNode(std::string_view path) const;
    const XMLNodeList* GetNodeList(std::string_view path) const;
    const std::string* GetValue(std::string_view path) const;

    const XMLValue* find(std::string_view key) const;
    XMLValue* find(std::string_view key);
    void set(std::string_view key, XMLValue value);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, XMLValue, KeyHash, std::equal_to<>> table_;
};
