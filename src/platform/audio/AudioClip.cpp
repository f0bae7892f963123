/*
 * Turns ids into pointers to shared `ClipData`, so that clips of one id compare equal and share
 * one cached length.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/ClipData.h"
#include "platform/audio/OggReader.h"
#include "platform/device/AssetFolder.h"

namespace henvale {
namespace {

ClipData& Intern(std::string_view id) {
    static std::map<std::string, ClipData, std::less<>> clips;
    const auto known = clips.find(id);
    // A map never moves its elements, so the pointers that clips hold survive later insertions.
    return known != clips.end() ? known->second : clips.emplace(id, ClipData{std::string(id)}).first->second;
}

}  // namespace

std::string ClipData::Path() const {
    return AssetFolder::PathOf("audio/" + id + ".ogg");
}

AudioClip::AudioClip(std::string_view id) : _data(id.empty() ? nullptr : &Intern(id)) {}

AudioClip AudioClip::FromSamples(std::string_view id, std::vector<std::int16_t> samples, int sampleRate) {
    ClipData& data = Intern(id);
    // With the length set here, `Length` never looks for a file for this id.
    data.length = static_cast<double>(samples.size()) / sampleRate;
    data.samples = std::move(samples);
    data.sampleRate = sampleRate;
    return AudioClip(id);
}

std::string_view AudioClip::Id() const {
    return _data ? std::string_view(_data->id) : std::string_view();
}

double AudioClip::Length() const {
    if (!_data) return 0;
    // Zero is cached too, so a missing file is tried only once.
    if (!_data->length) _data->length = OggReader(_data->Path()).Length();
    if (*_data->length <= 0) _data->unreadable.Error("The sound {} is missing or broken", _data->Path());
    return *_data->length;
}

}  // namespace henvale
