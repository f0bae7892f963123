/*
 * Reads and writes PNG files and derives smaller or cropped copies of a picture. Loading
 * premultiplies the pixels once, so the later steps can average and copy channels directly.
 * Shrinking first lists how much each old row and column gives to each new one, then walks both
 * lists in step with the output.
 */
#include "platform/graphics/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace henvale {
namespace {

constexpr int CHANNELS = sizeof(Pixel);

/// A pixel's channels, weighted and added up.
struct Sum {
    float r = 0, g = 0, b = 0, a = 0;

    // Takes pixels as well as other sums, for the two passes of Shrunk.
    template <class Channels>
    void Add(const Channels& other, float weight) {
        r += other.r * weight;
        g += other.g * weight;
        b += other.b * weight;
        a += other.a * weight;
    }
};

/// An old row or column, and the share of a new one that it makes up.
struct Tap {
    int from;
    int to;
    float weight;
};

/// In rising order of `to`. Lengths are counted in units of 1 / (oldCount * newCount), which keeps them whole.
std::vector<Tap> TapsFor(int oldCount, int newCount) {
    std::vector<Tap> taps;
    for (int to = 0; to < newCount; ++to) {
        // Shrinking 5 to 2 makes each old pixel 2 units long and each new one 5. New pixel 0 takes
        // 2, 2 and 1 units of old pixels 0, 1 and 2, so the weights are 0.4, 0.4 and 0.2. Old
        // pixel 2 appears again for new pixel 1. The product of the two counts must fit an int.
        const int start = to * oldCount;
        const int end = start + oldCount;
        for (int from = start / newCount; from * newCount < end; ++from) {
            const int overlap = std::min(end, (from + 1) * newCount) - std::max(start, from * newCount);
            taps.push_back({from, to, static_cast<float>(overlap) / static_cast<float>(oldCount)});
        }
    }
    return taps;
}

void Premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    // Adding 127 rounds to the nearest: 101 at alpha 128 is 50.7 and becomes 51. No channel ends
    // up above alpha.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    // Four channels are asked for whatever the file holds; without alpha in the file, it comes as
    // 255.
    stbi_uc* bytes = stbi_load(path.c_str(), &width, &height, nullptr, CHANNELS);
    if (!bytes) return {};
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.Row(0)), bytes, bitmap.Pixels().size_bytes());
    stbi_image_free(bytes);
    for (Pixel& pixel : bitmap._pixels) Premultiply(pixel);
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // The flush brings out write errors that would otherwise stay hidden in the stream's buffer.
    // Pixels go out as stored, still premultiplied.
    return file && stbi_write_png_to_func(write, &file, _width, _height, CHANNELS, Row(0), BytesPerRow()) &&
           file.flush();
}

// An empty bitmap counts as opaque.
bool Bitmap::IsOpaque() const {
    return std::all_of(_pixels.begin(), _pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

PixelBox Bitmap::VisibleBox() const {
    // The box starts inside out, and stays so if no row has a visible pixel. A single visible
    // pixel at column 4, row 7, away from the edges, gives x 3, y 6 and a size of 3 by 3.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = Row(y);
        int first = 0;
        while (first < _width && row[first].a == 0) ++first;
        if (first == _width) continue;
        // The row has a visible pixel, so the scan from the right stops without a bounds check.
        int end = _width;
        while (row[end - 1].a == 0) --end;

        left = std::min(left, std::max(first - 1, 0));
        right = std::max(right, std::min(end + 1, _width));
        top = std::min(top, std::max(y - 1, 0));
        bottom = std::min(y + 2, _height);
    }
    return right > left ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

Bitmap Bitmap::Shrunk(int width, int height) const {
    if (IsEmpty() || (width == _width && height == _height)) return *this;

    const std::vector<Tap> columns = TapsFor(_width, width);
    const std::vector<Tap> rows = TapsFor(_height, height);
    Bitmap result(width, height);
    std::vector<Sum> wideRow(_width);
    // These iterators never go back; they rely on the taps being in rising order of `to`.
    auto row = rows.begin();
    for (int y = 0; y < height; ++y) {
        std::fill(wideRow.begin(), wideRow.end(), Sum{});
        for (; row != rows.end() && row->to == y; ++row) {
            const Pixel* source = Row(row->from);
            for (Sum& sum : wideRow) sum.Add(*source++, row->weight);
        }

        auto column = columns.begin();
        for (int x = 0; x < width; ++x) {
            // Starting at a half turns the truncation below into rounding: a mean of 127.6 becomes
            // 128.
            Sum sum{0.5f, 0.5f, 0.5f, 0.5f};
            for (; column != columns.end() && column->to == x; ++column) sum.Add(wideRow[column->from], column->weight);
            result.Row(y)[x] = {static_cast<std::uint8_t>(sum.r), static_cast<std::uint8_t>(sum.g),
                                static_cast<std::uint8_t>(sum.b), static_cast<std::uint8_t>(sum.a)};
        }
    }
    return result;
}

Bitmap Bitmap::Cropped(const PixelBox& box) const {
    Bitmap result(box.width, box.height);
    // Target columns before `left` and from `right` on lie outside the bitmap. For a bitmap 8 wide
    // and a box at x -1 with width 10, they are 1 and 9, so one edge pixel is repeated on each
    // side. The bitmap must not be empty, as there would be no edge to repeat.
    const int left = std::clamp(-box.x, 0, box.width);
    const int right = std::clamp(_width - box.x, left, box.width);
    for (int y = 0; y < box.height; ++y) {
        const Pixel* source = Row(std::clamp(box.y + y, 0, _height - 1));
        Pixel* target = result.Row(y);
        std::fill(target, target + left, source[0]);
        if (right > left) std::copy_n(source + box.x + left, right - left, target + left);
        std::fill(target + right, target + box.width, source[_width - 1]);
    }
    return result;
}

}  // namespace henvale
