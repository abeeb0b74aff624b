# The rules on what a folder's files include, read from the files as they
# are now. Used when CMake configures (cmake/TarvoSources.cmake) and by the
# test source_layers (cmake/check_layers.cmake), which reads the files again
# each time the tests run: an include added to a file after the last
# configure builds without complaint but fails the test command.
#
# tarvo_layer_problems(ROOT FOLDER MAY_INCLUDE LOGIC RECURSE OUT) sets OUT to
# one message per broken rule of the top-level folder FOLDER of ROOT (and,
# with RECURSE true, of its subfolders):
#   - a file includes a header of a folder other than its own or one of
#     MAY_INCLUDE (a ;-list);
#   - a file of LOGIC (a ;-list of .cpp names), portable code, includes
#     <windows.h>.
function(tarvo_layer_problems root where mayInclude logic recurse out)
  set(folder ${root}/${where})
  if(recurse)
    file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*.cpp ${folder}/*.h)
  else()
    file(GLOB files RELATIVE ${folder} ${folder}/*.cpp ${folder}/*.h)
  endif()
  list(SORT files)
  string(JOIN ", " allowed ${mayInclude})
  if(allowed STREQUAL "")
    set(allowed "no other folder")
  endif()

  set(problems "")
  foreach(name ${files})
    file(STRINGS ${folder}/${name} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*$" "\\1" target "${line}")
      if(NOT target STREQUAL where AND NOT target IN_LIST mayInclude)
        list(APPEND problems "${where}/${name} includes a header of ${target}/, but ${where}/ may include only its own and: ${allowed}")
      endif()
    endforeach()
  endforeach()

  foreach(name ${logic})
    if(EXISTS ${folder}/${name})
      file(STRINGS ${folder}/${name} windowsInclude REGEX "^[ \t]*#[ \t]*include[ \t]*<windows\\.h>")
      if(windowsInclude)
        list(APPEND problems "${where}/${name} is listed under LOGIC but includes <windows.h>: move it under FRONTEND or keep the Windows calls behind platform/")
      endif()
    endif()
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()
