// Json to and from text.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "platform/device/Json.h"

namespace henvale {
namespace {

using Parsed = nlohmann::ordered_json;

/// Far beyond any of our files, and far short of overflowing the stack.
constexpr int MAX_DEPTH = 100;

// Copies the parser's tree into Json values, one call deeper for each level. A number inside 100
// nested arrays passes; inside 101 it throws, and Parse turns that into an empty result.
Json Convert(const Parsed& parsed, int depth) {
    if (depth > MAX_DEPTH) throw std::runtime_error("the values are nested too deeply");
    if (parsed.is_boolean()) return parsed.get<bool>();
    if (parsed.is_string()) return parsed.get<std::string>();
    if (parsed.is_number_float()) return parsed.get<double>();
    // Must come before the signed case, where 9223372036854775808 would wrap to a negative number;
    // as a double it keeps its size.
    if (parsed.is_number_unsigned() && parsed.get<std::uint64_t>() > INT64_MAX) return parsed.get<double>();
    if (parsed.is_number()) return parsed.get<std::int64_t>();
    if (parsed.is_array()) {
        Json array = Json::Array();
        for (const Parsed& item : parsed) array.Push(Convert(item, depth + 1));
        return array;
    }
    if (parsed.is_object()) {
        Json object = Json::Object();
        for (const auto& member : parsed.items()) object.Set(member.key(), Convert(member.value(), depth + 1));
        return object;
    }
    return {};
}

void WriteString(std::string& out, const std::string& text) {
    // Taking each byte as unsigned puts those from 0x80 up above '~', so non-ASCII text goes to
    // the library, which here replaces invalid UTF-8 instead of throwing.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        out += Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
    }
}

template <class Real>
void WriteReal(std::string& out, Real value) {
    constexpr Real LARGEST = std::numeric_limits<Real>::max();
    // NaN must be caught before the clamp, which would let it through.
    const std::string digits = fmt::format("{}", std::isnan(value) ? Real{0} : std::clamp(value, -LARGEST, LARGEST));
    out += digits;
    // A whole number such as 3.0 comes out as "3"; the suffix makes it read back as a real, not an
    // integer. Forms like 1e+30 are left alone.
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

void BreakLine(std::string& out, int indent, int depth) {
    // An indent of 2 at depth 3 gives a new line and six spaces; an indent of 0 writes nothing,
    // which keeps the text on one line.
    if (indent > 0) out.append(1, '\n').append(static_cast<std::size_t>(indent) * depth, ' ');
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return Convert(Parsed::parse(text), 0);
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, indent, 0);
    return out;
}

void Json::Write(std::string& out, int indent, int depth) const {
    switch (_type) {
        case Type::NONE: out += "null"; return;
        case Type::BOOL: out += AsBool() ? "true" : "false"; return;
        case Type::INTEGER: out += std::to_string(_integer); return;
        case Type::FLOAT: WriteReal(out, static_cast<float>(_real)); return;
        case Type::DOUBLE: WriteReal(out, _real); return;
        case Type::STRING: WriteString(out, _text); return;
        case Type::ARRAY:
        case Type::OBJECT: break;
    }
    out += IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < Size(); ++i) {
        if (i > 0) out += ',';
        BreakLine(out, indent, depth + 1);
        if (IsObject()) {
            WriteString(out, _members[i].key);
            out += indent > 0 ? ": " : ":";
        }
        (IsArray() ? _items[i] : _members[i].value).Write(out, indent, depth + 1);
    }
    // The closing bracket lines up with its own level, and an empty array or object stays together
    // as `[]` or `{}`.
    if (Size() > 0) BreakLine(out, indent, depth);
    out += IsArray() ? ']' : '}';
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << json.Dump();
}

}  // namespace henvale
