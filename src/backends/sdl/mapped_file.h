#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace lq::sdl {

// A file mapped read-only into memory, unmapped when the last copy of it goes. The font
// library reads a face through it: a face opened at many sizes shares one mapping and
// the page cache, where opening the file per size would read it again through a stream
// of seeks and small reads.
class MappedFile {
 public:
  // Empty (no data) when the file cannot be opened or mapped, or is empty.
  static MappedFile open(const std::string& path);

  const unsigned char* data() const { return map_ ? map_->bytes : nullptr; }
  std::size_t size() const { return map_ ? map_->size : 0; }
  explicit operator bool() const { return map_ != nullptr; }

 private:
  struct Map {
    Map(const unsigned char* b, std::size_t n) : bytes(b), size(n) {}
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;
    const unsigned char* bytes;
    std::size_t size;
  };
  std::shared_ptr<const Map> map_;
};

}  // namespace lq::sdl
