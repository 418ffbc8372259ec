/*
 * Writes checked chapters into one byte string and reads them back, so that start-up can skip the
 * JSON. packContent and unpackContent must go through the same fields in the same order, since the
 * format has no tags: the magic, the file list, then the chapters. loadContentFolderWithPack
 * describes the folder's files as they are now, asks unpackContent for a match, and falls back to
 * the full load when either step gives nothing.
 */
#include "content/content_pack.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <system_error>

#include "content/chapter_loader.h"

namespace lq::content {

namespace {

namespace fs = std::filesystem;

// 2: the files' hashes taken a word at a time.
constexpr std::string_view kMagic = "LQCP2\n";

// Numbers are 8 bytes, lowest byte first, whatever the machine's own order; texts are their length
// as such a number, then the bytes.
class Writer {
 public:
  void number(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  void text(std::string_view s) {
    number(s.size());
    out.append(s);
  }
  std::string out;
};

// Reads what Writer wrote, front to back. A read that fails returns false; at_ never passes the
// end, so in_.size() - at_ cannot wrap below zero.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool number(std::uint64_t& v) {
    if (in_.size() - at_ < 8) return fail();
    v = 0;
    for (int i = 0; i < 8; ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[at_ + i])) << (8 * i);
    at_ += 8;
    return true;
  }
  bool integer(std::int32_t& v) {
    std::uint64_t u = 0;
    if (!number(u)) return false;
    // Undoes the sign extension of packContent: -1 is stored as eight 0xff bytes and comes back as
    // -1.
    v = static_cast<std::int32_t>(static_cast<std::int64_t>(u));
    return true;
  }
  bool text(std::string& s) {
    std::uint64_t n = 0;
    // Compared with the bytes left rather than added to at_, since a huge n could overflow the
    // sum.
    if (!number(n) || n > in_.size() - at_) return fail();
    s.assign(in_.substr(at_, n));
    at_ += n;
    return true;
  }
  bool skip(std::string_view expected) {
    if (in_.substr(at_, expected.size()) != expected) return fail();
    at_ += expected.size();
    return true;
  }
  bool done() const { return ok_ && at_ == in_.size(); }

