/*
 * Carries out the "prefs" subcommands on the saved preference store. Each handler checks its
 * arguments before it asks the context for the store, so a usage mistake is reported without
 * opening it. Reading commands use store(); changing ones use storeToChange(), edit the entries in
 * memory and finish with save(), whose result decides the exit code. Export and import pass
 * through a JSON form that is built or checked in full before a file or the store is changed.
 */
#include "tool/prefs_commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "tool/prefs_json.h"
#include "tool/value_text.h"

namespace lq::tool {

namespace {

namespace fs = std::filesystem;

// Lets a handler report the mistake and return its exit code in one statement.
ExitCode usage(ToolContext& ctx, std::string_view message) {
  ctx.fail(message);
  return ExitCode::Usage;
}

// Keys the game never reads are allowed (the tool is for mending a store by hand) but said.
void warnAboutKey(ToolContext& ctx, std::string_view key, PrefKind kind) {
  // Both cases only warn; the value is stored all the same.
  const auto* info = keys::findKey(key);
  if (info == nullptr) {
    ctx.err << fmt::format("lumenquill-tool: warning: \"{}\" is not a key the game reads\n", key);
  } else if (info->kind != kind) {
    ctx.err << fmt::format(
        "lumenquill-tool: warning: the game reads \"{}\" as {}; stored as {} it reads as its "
        "default\n",
        key, kindName(info->kind), kindName(kind));
  }
}

// Writes next to the target and renames, so a failed export never leaves half a file.
std::string writeFileAtomically(const fs::path& path, const std::string& text) {
  // Placed in the target's own folder because rename cannot move a file between file systems. The
  // process id keeps two exports running at once apart: out.json becomes out.json.tmp-412 in
  // process 412.
  const fs::path tmp = path.string() + fmt::format(".tmp-{}", ::getpid());
  // Mode 0600 lets only the owner read the export. O_TRUNC empties a leftover file of the same
  // name.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
  std::size_t done = 0;
  while (done < text.size()) {
    // write may take only part of the text, so the loop continues from `done`; a call interrupted
    // by a signal is simply repeated.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The message is built before the clean-up calls, which could overwrite errno.
      std::string err = fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return err;
    }
    done += static_cast<std::size_t>(n);
  }
  // The order matters: the data is flushed and the file closed before the rename puts it under the
  // target's name. The chain stops at the first failure, so until the rename succeeds the old
  // target stays as it was.
  if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string err = fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
    ::unlink(tmp.c_str());
    return err;
  }
  return {};
}

}  // namespace

// Keys go through the same listedText as values do, wrapped as a text value.
ExitCode prefsList(ToolContext& ctx, const CommandArgs& args) {
  if (!args.empty()) return usage(ctx, "prefs list takes no arguments");
  auto* prefs = ctx.store();
  if (prefs == nullptr) return ExitCode::Failed;
  for (const auto& e : prefs->entries()) {
    ctx.out << listedText(PrefValue(e.key)) << '\t' << kindName(kindOf(e.value)) << '\t'
            << listedText(e.value) << '\n';
  }
  return ExitCode::Ok;
}

ExitCode prefsGet(ToolContext& ctx, const CommandArgs& args) {
  if (args.size() != 1) return usage(ctx, "prefs get needs exactly one KEY");
  auto* prefs = ctx.store();
  if (prefs == nullptr) return ExitCode::Failed;
  auto value = prefs->find(args[0]);
  // A missing key has an exit code of its own, so a script can tell it from a store that could not
  // be opened.
  if (!value) {
    ctx.fail(fmt::format("no key \"{}\" in the store", args[0]));
    return ExitCode::NotFound;
  }
  ctx.out << plainText(*value) << '\n';
  return ExitCode::Ok;
}

