# What `cmake --install` puts on a user's machine, and the Debian package that
# CPack builds from it.
#
# Only the program and the files that let a Linux desktop and the package
# manager present it (launcher, icons, software-centre metadata, manual page,
# copyright and changelog) are installed. Tests, the benchmark, the screenshot
# tool and the static libraries have no install() rule, and the package takes
# the "Runtime" component only, so an install() rule added later without that
# component cannot slip into it either.
#
# Name, version, app id, maker and notice come from the top-level
# CMakeLists.txt: the same values that the About box and the status bar show.

include(GNUInstallDirs)

# The date and notes of the release named by PROJECT_VERSION; change them with it.
if(NOT DEFINED PALVENOR_RELEASE_DATE)
    set(PALVENOR_RELEASE_DATE "2026-12-14")
endif()
if(NOT DEFINED PALVENOR_RELEASE_NOTES)
    set(PALVENOR_RELEASE_NOTES "First release.")
endif()

set(PALVENOR_EXECUTABLE palvenor)
set(PALVENOR_GENERIC_NAME "Decision Helper")
set(PALVENOR_PACKAGE_CONTACT "${PALVENOR_ORGANIZATION} <packages@${PALVENOR_ORGANIZATION_DOMAIN}>")
set(PALVENOR_SCREENSHOT_URL "${PALVENOR_HOMEPAGE}/palvenor/screenshot.png")

# The long description, one item per paragraph, shared by the software centre,
# the manual page and the package manager.
set(PALVENOR_DESCRIPTION_PARAGRAPHS
    "${PROJECT_NAME} helps you weigh a choice. List the criteria that matter to you and give each an importance from 1 to 5, list the options you are choosing between, and rate every option against every criterion from -5 to +5."
    "When you choose Make decision, ${PROJECT_NAME} scores each option as the sum of its ratings weighted by the importance of their criteria, and shows every score together with the best option, or the options that tie for best."
    "Several decisions can be open at once, each on its own tab, and each is saved as a plain XML file."
)

