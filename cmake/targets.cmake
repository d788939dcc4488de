# A precompiled header serves only files built with the same flags, so every target shares this one's.
add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

function(_add_folder_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

function(_apply_project_settings target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${target} REUSE_FROM precompiled)
  target_link_libraries(${target} PUBLIC PkgConfig::fmt ${ARGN})
endfunction()

# add_folder_library(<target> <folder> <library>...): every source below the folder but main.cpp.
function(add_folder_library target folder)
  add_library(${target} STATIC)
  _add_folder_sources(${target} ${folder})
  _apply_project_settings(${target} ${ARGN})
endfunction()

# add_folder_program(<target> <folder> <library>...): every source below the folder.
function(add_folder_program target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${target} ${sources})
  _apply_project_settings(${target} ${ARGN})
endfunction()

# add_program(<target> <source> <library>...)
function(add_program target source)
  add_executable(${target} ${source})
  _apply_project_settings(${target} ${ARGN})
endfunction()
