# What an installation adds to the program and its content for the desktop: the menu entry, the icons, the metainfo of
# software centres and the licences; and the Debian package that CPack makes of the whole (cpack -G DEB).

set(TARVEL_PICTURES_URL "" CACHE STRING
    "The web address of the README's pictures (docs/pictures/), ending with a slash, for the metainfo's screenshots")
set(TARVEL_ID invalid.tarvel.tarvel)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(made ${PROJECT_BINARY_DIR}/packaging)

# The entry runs the program by its full path, which is known only once the installation's prefix is: it is written
# straight into the installed tree, so that installing leaves the build folder as it was.
install(CODE "set(TARVEL_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/games/tarvel\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/tarvel.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${packaging}/tarvel.desktop.in\" \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")

foreach(size 16 32 48 64 128 256 512)
    install(FILES ${packaging}/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tarvel.png)
endforeach()
install(FILES ${packaging}/icons/tarvel.svg DESTINATION share/icons/hicolor/scalable/apps)

set(TARVEL_SCREENSHOTS "")
if(TARVEL_PICTURES_URL)
    set(TARVEL_SCREENSHOTS "\n  <screenshots>")
    foreach(shot "town;default;A town by day;Une ville de jour" "battle;;A wave at night;Une vague de nuit"
                 "home;;The home screen;L'écran d'accueil")
        list(GET shot 0 picture)
        list(GET shot 1 type)
        list(GET shot 2 caption)
        list(GET shot 3 caption_fr)
        if(type)
            set(type " type=\"${type}\"")
        endif()
        string(APPEND TARVEL_SCREENSHOTS "\n    <screenshot${type}>\n      <caption>${caption}</caption>"
               "\n      <caption xml:lang=\"fr\">${caption_fr}</caption>"
               "\n      <image>${TARVEL_PICTURES_URL}${picture}.jpg</image>\n    </screenshot>")
    endforeach()
    string(APPEND TARVEL_SCREENSHOTS "\n  </screenshots>")
endif()
configure_file(${packaging}/tarvel.metainfo.xml.in ${made}/${TARVEL_ID}.metainfo.xml @ONLY)
install(FILES ${made}/${TARVEL_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page; and, as a Debian package keeps them, the licences in a copyright file of the machine-readable format
# and a changelog. Compressed without a date, so that the same sources give the same package.
set(compressed)
foreach(document tarvel.6 changelog)
    add_custom_command(OUTPUT ${made}/${document}.gz DEPENDS ${packaging}/${document}
        COMMAND gzip --best --no-name --stdout ${packaging}/${document} > ${made}/${document}.gz)
    list(APPEND compressed ${made}/${document}.gz)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${compressed})
install(FILES ${made}/tarvel.6.gz DESTINATION share/man/man6)
install(FILES ${packaging}/copyright ${made}/changelog.gz DESTINATION share/doc/tarvel)
install(FILES ${packaging}/lintian-overrides DESTINATION share/lintian/overrides RENAME tarvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_CONTACT "The Tarvel developers <tarvel@tarvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time strategy game of a hero and a town that runs itself")
set(CPACK_PACKAGE_DESCRIPTION "Someone has stolen the clapper of the Lullaby Bell, and everything under
the hills has woken up cross. You play one hero, in a town whose folk gather,
craft, build and arm on their own; you put the towers where they matter and
lead the fight when the monsters come. The town grows through four epochs, and
the hero keeps every level from one game to the next.
.
It has a campaign of six missions, a custom game against waves and skirmishes
against rival towns, in English and in French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded while the game runs rather than linked: OpenGL ES through GLX under X11 and through EGL elsewhere, a vendor
# library for each, and a renderer (Mesa's will do).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl1, libgles2, libegl-mesa0 | libegl-vendor, libgl1, libglx-mesa0 | libglx-vendor, libgl1-mesa-dri")
include(CPack)
