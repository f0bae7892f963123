# Writes the art manifest to OUTPUT: for each id in the file IDS, a line "id width height left top right bottom" from
# the root element of its SVG in SOURCES.

set(space "[ \t\r\n]")
set(number "[0-9.]+")
set(manifest "")

file(READ "${IDS}" ids)
foreach(id IN LISTS ids)
    file(READ "${SOURCES}/${id}.svg" svg)
    string(REGEX MATCH "<svg${space}[^>]*>" root "${svg}")
    string(APPEND manifest "${id}")

    foreach(side width height)
        if(NOT root MATCHES "${space}${side}=\"([0-9]+)\"")
            message(FATAL_ERROR "${SOURCES}/${id}.svg needs a whole number as its ${side}")
        endif()
        string(APPEND manifest " ${CMAKE_MATCH_1}")
    endforeach()

    if(root MATCHES "data-slice=\"(${number} ${number} ${number} ${number})\"")
        string(APPEND manifest " ${CMAKE_MATCH_1}\n")
    elseif(root MATCHES "data-slice")
        message(FATAL_ERROR "${SOURCES}/${id}.svg needs data-slice=\"left top right bottom\"")
    else()
        string(APPEND manifest " 0 0 0 0\n")
    endif()
endforeach()

file(WRITE "${OUTPUT}" "${manifest}")
