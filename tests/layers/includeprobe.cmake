# Compiles includeprobe.cpp with link's include directories (INCLUDES, separated by |): a header of
# the layer below must compile, a header of a layer above must be a file the compiler cannot find.
# Includes that climb out of their folder with ".." would pass by the views, so none may exist.
string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags -std=c++20 -fsyntax-only)
foreach(dir IN LISTS includes)
  list(APPEND flags "-I${dir}")
endforeach()

function(compile_probe header result_var errors_var)
  execute_process(
    COMMAND "${COMPILER}" ${flags} "-DPROBE_HEADER=\"${header}\"" "${PROBE}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors
    OUTPUT_QUIET)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${errors_var} "${errors}" PARENT_SCOPE)
endfunction()

compile_probe("platform/errors.h" result errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "link cannot include platform/errors.h:\n${errors}")
endif()

compile_probe("mainwindow/main.h" result errors)
if(result EQUAL 0)
  message(FATAL_ERROR "link can include mainwindow/main.h")
endif()
if(NOT errors MATCHES "mainwindow/main\\.h(: No such file|' file not found)")
  message(FATAL_ERROR "including mainwindow/main.h from link failed otherwise:\n${errors}")
endif()

foreach(layer platform link reports mainwindow app)
  file(GLOB sources "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" climbing REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\.")
    if(climbing)
      message(FATAL_ERROR "${source} includes past the include views: ${climbing}")
    endif()
  endforeach()
endforeach()
message(STATUS "link includes the layers below it and none above")
