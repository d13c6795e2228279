/*
 * Finds the document element by walking the prolog forward from the start and the trailing
 * constructs backward from the end. Whatever lies between is taken as the element without being
 * parsed. Each construct stepped over must be closed, or the result is nothing.
 */
#include "shiftplan/xml_prolog.h"

namespace rv {

namespace {

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<ElementSpan> DocumentElementSpan(std::string_view b)
{
    std::size_t start = b.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (start < b.size() && IsXmlSpace(b[start]))
            ++start;
        const std::string_view rest = b.substr(start);
        std::size_t end = std::string_view::npos;
        if (rest.starts_with("<?")) {
            // Searches from after "<?" so the opening cannot count as its own close; end then
            // points just past "?>".
            end = b.find("?>", start + 2);
            end = end == std::string_view::npos ? end : end + 2;
        } else if (rest.starts_with("<!--")) {
            end = b.find("-->", start + 4);
            end = end == std::string_view::npos ? end : end + 3;
        } else if (rest.starts_with("<!DOCTYPE")) {
            // Quoted literals, comments and processing instructions of the internal subset may
            // hold any "[", "]" or ">".
            int depth = 0;
            char quote = 0;
            // Quotes are tracked at every depth, so a ">" inside a literal of the external
            // identifier does not end the declaration either.
            for (std::size_t i = start; i < b.size() && end == std::string_view::npos; ++i) {
                const char c = b[i];
                if (quote != 0) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (depth > 0 && (b.substr(i, 4) == "<!--" || b.substr(i, 2) == "<?")) {
                    const bool comment = b[i + 1] == '!';
                    const std::size_t close = b.find(comment ? "-->" : "?>", i + 2);
                    if (close == std::string_view::npos)
                        break;
                    // Lands on the last character of the closing mark, which the loop's ++i then
                    // steps past.
                    i = close + (comment ? 2 : 1);
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']') {
                    --depth;
                } else if (c == '>' && depth == 0) {
                    end = i + 1;
                }
            }
        } else {
            break;
        }
        if (end == std::string_view::npos)
            return std::nullopt;
        start = end;
    }
    // Text, or nothing at all, after the prolog gives no element.
    if (start >= b.size() || b[start] != '<')
        return std::nullopt;

    std::size_t end = b.size();
    for (;;) {
        while (end > start && IsXmlSpace(b[end - 1]))
            --end;
        const std::string_view head = b.substr(0, end);
        std::size_t open = std::string_view::npos;
        if (head.ends_with("-->"))
            open = head.rfind("<!--", end - 3);
        else if (head.ends_with("?>"))
            open = head.rfind("<?", end - 2);
        else
            break;
        // A trailing construct whose opening lies at or before the element's start leaves no
        // element between them.
        if (open == std::string_view::npos || open <= start)
            return std::nullopt;
        end = open;
    }
    // Once the trailing comments and instructions are taken off, the element must end with its
    // ">".
    if (end <= start || b[end - 1] != '>')
        return std::nullopt;
    return ElementSpan{start, end};
}

}  // namespace rv
