# The libraries of the Windows build, linked statically: SDL2 and libpng built from the source
# archives in this folder, zlib from Debian's MinGW package (libz-mingw-w64-dev). Included
# before the project's warning options, which are meant for our own code.
set(EXAM_THIRD_PARTY_BINARY_DIR ${CMAKE_BINARY_DIR}/third_party)

# Unpacks third_party/<archive> into the build folder once, again only when the archive changes.
function(exam_unpack archive)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/third_party/${archive})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(SHA256 ${source} sum)
  set(stamp ${EXAM_THIRD_PARTY_BINARY_DIR}/${archive}.unpacked)
  if(EXISTS ${stamp})
    file(READ ${stamp} unpacked)
  endif()
  if(NOT unpacked STREQUAL sum)
    file(ARCHIVE_EXTRACT INPUT ${source} DESTINATION ${EXAM_THIRD_PARTY_BINARY_DIR})
    file(WRITE ${stamp} ${sum})
  endif()
endfunction()

exam_unpack(SDL2-2.26.5-windows.tar.xz)
exam_unpack(libpng-1.6.39-windows.tar.xz)

# --- SDL2: the video, audio, event and timer parts; the programs read only the keyboard ---
set(SDL_SHARED OFF CACHE BOOL "" FORCE)
set(SDL_STATIC ON CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
set(SDL2_DISABLE_SDL2MAIN ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_INSTALL ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_UNINSTALL ON CACHE BOOL "" FORCE)
foreach(part JOYSTICK HAPTIC HIDAPI SENSOR POWER LOCALE MISC VULKAN OPENGLES)
  set(SDL_${part} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${EXAM_THIRD_PARTY_BINARY_DIR}/SDL2-2.26.5 ${EXAM_THIRD_PARTY_BINARY_DIR}/sdl2-build
                 EXCLUDE_FROM_ALL SYSTEM)
add_library(exam::sdl2 ALIAS SDL2-static)

# --- zlib and libpng ---
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
set(png_dir ${EXAM_THIRD_PARTY_BINARY_DIR}/libpng-1.6.39)
configure_file(${png_dir}/scripts/pnglibconf.h.prebuilt ${png_dir}/pnglibconf.h COPYONLY)
add_library(exam_png STATIC)
foreach(part png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset
             pngtrans pngwio pngwrite pngwtran pngwutil)
  target_sources(exam_png PRIVATE ${png_dir}/${part}.c)
endforeach()
target_include_directories(exam_png SYSTEM PUBLIC ${png_dir})
target_link_libraries(exam_png PUBLIC ZLIB::ZLIB)
add_library(PNG::PNG ALIAS exam_png)

# --- GoogleTest (GTest::gtest, GTest::gtest_main), from the sources Debian ships in libgtest-dev ---
if(EXAM_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${EXAM_THIRD_PARTY_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                   SYSTEM)
endif()
