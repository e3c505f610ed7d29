# One static library per layer, each linking the layer just below it (and so
# every layer below).  A static library alone would still let a lower layer
# call upward, the program links them all; so each layer also gets a check
# program that takes the whole layer (--whole-archive) and only the layers
# below: any symbol taken from a higher layer fails that link.
# below: the library the first layer links (empty at the bottom).
function(tillory_add_layers below)
  foreach(layer ${ARGN})
    tillory_layer_sources(${layer} srcs)
    if(NOT srcs)
      message(FATAL_ERROR "layer ${layer} has no sources")
    endif()
    set(lib tillory_${layer})
    add_library(${lib} STATIC ${srcs})
    target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC ${below})
    if(TILLORY_LAYER_FLAGS)
      target_compile_options(${lib} PRIVATE ${TILLORY_LAYER_FLAGS})
    endif()

    add_executable(layer_check_${layer} ${CMAKE_SOURCE_DIR}/cmake/layer_check_main.cpp)
    target_link_libraries(layer_check_${layer} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    if(TILLORY_LAYER_LINK_FLAGS)
      target_link_options(layer_check_${layer} PRIVATE ${TILLORY_LAYER_LINK_FLAGS})
    endif()
    set(below ${lib})
  endforeach()
endfunction()
