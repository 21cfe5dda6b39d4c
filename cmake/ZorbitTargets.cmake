# Helpers shared by every layer: one static library per layer, its sources found
# by folder so that adding a file needs no CMake edit.

function(zorbit_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wformat=2
    -Werror)
  # GCC 12 reports -Wrestrict on ordinary std::string concatenation at -O3 (a known false
  # positive in its library headers), so that one warning is off there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# zorbit_layer(<target> <folder> [PUBLIC deps...] [PRIVATE deps...])
function(zorbit_layer target folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  zorbit_warnings(${target})
endfunction()

# zorbit_test_suite(<target> <folder> <libs...>): one GoogleTest program per layer.
function(zorbit_test_suite target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  zorbit_warnings(${target})
  # Mesa's software rasteriser draws on the calling thread (LP_NUM_THREADS=0): its worker
  # threads, one per core and screen, outlive the GL context and are still there when the leak
  # checker stops every thread at exit, which now and then crashes the checker itself.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;MESA_SHADER_CACHE_DISABLE=true;LP_NUM_THREADS=0;ZORBIT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
