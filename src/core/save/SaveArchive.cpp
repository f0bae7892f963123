/*
 * Decodes the plain values of a save. Each overload has Expect check the stored value and, with
 * one exception, assigns only on a fit, so the record keeps its default otherwise. The exception
 * is DateTime, which falls back to the present.
 */
#include "core/save/SaveArchive.h"

#include "platform/device/Log.h"

namespace henvale {

void SaveReader::Decode(bool& value) const {
    if (Expect(_value.IsBool(), "true or false")) value = _value.AsBool();
}

void SaveReader::Decode(int& value) const {
    if (Expect(_value.IsNumber(), "a number")) value = _value.AsInt();
}

void SaveReader::Decode(float& value) const {
    if (Expect(_value.IsNumber(), "a number")) value = _value.AsFloat();
}

void SaveReader::Decode(std::string& value) const {
    if (Expect(_value.IsString(), "a text")) value = _value.AsString();
}

void SaveReader::Decode(DateTime& value) const {
    const bool possible = _value.IsInteger() && DateTime::IsPossibleBinary(_value.AsInt64());
    // Of all guesses, the present gives and takes the least: no years of offline profit, no boost cut short.
    value = Expect(possible, "a possible time") ? DateTime::FromBinary(_value.AsInt64()) : DateTime::Now();
}

void SaveReader::Decode(TimeSpan& value) const {
    // The fallback of -1 makes a value that is no integer fail the range check below, just as a
    // negative duration does.
    const std::int64_t ticks = _value.AsInt64(-1);
    if (Expect(ticks >= 0 && ticks <= DateTime::MAX_TICKS, "a possible duration")) value = TimeSpan(ticks);
}

bool SaveReader::Expect(bool fits, const char* expected) const {
    if (!fits) Log::Warning("Save repair: {} is not {}, so it was replaced", _path, expected);
    return fits;
}

}  // namespace henvale
