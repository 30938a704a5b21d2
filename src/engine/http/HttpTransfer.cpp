/*
 * Sets up one libcurl easy handle for a request and adds it to the shared multi handle. While
 * `Http` drives that handle, the body is written straight into the request, and the private
 * pointer leads from a finished handle back to it. The request must therefore stay at its address
 * for as long as the transfer lives. Time-outs are only noted here and are acted on by
 * `Http::Update`.
 */
#include "engine/http/HttpTransfer.h"

#include "engine/scene/Time.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr long ReadSize = 512 * 1024;
constexpr std::size_t MaxBodySize = 64 * 1024 * 1024;
constexpr int FirstErrorStatus = 400;

// libcurl passes 1 as the unnamed size, so `count` is in bytes. The limit is checked before
// appending; going over it aborts the transfer, which then ends with an error, while `Body` keeps
// what came earlier.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + count > MaxBodySize)
        return CURL_WRITEFUNC_ERROR;
    text.append(bytes, count);
    return count;
}

/// Loopback, and whatever the user's own list adds.
std::string HostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* listed = std::getenv(variable);
        if (listed && *listed)
            return std::string_view(listed) == "*" ? "*" : hosts + "," + listed;
    }
    return hosts;
}

// Percent-encodes all but unreserved characters, so that text cannot be mistaken for a separator:
// "a b&c" becomes "a%20b%26c".
std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped)
        throw std::length_error("A form field is too long");
    return escaped.get();
}

} // namespace

HttpRequest::Transfer::Transfer(HttpRequest& request, const HttpOptions& options, CURLM* multi) : multi_(multi) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, options.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    // Redirects are held to the same protocols as the first address, and a chain longer than
    // `MaxRedirects` fails.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // When a kept connection dies, libcurl silently sends the request again, and a POST must not run twice unasked.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // Cancelling must not hold up the frame until a slow name lookup ends.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReadSize);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    // libcurl keeps this pointer, as it does the error buffer and the private pointer below,
    // whereas it copies string options such as the URL.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request.Body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);

    if (options.Form) {
        // Send the body straight away, without asking first.
        headers_.reset(curl_slist_append(nullptr, "Expect:"));
        // The list is not copied, so `headers_` has to keep it for the whole transfer.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
        if (options.Form->Files.empty())
            SetUrlEncodedBody(*options.Form);
        else
            SetMultipartBody(*options.Form);
    }
    // Counted on the frame clock: sent at 12.5 with a time-out of 10, the request is overdue once
    // the clock is past 22.5. Without a positive time-out `deadline_` stays empty and the request
    // is never overdue.
    if (options.TimeoutSeconds > 0)
        deadline_ = Time::UnscaledNow + options.TimeoutSeconds;
    if (const CURLMcode result = curl_multi_add_handle(multi_, easy); result != CURLM_OK)
        throw std::runtime_error(curl_multi_strerror(result));
}

HttpRequest::Transfer::~Transfer() {
    // Runs before the members are destroyed, so the easy handle leaves the multi handle before it
    // is freed. `multi_` must still exist here.
    curl_multi_remove_handle(multi_, easy_.get());
}

void HttpRequest::Transfer::SetUrlEncodedBody(const HttpForm& form) {
    std::string body;
    for (const HttpForm::Field& field : form.Fields)
        body += (body.empty() ? "" : "&") + Escape(field.Name) + "=" + Escape(field.Value);
    // The copying option is needed because `body` is local. It reads up to the first zero byte,
    // which is enough since escaping turns a zero byte into "%00".
    curl_easy_setopt(easy_.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void HttpRequest::Transfer::SetMultipartBody(const HttpForm& form) {
    mime_.reset(curl_mime_init(easy_.get()));
    const auto addPart = [this](const std::string& name, const std::string& contents) {
        curl_mimepart* part = curl_mime_addpart(mime_.get());
        curl_mime_name(part, name.c_str());
        // Copies the contents by length, so binary files with zero bytes arrive whole.
        curl_mime_data(part, contents.data(), contents.size());
        return part;
    };
    for (const HttpForm::Field& field : form.Fields)
        addPart(field.Name, field.Value);
    for (const HttpForm::File& file : form.Files) {
        curl_mimepart* part = addPart(file.Name, file.Contents);
        // Without a file name, servers take the part for a plain field.
        curl_mime_filename(part, (file.FileName.empty() ? file.Name : file.FileName).c_str());
        if (!file.MimeType.empty())
            curl_mime_type(part, file.MimeType.c_str());
    }
    curl_easy_setopt(easy_.get(), CURLOPT_MIMEPOST, mime_.get());
}

HttpRequest& HttpRequest::Transfer::RequestOf(CURL* easy) {
    void* request = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
    return *static_cast<HttpRequest*>(request);
}

bool HttpRequest::Transfer::IsOverdue() const {
    return deadline_ && Time::UnscaledNow > *deadline_;
}

int HttpRequest::Transfer::Status() const {
    // Stays 0 when no response has arrived.
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::string HttpRequest::Transfer::ErrorText(CURLcode result) const {
    // The buffer holds libcurl's more detailed message when there is one; the general text for the
    // code is the fallback. A transfer that succeeded can still be an error by its status: 404
    // gives "HTTP status 404", and the body received with it is kept.
    if (result != CURLE_OK)
        return *errorText_ ? errorText_ : curl_easy_strerror(result);
    return Status() >= FirstErrorStatus ? "HTTP status " + std::to_string(Status()) : "";
}

} // namespace engine
