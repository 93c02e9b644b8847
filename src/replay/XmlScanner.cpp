/*
 * Scans an XML document forward, one element at a time, without building a tree. openRoot() enters
 * the root; then, for each open element, the caller uses nextChild(), text() or skip() until its
 * end tag is passed, and finish() checks what follows the root. All of them share the cursor at_
 * and the stack open_ of names awaiting their end tags. Names, and text that needs no decoding,
 * are views into the document, which must outlive them. The first failure is kept, and the loops
 * stop on it.
 */
#include "replay/XmlScanner.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/graphics/Utf8.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Bit 1: may begin a name; bit 2: may be in one.
constexpr std::array<unsigned char, 256> kNameChars = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        // Bytes from 0x80 up count as name characters, so UTF-8 names pass without being decoded.
        // A letter gets 3 (both bits), a digit 2, a blank 0.
        const bool start =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool inside = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>((start ? 1 : 0) | (inside ? 2 : 0));
    }
    return t;
}();

bool isNameStart(char c) {
    // The cast matters where char is signed: a byte above 0x7F would otherwise be a negative
    // index.
    return (kNameChars[static_cast<unsigned char>(c)] & 1) != 0;
}

bool isNameChar(char c) {
    return (kNameChars[static_cast<unsigned char>(c)] & 2) != 0;
}

bool startsWith(const char* at, const char* end, std::string_view s) {
    return static_cast<std::size_t>(end - at) >= s.size() && std::memcmp(at, s.data(), s.size()) == 0;
}

const char* find(const char* at, const char* end, char c) {
    return static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
}

// The next '<': most are a few bytes on, too near for memchr to pay.
const char* nextTag(const char* at, const char* end) {
    for (const char* near = std::min(end, at + 32); at < near; ++at)
        if (*at == '<') return at;
    return at < end ? find(at, end, '<') : nullptr;
}

// Line ends read as "\n", as XML asks.
void appendLines(std::string& out, std::string_view raw) {
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t r = raw.find('\r', i);
        // Without a '\r', r - i is still huge and substr cuts it to what remains, so the tail is
        // copied before the return.
        out.append(raw.substr(i, r - i));
        if (r == std::string_view::npos) return;
        out += '\n';
        // "\r\n" is passed as a pair and becomes one "\n"; a lone '\r' becomes one as well.
        i = r + 1 < raw.size() && raw[r + 1] == '\n' ? r + 2 : r + 1;
    }
}

// A character reference's code point ("#65", "#x41"); 0 for none or one that is no character.
std::uint32_t codePoint(std::string_view ref) {
    if (ref.size() < 2 || ref[0] != '#') return 0;
    const bool hex = ref[1] == 'x';
    std::string_view digits = ref.substr(hex ? 2 : 1);
    // Eight digits at most keep cp from overflowing: even "#xFFFFFFFF" fits 32 bits and is then
    // refused by the range check.
    if (digits.empty() || digits.size() > 8) return 0;
    std::uint32_t cp = 0;
    for (char c : digits) {
        std::uint32_t d = 0;
        if (c >= '0' && c <= '9')
            d = static_cast<std::uint32_t>(c - '0');
        else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            d = static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
        else
            return 0;
        cp = cp * (hex ? 16u : 10u) + d;
    }
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return cp;
}

}  // namespace

XmlScanner::XmlScanner(std::string_view document)
    : begin_(document.data()), at_(document.data()), end_(document.data() + document.size()) {}

void XmlScanner::fail(std::string_view why) {
    // Later reasons are dropped, since they would only be consequences of the first.
    if (error_.empty()) error_ = std::string(why) + " (at byte " + std::to_string(offset()) + ")";
}

bool XmlScanner::openRoot(std::string_view& name) {
    // A UTF-8 byte-order mark is accepted only at the very start.
    if (startsWith(at_, end_, "\xEF\xBB\xBF")) at_ += 3;
    while (!failed()) {
        while (at_ < end_ && isBlank(*at_))
            ++at_;
        if (at_ == end_) {
            fail("not XML: no element");
        } else if (*at_ != '<') {
            fail("not XML: text before the first element");
        } else if (startsWith(at_, end_, "<!DOCTYPE")) {
            passDoctype();
        } else if (startsWith(at_, end_, "<!--") || startsWith(at_, end_, "<?")) {
            passMarkup();
        } else {
            return startTag(name);
        }
    }
    return false;
}

