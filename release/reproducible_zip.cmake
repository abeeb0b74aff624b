# Run by CPack after it has made the release ZIP and before it copies it
# into the build folder (CPACK_POST_BUILD_SCRIPTS): rewrites each archive so
# that two builds of one commit, wherever and whenever they run, give the
# same bytes (see reproducible_zip.py).
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND "${CPACK_TARVO_PYTHON}" "${CPACK_TARVO_REPRODUCIBLE_ZIP}" "${archive}"
                          "${CPACK_TARVO_ENTRY_TIME}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not rewrite ${archive} with fixed entries")
  endif()
endforeach()
