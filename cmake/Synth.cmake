# The sound synthesiser, one definition for the desktop's tool and the page's copy of it. The
# WAV writer and the loudness meter are the engine's own, compiled in directly so the tool
# needs no engine library (an engine change then does not re-make every sound).
function(skyrun_add_synth target)
  file(GLOB synth_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/synth/*.cpp")
  add_executable(${target} ${synth_sources} "${CMAKE_SOURCE_DIR}/engine/audio/WavWriter.cpp"
    "${CMAKE_SOURCE_DIR}/engine/audio/Loudness.cpp")
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  # Optimised even in debug builds: the music loops are a few million filtered samples.
  target_compile_options(${target} PRIVATE -O2)
endfunction()
