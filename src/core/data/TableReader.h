#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/EnumNames.h"
#include "core/records/MoneyValue.h"
#include "platform/audio/AudioClip.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"

namespace henvale {

class Json;

/// The values that a number in a table may take, both ends included.
template <class Number>
struct Limits {
    Number min = std::numeric_limits<Number>::lowest();
    Number max = std::numeric_limits<Number>::max();
};

/// Reads one JSON object of a designer table and notes each fault with its file and row, without ever stopping.
/// A key is required unless its read has a fallback, and a key that nothing reads is a fault too.
class TableReader {
public:
    using Faults = std::vector<std::string>;
    using Visitor = std::function<void(TableReader&)>;

    /// Visits the object at the root of `folder`/`fileName`.
    static void ReadFile(const std::string& folder, const std::string& fileName, Faults& faults, const Visitor& visit);
    static void ThrowIfAny(const Faults& faults);

    /// Visits each object of the array under `key`.
    void Rows(std::string_view key, const Visitor& visit);
    /// Visits the object under `key`.
    void Object(std::string_view key, const Visitor& visit);
    /// Visits every member, for a table whose rows are named.
    void NamedRows(const std::function<void(const std::string& name, TableReader&)>& visit);
    /// This row's place in its array.
    int Index() const { return _index; }

    bool Has(std::string_view key) const;
    std::string Text(std::string_view key, const char* fallback = nullptr);
    bool Bool(std::string_view key, bool fallback = false);
    int Int(std::string_view key, Limits<int> limits, std::optional<int> fallback = {});
    float Float(std::string_view key, Limits<float> limits, std::optional<float> fallback = {});
    /// {"amount": 5, "currency": "HARD"}; the amount may not be negative.
    MoneyValue Money(std::string_view key);
    /// "#RRGGBB".
    Color Colour(std::string_view key, std::optional<Color> fallback = {});
    /// An art id, which must exist.
    Sprite Picture(std::string_view key);
    /// A sound id, or an array of them, which must exist.
    AudioClip Clip(std::string_view key);
    std::vector<AudioClip> Clips(std::string_view key);

    /// An enumerator, by name.
    template <class E>
    E Enum(std::string_view key, std::optional<E> fallback = {}) {
        if (fallback && !Has(key)) return *fallback;
        const auto names = EnumNames(E{});
        return static_cast<E>(Choice(key, names));
    }

    /// Notes a fault at this place unless `condition` holds.
    void Require(bool condition, std::string_view problem);

private:
    TableReader(const Json& object, std::string place, int index, Faults& faults);

    static void Visit(const Json& object, std::string place, int index, Faults& faults, const Visitor& visit);
    /// The value under `key` if it passes the test; otherwise null, after noting what is wrong.
    const Json* Take(std::string_view key, bool required, bool (Json::*test)() const, const char* expected);
    int Choice(std::string_view key, std::span<const char* const> names);
    AudioClip ClipNamed(const std::string& id);

    const Json& _object;
    std::string _place;
    int _index;
    Faults& _faults;
    std::vector<std::string> _readKeys;
};

}  // namespace henvale
