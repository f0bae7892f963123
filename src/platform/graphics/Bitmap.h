#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace henvale {

/// Red, green and blue are premultiplied by alpha, so that filtering leaves no dark fringe.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// From 0..1 to 0..255, clamped and rounded. NaN gives 0.
constexpr std::uint8_t ToByte(float share) {
    return share > 0 ? static_cast<std::uint8_t>(share < 1 ? share * 255 + 0.5f : 255) : 0;
}

/// Whole pixels, counted from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// Gives an empty bitmap when the file is missing or broken.
    static Bitmap LoadPng(const std::string& path);
    /// For opaque bitmaps. False when the file cannot be written.
    bool SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    int BytesPerRow() const { return _width * static_cast<int>(sizeof(Pixel)); }

    std::span<Pixel> Pixels() { return _pixels; }
    Pixel* Row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
    const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::size_t>(y) * _width; }

    bool IsOpaque() const;
    /// The box around all that is not clear, and one clear pixel more where there is one. Empty if all is clear.
    PixelBox VisibleBox() const;

    /// Each new pixel is the mean of the area that it covers.
    Bitmap Shrunk(int width, int height) const;
    /// The box may reach beyond the edges, which then repeat.
    Bitmap Cropped(const PixelBox& box) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace henvale
