# Runs the layering check on small trees made for each case and checks its verdict and what it names.
#   cmake -DPOOL_ROOT=<source tree> -DWORK_DIR=<scratch folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)
set(check "${POOL_ROOT}/cmake/CheckLayers.cmake")
set(failures "")

set(table [=[
low:
mid: low
side: low
top: mid
top/part: top
]=])

# tree_case(name expect_ok expected_text FILES path content path content ...)
function(tree_case name expect_ok expected)
  set(dir "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/layers.txt" "${table}")
  set(files ${ARGN})
  list(LENGTH files n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET files ${i} path)
    list(GET files ${j} content)
    file(WRITE "${dir}/${path}" "${content}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DPOOL_ROOT=${dir} -DPOOL_LAYERS=${dir}/layers.txt -P ${check}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(passed FALSE)
  if(rc EQUAL 0)
    set(passed TRUE)
  endif()
  if(NOT passed STREQUAL expect_ok)
    set(failures "${failures}\n${name}: expected ok=${expect_ok}, got rc=${rc}:\n${out}${err}" PARENT_SCOPE)
  elseif(NOT "${out}${err}" MATCHES "${expected}")
    set(failures "${failures}\n${name}: output lacks '${expected}':\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

set(low_h "low/Low.h" "#pragma once")
tree_case(downward TRUE "all as declared"
  ${low_h}
  "mid/Mid.h" "#include \"low/Low.h\"\n#include <vector>\n#include \"NotInTheTree.h\""
  "top/Top.cpp" "#include \"mid/Mid.h\"\n#include \"low/Low.h\"")
tree_case(upward FALSE "low/Low.cpp: #include \"mid/Mid.h\": layer low may not use mid"
  ${low_h} "mid/Mid.h" "#pragma once" "low/Low.cpp" "#include \"mid/Mid.h\"")
tree_case(upward_angle_and_spaces FALSE "layer low may not use top"
  ${low_h} "top/Top.h" "#pragma once" "low/Low.cpp" "  #  include <top/Top.h>")
tree_case(sideways FALSE "layer mid may not use side"
  ${low_h} "side/Side.h" "#pragma once" "mid/Mid.cpp" "#include \"side/Side.h\"")
tree_case(relative_upward FALSE "layer mid may not use top"
  "top/Top.h" "#pragma once" "mid/Mid.cpp" "#include \"../top/Top.h\"")
tree_case(undeclared_folder FALSE "stray/Thing.cpp: in no layer"
  ${low_h} "stray/Thing.cpp" "#include \"low/Low.h\"")
# A layer below another folder is its own layer: "top/part" may use "top" and, through it, mid and low,
# but "top" may not use "top/part".
tree_case(nested_layer_down TRUE "all as declared"
  ${low_h} "top/Top.h" "#pragma once" "top/part/Part.cpp" "#include \"top/Top.h\"\n#include \"low/Low.h\"")
tree_case(nested_layer_up FALSE "layer top may not use top/part"
  "top/part/Part.h" "#pragma once" "top/Top.cpp" "#include \"top/part/Part.h\"")

if(failures)
  message(FATAL_ERROR "CheckLayersTest:${failures}")
endif()
message(STATUS "CheckLayersTest: all cases as expected")
