# Run by the windows-test-kit target: lays out OUT_DIR/NAME from the files
# listed in FILES (each at its place below BUILD_DIR; the programs below
# tests\ without their symbols, which only make the download larger) and
# run-tests.cmd (SCRIPT, with the line ends of Windows' command
# interpreter), and packs the folder as OUT_DIR/NAME.zip with fixed entries.
set(root ${OUT_DIR}/${NAME})
file(REMOVE_RECURSE ${root} ${OUT_DIR}/${NAME}.zip)
file(STRINGS ${FILES} files)
foreach(file IN LISTS files)
  file(RELATIVE_PATH place ${BUILD_DIR} ${file})
  if(place MATCHES "^\\.\\.")
    message(FATAL_ERROR "${file} lies outside ${BUILD_DIR}")
  endif()
  get_filename_component(folder ${root}/${place} DIRECTORY)
  file(COPY ${file} DESTINATION ${folder})
  if(place MATCHES "^tests/.*\\.(exe|dll)$")
    execute_process(COMMAND ${STRIP} --strip-all ${root}/${place} RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "Could not strip ${root}/${place}")
    endif()
  endif()
endforeach()

file(READ ${SCRIPT} script)
string(REPLACE "\r\n" "\n" script "${script}")
string(REPLACE "\n" "\r\n" script "${script}")
file(WRITE ${root}/run-tests.cmd "${script}")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${NAME}.zip --format=zip ${NAME}
                WORKING_DIRECTORY ${OUT_DIR} RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "Could not pack ${root}")
endif()
execute_process(COMMAND ${PYTHON} ${REPRODUCIBLE_ZIP} ${OUT_DIR}/${NAME}.zip ${ENTRY_TIME} RESULT_VARIABLE rewritten)
if(NOT rewritten EQUAL 0)
  message(FATAL_ERROR "Could not rewrite ${OUT_DIR}/${NAME}.zip with fixed entries")
endif()
