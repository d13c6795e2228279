/*
 * Checks DocumentElementSpan, which finds the offsets where a document's root element begins and
 * ends, so the bytes before and after it can be kept as they are. It gives no span when the layout
 * around the element cannot be cut.
 */
#include "shiftplan/xml_prolog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rv::DocumentElementSpan;

// What lies before and after the document element, and the element itself: the span must cut
// exactly between them.
struct Layout {
    const char* name;
    std::string before;
    std::string element;
    std::string after;
};

TEST(XmlProlog, CutsAroundTheDocumentElement)
{
    // The root holds a CRLF and a child, so the span must run to the closing tag and not stop at
    // the first '>'.
    const std::string root = "<kalender lastid=\"2\"><m id=\"1\"/>\r\n</kalender>";
    // A '>' inside a comment, or ']>' inside an entity value, comment or instruction within the
    // document type, must not end that construct early.
    const Layout cases[] = {
        {"bare element", "", root, ""},
        {"declaration and CRLF", "<?xml version=\"1.0\"?>\r\n", root, "\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", root, "\n"},
        {"comments and instructions around",
         "<?xml version=\"1.0\"?>\n<!-- a > b -->\n<?style href=\"x\"?>\n", root,
         "\n<!-- end -->\n<?after?>\n\n"},
        {"document type with an internal subset",
         "<!DOCTYPE kalender [\n<!ENTITY a \"]>\">\n<!-- ]> -->\n<?pi ]>?>\n]>\n", root, ""},
        {"document type without a subset", "<!DOCTYPE kalender SYSTEM 'k.dtd'>", root, " \t"},
        {"self-closing element", "<?xml version=\"1.0\"?>", "<kalender/>", "\n"},
    };
    for (const Layout& c : cases) {
        // The three substrings together check both offsets exactly.
        const std::string file = c.before + c.element + c.after;
        const auto span = DocumentElementSpan(file);
        ASSERT_TRUE(span) << c.name;
        EXPECT_EQ(file.substr(0, span->begin), c.before) << c.name;
        EXPECT_EQ(file.substr(span->begin, span->end - span->begin), c.element) << c.name;
        EXPECT_EQ(file.substr(span->end), c.after) << c.name;
    }
}

// Layouts the saver does not keep byte for byte: it then writes the whole document itself.
TEST(XmlProlog, RefusesWhatItCannotCut)
{
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"whitespace only", " \n"},
        {"text before the element", "x<kalender/>"},
        {"unclosed comment before", "<!-- <kalender/>"},
        {"unclosed instruction before", "<?xml version=\"1.0\" <kalender/>"},
        {"unclosed document type", "<!DOCTYPE kalender [ <kalender/>"},
        {"text after the element", "<kalender/>x"},
        {"unclosed comment after", "<kalender/>\n<!-- x"},
    };
    // Empty input, whitespace alone, stray text or an unclosed construct each give no span.
    for (const auto& [name, file] : cases)
        EXPECT_FALSE(DocumentElementSpan(file)) << name;
}

}  // namespace
