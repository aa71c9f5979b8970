#pragma once
// Every outside address, colour and gradient offset of the app, in one place. The configuration
// services copy them into their fields; change them here.
#include <string_view>

#include "engine/Math.h"

namespace rsd::config {

// ---- Addresses ----
inline constexpr std::string_view kProjectPage = "https://github.com/riichi-score-drill/riichi-score-drill";
inline constexpr std::string_view kBugReportUrl = "https://github.com/riichi-score-drill/riichi-score-drill/issues";
inline constexpr std::string_view kGamePackageId = "io.github.riichiscoredrill";
// No store listing yet on either system: the share text points everyone at the project page
// rather than at a store page that does not exist.
inline constexpr std::string_view kShareUrlAndroid = kProjectPage;
inline constexpr std::string_view kShareUrlIos = kProjectPage;
// The address the web page is published at ("https://example.org/drill/"), given to the build as
// -DRSD_SITE_URL=…: links to a hand that the desktop app shares lead there. We host no copy of
// our own, so by default there is none and a desktop link is the "#quiz=N" the page (after its
// address) and the desktop's --quiz both take. The page links to its own address.
#ifndef RSD_SITE_URL
#define RSD_SITE_URL ""
#endif
inline constexpr std::string_view kSiteUrl = RSD_SITE_URL;

// Yaku explanation pages, in the order of GameConfig's yaku fields.
inline constexpr std::string_view kYakuWiki = "https://riichi.wiki/";
inline constexpr std::string_view kYakuPages[] = {
    "Menzenchin_tsumohou", "Riichi",          "Ippatsu",     "Yakuhai",         "Tanyao",          "Pinfu",
    "Iipeikou",            "Haitei_raoyue",   "Houtei_raoyui", "Rinshan_kaihou", "Chankan",        "Double_riichi",
    "Sanshoku_doujun",     "Sanshoku_doukou", "Sanankou",    "Ikkitsuukan",     "Chiitoitsu",      "Toitoi",
    "Chanta",              "Sankantsu",       "Ryanpeikou",  "Junchan",         "Honitsu",         "Shousangen",
    "Honroutou",           "Chinitsu",        "Suuankou",    "Daisangen",       "Kokushi_musou",   "Ryuuiisou",
    "Tsuuiisou",           "Chinroutou",      "Suukantsu",   "Shousuushii",     "Daisuushii",      "Chuuren_poutou",
    "Chiihou",             "Tenhou",
};

// ---- Colours: jade buttons on the dark teal screens, warm white answers, amber for good values ----
inline constexpr eng::Color kGradationTopColorOnUp = eng::Color::Rgb(72, 150, 132);
inline constexpr eng::Color kGradationBottomColorOnUp = eng::Color::Rgb(40, 108, 96);
inline constexpr eng::Color kUnderGradationColorOnUp = eng::Color::Rgb(22, 64, 57);
inline constexpr eng::Color kGradationTopColorOnDown = eng::Color::Rgb(44, 110, 97);
inline constexpr eng::Color kGradationBottomColorOnDown = eng::Color::Rgb(30, 84, 74);
inline constexpr eng::Color kUnderGradationColorOnDown = eng::Color::Rgb(16, 48, 43);
inline constexpr eng::Color kAnswerButtonColorOnUp = eng::Color::Rgb(250, 248, 242);
inline constexpr eng::Color kAnswerButtonColorOnDown = eng::Color::Rgb(204, 222, 212);
inline constexpr eng::Color kGoodTextColor = eng::Color::Rgb(255, 196, 72);

// Blend point of a gradient button: centred when released, lower while held.
inline constexpr float kGradationOffsetOnUp = 0.0f;
inline constexpr float kGradationOffsetOnDown = -0.3f;

}  // namespace rsd::config
