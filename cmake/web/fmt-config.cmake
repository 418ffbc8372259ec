# fmt for the web build: header-only, from the system's headers (an imported target's
# folders count as system headers, so their warnings stay out of -Werror).
if(NOT TARGET fmt::fmt)
  add_library(fmt::fmt INTERFACE IMPORTED)
  set_target_properties(fmt::fmt PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${LQ_WEB_INCLUDE}
    INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
endif()
