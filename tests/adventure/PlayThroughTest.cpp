// A new traveller, through the script runner as a player would: from the menu into the adventure,
// a name, level 1 solved on the on-screen keyboard, back on the map with level 2 open.
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AdventurePlayThrough, FromTheMenuToLevelTwoOpen) {
    testing_support::TestGame game(false, INCROCI_FIXTURE_PUZZLES);
    std::string out, err;
    const std::string script = R"(start Avvio
frames 200
tap gioca
frames 2
expect scene = Menu
call Menu.CaricaAvventura
frames 2
expect scene = Avventura
expect shown intro = true
tap introOk
frame
type nomeText Ada
frame
tap confermaNome
frame
expect label testo = Bene Ada, il tuo viaggio ha inizio!\n\nPremi sul primo livello per cominciare..e buon viaggio!
tap partiamo
frame
expect get int intro = 1
tap iconaLivello1
frame
expect shown iconaTestoLivello1 = true
tap giocaLivello1
frames 2
expect scene = Avventura1-1
tap B1x1
frame
tap tastoM
tap tastoA
tap tastoR
tap tastoE
tap B1x2
frame
tap tastoA
tap tastoM
tap tastoO
tap tastoR
tap tastoE
tap B1x3
frame
tap tastoR
tap tastoA
tap B4x3
frame
tap tastoT
tap tastoE
tap B1x4
frame
tap tastoE
tap tastoR
tap tastoB
tap tastoA
tap tastoS
tap B1x5
frame
tap tastoS
tap tastoE
tap tastoR
tap tastoA
tap tastoI
frame
tap controlla
frame
expect shown vittoria = true
expect shown vittoriaProssimo = false
expect label vittoriaMenu = Torna alla mappa
expect get text livello1-1 = 1
tap vittoriaMenu
frames 2
expect scene = Avventura
tap iconaLivello2
frame
expect shown iconaTestoLivello2 = true
expect shown avvisoFinireLivellPrecedente = false
)";
    const int status = game.script(script, &out, &err);
    EXPECT_EQ(status, 0) << out << err;
}

}  // namespace
