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
# Configuring fails when a .cpp file of the folder is in no list, a listed
# file does not exist or is listed twice, a LOGIC file includes <windows.h>,
# or a file includes a header of a folder not in MAY_INCLUDE, so a new or
# renamed file cannot drop out of a build unseen, nor an include turn the
# layers around.
function(tarvo_sources)
  cmake_parse_arguments(ARG "" "" "MAY_INCLUDE;LOGIC;FRONTEND;PROGRAM" ${ARGN})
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

  file(GLOB own RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.h)
  get_filename_component(self ${folder} NAME)
  foreach(name ${present} ${own})
    file(STRINGS ${folder}/${name} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*$" "\\1" target "${line}")
      if(NOT target STREQUAL self AND NOT target IN_LIST ARG_MAY_INCLUDE)
        string(JOIN ", " allowed ${ARG_MAY_INCLUDE})
        message(FATAL_ERROR "${where}/${name} includes a header of ${target}/, "
                            "but ${where}/ may include only its own and: ${allowed}")
      endif()
    endforeach()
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
