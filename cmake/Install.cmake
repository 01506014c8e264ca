# What `cmake --install` puts in place and `cpack -G DEB` packages: the three programs, their man
# pages, the desktop entry with its icon, the mask file type and the bash completions. The stroked
# fonts are read from the hershey-fonts-data package where it installs them, so the Debian
# package depends on it and copies nothing.
include(GNUInstallDirs)

install(TARGETS maskedit maskedit-replay ppftool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Man pages made from each program's --help and --version, so they always tell what it does.
# ppftool's page holds the help of every command too. The replay's --version names the editor, so
# its page takes its own name and the project version.
find_program(HELP2MAN help2man REQUIRED)
set(MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
function(add_man_page program name)
  set(page ${MAN_DIR}/${program}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MAN_DIR}
    COMMAND ${HELP2MAN} --no-info --name=${name} --include=${PACKAGING_DIR}/see_also.h2m
      --output=${page} ${ARGN}
    COMMAND gzip -9nf ${page}
    DEPENDS ${program} ${PACKAGING_DIR}/ppftool_help.sh ${PACKAGING_DIR}/see_also.h2m
    COMMENT "Making the man page of ${program}"
    VERBATIM)
  list(APPEND MAN_PAGES ${page}.gz)
  set(MAN_PAGES ${MAN_PAGES} PARENT_SCOPE)
endfunction()
add_man_page(maskedit "display mask editor" $<TARGET_FILE:maskedit>)
add_man_page(maskedit-replay "display mask editor driven by a script, without a window"
  --version-string=maskedit-replay\ ${PROJECT_VERSION} $<TARGET_FILE:maskedit-replay>)
add_man_page(ppftool "batch work over display mask files"
  "sh ${PACKAGING_DIR}/ppftool_help.sh $<TARGET_FILE:ppftool>")
add_custom_target(man_pages ALL DEPENDS ${MAN_PAGES})
install(FILES ${MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icon: the replay's shot of packaging/icon.txt, made square and small.
add_executable(make_icon tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE PNG::PNG)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icon)
set(ICON_SIZES 64 128)
set(ICONS)
foreach(size ${ICON_SIZES})
  list(APPEND ICONS ${ICON_DIR}/maskedit-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E chdir ${ICON_DIR} $<TARGET_FILE:maskedit-replay>
    ${PACKAGING_DIR}/icon.txt > ${ICON_DIR}/replay.log
  COMMAND make_icon ${ICON_DIR}/icon.png 64 ${ICON_DIR}/maskedit-64.png
  COMMAND make_icon ${ICON_DIR}/icon.png 128 ${ICON_DIR}/maskedit-128.png
  DEPENDS maskedit-replay make_icon ${PACKAGING_DIR}/icon.txt
  COMMENT "Making the icon")
add_custom_target(icons ALL DEPENDS ${ICONS})
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/maskedit-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME maskedit.png)
endforeach()

install(FILES ${PACKAGING_DIR}/maskedit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/maskedit.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PACKAGING_DIR}/completions/maskedit ${PACKAGING_DIR}/completions/maskedit-replay
  ${PACKAGING_DIR}/completions/ppftool
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The Debian package: the installed tree under /usr, its library dependencies found by
# dpkg-shlibdeps, and the stroked fonts' package.
set(CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${CHANGELOG}
  COMMAND gzip -9nc ${PACKAGING_DIR}/changelog > ${CHANGELOG}
  DEPENDS ${PACKAGING_DIR}/changelog)
add_custom_target(changelog ALL DEPENDS ${CHANGELOG})
install(FILES ${PACKAGING_DIR}/copyright ${CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CPACK_PACKAGE_NAME maskedit)
set(CPACK_PACKAGE_VENDOR "the maskedit authors")
set(CPACK_PACKAGE_CONTACT "the maskedit authors <maskedit@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mouse-driven editor for display masks")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A mask is a grid of up to 301 by 201 byte cells, each empty or the number
of the object it belongs to. maskedit edits masks in a window with the
mouse and saves them as PPF files or as source code; maskedit-replay runs
the same editor headless from a script, and ppftool inspects, checks,
exports, renders and makes mask files in batches.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS hershey-fonts-data)
include(CPack)

if(BUILD_TESTING AND NOT MASKEDIT_FUZZ)
  add_subdirectory(tests/install)
endif()
