# The last step of an installation. The launcher writes its own desktop entry, since it keeps its jump list there.

# A staged installation is not where it will run, and not for this user.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

message(STATUS "Adding Orvel Client to the menu, with its links")
execute_process(COMMAND "${CMAKE_INSTALL_PREFIX}/bin/orvel" --register-links COMMAND_ERROR_IS_FATAL ANY)
