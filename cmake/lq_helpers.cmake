# lq_library(NAME SOURCES ... DEPS ...): a static library of one subsystem.
function(lq_library name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC lq_warnings ${L_PUBLIC_DEPS} PRIVATE ${L_DEPS})
endfunction()

# lq_test(NAME LABEL label SOURCES ... LIBS ...): a GoogleTest program whose cases
# ctest lists one by one under the subsystem's label (ctest -L puzzle).
function(lq_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE lq_warnings ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # LQ_REMINDERS=off: a game started by a test never touches the user's own scheduler.
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} ENVIRONMENT LQ_REMINDERS=off
                       DISCOVERY_TIMEOUT 120 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
