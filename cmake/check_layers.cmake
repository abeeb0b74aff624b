# The test source_layers: checks the include rules of every folder that the
# build registered (see cmake/TarvoLayers.cmake) against the files as they
# are now. Usage: cmake -DLAYERS=<build>/source_layers.cmake -P check_layers.cmake
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/TarvoLayers.cmake)
include(${LAYERS})

set(broken 0)
foreach(where ${TARVO_LAYER_FOLDERS})
  tarvo_layer_problems(${TARVO_SOURCE_ROOT} ${where} "${TARVO_LAYER_${where}_MAY_INCLUDE}"
                       "${TARVO_LAYER_${where}_LOGIC}" "${TARVO_LAYER_${where}_RECURSE}" problems)
  foreach(problem ${problems})
    message("FAIL: ${problem}")
    math(EXPR broken "${broken} + 1")
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "${broken} include rule(s) broken; the table in README.md says which folder may include which")
endif()
list(JOIN TARVO_LAYER_FOLDERS ", " folders)
message("PASS: the includes of ${folders} point only where their folder may")
