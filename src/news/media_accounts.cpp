// The fixed account roster (invented people) and its seeding.
#include "news/media_accounts.h"

namespace ostrel {

namespace {
// type, avatar, followers, name, handle
constexpr auto accountRows = std::to_array<MediaAccountRow>({
    {"Fan", "man1", 2'000, "Dale Hutchins", "DaleHutch88"},
    {"Fan", "man2", 30'000, "Ricky Molina", "RickyMolinaFan"},
    {"Fan", "man3", 4'000, "Travis Boyle", "TravisBoyle12"},
    {"Fan", "man4", 10'000, "Owen Mercer", "OwenMercerTalks"},
    {"Fan", "man5", 200, "Gus Kowalczyk", "GusK2004"},
    {"Fan", "man6", 3'000, "Brent Hadley", "BrentOnDefense"},
    {"Fan", "man7", 400'000, "Marcus Whitfield", "MarcusWhitfield"},
    {"Fan", "man8", 40'000, "Javier Salas", "JavSalas21"},
    {"Fan", "man9", 4'000, "Terrence Pugh", "TPughTakes"},
    {"Fan", "man10", 8'000, "Nolan Birch", "NolanBirchBlitz"},
    {"Fan", "man11", 1'000, "Luis Ocampo", "LuisOcampo7"},
    {"Fan", "man12", 100'000, "Derek Langley", "GridironDerek"},
    {"Fan", "man13", 900, "Sam Oduya", "SamOduya99"},
    {"Fan", "man14", 3'000, "Colby Fenwick", "ColbyFenwick"},
    {"Fan", "female1", 2'000, "Megan Tierney", "MeganTierney"},
    {"Fan", "female2", 40'000, "Tasha Greer", "TashaOnSundays"},
    {"Fan", "female3", 10'000, "Lauren Pike", "LaurenPike34"},
    {"Fan", "female4", 9'000, "Nina Castillo", "NinaCastillo"},
    {"Fan", "female5", 800, "Kelsey Dunn", "KelseyD2020"},
    {"Physio", "physio1", 400'000, "Alan Prescott", "PrescottPhysio"},
    {"Physio", "physio2", 1'000'000, "Hannah Voss", "HannahVossPT"},
    {"Physio", "physio3", 50'000, "Victor Amato", "VictorAmatoRehab"},
    {"Physio", "physio4", 100'000, "Grace Okafor", "GraceOkaforDPT"},
    {"Physio", "physio5", 800'000, "Martin Ekholm", "TheSportsDoc"},
    {"Influencer", "exPlayer1", 1'000'000, "Reggie Holloway", "ReggieHolloway"},
    {"Influencer", "exPlayer2", 2'000'000, "Tyrell Bannister", "TyrellBannister"},
    {"Influencer", "malePresenter1", 3'000'000, "Grant Whitaker", "GrantWhitakerShow"},
    {"Influencer", "malePresenter2", 5'000'000, "Colin Ashby", "ColinAshbyLive"},
    {"Influencer", "malePresenter3", 8'000'000, "Mike Delaney", "DelaneyOnAir"},
    {"Influencer", "malePresenter4", 2'500'000, "Andre Whitmore", "AndreWhitmore"},
    {"Influencer", "femalePresenter1", 1'000'000, "Claire Novak", "ClaireNovakTV"},
    {"Influencer", "femalePresenter2", 2'000'000, "Jasmine Ortega", "JasmineOrtega"},
    {"Influencer", "femalePresenter3", 3'000'000, "Rachel Lindqvist", "RachelOnFootball"},
    {"Influencer", "femalePresenter4", 5'000'000, "Dana Sheffield", "DanaSheffield1"},
    {"Influencer", "femalePresenter5", 8'000'000, "Monica Reyes", "MonicaReyes24"},
});
}  // namespace

// The table is declared with 35 rows in the header while accountRows takes its size from the list,
// so adding or removing a row without changing that number fails to compile. The initializer is a
// constant, so the table is ready before other static objects are constructed, and its views point
// at string literals that last for the whole run.
const std::array<MediaAccountRow, 35> mediaAccountTable = accountRows;

// Five of the six parameters are strings, so two swapped arguments still compile; note that the
// image comes last here but second in MediaAccountRow. The function does not touch the store, and
// it leaves iden as Media initialises it.
Media makeMedia(std::string type, std::string name, std::string handle, Int followers,
                std::string expertise, std::string imageRef) {
    Media media;
    // The strings arrive by value, so moving them on avoids a second copy of each.
    media.type = std::move(type);
    media.name = std::move(name);
    media.handle = std::move(handle);
    media.followers = followers;
    media.expertise = std::move(expertise);
    media.imageRef = std::move(imageRef);
    return media;
}

// There is no check for accounts already stored, so a second call hands another 35 to the
// transaction. The type strings must match the ones authorPool compares with, letter for letter:
// an account of any other type would never be picked as an author.
void seedMediaAccounts(WriteTx& tx) {
    // Rows hold views, and std::string has no implicit conversion from a view, so each text is
    // copied explicitly into a string that the record can own.
    for (const MediaAccountRow& row : mediaAccountTable)
        tx.add(makeMedia(std::string(row.type), std::string(row.name), std::string(row.handle),
                         row.followers, "", std::string(row.imageRef)));
}

}  // namespace ostrel
