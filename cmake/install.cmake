# `cmake --install build --strip` installs for the user who runs it, so that the launcher can replace itself.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE $ENV{HOME}/.local)
endif()

install(TARGETS orvel DESTINATION bin)
install(FILES packaging/icons/orvel.svg DESTINATION share/icons/hicolor/scalable/apps RENAME gg.orvel.launcher.svg)
install(FILES ${ICON} DESTINATION share/icons/hicolor/256x256/apps RENAME gg.orvel.launcher.png)
install(SCRIPT packaging/register.cmake)
