# The installed layout: bin/marvolin, its reference and pictures in
# share/marvolin/, the picture viewer (a program, so not under share) in
# lib/marvolin/; the program looks for them relative to itself. Manual pages
# and the Debian changelog are installed compressed, as Debian keeps them.
install(TARGETS marvolin RUNTIME DESTINATION bin)
install(TARGETS marvolin_vwr RUNTIME DESTINATION lib/marvolin)
install(FILES ${MARVOLIN_DIST_DIR}/MARVOLIN.HLP ${MARVOLIN_DIST_DIR}/marvolin.emb ${MARVOLIN_DIST_DIR}/marvolin.ill
              ${MARVOLIN_DIST_DIR}/marvolin.nbr
        DESTINATION share/marvolin)

# gzip -n stores no name and no time: the same source gives the same bytes.
set(MARVOLIN_GZIP_DIR ${CMAKE_BINARY_DIR}/gzipped)
set(MARVOLIN_GZIPPED)
function(marvolin_gzip source output)
  get_filename_component(dir ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  add_custom_command(OUTPUT ${output} COMMAND gzip -9 -n -c ${source} > ${output} DEPENDS ${source} VERBATIM)
  set(MARVOLIN_GZIPPED ${MARVOLIN_GZIPPED} ${output} PARENT_SCOPE)
endfunction()
marvolin_gzip(${PROJECT_SOURCE_DIR}/man/marvolin.1 ${MARVOLIN_GZIP_DIR}/man/marvolin.1.gz)
marvolin_gzip(${PROJECT_SOURCE_DIR}/man/ru/marvolin.1 ${MARVOLIN_GZIP_DIR}/man/ru/marvolin.1.gz)
marvolin_gzip(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${MARVOLIN_GZIP_DIR}/changelog.Debian.gz)
add_custom_target(marvolin_gzipped ALL DEPENDS ${MARVOLIN_GZIPPED})
install(FILES ${MARVOLIN_GZIP_DIR}/man/marvolin.1.gz DESTINATION share/man/man1)
install(FILES ${MARVOLIN_GZIP_DIR}/man/ru/marvolin.1.gz DESTINATION share/man/ru/man1)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${MARVOLIN_GZIP_DIR}/changelog.Debian.gz
        DESTINATION share/doc/marvolin)
# The package is built here, not uploaded to Debian: no bug report to close.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides DESTINATION share/lintian/overrides
        RENAME marvolin)

# The package's version is the changelog's latest entry, whose upstream part
# must be the project's.
set(MARVOLIN_CHANGELOG ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MARVOLIN_CHANGELOG})
file(STRINGS ${MARVOLIN_CHANGELOG} MARVOLIN_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT MARVOLIN_CHANGELOG_TOP MATCHES "^marvolin \\(([^)]+)-([^-)]+)\\)")
  message(FATAL_ERROR "${MARVOLIN_CHANGELOG}: the first line names no version: ${MARVOLIN_CHANGELOG_TOP}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${MARVOLIN_CHANGELOG}: the latest entry is for ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# cpack -G DEB: a Debian package of the same layout under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marvolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen reader for a Russian reference on FidoNet technology")
# Lines of the extended description are kept under 80 columns by hand.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Marvolin shows a Russian-language hypertext reference on FidoNet technology"
       "in a full-screen text-mode window: topics joined by links, a search through"
       "the whole reference, history back and forward, and pictures drawn in the"
       "terminal. Around the reader is a small desktop with overlapping windows:"
       "text editors with a clipboard and find and replace, a calculator, a calendar"
       "and a clock."
       ""
       "It runs in any terminal that terminfo knows, with keyboard and mouse, in the"
       "locale's character set (UTF-8, KOI8-R, CP866, ISO-8859-5 or CP1251).")
set(CPACK_PACKAGE_CONTACT "Marvolin maintainers <maintainers@users.noreply.c-seed-49abf2fd.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
