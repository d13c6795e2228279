/*
 * Reads and writes the WebDAV and CalDAV XML for discovery and sync with pugixml, which sees only
 * prefixed names. Is therefore matches an element by its local name and by the namespace URI its
 * prefix is bound to, so any prefix a server picks works. ParseMultistatus turns a 207 body into
 * DavResource values, and the Body functions build the request bodies.
 */
#include "publish/dav_xml.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>
#include <string_view>

#include "publish/publish_error.h"

namespace rv::publish {

namespace {

constexpr std::string_view kDav = "DAV:";
constexpr std::string_view kCalDav = "urn:ietf:params:xml:ns:caldav";

std::string_view LocalName(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    // "d:href" gives "href"; a name without a prefix is returned whole.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The namespace URI of an element: its prefix's (or the default) declaration, nearest first.
std::string_view NamespaceOf(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    const std::string attribute =
        colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
    // Walks from the element up through its ancestors, so the nearest declaration wins. An
    // undeclared prefix gives an empty URI, which matches neither namespace.
    for (pugi::xml_node n = node; n; n = n.parent())
        if (const pugi::xml_attribute a = n.attribute(attribute.c_str()))
            return a.value();
    return {};
}

bool Is(const pugi::xml_node& node, std::string_view ns, std::string_view local)
{
    return node.type() == pugi::node_element && LocalName(node) == local && NamespaceOf(node) == ns;
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view ns, std::string_view local)
{
    for (pugi::xml_node c : node.children())
        if (Is(c, ns, local))
            return c;
    // Returns a null node when nothing matches; pugixml gives empty values for it, so the Text of
    // a missing child is empty.
    return {};
}

std::string Text(const pugi::xml_node& node)
{
    std::string text = node.child_value();
    // Servers may put the text in a CDATA section.
    if (text.empty())
        for (pugi::xml_node c : node.children())
            if (c.type() == pugi::node_cdata || c.type() == pugi::node_pcdata)
                text += c.value();
    // Trims spaces, tabs and line breaks at both ends; text that is only whitespace gives an empty
    // string.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// "HTTP/1.1 200 OK" -> 200.
long StatusOf(const pugi::xml_node& status)
{
    std::istringstream in(Text(status));
    std::string version;
    long code = 0;
    in >> version >> code;
    // A missing status, or one that does not parse as a number, leaves code at 0.
    return code;
}

void ReadProperties(const pugi::xml_node& prop, DavResource& resource)
{
    for (pugi::xml_node p : prop.children()) {
        if (Is(p, kDav, "resourcetype")) {
            // Each flag is true only when its marker element is present inside resourcetype.
            resource.collection = static_cast<bool>(Child(p, kDav, "collection"));
            resource.calendar = static_cast<bool>(Child(p, kCalDav, "calendar"));
        } else if (Is(p, kDav, "displayname")) {
            resource.displayName = Text(p);
        } else if (Is(p, kDav, "getetag")) {
            resource.etag = Text(p);
        } else if (Is(p, kCalDav, "calendar-data")) {
            resource.calendarData = Text(p);
        } else if (Is(p, kDav, "current-user-principal")) {
            // The property holds the address in a nested href, and only that href's text is kept.
            resource.currentUserPrincipal = Text(Child(p, kDav, "href"));
        } else if (Is(p, kCalDav, "calendar-home-set")) {
            resource.calendarHomeSet = Text(Child(p, kDav, "href"));
        }
    }
}

std::string Serialized(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

std::vector<DavResource> ParseMultistatus(const std::string& body)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(body.data(), body.size());
    const pugi::xml_node root = document.document_element();
    // A body that does not parse, or whose root is not DAV: multistatus, is NotCalDav. The message
    // is pugixml's parse description or a fixed text.
    if (!parsed || !Is(root, kDav, "multistatus"))
        throw PublishError(PublishFailure::NotCalDav,
                           parsed ? "svaret er ingen WebDAV-multistatus" : parsed.description());
    std::vector<DavResource> resources;
    for (pugi::xml_node r : root.children()) {
        if (!Is(r, kDav, "response"))
            continue;
        DavResource resource;
        resource.href = Text(Child(r, kDav, "href"));
        // The response-level status is set only when present; otherwise resource.status keeps its
        // default.
        if (const pugi::xml_node status = Child(r, kDav, "status"))
            resource.status = StatusOf(status);
        // Only propstat blocks with status 200 are read, so properties the server reports under
        // another status, such as 404, stay empty.
        for (pugi::xml_node propstat : r.children())
            if (Is(propstat, kDav, "propstat") && StatusOf(Child(propstat, kDav, "status")) == 200)
                ReadProperties(Child(propstat, kDav, "prop"), resource);
        resources.push_back(std::move(resource));
    }
    return resources;
}

std::string DiscoveryPropfindBody()
{
    // Asks for exactly the properties that Discover reads from the answer.
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           R"(<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop>)"
           R"(<d:resourcetype/><d:displayname/><d:current-user-principal/>)"
           R"(<c:calendar-home-set/></d:prop></d:propfind>)";
}

std::string EventsReportBody()
{
    // Asks for each VEVENT's ETag and iCalendar data, the two properties ReadHeld uses.
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           R"(<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
           R"(<d:prop><d:getetag/><c:calendar-data/></d:prop>)"
           R"(<c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VEVENT"/>)"
           R"(</c:comp-filter></c:filter></c:calendar-query>)";
}

std::string MkcalendarBody(const std::string& displayName)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // Built through pugixml, which escapes the display name when the document is saved.
    pugi::xml_node root = document.append_child("c:mkcalendar");
    root.append_attribute("xmlns:d") = "DAV:";
    root.append_attribute("xmlns:c") = "urn:ietf:params:xml:ns:caldav";
    pugi::xml_node prop = root.append_child("d:set").append_child("d:prop");
    prop.append_child("d:displayname").text() = displayName.c_str();
    prop.append_child("c:supported-calendar-component-set")
        .append_child("c:comp")
        .append_attribute("name") = "VEVENT";
    return Serialized(document);
}

}  // namespace rv::publish
