# The bash completion offers every option that --help lists, and no other.
add_test(NAME options_bash_completion
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/completion.sh $<TARGET_FILE:vorlakin>
                 ${CMAKE_SOURCE_DIR}/dist/vorlakin.bash-completion)
set_tests_properties(options_bash_completion PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
