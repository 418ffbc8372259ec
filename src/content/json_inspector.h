#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

// Internal to the loader: an event-driven pass over a chapter file for what the no-throw parse
// does not tell. It runs without exceptions, as the web build has none.
namespace lq::content {

struct JsonInspection {
  // Where and why the text is not JSON ("line 3, column 9: syntax error ..."); empty when it is.
  std::string syntaxError;

  // A key written twice in one object. The parse silently keeps the last, so a level could
  // carry a column its author never meant to keep.
  struct Duplicate {
    int level;  // counted from 1 when the object is a level of "levels", else 0
    std::string key;
  };
  std::vector<Duplicate> duplicates;
};

// With `doc`, the same pass also builds the document there: discarded when the text is not
// JSON, as the no-throw parse gives it.
JsonInspection inspectJson(std::string_view text, nlohmann::json* doc = nullptr);

}  // namespace lq::content