 private:
  bool fail() {
    ok_ = false;
    return false;
  }
  std::string_view in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::int64_t signedOf(std::int32_t v) {
  return v;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
  // A changed file, not an attacker, is what it has to notice; but every start-up hashes
  // the whole folder, so it takes 8-byte words on four lanes whose multiplies overlap. Each
  // step is invertible in its word, so a file changed in one word always hashes apart.
  constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15ull;
  constexpr std::uint64_t kMix = 0xff51afd7ed558ccdull;
  const auto step = [](std::uint64_t h, std::uint64_t w) {
    return std::rotl(h ^ (w * kOdd), 29) * kMix;
  };
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Builds the word byte by byte, so the hash is the same on every byte order; fewer than 8 bytes
  // leave the high ones zero.
  const auto word = [](const unsigned char* q, std::size_t n) {
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint64_t>(q[i]) << (8 * i);
    return w;
  };
  std::uint64_t lane[4] = {0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                           0x082efa98ec4e6c89ull};
  std::size_t n = bytes.size();
  for (; n >= 32; n -= 32, p += 32) {
    for (int i = 0; i < 4; ++i) lane[i] = step(lane[i], word(p + 8 * i, 8));
  }
  // At most 31 bytes are left, so i stays within the four lanes: 13 bytes put 8 in lane 0 and 5 in
  // lane 1.
  for (int i = 0; n > 0; ++i) {
    const std::size_t take = n < 8 ? n : 8;
    lane[i] = step(lane[i], word(p, take));
    n -= take;
    p += take;
  }
  // The size is mixed in because a zero-padded tail looks the same as one that ends in real zero
  // bytes.
  std::uint64_t h = step(0, bytes.size());
  for (const std::uint64_t l : lane) h = step(h, l);
  h ^= h >> 33;
  h *= kMix;
  return h ^ (h >> 29);
}

// `files` must be in the order describeChapterFiles gives, by name, because unpackContent compares
// the lists position by position.
std::string packContent(const Content& content, std::span<const PackedFile> files) {
  Writer w;
  w.out.append(kMagic);
  w.number(files.size());
  for (const PackedFile& f : files) {
    w.text(f.name);
    w.number(f.size);
    w.number(f.hash);
  }
  w.number(content.chapters.size());
  for (const Chapter& c : content.chapters) {
    w.text(c.theme);
    w.number(c.levels.size());
    for (const Level& l : c.levels) {
      w.text(l.quote);
      w.text(l.author);
      w.text(l.source);
      w.text(l.intro);
      w.text(l.difficulty);
      w.number(static_cast<std::uint64_t>(signedOf(l.redactNum)));
      w.number(l.disableApparentKeys ? 1 : 0);
      w.number(static_cast<std::uint64_t>(signedOf(l.noOfFurtherKeysToDisable)));
      w.number(static_cast<std::uint64_t>(signedOf(l.rewards)));
    }
  }
  return std::move(w.out);
}

std::optional<Content> unpackContent(std::string_view pack, std::span<const PackedFile> files) {
  Reader r(pack);
  std::uint64_t count = 0;
  if (!r.skip(kMagic) || !r.number(count) || count != files.size()) return std::nullopt;
  for (const PackedFile& expected : files) {
    PackedFile f;
    if (!r.text(f.name) || !r.number(f.size) || !r.number(f.hash) || !(f == expected)) {
      return std::nullopt;
    }
  }
  Content content;
  // Each chapter takes at least 16 bytes, so a count above the pack's size in bytes must be wrong;
  // refusing it here bounds the resize below.
  if (!r.number(count) || count > pack.size()) return std::nullopt;
  content.chapters.resize(count);
  for (Chapter& c : content.chapters) {
    std::uint64_t levels = 0;
    if (!r.text(c.theme) || !r.number(levels) || levels > pack.size()) return std::nullopt;
    c.levels.resize(levels);
    for (Level& l : c.levels) {
      std::uint64_t flag = 0;
      if (!r.text(l.quote) || !r.text(l.author) || !r.text(l.source) || !r.text(l.intro) ||
          !r.text(l.difficulty) || !r.integer(l.redactNum) || !r.number(flag) ||
          !r.integer(l.noOfFurtherKeysToDisable) || !r.integer(l.rewards)) {
        return std::nullopt;
      }
      l.disableApparentKeys = flag != 0;
    }
  }
  // Bytes left over after the last level also reject the pack.
  if (!r.done()) return std::nullopt;
  return content;
}

std::optional<std::vector<PackedFile>> packedFiles(std::string_view pack) {
  Reader r(pack);
  std::uint64_t count = 0;
  if (!r.skip(kMagic) || !r.number(count) || count > pack.size()) return std::nullopt;
  std::vector<PackedFile> files(count);
  for (PackedFile& f : files) {
    if (!r.text(f.name) || !r.number(f.size) || !r.number(f.hash)) return std::nullopt;
  }
  return files;
}

std::optional<std::vector<PackedFile>> describeChapterFiles(const fs::path& dir) {
  std::vector<PackedFile> files;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    const auto size = it->file_size(ec);
    // Giving up here sends loadContentFolderWithPack to the full load, which is where problems get
    // reported.
    if (ec || size > kMaxChapterFileBytes) return std::nullopt;
    std::ifstream in(it->path(), std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      return std::nullopt;
    }
    files.push_back({it->path().filename().string(), size, contentHash(bytes)});
  }
  // A failed open or increment ends the loop just as the end of the folder does; only ec tells
  // them apart.
  if (ec) return std::nullopt;
  std::sort(files.begin(), files.end(),
            [](const PackedFile& a, const PackedFile& b) { return a.name < b.name; });
  return files;
}

ContentLoad loadContentFolderWithPack(const fs::path& dir, std::string_view pack) {
  // An empty pack skips the reading and hashing of the folder, which could not lead to a match.
  if (!pack.empty()) {
    if (const auto files = describeChapterFiles(dir)) {
      if (auto content = unpackContent(pack, *files)) {
        ContentLoad result;
        result.content = std::move(*content);
        return result;
      }
    }
  }
  return loadContentFolder(dir);
}

}  // namespace lq::content
