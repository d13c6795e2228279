#pragma once

// Where the document element of an XML file lies in its bytes. The notes file is saved by
// printing its document element between the bytes that came before and after it as they were
// read: pugixml keeps the declaration, comments, processing instructions and document type but
// not the line breaks between them, and the library never changes anything outside the document
// element.

#include <cstddef>
#include <optional>
#include <string_view>

namespace rv {

// [begin, end): from the document element's "<" to just after its closing ">".
struct ElementSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The document element's span in a file of an ASCII-compatible encoding (an UTF-8 byte-order
// mark is skipped): what comes before may be whitespace, the declaration, comments, processing
// instructions and a document type (whose internal subset may quote any "[", "]" or ">"); what
// comes after, whitespace, comments and processing instructions. Nothing when the layout is not
// that, or a construct is not closed.
std::optional<ElementSpan> DocumentElementSpan(std::string_view bytes);

}  // namespace rv
