/*
 * Runs a scrolling list that shows maxNum entries with a small set of reused item objects. A reset
 * creates the items, places them by index and has the update callback fill them; from then on the
 * panel's onClipMove drives WrapContent, which takes items that left one end to the other and
 * refills them. from and to bound the indices currently held by items, and an item's index is
 * worked out from its position. Inserting and removing refill items at once through the callback,
 * so the data it reads has to be changed before the call.
 */
#include "ui/List/SUIWrapContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace Game::UI {

using Engine::SceneObject;
using Engine::UI::UIPanel;
using Engine::UI::UIScrollView;

Engine::UI::UIScrollView* SUIWrapContent::scrollView() const {
    return mScroll.Get();
}

void SUIWrapContent::Start() {
    if (resetOnStart) _Reset(false);
}

// The order is that of mChildren, sorted by position at the last reset; wrapping moves items
// without reordering them. Dead references are skipped.
std::vector<SceneObject*> SUIWrapContent::children() const {
    std::vector<SceneObject*> out;
    for (const auto& c : mChildren)
        if (SceneObject* o = c.Get()) out.push_back(o);
    return out;
}

// A destroyed object can still be reached while its destruction is queued, so the queue flag is
// tested as well as the reference.
void SUIWrapContent::PruneChildren() {
    std::erase_if(mChildren, [](const Engine::Ref<SceneObject>& c) { return !c || c->destroyQueued(); });
}

float SUIWrapContent::ClipLength() const {
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel) return 0.f;
    // z and w of the clip region are its width and height.
    return mHorizontal ? panel->baseClipRegion().z : panel->baseClipRegion().w;
}

void SUIWrapContent::_Reset(bool moveEffect) {
    // The flag is down while a reset runs, so an update callback that asks for another reset in
    // the middle of it is ignored.
    if (!sceneObject().activeInHierarchy() || !mResetOverFlag) return;
    DoReset(moveEffect);
}

void SUIWrapContent::DoReset(bool moveEffect) {
    // This also keeps OnMove from wrapping while the items and the clip offset are being set up.
    mResetOverFlag = false;
    // Comes first because it finds the scroll view that the lines below read.
    SortBasedOnScrollMovement(moveEffect);
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (scroll && panel) {
        // A spring still running would pull the panel away from the position set below.
        Engine::UI::SpringPanel::Stop(panel->sceneObject());
        // The rest position is taken at the first reset only. Later offsets and spring targets are
        // measured from it, and taking it again would make a scrolled position the new start.
        if (!mInitPanelOffset) {
            mInitPanelOffset = true;
            mPanelClipOffset = panel->clipOffset();
            mPanleLocalPosition = panel->transform().localPosition();
        }
        ResetPanelClipOffset();
        scroll->currentMomentum = glm::vec3(0.f);
        // onClipMove is assigned and can be set again at each reset, but onDragFinished collects
        // handlers, so the stored id keeps a second one from being added.
        panel->onClipMove = [this](UIPanel& p) { OnMove(p); };
        if (m_DragFinishedId == 0)
            m_DragFinishedId = scroll->onDragFinished.Add([this] {
                if (autoCenter) OnPressUp();
            });
    }
    mResetOverFlag = true;
}

// Makes sure there is at least one child, hides the first one until it is placed, and finds the
// scroll view and its axis. Without a scroll view, or with a movement that is neither horizontal
// nor vertical, it returns false and the sort leaves the items alone.
bool SUIWrapContent::CacheScrollView() {
    mTrans = &transform();
    if (sceneObject().childCount() == 0 && itemTemplate) Engine::Instantiate(*itemTemplate, &sceneObject());
    if (SceneObject* model = sceneObject().GetChild(0)) model->SetActive(false);
    mScroll = Engine::Ref<UIScrollView>(sceneObject().GetComponentInParent<UIScrollView>(true));
    if (!mScroll) return false;
    if (mScroll->movement == UIScrollView::Movement::Horizontal) {
        mHorizontal = true;
    } else if (mScroll->movement == UIScrollView::Movement::Vertical) {
        mHorizontal = false;
    } else {
        return false;
    }
    return true;
}

