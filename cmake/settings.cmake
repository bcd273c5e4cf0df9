# Compiler settings and helpers shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra>")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # SSE2 rounds as the 64-bit build does. It needs a 16-byte aligned stack, and Windows calls
  # window procedures and timer callbacks with only 4.
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-msse2;-mfpmath=sse;-mstackrealign>")
endif()

# Adds those of the named folders that have a CMakeLists.txt.
function(vok_add_folders)
  foreach(folder IN LISTS ARGN)
    file(GLOB listed CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    if(listed)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Precompiles the system headers, and any further ones named, for a target. Vok's own headers stay
# out, so that editing one rebuilds only the files that use it.
function(vok_precompile_headers target)
  foreach(header IN ITEMS
      windows.h objidl.h gdiplus.h algorithm array atomic cmath cstdint functional map memory
      optional span string string_view utility vector ${ARGN})
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:<${header}$<ANGLE-R>>")
  endforeach()
endfunction()
