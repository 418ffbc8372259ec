/*
 * Supplies the content tests with chapters that pass the loader's rules and with temporary folders
 * to write files in. Tests start from a valid chapter and damage one thing, so the problem
 * reported can be traced to that change.
 */
#pragma once
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/chapter_table.h"

namespace lq::content::testing {

// A sound chapter: every level distinct and valid, difficulty flat, which the rules allow.
inline nlohmann::json validLevel(int number) {
  // The number in the quote keeps each quote different, as a repeated one is refused.
  return {
      {"quotes", "Every step of level " + std::to_string(number) + " starts here."},
      {"author", "Test " + std::to_string(number)},
      {"source", "Test book, section " + std::to_string(number)},
      {"intro", "A level made for the tests."},
      {"difficulty", "easy"},
      {"redactNum", 2},
      {"disableApparentKeys", true},
      {"noOfFurtherKeysToDisable", 5},
      {"rewards", 10},
  };
}

inline nlohmann::json validChapter(const std::string& theme) {
  nlohmann::json levels = nlohmann::json::array();
  // A theme that is no chapter key still gets one level.
  const int n = chapterLength(theme).value_or(1);
  for (int i = 1; i <= n; ++i) levels.push_back(validLevel(i));
  return {{"format", 1}, {"theme", theme}, {"levels", levels}};
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A fresh, empty folder for one test, removed again afterwards.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    // The process id separates test runs going on at once, the counter separates folders within
    // one run.
    path_ = std::filesystem::temp_directory_path() /
            ("lq_content_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Two copies would both remove the same folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace lq::content::testing