void SUIWrapContent::SortBasedOnScrollMovement(bool moveEffect) {
    if (!CacheScrollView()) return;
    int kept = 0;
    if (wrapContent) {
        const float perView = ClipLength() / Extent();
        const int visible = static_cast<int>(perView);
        // One spare item at either end of the full ones on screen. With a view of 450, an Extent()
        // of 100, 20 entries and first 5: visible is 4, kept 6, and the window runs from 4 to 9.
        kept = visible + 2;
        if (first < 0.f) {
            first = 0.f;
        } else if (maxNum - perView > 0.f && maxNum - perView < first) {
            first = maxNum - perView;  // the last screen is always full
        }
        const int f = static_cast<int>(first);
        from = f > 0 ? f - 1 : f;
        to = from + visible + 1;
        // With exactly 4 entries per view and first 16 of 20, the window would be 15 to 20; it is
        // moved back to 14 to 19, so that all 6 items have an entry.
        if (to > maxNum - 1) {
            from = std::max(0, maxNum - visible - 2);
            to = maxNum - 1;
        }
    } else {
        // Without wrapping, there is one item per entry.
        kept = maxNum;
        to = maxNum - 1;
    }
    // An empty list would give -1 here.
    if (to < 0) to = 0;

    std::vector<SceneObject*> items;
    // The two groups may be children of the list too, but they are not entries. Objects queued for
    // destruction are left out, so they are not given an index.
    for (SceneObject* c : sceneObject().children())
        if (c != groupBeforeStart.Get() && c != groupAfterEnd.Get() && !c->destroyQueued())
            items.push_back(c);
    if (!items.empty() && static_cast<int>(items.size()) < kept) {
        items.front()->SetActive(true);
        if (!itemTemplate)
            Engine::Log::Warning("SUIWrapContent : no item template, the list keeps what it has");
        for (int i = static_cast<int>(items.size()); itemTemplate && i < kept; ++i)
            items.push_back(&Engine::Instantiate(*itemTemplate, &sceneObject()));
    }
    mChildren.clear();
    for (SceneObject* item : items) {
        mChildren.emplace_back(item);
        // Whichever collider of an item is pressed, the drag reaches the list. A scroll view that
        // was set beforehand is kept.
        for (auto* box : item->GetComponentsInChildren<Engine::UI::UIBoxCollider>(true)) {
            auto& drag = box->sceneObject().GetOrAddComponent<Engine::UI::UIDragScrollView>();
            if (!drag.scrollView) drag.scrollView = mScroll;
        }
    }
    const bool h = mHorizontal;
    // ResetChildPositions gives the k-th item the index from + k, so the items are put in list
    // order first: left to right, or top to bottom with y falling. Items at the same position keep
    // their child order.
    std::stable_sort(mChildren.begin(), mChildren.end(), [h](const auto& a, const auto& b) {
        const glm::vec3 pa = a->transform().localPosition(), pb = b->transform().localPosition();
        return h ? pa.x < pb.x : pa.y > pb.y;
    });
    ResetChildPositions(moveEffect);
}

// With show false the object's active state is left as it is.
void SUIWrapContent::Place(SceneObject* object, int index, bool show) {
    if (!object) return;
    object->transform().SetLocalPosition(_GetItemPosByIndex(index));
    if (show) object->SetActive(true);
}

void SUIWrapContent::ResetChildPositions(bool moveEffect) {
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (panel) {
        const glm::vec4 clip = panel->baseClipRegion();
        const glm::vec2 soft = panel->clipSoftness();
        // The corner where entry 0 begins, moved in by the softness: a clip of 600 by 400 with
        // softness 10 and 20 gives (-290, 180).
        mClipTopLeftPos = {soft.x - clip.z * 0.5f, clip.w * 0.5f - soft.y, 0.f};
    }
    mListSpringPosition.clear();
    // The spacers mark the first and last entries, so the whole length of the list is covered
    // although few items exist. In an empty list both sit on slot 0.
    for (auto* spacer : {invisibleWidgetStart.Get(), invisibleWidgetEnd.Get()}) {
        if (!spacer) continue;
        spacer->SetDimensions(static_cast<int>(itemSize.x), static_cast<int>(itemSize.y));
        Place(&spacer->sceneObject(), spacer == invisibleWidgetStart.Get() ? 0 : std::max(maxNum - 1, 0),
              true);
    }
    int effect = 1;
    if (SceneObject* before = groupBeforeStart.Get()) {
        // The groups take the slots just outside the entries, index -1 and index maxNum.
        Place(before, -1, true);
        if (moveEffect) AddMoveEffect(*before, effect, false);
    }
    if (moveEffect) effect = 2;
    for (size_t k = 0; k < mChildren.size(); ++k) {
        SceneObject* item = mChildren[k].Get();
        if (!item) continue;
        const int index = from + static_cast<int>(k);
        item->SetName(std::to_string(index));
        // Spare items are placed before they are hidden, so their index can still be worked out
        // from their position.
        Place(item, index, false);
        if (index < 0 || index >= maxNum) {
            item->SetActive(false);
            continue;
        }
        item->SetActive(true);
        if (moveEffect) {
            AddMoveEffect(*item, effect++, true);
            // Dragging stays off until the last tracked item has arrived; MoveEffectFinishOver
            // turns it on again.
            if (scroll) scroll->SetEnabled(false);
        }
        // The index is passed along, since a move effect has already taken the item away from its
        // slot.
        UpdateItem(item, index);
    }
    if (SceneObject* after = groupAfterEnd.Get()) {
        Place(after, maxNum, true);
        if (moveEffect) AddMoveEffect(*after, effect, false);
    }
}

