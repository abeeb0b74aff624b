# Run by CPack after the archive has been rewritten (CPACK_POST_BUILD_SCRIPTS,
# after reproducible_zip.cmake): writes SHA256SUMS beside the release ZIP,
# one line "SUM  NAME" for the ZIP and for each file in it, as sha256sum
# writes and checks them (`sha256sum -c SHA256SUMS` in a folder holding the
# ZIP and the unpacked files). The files are those CPack packed: signed,
# when the release is.
set(lines "")
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 "${archive}" sum)
  get_filename_component(name "${archive}" NAME)
  string(APPEND lines "${sum}  ${name}\n")
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT files)
foreach(name IN LISTS files)
  file(SHA256 "${CPACK_TEMPORARY_DIRECTORY}/${name}" sum)
  string(APPEND lines "${sum}  ${name}\n")
endforeach()
file(WRITE "${CPACK_PACKAGE_DIRECTORY}/${CPACK_TARVO_SUMS_NAME}" "${lines}")
