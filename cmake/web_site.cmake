# cmake -DOUT=dir -DSHELL_DIR=dir -DPROGRAM_DIR=dir -DFONT_DIR=dir -DNODE=node -P web_site.cmake
# Puts the web site together: the page and its files, the program, the fonts, and a
# service worker that knows every file and the build it belongs to; then brotli and gzip
# copies beside the files they make smaller.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT} ${OUT}/icons ${OUT}/fonts)
file(GLOB shell_files ${SHELL_DIR}/*)
foreach(f ${shell_files})
  if(IS_DIRECTORY ${f} OR f MATCHES "\\.in$")
    continue()
  endif()
  file(COPY ${f} DESTINATION ${OUT})
endforeach()
file(GLOB icons ${SHELL_DIR}/icons/*)
file(COPY ${icons} DESTINATION ${OUT}/icons)
file(COPY ${PROGRAM_DIR}/lumenquill.js ${PROGRAM_DIR}/lumenquill.wasm DESTINATION ${OUT})
file(GLOB fonts ${FONT_DIR}/*.woff2)
file(COPY ${fonts} DESTINATION ${OUT}/fonts)

# The worker's cache is named for the build: a new build is a new worker, which fetches
# the new files and then takes over (the page reloads once, with progress saved).
file(GLOB_RECURSE site RELATIVE ${OUT} ${OUT}/*)
list(SORT site)
set(hashes "")
set(list "    './',\n")
foreach(f ${site})
  file(SHA256 ${OUT}/${f} h)
  string(APPEND hashes "${f}=${h}\n")
  string(APPEND list "    './${f}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 BUILD_VERSION)
set(BUILD_FILES "${list}")
configure_file(${SHELL_DIR}/sw.js.in ${OUT}/sw.js @ONLY)
file(WRITE ${OUT}/version.txt "${BUILD_VERSION}\n")

execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/precompress.mjs ${OUT}
                RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "could not precompress the site (${packed})")
endif()
