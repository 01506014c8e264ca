# Fails when a source file outside src/platform/sdl/ includes an SDL header: only the window host
# may see SDL, and an include alone would compile anywhere, the core included.
# Run as: cmake -DSOURCE_DIR=<project root> -P sdl_include_check.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.hpp ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.hpp
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.hpp ${SOURCE_DIR}/bench/*.cpp
  ${SOURCE_DIR}/bench/*.hpp ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.hpp)
set(offenders "")
foreach(source ${sources})
  if(source MATCHES "^src/platform/sdl/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL")
  foreach(line ${includes})
    string(APPEND offenders "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "SDL headers included outside src/platform/sdl/:${offenders}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files checked; SDL is included only in src/platform/sdl/")
