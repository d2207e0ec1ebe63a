list(APPEND FRAMEWORK_TEST_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/Core/EventTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Mono/BaseMonoTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Singleton/SingletonTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MsgEvent/MessageCenterTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MsgEvent/MessageEventTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/CoroutineControllerTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Resource/ResourceManagerTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ObjPool/ObjPoolManagerTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/GameSystemTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/MainLoopTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/TimerTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/BaseSceneTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/SceneLoaderTest.cpp
)