// Gives the next child of the innermost open element and leaves that child open. False means
// either that the element's end tag was passed or that scanning failed, so the caller has to check
// failed(). A child must be consumed to its end before the next call can find its sibling.
bool XmlScanner::nextChild(std::string_view& name) {
    if (failed() || depth_ == 0) return false;
    // A self-closing element was pushed by startTag() like any other but has no end tag to find,
    // so it is popped here.
    if (empty_) {
        empty_ = false;
        --depth_;
        return false;
    }
    while (!failed()) {
        // Character data between elements carries nothing here.
        const char* lt = nextTag(at_, end_);
        if (!lt) {
            at_ = end_;
            fail("not XML: cut short");
            return false;
        }
        at_ = lt;
        if (at_ + 1 < end_ && at_[1] == '/') {
            endTag();
            return false;
        }
        if (at_ + 1 < end_ && (at_[1] == '!' || at_[1] == '?')) {
            passMarkup();
            continue;
        }
        return startTag(name);
    }
    return false;
}

// Consumes the innermost open element to its end tag and returns its character data, leaving out
// the text of nested elements. The view points into the document or into text_, and text_ is
// reused by later calls, so a caller keeping the text must copy it.
std::string_view XmlScanner::text() {
    if (failed() || depth_ == 0) return {};
    if (empty_) {
        empty_ = false;
        --depth_;
        return {};
    }
    const char* start = at_;
    const char* lt = nextTag(at_, end_);
    if (!lt) {
        at_ = end_;
        fail("not XML: cut short");
        return {};
    }
    // Most text runs straight to its end tag and needs no decoding.
    if (lt + 1 < end_ && lt[1] == '/') {
        const std::string_view raw(start, static_cast<std::size_t>(lt - start));
        at_ = lt;
        if (!endTag()) return {};
        // Only '&' and '\r' can make the decoded text differ from the raw bytes here, so without
        // them no copy is made.
        if (std::none_of(raw.begin(), raw.end(), [](char c) { return c == '&' || c == '\r'; })) return raw;
        text_.clear();
        decodeInto(raw);
        return text_;
    }
    text_.clear();
    while (!failed()) {
        lt = nextTag(at_, end_);
        if (!lt) {
            at_ = end_;
            fail("not XML: cut short");
            break;
        }
        decodeInto({at_, static_cast<std::size_t>(lt - at_)});
        at_ = lt;
        if (at_ + 1 < end_ && at_[1] == '/') {
            endTag();
            break;
        }
        if (at_ + 1 < end_ && (at_[1] == '!' || at_[1] == '?')) {
            // Set only around this call, so CDATA is appended here but dropped when nextChild()
            // passes over it, including inside a skipped child.
            cdata_ = &text_;
            passMarkup();
            cdata_ = nullptr;
            continue;
        }
        std::string_view child;
        // skip() does not touch text_, so what was gathered before the child stays and the text
        // after it is appended.
        if (startTag(child)) skip();
    }
    if (failed()) return {};
    return text_;
}

void XmlScanner::skip() {
    // Without recursion: depth_ is bounded, but a stack of calls need not be.
    const std::size_t depth = depth_;
    std::string_view child;
    while (!failed() && depth_ >= depth && depth_ > 0)
        nextChild(child);
}

bool XmlScanner::finish() {
    // The root must have been consumed first: with an element still open this returns false at
    // once.
    while (!failed() && depth_ == 0) {
        while (at_ < end_ && isBlank(*at_))
            ++at_;
        if (at_ == end_) return true;
        if (startsWith(at_, end_, "<!--") || startsWith(at_, end_, "<?"))
            passMarkup();
        else
            fail("not XML: something after the root element");
    }
    return false;
}

// Expects at_ on '<'. It passes the tag with its attributes and pushes the name, for a
// self-closing tag too, with empty_ telling the next call to pop it.
bool XmlScanner::startTag(std::string_view& name) {
    const char* p = at_ + 1;
    if (p == end_ || !isNameStart(*p)) {
        fail("not XML: a bad tag");
        return false;
    }
    const char* n = p;
    while (p < end_ && isNameChar(*p))
        ++p;
    name = std::string_view(n, static_cast<std::size_t>(p - n));
    for (;;) {
        // Remembers where the blanks began; if p has not moved, an attribute would be touching the
        // name or value before it, which is refused.
        const char* before = p;
        while (p < end_ && isBlank(*p))
            ++p;
        if (p == end_) {
            at_ = p;
            fail("not XML: cut short");
            return false;
        }
        if (*p == '>') {
            ++p;
            empty_ = false;
            break;
        }
        if (*p == '/' && p + 1 < end_ && p[1] == '>') {
            p += 2;
            empty_ = true;
            break;
        }
        // An attribute, after a blank: name = "value" or 'value'. Passed over.
        if (p == before || !isNameStart(*p)) {
            at_ = p;
            fail("not XML: a bad attribute");
            return false;
        }
        while (p < end_ && isNameChar(*p))
            ++p;
        while (p < end_ && isBlank(*p))
            ++p;
        if (p < end_ && *p == '=') ++p;
        while (p < end_ && isBlank(*p))
            ++p;
        // Searching for the same quote that opened the value lets a '>' or the other quote stand
        // inside it.
        const char* close = p < end_ && (*p == '"' || *p == '\'') ? find(p + 1, end_, *p) : nullptr;
        if (!close) {
            at_ = p;
            fail("not XML: a bad attribute");
            return false;
        }
        p = close + 1;
    }
    at_ = p;
    // Checked before the push, which keeps the index within open_.
    if (depth_ == MAX_DEPTH) {
        fail("elements nested more than " + std::to_string(MAX_DEPTH) + " deep");
        return false;
    }
    open_[depth_++] = name;
    return true;
}

