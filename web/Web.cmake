# The browser build's executable: the same app/ as the desktop, linked for a page. Its data (the
# scenes, puzzles, pictures, sounds and the cut-down fonts, staged by scripts/build-web) is packaged
# into incroci.data, mounted at / when the page starts.
set(INCROCI_WEB_STAGE "${CMAKE_BINARY_DIR}/stage" CACHE PATH "the folder packaged as the page's files")
set(INCROCI_WEB_FLAGS
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  # SHELL: keeps the second --js-library, which CMake's de-duplication of options would drop
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/share.js"
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall']"
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  --preload-file "${INCROCI_WEB_STAGE}@/")

add_executable(incroci app/main/main.cpp)
target_link_libraries(incroci PRIVATE incroci_app)
target_compile_definitions(incroci PRIVATE INCROCI_DEVELOPER_BUILD=0)
target_link_options(incroci PRIVATE ${INCROCI_WEB_FLAGS})
set_target_properties(incroci PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  LINK_DEPENDS "${INCROCI_WEB_STAGE}.stamp;${CMAKE_SOURCE_DIR}/web/library.js;${CMAKE_SOURCE_DIR}/web/share.js")
