# Lays the default settings file (SOURCE) out as the build does, with the script COPY_IF_MISSING,
# and installs it from BUILD_DIR: into an empty program folder it arrives, and a folder that holds
# the user's own file keeps that file.
set(temporary "$ENV{TMPDIR}")
if(temporary STREQUAL "")
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 suffix)
set(root "${temporary}/k4410-defaultsettings-${suffix}")
set(users_file "[data]\ntitleE=Bench 4\nfqcolorR=12\n")

function(expect_file path content)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing")
  endif()
  file(READ "${path}" found)
  if(NOT found STREQUAL content)
    message(FATAL_ERROR "${path} holds\n${found}\ninstead of\n${content}")
  endif()
endfunction()

file(READ "${SOURCE}" default)
foreach(way build install)
  set(empty "${root}/${way}/empty")
  set(users "${root}/${way}/users")
  file(MAKE_DIRECTORY "${empty}")
  file(WRITE "${users}/sysoption.ini" "${users_file}")
  foreach(folder "${empty}" "${users}")
    if(way STREQUAL "build")
      execute_process(
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${SOURCE}" "-DDESTINATION=${folder}/sysoption.ini"
                -P "${COPY_IF_MISSING}"
        RESULT_VARIABLE result)
    else()
      execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component settings --prefix "${folder}"
        RESULT_VARIABLE result OUTPUT_QUIET)
    endif()
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "the ${way} failed on ${folder}: ${result}")
    endif()
  endforeach()
  expect_file("${empty}/sysoption.ini" "${default}")
  expect_file("${users}/sysoption.ini" "${users_file}")
endforeach()
file(REMOVE_RECURSE "${root}")
