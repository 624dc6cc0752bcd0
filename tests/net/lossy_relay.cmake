# The lossy UDP relay the network tests play through, checked on its own:
# losses, reordering, copies, one peer per client, loopback only. Python's
# standard library only; skipped where there is no python3. The system's comes
# first: a version manager's shim on PATH costs a second or more a start.
find_program(PYTHON3_FOR_TESTS python3 HINTS /usr/bin)
if(PYTHON3_FOR_TESTS)
  add_test(NAME net_lossy_relay
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lossy_relay_test.sh ${PYTHON3_FOR_TESTS})
  set_tests_properties(net_lossy_relay PROPERTIES TIMEOUT 60)
endif()
