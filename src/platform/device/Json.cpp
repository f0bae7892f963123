/*
 * Holds a JSON value as a type tag beside separate fields for its content, and lets callers build,
 * search and convert it. Lookups by `[]` that miss lead to one shared null, which answers further
 * lookups with null too, so chains such as `json["a"]["b"]` need no checks. Set and Push first
 * turn a value of another type into an empty object or array, dropping what it held.
 */
#include "platform/device/Json.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

namespace henvale {
namespace {

const Json& NullValue() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _type(Type::BOOL), _integer(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _type(Type::INTEGER), _integer(value) {}
// Widened to double without loss; the FLOAT tag makes Write narrow it again, so 0.1f is written as
// 0.1.
Json::Json(float value) : _type(Type::FLOAT), _real(value) {}
Json::Json(double value) : _type(Type::DOUBLE), _real(value) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : _type(Type::STRING), _text(std::move(text)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    return *this = Json(other);  // Through a copy, since `other` may be a part of this value.
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array._type = Type::ARRAY;
    array._items = items;
    return array;
}

Json Json::Object() {
    Json object;
    object._type = Type::OBJECT;
    return object;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    for (const Member& member : members) object.Set(member.key, member.value);
    return object;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? _integer != 0 : fallback;
}

int Json::AsInt(int fallback) const {
    return static_cast<int>(std::clamp<std::int64_t>(AsInt64(fallback), INT_MIN, INT_MAX));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    // This is 2^63, the first double too large for the result, as INT64_MAX itself has no exact
    // double. So 1e19 gives INT64_MAX, while -LIMIT is exactly INT64_MIN and can be cast.
    constexpr double LIMIT = 0x1p63;
    if (IsInteger()) return _integer;
    if (!IsNumber() || std::isnan(_real)) return fallback;
    return _real >= LIMIT ? INT64_MAX : static_cast<std::int64_t>(std::max(_real, -LIMIT));
}

float Json::AsFloat(float fallback) const {
    return IsNumber() ? static_cast<float>(std::clamp<double>(AsDouble(), -FLT_MAX, FLT_MAX)) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(_integer);
    return IsNumber() ? _real : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? _text : std::string(fallback);
}

std::size_t Json::Size() const {
    // At most one of the two lists holds anything, so the sum is the size of the one in use.
    return _items.size() + _members.size();
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : _members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : NullValue();
}

const Json& Json::operator[](std::size_t index) const {
    return index < _items.size() ? _items[index] : NullValue();
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    // A replaced member keeps its place in the order. Adding or removing members later can
    // invalidate the returned reference.
    if (Json* existing = Find(key)) return *existing = std::move(value);
    _members.push_back({std::string(key), std::move(value)});
    return _members.back().value;
}

void Json::Remove(std::string_view key) {
    std::erase_if(_members, [&](const Member& member) { return member.key == key; });
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = Array();
    return _items.emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    // Member order counts, and so does the way numbers are written: 1 differs from 1.0, but a
    // float 0.5 equals a double 0.5.
    return Dump() == other.Dump();
}

}  // namespace henvale
