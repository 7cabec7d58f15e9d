// Class tables of the small behaviours that sit on cells and labels.
#include "board/GestoreCaselle.hpp"
#include "board/GestoreFrasi.hpp"
#include "board/Messaggero.hpp"
#include "board/VaiACapoText.hpp"
#include "engine/Object.hpp"

namespace board {

const engine::ClassInfo& GestoreCaselle::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<GestoreCaselle>("GestoreCaselle").field("casella", &GestoreCaselle::casella).build();
    return info;
}

const engine::ClassInfo& GestoreFrasi::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<GestoreFrasi>("GestoreFrasi").field("fraseG", &GestoreFrasi::fraseG).build();
    return info;
}

const engine::ClassInfo& Messaggero::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<Messaggero>("Messaggero").field("messaggio", &Messaggero::messaggio).build();
    return info;
}

const engine::ClassInfo& VaiACapoText::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<VaiACapoText>("VaiACapoText").build();
    return info;
}

void VaiACapoText::Start() {
    std::string s = object().text();
    for (size_t at = s.find("---"); at != std::string::npos; at = s.find("---", at + 1)) s.replace(at, 3, "\n");
    object().setText(s);
}

}  // namespace board
