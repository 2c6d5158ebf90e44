# Builds the locales of the desktop-locale test runs into a folder of the build tree
# (LOCPATH points there), so that no locale has to be installed on the machine.
# cmake -DDIR=<folder> "-DLOCALES=de_DE;ru_RU" -P MakeTestLocales.cmake
# Each locale is compiled for UTF-8 into a folder of its own and renamed into place when
# complete, so an interrupted run never leaves a half-made locale that a later run trusts,
# and two test runs at once do not get in each other's way.
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(FATAL_ERROR "localedef was not found: it comes with the C library's tools (libc-bin)")
endif()
foreach(loc ${LOCALES})
  set(final "${DIR}/${loc}.UTF-8")
  if(EXISTS "${final}/LC_NUMERIC" AND EXISTS "${final}/LC_TIME")
    continue()
  endif()
  if(NOT EXISTS "/usr/share/i18n/locales/${loc}")
    message(FATAL_ERROR "The source of the locale ${loc} is missing: install the Debian package 'locales' (tools/ensure-deps does)")
  endif()
  string(RANDOM LENGTH 8 tag)
  set(partial "${DIR}/${loc}.UTF-8.partial-${tag}")
  file(MAKE_DIRECTORY "${DIR}")
  # localedef answers 1 for warnings about the locale source; the files are still made.
  execute_process(COMMAND ${LOCALEDEF} -i ${loc} -f UTF-8 "${partial}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc GREATER 1 OR NOT EXISTS "${partial}/LC_NUMERIC" OR NOT EXISTS "${partial}/LC_TIME")
    message(FATAL_ERROR "localedef could not build ${loc}.UTF-8 (${rc}): ${out}")
  endif()
  # A half-made final folder (from before this rule) gives way; a complete one made by a
  # run at the same time is kept and ours dropped (a folder is never renamed over a full one).
  if(EXISTS "${final}" AND NOT (EXISTS "${final}/LC_NUMERIC" AND EXISTS "${final}/LC_TIME"))
    file(REMOVE_RECURSE "${final}")
  endif()
  file(RENAME "${partial}" "${final}" RESULT renamed)
  if(NOT renamed EQUAL 0)
    file(REMOVE_RECURSE "${partial}")
    if(NOT EXISTS "${final}/LC_NUMERIC")
      message(FATAL_ERROR "Could not put the test locale ${loc}.UTF-8 in place (${renamed})")
    endif()
  endif()
  message(STATUS "Test locale ${loc}.UTF-8 ready in ${DIR}")
endforeach()
