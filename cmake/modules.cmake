find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Every target shares one precompiled header, so all of them must be compiled with the same flags.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map>
    <memory> <optional> <random> <set> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# configure_module(TARGET [LINKS targets...] [PACKAGES pkg-config names...])
function(configure_module target)
    cmake_parse_arguments(ARG "" "" "LINKS;PACKAGES" ${ARGN})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    foreach(package IN LISTS ARG_PACKAGES)
        string(MAKE_C_IDENTIFIER "PKG_${package}" name)
        pkg_check_modules(${name} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${name}_INCLUDE_DIRS})
        target_link_libraries(${target} PUBLIC ${${name}_LINK_LIBRARIES})
    endforeach()
endfunction()

# add_module(TARGET FOLDER ...): a library of every source under FOLDER, less those under EXCEPT and its main.cpp.
function(add_module target folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${ARG_EXCEPT}/")
    endif()
    add_library(${target} STATIC ${sources})
    configure_module(${target} ${ARG_UNPARSED_ARGUMENTS})
endfunction()

function(add_program target main)
    add_executable(${target} ${main})
    configure_module(${target} ${ARGN})
endfunction()
