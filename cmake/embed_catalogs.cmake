# Writes OUT: a C++ source holding each compiled catalogue (MO_FILES, named CODE.mo) as
# bytes, and embeddedCatalog() that finds one by its language's code.
set(body "")
set(table "")
foreach(mo ${MO_FILES})
  get_filename_component(code ${mo} NAME_WE)
  file(READ ${mo} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "constexpr unsigned char k_${code}[] = {${bytes}};\n")
  string(APPEND table "    {\"${code}\", k_${code}},\n")
endforeach()
file(WRITE ${OUT}.tmp "// Made by cmake/embed_catalogs.cmake from po/*.po; do not edit.
#include <string_view>
#include <utility>

#include \"platform/tr.h\"

namespace lq::i18n {
namespace {
${body}
struct Embedded {
  std::string_view code;
  std::span<const unsigned char> bytes;
};
const Embedded kEmbedded[] = {
${table}};
}  // namespace

std::span<const unsigned char> embeddedCatalog(Language language) {
  for (const Embedded& e : kEmbedded)
    if (e.code == languageCode(language)) return e.bytes;
  return {};
}

}  // namespace lq::i18n
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
