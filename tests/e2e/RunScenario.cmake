# Runs one scenario script through the app and compares its output with the
# expected output kept beside it (<name>.out).
file(MAKE_DIRECTORY ${WORK})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
execute_process(COMMAND ${APP} run --workdir ${WORK} ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(actual "${out}")
if(EXISTS ${dir}/${name}.err)
  string(APPEND actual "--- stderr ---\n${err}")
endif()
file(READ ${dir}/${name}.out expected)
if(NOT rc EQUAL 0 AND NOT EXISTS ${dir}/${name}.fails)
  message(FATAL_ERROR "scenario ${name} exited with ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE ${WORK}/actual.out "${actual}")
  message(FATAL_ERROR "scenario ${name}: output differs from ${dir}/${name}.out\n--- got ---\n${actual}\n--- stderr ---\n${err}")
endif()
