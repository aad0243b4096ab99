# The app package: built from assets/ into content/, beside bin/.

# A name defined twice stops the build, so that two screens never quietly share one text or picture.
set(GLENFOLD_ASSET_FLAGS --strict CACHE STRING "Options of the content builder")

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
    OUTPUT content.stamp
    COMMAND glenfold-assets ${GLENFOLD_ASSET_FLAGS} ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/content
    COMMAND ${CMAKE_COMMAND} -E touch content.stamp
    DEPENDS glenfold-assets ${asset_sources}
    COMMENT "Drawing the pictures and making the sounds")
add_custom_target(content ALL DEPENDS content.stamp)
