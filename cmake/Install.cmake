# cmake --install: a runnable game under the prefix (bin/lifespan, which finds its data in
# share/lifespan/data, a menu entry and an icon); cpack -G DEB packs the same into a .deb whose
# dependencies are worked out from the libraries the program links.
install(TARGETS lifespan RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/lifespan/data)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lifespan.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/web/icon-512.png DESTINATION share/icons/hicolor/512x512/apps RENAME lifespan.png)
install(FILES ${CMAKE_SOURCE_DIR}/web/icon-192.png DESTINATION share/icons/hicolor/192x192/apps RENAME lifespan.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lifespan)
set(CPACK_PACKAGE_VENDOR "Lifespan")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A casual 3D game: launch the baby down a track of ages")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lifespan)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lifespan developers <lifespan@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
