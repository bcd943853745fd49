# Target definitions shared by both host versions. Source lists are globbed per
# folder so that a new file in a subsystem folder joins its target on the next
# build without editing this file.

function(zz_version_defs target v)
  if(v STREQUAL "CS3")
    target_compile_definitions(${target} PUBLIC ZZ_HOST_CS3=1)
  else()
    target_compile_definitions(${target} PUBLIC ZZ_HOST_CS3=0)
  endif()
  target_compile_options(${target} PRIVATE ${ZZ_WARNINGS})
endfunction()

# The JavaScript engine, built once from the amalgamated sources the distribution
# ships, with our own configuration switches (see host/src/scripting/duktape).
function(zz_add_duktape)
  if(TARGET zz_duktape)
    return()
  endif()
  set(dukdir /usr/share/duktape)
  if(NOT EXISTS ${dukdir}/duktape.c)
    message(FATAL_ERROR "duktape-dev is not installed (missing ${dukdir}/duktape.c)")
  endif()
  # Compile duktape.c as C++ so that errors thrown through native calls unwind
  # with destructors (DUK_USE_CPP_EXCEPTIONS).
  set(dukcpp ${CMAKE_BINARY_DIR}/duktape/duktape.cpp)
  configure_file(${dukdir}/duktape.c ${dukcpp} COPYONLY)
  add_library(zz_duktape STATIC ${dukcpp})
  target_include_directories(zz_duktape BEFORE PUBLIC
    ${CMAKE_SOURCE_DIR}/host/src/scripting/duktape ${dukdir})
  target_compile_options(zz_duktape PRIVATE -w)
endfunction()

