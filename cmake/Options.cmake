# Compiler settings that every target shares, and the functions that declare targets with them.

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(brisq_warnings INTERFACE)
target_compile_options(brisq_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wno-missing-field-initializers $<$<BOOL:${BRISQ_WERROR}>:-Werror>)

find_package(Threads REQUIRED)
add_library(brisq_options INTERFACE)
target_link_libraries(brisq_options INTERFACE brisq_warnings Threads::Threads)
target_include_directories(brisq_options INTERFACE ${PROJECT_SOURCE_DIR}/Source)
# Every client must get the same bits from a shot, so no multiply and add may be fused.
target_compile_options(brisq_options INTERFACE -ffp-contract=off -pthread)
if(BRISQ_SANITIZE)
    target_compile_options(brisq_options INTERFACE
        -fsanitize=${BRISQ_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    target_link_options(brisq_options INTERFACE -fsanitize=${BRISQ_SANITIZE})
endif()

# Sets `result` to the .cpp files below the given folders.
function(brisq_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(brisq_library name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC brisq_options)
endfunction()

# For targets of many files: precompiles cmake/Precompiled.h and any further headers given.
function(brisq_precompile target)
    if(BRISQ_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
        target_compile_options(${target} PRIVATE
            "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>" $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
    endif()
endfunction()
