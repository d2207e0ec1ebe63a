// The layout side of the rich label: rows of pooled labels and sprites in the container widget.
#include "ui/RichLabel/QZImageLabel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "framework/Resource/ResourceManager.h"
#include "ui/Text/QZTextUtil.h"

namespace Game::UI {

using Engine::SceneObject;
using Engine::UI::UILabel;
using Engine::UI::UISprite;
using Engine::UI::UIWidget;

namespace {
// Passed to WrapText as the mark for automatic breaks, so CreateTextLabel can tell them from
// newlines typed in the text. It is one byte in UTF-8, so byte searches find it.
constexpr char32_t kAutoBreak = U'\x07';
constexpr char kAutoBreakByte = '\x07';

int RoundHalfEven(float v) {
    return static_cast<int>(std::nearbyint(v));  // the default rounding mode rounds halves to even
}
}  // namespace

// Runs once. The order matters: InitSrcWidget needs the container size from InitWidget, and
// SetText returns early without the source label. The equality check is off because the call
// passes m_SrcText itself.
void QZImageLabel::InitIfNeed() {
    if (m_IsAwake) return;
    m_IsAwake = true;
    InitWidget();
    InitSrcWidget();
    const int depth = m_Widget ? m_Widget->depth() : 0;
    if (m_SrcLabel) m_SrcLabel->SetDepth(depth);
    if (m_SrcSprite) m_SrcSprite->SetDepth(depth);
    if (m_SrcLabel) m_SrcLabel->sceneObject().SetActive(false);
    if (m_SrcSprite) m_SrcSprite->sceneObject().SetActive(false);
    ClearAllPool();
    SetText(m_SrcText, false);
}

void QZImageLabel::InitWidget() {
    if (m_Widget) return;
    UIWidget* w = sceneObject().GetComponent<UIWidget>();
    if (!w) return;
    w->SetPivot(UIWidget::Pivot::TopLeft);
    m_Widget = Engine::Ref<UIWidget>(w);
    m_OldWidgetWidth = w->width();
    m_OldWidgetHeight = w->height();
    m_OldWidgetDepth = w->depth();
    // The callback only raises a flag for LateUpdate, so several width changes before it cost one
    // layout. Ignoring height keeps ApplyFinalHeight from setting off another layout. The lambda
    // captures this, so OnDestroy removes it by the stored id.
    m_SizeCallbackId = w->onSizeChanged.Add([this] {
        UIWidget* c = m_Widget.Get();
        if (!c || c->width() == m_OldWidgetWidth) return;  // a change of height alone sets nothing
        m_OldWidgetWidth = c->width();
        m_OldWidgetHeight = c->height();
        m_IsWidgetSizeChanged = true;
    });
}

void QZImageLabel::InitSrcWidget() {
    // The container hangs from its top left corner, so one of 200 by 100 has its middle at (100,
    // -50).
    const glm::vec3 middle =
        m_Widget ? glm::vec3(m_Widget->width() * 0.5f, -m_Widget->height() * 0.5f, 0.f) : glm::vec3(0.f);
    Engine::Engine& e = sceneObject().engine();
    if (!m_SrcLabel) {
        if (SceneObject* given = sceneObject().FindChild("[src_label]"))
            m_SrcLabel = Engine::Ref<UILabel>(given->GetComponent<UILabel>());
    }
    if (!m_SrcLabel) {
        SceneObject& o = e.CreateObject("[src_label]", &sceneObject());
        UILabel& l = o.AddComponent<UILabel>();
        l.SetDimensions(100, 100);
        o.transform().SetLocalPosition(middle);
        m_SrcLabel = Engine::Ref<UILabel>(&l);
    }
    if (!m_SrcSprite) {
        SceneObject& o = e.CreateObject("[src_sprite]", &sceneObject());
        UISprite& s = o.AddComponent<UISprite>();
        s.SetDimensions(100, 100);
        o.transform().SetLocalPosition(middle);
        m_SrcSprite = Engine::Ref<UISprite>(&s);
    }
}

int QZImageLabel::maxRowWidth() const {
    return m_Widget ? m_Widget->width() : 0;
}

int QZImageLabel::currentHeight() const {
    return m_Widget ? m_Widget->height() : 0;
}

void QZImageLabel::SetLayoutStyle(LayoutStyle style) {
    InitIfNeed();
    if (style == m_LayoutStyle) return;
    m_LayoutStyle = style;
    ApplyLayout(m_LayoutStyle);
}

// Spacing affects wrapping, the cursor and row heights, so a change needs a full layout, while a
// new layout style only moves placed widgets.
void QZImageLabel::SetSpacing(SpacingInfo spacing) {
    InitIfNeed();
    if (spacing == m_Spacing) return;
    m_Spacing = spacing;
    SetText(m_SrcText, false);
}

// Without a source label or any font this returns before m_SrcText changes. Otherwise everything
// is rebuilt; _Reset must come before ParseSymbol because it empties the list that ParseSymbol
// fills.
void QZImageLabel::SetText(const std::string& value, bool checkIfEqual) {
    UILabel* src = m_SrcLabel.Get();
    if (!src) return;
    if (!src->font() && !UILabel::DefaultFont()) return;
    if (checkIfEqual && value == m_SrcText) return;
    m_SrcText = value;
    // A container no wider than the font size shows nothing, but m_SrcText keeps the value for a
    // later width change. Colour symbols are replaced in this copy only.
    std::string shown = m_Widget && m_Widget->width() > src->fontSize() ? value : std::string();
    _Reset();
    ReplaceColorSymbol(shown);
    ParseSymbol(shown, m_ContentInfoList);
    ShowContent();
    ApplyLayout(m_LayoutStyle);
    ApplyFinalHeight();
    if (auto* box = sceneObject().GetComponent<Engine::UI::UIBoxCollider>()) box->autoFit = true;
}

void QZImageLabel::_Reset() {
    m_CurrentPosX = m_StartPosX;
    m_CurrentPosY = m_StartPosY;
    for (ContentlInfo& info : m_ContentInfoList) info.Clear();
    m_ContentInfoList.clear();
    m_Rows.clear();
    PushAll();
}

// The cache carries row state from piece to piece: text ending in a newline leaves isNewRow set,
// so the next piece opens a row. After an image falls back to text, the flag CreateTextLabel wrote
// is kept.
void QZImageLabel::ShowContent() {
    LayoutInfoCache cache;
    for (ContentlInfo& info : m_ContentInfoList) {
        if (info.type == InfoType::Text) {
            CreateTextLabel(cache, info.value, info.param, info, cache.isNewRow, cache.isNewRow, 0);
        } else if (CreateImage(cache, info.value, info.param, info)) {
            cache.isNewRow = false;
        }
    }
}

// Must run before UpdateRowInfo adds the new row, because it steps down by the height of the row
// being left: from y 0 and height 24 to -24.
void QZImageLabel::NewRowCursor() {
    m_CurrentPosX = m_StartPosX;
    m_CurrentPosY -= m_Rows.empty() ? 0 : m_Rows.back().height;
}

// Lays out one row per call and calls itself with the rest. The last call leaves the row state in
// the cache for the following piece.
void QZImageLabel::CreateTextLabel(LayoutInfoCache& cache, std::string value,
                                   const std::optional<std::string>& param, ContentlInfo& info,
                                   bool isNewRowInfo, bool checkAlign, int depth) {
    if (isNewRowInfo) NewRowCursor();
    AlignType align = AlignType::Default;
    // An alignment mark is looked for at the start of the text or after a typed newline; a row
    // made by an automatic break takes the alignment of the row above. For text joining a begun
    // row the value has no effect on that row.
    if (checkAlign || m_Rows.empty()) {
        std::string rest;
        align = ParseAlign(value, rest);
        value = rest;
    } else if (isNewRowInfo) {
        align = m_Rows.back().align;
    }
    UILabel* label = PopLabel();
    if (!label) return;
    label->SetRawPivot(UIWidget::Pivot::TopLeft);
    const int containerWidth = m_Widget ? m_Widget->width() : 0;
    // The label gets the width the row has left, so wrapping stops at the container edge.
    // Container 200 with the cursor at 210 would give -10, hence the minimum of 1.
    label->SetDimensions(std::max(1, containerWidth - m_CurrentPosX), label->fontSize());
    label->SetOverflow(UILabel::Overflow::ResizeHeight);

    std::string wrapped;
    const bool fits = QZTextUtil::WrapText(label, value, wrapped, kAutoBreak);
    const size_t autoAt = wrapped.find(kAutoBreakByte);
    const size_t newlineAt = wrapped.find('\n');
    std::string row;
    std::string rest;
    bool explicitBreak = false;
    // The row stays empty, so a zero-width label closes it. The next call starts at m_StartPosX,
    // where this branch cannot be taken again.
    if (!fits && m_CurrentPosX > m_StartPosX && autoAt != std::string::npos) {
        // A word does not fit what is left of this row: it moves whole to the next row.
        rest = value;
    } else if (autoAt == std::string::npos && newlineAt == std::string::npos) {
        row = wrapped;
    } else {
        explicitBreak = newlineAt != std::string::npos && (autoAt == std::string::npos || newlineAt < autoAt);
        row = wrapped.substr(0, explicitBreak ? newlineAt : autoAt);
        if (value.compare(0, row.size(), row) == 0) {
            // The rest comes from the source text, so the space an automatic break replaced is not lost.
            size_t next = row.size();
            // One space or newline at the cut is skipped: for "hello world" cut after "hello",
            // next goes from 5 to 6 and the rest is "world".
            if (next < value.size() && (value[next] == '\n' || value[next] == ' ')) ++next;
            rest = value.substr(next);
        } else {
            // Used when the wrapped row is not a prefix of the source. Both break characters are
            // one byte, so + 1 steps over either; the other automatic marks go because the next
            // call wraps anew.
            rest = wrapped.substr(row.size() + 1);
            std::erase(rest, kAutoBreakByte);
        }
    }
    if (row.empty() && !explicitBreak && m_CurrentPosX == m_StartPosX && !rest.empty()) {
        // Not even one glyph fits a whole row: it stands alone on its row, so the rest always shrinks.
        if (std::optional<std::string> glyph = QZTextUtil::GetNextCharacter(rest, 0)) {
            row = *glyph;
            rest = rest.substr(glyph->size());
        }
    }

    Engine::UI::UILabel::Effect effect;
    Engine::UI::Color effectColor;
    ParseTxtParam(param, effect, effectColor);
    if (row.empty()) {
        label->SetText("");
        label->SetWidth(0);
    }
    // The fixed width served only for wrapping. Now the label takes the size of its text, which
    // moves the cursor and later aligns the row.
    label->SetOverflow(UILabel::Overflow::ResizeFreely);
    label->SetText(row);
    label->SetEffectStyle(effect);
    label->SetEffectColor(effectColor);
    label->printedSize();  // sizes the label to its row
    label->transform().SetLocalPosition(
        {static_cast<float>(m_CurrentPosX), static_cast<float>(m_CurrentPosY), 0.f});
    info.gos.emplace_back(&label->sceneObject());
    m_CurrentPosX += label->width() + m_Spacing.spacingX;
    UpdateRowInfo(label->height(), isNewRowInfo, *label, align, m_Spacing.spacingX, m_Spacing.spacingY);

    if (!rest.empty()) {
        // What GetCutoffSymbols finds in the row is carried over for an automatic break only;
        // after a typed newline the rest goes on as written.
        if (!explicitBreak) rest = QZTextUtil::AddSymbolsStarting(rest, QZTextUtil::GetCutoffSymbols(row));
        CreateTextLabel(cache, rest, param, info, true, explicitBreak, depth + 1);
    } else {
        // For "ab" plus a newline the rest is empty and explicitBreak is true, so the next piece
        // starts a row.
        cache.isNewRow = explicitBreak;
        cache.align = align;
    }
}

// Returns true only when a sprite was placed. A value without two non-empty parts around a slash,
// or with an unknown atlas, is shown as text instead.
bool QZImageLabel::CreateImage(LayoutInfoCache& cache, const std::string& value,
                               const std::optional<std::string>& param, ContentlInfo& info) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= value.size();) {
        const size_t slash = value.find('/', start);
        const std::string part =
            value.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 2) {
        CreateTextLabel(cache, value, std::nullopt, info, false, false, 0);
        return false;
    }
    std::shared_ptr<Engine::UI::UIAtlas> atlas = ResourceManager::Instance()->GetUIAtlas(parts[0]);
    if (!atlas) {
        Engine::Log::Warning(
            Engine::Format("图文混排：未找到图集!, atlasName = {0}, spriteName = {1}, gameObject = {2}",
                           parts[0], parts[1], sceneObject().name()));
        CreateTextLabel(cache, value, std::nullopt, info, false, false, 0);
        return false;
    }
    const float scale = ParseImgParam(param);
    UISprite* sprite = PopSprite();
    if (!sprite) return false;
    sprite->SetKeepAspectRatio(UISprite::AspectRatioSource::Free);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(parts[1]);
    sprite->SetRawPivot(UIWidget::Pivot::TopLeft);
    if (const Engine::UI::UISpriteData* data = atlas->GetSprite(parts[1])) {
        // Halves go to the even number: width 33 at scale 0.5 is 16.5 and becomes 16, width 35
        // becomes 18.
        sprite->SetDimensions(RoundHalfEven(data->width * scale), RoundHalfEven(data->height * scale));
    } else {
        const int rowFont = m_Rows.empty() ? 0 : m_Rows.back().fontSize;
        sprite->SetDimensions(50, rowFont > 0 ? rowFont : 50);
        Engine::Log::Warning(
            Engine::Format("图文混排：图集中未找到精灵!, atlasName = {0}, spriteName = {1}, gameObject = {2}",
                           parts[0], parts[1], sceneObject().name()));
    }
    const int containerWidth = m_Widget ? m_Widget->width() : 0;
    // A sprite ending exactly at the edge stays: with container 200 and cursor 170, width 30 fits
    // and width 31 opens a row.
    const bool newRow = containerWidth < m_CurrentPosX + sprite->width() || cache.isNewRow;
    if (newRow) NewRowCursor();
    sprite->transform().SetLocalPosition(
        {static_cast<float>(m_CurrentPosX), static_cast<float>(m_CurrentPosY), 0.f});
    info.gos.emplace_back(&sprite->sceneObject());
    m_CurrentPosX += sprite->width() + m_Spacing.spacingX;
    UpdateRowInfo(sprite->height(), newRow, *sprite, cache.align, m_Spacing.spacingX, m_Spacing.spacingY);
    return true;
}

