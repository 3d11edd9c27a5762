# Runs the picture generator through the picture cache that the builds of one tree share, so that each
# picture set is drawn once for them all (the Windows builds draw the same scenes, decks and films, and the
# native build the same film set):
#   cmake -DTOOL=<picturemaker> -DCACHE=<folder or empty> -P picture_cache.cmake -- <kind> <name> <folder> <script>
# <kind> <name> <folder> <script> are the generator's own arguments (tools/pictures/picturemaker.cpp). A set
# is kept under a key made of the generator program's bytes, its kind and name, and the bytes of a name that
# is a file (the strength table): the same program given the same input draws the same pictures. A later
# run copies the kept set into <folder> and writes <script> with <folder> where the kept scripts name the
# kept folder (the generator writes whole paths into its resource scripts). An empty CACHE runs the
# generator as it is.
math(EXPR last "${CMAKE_ARGC} - 1")
set(arguments)
set(after_dashes OFF)
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND arguments "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes ON)
  endif()
endforeach()
list(LENGTH arguments count)
if(NOT TOOL OR NOT count EQUAL 4)
  message(FATAL_ERROR "usage: cmake -DTOOL=<picturemaker> [-DCACHE=<folder>] -P picture_cache.cmake -- <kind> <name> <folder> <script>")
endif()
list(GET arguments 0 kind)
list(GET arguments 1 name)
list(GET arguments 2 folder)
list(GET arguments 3 script)

function(draw into script_file)
  execute_process(COMMAND ${TOOL} ${kind} ${name} ${into} ${script_file} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "picturemaker ${kind} ${name} failed (${result})")
  endif()
endfunction()

if(NOT CACHE)
  draw(${folder} ${script})
  return()
endif()

file(SHA256 ${TOOL} key_text)
string(APPEND key_text "|${kind}|${name}")
set(name_is_file OFF)
if(IS_ABSOLUTE ${name} AND EXISTS ${name} AND NOT IS_DIRECTORY ${name})
  set(name_is_file ON)
  file(SHA256 ${name} name_hash)
  string(APPEND key_text "|${name_hash}")
endif()
string(SHA256 key ${key_text})
string(SUBSTRING ${key} 0 16 key)
# One kept set per kind and name: a set drawn by a newer generator takes the place of the older ones.
string(MAKE_C_IDENTIFIER "${kind}_${name}" set_name)
if(name_is_file)
  get_filename_component(set_name ${name} NAME)
  string(MAKE_C_IDENTIFIER "${kind}_${set_name}" set_name)
endif()
set(entry ${CACHE}/${set_name}/${key})

if(NOT EXISTS ${entry}/script)
  # Drawn into a folder of this build's own (named after its script) and renamed when whole, so that builds
  # beside each other never read half a set.
  string(SHA256 run "${script}")
  string(SUBSTRING ${run} 0 12 run)
  set(part ${CACHE}/${set_name}/${key}.${run}.part)
  file(REMOVE_RECURSE ${part})
  file(MAKE_DIRECTORY ${part}/files)
  draw(${part}/files ${part}/script)
  # The kept scripts name the folder the set was drawn into.
  file(WRITE ${part}/folder "${part}/files")
  file(GLOB older LIST_DIRECTORIES true ${CACHE}/${set_name}/*)
  foreach(old ${older})
    if(NOT old MATCHES "\\.part$" AND NOT old STREQUAL entry)
      file(REMOVE_RECURSE ${old})
    endif()
  endforeach()
  file(RENAME ${part} ${entry} RESULT renamed)
  file(REMOVE_RECURSE ${part})
  if(NOT EXISTS ${entry}/script)
    message(FATAL_ERROR "picture cache: ${entry} was not kept (${renamed})")
  endif()
endif()

# The kept set in <folder>, its resource scripts naming <folder>.
file(READ ${entry}/folder kept_folder)
file(MAKE_DIRECTORY ${folder})
file(COPY ${entry}/files/ DESTINATION ${folder})
file(GLOB_RECURSE scripts RELATIVE ${entry}/files ${entry}/files/*.rc)
foreach(copied ${scripts})
  file(READ ${entry}/files/${copied} text)
  string(REPLACE "${kept_folder}" "${folder}" text "${text}")
  file(WRITE ${folder}/${copied} "${text}")
endforeach()
file(READ ${entry}/script text)
string(REPLACE "${kept_folder}" "${folder}" text "${text}")
file(WRITE ${script} "${text}")
