/*
 * Runs web requests on libcurl's multi interface, without a thread of its own. Start puts a
 * Transfer in the list and returns a WebRequest for its result; Poll lets curl work, hands
 * finished transfers their code and ends those that were refused or fell silent. A Transfer
 * delivers its response in End, and is swept from the list when it is over or when nobody holds
 * the result any more. Wait and Settle repeat Poll until their condition holds.
 */
#include "platform/desktop/CurlClient.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/Browser.h"
#include "platform/Files.h"
#include "platform/local/LocalSettings.h"

namespace platform {
namespace {

constexpr auto Protocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr int PollMilliseconds = 50;
// A server that never stops sending must fill neither the memory nor the disk; downloads have a setting of their own.
constexpr std::size_t MaxTextBytes = 8 << 20;

std::string SizeText(std::size_t bytes) {
    return bytes % (1 << 20) == 0 ? fmt::format("{} MiB", bytes >> 20) : fmt::format("{} bytes", bytes);
}

// The static runs curl's global set-up once per process, before the multi handle is made. The
// deleter travels in the shared_ptr<void>, so the header needs no curl types.
std::shared_ptr<void> MakeMulti() {
    [[maybe_unused]] static const auto once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), curl_multi_cleanup};
}

}  // namespace

class CurlClient::Transfer {
public:
    using Result = std::optional<WebResponse>;

    Transfer(CURLM* multi, const std::shared_ptr<Result>& result) : multi(multi), result(result) {}
    // curl keeps raw pointers to this object and its error buffer, so a transfer must stay at one
    // address; the std::list keeps it there.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // curl wants an easy handle taken out of the multi handle before it is freed. For a
        // running request this is also what aborts it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // Must come before Start, which passes the limit on to curl.
    void WriteTo(const std::filesystem::path& path, std::size_t maxBytes) {
        file.emplace(path);
        limit = maxBytes;
    }

    void Start(const std::string& address, const HttpSettings& settings) {
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a request would wait for its name lookup to end.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        if (address.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Refused before a byte is taken when the server tells the size; counted in Take when it does not.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limit));
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);

        // Silence is timed here; a trickle, which is no silence, by the library.
        timeout = std::chrono::duration<float>(settings.timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, long{settings.lowSpeedBytesPerSecond});
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long{settings.lowSpeedSeconds});
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) Refuse("The request could not be started");
    }

    /// The request fails in the next poll, like any other.
    void Refuse(std::string reason) { refusal = std::move(reason); }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers[header->name] = header->value;
        }

        // Looked at before the code: when Take refuses bytes, curl reports just a write error,
        // which would hide the real reason.
        if (isOverLimit || code == CURLE_FILESIZE_EXCEEDED) {
            response.isTooLarge = true;
            return End(fmt::format("The answer is larger than {}, the most that is taken", SizeText(limit)));
        }
        if (code != CURLE_OK) return End(errorText[0] ? errorText : curl_easy_strerror(code));
        if (status < 200 || status > 299) return End(fmt::format("HTTP status {}", status));
        End(file && !file->Complete() ? "The file could not be written" : "");
    }

    // lastProgress starts at construction and moves with each piece of data, so connecting counts
    // as silence too. With a timeout of 10 seconds, a download may take a minute as long as no gap
    // exceeds 10.
    void CheckProgress() {
        if (isOver) return;
        if (!refusal.empty()) return End(refusal);
        if (std::chrono::steady_clock::now() - lastProgress > timeout) End("The request timed out");
    }

    bool IsOver() const { return isOver || result.expired(); }

private:
    static std::size_t OnData(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        // A return other than count makes curl abort the transfer.
        return static_cast<Transfer*>(transfer)->Take({bytes, count}) ? count : 0;
    }

    bool Take(std::string_view bytes) {
        lastProgress = std::chrono::steady_clock::now();
        received += bytes.size();
        // The limit itself still passes: with 8 MiB, byte 8388608 is kept, and a piece that goes
        // beyond it is refused whole.
        isOverLimit = received > limit;
        if (isOverLimit) return false;
        if (file) return file->Append(bytes);
        response.body += bytes;
        return true;
    }

    // Moves the response away, so it must run once per transfer; CheckProgress tests isOver for
    // that.
    void End(std::string error) {
        isOver = true;
        response.error = std::move(error);
        if (const auto waiting = result.lock()) *waiting = std::move(response);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::weak_ptr<Result> result;
    WebResponse response;
    std::optional<PartialFile> file;
    std::size_t received = 0;
    std::size_t limit = MaxTextBytes;
    bool isOverLimit = false;
    std::chrono::steady_clock::time_point lastProgress = std::chrono::steady_clock::now();
    std::chrono::duration<float> timeout{};
    std::string refusal;
    char errorText[CURL_ERROR_SIZE] = {};
    bool isOver = false;
};

CurlClient::CurlClient(const HttpSettings& settings, Router route) : settings(settings), route(std::move(route)) {}

// Stands here because Transfer is complete only in this file. The transfers are declared after
// multi and so destroyed before it, which lets each one still leave it.
CurlClient::~CurlClient() = default;

WebRequest CurlClient::Get(const std::string& address) {
    return Start(address, std::nullopt);
}

WebRequest CurlClient::Download(const std::string& address, const std::filesystem::path& file) {
    return Start(address, file);
}

WebRequest CurlClient::Start(const std::string& address, const std::optional<std::filesystem::path>& file) {
    if (!multi) multi = MakeMulti();
    // An aborted download of the same file must clear its temporary file away first.
    transfers.remove_if(std::mem_fn(&Transfer::IsOver));

    auto result = std::make_shared<Transfer::Result>();
    auto& transfer = transfers.emplace_back(multi.get(), result);
    if (!IsWebAddress(address)) {
        transfer.Refuse("Not an http or https address");
    } else if (const auto destination = route(address)) {
        if (file) transfer.WriteTo(*file, std::size_t(settings.maxDownloadBytes));
        transfer.Start(*destination, settings);
    } else {
        transfer.Refuse("There is no network");
    }
    return WebRequest(std::move(result));
}

void CurlClient::Poll() {
    transfers.remove_if(std::mem_fn(&Transfer::IsOver));
    // Also covers the time before the first request, when multi is still null.
    if (transfers.empty()) return;

    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const auto* message = curl_multi_info_read(multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish marks the transfer but leaves its handle in place, since removing it would
        // invalidate the message; the sweep at the end does that.
        transfer->Finish(message->data.result);
    }
    for (auto& transfer : transfers) transfer.CheckProgress();
    transfers.remove_if(std::mem_fn(&Transfer::IsOver));
}

void CurlClient::Wait(const WebRequest& request) {
    // With an empty list nothing could finish the request any more, so the wait ends.
    PollUntil([&] { return request.IsDone() || transfers.empty(); });
}

void CurlClient::Settle() {
    PollUntil([&] { return transfers.empty(); });
}

void CurlClient::PollUntil(const std::function<bool()>& isDone) {
    // Poll runs first, so finished work costs no wait. curl_multi_poll returns early on socket
    // activity; the 50 ms cap lets silence be noticed when nothing arrives.
    for (Poll(); !isDone(); Poll()) curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
}

}  // namespace platform
