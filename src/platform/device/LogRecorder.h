#pragma once

#include <string>
#include <vector>

#include "platform/device/Log.h"

namespace henvale {

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// Keeps the log in memory for as long as it lives, for tests and tools.
class LogRecorder final : public LogSink {
public:
    LogRecorder() : previous_(Log::SetSink(this)) {}
    ~LogRecorder() override { Log::SetSink(previous_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::vector<std::string> Warnings() const { return TextsAt(LogLevel::Warning); }
    std::vector<std::string> Errors() const { return TextsAt(LogLevel::Error); }
    /// How many lines, of any level, contain `fragment`.
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    void Write(LogLevel level, std::string_view text) override;
    std::vector<std::string> TextsAt(LogLevel level) const;

    LogSink* previous_;
    std::vector<LogLine> lines_;
};

}  // namespace henvale
