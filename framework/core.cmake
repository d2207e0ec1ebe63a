# Framework core: object model, singletons, message bus, timed routines, scenes and scene switching,
# resource cache, object pools, and the seam to the window system.
list(APPEND FRAMEWORK_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/Mono/BaseMono.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Mono/MonoDispatcher.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Singleton/SingletonRegistry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MsgEvent/MessageCenter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MsgEvent/MessageEvent.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/CoroutineController.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/CoroutineInfo.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/GameSystem.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/MainLoop.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Routine/Timer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/BaseScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/LoadingScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/SceneDriver.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/SceneLoader.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/SceneMgr.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/Loader/AsyncSceneLoad.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/Loader/BaseLoader.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Scene/Loader/SmoothProgress.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Resource/ResourceManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ObjPool/Core/ObjectPool.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ObjPool/ObjPoolManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ObjPool/PoolHelper.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ObjPool/PoolManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/UIHooks/IWindowService.cpp
)
