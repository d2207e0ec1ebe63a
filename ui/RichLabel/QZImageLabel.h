#pragma once
// QZImageLabel: the rich label of screen templates: a text mixed with sprites from atlases, outlined
// spans, colour aliases and per-row alignment, laid out in rows of pooled label widgets and sprites
// inside the container widget on its own object.
//
// Markup (besides the label package's own colour and style tags, which stay in the text):
//   [color0] .. [color9]              colour aliases, replaced first
//   [img]<scale>atlas/sprite[/img]    a sprite of "UI/Atlas/<atlas>"; the scale is optional
//   [ol]<RRGGBB[AA]>text[/ol]         outlined text (black without the colour)
//   [left] [center] [right]           alignment of a row, at the start of a row
//
// Layout: rows of the container's width, from its top-left corner downwards; automatic breaks carry the
// open styles to the next row, "\n" ends a row and lets the next one read its own alignment. The
// container's height follows the rows. It is laid out again when the text, the spacing or the
// container's width changes (the width change in the next late update). Main thread.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIMath.h"

namespace Engine::UI {
class UISprite;
class UIWidget;
}  // namespace Engine::UI

namespace Game::UI {

class QZImageLabel final : public Engine::Component {
public:
    enum class InfoType { Text = 0, Image = 1 };
    enum class LayoutStyle { TextOnTop = 0, TextOnBottom = 1 };

    struct ContentlInfo {
        ContentlInfo(std::string src, std::string v, std::optional<std::string> p, InfoType t)
            : value(std::move(v)), param(std::move(p)), type(t), srcValue(std::move(src)) {}
        std::string value;
        std::optional<std::string> param;
        InfoType type = InfoType::Text;
        std::vector<Engine::Ref<Engine::SceneObject>> gos;
        std::string srcValue;
        void Clear() {
            gos.clear();
            value.clear();
            srcValue.clear();
            param.reset();
        }
    };
    struct TextParseInfo {
        std::string destText;
        std::optional<std::string> param;
    };
    struct RowInfo {
        enum class AlignType { Default = 0, Left = 1, Center = 2, Right = 3 };
        glm::vec2 origin{0.f};
        int height = 0;
        int fontSize = 0;
        std::vector<Engine::Ref<Engine::UI::UIWidget>> widgets;
        int spaceX = 0;
        AlignType align = AlignType::Default;
    };
    using AlignType = RowInfo::AlignType;
    struct SplitAlignInfo {
        AlignType align = AlignType::Default;
        int characterIndex = 0;
    };
    struct SpacingInfo {
        int spacingX = 0;
        int spacingY = 0;
        friend bool operator==(const SpacingInfo&, const SpacingInfo&) = default;
    };
    using InfoList = std::vector<ContentlInfo>;

    // ---- markup (static) ----
    static void ReplaceColorSymbol(std::string& value);
    static void ParseSymbol(const std::string& str, InfoList& infoList);
    static void ParseImageStr(const std::string& src, std::string& imgStr,
                              std::optional<std::string>& imgParam);
    static void ParseOutline(const std::string& src, std::string& txt, std::optional<std::string>& param);
    /// Empty for an empty segment.
    static std::vector<TextParseInfo> ParseTextStr(const std::string& srcTextStr);
    static void AddTextInfoToList_AndParse(const std::string& srcTextStr, InfoList& infoList);
    static void AddInfoToList(const std::string& srcStr, const std::string& infoStr,
                              const std::optional<std::string>& param, InfoType type, InfoList& infoList);
    static AlignType ParseAlign(const std::string& srcStr, std::string& outStr);
    static std::string AlignToString(AlignType align);
    /// The outline of a parameter: true (and outline-8 with the colour) when there is one.
    static bool ParseTxtParam(const std::optional<std::string>& txtParam, Engine::UI::UILabel::Effect& effect,
                              Engine::UI::Color& effectColor);
    static float ParseImgParam(const std::optional<std::string>& imgParam);
    /// Pieces of one visible character each, markup kept whole; nullopt for an empty text.
    static std::optional<std::vector<std::string>> SplitRichText(const std::string& srcText);

    // ---- component ----
    const std::string& text() const { return m_SrcText; }
    void SetText(const std::string& value) {
        InitIfNeed();
        SetText(value, true);
    }
    void SetText(const std::string& value, bool checkIfEqual);
    LayoutStyle layoutStyle() const { return m_LayoutStyle; }
    void SetLayoutStyle(LayoutStyle style);
    SpacingInfo spacing() const { return m_Spacing; }
    void SetSpacing(SpacingInfo spacing);
    int maxRowWidth() const;
    int currentHeight() const;
    /// The template's source label (font, size, colour of the rows); made at wake when missing.
    Engine::UI::UILabel* sourceLabel() const { return m_SrcLabel.Get(); }
    void InitIfNeed();
    void ClearAllPool();

    const std::vector<RowInfo>& rows() const { return m_Rows; }
    const InfoList& contents() const { return m_ContentInfoList; }

    void Awake() override { InitIfNeed(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct LayoutInfoCache {
        bool isNewRow = false;
        AlignType align = AlignType::Default;
    };

    void InitWidget();
    void InitSrcWidget();
    void _Reset();
    void ShowContent();
    void CreateTextLabel(LayoutInfoCache& cache, std::string value, const std::optional<std::string>& param,
                         ContentlInfo& info, bool isNewRowInfo, bool checkAlign, int depth);
    bool CreateImage(LayoutInfoCache& cache, const std::string& value,
                     const std::optional<std::string>& param, ContentlInfo& info);
    void UpdateRowInfo(int h, bool createNewRow, Engine::UI::UIWidget& widget, AlignType align, int spaceX,
                       int spaceY);
    void ApplyLayout(LayoutStyle style);
    void AlignRows(int maxWidth);
    void ApplyFinalHeight();
    void NewRowCursor();
    Engine::UI::UILabel* PopLabel();
    Engine::UI::UISprite* PopSprite();
    void PushAll();

    std::vector<Engine::Ref<Engine::UI::UILabel>> m_IdleLabelList, m_UsingLabelList;
    std::vector<Engine::Ref<Engine::UI::UISprite>> m_IdleSpriteList, m_UsingSpriteList;
    Engine::Ref<Engine::UI::UILabel> m_SrcLabel;
    Engine::Ref<Engine::UI::UISprite> m_SrcSprite;
    LayoutStyle m_LayoutStyle = LayoutStyle::TextOnTop;
    SpacingInfo m_Spacing;
    Engine::Ref<Engine::UI::UIWidget> m_Widget;
    int m_OldWidgetWidth = 0, m_OldWidgetHeight = 0;
    bool m_IsWidgetSizeChanged = false;
    int m_OldWidgetDepth = 0;
    bool m_IsAwake = false;
    std::string m_SrcText;
    InfoList m_ContentInfoList;
    std::vector<RowInfo> m_Rows;
    int m_StartPosX = 0, m_StartPosY = 0;
    int m_CurrentPosX = 0, m_CurrentPosY = 0;
    int m_SizeCallbackId = 0;
};

}  // namespace Game::UI
