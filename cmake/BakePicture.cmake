# Bakes SVG to OUTPUT@1x.png and OUTPUT@2x.png, by way of CACHE, where pictures are filed by their content's hash.
# A cache that cannot be written only makes it slower.

file(SHA1 "${SVG}" hash)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")

foreach(zoom 1 2)
    set(png "${OUTPUT}@${zoom}x.png")
    set(cached "${CACHE}/${hash}@${zoom}x.png")
    if(EXISTS "${cached}")
        file(COPY_FILE "${cached}" "${png}")
        continue()
    endif()

    execute_process(COMMAND "${RSVG_CONVERT}" --zoom ${zoom} --output "${png}" "${SVG}" COMMAND_ERROR_IS_FATAL ANY)

    # Renamed into place, so that a build running beside this one never reads half a file.
    string(SHA1 writer "${png}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${png}" "${cached}.${writer}" ERROR_QUIET)
    file(RENAME "${cached}.${writer}" "${cached}" RESULT ignored)
endforeach()
