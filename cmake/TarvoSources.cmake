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
# MAY_INCLUDE is the folder's include rule (cmake/TarvoLayers.cmake); the
# test source_layers holds every compiled file to it, and holds the LOGIC
# files to opening no Windows header.

include(${CMAKE_CURRENT_LIST_DIR}/TarvoLayers.cmake)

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

  tarvo_include_rules(MAY_INCLUDE ${ARG_MAY_INCLUDE})

  foreach(name ${ARG_LOGIC})
    target_sources(tarvo_logic PRIVATE ${folder}/${name})
  endforeach()
  if(WIN32)
    foreach(name ${ARG_FRONTEND})
      target_sources(tarvo_frontend PRIVATE ${folder}/${name})
    endforeach()
  endif()
endfunction()
