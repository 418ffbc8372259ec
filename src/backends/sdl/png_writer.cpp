/*
 * Encodes RGBA pixels as a PNG and saves it. PngEncoder deflates rows as addRows receives them,
 * gathering the compressed bytes in packed_, and finish wraps these in the signature and chunks.
 * The order is construct, add bands until the full height is reached, then finish once; any
 * failure clears ok_, which is not set again, so finish returns nothing. encodePng is the case of
 * a single band. writePngFile puts the encoded bytes in a temporary file and renames it into
 * place.
 */
#include "backends/sdl/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace lq::sdl {
namespace {

// Big-endian, as PNG wants its integers: 384 becomes 0, 0, 1, 128.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void putChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
  putU32(out, static_cast<std::uint32_t>(data.size()));
  // Kept as an index because the inserts below may move the vector's storage.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data, not the length.
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  putU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

PngEncoder::PngEncoder(int width, int height) : width_(width), height_(height) {
  // Compressed a scanline at a time: a filtered copy of the whole image and a buffer of
  // its worst-case compressed size would each be as large as the frame itself.
  ok_ = width > 0 && height > 0 && deflateInit(&z_, 6) == Z_OK;
  // Separate from ok_: a bad band clears ok_ while the zlib stream still has to be released.
  open_ = ok_;
}

// Releases the stream of an encoder dropped before finish(), which clears open_ itself.
PngEncoder::~PngEncoder() {
  if (open_) deflateEnd(&z_);
}

bool PngEncoder::feed(const std::uint8_t* data, std::size_t size, int flush) {
  std::uint8_t chunk[16384];
  // zlib declares next_in without const, but deflate only reads through it.
  z_.next_in = const_cast<Bytef*>(data);
  z_.avail_in = static_cast<uInt>(size);
  int rc;
  do {
    z_.next_out = chunk;
    z_.avail_out = sizeof chunk;
    rc = deflate(&z_, flush);
    // Z_BUF_ERROR is let through: it only says that a call had nothing to do, as can happen when
    // the output before it filled the chunk exactly.
    if (rc == Z_STREAM_ERROR) return false;
    packed_.insert(packed_.end(), chunk, chunk + (sizeof chunk - z_.avail_out));
  } while (z_.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
  return true;
}

// Bands of 20, 20 and 10 rows fill an image 50 high, taking rowsDone_ to 20, 40 and 50; one more
// row would fail. After a failure later bands are refused too.
bool PngEncoder::addRows(const PixelImage& rows) {
  if (rows.width != width_ || rows.height < 0 || rows.height > height_ - rowsDone_ ||
      rows.rgba.size() != static_cast<std::size_t>(rows.width) * 4 *
                              static_cast<std::size_t>(std::max(rows.height, 0)))
    ok_ = false;
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  // Each scanline starts with its filter type; 0 is none.
  const std::uint8_t filter = 0;
  for (int y = 0; ok_ && y < rows.height; ++y) {
    // The filter byte and the row go in separately, since deflate treats successive calls as one
    // stream; no joined copy of the row is needed.
    ok_ = feed(&filter, 1, Z_NO_FLUSH) &&
          feed(rows.rgba.data() + row * static_cast<std::size_t>(y), row, Z_NO_FLUSH);
  }
  if (ok_) rowsDone_ += rows.height;
  return ok_;
}

std::vector<std::uint8_t> PngEncoder::finish() {
  // The tests run in this order so that the stream is completed only when all rows are in.
  if (!ok_ || rowsDone_ != height_ || !feed(nullptr, 0, Z_FINISH)) ok_ = false;
  if (open_) deflateEnd(&z_);
  open_ = false;
  if (!ok_) return {};
  // The stream has ended, so a further addRows() or finish() must fail.
  ok_ = false;

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  putU32(header, static_cast<std::uint32_t>(width_));
  putU32(header, static_cast<std::uint32_t>(height_));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", packed_);
  putChunk(out, "IEND", {});
  return out;
}

// The result of addRows can be ignored, because finish() returns nothing after a failed band.
std::vector<std::uint8_t> encodePng(const PixelImage& image) {
  PngEncoder encoder(image.width, image.height);
  encoder.addRows(image);
  return encoder.finish();
}

WriteResult writePng(const std::string& path, const PixelImage& image, std::string& error) {
  return writePngFile(path, encodePng(image), error);
}

WriteResult writePngFile(const std::string& path, const std::vector<std::uint8_t>& png,
                         std::string& error) {
  if (png.empty()) {
    error = "the image is empty";
    return WriteResult::Failed;
  }
  // In the same directory, so the rename stays on one file system. For shot.png this is
  // shot.png.part, and a leftover from an earlier run is overwritten.
  const std::string temp = path + ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) {
      error = "cannot create " + temp + ": " + std::strerror(errno);
      return WriteResult::Failed;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Forces buffered bytes out while an error can still be seen; the stream's destructor would
    // not report it. The enclosing block then closes the file before the rename.
    file.flush();
    if (!file) {
      error = "cannot write " + temp;
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return WriteResult::Failed;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot rename " + temp + " to " + path + ": " + ec.message();
    // ec can be reused here, as its message is already in error.
    std::filesystem::remove(temp, ec);
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

}  // namespace lq::sdl
