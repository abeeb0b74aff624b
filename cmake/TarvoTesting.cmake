# Test programs: GoogleTest everywhere. The host build uses the system's
# GoogleTest; the Windows build compiles the sources Debian ships.
if(WIN32)
  # The Notification below stands in for a piece of GoogleTest 1.12.1; a
  # newer GoogleTest may use it otherwise, or no longer at all.
  set(TARVO_GTEST_SOURCES /usr/src/googletest)
  set(TARVO_GTEST_VERSION 1.12.1)
  file(STRINGS ${TARVO_GTEST_SOURCES}/CMakeLists.txt gtest_version_line REGEX "set\\(GOOGLETEST_VERSION ")
  string(REGEX REPLACE ".*GOOGLETEST_VERSION ([0-9.]+).*" "\\1" gtest_version "${gtest_version_line}")
  if(NOT gtest_version STREQUAL TARVO_GTEST_VERSION)
    message(FATAL_ERROR "${TARVO_GTEST_SOURCES} holds GoogleTest '${gtest_version}', but the Windows test "
                        "programs are made for ${TARVO_GTEST_VERSION}: check tests/support/gtest_notification.h "
                        "against its gtest-port.h, then set TARVO_GTEST_VERSION in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TARVO_GTEST_SOURCES}/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  target_compile_options(gtest PRIVATE -w)
  target_compile_options(gtest_main PRIVATE -w)
  # The win32-thread compiler's runtime has no std::mutex; GoogleTest takes
  # its one use of it, Notification, from tests/support/gtest_notification.h.
  target_compile_definitions(gtest PUBLIC GTEST_HAS_NOTIFICATION_=1)
  target_compile_options(gtest PUBLIC -include ${CMAKE_SOURCE_DIR}/tests/support/gtest_notification.h)
  add_library(tarvo_gtest_notification OBJECT ${CMAKE_SOURCE_DIR}/tests/support/gtest_notification.cpp)
  target_link_libraries(gtest PRIVATE tarvo_gtest_notification)
  set(TARVO_GTEST gtest gtest_main)
else()
  find_package(GTest REQUIRED)
  set(TARVO_GTEST GTest::gtest GTest::gtest_main)
endif()

# tarvo_add_test(NAME SOURCES... [LABELS label...])
# One test program linked with the whole logic and this build's platform
# seam; ctest runs it (under Wine on the Windows build).
function(tarvo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LABELS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tarvo_logic tarvo_platform ${ARG_LIBS} ${TARVO_GTEST})
  if(WIN32)
    target_link_libraries(${name} PRIVATE tarvo_frontend tarvo_resources_obj
                          user32 gdi32 advapi32 shell32 winmm)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# One test program per *_test.cpp file of the calling folder, each linked with
# the extra sources and libraries given.
function(tarvo_add_test_folder)
  cmake_parse_arguments(ARG "" "PREFIX" "EXTRA_SOURCES;LABELS;LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(test ${tests})
    get_filename_component(stem ${test} NAME_WE)
    tarvo_add_test(${ARG_PREFIX}${stem} SOURCES ${test} ${ARG_EXTRA_SOURCES}
                   LABELS ${ARG_LABELS} LIBS ${ARG_LIBS})
  endforeach()
endfunction()