// The widget must already be placed, since the first one gives the row its origin. That widget
// also fixes alignment and spaceX; later ones can only raise the height, which is the tallest
// widget plus spaceY, and the font size.
void QZImageLabel::UpdateRowInfo(int h, bool createNewRow, UIWidget& widget, AlignType align, int spaceX,
                                 int spaceY) {
    h += spaceY;
    if (createNewRow || m_Rows.empty()) {
        RowInfo row;
        row.origin = glm::vec2(widget.transform().localPosition());
        row.height = h;
        row.align = align;
        row.spaceX = spaceX;
        m_Rows.push_back(std::move(row));
    } else if (h > m_Rows.back().height) {
        m_Rows.back().height = h;
    }
    RowInfo& row = m_Rows.back();
    row.widgets.emplace_back(&widget);
    if (auto* label = dynamic_cast<UILabel*>(&widget))
        row.fontSize = std::max(row.fontSize, label->fontSize());
}

// Row heights are final only once all rows are built, so this is a second pass. It works from the
// stored origin, not the current y, so styles can be switched repeatedly.
void QZImageLabel::ApplyLayout(LayoutStyle style) {
    for (const RowInfo& row : m_Rows) {
        for (const auto& ref : row.widgets) {
            UIWidget* w = ref.Get();
            if (!w) continue;
            glm::vec3 p = w->transform().localPosition();
            if (style == LayoutStyle::TextOnTop) {
                p.y = row.origin.y;
            } else if (style == LayoutStyle::TextOnBottom) {
                // In a row at y 0 with height 40, a label 20 high goes to -20 and ends at -40. The
                // row height includes spaceY.
                p.y = row.origin.y - static_cast<float>(row.height) + static_cast<float>(w->height());
            }
            w->transform().SetLocalPosition(p);
        }
    }
    AlignRows(m_Widget ? m_Widget->width() : 0);
}

