# Settings of the WebAssembly build (configured with emscripten's toolchain file).
set(LQ_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(LQ_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# Folders whose code needs the desktop's libraries (SQLite, the command-line tool).
set(LQ_DESKTOP_ONLY_DIRS sqlite tool)

# fmt and nlohmann-json are used header-only from the system's packages. Their folders are
# reached through links in the build tree, so the rest of /usr/include (glibc's headers)
# never comes into the compiler's search path.
set(LQ_WEB_INCLUDE ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${LQ_WEB_INCLUDE})
foreach(lib fmt nlohmann)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: install libfmt-dev and nlohmann-json3-dev")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${LQ_WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()
set(fmt_DIR ${CMAKE_CURRENT_LIST_DIR}/web)
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/web)
# This libc++ has coroutines only as std::experimental (platform/coro.h picks them), and
# clang 14 warns that they will go.
target_compile_options(lq_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
