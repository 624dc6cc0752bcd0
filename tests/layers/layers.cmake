# Who may include whom (src/layers.txt), read from every include under src/.
add_test(NAME layers COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_layers_test.sh ${CMAKE_SOURCE_DIR}/src)
