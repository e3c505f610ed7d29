# Source sets of the layers, bottom to top.  Each layer is one library that
# links only the layers below it (cmake/Layers.cmake checks that it needs
# nothing more).  Portable code (no windows.h) is core/ and the file formats
# of storage/; a storage file that uses the Win32 API ends in _win.cpp or is
# the options file.
set(TILLORY_PORTABLE_LAYERS core storage_formats)
set(TILLORY_WINDOWS_LAYERS win_base storage register_view window_kit workflows shell)

function(tillory_layer_sources layer out)
  set(src ${CMAKE_SOURCE_DIR})
  if(layer STREQUAL "storage_formats" OR layer STREQUAL "storage")
    file(GLOB all CONFIGURE_DEPENDS ${src}/storage/*.cpp)
    set(win ${all})
    list(FILTER win INCLUDE REGEX "(_win|/options_file)\\.cpp$")
    if(layer STREQUAL "storage")
      set(all ${win})
    else()
      list(REMOVE_ITEM all ${win})
    endif()
  else()
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${src}/${layer}/*.cpp)
  endif()
  list(FILTER all EXCLUDE REGEX "/shell/winmain\\.cpp$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

function(tillory_portable_sources out)
  set(all)
  foreach(layer ${TILLORY_PORTABLE_LAYERS})
    tillory_layer_sources(${layer} srcs)
    list(APPEND all ${srcs})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
