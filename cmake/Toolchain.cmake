# Compiler settings, and the two functions that every target is made with.

find_program(BRIMO_CCACHE ccache)
if(BRIMO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${BRIMO_CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(BRIMO_MOLD mold)
if(BRIMO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports these inside the standard library's own strings and optionals once it optimises.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-range-loop-construct;-Wno-maybe-uninitialized>")
if(BRIMO_STRICT)
    add_compile_options(-Werror)
endif()

if(BRIMO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

set(BRIMO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(brimo_library name)
    cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/src/engine/Subsystem.h)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_precompile_headers(${name} PRIVATE ${BRIMO_COMMON_HEADERS})
endfunction()

function(brimo_program name)
    add_executable(${name} ${ARGN})
    # Exported symbols give the log's stack traces their names.
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
