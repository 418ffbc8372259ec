/*
 * Maps each ad error to a fixed upper-case string that lives for the whole program; a value
 * outside the enum falls past the switch to "UNKNOWN".
 */
#include "platform/ads.h"

namespace lq {

std::string_view adErrorName(AdError e) {
  switch (e) {
    case AdError::NotInitialised:
      return "NOT_INITIALIZED";
    case AdError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case AdError::NotReady:
      return "NOT_READY";
    case AdError::NoFill:
      return "NO_FILL";
    case AdError::ShowFailed:
      return "SHOW_FAILED";
    case AdError::Internal:
      return "INTERNAL_ERROR";
  }
  return "UNKNOWN";
}

}  // namespace lq
