/*
 * Checks material state without drawing: how the named alpha property combines with the colour,
 * when a renderer stops sharing its material, and what switching to transparency changes.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/gfx/MeshRenderer.h"

using namespace Engine;

namespace {

TEST(MaterialTest, AlphaPropertyMultipliesTheColoursAlpha) {
    Material m;
    m.color = {1, 0.5f, 0.25f, 0.8f};
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 1.f) << "unset _Alpha reads as opaque";
    EXPECT_FLOAT_EQ(m.EffectiveColor().a, 0.8f);
    m.SetFloat("_Alpha", 0.5f);
    // The property scales alpha without overwriting it: 0.8 * 0.5 = 0.4, while the other channels
    // keep their values.
    EXPECT_FLOAT_EQ(m.EffectiveColor().a, 0.4f);
    EXPECT_FLOAT_EQ(m.EffectiveColor().g, 0.5f);
    EXPECT_TRUE(m.HasProperty("_Alpha"));
    EXPECT_FALSE(m.HasProperty("_Other"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Other", 7.f), 7.f);
    m.SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(m.color, glm::vec4(0, 0, 1, 1));
}

TEST(MaterialTest, RendererMaterialIsAPrivateCopyOfTheSharedOne) {
    HeadlessHost host;
    auto shared = std::make_shared<Material>();
    shared->color = {1, 1, 1, 1};
    auto& a = host.engine().CreateObject("a").AddComponent<MeshRenderer>(Mesh::Quad(), shared);
    auto& b = host.engine().CreateObject("b").AddComponent<MeshRenderer>(Mesh::Quad(), shared);
    // The first call to material() gives this renderer its own copy, so the writes here miss the
    // shared material. Reading through sharedMaterial(), as done for b, makes no copy.
    a.material().SetFloat("_Alpha", 0.f);
    a.material().color = {1, 0, 0, 1};
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.f);
    EXPECT_EQ(shared->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_NE(a.sharedMaterial(), shared);
    // The copy is made once: later changes go to the same instance.
    Material* first = &a.material();
    EXPECT_EQ(&a.material(), first);
    // Setting a shared material again drops the private copy.
    a.SetSharedMaterial(shared);
    // This makes a new copy, because the previous one was dropped; the shared colour stays white.
    a.material().color = {0, 1, 0, 1};
    EXPECT_EQ(shared->color, glm::vec4(1, 1, 1, 1));
}

TEST(MaterialTest, TransparentMaterialsGoToTheTransparentQueue) {
    Material m;
    EXPECT_FALSE(m.transparent());
    m.MakeTransparent(BlendMode::Additive);
    EXPECT_TRUE(m.transparent());
    // At least, not equal: the queue value may be finer than the enumerator.
    EXPECT_GE(m.renderQueue, RenderQueue::Transparent);
    EXPECT_FALSE(m.depthWrite);
    EXPECT_EQ(m.blend, BlendMode::Additive);
}

}  // namespace
