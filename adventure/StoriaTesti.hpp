// The words of the road trip: story panels, bonus panels, contest trials and the welcome.
#pragma once

#include <string>

namespace adventure::storia {

// The story text of a level in the state its key holds ("0", "1", "3"...); empty where the level
// has no story panel (10, 11) or, for level 2, no variant for that state.
std::string testoLivello(int livello, const std::string& stato);

// The bonus text of level 2, 4, 6 or 11 in state "1" or "3"; empty otherwise.
std::string testoBonus(int livello, const std::string& stato);
// Level 8's bonus, with the traveller's name.
std::string testoBonus8(const std::string& stato, const std::string& nome);

std::string testoProva(int prova, const std::string& nome);  // trials 1 to 3; empty otherwise
std::string benvenuto(const std::string& nome);

}  // namespace adventure::storia