void SUIWrapContent::ResetPanelClipOffset() {
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel) return;
    float a = first;
    // A list that starts at its beginning opens one slot earlier, to show the group before it.
    if (a <= 0.f && groupBeforeStart) a -= 1.f;
    float c = 0.f;
    if (autoCenter) {
        a = a < 0.f ? -1.f : std::trunc(a);
        // Moves the view so that the entry sits in its middle. With an Extent() of 100, a view of
        // 500 and first 3, the shift is 300 - 200 = 100: the view covers 100 to 600 and entry 3,
        // at 300 to 400, is centred.
        c = (Extent() - ClipLength()) * 0.5f;
    }
    const float shift = Extent() * a + c;
    if (mHorizontal) {
        // Panel and clip offset move by opposite amounts, so the clip window stays where it is on
        // screen while the content shifts. The vertical case has the signs swapped because the
        // list runs downwards.
        panel->transform().SetLocalPosition(mPanleLocalPosition - glm::vec3(shift, 0.f, 0.f));
        panel->SetClipOffset(mPanelClipOffset + glm::vec2(shift, 0.f));
    } else {
        panel->transform().SetLocalPosition(mPanleLocalPosition + glm::vec3(0.f, shift, 0.f));
        panel->SetClipOffset(mPanelClipOffset - glm::vec2(0.f, shift));
    }
}

void SUIWrapContent::OnMove(UIPanel&) {
    if (mResetOverFlag && wrapContent) WrapContent();
}

void SUIWrapContent::WrapContent() {
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel || !mTrans) return;
    // The loop below uses the items without a null check.
    PruneChildren();
    const auto corners = panel->worldCorners();
    // Corners 0 and 2 are bottom left and top right; they are brought into the list's space, where
    // the item positions are.
    const glm::vec3 bl = mTrans->InverseTransformPoint(corners[0]);
    const glm::vec3 tr = mTrans->InverseTransformPoint(corners[2]);
    const glm::vec3 center = (bl + tr) * 0.5f;
    const float extent = Extent();
    const float halfSpan = extent * static_cast<float>(mChildren.size()) * 0.5f;
    const float clipAxis = mHorizontal ? panel->clipOffset().x : panel->clipOffset().y;
    const float listAxis = Axis(mTrans->localPosition());
    Engine::UI::UICamera* camera = Engine::UI::UICamera::main();
    // A pass moves an item by at most one full span, so after a long jump of the view the passes
    // repeat until nothing moves.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& ref : mChildren) {
            SceneObject* item = ref.Get();
            glm::vec3 pos = item->transform().localPosition();
            float d = Axis(pos) - Axis(center);
            // With 6 items and an extent of 100, halfSpan is 300: an item 320 before the centre
            // jumps by 600 and lands 280 after it.
            if (d < -halfSpan || d > halfSpan) {
                glm::vec3 jumped = pos;
                (mHorizontal ? jumped.x : jumped.y) += d < -halfSpan ? 2.f * halfSpan : -2.f * halfSpan;
                // A vertical list runs downwards: jumping up is going back in the list.
                const int index = _GetIndex(jumped);
                // At the ends of the list the new position has no entry, and the item stays where
                // it is.
                if (index >= 0 && index < maxNum) {
                    // The window slides with its length kept: from 4 to 9, a jump to index 10
                    // gives 5 to 10.
                    const int length = to - from;
                    if (index < from) {
                        from = index;
                        to = from + length;
                    } else if (index > to) {
                        to = index;
                        from = to - length;
                    }
                    item->transform().SetLocalPosition(jumped);
                    UpdateItem(item, index);
                    moved = true;
                }
                d = Axis(jumped) - Axis(center);
            }
            // A pressed item is left alone, so it is not switched off under the pointer. Other
            // items are hidden once they are more than one extent outside the view.
            if (cullContent && !(camera && camera->IsPressed(*item))) {
                const float at = d + clipAxis - listAxis;
                const bool visible = at > Axis(bl) - extent && at < Axis(tr) + extent;
                const int index = _GetIndex(item->transform().localPosition());
                if (index >= 0 && index < maxNum) item->SetActive(visible);
            }
        }
    }
}

