#pragma once
// Application constants. The three scrambling values must be the same for every writer and reader of
// the data they protect: the save file, the preference backup and the tables shipped in the package.
#include <cstdint>
#include <string>

#ifndef POOL_DATA_KEY
#error "POOL_DATA_KEY is set by the build (CMakeLists.txt)"
#endif

struct AppConst {
    static constexpr const char* GameName = "Pool Masters";
    static constexpr bool GameNature = false;
    static constexpr bool GameNuke = true;
    static constexpr const char* HttpAddress = "tutorials";
    /// XOR mask of every masked integer held in memory and in the save file.
    static constexpr int32_t MemeryDisturb = 0x5E3A9C17;
    /// One float setting of the profile is held divided by this factor.
    static constexpr float MemeryFloatDisturb = 3.25f;
    /// One-byte key of the data-file scrambler; the build sets it (POOL_DATA_KEY in CMakeLists.txt) for
    /// the game and the table scrambler alike.
    static constexpr uint8_t DataKey = POOL_DATA_KEY;
    static constexpr const char* PersistentDataFileName = "plca.txt";
    static constexpr const char* DataFileTrim = ".bytes";
    /// The first arcade level; arcade level ids count up from it in stages of 8.
    static constexpr int FirstLevelId = 10001;

    // Run-time values. Main thread only; unguarded.
    /// The game's version text; the save cycle sets "release" at start.
    static inline std::string GameVerison = "alpha";
    // Written and read by the network client.
    static inline int64_t ServerTimeDifferToClientTime = 0;
    static inline std::string UserID;
    static inline int32_t SelectServerID = 0;
    static inline std::string SocketServerIP;
    static inline std::string SocketServerPort;
    static inline std::string SocketServerToken;

    /// Folder of the save file: the persistent data folder + "/fecazl/".
    static std::string DataPath();
};
