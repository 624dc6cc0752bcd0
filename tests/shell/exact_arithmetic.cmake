# The build refuses the compiler settings that would change the worlds.
add_test(NAME exact_arithmetic_guard
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/exact/exact_arithmetic_guard.sh ${CMAKE_CXX_COMPILER} ${CMAKE_SOURCE_DIR}/src)
