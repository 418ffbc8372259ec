// libFuzzer entry: any bytes are a puzzle case (see board_fuzz_case.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/board_fuzz_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = lq::puzzle::fuzz::runBoardCase(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "board fuzz case failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
