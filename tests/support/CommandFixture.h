#pragma once

#include "core/JsonDecode.h"
#include "net/NetManager.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/ScriptedWebServer.h"

namespace game {

/// The client, with a scripted game server selected.
class CommandFixture : public ClientFixture {
protected:
    CommandFixture() { URLData::SelectServerData->WebServerIp = Web.Url; }

    static NetManager& Net() { return NetManager::Instance(); }

    static Json Params(const httplib::Request& request) {
        const std::string text = request.is_multipart_form_data() ? request.get_file_value("Params").content
                                                                  : request.get_param_value("Params");
        return Json::Parse(text).value_or(text);
    }

    /// Runs frames until the server has a new request.
    httplib::Request AwaitRequest() {
        Until([this] { return Web.Requests().size() > awaited_; });
        awaited_ = Web.Requests().size();
        return Web.Requests().back();
    }

    /// Gives the last answer, and runs frames until the queue is empty.
    void Finish(const std::string& reply) {
        Web.Answer(reply);
        Until([] { return !Net().IsConnecting(); });
    }

    ScriptedWebServer Web;

private:
    std::size_t awaited_ = 0;
};

} // namespace game
