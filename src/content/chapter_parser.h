#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "content/chapter_loader.h"

// Internal to the loader: the checks on a chapter document that parsed as JSON.
namespace lq::content {

ChapterLoad parseChapter(const nlohmann::json& doc, const std::string& file,
                         std::string_view expectedTheme);

}  // namespace lq::content
