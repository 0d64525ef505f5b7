# add_layer(<folder> [ON <layer>])
#
# A library of every source under src/<folder>, named after the folder (frame/run: frame_run).
# It sees the layer that it stands on, and through that one the layers below.
function(add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "ON" "")
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_ON})
endfunction()

add_custom_target(programs)

# add_programs(<folder> <namespace> <NAME>...)
#
# An executable for each name. The entry of TIRN-REL is the function tirn_rel, declared in
# src/<folder>/programs.hpp and defined in a file of its own name.
function(add_programs folder namespace)
    string(REPLACE "/" "_" layer ${folder})
    foreach(program IN LISTS ARGN)
        string(TOLOWER ${program} entry)
        string(REPLACE "-" "_" entry ${entry})
        configure_file(${PROJECT_SOURCE_DIR}/cmake/main.cpp.in ${entry}_main.cpp @ONLY)
        add_executable(${program} ${CMAKE_CURRENT_BINARY_DIR}/${entry}_main.cpp)
        target_link_libraries(${program} PRIVATE ${layer})
        set_target_properties(${program} PROPERTIES
                              RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
        if(TIRN_CAN_LINK_STATICALLY)
            target_link_options(${program} PRIVATE -static)
        endif()
        add_dependencies(programs ${program})
    endforeach()
endfunction()
