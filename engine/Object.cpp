/*
 * Finds behaviours by class name and reads or writes the label's text, creating the label on the
 * first write.
 */
#include "engine/Object.hpp"

#include "engine/Behaviour.hpp"

namespace engine {

Behaviour* Object::behaviour(const std::string& className) const {
    for (Behaviour* b : behaviours)
        if (b->classInfo().name == className) return b;
    return nullptr;
}

const std::string& Object::text() const {
    // Static because a reference to it is returned.
    static const std::string empty;
    return label ? label->text : empty;
}

void Object::setText(const std::string& t) {
    if (!label) label.emplace();
    label->setText(t);
}

}  // namespace engine
