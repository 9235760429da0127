# Checks that run the finished programs. Those labelled "long" are left out under the sanitizers.

function(add_long_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS long)
endfunction()

add_long_test(room_baker ${BAKE_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/tools/test_rooms.py)
add_long_test(baked_sounds ${BAKE_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/tools/test_audio.py
              ${PROJECT_BINARY_DIR}/assets)
