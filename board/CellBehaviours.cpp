// Class tables of the small behaviours that sit on cells and labels.
#include "board/GestoreCaselle.hpp"
#include "board/GestoreFrasi.hpp"
#include "board/Messaggero.hpp"
#include "board/VaiACapoText.hpp"
#include "core/LineBreaks.hpp"
#include "engine/Object.hpp"

namespace board {

// The table is a function static, built once on the first call. The composer writes "casella" by
// this name, so the string must change in both places.
const engine::ClassInfo& GestoreCaselle::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<GestoreCaselle>().field("casella", &GestoreCaselle::casella).build();
    return info;
}

// "fraseG" is likewise filled by name when a puzzle is composed, and read back through GetFrase
// when its cell is selected.
const engine::ClassInfo& GestoreFrasi::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<GestoreFrasi>().field("fraseG", &GestoreFrasi::fraseG).build();
    return info;
}

const engine::ClassInfo& Messaggero::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<Messaggero>().field("messaggio", &Messaggero::messaggio).build();
    return info;
}

const engine::ClassInfo& VaiACapoText::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<VaiACapoText>().build();
    return info;
}

// Converts the label's own text once, at start; text set on the label later is not converted.
void VaiACapoText::Start() { object().setText(core::withLineBreaks(object().text())); }

}  // namespace board
