/*
 * Checks the PNG writer by taking its output apart again without the project's reader. The helpers
 * split a file into chunks, compare checksums with a separate calculation, and zlib unpacks the
 * pixels for comparison with the source. Further tests feed the same picture to the encoder in
 * bands, which must give identical bytes, and hand over bands or images that do not add up, which
 * must give an empty result. The file tests write into a temporary directory of their own and look
 * at what is left there after success and failure.
 */
#include "backends/sdl/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lq::sdl {
namespace {

// Reads four bytes, highest first. It does not check the range, so at + 3 must lie inside d. Each
// byte is widened before the shift so the top one keeps its place in an unsigned value.
std::uint32_t readU32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) |
         (std::uint32_t{d[at + 2]} << 8) | std::uint32_t{d[at + 3]};
}

// The CRC every PNG reader checks, written out here rather than borrowed from the encoder.
std::uint32_t referenceCrc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is mixed
    // in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c ^ 0xFFFFFFFFu;
}

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

// Walks the chunks, checking each CRC on the way.
std::vector<Chunk> readChunks(const std::vector<std::uint8_t>& png) {
  std::vector<Chunk> chunks;
  // Skips the 8-byte signature.
  std::size_t at = 8;
  // A chunk without data still takes 12 bytes: length, type and checksum, 4 each.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = readU32(png, at);
    EXPECT_LE(at + 12 + length, png.size());
    const std::string type(png.begin() + static_cast<long>(at + 4),
                           png.begin() + static_cast<long>(at + 8));
    // The checksum sits after the data and covers the type as well, hence the start at + 4 and the
    // 4 extra bytes.
    EXPECT_EQ(readU32(png, at + 8 + length), referenceCrc(png.data() + at + 4, length + 4)) << type;
    chunks.push_back({type,
                      {png.begin() + static_cast<long>(at + 8),
                       png.begin() + static_cast<long>(at + 8 + length)}});
    at += 12 + length;
  }
  // Fails when stray bytes too few for a chunk follow the last one.
  EXPECT_EQ(at, png.size());
  return chunks;
}

// A smooth picture that compresses well, with values wrapping at 256. Pixel (2, 1) is 14, 11, 3,
// 253.
PixelImage gradient(int w, int h) {
  PixelImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4))};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>((y * w + x) * 4);
      image.rgba[i] = static_cast<std::uint8_t>(x * 7);
      image.rgba[i + 1] = static_cast<std::uint8_t>(y * 11);
      image.rgba[i + 2] = static_cast<std::uint8_t>(x ^ y);
      image.rgba[i + 3] = static_cast<std::uint8_t>(255 - x);
    }
  }
  return image;
}

// Pixels no compressor can shrink: the compressed stream is larger than any one buffer
// the encoder fills, so it comes out in several pieces.
PixelImage noise(int w, int h) {
  PixelImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4))};
  // A fixed start gives the same bytes on each run, so a failure can be repeated.
  std::uint32_t state = 12345;
  for (auto& byte : image.rgba) {
    state = state * 1664525u + 1013904223u;
    // Takes the top byte because the low bits of such a generator repeat after a short period.
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return image;
}

TEST(PngWriter, WritesSignatureHeaderAndPixelsThatDecodeBack) {
  for (const PixelImage& image : {gradient(13, 7), noise(160, 120), gradient(480, 854)}) {
    SCOPED_TRACE(testing::Message() << image.width << " x " << image.height);
    const auto png = encodePng(image);
    ASSERT_GT(png.size(), 8u);
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));

    const auto chunks = readChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    ASSERT_EQ(chunks[0].data.size(), 13u);
    EXPECT_EQ(readU32(chunks[0].data, 0), static_cast<std::uint32_t>(image.width));
    EXPECT_EQ(readU32(chunks[0].data, 4), static_cast<std::uint32_t>(image.height));
    EXPECT_EQ(chunks[0].data[8], 8);  // bit depth
    EXPECT_EQ(chunks[0].data[9], 6);  // RGBA

    // The zlib stream (its Adler checksum included) inflates to filter byte + row, per row.
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // One byte more than expected, so a stream that is too long cannot pass as exact. At 13 x 7 a
    // row is 1 + 52 bytes, making 371 in all and a buffer of 372; unpacking must fill exactly 371.
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(image.height) * (1 + rowBytes) + 1);
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(rawSize, raw.size() - 1);
    for (int y = 0; y < image.height; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * (1 + rowBytes);
      // Filter 0 means the row is stored as it is, which is what lets the bytes be compared
      // directly with the image below.
      ASSERT_EQ(raw[row], 0) << "row " << y;
      ASSERT_TRUE(std::equal(raw.begin() + static_cast<long>(row + 1),
                             raw.begin() + static_cast<long>(row + 1 + rowBytes),
                             image.rgba.begin() + static_cast<long>(y * rowBytes)))
          << "row " << y;
    }
  }
}

