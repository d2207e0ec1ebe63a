/*
 * Loads JSON tables synchronously and passes save-file reads and writes to a background
 * SaveFileIO. A Custom read is started by LoadFile and its result surfaces in a later Update, as
 * either the complete or the failed event, so listeners must be subscribed by then. Writes are
 * scrambled here before the worker gets them. Once OnDestroy has released the worker, the methods
 * that use it find a null m_IO and skip it.
 */
#include "data/DataMaster.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "framework/AppConst.h"

namespace Game {

void DataMaster::Nuke(std::vector<uint8_t>& bytes) {
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(b ^ AppConst::DataKey);
}

std::optional<Json::Value> DataMaster::LoadFile(const std::string& path, LoadType kind, int readType,
                                                int nukeType) {
    switch (kind) {
        case LoadType::Resources:
            return resourcesLoad(path, nukeType);
        case LoadType::Custom:
            mPath = path;
            if (!Engine::Files::IsFile(path)) Engine::Log::Error("no file name " + path);
            // A missing file still answers (as unreadable), so the reader is never left waiting.
            if (m_IO) m_IO->StartRead(path, readType);
            return std::nullopt;
        case LoadType::StreamingAsset:
            break;
    }
    return std::nullopt;
}

std::optional<Json::Value> DataMaster::resourcesLoad(const std::string& path, int type) {
    auto asset = Engine::Resources::LoadText(path);
    if (!asset) {
        Engine::Log::Error("load file " + path + "  failed");
        return std::nullopt;
    }
    // Nuke works in place, so it is given this copy, not the loaded asset.
    std::vector<uint8_t> bytes = asset->bytes();
    // Just -1 unscrambles; with 0, for example, the bytes are parsed as they are.
    if (type == -1) Nuke(bytes);
    std::string text(bytes.begin(), bytes.end());
    try {
        return Json::ParseWithBomRetry(text);
    } catch (const std::exception& e) {
        Engine::Log::Error("DataMaster : resourcesLoad() : " + path + " does not parse: " + e.what());
        return std::nullopt;
    }
}

// True means the bytes were handed to the worker, not that they are on disk; a busy worker still
// gives true. The data comes by value, so scrambling leaves the caller's buffer alone.
bool DataMaster::WriteToFile(const std::string& path, std::vector<uint8_t> data) {
    if (!Engine::Files::IsFile(path) || data.empty()) {
        Engine::Log::Error("file not exit or data is null " + path);
        return false;
    }
    if (!m_IO) {
        Engine::Log::Error("DataMaster : WriteToFile() : the writer has shut down; not written " + path);
        return false;
    }
    mPath = path;
    Nuke(data);
    if (!m_IO->Write(path, std::move(data)))
        Engine::Log::Info("DataMaster is busy now, the latest data is written when the running write ends");
    return true;
}

bool DataMaster::WriteFlag() const {
    // Reads as idle after shutdown too, so that a caller polling for the end of a write does not
    // wait for ever.
    return !m_IO || m_IO->Idle();
}

void DataMaster::WaitForWrites() {
    if (m_IO) m_IO->WaitIdle();
}

void DataMaster::WaitForReads() {
    if (m_IO) m_IO->WaitForReads();
}

void DataMaster::Update() {
    if (!m_IO) return;
    // The result is taken before the subscriber test below, so a text with no listener is dropped,
    // not kept for a later frame.
    std::optional<LocalStruct> entry = m_IO->TakeRead();
    if (!entry) return;
    if (!entry->readable) {
        // A file that is there but cannot be read is damaged, not empty: its reader must not take it
        // for a first run and overwrite the save.
        ReadDataFailed.Invoke(entry->mid);
        return;
    }
    if (!ReadDataComplete.HasSubscribers()) return;
    Engine::Log::Info("read file: " + mPath);
    ReadDataComplete.Invoke(entry->mid, std::string(entry->data.begin(), entry->data.end()));
}

void DataMaster::OnDestroy() {
    PersistentSingleton<DataMaster>::OnDestroy();
    // Finishes the write in flight and the one waiting behind it, then joins the worker.
    m_IO.reset();
}

std::string DataMaster::masterMagic(const std::vector<uint8_t>& bytes, int type) {
    return type == 0 ? std::string(bytes.begin(), bytes.end()) : std::string();
}

std::string DataMaster::GetAssetsPath() {
    switch (Engine::SystemInfo::platform()) {
        // Assets on Android stay inside the package archive, so the URL names the archive and,
        // after the exclamation mark, the path within it.
        case Engine::Platform::Android:
            return "jar:file://" + Engine::Paths::packagePath() + "!/assets/";
        case Engine::Platform::IPhone:
            return "file://" + Engine::Paths::packagePath() + "/Raw/";
        default:
            return "file://" + Engine::Paths::packagePath() + "/";
    }
}

}  // namespace Game
