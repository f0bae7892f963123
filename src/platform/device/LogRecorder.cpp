/*
 * Stores the log lines in the order they come and answers searches by level or by text.
 */
#include "platform/device/LogRecorder.h"

#include <algorithm>

namespace henvale {

int LogRecorder::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

void LogRecorder::Write(LogLevel level, std::string_view text) {
    // The text is copied because the view points to a temporary of Log::Write, which is gone after
    // the call.
    _lines.push_back({level, std::string(text)});
}

std::vector<std::string> LogRecorder::TextsAt(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : _lines) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

}  // namespace henvale
