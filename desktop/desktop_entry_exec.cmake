# Run at install time, before the menu entry is copied: writes the entry with
# its Exec key set to the game's full path under the prefix installed to.
# In: entry_template, entry, game_in_prefix.
set(VESK_EXEC "${CMAKE_INSTALL_PREFIX}/${game_in_prefix}")
if(NOT VESK_EXEC MATCHES "^[A-Za-z0-9/._+-]+$")
  # A path with other characters goes in double quotes, with \ before each
  # " ` $ and \ inside them; then the entry's string escaping doubles every
  # backslash once more.
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" VESK_EXEC "${VESK_EXEC}")
  string(REPLACE "\\" "\\\\" VESK_EXEC "${VESK_EXEC}")
  set(VESK_EXEC "\"${VESK_EXEC}\"")
endif()
configure_file("${entry_template}" "${entry}" @ONLY)
