#include "tables/skat/skat_texts.h"

#include "frame/strings.h"
#include "tables/skat/skat_table_view.h"

namespace {
constexpr int kSkatLabel = 3;
constexpr int kFirstBidText = 4;  // "Ich sage:", "Ich höre:", "Ich passe!", "Habe ich!", "Reizwert: "
constexpr int kFirstClaimText = 30;
constexpr int kFirstGameName = 15;  // "Grand" .. "Alle passen"
constexpr int kBockText = 158;
}  // namespace

void LoadSkatViewTexts(SkatTableView& view) {
  view.skatLabel = LoadListString(kTableList, kSkatLabel);
  for (int i = 0; i < 5; ++i)
    view.bidTexts[static_cast<std::size_t>(i)] = LoadListString(kTableList, kFirstBidText + i);
  for (int i = 0; i < 2; ++i)
    view.claimTexts[static_cast<std::size_t>(i)] = LoadListString(kNotesList, kFirstClaimText + i);
  // Both copies of the suit names hold the same names: the deck decides which names they are.
  for (int s = 0; s < 4; ++s) {
    std::string name;
    view.GetSuitName(s, name);
    SkatGameNames[static_cast<std::size_t>(s)] = name;
    SkatGameNames[static_cast<std::size_t>(kSkatNameGermanSuits + s)] = name;
  }
  for (int i = 0; i < 14; ++i)
    SkatGameNames[static_cast<std::size_t>(kSkatNameGrand + i)] =
        LoadListString(kTableList, kFirstGameName + i);
  SkatGameNames[kSkatNameBock] = LoadListString(kTableList, kBockText);
}

std::string BidValueText(std::int32_t bid) {
  constexpr std::int32_t kLowestBid = 18;
  return bid < kLowestBid ? std::string("---") : NumberToText(bid);
}
