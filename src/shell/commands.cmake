# The shell's command logic: talks to the user only through the ports.
add_library(quorvel_shell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/App.h
  ${CMAKE_CURRENT_LIST_DIR}/Backup.cpp ${CMAKE_CURRENT_LIST_DIR}/Backup.h
  ${CMAKE_CURRENT_LIST_DIR}/CommandProcedures.h
  ${CMAKE_CURRENT_LIST_DIR}/CommandTable.cpp ${CMAKE_CURRENT_LIST_DIR}/CommandTable.h
  ${CMAKE_CURRENT_LIST_DIR}/DateText.cpp ${CMAKE_CURRENT_LIST_DIR}/DateText.h
  ${CMAKE_CURRENT_LIST_DIR}/Dispatcher.cpp ${CMAKE_CURRENT_LIST_DIR}/Dispatcher.h
  ${CMAKE_CURRENT_LIST_DIR}/DisplaySettings.cpp ${CMAKE_CURRENT_LIST_DIR}/DisplaySettings.h
  ${CMAKE_CURRENT_LIST_DIR}/ErrorReport.cpp ${CMAKE_CURRENT_LIST_DIR}/ErrorReport.h
  ${CMAKE_CURRENT_LIST_DIR}/FileCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/FileNames.cpp ${CMAKE_CURRENT_LIST_DIR}/FileNames.h
  ${CMAKE_CURRENT_LIST_DIR}/Help.cpp ${CMAKE_CURRENT_LIST_DIR}/Help.h
  ${CMAKE_CURRENT_LIST_DIR}/LoadIndexFile.cpp ${CMAKE_CURRENT_LIST_DIR}/LoadIndexFile.h
  ${CMAKE_CURRENT_LIST_DIR}/PendingCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/PendingCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/Prompts.cpp ${CMAKE_CURRENT_LIST_DIR}/Prompts.h
  ${CMAKE_CURRENT_LIST_DIR}/ReadCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellCommands.cpp ${CMAKE_CURRENT_LIST_DIR}/ShellCommands.h
  ${CMAKE_CURRENT_LIST_DIR}/StartUp.cpp ${CMAKE_CURRENT_LIST_DIR}/StartUp.h
  ${CMAKE_CURRENT_LIST_DIR}/WriteCommand.cpp
)
target_include_directories(quorvel_shell PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_shell PUBLIC quorvel_ports quorvel_core Qt6::Core
  PRIVATE quorvel_settings)
