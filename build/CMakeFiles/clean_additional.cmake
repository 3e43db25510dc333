# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "src/CMakeFiles/tellvane_core_autogen.dir/AutogenUsed.txt"
  "src/CMakeFiles/tellvane_core_autogen.dir/ParseCache.txt"
  "src/CMakeFiles/tellvane_gui_autogen.dir/AutogenUsed.txt"
  "src/CMakeFiles/tellvane_gui_autogen.dir/ParseCache.txt"
  "src/app/CMakeFiles/tellvane_autogen.dir/AutogenUsed.txt"
  "src/app/CMakeFiles/tellvane_autogen.dir/ParseCache.txt"
  "src/app/tellvane_autogen"
  "src/tellvane_core_autogen"
  "src/tellvane_gui_autogen"
  )
endif()
