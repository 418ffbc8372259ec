#include "backends/sdl/alsa_quiet.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace lq::sdl {
namespace {

constexpr std::size_t kMaxKept = 32;

// The library may call its handler from the audio thread as well as from ours.
std::mutex& keptLock() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& kept() {
  static std::vector<std::string> lines;
  return lines;
}

// The handler's shape as the library declares it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* fmt, ...);
using SetHandler = int (*)(ErrorHandler);

#if defined(__GNUC__)
__attribute__((format(printf, 5, 6)))
#endif
void keepLine(const char* file, int line, const char* function, int /*err*/, const char* fmt,
              ...) {
  char message[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(message, sizeof message, fmt, args);
  va_end(args);
  char full[768];
  std::snprintf(full, sizeof full, "alsa: %s:%d (%s) %s", file ? file : "?", line,
                function ? function : "?", message);
  const std::lock_guard lock(keptLock());
  if (kept().size() < kMaxKept) kept().emplace_back(full);
}

}  // namespace

AlsaQuiet::AlsaQuiet() {
#if defined(__linux__)
  // The same library SDL loads on demand; loading it first shares its one handler slot.
  library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library_) return;
  setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
  if (!setHandler_) return;
  reinterpret_cast<SetHandler>(setHandler_)(&keepLine);
#endif
}

AlsaQuiet::~AlsaQuiet() {
#if defined(__linux__)
  if (setHandler_) reinterpret_cast<SetHandler>(setHandler_)(nullptr);  // the library's own
  if (library_) dlclose(library_);
#endif
}

std::vector<std::string> AlsaQuiet::take() {
  const std::lock_guard lock(keptLock());
  std::vector<std::string> lines;
  lines.swap(kept());
  return lines;
}

}  // namespace lq::sdl
