# The rule on what each top-level folder's files include, and the test
# source_layers that holds the compiled files to it.
#
# The test reads what the compiler really opened for every object of the
# build (Ninja's record of the compiler's dependency files), not what the
# files say: an include through "../", in angle brackets or through a macro
# counts as any other. It fails when
#   - a file opened a header of a folder its folder may not include;
#   - a file lies in a top-level folder that declared no rule;
#   - an object of the portable logic (tarvo_logic) opened <windows.h>.
# It runs on whatever the last build compiled, so it belongs after the build
# (scripts/test.sh and scripts/windows-tests.sh run every ctest label, this
# one's "layers" among them).

# tarvo_include_rules([MAY_INCLUDE entry...])
# Declares the rule of the calling top-level folder: its files may include
# its own headers and those named by the entries, each a folder ("platform")
# or a single header ("platform/module_contract.h") relative to the source
# root.
function(tarvo_include_rules)
  cmake_parse_arguments(ARG "" "" "MAY_INCLUDE" ${ARGN})
  file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(where MATCHES "/")
    message(FATAL_ERROR "${where}: include rules belong to a top-level folder")
  endif()
  set_property(GLOBAL APPEND PROPERTY TARVO_LAYER_FOLDERS ${where})
  set_property(GLOBAL PROPERTY TARVO_LAYER_${where}_MAY_INCLUDE ${ARG_MAY_INCLUDE})
endfunction()

# Writes the declared rules into the build folder and adds the test
# source_layers. Called once every folder of the build has been added.
function(tarvo_add_layer_test)
  if(NOT CMAKE_GENERATOR MATCHES "Ninja")
    message(FATAL_ERROR "The test source_layers reads Ninja's dependency log: configure with a Ninja preset")
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_property(folders GLOBAL PROPERTY TARVO_LAYER_FOLDERS)
  set(text "")
  foreach(where ${folders})
    get_property(entries GLOBAL PROPERTY TARVO_LAYER_${where}_MAY_INCLUDE)
    string(REPLACE ";" " " entries "${entries}")
    string(APPEND text "${where}: ${entries}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/source_layers.txt "${text}")
  add_test(NAME source_layers
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/check_layers.py
                   --ninja ${CMAKE_MAKE_PROGRAM} --build ${CMAKE_BINARY_DIR}
                   --source ${CMAKE_SOURCE_DIR} --rules ${CMAKE_BINARY_DIR}/source_layers.txt
                   --logic-objects CMakeFiles/tarvo_logic.dir/)
  set_tests_properties(source_layers PROPERTIES LABELS layers)
endfunction()
