# The route search and its tests alone, for a build against another standard library than the
# system's (the libcxx preset): the routes must come out the same whatever library builds them.
# The system's GoogleTest is built against libstdc++, so its sources are compiled here with
# the same compiler and library as the tests.
set(VORTALIS_GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources (Debian's googletest package)")
if(NOT EXISTS "${VORTALIS_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "route tests: no GoogleTest sources at ${VORTALIS_GOOGLETEST_SOURCE_DIR} (install googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VORTALIS_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_executable(route_tests
  ${CMAKE_SOURCE_DIR}/src/stage/Atlas.cpp
  ${CMAKE_SOURCE_DIR}/src/stage/AStarSearch.cpp
  ${CMAKE_SOURCE_DIR}/src/stage/MapSearchNode.cpp
  ${CMAKE_SOURCE_DIR}/engine/src/Geometry.cpp
  ${CMAKE_SOURCE_DIR}/tests/stage/AtlasTest.cpp)
target_include_directories(route_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/engine/include)
target_compile_options(route_tests PRIVATE -Wall -Wextra)
target_link_libraries(route_tests PRIVATE gtest gtest_main)

enable_testing()
include(GoogleTest)
gtest_discover_tests(route_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS route)