// The kind may stand before, between or after KEY and VALUE. Repeating the same kind is accepted,
// while "--int --float" is a usage error.
ExitCode prefsSet(ToolContext& ctx, const CommandArgs& args) {
  std::vector<std::string> words;
  std::optional<PrefKind> kind;
  for (const auto& a : args) {
    std::optional<PrefKind> k;
    if (a == "--int") k = PrefKind::Int;
    if (a == "--float") k = PrefKind::Float;
    if (a == "--text") k = PrefKind::Text;
    if (k) {
      if (kind && *kind != *k) return usage(ctx, "give only one of --int, --float and --text");
      kind = k;
    } else {
      words.push_back(a);
    }
  }
  if (words.size() != 2) return usage(ctx, "prefs set needs KEY and VALUE");
  // The kind is never guessed from the value: 5 could be any of the three.
  if (!kind) return usage(ctx, "prefs set needs the kind: --int, --float or --text");
  const std::string& key = words[0];
  const std::string& text = words[1];
  if (key.empty()) return usage(ctx, "the key must not be empty");
  if (!utf8::isValid(key)) return usage(ctx, "the key is not valid UTF-8");

  PrefValue value;
  switch (*kind) {
    case PrefKind::Int: {
      auto v = parseInt32(text);
      if (!v) {
        return usage(ctx, fmt::format("\"{}\" is not a whole number from {} to {}", text, INT32_MIN,
                                      INT32_MAX));
      }
      value = *v;
      break;
    }
    case PrefKind::Float: {
      auto v = parseFloat32(text);
      if (!v) return usage(ctx, fmt::format("\"{}\" is not a number a 32-bit float holds", text));
      value = *v;
      break;
    }
    case PrefKind::Text:
      if (!utf8::isValid(text)) return usage(ctx, "the text is not valid UTF-8");
      value = text;
      break;
  }
  // Filled in by storeToChange and read only when it returns null.
  ExitCode refused;
  auto* prefs = ctx.storeToChange(refused);
  if (prefs == nullptr) return refused;
  // Comes after the store is granted, so a refused command prints no warning about a value it did
  // not store.
  warnAboutKey(ctx, key, *kind);
  prefs->set(key, value);
  return ctx.save() ? ExitCode::Ok : ExitCode::Failed;
}

ExitCode prefsDeleteAll(ToolContext& ctx, const CommandArgs& args) {
  if (!args.empty()) return usage(ctx, "prefs delete-all takes no arguments");
  ExitCode refused;
  auto* prefs = ctx.storeToChange(refused);
  if (prefs == nullptr) return refused;
  prefs->deleteAll();
  return ctx.save() ? ExitCode::Ok : ExitCode::Failed;
}

ExitCode prefsExport(ToolContext& ctx, const CommandArgs& args) {
  if (args.size() != 1) return usage(ctx, "prefs export needs exactly one FILE (- for stdout)");
  auto* prefs = ctx.store();
  if (prefs == nullptr) return ExitCode::Failed;
  // The whole text exists before the target is touched, so a value JSON cannot hold leaves an
  // earlier export in place.
  JsonExport json = exportJson(prefs->entries());
  if (!json.error.empty()) {
    ctx.fail("cannot export: " + json.error);
    return ExitCode::Failed;
  }
  if (args[0] == "-") {
    ctx.out << json.text;
    return ExitCode::Ok;
  }
  if (std::string err = writeFileAtomically(args[0], json.text); !err.empty()) {
    ctx.fail(err);
    return ExitCode::Failed;
  }
  return ExitCode::Ok;
}

ExitCode prefsImport(ToolContext& ctx, const CommandArgs& args) {
  std::vector<std::string> files;
  bool merge = false;
  for (const auto& a : args) {
    if (a == "--merge") {
      merge = true;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 1) return usage(ctx, "prefs import needs exactly one FILE");
  const std::string& file = files[0];
  std::error_code ec;
  // Asked first because on some systems a folder opens as a stream and fails only on reading, with
  // a less helpful message. The error code form does not throw; a missing file falls through to
  // the open below.
  if (fs::is_directory(file, ec)) {
    ctx.fail(fmt::format("cannot read {}: it is a folder; name the export file inside it", file));
    return ExitCode::Failed;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ctx.fail(fmt::format("cannot read {}: {}", file, std::strerror(errno)));
    return ExitCode::Failed;
  }
  std::stringstream buf;
  // An empty file adds nothing to the buffer and is then turned down by the parser as invalid
  // JSON.
  buf << in.rdbuf();
  if (in.bad()) {
    ctx.fail(fmt::format("cannot read {}: {}", file, std::strerror(errno)));
    return ExitCode::Failed;
  }
  // Parsed before the store is requested, so a bad file is reported in full with no change begun.
  JsonImport parsed = parseImport(buf.str());
  if (!parsed.errors.empty()) {
    for (const auto& e : parsed.errors) ctx.fail(fmt::format("{}: {}", file, e));
    ctx.fail(fmt::format("{}: nothing was imported; the store is unchanged", file));
    return ExitCode::Failed;
  }
  ExitCode refused;
  auto* prefs = ctx.storeToChange(refused);
  if (prefs == nullptr) return refused;
  // One commit: either the whole file lands or, on failure, the file keeps what it had.
  if (!merge) prefs->deleteAll();
  // Entries from the file win over stored ones. With a store of a and b and a file of b and c,
  // --merge leaves a, b and c, and a plain import leaves b and c.
  for (const auto& e : parsed.entries) prefs->set(e.key, e.value);
  if (!ctx.save()) return ExitCode::Failed;
  // Counts the entries of the file, not the keys now in the store.
  ctx.out << fmt::format("imported {} keys\n", parsed.entries.size());
  return ExitCode::Ok;
}

}  // namespace lq::tool
