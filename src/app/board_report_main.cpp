// lumenquill-board-report: reads cases from stdin, one a line, "HEXQUOTE REDACT SEED [LANG]", and
// prints one board report (app/board_report.h) a line, for the cross-build test; a line
// "daily YYYYMMDD" prints that day's daily quote (app/daily_report.h) instead.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "app/board_report.h"
#include "app/daily_report.h"
#include "content/content_folder.h"
#include "content/problem.h"

namespace {

bool fromHex(const std::string& hex, std::string& out) {
  if (hex == "-") {  // the empty quote
    out.clear();
    return true;
  }
  if (hex.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned v = 0;
    if (std::sscanf(hex.c_str() + i, "%2x", &v) != 1) return false;
    out.push_back(static_cast<char>(v));
  }
  return true;
}

}  // namespace

int main() {
  const auto dir = lq::content::findContentDir();
  if (!dir) {
    std::fprintf(stderr, "lumenquill-board-report: cannot find assets/content\n");
    return 1;
  }
  lq::content::ContentLoad load = lq::content::loadContentFolder(*dir);
  if (!load.ok()) {
    std::fprintf(stderr, "%s\n", lq::content::startupMessage(load.problems).c_str());
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    // "daily YYYYMMDD": the day's quote instead of a board.
    if (line.rfind("daily ", 0) == 0) {
      std::cout << lq::app::dailyReport(*load.content, std::atoi(line.c_str() + 6)) << '\n';
      continue;
    }
    std::istringstream in(line);
    std::string hex;
    int redact = 0;
    std::uint32_t seed = 0;
    std::string quote;
    if (!(in >> hex >> redact >> seed) || !fromHex(hex, quote)) {
      std::fprintf(stderr, "lumenquill-board-report: bad case line: %s\n", line.c_str());
      return 2;
    }
    // A language code may follow: the quote's letters and keyboard are that language's.
    std::string code;
    lq::Language language = lq::Language::English;
    if (in >> code) {
      const auto named = lq::languageFromCode(code);
      if (!named) {
        std::fprintf(stderr, "lumenquill-board-report: unknown language: %s\n", code.c_str());
        return 2;
      }
      language = *named;
    }
    std::string report = lq::app::boardReport(*load.content, quote, redact, seed, language);
    for (char& c : report) {
      if (c == '\n') c = ' ';
    }
    std::cout << report << '\n';
  }
  return 0;
}
