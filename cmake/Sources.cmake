# Source sets of the layers, bottom to top: one folder, one layer, one
# library, linking only the layers below it (cmake/Layers.cmake checks that
# it needs nothing more).  The native build has only the portable code (no
# windows.h): core/, interchange/ (bank files in and out) and the file
# formats of storage/.  A storage file that uses the Win32 API ends in
# _win.cpp or is the options file.
set(TILLORY_LAYERS core interchange win_base storage register_view window_kit workflows shell)
if(WIN32)
  set(TILLORY_BUILT_LAYERS ${TILLORY_LAYERS})
else()
  set(TILLORY_BUILT_LAYERS core interchange storage)
endif()

function(tillory_layer_sources layer out)
  set(src ${CMAKE_SOURCE_DIR})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${src}/${layer}/*.cpp)
  if(layer STREQUAL "storage" AND NOT WIN32)
    list(FILTER all EXCLUDE REGEX "(_win|/options_file)\\.cpp$")
  endif()
  list(FILTER all EXCLUDE REGEX "/shell/winmain\\.cpp$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The portable sources, for the fuzzers and the benchmarks' own build.
function(tillory_portable_sources out)
  set(all)
  foreach(layer core interchange storage)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "(_win|/options_file)\\.cpp$")
    list(APPEND all ${srcs})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
