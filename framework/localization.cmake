# Localisation: word look-up by id and labels that follow a change of language.
list(APPEND FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/Localization/LocalizationAgent.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Localization/LocalizationManager.cpp
)
