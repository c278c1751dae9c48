# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build (scripts/build-web configures it with emscripten's toolchain): the same
# sources, with src/platform/web/ standing in for the desktop's host and font files, and the
# libraries that script built for the browser.

# The game catches its own errors (content errors, a store that cannot be written).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its C++ library lacks the floating-point <charconv> and has coroutines only as an experiment:
# cmake/web-std fills both in, which the compiler would otherwise warn of.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-std)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Its compiler takes a timed routine that starts itself again for endless recursion.
add_compile_options(-Wno-infinite-recursion)
list(APPEND BV_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/web/charconv_fill.cpp)

set(BV_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(BV_FONT_DIR /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${BV_FONT_DIR}/${font})
    message(FATAL_ERROR "The browser build packages ${BV_FONT_DIR}/${font} (Debian's fonts-dejavu-core)")
  endif()
endforeach()

add_link_options(
  # The frame loop pauses in one call (WaitUntil) so that the page runs; only the functions that
  # are on the stack at that moment are rewritten to be paused and resumed.
  -sASYNCIFY -sASYNCIFY_ONLY=@${BV_WEB_DIR}/paused-functions.txt -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[FS] -lidbfs.js
  # What SDL's browser code calls in emscripten's own script.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${BV_WEB_DIR}/sdl-library-functions.txt "SHELL:--pre-js ${BV_WEB_DIR}/pre.js"
  # The data folder where an installed game has it, and the fonts where Debian puts them.
  # (each option with its value, so that the repeated option names are kept)
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@${BV_INSTALLED_DATA_DIR}"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/README.md"
  "SHELL:--preload-file ${BV_FONT_DIR}/DejaVuSans.ttf@${BV_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${BV_FONT_DIR}/DejaVuSans-Bold.ttf@${BV_FONT_DIR}/DejaVuSans-Bold.ttf")
set(CMAKE_EXECUTABLE_SUFFIX ".js")
# The behaviours register themselves from static initialisers, so the game's libraries are linked
# whole, as on a desktop; the browser's linker takes the same flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
# The page's script, the lists above and the packaged data are inputs of the link too.
file(GLOB_RECURSE BV_WEB_PACKAGED CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
cmake_language(DEFER CALL set_property TARGET bleu-vert APPEND PROPERTY LINK_DEPENDS
  ${BV_WEB_DIR}/pre.js ${BV_WEB_DIR}/paused-functions.txt ${BV_WEB_DIR}/sdl-library-functions.txt ${BV_WEB_PACKAGED})
