/*
 * Sells bonuses for stars in two steps, with the star balance and the bonus count kept as saved
 * counts rather than in the behaviour. A choice is recorded by name with SetAcquistoSelezionato,
 * then ApriConferma opens the panel for it; that order matters, since both the panel and
 * ConfermaSi decide by the recorded name. Every Update copies the saved counts into the fields and
 * labels, which serve only for display: buy reads the balance afresh.
 */
#include "economy/Shop.hpp"

#include "core/Keys.hpp"
#include "core/SavedCount.hpp"
#include "engine/Scene.hpp"

namespace economy {

const engine::ClassInfo& Shop::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Shop>()
                                              .field("conferma", &Shop::conferma)
                                              .field("acquistoSelezionato", &Shop::acquistoSelezionato)
                                              .field("TestoConferma", &Shop::TestoConferma)
                                              .field("TestoConfermaText", &Shop::TestoConfermaText)
                                              .field("Nstelle", &Shop::Nstelle)
                                              .field("NMS", &Shop::NMS)
                                              .field("Nstelleint", &Shop::Nstelleint)
                                              .field("NMintS", &Shop::NMintS)
                                              .field("avvisoNoStelle", &Shop::avvisoNoStelle)
                                              .field("bottone1MostraCasella", &Shop::bottone1MostraCasella)
                                              .field("bottone3MostraCasella", &Shop::bottone3MostraCasella)
                                              .op("SetAcquistoSelezionato", &Shop::SetAcquistoSelezionato)
                                              .op("ApriConferma", &Shop::ApriConferma)
                                              .op("ConfermaSi", &Shop::ConfermaSi)
                                              .op("ChiudiConfermaNo", &Shop::ChiudiConfermaNo)
                                              .op("DisattivaAllBottoni", &Shop::DisattivaAllBottoni)
                                              .op("ApriNoStelle", &Shop::ApriNoStelle)
                                              .op("ChiudiNoStelle", &Shop::ChiudiNoStelle)
                                              .build();
    return info;
}

void Shop::refresh() {
    Nstelleint = core::readStars(scene());
    NMintS = core::readCount(scene(), core::keys::mostracasella);
    // Either label may be left unset; the integers are refreshed all the same.
    if (Nstelle) Nstelle->setText(std::to_string(Nstelleint));
    if (NMS) NMS->setText(std::to_string(NMintS));
}

void Shop::Start() {
    show(conferma, false);
    acquistoSelezionato.clear();
    refresh();
}

void Shop::Update() { refresh(); }

void Shop::SetAcquistoSelezionato(const std::string& sas) { acquistoSelezionato = sas; }

void Shop::ApriConferma(const std::string& tc) {
    TestoConferma = tc;
    if (TestoConfermaText) TestoConfermaText->setText(tc);
    // Both buttons are hidden first, so one shown for an earlier choice cannot stay up beside the
    // new one.
    DisattivaAllBottoni();
    if (acquistoSelezionato == "10stelle") show(bottone1MostraCasella, true);
    if (acquistoSelezionato == "25stelle") show(bottone3MostraCasella, true);
    show(conferma, true);
}

void Shop::buy(int price, int bonuses) {
    // A balance equal to the price is enough: 10 stars pay a price of 10 and leave 0. On a
    // shortfall neither count is touched.
    if (core::readStars(scene()) < price) {
        ApriNoStelle();
        return;
    }
    core::addToCount(scene(), core::keys::mostracasella, bonuses);
    core::addStars(scene(), -price);
}

void Shop::ConfermaSi() {
    // The choice "25stelle" takes 25 stars and adds 3 bonuses; an empty or unknown name buys
    // nothing.
    if (acquistoSelezionato == "10stelle") buy(10, 1);
    else if (acquistoSelezionato == "25stelle") buy(25, 3);
    // The panel closes after a refusal too, leaving up the notice that buy opened.
    show(conferma, false);
    // With the choice cleared, a repeated ConfermaSi matches neither name and buys nothing.
    acquistoSelezionato.clear();
    refresh();
}

void Shop::ChiudiConfermaNo() { show(conferma, false); }

void Shop::DisattivaAllBottoni() {
    show(bottone1MostraCasella, false);
    show(bottone3MostraCasella, false);
}

void Shop::ApriNoStelle() { show(avvisoNoStelle, true); }
void Shop::ChiudiNoStelle() { show(avvisoNoStelle, false); }

}  // namespace economy
