# cmake -DSOURCE_DIR=... -DOUT=... -P WriteBuildManifest.cmake: writes the manifest text of the
# checkout at SOURCE_DIR (when it is one) into OUT, leaving OUT untouched when it is already so.
set(number "0")
set(commit "")
set(branch "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE number OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(number "0")
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --abbrev-ref HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
foreach(text IN ITEMS commit branch)
  string(REPLACE "\\" "\\\\" ${text} "${${text}}")
  string(REPLACE "\"" "\\\"" ${text} "${${text}}")
endforeach()
set(LIFESPAN_MANIFEST_JSON "{\"buildNumber\": ${number}, \"scmCommitId\": \"${commit}\", \"scmBranch\": \"${branch}\"}")
configure_file(${SOURCE_DIR}/cmake/BuildManifestText.cpp.in ${OUT} @ONLY)
