set(COMMON_HEADERS
    <algorithm> <atomic> <chrono> <condition_variable> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <ranges> <set> <span> <stop_token> <string> <thread> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# The .cpp files directly in the given folders.
function(sources_in result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_room(<name> USES <rooms> FOLDERS <subfolders> LIBRARIES <targets>): src/<name> as the library orvel_<name>.
function(add_room name)
  cmake_parse_arguments(ROOM "" "" "USES;FOLDERS;LIBRARIES" ${ARGN})
  list(TRANSFORM ROOM_USES PREPEND orvel_)
  list(TRANSFORM ROOM_FOLDERS PREPEND src/${name}/)
  sources_in(sources src/${name} ${ROOM_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  if(NOT sources)
    add_library(orvel_${name} INTERFACE)
    target_link_libraries(orvel_${name} INTERFACE ${ROOM_USES})
    return()
  endif()

  add_library(orvel_${name} STATIC ${sources})
  if(name STREQUAL "base")
    target_include_directories(orvel_base PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_compile_options(orvel_base PUBLIC -pthread)
    target_link_libraries(orvel_base PUBLIC ${ROOM_LIBRARIES})
    target_precompile_headers(orvel_base PRIVATE ${COMMON_HEADERS})
  else()
    target_link_libraries(orvel_${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_LIBRARIES})
    target_precompile_headers(orvel_${name} REUSE_FROM orvel_base)
  endif()
endfunction()
