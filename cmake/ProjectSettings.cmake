# Settings every target of the project shares.
add_library(quorvel_settings INTERFACE)
target_compile_features(quorvel_settings INTERFACE cxx_std_20)
# Tests may build QStrings from string literals; program code spells every conversion.
target_compile_definitions(quorvel_settings INTERFACE
  $<IF:$<BOOL:$<TARGET_PROPERTY:QUORVEL_TEST>>,QT_RESTRICTED_CAST_FROM_ASCII,QT_NO_CAST_FROM_ASCII>
  QT_USE_QSTRINGBUILDER
  QT_NO_KEYWORDS)
target_compile_options(quorvel_settings INTERFACE -Wall -Wextra -Wpedantic)
if(DEFINED ENV{CI})
  target_compile_options(quorvel_settings INTERFACE -Werror)
endif()

# quorvel_add_test(NAME sources... LIBS libs...): one QtTest executable, one CTest test.
function(quorvel_add_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES QUORVEL_TEST ON)
  target_link_libraries(${name} PRIVATE quorvel_settings Qt6::Test ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    QUORVEL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
