list(APPEND FRAMEWORK_TEST_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/CueFileLogOutputTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/CueLogTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/CueLogGUITest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Log/LogTextTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Sound/SoundManagerTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Touch/TouchDetectorTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/DebugViewsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/FileHelperTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Util/GameUtilTest.cpp
)