// Expects at_ on "</" and at least one open element, which the callers ensure.
bool XmlScanner::endTag() {
    const std::string_view open = open_[depth_ - 1];
    const char* p = at_ + 2;
    if (!startsWith(p, end_, open)) {
        fail("not XML: an end tag that is not " + std::string(open) + "'s");
        return false;
    }
    p += open.size();
    while (p < end_ && isBlank(*p))
        ++p;
    // This also refuses longer names: with "Frame" open, "</Frames>" matches the prefix but then
    // has 's' where a blank or '>' must be.
    if (p == end_ || *p != '>') {
        fail("not XML: an end tag that is not " + std::string(open) + "'s");
        return false;
    }
    at_ = p + 1;
    --depth_;
    return true;
}

bool XmlScanner::passMarkup() {
    if (startsWith(at_, end_, "<!--")) {
        at_ += 4;
        return passUntil("-->");
    }
    if (startsWith(at_, end_, "<![CDATA[")) {
        at_ += 9;
        const char* start = at_;
        if (!passUntil("]]>")) return false;
        // at_ is already past "]]>", hence the 3 taken off. CDATA gets its line ends normalised
        // but no references decoded, so "&lt;" stays as four characters.
        if (cdata_) appendLines(*cdata_, {start, static_cast<std::size_t>(at_ - 3 - start)});
        return true;
    }
    if (startsWith(at_, end_, "<?")) {
        at_ += 2;
        return passUntil("?>");
    }
    fail("not XML: a bad markup");
    return false;
}

bool XmlScanner::passDoctype() {
    // Its internal subset, if any, is passed over whole: no entity of it is ever used.
    const char* p = at_ + 9;
    // Declarations in the subset end in '>' too, so only a '>' outside the brackets closes the
    // DOCTYPE.
    int brackets = 0;
    while (p < end_) {
        const char c = *p;
        // Quoted values are jumped over, so brackets and '>' inside them do not count.
        if (c == '"' || c == '\'') {
            const char* close = find(p + 1, end_, c);
            if (!close) break;
            p = close + 1;
            continue;
        }
        if (c == '[') ++brackets;
        if (c == ']') --brackets;
        if (c == '>' && brackets <= 0) {
            at_ = p + 1;
            return true;
        }
        ++p;
    }
    at_ = end_;
    fail("not XML: cut short");
    return false;
}

bool XmlScanner::passUntil(std::string_view end) {
    const std::string_view rest(at_, static_cast<std::size_t>(end_ - at_));
    const std::size_t found = rest.find(end);
    if (found == std::string_view::npos) {
        at_ = end_;
        fail("not XML: cut short");
        return false;
    }
    // Leaves the cursor just after the terminator.
    at_ += found + end.size();
    return true;
}

void XmlScanner::decodeInto(std::string_view raw) {
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        // Line ends are normalised only in the literal text between references, so a '\r' written
        // as "&#13;" is kept.
        appendLines(text_, raw.substr(i, amp - i));
        if (amp == std::string_view::npos) return;
        i = amp + 1;
        const std::size_t semi = raw.find(';', i);
        // Ten characters is the longest reference codePoint() takes, "#x" and eight digits. Beyond
        // that the '&' is literal, and scanning resumes right after it so that a later reference
        // is still found.
        if (semi == std::string_view::npos || semi - i > 10) {
            text_ += '&';
            continue;
        }
        const std::string_view ref = raw.substr(i, semi - i);
        char named = 0;
        if (ref == "lt")
            named = '<';
        else if (ref == "gt")
            named = '>';
        else if (ref == "amp")
            named = '&';
        else if (ref == "apos")
            named = '\'';
        else if (ref == "quot")
            named = '"';
        const std::uint32_t cp = named ? static_cast<std::uint32_t>(named) : codePoint(ref);
        if (cp == 0) {  // an unknown reference stays as written
            text_ += '&';
            continue;
        }
        engine::appendUtf8(text_, static_cast<char32_t>(cp));
        // For "a&lt;b", amp is 1, semi is 4 and scanning resumes at 5, giving "a<b".
        i = semi + 1;
    }
}
