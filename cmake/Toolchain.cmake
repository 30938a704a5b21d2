# Compiler and linker settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# No fused multiply-add: prices and timers must round the same way on every machine.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_link_options(-pthread)

set(TESSARA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(TESSARA_SANITIZE)
  add_compile_options(-fsanitize=${TESSARA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TESSARA_SANITIZE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative, so that every checkout shares one cache. The inode cache spares hashing the precompiled
# headers anew for every file.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The release links each layer into the programs. The other builds share each layer as one library: with the
# sanitizers, every test program that holds the whole game would take some 400 MB of its own.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(TESSARA_LAYER_KIND STATIC)
else()
  set(TESSARA_LAYER_KIND SHARED)
  add_compile_options(-fPIC)
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
endif()

# Makes a library of every source below the given folders.
function(tessara_library name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_library(${name} ${TESSARA_LAYER_KIND} ${sources})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# Templates name their components in text, so the linker must keep the ones that no code refers to. A shared layer
# keeps all of them anyway.
function(tessara_link_whole target)
  foreach(library IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${library})
    if(TESSARA_LAYER_KIND STREQUAL "STATIC")
      set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endif()
  endforeach()
endfunction()

set(TESSARA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <any> <glm/vec2.hpp> <glm/vec3.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/CommonHeaders.cpp)
target_precompile_headers(common_headers PRIVATE ${TESSARA_COMMON_HEADERS})
