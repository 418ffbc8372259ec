#pragma once
#include <string>
#include <vector>

#include "platform/prefs.h"

// The export format of the store: JSON that names each value's kind, so an import puts back
// exactly what was exported.
//
//   {"format": "lumenquill-prefs", "version": 1,
//    "entries": [{"key": "coins", "kind": "int", "value": 200},
//                {"key": "generalPops", "kind": "float", "value": 0.1},
//                {"key": "savedScene", "kind": "text", "value": "StartTutorial"}]}
//
// Finite floats are numbers that read back to the same 32-bit float; the others are the
// strings "nan", "inf" and "-inf".
namespace lq::tool {

struct JsonExport {
  std::string text;  // empty when error is set
  std::string error;
};
JsonExport exportJson(const std::vector<PrefEntry>& entries);

struct JsonImport {
  std::vector<PrefEntry> entries;
  std::vector<std::string> errors;  // every problem found; entries is empty when any
};
// Checks the whole text before anything is used, so a bad file changes nothing.
JsonImport parseImport(const std::string& text);

}  // namespace lq::tool
