# tarvo_sources(LOGIC file... [FRONTEND file...] [PROGRAM file...])
#
# Every subsystem folder names each of its .cpp files in one of three lists:
#   LOGIC     portable code with no Windows header: goes into every build;
#   FRONTEND  Windows front-end code (dialogs, the main window, list boxes):
#             goes into the Windows build only;
#   PROGRAM   sources the folder's own CMakeLists.txt builds into a program.
# Configuring fails when a .cpp file of the folder is in no list, a listed
# file does not exist or is listed twice, or a LOGIC file includes
# <windows.h>, so a new or renamed file cannot drop out of a build unseen.
function(tarvo_sources)
  cmake_parse_arguments(ARG "" "" "LOGIC;FRONTEND;PROGRAM" ${ARGN})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${folder})
  set(listed ${ARG_LOGIC} ${ARG_FRONTEND} ${ARG_PROGRAM})

  set(seen "")
  foreach(name ${listed})
    if(name IN_LIST seen)
      message(FATAL_ERROR "${where}/${name} is listed twice in ${where}/CMakeLists.txt")
    endif()
    list(APPEND seen ${name})
    if(NOT EXISTS ${folder}/${name})
      message(FATAL_ERROR "${where}/CMakeLists.txt lists ${name}, which does not exist")
    endif()
  endforeach()

  # Globbed only to check the lists; re-checked at every build.
  file(GLOB present RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(name ${present})
    if(NOT name IN_LIST listed)
      message(FATAL_ERROR "${where}/${name} is in no list of ${where}/CMakeLists.txt: "
                          "add it under LOGIC, FRONTEND or PROGRAM")
    endif()
  endforeach()

  foreach(name ${ARG_LOGIC})
    file(STRINGS ${folder}/${name} windowsInclude REGEX "^[ \t]*#[ \t]*include[ \t]*<windows\\.h>")
    if(windowsInclude)
      message(FATAL_ERROR "${where}/${name} is listed under LOGIC but includes <windows.h>: "
                          "move it under FRONTEND or keep the Windows calls behind platform/")
    endif()
    target_sources(tarvo_logic PRIVATE ${folder}/${name})
  endforeach()
  if(WIN32)
    foreach(name ${ARG_FRONTEND})
      target_sources(tarvo_frontend PRIVATE ${folder}/${name})
    endforeach()
  endif()
endfunction()
