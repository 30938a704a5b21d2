#pragma once

#include "engine/host/OutsideWait.h"
#include "engine/http/HttpRequest.h"

#include <curl/curl.h>

namespace engine {

/// A request's hold on libcurl, for as long as it runs. Private to this folder.
class HttpRequest::Transfer {
public:
    Transfer(HttpRequest& request, const HttpOptions& options, CURLM* multi);
    ~Transfer();

    static HttpRequest& RequestOf(CURL* easy);

    bool IsOverdue() const;
    int Status() const;
    /// Empty when the request succeeded.
    std::string ErrorText(CURLcode result) const;

private:
    void SetUrlEncodedBody(const HttpForm& form);
    void SetMultipartBody(const HttpForm& form);

    CURLM* multi_;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime_{nullptr, curl_mime_free};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    char errorText_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::optional<double> deadline_;
    OutsideWait wait_;
};

} // namespace engine
