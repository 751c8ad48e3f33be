# Installation layout and the Debian package:
#   cmake --build BUILD --target package   ->  BUILD/plyscope_<version>_<arch>.deb
include(GNUInstallDirs)

install(TARGETS plyscope plyscope-cli plyscope-predict-standin
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The help page and the window icon; the window looks for them in
# ../share/plyscope from its own folder.
install(FILES "${PROJECT_SOURCE_DIR}/resources/快捷鍵說明.html"
              "${PROJECT_SOURCE_DIR}/resources/favicon.ico"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/plyscope)
install(FILES packaging/plyscope.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/plyscope.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES packaging/plyscope-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME plyscope.xml)
install(FILES packaging/plyscope-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME plyscope-cli)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/plyscope)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plyscope)
set(CPACK_PACKAGE_VENDOR "Plyscope")
set(CPACK_PACKAGE_CONTACT "Plyscope developers <dev@plyscope.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "inspect and measure stacks of microscope images of chip layers")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Plyscope opens the layers of a de-processed chip (or a .pkg project),\n"
    "calibrates a scale bar, measures shapes shown on every layer, fills regions,\n"
    "exports measurements to xlsx, stitches microscope tiles into panoramas,\n"
    "aligns, levels and turns layers. plyscope-cli does the batch work from the\n"
    "command line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY plyscope)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found through the shared libraries: the OCR language data of the
# stand-in service, and fonts for the interface's Chinese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tesseract-ocr-eng, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion, xdg-utils")
include(CPack)
