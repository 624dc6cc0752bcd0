# The installed game: the tree that `cmake --install` leaves and the Debian
# package built from it, each checked by the desktop's own validators and
# then played through its launcher in Xvfb.
if(TEST_INSTALL)
  add_test(NAME install_tree
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_tree.sh ${CMAKE_BINARY_DIR})
  add_test(NAME install_package
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_package.sh ${CMAKE_BINARY_DIR})
  # Both install the whole build; lintian alone takes a busy core for a while.
  set_tests_properties(install_tree install_package PROPERTIES
                       TIMEOUT 900 LABELS install RESOURCE_LOCK vorlakin_install SKIP_RETURN_CODE 77)
endif()