// Replaces the x the cursor gave. With maxWidth 200, widths 60 and 40 and spacing 5, the total is
// 105: Right starts at 95, Center at 47.5 rounded to 48 with the second widget at 113. Other
// alignments start at 0.
void QZImageLabel::AlignRows(int maxWidth) {
    for (const RowInfo& row : m_Rows) {
        int total = 0;
        for (const auto& ref : row.widgets)
            if (UIWidget* w = ref.Get()) total += w->width();
        if (!row.widgets.empty()) total += (static_cast<int>(row.widgets.size()) - 1) * row.spaceX;
        float x = 0.f;
        if (row.align == AlignType::Center) x = static_cast<float>(RoundHalfEven((maxWidth - total) * 0.5f));
        if (row.align == AlignType::Right) x = static_cast<float>(maxWidth - total);
        for (const auto& ref : row.widgets) {
            UIWidget* w = ref.Get();
            if (!w) continue;
            glm::vec3 p = w->transform().localPosition();
            p.x = x;
            w->transform().SetLocalPosition(p);
            x += static_cast<float>(w->width() + row.spaceX);
        }
    }
}

void QZImageLabel::ApplyFinalHeight() {
    if (m_Rows.empty() || !m_Widget) return;
    const RowInfo& last = m_Rows.back();
    // The spacing under the last row is taken off: origin -24, height 24 and spacingY 4 give 44.
    const int h = static_cast<int>(std::ceil(std::abs(last.origin.y))) + last.height - m_Spacing.spacingY;
    m_Widget->SetHeight(h);
    m_OldWidgetHeight = h;
}

