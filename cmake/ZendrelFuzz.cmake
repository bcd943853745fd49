# libFuzzer harnesses (clang only, ZZ_FUZZ=ON): one per reader of outside
# bytes, from tests/fuzz/*Fuzz.cpp, for each host version. The host and the
# plug-in are compiled with the fuzzer's coverage instrumentation and the
# address and undefined-behaviour sanitizers (set in the top-level file), so
# the harnesses see into every reader they drive.
function(zz_add_fuzzers v)
  string(TOLOWER ${v} lv)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzz.cpp)
  foreach(s IN LISTS srcs)
    get_filename_component(name ${s} NAME_WE)
    set(t fuzz_${name}_${lv})
    add_executable(${t} ${s})
    zz_version_defs(${t} ${v})
    target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR}/host/src)
    zz_link_whole_plugin(${t} ${v})
    target_link_options(${t} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
