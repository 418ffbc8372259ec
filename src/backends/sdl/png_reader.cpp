/*
 * Turns the bytes of a PNG into RGBA pixels. decodePng checks the signature, then walks the chunks
 * in file order, taking the size and pixel layout from the header chunk and joining the data
 * chunks. After the end chunk it inflates the joined data in one go, lets unfilter restore the
 * rows and widens them to four bytes a pixel. The first check that fails ends the work with its
 * reason in the error string. readPng loads a file whole and hands it to decodePng.
 */
#include "backends/sdl/png_reader.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace lq::sdl {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
// Larger pictures are no icons; the bound also keeps a forged header from asking for
// gigabytes.
constexpr std::uint32_t kMaxSide = 4096;

// PNG integers are big-endian. The caller must have made sure that four bytes are there.
std::uint32_t u32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c, ties going to
// a, then b. For 50, 60 and 40 the target is 70, the distances are 20, 10 and 30, and the result
// is 60. Another tie order would restore wrong pixels.
std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes each scanline's filter in place; false on an unknown filter type.
bool unfilter(std::vector<std::uint8_t>& raw, std::size_t rowBytes, std::size_t rows,
              std::size_t pixelBytes) {
  // Each row is preceded by one byte naming its filter. Rows go top to bottom and bytes left to
  // right because the predictions need neighbours that are already restored.
  const std::size_t stride = rowBytes + 1;
  for (std::size_t y = 0; y < rows; ++y) {
    std::uint8_t* row = raw.data() + y * stride + 1;
    const std::uint8_t* up = y > 0 ? raw.data() + (y - 1) * stride + 1 : nullptr;
    const std::uint8_t type = row[-1];
    for (std::size_t x = 0; x < rowBytes; ++x) {
      // The left neighbour is the same channel one pixel back, not the previous byte. Neighbours
      // outside the picture count as 0.
      const int a = x >= pixelBytes ? row[x - pixelBytes] : 0;
      const int b = up ? up[x] : 0;
      const int c = up && x >= pixelBytes ? up[x - pixelBytes] : 0;
      switch (type) {
        case 0:
          break;
        case 1:
          // Sums wrap at 256, as the filters are defined: 250 + 10 gives 4.
          row[x] = static_cast<std::uint8_t>(row[x] + a);
          break;
        case 2:
          row[x] = static_cast<std::uint8_t>(row[x] + b);
          break;
        case 3:
          // The two neighbours are added as ints, so 200 and 100 average to 150 without wrapping
          // first.
          row[x] = static_cast<std::uint8_t>(row[x] + (a + b) / 2);
          break;
        case 4:
          row[x] = static_cast<std::uint8_t>(row[x] + paeth(a, b, c));
          break;
        default:
          return false;
      }
    }
  }
  return true;
}

}  // namespace

std::optional<PixelImage> decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  auto fail = [&](std::string_view why) {
    error = why;
    return std::nullopt;
  };
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
    return fail("not a PNG file");

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::size_t pixelBytes = 0;
  std::vector<std::uint8_t> packed;
  bool ended = false;
  std::size_t at = kSignature.size();
  while (!ended) {
    // A chunk has 12 bytes besides its data: length, type and checksum, four each. The checks here
    // and on the length keep `at` within the file, so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return fail("the file ends inside a chunk");
    const std::uint32_t length = u32(&bytes[at]);
    if (length > bytes.size() - at - 12) return fail("a chunk runs past the end of the file");
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    const std::uint8_t* data = &bytes[at + 8];
    // The checksum covers the type and the data, hence the 4 extra bytes, but not the length.
    const uLong crc = crc32(0L, &bytes[at + 4], static_cast<uInt>(length + 4));
    if (crc != u32(data + length)) return fail("a chunk's checksum does not match");
    if (type == "IHDR") {
      if (length != 13) return fail("the header has the wrong size");
      width = u32(data);
      height = u32(data + 4);
      const std::uint8_t depth = data[8], colour = data[9], interlace = data[12];
      if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return fail("the picture's size is out of range");
      if (depth != 8 || (colour != 6 && colour != 2) || data[10] != 0 || data[11] != 0 ||
          interlace != 0)
        return fail("only 8-bit, non-interlaced RGB or RGBA pictures are read");
      // A nonzero pixelBytes also marks that the header has been read; the data chunks and the
      // check after the loop rely on it.
      pixelBytes = colour == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      if (pixelBytes == 0) return fail("picture data comes before the header");
      // The chunks carry one zlib stream that may be cut at any byte, so it can only be inflated
      // once joined.
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    // Other chunk types are passed over once their checksum holds.
    at += 12 + static_cast<std::size_t>(length);
  }
  if (pixelBytes == 0) return fail("the header is missing");

  // With both sides at 4096 and four bytes a pixel, raw takes 16385 * 4096 bytes, about 67 MB.
  const std::size_t rowBytes = width * pixelBytes;
  std::vector<std::uint8_t> raw((rowBytes + 1) * height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // Data too long for raw fails in uncompress; data too short can still return Z_OK, which is why
  // the size is compared as well.
  if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size())
    return fail("the picture data is damaged or too short");
  if (!unfilter(raw, rowBytes, height, pixelBytes)) return fail("a row has an unknown filter");

  PixelImage image{static_cast<int>(width), static_cast<int>(height), {}};
  image.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* row = raw.data() + y * (rowBytes + 1) + 1;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t* p = row + x * pixelBytes;
      // RGB pictures have no alpha, so their pixels become opaque.
      const std::uint8_t alpha = pixelBytes == 4 ? p[3] : std::uint8_t{255};
      image.rgba.insert(image.rgba.end(), {p[0], p[1], p[2], alpha});
    }
  }
  return image;
}

std::optional<PixelImage> readPng(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  auto image = decodePng(bytes, error);
  if (!image) error = path + ": " + error;
  return image;
}

}  // namespace lq::sdl
