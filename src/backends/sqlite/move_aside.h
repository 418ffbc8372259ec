#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace lq::sqlite {

struct MoveAsideResult {
  std::filesystem::path movedTo;  // empty when the move failed
  std::string error;              // why it failed
};

// Renames a damaged store (file or whatever stands at its place, a folder included) to
// "<name>.damaged-YYYY-MM-DDTHHMMSS" in UTC, adding "-2", "-3" ... when that name is taken,
// so an earlier damaged file is never overwritten. Its "-wal" and "-shm" companions follow
// under the new name, so the moved store can still be opened with its journal. Nothing is
// ever deleted.
MoveAsideResult moveAside(const std::filesystem::path& file,
                          std::chrono::system_clock::time_point now);

}  // namespace lq::sqlite
