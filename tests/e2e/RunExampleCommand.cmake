# Runs examples/run.sh the ways the README shows, on an app that is already
# built (ZZ_NO_BUILD), and compares with the examples' expected output:
#   run.sh --host HOST                 the default example, options first
#   run.sh RELATIVE/item_script.jsx    a script named from the caller's folder
# Variables: SOURCE (the source tree), BUILD (the build folder holding
# zizizodo), HOST (cs2 or cs3), WORK (an empty folder to run in).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(run_sh ${SOURCE}/examples/run.sh)
set(ENV{ZZ_NO_BUILD} 1)
set(ENV{ZZ_BUILD_DIR} ${BUILD})

function(check label expected_file)
  execute_process(COMMAND ${run_sh} ${ARGN} --workspace ${WORK}/workspace.zzws
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run.sh ${label} exited with ${rc}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  file(READ ${expected_file} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "run.sh ${label}: output differs from ${expected_file}\n--- got ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

check("--host ${HOST}" ${SOURCE}/examples/item_script.out --host ${HOST})
file(RELATIVE_PATH script ${WORK} ${SOURCE}/examples/item_script.jsx)
check("${script}" ${SOURCE}/examples/item_script.out ${script} --host ${HOST})