// Names the item after its index, which MoveEffectFinishOver reads back, and fills it. An index
// outside the list hides the item without running the callback. Callers loop over mChildren around
// this call, so the callback must not reset the list or destroy its items.
void SUIWrapContent::UpdateItem(SceneObject* item, int index) {
    if (!item) return;
    item->SetName(std::to_string(index));
    if (index >= 0 && index < maxNum) {
        if (!item->activeSelf()) item->SetActive(true);
        if (_updateItemCallback) _updateItemCallback(*item, index);
    } else if (item->activeSelf()) {
        item->SetActive(false);
    }
}

// Follows a change of maxNum: the end spacer and the group after the list go to the new end, and
// the scroll view is then held to the new bounds.
void SUIWrapContent::UpdateScrowView() {
    if (auto* end = invisibleWidgetEnd.Get()) Place(&end->sceneObject(), std::max(maxNum - 1, 0), false);
    if (SceneObject* after = groupAfterEnd.Get()) Place(after, maxNum, false);
    if (UIScrollView* scroll = mScroll.Get()) scroll->RestrictWithinBounds(false);
}

void SUIWrapContent::_RefreshList() {
    for (const auto& ref : mChildren) {
        SceneObject* item = ref.Get();
        if (!item) continue;
        const int index = _GetIndex(item);
        // Items outside the window hold no current entry and are not refilled.
        if (index >= from && index <= to) UpdateItem(item, index);
    }
    UpdateScrowView();
    if (wrapContent) WrapContent();
}

// Only the count and the end markers change. Objects are created during a reset; here the wrap can
// bring existing ones to the new entry.
void SUIWrapContent::_AppentItem() {
    ++maxNum;
    UpdateScrowView();
    if (wrapContent) WrapContent();
}

void SUIWrapContent::_InsertItem(int index) {
    // The index has to be that of an existing entry; adding at the end is left to _AppentItem.
    if (index < 0 || index >= maxNum) return;
    ++maxNum;
    for (const auto& ref : mChildren) {
        SceneObject* item = ref.Get();
        if (!item) continue;
        const int at = _GetIndex(item);
        // Items stay in place and are refilled from the insertion point on: with 2 to 7 held and
        // an insertion at 3, items 3 to 7 are filled again.
        if (at >= index && at <= to) UpdateItem(item, at);
    }
    UpdateScrowView();
    if (wrapContent) WrapContent();
}

void SUIWrapContent::_RemoveItem(int index) {
    if (index < 0 || index >= maxNum) return;
    // Lowered before the loop, so the item on the former last index falls out of range and
    // UpdateItem hides it. Removing 8 of 10 entries' indices 0 to 9 refills item 8 and hides item
    // 9.
    --maxNum;
    for (const auto& ref : mChildren) {
        SceneObject* item = ref.Get();
        if (!item) continue;
        const int at = _GetIndex(item);
        if (at >= index && at <= to) UpdateItem(item, at);
    }
    UpdateScrowView();
    if (wrapContent) WrapContent();
}

void SUIWrapContent::_RemoveItem(SceneObject* item) {
    if (!item) return;
    const int index = _GetIndex(item);
    if (index >= 0 && index < maxNum) _RemoveItem(index);
}

// The objects are kept, hidden, for later use; _DestoryAllItem gives them up.
void SUIWrapContent::_RemoveAllItem() {
    maxNum = 0;
    for (const auto& ref : mChildren)
        if (SceneObject* item = ref.Get()) item->SetActive(false);
    UpdateScrowView();
    if (wrapContent) WrapContent();
}

void SUIWrapContent::_DestoryAllItem(bool includeModel) {
    maxNum = 0;
    for (size_t k = 0; k < mChildren.size(); ++k) {
        SceneObject* item = mChildren[k].Get();
        if (!item) continue;
        // The first item is kept by default: a reset clones further items only when it finds at
        // least one.
        if (k == 0 && !includeModel) {
            item->SetActive(false);
        } else {
            sceneObject().engine().Destroy(item);
        }
    }
    PruneChildren();  // the next wrap must not touch the destroyed items
    UpdateScrowView();
    if (wrapContent) WrapContent();
}

