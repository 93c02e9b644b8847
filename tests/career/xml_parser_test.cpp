/*
 * Parses short XML texts and checks the resulting trees through paths whose steps are split by
 * ">". The two case tables go row by row through expectCase, which parses the text and has
 * expectQuery compare the kind and content of the answer. A fixture that collects log messages
 * serves the harsher inputs: broken, cut short, random, deeply nested or over the parser's limits.
 * Broken texts must still give a tree, while a text over a limit must give null and a log message.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "career/config/XMLParser.h"
#include "engine/core/Log.h"

namespace {

// What a query is expected to give.
struct Expect {
    // One value for each alternative a query can return; NONE stands for std::monostate, the
    // answer when the path leads nowhere. Only TEXT reads the text member and only LIST reads
    // count.
    enum Kind { NONE, TEXT, TRUE, LIST, NODE } kind;
    std::string text;
    std::size_t count = 0;

    static Expect none() { return {NONE, {}, 0}; }
    // The trailing underscore keeps this function from clashing with the data member text.
    static Expect text_(std::string t) { return {TEXT, std::move(t), 0}; }
    static Expect flag() { return {TRUE, {}, 0}; }
    static Expect list(std::size_t n) { return {LIST, {}, n}; }
    static Expect node() { return {NODE, {}, 0}; }
};

// Where the content is compared, the kind is asserted first: std::get throws on the wrong
// alternative, and the assert leaves the function before that can happen.
void expectQuery(const XMLNode& root, const std::string& path, const Expect& expect) {
    SCOPED_TRACE("path " + path);
    XMLObject got = root.GetObject(path);
    switch (expect.kind) {
        case Expect::NONE:
            EXPECT_TRUE(std::holds_alternative<std::monostate>(got));
            break;
        case Expect::TEXT:
            ASSERT_TRUE(std::holds_alternative<const std::string*>(got));
            EXPECT_EQ(*std::get<const std::string*>(got), expect.text);
            break;
        case Expect::TRUE:
            ASSERT_TRUE(std::holds_alternative<bool>(got));
            EXPECT_TRUE(std::get<bool>(got));
            break;
        case Expect::LIST:
            ASSERT_TRUE(std::holds_alternative<const XMLNodeList*>(got));
            EXPECT_EQ(std::get<const XMLNodeList*>(got)->size(), expect.count);
            break;
        // Only the kind is compared, so a NODE case doesn't tell which node was reached.
        case Expect::NODE:
            EXPECT_TRUE(std::holds_alternative<const XMLNode*>(got));
            break;
    }
}

struct QueryCase {
    const char* what;
    const char* xml;
    const char* path;
    // When childKey is set only expect.count is read, so such a row needs Expect::list.
    Expect expect;
    // A child name the path syntax cannot spell (it holds ">"), looked up in the node the path leads to.
    const char* childKey = nullptr;
};

// A failed assert returns from this call alone, so the rest of a table still runs. The two traces
// name the row and the path in the failure message.
void expectCase(const QueryCase& c) {
    SCOPED_TRACE(c.what);
    // The parser is a temporary that is gone after this statement, so the tree has to stand
    // without it.
    std::unique_ptr<XMLNode> root = XMLParser().Parse(c.xml);
    ASSERT_TRUE(root);
    if (!c.childKey) return expectQuery(*root, c.path, c.expect);
    // For the key ">/A" in "<A><>x</A>", the path "A>0" gives the first A and find takes the key
    // whole, where a path would split it at ">". The path has to end in an index, since a name
    // step gives a list and GetNode then returns null.
    const XMLNode* node = root->GetNode(c.path);
    ASSERT_TRUE(node);
    const XMLValue* child = node->find(c.childKey);
    ASSERT_TRUE(child && std::holds_alternative<XMLNodeList>(*child)) << c.childKey;
    EXPECT_EQ(std::get<XMLNodeList>(*child).size(), c.expect.count);
}

TEST(XMLParser, QuirksOfTheFormat) {
    // Names and indexes take turns in a path, and indexes start at 0. "A>0>b>1>_text" goes to the
    // list of A, its first element, the list of two b, the second of them, and its text "7".
    const char* twoB = "<?xml version=\"1.0\" encoding=\"utf-8\"?><A><b>5</b><b>7</b></A>";
    // The pieces before and after b, "\n  " and "\n", are joined into the single text "\n  \n" of
    // A.
    const char* spaced = "<A>\n  <b>1</b>\n</A>";
    const QueryCase cases[] = {
        {"declaration skipped, top element under the root", twoB, "A", Expect::list(1)},
        {"a name step gives the list", twoB, "A>0>b", Expect::list(2)},
        {"an index step gives the node", twoB, "A>0", Expect::node()},
        {"text of the second b", twoB, "A>0>b>1>_text", Expect::text_("7")},
        {"missing name", twoB, "A>0>c>0>_text", Expect::none()},
        {"a text ends the query whatever follows", twoB, "A>0>_text>0", Expect::text_("")},
        {"whitespace pieces are the element's text", spaced, "A>0>_text", Expect::text_("\n  \n")},
        {"child text untouched", spaced, "A>0>b>0>_text", Expect::text_("1")},
        {"single-quoted attribute", "<R><A x='1' y=\"2\" /><B>3</B></R>", "R>0>A>0>@x", Expect::text_("1")},
        {"double-quoted attribute", "<R><A x='1' y=\"2\" /><B>3</B></R>", "R>0>A>0>@y", Expect::text_("2")},
        {"space-slash closes the element", "<R><A x='1' y=\"2\" /><B>3</B></R>", "R>0>B>0>_text",
         Expect::text_("3")},
        {"attribute without value is true", "<R><A z /><B>1</B></R>", "R>0>A>0>@z", Expect::flag()},
        {"either quote closes a value", "<A x='1\">t</A>", "A>0>@x", Expect::text_("1")},
        {"unquoted value reads empty", "<A x=1>t</A>", "A>0>@x", Expect::text_("")},
        {"spaces around = read empty", "<A x = \"1\">t</A>", "A>0>@x", Expect::text_("")},
        {"comment skipped", "<A><!-- <b>9</b> --><b>1</b></A>", "A>0>b", Expect::list(1)},
        {"CDATA kept as written", "<A><![CDATA[a<b]]></A>", "A>0>_text", Expect::text_("a<b")},
        {"doctype skipped like a comment", "<!DOCTYPE x --><A>1</A>", "A>0>_text", Expect::text_("1")},
        {"slash after a name belongs to it", "<A><br/><c/></A>", "A>0>c", Expect::none()},
        {"and the element stays open", "<A><br/><c/></A>", "A>0>br/>0>c/", Expect::list(1)},
        {"entities kept as written", "<A>a &amp; b</A>", "A>0>_text", Expect::text_("a &amp; b")},
        {"closing names are not compared", "<A><b>1</c><d>2</d></A>", "A>0>d>0>_text", Expect::text_("2")},
        {"text before the top element goes to the root", "x<A>1</A>y", "_text", Expect::text_("x")},
        {"a tab is part of the name", "<A\tx='1'>v</A>", "A", Expect::none()},
        {"the root has no name", "<A/>", "_name", Expect::none()},
        {"an element knows its name", "<A>1</A>", "A>0>_name", Expect::text_("A")},
        // A space or ">" right after "<" ends the name collection yet becomes the name.
        {"a space before the name: the word is an attribute", "<A>< b>x</b></A>", "A>0>@b",
         Expect::text_("")},
        {"and the text stays the element's", "<A>< b>x</b></A>", "A>0>_text", Expect::text_("x")},
        {"and the closing tag opens a child named after the space", "<A>< b>x</b></A>", "A>0> /b",
         Expect::list(1)},
        {"an empty tag ends at its >", "<A><>x</A>", "A>0>_text", Expect::text_("x")},
        {"and its > starts the next tag's name", "<A><>x</A>", "A>0", Expect::list(1), ">/A"},
        {"a self-closing tag keeps that name for the next", "<R><A>< /><b>1</b></R>", "R>0> b>0>_text",
         Expect::text_("1")},
    };
    for (const QueryCase& c : cases)
        expectCase(c);
}

// The typed getters return null when the path is valid but ends at another kind. "A>0>b" is a
// list, so only GetNodeList answers; adding ">0" turns it into a node.
TEST(XMLParser, TypedQueriesGiveNullForTheOtherKinds) {
    std::unique_ptr<XMLNode> root = XMLParser().Parse("<A><b>5</b></A>");
    EXPECT_NE(root->GetNodeList("A>0>b"), nullptr);
    EXPECT_EQ(root->GetValue("A>0>b"), nullptr);
    EXPECT_EQ(root->GetNode("A>0>b"), nullptr);
    EXPECT_NE(root->GetNode("A>0>b>0"), nullptr);
    EXPECT_EQ(root->GetNodeList("A>0>b>0>_text"), nullptr);
    EXPECT_EQ(*root->GetValue("A>0>b>0>_text"), "5");
}

class XMLParserMalformed : public ::testing::Test {
protected:
    // The listener captures this, so the previous one is kept and put back before the fixture
    // object goes away. Each message is copied into a string because the view need not outlive the
    // call.
    void SetUp() override {
        old_ =
            engine::Log::setListener([this](engine::LogLevel, std::string_view t) { log_.emplace_back(t); });
    }
    void TearDown() override { engine::Log::setListener(old_); }
    // Messages of every level land here, as the listener ignores the level.
    std::vector<std::string> log_;
    engine::Log::Listener old_;
};

TEST_F(XMLParserMalformed, BrokenTextsGivePartialTreesAndBadPathsGiveNull) {
    // A closing tag with nothing left to close leaves the parser at the root, so the B after it is
    // still found by "B>0". In "</A />" both the slash in front and the one at the end close an
    // element, here A and then R. Bad indexes, even one too large for 64 bits, must give an empty
    // answer and not throw.
    const QueryCase cases[] = {
        {"an extra closing tag stays at the root", "<A>1</A></A><B>2</B>", "B>0>_text", Expect::text_("2")},
        {"a closing tag before anything", "</A><B>2</B>", "B>0>_text", Expect::text_("2")},
        {"a closing tag that closes twice", "<R><A>1</A /></R><B>2</B>", "B>0>_text", Expect::text_("2")},
        {"an element named like a text key is dropped", "<A><_text>x</_text><b>1</b></A>", "A>0>b>0>_text",
         Expect::text_("1")},
        {"and the element's own text survives", "<A><_text>x</_text><b>1</b></A>", "A>0>_text",
         Expect::text_("")},
        {"an unterminated comment keeps what came before", "<A><b>1</b><!-- never", "A>0>b", Expect::list(1)},
        {"an unterminated CDATA", "<A><b>1</b><![CDATA[ never", "A>0>b>0>_text", Expect::text_("1")},
        {"an unterminated declaration", "<A><?xml never", "A", Expect::list(1)},
        {"a truncated text", "<A><b>1</b><b>2", "A>0>b", Expect::list(2)},
        {"an index that is not a number", "<A><b>1</b></A>", "A>x>b", Expect::none()},
        {"a negative index", "<A><b>1</b></A>", "A>-1>b", Expect::none()},
        {"an index past the end", "<A><b>1</b></A>", "A>0>b>1>_text", Expect::none()},
        {"an index too large for any number", "<A><b>1</b></A>", "A>99999999999999999999999>b",
         Expect::none()},
        {"an empty index step", "<A><b>1</b></A>", "A>", Expect::none()},
        {"an empty path", "<A><b>1</b></A>", "", Expect::none()},
        {"an empty text", "", "A", Expect::none()},
    };
    for (const QueryCase& c : cases)
        expectCase(c);
}

TEST_F(XMLParserMalformed, EveryPrefixAndSeededGarbageParses) {
    // Holds a declaration, a comment, both quote styles, a bare attribute, CDATA and spaced
    // attributes, so that the prefixes cut each of them midway.
    const std::string doc =
        "<?xml version=\"1.0\"?><!-- teams --><Teams><Team a='1' b=\"x\" c><id>1</id><n><![CDATA[x<y]]></n>"
        "<br/></Team><Team/><Team d = \"2\" /></Teams>";
    // Runs from the empty text to the whole document, both included.
    for (std::size_t n = 0; n <= doc.size(); ++n) {
        SCOPED_TRACE(n);
        // The view has no terminator at the cut, so the parser must go by its length.
        EXPECT_TRUE(XMLParser().Parse(std::string_view(doc).substr(0, n)));
    }
    // The fixed seed and the plain remainders, in place of a library distribution, give the same
    // texts on every run and platform.
    std::mt19937 rng(7);
    const std::string alphabet = "<>/?!-[]='\" abAB_@\t\n";
    for (int i = 0; i < 2000; ++i) {
        std::string text(rng() % 64, ' ');
        for (char& c : text)
            c = alphabet[rng() % alphabet.size()];
        std::unique_ptr<XMLNode> root = XMLParser().Parse(text);
        ASSERT_TRUE(root);
        // The answer is dropped on purpose: any result will do as long as the query returns.
        root->GetObject("a>0>b>0>_text");
    }
}

TEST_F(XMLParserMalformed, DeepNestingIsBuiltAndTornDownWithoutRecursion) {
    std::string deep;
    // One stack frame per level, in parsing or in destruction, would add up to MAX_NODES frames
    // here.
    for (std::size_t i = 0; i < XMLParser::MAX_NODES; ++i)  // as deep as the node cap lets a tree go
        deep += "<a>";
    std::unique_ptr<XMLNode> root = XMLParser().Parse(deep);
    ASSERT_TRUE(root);
    EXPECT_NE(root->GetNode("a>0>a>0>a>0"), nullptr);
    root.reset();  // must not overflow the stack
}

TEST_F(XMLParserMalformed, TextsOverTheNodeCapAreRefusedAndLogged) {
    // Eight megabytes of unclosed elements once built a tree of well over a gigabyte.
    std::string open;
    // Stays within the byte limit, so the refusal can only come from the node cap.
    while (open.size() + 3 <= XMLParser::MAX_TEXT_BYTES)
        open += "<a>";
    std::string siblings;
    // The "<=" makes MAX_NODES + 1 elements, one too many.
    for (std::size_t i = 0; i <= XMLParser::MAX_NODES; ++i)
        siblings += "<a></a>";
    std::string attributes = "<a";
    // Attributes count towards the cap as well; the number gives each one its own name.
    for (std::size_t i = 0; i <= XMLParser::MAX_NODES; ++i)
        attributes += " x" + std::to_string(i) + "=''";
    for (const std::string* text : {&open, &siblings, &attributes}) {
        // The texts are huge, so the trace shows only their first characters.
        SCOPED_TRACE(text->substr(0, 12));
        log_.clear();
        EXPECT_FALSE(XMLParser().Parse(*text));
        // Exactly one message: parsing must stop at the cap and not report each further node.
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find("more than"), std::string::npos) << log_[0];
    }
    // Exactly MAX_NODES elements still pass, so the root that Parse adds is not counted.
    std::string atTheCap;
    for (std::size_t i = 0; i < XMLParser::MAX_NODES; ++i)
        atTheCap += "<a></a>";
    EXPECT_TRUE(XMLParser().Parse(atTheCap));
}

TEST_F(XMLParserMalformed, TextOverTheCapIsRefusedAndLogged) {
    // Spaces create no elements, so only the byte limit can refuse this text.
    std::string huge(XMLParser::MAX_TEXT_BYTES + 1, ' ');
    EXPECT_FALSE(XMLParser().Parse(huge));
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("too large"), std::string::npos);
}

}  // namespace
