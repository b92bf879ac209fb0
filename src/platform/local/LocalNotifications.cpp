/*
 * Keeps one permission answer and a list of planned notifications in memory, with a JSON file as
 * their copy on disk. Schedule, Cancel and the answer to a dialog change the state and only mark
 * it as changed. Update, meant to run once a frame, takes out what is due, raises OnDelivered for
 * it and then writes the file; the destructor writes what is still marked. A permission given in
 * the settings goes before the saved answer.
 */
#include "platform/local/LocalNotifications.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/data/Fields.h"
#include "platform/Files.h"
#include "platform/local/LocalSettings.h"
#include "platform/local/SystemDialogs.h"

namespace platform {
namespace {

// Fractions are rounded down: 10.9 s becomes 10, so an entry planned for 10.9 is due as soon as
// the clock reads 10.0.
std::int64_t SecondOf(LocalTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

}  // namespace

// The same description serves reading and writing, so a renamed key no longer matches the files
// already written.
void ScheduledNotification::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("text", text);
    fields("dueSecond", dueSecond);
}

void LocalNotifications::State::Describe(engine::Fields& fields) {
    fields("isAllowed", isAllowed);
    fields("scheduled", scheduled);
}

LocalNotifications::LocalNotifications(const NotificationSettings& settings, const std::filesystem::path& dataFolder,
                                       CallbackQueue& queue, SystemDialogs& dialogs)
    : settings(settings), file(dataFolder / "notifications.json"), queue(queue), dialogs(dialogs) {
    Load();
}

LocalNotifications::~LocalNotifications() {
    WriteIfChanged();
}

Pending<Permission> LocalNotifications::RequestPermission() {
    Pending<Permission> request;
    if (const auto known = KnownPermission()) {
        // Even a known answer goes through the queue, so the caller holds the request before it
        // resolves.
        queue.Post([request, known] { request.Resolve(*known); });
    } else {
        Ask("NOTIFICATIONS", request);
    }
    return request;
}

void LocalNotifications::OpenSettings() {
    // Nobody waits for this request; the answer only changes the saved permission.
    Ask("DEVICE SETTINGS", {});
}

std::optional<Permission> LocalNotifications::KnownPermission() const {
    // When neither source has an answer, the settings' empty value is returned and means "not
    // asked yet".
    if (settings.permission || !state.isAllowed) return settings.permission;
    return *state.isAllowed ? Permission::Granted : Permission::Denied;
}

void LocalNotifications::Ask(const std::string& title, const Pending<Permission>& request) {
    // The answer comes later and uses this object, which must still exist by then.
    const auto onAnswer = [this, request](bool isAllowed) {
        state.isAllowed = isAllowed;
        Save();
        request.Resolve(isAllowed ? Permission::Granted : Permission::Denied);
    };
    dialogs.Ask({.kind = SystemDialog::Kind::Permission,
                 .title = title,
                 .text = fmt::format("Allow {} to send you notifications?", ProductName),
                 .onAnswer = onAnswer});
}

void LocalNotifications::Schedule(const Notification& notification, LocalTime time) {
    // Entries with the same identifier are all kept here; Update sorts them out once they are due.
    state.scheduled.push_back({notification, SecondOf(time)});
    Save();
}

void LocalNotifications::Cancel(int id) {
    // Removes every entry with the identifier; an unknown one leaves the state unmarked.
    if (std::erase_if(state.scheduled, [id](const auto& entry) { return entry.id == id; }) > 0) Save();
}

void LocalNotifications::Update() {
    const auto now = SecondOf(Clock().LocalNow());
    // An entry is due in its very second: 10 > 10 is false, so it no longer waits.
    const auto isWaiting = [now](const ScheduledNotification& entry) { return entry.dueSecond > now; };
    const auto firstDue = std::stable_partition(state.scheduled.begin(), state.scheduled.end(), isWaiting);
    if (firstDue != state.scheduled.end()) {
        std::vector<ScheduledNotification> due(std::make_move_iterator(firstDue),
                                               std::make_move_iterator(state.scheduled.end()));
        // The due entries leave the state before anyone hears of them, so a handler may call
        // Schedule or Cancel without disturbing the loop below.
        state.scheduled.erase(firstDue, state.scheduled.end());
        Save();

        // A notification replaces the one with the same identifier that is still shown.
        std::ranges::stable_sort(due, {}, &ScheduledNotification::dueSecond);
        // With identifiers 1, 2, 1 in order of time, the map ends as 1 at index 2 and 2 at index
        // 1, so index 0 is dropped.
        std::map<int, std::size_t> latest;
        for (std::size_t index = 0; index < due.size(); ++index) latest[due[index].id] = index;
        // When denied, due entries are dropped for good; when the player was never asked, they are
        // still delivered.
        if (KnownPermission() != Permission::Denied) {
            for (std::size_t index = 0; index < due.size(); ++index) {
                if (latest.at(due[index].id) == index) OnDelivered.Raise(due[index]);
            }
        }
    }
    WriteIfChanged();
}

void LocalNotifications::Load() {
    const auto fail = [this](std::string_view problem) {
        engine::Log::Warning("{} cannot be read, so no reminder is planned: {}", file.string(), problem);
        state = {};
    };
    std::string problem;
    const auto json = ReadRecords(file, problem);
    if (!json) {
        // A result without records and without a problem is no failure: the state keeps its
        // defaults.
        if (!problem.empty()) fail(problem);
        return;
    }

    try {
        // As a save is read: a reminder that cannot be read costs only itself.
        std::vector<std::string> passedOver;
        engine::DecodeSaved(engine::Value::ParseSaved(*json), state, passedOver);
        for (const auto& where : passedOver) {
            engine::Log::Warning("A reminder in {} cannot be read and is left out: {}", file.string(), where);
        }
        // Encoded afresh instead of taken from the file, so a different layout of the same data
        // causes no write.
        written = engine::Encode(state).ToJson();
    } catch (const engine::DataError& error) {
        fail(error.what());
    }
}

void LocalNotifications::WriteIfChanged() {
    if (!std::exchange(isChanged, false)) return;
    auto json = engine::Encode(state).ToJson();
    // An entry added and cancelled within one frame gives the same text, and the disk is left
    // alone.
    if (json == written) return;
    // After a failed write the old text stays in `written`, so the next marked change tries again.
    if (WriteBytes(file, json)) {
        written = std::move(json);
    } else {
        engine::Log::Warning("Cannot write {}", file.string());
    }
}

}  // namespace platform
