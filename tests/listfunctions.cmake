# Run after a test executable is built: asks it for its test functions (Qt Test's -functions)
# and writes them one a line to OUTPUT, which the CTest file of that executable reads. A binary
# that cannot list its functions, or lists none, fails the build: no function may be left out
# of the suite unnoticed. So does a test function that the binary lists, or that a source in
# SOURCES declares among its class's private slots, and that no entry of the executable's CTest
# files (CTEST_FILES) runs.
#
# cmake -D EXECUTABLE=... -D OUTPUT=... -D SOURCES=a.cpp|b.cpp -D CTEST_FILES=x.cmake|y.cmake
#     -P listfunctions.cmake

cmake_policy(VERSION 3.16)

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

# The test functions the sources declare: each "void name();" in a "private slots:" section, up
# to the next access specifier or the end of the class; Qt Test runs init, cleanup and the
# _data functions around them. With the binary's list, what must be in a CTest entry.
set(declared "")
string(REPLACE "|" ";" sources "${SOURCES}")
foreach(source IN LISTS sources)
    file(READ "${source}" text)
    # A list item per token below: the source's own semicolons are @ here.
    string(REPLACE ";" "@" text "${text}")
    string(REGEX MATCHALL
        "(public|protected|private)( slots| Q_SLOTS)?:|signals:|Q_SIGNALS:|\\}@|void [A-Za-z_][A-Za-z0-9_]*\\(\\)"
        tokens "${text}")
    set(inSlots FALSE)
    foreach(token IN LISTS tokens)
        if(token MATCHES "^private (slots|Q_SLOTS):$")
            set(inSlots TRUE)
        elseif(NOT token MATCHES "^void ")
            set(inSlots FALSE)
        elseif(inSlots AND token MATCHES "^void ([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
            if(NOT CMAKE_MATCH_1 MATCHES "^(init|cleanup|initTestCase|cleanupTestCase)$|_data$")
                list(APPEND declared "${CMAKE_MATCH_1}")
            endif()
        endif()
    endforeach()
endforeach()
string(REPLACE "\n" ";" listed "${functions}")
list(APPEND declared ${listed})
list(REMOVE_DUPLICATES declared)

# The entries CTest will run: the executable's CTest files, read here as CTest reads them, with
# add_test noting which functions each entry runs (all its arguments after the program).
set(registered "")
function(add_test name program)
    set_property(GLOBAL APPEND PROPERTY lora_registered ${ARGN})
endfunction()
function(set_tests_properties)
endfunction()
string(REPLACE "|" ";" ctestFiles "${CTEST_FILES}")
foreach(ctestFile IN LISTS ctestFiles)
    include("${ctestFile}")
endforeach()
get_property(registered GLOBAL PROPERTY lora_registered)
set(missing "")
foreach(name IN LISTS declared)
    if(NOT name IN_LIST registered)
        list(APPEND missing ${name})
    endif()
endforeach()
if(missing)
    string(REPLACE ";" "\n  " missing "${missing}")
    fail("test functions of ${EXECUTABLE} in no CTest entry:\n  ${missing}")
endif()
