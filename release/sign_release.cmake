# Run by CPack after it has laid out the release's files and before it packs
# them (CPACK_PRE_BUILD_SCRIPTS): signs every program and module among them
# with the publisher's certificate, when one is given, so that the ZIP holds
# the signed files. Without a certificate it does nothing, and the release
# stays the same byte for byte from build to build.
#
# The settings come from the cache variables TARVO_SIGN_* (as
# CPACK_TARVO_SIGN_*) or, where one is empty, from the environment
# variable of the same name. Only paths are handled here: the key and its
# password stay in their files, and no command line holding either is
# printed.

# A run that fails from here on must leave no ZIP or sums of an earlier run
# behind, where they could be taken for this run's (an unsigned release
# for a signed one).
file(REMOVE "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip"
            "${CPACK_PACKAGE_DIRECTORY}/${CPACK_TARVO_SUMS_NAME}")

foreach(setting CERT KEY PASSWORD_FILE TIMESTAMP_URL)
  set(sign_${setting} "${CPACK_TARVO_SIGN_${setting}}")
  if(sign_${setting} STREQUAL "")
    set(sign_${setting} "$ENV{TARVO_SIGN_${setting}}")
  endif()
endforeach()

if(sign_CERT STREQUAL "" AND sign_KEY STREQUAL "")
  return()
endif()
# Half a signing set-up is a mistake, not a wish for an unsigned release.
if(sign_CERT STREQUAL "" OR sign_KEY STREQUAL "")
  message(FATAL_ERROR "Signing needs both TARVO_SIGN_CERT and TARVO_SIGN_KEY; only one is set")
endif()
foreach(file IN ITEMS "${sign_CERT}" "${sign_KEY}" "${sign_PASSWORD_FILE}")
  if(NOT file STREQUAL "" AND NOT EXISTS "${file}")
    message(FATAL_ERROR "Signing: ${file} does not exist")
  endif()
endforeach()

find_program(OSSLSIGNCODE osslsigncode)
if(NOT OSSLSIGNCODE)
  message(FATAL_ERROR "Signing needs osslsigncode (Debian package osslsigncode; scripts/install-deps.sh)")
endif()

set(options -certs "${sign_CERT}" -key "${sign_KEY}" -h sha256 -n "${CPACK_TARVO_SIGN_DESCRIPTION}")
if(NOT sign_PASSWORD_FILE STREQUAL "")
  list(APPEND options -readpass "${sign_PASSWORD_FILE}")
endif()
set(stamped "")
if(NOT sign_TIMESTAMP_URL STREQUAL "")
  list(APPEND options -ts "${sign_TIMESTAMP_URL}")
  set(stamped ", time-stamped")
endif()

# Every program and module, whatever its name, so that a file added to the
# release is signed with the others.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER programs INCLUDE REGEX "\\.([Ee][Xx][Ee]|[Dd][Ll][Ll]|[Rr][Ee][Nn])$")
list(SORT programs)
if(NOT programs)
  message(FATAL_ERROR "Signing: no program found in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  file(RELATIVE_PATH name "${CPACK_TEMPORARY_DIRECTORY}" "${program}")
  execute_process(COMMAND "${OSSLSIGNCODE}" sign ${options} -in "${program}" -out "${program}.signed"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    file(REMOVE "${program}.signed")
    message(FATAL_ERROR "Signing ${name} failed:\n${output}")
  endif()
  file(RENAME "${program}.signed" "${program}")
  message(STATUS "Signed ${name} (Authenticode, SHA-256${stamped})")
endforeach()
