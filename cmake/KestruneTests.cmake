# One place registers every test and owns the headless environment, so no local setting
# changes a result.
set(KESTRUNE_TEST_ENV "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;LC_ALL=C.UTF-8")
if(KESTRUNE_SANITIZE)
  # Where undefined behaviour was met, not only that it was.
  list(APPEND KESTRUNE_TEST_ENV "UBSAN_OPTIONS=print_stacktrace=1")
endif()

# kestrune_gtest(name LIBS ... SOURCES ...): a GoogleTest executable, discovered by ctest.
function(kestrune_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    KESTRUNE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KESTRUNE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Labelled with the executable's name: `ctest -L core_tests` runs one executable's tests.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 LABELS ${name})
  # The environment is a list, which PROPERTIES above would cut to its first entry: it is set
  # by a script that ctest reads after the discovered tests.
  set(environment ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} "
                            "PROPERTIES ENVIRONMENT \"${KESTRUNE_TEST_ENV}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment})
endfunction()
