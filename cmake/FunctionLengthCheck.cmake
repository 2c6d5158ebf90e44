# No function of the program runs past 150 lines: clang-tidy's readability-function-size
# measures each function's body on the compiler's syntax tree (from its opening to its closing
# brace, as clang parsed it, whatever the spelling), for every source of the program listed in
# the build's compile commands; the check fails naming each function over the limit.
#
#   cmake -DSOURCE_DIR=<tree> -DBUILD_DIR=<build> -DCLANG_TIDY=<clang-tidy>
#         [-DRUN_CLANG_TIDY=<run-clang-tidy>] [-DONLY=<regex of sources>] [-DJOBS=2]
#         -P FunctionLengthCheck.cmake
set(LIMIT 150)
if(NOT JOBS)
  set(JOBS 2)
endif()
set(FOLDERS "core|shell|sheets|beam|steel|timber|platform")
if(NOT ONLY)
  set(ONLY "^${SOURCE_DIR}/(${FOLDERS})/.*\\.cpp$")
endif()

# The compile commands without the options only GCC knows (clang would refuse the file).
set(DB_DIR "${BUILD_DIR}/function-length")
file(READ "${BUILD_DIR}/compile_commands.json" db)
foreach(gccOnly "-fvect-cost-model=dynamic" "-fno-tree-loop-distribute-patterns")
  string(REPLACE "${gccOnly}" "" db "${db}")
endforeach()
file(MAKE_DIRECTORY "${DB_DIR}")
file(WRITE "${DB_DIR}/compile_commands.json" "${db}")

set(config "{CheckOptions: [{key: readability-function-size.LineThreshold, value: ${LIMIT}}]}")
set(headers "^${SOURCE_DIR}/(${FOLDERS})/")
if(RUN_CLANG_TIDY)
  execute_process(
    COMMAND "${RUN_CLANG_TIDY}" -clang-tidy-binary "${CLANG_TIDY}" -p "${DB_DIR}" -j ${JOBS} -quiet
            "-checks=-*,readability-function-size" "-config=${config}" "-header-filter=${headers}"
            -extra-arg=-Wno-unknown-warning-option "${ONLY}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
else()
  # One file after another.
  string(REGEX MATCHALL "\"file\": \"[^\"]+\"" entries "${db}")
  set(out "")
  foreach(e ${entries})
    string(REGEX REPLACE "\"file\": \"([^\"]+)\"" "\\1" f "${e}")
    if(NOT f MATCHES "${ONLY}")
      continue()
    endif()
    execute_process(
      COMMAND "${CLANG_TIDY}" -p "${DB_DIR}" -quiet "-checks=-*,readability-function-size" "-config=${config}"
              "-header-filter=${headers}" -extra-arg=-Wno-unknown-warning-option "${f}"
      OUTPUT_VARIABLE one ERROR_VARIABLE err)
    string(APPEND out "${one}")
  endforeach()
endif()

# The colours run-clang-tidy asks for are taken out of its output.
string(ASCII 27 esc)
string(REGEX REPLACE "${esc}\\[[0-9;]*m" "" out "${out}")
# "file:line:col: warning: function 'Name' exceeds ..." and the note giving its lines.
string(REGEX MATCHALL "[^\n]*: warning: function '[^']*' exceeds[^\n]*\n[^\n]*\n[^\n]*\n[^\n]*note: [0-9]+ lines[^\n]*" found "${out}")
set(report "")
set(seen "")
foreach(f ${found})
  string(REGEX REPLACE "^([^\n]*): warning: function '([^']*)'.*note: ([0-9]+) lines.*" "\\1 \\2 (\\3 lines)" line "${f}")
  list(FIND seen "${line}" at)
  if(at EQUAL -1)
    list(APPEND seen "${line}")
    string(APPEND report "  ${line}\n")
  endif()
endforeach()
# A source clang cannot read has no whole syntax tree: its functions would go unmeasured.
if(out MATCHES ": error: ")
  message(FATAL_ERROR "clang-tidy could not read every source:\n${out}\n${err}")
endif()
if(report)
  message(FATAL_ERROR "Functions over ${LIMIT} lines: split each by step into functions named after what each step does.\n${report}")
endif()
message(STATUS "No function over ${LIMIT} lines.")
