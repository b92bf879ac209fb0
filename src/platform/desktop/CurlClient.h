// The HTTP client, on libcurl. All its work is done on the calling thread, a little in each Poll.
#pragma once

#include <functional>
#include <list>

#include "platform/Http.h"

namespace platform {

struct HttpSettings;

class CurlClient : public HttpClient {
public:
    /// Where a request for an address really goes; nowhere while there is no network.
    using Router = std::function<std::optional<std::string>(const std::string& address)>;

    CurlClient(const HttpSettings& settings, Router route);
    ~CurlClient() override;

    WebRequest Get(const std::string& address) override;
    WebRequest Download(const std::string& address, const std::filesystem::path& file) override;
    void Wait(const WebRequest& request) override;

    /// Never waits.
    void Poll();
    /// Waits until every request is done.
    void Settle();

private:
    class Transfer;

    WebRequest Start(const std::string& address, const std::optional<std::filesystem::path>& file);
    void PollUntil(const std::function<bool()>& isDone);

    const HttpSettings& settings;
    Router route;
    /// Made by the first request.
    std::shared_ptr<void> multi;
    std::list<Transfer> transfers;
};

}  // namespace platform
