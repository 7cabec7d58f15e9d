/*
 * Names the field types, and looks up fields, operations and classes by name in the order they
 * were added, giving null for an unknown name and the first match for a repeated one.
 */
#include "engine/Reflection.hpp"

#include "engine/Behaviour.hpp"

namespace engine {

const char* fieldTypeName(FieldType t) {
    switch (t) {
        case FieldType::Int: return "integer";
        case FieldType::Float: return "number";
        case FieldType::Bool: return "flag";
        case FieldType::Text: return "text";
        case FieldType::TextList: return "list of texts";
        case FieldType::ObjectRef: return "object name";
        case FieldType::BehaviourRef: return "behaviour reference";
    }
    return "?";
}

const FieldInfo* ClassInfo::field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::operation(const std::string& n) const {
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

// Each class has its own allocation, so pointers handed out by find stay valid when the vector
// grows.
void BehaviourRegistry::add(ClassInfo info) { classes_.push_back(std::make_unique<ClassInfo>(std::move(info))); }

const ClassInfo* BehaviourRegistry::find(const std::string& name) const {
    for (const auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

}  // namespace engine
