# The libraries of the web build (emscripten's toolchain). The header-only ones (GLM,
# nlohmann/json, stb) are the system's, reached through a folder of links so that the rest of
# /usr/include stays out of the web compiler's way; stb's implementations, which Debian ships
# compiled for the desktop only, are compiled here from those same headers.
set(LIFESPAN_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${LIFESPAN_WEB_INCLUDE})
foreach(folder IN ITEMS glm nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${LIFESPAN_WEB_INCLUDE}/${folder} SYMBOLIC)
endforeach()

# Timed routines hand over from one to the next by tail calls, which WebAssembly has in Chrome 112,
# Firefox 121 and Safari 18.2 on; the toolchain's coroutines are those of the Coroutines TS, which
# it marks as going.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${LIFESPAN_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${LIFESPAN_WEB_INCLUDE})

enable_language(C)
add_library(lifespan_web_stb STATIC ${CMAKE_SOURCE_DIR}/cmake/web/stb.c)
target_include_directories(lifespan_web_stb PRIVATE ${LIFESPAN_WEB_INCLUDE}/stb)
target_compile_options(lifespan_web_stb PRIVATE -w)  # not our code
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB INTERFACE ${LIFESPAN_WEB_INCLUDE}/stb)
target_link_libraries(PkgConfig::STB INTERFACE lifespan_web_stb)

# The page: lifespan.js, lifespan.wasm and lifespan.data (the data folder, mounted at /data) with
# the shell of web/ (index.html, the app manifest, the icons, the service worker) beside them.
function(lifespan_web_page)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
  add_executable(lifespan ${sources})
  target_compile_options(lifespan PRIVATE -Wall -Wextra)
  target_link_libraries(lifespan PRIVATE ${LIFESPAN_GAME_LAYERS} platform_backends ${LIFESPAN_PLATFORM_LAYERS}
    nlohmann_json::nlohmann_json)
  file(GLOB_RECURSE data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
  set_property(TARGET lifespan APPEND PROPERTY LINK_DEPENDS ${data})
  target_link_options(lifespan PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    -lopenal "--preload-file=${CMAKE_SOURCE_DIR}/data@/data")
  file(GLOB shell CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  add_custom_command(TARGET lifespan POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${shell} ${CMAKE_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_BINARY_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/cmake/web/service-worker.js.in
            -P ${CMAKE_SOURCE_DIR}/cmake/web/ServiceWorker.cmake
    COMMENT "Copying the page's shell and writing its service worker")
endfunction()
