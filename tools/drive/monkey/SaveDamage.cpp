/*
 * Spoils a saved game in one of two ways. DamageValues works on the parsed document: each round
 * walks down from the root at random and rebuilds the values on its path, so the root stays an
 * object. DamageBytes takes its input as plain bytes and spoils one place in it. Both draw every
 * choice from the caller's random stream, so an added or dropped draw changes what a seed gives.
 */
#include "drive/monkey/SaveDamage.h"

#include <algorithm>
#include <array>
#include <climits>

#include "platform/device/Json.h"
#include "platform/device/Random.h"

namespace henvale {
namespace {

constexpr int MOST_DAMAGED_VALUES = 12;
constexpr int LONGEST_DAMAGED_RUN = 64;
/// Far deeper than a reader that calls itself for each level has stack for.
constexpr std::size_t ABSURD_NESTING = 200'000;

// The last three are the latest possible time without a kind, in UTC and in local time.
constexpr std::array ODD_NUMBERS{"0",
                                 "-1",
                                 "1",
                                 "2",
                                 "7",
                                 "11",
                                 "100",
                                 "0.5",
                                 "-0.75",
                                 "1e-40",
                                 "1000000",
                                 "2147483647",
                                 "-2147483648",
                                 "4294967296",
                                 "1e30",
                                 "3.4e38",
                                 "-3.4e38",
                                 "1e300",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "3155378975999999999",
                                 "7767064994427387903",
                                 "-6067993060854775809"};
// Each text in this list and the one above must parse, because PickOdd calls value() on the result
// without a check.
constexpr std::array ODD_VALUES{"null", "true", "false", "0", "\"\"", "\"{0} <color=\"", "[]", "{}", "[null]", "[{}]"};

template <class List>
int PickIndex(const List& list, RandomStream& chance) {
    return chance.Range(0, static_cast<int>(list.size()));
}

Json PickOdd(const auto& texts, RandomStream& chance) {
    return Json::Parse(texts[PickIndex(texts, chance)]).value();
}

// Declared early because the two functions call each other on the way down.
Json DamageOneValue(const Json& value, RandomStream& chance);

/// Mostly the damage goes further down. Otherwise the member or item is left out, or the item is there twice.
Json DamageWithin(const Json& parent, RandomStream& chance) {
    // The parent needs at least one entry, or there is no victim to pick.
    const int victim = chance.Range(0, static_cast<int>(parent.Size()));
    const bool removes = chance.Range(0, 12) == 0;
    if (parent.IsObject()) {
        const Json::Member& member = parent.Members()[victim];
        Json object = parent;
        if (removes) {
            object.Remove(member.key);
        } else {
            object.Set(member.key, DamageOneValue(member.value, chance));
        }
        return object;
    }
    Json array = Json::Array();
    for (int i = 0; i < std::ssize(parent.Items()); ++i) {
        const Json& item = parent.Items()[i];
        // With [a, b, c] and b as the victim, the usual result is [a, b', c]. The roll of one in
        // twelve here gives [a, b, b', c], `removes` gives [a, c], and both together leave the
        // array as it was.
        if (i != victim || chance.Range(0, 12) == 0) array.Push(item);
        if (i == victim && !removes) array.Push(DamageOneValue(item, chance));
    }
    return array;
}

Json DamageOneValue(const Json& value, RandomStream& chance) {
    // Rolled at each level, so a whole branch may give way to one odd value before the walk
    // reaches its end.
    if (chance.Range(0, 12) == 0) return PickOdd(ODD_VALUES, chance);
    if (value.Size() > 0) return DamageWithin(value, chance);
    // A flag turns over; anything else without entries becomes a number, whatever its type was.
    if (value.IsBool()) return !value.AsBool();
    return PickOdd(ODD_NUMBERS, chance);
}

/// Most members are plain flags, so the records among them are picked more often than their number would have it.
Json DamageMember(Json document, RandomStream& chance) {
    std::vector<std::string> records;
    for (const Json::Member& member : document.Members()) {
        if (member.value.Size() > 2) records.push_back(member.key);
    }
    // With 4 records among 100 members, a record is hit in 2/3 + 1/3 * 4/100 = 68% of the rounds
    // instead of 4%.
    if (records.empty() || chance.Range(0, 3) == 0) return DamageWithin(document, chance);
    const std::string& key = records[PickIndex(records, chance)];
    document.Set(key, DamageOneValue(document[key], chance));
    return document;
}

}  // namespace

Json DamageValues(const Json& document, RandomStream& chance) {
    Json damaged = document;
    for (int left = chance.Range(1, MOST_DAMAGED_VALUES + 1); left > 0; --left) {
        damaged = DamageMember(std::move(damaged), chance);
    }
    return damaged;
}

std::string DamageBytes(std::string bytes, RandomStream& chance) {
    // `bytes` must not be empty, so that there is an index to pick.
    const std::size_t at = PickIndex(bytes, chance);
    // Cut to what is left: at 90 of 100 bytes, a run of 40 becomes 10.
    const std::size_t length = std::min<std::size_t>(chance.Range(1, LONGEST_DAMAGED_RUN), bytes.size() - at);
    std::string noise(length, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(chance.Range(0, UCHAR_MAX + 1)); });

    switch (chance.Range(0, 9)) {
        case 0: return bytes.substr(0, at);
        // Leaves fewer than 64 bytes: with `at` at 200, 200 % 64 = 8 remain.
        case 1: return bytes.substr(0, at % LONGEST_DAMAGED_RUN);
        case 2: return bytes.erase(at, length);
        case 3: return bytes.insert(at, bytes.substr(at, length));
        case 4: return bytes.replace(at, length, noise);
        case 5: return bytes.replace(at, length, length, '\0');
        case 6: return bytes + noise;
        // With no colon from `at` on, find gives npos, and npos + 1 wraps to 0, so the brackets go
        // to the front.
        case 7: return bytes.insert(bytes.find(':', at) + 1, ABSURD_NESTING, '[');
        default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance.Range(0, CHAR_BIT))); return bytes;
    }
}

}  // namespace henvale
