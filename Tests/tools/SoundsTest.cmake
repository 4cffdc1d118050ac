# Measures every packed sound in the folder SOUNDS with SOX: none may clip, start with a pop or stop with a click.

set(HEADROOM_DB -1)       # The loudest sample stays below this.
set(EDGE_DB -30)          # The first millisecond and the last five stay below this.
set(MOST_DC_OFFSET 0.005) # Of full scale.

# Sets `result` to the named figure that sox's stats effect prints for `file`, after `effects`.
function(measure file effects figure result)
    execute_process(COMMAND ${SOX} ${file} -n ${effects} stats ERROR_VARIABLE stats RESULT_VARIABLE failed)
    if(failed OR NOT stats MATCHES "${figure} +([-0-9.a-z]+)")
        message(FATAL_ERROR "sox cannot measure ${file}: ${stats}")
    endif()
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# CMake compares numbers as integers or decimals, not "-inf", which sox gives for silence.
function(expect_below value limit what)
    if(NOT value STREQUAL "-inf" AND NOT value LESS limit)
        message(SEND_ERROR "${what} is ${value}, not below ${limit}")
    endif()
endfunction()

file(GLOB sounds ${SOUNDS}/*.ogg)
list(LENGTH sounds count)
if(NOT count EQUAL 7)
    message(SEND_ERROR "expected the seven sounds in ${SOUNDS}, found ${count}")
endif()
foreach(sound ${sounds})
    get_filename_component(name ${sound} NAME)
    measure(${sound} "" "Pk lev dB" peak)
    measure(${sound} "" "DC offset" offset)
    measure(${sound} "trim;0;0.001" "Pk lev dB" start)
    measure(${sound} "reverse;trim;0;0.005" "Pk lev dB" end)
    message(STATUS "${name}: peak ${peak} dB, first ms ${start} dB, last 5 ms ${end} dB, DC offset ${offset}")
    expect_below(${peak} ${HEADROOM_DB} "the peak of ${name}")
    expect_below(${start} ${EDGE_DB} "the start of ${name}")
    expect_below(${end} ${EDGE_DB} "the end of ${name}")
    string(REPLACE "-" "" size ${offset})
    expect_below(${size} ${MOST_DC_OFFSET} "the DC offset of ${name}")
endforeach()