// Font, font style and depth are copied only when a label is created. Size, gradient and colour
// are copied on each pop, so changes to the source label reach reused labels too.
UILabel* QZImageLabel::PopLabel() {
    UILabel* src = m_SrcLabel.Get();
    UILabel* label = nullptr;
    if (m_IdleLabelList.empty()) {
        if (!src) return nullptr;
        SceneObject& o = sceneObject().engine().CreateObject("row_label", &sceneObject());
        label = &o.AddComponent<UILabel>();
        if (src->font()) label->SetFont(src->font());
        label->SetFontStyle(src->fontStyle());
        label->SetDepth(src->depth());
    } else {
        label = m_IdleLabelList.front().Get();
        m_IdleLabelList.erase(m_IdleLabelList.begin());
        label->sceneObject().SetActive(true);
    }
    m_UsingLabelList.emplace_back(label);
    if (src) {
        label->SetFontSize(src->fontSize());
        label->applyGradient = src->applyGradient;
        label->gradientTop = src->gradientTop;
        label->gradientBottom = src->gradientBottom;
        label->SetColor(src->color());
    }
    label->SetSpacingX(static_cast<float>(m_Spacing.spacingX));
    label->SetText("");
    label->SetWidth(0);
    return label;
}

UISprite* QZImageLabel::PopSprite() {
    UISprite* sprite = nullptr;
    if (m_IdleSpriteList.empty()) {
        SceneObject& o = sceneObject().engine().CreateObject("row_sprite", &sceneObject());
        sprite = &o.AddComponent<UISprite>();
        if (m_SrcSprite) sprite->SetDepth(m_SrcSprite->depth());
    } else {
        sprite = m_IdleSpriteList.front().Get();
        m_IdleSpriteList.erase(m_IdleSpriteList.begin());
        sprite->sceneObject().SetActive(true);
    }
    m_UsingSpriteList.emplace_back(sprite);
    return sprite;
}

