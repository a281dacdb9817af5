# Runs the bench once and checks that it printed every figure as a number. It judges none of them: the figures
# depend on the machine and on what else runs on it.
#   cmake -DBENCH=path/to/bench -DDATA=scratch/folder -P keys.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${BENCH}" --data-dir "${DATA}" OUTPUT_VARIABLE out RESULT_VARIABLE code)
file(REMOVE_RECURSE "${DATA}")
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the bench failed (${code})")
endif()
foreach(key first_picture_vs_bare memory_over_bare_mb frame_p99_in_layers logic_p99_in_layers load_ms_max
            memory_growth_mb idle_cpu_pct_main_menu)
    string(JSON kind ERROR_VARIABLE missing TYPE "${out}" ${key})
    if(missing OR NOT kind STREQUAL "NUMBER")
        message(FATAL_ERROR "the bench gave no number for ${key}")
    endif()
endforeach()
string(JSON scenes LENGTH "${out}" scenes)
if(scenes EQUAL 0)
    message(FATAL_ERROR "the bench measured no scene")
endif()
