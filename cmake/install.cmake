# The installed layout: bin/marvolin beside share/marvolin/ (the program looks
# for its files in ../share/marvolin/ relative to itself) and the manual pages.
install(TARGETS marvolin RUNTIME DESTINATION bin)
install(FILES ${MARVOLIN_DIST_DIR}/MARVOLIN.HLP DESTINATION share/marvolin)
install(TARGETS marvolin_vwr RUNTIME DESTINATION share/marvolin)
install(FILES ${MARVOLIN_DIST_DIR}/marvolin.emb ${MARVOLIN_DIST_DIR}/marvolin.ill ${MARVOLIN_DIST_DIR}/marvolin.nbr
        DESTINATION share/marvolin)
install(FILES ${PROJECT_SOURCE_DIR}/man/marvolin.1 DESTINATION share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/man/ru/marvolin.1 DESTINATION share/man/ru/man1)

# cpack -G DEB: a Debian package of the same layout under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marvolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Full-screen reader for a Russian reference on FidoNet technology")
set(CPACK_PACKAGE_CONTACT "Marvolin developers <marvolin@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
