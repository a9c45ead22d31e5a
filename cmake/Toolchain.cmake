# How everything is compiled, and where the build puts it. The build folder has the shape of an
# installation (bin/, share/larkmoor/), so a program finds its files the same way in both.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(LARKMOOR_SHARE_DIR ${PROJECT_BINARY_DIR}/share/larkmoor)

option(LARKMOOR_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# g++ 12 sees overlaps in the optimised std::string operators that are not there (GCC bug 105329).
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What the game's code is built with. The bakers do without the sanitizers: they run at every build.
add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(LARKMOOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(project_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE ${sanitizers})
endif()
