# Builds the long random run with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of its own, then runs it.
foreach(var SOURCE_DIR BINARY_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR}
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERADEZA_SANITIZE=ON
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "configuring the sanitized build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target tst_randomplay --parallel 2
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "building the sanitized random run failed")
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} "detect_leaks=1:abort_on_error=1")
set(ENV{LSAN_OPTIONS} "suppressions=${SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
# Bounded by the test's own timeout, not QtTest's five minutes a function.
set(ENV{QTEST_FUNCTION_TIMEOUT} 3600000)
execute_process(COMMAND ${BINARY_DIR}/tests/tst_randomplay RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the sanitized random run failed: ${failed}")
endif()
