# Installation as a desktop program, its man pages, its install test and the Debian package
# (scripts/package). The program finds its demo at <prefix>/bin/../share/tessel/demo
# (app/DemoCopy.cpp), so these destinations are plain paths under the prefix.

install(TARGETS tessel tessel-devsim RUNTIME DESTINATION bin)
install(DIRECTORY demo/ConfigFile DESTINATION share/tessel/demo)
install(FILES packaging/tessel.desktop DESTINATION share/applications)
install(FILES packaging/tessel.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION share/doc/tessel)

# The man pages are the programs' own --help, which must work without a display. Builds that
# cannot run what they build (other architectures, leak-checking sanitizers) turn them off.
option(TESSEL_MAN_PAGES "Generate man pages from the programs' --help with help2man" ON)
if(TESSEL_MAN_PAGES)
  find_program(HELP2MAN_PROGRAM help2man REQUIRED)
  set(man_dir ${CMAKE_BINARY_DIR}/man)
  # tessel_add_man_page(<program target> <one-line summary for the NAME section>)
  function(tessel_add_man_page target summary)
    set(page ${man_dir}/${target}.1)
    set(extra_sections ${PROJECT_SOURCE_DIR}/packaging/${target}.h2m)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
      COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
              ${HELP2MAN_PROGRAM} --no-info --locale=C.UTF-8 --section=1 --version-string=${PROJECT_VERSION}
              --name=${summary} --include=${extra_sections} --output=${page} $<TARGET_FILE:${target}>
      COMMAND gzip -9 -n -f ${page}
      DEPENDS ${target} ${extra_sections}
      COMMENT "Man page of ${target}"
      VERBATIM)
    add_custom_target(${target}_man_page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION share/man/man1)
  endfunction()
  tessel_add_man_page(tessel "configure and calibrate signal-conditioning devices over a serial line")
  tessel_add_man_page(tessel-devsim "simulate a signal-conditioning device or the reference multimeter on a pseudo-terminal")
endif()

if(TESSEL_BUILD_TESTS)
  add_test(NAME install_tree
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/check_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
                   $<IF:$<BOOL:${TESSEL_MAN_PAGES}>,man-pages,no-man-pages>)
  set_tests_properties(install_tree PROPERTIES LABELS install TIMEOUT 120)
endif()

set(TESSEL_PACKAGE_MAINTAINER "Tessel maintainers <maintainers@tessel.invalid>"
    CACHE STRING "Maintainer field of the Debian package: \"Name <address>\"")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessel)
set(CPACK_PACKAGE_VENDOR Tessel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure and calibrate industrial signal-conditioning devices")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Tessel reads, edits, checks and writes the parameters of signal isolators and
splitters, temperature transmitters, temperature limit relays and signal
converters over a serial line, calibrates their inputs and outputs and shows
live values, alarms and diagnosis. In the factory it also drives a reference
multimeter over SCPI, runs calibration flows from a data file and is driven by
a test station over UDP.

The package holds the program, the device simulator tessel-devsim and a demo
installation to try both on (tessel --demo-copy DIR).]=])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TESSEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a Chinese font most of the program's texts are unreadable.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wqy-microhei)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