int SUIWrapContent::_GetIndex(SceneObject* item) const {
    return item ? _GetIndex(item->transform().localPosition()) : -1;
}

// A point on or before the leading edge gives -1, since the cast alone would round a small
// negative value to 0. There is no upper limit, so callers compare with maxNum. With the edge at
// -300 and items 100 wide, x = -50 gives 2.
int SUIWrapContent::_GetIndex(glm::vec3 p) const {
    if (mHorizontal)
        return p.x > mClipTopLeftPos.x ? static_cast<int>((p.x - mClipTopLeftPos.x) / itemSize.x) : -1;
    return p.y < mClipTopLeftPos.y ? static_cast<int>((mClipTopLeftPos.y - p.y) / itemSize.y) : -1;
}

// The centre of the slot, which is why _GetIndex leads back to the same index: with the same
// numbers, index 2 gives -300 + 50 + 200 = -50. Indices outside the list are fine and are used for
// the groups.
glm::vec3 SUIWrapContent::_GetItemPosByIndex(int index) const {
    const float i = static_cast<float>(index);
    if (mHorizontal) return {mClipTopLeftPos.x + itemSize.x * 0.5f + i * itemSize.x, 0.f, 0.f};
    return {0.f, mClipTopLeftPos.y - itemSize.y * 0.5f - i * itemSize.y, 0.f};
}

// The clip offset that brings the entry to the start of the view, measured from the rest offset;
// the other axis keeps its current value.
glm::vec3 SUIWrapContent::GetPanelOffsetByIndex(int index) const {
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    const glm::vec2 current = panel ? panel->clipOffset() : glm::vec2(0.f);
    const float i = static_cast<float>(index);
    if (mHorizontal) return {mPanelClipOffset.x + i * itemSize.x, current.y, 0.f};
    return {current.x, mPanelClipOffset.y - i * itemSize.y, 0.f};
}

void SUIWrapContent::_SpringList(int index) {
    if (index < 0 || index >= maxNum) return;
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel) return;
    const glm::vec3 o = GetPanelOffsetByIndex(index);
    const glm::vec4 clip = panel->baseClipRegion();
    // The panel moves against the clip offset, hence the subtraction.
    glm::vec3 target = mHorizontal ? mPanleLocalPosition - glm::vec3(o.x - mPanelClipOffset.x, 0.f, 0.f)
                                   : mPanleLocalPosition - glm::vec3(0.f, o.y - mPanelClipOffset.y, 0.f);
    // Moves the entry from the start of the view to its middle: a width of 500 and items of 100
    // add 200.
    if (autoCenter)
        target += mHorizontal ? glm::vec3(clip.z * 0.5f - itemSize.x * 0.5f, 0.f, 0.f)
                              : glm::vec3(0.f, itemSize.y * 0.5f - clip.w * 0.5f, 0.f);
    Engine::UI::SpringPanel& spring = Engine::UI::SpringPanel::Begin(panel->sceneObject(), target, 10.f);
    spring.onFinished = [this] { ReCenter(); };
}

void SUIWrapContent::OnPressUp() {
    if (autoCenter) ReCenter();
}

