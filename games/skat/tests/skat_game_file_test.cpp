// The Skat records' places in a game file: each layout claims every byte of its record once.
#include <gtest/gtest.h>

#include <memory>

#include "frame/record_layout.h"
#include "games/skat/skat_game_file.h"
#include "games/skat/skat_table_controller.h"
#include "players/skat/skat_engine.h"
#include "players/skat/skat_engine_file.h"

namespace {

template <class Visit>
void ExpectTiles(std::size_t size, Visit visit) {
  LayoutCoverage coverage(size);
  visit(coverage);
  EXPECT_FALSE(coverage.overflow);
  EXPECT_EQ(coverage.FirstFault(), size);
}

TEST(SkatGameFileLayout, RecordsTileTheirBytes) {
  SkatGameRecord record{};
  ExpectTiles(kSkatRecordImageSize, [&](LayoutCoverage& l) { VisitSkatRecordImage(l, record); });
  SkatTableFields table;
  ExpectTiles(kSkatTableImageSize, [&](LayoutCoverage& l) { VisitSkatTableImage(l, table); });
  auto engine = std::make_unique<SkatEngine>();
  ExpectTiles(kSkatLevelImageSize, [&](LayoutCoverage& l) { VisitSkatLevelImage(l, *engine); });
}

// The controller and the copy a file is checked in have the same fields: the one layout reads either.
TEST(SkatGameFileLayout, TableImageCarriesTheControllerFields) {
  SkatTableController table;
  table.storedDeck[5] = 17;
  table.dealer = 2;
  table.declarationWord = 16;
  table.playTime = 4711;
  table.trumpResult.won = true;
  table.trumpResult.contract.matadors.withTopJack = true;
  table.trumpResult.value = 72;
  std::uint8_t bytes[kSkatTableImageSize] = {};
  LayoutWriter writer(bytes, sizeof bytes);
  VisitSkatTableImage(writer, static_cast<const SkatTableController&>(table));
  SkatTableFields fields;
  LayoutReader reader(bytes, sizeof bytes);
  VisitSkatTableImage(reader, fields);
  EXPECT_EQ(fields.storedDeck[5], 17);
  EXPECT_EQ(fields.dealer, 2);
  EXPECT_EQ(fields.declarationWord, 16);
  EXPECT_EQ(fields.playTime, 4711);
  EXPECT_TRUE(fields.trumpResult.won);
  EXPECT_TRUE(fields.trumpResult.contract.matadors.withTopJack);
  EXPECT_EQ(fields.trumpResult.value, 72);
}

}  // namespace
