# Every subsystem folder holds portable logic and, in files whose names end
# in _dialog.cpp, _window.cpp or _win32.cpp, Windows front-end code. The
# logic goes into every build; the front end only into the Windows build.
function(tarvo_collect_sources)
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER all EXCLUDE REGEX "/winmain\\.cpp$")
  set(front ${all})
  list(FILTER front INCLUDE REGEX "_(dialog|window|win32)\\.cpp$")
  list(FILTER all EXCLUDE REGEX "_(dialog|window|win32)\\.cpp$")
  if(all)
    target_sources(tarvo_logic PRIVATE ${all})
  endif()
  if(WIN32 AND front)
    target_sources(tarvo_frontend PRIVATE ${front})
  endif()
endfunction()
