/*
 * Wraps an stb_vorbis decoder, converting its counts per channel into counts of single samples.
 */
#include "platform/audio/OggReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace henvale {

OggReader::OggReader(const std::string& path) : _file(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr)) {
    // The channel count and rate stay at 1, so `Length` gives 0 and not 0 / 0.
    if (!_file) return;
    const stb_vorbis_info info = stb_vorbis_get_info(_file);
    // Files with more than two channels are decoded as stereo.
    _channels = info.channels > 1 ? 2 : 1;
    _sampleRate = static_cast<int>(info.sample_rate);
}

OggReader::~OggReader() {
    if (_file) stb_vorbis_close(_file);
}

std::size_t OggReader::SampleCount() const {
    // One second of stereo at 44100 Hz counts as 88200.
    return _file ? std::size_t{stb_vorbis_stream_length_in_samples(_file)} * _channels : 0;
}

std::size_t OggReader::Read(std::span<std::int16_t> samples) {
    if (!_file) return 0;
    const int room = static_cast<int>(samples.size());
    // The room is given in single samples, but the result is in frames.
    const int frames = stb_vorbis_get_samples_short_interleaved(_file, _channels, samples.data(), room);
    return static_cast<std::size_t>(frames) * _channels;
}

void OggReader::Rewind() {
    if (_file) stb_vorbis_seek_start(_file);
}

}  // namespace henvale
