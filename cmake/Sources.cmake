# Source sets.  A file whose name ends in _win.cpp uses the Win32 API and is
# built only for Windows; every other .cpp in core/, storage/ and interchange/ is portable.
function(tillory_portable_sources out)
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/core/*.cpp ${CMAKE_SOURCE_DIR}/storage/*.cpp
       ${CMAKE_SOURCE_DIR}/interchange/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_win\\.cpp$")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(tillory_windows_sources out)
  file(GLOB win_srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/core/*_win.cpp ${CMAKE_SOURCE_DIR}/storage/*_win.cpp)
  file(GLOB_RECURSE ui_srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/register_view/*.cpp
       ${CMAKE_SOURCE_DIR}/shell/*.cpp
       ${CMAKE_SOURCE_DIR}/workflows/*.cpp)
  list(FILTER ui_srcs EXCLUDE REGEX "/shell/winmain\\.cpp$")
  set(${out} ${win_srcs} ${ui_srcs} PARENT_SCOPE)
endfunction()
