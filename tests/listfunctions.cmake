# Run after a test executable is built: asks it for its test functions (Qt Test's -functions)
# and writes them one a line to OUTPUT, which the CTest file of that executable reads. A binary
# that cannot list its functions, or lists none, fails the build: no function may be left out
# of the suite unnoticed.
#
# cmake -D EXECUTABLE=... -D OUTPUT=... -P listfunctions.cmake

# On a failure the old list goes as well: CTest then shows the executable as not built, instead
# of running the functions of an earlier build.
function(fail text)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${text}")
endfunction()

set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing runs no test: in a sanitized build, the libraries' leaks at exit are not ours to judge
# here (the suite runs with the suppressions).
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${EXECUTABLE}" -functions
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(NOT result EQUAL 0)
    fail("${EXECUTABLE} -functions failed (${result}):\n${output}${errors}")
endif()

string(REPLACE "\n" ";" lines "${output}")
set(functions "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        string(APPEND functions "${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
        fail("${EXECUTABLE} -functions printed an unexpected line: ${line}")
    endif()
endforeach()
if(functions STREQUAL "")
    fail("${EXECUTABLE} lists no test functions")
endif()

# Rewritten only when the list changed, so that CTest's files keep their time when nothing did.
file(WRITE "${OUTPUT}.new" "${functions}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.new" "${OUTPUT}")
file(REMOVE "${OUTPUT}.new")
