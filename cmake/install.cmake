# What `cmake --install` puts under the prefix, and the packages CPack makes of it:
#   bin/velbrin                                  the game
#   share/velbrin/                               its content (the game finds it from bin/), with
#                                                the sprite atlas packed at build time
#   share/applications/, share/metainfo/         the launcher entry and the software-centre entry
#   share/icons/hicolor/<size>/apps/velbrin.png  the icon, painted from the hero's sprite
#   share/man/man6/velbrin.6.gz                  the manual page, from --help (with help2man)
#   share/doc/velbrin/                           the licence and the README
include(GNUInstallDirs)
set(velbrin_id com.velbrin.game)
set(velbrin_data ${CMAKE_INSTALL_DATADIR}/velbrin)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS velbrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sample scene is a tool's, not the game's.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${velbrin_data} PATTERN scenes/sample.json EXCLUDE)
# The atlas packed from the sprite text, read at start while it matches the text beside it.
add_dependencies(velbrin sprite_atlas_pack)
install(FILES ${VELBRIN_SPRITE_PACK} DESTINATION ${velbrin_data}/sprites)
install(FILES ${packaging}/${velbrin_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/${velbrin_id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${velbrin_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${velbrin_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velbrin)

# The icon in the hicolor sizes, painted by the art script from the sprite text at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icon_sizes 16 24 32 48 64 128 256 512)
set(icon_dir ${CMAKE_BINARY_DIR}/packaging/icons)
set(icon_files)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/velbrin.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/art/make_icon.py --hicolor ${icon_dir} ${icon_sizes}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/art/make_icon.py ${CMAKE_SOURCE_DIR}/scripts/art/make_shop_art.py
          ${CMAKE_SOURCE_DIR}/content/sprites/hero.txt ${CMAKE_SOURCE_DIR}/content/sprites/palette.txt
  COMMENT "Painting the icon")
add_custom_target(velbrin_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual page is made from the game's own --help and --version.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man_page ${CMAKE_BINARY_DIR}/packaging/velbrin.6.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${HELP2MAN} --no-info --section 6 --name "a side-scrolling action platformer"
            --output ${CMAKE_BINARY_DIR}/packaging/velbrin.6 $<TARGET_FILE:velbrin>
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/velbrin.6
    DEPENDS velbrin COMMENT "Writing the manual page")
  add_custom_target(velbrin_man ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no manual page (scripts/install-deps.sh installs it)")
endif()

# cpack -G DEB gives velbrin_<version>_<arch>.deb, cpack -G TGZ the same tree as a tar.gz.
set(CPACK_PACKAGE_NAME velbrin)
set(CPACK_PACKAGE_VERSION ${VELBRIN_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velbrin developers")
set(CPACK_PACKAGE_CONTACT "The Velbrin developers <velbrin@velbrin.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D side-scrolling action platformer with a young swordsman")
set(CPACK_PACKAGE_DESCRIPTION "A young swordsman runs, jumps, strikes sword combos and throws shurikens\
 through forty levels on four maps, fights monsters and two bosses, and spends his gold in a shop.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME velbrin-${VELBRIN_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are found on the system; SDL_mixer and libcurl are opened when first used, so the
# linked libraries do not name them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0 (>= 2.0.2), libcurl4 | libcurl3-gnutls")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velbrin.example.org)
include(CPack)
