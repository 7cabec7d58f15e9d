/*
 * Supplies the Italian texts of the adventure's story, bonus, contest and welcome panels. Each
 * function builds its text from its arguments alone and keeps no state, so the caller reads the
 * level state and the traveller's name and passes them in. An empty result means there is nothing
 * to say for that number or state, and Avventura relies on this for level 2. Amounts quoted here
 * are plain words, so they must be changed together with the costs and rewards in Avventura.
 */
#include "adventure/StoriaTesti.hpp"

namespace adventure::storia {

// Takes the level's stored state, where "0" means still to do. Only levels 2, 3, 4 and 13 change
// their wording with it, to announce a bonus or a price.
std::string testoLivello(int livello, const std::string& stato) {
    const bool daFare = stato == "0";
    switch (livello) {
        case 1:
            return "È ora di partire! La valigia è pronta e la strada ti aspetta, ma è ancora presto e fuori è "
                   "buio. C'è tempo per un cruciverba veloce prima di metterti in viaggio.";
        case 2: {
            const std::string testo =
                "Dopo una lunga strada di campagna arrivi in un piccolo paese ed entri in un bar per fare "
                "colazione. All'ingresso un cartello promette la colazione gratis a chi finisce il cruciverba di "
                "oggi entro 10 minuti. Ti siedi al bancone e ci provi.";
            // The promise of 5 stars within 10 minutes matches the payment in bonusAllaPartenza,
            // which requires a time under 600.
            if (daFare) return testo + "\n(5 stelle in più se riuscirai a terminare il puzzle entro 10 minuti.)";
            // Level 2 is the one story that accepts only known states; any other value falls
            // through to the empty text, and ApriTestoLivello then leaves the panel closed.
            if (stato == "1" || stato == "3") return testo;
            return "";
        }
        case 3: {
            const std::string testo =
                "Lasciato il paese, la benzina è quasi finita. Al distributore c'è una lunga coda di auto: "
                "ne approfitti per risolvere un cruciverba mentre aspetti il tuo turno.";
            // The price line disappears once the level is done, just as StartLivelloConCosto stops
            // charging its 3 stars.
            return daFare ? testo + "\n\nCosto rifornimento: 3 stelle" : testo;
        }
        case 4: {
            const std::string testo =
                "Scende la sera. Trovi un campeggio dove fermarti fino al mattino e, prima di dormire, ti "
                "concedi ancora un cruciverba.";
            // The quoted 5 stars must agree with the charge for level 4. When the level is done, a
            // leading line break takes the place of the price line.
            return daFare ? testo + "\n\nCosto del campeggio: 5 stelle" : "\n" + testo;
        }
        case 5:
            return "Il mattino dopo imbocchi una lunga strada. Un cartello avverte: nessuna deviazione fino alla "
                   "fine, 2 aree di sosta lungo il percorso, circa 3 ore per la città nella valle. Prima di "
                   "partire, un cruciverba.\n.";
        case 6:
            return "Dopo quasi 3 ore, vicino alla fine della strada, l'auto si ferma: un guasto! Passa circa "
                   "mezz'ora, poi arriva un meccanico che nel tempo libero crea cruciverba. Ti promette uno "
                   "sconto sulla riparazione se risolvi il suo.";
        case 7:
            return "Il paesaggio cambia: intorno a te una specie di deserto, e la strada corre tra le montagne. "
                   "Sei stanco, così ti fermi in una piazzola tranquilla a riposare con un cruciverba.";
        case 8:
            return "Sulla strada di montagna trovi una piazzola con una vista splendida, dove una coppia scatta "
                   "delle foto. Fate due chiacchiere e la ragazza ti chiede aiuto con un cruciverba che non "
                   "riesce a finire.";
        case 9:
            return "Arrivi davanti a un grande edificio: c'è tanta gente ed è festa. Un cartello dice \"Gara di "
                   "cruciverba.\" Decidi di iscriverti e aspetti che la gara cominci.";
        case 12:
            return "La strada arriva in un paese di mare, con la spiaggia davanti a te. Il sole scotta: ti fermi "
                   "a un chiosco per una bibita fresca e risolvi un cruciverba con vista sul mare.";
        case 13: {
            const std::string testo =
                "Alla spiaggia cerchi un parcheggio. L'auto che sta per liberare un posto si ferma: chi guida è "
                "bloccato su un cruciverba, e ti lascerà il posto se lo aiuti.";
            // Must agree with the 25 stars charged for level 13.
            return daFare ? testo + "\n\nCosto parcheggio: 25 stelle" : testo;
        }
        case 14:
            return "Finalmente in spiaggia: sabbia morbida, acqua limpida, gente che gioca. Sdraio, occhiali da "
                   "sole, crema solare e un cruciverba per rilassarti.";
        case 15:
            return "Dopo la sosta al mare vedi una nave, diretta a un arcipelago di 3 isole i cui abitanti "
                   "sfidano i turisti a colpi di cruciverba. La nave però non è ancora arrivata in porto."
                   "\n\nLA NAVE SARA DISPOBILE TRA POCHI GIORNI, CON IL PROSSIMO AGGIORNAMENTO.\nNON PERDERTELO!";
        // Levels 10 and 11 end up here as well, having no story of their own.
        default:
            return "";
    }
}

// State "1" gives the text that names the reward and "3" the one for a reward already given. Level
// 8 is absent because its text needs the traveller's name, so it has its own function.
std::string testoBonus(int livello, const std::string& stato) {
    const bool uno = stato == "1";
    if (!uno && stato != "3") return "";
    switch (livello) {
        case 2:
            return uno ? "Complimenti, Hai risolto il puzzle entro 10 minuti!\n Ricevi 5 stelle in piu'.. e una "
                         "colazione gratis!"
                       : "Complimenti, Hai risolto il puzzle entro 10 minuti!\n Ricevi una colazione gratis!";
        // The 2 bonuses named here are what bonusAllaPartenza adds to mostracasella for level 4.
        case 4:
            return uno ? "Grazie per essere stato al nostro campeggio! Ti offriamo 2 bonus \"Mostra casella\" per "
                         "averci scelto!"
                       : "Grazie per essere stato al nostro campeggio!";
        case 6:
            return uno ? "Wow, davvero eccezionale!\nComplimenti, le faro' uno sconto di 2 stelle sul lavoro."
                       : "Wow, davvero eccezionale!\nComplimenti, le faro' un piccolo sconto sul lavoro.";
        // For state "1" the text announces 10 stars, the amount paid for level 11; for "3" only
        // the victory is left.
        case 11:
            return uno ? "Hai vinto la gara. + 10 stelle" : "Hai vinto la gara.";
        default:
            return "";
    }
}

// Works like testoBonus, with the name placed in the farewell. For state "1" it mentions the 2
// stars that level 8 pays; a state other than "1" or "3" gives an empty text.
std::string testoBonus8(const std::string& stato, const std::string& nome) {
    const std::string fine = " e buon viaggio!\"\nLi saluti e riprendi il viaggio.";
    if (stato == "1")
        return "La ragazza ti ringrazia: \"Grazie mille per l'aiuto! Per il favore ti regalo 2 stelle.\"\n"
               "E ti saluta: \"Arrivederci " + nome + fine;
    if (stato == "3")
        return "La ragazza ti ringrazia: \"Grazie mille per l'aiuto, ti devo un favore!\"\n"
               "E ti saluta: Arrivederci " + nome + fine;
    return "";
}

// Only the first round's text uses the name; rounds 2 and 3 ignore it, and any other number gives
// an empty text.
std::string testoProva(int prova, const std::string& nome) {
    switch (prova) {
        case 1:
            return "La prima prova sta per cominciare! Tra i concorrenti c'è anche la ragazza che hai aiutato "
                   "sulla strada di montagna.\n\n\"" + nome + " sapevo avresti partecipato! Buona fortuna!\"";
        case 2:
            return "Un uomo al megafono chiama i concorrenti che hanno superato la prima prova: \"La seconda "
                   "prova sta per cominciare!\"";
        case 3:
            return "L'uomo al megafono annuncia la terza e ultima prova. Siete rimasti in tre, e tra voi c'è "
                   "anche la ragazza. Che la gara abbia inizio!";
        default:
            return "";
    }
}

// The name goes in exactly as given, so ConfermaNome must have stored it before this text is
// built.
std::string benvenuto(const std::string& nome) {
    return "Bene " + nome + ", il tuo viaggio ha inizio!\n\nPremi sul primo livello per cominciare..e buon viaggio!";
}

}  // namespace adventure::storia
