# The web page: skyrun.js and skyrun.wasm, skyrun.data with the content and the bundled fonts
# packed into the page's file system, synth.js and synth.wasm (the sound synthesiser, which the
# page runs on a first visit instead of downloading its WAV files). scripts/web adds the page.
set(SKYRUN_WEB_FONTS "" CACHE PATH "the fonts the page bundles (scripts/web prepares them)")
set(SKYRUN_SITE_DIR "${CMAKE_BINARY_DIR}/site")
# A page has no program folder to look beside: the content is always the packed /content.
target_compile_definitions(skyrun_engine PUBLIC SKYRUN_INSTALLED_DATA=".")
set_target_properties(skyrun PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SKYRUN_SITE_DIR}" SUFFIX ".js")
target_link_options(skyrun PRIVATE
  -fexceptions -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[FS,ccall,UTF8ToString,addRunDependency,removeRunDependency]"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${SKYRUN_WEB_FONTS}@/fonts"
  "SHELL:--exclude-file *.md")

include(cmake/Synth.cmake)
skyrun_add_synth(skyrun_synth)
set_target_properties(skyrun_synth PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SKYRUN_SITE_DIR}"
  OUTPUT_NAME synth SUFFIX ".js")
target_link_options(skyrun_synth PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=SkyrunSynth -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=[FS]")
add_dependencies(skyrun skyrun_synth)
