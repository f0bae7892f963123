#pragma once

#include <fmt/core.h>

#include <string_view>

namespace henvale {

enum class LogLevel { INFO, WARNING, ERROR };

/// Receives every log line, whatever its level, in place of the terminal.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// The engine log. Formats are fmt's, checked at compile time: `Log::Warning("no room {}", index)`.
namespace Log {

void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::INFO, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::WARNING, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::ERROR, format, fmt::make_format_args(args...));
}

/// The terminal shows warnings and errors; when verbose, info lines too.
void SetVerbose(bool verbose);
/// Sends all lines to `sink`, or to the terminal again for null. Returns the sink it replaces.
LogSink* SetSink(LogSink* sink);
/// "info", "warning" or "error".
std::string_view NameOf(LogLevel level);

}  // namespace Log

/// Says a thing once per run of the app: `static LogOnce missingTable; missingTable.Error("...");`
class LogOnce {
public:
    /// True the first time it is asked in each run.
    bool First();

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (First()) Log::Write(LogLevel::INFO, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (First()) Log::Write(LogLevel::WARNING, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (First()) Log::Write(LogLevel::ERROR, format, fmt::make_format_args(args...));
    }

    /// Lets every LogOnce speak again. A new Device calls this.
    static void ResetAll();

private:
    unsigned _spokeInRun = 0;
};

}  // namespace henvale
