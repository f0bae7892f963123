#pragma once

#include <string>
#include <vector>

#include "platform/device/Log.h"

namespace henvale {

struct LogLine {
    LogLevel level = LogLevel::INFO;
    std::string text;
};

/// Keeps the log in memory for as long as it lives, for tests and tools.
class LogRecorder final : public LogSink {
public:
    LogRecorder() : _previous(Log::SetSink(this)) {}
    ~LogRecorder() override { Log::SetSink(_previous); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    std::vector<std::string> Warnings() const { return TextsAt(LogLevel::WARNING); }
    std::vector<std::string> Errors() const { return TextsAt(LogLevel::ERROR); }
    /// How many lines, of any level, contain `fragment`.
    int Count(std::string_view fragment) const;
    /// Drops the lines of that level.
    void Forget(LogLevel level) {
        std::erase_if(_lines, [level](const LogLine& line) { return line.level == level; });
    }
    void Clear() { _lines.clear(); }

private:
    void Write(LogLevel level, std::string_view text) override;
    std::vector<std::string> TextsAt(LogLevel level) const;

    LogSink* _previous;
    std::vector<LogLine> _lines;
};

}  // namespace henvale
