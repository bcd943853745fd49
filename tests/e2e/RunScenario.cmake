# Runs one scenario script through the app and compares its output with the
# expected output kept beside it.
#
#   NAME.jsx          the script, run as: APP run --workdir WORK --workspace WORK/workspace.zzws NAME.jsx
#   NAME.out          expected stdout, or NAME.cs2.out / NAME.cs3.out where the
#                     host versions answer differently (picked by APP's name)
#   NAME.args         present: options given to `run` before the script (one line)
#   NAME.err          present: stderr is appended after a "--- stderr ---" line
#   NAME.fails        present: the run must exit non-zero
#   NAME.then.js      present: a second script run afterwards in the same
#                     folder and workspace (a new host session); its output is
#                     appended after a "--- then ---" line (".js", so that
#                     it is not registered as a scenario of its own)
#   NAME.inspect      present: holds a file name (relative to WORK); after the
#                     runs, `APP inspect FILE` is run and its output appended
#                     after a "--- inspect ---" line
#   NAME.show         present: holds file names (relative to WORK), one a
#                     line; after the runs each file's contents are appended
#                     after a "--- show FILE ---" line ("missing" when the
#                     run left no such file)
#   NAME.plugins/     present: its files are copied into the plug-ins folder
#                     (WORK/plugins, empty otherwise) before the first run, so
#                     that documents load them as scripted plug-ins
#
# The work folder is emptied first so that every run starts from nothing,
# and the workspace and the plug-ins folder live there so that runs never
# touch the user's data.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
# Scenarios never see scripted plug-ins from the build folder, nor leave any
# there.
set(plugins ${WORK}/plugins)
file(MAKE_DIRECTORY ${plugins})
if(IS_DIRECTORY ${dir}/${name}.plugins)
  file(GLOB fixtures ${dir}/${name}.plugins/*)
  file(COPY ${fixtures} DESTINATION ${plugins})
endif()
get_filename_component(app_name ${APP} NAME)
set(version "")
if(app_name MATCHES "cs2")
  set(version cs2)
elseif(app_name MATCHES "cs3")
  set(version cs3)
endif()
set(workspace ${WORK}/workspace.zzws)

function(run_app label)
  execute_process(COMMAND ${APP} ${ARGN} --workdir ${WORK} --workspace ${workspace} --plugins-folder ${plugins}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  # Messages name scripts by the path they were given; the scenario folder is
  # left out so that expected output does not depend on where the tree is.
  string(REPLACE "${dir}/" "" out "${out}")
  string(REPLACE "${dir}/" "" err "${err}")
  set(${label}_out "${out}" PARENT_SCOPE)
  set(${label}_err "${err}" PARENT_SCOPE)
  set(${label}_rc "${rc}" PARENT_SCOPE)
endfunction()

set(run_args "")
if(EXISTS ${dir}/${name}.args)
  file(READ ${dir}/${name}.args run_args)
  string(STRIP "${run_args}" run_args)
  separate_arguments(run_args UNIX_COMMAND "${run_args}")
endif()
run_app(main run ${run_args} ${SCRIPT})
set(actual "${main_out}")
if(EXISTS ${dir}/${name}.err)
  string(APPEND actual "--- stderr ---\n${main_err}")
endif()
if(EXISTS ${dir}/${name}.fails)
  if(main_rc EQUAL 0)
    message(FATAL_ERROR "scenario ${name} should have failed but exited with 0\nstdout:\n${main_out}\nstderr:\n${main_err}")
  endif()
elseif(NOT main_rc EQUAL 0)
  message(FATAL_ERROR "scenario ${name} exited with ${main_rc}\nstdout:\n${main_out}\nstderr:\n${main_err}")
endif()

if(EXISTS ${dir}/${name}.then.js)
  run_app(then run ${dir}/${name}.then.js)
  if(NOT then_rc EQUAL 0)
    message(FATAL_ERROR "scenario ${name}: second run exited with ${then_rc}\nstdout:\n${then_out}\nstderr:\n${then_err}")
  endif()
  string(APPEND actual "--- then ---\n${then_out}")
endif()

if(EXISTS ${dir}/${name}.inspect)
  file(STRINGS ${dir}/${name}.inspect inspect_file LIMIT_COUNT 1)
  run_app(inspect inspect ${inspect_file})
  if(NOT inspect_rc EQUAL 0)
    message(FATAL_ERROR "scenario ${name}: inspect exited with ${inspect_rc}\nstdout:\n${inspect_out}\nstderr:\n${inspect_err}")
  endif()
  string(APPEND actual "--- inspect ---\n${inspect_out}")
endif()

if(EXISTS ${dir}/${name}.show)
  file(STRINGS ${dir}/${name}.show show_files)
  foreach(show_file ${show_files})
    string(APPEND actual "--- show ${show_file} ---\n")
    if(EXISTS ${WORK}/${show_file})
      file(READ ${WORK}/${show_file} shown)
      string(APPEND actual "${shown}")
    else()
      string(APPEND actual "missing\n")
    endif()
  endforeach()
endif()

set(expected_file ${dir}/${name}.out)
if(version AND EXISTS ${dir}/${name}.${version}.out)
  set(expected_file ${dir}/${name}.${version}.out)
endif()
if(NOT EXISTS ${expected_file})
  file(WRITE ${WORK}/actual.out "${actual}")
  message(FATAL_ERROR "scenario ${name}: no expected output ${expected_file}\n--- got ---\n${actual}")
endif()
file(READ ${expected_file} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${WORK}/actual.out "${actual}")
  message(FATAL_ERROR "scenario ${name}: output differs from ${expected_file}\n--- got ---\n${actual}\n--- stderr ---\n${main_err}")
endif()
