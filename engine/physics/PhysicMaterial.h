#pragma once
// Surface properties of a collider and the rule that combines two of them at a contact.
namespace Engine {

/// How the values of the two colliders of a contact combine. When the two colliders ask for
/// different rules, the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicMaterial {
    /// Friction while sliding (Coulomb coefficient; the solver uses this one).
    float dynamicFriction = 0.6f;
    /// Friction at rest; kept for data compatibility, the solver has a single coefficient.
    float staticFriction = 0.6f;
    /// Restitution 0..1: 0 stops the normal motion, 1 keeps all of it. Contacts closing slower than the
    /// world's bounce threshold do not bounce.
    float bounciness = 0.f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// The combined value of a contact between materials a and b.
    static float Combine(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
        PhysicMaterialCombine rule = ruleA > ruleB ? ruleA : ruleB;
        switch (rule) {
            case PhysicMaterialCombine::Minimum:
                return a < b ? a : b;
            case PhysicMaterialCombine::Multiply:
                return a * b;
            case PhysicMaterialCombine::Maximum:
                return a > b ? a : b;
            case PhysicMaterialCombine::Average:
                break;
        }
        return 0.5f * (a + b);
    }
};

}  // namespace Engine
