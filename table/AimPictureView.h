#pragma once
// AimPictureView: draws the aim picture on the cloth while the screens' aim-line window does not: the
// ghost ball's ring, the aim line, the cue ball's path after the contact and the struck ball's path
// (red lines and ring when the ball under the aim is not a legal target). It follows the facade's
// picture and show events, and stays off while another view draws the picture over the table
// (SetCoveredByOverlay). Main thread.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "table/BallAimData.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Game {

class AimPictureView : public Engine::Component {
public:
    /// Builds the ring and the three lines as children of this object (the ring is the ghost ball).
    void Build();
    Engine::SceneObject* ghost() const { return m_Ghost; }
    /// Lines end at the table's outer edge (half sizes on x and z about the origin); none: unbounded.
    void SetTableHalfSize(glm::vec2 halfSize) { m_HalfSize = halfSize; }
    /// `to` moved back along the segment from `from` (on the table) so that it stays within the half sizes.
    static glm::vec3 ClipToTable(const glm::vec3& from, const glm::vec3& to, glm::vec2 halfSize);

    /// Another view that draws the aim picture over the table (null: none). While that object lives
    /// and is active, every cloth picture hides; afterwards the next picture shows again.
    static void SetOverlay(Engine::SceneObject* overlay) { s_Overlay = overlay; }
    static Engine::SceneObject* overlay() { return s_Overlay.Get(); }
    static bool coveredByOverlay();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnDraw(const IBallAimData& data);
    void OnShow(bool show);
    bool Visible() const { return m_Shown && !coveredByOverlay(); }
    void HideAll();
    void PlaceLine(Engine::SceneObject* line, bool has, const glm::vec3& from, const glm::vec3& to);

    Engine::SceneObject* m_Ghost = nullptr;
    Engine::SceneObject* m_Ring = nullptr;
    Engine::SceneObject* m_Lines[3] = {nullptr, nullptr, nullptr};
    std::shared_ptr<Engine::Material> m_Normal, m_Warning;
    bool m_Shown = true;
    static inline Engine::Ref<Engine::SceneObject> s_Overlay;
    glm::vec2 m_HalfSize{0.f};  ///< zero: no clipping
};

}  // namespace Game
