/*
 * Redirects addresses on the maker's host to a small HTTP server on loopback and lets callers
 * script what it answers. Route starts the server when it first needs the port. For each request a
 * worker thread takes the scripted reply for the path, or else the shipped asset, and acts out the
 * reply's fault. The game and the workers share the replies, the counts and the clock under the
 * Listener's one mutex.
 */
#include "platform/local/MakerServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/chrono.h>
#include <httplib.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace platform {
namespace {

constexpr auto Loopback = "127.0.0.1";
/// Reserved, and never listened on.
constexpr int ClosedPort = 1;
constexpr int WorkerCount = 4;
// At this pace a body of 10 bytes takes about 2 seconds.
constexpr std::chrono::milliseconds TrickleInterval{200};

struct Page {
    std::string_view path;
    std::string_view asset;
    std::string_view contentType;
};

constexpr Page Pages[] = {
    {"/", "server/probe.txt", "text/plain"},
    {"/probe", "server/probe.txt", "text/plain"},
    {"/crossAppAds/php/handler.php", "server/promotions.json", "application/json"},
    {"/media/bubblebounce-icon.jpg", "server/bubblebounce-icon.jpg", "image/jpeg"},
    {"/media/bubblebounce-video.mp4", "server/bubblebounce-video.mp4", "video/mp4"},
};

// A listed page whose asset cannot be read ends as a 404, like a path that is not listed.
ServerReply ShippedReply(const std::string& path) {
    for (const auto& page : Pages) {
        if (page.path != path) continue;
        if (auto body = ReadBytes(engine::AssetPath(page.asset))) {
            return {.body = std::move(*body), .headers = {{"Content-Type", std::string(page.contentType)}}};
        }
    }
    return {.status = 404};
}

/// What follows the host, when that is the maker's.
std::optional<std::string> MakerPath(std::string_view address) {
    for (const auto* scheme : {"http", "https"}) {
        const auto origin = fmt::format("{}://{}", scheme, MakerHost);
        if (address == origin) return "/";
        // The slash is part of the comparison, so a longer host that merely begins with the
        // maker's does not match. The query stays: what follows the host in "/probe?x=1" is
        // returned whole.
        if (address.starts_with(origin + "/")) return std::string(address.substr(origin.size()));
    }
    return std::nullopt;
}

// Fractions of a second are cut off; the epoch itself gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string HttpDate(UtcTime moment) {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(time));
}

}  // namespace

/// The part that the server's threads share with the game's.
class MakerServer::Listener {
public:
    ~Listener() {
        if (!thread.joinable()) return;

        // The order matters. The flag is set under the lock so that no waiting worker misses it,
        // the waiters are woken so that they let go of their requests, and only then can the
        // server stop and its thread be joined.
        Locked([&] { isStopping = true; });
        stallsMayEnd.notify_all();
        server->stop();
        thread.join();
    }

    int Port() {
        // Tried once only: if binding fails, the server object exists all the same and the port
        // stays ClosedPort.
        if (!server) Start();
        return port;
    }

    // The mutex is not recursive, so an action must not call Locked again.
    template <class Action>
    auto Locked(Action action) -> decltype(action()) {
        const std::lock_guard lock(mutex);
        return action();
    }

    // Keyed by the path without its query, as the server library splits the two.
    std::map<std::string, ServerReply> replies;
    std::map<std::string, int> requestCounts;
    // Set by Route, so the Date header shows the game's time at the latest routed request.
    UtcTime now;

private:
    void Start() {
        server = std::make_unique<httplib::Server>();
        server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
        // A worker that waits on an idle connection would hold up the end of the game.
        server->set_keep_alive_max_count(1);
        server->set_tcp_nodelay(true);
        // One handler takes every GET, so unknown paths are counted and can be scripted too.
        server->Get(".*", [this](const auto& request, auto& response) { Answer(request.path, response); });

        // The system picks a free port, so several runs can listen side by side.
        const int bound = server->bind_to_any_port(Loopback);
        if (bound < 0) return engine::Log::Error("The local server cannot listen on {}", Loopback);

        port = bound;
        // Listening blocks until the server is stopped, so it gets a thread of its own.
        thread = std::thread([this] { server->listen_after_bind(); });
        // A server that is stopped before it runs would go on to run for ever.
        while (!server->is_running()) std::this_thread::yield();
    }

