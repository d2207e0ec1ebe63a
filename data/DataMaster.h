#pragma once
// The game's file loader and writer: JSON tables from the package resources (optionally unscrambled),
// the save file read on a background thread and handed to the main thread one result per frame, and the
// save file written asynchronously, scrambled on the way. One component kept across scene loads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonRead.h"
#include "data/SaveFileIO.h"
#include "framework/Core/Event.h"
#include "framework/Singleton/PersistentSingleton.h"

namespace Game {

enum class LoadType { Resources = 0, StreamingAsset = 1, Custom = 2 };

class DataMaster final : public PersistentSingleton<DataMaster> {
public:
    /// Each finished background read, on the main thread: (read id, text).
    Event<int, const std::string&> ReadDataComplete;
    /// A background read whose file could not be read, on the main thread: (read id).
    Event<int> ReadDataFailed;

    /// The byte scrambler: XOR of every byte with AppConst::DataKey, in place. Twice restores the data.
    static void Nuke(std::vector<uint8_t>& bytes);

    /// `Resources`: the parsed resource table at once (`nukeType` -1: scrambled). `Custom`: starts the
    /// background read of the file and returns nothing; the text arrives through ReadDataComplete with
    /// `readType`. `StreamingAsset`: not supported, nothing.
    std::optional<Json::Value> LoadFile(const std::string& path, LoadType kind, int readType, int nukeType);
    /// A package resource parsed as JSON (retried without a byte-order mark); nothing (logged) when it is
    /// missing or does not parse.
    static std::optional<Json::Value> resourcesLoad(const std::string& path, int type);

    /// Scrambles `data` and replaces the file with it, asynchronously. The file must exist and the data
    /// must not be empty (logged otherwise). A write asked for while one runs is written after it.
    bool WriteToFile(const std::string& path, std::vector<uint8_t> data);
    /// The writer is idle: no write running or waiting.
    bool WriteFlag() const;
    /// Blocks until the writer is idle (the quit save, tests).
    void WaitForWrites();
    /// Blocks until every background read started so far is finished; the following frames hand the
    /// results over, one per frame (tests).
    void WaitForReads();

    /// Hands at most one finished read per frame to ReadDataComplete.
    void Update() override;
    void OnDestroy() override;

    /// "text" of the bytes for type 0, else empty.
    static std::string masterMagic(const std::vector<uint8_t>& bytes, int type);
    /// The streaming-assets URL prefix of the platform.
    static std::string GetAssetsPath();

private:
    std::string mPath;
    std::unique_ptr<SaveFileIO> m_IO = std::make_unique<SaveFileIO>();
};

}  // namespace Game
