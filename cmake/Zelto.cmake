# Sanitizer builds run every test with the suppressions of reports that come
# only from Qt itself (tests/sanitizer/); undefined behaviour fails the test.
set(ZELTO_SANITIZER_ENV "")
if(ZELTO_TSAN)
  list(APPEND ZELTO_SANITIZER_ENV
    "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/tsan.supp")
endif()
if(ZELTO_SANITIZE OR ZELTO_FUZZ)
  list(APPEND ZELTO_SANITIZER_ENV
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# zelto_add_layer(<name> SOURCES ... [DEPS ...])
# One static library per layer; DEPS are lower layers or Qt/boost targets.
function(zelto_add_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(zelto_${name} STATIC ${ARG_SOURCES})
  target_include_directories(zelto_${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(zelto_${name} PUBLIC ${ARG_DEPS})
endfunction()

# zelto_add_test(<layer> <name> SOURCES ... [LIBS ...] [WIDGETS] [OPENGL] [TIMEOUT s])
# One GoogleTest executable registered in CTest with the layer as its label.
# WIDGETS runs it on the offscreen platform; OPENGL gives it the "opengl"
# label so the test script can run it under Xvfb.
function(zelto_add_test layer name)
  cmake_parse_arguments(ARG "WIDGETS;OPENGL" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set(labels ${layer})
  set(env "")
  if(ARG_WIDGETS)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ARG_OPENGL)
    list(APPEND labels opengl)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT})
  list(APPEND env ${ZELTO_SANITIZER_ENV})
  if(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()

# zelto_add_bench(<name> SOURCES ... [LIBS ...])
function(zelto_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
