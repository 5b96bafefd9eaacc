# The `orvel` executable: the rooms, the toolkit and the embedded pages.

pkg_check_modules(TOOLKIT_LIBS REQUIRED IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1>=2.40 libsecret-1 x11 xscrnsaver)
find_program(NODE node REQUIRED)

set(GENERATED ${CMAKE_BINARY_DIR}/generated)

# The toolkit is a library of its own, so that nothing else links GTK, WebKit or libsecret.
set(TOOLKIT ${PROJECT_SOURCE_DIR}/src/platform/linux/toolkit)
file(READ ${TOOLKIT}/page_script.js PAGE_SCRIPT)
file(CONFIGURE OUTPUT ${GENERATED}/platform/linux/toolkit/page_script.js.inc
     CONTENT "R\"script(@PAGE_SCRIPT@)script\"\n" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TOOLKIT}/page_script.js)

sources_in(sources ${TOOLKIT})
add_library(orvel_toolkit STATIC ${sources})
target_link_libraries(orvel_toolkit PUBLIC orvel_platform PRIVATE PkgConfig::TOOLKIT_LIBS)
target_include_directories(orvel_toolkit PRIVATE ${GENERATED})
target_precompile_headers(orvel_toolkit PRIVATE ${COMMON_HEADERS} <future> <webkit2/webkit2.h>)

# A changed page runs Vite, compiles the table and links; no room is touched.
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS web/src/* web/public/*)
list(FILTER WEB_SOURCES EXCLUDE REGEX "\\.test\\.tsx?$")
set(ICON ${PROJECT_SOURCE_DIR}/packaging/icons/orvel-256.png)
add_custom_command(
  OUTPUT ${GENERATED}/embedded_files.cpp
  BYPRODUCTS ${GENERATED}/embedded_files.bin ${CMAKE_BINARY_DIR}/third-party-notices.txt
  COMMAND ${NODE} node_modules/vite/bin/vite.js build --config web/vite.config.ts --outDir ${CMAKE_BINARY_DIR}/web
          --logLevel warn
  COMMAND ${NODE} --import tsx scripts/embed-assets.ts ${CMAKE_BINARY_DIR}/web ${ICON} ${GENERATED}/embedded_files
          $<IF:$<CONFIG:Debug>,quick,small>
  DEPENDS ${WEB_SOURCES} ${ICON} web/index.html web/vite.config.ts web/bundleNotices.ts package-lock.json
          scripts/embed-assets.ts
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the pages"
  VERBATIM)

# Apart from the executable, so that Vite runs beside the compiler and not after it.
add_library(orvel_embedded_files OBJECT ${GENERATED}/embedded_files.cpp)
target_link_libraries(orvel_embedded_files PRIVATE orvel_base)

add_executable(orvel src/app/main.cpp)
target_link_libraries(orvel PRIVATE orvel_app orvel_toolkit orvel_embedded_files)
target_precompile_headers(orvel REUSE_FROM orvel_base)
