# Fails if an include runs against the layers (app > templates > game > platform), or if a third-party header other
# than fmt is included outside the platform. Run as: cmake -DSOURCES=<src folder> -P CheckIncludes.cmake

set(game core ui farm progression services)
string(JOIN "|" any_game ${game})
set(third_party "<(SDL|box2d/|AL/|stb|nlohmann/|openssl/)")

set(forbidden_in_platform "\"(${any_game}|templates|app)/")
foreach(folder IN LISTS game)
    set(forbidden_in_${folder} "\"(templates|app)/|${third_party}")
endforeach()
set(forbidden_in_templates "\"app/|${third_party}")
set(forbidden_in_app "${third_party}")

foreach(folder platform ${game} templates app)
    file(GLOB_RECURSE files "${SOURCES}/${folder}/*.h" "${SOURCES}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "^#include (\"\\.\\./|${forbidden_in_${folder}})")
        foreach(line IN LISTS lines)
            message(SEND_ERROR "${file}: src/${folder} may not ${line}")
        endforeach()
    endforeach()
endforeach()
