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

# zelto_add_test(<layer> <name> SOURCES ... [LIBS ...] [WIDGETS] [OPENGL] [TIMEOUT s] [LABELS ...])
# One GoogleTest executable registered in CTest with the layer as its label,
# and the LABELS beside it (e.g. "qtpaint": it checks pixels that Qt's raster
# painter draws, so the test script runs it once more with Qt's plain drawing
# routines).
# WIDGETS runs it on the offscreen platform; OPENGL gives it the "opengl"
# label so the test script can run it under Xvfb. The OpenGL tests of a run
# share that one X server, its pointer and its focus: a window another test
# maps over ours, or a pointer another test moves, reaches our windows as
# real crossing and motion events. So no two of them run at once.
#
# The support sources that many test executables share (fixtures, fakes, the
# offscreen main) are compiled once, into an object library each, and their
# objects linked into every executable that names them: compiled per
# executable they were a fifth of a cold build.
set(ZELTO_SHARED_TEST_SOURCES
  tests/support/PlanesAndMessages.cpp tests/support/OffscreenMain.cpp
  tests/document/DocTestSupport.cpp tests/document/SceneTestSupport.cpp
  tests/filters/FiltersTestSupport.cpp tests/filters/FilterFakes.cpp
  tests/cmm/CmmTestUtil.cpp tests/gui/GuiTestSupport.cpp tests/window/WindowTestSupport.cpp
  tests/support/ReferencePicture.cpp)
list(TRANSFORM ZELTO_SHARED_TEST_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/")

# The object library of one shared support source, made by its first user
# (whose libraries give it the include paths it compiles with).
function(_zelto_shared_test_object src libs out)
  get_filename_component(stem ${src} NAME_WE)
  set(obj zelto_testobj_${stem})
  if(NOT TARGET ${obj})
    add_library(${obj} OBJECT ${src})
    target_link_libraries(${obj} PRIVATE ${libs} GTest::gtest GTest::gmock Threads::Threads)
    target_include_directories(${obj} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${obj} PRIVATE
      ZELTO_ARTIFACT_DIR="${CMAKE_BINARY_DIR}/artifacts" ZELTO_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/artifacts"
      ZELTO_CMM_RESOURCE_DIR="${PROJECT_SOURCE_DIR}/resources/profile" ZELTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
  set(${out} ${obj} PARENT_SCOPE)
endfunction()

function(zelto_add_test layer name)
  cmake_parse_arguments(ARG "WIDGETS;OPENGL" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  set(sources "")
  set(objects "")
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(abs IN_LIST ZELTO_SHARED_TEST_SOURCES)
      _zelto_shared_test_object(${abs} "${ARG_LIBS}" obj)
      list(APPEND objects $<TARGET_OBJECTS:${obj}>)
    else()
      list(APPEND sources ${src})
    endif()
  endforeach()
  add_executable(${name} ${sources} ${objects})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set(labels ${layer} ${ARG_LABELS})
  set(env "")
  if(ARG_WIDGETS)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ARG_OPENGL)
    list(APPEND labels opengl)
    set_property(TEST ${name} PROPERTY RESOURCE_LOCK test_display)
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
