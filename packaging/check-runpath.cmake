# Checks the run-time search paths (RPATH and RUNPATH) of the programs: in the build tree every
# entry must be an absolute folder, and once installed a program must have none. An empty entry
# means the current folder and $ORIGIN the program's own, so either would let a library placed
# there by whoever controls that folder run inside the program.
#
#   cmake -DBUILD_DIR=... -DCONFIG=... -DSTAGE=... -DREADELF=... -P check-runpath.cmake

# The RPATH and RUNPATH of the ELF file `path`, as a list of "RUNPATH [value]" items.
function(search_paths path out)
    execute_process(COMMAND "${READELF}" -d "${path}"
        OUTPUT_VARIABLE dynamic ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${READELF} -d ${path} failed: ${error}")
    endif()
    string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*" lines "${dynamic}")
    set(found "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^\\(([A-Z]+)\\)[^[]*(\\[[^]]*\\]).*" "\\1 \\2" item "${line}")
        list(APPEND found "${item}")
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Why the search path `value` (colon-separated) can reach a folder the user controls; empty when
# every entry is an absolute folder.
function(unsafe_entries value out)
    set(reasons "")
    if(value STREQUAL "" OR value MATCHES "^:|::|:$")
        list(APPEND reasons "an empty entry, which is the current folder")
    endif()
    if(value MATCHES "\\$")
        list(APPEND reasons "an entry relative to the program ($ORIGIN)")
    endif()
    if(value MATCHES "(^|:)[^/:$]")
        list(APPEND reasons "a relative entry")
    endif()
    list(JOIN reasons "; " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# True when the file starts with the ELF magic number.
function(is_elf path out)
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

set(faults "")
set(checked 0)
file(REMOVE_RECURSE "${STAGE}")

# The build tree: every program and shared library it holds (what starts with the ELF magic).
file(GLOB_RECURSE built LIST_DIRECTORIES false "${BUILD_DIR}/*")
foreach(path IN LISTS built)
    if(path MATCHES "/CMakeFiles/|\\.(o|a)$" OR IS_SYMLINK "${path}")
        continue()
    endif()
    is_elf("${path}" elf)
    if(NOT elf)
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    search_paths("${path}" paths)
    file(RELATIVE_PATH shown "${BUILD_DIR}" "${path}")
    foreach(item IN LISTS paths)
        string(REGEX REPLACE "^[A-Z]+ \\[(.*)\\]$" "\\1" value "${item}")
        unsafe_entries("${value}" reasons)
        if(reasons)
            string(APPEND faults "\n  built ${shown}: ${item}: ${reasons}")
        endif()
    endforeach()
endforeach()
if(checked EQUAL 0)
    message(FATAL_ERROR "no program found in ${BUILD_DIR}")
endif()

# The installed tree: no search path at all.
set(config_args "")
if(CONFIG)
    set(config_args --config "${CONFIG}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" ${config_args} --prefix "${STAGE}/usr"
    OUTPUT_QUIET
    RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${STAGE} failed")
endif()
file(GLOB installed_programs "${STAGE}/usr/bin/*")
if(NOT installed_programs)
    message(FATAL_ERROR "nothing was installed in ${STAGE}/usr/bin")
endif()
foreach(path IN LISTS installed_programs)
    search_paths("${path}" paths)
    get_filename_component(name "${path}" NAME)
    foreach(item IN LISTS paths)
        string(APPEND faults "\n  installed bin/${name}: ${item}: an installed program needs none")
    endforeach()
endforeach()
file(REMOVE_RECURSE "${STAGE}")

if(faults)
    message(FATAL_ERROR "Run-time search paths that can reach a folder the user controls:${faults}")
endif()
message(STATUS "${checked} built programs: absolute search paths or none; installed: none")
