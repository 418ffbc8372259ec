// The fuzz cases as a bounded randomized run, for compilers without libFuzzer (and CI).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fuzz/board_fuzz_case.h"
#include "fuzz/fuzz_bytes.h"

namespace lq::puzzle::fuzz {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) {
  return {s.begin(), s.end()};
}

// Settings bytes: size (2), width, redactNum, key restrictions, shift, quote length (2).
std::vector<std::uint8_t> header(int size, std::uint8_t width, std::int8_t redact,
                                 std::uint8_t keys, std::int8_t shift, std::size_t quoteLength) {
  return {static_cast<std::uint8_t>(size & 0xFF),
          static_cast<std::uint8_t>((size >> 8) & 0xFF),
          width,
          static_cast<std::uint8_t>(redact),
          keys,
          static_cast<std::uint8_t>(shift),
          static_cast<std::uint8_t>(quoteLength & 0xFF),
          static_cast<std::uint8_t>((quoteLength >> 8) & 3)};
}

std::string run(const std::vector<std::uint8_t>& bytes) {
  return runBoardCase(bytes.data(), bytes.size());
}

TEST(BoardFuzz, HandPickedCases) {
  const std::vector<std::string> quotes = awkwardQuotes(300);
  for (const std::string& q : quotes) {
    for (int size : {16, 30, 0, 32767}) {
      for (std::uint8_t width : {20, 255}) {
        std::vector<std::uint8_t> bytes = header(size, width, 3, 0x0B, 1, q.size());
        const auto qb = bytesOf(q);
        bytes.insert(bytes.end(), qb.begin(), qb.end());
        // Tap a field, then every letter, Backspace, a size change and a reset.
        for (std::uint8_t op = 0; op < 100; ++op) bytes.push_back(op % 2 ? op & ~7u : 5);
        EXPECT_EQ(run(bytes), "") << q << " size " << size << " width " << int(width);
      }
    }
  }
}

TEST(BoardFuzz, RandomBytes) {
  std::mt19937 gen(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 400);
  for (int round = 0; round < 150; ++round) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length(gen)));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(gen));
    // Half the rounds carry a readable quote so letters, not just noise, get hidden.
    if (round % 2 == 0 && bytes.size() > 40) {
      bytes[6] = 30;
      bytes[7] = 0;
      for (std::size_t i = 8; i < 38; ++i)
        bytes[i] = static_cast<std::uint8_t>("THE EYE SEES "[i % 13]);
    }
    const std::string failure = run(bytes);
    ASSERT_EQ(failure, "") << "round " << round;
  }
}

}  // namespace
}  // namespace lq::puzzle::fuzz
