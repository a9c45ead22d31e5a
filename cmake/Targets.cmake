# A folder is a target: a new source file needs no line in any list.

# larkmoor_library(name folder [PUBLIC libraries...] [PRIVATE libraries...])
# Every source below the folder except a program's main.cpp. The folder may hold headers alone.
function(larkmoor_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC project_options ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE project_options ${arg_PUBLIC})
    endif()
endfunction()

# larkmoor_tests(folder libraries...)
# One test program from the sources below the folder; its tests are named "<folder>/Suite.Case".
function(larkmoor_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    get_filename_component(name ${folder} NAME)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# larkmoor_baker(program SOURCES files... LIBRARIES libraries... ARGUMENTS words... [INPUTS files...])
# A program that stays out of bin/, and that the build runs whenever it or one of its inputs has changed.
# A target of this folder asks for that by depending on "<program>.baked".
function(larkmoor_baker program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;ARGUMENTS;INPUTS")
    add_executable(${program} ${arg_SOURCES})
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${program} PRIVATE ${arg_LIBRARIES})
    add_custom_command(OUTPUT ${program}.baked
        COMMAND ${program} ${arg_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${program}.baked
        DEPENDS ${program} ${arg_INPUTS}
        COMMENT "Baking with ${program}"
        VERBATIM)
endfunction()
