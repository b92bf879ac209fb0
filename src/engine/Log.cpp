#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "engine/Guarded.h"

namespace engine {
namespace {

class StackTrace {
public:
    void Capture() { depth = backtrace(frames.data(), static_cast<int>(frames.size())); }

    std::string ToString() const {
        std::string text;
        // Frame 0 is the capturing code itself, so the text starts one further out.
        for (int i = 1; i < depth; ++i) {
            Dl_info symbol{};
            if (dladdr(frames[i], &symbol) == 0 || !symbol.dli_sname) continue;
            // The demangler returns null for a plain C name, which is then printed as it stands.
            // Otherwise it returns malloc'ed memory, hence the free.
            char* name = abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr);
            text += fmt::format("  at {:.160}\n", name ? name : symbol.dli_sname);
            std::free(name);
        }
        return text;
    }

private:
    std::array<void*, 32> frames{};
    int depth = 0;
};

// Per thread, so that a throw on one thread cannot replace the trace another is about to log.
thread_local StackTrace lastThrow;
std::optional<Log::Severity> consoleSeverity = Log::Severity::Warning;
bool isRaising = false;

// "<color=red>Hi</color>" becomes "Hi". A tag that is never closed with '>' stays in the text.
std::string WithoutColorTags(std::string text) {
    for (const std::string_view tag : {"<color=", "</color"}) {
        for (auto start = text.find(tag); start != std::string::npos; start = text.find(tag, start)) {
            const auto end = text.find('>', start);
            if (end == std::string::npos) break;
            text.erase(start, end - start + 1);
        }
    }
    return text;
}

void Publish(const Log::Entry& entry) {
    if (consoleSeverity && entry.severity >= *consoleSeverity) {
        constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
        const auto line = fmt::format("{}{}\n{}", Prefixes[static_cast<int>(entry.severity)],
                                      WithoutColorTags(entry.message), entry.stackTrace);
        std::fputs(line.c_str(), stderr);
    }

    // A listener that logs or throws must not start an endless round.
    if (std::exchange(isRaising, true)) return;
    Log::OnMessage.Raise(entry);
    isRaising = false;
}

}  // namespace

void Log::Write(Severity severity, std::string message) {
    StackTrace trace;
    if (severity >= Severity::Error) trace.Capture();
    Publish({severity, std::move(message), trace.ToString()});
}

void Log::WriteFailure(std::string message) {
    Publish({Severity::Error, std::move(message), {}});
}

void Log::MuteConsole() {
    consoleSeverity.reset();
}

void LogCurrentException() noexcept {
    std::string message = "An exception of unknown type";
    try {
        // A bare rethrow goes through __cxa_rethrow, not __cxa_throw, so lastThrow still holds the
        // original stack.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    Publish({Log::Severity::Exception, message, lastThrow.ToString()});
}

// By the time an exception is caught its stack is gone, so this stands in front of the runtime's throw and notes it.
void NoteStackAndThrow(void* exception, void* type, void (*destroy)(void*)) __asm__("__cxa_throw");

void NoteStackAndThrow(void* exception, void* type, void (*destroy)(void*)) {
    // RTLD_NEXT skips this definition and finds the runtime's own; a plain lookup could find this
    // one and recurse.
    static const auto runtimeThrow = reinterpret_cast<decltype(&NoteStackAndThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    lastThrow.Capture();
    runtimeThrow(exception, type, destroy);
}

}  // namespace engine
