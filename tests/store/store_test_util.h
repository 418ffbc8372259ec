/*
 * Moves whole files in and out of strings byte for byte; a file that cannot be opened reads as an
 * empty string, without an error.
 */
#pragma once
#include <fstream>
#include <iterator>
#include <string>

#include <filesystem>

namespace lq::testing {

inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace lq::testing
