/*
 * Opens addresses through the running Device's host and encodes text byte by byte for use inside
 * an address.
 */
#include "platform/device/Links.h"

#include "platform/device/Device.h"
#include "platform/device/Host.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

bool Links::Open(std::string_view url) {
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // The prefix is tested first, so the host is never asked about a refused address.
    if (isLink && Device::Current().GetHost().OpenUrl(std::string(url))) return true;
    Log::Warning("Links.Open: cannot open \"{}\"", url);
    return false;
}

std::string Links::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // A char may be signed; the cast keeps bytes from 0x80 up within 80 to FF. A space
            // gives %20.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace henvale
