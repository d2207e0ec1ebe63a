#pragma once
// ScrollWrapContent: the recycling list as screens use it. It adds the two invisible spacers that give
// the scroll view the extent of the whole list ("start_flag" at index 0 and "end_flag" at the last index,
// under the list's parent), routes item filling to onItemShow (item, index), and names the list
// operations publicly.
#include "ui/List/SUIWrapContent.h"

namespace Game::UI {

class ScrollWrapContent final : public SUIWrapContent {
public:
    using ItemShowDelegate = std::function<void(Engine::SceneObject& item, int index)>;
    ItemShowDelegate onItemShow;

    /// The object's list, added when it has none; nullptr for no object.
    static ScrollWrapContent* Get(Engine::SceneObject* object);

    void Reset(bool useMoveEffect = false) { _Reset(useMoveEffect); }
    int GetIndex(Engine::SceneObject* item) const { return _GetIndex(item); }
    int GetIndex(glm::vec3 localPosition) const { return _GetIndex(localPosition); }
    glm::vec3 GetItemPosByIndex(int index) const { return _GetItemPosByIndex(index); }
    void RefreshList() { _RefreshList(); }
    void DestoryAllItem(bool includeTemplate) { _DestoryAllItem(includeTemplate); }
    void RemoveAllItem() { _RemoveAllItem(); }
    void RemoveItem(Engine::SceneObject* item) { _RemoveItem(item); }
    void RemoveItem(int index) { _RemoveItem(index); }
    void InsertItem(int index) { _InsertItem(index); }
    void AppentItem() { _AppentItem(); }
    void SpringList(int index) { _SpringList(index); }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
};

}  // namespace Game::UI
