# The main window and everything drawn in it.
add_library(quorvel_shell_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FormColours.cpp ${CMAKE_CURRENT_LIST_DIR}/FormColours.h
  ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuBarWidget.cpp ${CMAKE_CURRENT_LIST_DIR}/MenuBarWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuTable.cpp ${CMAKE_CURRENT_LIST_DIR}/MenuTable.h
  ${CMAKE_CURRENT_LIST_DIR}/PanelPainter.cpp ${CMAKE_CURRENT_LIST_DIR}/PanelPainter.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusBarLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/StatusPanelWidget.cpp ${CMAKE_CURRENT_LIST_DIR}/StatusPanelWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/StringTable.cpp ${CMAKE_CURRENT_LIST_DIR}/StringTable.h
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarTable.cpp ${CMAKE_CURRENT_LIST_DIR}/ToolbarTable.h
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarWidget.cpp ${CMAKE_CURRENT_LIST_DIR}/ToolbarWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/TypedCharacter.cpp ${CMAKE_CURRENT_LIST_DIR}/TypedCharacter.h
  ${CMAKE_CURRENT_LIST_DIR}/WorkAreaWidget.cpp ${CMAKE_CURRENT_LIST_DIR}/WorkAreaWidget.h
)
target_include_directories(quorvel_shell_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_shell_widgets PUBLIC quorvel_ports quorvel_core Qt6::Widgets
  PRIVATE quorvel_settings)
