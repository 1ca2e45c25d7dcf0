# Checks that every include between the game's folders points the way
# game/layers.cmake allows: a layer includes itself, what lies below it on
# its side and the shared folders, never a layer above or beside it, and no
# game file includes the installer or the tools.
# Run as: cmake -DQXB_SOURCE_DIR=<top> -P tests/layers.cmake
cmake_minimum_required(VERSION 3.25)
include(${QXB_SOURCE_DIR}/game/layers.cmake)

set(faults)
foreach(layer IN LISTS qxb_game_layers)
  file(GLOB files ${QXB_SOURCE_DIR}/game/${layer}/*.cpp ${QXB_SOURCE_DIR}/game/${layer}/*.h)
  if(NOT files)
    list(APPEND faults "game/${layer} holds no sources")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" top "${included}")
      if(top STREQUAL "game")
        string(REGEX MATCH "^game/([^/]+)/" matched "${included}")
        set(target ${CMAKE_MATCH_1})
        if(NOT target IN_LIST qxb_layer_sees_${layer})
          file(RELATIVE_PATH where ${QXB_SOURCE_DIR} ${file})
          list(APPEND faults "${where} includes ${included}: game/${layer} may not see game/${target}")
        endif()
      elseif(NOT top IN_LIST qxb_shared_folders)
        file(RELATIVE_PATH where ${QXB_SOURCE_DIR} ${file})
        list(APPEND faults "${where} includes ${included}, outside the game and the shared folders")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "layers: every include of the game points down")
