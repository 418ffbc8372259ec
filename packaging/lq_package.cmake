# The Debian package: the install target above under /usr, with the libraries it needs
# read from the programs by dpkg-shlibdeps. `scripts/package` runs CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenquill)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lumenquill maintainers")
set(CPACK_PACKAGE_CONTACT "Lumenquill maintainers <maintainers@users.noreply.c-seed-7239d262.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quote puzzle: restore the hidden letters of short verses")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section for programs in /usr/games, and the game is
# installed to bin/ like the tool, the same under every prefix.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lumenquill.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description; CPack puts the summary above it and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Lumenquill is a calm, single-player quote puzzle. Each level shows one short
quote of faith and self-reflection with some of its letters hidden; you
restore them with the on-screen keyboard or your own. Every hidden place of
one letter is linked, so a letter typed once appears wherever it occurs.
.
The quotes are whole verses of the King James Version. Progress is kept on
your computer; there is no server and no account. The package also holds
lumenquill-tool, which looks into and changes the saved progress.")
include(CPack)
