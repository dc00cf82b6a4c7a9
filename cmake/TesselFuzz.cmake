# The fuzz build (scripts/fuzz): every library is instrumented for libFuzzer's coverage
# and checked by AddressSanitizer and UndefinedBehaviorSanitizer; the targets link the
# fuzzing engine itself (tests/fuzz). Undefined behaviour aborts, so that libFuzzer keeps
# the input as a finding instead of printing a warning and going on.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TESSEL_FUZZ needs clang with libFuzzer, e.g. -DCMAKE_CXX_COMPILER=clang++-14")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
