# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CTest: installs the built game into PREFIX and checks that the desktop can use what
# landed there, with the validators the desktop itself trusts.
#   cmake -D BUILD_DIR=... -D PREFIX=... -D APP_ID=... -D EXECUTABLE=... -D ICON_SIZES=...
#         -D DATADIR=... -D BINDIR=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${ARGV} failed:\n${out}")
    endif()
    message(STATUS "${ARGV0}: ${out}")
endfunction()

foreach(tool desktop-file-validate appstreamcli)
    find_program(${tool}_path ${tool})
    if(NOT ${tool}_path)
        message(FATAL_ERROR "${tool} is missing; ./game.sh test installs it")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(share ${PREFIX}/${DATADIR})
set(expected
    ${PREFIX}/${BINDIR}/${EXECUTABLE}
    ${share}/applications/${APP_ID}.desktop
    ${share}/metainfo/${APP_ID}.metainfo.xml
    ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${share}/trelquin/help/trqen-mv-help.html)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The menu entry starts what was installed and shows the icon that was installed beside it.
file(STRINGS ${share}/applications/${APP_ID}.desktop entry)
foreach(key_value "Exec=${EXECUTABLE}" "Icon=${APP_ID}")
    if(NOT key_value IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks ${key_value}")
    endif()
endforeach()

run(${desktop-file-validate_path} ${share}/applications/${APP_ID}.desktop)
run(${appstreamcli_path} validate --no-net --explain ${share}/metainfo/${APP_ID}.metainfo.xml)
# The whole tree: the metadata's launchable names the installed desktop entry.
run(${appstreamcli_path} validate-tree --no-net ${PREFIX})
