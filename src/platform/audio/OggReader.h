#pragma once

#include <cstdint>
#include <span>
#include <string>

struct stb_vorbis;

namespace henvale {

/// Decodes an Ogg Vorbis file to 16-bit mono or interleaved stereo. A missing or broken file reads as empty.
class OggReader {
public:
    explicit OggReader(const std::string& path);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// Over all channels.
    std::size_t SampleCount() const;
    double Length() const { return static_cast<double>(SampleCount()) / _channels / _sampleRate; }

    /// Returns how many samples it wrote, which is fewer than there is room for only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    stb_vorbis* _file;
    int _channels = 1;
    int _sampleRate = 1;
};

}  // namespace henvale
