#pragma once
// ResourceManager: the cache through which game code loads package assets by resource path (templates,
// clips, texts, UI atlases). Each path is loaded once until the cache is cleared, which the scene switch
// does before every scene load; clearing drops the references only (holders keep their assets). A
// missing resource gives nullptr and no message (callers report it). The manager survives scene loads.
// Main thread only; the asynchronous loaders advance in the steps of timed routines on the manager.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/Asset.h"
#include "engine/ui/UIAtlas.h"
#include "framework/Singleton/ComponentSingleton.h"

namespace Game {

class ResourceManager final : public ComponentSingleton<ResourceManager> {
public:
    using AssetPtr = std::shared_ptr<Engine::Asset>;
    /// Where assets come from: the engine's resources by default; tests put a counting source here.
    using AssetSource = std::function<AssetPtr(std::string_view path, std::type_index kind)>;

    /// One asynchronous load of one path.
    class AssetLoadInfo {
    public:
        explicit AssetLoadInfo(std::string path, std::type_index kind)
            : m_Path(std::move(path)), m_Kind(kind) {}
        void AddCallback(std::function<void(AssetPtr)> onFinish, std::function<void(float)> onProgress);
        void Abort() { m_IsAbort = true; }
        /// The load, one step per frame; an aborted load ends without calling its finish chain.
        static Engine::Routine LoadAssetAsync(std::shared_ptr<AssetLoadInfo> self);

    private:
        std::string m_Path;
        std::type_index m_Kind;
        AssetPtr m_Asset;
        float m_LoadProgress = 0.f;
        bool m_IsAbort = false;
        std::vector<std::function<void(AssetPtr)>> m_OnFinish;
        std::vector<std::function<void(float)>> m_OnProgress;
    };

    /// One load of several paths; onAllFinish once every path has finished.
    class MultiAssetLoader {
    public:
        struct AssetLoadingInfo {
            std::string path;
            bool isFinished = false;
            float progress = 0.f;
        };
        MultiAssetLoader(ResourceManager& mono, std::vector<std::string> paths);
        static void LoadAssetsAsync(std::shared_ptr<MultiAssetLoader> self,
                                    std::function<void(const std::string&, AssetPtr)> onOneFinish,
                                    std::function<void()> onAllFinish,
                                    std::function<void(float)> onTotalProgress);

    private:
        void ResetLoadingInfos();
        void RecordFinish(const std::string& path);
        void RecordProgress(const std::string& path, float progress);
        static Engine::Routine _CheckLoading(std::shared_ptr<MultiAssetLoader> self,
                                             std::function<void()> onAllFinish,
                                             std::function<void(float)> onTotalProgress);

        Engine::Ref<ResourceManager> m_Mono;
        std::vector<std::string> m_Paths;
        std::unordered_map<std::string, AssetLoadingInfo> m_FinishedDic;
        bool m_IsAllFinish = false;
        float m_TotalProgress = 0.f;
    };

    /// The asset at `path` as T; nullptr for an empty path, a missing asset, or a path cached as another
    /// type (no second load: the cache is keyed by path alone). A cached asset destroyed since is reloaded.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, std::type_index(typeid(T))));
    }
    /// The atlas at "UI/Atlas/" + atlasName; nullptr for an empty name or a missing atlas.
    std::shared_ptr<Engine::UI::UIAtlas> GetUIAtlas(std::string_view atlasName);

    template <class T>
    void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onFinish,
                   std::function<void(float)> onProgress = {}) {
        LoadAsyncAsset(
            path, std::type_index(typeid(T)),
            [onFinish = std::move(onFinish)](AssetPtr asset) {
                if (onFinish) onFinish(std::dynamic_pointer_cast<T>(asset));
            },
            std::move(onProgress));
    }
    void LoadMultiAsync(const std::unordered_map<std::string, std::function<void(AssetPtr)>>& loadInfo,
                        std::function<void()> onAllFinish, std::function<void(float)> onTotalProgress = {});

    /// Aborts loads in flight and drops every cached reference.
    void Clear();

    static void SetAssetSource(AssetSource source);
    size_t cachedCount() const { return m_AssetsDic.size(); }

protected:
    void OnInit() override;

private:
    AssetPtr LoadAsset(std::string_view path, std::type_index kind);
    void LoadAsyncAsset(std::string_view path, std::type_index kind, std::function<void(AssetPtr)> onFinish,
                        std::function<void(float)> onProgress);
    static AssetPtr FromSource(std::string_view path, std::type_index kind);

    std::unordered_map<std::string, AssetPtr> m_AssetsDic;
    std::unordered_map<std::string, std::shared_ptr<Engine::UI::UIAtlas>> m_AtlasDic;
    std::unordered_map<std::string, std::shared_ptr<AssetLoadInfo>> m_LoadingAssetDic;
};

}  // namespace Game
