# The target `art`: bakes every SVG to PNGs, lists them in a manifest, and puts the font beside them.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(HENVALE_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
execute_process(COMMAND "${RSVG_CONVERT}" --version OUTPUT_VARIABLE rsvg_version)
string(MAKE_C_IDENTIFIER "${rsvg_version}" rsvg_version)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache_home "$ENV{XDG_CACHE_HOME}")
else()
    set(cache_home "$ENV{HOME}/.cache")
endif()
set(HENVALE_ART_CACHE "${cache_home}/henvale/art" CACHE PATH "Baked pictures, shared by all build folders")

set(art_sources "${PROJECT_SOURCE_DIR}/assets/art")
set(art_output "${HENVALE_ASSETS}/art")
file(GLOB_RECURSE svg_files CONFIGURE_DEPENDS RELATIVE "${art_sources}" "${art_sources}/*.svg")
list(TRANSFORM svg_files REPLACE "\\.svg$" "" OUTPUT_VARIABLE art_ids)
list(TRANSFORM svg_files PREPEND "${art_sources}/")

set(baked_files)
foreach(id IN LISTS art_ids)
    add_custom_command(OUTPUT "${art_output}/${id}@1x.png" "${art_output}/${id}@2x.png"
        COMMAND "${CMAKE_COMMAND}" "-DRSVG_CONVERT=${RSVG_CONVERT}" "-DCACHE=${HENVALE_ART_CACHE}/${rsvg_version}"
            "-DSVG=${art_sources}/${id}.svg" "-DOUTPUT=${art_output}/${id}"
            -P "${CMAKE_CURRENT_LIST_DIR}/BakePicture.cmake"
        DEPENDS "${art_sources}/${id}.svg" "${CMAKE_CURRENT_LIST_DIR}/BakePicture.cmake"
        COMMENT "Baking ${id}"
        VERBATIM)
    list(APPEND baked_files "${art_output}/${id}@1x.png")
endforeach()

# The list is rewritten only when it changes, which makes a deleted picture leave the manifest.
file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/art-ids.txt" CONTENT "${art_ids}")
add_custom_command(OUTPUT "${art_output}/manifest.txt"
    COMMAND "${CMAKE_COMMAND}" "-DIDS=${PROJECT_BINARY_DIR}/art-ids.txt" "-DSOURCES=${art_sources}"
        "-DOUTPUT=${art_output}/manifest.txt" -P "${CMAKE_CURRENT_LIST_DIR}/ListPictures.cmake"
    DEPENDS ${svg_files} "${PROJECT_BINARY_DIR}/art-ids.txt" "${CMAKE_CURRENT_LIST_DIR}/ListPictures.cmake"
    COMMENT "Listing the pictures"
    VERBATIM)

configure_file("${HENVALE_FONT}" "${HENVALE_ASSETS}/fonts/Dosis-ExtraBold.otf" COPYONLY)

add_custom_target(art DEPENDS ${baked_files} "${art_output}/manifest.txt")
