# Sound clips: synthesised at build time by tools/soundsynth into ${POOL_CONTENT_DIR}/Audio, one WAV per
# clip, named exactly as the game looks the clips up (the file stem is the clip name). The list of clips
# lives in the synthesiser (`soundsynth --list`); tests/engine/audio checks it against the game's names.
set(POOL_AUDIO_DIR ${POOL_CONTENT_DIR}/Audio)
# Build rules cannot name files with "#" in them, so a stamp beside the build stands for the clips; the
# synthesiser writes each clip under a temporary name and renames it, so a stamp never covers half a set.
set(POOL_AUDIO_STAMP ${CMAKE_CURRENT_BINARY_DIR}/audio_content.stamp)
add_custom_command(
  OUTPUT ${POOL_AUDIO_STAMP}
  COMMAND soundsynth ${POOL_AUDIO_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${POOL_AUDIO_STAMP}
  DEPENDS soundsynth
  COMMENT "Synthesising sound clips into ${POOL_AUDIO_DIR}"
  VERBATIM)
add_custom_target(audio_content DEPENDS ${POOL_AUDIO_STAMP})
add_dependencies(content audio_content)
