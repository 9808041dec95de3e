# Runs before project(). g++ 12 frees capturing lambdas inside co_await twice, so only clang will do.
if(NOT CMAKE_CXX_COMPILER)
    find_program(TOLVANE_CLANG NAMES clang++-19 clang++-20 clang++-21)
    if(NOT TOLVANE_CLANG)
        message(FATAL_ERROR "Tolvane needs clang 19 or newer. Run scripts/setup to install it.")
    endif()
    set(CMAKE_CXX_COMPILER ${TOLVANE_CLANG})
endif()

find_program(TOLVANE_CCACHE ccache)
if(TOLVANE_CCACHE)
    # Paths relative to the checkout let several checkouts use one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_CURRENT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${TOLVANE_CCACHE})
endif()
