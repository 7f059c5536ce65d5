# SPDX-License-Identifier: GPL-3.0-or-later
# Settings every target of the project shares.
add_library(quorvel_settings INTERFACE)
target_compile_features(quorvel_settings INTERFACE cxx_std_20)
# Tests may build QStrings from string literals; program code spells every conversion.
target_compile_definitions(quorvel_settings INTERFACE
  $<IF:$<BOOL:$<TARGET_PROPERTY:QUORVEL_TEST>>,QT_RESTRICTED_CAST_FROM_ASCII,QT_NO_CAST_FROM_ASCII>
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_CAST_TO_ASCII
  QT_USE_QSTRINGBUILDER
  QT_NO_KEYWORDS)
target_compile_options(quorvel_settings INTERFACE -Wall -Wextra -Wpedantic)
if(DEFINED ENV{CI})
  target_compile_options(quorvel_settings INTERFACE -Werror)
endif()

# quorvel_add_test(NAME sources... LIBS libs... [DRIVEN]): one QtTest executable, one CTest
# test; DRIVEN: no test of its own, a script runs it (with what it needs around it).
function(quorvel_add_test name)
  cmake_parse_arguments(T "DRIVEN" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES QUORVEL_TEST ON)
  target_link_libraries(${name} PRIVATE quorvel_settings Qt6::Test ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    QUORVEL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(NOT T_DRIVEN)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# quorvel_link_closure(root out): in out, root and every library it links, directly or
# through its libraries, aliases resolved.
function(quorvel_link_closure root out)
  set(queue ${root})
  set(seen "")
  while(queue)
    list(POP_FRONT queue current)
    if(TARGET ${current})
      get_target_property(aliased ${current} ALIASED_TARGET)
      if(aliased)
        set(current ${aliased})
      endif()
    endif()
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${current} ${property})
      if(libraries)
        foreach(library IN LISTS libraries)
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
          list(APPEND queue ${library})
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# quorvel_require_qtcore_only(target...): fails the configuration when a target links,
# directly or through its libraries, any Qt module but Core.
function(quorvel_require_qtcore_only)
  foreach(root IN LISTS ARGN)
    quorvel_link_closure(${root} linked)
    foreach(library IN LISTS linked)
      if(library MATCHES "^Qt6::" AND NOT library MATCHES "^Qt6::(Core|Platform|GlobalConfig)")
        message(FATAL_ERROR "${root} must link QtCore only, but reaches ${library}")
      endif()
    endforeach()
  endforeach()
endfunction()

# quorvel_forbid_links(target library...): fails the configuration when the target links,
# directly or through its libraries, any of the libraries named.
function(quorvel_forbid_links root)
  quorvel_link_closure(${root} linked)
  foreach(library IN LISTS ARGN)
    if(library IN_LIST linked)
      message(FATAL_ERROR "${root} must not link ${library}: it is loaded when first needed")
    endif()
  endforeach()
endfunction()
