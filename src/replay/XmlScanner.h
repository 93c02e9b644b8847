#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A forward-only reader of one UTF-8 XML document held in memory, element by element. It keeps nothing
// of what it passed: no tree is built, so what a document costs beyond its own bytes is what its reader
// makes of it. Attributes, comments, processing instructions and a doctype are passed over; entity
// references are decoded (the five of XML and character references; others stay as written), line ends
// read as "\n", and no entity is ever expanded from a doctype.
//
// After openRoot() or nextChild() found an element, that element is open and exactly one of nextChild()
// (until it gives false), text() or skip() takes it to its end. The first fault stops the scan: every
// call then gives nothing, and error() says what and where.
class XmlScanner {
public:
    // Elements open at once; a replay file needs a handful.
    static constexpr std::size_t MAX_DEPTH = 64;

    explicit XmlScanner(std::string_view document);

    // Past a byte-order mark, the declaration and what may precede the root: the root's name.
    bool openRoot(std::string_view& name);
    // The next element inside the open one, which then is open; false once the open one has ended.
    bool nextChild(std::string_view& name);
    // The open element's text, up to its end: character data and CDATA, entities decoded, elements
    // within passed over; empty when it is blank. Valid until the next call.
    std::string_view text();
    // Passes over the open element and everything in it.
    void skip();
    // After the root has ended: true when nothing but comments, instructions and blanks follow.
    bool finish();

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(std::string_view why);

private:
    bool startTag(std::string_view& name);
    bool endTag();
    bool passMarkup();  // a comment, CDATA (given to cdata_ when collecting text), an instruction
    bool passDoctype();
    bool passUntil(std::string_view end);
    void decodeInto(std::string_view raw);
    std::size_t offset() const { return static_cast<std::size_t>(at_ - begin_); }

    const char* begin_;
    const char* at_;
    const char* end_;
    std::array<std::string_view, MAX_DEPTH> open_{};
    std::size_t depth_ = 0;
    bool empty_ = false;            // the open element was written <name/>
    std::string* cdata_ = nullptr;  // where passMarkup() puts a CDATA section's text, when collecting
    std::string text_;
    std::string error_;
};
