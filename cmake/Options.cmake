if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tolvane needs clang 19 or newer. Run scripts/setup, then configure a fresh build folder.")
endif()

option(TOLVANE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TOLVANE_FUZZ "Build the programs in fuzz/ as fuzzers, and instrument everything for them" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers  # Option records name only what differs from their defaults.
    -Wno-deprecated-declarations     # libstdc++ 12 trips this one itself, in std::stable_sort.
    -ffp-contract=off                # A seed must play the same match in every build.
)
add_link_options(-fuse-ld=lld)

if(TOLVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TOLVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The programs look for their assets beside their own folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
