# Framework services: touch detection, utilities and application constants, sound, run log, and the
# seam to the platform services.
list(APPEND FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/AppConst.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/CueFileLogOutput.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/CueLog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/CueLogGUI.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/LogText.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/RunLogFiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Platform/PlatformServices.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Sound/SoundManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Sound/SoundSource.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Touch/TouchDetector.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/CorrectPos.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/FileHelper.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/FPS.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/GameUtil.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/ColorLog.cpp
)
