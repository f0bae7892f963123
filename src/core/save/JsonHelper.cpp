/*
 * Wraps an array of JSON values in an object and unwraps it again; text that does not parse
 * becomes an empty value, which has no items.
 */
#include "core/save/JsonHelper.h"

namespace henvale {

std::string JsonHelper::ToJson(const std::vector<Json>& array, bool prettyPrint) {
    constexpr int PRETTY_INDENT = 4;
    Json wrapper;
    Json& items = wrapper.Set("Items", Json::Array());
    for (const Json& item : array) items.Push(item);
    return wrapper.Dump(prettyPrint ? PRETTY_INDENT : 0);
}

std::vector<Json> JsonHelper::FromJson(std::string_view text) {
    return Json::Parse(text).value_or(Json())["Items"].Items();
}

}  // namespace henvale
