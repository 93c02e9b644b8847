#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "career/config/XMLNode.h"

// The game's own forgiving reader of its XML texts: one pass, no validation, no entities. Its quirks
// (names that swallow "/", attributes without quotes read as "", unbalanced tags) are part of the format
// the configuration texts are written for. It never fails hard: a broken text gives a partial tree.
class XMLParser {
public:
    static constexpr char LT = '<';
    static constexpr char GT = '>';
    static constexpr char SPACE = ' ';
    static constexpr char QUOTE = '"';
    static constexpr char QUOTE2 = '\'';
    static constexpr char SLASH = '/';
    static constexpr char QMARK = '?';
    static constexpr char EQUALS = '=';
    static constexpr char EXCLAMATION = '!';
    static constexpr char DASH = '-';
    static constexpr char SQR = ']';

    // Texts above this size are refused; ours are far below it.
    static constexpr std::size_t MAX_TEXT_BYTES = 8u << 20;

    // A node takes some hundred bytes, so the tree is bounded too: texts that make more elements and
    // attributes than this are refused. The largest table has under ten thousand.
    static constexpr std::size_t MAX_NODES = 1u << 17;

    // The root node (it has "_text" and no "_name"; the top element is its child), or null (logged) for
    // a text over either cap.
    std::unique_ptr<XMLNode> Parse(std::string_view content);

private:
    // The rules for a character inside a tag; returns how many more characters it used.
    std::size_t stepInTag(char c, char cn);
    void stepInValue(char c);
    void handleTag();
    void openElement();
    void closeElement();
    void popElement();
    void flushText();
    void setAttribute(XMLValue value);
    void clearAttribute();

    std::unique_ptr<XMLNode> root_;
    XMLNode* current_ = nullptr;
    std::vector<XMLNode*> parents_;
    // Elements whose name clashes with a text key ("_text", "_name", "@x"): parsed, then dropped.
    std::vector<std::unique_ptr<XMLNode>> detached_;
    std::string text_;
    std::string name_;
    std::string attrName_;
    std::string attrValue_;
    bool inElement_ = false;
    bool collectingName_ = false;
    bool collectingAttrName_ = false;
    bool collectingAttrValue_ = false;
    bool quoted_ = false;
    bool warnedUnbalanced_ = false;
    std::size_t nodes_ = 0;
};
