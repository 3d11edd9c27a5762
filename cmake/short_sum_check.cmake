# The 16-bit sum check: whether the C++ compiler in use loses part of a sum of 16-bit words once its loop
# vectoriser takes the loop on (GCC 12.2 does at -O2 and -O3, natively and as the mingw-w64 cross
# compiler; cmake/short_sum_check.cpp). The engine sums in int, so its results do not hang on the answer;
# the finding is printed at configure time (scripts/build.sh shows it in the build's log) so that every
# toolchain the project meets is judged, a later one too.
set(_tisch_sum_source ${CMAKE_CURRENT_LIST_DIR}/short_sum_check.cpp)
set(_tisch_sum_dir ${CMAKE_BINARY_DIR}/short-sum-check)
if(NOT CMAKE_CROSSCOMPILING)
  # Compiled at -O3 (the level the program ships at) and run.
  try_run(_tisch_sum_run _tisch_sum_compiled ${_tisch_sum_dir} ${_tisch_sum_source}
          COMPILE_DEFINITIONS -O3 RUN_OUTPUT_VARIABLE _tisch_sum_output)
  string(STRIP "${_tisch_sum_output}" _tisch_sum_output)
  if(NOT _tisch_sum_compiled)
    set(_tisch_sum_finding "not judged: the check did not compile")
  elseif(_tisch_sum_run EQUAL 0)
    set(_tisch_sum_finding "the compiler adds up right (${_tisch_sum_output})")
  else()
    set(_tisch_sum_finding "the compiler HAS the fault: ${_tisch_sum_output}, not 10484")
  endif()
else()
  # A program of the cross compiler cannot run at configure time (Wine has no prefix yet, and booting one
  # costs seconds): the vectoriser's own report on the check is read instead. The fault shows in it as a
  # lane of the last iteration taken for a sum that lives on after the loop; a compiler that does not
  # vectorise the loop (the 32-bit one, without SSE2) has nothing to take it from.
  file(MAKE_DIRECTORY ${_tisch_sum_dir})
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -O3 -fdump-tree-vect-details=${_tisch_sum_dir}/vect.txt -S ${_tisch_sum_source}
            -o ${_tisch_sum_dir}/check.s
    RESULT_VARIABLE _tisch_sum_result OUTPUT_QUIET ERROR_QUIET)
  if(NOT _tisch_sum_result EQUAL 0 OR NOT EXISTS ${_tisch_sum_dir}/vect.txt)
    set(_tisch_sum_finding "not judged: no vectoriser report from the cross compiler")
  else()
    file(STRINGS ${_tisch_sum_dir}/vect.txt _tisch_sum_lanes REGEX "extracting lane for live stmt")
    if(_tisch_sum_lanes)
      set(_tisch_sum_finding "the cross compiler HAS the fault (its vectoriser takes the last iteration's lanes for the sums; read, not run)")
    else()
      set(_tisch_sum_finding "the cross compiler's vectoriser takes no lane for the sums (read, not run)")
    endif()
  endif()
endif()
message(STATUS "16-bit sum check (-O3): ${_tisch_sum_finding}")
