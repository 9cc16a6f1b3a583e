# tst_fileversion reads the file version of the real executable and of a
# fixture executable that carries another one.
if(TARGET tst_fileversion)
    palvenor_add_version_fixture(fileversion_fixture 10 20 300 4000)
    target_compile_definitions(tst_fileversion PRIVATE
        PALVENOR_EXECUTABLE="$<TARGET_FILE:palvenor>"
        PALVENOR_VERSION_FIXTURE="$<TARGET_FILE:fileversion_fixture>")
    add_dependencies(tst_fileversion palvenor fileversion_fixture)
endif()
