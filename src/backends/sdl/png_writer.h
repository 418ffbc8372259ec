#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/pixel_image.h"

namespace lq::sdl {

// An 8-bit RGBA PNG of the image (zlib-compressed, no filtering). An empty or
// inconsistent image gives an empty result.
std::vector<std::uint8_t> encodePng(const PixelImage& image);

// The same PNG from an image handed over a band of rows at a time, top to bottom, so that
// a frame is never held whole a second time. A band of another width, more rows than the
// image has, or fewer by finish(), makes finish() return nothing.
class PngEncoder {
 public:
  PngEncoder(int width, int height);
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  bool addRows(const PixelImage& rows);
  std::vector<std::uint8_t> finish();

 private:
  bool feed(const std::uint8_t* data, std::size_t size, int flush);

  int width_;
  int height_;
  int rowsDone_ = 0;
  bool ok_ = false;
  bool open_ = false;
  z_stream z_{};
  std::vector<std::uint8_t> packed_;
};

enum class WriteResult { Written, Failed };

// Writes the PNG to `path` through a temporary file beside it, so a failed write never
// leaves half a picture under the real name. On failure `error` says why.
WriteResult writePng(const std::string& path, const PixelImage& image, std::string& error);
// Writes an encoded PNG the same way; an empty one is refused.
WriteResult writePngFile(const std::string& path, const std::vector<std::uint8_t>& png,
                         std::string& error);

}  // namespace lq::sdl
