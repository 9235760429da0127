# Checks that run the finished programs. Those labelled "long" are left out under the sanitizers.

function(add_long_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS long)
endfunction()

add_long_test(room_baker ${BAKE_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/tools/test_rooms.py)
add_long_test(baked_sounds ${BAKE_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/tools/test_audio.py
              ${PROJECT_BINARY_DIR}/assets)

add_test(NAME monkey COMMAND playtest monkey --frames 100000)
add_long_test(bot_to_the_true_ending ${PROJECT_SOURCE_DIR}/tests/replay_test.sh
              $<TARGET_FILE:playtest> true-ending)
set_tests_properties(bot_to_the_true_ending PROPERTIES COST 1000 TIMEOUT 2400) # Start it first.
add_long_test(window ${PROJECT_SOURCE_DIR}/tests/window_test.sh ${PROJECT_BINARY_DIR})
add_long_test(room_layouts playtest rooms)
