# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "server/CMakeFiles/tellvane-service_autogen.dir/AutogenUsed.txt"
  "server/CMakeFiles/tellvane-service_autogen.dir/ParseCache.txt"
  "server/CMakeFiles/tellvane_notice_store_autogen.dir/AutogenUsed.txt"
  "server/CMakeFiles/tellvane_notice_store_autogen.dir/ParseCache.txt"
  "server/CMakeFiles/tellvane_refservice_autogen.dir/AutogenUsed.txt"
  "server/CMakeFiles/tellvane_refservice_autogen.dir/ParseCache.txt"
  "server/tellvane-service_autogen"
  "server/tellvane_notice_store_autogen"
  "server/tellvane_refservice_autogen"
  "src/CMakeFiles/tellvane_core_autogen.dir/AutogenUsed.txt"
  "src/CMakeFiles/tellvane_core_autogen.dir/ParseCache.txt"
  "src/CMakeFiles/tellvane_gui_autogen.dir/AutogenUsed.txt"
  "src/CMakeFiles/tellvane_gui_autogen.dir/ParseCache.txt"
  "src/app/CMakeFiles/tellvane_autogen.dir/AutogenUsed.txt"
  "src/app/CMakeFiles/tellvane_autogen.dir/ParseCache.txt"
  "src/app/tellvane_autogen"
  "src/shell/CMakeFiles/tellvane_gui_resources_1_autogen.dir/AutogenUsed.txt"
  "src/shell/CMakeFiles/tellvane_gui_resources_1_autogen.dir/ParseCache.txt"
  "src/shell/tellvane_gui_resources_1_autogen"
  "src/tellvane_core_autogen"
  "src/tellvane_gui_autogen"
  "tools/CMakeFiles/tellvane-catalog_autogen.dir/AutogenUsed.txt"
  "tools/CMakeFiles/tellvane-catalog_autogen.dir/ParseCache.txt"
  "tools/CMakeFiles/tellvane_catalog_build_autogen.dir/AutogenUsed.txt"
  "tools/CMakeFiles/tellvane_catalog_build_autogen.dir/ParseCache.txt"
  "tools/CMakeFiles/tellvane_tools_autogen.dir/AutogenUsed.txt"
  "tools/CMakeFiles/tellvane_tools_autogen.dir/ParseCache.txt"
  "tools/tellvane-catalog_autogen"
  "tools/tellvane_catalog_build_autogen"
  "tools/tellvane_tools_autogen"
  )
endif()
