# tarvo_version_resource(TARGET DESCRIPTION text [ORIGINAL_NAME name])
#
# Gives a shipped program or module its version resource: what Explorer's
# Details tab, Task Manager and crash reports show of it. The version,
# product, company and copyright are the project's (top CMakeLists.txt);
# the description is the file's own. The original file name defaults to the
# name the target is built as, and the internal name is that name without
# its extension.
#
# The numbers and texts come from cmake/tarvo_version.h.in, written once
# into the build folder, and the resource itself from
# cmake/version_resource.rc; the script written here for each target only
# names the file's own texts and type. Nothing in it depends on the time or
# the machine, so two builds of one commit stay the same.

if(WIN32)
  set(TARVO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvo_version.h.in ${TARVO_GENERATED_DIR}/tarvo_version.h @ONLY)
endif()

function(tarvo_version_resource target)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DESCRIPTION;ORIGINAL_NAME" "" ${ARGN})
  if(NOT ARG_DESCRIPTION)
    message(FATAL_ERROR "tarvo_version_resource(${target}): DESCRIPTION is missing")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tarvo_version_resource(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  # The texts go into a C string in the script: a quote or a backslash would
  # end or change it.
  if(ARG_DESCRIPTION MATCHES "[\"\\\\]" OR ARG_ORIGINAL_NAME MATCHES "[\"\\\\]")
    message(FATAL_ERROR "tarvo_version_resource(${target}): no quote or backslash in the texts")
  endif()

  # Windows Vista and later take a 32-bit program without an execution level
  # in its manifest (the Launcher has none, on purpose) for an installer
  # when its version strings hold one of these words, and ask for an
  # administrator before it starts.
  string(TOLOWER "${ARG_DESCRIPTION} ${ARG_ORIGINAL_NAME} ${TARVO_PRODUCT_NAME}" texts)
  if(texts MATCHES "install|setup|update|patch")
    message(FATAL_ERROR "tarvo_version_resource(${target}): \"${CMAKE_MATCH_0}\" in a version string would "
                        "make Windows take the program for an installer")
  endif()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(file_type VFT_APP)
  elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    set(file_type VFT_DLL)
  else()
    message(FATAL_ERROR "tarvo_version_resource(${target}): a ${type} is no file of its own")
  endif()

  if(ARG_ORIGINAL_NAME)
    set(original_name "${ARG_ORIGINAL_NAME}")
    get_filename_component(internal_name "${ARG_ORIGINAL_NAME}" NAME_WE)
  else()
    set(original_name "$<TARGET_FILE_NAME:${target}>")
    set(internal_name "$<TARGET_FILE_BASE_NAME:${target}>")
  endif()

  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  file(GENERATE OUTPUT ${script} CONTENT
"// The version resource of ${target}, written by tarvo_version_resource().
#define TARVO_FILE_DESCRIPTION \"${ARG_DESCRIPTION}\"
#define TARVO_ORIGINAL_FILENAME \"${original_name}\"
#define TARVO_INTERNAL_NAME \"${internal_name}\"
#define TARVO_FILE_TYPE ${file_type}
#include \"cmake/version_resource.rc\"
")
  set_source_files_properties(${script} PROPERTIES GENERATED TRUE
    OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/version_resource.rc;${TARVO_GENERATED_DIR}/tarvo_version.h")
  target_sources(${target} PRIVATE ${script})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${TARVO_GENERATED_DIR})
endfunction()
