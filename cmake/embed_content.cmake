# cmake -DOUT=file.cpp -DFILES="a.json;b.json" [-DNAME=function] -P embed_content.cmake
# Writes a C++ source holding each file's bytes, for embeddedChapters() (or the function
# NAME, for another language's book).
if(NOT NAME)
  set(NAME embeddedChapters)
endif()
set(body "")
set(table "")
set(i 0)
foreach(file ${FILES})
  get_filename_component(name ${file} NAME)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kFile${i}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", {reinterpret_cast<const char*>(kFile${i}), sizeof(kFile${i}) - 1}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE ${OUT}.part "// Made by cmake/embed_content.cmake from assets/content; not edited by hand.
#include \"backends/web/embedded_content.h\"

namespace lq::web {
namespace {
${body}
}  // namespace

std::span<const content::ChapterText> ${NAME}() {
  static const content::ChapterText files[] = {
${table}  };
  return files;
}

}  // namespace lq::web
")
file(RENAME ${OUT}.part ${OUT})
