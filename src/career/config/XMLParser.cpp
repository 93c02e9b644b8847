/*
 * Turns XML text into a tree of XMLNode in one pass over the characters. Parse deals with meta
 * tags, comments, CDATA and plain text itself and hands the characters inside a tag to stepInTag,
 * which gathers names and attributes and opens or closes elements. current_ is the element being
 * filled and parents_ the stack of those around it. text_ collects characters until flushText
 * moves them into current_, which has to happen before current_ changes.
 */
#include "career/config/XMLParser.h"

#include "engine/core/Log.h"

namespace {

// Read as the neighbour where the text has none; it is none of the markup characters tested below,
// so no token can complete across either end.
constexpr char kEnded = '~';

}  // namespace

std::unique_ptr<XMLNode> XMLParser::Parse(std::string_view content) {
    if (content.size() > MAX_TEXT_BYTES) {
        engine::Log::error("xml text too large: " + std::to_string(content.size()) + " bytes");
        return nullptr;
    }
    *this = XMLParser();
    root_ = std::make_unique<XMLNode>();
    root_->set("_text", std::string());
    current_ = root_.get();

    bool inMetaTag = false;
    bool inComment = false;
    bool inCDATA = false;
    const std::size_t n = content.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = content[i];
        const char cn = i + 1 < n ? content[i + 1] : kEnded;
        const char cnn = i + 2 < n ? content[i + 2] : kEnded;
        const char cp = i > 0 ? content[i - 1] : kEnded;

        if (inMetaTag) {
            if (c == QMARK && cn == GT) {
                inMetaTag = false;
                ++i;
            }
        } else if (!quoted_ && c == LT && cn == QMARK) {
            inMetaTag = true;
        } else if (inComment) {
            if (cp == DASH && c == DASH && cn == GT) {
                inComment = false;
                ++i;
            }
        } else if (!quoted_ && c == LT && cn == EXCLAMATION) {
            if (n > i + 9 && content.substr(i, 9) == "<![CDATA[") {
                inCDATA = true;
                // The opener has nine characters: eight are skipped here and the loop's own step
                // takes the ninth.
                i += 8;
            } else {
                inComment = true;
            }
        } else if (inCDATA) {
            if (c == SQR && cn == SQR && cnn == GT) {
                inCDATA = false;
                i += 2;
            } else {
                // CDATA goes into the same buffer as plain text, so "a<![CDATA[b]]>c" collects
                // "abc".
                text_ += c;
            }
        } else if (inElement_) {
            i += stepInTag(c, cn);
            // Tested after each step, so the tree stops growing as soon as it passes the cap. An
            // element with two attributes counts as three.
            if (nodes_ > MAX_NODES) {
                engine::Log::error("xml text has more than " + std::to_string(MAX_NODES) +
                                   " elements and attributes");
                *this = XMLParser();
                return nullptr;
            }
        } else if (c == LT) {
            inElement_ = collectingName_ = true;
        } else {
            text_ += c;
        }
    }
    // Text after the last tag is dropped and open elements stay as they are.
    current_ = nullptr;
    // These point into the tree that is about to be handed to the caller, so the parser must not
    // keep them.
    parents_.clear();
    detached_.clear();
    return std::move(root_);
}