install(TARGETS palvenor palvenor-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

if(NOT UNIX OR APPLE)
    return()
endif()

function(_palvenor_xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A backslash starts an escape in roff, and "-" there is a hyphen, not a minus.
function(_palvenor_roff_escape out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Breaks text at spaces into lines of at most width bytes (longer words stay whole).
function(_palvenor_wrap out text width)
    string(REPLACE " " ";" words "${text}")
    set(result "")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER width)
            string(APPEND result "${line}\n")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    set(${out} "${result}${line}" PARENT_SCOPE)
endfunction()

_palvenor_xml_escape(PALVENOR_XML_NAME "${PROJECT_NAME}")
_palvenor_xml_escape(PALVENOR_XML_SUMMARY "${PROJECT_DESCRIPTION}")
_palvenor_xml_escape(PALVENOR_XML_NOTICE "${PALVENOR_NOTICE}")
_palvenor_xml_escape(PALVENOR_XML_ORGANIZATION "${PALVENOR_ORGANIZATION}")
_palvenor_xml_escape(PALVENOR_XML_HOMEPAGE "${PALVENOR_HOMEPAGE}")
_palvenor_xml_escape(PALVENOR_XML_SCREENSHOT_URL "${PALVENOR_SCREENSHOT_URL}")
_palvenor_xml_escape(PALVENOR_XML_RELEASE_NOTES "${PALVENOR_RELEASE_NOTES}")
_palvenor_roff_escape(PALVENOR_ROFF_SUMMARY "${PROJECT_DESCRIPTION}")

# The notice closes the software centre's description, so that it shows the
# same rights notice as the About box.
set(PALVENOR_XML_DESCRIPTION "")
foreach(paragraph IN LISTS PALVENOR_DESCRIPTION_PARAGRAPHS PALVENOR_NOTICE)
    _palvenor_xml_escape(paragraph "${paragraph}")
    string(APPEND PALVENOR_XML_DESCRIPTION "    <p>${paragraph}</p>\n")
endforeach()
string(REGEX REPLACE "\n$" "" PALVENOR_XML_DESCRIPTION "${PALVENOR_XML_DESCRIPTION}")

set(PALVENOR_ROFF_DESCRIPTION "")
foreach(paragraph IN LISTS PALVENOR_DESCRIPTION_PARAGRAPHS)
    _palvenor_roff_escape(paragraph "${paragraph}")
    if(NOT PALVENOR_ROFF_DESCRIPTION STREQUAL "")
        string(APPEND PALVENOR_ROFF_DESCRIPTION "\n.PP\n")
    endif()
    string(APPEND PALVENOR_ROFF_DESCRIPTION "${paragraph}")
endforeach()

# The date YYYY-MM-DD in the RFC 2822 form of Debian changelogs, which names
# the weekday (Sakamoto's method, 0 = Sunday).
function(_palvenor_rfc2822_date out date)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "The release date must read YYYY-MM-DD, not '${date}'")
    endif()
    set(day_text ${CMAKE_MATCH_3})
    math(EXPR year "${CMAKE_MATCH_1} + 0")
    math(EXPR month "${CMAKE_MATCH_2} + 0")
    math(EXPR day "${CMAKE_MATCH_3} + 0")
    if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
        message(FATAL_ERROR "The release date ${date} does not exist")
    endif()
    math(EXPR index "${month} - 1")
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekdays ${weekday} weekday)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET months ${index} month)
    set(${out} "${weekday}, ${day_text} ${month} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
_palvenor_rfc2822_date(PALVENOR_RELEASE_DATE_RFC2822 "${PALVENOR_RELEASE_DATE}")

set(_palvenor_linux_in "${PROJECT_SOURCE_DIR}/resources/linux")
set(_palvenor_linux_out "${PROJECT_BINARY_DIR}/linux")
configure_file(${_palvenor_linux_in}/org.korvell.Palvenor.desktop.in
               ${_palvenor_linux_out}/${PALVENOR_APP_ID}.desktop @ONLY)
configure_file(${_palvenor_linux_in}/org.korvell.Palvenor.metainfo.xml.in
               ${_palvenor_linux_out}/${PALVENOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${_palvenor_linux_in}/palvenor.1.in ${_palvenor_linux_out}/${PALVENOR_EXECUTABLE}.1 @ONLY)
configure_file(${_palvenor_linux_in}/palvenor-report.1.in ${_palvenor_linux_out}/palvenor-report.1 @ONLY)
configure_file(${_palvenor_linux_in}/changelog.in ${_palvenor_linux_out}/changelog @ONLY)
configure_file(${_palvenor_linux_in}/copyright.in ${_palvenor_linux_out}/copyright @ONLY)

# Debian keeps manual pages and changelogs compressed with gzip -9n (no name
# or time stamp inside, so that rebuilds give the same bytes).
find_program(PALVENOR_GZIP gzip)
if(NOT PALVENOR_GZIP)
    message(FATAL_ERROR "gzip is needed to install the manual page and the changelog")
endif()
set(_palvenor_compressed)
foreach(file IN ITEMS ${PALVENOR_EXECUTABLE}.1 palvenor-report.1 changelog)
    add_custom_command(OUTPUT ${_palvenor_linux_out}/${file}.gz
                       COMMAND ${PALVENOR_GZIP} -9 -n -c ${_palvenor_linux_out}/${file}
                               > ${_palvenor_linux_out}/${file}.gz
                       DEPENDS ${_palvenor_linux_out}/${file}
                       VERBATIM)
    list(APPEND _palvenor_compressed ${_palvenor_linux_out}/${file}.gz)
endforeach()
add_custom_target(palvenor_linux_files ALL DEPENDS ${_palvenor_compressed})

install(FILES ${_palvenor_linux_out}/${PALVENOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
install(FILES ${_palvenor_linux_out}/${PALVENOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
foreach(size IN ITEMS 16 24 32 48 64 96 128 256)
    install(FILES ${_palvenor_linux_in}/icons/${size}x${size}/${PALVENOR_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            COMPONENT Runtime)
endforeach()
install(FILES ${_palvenor_linux_out}/${PALVENOR_EXECUTABLE}.1.gz ${_palvenor_linux_out}/palvenor-report.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
# Debian wants both in the package's own doc folder, named after the package.
install(FILES ${_palvenor_linux_out}/copyright ${_palvenor_linux_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PALVENOR_EXECUTABLE} COMPONENT Runtime)

# Debian package: `cpack -G DEB` in the build folder. It stays on Qt 5, so a
# Qt 6 build has none.
if(NOT PALVENOR_QT_MAJOR STREQUAL "5")
    return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PALVENOR_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${PALVENOR_ORGANIZATION})
set(CPACK_PACKAGE_CONTACT ${PALVENOR_PACKAGE_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PALVENOR_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# Debian wants the long description in lines that fit 80 columns with the
# leading space that CPack adds; the empty lines between paragraphs become " .".
set(CPACK_PACKAGE_DESCRIPTION "")
foreach(paragraph IN LISTS PALVENOR_DESCRIPTION_PARAGRAPHS)
    _palvenor_wrap(paragraph "${paragraph}" 79)
    if(NOT CPACK_PACKAGE_DESCRIPTION STREQUAL "")
        string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\n")
    endif()
    string(APPEND CPACK_PACKAGE_DESCRIPTION "${paragraph}")
endforeach()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installs the Runtime component only, into one package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Runtime;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PALVENOR_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps works out the Depends line from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
