#include "content/content_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "content/chapter_loader.h"
#include "content/chapter_table.h"

namespace lq::content {

namespace {

namespace fs = std::filesystem;

// Chapter files of the folder that no one asked for, sorted so that problems come out in the
// same order on every machine.
std::vector<fs::path> extraChapterFiles(const fs::path& dir,
                                        std::span<const std::string_view> required) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".json") continue;
    const std::string stem = p.stem().string();
    if (std::find(required.begin(), required.end(), stem) == required.end()) out.push_back(p);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A quote belongs to one level only; a second copy is almost always a pasting slip. Each
// copy in a later chapter names the first level that holds it. One pass with a table of the
// quotes seen so far keeps start-up linear in the number of levels.
void checkSharedQuotes(const std::vector<std::pair<std::string, Chapter>>& loaded,
                       std::vector<Problem>& problems) {
  struct First {
    std::size_t chapter, level;
  };
  std::unordered_map<std::string_view, First> seen;
  for (std::size_t c = 0; c < loaded.size(); ++c) {
    const auto& [file, chapter] = loaded[c];
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      const auto it = seen.find(chapter.levels[i].quote);
      if (it == seen.end()) continue;
      problems.push_back(
          Problem{file, static_cast<int>(i) + 1, "quotes",
                  fmt::format("same quote as {}, level {}",
                              fs::path(loaded[it->second.chapter].first).filename().string(),
                              it->second.level + 1)});
    }
    // Added after the search: copies inside one chapter are the chapter's own check.
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      seen.try_emplace(chapter.levels[i].quote, First{c, i});
    }
  }
}

// Gathers the chapters loaded one by one, in order, into the folder's outcome.
class Assembly {
 public:
  void add(const std::string& file, ChapterLoad one) {
    if (one.chapter) {
      loaded_.emplace_back(file, std::move(*one.chapter));
    } else {
      problems_.insert(problems_.end(), one.problems.begin(), one.problems.end());
    }
  }
  void problem(const std::string& file, std::string reason) {
    problems_.push_back(Problem{file, 0, {}, std::move(reason)});
  }
  ContentLoad finish() {
    checkSharedQuotes(loaded_, problems_);
    ContentLoad result;
    result.problems = std::move(problems_);
    if (result.problems.empty()) {
      Content content;
      for (auto& [file, chapter] : loaded_) content.chapters.push_back(std::move(chapter));
      result.content = std::move(content);
    }
    return result;
  }

 private:
  std::vector<std::pair<std::string, Chapter>> loaded_;
  std::vector<Problem> problems_;
};

std::string notAChapter(std::string_view stem) {
  return fmt::format("\"{}\" is not a chapter key", stem);
}

}  // namespace

ContentLoad loadContentFolder(const fs::path& dir,
                              std::span<const std::string_view> requiredChapters) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    ContentLoad result;
    result.problems.push_back(Problem{dir.string(), 0, {}, "is not a folder"});
    return result;
  }
  std::vector<fs::path> files;
  for (std::string_view key : requiredChapters) files.push_back(dir / (std::string(key) + ".json"));
  for (fs::path& p : extraChapterFiles(dir, requiredChapters)) files.push_back(std::move(p));

  Assembly assembly;
  for (const fs::path& p : files) {
    const std::string stem = p.stem().string();
    if (!chapterLength(stem)) {
      assembly.problem(p.string(), notAChapter(stem));
    } else {
      assembly.add(p.string(), loadChapterFile(p));
    }
  }
  return assembly.finish();
}

ContentLoad loadContentTexts(std::span<const ChapterText> files,
                             std::span<const std::string_view> requiredChapters) {
  Assembly assembly;
  auto stemOf = [](const ChapterText& f) { return fs::path(f.name).stem().string(); };
  for (std::string_view key : requiredChapters) {
    const auto it = std::find_if(files.begin(), files.end(),
                                 [&](const ChapterText& f) { return stemOf(f) == key; });
    if (it == files.end()) assembly.problem(std::string(key) + ".json", "is missing");
  }
  for (const ChapterText& f : files) {
    const std::string stem = stemOf(f);
    if (!chapterLength(stem)) {
      assembly.problem(f.name, notAChapter(stem));
    } else {
      assembly.add(f.name, loadChapterText(f.text, f.name, stem));
    }
  }
  return assembly.finish();
}

ContentLoad loadContentFolder(const fs::path& dir) {
  return loadContentFolder(dir, shippedChapters());
}

std::vector<fs::path> contentDirCandidates(const fs::path& executableDir) {
  std::vector<fs::path> candidates;
  if (!executableDir.empty()) {
    // An installation first, so that a prefix placed inside a source checkout still plays
    // what was installed with it.
    candidates.push_back(executableDir / ".." / "share" / "lumenquill" / "content");
    candidates.push_back(executableDir / "assets" / "content");
    candidates.push_back(executableDir / ".." / "assets" / "content");
    candidates.push_back(executableDir / ".." / ".." / "assets" / "content");
  }
#ifdef LQ_SOURCE_CONTENT_DIR
  candidates.emplace_back(LQ_SOURCE_CONTENT_DIR);
#endif
  return candidates;
}

std::optional<fs::path> findContentDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  for (const fs::path& c : contentDirCandidates(ec ? fs::path() : exe.parent_path())) {
    if (!fs::is_directory(c, ec)) continue;
    const fs::path tidy = fs::weakly_canonical(c, ec);
    return ec ? c : tidy;
  }
  return std::nullopt;
}

fs::path bookDir(const fs::path& contentDir, Language language) {
  if (language == Language::English) return contentDir;
  return contentDir / std::string(languageCode(language));
}

Language bookLanguage(const fs::path& dir) {
  // "es/" as well as "es": a trailing separator leaves an empty file name.
  const fs::path name = dir.has_filename() ? dir.filename() : dir.parent_path().filename();
  for (const Language language : kLanguages) {
    if (language != Language::English && name == languageCode(language)) return language;
  }
  return Language::English;
}

}  // namespace lq::content
