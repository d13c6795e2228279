#pragma once

// HTTP over libcurl for the calendar server: one easy handle for the whole run, so every request
// reuses the kept-alive connection (and TLS session) of the one before. Certificates are always
// verified; a CA file can be added to the trusted ones. Transport failures become PublishError
// (no network, certificate); HTTP statuses are returned for the caller to judge.

#include <string>
#include <vector>

#include "publish/publish_error.h"

typedef void CURL;

namespace rv::publish {

struct HttpSettings {
    std::string user;  // none: no authentication
    std::string password;
    std::string caFile;  // a PEM file of CAs to trust (CURLOPT_CAINFO)
    long connectTimeoutSeconds = 15;
    long timeoutSeconds = 120;
};

struct HttpResponse {
    long status = 0;
    std::string etag;  // the ETag header, quotes kept
    std::string body;
    std::string url;  // where the answer came from, after any redirects
};

class HttpSession {
public:
    explicit HttpSession(HttpSettings settings);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // One request; headers are whole lines ("Depth: 1"). PublishError for a transport failure.
    HttpResponse Send(const std::string& method, const std::string& url,
                      const std::vector<std::string>& headers = {}, const std::string& body = {});

    // How many requests were sent, for the caller's summary and the tests.
    int Requests() const noexcept { return requests_; }

private:
    HttpSettings settings_;
    CURL* curl_ = nullptr;
    int requests_ = 0;
};

// href (absolute, absolute path or relative) resolved against the address it came from.
std::string ResolveHref(const std::string& base, const std::string& href);

// The path part of an absolute address ("/" when it has none).
std::string PathOf(const std::string& url);

}  // namespace rv::publish
