/*
 * Sends the client's HTTP requests through one libcurl easy handle and resolves addresses against
 * each other. The constructor initialises libcurl once per process and creates the handle. Each
 * Send resets the handle, sets every option again from the request and the session's settings, and
 * collects the body and the ETag into an HttpResponse through the two callbacks. Transport errors
 * become PublishError through FailureOfCurl. PathOf and ResolveHref work on strings alone, without
 * the handle.
 */
#include "publish/http_session.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace rv::publish {

namespace {

// The header list of one request, freed with it.
struct SlistDeleter {
    // curl_slist_free_all releases every node of the list.
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;

// libcurl's callbacks are called from C: nothing may be thrown through them. A body or a header
// that cannot be kept (memory) ends the transfer with a write error instead.
size_t CollectBody(char* data, size_t size, size_t count, void* user) noexcept
{
    try {
        // size * count is the byte count of this chunk. Returning any other number makes libcurl
        // stop with a write error, so 0 is returned when append throws.
        static_cast<HttpResponse*>(user)->body.append(data, size * count);
        return size * count;
    } catch (...) {
        return 0;
    }
}

// Strips whitespace at both ends, including the CRLF that ends each header line.
std::string Trimmed(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

// Keeps the headers the client needs; a redirect or an interim answer starts them anew.
size_t CollectHeader(char* data, size_t size, size_t count, void* user) noexcept
{
    try {
        auto* response = static_cast<HttpResponse*>(user);
        const std::string line(data, size * count);
        const std::size_t colon = line.find(':');
        // Each status line begins a new header block, so an ETag from a redirect or interim answer
        // is dropped and only the final answer's ETag is kept.
        if (line.rfind("HTTP/", 0) == 0) {
            response->etag.clear();
        } else if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            // Header names are case-insensitive, so after lowering both "ETag" and "etag" match.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (name == "etag")
                response->etag = Trimmed(line.substr(colon + 1));
        }
        return size * count;
    } catch (...) {
        return 0;
    }
}

// Certificate failures and failures to reach or hear from the server get their own kinds; every
// other curl error counts as Server.
PublishFailure FailureOfCurl(CURLcode code)
{
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return PublishFailure::Certificate;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return PublishFailure::NoNetwork;
    default: return PublishFailure::Server;
    }
}

}  // namespace

HttpSession::HttpSession(HttpSettings settings) : settings_(std::move(settings))
{
    static std::once_flag once;
    // curl_global_init must run before the first handle is made; call_once runs it a single time
    // for all sessions in the process.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
    // Construction fails rather than leaving a session with a null handle.
    if (!curl_)
        throw PublishError(PublishFailure::Server, "libcurl");
}

HttpSession::~HttpSession()
{
    curl_easy_cleanup(curl_);
}

HttpResponse HttpSession::Send(const std::string& method, const std::string& url,
                               const std::vector<std::string>& headers, const std::string& body)
{
    // A reset keeps the live connections, the TLS sessions and the DNS cache of the handle.
    curl_easy_reset(curl_);
    HttpResponse response;
    HeaderList list;
    // No "Expect: 100-continue" wait before a body.
    for (const std::string& header : headers)
        list.reset(curl_slist_append(list.release(), header.c_str()));
    list.reset(curl_slist_append(list.release(), "Expect:"));

    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    // Only HTTP and HTTPS are allowed for the first request.
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A server may move an address (a missing slash, /.well-known/caldav): it is followed with
    // its method and body, never from HTTPS to plain HTTP; curl gives the credentials to the
    // same host only.
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl_, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR,
                     url.rfind("https://", 0) == 0 ? "https" : "http,https");
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, list.get());
    // A PUT gets a body even when it is empty, so it goes out with a body of zero bytes; other
    // methods without a body send none.
    if (!body.empty() || method == "PUT") {
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // POSTFIELDS does not copy the data; body outlives curl_easy_perform because both live
        // through Send.
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.data());
    }
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, CollectBody);
    // Both callbacks get &response, which lives on the stack of Send until perform has returned.
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, &response);
    // NOSIGNAL keeps libcurl from using signals to enforce the timeouts set below.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, settings_.connectTimeoutSeconds);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, settings_.timeoutSeconds);
    // Peer and host checks are set again after each reset; the value 2 for VERIFYHOST requires the
    // certificate to match the host name.
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty())
        curl_easy_setopt(curl_, CURLOPT_CAINFO, settings_.caFile.c_str());
    // With no user set, no credentials are sent.
    if (!settings_.user.empty()) {
        curl_easy_setopt(curl_, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl_, CURLOPT_USERNAME, settings_.user.c_str());
        curl_easy_setopt(curl_, CURLOPT_PASSWORD, settings_.password.c_str());
    }

    // Counted before perform, so a failed transfer is counted too.
    ++requests_;
    const CURLcode code = curl_easy_perform(curl_);
    if (code != CURLE_OK)
        throw PublishError(FailureOfCurl(code), curl_easy_strerror(code));
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &response.status);
    const char* effective = nullptr;
    curl_easy_getinfo(curl_, CURLINFO_EFFECTIVE_URL, &effective);
    // When curl gives no effective address, the requested one is reported.
    response.url = effective ? effective : url;
    return response;
}

std::string PathOf(const std::string& url)
{
    // Without "://" the text is already taken to be a path.
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return url;
    const std::size_t slash = url.find('/', scheme + 3);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

std::string ResolveHref(const std::string& base, const std::string& href)
{
    // Absolute hrefs are used as they are.
    if (href.rfind("http://", 0) == 0 || href.rfind("https://", 0) == 0)
        return href;
    const std::size_t scheme = base.find("://");
    const std::size_t slash =
        scheme == std::string::npos ? std::string::npos : base.find('/', scheme + 3);
    const std::string origin = slash == std::string::npos ? base : base.substr(0, slash);
    if (!href.empty() && href.front() == '/')
        return origin + href;
    const std::string path = PathOf(base);
    return origin + path.substr(0, path.rfind('/') + 1) + href;
}

}  // namespace rv::publish
