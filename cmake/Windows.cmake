# The Windows side: the program, its Win32 tests (run under Wine through the
# cross-compiling emulator) and the end-to-end harness.
enable_language(RC)

# Only KnownDLLs are imported; bcrypt and winmm are looked up in System32 at
# run time (storage/system_library_win.h).
set(WIN_LIBS user32 gdi32 comdlg32 shell32)
set(STATIC_LINK -static -static-libgcc -static-libstdc++)

target_link_libraries(tillory_win_base PUBLIC ${WIN_LIBS})
target_compile_definitions(tillory_win_base PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
# The whole program without WinMain: the top layer and everything below.
add_library(tillory_app INTERFACE)
target_link_libraries(tillory_app INTERFACE tillory_shell)

set(RESOURCE_FILE ${CMAKE_SOURCE_DIR}/resources/tillory.rc)

# The help page beside Tillory.exe, built from the user guide and its pictures.
set(HELP_PAGE ${CMAKE_BINARY_DIR}/TilloryHelp.html)
file(GLOB GUIDE_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/guide/*.png)
add_custom_command(OUTPUT ${HELP_PAGE}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/build_help.py ${CMAKE_SOURCE_DIR}/docs/guide.md ${HELP_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/build_help.py ${CMAKE_SOURCE_DIR}/docs/guide.md ${GUIDE_PICTURES}
  COMMENT "Building the help page from docs/guide.md")
add_custom_target(help_page ALL DEPENDS ${HELP_PAGE})

add_executable(Tillory WIN32 ${CMAKE_SOURCE_DIR}/shell/winmain.cpp ${RESOURCE_FILE})
target_link_libraries(Tillory PRIVATE tillory_app)
target_link_options(Tillory PRIVATE ${STATIC_LINK} $<$<CONFIG:Release,MinSizeRel>:-s>)

target_link_options(portable_tests PRIVATE ${STATIC_LINK})
add_test(NAME portable_tests_wine COMMAND portable_tests)

# One test program per folder under tests/win/ (the folders follow the
# layers: tests/win/<layer>/ and tests/win/<layer>/<area>/, named
# win_<layer>_tests and win_<layer>_<area>_tests); each links the real program
# code (without WinMain) and the resources, so it can create the main window.
file(GLOB WIN_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/support/*.cpp)
set(WIN_TEST_MAIN ${CMAKE_SOURCE_DIR}/tests/win/win_test_main.cpp)
file(GLOB_RECURSE WIN_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/win/*)
foreach(dir ${WIN_TEST_DIRS})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/tests/win ${dir})
  string(REPLACE "/" "_" area "${relative}")
  if(NOT IS_DIRECTORY ${dir} OR relative STREQUAL "support")
    continue()
  endif()
  file(GLOB area_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT area_srcs)
    continue()
  endif()
  add_executable(win_${area}_tests ${area_srcs} ${WIN_TEST_SUPPORT} ${WIN_TEST_MAIN} ${RESOURCE_FILE})
  target_include_directories(win_${area}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(win_${area}_tests PRIVATE tillory_app GTest::gtest)
  target_link_options(win_${area}_tests PRIVATE ${STATIC_LINK})
  add_test(NAME win_${area}_tests COMMAND win_${area}_tests)
endforeach()

# Windows-side benchmarks (file I/O, the grid) run under Wine.
file(GLOB WIN_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/win/*.cpp)
foreach(src ${WIN_BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_win_${name} ${src} ${WIN_TEST_SUPPORT} ${RESOURCE_FILE})
  target_include_directories(bench_win_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(bench_win_${name} PRIVATE tillory_app)
  target_link_options(bench_win_${name} PRIVATE ${STATIC_LINK})
endforeach()

if(EXISTS ${CMAKE_SOURCE_DIR}/tests/e2e/CMakeLists.txt)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/e2e ${CMAKE_BINARY_DIR}/e2e)
endif()
