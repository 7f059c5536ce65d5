# SPDX-License-Identifier: GPL-3.0-or-later
# Address and undefined-behaviour sanitizers for every target: the "sanitize" preset runs
# the whole test suite so, and the fuzz targets need them. An error stops the program.
if(QUORVEL_SANITIZE OR QUORVEL_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QUORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVEL_FUZZ needs clang (the fuzz preset chooses it)")
  endif()
  # Coverage for the fuzzer in every library; the targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
