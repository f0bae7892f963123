/*
 * Keeps reminders in memory and mirrors them in a JSON file, so that they survive a restart. The
 * constructor loads the entries that still lie ahead, and each change to the schedule afterwards
 * rewrites the whole file. `Update` has to be called regularly, as it is what shows the due
 * entries and removes them.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/device/DataFolder.h"
#include "platform/device/Host.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

constexpr std::string_view FILE_NAME = "notifications.json";

// The keys, and the order of the colour's channels, must match what `FromJson` reads, or stored
// reminders come back changed.
Json ToJson(const ScheduledNotification& entry) {
    const Color& color = entry.smallIconColor;
    return Json::Object({{"id", entry.id},
                         {"due", entry.due.ToBinary()},
                         {"title", entry.title},
                         {"text", entry.text},
                         {"ticker", entry.ticker},
                         {"sound", entry.sound},
                         {"vibrate", entry.vibrate},
                         {"light", entry.light},
                         {"smallIcon", entry.smallIcon == Notification::Icon::CLOCK ? "clock" : "star"},
                         {"smallIconColor", Json::Array({color.r, color.g, color.b, color.a})},
                         {"largeIcon", entry.largeIcon}});
}

ScheduledNotification FromJson(const Json& json) {
    const Json& color = json["smallIconColor"];
    // Any name other than "clock" is read as the star.
    const bool clock = json["smallIcon"].AsString() == "clock";
    // The inner braces fill the `Notification` base and the last value is `due`. The named fields
    // must stay in the order of their declaration, as C++ demands.
    return {{.id = json["id"].AsInt(),
             .title = json["title"].AsString(),
             .text = json["text"].AsString(),
             .ticker = json["ticker"].AsString(),
             .sound = json["sound"].AsBool(),
             .vibrate = json["vibrate"].AsBool(),
             .light = json["light"].AsBool(),
             .smallIcon = clock ? Notification::Icon::CLOCK : Notification::Icon::STAR,
             .smallIconColor = {color[0].AsFloat(), color[1].AsFloat(), color[2].AsFloat(), color[3].AsFloat()},
             .largeIcon = json["largeIcon"].AsString()},
            DateTime::FromBinary(json["due"].AsInt64())};
}

}  // namespace

LocalNotifications::LocalNotifications(Host& host) : _host(host) {
    const std::optional<std::string> text = DataFolder::Read(FILE_NAME);
    // Nothing read from a file that exists means it is unreadable; nothing read from a missing one
    // is simply a first run.
    if (!text && DataFolder::Exists(FILE_NAME)) {
        // Kept, as the save is; a folder in its place would also refuse every later schedule.
        const std::optional<std::string> keptAs = DataFolder::MoveAside(FILE_NAME);
        Log::Warning("Notifications: {} is unreadable; its reminders are lost{}", DataFolder::PathOf(FILE_NAME),
                     keptAs ? ", and it has been kept as " + *keptAs : "");
        return;
    }
    // A missing file counts as an empty array, which leaves the schedule empty without a warning.
    const std::optional<Json> stored = Json::Parse(text.value_or("[]"));
    if (!stored) {
        Log::Warning("Notifications: {} is damaged; its reminders are lost", DataFolder::PathOf(FILE_NAME));
        return;
    }
    for (const Json& json : stored->Items()) {
        ScheduledNotification entry = FromJson(json);
        // Entries that are past due are left out of memory only; they leave the file with the next
        // `Store`.
        if (entry.due > DateTime::UtcNow()) _schedule.push_back(std::move(entry));
    }
}

void LocalNotifications::Schedule(const Notification& notification, TimeSpan delay) {
    // Keeps at most one scheduled entry per id, whatever its old due time was.
    Remove(notification.id);
    // The due time is absolute: a delay of 30 minutes at 12:00 UTC is stored as 12:30, so time
    // spent with the app closed counts too.
    _schedule.push_back({notification, DateTime::UtcNow() + delay});
    Store();
}

void LocalNotifications::Cancel(int id) {
    // An unknown id changes nothing, so the file isn't written again.
    if (Remove(id)) Store();
}

std::optional<ScheduledNotification> LocalNotifications::Find(int id) const {
    for (const ScheduledNotification& entry : _schedule) {
        if (entry.id == id) return entry;
    }
    return std::nullopt;
}

void LocalNotifications::Update() {
    // Read once for both passes. With a second reading, an entry falling due between them would be
    // erased without having been shown.
    const DateTime now = DateTime::UtcNow();
    const auto isDue = [now](const ScheduledNotification& entry) { return entry.due <= now; };
    for (const ScheduledNotification& entry : _schedule) {
        if (isDue(entry)) _host.ShowNotification(entry.title, entry.text);
    }
    // Stored only if something was erased, since this runs in every update and the file would
    // otherwise be written each time.
    if (std::erase_if(_schedule, isDue) > 0) Store();
}

bool LocalNotifications::Remove(int id) {
    return std::erase_if(_schedule, [id](const ScheduledNotification& entry) { return entry.id == id; }) > 0;
}

void LocalNotifications::Store() const {
    Json stored = Json::Array();
    for (const ScheduledNotification& entry : _schedule) stored.Push(ToJson(entry));
    DataFolder::Write(FILE_NAME, stored.Dump(2) + '\n');
}

}  // namespace henvale
