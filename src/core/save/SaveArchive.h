#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/data/EnumNames.h"
#include "platform/device/DateTime.h"
#include "platform/device/Json.h"
#include "platform/graphics/Sprite.h"

// The two ways through a record's list of saved fields: `Fields(archive, record)` in SavedFields.cpp, which is the
// only file that needs this header.

namespace henvale {

/// Turns a record into a JSON object.
class SaveWriter {
public:
    template <class Record>
    using Ref = const Record&;

    template <class T>
    void Field(const char* key, const T& value) {
        _object.Set(key, Encode(value));
    }
    /// A local time, stored as the wall clock reads and without its kind.
    void WallClockField(const char* key, DateTime value) { _object.Set(key, value.Ticks()); }
    void VitalFlag(const char* key, bool value, bool /*whenDamaged*/) { Field(key, value); }

    template <class T>
    static Json Encode(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_pointer_v<T>) {
            // A designer's row is named for whoever reads the file; the game never looks at it.
            return value ? Json(value->title) : Json();
        } else if constexpr (std::is_constructible_v<Json, T>) {
            return value;
        } else if constexpr (requires { value.begin(); }) {
            Json array = Json::Array();
            for (const auto& element : value) array.Push(Encode(element));
            return array;
        } else {
            SaveWriter writer;
            Fields(writer, value);
            return std::move(writer._object);
        }
    }
    template <class T>
    static Json Encode(const std::optional<T>& value) {
        return value ? Encode(*value) : Json();
    }
    static Json Encode(const DateTime& value) { return value.ToBinary(); }
    static Json Encode(const TimeSpan& value) { return value.Ticks(); }
    static Json Encode(const Sprite& value) { return value.Id(); }

private:
    Json _object = Json::Object();
};

/// Reads a JSON value over a record. What is missing or does not fit leaves the record's own value.
class SaveReader {
public:
    template <class Record>
    using Ref = Record&;

    SaveReader(const Json& value, std::string path) : _value(value), _path(std::move(path)) {}

    template <class T>
    void Field(const char* key, T& value) const {
        if (const Json* stored = _value.Find(key)) SaveReader(*stored, _path + "." + key).Decode(value);
    }
    void WallClockField(const char* key, DateTime& value) const { Field(key, value); }
    /// A flag whose default makes start-up discard sound data, so a damaged one takes the other value.
    void VitalFlag(const char* key, bool& value, bool whenDamaged) const {
        if (_value.Has(key)) value = whenDamaged;
        Field(key, value);
    }

    template <class T>
    void Decode(T& value) const {
        if constexpr (std::is_enum_v<T>) {
            const int number = _value.AsInt(-1);
            if (Expect(number >= 0 && number < EnumCount<T>(), "a known enumerator")) value = static_cast<T>(number);
        } else if (Expect(_value.IsObject(), "an object")) {
            Fields(*this, value);
        }
    }
    template <class T>
    void Decode(std::optional<T>& value) const {
        if (!_value.IsNull() && Expect(_value.IsObject(), "an object")) Decode(value.emplace());
    }
    template <class T>
    void Decode(std::vector<T>& list) const {
        if (_value.IsNull() || !Expect(_value.IsArray(), "an array")) return;
        list.assign(_value.Size(), T{});
        DecodeElements(list);
    }
    template <class T, std::size_t N>
    void Decode(std::array<T, N>& list) const {
        if (!_value.IsNull() && Expect(_value.IsArray(), "an array")) DecodeElements(list);
    }
    void Decode(bool& value) const;
    void Decode(int& value) const;
    void Decode(float& value) const;
    void Decode(std::string& value) const;
    void Decode(DateTime& value) const;
    void Decode(TimeSpan& value) const;
    // References to rows and pictures mean nothing to a later run.
    template <class Row>
    void Decode(const Row*& /*row*/) const {}
    void Decode(Sprite& /*picture*/) const {}

private:
    template <class List>
    void DecodeElements(List& list) const {
        for (std::size_t i = 0; i < list.size() && i < _value.Size(); ++i) {
            SaveReader(_value[i], _path + "[" + std::to_string(i) + "]").Decode(list[i]);
        }
    }

    /// Warns unless `fits`, and returns it.
    bool Expect(bool fits, const char* expected) const;

    const Json& _value;
    std::string _path;
};

}  // namespace henvale
