# The game's folders as layers, lowest first, and what each one uses
# directly. A layer may include itself, what it uses (and, through them,
# what they use) and the shared folders console, textfiles and filesys;
# nothing else. Read by game/CMakeLists.txt (each layer's include root) and
# by tests/layers.cmake (the same rule checked over the sources).
#   core     the game state and the screen effects
#   world    the text files' reader, the floors, the grid, movement
#   saves    the save record, saving and loading
#   screens  the death, victory and help screens
#   input    the line editor, the command's normalisation, the vocabulary
#   rules    the entry events and the rules of every area
#   shell    the program, the turn loop, the opening screens
set(qxb_game_layers core world saves screens input rules shell)
set(qxb_layer_uses_core)
set(qxb_layer_uses_world core)
set(qxb_layer_uses_saves world)
set(qxb_layer_uses_screens saves)
set(qxb_layer_uses_input screens)
set(qxb_layer_uses_rules screens)
set(qxb_layer_uses_shell input rules)
set(qxb_shared_folders console textfiles filesys)

# qxb_layer_sees_<layer>: the layer and everything below it that it uses.
foreach(layer IN LISTS qxb_game_layers)
  set(seen ${layer})
  set(todo ${qxb_layer_uses_${layer}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST seen)
      list(APPEND seen ${next})
      list(APPEND todo ${qxb_layer_uses_${next}})
    endif()
  endwhile()
  set(qxb_layer_sees_${layer} ${seen})
endforeach()
