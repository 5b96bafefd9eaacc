# What `cmake --install build` puts under its prefix: the program with its icons, its menu entry, its
# AppStream metadata and the notices of what its pages bundle. Installing runs nothing that it installs and writes
# nothing outside the prefix (or DESTDIR and the prefix), as a distribution or a sandboxed build expects. Registering
# the launcher for a player (`orvel --register-links`) is a step of scripts/install of its own. The program keeps its
# symbols unless `cmake --install --strip` asks otherwise, so that a distribution can keep them apart for debugging.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE $ENV{HOME}/.local)
endif()

set(PACKAGING ${CMAKE_BINARY_DIR}/packaging)

# The entry that registering writes, made by the launcher's own code for the program where it is installed.
add_executable(orvel-menu-entry packaging/menu_entry.cpp)
target_link_libraries(orvel-menu-entry PRIVATE orvel_shell)
target_precompile_headers(orvel-menu-entry REUSE_FROM orvel_base)
add_dependencies(orvel orvel-menu-entry)

file(STRINGS config/services.h WEBSITE REGEX "WEBSITE_BASE = ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" WEBSITE "${WEBSITE}")
file(STRINGS config/identity.h VERSION REGEX "VERSION = ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" VERSION "${VERSION}")
# SOURCE_DATE_EPOCH, where a reproducible build sets it, else today.
string(TIMESTAMP RELEASE_DATE "%Y-%m-%d" UTC)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS config/identity.h config/services.h)
configure_file(packaging/gg.orvel.launcher.metainfo.xml.in ${PACKAGING}/gg.orvel.launcher.metainfo.xml @ONLY)

install(TARGETS orvel DESTINATION bin)
install(FILES packaging/icons/orvel.svg DESTINATION share/icons/hicolor/scalable/apps RENAME gg.orvel.launcher.svg)
install(FILES ${ICON} DESTINATION share/icons/hicolor/256x256/apps RENAME gg.orvel.launcher.png)
install(FILES ${PACKAGING}/gg.orvel.launcher.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/orvel.1 DESTINATION share/man/man1)
# The notices of the libraries compiled into the program, then those of what the pages bundle, in one file.
install(CODE "
  set(notices \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/doc/orvel/third-party-notices.txt\")
  message(STATUS \"Installing: \${notices}\")
  file(READ \"${PROJECT_SOURCE_DIR}/packaging/notices/compiled-in.txt\" program)
  file(READ \"${CMAKE_BINARY_DIR}/third-party-notices.txt\" pages)
  file(WRITE \"\${notices}\" \"\${program}\\n\${pages}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${notices}\")")
# Written straight into its place by the entry's maker, so that installs into other prefixes at the same time never
# share a file.
install(CODE "
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/gg.orvel.launcher.desktop\")
  message(STATUS \"Installing: \${entry}\")
  execute_process(COMMAND \"$<TARGET_FILE:orvel-menu-entry>\" \"\${CMAKE_INSTALL_PREFIX}/bin/orvel\" \"\${entry}\"
                  COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")
