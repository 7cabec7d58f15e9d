/*
 * Compares each object of a scene with the copy taken at the previous call and gathers the
 * rectangles to redraw. The walk in changed follows scene order: same finds the objects that
 * differ and take renews their copies, so copies and scene agree again when it returns. A call
 * therefore uses up the difference: a second one with nothing altered in between returns false.
 */
#include "engine/DrawnState.hpp"

#include "engine/Scene.hpp"

namespace engine {

namespace {
bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

bool DrawnState::same(const Look& k, const Object& o) {
    if (k.object != &o || k.active != o.active || !sameRect(k.rect, o.rect) || !(k.colour == o.colour)) return false;
    // Once these flags agree, a part present in the object is also present in the copy, so the
    // fields compared below are current.
    if (k.hasLabel != o.label.has_value() || k.hasImage != o.image.has_value() ||
        k.hasButton != o.button.has_value() || k.hasField != o.textField.has_value())
        return false;
    if (o.label && (k.text != o.label->text || k.fontSize != o.label->fontSize || !(k.ink == o.label->colour) ||
                    k.align != o.label->align || k.bold != o.label->bold))
        return false;
    if (o.image && (k.picture != o.image->picture || k.cornerRadius != o.image->cornerRadius)) return false;
    if (o.button && k.tappable != o.button->tappable) return false;
    if (o.textField && (k.fieldText != o.textField->text || k.placeholder != o.textField->placeholder)) return false;
    return true;
}

void DrawnState::take(Look& k, const Object& o) {
    k.object = &o;
    k.active = o.active;
    k.rect = o.rect;
    k.colour = o.colour;
    // The fields of an absent part keep their old values; the flag records that they no longer
    // count.
    k.hasLabel = o.label.has_value();
    if (o.label) {
        k.text = o.label->text;  // assignment keeps the buffer: no allocation once it is big enough
        k.fontSize = o.label->fontSize;
        k.ink = o.label->colour;
        k.align = o.label->align;
        k.bold = o.label->bold;
    }
    k.hasImage = o.image.has_value();
    if (o.image) {
        k.picture = o.image->picture;
        k.cornerRadius = o.image->cornerRadius;
    }
    k.hasButton = o.button.has_value();
    if (o.button) k.tappable = o.button->tappable;
    k.hasField = o.textField.has_value();
    if (o.textField) {
        k.fieldText = o.textField->text;
        k.placeholder = o.textField->placeholder;
    }
}

void DrawnState::addTree(const Object& o) {
    areas_.push_back(o.rect);
    for (const Object* child : o.children)
        if (child->active) addTree(*child);
}

bool DrawnState::changed(const Scene& scene, unsigned generation) {
    const auto& objects = scene.objects();
    // Copies are matched by index, so a different object count means redrawing everything, as do a
    // first call and a new generation. The loop still runs then, to renew the copies.
    bool changed = !any_ || generation != generation_ || looks_.size() != objects.size();
    whole_ = changed;
    areas_.clear();
    any_ = true;
    generation_ = generation;
    if (looks_.size() != objects.size()) looks_.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        const Object& o = *objects[i];
        if (same(looks_[i], o)) continue;
        if (!whole_) {
            if (looks_[i].active != o.active) {
                // Shown or hidden, with everything under it, wherever that lies.
                if (o.parent == nullptr || o.parent->shown()) {
                    // Reached only with the parent shown: under a hidden one the switch alters
                    // nothing on screen.
                    areas_.push_back(looks_[i].rect);
                    addTree(o);
                }
            } else if (o.shown()) {
                // The old rectangle covers a change in place; the new one is added below only if
                // the object moved or was resized.
                areas_.push_back(looks_[i].rect);
            }
            if (!sameRect(looks_[i].rect, o.rect)) areas_.push_back(o.rect);
        }
        take(looks_[i], o);
        changed = true;
    }
    if (whole_) areas_.clear();
    return changed;
}

}  // namespace engine
