#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/chapter.h"
#include "content/content_folder.h"

namespace lq::content {

// The content in a compact form, made at build time from a folder that passed the check:
// the chapters as they were loaded, and the name, size and hash of every chapter file they
// came from. A start-up that finds exactly those files takes the chapters from the pack
// and skips parsing and checking them again; any other folder is loaded and checked in
// full. The pack is an optimisation only: it never decides what is valid.
struct PackedFile {
  std::string name;  // "mind.json"
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  friend bool operator==(const PackedFile&, const PackedFile&) = default;
};

std::uint64_t contentHash(std::string_view bytes);

std::string packContent(const Content& content, std::span<const PackedFile> files);
// The chapters, when the pack is well formed and its files are exactly `files`.
std::optional<Content> unpackContent(std::string_view pack, std::span<const PackedFile> files);
// The files a pack says it was made from; nullopt when its header is not well formed. A
// build that carries the pack instead of the folder (the web page) takes these as `files`.
std::optional<std::vector<PackedFile>> packedFiles(std::string_view pack);

// The "*.json" files of a folder, sorted by name, with their sizes and hashes; nullopt when
// one cannot be read.
std::optional<std::vector<PackedFile>> describeChapterFiles(const std::filesystem::path& dir);

// The folder's content from the pack when the folder holds what the pack was made from,
// otherwise loadContentFolder(dir).
ContentLoad loadContentFolderWithPack(const std::filesystem::path& dir, std::string_view pack);

}  // namespace lq::content
