#pragma once
// Classes marked with an attribute, enumerated by attribute kind. There is no reflection to scan the
// program's classes, so each marked class is entered once at start-up by the layer that defines it
// (for example the tutorial registers its steps with their step ids), together with a factory.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game {

/// One marked class: its name, its attribute value and a way to make an instance.
/// `Attr::Base` names the common base the factory returns.
template <class Attr>
struct AttributedType {
    std::string typeName;
    Attr attribute;
    std::function<std::unique_ptr<typename Attr::Base>()> create;
};

template <class Attr>
class AttributeRegistry {
public:
    /// Marks `T` with `attribute`. A second registration of the same class replaces the first.
    template <class T>
    static void Register(std::string typeName, Attr attribute) {
        auto create = [] { return std::unique_ptr<typename Attr::Base>(std::make_unique<T>()); };
        for (auto& entry : Entries()) {
            if (entry.typeName == typeName) {
                entry.attribute = std::move(attribute);
                entry.create = create;
                return;
            }
        }
        Entries().push_back({std::move(typeName), std::move(attribute), create});
    }
    /// Every marked class, in registration order.
    static const std::vector<AttributedType<Attr>>& All() { return Entries(); }
    /// Forgets every registration (tests).
    static void Clear() { Entries().clear(); }

private:
    static std::vector<AttributedType<Attr>>& Entries() {
        static std::vector<AttributedType<Attr>> entries;
        return entries;
    }
};

}  // namespace Game