// Widgets are hidden rather than destroyed, so the next layout can reuse them. A ref whose widget
// is gone is dropped.
void QZImageLabel::PushAll() {
    auto push = [](auto& used, auto& idle) {
        for (auto& ref : used) {
            auto* w = ref.Get();
            if (!w) continue;
            w->sceneObject().SetActive(false);
            w->transform().SetLocalPosition(glm::vec3(0.f));
            w->transform().SetLocalScale(glm::vec3(1.f));
            idle.push_back(ref);
        }
        used.clear();
    };
    push(m_UsingLabelList, m_IdleLabelList);
    push(m_UsingSpriteList, m_IdleSpriteList);
}

void QZImageLabel::ClearAllPool() {
    Engine::Engine& e = sceneObject().engine();
    for (auto* list : {&m_IdleLabelList, &m_UsingLabelList})
        for (auto& ref : *list)
            if (UILabel* l = ref.Get()) e.DestroyImmediate(&l->sceneObject());
    for (auto* list : {&m_IdleSpriteList, &m_UsingSpriteList})
        for (auto& ref : *list)
            if (UISprite* s = ref.Get()) e.DestroyImmediate(&s->sceneObject());
    m_IdleLabelList.clear();
    m_UsingLabelList.clear();
    m_IdleSpriteList.clear();
    m_UsingSpriteList.clear();
}

