#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The body of a POST: URL-encoded, or multipart when it has a file.
struct HttpForm {
    struct Field {
        std::string Name;
        std::string Value;
    };
    struct File {
        std::string Name;
        std::string Contents;
        std::string FileName;
        std::string MimeType;
    };

    std::vector<Field> Fields;
    std::vector<File> Files;
};

/// What to ask for: a POST when there is a form, else a GET.
struct HttpOptions {
    std::string Url;
    std::optional<HttpForm> Form;
    /// For the whole request, in unscaled frame time; 0 waits for ever.
    float TimeoutSeconds = 0;
};

/// One request, started by `Http::Send`. Letting go of it cancels it.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    HttpRequest();
    ~HttpRequest();

    bool IsDone() const { return !transfer_; }
    /// A network error, a time-out, a cancel, or a status of 400 or more.
    bool Failed() const { return !Error.empty(); }
    /// `co_await request->Finished();`
    Wait Finished() const;
    /// Ends it at once, as failed. Does nothing once it is done.
    void Cancel();

    /// 0 when no answer came.
    int Status = 0;
    std::string Body;
    std::string Error;

private:
    friend class Http;
    class Transfer;

    void End(std::string error);

    std::unique_ptr<Transfer> transfer_;
};

} // namespace engine
