# tst_fileversion reads the file version of the real executable and of a
# fixture executable that carries another one.
if(TARGET tst_fileversion)
    palvenor_add_version_fixture(fileversion_fixture 10 20 300 4000)
    target_compile_definitions(tst_fileversion PRIVATE
        PALVENOR_EXECUTABLE="$<TARGET_FILE:palvenor>"
        PALVENOR_VERSION_FIXTURE="$<TARGET_FILE:fileversion_fixture>")
    add_dependencies(tst_fileversion palvenor fileversion_fixture)
endif()

# tst_recovery runs sessions of its own that crash or are killed.
if(TARGET tst_recovery)
    add_executable(recoverychild recoverychild.cpp)
    target_link_libraries(recoverychild PRIVATE palvenortestsupport)
    target_compile_definitions(tst_recovery PRIVATE PALVENOR_RECOVERY_CHILD="$<TARGET_FILE:recoverychild>")
    add_dependencies(tst_recovery recoverychild)
endif()

# A test run that crashed leaves recovery copies in its data folder, and the
# next run's main window would stop to offer them back: every run starts
# without data.
add_test(NAME clear_test_data COMMAND ${CMAKE_COMMAND} -DHOMES=${CMAKE_CURRENT_BINARY_DIR}
         -P ${CMAKE_CURRENT_SOURCE_DIR}/cleardata.cmake)
set_tests_properties(clear_test_data PROPERTIES FIXTURES_SETUP test_data)
get_property(palvenor_tests DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM palvenor_tests clear_test_data)
set_tests_properties(${palvenor_tests} PROPERTIES FIXTURES_REQUIRED test_data)
