# Checks that every source file includes only headers of its own layer and of
# the layers below it:
#
#   platform_core <- platform <- common <- rules <- computer <- table <- menu <- app
#
# platform_core: the debug log, the clocks, the random source, the process
#   reset (platform/{log,clock,random,reset}.h and their sources); common/,
#   rules/ and computer/ may use only this part of platform/.
# table: table/, rules/game_manager/, computer/game_manager/, online/.
# menu: menu/ and lobby/.
# assets/ sits beside platform/ (it may use platform/); server/ stands apart
# and may use platform/, common/ and rules/ only.
#
# Run as: cmake -DROOT=<source dir> -DSTAMP=<file to touch> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

set(permessi_platform_core platform_core)
set(permessi_platform platform_core platform)
set(permessi_assets platform_core platform assets)
set(permessi_common platform_core common)
set(permessi_rules platform_core common rules)
set(permessi_computer platform_core common rules computer)
set(permessi_table platform_core platform assets common rules computer table)
set(permessi_menu platform_core platform assets common rules computer table menu)
set(permessi_app platform_core platform assets common rules computer table menu app)
set(permessi_server platform_core platform common rules server)

# The layer of a path relative to the source root; empty for files outside
# the layers (tests, benchmarks, fuzz targets, build tools).
function(livello_di percorso out)
  set(l "")
  if(percorso MATCHES "^platform/(log|clock|random|reset)\\.h$"
     OR percorso MATCHES "^platform/engine/(clock|random|reset)\\.cpp$"
     OR percorso STREQUAL "platform/services/log.cpp")
    set(l platform_core)
  elseif(percorso MATCHES "^platform/")
    set(l platform)
  elseif(percorso MATCHES "^assets/")
    set(l assets)
  elseif(percorso MATCHES "^common/")
    set(l common)
  elseif(percorso MATCHES "^(table|online|rules/game_manager|computer/game_manager)/")
    set(l table)
  elseif(percorso MATCHES "^rules/")
    set(l rules)
  elseif(percorso MATCHES "^computer/")
    set(l computer)
  elseif(percorso MATCHES "^(menu|lobby)/")
    set(l menu)
  elseif(percorso MATCHES "^app/")
    set(l app)
  elseif(percorso MATCHES "^server/")
    set(l server)
  endif()
  set(${out} "${l}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sorgenti RELATIVE "${ROOT}"
  "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp"
  "${ROOT}/assets/*.h" "${ROOT}/assets/*.cpp"
  "${ROOT}/common/*.h" "${ROOT}/common/*.cpp"
  "${ROOT}/rules/*.h" "${ROOT}/rules/*.cpp"
  "${ROOT}/computer/*.h" "${ROOT}/computer/*.cpp"
  "${ROOT}/table/*.h" "${ROOT}/table/*.cpp"
  "${ROOT}/online/*.h" "${ROOT}/online/*.cpp"
  "${ROOT}/menu/*.h" "${ROOT}/menu/*.cpp"
  "${ROOT}/lobby/*.h" "${ROOT}/lobby/*.cpp"
  "${ROOT}/app/*.h" "${ROOT}/app/*.cpp"
  "${ROOT}/server/*.h" "${ROOT}/server/*.cpp")

set(errori "")
foreach(sorgente IN LISTS sorgenti)
  livello_di("${sorgente}" livello)
  if(livello STREQUAL "")
    continue()
  endif()
  file(STRINGS "${ROOT}/${sorgente}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(riga IN LISTS righe)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" incluso "${riga}")
    livello_di("${incluso}" livello_incluso)
    if(livello_incluso STREQUAL "")
      continue()  # a header of a library, or of a tool's own folder
    endif()
    if(NOT livello_incluso IN_LIST permessi_${livello})
      string(APPEND errori
        "  ${sorgente} (${livello}) includes ${incluso} (${livello_incluso})\n")
    endif()
  endforeach()
endforeach()

if(NOT errori STREQUAL "")
  message(FATAL_ERROR "Includes across the layers, from a lower layer to a higher one:\n"
    "${errori}Each layer may include only its own headers and those of the layers below "
    "it (scripts/check_layers.cmake).")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
