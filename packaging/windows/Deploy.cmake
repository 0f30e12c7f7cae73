# Fills the folder that runs Sorvel on Windows with nothing but what it loads: the program, the
# Qt plugins it loads by name, every DLL these import that Windows does not have (found in the Qt
# prefix and the MinGW runtime, and followed through their own imports in turn), and Qt's
# catalogues for its dialogs, under translations/ where Qt looks beside the program. What ships
# is stripped. Then writes the two lists the NSIS installer includes: the files it puts in, and
# the same files taken out again by its uninstaller, so the uninstaller removes exactly what was
# installed. packaging/windows/CMakeLists.txt runs it at build time:
#   cmake -DSETTINGS=<deploy-settings.cmake> -P Deploy.cmake
# The settings give SORVEL_PROGRAM, SORVEL_FOLDER, SORVEL_PLUGINS (pairs of folder and file),
# SORVEL_DLL_DIRS, SORVEL_CATALOGUES, SORVEL_OBJDUMP, SORVEL_STRIP, SORVEL_CHECK_DLLS,
# SORVEL_NSIS_INSTALL and SORVEL_NSIS_REMOVE.
#
# file(GET_RUNTIME_DEPENDENCIES) would follow the imports too, but on PE files it lowercases every
# name before looking for it, and on Linux's case-sensitive disk it then finds no Qt6Core.dll.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})

file(REMOVE_RECURSE ${SORVEL_FOLDER})
file(MAKE_DIRECTORY ${SORVEL_FOLDER})

# Windows matches DLL names whatever their case, so the ones on offer are indexed in lower case.
set(offered)
foreach(dir IN LISTS SORVEL_DLL_DIRS)
  file(GLOB dlls LIST_DIRECTORIES false ${dir}/*.dll)
  foreach(dll IN LISTS dlls)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} key)
    if(NOT DEFINED offered_${key})
      set(offered_${key} ${dll})
    endif()
  endforeach()
endforeach()

function(ship file into)
  get_filename_component(name ${file} NAME)
  file(MAKE_DIRECTORY ${SORVEL_FOLDER}/${into})
  # --strip-unneeded keeps what a DLL's exports and relocations need.
  execute_process(COMMAND ${SORVEL_STRIP} --strip-unneeded -o ${SORVEL_FOLDER}/${into}/${name}
                          ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The program and the plugins are shipped first; every DLL they import that is on offer goes
# beside the program, where Windows looks first for the imports of the plugins too.
ship(${SORVEL_PROGRAM} .)
set(queue ${SORVEL_PROGRAM})
set(plugins ${SORVEL_PLUGINS})
while(plugins)
  list(POP_FRONT plugins folder plugin)
  ship(${plugin} ${folder})
  list(APPEND queue ${plugin})
endwhile()
while(queue)
  list(POP_FRONT queue file)
  execute_process(COMMAND ${SORVEL_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: *" "" name "${import}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" key)
    # One not on offer is Windows' own or missing; check-dlls.sh below tells the two apart.
    if(DEFINED offered_${key} AND NOT shipped_${key})
      set(shipped_${key} TRUE)
      ship(${offered_${key}} .)
      list(APPEND queue ${offered_${key}})
    endif()
  endforeach()
endwhile()

foreach(catalogue IN LISTS SORVEL_CATALOGUES)
  file(COPY ${catalogue} DESTINATION ${SORVEL_FOLDER}/translations)
endforeach()

# The manual F1 opens, in manual/ beside the program, its files in the folders they name each
# other by.
foreach(file IN LISTS SORVEL_MANUAL)
  get_filename_component(folder ${file} DIRECTORY)
  file(COPY ${SORVEL_SOURCE}/${file} DESTINATION ${SORVEL_FOLDER}/manual/${folder})
endforeach()

execute_process(COMMAND bash ${SORVEL_CHECK_DLLS} ${SORVEL_FOLDER} COMMAND_ERROR_IS_FATAL ANY)

# The lists for the installer, in NSIS's own words, folder by folder; the uninstaller removes a
# folder only once it is empty, so a file a user put there stays.
file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE ${SORVEL_FOLDER} ${SORVEL_FOLDER}/*)
list(SORT shipped)
set(install_lines)
set(remove_lines)
set(folders)
set(current_folder "-")
foreach(file IN LISTS shipped)
  get_filename_component(folder "${file}" DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "${folder}")
  if(NOT folder STREQUAL current_folder)
    set(current_folder "${folder}")
    if(folder STREQUAL "")
      string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
      list(APPEND folders "${windows_folder}")
    endif()
  endif()
  string(APPEND install_lines "File \"${SORVEL_FOLDER}/${file}\"\n")
  string(APPEND remove_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
# A folder inside another is emptied and removed first.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  string(APPEND remove_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
file(WRITE ${SORVEL_NSIS_INSTALL} "${install_lines}")
file(WRITE ${SORVEL_NSIS_REMOVE} "${remove_lines}")