std::size_t XMLParser::stepInTag(char c, char cn) {
    // For <a b="1"> the space after a opens the element, b starts an attribute name, "=" switches
    // to its value, the first quote opens it, 1 is collected, the second quote stores "@b" as "1",
    // and ">" leaves the tag.
    if (collectingName_) {
        // A slash counts as part of the name, so "<a/>" opens an element named "a/", while "<a />"
        // opens a and closes it at once.
        if (c != SPACE && c != GT) {
            name_ += c;
            return 0;
        }
        collectingName_ = false;
        if (c == GT) inElement_ = false;
        // A space or ">" before any name becomes the name's first character: "< b>" makes b an attribute
        // of the open element, and the next tag's name starts with the space.
        if (name_.empty()) {
            name_ += c;
            return 0;
        }
        handleTag();
    } else if (!quoted_ && c == SLASH && cn == GT) {
        // An attribute still pending with nothing read becomes true, so "<a b />" gives "@b" the
        // flag, whereas "<a b>" gives it an empty string in the next branch.
        if (!attrName_.empty()) setAttribute(attrValue_.empty() ? XMLValue(true) : XMLValue(attrValue_));
        popElement();
        inElement_ = collectingAttrName_ = collectingAttrValue_ = quoted_ = false;
        clearAttribute();
        return 1;
    } else if (!quoted_ && c == GT) {
        if (!attrName_.empty()) setAttribute(attrValue_);
        inElement_ = collectingAttrName_ = collectingAttrValue_ = false;
        clearAttribute();
    } else if (collectingAttrName_) {
        if (c == SPACE || c == EQUALS) {
            collectingAttrName_ = false;
            collectingAttrValue_ = true;
        } else {
            attrName_ += c;
        }
    } else if (collectingAttrValue_) {
        stepInValue(c);
    } else if (c != SPACE) {
        attrName_.assign(1, c);  // a new attribute begins
        attrValue_.clear();
        quoted_ = false;
        collectingAttrName_ = true;
    }
    return 0;
}

// Either quote opens and either closes; outside quotes a space ends the value and anything else is dropped.
void XMLParser::stepInValue(char c) {
    if (c == QUOTE || c == QUOTE2) {
        if (!quoted_) {
            quoted_ = true;
            return;
        }
        quoted_ = false;
    } else if (quoted_) {
        attrValue_ += c;
        return;
    } else if (c != SPACE) {
        return;
    }
    // Reached by a closing quote or by a space outside quotes.
    setAttribute(attrValue_);
    clearAttribute();
    collectingAttrValue_ = false;
}

void XMLParser::handleTag() {
    // stepInTag calls this with at least one character in the name, so front() is valid. The name
    // after the slash is not compared with the open element: a closing tag closes the innermost
    // one.
    if (name_.front() == SLASH) {
        closeElement();
    } else {
        openElement();
    }
}

void XMLParser::openElement() {
    ++nodes_;
    // The pending text belongs to the element around the new one. In "<p>x<b>y</b>z</p>" x is
    // flushed to p here, y to b at its closing tag and z to p, whose text ends as "xz".
    flushText();
    auto node = std::make_unique<XMLNode>();
    node->set("_text", std::string());
    node->set("_name", name_);
    XMLNode* opened = node.get();
    XMLValue* entry = current_->find(name_);
    if (!entry) {
        current_->set(name_, XMLNodeList());
        entry = current_->find(name_);
    }
    if (auto* list = std::get_if<XMLNodeList>(entry)) {
        list->Push(std::move(node));
    } else {
        // The element still becomes current_ below, so its content and its closing tag are handled
        // as usual and do not disturb the parent.
        detached_.push_back(std::move(node));
    }
    parents_.push_back(current_);
    current_ = opened;
    name_.clear();
}

void XMLParser::closeElement() {
    flushText();
    name_.clear();
    popElement();
}

// A self-closing tag leaves the pending text and name as they are; a closing tag has flushed them.
void XMLParser::popElement() {
    if (parents_.empty()) {
        // A closing tag with nothing open: stay at the root.
        if (!warnedUnbalanced_) engine::Log::warning("xml closing tag without an open element");
        warnedUnbalanced_ = true;
        return;
    }
    current_ = parents_.back();
    parents_.pop_back();
}

void XMLParser::flushText() {
    if (text_.empty()) return;
    if (auto* own = current_->find("_text")) {
        if (auto* s = std::get_if<std::string>(own)) {
            *s += text_;
        } else {
            *own = text_;
        }
    } else {
        current_->set("_text", text_);
    }
    text_.clear();
}

void XMLParser::setAttribute(XMLValue value) {
    // A repeated attribute replaces the earlier value but still counts towards the cap.
    ++nodes_;
    current_->set("@" + attrName_, std::move(value));
}

void XMLParser::clearAttribute() {
    attrName_.clear();
    attrValue_.clear();
}
