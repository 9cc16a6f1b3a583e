# The program's translations. Every resources/translations/palvenor_<language>.ts
# is a shipped language: adding a language is adding its .ts file (the build
# picks it up at the next configure). The build checks each catalogue, compiles
# it to .qm and carries it inside the executables through a generated resource
# file; the target update_translations refreshes the .ts files from the code.
#
#   palvenor_add_translations(<target>)  adds the compiled catalogues to target

# Qt's own tools first: a plain "lrelease" on the path may be a chooser that
# runs the other Qt's, or none.
set(palvenor_qt_bins /usr/lib/qt${PALVENOR_QT_MAJOR}/bin)
if(DEFINED QT6_INSTALL_PREFIX)
    list(PREPEND palvenor_qt_bins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
elseif(TARGET Qt5::qmake)
    get_target_property(palvenor_qmake Qt5::qmake IMPORTED_LOCATION)
    get_filename_component(palvenor_qmake_dir "${palvenor_qmake}" DIRECTORY)
    list(PREPEND palvenor_qt_bins "${palvenor_qmake_dir}")
endif()
foreach(tool lrelease lupdate)
    string(TOUPPER ${tool} variable)
    find_program(PALVENOR_${variable} NAMES ${tool} ${tool}-qt${PALVENOR_QT_MAJOR}
                 HINTS ${palvenor_qt_bins} NO_DEFAULT_PATH)
    find_program(PALVENOR_${variable} NAMES ${tool}-qt${PALVENOR_QT_MAJOR} ${tool})
    if(NOT PALVENOR_${variable})
        message(FATAL_ERROR "${tool} of Qt ${PALVENOR_QT_MAJOR} is needed for the translations "
                            "(tools/install-deps.sh installs it)")
    endif()
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PALVENOR_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/resources/translations)
set(PALVENOR_TRANSLATIONS_CHECK ${PROJECT_SOURCE_DIR}/tools/check-translations.py)
file(GLOB palvenor_ts_files CONFIGURE_DEPENDS ${PALVENOR_TRANSLATIONS_DIR}/palvenor_*.ts)
set(PALVENOR_TS_FILES ${palvenor_ts_files})
set(palvenor_non_english_ts ${palvenor_ts_files})
list(REMOVE_ITEM palvenor_non_english_ts ${PALVENOR_TRANSLATIONS_DIR}/palvenor_en.ts)

# lupdate reads the code; the English catalogue holds only the plural forms
# that Qt cannot make up from the source text ("Restore 1 decisions").
add_custom_target(update_translations
    COMMAND ${PALVENOR_LUPDATE} -silent -no-obsolete -locations none ${PROJECT_SOURCE_DIR}/src
            -ts ${palvenor_non_english_ts}
    COMMAND ${PALVENOR_LUPDATE} -silent -no-obsolete -locations none -pluralonly ${PROJECT_SOURCE_DIR}/src
            -ts ${PALVENOR_TRANSLATIONS_DIR}/palvenor_en.ts
    COMMAND ${Python3_EXECUTABLE} ${PALVENOR_TRANSLATIONS_CHECK} --report-only ${PALVENOR_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Refreshing the translations from the code; unfinished entries are listed"
    VERBATIM)

function(palvenor_add_translations target)
    set(output_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
    file(GLOB_RECURSE code CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
         ${PROJECT_SOURCE_DIR}/src/*.ui)
    # Every catalogue finished, with the placeholders and mnemonics of its
    # source texts, and holding every text that the code has: else no build.
    set(stamp ${output_dir}/checked.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${Python3_EXECUTABLE} ${PALVENOR_TRANSLATIONS_CHECK} --lupdate ${PALVENOR_LUPDATE}
                --sources ${PROJECT_SOURCE_DIR}/src --work ${output_dir} ${PALVENOR_TS_FILES}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${PALVENOR_TS_FILES} ${code} ${PALVENOR_TRANSLATIONS_CHECK}
        COMMENT "Checking the translations"
        VERBATIM)
    # Ordered before the library, but not a dependency of its files: a change
    # of code rechecks the catalogues without rebuilding what links them.
    add_custom_target(palvenor_check_translations DEPENDS ${stamp})
    add_dependencies(${target} palvenor_check_translations)
    set(qm_files)
    set(entries)
    foreach(ts ${PALVENOR_TS_FILES})
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${output_dir}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${PALVENOR_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
        string(APPEND entries "    <file>${name}.qm</file>\n")
    endforeach()
    file(WRITE ${output_dir}/translations.qrc.in
         "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/translations\">\n${entries}</qresource>\n</RCC>\n")
    configure_file(${output_dir}/translations.qrc.in ${output_dir}/translations.qrc COPYONLY)
    target_sources(${target} PRIVATE ${output_dir}/translations.qrc ${qm_files})
endfunction()
