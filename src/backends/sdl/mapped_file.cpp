/*
 * Opens a regular file, maps it whole and hands it out behind a shared pointer whose last owner
 * unmaps it; each failure returns the same empty object.
 */
#include "backends/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lq::sdl {

MappedFile::Map::~Map() {
  munmap(const_cast<unsigned char*>(bytes), size);
}

MappedFile MappedFile::open(const std::string& path) {
  MappedFile file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return file;
  struct stat st {};
  // mmap refuses a length of zero, so an empty file stays unmapped.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    const auto size = static_cast<std::size_t>(st.st_size);
    void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED)
      file.map_ = std::make_shared<const Map>(static_cast<unsigned char*>(at), size);
  }
  ::close(fd);
  return file;
}

}  // namespace lq::sdl
