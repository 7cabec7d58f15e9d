/*
 * Brings a scene in line with the stored settings and keeps it so. Applica compares the store with
 * the values last applied and changes the scene only on a difference; Update calls it, then looks
 * after the grid cells, whose colours can change during play. Original font sizes and colours are
 * saved before they are overwritten, so that a setting can be switched back.
 */
#include "appearance/Leggibilita.hpp"

#include "appearance/GestioneColoreSfondo.hpp"
#include "appearance/Impostazioni.hpp"
#include "core/Palette.hpp"
#include "engine/Scene.hpp"

namespace appearance {

namespace {
using core::palette::kWhite;
const engine::Colour kBlack{0, 0, 0, 1};
using core::palette::kRed;
// The word being written: in high contrast darker than the yellow cell and lighter than the red.
using core::palette::kWordTint;
const engine::Colour kWordTintStrong{0.45f, 0.65f, 0.95f, 1.0f};
constexpr float kThickLine = 2;  // scene units taken off each side of a cell: a thicker line shows

float luminance(const engine::Colour& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
}  // namespace

const engine::ClassInfo& Leggibilita::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Leggibilita>()
                                              .field("griglia", &Leggibilita::griglia)
                                              .field("grigliaCornice", &Leggibilita::grigliaCornice)
                                              .op("Applica", &Leggibilita::Applica)
                                              .build();
    return info;
}

bool Leggibilita::inGrid(const engine::Object& o) const {
    // Starts at the object itself, so the grid counts as inside; with griglia null nothing does.
    for (const engine::Object* p = &o; p; p = p->parent)
        if (p == griglia) return true;
    return false;
}

void Leggibilita::Applica() {
    const engine::Store& store = scene().store();
    const float factor = impostazioni::fattoreTesto(store.getText(impostazioni::kTesto));
    const bool contrast = impostazioni::contrastoAlto(store.getText(impostazioni::kContrasto));
    // Read before the early return: the marks need no relayout, and Update uses the new value
    // straight away.
    marks_ = impostazioni::segniErrore(store.getText(impostazioni::kSegniErrore));
    if (applied_ && factor == factor_ && contrast == contrast_) return;
    engine::Scene& s = scene();
    s.shapes().changeBase(s, [&] {
        if (!applied_ || factor != factor_) applicaTesto(factor);
        // Must run only on a real change: switching off widens the cells, which is right only
        // after switching on has narrowed them.
        if (contrast != contrast_) applicaContrasto(contrast);
    });
    factor_ = factor;
    contrast_ = contrast;
    applied_ = true;
}

void Leggibilita::applicaTesto(float factor) {
    for (const auto& o : scene().objects()) {
        if (!o->label || inGrid(*o)) continue;
        // The first size seen is kept and each factor applies to it, so growth never compounds: 20
        // goes to 25, then to 30, not 37.5.
        auto it = fontSizes_.find(o.get());
        if (it == fontSizes_.end()) it = fontSizes_.emplace(o.get(), o->label->fontSize).first;
        o->label->fontSize = it->second * factor;
    }
}

void Leggibilita::applicaContrasto(bool on) {
    std::vector<engine::Object*> grounds;
    auto* areas = scene().find<GestioneColoreSfondo>();
    if (areas) grounds = {areas->coloreSfondoUp, areas->coloreSfondoCruciverba, areas->coloreSfondoDown};
    if (on) {
        colours_.clear();
        textColours_.clear();
        for (engine::Object* g : grounds)
            if (g) colours_.push_back({g, g->colour}), g->colour = kWhite;
        if (grigliaCornice) colours_.push_back({grigliaCornice, grigliaCornice->colour}), grigliaCornice->colour = kBlack;
        for (const auto& o : scene().objects())
            if (o->label && luminance(o->label->colour) < 0.4f && o->label->colour.a > 0)
                textColours_.push_back({o.get(), o->label->colour}), o->label->colour = kBlack;
    } else {
        for (auto& [o, c] : colours_) o->colour = c;
        for (auto& [o, c] : textColours_) o->label->colour = c;
        colours_.clear();
        textColours_.clear();
        // Comes after the saved colours are put back, so the areas end with what SetColore paints.
        if (areas) areas->SetColore();
    }
    // Thick lines: every cell ground and highlight gives up a little of each side.
    if (!griglia) return;
    // The sign reverses the step: a cell 30 wide at x 10 becomes 26 wide at 12, and -2 brings it
    // back to 30 at 10.
    const float d = on ? kThickLine : -kThickLine;
    for (engine::Object* c : griglia->children)
        if (c->image && c->rect.w > 2 * kThickLine) c->rect = {c->rect.x + d, c->rect.y + d, c->rect.w - 2 * d, c->rect.h - 2 * d};
}

void Leggibilita::Update() {
    Applica();  // a setting changed on the panel of this scene shows at once
    if (!griglia) return;
    for (engine::Object* c : griglia->children) {
        // Tested on each Update, so a cell given the plain tint after the switch is caught too.
        if (contrast_ && c->colour == kWordTint) c->colour = kWordTintStrong;
        if (!c->label || !c->image || c->button) continue;  // the marks sit on the highlights, not on the letters
        const bool error = marks_ && c->active && c->colour == kRed;
        // Writing the empty text matters as well: it removes the mark once the cell is no longer
        // red or active, or the setting is off.
        c->setText(error ? kSegno : "");
    }
}

}  // namespace appearance
