/*
 * Checks the PNG reader against pictures whose pixels are known in advance. Small helpers build
 * PNG files byte by byte, with a chosen row filter or header, so the reader meets input that the
 * project's own writer does not produce. The tests go from a round trip through the writer, over
 * the row filters, to damaged or unsupported files, where the error text must name the reason. The
 * last one reads a real icon from disk and then a path that does not exist.
 */
#include "backends/sdl/png_reader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <string_view>

#include "backends/sdl/png_writer.h"

namespace lq::sdl {
namespace {

// Neighbouring pixels differ in all channels, so a filter undone wrongly shows up. Values wrap at
// 256; pixel (2, 1) is 75, 53, 33, 253.
PixelImage pattern(int w, int h) {
  PixelImage image{w, h, {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      image.rgba.insert(
          image.rgba.end(),
          {static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 53),
           static_cast<std::uint8_t>((x ^ y) * 11), static_cast<std::uint8_t>(255 - x)});
    }
  }
  return image;
}

// PNG numbers have their highest byte first: 258 becomes 0, 0, 1, 2.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Writes length, type, data and checksum, 12 bytes more than the data. The checksum covers type
// and data but not the length, which is why its start is noted after the length.
void putChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  putU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t at = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  putU32(out,
         static_cast<std::uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(out.size() - at))));
}

// The defaults describe 8-bit RGBA without interlacing, which the reader accepts; a test case
// overrides just what it wants refused.
struct Header {
  std::uint32_t width, height;
  std::uint8_t depth = 8, colour = 6, interlace = 0;
};

std::vector<std::uint8_t> ihdr(const Header& h) {
  std::vector<std::uint8_t> d;
  putU32(d, h.width);
  putU32(d, h.height);
  // The two zeros are the compression and filter methods, for which PNG defines no other value.
  // The header comes to 13 bytes.
  d.insert(d.end(), {h.depth, h.colour, 0, 0, h.interlace});
  return d;
}

// A PNG whose every row carries `filter`, filtered the way the format defines it, so the
// reader has to undo each kind as other encoders use them.
std::vector<std::uint8_t> filteredPng(const PixelImage& image, std::uint8_t filter) {
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  // Takes x in bytes, so x - 4 is the same channel one pixel to the left. Outside the picture the
  // format counts neighbours as 0.
  auto px = [&](int y, long x) -> int {
    if (y < 0 || x < 0) return 0;
    return image.rgba[static_cast<std::size_t>(y) * row + static_cast<std::size_t>(x)];
  };
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(filter);
    for (long x = 0; x < static_cast<long>(row); ++x) {
      const int a = px(y, x - 4), b = px(y - 1, x), c = px(y - 1, x - 4);
      int predictor = 0;
      if (filter == 1) predictor = a;
      if (filter == 2) predictor = b;
      // Added as int, so 200 and 100 average to 150; in a byte the sum would wrap first.
      if (filter == 3) predictor = (a + b) / 2;
      if (filter == 4) {
        // Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b =
        // 20, c = 12 the estimate is 18, the distances are 8, 2 and 6, and b is taken.
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      // The difference wraps: 5 - 10 is stored as 251, and adding 10 back gives 5 again. A filter
      // above 4 keeps predictor 0, so the bytes go out unchanged under an unknown number.
      raw.push_back(static_cast<std::uint8_t>(px(y, x) - predictor));
    }
  }
  std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
  // Goes in as the room available and comes back as the bytes used, so the buffer is trimmed
  // afterwards.
  uLongf size = static_cast<uLongf>(packed.size());
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(size);
  std::vector<std::uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10};
  putChunk(
      png, "IHDR",
      ihdr({static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height)}));
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});
  return png;
}

TEST(PngReader, ReadsBackWhatTheWriterWrote) {
  const PixelImage image = pattern(7, 5);
  std::string error;
  const auto got = decodePng(encodePng(image), error);
  ASSERT_TRUE(got.has_value()) << error;
  EXPECT_EQ(got->width, 7);
  EXPECT_EQ(got->height, 5);
  EXPECT_EQ(got->rgba, image.rgba);
}

TEST(PngReader, UndoesEveryRowFilter) {
  const PixelImage image = pattern(6, 4);
  for (std::uint8_t filter = 0; filter <= 4; ++filter) {
    SCOPED_TRACE(int{filter});
    std::string error;
    const auto got = decodePng(filteredPng(image, filter), error);
    ASSERT_TRUE(got.has_value()) << error;
    EXPECT_EQ(got->rgba, image.rgba);
  }
}

TEST(PngReader, RefusesDamagedOrUnreadablePicturesWithAReason) {
  const std::vector<std::uint8_t> good = filteredPng(pattern(3, 3), 4);
  auto with = [&](auto change) {
    std::vector<std::uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  // The checksums are right and the pixel data is empty, so a bad header is refused for its own
  // fault, and a good one for lack of data.
  auto headerOnly = [](const Header& h) {
    std::vector<std::uint8_t> png = {137, 80, 78, 71, 13, 10, 26, 10};
    putChunk(png, "IHDR", ihdr(h));
    putChunk(png, "IDAT", {});
    putChunk(png, "IEND", {});
    return png;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // The end chunk takes 12 bytes. Cutting 12 removes just that, while cutting 20 also takes the
  // IDAT checksum and 4 bytes of its data. Byte 40 is the last letter of "IDAT", which the
  // checksum covers.
  const Case cases[] = {
      {"empty", {}, "not a PNG"},
      {"a text file", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG"},
      {"cut short", with([](auto& b) { b.resize(b.size() - 20); }), "past the end"},
      {"no end chunk", with([](auto& b) { b.resize(b.size() - 12); }), "ends inside a chunk"},
      {"a flipped bit", with([](auto& b) { b[40] ^= 1; }), "checksum"},
      {"16-bit", headerOnly({4, 4, 16}), "only 8-bit"},
      {"palette", headerOnly({4, 4, 8, 3}), "only 8-bit"},
      {"interlaced", headerOnly({4, 4, 8, 6, 1}), "non-interlaced"},
      {"huge", headerOnly({100000, 100000}), "out of range"},
      {"no pixels", headerOnly({0, 4}), "out of range"},
      {"too little data", headerOnly({4, 4}), "damaged or too short"},
      {"an unknown filter", filteredPng(pattern(3, 3), 9), "unknown filter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(decodePng(c.bytes, error).has_value());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(PngReader, ReadsTheGamesOwnIconDrawnAtBuildTime) {
  // The build draws the icon with a real SVG renderer, which picks its own filters.
  std::string error;
  const auto icon = readPng(LQ_BUILD_ICON_128, error);
  ASSERT_TRUE(icon.has_value()) << error;
  EXPECT_EQ(icon->width, 128);
  EXPECT_EQ(icon->height, 128);
  EXPECT_EQ(icon->at(0, 0).a, 0) << "the rounded corner is clear";
  EXPECT_EQ(icon->at(64, 100).a, 255) << "the tile is solid";
  EXPECT_FALSE(readPng("/nonexistent/icon.png", error).has_value());
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace lq::sdl
