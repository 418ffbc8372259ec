// libFuzzer entry: any bytes are a case of the pure puzzle model (see model_fuzz_case.h).
#include <cstdio>
#include <cstdlib>

#include "fuzz/model_fuzz_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = lq::puzzle::fuzz::runModelCase(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "model fuzz case failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
