/*
 * Turns the JSON of a table into game values and gathers the faults in one shared list. ReadFile
 * parses the text and hands the root to Visit, which makes a reader for one object, runs the
 * caller's visitor on it and then looks for keys that went unread. Rows, Object and NamedRows come
 * back through Visit, so each nested object has its own place and its own read keys. The typed
 * getters fetch through Take and return a default after a fault, so the values count only once
 * ThrowIfAny has passed the list.
 */
#include "core/data/TableReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/device/AssetFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Json.h"
#include "platform/device/StartupError.h"

namespace henvale {
namespace {

// Notes a number outside the limits and still returns the nearest allowed one, so reading goes on.
// With limits 1 to 10, a value of 12 adds a fault and yields 10.
template <class Number>
Number Within(TableReader& reader, std::string_view key, Number value, Limits<Number> limits) {
    if (value < limits.min) reader.Require(false, fmt::format("\"{}\" must be at least {}", key, limits.min));
    if (value > limits.max) reader.Require(false, fmt::format("\"{}\" must be at most {}", key, limits.max));
    return std::min(std::max(value, limits.min), limits.max);
}

std::optional<Color> ParseColour(std::string_view text) {
    constexpr int HEXADECIMAL = 16;
    // The length is tested first, so `front` is not reached for an empty text.
    if (text.size() != std::string_view("#RRGGBB").size() || text.front() != '#') return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so only a stop at the
    // very end proves all six valid: "#12G456" stops at the G and is refused.
    if (std::from_chars(text.data() + 1, end, rgb, HEXADECIMAL).ptr != end) return std::nullopt;
    return Color::Hex(rgb);
}

}  // namespace

// Keeps references to the object and the fault list, so both must outlive the reader. Visit holds
// the reader as a local, so a visitor must not keep it.
TableReader::TableReader(const Json& object, std::string place, int index, Faults& faults)
    : _object(object), _place(std::move(place)), _index(index), _faults(faults) {}

void TableReader::ReadFile(const std::string& folder, const std::string& fileName, Faults& faults,
                           const Visitor& visit) {
    // Stays as the message when there is no text, because Parse does not run then.
    std::string problem = "cannot be read";
    // The namespace is needed: inside this class a plain `ReadFile` would find the member instead.
    const std::optional<std::string> text = henvale::ReadFile(folder + "/" + fileName);
    if (const std::optional<Json> root = text ? Json::Parse(*text, &problem) : std::nullopt) {
        Visit(*root, fileName, 0, faults, visit);
    } else {
        faults.push_back(fileName + ": " + problem);
    }
}

// Several files can share one list before this call, and the error then shows their faults
// together, one to a line.
void TableReader::ThrowIfAny(const Faults& faults) {
    if (!faults.empty()) throw StartupError(fmt::format("The game's tables are faulty:\n{}", fmt::join(faults, "\n")));
}

void TableReader::Visit(const Json& object, std::string place, int index, Faults& faults, const Visitor& visit) {
    TableReader reader(object, std::move(place), index, faults);
    reader.Require(object.IsObject(), "must be an object");
    // An element of an array arrives here untested, so a row such as 5 is noted and its visitor
    // skipped.
    if (!object.IsObject()) return;
    visit(reader);
    // This has to follow the visitor, whose reads fill `_readKeys`. A visitor that skips a read
    // under some condition makes that key, if present, a fault.
    for (const Json::Member& member : object.Members()) {
        if (std::ranges::count(reader._readKeys, member.key) == 0) {
            reader.Require(false, fmt::format("unknown key \"{}\"", member.key));
        }
    }
}

void TableReader::Rows(std::string_view key, const Visitor& visit) {
    const Json* rows = Take(key, true, &Json::IsArray, "an array");
    if (!rows) return;
    int index = 0;
    for (const Json& row : rows->Items()) {
        // Rows count from 0, and the place grows with the nesting: "a.json, list row 2" is the
        // third row. A faulty row does not keep later ones from being visited.
        Visit(row, fmt::format("{}, {} row {}", _place, key, index), index, _faults, visit);
        ++index;
    }
}

void TableReader::Object(std::string_view key, const Visitor& visit) {
    if (const Json* object = Take(key, true, &Json::IsObject, "an object")) {
        // Passes on this reader's own index, so a nested object reports the index of the row
        // around it.
        Visit(*object, fmt::format("{}, {}", _place, key), _index, _faults, visit);
    }
}

void TableReader::NamedRows(const std::function<void(const std::string& name, TableReader&)>& visit) {
    for (const Json::Member& member : _object.Members()) {
        // Going through Object marks each name as read; otherwise Visit would report every row as
        // an unknown key.
        Object(member.key, [&](TableReader& row) { visit(member.key, row); });
    }
}

// Does not mark the key as read: a key that is only asked about here still counts as unknown.
bool TableReader::Has(std::string_view key) const {
    return _object.Has(key);
}

// A null fallback makes the key required and an empty text a fault. With a fallback, even "", an
// empty text in the table is accepted.
std::string TableReader::Text(std::string_view key, const char* fallback) {
    const Json* value = Take(key, !fallback, &Json::IsString, "a text");
    if (!value) return fallback ? fallback : "";
    std::string text = value->AsString();
    if (!fallback && text.empty()) Require(false, fmt::format("\"{}\" must not be empty", key));
    return text;
}

// Never required: a missing key quietly gives the fallback, while a value of another type is noted
// first.
bool TableReader::Bool(std::string_view key, bool fallback) {
    const Json* value = Take(key, false, &Json::IsBool, "true or false");
    return value ? value->AsBool() : fallback;
}

int TableReader::Int(std::string_view key, Limits<int> limits, std::optional<int> fallback) {
    const Json* value = Take(key, !fallback, &Json::IsInteger, "a whole number");
    if (!value) return fallback.value_or(limits.min);
    // Compares in 64 bits before narrowing, so 5000000000 is noted and held to the limit instead
    // of wrapping. The fallback above is not checked against the limits.
    return static_cast<int>(Within<std::int64_t>(*this, key, value->AsInt64(), {limits.min, limits.max}));
}

float TableReader::Float(std::string_view key, Limits<float> limits, std::optional<float> fallback) {
    const Json* value = Take(key, !fallback, &Json::IsNumber, "a number");
    return value ? Within(*this, key, value->AsFloat(), limits) : fallback.value_or(limits.min);
}

MoneyValue TableReader::Money(std::string_view key) {
    MoneyValue money;
    Object(key, [&](TableReader& fields) {
        // `{0}` sets only the lower limit; the upper one stays at the largest float.
        money.amount = fields.Float("amount", {0});
        money.currency = fields.Enum<Currency>("currency");
    });
    return money;
}

Color TableReader::Colour(std::string_view key, std::optional<Color> fallback) {
    const Json* value = Take(key, !fallback, &Json::IsString, "a text");
    if (!value) return fallback.value_or(Color{});
    const std::optional<Color> colour = ParseColour(value->AsString());
    Require(colour.has_value(), fmt::format("\"{}\" must be written as #RRGGBB", key));
    return colour.value_or(Color{});
}

Sprite TableReader::Picture(std::string_view key) {
    const std::string id = Text(key);
    // Text has already noted a missing or empty id, so returning here avoids a second fault for
    // the same cause.
    if (id.empty()) return {};
    const bool exists = Sprite::Exists(id);
    Require(exists, fmt::format("there is no picture \"{}\"", id));
    return exists ? Sprite(id) : Sprite();
}

AudioClip TableReader::Clip(std::string_view key) {
    const std::string id = Text(key);
    return id.empty() ? AudioClip() : ClipNamed(id);
}

std::vector<AudioClip> TableReader::Clips(std::string_view key) {
    std::vector<AudioClip> clips;
    if (const Json* ids = Take(key, true, &Json::IsArray, "an array")) {
        // An unknown sound still adds an empty clip, so positions in the result match those in the
        // array.
        for (const Json& id : ids->Items()) clips.push_back(ClipNamed(id.AsString()));
        Require(!clips.empty(), fmt::format("\"{}\" must not be empty", key));
    }
    return clips;
}

AudioClip TableReader::ClipNamed(const std::string& id) {
    const bool exists = AssetFolder::Exists("audio/" + id + ".ogg");
    Require(exists, fmt::format("there is no sound \"{}\"", id));
    return exists ? AudioClip(id) : AudioClip();
}

// Returns the position of the text in `names`, which Enum casts to the enumerator. The names must
// therefore follow the enumerators' order, counted from 0; after a fault the result is the first
// one.
int TableReader::Choice(std::string_view key, std::span<const char* const> names) {
    const std::string name = Text(key);
    const auto chosen = std::find(names.begin(), names.end(), name);
    if (chosen != names.end()) return static_cast<int>(chosen - names.begin());
    if (!name.empty()) Require(false, fmt::format("\"{}\" must be one of {}", key, fmt::join(names, ", ")));
    return 0;
}

void TableReader::Require(bool condition, std::string_view problem) {
    if (!condition) _faults.push_back(fmt::format("{}: {}", _place, problem));
}

const Json* TableReader::Take(std::string_view key, bool required, bool (Json::*test)() const, const char* expected) {
    // Recorded before any test, so a value of the wrong type gives one fault and is not reported
    // again as an unknown key.
    _readKeys.emplace_back(key);
    const Json* value = _object.Find(key);
    if (value && (value->*test)()) return value;
    if (value) {
        Require(false, fmt::format("\"{}\" must be {}", key, expected));
    } else if (required) {
        Require(false, fmt::format("\"{}\" is missing", key));
    }
    return nullptr;
}

}  // namespace henvale
