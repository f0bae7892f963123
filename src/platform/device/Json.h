#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace henvale {

/// A JSON value. Objects keep their members in order. Reading never fails: what is missing is null, and a value of
/// the wrong type gives the fallback.
class Json {
public:
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(const void*) = delete;  // Or any pointer would pass for a bool.

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object();
    /// `Json::Object({{"ok", true}, {"count", 3}})`
    static Json Object(std::initializer_list<Member> members);

    /// Gives nothing for malformed text, and says why in `error`.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// On one line, unless given an indent. A float takes the fewest digits that read back the same. JSON has no
    /// infinity or NaN: they are written as the largest finite number and as zero.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return _type == Type::NONE; }
    bool IsBool() const { return _type == Type::BOOL; }
    bool IsInteger() const { return _type == Type::INTEGER; }
    bool IsNumber() const { return IsInteger() || _type == Type::FLOAT || _type == Type::DOUBLE; }
    bool IsString() const { return _type == Type::STRING; }
    bool IsArray() const { return _type == Type::ARRAY; }
    bool IsObject() const { return _type == Type::OBJECT; }

    // Any number reads as any numeric type: a fraction is cut off, and what does not fit saturates.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// An array's items; empty for any other value.
    const std::vector<Json>& Items() const { return _items; }
    /// An object's members; empty for any other value.
    const std::vector<Member>& Members() const { return _members; }
    /// The number of items or members.
    std::size_t Size() const;

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Adds or replaces a member, first making this value an object if it is none. Returns the stored value.
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Appends an item, first making this value an array if it is none. Returns the stored value.
    Json& Push(Json value);

    /// Equal values are those that are written alike.
    bool operator==(const Json& other) const;

private:
    enum class Type { NONE, BOOL, INTEGER, FLOAT, DOUBLE, STRING, ARRAY, OBJECT };

    void Write(std::string& out, int indent, int depth) const;

    Type _type = Type::NONE;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;
};

std::ostream& operator<<(std::ostream& stream, const Json& json);

}  // namespace henvale
