// The game's own adverts in its own words: what the house adverts (HouseAdvertView) show, the
// banner and the video.
#pragma once

#include <string>

namespace economy::houseAdvert {

inline constexpr const char* kBanner = "Incroci: un cruciverba al giorno\nPubblicità della casa";
inline constexpr const char* kTag = "Pubblicità della casa";
inline constexpr const char* kSkip = "Salta";
inline constexpr const char* kTitle = "Incroci";
inline constexpr const char* kSubtitle = "Il cruciverba in italiano";
inline constexpr const char* kInvitation = "Guardalo fino alla fine per il premio";
// The square the video fills in, row by row: it reads the same in all four directions.
inline constexpr const char* kShowcase = "SATORAREPOTENETOPERAROTAS";

// The video's countdown line: "Il video finisce tra 3 secondi".
std::string countdown(int secondsLeft);

}  // namespace economy::houseAdvert
