# tisch_host_tool(<var> <tool>): the path of a generator program that runs on the build machine, in <var>,
# and what a custom command must depend on to be rerun when it changes, in <var>_DEPENDS.
function(tisch_host_tool var tool)
  if(CMAKE_CROSSCOMPILING)
    if(NOT TISCH_HOST_TOOLS)
      message(FATAL_ERROR "cross builds need TISCH_HOST_TOOLS: the tools folder of a native build")
    endif()
    set(${var} ${TISCH_HOST_TOOLS}/${tool} PARENT_SCOPE)
    set(${var}_DEPENDS ${TISCH_HOST_TOOLS}/${tool} PARENT_SCOPE)
  else()
    set(${var} $<TARGET_FILE:${tool}> PARENT_SCOPE)
    set(${var}_DEPENDS ${tool} PARENT_SCOPE)
  endif()
endfunction()

# tisch_picture_generator(<var>): the command that runs the picture generator (picturemaker, followed by its
# own arguments) through the picture cache that the builds of one tree share (TISCH_PICTURE_CACHE;
# cmake/picture_cache.cmake), in <var>, and what a custom command must depend on, in <var>_DEPENDS.
function(tisch_picture_generator var)
  tisch_host_tool(tool picturemaker)
  set(${var} ${CMAKE_COMMAND} -DTOOL=${tool} -DCACHE=${TISCH_PICTURE_CACHE}
      -P ${CMAKE_SOURCE_DIR}/cmake/picture_cache.cmake -- PARENT_SCOPE)
  set(${var}_DEPENDS ${tool_DEPENDS} ${CMAKE_SOURCE_DIR}/cmake/picture_cache.cmake PARENT_SCOPE)
endfunction()