void SUIWrapContent::ReCenter() {
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel || maxNum == 0) return;
    const auto corners = panel->worldCorners();
    const glm::vec3 center = (corners[0] + corners[2]) * 0.5f;
    // Where the remaining momentum would still carry the content (dampening 9 over at most 1 s).
    const float factor = 1.f - 9.f * 0.001f;
    // For a factor of 0.991 this comes to about 6.6.
    const float carry = (std::pow(factor, 1000.f) - 1.f) / std::log(factor) * 0.06f;
    // Momentum is subtracted because the item that would end up in the centre now lies on the side
    // the content is coming from.
    const glm::vec3 pick = center - scroll->currentMomentum * scroll->momentumAmount * carry * 0.05f;
    // Left running, it would work against the spring that CenterOn starts.
    scroll->currentMomentum = glm::vec3(0.f);
    int nearest = -1;
    float best = 0.f;
    for (size_t k = 0; k < mChildren.size(); ++k) {
        SceneObject* item = mChildren[k].Get();
        // Hidden items, culled or spare, cannot be picked.
        if (!item || !item->activeInHierarchy()) continue;
        const glm::vec3 d = item->transform().position() - pick;
        const float sq = glm::dot(d, d);
        if (nearest < 0 || sq < best) {
            nearest = static_cast<int>(k);
            best = sq;
        }
    }
    if (nearest < 0) return;
    const Engine::UI::UITouch* touch = Engine::UI::UICamera::currentTouch;
    // A swipe too short to change the nearest item can still turn the page. With a threshold of
    // 50, a drag of -60 goes to the next item in mChildren and one of 60 to the previous; the
    // first and last items stop it.
    if (nextPageThreshold > 0.f && touch && mCenteredObject.Get() == mChildren[nearest].Get()) {
        const glm::vec2 drag = touch->totalDelta;
        const float along = scroll->movement == UIScrollView::Movement::Horizontal ? drag.x
                            : scroll->movement == UIScrollView::Movement::Vertical ? drag.y
                                                                                   : glm::length(drag);
        if (along > nextPageThreshold && nearest > 0) {
            --nearest;
        } else if (along < -nextPageThreshold && nearest + 1 < static_cast<int>(mChildren.size())) {
            ++nearest;
        }
    }
    CenterOn(mChildren[nearest].Get(), center);
}

void SUIWrapContent::CenterOn(SceneObject* target, glm::vec3 panelCenter) {
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    if (!target || !panel) {
        mCenteredObject = {};
        return;
    }
    mCenteredObject = Engine::Ref<SceneObject>(target);
    const Engine::Transform& pt = panel->transform();
    // Measured in the panel's own space. Axes the scroll view cannot move, and z, are cleared so
    // that the panel slides along its scroll direction alone.
    glm::vec3 offset =
        pt.InverseTransformPoint(target->transform().position()) - pt.InverseTransformPoint(panelCenter);
    if (!scroll->canMoveHorizontally()) offset.x = 0.f;
    if (!scroll->canMoveVertically()) offset.y = 0.f;
    offset.z = 0.f;
    Engine::UI::SpringPanel::Begin(panel->sceneObject(), pt.localPosition() - offset, 10.f);
    // Runs as the spring starts, before the item has reached the centre.
    if (centerCallback) centerCallback(target);
}

// The item has to be on its slot already, because its current position becomes the spring's
// target. A higher effect index starts further out: with a view 600 wide, index 2 on the right
// side starts 1200 away.
void SUIWrapContent::AddMoveEffect(SceneObject& item, int effectIndex, bool addList) {
    const glm::vec3 target = item.transform().localPosition();
    glm::vec3 start = target;
    UIScrollView* scroll = mScroll.Get();
    UIPanel* panel = scroll ? scroll->panel() : nullptr;
    const glm::vec4 clip = panel ? panel->baseClipRegion() : glm::vec4(0.f);
    const float n = static_cast<float>(effectIndex);
    switch (wrapContentType) {
        case WrapType::RightSide:
            start.x += n * clip.z;
            break;
        case WrapType::LeftSide:
            start.x -= n * clip.z;
            break;
        case WrapType::UpSide:
            start.y += (scroll ? scroll->bounds().size().y : 0.f) + n * clip.w;
            break;
    }
    item.transform().SetLocalPosition(start);
    Engine::UI::SpringPosition& spring = Engine::UI::SpringPosition::Begin(item, target, 10.f);
    spring.onFinished = [this](Engine::UI::SpringPosition& s) { MoveEffectFinishOver(s); };
    // The groups are not tracked, so dragging does not wait for them.
    if (addList) mListSpringPosition.emplace_back(&spring);
}

void SUIWrapContent::MoveEffectFinishOver(Engine::UI::SpringPosition& spring) {
    SceneObject& item = spring.sceneObject();
    int index = -1;
    try {
        // stoi throws on a name that is not a number, and the callback is then skipped.
        index = std::stoi(item.name());
    } catch (...) {
        index = -1;
    }
    if (index >= 0 && index < maxNum && moveEffectFinishCallback) moveEffectFinishCallback(item, index);
    // Dead references go too, so an item destroyed on its way does not keep dragging off once
    // another one finishes.
    std::erase_if(mListSpringPosition, [&](const auto& r) { return !r || r.Get() == &spring; });
    if (mListSpringPosition.empty())
        if (UIScrollView* scroll = mScroll.Get(); scroll && !scroll->enabled()) scroll->SetEnabled(true);
}

}  // namespace Game::UI
