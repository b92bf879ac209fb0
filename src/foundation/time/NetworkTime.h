// Asks a web server for the time. DateTimeExtensions is its front; this holds the address and the open requests.
#pragma once

#include <future>
#include <optional>

#include "foundation/Vocabulary.h"
#include "foundation/time/DateTime.h"
#include "platform/Http.h"

class NetworkTime : public Component {
public:
    static inline Ref<NetworkTime> Instance;

    std::string address = platform::DefaultNetworkTimeAddress;

    void Describe(engine::Fields& fields) { fields("address", address); }

    /// Holds the frame until the request is done.
    platform::WebRequest Fetch() const;

    /// Once the request is done, the future holds what `read` makes of it, or what `read` throws.
    template <class Result>
    std::future<Result> FetchAsync(Result (*read)(const platform::WebRequest&)) {
        std::packaged_task<Result(const platform::WebRequest&)> task(read);
        auto result = task.get_future();
        StartRoutine(WhenDone(platform::Http().Get(address), std::move(task)));
        return result;
    }

    /// Local time, or none for a request that failed. Throws engine::DataError for an answer without a proper date.
    static std::optional<DateTime> Read(const platform::WebRequest& request);

private:
    void OnWake() override { Instance = *this; }

    template <class Task>
    static engine::Routine WhenDone(platform::WebRequest request, Task task) {
        while (!request.IsDone()) co_await engine::NextFrame();
        task(request);
    }
};
