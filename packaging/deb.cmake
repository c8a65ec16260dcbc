# The Debian package, made by CPack from the install:
#   cpack -G DEB --config build/CPackConfig.cmake
# A Debian package also carries its copyright and changelog in its doc
# directory; they are installed for every prefix, as any program's docs are.

set(VESK_MAINTAINER "The VESK developers <veskgame@users.noreply.github.com>")
set(VESK_HOMEPAGE "https://github.com/veskgame/vesk")

# debian/copyright in the machine-readable format, its licence text taken
# from LICENSE so the two never disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(FIND license_lines "" first_blank)
math(EXPR body_start "${first_blank} + 3")  # past the title, a blank, the copyright line, a blank
list(SUBLIST license_lines ${body_start} -1 license_body)
set(copyright_text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: VESK
Upstream-Contact: ${VESK_MAINTAINER}
Source: ${VESK_HOMEPAGE}

Files: *
Copyright: 2026 The VESK developers
License: Expat
")
foreach(line IN LISTS license_body)
  if(line STREQUAL "")
    string(APPEND copyright_text " .\n")
  else()
    string(APPEND copyright_text " ${line}\n")
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright "${copyright_text}")

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
add_custom_target(vesk_package_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A stripped install (CPack's) also drops the compiler's notes, as Debian's
# own strip step does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(elf ${VESK_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:vesk> ${VESK_INSTALL_MODULEDIR}/$<TARGET_FILE_NAME:vesk-sound>)
      execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
        \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${elf} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VESK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lunar-lander game with one engine and two buttons")
set(CPACK_PACKAGE_DESCRIPTION "VESK (ザンテオゲーム) is a small lunar-lander game. The lander drops
toward the moon and gravity keeps speeding it up; one rocket engine, switched
ON and OFF with two buttons, slows it down while the fuel lasts. Gauges show
the fuel, the descent and the speed, and a landing slow enough scores up to
100 points. Three levels; the best score of each is kept with its pilot's
name. The game's texts are Japanese, with a few English captions.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VESK_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VESK_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the executable and the sound module link, found by
# dpkg-shlibdeps; they bring along the Qt plugins the game loads at run time:
# the SVG plugins (libqt6svg6), the xcb platform plugin (libqt6gui6 on
# Debian 12) and the Multimedia back ends (libqt6multimedia6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the game needs without linking it: the fonts of its texts and Qt's
# Japanese translation for the Yes and No buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-mincho, fonts-ipafont-gothic, fonts-liberation2, qt6-translations-l10n")
# Sound reaches the speakers through a PulseAudio server (PipeWire's will
# do); on a Wayland desktop Qt's Wayland plugin spares the X11 fallback.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, qt6-wayland")
include(CPack)
