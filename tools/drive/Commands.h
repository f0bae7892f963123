#pragma once

#include <string>
#include <string_view>

#include "platform/device/Json.h"

namespace henvale {

class Driver;

/// Carries out one line of henvale-drive's script. Answers {"ok":true,...} or {"ok":false,"error":"..."}.
Json RunCommand(Driver& game, std::string_view line);

/// Whether the line is empty, or a comment that starts with '#'.
bool IsBlankOrComment(std::string_view line);

/// The commands, one to a line, for --help.
std::string DescribeCommands();

}  // namespace henvale
