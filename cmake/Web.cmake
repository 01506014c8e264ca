# The editor for a browser tab: the core and the web host compiled to WebAssembly, with the page
# around it. The editor's blocking loops give the browser its turn through asyncify.

maskedit_layer(maskedit_web_host platform/web maskedit_present maskedit_replay_host)

add_executable(maskedit_web app/maskedit_web_main.cpp)
set_target_properties(maskedit_web PROPERTIES OUTPUT_NAME maskedit SUFFIX .js)
target_link_libraries(maskedit_web PRIVATE maskedit_cli maskedit_web_host)
# The stroked font is read at run time from where the native build reads it, so it is packaged
# under the same path.
set(stroked_font /usr/share/hershey-fonts/futural.jhf)
target_link_options(maskedit_web PRIVATE
  -fexceptions
  -sASYNCIFY
  # The editor's waits are deep in its loops: room for the stack asyncify saves.
  -sASYNCIFY_STACK_SIZE=131072
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM
  -lidbfs.js
  # The page starts the editor once its directory has been read from the browser's storage.
  -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,IDBFS]"
  --preload-file ${stroked_font}@${stroked_font})
set_property(TARGET maskedit_web APPEND PROPERTY LINK_DEPENDS ${stroked_font})

# The page: copied beside the program.
foreach(page_file index.html maskedit_page.js)
  configure_file(${CMAKE_SOURCE_DIR}/src/platform/web/page/${page_file}
    ${CMAKE_BINARY_DIR}/${page_file} COPYONLY)
endforeach()