// A new depth goes to idle widgets as well, because a pop sets depth only on creation, and to the
// source widgets, from which new ones take it.
void QZImageLabel::LateUpdate() {
    if (UIWidget* w = m_Widget.Get(); w && w->depth() != m_OldWidgetDepth) {
        m_OldWidgetDepth = w->depth();
        if (m_SrcLabel) m_SrcLabel->SetDepth(m_OldWidgetDepth);
        if (m_SrcSprite) m_SrcSprite->SetDepth(m_OldWidgetDepth);
        for (auto* list : {&m_IdleLabelList, &m_UsingLabelList})
            for (auto& ref : *list)
                if (UILabel* l = ref.Get()) l->SetDepth(m_OldWidgetDepth);
        for (auto* list : {&m_IdleSpriteList, &m_UsingSpriteList})
            for (auto& ref : *list)
                if (UISprite* s = ref.Get()) s->SetDepth(m_OldWidgetDepth);
    }
    if (m_IsWidgetSizeChanged) {
        // Cleared before SetText, so a width change raised during the layout is kept for the next
        // LateUpdate.
        m_IsWidgetSizeChanged = false;
        SetText(m_SrcText, false);
    }
}

// The callback captures this, so it must not outlive the label. The lists only drop their
// references here.
void QZImageLabel::OnDestroy() {
    if (UIWidget* w = m_Widget.Get()) w->onSizeChanged.Remove(m_SizeCallbackId);
    m_IdleLabelList.clear();
    m_UsingLabelList.clear();
    m_IdleSpriteList.clear();
    m_UsingSpriteList.clear();
}

}  // namespace Game::UI
