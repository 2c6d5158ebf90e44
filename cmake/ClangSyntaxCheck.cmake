# Compiles (syntax and semantics, no code) every source of the program's libraries, tools
# and the fuzz targets with clang, as the fuzz build does, so that code clang refuses or
# crashes on is noticed by the test suite and not only when somebody builds the fuzz targets.
#
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DCLANG=<clang++> [-DJOBS=n] -P ClangSyntaxCheck.cmake
#
# The commands come from the build's compile_commands.json. They are written as a Ninja
# file of their own under <build>/clang-check with clang's dependency files, so a second run
# compiles only the sources whose text or headers changed. The warnings the build enables
# are errors here, whatever the build's own setting, so that a fuzz build (which clang makes
# with them as errors) is never the first to stop on one.
cmake_minimum_required(VERSION 3.20)
foreach(var BUILD_DIR SOURCE_DIR CLANG)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ClangSyntaxCheck: ${var} is not given")
  endif()
endforeach()
if(NOT DEFINED JOBS)
  set(JOBS 2)
endif()
find_program(NINJA NAMES ninja ninja-build REQUIRED)

set(out_dir ${BUILD_DIR}/clang-check)
file(MAKE_DIRECTORY ${out_dir})
# One key a line, as CMake writes the file; reading it line by line is much quicker than
# CMake's JSON parser on a file of this size.
file(STRINGS ${BUILD_DIR}/compile_commands.json db REGEX "^ *\"(directory|command|file)\": ")
# Ninja needs "$" doubled; the commands are otherwise shell text already.
function(ninja_escape text var)
  string(REPLACE "$" "$$" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

set(ninja "rule check\n  command = $cmd\n  deps = gcc\n  depfile = $out.d\n  description = clang $in\n\n")
set(gui_flags "")
set(n 0)
set(dir "")
set(cmd "")
foreach(line IN LISTS db)
  if(NOT line MATCHES "^ *\"(directory|command|file)\": \"(.*)\",?$")
    continue()
  endif()
  set(key ${CMAKE_MATCH_1})
  set(value "${CMAKE_MATCH_2}")
  # JSON escapes: a backslash and a quote.
  string(REPLACE "\\\\" "@BACKSLASH@" value "${value}")
  string(REPLACE "\\\"" "\"" value "${value}")
  string(REPLACE "@BACKSLASH@" "\\" value "${value}")
  if(key STREQUAL "directory")
    set(dir "${value}")
    continue()
  elseif(key STREQUAL "command")
    set(cmd "${value}")
    continue()
  endif()
  set(file "${value}")
  # The object path tells whose source it is: test programs and benchmarks are not part of
  # the fuzz build.
  if(NOT cmd MATCHES " -o ([^ ]+) ")
    continue()
  endif()
  set(obj ${CMAKE_MATCH_1})
  if(obj MATCHES "^(tests|bench)/")
    continue()
  endif()
  if(NOT EXISTS ${file})
    message(WARNING "${file} is not there: build first")
    continue()
  endif()
  # The compiler and its output go; so do the options clang does not share with GCC.
  string(REGEX REPLACE "^[^ ]+ (.*)$" "\\1" flags "${cmd}")
  string(REPLACE " -o ${obj}" "" flags "${flags}")
  string(REGEX REPLACE " -c [^ ]+$" "" flags "${flags}")
  foreach(opt -Werror -Wno-restrict -Wno-maybe-uninitialized -fvect-cost-model=dynamic
              -fno-tree-loop-distribute-patterns)
    string(REPLACE " ${opt} " " " flags " ${flags} ")
  endforeach()
  string(STRIP "${flags}" flags)
  string(APPEND flags " -Werror")
  if(obj MATCHES "tx_gui")
    set(gui_flags "${flags}")
  endif()
  set(stamp ${out_dir}/${obj}.ok)
  ninja_escape("cd ${dir} && ${CLANG} ${flags} -fsyntax-only -MD -MF ${stamp}.d -MT ${stamp} ${file} && touch ${stamp}" c)
  ninja_escape("${stamp}" s)
  ninja_escape("${file}" f)
  string(APPEND ninja "build ${s}: check ${f}\n  cmd = ${c}\n")
  math(EXPR n "${n} + 1")
endforeach()

# The fuzz targets themselves, with the flags of the Qt library (the widest include set).
file(GLOB fuzz_sources ${SOURCE_DIR}/tests/fuzz/*.cpp)
foreach(file ${fuzz_sources})
  get_filename_component(name ${file} NAME_WE)
  set(stamp ${out_dir}/fuzz/${name}.ok)
  ninja_escape("cd ${BUILD_DIR} && ${CLANG} ${gui_flags} -I${SOURCE_DIR}/tests/fuzz -DTX_SOURCE_DIR=\\\"${SOURCE_DIR}\\\" -fsyntax-only -MD -MF ${stamp}.d -MT ${stamp} ${file} && touch ${stamp}" c)
  ninja_escape("${stamp}" s)
  ninja_escape("${file}" f)
  string(APPEND ninja "build ${s}: check ${f}\n  cmd = ${c}\n")
  math(EXPR n "${n} + 1")
endforeach()

# Rewritten only when it changes, so that Ninja keeps what it knows.
set(ninja_file ${out_dir}/build.ninja)
set(old "")
if(EXISTS ${ninja_file})
  file(READ ${ninja_file} old)
endif()
if(NOT old STREQUAL ninja)
  file(WRITE ${ninja_file} "${ninja}")
endif()
message(STATUS "clang check of ${n} sources with ${CLANG}")
execute_process(COMMAND ${NINJA} -C ${out_dir} -k 0 -j ${JOBS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "clang refuses some sources (see above): the fuzz build would not compile")
endif()
