#include "framework/Resource/ResourceManager.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "framework/Resource/ResourceDefine.h"

namespace Game {
namespace {
ResourceManager::AssetSource& Source() {
    static ResourceManager::AssetSource source;
    return source;
}
}  // namespace

void ResourceManager::SetAssetSource(AssetSource source) {
    Source() = std::move(source);
}

ResourceManager::AssetPtr ResourceManager::FromSource(std::string_view path, std::type_index kind) {
    if (Source()) return Source()(path, kind);
    return Engine::Resources::Load(path, kind);
}

void ResourceManager::OnInit() {
    sceneObject().engine().KeepAcrossLoads(sceneObject());
}

ResourceManager::AssetPtr ResourceManager::LoadAsset(std::string_view path, std::type_index kind) {
    if (path.empty()) return nullptr;
    const std::string key(path);
    if (auto it = m_AssetsDic.find(key); it != m_AssetsDic.end()) {
        if (it->second && it->second->IsAlive()) return it->second;
        m_AssetsDic.erase(it);  // destroyed since: load again
    }
    AssetPtr asset = FromSource(path, kind);
    if (asset) m_AssetsDic[key] = asset;
    return asset;
}

std::shared_ptr<Engine::UI::UIAtlas> ResourceManager::GetUIAtlas(std::string_view atlasName) {
    if (atlasName.empty()) return nullptr;
    const std::string path =
        std::string(ResDef::ResourceDefine::UIAtlasFolderPath) + "/" + std::string(atlasName);
    if (auto it = m_AtlasDic.find(path); it != m_AtlasDic.end()) return it->second;
    std::shared_ptr<Engine::UI::UIAtlas> atlas = Engine::UI::UIAtlas::Get(path);
    if (atlas) m_AtlasDic[path] = atlas;
    return atlas;
}

void ResourceManager::Clear() {
    for (auto& [path, info] : m_LoadingAssetDic)
        if (info) info->Abort();
    m_LoadingAssetDic.clear();
    m_AssetsDic.clear();
    m_AtlasDic.clear();
}

// ---------------------------------------------------------------- asynchronous loads

void ResourceManager::LoadAsyncAsset(std::string_view path, std::type_index kind,
                                     std::function<void(AssetPtr)> onFinish,
                                     std::function<void(float)> onProgress) {
    if (path.empty()) {
        if (onFinish) onFinish(nullptr);
        return;
    }
    const std::string key(path);
    if (auto it = m_AssetsDic.find(key); it != m_AssetsDic.end()) {
        if (it->second && it->second->IsAlive()) {
            if (onProgress) onProgress(1.f);
            if (onFinish) onFinish(it->second);
            return;
        }
        m_AssetsDic.erase(it);
    }
    if (auto it = m_LoadingAssetDic.find(key); it != m_LoadingAssetDic.end()) {
        it->second->AddCallback(std::move(onFinish), std::move(onProgress));  // join the load in flight
        return;
    }
    auto info = std::make_shared<AssetLoadInfo>(key, kind);
    Engine::Ref<ResourceManager> self(this);
    info->AddCallback(
        [self, key, onFinish = std::move(onFinish)](AssetPtr asset) {
            if (ResourceManager* mgr = self.Get()) {
                if (asset) mgr->m_AssetsDic[key] = asset;
                mgr->m_LoadingAssetDic.erase(key);
            }
            if (onFinish) onFinish(asset);
        },
        std::move(onProgress));
    m_LoadingAssetDic[key] = info;
    StartCoroutine(AssetLoadInfo::LoadAssetAsync(info));
}

void ResourceManager::AssetLoadInfo::AddCallback(std::function<void(AssetPtr)> onFinish,
                                                 std::function<void(float)> onProgress) {
    if (onFinish) m_OnFinish.push_back(std::move(onFinish));
    if (onProgress) m_OnProgress.push_back(std::move(onProgress));
}

Engine::Routine ResourceManager::AssetLoadInfo::LoadAssetAsync(std::shared_ptr<AssetLoadInfo> self) {
    auto finish = [self] {
        auto chain = self->m_OnFinish;  // a callback may join another load
        for (auto& fn : chain) fn(self->m_Asset);
    };
    if (self->m_Asset) {
        finish();
        co_return;
    }
    self->m_LoadProgress = 0.f;
    self->m_IsAbort = false;
    // The request: package files are read in one step at the next frame.
    co_await Engine::NextFrame{};
    if (self->m_IsAbort) co_return;
    self->m_Asset = FromSource(self->m_Path, self->m_Kind);
    if (self->m_LoadProgress < 1.f) {
        self->m_LoadProgress = 1.f;
        auto progress = self->m_OnProgress;
        for (auto& fn : progress) fn(1.f);
    }
    finish();
}

void ResourceManager::LoadMultiAsync(
    const std::unordered_map<std::string, std::function<void(AssetPtr)>>& loadInfo,
    std::function<void()> onAllFinish, std::function<void(float)> onTotalProgress) {
    if (loadInfo.empty()) return;
    std::vector<std::string> paths;
    for (const auto& [path, fn] : loadInfo) paths.push_back(path);
    auto loader = std::make_shared<MultiAssetLoader>(*this, std::move(paths));
    auto callbacks = loadInfo;
    MultiAssetLoader::LoadAssetsAsync(
        loader,
        [callbacks](const std::string& path, AssetPtr asset) {
            auto it = callbacks.find(path);
            if (it != callbacks.end() && it->second) it->second(asset);
        },
        std::move(onAllFinish), std::move(onTotalProgress));
}

ResourceManager::MultiAssetLoader::MultiAssetLoader(ResourceManager& mono, std::vector<std::string> paths)
    : m_Mono(&mono), m_Paths(std::move(paths)) {}

void ResourceManager::MultiAssetLoader::ResetLoadingInfos() {
    m_FinishedDic.clear();
    for (const std::string& path : m_Paths) m_FinishedDic[path] = AssetLoadingInfo{path, false, 0.f};
}

void ResourceManager::MultiAssetLoader::RecordFinish(const std::string& path) {
    if (auto it = m_FinishedDic.find(path); it != m_FinishedDic.end()) it->second.isFinished = true;
    bool all = true;
    for (const auto& [p, info] : m_FinishedDic) all = all && info.isFinished;
    m_IsAllFinish = all;
}

void ResourceManager::MultiAssetLoader::RecordProgress(const std::string& path, float progress) {
    if (auto it = m_FinishedDic.find(path); it != m_FinishedDic.end()) it->second.progress = progress;
    float sum = 0.f;
    for (const auto& [p, info] : m_FinishedDic) sum += info.progress;
    m_TotalProgress = m_FinishedDic.empty() ? 0.f : sum / static_cast<float>(m_FinishedDic.size());
}

void ResourceManager::MultiAssetLoader::LoadAssetsAsync(
    std::shared_ptr<MultiAssetLoader> self, std::function<void(const std::string&, AssetPtr)> onOneFinish,
    std::function<void()> onAllFinish, std::function<void(float)> onTotalProgress) {
    ResourceManager* mono = self->m_Mono.Get();
    if (!mono) return;
    self->m_IsAllFinish = false;
    self->m_TotalProgress = 0.f;
    self->ResetLoadingInfos();
    for (const std::string& path : self->m_Paths) {
        mono->LoadAsync<Engine::Asset>(
            path,
            [self, path, onOneFinish](std::shared_ptr<Engine::Asset> asset) {
                if (onOneFinish) onOneFinish(path, asset);
                self->RecordFinish(path);
            },
            [self, path, onTotalProgress](float p) {
                self->RecordProgress(path, p);
                if (onTotalProgress) onTotalProgress(self->m_TotalProgress);
            });
    }
    mono->StartCoroutine(_CheckLoading(self, std::move(onAllFinish), std::move(onTotalProgress)));
}

Engine::Routine ResourceManager::MultiAssetLoader::_CheckLoading(std::shared_ptr<MultiAssetLoader> self,
                                                                 std::function<void()> onAllFinish,
                                                                 std::function<void(float)> onTotalProgress) {
    while (!self->m_IsAllFinish) co_await Engine::NextFrame{};
    if (self->m_TotalProgress < 1.f) {
        self->m_TotalProgress = 1.f;
        if (onTotalProgress) onTotalProgress(1.f);
    }
    if (onAllFinish) onAllFinish();
}

}  // namespace Game