// Rows `top` .. `top + count` of an image, as a band of their own.
PixelImage band(const PixelImage& image, int top, int count) {
  // Bytes in a row, kept signed because it is used for iterator offsets. The caller must keep top
  // + count within the image.
  const auto row = static_cast<long>(image.width) * 4;
  return {image.width, count,
          std::vector<std::uint8_t>(image.rgba.begin() + top * row,
                                    image.rgba.begin() + (top + count) * row)};
}

TEST(PngWriter, AnImageHandedOverInBandsEncodesAsTheWholeOfIt) {
  const PixelImage image = noise(90, 61);
  // The height of 61 leaves a shorter last band for some sizes: 7 gives eight full bands and one
  // of 5 rows, 32 gives 32 and 29.
  for (int rows : {1, 7, 32, 61}) {
    SCOPED_TRACE(testing::Message() << rows << " rows a band");
    PngEncoder encoder(image.width, image.height);
    for (int top = 0; top < image.height; top += rows)
      EXPECT_TRUE(encoder.addRows(band(image, top, std::min(rows, image.height - top))));
    // Compares whole files, so the compressed bytes may not depend on where the bands were cut.
    EXPECT_EQ(encoder.finish(), encodePng(image));
  }
}

TEST(PngWriter, BandsThatDoNotMakeTheImageGiveNothing) {
  const PixelImage image = gradient(20, 10);
  struct Case {
    const char* what;
    std::vector<PixelImage> bands;
  };
  // The encoder expects 20 x 10. The last case claims 5 rows but brings 399 bytes instead of 400.
  const Case cases[] = {
      {"rows missing", {band(image, 0, 9)}},
      {"a row too many", {band(image, 0, 10), band(image, 0, 1)}},
      {"another width", {band(image, 0, 5), band(gradient(21, 10), 5, 5)}},
      {"bytes missing", {band(image, 0, 5), {20, 5, std::vector<std::uint8_t>(20 * 4 * 5 - 1)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PngEncoder encoder(image.width, image.height);
    // The results of addRows are left aside here: whichever band was wrong, finish has to come
    // back empty, even if a complete image had already been added.
    for (const PixelImage& b : c.bands) encoder.addRows(b);
    EXPECT_TRUE(encoder.finish().empty());
  }
}

TEST(PngWriter, RefusesEmptyOrInconsistentImages) {
  EXPECT_TRUE(encodePng({}).empty());
  // A 4 x 4 image needs 64 bytes, not 10.
  EXPECT_TRUE(encodePng({4, 4, std::vector<std::uint8_t>(10)}).empty());
  EXPECT_TRUE(encodePng({-1, 4, {}}).empty());
}

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the fixture's address go into the name to keep test directories apart.
    dir = std::filesystem::temp_directory_path() /
          ("lq_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir);
  }
  // Runs after a failed ASSERT too, so the directory goes either way.
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(PngFileTest, FileOpensInAnImageTool) {
  const std::string path = (dir / "shot.png").string();
  std::string error;
  ASSERT_EQ(writePng(path, gradient(40, 30), error), WriteResult::Written) << error;
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  // A missing tool skips only the rest; the checks above have already counted.
  if (std::system("command -v identify >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ImageMagick's identify is not installed";
  const std::string out = (dir / "identify.txt").string();
  // Error output goes to the same file, so a warning from the tool would also break the exact
  // comparison below.
  ASSERT_EQ(
      std::system(("identify -format '%w %h %m' '" + path + "' > '" + out + "' 2>&1").c_str()), 0);
  std::ifstream in(out);
  const std::string said{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(said, "40 30 PNG");
}

TEST_F(PngFileTest, FailureLeavesNothingBehindAndSaysWhy) {
  // The folder "missing" is never created, so the file cannot be opened, and the message has to
  // contain that part of the path.
  const std::string path = (dir / "missing" / "shot.png").string();
  std::string error;
  EXPECT_EQ(writePng(path, gradient(2, 2), error), WriteResult::Failed);
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
  // Without this the message from the first failure would satisfy the last check.
  error.clear();
  // This folder exists, so here it is the empty image that makes the write fail.
  EXPECT_EQ(writePng((dir / "empty.png").string(), {}, error), WriteResult::Failed);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace lq::sdl
