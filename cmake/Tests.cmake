# The test programs and the benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# A test program that ctest runs as a number of shards side by side, which costs far less than a process for each test.
function(henvale_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 tests "" "SHARDS" "SOURCES;USES")
    if(NOT tests_SOURCES)
        return()
    endif()
    henvale_program(${name} SOURCES ${tests_SOURCES} USES ${tests_USES} GTest::gmock_main)
    target_include_directories(${name} PRIVATE tests .)
    foreach(shard RANGE 1 ${tests_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${shard} PROPERTIES
            TIMEOUT 1200
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${tests_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

henvale_sources(platform_tests tests/platform)
henvale_tests(henvale-platform-tests SOURCES ${platform_tests} USES platform SHARDS 4)

file(CREATE_LINK "${PROJECT_SOURCE_DIR}/tests/saves" "${PROJECT_BINARY_DIR}/saves" SYMBOLIC)
henvale_sources(game_tests tests)
list(FILTER game_tests EXCLUDE REGEX "^tests/platform/")
henvale_tests(henvale-tests SOURCES ${game_tests} USES driver SHARDS 16)

# The props of each room alone, as the art marks them, so that the screen check can tell them from the wall.
set(props_sheet "${PROJECT_SOURCE_DIR}/tests/templates/props.css")
set(props_output "${PROJECT_BINARY_DIR}/props")
file(GLOB room_pictures CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/art/backgrounds/room_?.svg")
set(props_files)
foreach(svg IN LISTS room_pictures)
    get_filename_component(room "${svg}" NAME_WE)
    add_custom_command(OUTPUT "${props_output}/${room}@1x.png"
        COMMAND "${CMAKE_COMMAND}" "-DRSVG_CONVERT=${RSVG_CONVERT}" "-DCACHE=${HENVALE_ART_CACHE}/${rsvg_version}"
            "-DSVG=${svg}" "-DOUTPUT=${props_output}/${room}" "-DSTYLESHEET=${props_sheet}" -DZOOMS=1
            -P "${PROJECT_SOURCE_DIR}/cmake/BakePicture.cmake"
        DEPENDS "${svg}" "${props_sheet}" "${PROJECT_SOURCE_DIR}/cmake/BakePicture.cmake"
        COMMENT "Drawing the props of ${room}"
        VERBATIM)
    list(APPEND props_files "${props_output}/${room}@1x.png")
endforeach()
add_custom_target(props DEPENDS ${props_files})
add_dependencies(henvale-tests props)
target_compile_definitions(henvale-tests PRIVATE HENVALE_PROPS="${props_output}")

function(henvale_benchmarks name)
    henvale_program(${name} SOURCES ${ARGN} USES driver benchmark::benchmark_main)
    target_include_directories(${name} PRIVATE bench tests .)
endfunction()

henvale_sources(benchmarks bench)
list(FILTER benchmarks EXCLUDE REGEX "^bench/process/")
henvale_benchmarks(henvale-bench ${benchmarks} tests/support/Farm.cpp)

# These measure a whole process, so no offscreen renderer may have run in it.
henvale_sources(process_benchmarks bench/process)
henvale_benchmarks(henvale-process-bench ${process_benchmarks} bench/BusyFarm.cpp tests/support/Farm.cpp)
add_dependencies(henvale-process-bench henvale)
target_compile_definitions(henvale-process-bench PRIVATE HENVALE_PROGRAM="$<TARGET_FILE:henvale>")
