# Bakes SVG to OUTPUT@1x.png and OUTPUT@2x.png, or at the ZOOMS given, by way of CACHE, where pictures are filed by
# their content's hash. A STYLESHEET, when given, is applied to the picture and counts in its hash. A cache that cannot
# be written only makes it slower.

if(NOT DEFINED ZOOMS)
    set(ZOOMS 1 2)
endif()
file(SHA1 "${SVG}" hash)
set(style_options)
if(DEFINED STYLESHEET)
    file(SHA1 "${STYLESHEET}" style_hash)
    string(SHA1 hash "${hash}${style_hash}")
    set(style_options --stylesheet "${STYLESHEET}")
endif()
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")

foreach(zoom IN LISTS ZOOMS)
    set(png "${OUTPUT}@${zoom}x.png")
    set(cached "${CACHE}/${hash}@${zoom}x.png")
    if(EXISTS "${cached}")
        file(COPY_FILE "${cached}" "${png}")
        continue()
    endif()

    execute_process(COMMAND "${RSVG_CONVERT}" ${style_options} --zoom ${zoom} --output "${png}" "${SVG}"
        COMMAND_ERROR_IS_FATAL ANY)

    # Renamed into place, so that a build running beside this one never reads half a file.
    string(SHA1 writer "${png}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${png}" "${cached}.${writer}" ERROR_QUIET)
    file(RENAME "${cached}.${writer}" "${cached}" RESULT ignored)
endforeach()
