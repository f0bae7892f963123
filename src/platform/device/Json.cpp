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
Json::Json(bool value) : type_(Type::Bool), integer_(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : type_(Type::Integer), integer_(value) {}
Json::Json(float value) : type_(Type::Float), real_(value) {}
Json::Json(double value) : type_(Type::Double), real_(value) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : type_(Type::String), text_(std::move(text)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    return *this = Json(other);  // Through a copy, since `other` may be a part of this value.
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.type_ = Type::Array;
    array.items_ = items;
    return array;
}

Json Json::Object() {
    Json object;
    object.type_ = Type::Object;
    return object;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    for (const Member& member : members) object.Set(member.key, member.value);
    return object;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? integer_ != 0 : fallback;
}

int Json::AsInt(int fallback) const {
    return static_cast<int>(std::clamp<std::int64_t>(AsInt64(fallback), INT_MIN, INT_MAX));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    constexpr double LIMIT = 0x1p63;
    if (IsInteger()) return integer_;
    if (!IsNumber() || std::isnan(real_)) return fallback;
    return real_ >= LIMIT ? INT64_MAX : static_cast<std::int64_t>(std::max(real_, -LIMIT));
}

float Json::AsFloat(float fallback) const {
    return IsNumber() ? static_cast<float>(std::clamp<double>(AsDouble(), -FLT_MAX, FLT_MAX)) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(integer_);
    return IsNumber() ? real_ : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? text_ : std::string(fallback);
}

std::size_t Json::Size() const {
    return items_.size() + members_.size();
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : members_) {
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
    return index < items_.size() ? items_[index] : NullValue();
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    if (Json* existing = Find(key)) return *existing = std::move(value);
    members_.push_back({std::string(key), std::move(value)});
    return members_.back().value;
}

void Json::Remove(std::string_view key) {
    std::erase_if(members_, [&](const Member& member) { return member.key == key; });
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = Array();
    return items_.emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    return Dump() == other.Dump();
}

}  // namespace henvale
