# No function of the program runs past 150 lines: every function definition clang parses in
# the program's sources and headers is measured on clang's syntax tree, whole, from its first
# token to its last (a constructor's member initialisers, a function-try-block's handlers and
# whatever spelling are all inside), lambdas included wherever they stand (inside a function,
# or filling a table at namespace scope). clang-query dumps each definition's range for every
# source of the program listed in the build's compile commands; the check fails naming each
# function over the limit.
#
#   cmake -DSOURCE_DIR=<tree> -DBUILD_DIR=<build> -DCLANG_QUERY=<clang-query>
#         [-DONLY=<regex of sources>] [-DJOBS=2] -P FunctionLengthCheck.cmake
set(LIMIT 150)
if(NOT JOBS)
  set(JOBS 2)
endif()
set(FOLDERS "core|shell|sheets|beam|steel|timber|platform")
if(NOT ONLY)
  set(ONLY "^${SOURCE_DIR}/(${FOLDERS})/.*\\.cpp$")
endif()

# The compile commands without the options only GCC knows (clang would refuse the file) and
# without a compiler launcher (ccache) in front of the compiler.
set(DB_DIR "${BUILD_DIR}/function-length")
file(READ "${BUILD_DIR}/compile_commands.json" db)
foreach(gccOnly "-fvect-cost-model=dynamic" "-fno-tree-loop-distribute-patterns")
  string(REPLACE "${gccOnly}" "" db "${db}")
endforeach()
string(REGEX REPLACE "\"command\": \"[^ \"]*ccache " "\"command\": \"" db "${db}")
file(MAKE_DIRECTORY "${DB_DIR}")
file(WRITE "${DB_DIR}/compile_commands.json" "${db}")

# The sources to read.
string(REGEX MATCHALL "\"file\": \"[^\"]+\"" entries "${db}")
set(sources "")
foreach(e ${entries})
  string(REGEX REPLACE "\"file\": \"([^\"]+)\"" "\\1" f "${e}")
  if(f MATCHES "${ONLY}")
    string(APPEND sources "${f}\n")
  endif()
endforeach()
file(WRITE "${DB_DIR}/sources.txt" "${sources}")
if(sources STREQUAL "")
  message(FATAL_ERROR "No source of the program matches ${ONLY} in ${BUILD_DIR}/compile_commands.json")
endif()

# Each function defined in the program's folders, a lambda's call operator too:
# "CXXMethodDecl 0x.. parent 0x.. prev 0x.. </path/x.cpp:12:1, line:40:1> ..." (an end on the
# same line shows as "col:N"). Each source is read by its own clang-query; its lines reach the
# shared pipe one write each.
set(DECLS "(FunctionDecl|CXXMethodDecl|CXXConstructorDecl|CXXDestructorDecl|CXXConversionDecl|CXXDeductionGuideDecl)")
set(matcher "match functionDecl(isDefinition(), isExpansionInFileMatching(\"^${SOURCE_DIR}/(${FOLDERS})/\")).bind(\"function\")")
execute_process(
  COMMAND xargs -a "${DB_DIR}/sources.txt" -d "\n" -P ${JOBS} -n 1
          sh -c "\"$0\" -p \"$1\" -extra-arg=-Wno-unknown-warning-option -c 'set output dump' -c 'set bind-root false' -c \"$2\" \"$3\" 2>&1 | grep --line-buffered -E '^${DECLS} |: (fatal )?error: |^Error while processing'"
          "${CLANG_QUERY}" "${DB_DIR}" "${matcher}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)

# A source clang cannot read has no whole syntax tree: its functions would go unmeasured.
string(REGEX MATCHALL "[^\n]*(: error: |: fatal error: |Error while processing)[^\n]*" errors "${out}")
if(errors OR NOT rc EQUAL 0 AND NOT rc EQUAL 123)
  string(REPLACE ";" "\n" errors "${errors}")
  message(FATAL_ERROR "clang-query could not read every source (exit ${rc}):\n${errors}\n${err}")
endif()

string(REGEX MATCHALL "${DECLS} 0x[0-9a-f]+( [a-z]+ 0x[0-9a-f]+)* <[^,>]+:[0-9]+:[0-9]+, line:[0-9]+:[0-9]+>" bodies "${out}")
set(measured 0)
set(report "")
set(seen "")
foreach(b ${bodies})
  math(EXPR measured "${measured} + 1")
  string(REGEX REPLACE "^${DECLS} 0x[0-9a-f]+( [a-z]+ 0x[0-9a-f]+)* <([^,>]+):([0-9]+):[0-9]+, line:([0-9]+):[0-9]+>$" "\\3;\\4;\\5" parts "${b}")
  list(GET parts 0 path)
  list(GET parts 1 first)
  list(GET parts 2 last)
  math(EXPR lines "${last} - ${first}")
  if(lines GREATER LIMIT)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${path}")
    set(line "${rel}:${first} (${lines} lines)")
    list(FIND seen "${line}" at)
    if(at EQUAL -1)
      list(APPEND seen "${line}")
      string(APPEND report "  ${line}\n")
    endif()
  endif()
endforeach()
if(measured EQUAL 0)
  message(FATAL_ERROR "No function was measured: clang-query gave nothing to read.\n${err}")
endif()
if(report)
  message(FATAL_ERROR "Functions over ${LIMIT} lines (a lambda's too): split each by step into functions named after what each step does.\n${report}")
endif()
message(STATUS "${measured} functions measured, none over ${LIMIT} lines.")
