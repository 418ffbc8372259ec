// The model fuzz cases as a bounded randomized run, for compilers without libFuzzer (and CI).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/model_fuzz_case.h"

namespace lq::puzzle::fuzz {
namespace {

// Settings bytes: mode, stored size (2), width (2, in half units), height, redactNum, key
// restrictions, shift, no picks, quote length (up to 255).
std::vector<std::uint8_t> header(int size, int halfWidth, std::int8_t redact, std::uint8_t keys,
                                 std::size_t quoteLength) {
  return {0,
          static_cast<std::uint8_t>(size & 0xFF),
          static_cast<std::uint8_t>((size >> 8) & 0xFF),
          static_cast<std::uint8_t>(halfWidth & 0xFF),
          static_cast<std::uint8_t>((halfWidth >> 8) & 0xFF),
          140,
          static_cast<std::uint8_t>(redact),
          keys,
          1,
          0,
          static_cast<std::uint8_t>(quoteLength & 0xFF)};
}

std::string run(const std::vector<std::uint8_t>& bytes) {
  return runModelCase(bytes.data(), bytes.size());
}

TEST(ModelFuzz, HandPickedCases) {
  const std::vector<std::string> quotes = awkwardQuotes(255);
  for (const std::string& q : quotes) {
    for (int size : {16, 22, 30, 0, -5, 32767}) {
      for (int halfWidth : {0, 40, 200, 920, 32767, -100}) {
        for (std::int8_t redact : {0, 1, 3, 127, -1}) {
          std::vector<std::uint8_t> bytes = header(size, halfWidth, redact, 0x0B, q.size());
          bytes.insert(bytes.end(), q.begin(), q.end());
          // A tap, then letters, right letters, erases, odd characters and a reset.
          for (std::uint8_t op = 0; op < 96; ++op) bytes.push_back(op % 3 ? op : 5);
          EXPECT_EQ(run(bytes), "")
              << q << " size " << size << " width " << halfWidth / 2.0 << " redact " << int(redact);
        }
      }
    }
  }
}

TEST(ModelFuzz, RandomBytes) {
  std::mt19937 gen(20261224);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 300);
  for (int round = 0; round < 20000; ++round) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length(gen)));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(gen));
    // Most rounds carry a readable quote so that letters, not only noise, get hidden.
    if (round % 4 != 0 && bytes.size() > 60) {
      bytes[0] &= 0x3F;
      bytes[11] = 0;   // no picks
      bytes[12] = 40;  // quote length
      for (std::size_t i = 13; i < 53; ++i)
        bytes[i] = static_cast<std::uint8_t>("THE EYE SEES ALL, SO LOOK "[i % 26]);
    }
    const std::string failure = run(bytes);
    ASSERT_EQ(failure, "") << "round " << round;
  }
}

}  // namespace
}  // namespace lq::puzzle::fuzz
