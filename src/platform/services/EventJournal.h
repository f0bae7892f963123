#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace henvale {

class Host;
class Json;

/// Keeps analytics messages in the data folder, one line of JSON each. A full file replaces the older one, so the
/// two together stay within twice the bound. It always gives way to the save: it writes nothing that would leave less
/// room than the save needs, and a write that finds the disk full may delete both files.
class EventJournal {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::string_view OLDER_FILE_NAME = "analytics.old.jsonl";
    static constexpr std::int64_t MAX_FILE_BYTES = std::int64_t{512} * 1024;

    explicit EventJournal(Host& host);

    /// Adds the time to `message`, which is written within a few seconds.
    void Record(Json message);
    void Update(double seconds);
    void Flush();

private:
    Host& _host;
    std::string _buffer;
    double _bufferAge = 0;
    bool _broken = false;  ///< After one failure, so that a full disk does not flood the log.
};

}  // namespace henvale
