# The browser build (emcmake, see scripts/build-web): the same targets as the desktop build, with
# the libraries it links made from what scripts/setup-web prepared in ZORBIT_WEB_CACHE.
#   SDL2::SDL2                     Debian's SDL2 source built for the web (static)
#   glm::glm, nlohmann_json::...   the host's header-only packages, reached after the sysroot
#   PkgConfig::EPOXY               WebGL2 is GLES 3.0 with nothing to load: web/native/epoxy/gl.h
#   PkgConfig::IMGUI               Dear ImGui from Debian's source, with its SDL and GLES3 back-ends
#   SQLite::SQLite3                nothing: the browser store keeps progress in the page's storage
# zorbit_web_executable() turns the zorbit target into the page (call it once zorbit exists).

set(ZORBIT_WEB_CACHE "$ENV{HOME}/.cache/zorbit-web" CACHE PATH "scripts/setup-web's cache folder")
set(ZORBIT_WEB_NATIVE "${CMAKE_SOURCE_DIR}/web/native")

# Bad data is caught and replaced by defaults in places (JSON texts), so exceptions must be
# catchable; emscripten leaves catching off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The toolchain's C++ library lacks floating-point to_chars/from_chars (see the header).
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${ZORBIT_WEB_NATIVE}/CharConvFloat.h>")

set(SDL2_DIR "${ZORBIT_WEB_CACHE}/sdl2/lib/cmake/SDL2")
find_package(SDL2 REQUIRED CONFIG NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()

# The host's /usr/include comes after the sysroot, so only what the sysroot lacks is taken from it.
add_library(zorbit_web_host_headers INTERFACE)
target_compile_options(zorbit_web_host_headers INTERFACE -idirafter /usr/include)
add_library(glm::glm ALIAS zorbit_web_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS zorbit_web_host_headers)

add_library(zorbit_web_sqlite INTERFACE)
add_library(SQLite::SQLite3 ALIAS zorbit_web_sqlite)

# stb's implementations: Debian ships them compiled for the host only.
add_library(zorbit_web_stb STATIC ${ZORBIT_WEB_NATIVE}/StbImplementations.c)
target_include_directories(zorbit_web_stb SYSTEM PUBLIC /usr/include/stb)

add_library(zorbit_web_gl INTERFACE)
target_include_directories(zorbit_web_gl BEFORE INTERFACE ${ZORBIT_WEB_NATIVE})
target_link_libraries(zorbit_web_gl INTERFACE zorbit_web_stb)
add_library(PkgConfig::EPOXY ALIAS zorbit_web_gl)

set(imgui_src "${ZORBIT_WEB_CACHE}/src/imgui")
if(NOT EXISTS "${imgui_src}/imgui.cpp")
  message(FATAL_ERROR "no Dear ImGui source in ${imgui_src}: run scripts/setup-web")
endif()
add_library(zorbit_web_imgui STATIC
  ${imgui_src}/imgui.cpp ${imgui_src}/imgui_draw.cpp ${imgui_src}/imgui_tables.cpp
  ${imgui_src}/imgui_widgets.cpp ${imgui_src}/backends/imgui_impl_sdl.cpp
  ${imgui_src}/backends/imgui_impl_opengl3.cpp)
target_include_directories(zorbit_web_imgui SYSTEM PUBLIC ${imgui_src})
target_compile_definitions(zorbit_web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_link_libraries(zorbit_web_imgui PUBLIC SDL2::SDL2 zorbit_web_stb)
add_library(PkgConfig::IMGUI ALIAS zorbit_web_imgui)

function(zorbit_web_executable)
  # The SQLite backend is not built: the store backend picks the browser's storage.
  get_target_property(engine_sources engine SOURCES)
  list(FILTER engine_sources EXCLUDE REGEX "/engine/storage/SqliteKeyValueStore\\.cpp$")
  set_property(TARGET engine PROPERTY SOURCES ${engine_sources})

  # Clang warns about fields that are stored and never read; GCC, which the desktop build's
  # warnings are tuned for, does not. Reported, not fatal here.
  foreach(layer engine platform framework game zorbit)
    target_compile_options(${layer} PRIVATE -Wno-unused-private-field)
  endforeach()

  set_target_properties(zorbit PROPERTIES SUFFIX ".html")
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
  target_link_options(zorbit PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
    # Only a page runs it: the loader leaves out its paths for node, workers and shells.
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    "--js-library=${ZORBIT_WEB_NATIVE}/SdlLibraryNeeds.js"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=zorbit_sdl_library_needs
    "--shell-file=${shell}"
    # The content folder and the UI font, at the paths the game looks for them.
    "--preload-file=${CMAKE_SOURCE_DIR}/content@/content"
    "--preload-file=${font}@${font}")
  set_property(TARGET zorbit APPEND PROPERTY LINK_DEPENDS ${shell}
    ${ZORBIT_WEB_NATIVE}/SdlLibraryNeeds.js)
endfunction()

# The page in headless chromium (scripts/test-web; label "web"). It needs the browser and
# web/node_modules (npm ci in web/), which scripts/test-web provides.
enable_testing()
add_test(NAME WebPage.PlaysOnATouchScreenAndKeepsProgress
  COMMAND node --test ${CMAKE_SOURCE_DIR}/web/test/page.test.js)
set_tests_properties(WebPage.PlaysOnATouchScreenAndKeepsProgress PROPERTIES
  LABELS web TIMEOUT 600
  ENVIRONMENT "ZORBIT_WEB_DIR=${CMAKE_BINARY_DIR};ZORBIT_WEB_SHOTS=${CMAKE_BINARY_DIR}/shots;NODE_PATH=${CMAKE_SOURCE_DIR}/web/node_modules")
