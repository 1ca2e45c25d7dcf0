# Reads editions.txt, the table of the editions: QXB_EDITIONS lists their
# names in its order, and for each name N the variables QXB_EDITION_N_PAGE,
# _LANGUAGE, _DATA, _OPTION, _TITLE, _HELP, _ACTION, _ACTION_CS and _ENTRY
# hold its fields. Included from the top before anything that builds an
# edition.
set(qxb_edition_fields PAGE LANGUAGE DATA OPTION TITLE HELP ACTION ACTION_CS ENTRY)
set(QXB_EDITIONS)
file(STRINGS ${CMAKE_SOURCE_DIR}/editions.txt qxb_edition_rows ENCODING UTF-8 REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/editions.txt)
foreach(row IN LISTS qxb_edition_rows)
  # Every field is kept, the empty ones too: "|" becomes ";" only after a
  # ";" in a field is made harmless.
  string(REPLACE ";" "\\;" row "${row}")
  string(REPLACE "|" ";" fields "${row}")
  list(LENGTH fields count)
  if(NOT count EQUAL 10)
    message(FATAL_ERROR "editions.txt: a row needs 10 fields parted by |, not ${count}: ${row}")
  endif()
  list(POP_FRONT fields name)
  if(NOT name MATCHES "^[a-z][a-z0-9]*$" OR name IN_LIST QXB_EDITIONS)
    message(FATAL_ERROR "editions.txt: '${name}' is no name of an edition, or a second row of it")
  endif()
  list(APPEND QXB_EDITIONS ${name})
  foreach(field IN LISTS qxb_edition_fields)
    list(POP_FRONT fields value)
    set(QXB_EDITION_${name}_${field} "${value}")
  endforeach()
  if(NOT QXB_EDITION_${name}_PAGE MATCHES "^(852|437)$")
    message(FATAL_ERROR "editions.txt: edition ${name}: code page 852 or 437, not '${QXB_EDITION_${name}_PAGE}'")
  endif()
  if(NOT QXB_EDITION_${name}_LANGUAGE MATCHES "^(cs|en)$")
    message(FATAL_ERROR "editions.txt: edition ${name}: language cs or en, not '${QXB_EDITION_${name}_LANGUAGE}'")
  endif()
endforeach()
list(GET QXB_EDITIONS 0 QXB_DEFAULT_EDITION)
foreach(name IN LISTS QXB_EDITIONS)
  set(data "${QXB_EDITION_${name}_DATA}")
  if(data MATCHES "^converted:(.*)$")
    if(NOT CMAKE_MATCH_1 IN_LIST QXB_EDITIONS OR CMAKE_MATCH_1 STREQUAL name)
      message(FATAL_ERROR "editions.txt: edition ${name} is converted from '${CMAKE_MATCH_1}', which is no other edition")
    endif()
  elseif(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${data})
    message(FATAL_ERROR "editions.txt: edition ${name}: no folder '${data}' of data sources")
  endif()
  if(name STREQUAL QXB_DEFAULT_EDITION)
    if(NOT QXB_EDITION_${name}_OPTION STREQUAL "")
      message(FATAL_ERROR "editions.txt: the first edition is the default and has no option")
    endif()
  elseif(NOT QXB_EDITION_${name}_OPTION MATCHES "^--[a-z][a-z0-9-]*$")
    message(FATAL_ERROR "editions.txt: edition ${name} needs a launcher option like --${name}")
  endif()
endforeach()

# The compile definitions of an edition's code: its code page and the column
# of its language among tr<...>'s.
function(qxb_edition_definitions target scope name)
  target_compile_definitions(${target} ${scope}
    QXB_EDITION_NAME="${name}" QXB_EDITION_TITLE="${QXB_EDITION_${name}_TITLE}"
    QXB_CODE_PAGE=${QXB_EDITION_${name}_PAGE} QXB_LANGUAGE_${QXB_EDITION_${name}_LANGUAGE}=1)
endfunction()