    void Answer(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requestCounts[path];
        // The reply is a copy, so Serve or Restore may change the entry while this request stalls
        // or is still being sent.
        auto reply = replies.contains(path) ? replies.at(path) : ShippedReply(path);
        // A Date given by the script is kept, even an empty one, which the loop below then leaves
        // out.
        reply.headers.try_emplace("Date", HttpDate(now));
        if (reply.fault == ServerReply::Fault::Stall) Stall(path, lock);

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) {
            if (!value.empty()) response.set_header(name, value);
        }
        if (reply.fault == ServerReply::Fault::None) {
            response.body = std::move(reply.body);
            return;
        }
        if (reply.fault == ServerReply::Fault::Endless) {
            // The provider never reports an end; sending stops when a write fails. An empty body
            // is replaced by 4096 bytes, as there would be nothing to repeat.
            const auto again = [body = reply.body.empty() ? std::string(4096, 'x') : reply.body](auto, auto& sink) {
                return sink.write(body.data(), body.size());
            };
            return response.set_chunked_content_provider("application/octet-stream", again);
        }
        if (reply.fault == ServerReply::Fault::Trickle) {
            const auto byByte = [this, body = std::move(reply.body)](std::size_t offset, auto& sink) {
                // The offset counts the bytes already sent. For "ab" the calls send "a", then "b",
                // and the third ends the reply; without a body that end is never reached.
                if (!body.empty() && offset >= body.size()) {
                    sink.done();
                    return true;
                }
                return Rest(TrickleInterval) && sink.write(body.empty() ? "x" : &body[offset], 1);
            };
            return response.set_chunked_content_provider("application/octet-stream", byByte);
        }
        // Also reached by a stalled reply once it is released, which therefore ends broken off as
        // well.
        const auto breakOff = [half = reply.body.substr(0, reply.body.size() / 2)](auto, auto, auto& sink) {
            sink.write(half.data(), half.size());
            return false;
        };
        // The announced length is one more than the body, so the reply falls short even when the
        // body is empty. A body of 10 bytes announces 11 and sends 5.
        response.set_content_provider(reply.body.size() + 1, "application/octet-stream", breakOff);
    }

    /// A new stall ends the one before, so that retries cannot use up the workers.
    void Stall(const std::string& path, std::unique_lock<std::mutex>& lock) {
        stallsMayEnd.notify_all();
        const int count = requestCounts[path];
        // Waiting gives up the mutex, so other requests go on. If the first request waits with a
        // count of 1 and a second raises it to 2, the first sees the difference and returns;
        // stalls on other paths keep waiting.
        stallsMayEnd.wait(lock, [&] { return isStopping || requestCounts[path] != count; });
    }

    /// False when the server is stopping.
    bool Rest(std::chrono::milliseconds interval) {
        std::unique_lock lock(mutex);
        // Waits on the condition instead of sleeping, so that stopping the server cuts the pause
        // short.
        return !stallsMayEnd.wait_for(lock, interval, [&] { return isStopping; });
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = ClosedPort;
    std::mutex mutex;
    std::condition_variable stallsMayEnd;
    bool isStopping = false;
};

MakerServer::MakerServer() : listener(std::make_unique<Listener>()) {}

// Defined here because the unique_ptr can only destroy a Listener whose full type is known.
MakerServer::~MakerServer() = default;

std::string MakerServer::Route(const std::string& address, UtcTime now) {
    const auto path = MakerPath(address);
    if (!path) return address;

    listener->Locked([&] { listener->now = now; });
    // While refusing, the server is not even started, and the address points to a port where
    // nothing answers.
    return fmt::format("http://{}:{}{}", Loopback, isRefusing ? ClosedPort : listener->Port(), *path);
}

void MakerServer::Serve(const std::string& path, ServerReply reply) {
    listener->Locked([&] { listener->replies[path] = std::move(reply); });
}

void MakerServer::Restore(const std::string& path) {
    listener->Locked([&] { listener->replies.erase(path); });
}

int MakerServer::RequestCount(const std::string& path) const {
    // Looking up a path that was never requested adds it with a count of 0.
    return listener->Locked([&] { return listener->requestCounts[path]; });
}

}  // namespace platform
