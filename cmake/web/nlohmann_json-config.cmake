# nlohmann-json for the web build, from the system's headers. Exceptions are off there:
# callers parse with the no-throw form.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${LQ_WEB_INCLUDE})
endif()
