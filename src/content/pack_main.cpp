// Build step: checks a content folder in full and writes its pack as a C++ source file:
//   lq_content_pack DIR OUT.cpp [FUNCTION]
// FUNCTION names the function of shipped_pack.h that returns it (default shippedPack; each
// language's book has its own). Fails, writing nothing, when the folder has any problem.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

#include "content/content_pack.h"

int main(int argc, char** argv) {
  const std::string function = argc == 4 ? argv[3] : "shippedPack";
  const bool identifier =
      !function.empty() && std::isalpha(static_cast<unsigned char>(function[0])) != 0 &&
      std::all_of(function.begin(), function.end(),
                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
  if ((argc != 3 && argc != 4) || !identifier) {
    std::fputs("usage: lq_content_pack DIR OUT.cpp [FUNCTION]\n", stderr);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const lq::content::ContentLoad load = lq::content::loadContentFolder(dir);
  if (!load.ok()) {
    std::fprintf(stderr, "%s\n", lq::content::startupMessage(load.problems).c_str());
    return 1;
  }
  const auto files = lq::content::describeChapterFiles(dir);
  if (!files) {
    std::fprintf(stderr, "cannot read the chapter files of %s\n", argv[1]);
    return 1;
  }
  const std::string pack = lq::content::packContent(*load.content, *files);
  std::string out =
      "// Made by lq_content_pack from the checked content folder; not edited by hand.\n"
      "#include \"content/shipped_pack.h\"\n\nnamespace lq::content {\nnamespace {\n"
      "const unsigned char kPack[] = {\n";
  char byte[8];
  for (std::size_t i = 0; i < pack.size(); ++i) {
    std::snprintf(byte, sizeof byte, "%u,", static_cast<unsigned char>(pack[i]));
    out += byte;
    if (i % 24 == 23) out += '\n';
  }
  out += "};\n}  // namespace\n\nstd::string_view " + function +
         "() {\n"
         "  return {reinterpret_cast<const char*>(kPack), sizeof kPack};\n}\n\n"
         "}  // namespace lq::content\n";
  const std::string tmp = std::string(argv[2]) + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary);
    if (!f || !(f << out)) {
      std::fprintf(stderr, "cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  std::filesystem::rename(tmp, argv[2]);
  return 0;
}
