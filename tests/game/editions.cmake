# The edition proof: qxb_textscan lists every text of the game's sources that
# goes through the code page conversion, and editions_test compiles each of
# them in the three editions, compares the Czech and universal ones byte for
# byte and checks the English ones. Included from tests/CMakeLists.txt after
# the unit tests are defined.
set(qxb_editions_dir ${CMAKE_CURRENT_BINARY_DIR}/editions)
set(qxb_editions_texts ${qxb_editions_dir}/edition_texts.h)
set(qxb_editions_strays ${qxb_editions_dir}/edition_strays.h)
file(GLOB_RECURSE qxb_editions_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h)
add_custom_command(
  OUTPUT ${qxb_editions_texts} ${qxb_editions_strays}
  COMMAND qxb_textscan ${CMAKE_SOURCE_DIR} ${qxb_editions_texts} ${qxb_editions_strays} game
  DEPENDS qxb_textscan ${qxb_editions_sources}
  COMMENT "Listing the game's texts for the edition test"
  VERBATIM)
set_source_files_properties(${qxb_editions_texts} ${qxb_editions_strays} PROPERTIES GENERATED TRUE)
target_sources(editions_test_cs PRIVATE ${qxb_editions_texts} ${qxb_editions_strays})
target_include_directories(editions_test_cs PRIVATE ${qxb_editions_dir})
# The scanner itself is tested on a small tree of its own.
target_compile_definitions(editions_test_cs PRIVATE QXB_TEXTSCAN="$<TARGET_FILE:qxb_textscan>")
add_dependencies(editions_test_cs qxb_textscan)
