# Each subsystem folder holds its model code (plain C++, no Qt) and a gui/ folder with
# its windows. Sources are picked up by folder so that adding a file needs no edit here.

function(tx_model_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/${dir}/(.*/)?gui/")
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

function(tx_gui_library name)
  set(all)
  # Every gui/ folder of the subsystem, at any depth: the model library leaves each one out.
  foreach(dir ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(FILTER srcs INCLUDE REGEX "/${dir}/(.*/)?gui/")
    list(APPEND all ${srcs})
  endforeach()
  list(FILTER all EXCLUDE REGEX "/shell/gui/(page_)?main\\.cpp$")
  add_library(${name} STATIC ${all} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport
    tx_timber tx_steel tx_beam tx_sheets tx_shell tx_core tx_platform)
endfunction()