function(zz_add_host v)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/src/*.cpp)
  set(lib ZiZizodoHost${v})
  add_library(${lib} SHARED ${srcs})
  zz_version_defs(${lib} ${v})
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR}/host/include)
  target_include_directories(${lib} PRIVATE ${CMAKE_SOURCE_DIR}/host/src)
  target_link_libraries(${lib} PUBLIC ${CMAKE_DL_LIBS} Threads::Threads)
  zz_add_duktape()
  target_link_libraries(${lib} PRIVATE zz_duktape)
endfunction()

# The plug-in's layers, lowest first, each with the folders its code may
# include besides its own and the host's public headers (include/ is shared
# by all). A layer sees only the layers below it, so an include that runs the
# wrong way does not build.
set(ZZ_PLUGIN_LAYERS item_data event_engine scripting_ui resources)
set(ZZ_LAYER_SEES_item_data "")
set(ZZ_LAYER_SEES_event_engine item_data)
set(ZZ_LAYER_SEES_scripting_ui item_data event_engine)
set(ZZ_LAYER_SEES_resources item_data event_engine scripting_ui)

function(zz_add_plugin v)
  # Each layer's objects are compiled once per host version and linked both
  # into the loadable module and, whole, into the unit tests that drive the
  # plug-in's classes directly.
  set(objects)
  foreach(layer IN LISTS ZZ_PLUGIN_LAYERS)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
    set(lib zendrel_${layer}_${v})
    add_library(${lib} OBJECT ${srcs})
    zz_version_defs(${lib} ${v})
    set(dirs ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR}/${layer})
    foreach(below IN LISTS ZZ_LAYER_SEES_${layer})
      list(APPEND dirs ${CMAKE_SOURCE_DIR}/${below})
    endforeach()
    target_include_directories(${lib} PRIVATE ${dirs})
    target_link_libraries(${lib} PUBLIC ZiZizodoHost${v})
    list(APPEND objects $<TARGET_OBJECTS:${lib}>)
  endforeach()
  set(mod ZendrelRuntime${v})
  add_library(${mod} MODULE ${objects})
  set_target_properties(${mod} PROPERTIES PREFIX "")
  # The module binds its own symbols to itself, so that a process which also
  # carries a linked-in copy of the plug-in keeps the two apart.
  target_link_options(${mod} PRIVATE -Wl,-Bsymbolic)
  target_link_libraries(${mod} PRIVATE ZiZizodoHost${v})
endfunction()

# Links every layer of the plug-in into `target` (a test or a benchmark) and
# lets it include any of the plug-in's folders.
function(zz_link_whole_plugin target v)
  foreach(layer IN LISTS ZZ_PLUGIN_LAYERS)
    target_link_libraries(${target} PRIVATE zendrel_${layer}_${v})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/${layer})
  endforeach()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/include)
endfunction()

function(zz_add_app v)
  string(TOLOWER ${v} lv)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "ZizizodoLauncher\\.cpp$")
  set(app zizizodo-${lv})
  add_executable(${app} ${srcs})
  zz_version_defs(${app} ${v})
  target_include_directories(${app} PRIVATE ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(${app} PRIVATE ZiZizodoHost${v})
  add_dependencies(${app} ZendrelRuntime${v})
endfunction()

function(zz_add_launcher)
  add_executable(zizizodo ${CMAKE_SOURCE_DIR}/app/ZizizodoLauncher.cpp)
  target_compile_options(zizizodo PRIVATE ${ZZ_WARNINGS})
  add_dependencies(zizizodo zizizodo-cs2 zizizodo-cs3)
endfunction()

# One test binary per folder under tests/ (the folders listed below excepted),
# for each host version.
# Tests link the host library and a static copy of the plug-in; they find the
# plug-in module, the app and the source tree through compile definitions.
set(ZZ_TEST_FOLDERS_NOT_AREAS e2e support fuzz helpers)

function(zz_add_tests v)
  string(TOLOWER ${v} lv)
  # Programs the tests launch (one for both host versions).
  if(NOT TARGET zz_record_args)
    add_executable(zz_record_args ${CMAKE_SOURCE_DIR}/tests/helpers/RecordArgs.cpp)
    target_compile_options(zz_record_args PRIVATE ${ZZ_WARNINGS})
  endif()
  file(GLOB areas LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
  foreach(dir IN LISTS areas)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(area ${dir} NAME)
    # Not test areas: scenarios, shared test code, fuzzing harnesses (built
    # by tests/fuzz/run.sh) and the programs the tests launch.
    if(area IN_LIST ZZ_TEST_FOLDERS_NOT_AREAS)
      continue()
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
      continue()
    endif()
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
    set(t test_${area}_${lv})
    add_executable(${t} ${srcs} ${support})
    zz_version_defs(${t} ${v})
    target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    # The app's tests see the host as the app does, through its public
    # headers only; the others may drive host internals.
    if(NOT area STREQUAL "app")
      target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/host/src)
    endif()
    # Every test source sees the same WideString printer.
    target_compile_options(${t} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/WideStringPrinter.h)
    target_compile_definitions(${t} PRIVATE
      ZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      ZZ_PLUGIN_PATH="$<TARGET_FILE:ZendrelRuntime${v}>"
      ZZ_OTHER_PLUGIN_PATH="$<TARGET_FILE:ZendrelRuntime$<IF:$<STREQUAL:${v},CS3>,CS2,CS3>>"
      ZZ_APP_PATH="$<TARGET_FILE:zizizodo-${lv}>"
      ZZ_RECORD_ARGS_PATH="$<TARGET_FILE:zz_record_args>")
    zz_link_whole_plugin(${t} ${v})
    target_link_libraries(${t} PRIVATE GTest::gtest_main GTest::gmock Threads::Threads)
    add_dependencies(${t} ZendrelRuntimeCS2 ZendrelRuntimeCS3 zizizodo-${lv} zz_record_args)
    add_test(NAME ${area}_${lv} COMMAND ${t})
    set_tests_properties(${area}_${lv} PROPERTIES LABELS "${v}")
  endforeach()
  # Scenario scripts run through the app, compared with their expected output.
  file(GLOB scenarios CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.jsx)
  foreach(s IN LISTS scenarios)
    get_filename_component(name ${s} NAME_WE)
    add_test(NAME e2e_${name}_${lv}
      COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:zizizodo-${lv}> -DSCRIPT=${s}
              -DWORK=${CMAKE_BINARY_DIR}/e2e/${lv}/${name}
              -P ${CMAKE_SOURCE_DIR}/tests/e2e/RunScenario.cmake)
  endforeach()
  # Examples that keep their expected output beside them run the same way,
  # so what the README shows a new user stays true.
  file(GLOB examples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.jsx)
  foreach(s IN LISTS examples)
    get_filename_component(name ${s} NAME_WE)
    if(EXISTS ${CMAKE_SOURCE_DIR}/examples/${name}.out OR EXISTS ${CMAKE_SOURCE_DIR}/examples/${name}.${lv}.out)
      add_test(NAME example_${name}_${lv}
        COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:zizizodo-${lv}> -DSCRIPT=${s}
                -DWORK=${CMAKE_BINARY_DIR}/examples/${lv}/${name}
                -P ${CMAKE_SOURCE_DIR}/tests/e2e/RunScenario.cmake)
    endif()
  endforeach()
  # examples/run.sh itself, as the README calls it, on the app built here.
  add_test(NAME example_run_sh_${lv}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DBUILD=${CMAKE_BINARY_DIR} -DHOST=${lv}
            -DWORK=${CMAKE_BINARY_DIR}/examples/${lv}/run_sh
            -P ${CMAKE_SOURCE_DIR}/tests/e2e/RunExampleCommand.cmake)
endfunction()

function(zz_add_benchmarks)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(s IN LISTS srcs)
    get_filename_component(name ${s} NAME_WE)
    foreach(v IN LISTS ZZ_HOST_VERSIONS)
      string(TOLOWER ${v} lv)
      add_executable(bench_${name}_${lv} ${s})
      zz_version_defs(bench_${name}_${lv} ${v})
      zz_link_whole_plugin(bench_${name}_${lv} ${v})
      target_link_libraries(bench_${name}_${lv} PRIVATE benchmark::benchmark)
      target_include_directories(bench_${name}_${lv} PRIVATE ${CMAKE_SOURCE_DIR}/host/src)
      # The cipher benchmark compares with OpenSSL's Blowfish in the same run;
      # OpenSSL is linked into that benchmark only, never into the product.
      if(name STREQUAL "BlowfishBench")
        find_package(OpenSSL COMPONENTS Crypto)
        if(OpenSSL_FOUND)
          target_link_libraries(bench_${name}_${lv} PRIVATE OpenSSL::Crypto)
          target_compile_definitions(bench_${name}_${lv} PRIVATE ZZ_BENCH_OPENSSL=1)
        endif()
      endif()
      # A short run of each benchmark, its 100,000-item cases left out, as a
      # test that it runs and exits cleanly.
      add_test(NAME bench_${name}_${lv}
        COMMAND bench_${name}_${lv} --benchmark_min_time=0.01 --benchmark_filter=-100000)
      set_tests_properties(bench_${name}_${lv} PROPERTIES LABELS "${v};bench")
    endforeach()
  endforeach()
endfunction()
