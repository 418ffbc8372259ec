/*
 * Keeps screen builders in a map sorted by name; adding a name again replaces its builder, and
 * looking up an unknown one gives null.
 */
#include "platform/screens.h"

namespace lq {

void ScreenList::add(std::string name, ScreenBuilder build) {
  builders_.insert_or_assign(std::move(name), std::move(build));
}

const ScreenBuilder* ScreenList::find(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenList::names() const {
  std::vector<std::string> out;
  for (const auto& [name, b] : builders_) out.push_back(name);
  return out;
}

}  // namespace lq
