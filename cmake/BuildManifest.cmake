# The build manifest (build number, source commit, branch) as a text compiled into the platform
# library. It is worked out from git at every build, not only when CMake configures, so that the
# version text never names a commit older than the one built; the file is rewritten only when
# the text changes, so an unchanged checkout compiles nothing again.
function(lifespan_build_manifest out)
  add_custom_target(lifespan_build_manifest ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${out} -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildManifest.cmake
    BYPRODUCTS ${out}
    COMMENT "Reading the build manifest from git"
    VERBATIM)
endfunction()
