# Removes the data folders of the tests' throwaway homes (see CMakeLists.txt).
file(GLOB folders LIST_DIRECTORIES true "${HOMES}/home-*/data" "${HOMES}/home-*/.qttest/share")
if(folders)
    file(REMOVE_RECURSE ${folders})
endif()
