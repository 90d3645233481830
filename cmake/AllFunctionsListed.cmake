# cmake -D program=<Qt Test executable> -D "listed=<f1;f2:row;...>" -P AllFunctionsListed.cmake
# cmake -D program=<Qt Quick Test executable> -D input=<tst_X.qml> -D "listed=<Case::test_a;...>" -P ...
# Fails unless every test function of the program, and every row of its
# table, is run by one of the listed CTest tests: a function named alone runs
# all its rows, "function:row" one row. A Qt Quick Test file is checked by
# its functions.
cmake_minimum_required(VERSION 3.24)

# Fails when `source` listed nothing, or when something it listed is run by
# no CTest test; says how many it listed otherwise.
function(report source seen missing what output)
    if(seen EQUAL 0)
        message(FATAL_ERROR "${source} listed no function:\n${output}")
    endif()
    if(missing)
        list(JOIN missing "\n  " text)
        message(FATAL_ERROR "Not run by any CTest test of ${source}:\n  ${text}")
    endif()
    message(STATUS "${seen} ${what} of ${source}, each run by a CTest test")
endfunction()

if(DEFINED input)
    execute_process(COMMAND ${program} -input ${input} -functions
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} -input ${input} -functions failed (${result}):\n${out}${err}")
    endif()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*::[A-Za-z_][A-Za-z0-9_]*\\(\\)" found "${out}${err}")
    set(missing)
    foreach(function IN LISTS found)
        string(REPLACE "()" "" function "${function}")
        if(NOT function IN_LIST listed)
            list(APPEND missing "${function}")
        endif()
    endforeach()
    list(LENGTH found seen)
    report("${input}" "${seen}" "${missing}" "functions" "${out}${err}")
    return()
endif()
execute_process(COMMAND ${program} -datatags
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} -datatags failed (${result}):\n${out}${err}")
endif()
string(REPLACE ";" "\\;" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
set(missing)
set(seen 0)
foreach(line IN LISTS lines)
    # "<class> <function>" or "<class> <function> <row>"
    if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_]* ([A-Za-z_][A-Za-z0-9_]*)( (.*))?$")
        continue()
    endif()
    math(EXPR seen "${seen} + 1")
    set(function "${CMAKE_MATCH_1}")
    set(row "${CMAKE_MATCH_3}")
    if(function IN_LIST listed)
        continue()
    endif()
    if(NOT row STREQUAL "" AND "${function}:${row}" IN_LIST listed)
        continue()
    endif()
    if(row STREQUAL "")
        list(APPEND missing "${function}")
    else()
        list(APPEND missing "${function}:${row}")
    endif()
endforeach()
report("${program} -datatags" "${seen}" "${missing}" "functions and rows" "${out}${err}")
