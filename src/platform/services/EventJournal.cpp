/*
 * Collects analytics messages in memory as lines of text and appends them to a file in batches. A
 * batch goes out once it is big enough, old enough, or when the owner flushes it. The age limit
 * depends on regular calls to `Update`.
 */
#include "platform/services/EventJournal.h"

#include "platform/device/DataFolder.h"
#include "platform/device/DateTime.h"
#include "platform/device/Host.h"

namespace henvale {
namespace {

constexpr std::size_t MAX_BUFFER_BYTES = std::size_t{16} * 1024;
constexpr double MAX_BUFFER_SECONDS = 10;

}  // namespace

EventJournal::EventJournal(Host& host) : _host(host) {
    DataFolder::MarkExpendable(OLDER_FILE_NAME);
    DataFolder::MarkExpendable(FILE_NAME);
}

void EventJournal::Record(Json message) {
    message.Set("time", DateTime::UtcNow().ToString());
    // Dumped before the move below, which gives the message away to the host.
    _buffer.append(message.Dump()).append(1, '\n');
    _host.NoteEvent(std::move(message));
    if (_buffer.size() >= MAX_BUFFER_BYTES) Flush();
}

void EventJournal::Update(double seconds) {
    if (!_buffer.empty()) _bufferAge += seconds;
    if (_bufferAge >= MAX_BUFFER_SECONDS) Flush();
}

void EventJournal::Flush() {
    // What the disk cannot spare is dropped: the farm matters more than its analytics.
    if (!_buffer.empty() && !_broken && DataFolder::CanSpare(std::ssize(_buffer))) {
        // With 510 KiB on disk and 4 KiB buffered, 514 exceeds the bound of 512, so the rename
        // comes before the append.
        const bool full = DataFolder::SizeOf(FILE_NAME) + std::ssize(_buffer) > MAX_FILE_BYTES;
        // A failed rename skips the append, and either failure makes later flushes drop their
        // text.
        _broken = (full && !DataFolder::Rename(FILE_NAME, OLDER_FILE_NAME)) || !DataFolder::Append(FILE_NAME, _buffer);
    }
    _buffer.clear();
    _bufferAge = 0;
}

}  // namespace henvale
