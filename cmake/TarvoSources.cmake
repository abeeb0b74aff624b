# tarvo_sources([MAY_INCLUDE folder...] LOGIC file... [FRONTEND file...]
#               [PROGRAM file...])
#
# Every subsystem folder names each of its .cpp files in one of three lists:
#   LOGIC     portable code with no Windows header: goes into every build;
#   FRONTEND  Windows front-end code (dialogs, the main window): goes into
#             the Windows build only;
#   PROGRAM   sources the folder's own CMakeLists.txt builds into a program.
# MAY_INCLUDE names the other folders whose headers the folder's files may
# include; includes point down the layers the README describes.
#
# A .cpp file of the folder that is in no list stops the build: the folder
# is globbed again at every build (CONFIGURE_DEPENDS), so a new or renamed
# file cannot drop out of a build unseen. (A listed file that does not
# exist CMake reports by itself.)
#
# What the files include (the direction of includes, no <windows.h> in a
# LOGIC file) is checked when CMake configures and again by the test
# source_layers whenever the tests run, since an include added later to an
# existing file changes no list and makes CMake configure nothing
# (cmake/TarvoLayers.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/TarvoLayers.cmake)

# tarvo_include_rules([MAY_INCLUDE folder...] [LOGIC file...] [RECURSE])
# Registers the include rules of the calling top-level folder (with RECURSE,
# of its subfolders too) for the test, and checks them now.
function(tarvo_include_rules)
  cmake_parse_arguments(ARG "RECURSE" "" "MAY_INCLUDE;LOGIC" ${ARGN})
  file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY TARVO_LAYER_FOLDERS ${where})
  set_property(GLOBAL PROPERTY TARVO_LAYER_${where}_MAY_INCLUDE ${ARG_MAY_INCLUDE})
  set_property(GLOBAL PROPERTY TARVO_LAYER_${where}_LOGIC ${ARG_LOGIC})
  set_property(GLOBAL PROPERTY TARVO_LAYER_${where}_RECURSE ${ARG_RECURSE})
  tarvo_layer_problems(${CMAKE_SOURCE_DIR} ${where} "${ARG_MAY_INCLUDE}" "${ARG_LOGIC}" ${ARG_RECURSE} problems)
  if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
endfunction()

function(tarvo_sources)
  cmake_parse_arguments(ARG "" "" "MAY_INCLUDE;LOGIC;FRONTEND;PROGRAM" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${folder})
  set(listed ${ARG_LOGIC} ${ARG_FRONTEND} ${ARG_PROGRAM})

  file(GLOB present RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(name ${present})
    if(NOT name IN_LIST listed)
      message(FATAL_ERROR "${where}/${name} is in no list of ${where}/CMakeLists.txt: "
                          "add it under LOGIC, FRONTEND or PROGRAM")
    endif()
  endforeach()

  tarvo_include_rules(MAY_INCLUDE ${ARG_MAY_INCLUDE} LOGIC ${ARG_LOGIC})

  foreach(name ${ARG_LOGIC})
    target_sources(tarvo_logic PRIVATE ${folder}/${name})
  endforeach()
  if(WIN32)
    foreach(name ${ARG_FRONTEND})
      target_sources(tarvo_frontend PRIVATE ${folder}/${name})
    endforeach()
  endif()
endfunction()

# Writes what the folders registered into the build folder and adds the test
# source_layers, which checks it against the files as they are when it runs.
# Called once every folder has been added.
function(tarvo_add_layer_test)
  get_property(folders GLOBAL PROPERTY TARVO_LAYER_FOLDERS)
  set(text "set(TARVO_SOURCE_ROOT \"${CMAKE_SOURCE_DIR}\")\nset(TARVO_LAYER_FOLDERS \"${folders}\")\n")
  foreach(where ${folders})
    foreach(field MAY_INCLUDE LOGIC RECURSE)
      get_property(value GLOBAL PROPERTY TARVO_LAYER_${where}_${field})
      string(APPEND text "set(TARVO_LAYER_${where}_${field} \"${value}\")\n")
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/source_layers.cmake "${text}")
  add_test(NAME source_layers
           COMMAND ${CMAKE_COMMAND} -DLAYERS=${CMAKE_BINARY_DIR}/source_layers.cmake
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake)
endfunction()
