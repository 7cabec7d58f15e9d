// The table each behaviour class declares once: its fields and operations, by name and type.
// The scene loader, button bindings and the script runner all go through it.
#pragma once

#include "engine/Widgets.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Behaviour;
struct Object;

enum class FieldType { Int, Float, Bool, Text, TextList, ObjectRef, BehaviourRef };
const char* fieldTypeName(FieldType t);

using FieldValue = std::variant<int, float, bool, std::string, std::vector<std::string>, Object*, Behaviour*>;

struct FieldInfo {
    std::string name;
    FieldType type;
    std::string refClass;  // for BehaviourRef: the class the referenced behaviour must have
    std::function<FieldValue(const Behaviour&)> get;
    std::function<void(Behaviour&, const FieldValue&)> set;  // the value has the field's type
};

enum class ArgType { None, Text, Int, Object };

struct OperationInfo {
    std::string name;
    ArgType argType;
    std::function<void(Behaviour&, const Argument&, Object*)> call;  // Object* resolved for ArgType::Object
};

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(const std::string& n) const;
    const OperationInfo* operation(const std::string& n) const;
};

// Builds a ClassInfo from member pointers: ClassBuilder<Game>().field("orizzontale", &Game::orizzontale).
// The class's name is the one INCROCI_BEHAVIOUR wrote, so it is spelt in one place only.
template <class C>
class ClassBuilder {
public:
    ClassBuilder() {
        info_.name = C::kClassName;
        info_.create = [] { return std::make_unique<C>(); };
    }

    template <class T>
    ClassBuilder& field(const std::string& name, T C::*member) {
        FieldInfo f;
        f.name = name;
        if constexpr (std::is_same_v<T, int>) f.type = FieldType::Int;
        else if constexpr (std::is_same_v<T, float>) f.type = FieldType::Float;
        else if constexpr (std::is_same_v<T, bool>) f.type = FieldType::Bool;
        else if constexpr (std::is_same_v<T, std::string>) f.type = FieldType::Text;
        else if constexpr (std::is_same_v<T, std::vector<std::string>>) f.type = FieldType::TextList;
        else if constexpr (std::is_same_v<T, Object*>) f.type = FieldType::ObjectRef;
        else if constexpr (std::is_pointer_v<T>) {
            using R = std::remove_pointer_t<T>;
            static_assert(std::is_base_of_v<Behaviour, R>, "field must point to an object or a behaviour");
            f.type = FieldType::BehaviourRef;
            f.refClass = R::kClassName;
        } else {
            static_assert(sizeof(T) == 0, "unsupported field type");
        }
        f.get = [member](const Behaviour& b) -> FieldValue {
            const T& v = static_cast<const C&>(b).*member;
            if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, Object*>)
                return static_cast<Behaviour*>(v);
            else
                return v;
        };
        f.set = [member](Behaviour& b, const FieldValue& v) {
            T& slot = static_cast<C&>(b).*member;
            if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, Object*>)
                slot = dynamic_cast<T>(std::get<Behaviour*>(v));
            else
                slot = std::get<T>(v);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // One element of a table of object references, as a field of its own name (the board's cells
    // C1x1..T15x15, the colour panel's price tags costo1..costo36, the map's pages mappa1..mappa5).
    template <size_t N>
    ClassBuilder& field(const std::string& name, std::array<Object*, N> C::*table, size_t i) {
        FieldInfo f;
        f.name = name;
        f.type = FieldType::ObjectRef;
        f.get = [table, i](const Behaviour& b) -> FieldValue { return (static_cast<const C&>(b).*table)[i]; };
        f.set = [table, i](Behaviour& b, const FieldValue& v) { (static_cast<C&>(b).*table)[i] = std::get<Object*>(v); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field kept by accessors, for values held otherwise.
    ClassBuilder& field(FieldInfo f) {
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& op(const std::string& name, void (C::*fn)()) {
        info_.operations.push_back({name, ArgType::None, [fn](Behaviour& b, const Argument&, Object*) {
                                        (static_cast<C&>(b).*fn)();
                                    }});
        return *this;
    }
    ClassBuilder& op(const std::string& name, void (C::*fn)(const std::string&)) {
        info_.operations.push_back({name, ArgType::Text, [fn](Behaviour& b, const Argument& a, Object*) {
                                        (static_cast<C&>(b).*fn)(a.text);
                                    }});
        return *this;
    }
    ClassBuilder& op(const std::string& name, void (C::*fn)(int)) {
        info_.operations.push_back({name, ArgType::Int, [fn](Behaviour& b, const Argument& a, Object*) {
                                        (static_cast<C&>(b).*fn)(a.number);
                                    }});
        return *this;
    }
    ClassBuilder& op(const std::string& name, void (C::*fn)(Object*)) {
        info_.operations.push_back({name, ArgType::Object, [fn](Behaviour& b, const Argument&, Object* o) {
                                        (static_cast<C&>(b).*fn)(o);
                                    }});
        return *this;
    }

    // An operation made elsewhere (one of a numbered family, say).
    ClassBuilder& op(OperationInfo operation) {
        info_.operations.push_back(std::move(operation));
        return *this;
    }

    ClassInfo build() { return std::move(info_); }

private:
    ClassInfo info_;
};

// The classes a scene file may name, filled by each game folder at start-up.
class BehaviourRegistry {
public:
    void add(ClassInfo info);
    const ClassInfo* find(const std::string& name) const;
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

}  // namespace engine
