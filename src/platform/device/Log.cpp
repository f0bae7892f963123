/*
 * Sends each line to the current sink, or to stderr when there is none; LogOnce compares run
 * numbers to speak once a run.
 */
#include "platform/device/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace henvale {
namespace {

LogSink* currentSink = nullptr;
bool showsInfo = false;
// Starts at 1 because a new LogOnce holds 0, which must differ from the current run.
unsigned currentRun = 1;

}  // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (currentSink) {
        currentSink->Write(level, fmt::vformat(format, args));
    } else if (showsInfo || level != LogLevel::INFO) {
        const std::string line = fmt::format("{}: {}\n", NameOf(level), fmt::vformat(format, args));
        std::fputs(line.c_str(), stderr);
    }
}

void Log::SetVerbose(bool verbose) {
    showsInfo = verbose;
}

LogSink* Log::SetSink(LogSink* sink) {
    return std::exchange(currentSink, sink);
}

std::string_view Log::NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::INFO: return "info";
        case LogLevel::WARNING: return "warning";
        case LogLevel::ERROR: break;
    }
    return "error";
}

bool LogOnce::First() {
    // The exchange marks this run and returns the mark before it: 0 != 1 is true, then 1 != 1 is
    // false, and after ResetAll 1 != 2 is true again.
    return std::exchange(_spokeInRun, currentRun) != currentRun;
}

void LogOnce::ResetAll() {
    ++currentRun;
}

}  // namespace henvale
