#pragma once
// SUIWrapContent: a list for long lists inside a clipped scroll view. It keeps only as many item objects
// as fit in the view plus two, places them on a line by index and, while the view scrolls, moves an item
// that left the view to the other end and asks its owner to fill it for its new index. It also resets to
// a first index (optionally with a fly-in), centres the nearest item after a drag, springs the view to an
// index and changes the item count.
//
// The list object lies under the scroll view's panel; its items are its children, made from
// `itemTemplate`. Positions are in the list's local space; the clip area is centred on the list.
// Index i sits at (clip left + size.x / 2 + i * size.x, 0) horizontally, (0, clip top - size.y / 2 -
// i * size.y) vertically. Items are named by their index. Main thread.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Template.h"

namespace Engine::UI {
class SpringPosition;
class UIPanel;
class UIScrollView;
class UIWidget;
}  // namespace Engine::UI

namespace Game::UI {

class SUIWrapContent : public Engine::Component {
public:
    using _Callback = std::function<void(Engine::SceneObject& item, int index)>;
    enum class WrapType { RightSide = 1, LeftSide = 2, UpSide = 3 };

    glm::vec2 itemSize{100.f, 100.f};
    bool cullContent = false;
    /// The index shown at the start of the view after a reset.
    float first = 0.f;
    int from = 0, to = 9;
    /// The item count; owners set it before a reset.
    int maxNum = 100;
    Engine::Ref<Engine::UI::UIWidget> invisibleWidgetStart, invisibleWidgetEnd;
    Engine::Ref<Engine::SceneObject> groupBeforeStart, groupAfterEnd;
    bool autoCenter = false;
    bool resetOnStart = false;
    bool wrapContent = true;
    /// What every item is made from.
    std::shared_ptr<Engine::Template> itemTemplate;
    _Callback _updateItemCallback;
    _Callback moveEffectFinishCallback;
    std::function<void(Engine::SceneObject*)> centerCallback;
    WrapType wrapContentType = WrapType::RightSide;
    /// A drag longer than this centres the neighbouring item; 0 switches it off.
    float nextPageThreshold = 0.f;

    void _Reset(bool moveEffect);
    void _RefreshList();
    void _AppentItem();
    void _InsertItem(int index);
    void _RemoveItem(int index);
    void _RemoveItem(Engine::SceneObject* item);
    void _RemoveAllItem();
    void _DestoryAllItem(bool includeModel);
    int _GetIndex(Engine::SceneObject* item) const;
    int _GetIndex(glm::vec3 localPosition) const;
    glm::vec3 _GetItemPosByIndex(int index) const;
    glm::vec3 GetPanelOffsetByIndex(int index) const;
    void _SpringList(int index);
    void OnPressUp();
    void ReCenter();
    void CenterOn(Engine::SceneObject* target, glm::vec3 panelCenter);
    void UpdateItem(Engine::SceneObject* item, int index);
    void UpdateScrowView();
    /// Moves items that left the view to the other end, as often as needed.
    void WrapContent();

    /// The kept items in order along the axis.
    std::vector<Engine::SceneObject*> children() const;
    Engine::SceneObject* centeredObject() const { return mCenteredObject.Get(); }
    Engine::UI::UIScrollView* scrollView() const;
    bool horizontal() const { return mHorizontal; }

    void Awake() override { OnAwake(); }
    void Start() override;
    void OnDestroy() override { OnDestroyed(); }

protected:
    virtual void OnAwake() {}
    virtual void OnDestroyed() {}
    virtual void OnMove(Engine::UI::UIPanel& panel);

private:
    void DoReset(bool moveEffect);
    bool CacheScrollView();
    void SortBasedOnScrollMovement(bool moveEffect);
    void ResetChildPositions(bool moveEffect);
    void ResetPanelClipOffset();
    void AddMoveEffect(Engine::SceneObject& item, int effectIndex, bool addList);
    void MoveEffectFinishOver(Engine::UI::SpringPosition& spring);
    void PruneChildren();
    float Axis(const glm::vec3& v) const { return mHorizontal ? v.x : v.y; }
    float Extent() const { return mHorizontal ? itemSize.x : itemSize.y; }
    float ClipLength() const;
    void Place(Engine::SceneObject* object, int index, bool show);

    Engine::Transform* mTrans = nullptr;
    Engine::Ref<Engine::UI::UIScrollView> mScroll;
    bool mHorizontal = false;
    std::vector<Engine::Ref<Engine::SceneObject>> mChildren;
    bool mResetOverFlag = true;
    glm::vec2 mPanelClipOffset{0.f};
    glm::vec3 mPanleLocalPosition{0.f};
    bool mInitPanelOffset = false;
    Engine::Ref<Engine::SceneObject> mCenteredObject;
    glm::vec3 mClipTopLeftPos{0.f};
    std::vector<Engine::Ref<Engine::UI::SpringPosition>> mListSpringPosition;
    int m_DragFinishedId = 0;
};

}  // namespace Game::UI
